/*
 * Draws the week row of the daily streak, the streak counter on the tracker, and the step that
 * hands the winning sequence over to the streak screen. The calendar reads the streak manager and
 * gives its cells a state; a cell turns that state into canvas alphas and background fades.
 * Marking only raises canvases, so cells have to be initialised before a week is drawn, and
 * today's check mark comes last, over what the week pass left in that cell. Callbacks may destroy
 * the object that runs them, which is why weak self pointers are tested between steps.
 */
#include "meta/goals/streaks/calendar_zvm_daily_streak.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/fx/particle_system.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"
#include "framework/ui/animation/tweener_extensions.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/goals/streaks/manager_zvm_daily_streak.h"
#include "meta/goals/streaks/screens_zvm_daily_streak.h"
#include "meta/shell/popups/controller_zvm_play_menu.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::Goals {

namespace calendar_zvm_daily_streak {

using Easing = KVX::KVXTweenerBase::TweenEasing;
using Completion = KVX::KVXTweenerBase::OnTweenCompletedCallback;
// Used for background fades whatever argAnimate says, so a state set without animation shows its
// canvas at once while the background still takes this long.
constexpr float BACKGROUND_FADE_DURATION = 1.0f;

// The weekday number doubles as the index into streakDays: Sunday is 0 and Saturday is 6, so the
// cells must be stored in that order.
int32_t TodayIndex() {
  return static_cast<int32_t>(KVX::KVXDateTime::Today().DayOfWeek());
}

}  // namespace calendar_zvm_daily_streak

namespace czds = calendar_zvm_daily_streak;
using State = Day_ZVM_Daily_Streak_Calendar::StreakDayState;

// ---- day cell ----

Day_ZVM_Daily_Streak_Calendar::Day_ZVM_Daily_Streak_Calendar(
    const Day_ZVM_Daily_Streak_Calendar& other)
    : Cloneable(other),
      checkMarkCanvas(other.checkMarkCanvas),
      iceCubeCanvas(other.iceCubeCanvas),
      giftBoxCanvas(other.giftBoxCanvas),
      boxBackground(other.boxBackground),
      fadeDuration(other.fadeDuration),
      confetti(other.confetti) {}

// A copy starts out with the pointers of its source, and this passes them through the remap. A new
// reference field has to be added both here and in the copy constructor. The running tweens and
// currentState are not copied.
void Day_ZVM_Daily_Streak_Calendar::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(checkMarkCanvas);
  remap.Remap(iceCubeCanvas);
  remap.Remap(giftBoxCanvas);
  remap.Remap(boxBackground);
  remap.Remap(confetti);
}

// The list is emptied before the loop, so code that comes back into this cell while a tween is
// removed finds no tweens left to handle.
void Day_ZVM_Daily_Streak_Calendar::OnDestroy() {
  for (const auto& tween : std::exchange(tweens_, {})) {
    if (tween) tween->Remove(false, false);
  }
}

// Puts the cell in a known blank state without tweens. Later marking raises the canvas it needs
// but does not lower the other two, so a cell reused for another week needs this first.
void Day_ZVM_Daily_Streak_Calendar::Init() {
  for (const auto& group : {checkMarkCanvas, iceCubeCanvas, giftBoxCanvas}) {
    if (eng::CanvasGroup* g = group.Get()) g->SetAlpha(0.0f);
  }
  currentState = State::Empty;
  if (eng::SceneObject* background = boxBackground.Get()) background->SetActive(true);
}

// Shared by both fade directions. The callback runs either inside this call, for a zero duration,
// or later from the tween, so callers must expect both. Without a target it does not run at all.
void Day_ZVM_Daily_Streak_Calendar::Fade(eng::CanvasGroup* target, float from, float to,
                                         float duration, Callback onComplete) {
  if (target == nullptr) return;
  // The limit is the smallest normal positive float, so zero and negative durations both take the
  // immediate path, where the start alpha is not used.
  if (duration < std::numeric_limits<float>::min()) {
    target->SetAlpha(to);
    if (onComplete) onComplete();
    return;
  }
  const eng::ObjPtr<Day_ZVM_Daily_Streak_Calendar> self(this);
  auto tween = KVX::Animations::KVXCanvasGroupAlphaTweener::GetPooledTween(
      from, to, target, duration, 0.0f, czds::Easing::IOSEaseInOut,
      czds::Completion([self, onComplete] {
        // The tween can finish after the cell is gone; the callback is then dropped.
        if (self && onComplete) onComplete();
      }));
  if (!tween) return;
  // Finished tweens are dropped whenever a new one is added, which keeps the list from growing
  // over the life of the cell.
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                               [](const auto& t) { return !t || t->tweenCompleted(); }),
                tweens_.end());
  // Stored before it starts, so that OnDestroy can already find it if starting the tween leads to
  // the end of this cell.
  tweens_.push_back(tween);
  tween->Start();
}

