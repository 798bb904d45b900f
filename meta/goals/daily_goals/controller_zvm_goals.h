// The goals screen: one row per goal slot, a goal bar with one cell per slot and the daily
// bonus cell, and a countdown to the next refresh. From it the player plays a goal's game,
// skips a goal, opens the tutorial or closes it. Opening after goals were completed plays the
// award (each awarded goal ticked off and its XP flown into the shell's progression bar, then
// the bonus); new goals dealt while it is open flip the rows to them.
//
// A multi-layout screen: every state change goes to every layout, animations run on the one
// shown. It changes goals only through the goals manager. Callbacks and listeners handed out
// (tutorial continuations, the host's Done and dealt callbacks, step continuations) may
// destroy the screen: nothing of it is touched after them. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "framework/core/kvx_event.h"
#include "framework/core/kvx_sequence_queue.h"
#include "framework/core/kvx_timer.h"
#include "framework/ui/animation/kvx_tweener_base.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "meta/goals/daily_goals/view_zvm_goal.h"

namespace eng {
class Button;
class CanvasGroup;
class Graphic;
class Label;
class LayoutRect;
class ScrollView;
class SpriteAsset;
}  // namespace eng

namespace ZVM::Goals {

class Elements_ZVM_Goals
    : public eng::Cloneable<Elements_ZVM_Goals, KVX::KVXMultiLayoutElementBase> {
 public:
  using Callback = std::function<void()>;
  using TweenPtr = std::shared_ptr<KVX::KVXTweenerBase>;
  static constexpr float CELL_FADE_DURATION = 1.083f;
  static constexpr float SCROLL_DURATION = 0.25f;

  Elements_ZVM_Goals() = default;
  Elements_ZVM_Goals(const Elements_ZVM_Goals& other);
  void OnDestroy() override;

  virtual void Init();
  void Refresh();
  virtual void SetGoalChecked(int32_t goalIndex, bool achieved, bool animated);
  virtual void SetBonusAchieved(bool achieved, bool animated, Callback callback);
  void ScrollToGoalAtIndex(int32_t index, bool animated, Callback callback, bool alwaysDelay);
  void CancelScrollToGoalAtIndex(int32_t index, bool performCallback);
  bool IsScrolling() const;
  void AnimateFlipToGoal(int32_t index, std::shared_ptr<ZVMGoal> goal, Callback callback);
  View_ZVM_Goal* GetGoalViewAtIndex(int32_t index) const;
  void SetAllButtonsInteractable(bool interactable);
  void SetDoneButtonInteractable(bool interactable);
  bool GetDoneButtonInteractable() const;
  void SetInfoButtonInteractable(bool interactable);
  void SetViewButtonsInteractable(bool interactable);
  void SetSkipButtonsVisible(bool visible);
  void SetPlayButtonsVisible(bool visible);
  void SetSpriteAssetForDescText(const std::shared_ptr<eng::SpriteAsset>& sprites);
  void SetTimeLeftSB(const std::string& builder);
  void CleanUpGoalImageData();
  eng::Transform* bonusCoinIconTransform() const { return _bonusCoinIconTransform.Get(); }

  // The award's animations of the bar.
  virtual void AnimateGoalCompletion(int32_t index, Callback callback);
  void CancelAnimateGoalCompletion(int32_t index, bool performCallback);
  virtual void AnimateBonusAchieved(Callback callback);
  virtual void CancelAnimateBonusAchieved(bool useOnCompleteCallback);
  // Over animLength seconds after delay (eased in and out): the radial glow grows from 1 to
  // 6 times and fades out over its last third, the star glow grows from nothing to 4 times and
  // fades out after its first third; each is reset, opaque white and shown as it starts
  // growing and hidden once faded. A missing glow is skipped.
  void AnimateGlowFX(eng::Graphic* radialGlow, eng::Graphic* starGlow, float animLength,
                     float delay);

  // Authored parts.
  eng::ObjPtr<eng::Label> textCountdownTimer;
  eng::Color bonusCompleteTimerTextColor = eng::Color(1, 1, 1, 1);
  eng::Color bonusIncompleteTimerTextColor;
  eng::ObjPtr<eng::CanvasGroup> bonusIncompleteBackground;
  eng::ObjPtr<eng::Graphic> goalProgressBarBackground;
  eng::Color goalProgressBarBackgroundColor;
  eng::Color bonusCompleteProgressBarColor = eng::Color(1, 1, 1, 1);
  eng::ObjPtr<eng::ScrollView> goalScrollRect;
  std::vector<eng::ObjPtr<eng::SceneObject>> goalIncompleteParents;
  std::vector<eng::ObjPtr<eng::CanvasGroup>> goalCompleteParents;
  std::vector<eng::ObjPtr<eng::Transform>> goalCompleteCheckmarks;
  eng::ObjPtr<eng::SceneObject> bonusIncompleteParent;
  eng::ObjPtr<eng::Label> bonusIncompleteAmountText;
  eng::ObjPtr<eng::CanvasGroup> bonusCompleteParent;
  eng::ObjPtr<eng::Label> bonusCompleteAmountText;
  eng::ObjPtr<eng::Transform> _bonusCoinIconTransform;
  std::vector<eng::ObjPtr<View_ZVM_Goal>> goalViews;
  // The bonus animation's glows: one pair per slot and the bonus cell's pair.
  std::vector<eng::ObjPtr<eng::Graphic>> goalCompleteRadialGlows;
  std::vector<eng::ObjPtr<eng::Graphic>> goalCompleteStarGlows;
  eng::ObjPtr<eng::Graphic> bonusCompleteRadialGlow;
  eng::ObjPtr<eng::Graphic> bonusCompleteStarGlow;
  eng::ObjPtr<eng::Button> buttonDone;
  eng::ObjPtr<eng::Button> infoButton;

  KVX::KVXEvent<> onButtonDoneClicked;
  KVX::KVXEvent<> onInfoButtonClicked;
  KVX::KVXEvent<int32_t> onPlayClicked;
  KVX::KVXEvent<int32_t> onSkipClicked;
  float originalSizeDeltaY = -1.0f;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void OnRowPlay(View_ZVM_Goal* row);
  void OnRowSkip(View_ZVM_Goal* row);
  static void End(TweenPtr& tween, bool toEnd, bool withCompletion);

  std::vector<TweenPtr> cellTweeners_;
  TweenPtr completeFadeTweener;
  TweenPtr checkmarkScaleUpTweener;
  TweenPtr checkmarkScaleDownTweener;
  std::vector<TweenPtr> bonusTweeners_;
  std::vector<TweenPtr> bonusGlowScaleTweeners;
  std::vector<TweenPtr> bonusGlowGraphicColorTweeners;
  std::shared_ptr<KVX::KVXCountdownTimer> bonusFadeTimer;
  TweenPtr scrollTweener;
};

class Controller_ZVM_Goals
    : public eng::Cloneable<Controller_ZVM_Goals, KVX::KVXMultiLayoutUI<Elements_ZVM_Goals>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView {
 public:
  using Callback = std::function<void()>;
  static constexpr int32_t FAILSAFE_BUTTON_INTERACTABLE_TIMEOUT_AWARD = 15;
  static constexpr int32_t FAILSAFE_BUTTON_INTERACTABLE_TIMEOUT_DEFAULT = 6;
  static constexpr float BONUS_EXPERIENCE_DELAY = 1.25f;

  Controller_ZVM_Goals() = default;
  Controller_ZVM_Goals(const Controller_ZVM_Goals& other);
  ~Controller_ZVM_Goals() override;

  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override;
  void DoUpdate(KVX::KVXTimeVals argTimeVals) override;
  void DoFirstUpdate() override {}
  bool onlyDimTablet() const override { return _onlyDimTablet; }
  bool clickingDimmerDismissesView() const override { return false; }
  void ViewDismissedByClickingDimmer() override {}
  bool ShouldDoSafeAreaDim() override {
    return KVX::KVXMultiLayoutUI<Elements_ZVM_Goals>::ShouldDoSafeAreaDim();
  }
  void ViewWillBeShown() override;
  void ViewWasShown() override;
  void ViewWillBeDismissed() override;
  void ViewWasDismissed() override;
  // Done when the Done button is interactable; the key never passes through.
  bool HandleBackButtonPressed() override;
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  virtual void OnFlipToNextGoalsCompleted() {}
  virtual void HandleSkipButtonClicked(int32_t index);
  virtual void ShowSkipInfoPrompt(int32_t index);
  virtual void ShowSkipInProgressGoalPrompt(int32_t index);
  // Enqueues the award of yesterday's goals still on show (true) or of today's.
  virtual void AddGoalAwardAnimationToSequences(bool isAwardingOldGoals);
  void HandleAwardAnimationSequenceInterrupted();

  void SetDoneButtonCallback(Callback callback) { delOnDoneButtonPressed = std::move(callback); }
  void SetTimeLeftLabelString(const std::string& label);
  void SetButtonsInteractable(bool interactable);
  void SetSkipButtonsVisible(bool visible);
  void SetPlayButtonsVisible(bool visible);
  void SetSpriteAssetForDescText(const std::shared_ptr<eng::SpriteAsset>& sprites);
  void UpdateTimeLeftLabel(bool force);
  void FitPopupOnScreenIfNeeded();
  bool awardSequenceRunning() const { return awardSequenceRunning_; }

  KVX::KVXEvent<> onCloseToDealGoalGame;
  Callback onGoalGameDealt;
  // The argument is the continuation to run once the tutorial closed (may be none).
  KVX::KVXEvent<std::shared_ptr<Callback>> onTutorialRequested;
  Callback delOnDoneButtonPressed;
  bool shouldAwardGoalsIfNeeded = false;
  bool _onlyDimTablet = true;
  KVX::KVXSequenceQueue sequencesQueue;
  int32_t prevTimeLeftSeconds = 0;
  std::string timeLeftSB;
  std::string timeLeftLabelString;
  float secondsSinceLastTimeSync = std::numeric_limits<float>::max();
  float approxSecondsToRefreshTime = std::numeric_limits<float>::max();
  float timeSinceShown = -1.0f;
  float timeToFailsafeRefresh = 0.0f;

 private:
  void HandleDoneButtonClicked();
  void HandlePlayButtonClicked(int32_t index);
  void HandleInfoButtonClicked();
  void DealGoalGame(const std::shared_ptr<ZVMGoal>& goal);
  void SkipGoal(int32_t index);
  void FlipToNextGoals(Callback continuation);
  void ScrollToNextRelevantGoal(Callback continuation);
  void OnNewGoalsReady();
  void OnSequencesComplete();
  void EnqueueStep(std::function<void(Callback)> body, std::function<void(bool)> cleanup,
                   bool skippable);

  bool awardSequenceRunning_ = false;
  std::shared_ptr<KVX::KVXCountdownTimer> fitTimer_;
  std::vector<std::shared_ptr<KVX::KVXCountdownTimer>> flipTimers_;
  std::shared_ptr<KVX::KVXCountdownTimer> pauseTimer_;
  std::shared_ptr<KVX::KVXCountdownTimer> bonusTimer_;
  bool listeningToManager_ = false;
};

}  // namespace ZVM::Goals
