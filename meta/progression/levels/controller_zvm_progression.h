// The progression bar at the top of the game screens: the player's title, level and XP in
// the level, an XP animation after a game (particles fly in, the fill runs level by level and
// flashes on each level crossed, stripes show while XP flows), and the title list where the
// player picks a title and the gender of its wording. The controller is a multi-layout
// screen with one elements object per layout, and the elements' data source: level and XP
// come from the head of the manager's delta queue, so the bar shows the state before the
// oldest grant not animated yet.
//
//   bar->ShowProgressionUI(layout, false, [] { ... slid in ... });
//   bar->StartProgressionAnimation(header, 150, [] { ... filled ... });
//
// Callbacks handed over run at most once and may destroy the bar. A show or hide callback is
// dropped when the bar is hidden or re-shown first, an animation callback when an animation
// is already running (callers cancel first). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/tween/ease.h"
#include "framework/core/base/kvx_gender.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/ui/animation/kvx_tweener_base.h"
#include "framework/ui/views/kvx_layout.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "meta/progression/levels/data_zvm_progression_title.h"

namespace eng {
class Animation;
class CanvasGroup;
class Image;
class Label;
class LayoutRect;
class Material;
class SceneObject;
class Transform;
}  // namespace eng

namespace KVX {
class KVXButton;
class KVXHorizontalFill;
}  // namespace KVX

namespace KVX::Localization {
class LocalizeText;
}

namespace ZVM::Progression {
class Manager_ZVM_Progression;
}

