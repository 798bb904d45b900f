/*
 * Plays the end-of-game streak screen, from the entry clip through the badge clip and check mark
 * to, on some days, a gift whose freeze flies to the progression bar. The controller configures
 * its layouts, starts them when shown and waits for their dismiss callback. A layout passes
 * control along a chain of callbacks, so a step that can't play usually calls the next one
 * directly. Timers and tweens are kept in members so that CancelTweeners can cut the chain at many
 * points. The manager's pendingFreezeAward decides whether the gift part runs.
 */
#include "meta/goals/streaks/controller_zvm_daily_streak_end_game.h"

#include <utility>

#include "engine/anim/animation.h"
#include "engine/anim/animation_state.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/kvx_timer.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"
#include "framework/ui/animation/kvx_tessel_animation_tweener.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "meta/goals/streaks/calendar_zvm_daily_streak.h"
#include "meta/goals/streaks/manager_zvm_daily_streak.h"
#include "meta/goals/streaks/screens_zvm_daily_streak.h"
#include "meta/progression/audio/hooks_zvm_audio.h"
#include "meta/progression/audio/manager_zvm_audio.h"
#include "meta/progression/levels/controller_zvm_progression.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::Goals {

namespace controller_zvm_daily_streak_end_game {

// Takes a pointer to a member of the hook table, so that callers name a sound without testing the
// audio manager, the table and the hook themselves. If one of them is missing, no sound is played.
void Play(Shell::Hook_ZVM_Audio_Ptr Shell::Hooks_ZVM_Audio::*entry) {
  Shell::Manager_ZVM_Audio* audio = Shell::Manager_ZVM_Audio::zvmInstance();
  if (audio == nullptr || audio->zvmAudioHooks() == nullptr) return;
  if (const auto& hook = audio->zvmAudioHooks()->*entry)
    audio->PlayAudioHook(hook, nullptr, 0.0f, 1);
}

// The caller's handle is cleared before the timer is stopped, so a second call does nothing and
// code run by the stop sees no timer.
void Stop(std::shared_ptr<KVX::KVXTimerBase>& timer) {
  if (const auto held = std::exchange(timer, nullptr)) held->Stop();
}

// Same pattern as Stop, for tweens; it is also used to free a slot just before a new tween is
// stored in it.
void End(std::shared_ptr<KVX::KVXTweenerBase>& tween) {
  if (const auto held = std::exchange(tween, nullptr)) held->Remove(true, false);
}

void HideProgression() {
  if (Shell::Manager_ZVM_Standard_UI* ui = Shell::Manager_ZVM_Standard_UI::zvmInstance())
    ui->HideProgressionUI(nullptr);
}

Progression::UI::Controller_ZVM_Progression* ProgressionBar() {
  Shell::Manager_ZVM_Standard_UI* ui = Shell::Manager_ZVM_Standard_UI::zvmInstance();
  return ui != nullptr ? ui->progressionBarController() : nullptr;
}

// The streak tracker in the shown layout of the progression bar.
Tracker_ZVM_Daily_Streak_UI* BarTracker() {
  // A missing link anywhere between the bar and the component gives null, which callers take to
  // mean that no tracker is on show.
  Progression::UI::Controller_ZVM_Progression* bar = ProgressionBar();
  Progression::UI::Elements_ZVM_Progression* shown =
      bar != nullptr ? bar->currentlyDisplayedElement() : nullptr;
  eng::SceneObject* container = shown != nullptr ? shown->dailyStreakContainer.Get() : nullptr;
  return container != nullptr ? container->GetComponent<Tracker_ZVM_Daily_Streak_UI>() : nullptr;
}

// The shell's UI root, which the flying freeze crosses.
eng::Transform* UiRoot() {
  // Prefers the root canvas and falls back to the shell's root rectangle. With null the flying
  // icon simply keeps its parent.
  Shell::Manager_ZVM_Standard_UI* ui = Shell::Manager_ZVM_Standard_UI::zvmInstance();
  if (ui == nullptr) return nullptr;
  if (eng::Canvas* canvas = ui->GetUIRootCanvas().item1.Get()) return canvas->GetTransform();
  eng::LayoutRect* root = ui->uiRoot();
  return root != nullptr ? root->GetTransform() : nullptr;
}

}  // namespace controller_zvm_daily_streak_end_game

namespace cdse = controller_zvm_daily_streak_end_game;
using State = Day_ZVM_Daily_Streak_Calendar::StreakDayState;

