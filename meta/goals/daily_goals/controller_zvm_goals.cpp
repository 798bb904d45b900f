/*
 * Runs the goals screen: it plays a queue of opening steps (award animations, the flip from old
 * goals to new ones, a scroll or the tutorial) and turns taps into calls on the goals manager.
 * ViewWillBeShown fills the queue, ViewWasShown starts it and DoUpdate drives it, while the
 * buttons stay disabled until the queue completes or a failsafe time runs out. Visual changes go
 * through ForEachLayout, so the layouts stay in step. Many calls here can end in the screen's
 * destruction, so callbacks hold an ObjPtr to it and test that before touching a member.
 */
#include "meta/goals/daily_goals/controller_zvm_goals.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "meta/goals/daily_goals/config_zvm_goal_toasts.h"
#include "meta/goals/daily_goals/manager_zvm_goals.h"
#include "meta/shell/popups/system_zvm_toast.h"
#include "meta/shell/ui/controller_zvm_message_box.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::Goals {

namespace controller_zvm_goals_detail {

std::string Text(const char* key) {
  return KVX::Localization::KVXLocalization::GetTranslatedValue(
      KVX::Localization::LocKeyFromName(key));
}
Manager_ZVM_Goals* Goals() {
  return Manager_ZVM_Goals::instance().Get();
}
Shell::Manager_ZVM_Standard_UI* StandardUI() {
  return Shell::Manager_ZVM_Standard_UI::zvmInstance();
}

}  // namespace controller_zvm_goals_detail

namespace gcd = controller_zvm_goals_detail;

// Besides the base part, only the two settings are carried over. Timers, queued steps and the
// manager subscription belong to the running screen and are not copied.
Controller_ZVM_Goals::Controller_ZVM_Goals(const Controller_ZVM_Goals& other)
    : eng::Cloneable<Controller_ZVM_Goals, KVX::KVXMultiLayoutUI<Elements_ZVM_Goals>>(other),
      shouldAwardGoalsIfNeeded(other.shouldAwardGoalsIfNeeded),
      _onlyDimTablet(other._onlyDimTablet) {}

// Stops the timers so that none fires for a screen that is gone, then drops the manager
// subscription if it is still held.
Controller_ZVM_Goals::~Controller_ZVM_Goals() {
  for (auto& timer : flipTimers_) {
    if (timer) timer->Stop();
  }
  for (auto* timer : {&fitTimer_, &pauseTimer_, &bonusTimer_}) {
    if (*timer) (*timer)->Stop();
  }
  // Still set only when the screen goes without ViewWillBeDismissed, which unsubscribes and clears
  // the flag itself. The manager is looked up again because it may have gone first.
  if (listeningToManager_) {
    if (Manager_ZVM_Goals* goals = gcd::Goals())
      goals->onNewGoalsReady -= rt::Bind(this, &Controller_ZVM_Goals::OnNewGoalsReady);
  }
}

void Controller_ZVM_Goals::Init(const KVX::KVXLayout& currentLayout,
                                const KVX::KVXLayout& supportedLayouts) {
  KVXMultiLayoutUI<Elements_ZVM_Goals>::Init(currentLayout, supportedLayouts);
  ForEachLayout([this](Elements_ZVM_Goals* layout) {
    layout->Init();
    layout->onButtonDoneClicked += rt::Bind(this, &Controller_ZVM_Goals::HandleDoneButtonClicked);
    layout->onPlayClicked += rt::Bind(this, &Controller_ZVM_Goals::HandlePlayButtonClicked);
    layout->onSkipClicked += rt::Bind(this, &Controller_ZVM_Goals::HandleSkipButtonClicked);
    layout->onInfoButtonClicked += rt::Bind(this, &Controller_ZVM_Goals::HandleInfoButtonClicked);
  });
  SetTimeLeftLabelString(gcd::Text("ZVM_TIME_LEFT"));
}