void Day_ZVM_Daily_Streak_Calendar::FadeInCanvas(eng::CanvasGroup* argTarget, float argDuration,
                                                 Callback argOnComplete) {
  // The fade starts from 0 whatever the current alpha is, so an already visible canvas would blink
  // when faded in again with a duration.
  Fade(argTarget, 0.0f, 1.0f, argDuration, std::move(argOnComplete));
}

void Day_ZVM_Daily_Streak_Calendar::FadeOutCanvas(eng::CanvasGroup* argTarget, float argDuration,
                                                  Callback argOnComplete) {
  Fade(argTarget, 1.0f, 0.0f, argDuration, std::move(argOnComplete));
}

void Day_ZVM_Daily_Streak_Calendar::FadeBackground(float fade, float argDuration) {
  eng::SceneObject* background = boxBackground.Get();
  if (background == nullptr) return;
  for (eng::Image* image : background->GetComponentsInChildren<eng::Image>(true)) {
    KVX::Extensions::FadeTo(image, fade, true, argDuration, 0.0f, czds::Easing::Linear, nullptr);
  }
}

void Day_ZVM_Daily_Streak_Calendar::StartConfettiParticles() {
  if (eng::ParticleSystem* particles = confetti.Get()) particles->Play();
}

// Raises the canvas of the new state and leaves those of the old one alone; a caller that replaces
// a visible state runs ClearState first. The state is stored before the fade, so a completion
// callback already sees the new one.
void Day_ZVM_Daily_Streak_Calendar::SetState(StreakDayState argState, bool argAnimate,
                                             Callback argOnComplete) {
  const float d = argAnimate ? fadeDuration : 0.0f;
  const eng::ObjPtr<Day_ZVM_Daily_Streak_Calendar> self(this);
  currentState = argState;
  switch (argState) {
    case State::Empty:
      FadeBackground(1.0f, czds::BACKGROUND_FADE_DURATION);
      break;
    case State::Completed:
      // A cell that was showing a gift had its background switched off, so it is switched on again
      // here.
      if (eng::SceneObject* background = boxBackground.Get()) background->SetActive(true);
      FadeInCanvas(checkMarkCanvas.Get(), d, std::move(argOnComplete));
      break;
    case State::Frozen:
      FadeInCanvas(iceCubeCanvas.Get(), d, std::move(argOnComplete));
      // With no animation the callback has already run inside the fade above and may have
      // destroyed the cell, hence the test before touching the background.
      if (self) FadeBackground(0.0f, czds::BACKGROUND_FADE_DURATION);
      break;
    case State::Reward:
      if (eng::SceneObject* background = boxBackground.Get()) background->SetActive(false);
      FadeInCanvas(giftBoxCanvas.Get(), d, std::move(argOnComplete));
      break;
    case State::RewardCompleted:
      if (eng::SceneObject* background = boxBackground.Get()) background->SetActive(false);
      // The check mark is drawn together with the open gift. ClearState may just have set the gift
      // to 0, so it is put back to full alpha without a fade.
      if (eng::CanvasGroup* gift = giftBoxCanvas.Get()) gift->SetAlpha(1.0f);
      FadeInCanvas(checkMarkCanvas.Get(), d, std::move(argOnComplete));
      break;
  }
}

// Undoes the canvas of the current state. The old state is kept in a local because the field is
// reset first, so a callback run by the fade already reads Empty.
void Day_ZVM_Daily_Streak_Calendar::ClearState(bool argAnimate, Callback argOnComplete) {
  const float d = argAnimate ? fadeDuration : 0.0f;
  const State previous = currentState;
  currentState = State::Empty;
  switch (previous) {
    case State::Reward:
      FadeOutCanvas(giftBoxCanvas.Get(), d, std::move(argOnComplete));
      break;
    case State::Frozen:
      FadeOutCanvas(iceCubeCanvas.Get(), d, std::move(argOnComplete));
      break;
    case State::Completed:
      FadeOutCanvas(checkMarkCanvas.Get(), d, std::move(argOnComplete));
      break;
    default:
      break;
  }
}

// ---- calendar ----

void Calendar_ZVM_Daily_Streak::RemapReferences(const eng::ObjectRemap& remap) {
  for (auto& day : streakDays) remap.Remap(day);
}

