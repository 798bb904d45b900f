// The standard shell's avatar selector: a popup showing the player's avatars in a looping
// horizontal carousel with the chosen one in the centre, the player's name with its edit
// button, a title, a header and a done button. A swipe moves the carousel and it settles on
// an avatar; a tap in the left or right share of the carousel slides one avatar that way
// (wrapping round); a tick sounds for each avatar reaching the centre in a swipe's settling
// or a sounded jump. Done reports the id of the avatar centred after an immediate snap; the
// popup changes no profile data itself.
//
// Every setter of the controller applies to all its layouts, and every layout reports its
// centred avatar to the controller, so all layouts follow the one shown. The caller's actions
// may destroy the popup or its owner; nothing of the popup is touched after one returns.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/ease.h"
#include "engine/ui/recycling_scroller.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "meta/shell/profile/scroller_zvm_carousel.h"
#include "meta/shell/ui/definition_zvm_avatar.h"

namespace eng {
class Button;
class CanvasGroup;
class Image;
class Label;
class LayoutRect;
class SceneObject;
class Sprite;
}  // namespace eng

namespace ZVM::Shell {

class Cell_ZVM_Avatar_Selector
    : public eng::Cloneable<Cell_ZVM_Avatar_Selector, View_ZVM_Carousel_Scroller_Cell> {
 public:
  void SetImage(const std::shared_ptr<eng::Sprite>& sprite);
  // The background's local scale becomes (s, s, 1).
  void SetScale(float s);
  // The group's opacity, clamped to 0 … 1.
  void SetAlpha(float a);

  eng::ObjPtr<eng::Image> avatarImage;
  eng::ObjPtr<eng::Image> cellBgImage;
  eng::ObjPtr<eng::CanvasGroup> canvasGroup;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Elements_ZVM_Avatar_Selector
    : public eng::Cloneable<Elements_ZVM_Avatar_Selector, KVX::KVXMultiLayoutElementBase>,
      public ZVMICarouselScrollerDelegate,
      public eng::IRecyclingScrollerDataSource {
 public:
  enum class MoveDirection { Left = -1, Right = 1 };

  // Wires the buttons (once) and the carousel, reloads it at its start and subscribes to its
  // drag ends, clicks and snaps.
  void Init(std::function<void(int32_t)> argOnLastKnownIndexChanged);
  void LoadWithAvatarDefinitions(const std::vector<Definition_ZVM_Avatar>& argAvatars);
  void SetTitleText(const std::string& argText);
  void SetHeaderText(const std::string& argText);
  void SetEditNameText(const std::string& nickname);
  void SetEditNameVisible(bool argIsVisible);
  void DisablePlayerNameEditBox();
  void SetOnDoneButtonPressed(std::function<void(int32_t)> action) {
    onDoneButtonPressed = std::move(action);
  }
  void SetOnEditNameButtonPressed(std::function<void()> action) {
    onEditNameButtonPressed = std::move(action);
  }

  // The index of the avatar under the carousel's centre.
  int32_t GetCurrDataIndexFromCarousel() const;
  void SetLastKnownDataIndex(int32_t argIndex, bool argPlaySound);
  void JumpToDataIndex(int32_t argIndex, float argTweenTime, eng::ScrollerTween argTweenType,
                       bool argPlaySound);
  void OnCarouselClicked(eng::PointerEventData& eventData);
  void OnMoveArrowTapped(MoveDirection direction);
  void SlideCarouselToNextIndex(MoveDirection direction);
  void OnDoneButtonPressed();
  void OnEditNameButtonPressed();
  bool ShouldBlockFrameRateLimiter() const;

  int GetNumberOfCells(eng::RecyclingScroller& scroller) override;
  float GetCellViewSize(eng::RecyclingScroller& scroller, int dataIndex) override;
  eng::RecyclingScrollerCell* GetCellView(eng::RecyclingScroller& scroller, int dataIndex,
                                          int cellIndex) override;
  void DecorateCellView(Scroller_ZVM_Carousel& scroller, eng::RecyclingScrollerCell& argCellView,
                        float argDistance, int dataIndex, int cellIndex) override;

  // The cell template; a template of another kind is logged and gives no cells.
  eng::ObjPtr<eng::RecyclingScrollerCell> cellPrefab;
  eng::ObjPtr<Scroller_ZVM_Carousel> carousel;
  eng::ObjPtr<eng::LayoutRect> carouselTransform;
  eng::ObjPtr<eng::Label> titleText;
  eng::ObjPtr<eng::Label> headerText;
  eng::ObjPtr<eng::Label> editNameText;
  eng::ObjPtr<eng::SceneObject> editNameContainer;
  eng::ObjPtr<eng::Button> doneButton;
  eng::ObjPtr<eng::Button> editNameButton;
  eng::ObjPtr<eng::SceneObject> editNameButtonContainer;
  // Optional: runs the controller's back action.
  eng::ObjPtr<eng::Button> backButton;
  float sideTouchAreaSizeRatio = 0.3f;
  eng::AnimationCurve cellScaleCurve = eng::AnimationCurve::Linear(0, 1, 1, 0);
  eng::AnimationCurve cellAlphaCurve = eng::AnimationCurve::Linear(0, 1, 1, 0);
  float carouselSlideTweenTime = 0.25f;
  eng::Ease carouselSlideTweenType = eng::Ease::OutQuad;
  int32_t lastKnownDataIndex = -1;
  float lastKnownScrollPosition = std::numeric_limits<float>::lowest();
  int32_t pendingScrollPosUpdateCount = -1;
  float savedCellViewSize = 0.0f;
  bool currentlyDisabled = false;
  eng::ObjPtr<eng::CanvasGroup> carouselCanvasGroup;
  std::function<void(int32_t)> onDoneButtonPressed;
  std::function<void()> onEditNameButtonPressed;
  std::function<void(int32_t)> onLastKnownIndexChanged;
  std::function<void()> onBackButtonPressed;
  std::vector<Definition_ZVM_Avatar> avatars;

 protected:
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void Resync();
  // The resync a frame after showing again, then full opacity.
  void FinishDeferredResync();
  void PlayHook(bool tick) const;
  bool wired_ = false;
  // Without a timer manager the next frame's update runs the deferred resync.
  bool resyncNextFrame_ = false;
};

class Controller_ZVM_Avatar_Selector
    : public eng::Cloneable<Controller_ZVM_Avatar_Selector,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Avatar_Selector>>,
      public KVX::KVXIPopup,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIUIView,
      public KVX::KVXIDimmableView {
 public:
  // A selector with one code-made layout ("Layout": "Title", "Header", "Carousel", "EditName"
  // with "EditNameText" and "EditNameButton", "Back", "Done"), initialised under parent.
  static Controller_ZVM_Avatar_Selector* Create(eng::SceneObject* parent);

  void LoadWithAvatarDefinitions(const std::vector<Definition_ZVM_Avatar>& argAvatars);
  void SetTitleText(const std::string& argText);
  void SetHeaderText(const std::string& argText);
  void SetEditNameText(const std::string& nickname);
  void SetEditNameVisible(bool argIsVisible);
  void DisablePlayerNameEditBox();
  void SetOnDoneButtonPressed(std::function<void(int32_t)> argOnDoneButtonPressed);
  void SetOnEditNameButtonPressed(std::function<void()> argOnEditNameButtonPressed);
  void OnLastKnownDataIndexChanged(int32_t argLastKnownDataIndex);
  // The carousel's start when shown.
  void SetData(int32_t argStartingDataIndex);
  void SetOnBackButtonPressed(std::function<void()> argOnBackButtonPressed);
  void OnBackButtonPressed();

  // The avatar centred in the shown layout (−1 before any is).
  int32_t selectedIndex() const;
  // Jumps every layout to the index at once, without sound.
  void Select(int32_t index);
  const std::string& editNameText() const;
  // Dismissed through the framework UI manager when it shows the selector, else destroyed.
  void Dismiss();

  void ViewWillBeShown() override;
  void ViewWasShown() override;
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override;
  bool HandleBackButtonPressed() override;
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override { return false; }
  void ViewDismissedByClickingDimmer() override {}
  bool ShouldDoSafeAreaDim() override { return KVXMultiLayoutUI::ShouldDoSafeAreaDim(); }
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  bool ShouldBlockFrameRateLimiter();

  // The popup's own background dimmer, set with the template (may be absent). The view stack
  // dims behind the popup on every device, and a tap there leaves it open.
  eng::ObjPtr<KVX::KVXBackgroundDimmer> _dimmer;
  KVX::KVXBackgroundDimmer* dimmer() const { return _dimmer.Get(); }
  std::function<void()> onBackButtonPressed;
  int32_t startingDataIndex = 0;
  bool hasDataBeenSet = false;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace ZVM::Shell
