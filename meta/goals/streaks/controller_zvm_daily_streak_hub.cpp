/*
 * Fills the daily streak hub's layouts and, when the hub opens through the Opening entry point,
 * plays a freeze flying from its icon to yesterday's calendar cell. The controller configures each
 * layout with the state from before that freeze was used, then a countdown starts the flight on
 * the displayed layout. The flight's own callbacks bring the texts and the calendar up to date as
 * it plays. A layout change after the start cancels the tweens and configures the layouts again in
 * their final state. Callbacks hold object pointers and test them first, because a dismissal can
 * destroy the hub midway.
 */
#include "meta/goals/streaks/controller_zvm_daily_streak_hub.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/kvx_timer.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/goals/streaks/calendar_zvm_daily_streak.h"
#include "meta/progression/audio/hooks_zvm_audio.h"
#include "meta/progression/audio/manager_zvm_audio.h"
#include "meta/shell/ui/manager_zvm_standard_app.h"

namespace ZVM::Goals {

namespace controller_zvm_daily_streak_hub {

namespace loc = KVX::Localization;
using Completion = KVX::KVXTweenerBase::OnTweenCompletedCallback;
using Began = KVX::KVXTweenerBase::OnTweenBeganCallback;

std::string Text(const char* key) {
  return loc::LocStringExtentions::Get(loc::LocKeyFromName(key));
}

void SetText(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (eng::Label* l = label.Get()) l->SetText(text);
}

// The pointer to member lets callers name a hook without touching the manager. A missing audio
// manager, hook table or hook means silence, so callers need no checks.
void Play(Shell::Hook_ZVM_Audio_Ptr Shell::Hooks_ZVM_Audio::*entry) {
  Shell::Manager_ZVM_Audio* audio = Shell::Manager_ZVM_Audio::zvmInstance();
  if (audio == nullptr || audio->zvmAudioHooks() == nullptr) return;
  if (const auto& hook = audio->zvmAudioHooks()->*entry)
    audio->PlayAudioHook(hook, nullptr, 0.0f, 1);
}

}  // namespace controller_zvm_daily_streak_hub

namespace cdsh = controller_zvm_daily_streak_hub;

// ---- elements ----

Elements_ZVM_Daily_Streak_Hub::Elements_ZVM_Daily_Streak_Hub(
    const Elements_ZVM_Daily_Streak_Hub& other)
    : Cloneable(other),
      dailyStreakEarned(other.dailyStreakEarned),
      dailyStreakNotEarned(other.dailyStreakNotEarned),
      dailyStreakNumEarned(other.dailyStreakNumEarned),
      dailyStreakNumNotEarned(other.dailyStreakNumNotEarned),
      closeBtn(other.closeBtn),
      dailyStreakCalendar(other.dailyStreakCalendar),
      textDayStreakCollected(other.textDayStreakCollected),
      textDayStreakUnCollected(other.textDayStreakUnCollected),
      freezesUsed(other.freezesUsed),
      nextEarnedFreeze(other.nextEarnedFreeze),
      freezeTitle(other.freezeTitle),
      freezeBody(other.freezeBody),
      freezeBox(other.freezeBox),
      freezeIcon(other.freezeIcon),
      scaleUpScale(other.scaleUpScale),
      scaleUpDelay(other.scaleUpDelay),
      scaleUpDuration(other.scaleUpDuration),
      scaleUpCurve(other.scaleUpCurve),
      toPositionYOffset(other.toPositionYOffset),
      positionTweenDuration(other.positionTweenDuration),
      positionTweenDelay(other.positionTweenDelay),
      positionEasing(other.positionEasing),
      scaleDownDuration(other.scaleDownDuration),
      scaleDownDelay(other.scaleDownDelay),
      scaleDownScale(other.scaleDownScale),
      fadeOutDuration(other.fadeOutDuration),
      fadeOutDelay(other.fadeOutDelay),
      freezesUsedTextScale(other.freezesUsedTextScale),
      freezesUsedTextDuration(other.freezesUsedTextDuration),
      freezesUsedTextDelay(other.freezesUsedTextDelay),
      freezesUsedTextEasing(other.freezesUsedTextEasing) {}

// The copy constructor leaves a clone pointing at the source's children; this moves those
// references to the clone's own. A new object reference has to be added in both places. The
// dismiss callback, the wired flag and the running tweens are not copied there, so a clone wires
// its own close button.
void Elements_ZVM_Daily_Streak_Hub::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(dailyStreakEarned);
  remap.Remap(dailyStreakNotEarned);
  remap.Remap(dailyStreakNumEarned);
  remap.Remap(dailyStreakNumNotEarned);
  remap.Remap(closeBtn);
  remap.Remap(dailyStreakCalendar);
  remap.Remap(textDayStreakCollected);
  remap.Remap(textDayStreakUnCollected);
  remap.Remap(freezesUsed);
  remap.Remap(nextEarnedFreeze);
  remap.Remap(freezeTitle);
  remap.Remap(freezeBody);
  remap.Remap(freezeBox);
  remap.Remap(freezeIcon);
}