// Falls back to the shared instance when Configure has not run yet or the stored manager is gone.
// The result can still be null.
Manager_ZVM_Daily_Streak* Calendar_ZVM_Daily_Streak::Manager() const {
  if (Manager_ZVM_Daily_Streak* taken = dailyStreakManager.Get()) return taken;
  return Manager_ZVM_Daily_Streak::instance().Get();
}

// Gives null both for an index outside the row and for a slot whose cell is missing, so callers
// need one test only.
Day_ZVM_Daily_Streak_Calendar* Calendar_ZVM_Daily_Streak::Cell(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(streakDays.size())) return nullptr;
  return streakDays[static_cast<std::size_t>(index)].Get();
}

// Sunday wraps to the last cell: 0 gives 6, while Wednesday, 3, gives 2.
int32_t Calendar_ZVM_Daily_Streak::YesterdayIndex() {
  const int32_t today = czds::TodayIndex();
  return today == 0 ? 6 : today - 1;
}

void Calendar_ZVM_Daily_Streak::Configure() {
  dailyStreakManager = Manager_ZVM_Daily_Streak::instance().Get();
  for (const auto& day : streakDays) {
    if (Day_ZVM_Daily_Streak_Calendar* cell = day.Get()) cell->Init();
  }
}

// Draws the row in up to three stretches: past days from the log, skipped days left blank, then
// today and the days to come. On Wednesday (3) with one day to skip, cells 0 and 1 come from the
// log, 2 stays blank and 3 to 6 are upcoming. Today counts as upcoming even if already won;
// MarkCurrentCompletedStreakDay adds its check mark.
void Calendar_ZVM_Daily_Streak::MarkPreviousCompletedStreakDays(int32_t argPriorDaysToSkip,
                                                                bool shouldAnimateYesterday) {
  Manager_ZVM_Daily_Streak* manager = Manager();
  if (manager == nullptr) return;
  int32_t a = czds::TodayIndex();
  int32_t skip = argPriorDaysToSkip;
  // On Sunday yesterday lies in the previous week, so a request to skip days shows that week, with
  // 7 as the end. Skipping one day with animation fills cells 0 to 5 and leaves 6 blank; without
  // animation all seven are filled. With nothing to skip, a stays 0 and the new week is drawn.
  if (skip >= 1 && a == 0) {
    a = 7;
    if (!shouldAnimateYesterday) skip = 0;
  }
  const bool previousWeek = a == 7;
  for (int32_t i = 0; i < a - skip; ++i) {
    Day_ZVM_Daily_Streak_Calendar* cell = Cell(i);
    if (cell == nullptr) continue;
    const rt::DateTime day =
        previousWeek ? manager->GetDateOfPreviousWeekDay(i) : manager->GetDateOfCurrentWeekDay(i);
    // The activity log is asked first, so a day that is both logged and frozen shows a check mark.
    if (manager->IsActivityLogged(day)) {
      cell->SetState(State::Completed, false, nullptr);
    } else if (manager->IsDateFrozen(day)) {
      cell->FadeInCanvas(cell->iceCubeCanvas.Get(), 0.0f, nullptr);
      cell->FadeBackground(0.0f, czds::BACKGROUND_FADE_DURATION);
      cell->currentState = State::Frozen;
    } else {
      cell->FadeBackground(1.0f, czds::BACKGROUND_FADE_DURATION);
      cell->currentState = State::Empty;
    }
  }
  // The lower bound matters when more days are skipped than the week has had: on Monday (1) with 2
  // to skip, the start would be -1.
  for (int32_t i = std::max(a - skip, 0); i < a; ++i) {
    if (Day_ZVM_Daily_Streak_Calendar* cell = Cell(i)) {
      cell->FadeBackground(1.0f, czds::BACKGROUND_FADE_DURATION);
      cell->currentState = State::Empty;
    }
  }
  // The previous week has no days to come, so there is nothing further to draw.
  if (previousWeek) return;
  // The streak that a win on cell i would reach if no day is missed. A logged win today is already
  // in the current streak; otherwise today would add one. On Wednesday with a streak of 4 and no
  // win yet, cells 3 to 6 stand for 5, 6, 7 and 8; after the win the streak is 5 and the numbers
  // are the same.
  int32_t s =
      manager->GetCurrentStreak() + (manager->IsActivityLogged(KVX::KVXDateTime::Today()) ? 0 : 1);
  // The streak number advances with the index even where a cell is missing, so later gifts stay on
  // the right day.
  for (int32_t i = a; i <= 6; ++i, ++s) {
    Day_ZVM_Daily_Streak_Calendar* cell = Cell(i);
    if (cell == nullptr) continue;
    if (manager->ShouldShowGiftBoxForStreak(s)) {
      cell->SetState(State::Reward, false, nullptr);
    } else {
      cell->FadeBackground(1.0f, czds::BACKGROUND_FADE_DURATION);
      cell->currentState = State::Empty;
    }
  }
}