namespace ZVM::Progression::UI {

class List_ZVM_Title_Scroll;
class Particles_ZVM_Progression;

// What the elements read of the bar's state.
class ZVMIProgressionElementsDataSource {
 public:
  virtual ~ZVMIProgressionElementsDataSource() = default;
  virtual std::string GetCurrentTitle() = 0;
  virtual uint32_t GetXpSinceLevel() = 0;
  virtual uint32_t GetXpToNextLevel() = 0;
  virtual uint32_t GetCurrentLevel() = 0;
  virtual uint32_t GetXpForLevel(uint32_t playerLevel) = 0;
  virtual bool IsTitlePopupVisible() = 0;
  virtual bool CanTitleBeChanged() = 0;
  virtual void SetTitlePopupVisible(bool isVisible) = 0;
  virtual void SetTitlesScrollPercent(float newPercent) = 0;
  virtual float GetTitlesScrollPercent() = 0;
};

class Elements_ZVM_Progression
    : public eng::Cloneable<Elements_ZVM_Progression, KVX::KVXMultiLayoutElementBase> {
 public:
  enum class AnimState : int32_t { Done = 0, Start = 1, Award = 2, Ending = 3 };
  static constexpr const char* STRIPE_ALPHA = "_StripeAlpha";

  Elements_ZVM_Progression() = default;
  // Copies the authored fields; a copy has no data source, run or material copy of its own.
  Elements_ZVM_Progression(const Elements_ZVM_Progression& other);
  ~Elements_ZVM_Progression() override;

  void Init(ZVMIProgressionElementsDataSource* argSource);
  void ReloadViewData();
  void SetInteractable(bool isInteractable);
  void ShowNewTitlesBadge();
  void HideNewTitlesBadge();
  void TriggerNewTitlesAwarded();
  void ToggleVisibility(bool visible);
  // Safe-area sizing: the bar grows by the inset above the safe area, the landscape content
  // moves in by half the horizontal inset (the title list follows its left edge), and the
  // darkening behind the open list covers the screen below the bar. Done once until the
  // screen size changes.
  void HandleScreenSizeChanged();
  void UpdateSizesForSafeArea();
  void ResizeDarkeningBackground();
  // Applies the safe-area sizes; the bar's shown position, (0, 0).
  eng::Vector2 GetFinalAnchorPosition();
  float GetHeight() const;
  void SetGenderSelectionAvailable(bool argIsAvailable);

  // The daily-streak tracker the bar hosts (Port_ZVM_Progression_Streak).
  void ShowDailyStreakUITracker();
  void HideDailyStreakUITracker();
  void AttachBadgeToUITracker();
  void RemoveUITrackerBadge();

  // The title list panel.
  void ToggleShowHideTitlesList();
  void ShowTitlesView(bool withAnimation);
  void HideTitlesView(bool withAnimation);
  void HandleTitleDarkeningClicked() { HideTitlesView(true); }
  void HandleTitleViewItemSelected(const Data_ZVM_Title& titleData);
  void HandleTitleGenderSelected(KVX::KVXGender selectedGender);
  void HandleTitleScrollChanged(float newPercent);

  // The XP animation.
  void StartProgressAnimation(eng::Transform* startPos, uint32_t xpAmount);
  void StartAwardAnimation();
  void AnimationUpdate(KVX::KVXTimeVals timeVals);
  void AnimationCompleted(bool argCancelledEarly);
  void CancelAnimations() { AnimationCompleted(true); }
  bool isAnimating() const { return currentAnimationState != AnimState::Done; }
  bool FrameRateBlocker() const { return isAnimating(); }
  AnimState animationState() const { return currentAnimationState; }
  // The fill's own material (a copy of progressBarMaterial made at Init).
  const std::shared_ptr<eng::Material>& editableProgressMaterial() const {
    return editableProgressMaterial_;
  }

  // Authored.
  eng::ObjPtr<eng::CanvasGroup> showHideCanvasGroup;
  float showHideOffsetY = 200.0f;
  eng::ObjPtr<eng::LayoutRect> barContainer;
  eng::ObjPtr<eng::Label> textCurrentTitle;
  eng::ObjPtr<eng::SceneObject> titleBadge;
  eng::ObjPtr<KVX::Localization::LocalizeText> barLvlLabel;
  eng::ObjPtr<KVX::Localization::LocalizeText> barXPLabel;
  std::vector<eng::ObjPtr<eng::Image>> interactableGraphics;
  eng::ObjPtr<KVX::KVXHorizontalFill> sliderXP;
  eng::ObjPtr<Particles_ZVM_Progression> experienceParticles;
  eng::ObjPtr<eng::Animation> levelUpAnim;
  std::shared_ptr<eng::Material> progressBarMaterial;
  eng::ObjPtr<eng::Transform> xpProgressCoinIcon;
  eng::AnimationCurve progressBarFadeAnimation =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float progressBarFadeDurationSeconds = 0.25f;
  eng::ObjPtr<eng::Animation> xpCoinAnimation;
  eng::ObjPtr<eng::CanvasGroup> titlesCanvasGroup;
  float titlesShowHideDuration = 0.25f;
  eng::ObjPtr<List_ZVM_Title_Scroll> titleList;
  eng::ObjPtr<eng::CanvasGroup> titlesDarkeningBG;
  // The bar's title line: its click opens or closes the title list.
  eng::ObjPtr<KVX::KVXButton> titlesListButton;
  eng::ObjPtr<eng::SceneObject> dailyStreakContainer;
  eng::ObjPtr<eng::SceneObject> dailyStreakBadgeContainer;
  eng::ObjPtr<eng::LayoutRect> layoutGroupTransform;
  eng::ObjPtr<eng::LayoutRect> landscapeContentSafeArea;

 protected:
  // An elements object that becomes active (shown, or chosen by a layout change) shows the
  // data as it stands.
  void OnEnable() override { ReloadViewData(); }
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void AnimateAward(float dt);
  void CalculateXpCycle();
  void UpdateProgressBarStripeFade(float dt, float direction);
  void SetStripeAlpha(float alpha);
  void ShowXp(uint32_t shown, uint32_t ofLevel);
  void ShowLevel(uint32_t level);
  void AddBlocker();
  void RemoveBlocker();
  void SetTitlesListBlocker(bool registered);
  bool TitlesListBlocker() const;
  void FadeTitles(float from, float to, std::function<void()> done);

  ZVMIProgressionElementsDataSource* dataSource = nullptr;
  uint32_t cycleLevel = 0;
  uint32_t cycleXpStart = 0;
  uint32_t cycleXpAward = 0;
  float cycleDuration = 0.0f;
  float cycleTime = 0.0f;
  uint32_t remainingXpToAward = 0;
  float remainingDuration = 0.0f;
  float stripeAlphaTime = 0.0f;
  std::shared_ptr<eng::Material> editableProgressMaterial_;
  bool hasInitializedList = false;
  bool hasShownTitlesList = false;
  AnimState currentAnimationState = AnimState::Done;
  bool blockerAdded_ = false;
  bool titlesBlockerAdded_ = false;
  std::shared_ptr<KVX::KVXTweenerBase> titlesFade_;
  bool storedOriginalSizes = false;
  float originalElementsHeight = 0.0f;
  float originalElementsOffsetXMin = 0.0f;
  // The content rectangle's initial right offset.
  float originalElementsOffsetYMax = 0.0f;
  bool updatedHeightForSafeArea = false;
};

class Controller_ZVM_Progression
    : public eng::Cloneable<Controller_ZVM_Progression,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Progression>>,
      public KVX::KVXIPresentableUIView,
      public ZVMIProgressionElementsDataSource {
 public:
  Controller_ZVM_Progression() = default;
  Controller_ZVM_Progression(const Controller_ZVM_Progression& other);
  ~Controller_ZVM_Progression() override;

  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  // Fades and slides the bar in; the callback once it has slid in.
  void ShowProgressionUI(const KVX::KVXLayout& currentLayout, bool argIsInteractable,
                         std::function<void()> onShowDoneCallback);
  // Fades and slides it out; nothing (and no callback) when it is not shown.
  void HideProgressionUI(std::function<void()> onHideDoneCallback);
  void ReloadView();
  void SetInteractable(bool argIsInteractable);
  void ShowTitlesUnlocked();
  void BringToFront();
  // Ignored (the callback never runs) without a current layout or while one runs.
  void StartProgressionAnimation(eng::Transform* particleOrigin, uint32_t amount,
                                 std::function<void()> argAnimCompleteCallback);
  void CancelAnimation(bool useOnCompleteCallback);
  void DoOnProgressionAnimationComplete();
  void SetGenderSelectionAvailable(bool argIsAvailable);
  void SetOnTitleListShown(std::function<void()> onOpen) { titlePopupOpened = std::move(onOpen); }
  // The tracker shows while the daily streak is available, else it hides; the badge calls
  // act only while it is available.
  void UpdateDailyStreakUITracker();
  void AttachBadgeToUITracker();
  void RemoveUITrackerBadge();
  bool visible() const { return visible_; }

  // The data source.
  std::string GetCurrentTitle() override;
  uint32_t GetXpSinceLevel() override;
  uint32_t GetXpToNextLevel() override;
  uint32_t GetCurrentLevel() override;
  uint32_t GetXpForLevel(uint32_t playerLevel) override;
  bool IsTitlePopupVisible() override { return titlePopupVisible; }
  bool CanTitleBeChanged() override { return isInteractable; }
  void SetTitlePopupVisible(bool isVisible) override;
  void SetTitlesScrollPercent(float newPercent) override { titlePopupScroll = newPercent; }
  float GetTitlesScrollPercent() override { return titlePopupScroll; }

  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override {}
  bool HandleBackButtonPressed() override { return false; }
  const KVX::KVXPresentationParams* GetPresentationParams() override { return nullptr; }
  eng::Transform* GetPresentationTarget() override;
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override;
  void DoUpdate(KVX::KVXTimeVals argTimeVals) override;
  void DoFirstUpdate() override {}

  float showHideDuration = 1.0f;
  KVX::KVXITweener::TweenEasing tweenAlpha = KVX::KVXITweener::TweenEasing::Linear;
  KVX::KVXITweener::TweenEasing tweenPosition = KVX::KVXITweener::TweenEasing::Linear;

 private:
  void Slide(Elements_ZVM_Progression* e, bool in, float fromY, float toY,
             std::function<void()> done);
  void StopTweens();

  bool visible_ = false;
  std::function<void()> titlePopupOpened;
  bool titlePopupVisible = false;
  float titlePopupScroll = -1.0f;
  bool isInteractable = false;
  std::function<void()> showCompleteCallback;
  std::function<void()> hideCompleteCallback;
  std::function<void()> animationCompleteCallback;
  std::vector<std::shared_ptr<KVX::KVXTweenerBase>> tweens_;
};

}  // namespace ZVM::Progression::UI