// Counts the days from today to the win that reaches the target. With a streak of 5 and a target
// of 7, the result is 2 when today is already won, and 1 when it is not, since today's win is then
// still to come.
int32_t Elements_ZVM_Daily_Streak_Hub::GetNextEarnedValue(int32_t nextEarnedStreak,
                                                          int32_t currentStreak, bool wonToday) {
  return wonToday ? nextEarnedStreak - currentStreak : nextEarnedStreak - currentStreak - 1;
}

// Exactly 1 takes the singular text. The caller blanks the label for values below 1, so those do
// not get here from Configure.
const char* Elements_ZVM_Daily_Streak_Hub::GetNextEarnedInDaysLocKey(int32_t nextEarnedValue) {
  return nextEarnedValue == 1 ? "ZVM_DAILY_STREAK_NEXT_EARNED"
                              : "ZVM_DAILY_STREAK_NEXT_EARNED_PLURAL";
}

// May run repeatedly on the same layout. With Opening and shouldAnimateYesterday it shows the
// state before yesterday's freeze is spent, which the flight later completes; otherwise it shows
// the final state at once.
void Elements_ZVM_Daily_Streak_Hub::Configure(DailyStreakHubEntryPoint entryPoint,
                                              bool shouldAnimateYesterday,
                                              Callback argOnDismissed) {
  onDismissed_ = std::move(argOnDismissed);
  Manager_ZVM_Daily_Streak* manager = Manager_ZVM_Daily_Streak::instance().Get();
  dailyStreakManager = manager;
  Calendar_ZVM_Daily_Streak* calendar = dailyStreakCalendar.Get();
  if (manager == nullptr || calendar == nullptr) {
    // Without a manager or calendar the layout asks to be dismissed. The controller configures
    // every layout in turn, so the active test keeps hidden ones from reporting too. The callback
    // is copied to a local first because running it may destroy this layout, and the member with
    // it.
    if (GetSceneObject()->ActiveInHierarchy() && onDismissed_) {
      const Callback dismissed = onDismissed_;
      dismissed();
    }
    return;
  }
  const eng::ObjPtr<Elements_ZVM_Daily_Streak_Hub> self(this);
  // The listener is added once per layout. It reads onDismissed_ at the click, so a later
  // Configure replaces the callback without stacking a second listener that would dismiss twice.
  if (!closeWired_) {
    if (KVX::KVXButton* button = closeBtn.Get()) {
      closeWired_ = true;
      button->OnClick().AddListener(rt::Delegate<void()>([self] {
        cdsh::Play(&Shell::Hooks_ZVM_Audio::dailyStreakHubClosed);
        if (!self || !self->GetSceneObject()->ActiveInHierarchy() || !self->onDismissed_) return;
        const Callback dismissed = self->onDismissed_;
        dismissed();
      }));
    }
  }
  const int32_t s = manager->GetCurrentStreak();
  cdsh::SetText(dailyStreakNumEarned, std::to_string(s));
  cdsh::SetText(dailyStreakNumNotEarned, std::to_string(s));
  const bool opening = entryPoint == DailyStreakHubEntryPoint::Opening;
  const bool sunday = KVX::KVXDateTime::Today().DayOfWeek() == rt::DayOfWeek::Sunday;
  calendar->Configure();
  // The plain refresh serves other entry points and an Opening without animation on any day but
  // Sunday. An Opening on Sunday takes the other branch even when nothing animates: a layout
  // change on a Tuesday refreshes, the same change on a Sunday calls
  // MarkPreviousCompletedStreakDays(1, false).
  if (!opening || (!shouldAnimateYesterday && !sunday)) {
    calendar->UpdateCalendarStatus();
  } else {
    calendar->MarkPreviousCompletedStreakDays(1, shouldAnimateYesterday);
  }
  if (!self) return;
  Inventory_ZVM_Streak_Freeze* freezes = manager->streakFreezeInventory.get();
  if (freezes != nullptr) {
    // While the flight is still to come, the count leaves out yesterday's freeze;
    // UpdateFreezesUsed replaces it when the count's pulse begins.
    cdsh::SetText(freezesUsed, opening && shouldAnimateYesterday
                                   ? freezes->GetFreezesAvailableExcludeYesterdayDescription()
                                   : freezes->GetFreezesAvailableDescription());
  } else {
    cdsh::SetText(freezesUsed, "0/0");
  }
  const rt::DateTime today = KVX::KVXDateTime::Today();
  const bool wonToday = manager->IsActivityLogged(today);
  // The protected wording needs all three: an Opening entry, a frozen yesterday and no win yet
  // today. Once today is won the ordinary wording returns.
  const bool protectedStreak = opening && manager->IsDateFrozen(today.AddDays(-1)) && !wonToday;
  const std::string label = cdsh::Text(protectedStreak ? "ZVM_DAILY_STREAK_HUB_DAY_STREAK_PROTECTED"
                                                       : "ZVM_DAILY_STREAK_HUB_DAY_STREAK");
  cdsh::SetText(textDayStreakCollected, label);
  cdsh::SetText(textDayStreakUnCollected, label);
  cdsh::SetText(freezeTitle, cdsh::Text("ZVM_DAILY_STREAK_HUB_FREEZE_TITLE"));
  cdsh::SetText(freezeBody, cdsh::Text("ZVM_DAILY_STREAK_HUB_FREEZE_BODY"));
  // The nearer of the freeze schedule and the bonus days; a switched-off one is passed over.
  const int32_t f = freezes != nullptr ? freezes->GetNextAwardStreak(s) : -1;
  const int32_t b = manager->GetNextBonusFreezeStreak(s);
  // A negative value means no coming award from that source. With f = 7 and b = 10, m is 7; with f
  // = -1 and b = 10, m is 10; with both negative, m stays negative and n becomes -1.
  const int32_t m = f < 0 ? b : b < 0 ? f : std::min(f, b);
  const int32_t n = m < 0 ? -1 : GetNextEarnedValue(m, s, wonToday);
  if (eng::Label* next = nextEarnedFreeze.Get()) {
    // Blank both when no award is coming and when the next win would earn it today: streak 6,
    // target 7 and no win yet gives n = 0.
    if (n < 1) {
      next->SetText(std::string());
    } else {
      // A full inventory changes the wording but n is still passed to the format. Without an
      // inventory the cap never applies, and the bonus days alone decide n.
      const bool atCap =
          freezes != nullptr && freezes->freezesAvailable >= freezes->GetMaximumFreezes();
      const char* key = atCap ? "ZVM_DAILY_STREAK_NEXT_EARNED_MAX" : GetNextEarnedInDaysLocKey(n);
      next->SetText(KVX::Localization::LocStringExtentions::Format(
          KVX::Localization::LocKeyFromName(key), n));
    }
    if (opening) next->SetEnabled(false);
  }
  if (eng::SceneObject* box = freezeBox.Get()) box->SetActive(true);
  if (self) ConfigureBadge();
}