// Acts only when the manager's last streak day is today; otherwise nothing is drawn and the
// callback is not run.
void Calendar_ZVM_Daily_Streak::MarkCurrentCompletedStreakDay(bool argRewardEarned,
                                                              Callback argOnComplete) {
  Manager_ZVM_Daily_Streak* manager = Manager();
  if (manager == nullptr) return;
  const int32_t i = manager->GetLastStreakDayIndex();
  Day_ZVM_Daily_Streak_Calendar* cell = Cell(i);
  if (cell == nullptr || i != czds::TodayIndex()) return;
  // Hides a waiting gift at once, so that a plain completion fades in its check mark alone.
  cell->ClearState(false, nullptr);
  cell->SetState(argRewardEarned ? State::RewardCompleted : State::Completed, true,
                 std::move(argOnComplete));
}

// The order matters: the week pass resets today's cell to blank or gift, and would take away the
// state of a check mark drawn before it.
void Calendar_ZVM_Daily_Streak::UpdateCalendarStatus() {
  const eng::ObjPtr<Calendar_ZVM_Daily_Streak> self(this);
  MarkPreviousCompletedStreakDays(0, false);
  if (self) MarkCurrentCompletedStreakDay(false, nullptr);
}

// Fills the cell that MarkPreviousCompletedStreakDays leaves blank when told to skip one day. On
// Sunday that is cell 6 of the week before.
void Calendar_ZVM_Daily_Streak::MarkYesterdayFrozenDay(bool animate) {
  if (Day_ZVM_Daily_Streak_Calendar* cell = Cell(YesterdayIndex()))
    cell->SetState(State::Frozen, animate, nullptr);
}

eng::LayoutRect* Calendar_ZVM_Daily_Streak::GetYesterdayDayPosition() const {
  Day_ZVM_Daily_Streak_Calendar* cell = Cell(YesterdayIndex());
  return cell != nullptr ? cell->GetSceneObject()->GetComponent<eng::LayoutRect>() : nullptr;
}

// Matches exact lengths only, so a streak of 7 is a milestone and one of 8 is not.
bool Calendar_ZVM_Daily_Streak::IsMilestone() const {
  Manager_ZVM_Daily_Streak* manager = Manager();
  if (manager == nullptr) return false;
  const int32_t streak = manager->GetCurrentStreak();
  return streak == 7 || streak == 14 || streak == 30 || streak == 100 || streak == 365;
}

// ---- tracker ----

Tracker_ZVM_Daily_Streak_UI::Tracker_ZVM_Daily_Streak_UI(const Tracker_ZVM_Daily_Streak_UI& other)
    : Cloneable(other),
      dailyStreakEarned(other.dailyStreakEarned),
      dailyStreakNotEarned(other.dailyStreakNotEarned),
      dailyStreakNumEarned(other.dailyStreakNumEarned),
      dailyStreakNumNotEarned(other.dailyStreakNumNotEarned),
      dailyStreakBtn(other.dailyStreakBtn),
      awardParticles(other.awardParticles),
      badgeContainer(other.badgeContainer) {}

void Tracker_ZVM_Daily_Streak_UI::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(dailyStreakEarned);
  remap.Remap(dailyStreakNotEarned);
  remap.Remap(dailyStreakNumEarned);
  remap.Remap(dailyStreakNumNotEarned);
  remap.Remap(dailyStreakBtn);
  remap.Remap(awardParticles);
  remap.Remap(badgeContainer);
}

