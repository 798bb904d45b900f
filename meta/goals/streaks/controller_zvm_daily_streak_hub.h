// The daily streak hub: the current streak, the week calendar, the freezes held out of the cap
// and the days to the next freeze. It opens from the play menu's tracker, or by itself at
// start-up on a day after a freeze was spent, when a freeze flies onto yesterday's cell.
//
// A multi-layout, dimmed view. The dismissal callback may destroy the screen: nothing of it is
// touched after it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "framework/ui/animation/kvx_tweener_base.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "meta/goals/streaks/manager_zvm_daily_streak.h"

namespace eng {
class Label;
class SceneObject;
}  // namespace eng

namespace KVX {
class KVXButton;
class KVXTimerBase;
}  // namespace KVX

namespace ZVM::Goals {

class Calendar_ZVM_Daily_Streak;

class Elements_ZVM_Daily_Streak_Hub
    : public eng::Cloneable<Elements_ZVM_Daily_Streak_Hub, KVX::KVXMultiLayoutElementBase> {
 public:
  using Callback = std::function<void()>;

  Elements_ZVM_Daily_Streak_Hub() = default;
  Elements_ZVM_Daily_Streak_Hub(const Elements_ZVM_Daily_Streak_Hub& other);

  // Fills the counter, the calendar (yesterday left for the freeze flight when asked), the
  // freezes, the streak label and the next freeze; without a manager or calendar runs the
  // dismissal at once while shown.
  void Configure(DailyStreakHubEntryPoint entryPoint, bool shouldAnimateYesterday,
                 Callback argOnDismissed);
  // Days to the next freeze from the current streak.
  static int32_t GetNextEarnedValue(int32_t nextEarnedStreak, int32_t currentStreak, bool wonToday);
  static const char* GetNextEarnedInDaysLocKey(int32_t nextEarnedValue);
  void ConfigureBadge();
  // A copy of the freeze icon flies onto yesterday's cell, which then freezes.
  void StartFreezeUsedAnimation();
  void UpdateFreezesUsed();
  void UpdateTextUnCollectedToProtected();
  void CancelTweeners();
  bool IsFreezeFlightPlaying() const;

  eng::ObjPtr<eng::SceneObject> dailyStreakEarned;
  eng::ObjPtr<eng::SceneObject> dailyStreakNotEarned;
  eng::ObjPtr<eng::Label> dailyStreakNumEarned;
  eng::ObjPtr<eng::Label> dailyStreakNumNotEarned;
  eng::ObjPtr<KVX::KVXButton> closeBtn;
  eng::ObjPtr<Calendar_ZVM_Daily_Streak> dailyStreakCalendar;
  eng::ObjPtr<eng::Label> textDayStreakCollected;
  eng::ObjPtr<eng::Label> textDayStreakUnCollected;
  eng::ObjPtr<eng::Label> freezesUsed;
  eng::ObjPtr<eng::Label> nextEarnedFreeze;
  eng::ObjPtr<eng::Label> freezeTitle;
  eng::ObjPtr<eng::Label> freezeBody;
  eng::ObjPtr<eng::SceneObject> freezeBox;
  eng::ObjPtr<eng::SceneObject> freezeIcon;
  eng::Vector3 startingFreezePosition;
  eng::Vector3 scaleUpScale{1.35f, 1.35f, 1.0f};
  float scaleUpDelay = 0.0f;
  float scaleUpDuration = 0.3f;
  // The scale-up's progress over its time (none: linear).
  KVX::KVXITweener::AnimationCurve scaleUpCurve;
  float toPositionYOffset = -50.0f;
  float positionTweenDuration = 0.35f;
  float positionTweenDelay = 0.35f;
  KVX::KVXTweenerBase::TweenEasing positionEasing = KVX::KVXTweenerBase::TweenEasing::SineInOut;
  float scaleDownDuration = 0.5f;
  float scaleDownDelay = 0.15f;
  eng::Vector3 scaleDownScale{0.6f, 0.6f, 1.0f};
  float fadeOutDuration = 0.5f;
  float fadeOutDelay = 0.8f;
  float freezesUsedTextScale = 1.2f;
  float freezesUsedTextDuration = 0.3f;
  float freezesUsedTextDelay = 0.0f;
  KVX::KVXTweenerBase::TweenEasing freezesUsedTextEasing = KVX::KVXTweenerBase::TweenEasing::Linear;
  // The flying copy, while it lives.
  eng::ObjPtr<eng::SceneObject> flyingFreeze;

 protected:
  void OnDestroy() override { CancelTweeners(); }
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void Add(const std::shared_ptr<KVX::KVXTweenerBase>& tween);
  void OnFreezeLanded();

  Callback onDismissed_;
  eng::ObjPtr<Manager_ZVM_Daily_Streak> dailyStreakManager;
  std::vector<std::shared_ptr<KVX::KVXTweenerBase>> freezeSequence_;
  bool closeWired_ = false;
};

class Controller_ZVM_Daily_Streak_Hub
    : public eng::Cloneable<Controller_ZVM_Daily_Streak_Hub,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Daily_Streak_Hub>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView {
 public:
  static constexpr float FREEZE_ANIMATION_DELAY = 1.5f;

  Controller_ZVM_Daily_Streak_Hub() = default;
  Controller_ZVM_Daily_Streak_Hub(const Controller_ZVM_Daily_Streak_Hub& other)
      : KVX::KVXIUpdatable(other), Cloneable(other) {}
  ~Controller_ZVM_Daily_Streak_Hub() override;

  // Without a manager the dismissal runs at once; else every layout is configured (yesterday
  // left for the freeze flight) and the tracker's badge goes.
  void Configure(DailyStreakHubEntryPoint argEntryPoint, std::function<void()> argOnDismiss);
  // The close button: the dismissal callback, which may destroy this screen.
  void OnCloseButtonPressed() {
    const std::function<void()> callback = onViewDismissed;
    if (callback) callback();
  }
  // At start-up, the freeze flight of the shown layout after 1.5 s.
  void StartFreezeAnimations();

  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override;
  void ViewWillBeShown() override {}
  void ViewWasShown() override;
  void ViewWillBeDismissed() override;
  void ViewWasDismissed() override {}
  bool HandleBackButtonPressed() override { return true; }
  const KVX::KVXPresentationParams* GetPresentationParams() override {
    Elements_ZVM_Daily_Streak_Hub* layout = currentlyDisplayedElement();
    return layout != nullptr ? layout->GetPresentationParams() : nullptr;
  }
  eng::Transform* GetPresentationTarget() override {
    Elements_ZVM_Daily_Streak_Hub* layout = currentlyDisplayedElement();
    return layout != nullptr ? layout->GetPresentationTarget() : nullptr;
  }
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override { return false; }
  void ViewDismissedByClickingDimmer() override {}
  bool ShouldDoSafeAreaDim() override { return KVXMultiLayoutUI::ShouldDoSafeAreaDim(); }
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}

  DailyStreakHubEntryPoint entryPoint = DailyStreakHubEntryPoint::PlayMenu;
  bool freezeAnimationsStarted = false;
  bool hasScreenSizeChanged = false;
  std::function<void()> onViewDismissed;

 protected:
  void OnDestroy() override;

 private:
  void StopTimer();
  std::shared_ptr<KVX::KVXTimerBase> freezeTimer_;
};

}  // namespace ZVM::Goals