// ---- elements ----

Elements_ZVM_Daily_Streak_End_Game::Elements_ZVM_Daily_Streak_End_Game(
    const Elements_ZVM_Daily_Streak_End_Game& other)
    : Cloneable(other),
      dayStreakCollectedText(other.dayStreakCollectedText),
      dayStreakUncollectedText(other.dayStreakUncollectedText),
      previousStreakNumber(other.previousStreakNumber),
      newStreakNumber(other.newStreakNumber),
      dailyStreakEndGameRewardAnimation(other.dailyStreakEndGameRewardAnimation),
      dailyStreakCalendar(other.dailyStreakCalendar),
      freezeAward(other.freezeAward),
      scaleUpEnd(other.scaleUpEnd),
      scaleUpDelay(other.scaleUpDelay),
      scaleUpDuration(other.scaleUpDuration),
      scaleUpCurve(other.scaleUpCurve),
      positionDownTweenDuration(other.positionDownTweenDuration),
      positionDownTweenDelay(other.positionDownTweenDelay),
      downPosition(other.downPosition),
      positionDownEasing(other.positionDownEasing),
      positionUpTweenDuration(other.positionUpTweenDuration),
      positionUpTweenDelay(other.positionUpTweenDelay),
      positionUpEasing(other.positionUpEasing),
      scaleDownDuration(other.scaleDownDuration),
      scaleDownDelay(other.scaleDownDelay),
      scaleDownScale(other.scaleDownScale),
      fadeOutDuration(other.fadeOutDuration),
      fadeOutDelay(other.fadeOutDelay) {}

// The base class remaps its own references first. The list below has to match the reference fields
// in the copy constructor; timers, tweens and the award sequence are not copied, so a clone has
// none of them running.
void Elements_ZVM_Daily_Streak_End_Game::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(dayStreakCollectedText);
  remap.Remap(dayStreakUncollectedText);
  remap.Remap(previousStreakNumber);
  remap.Remap(newStreakNumber);
  remap.Remap(dailyStreakEndGameRewardAnimation);
  remap.Remap(dailyStreakCalendar);
  remap.Remap(freezeAward);
}

// Returns null when there is no timer manager, and the callback then never runs; FinishAward tests
// for this. Callers keep the result in a member, since that is how CancelTweeners reaches it.
std::shared_ptr<KVX::KVXTimerBase> Elements_ZVM_Daily_Streak_End_Game::StartTimer(float seconds,
                                                                                  Callback onEnd) {
  if (KVX::KVXTimerManager::instance().Get() == nullptr) return nullptr;
  const eng::ObjPtr<Elements_ZVM_Daily_Streak_End_Game> self(this);
  auto timer = std::make_shared<KVX::KVXCountdownTimer>(
      seconds, KVX::KVXTimerBase::OnTimerCompleteCallback(
                   [self, onEnd = std::move(onEnd)](KVX::KVXTimerBase*) {
                     // The callback is skipped once this layout is gone.
                     if (self && onEnd) onEnd();
                   }));
  timer->Start();
  return timer;
}

// Picks the cell of the last streak day on record, which is today only if today was won.
// ShouldPlayCalendarAwardAnimations makes that comparison itself.
Day_ZVM_Daily_Streak_Calendar* Elements_ZVM_Daily_Streak_End_Game::TodayCell() const {
  Manager_ZVM_Daily_Streak* manager = dailyStreakManager.Get();
  Calendar_ZVM_Daily_Streak* calendar = dailyStreakCalendar.Get();
  if (manager == nullptr || calendar == nullptr) return nullptr;
  const int32_t i = manager->GetLastStreakDayIndex();
  if (i < 0 || i >= static_cast<int32_t>(calendar->streakDays.size())) return nullptr;
  return calendar->streakDays[static_cast<std::size_t>(i)].Get();
}