// Exactly one of the two badges is meant to show, so both are set from the same answer. A missing
// manager counts as not won.
void Elements_ZVM_Daily_Streak_Hub::ConfigureBadge() {
  Manager_ZVM_Daily_Streak* manager = dailyStreakManager.Get();
  const bool won = manager != nullptr && manager->IsActivityLogged(KVX::KVXDateTime::Today());
  if (eng::SceneObject* earned = dailyStreakEarned.Get()) earned->SetActive(won);
  if (eng::SceneObject* notEarned = dailyStreakNotEarned.Get()) notEarned->SetActive(!won);
}

// Each tween is listed before it starts, so a cancel coming from one of its callbacks already
// finds it. A null tween is ignored, which lets callers pass a pooled result straight in.
void Elements_ZVM_Daily_Streak_Hub::Add(const std::shared_ptr<KVX::KVXTweenerBase>& tween) {
  if (!tween) return;
  freezeSequence_.push_back(tween);
  tween->Start();
}

// Finished tweens stay in the list until CancelTweeners empties it, so a non-empty list does not
// mean a flight is running and each tween has to be asked.
bool Elements_ZVM_Daily_Streak_Hub::IsFreezeFlightPlaying() const {
  return std::any_of(freezeSequence_.begin(), freezeSequence_.end(),
                     [](const auto& tween) { return tween && !tween->tweenCompleted(); });
}