// May be called again to refresh the number and the look. The flags are stored before the null
// tests, so they hold even when there is nothing to draw yet.
void Tracker_ZVM_Daily_Streak_UI::ConfigureUITracker(bool shouldHandleEarnedStates) {
  configured = true;
  handlesEarnedStates = shouldHandleEarnedStates;
  Manager_ZVM_Daily_Streak* manager = Manager_ZVM_Daily_Streak::instance().Get();
  eng::SceneObject* earned = dailyStreakEarned.Get();
  eng::SceneObject* notEarned = dailyStreakNotEarned.Get();
  if (manager == nullptr || earned == nullptr || notEarned == nullptr) return;
  const eng::ObjPtr<Tracker_ZVM_Daily_Streak_UI> self(this);
  int32_t n = manager->GetCurrentStreak();
  const bool seen = manager->HasSeenDailyStreakAnimationsToday();
  const bool won = manager->IsActivityLogged(KVX::KVXDateTime::Today());
  const bool inSequence = manager->IsDoingWinningSequence();
  if (!self) return;
  // While the winning sequence has yet to show today's win, the tracker keeps the old number: with
  // a streak of 5 it shows 4 and the not-earned look. The lower bound keeps a zero streak from
  // showing -1.
  if (won && !seen && inSequence) n = std::max(n - 1, 0);
  if (eng::Label* label = dailyStreakNumEarned.Get()) label->SetText(std::to_string(n));
  if (eng::Label* label = dailyStreakNumNotEarned.Get()) label->SetText(std::to_string(n));
  const bool showEarned = seen || (won && !inSequence) || !shouldHandleEarnedStates;
  earned->SetActive(showEarned);
  // Switching objects on or off can run other code that destroys this tracker, so it is tested
  // again and the second object is fetched afresh.
  if (!self) return;
  if (eng::SceneObject* other = dailyStreakNotEarned.Get()) other->SetActive(!showEarned);
  // One listener is enough however often the tracker is configured; a second would open the hub
  // twice for one click.
  if (!self || clickWired_) return;
  if (KVX::KVXButton* button = dailyStreakBtn.Get()) {
    clickWired_ = true;
    button->OnClick().AddListener(rt::Delegate<void()>([self] {
      if (self) self->OnUITrackerButtonClicked();
    }));
  }
}

void Tracker_ZVM_Daily_Streak_UI::OnUITrackerButtonClicked() {
  Shell::Manager_ZVM_Standard_UI* ui = Shell::Manager_ZVM_Standard_UI::zvmInstance();
  if (ui == nullptr) return;
  Shell::Controller_ZVM_Play_Menu* menu = ui->playMenu();
  // The same component also sits in the progression bar, so a click opens the hub only while the
  // play menu is really on screen.
  if (menu == nullptr || !menu->GetSceneObject()->ActiveInHierarchy()) return;
  ShowDailyStreakHub(*ui, DailyStreakHubEntryPoint::PlayMenu, nullptr);
}

void Tracker_ZVM_Daily_Streak_UI::PlayAwardParticles() {
  if (eng::ParticleSystem* particles = awardParticles.Get()) particles->Play();
}

void Tracker_ZVM_Daily_Streak_UI::StopAwardParticles() {
  eng::ParticleSystem* particles = awardParticles.Get();
  if (particles != nullptr && particles->IsPlaying()) particles->Stop();
}

// ---- winning-sequence step ----

void Sequence_ZVM_Daily_Streak_Animation::StartSequence(std::function<void()> argOnComplete) {
  onSequenceComplete = std::move(argOnComplete);
  Shell::Manager_ZVM_Standard_UI* ui = Shell::Manager_ZVM_Standard_UI::zvmInstance();
  // Without a shell there is no screen to wait for, so the step ends at once and the winning
  // sequence can move on.
  if (ui == nullptr) {
    OnAnimationComplete();
    return;
  }
  // The screen may outlive this step: its end reaches the step only while the step lives.
  ShowDailyStreakEndGameController(*ui, [this, alive = life().Watch()] {
    if (!alive.expired()) OnAnimationComplete();
  });
}

void Sequence_ZVM_Daily_Streak_Animation::CancelSequence(bool, bool) {
  // Cleared before the dismissal, so an end reported while the screen closes finds no callback to
  // run.
  onSequenceComplete = nullptr;
  if (Shell::Manager_ZVM_Standard_UI* ui = Shell::Manager_ZVM_Standard_UI::zvmInstance()) {
    DismissDailyStreakEndGameController(*ui);
  }
}

void Sequence_ZVM_Daily_Streak_Animation::OnAnimationComplete() {
  // Taken out of the member before use, so it runs at most once, and as a local it stays valid
  // even if it destroys this step.
  const std::function<void()> done = std::exchange(onSequenceComplete, nullptr);
  // The screen may outlive this step: it is dismissed through the shell, not through this.
  Shell::Manager_ZVM_Standard_UI* ui = Shell::Manager_ZVM_Standard_UI::zvmInstance();
  // The callback may also bring down the shell, so the pointer is held weakly and read again
  // afterwards.
  const eng::ObjPtr<Shell::Manager_ZVM_Standard_UI> held(ui);
  if (done) done();
  if (Shell::Manager_ZVM_Standard_UI* still = held.Get())
    DismissDailyStreakEndGameController(*still);
}

}  // namespace ZVM::Goals