// Sets up the still picture that the animations start from. The labels get the old and the new
// number, 4 and 5 for a streak of 5. Without a manager or calendar the layout is left as it was.
void Elements_ZVM_Daily_Streak_End_Game::Configure() {
  Manager_ZVM_Daily_Streak* manager = Manager_ZVM_Daily_Streak::instance().Get();
  dailyStreakManager = manager;
  Calendar_ZVM_Daily_Streak* calendar = dailyStreakCalendar.Get();
  if (manager == nullptr || calendar == nullptr) return;
  const std::string flow = KVX::Localization::LocStringExtentions::Get(
      KVX::Localization::LocKeyFromName("ZVM_DAILY_STREAK_END_GAME_FLOW"));
  if (eng::Label* label = dayStreakCollectedText.Get()) label->SetText(flow);
  if (eng::Label* label = dayStreakUncollectedText.Get()) label->SetText(flow);
  const int32_t streak = manager->GetCurrentStreak();
  if (eng::Label* label = newStreakNumber.Get()) label->SetText(std::to_string(streak));
  if (eng::Label* label = previousStreakNumber.Get()) label->SetText(std::to_string(streak - 1));
  // The cells must be blanked before they are marked. The marking gives today's cell its gift
  // where one is due, and ShouldPlayCalendarAwardAnimations later looks for that state.
  calendar->Configure();
  calendar->MarkPreviousCompletedStreakDays(0, false);
  // The freeze icon stays hidden until the gift has been opened.
  if (eng::LayoutRect* award = freezeAward.Get()) award->GetSceneObject()->SetActive(false);
}

// A milestone wins over a perfect week: a streak of 7 that also fills the week gets the milestone
// sound. GetBadgeAnimationName uses the same order, and the two have to be changed together or
// sound and clip will disagree.
void Elements_ZVM_Daily_Streak_End_Game::PlayDailyStreakAudio() {
  Calendar_ZVM_Daily_Streak* calendar = dailyStreakCalendar.Get();
  Manager_ZVM_Daily_Streak* manager = dailyStreakManager.Get();
  if (calendar != nullptr && calendar->IsMilestone()) {
    cdse::Play(&Shell::Hooks_ZVM_Audio::dailyStreakMilestoneCelebration);
  } else if (manager != nullptr && manager->IsPerfectWeek()) {
    cdse::Play(&Shell::Hooks_ZVM_Audio::dailyStreakPerfectWeekCelebration);
  } else {
    cdse::Play(&Shell::Hooks_ZVM_Audio::dailyStreakNormalCelebration);
  }
}

std::string Elements_ZVM_Daily_Streak_End_Game::GetBadgeAnimationName() const {
  Calendar_ZVM_Daily_Streak* calendar = dailyStreakCalendar.Get();
  Manager_ZVM_Daily_Streak* manager = dailyStreakManager.Get();
  if (calendar != nullptr && calendar->IsMilestone()) return REWARD_MONTH_CLIP;
  if (manager != nullptr && manager->IsPerfectWeek()) return REWARD_WEEK_CLIP;
  return REWARD_DAY_CLIP;
}

// True only if today was won, today's cell still shows its gift and a freeze is waiting to be
// given. It has to be asked before the check mark is drawn, because that moves the cell out of
// Reward.
bool Elements_ZVM_Daily_Streak_End_Game::ShouldPlayCalendarAwardAnimations() const {
  Manager_ZVM_Daily_Streak* manager = dailyStreakManager.Get();
  Day_ZVM_Daily_Streak_Calendar* cell = TodayCell();
  return manager != nullptr && cell != nullptr &&
         manager->GetLastStreakDayIndex() ==
             static_cast<int32_t>(KVX::KVXDateTime::Today().DayOfWeek()) &&
         cell->currentState == State::Reward && manager->pendingFreezeAward;
}

// The clip is looked up on the layout's own reward animation but played on the one passed in. If
// the clip or the player is missing, the callback runs at once, so the chain goes on without the
// animation.
void Elements_ZVM_Daily_Streak_End_Game::PlayDailyStreakRewardAnimations(
    eng::Animation* animation, const std::string& clipName, Callback onComplete) {
  eng::Animation* player = dailyStreakEndGameRewardAnimation.Get();
  eng::AnimationState* state = player != nullptr ? player->GetState(clipName) : nullptr;
  if (state == nullptr || !state->Clip() || animation == nullptr) {
    if (onComplete) onComplete();
    return;
  }
  const eng::ObjPtr<Elements_ZVM_Daily_Streak_End_Game> self(this);
  // There is one slot for these clips, so a clip still playing is ended before the next one takes
  // over.
  cdse::End(animationTweener);
  animationTweener = KVX::Animations::KVXTesselAnimationTweener::GetPooledTween(
      animation, state->Clip(), 0.0f, KVX::KVXTweenerBase::TweenEasing::Linear,
      KVX::KVXTweenerBase::OnTweenCompletedCallback([self, onComplete] {
        if (self && onComplete) onComplete();
      }));
  if (animationTweener) {
    // Nothing of this layout is used after the start or the callback, since either may lead to the
    // screen being closed.
    animationTweener->Start();
  } else if (onComplete) {
    onComplete();
  }
}

