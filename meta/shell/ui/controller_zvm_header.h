// The shell's header: the strip at the top of the game screen. It shows either a row of named
// statistics (the stats content) or the current objective, carries up to four buttons (left,
// right, mid-left, mid-right) that follow the player's handedness, a container of floating
// buttons that can be moved anywhere on the screen, and the space reserved for a banner.
// A controller (Controller_ZVM_Header) on the framework's multi-layout screen holds one
// elements view per supported layout; setters are applied to every layout, so a device
// rotation shows the same state, and queries go to the displayed one.
//
// Banner space: the header asks whether the player and the current layout get a banner (the
// standard app manager's ShouldPlayfieldBannerAdsBeEnabledForPlayer, then the standard UI
// manager's ShouldCurrentLayoutEnableHeaderBannerAds; no banner without either manager) and,
// when they do and the header is visible, lets its elements view try to show one. The shell
// shows nothing itself: a game's elements view overrides TryToShowBannerAd. The controller
// re-checks at its first update's subscriptions: when the first view is pushed onto the
// empty stack (onViewBlocked) and when the last one is popped (onLastViewPopped).
//
// Showing and hiding (SetVisibility) animates every layout's toggle container; the caller's
// completion runs once, when every layout has finished (a layout without a container
// finishes at once). Completions and banner attempts may destroy the header or the managers;
// the header then stops where it is.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/core/extensions/rect_transform_extensions.h"
#include "framework/core/kvx_event.h"
#include "framework/core/kvx_handedness.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "meta/progression/objectives/elements_zvm_objective_header.h"

namespace eng {
class Camera;
}

namespace KVX {
class KVXBadge;
class KVXToggleableContainer;
class KVXTweenerBase;
}  // namespace KVX

namespace ZVM::Objectives {
class Goal_ZVM_Objective;
}

namespace ZVM::Shell {

class Manager_ZVM_Standard_UI;

// One named statistic of the stats content.
class Field_ZVM_Header : public eng::Cloneable<Field_ZVM_Header> {
 public:
  void Init(const std::string& argName, const std::string& argValue);
  void SetName(const std::string& argName);
  void SetValue(const std::string& argValue);
  bool isVisible() const;
  void SetVisible(bool argVisible);

  // Its labels keep their authored placement; only the field's span is laid out.
  bool hasManualLayout = false;
  eng::ObjPtr<eng::Label> nameLabel;
  eng::ObjPtr<eng::Label> valueLabel;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// The expand/collapse arrow of a header section: half a turn about z.
class Arrow_ZVM_Header : public eng::Cloneable<Arrow_ZVM_Header> {
 public:
  static inline const eng::Vector3 ARROW_EXPANDED{0.0f, 0.0f, 0.0f};
  static inline const eng::Vector3 ARROW_COLLAPSED{0.0f, 0.0f, 180.0f};

  void Toggle(float duration);
  void Collapse(float duration);
  void Expand(float duration);

  bool expanded = true;
};

// The elements views of the header, one per layout.
class Base_ZVM_Header_Elements : public KVX::KVXMultiLayoutElementBase {
 public:
  enum class HeaderButton : int32_t { Left = 0, Right = 1, MidLeft = 2, MidRight = 3 };
  enum class TextLayout : int32_t { Invalid = 0, Horizontal = 1, Vertical = 2 };
  enum class HeaderContentMode : int32_t { Stats = 0, Objective = 1 };
  using Action = std::function<void()>;

  // Fits the view's rectangle to the screen's safe area.
  virtual void HandleLayoutChanged(const KVX::KVXLayout& layout);