void Elements_ZVM_Daily_Streak_Hub::CancelTweeners() {
  // The list is emptied before the first removal, so a callback that adds or cancels tweens
  // meanwhile cannot disturb this loop.
  for (const auto& tween : std::exchange(freezeSequence_, {})) {
    if (tween) tween->Remove(false, false);
  }
}

void Elements_ZVM_Daily_Streak_Hub::UpdateFreezesUsed() {
  if (Manager_ZVM_Daily_Streak* manager = dailyStreakManager.Get();
      manager != nullptr && manager->streakFreezeInventory) {
    cdsh::SetText(freezesUsed, manager->streakFreezeInventory->GetFreezesAvailableDescription());
  }
}

void Elements_ZVM_Daily_Streak_Hub::UpdateTextUnCollectedToProtected() {
  cdsh::SetText(textDayStreakUnCollected, cdsh::Text("ZVM_DAILY_STREAK_HUB_DAY_STREAK_PROTECTED"));
}

// Runs when the position tween completes. The label grows from its present scale to 1.1 times that
// and back, and its text turns to the protected wording as the pulse begins. The calls out to
// other objects can end the layout, hence the repeated tests of self.
void Elements_ZVM_Daily_Streak_Hub::OnFreezeLanded() {
  const eng::ObjPtr<Elements_ZVM_Daily_Streak_Hub> self(this);
  if (eng::Label* label = textDayStreakUnCollected.Get()) {
    const eng::Vector3 scale = label->GetTransform()->LocalScale();
    auto pulse = KVX::Animations::KVXScaleTweener::GetPooledTween(
        scale, scale * 1.1f, label->GetTransform(), false, 0.3f, 0.0f, freezesUsedTextEasing,
        nullptr, KVX::KVXTweenerBase::PlayStyle::PingPongOnce);
    if (pulse) {
      pulse->AddOnTweenBegan(cdsh::Began([self] {
        if (self) self->UpdateTextUnCollectedToProtected();
      }));
      Add(pulse);
    }
  }
  if (!self) return;
  if (Calendar_ZVM_Daily_Streak* calendar = dailyStreakCalendar.Get())
    calendar->MarkYesterdayFrozenDay(true);
  if (self) cdsh::Play(&Shell::Hooks_ZVM_Audio::dailyStreakFreezeUsedLands);
}

