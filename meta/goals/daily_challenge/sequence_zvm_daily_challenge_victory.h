// The celebrations of a won daily challenge on the victory overlay:
// - the crown: the day's crown appears, the end-of-game calendar slides in, the crown flies onto
//   its day, pulses, flies onto the trophy meter's crown where a ghost crown and sparkles run
//   along the bar, the bar fills, then calendar and overlay leave;
// - the trophy: the month's trophy with a header and a trophy-specific subheader;
// - their base, which on its own plays the overlay's full victory clip.
// The day must already be stored as completed: the crown step shows the month without it and
// animates to the stored state. None can be skipped. A cancel hides overlay and calendar, jumps
// the step's tweens to their ends and never calls the completion.
//
// The completion may destroy the sequence's owner: nothing of the sequence is touched after it.
// Every deferred step checks that the sequence still lives. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/life_token.h"
#include "framework/core/kvx_sequence_queue.h"
#include "framework/ui/widgets/kvx_hot_swap_bank.h"
#include "meta/goals/daily_challenge/archives_zvm_daily_challenge.h"
#include "meta/goals/daily_challenge/view_zvm_daily_challenges_calendar.h"
#include "meta/shell/fx/animation_zvm_victory.h"

namespace eng {
class CanvasGroup;
class Image;
class ParticleSystem;
class Transform;
}  // namespace eng

namespace KVX {
class KVXHotSwapImage;
class KVXTimerBase;
class KVXTweenerBase;
}  // namespace KVX

