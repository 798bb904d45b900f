// The daily streak's end-of-game screen, shown by the winning-sequence step after a won game:
// the streak number goes up, a celebration plays (milestone, perfect week or ordinary day),
// today's cell gets its check mark, and when today's win earned a freeze the gift opens (with
// the shell's freeze explanation the first time) before the screen ends. A layout change ends
// it unless that explanation is open.
//
// A multi-layout, dimmed view. The done callback may destroy the screen: nothing of it is
// touched after it. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "framework/ui/animation/kvx_tweener_base.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"

namespace eng {
class Animation;
class Label;
class LayoutRect;
}  // namespace eng

namespace KVX {
class KVXBackgroundDimmer;
class KVXTimerBase;
class KVXTweenSequencer;
}  // namespace KVX

namespace ZVM::Goals {

class Calendar_ZVM_Daily_Streak;
class Day_ZVM_Daily_Streak_Calendar;
class Manager_ZVM_Daily_Streak;
class Tracker_ZVM_Daily_Streak_UI;

class Elements_ZVM_Daily_Streak_End_Game
    : public eng::Cloneable<Elements_ZVM_Daily_Streak_End_Game, KVX::KVXMultiLayoutElementBase> {
 public:
  using Callback = std::function<void()>;
  static constexpr const char* TRANSITION_IN_CLIP = "dailyStreakTransitionIn";
  static constexpr const char* REWARD_MONTH_CLIP = "ani_daily_streak_reward_month";
  static constexpr const char* REWARD_WEEK_CLIP = "ani_daily_streak_reward_Week";
  static constexpr const char* REWARD_DAY_CLIP = "ani_daily_streak_reward_day";
  static constexpr const char* GIFT_OPEN_CLIP = "ani_daily_streak_giftBoxOpen";
  static constexpr float CHECK_MARK_DELAY = 2.9f;
  static constexpr float CONFETTI_DELAY = 0.85f;
  static constexpr float DISMISS_DELAY = 0.2f;

  Elements_ZVM_Daily_Streak_End_Game() = default;
  Elements_ZVM_Daily_Streak_End_Game(const Elements_ZVM_Daily_Streak_End_Game& other);

  // Texts, numbers and the week without today's check mark.
  void Configure();
  void StartAnimations(Callback viewDismissCallback);
  void PlayDailyStreakAudio();
  // Plays the screen's clip of that name on the player; without the clip onComplete at once.
  void PlayDailyStreakRewardAnimations(eng::Animation* animation, const std::string& clipName,
                                       Callback onComplete);
  std::string GetBadgeAnimationName() const;
  // Today's cell holds the gift and the win's freeze is still to be shown.
  bool ShouldPlayCalendarAwardAnimations() const;
  void StartOpenGiftAnimation(Callback continuation);
  // The earned freeze flies from today's cell (over the shell's UI root) down to downPosition,
  // then up into the progression bar's tracker, whose award particles play on arrival. When it
  // has faded out it is back under this layout, the bar shows the tracker's badge, the award
  // is no longer pending, and the award prompt runs (its dismissal ends the screen), or,
  // without one, the screen ends 0.2 s later.
  void StartAwardToProgressionBarAnimations(Day_ZVM_Daily_Streak_Calendar* day,
                                            eng::LayoutRect* target, Callback viewDismissCallback,
                                            Callback awardPrompt);
  void OnAwardAnimationsFinished(Callback callback);
  void CancelTweeners(bool screenSizeChanged);

  eng::ObjPtr<eng::Label> dayStreakCollectedText;
  eng::ObjPtr<eng::Label> dayStreakUncollectedText;
  eng::ObjPtr<eng::Label> previousStreakNumber;
  eng::ObjPtr<eng::Label> newStreakNumber;
  eng::ObjPtr<eng::Animation> dailyStreakEndGameRewardAnimation;
  eng::ObjPtr<Calendar_ZVM_Daily_Streak> dailyStreakCalendar;
  eng::ObjPtr<eng::LayoutRect> freezeAward;
  // The award flight.
  eng::Vector3 scaleUpEnd{1.35f, 1.35f, 1.0f};
  float scaleUpDelay = 0.0f;
  float scaleUpDuration = 0.3f;
  KVX::KVXITweener::AnimationCurve scaleUpCurve;
  float positionDownTweenDuration = 0.3f;
  float positionDownTweenDelay = 0.0f;
  eng::Vector3 downPosition;
  KVX::KVXTweenerBase::TweenEasing positionDownEasing = KVX::KVXTweenerBase::TweenEasing::SineOut;
  float positionUpTweenDuration = 0.5f;
  float positionUpTweenDelay = 0.3f;
  KVX::KVXTweenerBase::TweenEasing positionUpEasing = KVX::KVXTweenerBase::TweenEasing::SineInOut;
  float scaleDownDuration = 0.5f;
  float scaleDownDelay = 0.3f;
  eng::Vector3 scaleDownScale{0.6f, 0.6f, 1.0f};
  float fadeOutDuration = 0.2f;
  float fadeOutDelay = 0.8f;

  // The progression bar's tracker the freeze flies to, while the flight plays.
  Tracker_ZVM_Daily_Streak_UI* uiTracker() const { return uiTracker_.Get(); }
  // The flying freeze, until it is back under this layout.
  eng::LayoutRect* earnedReward() const { return earnedReward_.Get(); }
  bool IsAwardFlightPlaying() const;

 protected:
  void OnDestroy() override { CancelTweeners(true); }
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::shared_ptr<KVX::KVXTimerBase> StartTimer(float seconds, Callback onEnd);
  // The award is no longer pending; the award prompt runs (its dismissal ends the screen), or,
  // without one, the screen ends after the pause.
  void FinishAward(Callback viewDismissCallback, Callback awardPrompt);
  Day_ZVM_Daily_Streak_Calendar* TodayCell() const;

  eng::ObjPtr<Manager_ZVM_Daily_Streak> dailyStreakManager;
  std::shared_ptr<KVX::KVXTweenerBase> animationTweener;
  std::shared_ptr<KVX::KVXTweenerBase> giftTweener_;
  std::shared_ptr<KVX::KVXTimerBase> markCurrentCheckmarkTimer;
  std::shared_ptr<KVX::KVXTimerBase> confettiTimer_;
  std::shared_ptr<KVX::KVXTimerBase> dismissDelayTimer;
  std::shared_ptr<KVX::KVXTweenSequencer> awardSequenceController;
  eng::ObjPtr<Tracker_ZVM_Daily_Streak_UI> uiTracker_;
  eng::ObjPtr<eng::LayoutRect> earnedReward_;
};

class Controller_ZVM_Daily_Streak_End_Game
    : public eng::Cloneable<Controller_ZVM_Daily_Streak_End_Game,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Daily_Streak_End_Game>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView {
 public:
  Controller_ZVM_Daily_Streak_End_Game() = default;
  Controller_ZVM_Daily_Streak_End_Game(const Controller_ZVM_Daily_Streak_End_Game& other)
      : KVX::KVXIUpdatable(other), Cloneable(other), bgDim(other.bgDim) {}

  // Without a manager the done callback runs at once.
  void Configure(std::function<void()> argOnDone);
  // The screen has played out: the done callback, which may destroy this screen.
  void HandleDone() {
    const std::function<void()> callback = viewDismissCallback;
    if (callback) callback();
  }
  void CancelAnimationTweeners(bool screenSizeChanged);

  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override;
  void ViewWillBeShown() override;
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override { CancelAnimationTweeners(false); }
  void ViewWasDismissed() override {}
  bool HandleBackButtonPressed() override { return true; }
  const KVX::KVXPresentationParams* GetPresentationParams() override {
    Elements_ZVM_Daily_Streak_End_Game* layout = currentlyDisplayedElement();
    return layout != nullptr ? layout->GetPresentationParams() : nullptr;
  }
  eng::Transform* GetPresentationTarget() override {
    Elements_ZVM_Daily_Streak_End_Game* layout = currentlyDisplayedElement();
    return layout != nullptr ? layout->GetPresentationTarget() : nullptr;
  }
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override { return false; }
  void ViewDismissedByClickingDimmer() override {}
  bool ShouldDoSafeAreaDim() override { return KVXMultiLayoutUI::ShouldDoSafeAreaDim(); }
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  KVX::KVXBackgroundDimmer* dimmer() const { return bgDim.Get(); }

  std::function<void()> viewDismissCallback;
  eng::ObjPtr<KVX::KVXBackgroundDimmer> bgDim;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace ZVM::Goals