// The icon stays in place and a copy of it flies. The tweens all start together here, and their
// delays alone set the order: grow, move, shrink and fade. The copy from an earlier run is
// destroyed first so that two never show at once.
void Elements_ZVM_Daily_Streak_Hub::StartFreezeUsedAnimation() {
  if (IsFreezeFlightPlaying()) CancelTweeners();
  cdsh::Play(&Shell::Hooks_ZVM_Audio::dailyStreakFreezeUsedStart);
  eng::SceneObject* icon = freezeIcon.Get();
  if (icon == nullptr) return;
  startingFreezePosition = icon->GetTransform()->Position();
  if (eng::SceneObject* previous = flyingFreeze.Get()) eng::Destroy(previous);
  eng::SceneObject* copy = eng::Instantiate(icon, GetSceneObject());
  if (copy == nullptr) return;
  flyingFreeze = copy;
  copy->SetActive(true);
  copy->GetTransform()->SetPosition(startingFreezePosition);
  // The fade works on a canvas group, so the copy gets one if the icon had none.
  eng::CanvasGroup* group = copy->GetComponent<eng::CanvasGroup>();
  if (group == nullptr) group = copy->AddComponent<eng::CanvasGroup>();
  Calendar_ZVM_Daily_Streak* calendar = dailyStreakCalendar.Get();
  eng::LayoutRect* yesterday = calendar != nullptr ? calendar->GetYesterdayDayPosition() : nullptr;
  if (yesterday == nullptr) return;
  const eng::ObjPtr<Elements_ZVM_Daily_Streak_Hub> self(this);
  eng::Transform* t = copy->GetTransform();
  using namespace KVX::Animations;
  Add(KVXScaleTweener::GetPooledTween(eng::Vector3(1.0f, 1.0f, 0.0f), scaleUpScale, t, false,
                                      scaleUpDuration, scaleUpDelay,
                                      KVX::KVXTweenerBase::TweenEasing::Linear, nullptr,
                                      KVX::KVXTweenerBase::PlayStyle::Once, scaleUpCurve));
  Add(KVXScaleTweener::GetPooledTween(scaleUpScale, scaleDownScale, t, false, scaleDownDuration,
                                      scaleDownDelay, KVX::KVXTweenerBase::TweenEasing::Linear));
  const eng::Vector3 cell = yesterday->GetTransform()->Position();
  // The move ends above or below the cell by the offset: a cell at y = 2.0 with an offset of 0.5
  // gives 2.5. Landing hangs on this tween and not on the fade, so the calendar is marked on
  // arrival, whatever the fade's timing.
  Add(KVXPositionTweener::GetPooledTween(
      startingFreezePosition, eng::Vector3(cell.x, cell.y + toPositionYOffset, 1.0f), t, true,
      positionTweenDuration, positionTweenDelay, positionEasing, cdsh::Completion([self] {
        if (self) self->OnFreezeLanded();
      })));
  Add(KVXCanvasGroupAlphaTweener::GetPooledTween(1.0f, 0.0f, group, fadeOutDuration, fadeOutDelay));
  if (eng::Label* count = freezesUsed.Get()) {
    const eng::Vector3 scale(1.0f, 1.0f, 0.0f);
    auto pulse = KVXScaleTweener::GetPooledTween(
        scale, scale * freezesUsedTextScale, count->GetTransform(), false, freezesUsedTextDuration,
        freezesUsedTextDelay, freezesUsedTextEasing, nullptr,
        KVX::KVXTweenerBase::PlayStyle::PingPongOnce);
    if (pulse) {
      pulse->AddOnTweenBegan(cdsh::Began([self] {
        if (self) self->UpdateFreezesUsed();
      }));
      Add(pulse);
    }
  }
}

// ---- controller ----

Controller_ZVM_Daily_Streak_Hub::~Controller_ZVM_Daily_Streak_Hub() {
  StopTimer();
}

void Controller_ZVM_Daily_Streak_Hub::OnDestroy() {
  StopTimer();
  KVX::KVXMultiLayoutUI<Elements_ZVM_Daily_Streak_Hub>::OnDestroy();
}

// Can be called repeatedly, and is, from destruction, dismissal and restart. The member is cleared
// before Stop, so if stopping calls back, the callback's comparison with freezeTimer_ fails and no
// flight starts.
void Controller_ZVM_Daily_Streak_Hub::StopTimer() {
  if (const auto timer = std::exchange(freezeTimer_, nullptr)) timer->Stop();
}