namespace ZVM::DailyChallenge::UI {

class Controller_ZVM_Daily_Challenges_End_Game_Calendar;
class Proxy_ZVM_Trophy_View;

class Animation_ZVM_Daily_Challenge_Victory
    : public eng::Cloneable<Animation_ZVM_Daily_Challenge_Victory, Shell::Animation_ZVM_Victory> {
 public:
  // The calendar made ready for the same layouts, then hidden.
  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override;
  void SetCrownView(CrownImages image);
  // The month's trophy (month 1-12) in the type's colours.
  void SetTrophyView(int32_t monthNumber, ZVMDailyChallengeTrophyType type);
  // The icon starts at zero size in the middle.
  void ResetScaler();

  std::shared_ptr<KVX::KVXHotSwapImageBank> crownImageBank;
  eng::ObjPtr<eng::Transform> iconRoot;
  eng::ObjPtr<KVX::KVXHotSwapImage> iconView;
  eng::ObjPtr<eng::ParticleSystem> iconParticles;
  eng::ObjPtr<Proxy_ZVM_Trophy_View> trophyView;
  eng::ObjPtr<eng::Image> trophyImage;
  eng::ObjPtr<eng::CanvasGroup> ghostCrownCanvasGroup;
  eng::ObjPtr<eng::Image> ghostCrown;
  eng::ObjPtr<Controller_ZVM_Daily_Challenges_End_Game_Calendar> calendarController;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Sequence_ZVM_Daily_Challenge_Victory_Animation : public KVX::KVXISequence {
 public:
  using TweenPtr = std::shared_ptr<KVX::KVXTweenerBase>;
  static constexpr const char* CLIP_FULL_ANIM = "Anim_Victory";
  static constexpr const char* CLIP_HALF_A_ANIM = "Anim_Victory_A";
  static constexpr const char* CLIP_HALF_B_ANIM = "Anim_Victory_B";
  static constexpr const char* CLIP_FULL_GOLD_TROPHY_ANIM = "Anim_Victory_GoldTrophy";

  Sequence_ZVM_Daily_Challenge_Victory_Animation(
      Animation_ZVM_Daily_Challenge_Victory* argVictoryUI, const rt::DateTime& argCompletedDate);
  ~Sequence_ZVM_Daily_Challenge_Victory_Animation() override;
  Sequence_ZVM_Daily_Challenge_Victory_Animation(
      const Sequence_ZVM_Daily_Challenge_Victory_Animation&) = delete;
  Sequence_ZVM_Daily_Challenge_Victory_Animation& operator=(
      const Sequence_ZVM_Daily_Challenge_Victory_Animation&) = delete;

  bool canBeSkipped() const final { return false; }
  bool canBeAutoSkipped() const final { return false; }
  void StartSequence(std::function<void()> argOnComplete) override;
  void CancelSequence(bool argPerformCallback, bool argImmediate) override;
  virtual void OnAnimationComplete();
  // The length of the overlay's default clip.
  float GetDuration() override;
  void SkipSequence() final {}
  void DoFirstUpdate() final {}
  void DoUpdate(KVX::KVXTimeVals) final {}

  eng::ObjPtr<Animation_ZVM_Daily_Challenge_Victory> victoryUI;
  rt::DateTime completedDate;
  std::vector<TweenPtr> sequenceTweeners;
  std::function<void()> onSequenceComplete;

 protected:
  // The overlay's clip of that name, or none.
  std::shared_ptr<eng::AnimationClip> OverlayClip(const char* name) const;
  // Plays the clip on the animation component once; without the clip or component the
  // completion runs at once. The tweener joins the list.
  void PlayClip(eng::Animation* animation, const std::shared_ptr<eng::AnimationClip>& clip,
                float delay, std::function<void()> onComplete);
  // Joins the list and starts.
  void Add(const TweenPtr& tween);
  // Every tweener of the list jumps to its end without its completion; the list is emptied.
  void ClearTweeners();
  void HideOverlay();
  // Runs and forgets the completion.
  void Complete();
  std::weak_ptr<const void> Watch() const { return life_.Watch(); }

 private:
  rt::LifeToken life_;
};

class Sequence_ZVM_Crown_Victory_Animation : public Sequence_ZVM_Daily_Challenge_Victory_Animation {
 public:
  static constexpr const char* CROWN_PULSE_ANIM = "anim_calendar_crown_pulse";
  static constexpr const char* CROWN_TROPHY_BAR_ANIM = "anim_calendar_crown_trophy_bar";
  static constexpr float CROWN_TO_CALENDAR_ANIMATION_DURATION = 0.5f;
  static constexpr float CROWN_TO_TROPHY_METER_ANIMATION_DURATION = 0.5f;
  static constexpr float CROWN_TO_TROPHY_METER_ANIMATION_DELAY = 0.6f;
  static constexpr float CROWN_FADE_OUT_ANIMATION_DURATION = 0.2f;
  static constexpr float GHOST_CROWN_POSITION_ANIMATION_DURATION = 0.7f;
  static constexpr float GHOST_CROWN_POSITION_ANIMATION_DELAY = 0.6f;
  static constexpr float GHOST_CROWN_FADE_OUT_ANIMATION_DURATION = 0.2f;
  static constexpr float SPARKLE_END_DELAY = 0.3f;
  static constexpr float DISMISS_PAUSE_DURATION = 1.5f;
  // The fixed allowance for the flights between the two halves of the overlay's clip.
  static constexpr float MIDDLE_PART_DURATION = 2.0f;

  using Sequence_ZVM_Daily_Challenge_Victory_Animation::
      Sequence_ZVM_Daily_Challenge_Victory_Animation;
  ~Sequence_ZVM_Crown_Victory_Animation() override;

  void StartSequence(std::function<void()> argOnComplete) override;
  void CancelSequence(bool argPerformCallback, bool argImmediate) override;
  void OnAnimationComplete() override;
  // "Anim_Victory_A" + 2 s + the longer of the calendar's dismissal and "Anim_Victory_B".
  float GetDuration() override;
  virtual void SetVictoryCrownIcon(const ZVMDailyChallengeDayRecord& record);

  eng::ObjPtr<Icon_ZVM_Daily_Challenge_Day> dayIcon;

 private:
  void OnCalendarViewDisplayed();
  void OnCrownMovedToCalendar();
  void OnCrownPulseAnimationComplete();
  void OnCrownMovedToTrophyMeter();
  void OnCrownAnimationComplete();
  void OnProgressBarAnimationComplete();
  void OnCalendarViewDismissed();
  void StopTimer();

  std::shared_ptr<KVX::KVXTimerBase> sparkleTimer_;
};

class Sequence_ZVM_Trophy_Victory_Animation
    : public Sequence_ZVM_Daily_Challenge_Victory_Animation {
 public:
  using Sequence_ZVM_Daily_Challenge_Victory_Animation::
      Sequence_ZVM_Daily_Challenge_Victory_Animation;
  void StartSequence(std::function<void()> argOnComplete) override;
};

}  // namespace ZVM::DailyChallenge::UI