const KVX::KVXPresentationParams* Controller_ZVM_Goals::GetPresentationParams() {
  Elements_ZVM_Goals* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Goals::GetPresentationTarget() {
  Elements_ZVM_Goals* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

// Changes only the prefix, with a space so the time can be appended directly. The layouts show it
// at the next UpdateTimeLeftLabel that is not skipped.
void Controller_ZVM_Goals::SetTimeLeftLabelString(const std::string& label) {
  timeLeftLabelString = label + " ";
  timeLeftSB.clear();
  timeLeftSB.reserve(timeLeftLabelString.size() + 9);
}

void Controller_ZVM_Goals::SetButtonsInteractable(bool interactable) {
  ForEachLayout(
      [interactable](Elements_ZVM_Goals* l) { l->SetAllButtonsInteractable(interactable); });
}

void Controller_ZVM_Goals::SetSkipButtonsVisible(bool visible) {
  ForEachLayout([visible](Elements_ZVM_Goals* l) { l->SetSkipButtonsVisible(visible); });
}

void Controller_ZVM_Goals::SetPlayButtonsVisible(bool visible) {
  ForEachLayout([visible](Elements_ZVM_Goals* l) { l->SetPlayButtonsVisible(visible); });
}

void Controller_ZVM_Goals::SetSpriteAssetForDescText(
    const std::shared_ptr<eng::SpriteAsset>& sprites) {
  ForEachLayout([&sprites](Elements_ZVM_Goals* l) { l->SetSpriteAssetForDescText(sprites); });
}

// Wraps a body as one action of the queue. The body reports its end by calling the callback it is
// given, so each path that should let the queue go on has to call or hand on that callback.
void Controller_ZVM_Goals::EnqueueStep(std::function<void(Callback)> body,
                                       std::function<void(bool)> cleanup, bool skippable) {
  sequencesQueue.Enqueue({std::make_shared<KVX::KVXSequenceableAction>(
      [body = std::move(body)](std::function<void()> done) { body(std::move(done)); },
      std::move(cleanup), skippable, false)});
}

// Clears goal toasts, fits the popup, then queues the opening steps in the order they should play.
// Nothing plays yet; ViewWasShown starts the queue.
void Controller_ZVM_Goals::ViewWillBeShown() {
  const eng::ObjPtr<Controller_ZVM_Goals> self(this);
  if (Shell::Manager_ZVM_Standard_UI* ui = gcd::StandardUI()) {
    if (Shell::System_ZVM_Toast* toasts = ui->toastSystem()) {
      const eng::ObjPtr<Shell::System_ZVM_Toast> toastsRef(toasts);
      toasts->DismissToastsOfType<Config_ZVM_New_Goals_Toast>();
      // The first dismissal may run toast callbacks, so the toast system is tested again before
      // the second, and the screen itself after both.
      if (toastsRef) toastsRef->DismissToastsOfType<Config_ZVM_Goals_Progress_Toast>();
    }
  }
  if (!self) return;
  FitPopupOnScreenIfNeeded();
  SetButtonsInteractable(false);
  // Steps left from an earlier showing must not play ahead of the ones queued below.
  sequencesQueue.CancelAllSequences(false);
  Manager_ZVM_Goals* goals = gcd::Goals();
  if (goals == nullptr) return;
  bool oldAwardQueued = false;
  // The award for old goals is queued before the flip, because the flip replaces the goals it
  // celebrates.
  if (goals->IsAnyOldGoalAwarded() && shouldAwardGoalsIfNeeded) {
    AddGoalAwardAnimationToSequences(true);
    oldAwardQueued = true;
  }
  if (goals->hasOldGoals()) {
    EnqueueStep(
        [self](Callback done) {
          if (self) self->FlipToNextGoals(std::move(done));
        },
        nullptr, true);
  }
  // One of four endings is chosen: a current award, an old award alone, a scroll, or the tutorial.
  // With any award queued the skip buttons are hidden, the award timeout applies, and neither
  // scroll nor tutorial is added.
  float limit = static_cast<float>(FAILSAFE_BUTTON_INTERACTABLE_TIMEOUT_DEFAULT);
  if (goals->IsAnyCurrentGoalAwarded() && shouldAwardGoalsIfNeeded) {
    AddGoalAwardAnimationToSequences(false);
    SetSkipButtonsVisible(false);
    limit = static_cast<float>(FAILSAFE_BUTTON_INTERACTABLE_TIMEOUT_AWARD);
  } else if (oldAwardQueued) {
    SetSkipButtonsVisible(false);
    limit = static_cast<float>(FAILSAFE_BUTTON_INTERACTABLE_TIMEOUT_AWARD);
  } else if (goals->hasEverShownGoalsTutorial) {
    EnqueueStep(
        [self](Callback done) {
          if (self) self->ScrollToNextRelevantGoal(std::move(done));
        },
        nullptr, true);
  } else {
    EnqueueStep(
        [self](Callback done) {
          if (!self) return;
          // The host runs the continuation once the tutorial closed; it may run late or never.
          self->onTutorialRequested.Trigger(std::make_shared<Callback>(std::move(done)));
        },
        nullptr, true);
  }
  goals->onNewGoalsReady += rt::Bind(this, &Controller_ZVM_Goals::OnNewGoalsReady);
  listeningToManager_ = true;
  // Holds back the new-goals toast while this screen can show the new goals itself;
  // ViewWillBeDismissed allows it again.
  goals->PreventNewGoalsToast();
  timeToFailsafeRefresh = limit;
  // Zero starts the failsafe clock that DoUpdate advances; a negative value means it is off.
  timeSinceShown = 0.0f;
}

void Controller_ZVM_Goals::ViewWasShown() {
  const eng::ObjPtr<Controller_ZVM_Goals> self(this);
  sequencesQueue.BeginSequences([self] {
    if (self) self->OnSequencesComplete();
  });
}

void Controller_ZVM_Goals::OnSequencesComplete() {
  SetButtonsInteractable(true);
}

void Controller_ZVM_Goals::DoUpdate(KVX::KVXTimeVals argTimeVals) {
  const eng::ObjPtr<Controller_ZVM_Goals> self(this);
  // The countdown runs on frame time and is only corrected against the clock when more than 10
  // seconds have passed or it has reached zero, which spares a clock read on other frames.
  secondsSinceLastTimeSync += argTimeVals.deltaRealTime();
  approxSecondsToRefreshTime -= argTimeVals.deltaRealTime();
  if (secondsSinceLastTimeSync > 10.0f || approxSecondsToRefreshTime <= 0.0f) {
    Manager_ZVM_Goals* goals = gcd::Goals();
    // Without a manager the target is the present moment, so the label shows no time left.
    const int64_t target =
        goals != nullptr ? goals->nextGoalRefreshTime().Ticks() : KVX::KVXDateTime::Now().Ticks();
    // A tick is 100 nanoseconds, so dividing by 1e7 gives seconds: 50,000,000 ticks are 5 seconds.
    // A refresh time already past gives a negative result, which the label clamps.
    approxSecondsToRefreshTime =
        static_cast<float>(static_cast<double>(target - KVX::KVXDateTime::Now().Ticks()) / 1e7);
    secondsSinceLastTimeSync = 0.0f;
  }
  UpdateTimeLeftLabel(false);
  sequencesQueue.DoUpdate(argTimeVals);
  // A queued step or its completion may have destroyed the screen during the update above.
  if (!self) return;
  // Gives the buttons back even if a step never reports its end, such as a tutorial whose
  // continuation is not run. It counts game time, unlike the countdown, and fires once per showing
  // because -1 switches it off.
  if (timeSinceShown >= 0.0f) {
    timeSinceShown += argTimeVals.deltaGameTime();
    if (timeSinceShown >= timeToFailsafeRefresh) {
      SetButtonsInteractable(true);
      timeSinceShown = -1.0f;
    }
  }
}

// Rebuilds the text only when the whole second changes: 59.9 and 59.2 both truncate to 59, so the
// second call returns early. Pass force to redraw regardless.
void Controller_ZVM_Goals::UpdateTimeLeftLabel(bool force) {
  const int32_t seconds = static_cast<int32_t>(approxSecondsToRefreshTime);
  if (!force && seconds == prevTimeLeftSeconds) return;
  prevTimeLeftSeconds = seconds;
  timeLeftSB.clear();
  timeLeftSB.append(timeLeftLabelString);
  KVX::Localization::KVXLocalization::AppendTimeStringHours(std::max(0, seconds), timeLeftSB);
  ForEachLayout([this](Elements_ZVM_Goals* l) { l->SetTimeLeftSB(timeLeftSB); });
}

// Picks the first goal in progress, or failing that the first achieved one. With slots Achieved,
// InProgress, InProgress the target is 1, since the second loop runs only while none is found.
void Controller_ZVM_Goals::ScrollToNextRelevantGoal(Callback continuation) {
  Manager_ZVM_Goals* goals = gcd::Goals();
  int32_t target = -1;
  if (goals != nullptr) {
    for (int32_t i = 0; i < goals->numGoalSlots() && target < 0; ++i) {
      auto goal = goals->GetActiveGoalAtIndex(i);
      if (goal && goal->currentGoalState() == ZVMGoal::GoalState::InProgress) target = i;
    }
    for (int32_t i = 0; i < goals->numGoalSlots() && target < 0; ++i) {
      auto goal = goals->GetActiveGoalAtIndex(i);
      if (goal && goal->currentGoalState() == ZVMGoal::GoalState::Achieved) target = i;
    }
  }
  // Slot 0 and "none found" (-1) both leave the list where it is.
  if (target >= 1)
    ForEachLayout(
        [target](Elements_ZVM_Goals* l) { l->ScrollToGoalAtIndex(target, true, nullptr, false); });
  // Runs at once, without waiting for the scroll, so the queue can finish while the list is still
  // moving.
  if (continuation) continuation();
}

// Limits the popup's height to the screen's when it does not fit. The height before the change is
// kept per layout, so it can be restored when more room is available.
void Controller_ZVM_Goals::FitPopupOnScreenIfNeeded() {
  Elements_ZVM_Goals* shown = currentlyDisplayedElement();
  auto* target =
      shown != nullptr ? dynamic_cast<eng::LayoutRect*>(shown->GetPresentationTarget()) : nullptr;
  auto* screen = GetSceneObject()->GetComponent<eng::LayoutRect>();
  if (target == nullptr || screen == nullptr) return;
  // The saved height goes back first, so the test below measures the popup at its intended size.
  // Without this, a popup once shortened would stay short on a taller screen.
  if (shown->originalSizeDeltaY > 0.0f) {
    target->SetSizeDelta({target->SizeDelta().x, shown->originalSizeDeltaY});
  }
  const eng::Rect p = target->GetRect();
  const eng::Rect s = screen->GetRect();
  const bool contained = p.x >= s.x && p.y >= s.y && p.x + p.width <= s.x + s.width &&
                         p.y + p.height <= s.y + s.height;
  if (!contained) {
    shown->originalSizeDeltaY = target->SizeDelta().y;
    target->SetSizeDelta({target->SizeDelta().x, s.height});
  }
}

// Sets the check marks and bonus, then scrolls to each slot in turn and flips it to its active
// goal. The continuation runs once the last slot has flipped in all the layouts; with no old goals
// it runs immediately.
void Controller_ZVM_Goals::FlipToNextGoals(Callback continuation) {
  Manager_ZVM_Goals* goals = gcd::Goals();
  if (goals == nullptr || !goals->hasOldGoals()) {
    if (continuation) continuation();
    return;
  }
  const int32_t slots = goals->numGoalSlots();
  // An empty slot counts as not seen, so one missing goal is enough to keep the bonus from showing
  // as achieved.
  bool allSeen = true;
  for (int32_t i = 0; i < slots; ++i) {
    auto goal = goals->GetActiveGoalAtIndex(i);
    allSeen = allSeen && goal && goal->currentGoalState() == ZVMGoal::GoalState::AwardedAndSeen;
  }
  ForEachLayout([goals, slots, allSeen](Elements_ZVM_Goals* l) {
    for (int32_t i = 0; i < slots; ++i) {
      auto goal = goals->GetActiveGoalAtIndex(i);
      l->SetGoalChecked(i, goal && goal->currentGoalState() == ZVMGoal::GoalState::AwardedAndSeen,
                        true);
    }
    l->SetBonusAchieved(allSeen, true, nullptr);
  });
  const eng::ObjPtr<Controller_ZVM_Goals> self(this);
  // Counts layouts, not slots, since only the last slot's flip lowers it. With two layouts it goes
  // from 2 to 1 to 0, and the second one to finish completes the step.
  auto remaining = std::make_shared<int>(static_cast<int>(GetInstancedLayouts().size()));
  auto finish = std::make_shared<Callback>(std::move(continuation));
  // Timers of an earlier flip would otherwise go on scrolling and flipping in the middle of this
  // one.
  for (auto& timer : flipTimers_) {
    if (timer) timer->Stop();
  }
  flipTimers_.clear();
  for (int32_t i = 0; i < slots; ++i) {
    const bool last = i == slots - 1;
    // Starts are half a second apart: slot 0 at 0 s, slot 1 at 0.5 s, slot 2 at 1 s.
    auto timer = std::make_shared<KVX::KVXCountdownTimer>(
        0.5f * static_cast<float>(i),
        rt::Delegate<void(KVX::KVXTimerBase*)>(
            [self, i, last, remaining, finish](KVX::KVXTimerBase*) {
              if (!self) return;
              self->ForEachLayout([self, i, last, remaining, finish](Elements_ZVM_Goals* l) {
                const eng::ObjPtr<Elements_ZVM_Goals> layout(l);
                l->ScrollToGoalAtIndex(
                    i, true,
                    [self, layout, i, last, remaining, finish] {
                      // Manager and goal are looked up when the scroll ends, so the flip shows the
                      // goal that is active then, not the one from when the timer was made.
                      Manager_ZVM_Goals* manager = gcd::Goals();
                      if (!self || !layout || manager == nullptr) return;
                      layout->AnimateFlipToGoal(i, manager->GetActiveGoalAtIndex(i),
                                                [self, last, remaining, finish] {
                                                  if (!last || !self) return;
                                                  if (--*remaining > 0) return;
                                                  self->OnFlipToNextGoalsCompleted();
                                                  if (!self) return;
                                                  // Moved out and cleared before the call, so the
                                                  // continuation cannot run twice, even if it leads
                                                  // back here.
                                                  Callback done = std::move(*finish);
                                                  *finish = nullptr;
                                                  if (done) done();
                                                });
                    },
                    true);
              });
            }));
    // Kept in the member so that the destructor or a later flip can stop it.
    flipTimers_.push_back(timer);
    timer->Start();
  }
  goals->ClearOldGoals();
  if (!self) return;
  goals->UpdateGoalsButtonBadgeIfNeeded();
  if (Shell::Manager_ZVM_Standard_UI* ui = gcd::StandardUI()) {
    if (Shell::System_ZVM_Toast* toasts = ui->toastSystem())
      toasts->DismissToastsOfType<Config_ZVM_New_Goals_Toast>();
  }
}

// Handles goals that become ready while the screen is open. The flip joins the end of a playing
// queue; if nothing is playing, the queue is started here with the buttons disabled until it
// completes.
void Controller_ZVM_Goals::OnNewGoalsReady() {
  const eng::ObjPtr<Controller_ZVM_Goals> self(this);
  EnqueueStep(
      [self](Callback done) {
        if (self) self->FlipToNextGoals(std::move(done));
      },
      nullptr, true);
  if (!sequencesQueue.IsSequencePlaying()) {
    SetButtonsInteractable(false);
    sequencesQueue.BeginSequences([self] {
      if (self) self->OnSequencesComplete();
    });
  }
}

// Deals at once when no game is in progress; otherwise the player first confirms giving up the
// current game.
void Controller_ZVM_Goals::HandlePlayButtonClicked(int32_t index) {
  Manager_ZVM_Goals* goals = gcd::Goals();
  if (goals == nullptr) return;
  auto goal = goals->GetActiveGoalAtIndex(index);
  if (!goals->IsGameInProgress()) {
    DealGoalGame(goal);
    return;
  }
  Shell::Manager_ZVM_Standard_UI* ui = gcd::StandardUI();
  if (ui == nullptr) return;
  const eng::ObjPtr<Controller_ZVM_Goals> self(this);
  // True only when the goal needs a specific deal and the game in progress already counts for it,
  // so playing would mean dealing again.
  const bool redeal =
      goals->IsSpecificDealRequiredForGoal(goal) && goals->IsCurrentGameValidForGoal(goal);
  ui->ShowDealForfeitPopup(
      [self, goal] {
        if (self) self->DealGoalGame(goal);
      },
      redeal);
}

// Closes the screen, announces the start and deals the goal's game. The dismissal comes first, so
// the rest must work without the screen.
void Controller_ZVM_Goals::DealGoalGame(const std::shared_ptr<ZVMGoal>& goal) {
  const eng::ObjPtr<Controller_ZVM_Goals> self(this);
  // Copied before the dismissal, because the member is gone if the screen is destroyed.
  const Callback dealt = onGoalGameDealt;
  // Whatever shows above it (the deal-forfeit box), the screen goes.
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
    ui->DismissView(this, nullptr, nullptr, true, true);
  if (self) onCloseToDealGoalGame.Trigger();
  Manager_ZVM_Goals* goals = gcd::Goals();
  if (goals == nullptr) return;
  if (goal) {
    goals->onGameStartedFromGoal.Trigger(goal.get());
    // Handlers of the event may do anything, including removing the manager, so it is fetched
    // again.
    goals = gcd::Goals();
    if (goals == nullptr) return;
  }
  goals->DealGameForGoal(goal);
  if (dealt) dealt();
}

// Chooses how much to ask before skipping: an explanation until a goal has ever been skipped, then
// a warning for a goal with active progress, else nothing. Confirming either box goes straight to
// SkipGoal, so a player never gets both for one tap.
void Controller_ZVM_Goals::HandleSkipButtonClicked(int32_t index) {
  Manager_ZVM_Goals* goals = gcd::Goals();
  if (goals == nullptr) return;
  if (!goals->hasEverSkippedGoal) {
    ShowSkipInfoPrompt(index);
    return;
  }
  auto goal = goals->GetActiveGoalAtIndex(index);
  if (goal && goal->HasActiveProgress()) {
    ShowSkipInProgressGoalPrompt(index);
    return;
  }
  SkipGoal(index);
}

namespace controller_zvm_goals_detail {

// Shows a two-button box; Cancel has no action of its own and the confirm button passes the index
// on. The index is kept rather than the goal, so confirming skips whatever the slot holds at that
// moment.
void ShowSkipBox(Controller_ZVM_Goals* screen, int32_t index, const char* title, const char* image,
                 const char* text, const char* confirm, std::function<void(int32_t)> skip) {
  Shell::Manager_ZVM_Standard_UI* ui = StandardUI();
  Shell::Controller_ZVM_Message_Box* box = ui != nullptr ? ui->CreateMessageBox() : nullptr;
  if (box == nullptr) return;
  (void)screen;
  box->SetTitle(Text(title))
      .SetImage(std::string(image))
      .SetMainText(Text(text))
      .SetButton1(Text("ZVM_CANCEL"), nullptr, Shell::ButtonColor::Red)
      .SetButton2(
          Text(confirm), [skip, index] { skip(index); }, Shell::ButtonColor::Blue);
  ui->ShowView(box);
}

}  // namespace controller_zvm_goals_detail

void Controller_ZVM_Goals::ShowSkipInfoPrompt(int32_t index) {
  const eng::ObjPtr<Controller_ZVM_Goals> self(this);
  gcd::ShowSkipBox(this, index, "ZVM_GOAL_SKIP_TITLE", "Skip_img_messagebox",
                   "ZVM_GOAL_SKIP_MESSAGE_UNLIMITED", "ZVM_YES", [self](int32_t i) {
                     if (self) self->SkipGoal(i);
                   });
}

void Controller_ZVM_Goals::ShowSkipInProgressGoalPrompt(int32_t index) {
  const eng::ObjPtr<Controller_ZVM_Goals> self(this);
  gcd::ShowSkipBox(this, index, "ZVM_GOAL_SKIP_IN_PROGRESS_TITLE", "Warning_img_messagebox",
                   "ZVM_GOAL_SKIP_IN_PROGRESS_MESSAGE", "ZVM_GOAL_SKIP_IN_PROGRESS_CONFIRM_BUTTON",
                   [self](int32_t i) {
                     if (self) self->SkipGoal(i);
                   });
}

// Has the manager skip first, then scrolls each layout to the slot and flips it to the goal now
// active there. The order matters, because the flip reads its new goal from the manager.
void Controller_ZVM_Goals::SkipGoal(int32_t index) {
  bool scrolling = false;
  // One scrolling layout is enough to ignore the request, which keeps a second skip from starting
  // while the first is still moving the list.
  ForEachLayout([&scrolling](Elements_ZVM_Goals* l) { scrolling = scrolling || l->IsScrolling(); });
  if (scrolling) return;
  Manager_ZVM_Goals* goals = gcd::Goals();
  if (goals == nullptr) return;
  const eng::ObjPtr<Controller_ZVM_Goals> self(this);
  goals->SkipGoalAtIndex(index);
  if (!self) return;
  ForEachLayout([self, index](Elements_ZVM_Goals* l) {
    const eng::ObjPtr<Elements_ZVM_Goals> layout(l);
    l->ScrollToGoalAtIndex(
        index, true,
        [layout, index] {
          Manager_ZVM_Goals* manager = gcd::Goals();
          if (layout && manager != nullptr)
            layout->AnimateFlipToGoal(index, manager->GetActiveGoalAtIndex(index), nullptr);
        },
        false);
  });
}

void Controller_ZVM_Goals::HandleDoneButtonClicked() {
  const eng::ObjPtr<Controller_ZVM_Goals> self(this);
  // Copied for the same reason as in DealGoalGame: it must outlive the dismissal.
  const Callback done = delOnDoneButtonPressed;
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
    ui->DismissView(this, nullptr, nullptr, true, true, true);
  if (done) done();
}

void Controller_ZVM_Goals::HandleInfoButtonClicked() {
  // No continuation is passed because no queued step is waiting for this tutorial, unlike the one
  // requested on opening.
  onTutorialRequested.Trigger(nullptr);
}

// Acts as a tap on Done, but only while Done is interactable, so back cannot close the screen
// during the opening steps. It returns true either way.
bool Controller_ZVM_Goals::HandleBackButtonPressed() {
  Elements_ZVM_Goals* shown = currentlyDisplayedElement();
  if (shown != nullptr && shown->GetDoneButtonInteractable()) HandleDoneButtonClicked();
  return true;
}

// Undoes what ViewWillBeShown set up. The subscription goes before the queue is cancelled, so new
// goals can no longer add steps to a closing screen.
void Controller_ZVM_Goals::ViewWillBeDismissed() {
  const eng::ObjPtr<Controller_ZVM_Goals> self(this);
  if (Manager_ZVM_Goals* goals = gcd::Goals()) {
    goals->onNewGoalsReady -= rt::Bind(this, &Controller_ZVM_Goals::OnNewGoalsReady);
    goals->EnableNewGoalsToast();
  }
  listeningToManager_ = false;
  sequencesQueue.CancelAllSequences(false);
  if (!self) return;
  SetButtonsInteractable(false);
  // Fetched again, since cancelling the queue may have run outside code.
  if (Manager_ZVM_Goals* goals = gcd::Goals()) goals->UpdateGoalsButtonBadgeIfNeeded();
}

// The layouts release their goal images before the scene object is destroyed, so a dismissed
// screen is not shown again.
void Controller_ZVM_Goals::ViewWasDismissed() {
  ForEachLayout([](Elements_ZVM_Goals* l) { l->CleanUpGoalImageData(); });
  eng::Destroy(GetSceneObject());
}

void Controller_ZVM_Goals::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  KVXMultiLayoutUI<Elements_ZVM_Goals>::HandleLayoutChanged(currentLayout);
  const eng::ObjPtr<Controller_ZVM_Goals> self(this);
  if (fitTimer_) fitTimer_->Stop();
  // The zero-length timer puts the fit off until after this call, and stopping the previous one
  // leaves a single fit when layouts change in quick succession.
  fitTimer_ = std::make_shared<KVX::KVXCountdownTimer>(
      0.0f, rt::Delegate<void(KVX::KVXTimerBase*)>([self](KVX::KVXTimerBase*) {
        if (self) self->FitPopupOnScreenIfNeeded();
      }));
  fitTimer_->Start();
  // An award animation running in the previous layout has to be dealt with as interrupted.
  if (awardSequenceRunning_) HandleAwardAnimationSequenceInterrupted();
}

}  // namespace ZVM::Goals