// After the entry clip two strands run side by side: the badge clip, and a timer that leads to the
// check mark. Exactly one of them carries the dismissal. On a plain day it is the end of the badge
// clip; on an award day it is the check mark that follows the gift.
void Elements_ZVM_Daily_Streak_End_Game::StartAnimations(Callback viewDismissCallback) {
  const eng::ObjPtr<Elements_ZVM_Daily_Streak_End_Game> self(this);
  PlayDailyStreakAudio();
  // Recorded at the start and not at the end, so a show that is cut short still counts as seen.
  if (Manager_ZVM_Daily_Streak* manager = dailyStreakManager.Get())
    manager->SetLastSeenWinAnimationsDay();
  PlayDailyStreakRewardAnimations(
      dailyStreakEndGameRewardAnimation.Get(), TRANSITION_IN_CLIP, [self, viewDismissCallback] {
        if (!self) return;
        // Decided once and captured by both strands. Asking again later could give another answer,
        // because giving the award clears the pending flag, and then both strands or neither might
        // dismiss the screen.
        const bool award = self->ShouldPlayCalendarAwardAnimations();
        self->markCurrentCheckmarkTimer =
            self->StartTimer(CHECK_MARK_DELAY, [self, award, viewDismissCallback] {
              if (!self) return;
              Calendar_ZVM_Daily_Streak* calendar = self->dailyStreakCalendar.Get();
              if (calendar == nullptr) return;
              if (!award) {
                // No callback here: on a plain day the end of the badge clip dismisses the screen.
                calendar->MarkCurrentCompletedStreakDay(false, nullptr);
                return;
              }
              // The check mark waits until the gift, the flight and a possible prompt are done,
              // and only its own fade then dismisses the screen.
              self->StartOpenGiftAnimation([self, viewDismissCallback] {
                Calendar_ZVM_Daily_Streak* week = self ? self->dailyStreakCalendar.Get() : nullptr;
                if (week != nullptr) week->MarkCurrentCompletedStreakDay(true, viewDismissCallback);
              });
            });
        self->PlayDailyStreakRewardAnimations(self->dailyStreakEndGameRewardAnimation.Get(),
                                              self->GetBadgeAnimationName(),
                                              [award, viewDismissCallback] {
                                                if (!award && viewDismissCallback)
                                                  viewDismissCallback();
                                              });
      });
}