  virtual void SetFloatingButtonPosition(const eng::Vector3& worldPosition, KVX::PivotPreset pivot,
                                         Action done) = 0;
  virtual void HandleHandednessChanged(KVX::KVXHandedness handedness) = 0;
  virtual void AddField(int argFieldId, const std::string& argFieldName,
                        const std::string& argFieldValue) = 0;
  virtual void SetFieldValue(int argFieldId, const std::string& argFieldValue) = 0;
  virtual void SetFieldVisibility(int argFieldId, bool argIsVisible) = 0;
  virtual void SetButtonVisible(HeaderButton button, bool visible) = 0;
  virtual void SetButtonCallback(HeaderButton button, Action callback) = 0;
  virtual void AttachButtonBadge(HeaderButton button, const KVX::KVXBadge* badgeTemplate) = 0;
  virtual void RemoveButtonBadge(HeaderButton button) = 0;
  virtual void SetButtonImage(HeaderButton button, const eng::SpritePtr& sprite) = 0;
  virtual eng::Button* GetButton(HeaderButton button) const = 0;
  virtual void SetAllButtonsInteractable(bool allow) = 0;
  virtual void SetStatsVisible(bool visible, bool animated) = 0;
  virtual void SetVisibility(bool show, bool animated, Action callback) = 0;
  virtual float GetHeight() const = 0;
  virtual float GetWidth() const = 0;
  virtual bool BlocksScreenPoint(const eng::Vector2& point, const eng::Camera* uiCamera) = 0;
  virtual void SwapHeaderButtonLocations() = 0;
  virtual void CheckLabelLayout() = 0;
  virtual void SetHeaderContentMode(HeaderContentMode mode) = 0;
  virtual void ConfigureObjectiveDisplay(const Objectives::Goal_ZVM_Objective* goal,
                                         bool achieved) = 0;
  virtual void UpdateObjectiveProgressDisplay(const Objectives::Goal_ZVM_Objective* goal) = 0;
  virtual void SetObjectiveDisplayAchievedState(bool achieved) = 0;
  virtual void SetObjectiveDecorationImages(const eng::SpritePtr& left,
                                            const eng::SpritePtr& right) = 0;
  virtual void SetObjectiveDecorationColors(const eng::Color& left, const eng::Color& right) = 0;
  virtual void SetObjectiveContainerVisibility(bool visible) = 0;
  virtual void ResetObjectiveContainerState() = 0;
  virtual void PrepareForObjectiveIntroAnimation() = 0;
  virtual void PlayObjectiveIntroAnimation(KVX::KVXBackgroundDimmer* dimmer,
                                           float reduceAnimByPercentage) = 0;
  virtual void PlayObjectiveCompleteAnimation(KVX::KVXBackgroundDimmer* dimmer,
                                              Action argOnComplete) = 0;
  virtual void CleanUpObjectiveCompleteAnimationSequence() = 0;
  virtual bool IsObjectiveHeaderAnimationPlaying() const = 0;

  // GetHeight minus the top offset of the view's rectangle.
  float GetTopPanelSize() const;
  // The rectangle's left offset; minus its right offset.
  float GetLeftPanelSize() const;
  float GetRightPanelSize() const;

 protected:
  Base_ZVM_Header_Elements() = default;
  Base_ZVM_Header_Elements(const Base_ZVM_Header_Elements&) = default;
};

class Elements_ZVM_Header : public eng::Cloneable<Elements_ZVM_Header, Base_ZVM_Header_Elements> {
 public:
  static constexpr const char* INVALID_BUTTON_WARNING =
      "Tried to get an invalid header button: {0}.";

  void HandleLayoutChanged(const KVX::KVXLayout& layout) override;
  void SetFloatingButtonPosition(const eng::Vector3& worldPosition, KVX::PivotPreset pivot,
                                 Action done) override;
  void HandleHandednessChanged(KVX::KVXHandedness handedness) override;
  // A second field with the same id is ignored; ids never added are ignored.
  void AddField(int argFieldId, const std::string& argFieldName,
                const std::string& argFieldValue) override;
  void SetFieldValue(int argFieldId, const std::string& argFieldValue) override;
  void SetFieldVisibility(int argFieldId, bool argIsVisible) override;
  Field_ZVM_Header* GetField(int argFieldId) const;
  void SetButtonVisible(HeaderButton button, bool visible) override;
  // Replaces the click listeners added in code with the callback.
  void SetButtonCallback(HeaderButton button, Action callback) override;
  void AttachButtonBadge(HeaderButton button, const KVX::KVXBadge* badgeTemplate) override;
  void RemoveButtonBadge(HeaderButton button) override;
  void SetButtonImage(HeaderButton button, const eng::SpritePtr& sprite) override;
  // The slot's button; an invalid value logs a warning and answers null.
  eng::Button* GetButton(HeaderButton button) const override;
  void SetAllButtonsInteractable(bool allow) override;
  void SetStatsVisible(bool visible, bool animated) override;
  // The whole header's toggle container (the callback runs at once without one), then the
  // banner check for the new visibility.
  void SetVisibility(bool show, bool animated, Action callback) override;
  // The highest of the size rectangle, the background, the side buttons and the objective
  // strip (when active); the mid buttons do not count.
  float GetHeight() const override;
  float GetWidth() const override;
  // The background and the active buttons block; hidden buttons do not.
  bool BlocksScreenPoint(const eng::Vector2& point, const eng::Camera* uiCamera) override;
  // Mirrors the four button slots within their parents.
  void SwapHeaderButtonLocations() override;
  // Shares the width among the visible fields and lays out their labels.
  void CheckLabelLayout() override;
  void SetHeaderContentMode(HeaderContentMode mode) override;
  void ConfigureObjectiveDisplay(const Objectives::Goal_ZVM_Objective* goal,
                                 bool achieved) override;
  void UpdateObjectiveProgressDisplay(const Objectives::Goal_ZVM_Objective* goal) override;
  void SetObjectiveDisplayAchievedState(bool achieved) override;
  void SetObjectiveDecorationImages(const eng::SpritePtr& left,
                                    const eng::SpritePtr& right) override;
  void SetObjectiveDecorationColors(const eng::Color& left, const eng::Color& right) override;
  void SetObjectiveContainerVisibility(bool visible) override;
  void ResetObjectiveContainerState() override;
  void PrepareForObjectiveIntroAnimation() override;
  void PlayObjectiveIntroAnimation(KVX::KVXBackgroundDimmer* dimmer,
                                   float reduceAnimByPercentage) override;
  // Without an objective strip nothing plays and the completion runs at once.
  void PlayObjectiveCompleteAnimation(KVX::KVXBackgroundDimmer* dimmer,
                                      Action argOnComplete) override;
  void CleanUpObjectiveCompleteAnimationSequence() override;
  bool IsObjectiveHeaderAnimationPlaying() const override;