// Prepares the layouts but does not start the flight; HandleLayoutChanged or ViewWasShown does
// that. Without a manager the hub closes at once.
void Controller_ZVM_Daily_Streak_Hub::Configure(DailyStreakHubEntryPoint argEntryPoint,
                                                std::function<void()> argOnDismiss) {
  entryPoint = argEntryPoint;
  onViewDismissed = std::move(argOnDismiss);
  Manager_ZVM_Daily_Streak* manager = Manager_ZVM_Daily_Streak::instance().Get();
  if (manager == nullptr) {
    OnCloseButtonPressed();
    return;
  }
  const eng::ObjPtr<Controller_ZVM_Daily_Streak_Hub> self(this);
  ForEachLayout([self](Elements_ZVM_Daily_Streak_Hub* layout) {
    layout->Configure(self->entryPoint, true, [self] {
      if (self) self->OnCloseButtonPressed();
    });
  });
  // A layout lacking its calendar can dismiss the hub from within its Configure, so both this
  // object and the manager are looked up afresh.
  if (!self) return;
  if (Manager_ZVM_Daily_Streak* still = Manager_ZVM_Daily_Streak::instance().Get())
    still->HideUITrackerBadge();
}

// The flag is set for every entry point, but the countdown runs just for Opening. Calling again
// restarts the countdown, so at most one is pending.
void Controller_ZVM_Daily_Streak_Hub::StartFreezeAnimations() {
  freezeAnimationsStarted = true;
  if (entryPoint != DailyStreakHubEntryPoint::Opening) return;
  StopTimer();
  const eng::ObjPtr<Controller_ZVM_Daily_Streak_Hub> self(this);
  freezeTimer_ = std::make_shared<KVX::KVXCountdownTimer>(
      FREEZE_ANIMATION_DELAY,
      KVX::KVXTimerBase::OnTimerCompleteCallback([self](KVX::KVXTimerBase* timer) {
        // A countdown that has since been replaced or stopped no longer matches the member and is
        // ignored. The displayed layout is looked up at expiry, so the flight plays on whichever
        // is showing by then.
        if (!self || timer != self->freezeTimer_.get()) return;
        self->freezeTimer_.reset();
        if (Elements_ZVM_Daily_Streak_Hub* shown = self->currentlyDisplayedElement())
          shown->StartFreezeUsedAnimation();
      }));
  // Without a timer manager the countdown is dropped and the flight is left out.
  if (KVX::KVXTimerManager::instance().Get() != nullptr) {
    freezeTimer_->Start();
  } else {
    freezeTimer_.reset();
  }
}

void Controller_ZVM_Daily_Streak_Hub::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  const eng::ObjPtr<Controller_ZVM_Daily_Streak_Hub> self(this);
  KVX::KVXMultiLayoutUI<Elements_ZVM_Daily_Streak_Hub>::HandleLayoutChanged(currentLayout);
  if (!self) return;
  hasScreenSizeChanged = true;
  if (entryPoint != DailyStreakHubEntryPoint::Opening) return;
  // The first layout change of an Opening starts the countdown. Later ones cancel the tweens and
  // configure with false, which shows yesterday's freeze as already used instead of replaying it.
  if (!freezeAnimationsStarted) {
    StartFreezeAnimations();
    return;
  }
  ForEachLayout([self](Elements_ZVM_Daily_Streak_Hub* layout) {
    layout->CancelTweeners();
    layout->Configure(self->entryPoint, false, [self] {
      if (self) self->OnCloseButtonPressed();
    });
  });
}

void Controller_ZVM_Daily_Streak_Hub::ViewWasShown() {
  const eng::ObjPtr<Controller_ZVM_Daily_Streak_Hub> self(this);
  // If a layout change came before the view was shown, this restarts the countdown so the delay is
  // measured from now. If none has come yet, the first one starts it.
  if (hasScreenSizeChanged) StartFreezeAnimations();
  if (!self) return;
  if (Shell::Manager_ZVM_Standard_App* app = Shell::Manager_ZVM_Standard_App::zvmInstance()) {
    app->SaveApplicationState(false, false, false);
  }
}

void Controller_ZVM_Daily_Streak_Hub::ViewWillBeDismissed() {
  // The timer goes first, so that it cannot launch a new flight once the layouts' tweens are
  // cancelled.
  StopTimer();
  ForEachLayout([](Elements_ZVM_Daily_Streak_Hub* layout) { layout->CancelTweeners(); });
}

}  // namespace ZVM::Goals