// Opens the gift on today's cell. The lambda play runs the opening clip and opened decides what
// follows it; both are defined first because play can be run straight away at the bottom. The
// continuation draws the check mark, so paths that skip a part of the show still call it. A layout
// that is not active in the hierarchy does nothing.
void Elements_ZVM_Daily_Streak_End_Game::StartOpenGiftAnimation(Callback continuation) {
  Day_ZVM_Daily_Streak_Calendar* day = TodayCell();
  if (day == nullptr || !GetSceneObject()->ActiveInHierarchy()) return;
  const eng::ObjPtr<Elements_ZVM_Daily_Streak_End_Game> self(this);
  const eng::ObjPtr<Day_ZVM_Daily_Streak_Calendar> cell(day);
  auto opened = [self, cell, continuation] {
    if (!self) return;
    Manager_ZVM_Daily_Streak* manager = self->dailyStreakManager.Get();
    Shell::Manager_ZVM_Standard_UI* ui = Shell::Manager_ZVM_Standard_UI::zvmInstance();
    // With no freeze left to give there is no flight: the bar is hidden again and the check mark
    // follows directly.
    if (manager == nullptr || !manager->pendingFreezeAward) {
      cdse::HideProgression();
      if (continuation) continuation();
      return;
    }
    Callback awardPrompt;
    // Built only for a player who has not seen the freeze explanation. It is passed along and run
    // in FinishAward, in place of the closing delay.
    if (!manager->seenFreezePrompt && ui != nullptr) {
      // The explanation waits for the player before the check mark.
      awardPrompt = [self, continuation] {
        Shell::Manager_ZVM_Standard_UI* shell = Shell::Manager_ZVM_Standard_UI::zvmInstance();
        // The shell is looked up again because the prompt runs much later than the moment it was
        // built. Without one, the explanation is skipped and the check mark follows.
        if (shell == nullptr) {
          if (self) self->OnAwardAnimationsFinished(continuation);
          return;
        }
        ShowDailyStreakFreezePopup(*shell, [self, continuation] {
          if (self) self->OnAwardAnimationsFinished(continuation);
        });
      };
    }
    eng::LayoutRect* icon = self->freezeAward.Get();
    if (icon == nullptr || !cell) {
      // Nothing to fly: the award is given at once.
      self->FinishAward(continuation, std::move(awardPrompt));
      return;
    }
    icon->GetSceneObject()->SetActive(true);
    // Activating the icon can run other code, so both the layout and the cell are tested again
    // before the flight is built from them.
    if (!self || !cell) return;
    self->StartAwardToProgressionBarAnimations(cell.Get(), icon, continuation,
                                               std::move(awardPrompt));
  };
  // May be called later by the shell, so it tests that the layout and the cell still exist before
  // using them.
  auto play = [self, cell, continuation, opened] {
    if (!self || !cell) return;
    eng::Animation* player = cell->GetSceneObject()->GetComponent<eng::Animation>();
    eng::AnimationState* state = player != nullptr ? player->GetState(GIFT_OPEN_CLIP) : nullptr;
    // Without an opening clip the gift show is left out: the bar is hidden and the check mark
    // comes next.
    if (state == nullptr || !state->Clip()) {
      cdse::HideProgression();
      if (continuation) continuation();
      return;
    }
    cdse::Play(&Shell::Hooks_ZVM_Audio::dailyStreakGiftOpen);
    // The confetti runs on its own timer beside the clip, so its moment does not depend on the
    // clip's length. The timer is kept so that a cancel can stop it.
    self->confettiTimer_ = self->StartTimer(CONFETTI_DELAY, [cell] {
      if (cell) cell->StartConfettiParticles();
    });
    cdse::End(self->giftTweener_);
    self->giftTweener_ = KVX::Animations::KVXTesselAnimationTweener::GetPooledTween(
        player, state->Clip(), 0.0f, KVX::KVXTweenerBase::TweenEasing::Linear,
        KVX::KVXTweenerBase::OnTweenCompletedCallback([opened] { opened(); }));
    if (self->giftTweener_) {
      self->giftTweener_->Start();
    } else {
      // No tween could be had, so the next step is taken at once and the chain does not stall.
      opened();
    }
  };
  // The bar is the target of the flight, so play is handed to the shell along with the request to
  // show it. Without a shell the gift opens directly.
  if (Shell::Manager_ZVM_Standard_UI* ui = Shell::Manager_ZVM_Standard_UI::zvmInstance()) {
    ui->ShowProgressionUI(false, play);
  } else {
    play();
  }
}

bool Elements_ZVM_Daily_Streak_End_Game::IsAwardFlightPlaying() const {
  return awardSequenceController && awardSequenceController->isPlaying();
}