  eng::Transform* GetPresentationTarget() override { return GetTransform(); }
  const KVX::KVXPresentationParams* GetPresentationParams() override { return nullptr; }
  bool isCovering() const override { return _isCovering; }
  bool constrainToSafeArea() const override { return _constrainToSafeArea; }

  // Parents the buttons to their slots for the handedness and the visible buttons.
  virtual void UpdateButtonPositions();
  virtual void OnObjectiveLayoutChanged() {}
  // Lets the banner show when the header is visible and banners are supported.
  virtual void UpdateBannerAdVisibility(bool visible);
  // Shows nothing in the shell; a game's header shows its banner here.
  virtual void TryToShowBannerAd() {}
  // The player and the current layout get a banner.
  bool areBannerAdsSupported() const;
  bool ShouldShowBannerAd() const { return areBannerAdsSupported(); }
  // No banner space in the shell.
  float GetBannerAdSpaceHeight() const { return 0.0f; }
  bool BannerAdSpaceActive() const { return false; }
  virtual void HideInternalBannerAd(bool /*argResetHeight*/) {}
  virtual void HideInternalAndDismissMonetizedBannerAd(bool /*argResetHeight*/,
                                                       bool /*argKeepBannerAdObjectActive*/) {}
  void SetBannerAdObjectActive(bool /*argIsActive*/) {}

  // The objective strip, or null.
  Objectives::Elements_ZVM_Objective_Header* objectiveContent() const {
    return objectiveHeaderElements.Get();
  }

  // Layout values, set in the editor.
  int visibleLabelsForVerticalTextLayout = 0;
  float horizontalSpacing = 0.0f;
  float labelHorizontalValueSpacing = 0.0f;
  float labelToValueHorizontal = 0.5f;
  float labelToValueVertical = 0.5f;
  float secondToThirdHorizontalFudgeSpacing = 0.0f;

  eng::ObjPtr<eng::Image> bannerBG;
  eng::ObjPtr<eng::LayoutRect> sizeTransform;
  eng::ObjPtr<eng::LayoutRect> statsContainer;
  eng::ObjPtr<eng::LayoutRect> floatingButtonsContainer;
  eng::ObjPtr<Field_ZVM_Header> fieldTemplate;
  eng::ObjPtr<KVX::KVXToggleableContainer> headerToggleContainer;
  eng::ObjPtr<KVX::KVXToggleableContainer> statsToggleContainer;
  eng::ObjPtr<eng::LayoutRect> leftButtonPosition;
  eng::ObjPtr<eng::LayoutRect> rightButtonPosition;
  eng::ObjPtr<eng::LayoutRect> midLeftButtonPosition;
  eng::ObjPtr<eng::LayoutRect> midRightButtonPosition;
  eng::ObjPtr<eng::Button> leftButton;
  eng::ObjPtr<eng::Button> rightButton;
  eng::ObjPtr<eng::Button> midLeftButton;
  eng::ObjPtr<eng::Button> midRightButton;
  bool buttonsSwapWithHandedness = true;
  // The objective strip; may be absent.
  eng::ObjPtr<Objectives::Elements_ZVM_Objective_Header> objectiveHeaderElements;

  std::vector<eng::ObjPtr<Field_ZVM_Header>> fields;
  std::map<int, eng::ObjPtr<Field_ZVM_Header>> fieldsById;
  KVX::KVXHandedness currentHandedness = KVX::KVXHandedness::Right;
  bool toggleStatsVisible = false;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void ApplyLayout(Field_ZVM_Header& field, int index, int count, TextLayout layout) const;

