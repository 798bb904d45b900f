// The daily streak's embedded views: the week row of seven day cells (Sunday to Saturday) that
// shows the days won, the days frozen and the coming days on which a win earns a freeze; one
// day cell with its fades; the step of the winning sequence that shows the end-of-game streak
// screen and waits for it; and the image bank of toast pictures. All read the streak manager's
// shared instance. Completion callbacks may destroy their owners: nothing is touched after them.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/named_enum.h"
#include "framework/ui/widgets/kvx_hot_swap_bank.h"
#include "meta/shell/fx/base_zvm_winning_sequence.h"

namespace eng {
class CanvasGroup;
class LayoutRect;
class ParticleSystem;
class SceneObject;
}  // namespace eng

namespace KVX {
class KVXTweenerBase;
}

namespace ZVM::Goals {

class Manager_ZVM_Daily_Streak;

class Day_ZVM_Daily_Streak_Calendar : public eng::Cloneable<Day_ZVM_Daily_Streak_Calendar> {
 public:
  enum class StreakDayState : int32_t {
    Empty = 0,
    Completed = 1,
    Frozen = 2,
    Reward = 3,
    RewardCompleted = 4
  };
  using Callback = std::function<void()>;

  Day_ZVM_Daily_Streak_Calendar() = default;
  Day_ZVM_Daily_Streak_Calendar(const Day_ZVM_Daily_Streak_Calendar& other);

  void Init();
  void SetState(StreakDayState argState, bool argAnimate, Callback argOnComplete);
  void ClearState(bool argAnimate, Callback argOnComplete);
  // Nothing without the group; alpha at once (and the callback) for a zero duration.
  void FadeInCanvas(eng::CanvasGroup* argTarget, float argDuration, Callback argOnComplete);
  void FadeOutCanvas(eng::CanvasGroup* argTarget, float argDuration, Callback argOnComplete);
  // Every image of the background and its children to that alpha, linear.
  void FadeBackground(float fade, float argDuration);
  void StartConfettiParticles();

  eng::ObjPtr<eng::CanvasGroup> checkMarkCanvas;
  eng::ObjPtr<eng::CanvasGroup> iceCubeCanvas;
  eng::ObjPtr<eng::CanvasGroup> giftBoxCanvas;
  eng::ObjPtr<eng::SceneObject> boxBackground;
  float fadeDuration = 0.5f;
  eng::ObjPtr<eng::ParticleSystem> confetti;
  StreakDayState currentState = StreakDayState::Empty;

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void Fade(eng::CanvasGroup* target, float from, float to, float duration, Callback onComplete);
  std::vector<std::shared_ptr<KVX::KVXTweenerBase>> tweens_;
};

class Calendar_ZVM_Daily_Streak : public eng::Cloneable<Calendar_ZVM_Daily_Streak> {
 public:
  using Callback = std::function<void()>;

  Calendar_ZVM_Daily_Streak() = default;
  Calendar_ZVM_Daily_Streak(const Calendar_ZVM_Daily_Streak& other)
      : Cloneable(other), streakDays(other.streakDays) {}

  void Configure();
  // The week so far without animation, leaving argPriorDaysToSkip days before today for an
  // animation to fill; on a Sunday the week that ended yesterday.
  void MarkPreviousCompletedStreakDays(int32_t argPriorDaysToSkip, bool shouldAnimateYesterday);
  void MarkCurrentCompletedStreakDay(bool argRewardEarned, Callback argOnComplete);
  void MarkYesterdayFrozenDay(bool animate);
  void UpdateCalendarStatus();
  eng::LayoutRect* GetYesterdayDayPosition() const;
  bool IsMilestone() const;

  std::vector<eng::ObjPtr<Day_ZVM_Daily_Streak_Calendar>> streakDays;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  Manager_ZVM_Daily_Streak* Manager() const;
  Day_ZVM_Daily_Streak_Calendar* Cell(int32_t index) const;
  static int32_t YesterdayIndex();

  eng::ObjPtr<Manager_ZVM_Daily_Streak> dailyStreakManager;
};

// The winning-sequence step of the end-of-game streak screen; it ends when the screen is done.
class Sequence_ZVM_Daily_Streak_Animation : public Shell::Base_ZVM_Winning_Sequence {
 public:
  Sequence_ZVM_Daily_Streak_Animation() { SetCanBeSkipped(true); }
  bool canBeAutoSkipped() const override { return false; }
  void StartSequence(std::function<void()> argOnComplete) override;
  void CancelSequence(bool argPerformCallback, bool argImmediate) override;
  float GetDuration() override { return std::numeric_limits<float>::max(); }
  void OnAnimationComplete();

  std::function<void()> onSequenceComplete;
};

namespace DailyStreakToast {
RT_ENUM(ToastImages, int32_t, (DailyChallenge, 0)(NoAds, 1)(None, 2))
}  // namespace DailyStreakToast

class Bank_ZVM_Toast_Image : public KVX::KVXTypedHotSwapImageBank<DailyStreakToast::ToastImages> {};

}  // namespace ZVM::Goals