// Flies the freeze from today's cell to the low point and on to the tracker, then fades it out.
// Despite its name, viewDismissCallback is here the continuation that draws the check mark; the
// real dismissal is wrapped inside it.
void Elements_ZVM_Daily_Streak_End_Game::StartAwardToProgressionBarAnimations(
    Day_ZVM_Daily_Streak_Calendar* day, eng::LayoutRect* target, Callback viewDismissCallback,
    Callback awardPrompt) {
  if (day == nullptr || target == nullptr) return;
  // An earlier flight is cancelled first, so two sequences never move the icon at the same time.
  if (const auto playing = std::exchange(awardSequenceController, nullptr))
    playing->CancelSequence(false, false);
  const eng::ObjPtr<Elements_ZVM_Daily_Streak_End_Game> self(this);
  uiTracker_ = cdse::BarTracker();
  // Remembered because the icon leaves this layout for the UI root: if the flight is cut short,
  // CancelTweeners needs the pointer to remove it.
  earnedReward_ = target;
  eng::Transform* t = target->GetTransform();
  const eng::Vector3 from = day->GetTransform()->Position();
  if (eng::Transform* root = cdse::UiRoot()) t->SetParent(root, true);
  // Position and scale are set after the change of parent, so the flight starts over the cell and
  // at scale 1, where the first tween also begins.
  t->SetPosition(from);
  t->SetLocalScale(eng::Vector3(1.0f, 1.0f, 1.0f));
  eng::CanvasGroup* group = target->GetSceneObject()->GetComponent<eng::CanvasGroup>();
  // The last tween needs a group to fade. One is added if the icon has none, and the alpha is
  // reset in case an earlier flight left it at 0.
  if (group == nullptr) group = target->GetSceneObject()->AddComponent<eng::CanvasGroup>();
  group->SetAlpha(1.0f);
  // Without a tracker the freeze ends where it went down.
  Tracker_ZVM_Daily_Streak_UI* tracker = uiTracker_.Get();
  // The tracker's position is read once, before the flight, so the icon does not follow a tracker
  // that moves meanwhile.
  const eng::Vector3 trackerPosition =
      tracker != nullptr ? tracker->GetTransform()->Position() : downPosition;
  using namespace KVX::Animations;
  using Easing = KVX::KVXTweenerBase::TweenEasing;
  using Completion = KVX::KVXTweenerBase::OnTweenCompletedCallback;
  const auto sequence = KVX::KVXTweenSequencer::Create();
  // Kept in a member so that IsAwardFlightPlaying and CancelTweeners can reach the sequence.
  awardSequenceController = sequence;
  // Each later tween begins at the value where the earlier one of its kind ends: position goes
  // from the cell to downPosition to the tracker, scale from 1 to scaleUpEnd to scaleDownScale.
  // Changing one end without the matching start makes the icon jump.
  sequence->AddTweener(KVXScaleTweener::GetPooledTween(
      eng::Vector3(1.0f, 1.0f, 1.0f), scaleUpEnd, t, false, scaleUpDuration, scaleUpDelay,
      Easing::Linear, nullptr, KVX::KVXTweenerBase::PlayStyle::Once, scaleUpCurve));
  sequence->AddTweener(
      KVXPositionTweener::GetPooledTween(from, downPosition, t, true, positionDownTweenDuration,
                                         positionDownTweenDelay, positionDownEasing));
  sequence->AddTweener(KVXPositionTweener::GetPooledTween(
      downPosition, trackerPosition, t, true, positionUpTweenDuration, positionUpTweenDelay,
      positionUpEasing, Completion([self] {
        if (!self) return;
        cdse::Play(&Shell::Hooks_ZVM_Audio::dailyStreakRewardEarn);
        if (Tracker_ZVM_Daily_Streak_UI* arrived = self ? self->uiTracker_.Get() : nullptr)
          arrived->PlayAwardParticles();
      })));
  sequence->AddTweener(KVXScaleTweener::GetPooledTween(
      scaleUpEnd, scaleDownScale, t, false, scaleDownDuration, scaleDownDelay, Easing::Linear));
  sequence->AddTweener(KVXCanvasGroupAlphaTweener::GetPooledTween(
      1.0f, 0.0f, group, fadeOutDuration, fadeOutDelay, Easing::Linear,
      Completion([self, viewDismissCallback, awardPrompt] {
        if (!self) return;
        // The flight is over, so the icon returns to this layout. Clearing the member first tells
        // a later CancelTweeners that no icon is left over the UI root to destroy.
        if (eng::LayoutRect* reward = std::exchange(self->earnedReward_, nullptr).Get()) {
          reward->GetTransform()->SetParent(self->GetTransform(), true);
        }
        if (Progression::UI::Controller_ZVM_Progression* bar = cdse::ProgressionBar())
          bar->AttachBadgeToUITracker();
        // Tested again because attaching the badge calls into the bar, which may have closed this
        // screen.
        if (self) self->FinishAward(viewDismissCallback, awardPrompt);
      })));
  sequence->StartSequence();
}

// Reached both after a flight and when there is no icon to fly. The pending flag is cleared first,
// so the same freeze is not shown a second time.
void Elements_ZVM_Daily_Streak_End_Game::FinishAward(Callback viewDismissCallback,
                                                     Callback awardPrompt) {
  if (Manager_ZVM_Daily_Streak* manager = dailyStreakManager.Get())
    manager->pendingFreezeAward = false;
  // The prompt takes over the rest of the chain: its closing calls OnAwardAnimationsFinished, so
  // no delay timer is started as well.
  if (awardPrompt) {
    awardPrompt();
    return;
  }
  const eng::ObjPtr<Elements_ZVM_Daily_Streak_End_Game> self(this);
  dismissDelayTimer = StartTimer(DISMISS_DELAY, [self, viewDismissCallback] {
    if (self) self->OnAwardAnimationsFinished(viewDismissCallback);
  });
  // Without a timer manager there is no delay, and the chain is finished at once.
  if (!dismissDelayTimer) OnAwardAnimationsFinished(viewDismissCallback);
}