  std::vector<eng::LayoutRect*> blockingRectTransforms;
};

// A persistent view of the UI manager while it shows: hidden under a full-screen cover.
class Controller_ZVM_Header
    : public eng::Cloneable<Controller_ZVM_Header, KVX::KVXMultiLayoutUI<Base_ZVM_Header_Elements>>,
      public KVX::KVXIPersistentUI {
 public:
  using HeaderButton = Base_ZVM_Header_Elements::HeaderButton;
  using HeaderContentMode = Base_ZVM_Header_Elements::HeaderContentMode;
  using Action = std::function<void()>;

  Controller_ZVM_Header() = default;
  // A copy starts with no listeners and nothing subscribed.
  Controller_ZVM_Header(const Controller_ZVM_Header& other);

  // The framework's set-up, then every layout's field layout, the stats folded away at once
  // and the stats content selected.
  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  // The framework's first update, then the banner re-check on the UI manager's first push
  // and last pop.
  void DoFirstUpdate() override;
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override;
  void HandleHandednessChanged(KVX::KVXHandedness handedness);

  // Applied to every layout.
  void AddField(int argFieldId, const std::string& argFieldName, const std::string& argFieldValue);
  void SetFieldValue(int argFieldId, const std::string& argFieldValue);
  void SetFieldVisibility(int argFieldId, bool argIsVisible);
  void SetButtonVisible(HeaderButton button, bool visible);
  void SetButtonCallback(HeaderButton button, Action callback);
  void SetButtonSprite(HeaderButton button, const eng::SpritePtr& sprite);
  void AttachButtonBadge(HeaderButton button, const KVX::KVXBadge* badgeTemplate);
  void RemoveButtonBadge(HeaderButton button);
  void SetAllButtonsInteractable(bool allow);
  void SetStatsContainerVisiblity(bool shouldShow, bool animate);
  // Every layout shows or hides; argCallback runs once, when the last of them has finished.
  void SetVisibility(bool argShouldShow, bool argAnimated, Action argCallback);
  void SetHeaderContentMode(HeaderContentMode mode);
  void ConfigureObjectiveDisplay(const Objectives::Goal_ZVM_Objective* goal, bool achieved);
  void UpdateObjectiveProgressDisplay(const Objectives::Goal_ZVM_Objective* goal);
  void SetObjectiveDisplayAchievedState(bool achieved);
  void SetObjectiveDecorationImages(const eng::SpritePtr& left, const eng::SpritePtr& right);
  void SetObjectiveDecorationColors(const eng::Color& left, const eng::Color& right);
  void SetObjectiveContainerVisibility(bool visible);
  void ResetObjectiveContainerState();
  void CleanUpObjectiveCompleteAnimation();
  // Every layout whose orientation is portrait.
  void SwapPortraitButtonPositions();

  // The displayed layout.
  void PrepareForObjectiveIntroAnimation();
  bool IsObjectiveHeaderAnimationPlaying() const;
  void PlayObjectiveIntroAnimation(float reduceAnimByPercentage);
  // The completion runs at once when no layout is displayed.
  void PlayObjectiveCompleteAnimation(Action argOnComplete);
  eng::Button* GetButton(HeaderButton button) const;
  float GetHeight() const;
  float GetWidth() const;
  float GetTopPanelSize() const;
  float GetLeftPanelSize() const;
  float GetRightPanelSize() const;
  bool BlocksScreenPoint(const eng::Vector2& point, const eng::Camera* uiCamera) const;
  // Moves the displayed layout's floating buttons, then raises onFloatingButtonRepositioned.
  void SetFloatingButtonPosition(const eng::Vector3& worldPosition, KVX::PivotPreset pivot);
  // The displayed elements view's UpdateBannerAdVisibility(true), when it is a header view.
  void UpdateBannerAdVisibility();
  void HideInternalBannerAd() {}

  KVX::KVXBackgroundDimmer* dimmer() const { return _dimmer.Get(); }

  KVX::KVXEvent<> onFloatingButtonRepositioned;
  HeaderContentMode currentHeaderContentMode = HeaderContentMode::Stats;
  eng::ObjPtr<KVX::KVXBackgroundDimmer> _dimmer;

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void StopListening();
  void RaiseFloatingButtonRepositioned() { onFloatingButtonRepositioned.Trigger(); }

  eng::ObjPtr<Manager_ZVM_Standard_UI> listeningTo_;
};

}  // namespace ZVM::Shell