// The bar is hidden before the callback, because the callback leads to the dismissal and may
// destroy this layout.
void Elements_ZVM_Daily_Streak_End_Game::OnAwardAnimationsFinished(Callback callback) {
  cdse::HideProgression();
  if (callback) callback();
}

// Stops whatever part of the show is running and can be called at any stage: the handles are
// emptied as they are used, so a second call finds nothing to stop. It does not call the dismiss
// callback; that is left to the caller.
void Elements_ZVM_Daily_Streak_End_Game::CancelTweeners(bool screenSizeChanged) {
  cdse::End(animationTweener);
  cdse::End(giftTweener_);
  cdse::Stop(markCurrentCheckmarkTimer);
  cdse::Stop(confettiTimer_);
  cdse::Stop(dismissDelayTimer);
  if (const auto sequence = std::exchange(awardSequenceController, nullptr))
    sequence->CancelSequence(false, false);
  if (Tracker_ZVM_Daily_Streak_UI* tracker = std::exchange(uiTracker_, nullptr).Get())
    tracker->StopAwardParticles();
  // A freeze still in flight sits over the UI root, outside this screen.
  if (eng::LayoutRect* reward = std::exchange(earnedReward_, nullptr).Get())
    eng::Destroy(reward->GetSceneObject());
  // On a change of screen size the progression bar is left as it is.
  if (!screenSizeChanged) cdse::HideProgression();
}

// ---- controller ----

void Controller_ZVM_Daily_Streak_End_Game::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutUI<Elements_ZVM_Daily_Streak_End_Game>::RemapReferences(remap);
  remap.Remap(bgDim);
}

// Without a streak manager there is nothing to show, so the screen reports that it is done
// straight away. The callback is stored before that test so that it is already in place for
// HandleDone.
void Controller_ZVM_Daily_Streak_End_Game::Configure(std::function<void()> argOnDone) {
  viewDismissCallback = std::move(argOnDone);
  if (Manager_ZVM_Daily_Streak::instance().Get() == nullptr) {
    HandleDone();
    return;
  }
  ForEachLayout([](Elements_ZVM_Daily_Streak_End_Game* layout) { layout->Configure(); });
}

void Controller_ZVM_Daily_Streak_End_Game::CancelAnimationTweeners(bool screenSizeChanged) {
  ForEachLayout([screenSizeChanged](Elements_ZVM_Daily_Streak_End_Game* layout) {
    layout->CancelTweeners(screenSizeChanged);
  });
}

// Makes the HUD visible and then starts the layouts. The final callback holds the controller
// weakly, because the animations may end after it is gone.
void Controller_ZVM_Daily_Streak_End_Game::ViewWillBeShown() {
  const eng::ObjPtr<Controller_ZVM_Daily_Streak_End_Game> self(this);
  if (Shell::Manager_ZVM_Standard_UI* ui = Shell::Manager_ZVM_Standard_UI::zvmInstance())
    ui->SetHUDVisible(true);
  if (!self) return;
  ForEachLayout([self](Elements_ZVM_Daily_Streak_End_Game* layout) {
    layout->StartAnimations([self] {
      if (self) self->HandleDone();
    });
  });
}

// The flight uses positions read under the old layout, so the show is not resumed after a change:
// the animations are cancelled and the screen is finished.
void Controller_ZVM_Daily_Streak_End_Game::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  const eng::ObjPtr<Controller_ZVM_Daily_Streak_End_Game> self(this);
  KVX::KVXMultiLayoutUI<Elements_ZVM_Daily_Streak_End_Game>::HandleLayoutChanged(currentLayout);
  if (!self) return;
  // Cancelled before HandleDone, so no timer or flight is still running when the screen closes.
  CancelAnimationTweeners(true);
  if (!self) return;
  Shell::Manager_ZVM_Standard_UI* ui = Shell::Manager_ZVM_Standard_UI::zvmInstance();
  // While a reward prompt is open the screen is kept, and HandleDone is not called from here.
  const bool promptOpen = ui != nullptr && ui->rewardPromptMessageBox.Get() != nullptr;
  if (!promptOpen) HandleDone();
}

}  // namespace ZVM::Goals
