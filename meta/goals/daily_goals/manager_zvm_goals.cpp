/*
 * Runs a player's goals from deal to reward: fills the slots, replaces skipped goals, pays out
 * achieved ones, and saves, reminds and announces. RefreshGoalsIfNeeded moves the current set to
 * the old set and rolls a new one through RollGoalForIndex, which SkipGoalAtIndex and LoadMyData
 * also use. EvaluateGoals lets goals change state; OnGoalStateChanged reports an achieved one, and
 * ProcessCompletedGoals later turns it into experience. Events can run listeners that destroy the
 * manager, so methods hold an ObjPtr to themselves and test it before going on. Callbacks that run
 * later test the shared alive_ flag instead.
 */
#include "meta/goals/daily_goals/manager_zvm_goals.h"

#include <algorithm>

#include "engine/core/object.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/app/kvx_app_session_info.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "framework/services/audio/kvx_audio_manager.h"
#include "framework/services/kvx_notification_manager.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "meta/goals/daily_goals/config_zvm_goal_toasts.h"
#include "meta/progression/goals/description_zvm_deal.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/shell/popups/system_zvm_toast.h"
#include "meta/shell/ui/controller_zvm_message_box.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::Goals {

namespace manager_zvm_goals_detail {

// These strings are the keys of stored player data. Changing one makes LoadMyData fall back to its
// default for that value, as if it had never been saved.
constexpr const char* kNotificationsEnabledKey = "Manager_ZVM_Goals.GoalNotificationsEnabled";
constexpr const char* kAnimationsEnabledKey = "Manager_ZVM_Goals.GoalAnimationsEnabled";
constexpr const char* kHasEverSkippedKey = "Manager_ZVM_Goals.HasEverSkippedGoal";
// Also looked up in the cloud data by MergeNewDataFromCloud, so the local save and the cloud must
// agree on this string.
constexpr const char* kTutorialKey = "HasEverShownGoalsTutorial";
constexpr const char* kDealFromGoalsKey = "VRZGoalsManager.IsCurrDealFromGoals";
constexpr const char* kRefreshDateKey = "Manager_ZVM_Goals.RefreshDate";
constexpr const char* kStarterPrefix = "Manager_ZVM_Goals.StarterGoals.";
constexpr const char* kHasOldGoalsKey = "Manager_ZVM_Goals.HasOldGoals";

std::string Text(const char* key) {
  return KVX::Localization::KVXLocalization::GetTranslatedValue(
      KVX::Localization::LocKeyFromName(key));
}
// Slot 0 of "CurrentGoals" gives "Manager_ZVM_Goals.CurrentGoals.Slot0.TypeID". The value stored
// there is the goal's template name, which LoadMyData needs before it can build the goal that
// reads the rest.
std::string SlotTypeKey(const char* set, int32_t slot) {
  return std::string("Manager_ZVM_Goals.") + set + ".Slot" + std::to_string(slot) + ".TypeID";
}
// The goal's own data goes under this prefix, which is also the start of SlotTypeKey. A goal that
// saved a field called "TypeID" would therefore collide with its template name.
std::string SlotPrefix(const char* set, int32_t slot) {
  return std::string("Manager_ZVM_Goals.") + set + ".Slot" + std::to_string(slot) + ".";
}
std::string SkipKey(int32_t index) {
  return "Manager_ZVM_Goals.SkippedGoals.Skip" + std::to_string(index);
}

// May be null, for instance while the UI is not up, so callers test it before use.
Shell::Manager_ZVM_Standard_UI* StandardUI() {
  return Shell::Manager_ZVM_Standard_UI::zvmInstance();
}

}  // namespace manager_zvm_goals_detail

namespace mgd = manager_zvm_goals_detail;

Manager_ZVM_Goals::Manager_ZVM_Goals() = default;

// The flag drops first, so a callback still held by the notification manager, a message box or a
// toast sees that the manager is gone before it uses its raw pointer.
Manager_ZVM_Goals::~Manager_ZVM_Goals() {
  *alive_ = false;
  // The timer is bound to this object and is shared, so it is stopped here rather than left to
  // fire into a destroyed manager.
  if (newGoalsToastTimer_) newGoalsToastTimer_->Stop();
  // Goals are shared pointers and can outlive the manager. Outgoing goals stay subscribed until
  // ClearOldGoals, which is why both sets are unhooked.
  for (auto* set : {&currentGoals, &oldGoals}) {
    for (auto& goal : *set) {
      if (goal) goal->onGoalStateChanged -= rt::Bind(this, &Manager_ZVM_Goals::OnGoalStateChanged);
    }
  }
}

void Manager_ZVM_Goals::OnCreate() {
  KVXSingletonManagerBehaviour<Manager_ZVM_Goals>::OnCreate();
  // A library set before creation is kept; the default one starts with no templates and empty
  // starter lists.
  if (!_goalLibrary) SetGoalLibrary(std::make_shared<Library_ZVM_Goal>());
  onNewGoalsReady += rt::Bind(this, &Manager_ZVM_Goals::OnNewGoalsReadyForToast);
  onGoalWasAchieved += rt::Bind(this, &Manager_ZVM_Goals::OnGoalAchievedForToast);
  if (goalsProgressToastText.empty())
    goalsProgressToastText = mgd::Text("ZVM_GOALS_PROGRESS_TOAST");
}

bool Manager_ZVM_Goals::IsAlive() const {
  return eng::ObjPtr<const Manager_ZVM_Goals>(this).Get() != nullptr;
}

// Builds a new starter controller whose indexes begin at 0, so the library has to be in place
// before LoadMyData restores them; setting it afterwards deals the starters from the beginning
// again. A null library still gets a controller, over empty lists, and RollGoalForIndex then gives
// no goal. Goals already in the slots are not touched.
void Manager_ZVM_Goals::SetGoalLibrary(std::shared_ptr<Library_ZVM_Goal> argLibrary) {
  _goalLibrary = std::move(argLibrary);
  starterGoals = std::make_shared<Controller_ZVM_Starter_Goals>(
      _goalLibrary ? _goalLibrary->starterGoals : std::make_shared<Library_ZVM_Starter_Goal>());
}

bool Manager_ZVM_Goals::IsGoalsEnabled() {
  Manager_ZVM_Goals* manager = instance().Get();
  return manager != nullptr && manager->AreGoalsAvailable();
}

// Null means either an index outside the slots or a slot with no goal; callers cannot tell the two
// apart.
ZVMGoalPtr Manager_ZVM_Goals::GetActiveGoalAtIndex(int32_t argIndex) const {
  if (argIndex < 0 || argIndex >= static_cast<int32_t>(currentGoals.size())) return nullptr;
  return currentGoals[argIndex];
}

ZVMGoalPtr Manager_ZVM_Goals::GetOldGoalAtIndex(int32_t argIndex) const {
  if (argIndex < 0 || argIndex >= static_cast<int32_t>(oldGoals.size())) return nullptr;
  return oldGoals[argIndex];
}

bool Manager_ZVM_Goals::hasOldGoals() const {
  return std::any_of(oldGoals.begin(), oldGoals.end(), [](const auto& g) { return g != nullptr; });
}

bool Manager_ZVM_Goals::IsAnyCurrentGoalAwarded() const {
  return std::any_of(currentGoals.begin(), currentGoals.end(), [](const auto& g) {
    return g && g->currentGoalState() == GoalState::Awarded;
  });
}

bool Manager_ZVM_Goals::IsAnyOldGoalAwarded() const {
  return std::any_of(oldGoals.begin(), oldGoals.end(), [](const auto& g) {
    return g && g->currentGoalState() == GoalState::Awarded;
  });
}

// A goal counts only while it is in progress. Once achieved or awarded, it no longer asks anything
// of the current deal.
bool Manager_ZVM_Goals::IsCurrentGameValidForGoal(const ZVMGoalPtr& argGoal) {
  if (!argGoal || argGoal->currentGoalState() != GoalState::InProgress) return false;
  return IsCurrentGameValidForDealDescription(argGoal->GetRequiredDealDescription());
}

bool Manager_ZVM_Goals::IsSpecificDealRequiredForGoal(const ZVMGoalPtr& argGoal) const {
  return argGoal && argGoal->currentGoalState() == GoalState::InProgress &&
         argGoal->GetRequiredDealDescription() != nullptr;
}

// The comparison is strict: in the hour before the refresh hour the answer is today's moment, and
// from the refresh hour on it is tomorrow's. After a refresh the result thus lies ahead of the
// present, as the due test in RefreshGoalsIfNeeded expects.
rt::DateTime Manager_ZVM_Goals::GetNextRefreshDate() const {
  const rt::DateTime now = KVX::KVXDateTime::Now();
  const rt::DateTime moment = now.Date().AddHours(DAILY_GOAL_REFRESH_HOUR);
  return now.Hour() < DAILY_GOAL_REFRESH_HOUR ? moment : moment.AddDays(1);
}

// Slots 0 to 2 rise in difficulty and slot 3 takes any. An index outside 0 to 3 falls back to Hard
// rather than failing.
Manager_ZVM_Goals::GoalDifficulty Manager_ZVM_Goals::GetDefaultDifficultyForSlot(int32_t argSlot) {
  switch (argSlot) {
    case 0:
      return GoalDifficulty::Easy;
    case 1:
      return GoalDifficulty::Medium;
    case 2:
      return GoalDifficulty::Hard;
    case 3:
      return GoalDifficulty::Any;
    default:
      return GoalDifficulty::Hard;
  }
}

// Without a progression manager the player counts as having 0 experience, so a template with both
// bounds and a minimum above 0 will not pass the library's experience check.
uint32_t Manager_ZVM_Goals::GetPlayerExperience() const {
  if (!Progression::Manager_ZVM_Progression::IsInitialized()) return 0;
  return Progression::Manager_ZVM_Progression::instance()->GetTotalPlayerExp();
}

// Joins the recorded skips with the goals now in the slots. Since the current goals are included,
// a goal being skipped is already barred from replacing itself, even before its ID is recorded.
std::vector<int32_t> Manager_ZVM_Goals::GetExcludedGoalsList() const {
  std::vector<int32_t> ids;
  for (const int32_t id : skippedGoals) {
    // ResetGoalSkipTracking fills the record with 0, so 0 marks an unused entry and must not reach
    // the list.
    if (id > 0) ids.push_back(id);
  }
  for (const auto& goal : currentGoals) {
    if (goal) ids.push_back(goal->goalID());
  }
  return ids;
}

// Lowers the difficulty after repeated skips in the same goal day. With 1 to 3 hard skips a Hard
// slot is dealt Medium, and from 4 on Easy; a Medium slot turns Easy at 3 medium skips. Easy and
// Any pass through unchanged. The counts come from HandleGoalWasSkipped, which runs before the
// roll, so the very first hard skip already brings a Medium goal.
Manager_ZVM_Goals::GoalDifficulty Manager_ZVM_Goals::EaseDifficultyIfAppropriate(
    GoalDifficulty argDifficulty) {
  GoalDifficulty dealt = argDifficulty;
  if (argDifficulty == GoalDifficulty::Hard) {
    // The larger threshold is tested first; in the other order 4 skips would match the "at least
    // 1" case and stop at Medium.
    if (numHardGoalsSkipped >= 4) {
      dealt = GoalDifficulty::Easy;
    } else if (numHardGoalsSkipped >= 1) {
      dealt = GoalDifficulty::Medium;
    }
  } else if (argDifficulty == GoalDifficulty::Medium && numMediumGoalsSkipped >= 3) {
    dealt = GoalDifficulty::Easy;
  }
  // Listeners run here, before the goal exists, and may destroy the manager. RollGoalForIndex
  // checks for that as soon as this returns.
  if (dealt != argDifficulty) onGoalEased.Trigger(dealt);
  return dealt;
}

// Picks a goal for one slot without storing it: the premium slot draws from the premium templates,
// the others use up the starter list of their difficulty and then draw at random. The caller
// stores the result, sets its state and subscribes to it. Null means no library, a disabled
// premium slot, no template that fits, or a manager destroyed on the way.
ZVMGoalPtr Manager_ZVM_Goals::RollGoalForIndex(int32_t argSlot) {
  if (!_goalLibrary) return nullptr;
  const GoalDifficulty difficulty = GetDefaultDifficultyForSlot(argSlot);
  const std::vector<int32_t> excluded = GetExcludedGoalsList();
  if (argSlot == PREMIUM_GOAL_INDEX) {
    if (!premiumGoalEnabled) return nullptr;
    ZVMGoalPtr goal = _goalLibrary->CreateRandomGoal(GoalDifficulty::Any, GetNumberOfGamesWon(),
                                                     GetPlayerExperience(), &excluded, true);
    if (goal) goal->MarkGoalAsPremium();
    return goal;
  }
  // Starters are dealt in list order, with no regard to the excluded IDs or to easing. An empty
  // starter entry uses up its index and gives null, and the slot then gets a random goal instead.
  if (starterGoals && starterGoals->HasMoreGoalsAvailableForDifficulty(difficulty)) {
    if (ZVMGoalPtr starter = starterGoals->GetNextGoal(difficulty)) return starter;
  }
  const eng::ObjPtr<Manager_ZVM_Goals> self(this);
  const GoalDifficulty eased = EaseDifficultyIfAppropriate(difficulty);
  if (!self) return nullptr;
  ZVMGoalPtr goal = _goalLibrary->CreateRandomGoal(eased, GetNumberOfGamesWon(),
                                                   GetPlayerExperience(), &excluded, false);
  // The mark depends on the difficulty having been lowered, so a goal dealt at the slot's own
  // difficulty stays unmarked even if the player has skipped before.
  if (goal && eased != difficulty) goal->isEased = true;
  return goal;
}

void Manager_ZVM_Goals::ListenTo(const ZVMGoalPtr& goal) {
  if (goal) goal->onGoalStateChanged += rt::Bind(this, &Manager_ZVM_Goals::OnGoalStateChanged);
}

// Passes on the change to Achieved and ignores the other states. Old goals are still subscribed
// until they are cleared, so the goal is looked up by address among the current ones; an old goal
// that becomes achieved raises nothing.
void Manager_ZVM_Goals::OnGoalStateChanged(ZVMGoal* goal) {
  if (goal == nullptr || goal->currentGoalState() != GoalState::Achieved) return;
  const bool current = std::any_of(currentGoals.begin(), currentGoals.end(),
                                   [&](const auto& g) { return g.get() == goal; });
  if (current) onGoalWasAchieved.Trigger(goal);
}

void Manager_ZVM_Goals::DismissGoalToasts() {
  Shell::Manager_ZVM_Standard_UI* ui = mgd::StandardUI();
  if (ui == nullptr || ui->toastSystem() == nullptr) return;
  // Dismissing the first kind of toast can run its callbacks, which might take the toast system
  // down, so it is held weakly and tested before the second call.
  const eng::ObjPtr<Shell::System_ZVM_Toast> toasts(ui->toastSystem());
  toasts->DismissToastsOfType<Config_ZVM_New_Goals_Toast>();
  if (toasts) toasts->DismissToastsOfType<Config_ZVM_Goals_Progress_Toast>();
}

// Starts a new goal day when one is due. The order matters: old goals are released before the
// current ones take their place, skip counts are cleared before rolling, and every slot is filled
// before any goal is announced.
void Manager_ZVM_Goals::RefreshGoalsIfNeeded(bool argForce) {
  if (!IsGoalsEnabled()) return;
  const rt::DateTime now = KVX::KVXDateTime::Now();
  // Three ways to be due: the stored time has passed, the caller forces it, or the stored time
  // lies beyond the next possible refresh. The last happens when the clock is set back: moved back
  // three days, it would otherwise leave the player without new goals for three extra days.
  const bool due = _nextGoalRefreshTime.Ticks() > GetNextRefreshDate().Ticks() ||
                   now.Ticks() >= _nextGoalRefreshTime.Ticks() || argForce;
  if (!due) return;
  const eng::ObjPtr<Manager_ZVM_Goals> self(this);
  DismissGoalToasts();
  if (!self) return;
  if (hasOldGoals()) {
    ClearOldGoals();
    if (!self) return;
  }
  int32_t awarded = 0;
  for (int32_t i = 0; i < MAX_NUM_GOAL_SLOTS; ++i) {
    const ZVMGoalPtr& goal = currentGoals[i];
    if (!goal) continue;
    oldGoals[i] = goal;
    // Goals that were achieved but not yet paid out are left out of the count sent with
    // onGoalsReset.
    if (goal->currentGoalState() == GoalState::Awarded ||
        goal->currentGoalState() == GoalState::AwardedAndSeen)
      ++awarded;
  }
  onGoalsReset.Trigger(awarded);
  if (!self) return;
  // Must come before the rolls. Otherwise yesterday's skips would ease today's set and yesterday's
  // skipped IDs would still be barred from it.
  ResetGoalSkipTracking();
  for (int32_t i = 0; i < MAX_NUM_GOAL_SLOTS; ++i) {
    // Slots are replaced one at a time, so the excluded list is a mix: the random roll for slot 1
    // avoids the new goal of slot 0 and the outgoing goals of slots 1 and up. That keeps random
    // rolls from repeating a goal already dealt in this set. Slots past numGoalSlots() are
    // emptied.
    ZVMGoalPtr rolled = i < numGoalSlots() ? RollGoalForIndex(i) : nullptr;
    if (!self) return;
    // The outgoing goal stays listened to only as an old goal: it can no longer raise "achieved".
    currentGoals[i] = std::move(rolled);
  }
  // A second pass, so that a listener of onGoalAssigned sees the complete new set and not a
  // half-filled one.
  for (int32_t i = 0; i < MAX_NUM_GOAL_SLOTS; ++i) {
    // Held by value: a listener may replace the goal in this slot while it is being announced.
    const ZVMGoalPtr goal = currentGoals[i];
    if (!goal) continue;
    goal->SetCurrentGoalState(GoalState::InProgress);
    ListenTo(goal);
    onGoalAssigned.Trigger(goal.get());
    if (!self) return;
  }
  // Until this is set the refresh stays due, and the next check would deal another set.
  _nextGoalRefreshTime = GetNextRefreshDate();
  // The coming day's reminders restart from the new goal day.
  RefreshNotifications();
  onNewGoalsReady.Trigger();
}

// Unsubscribes before letting go, because another holder of the goal could keep it alive with its
// link to the manager. The event fires even if no slot held a goal.
void Manager_ZVM_Goals::ClearOldGoals() {
  for (auto& goal : oldGoals) {
    if (!goal) continue;
    goal->onGoalStateChanged -= rt::Bind(this, &Manager_ZVM_Goals::OnGoalStateChanged);
    goal.reset();
  }
  onOldGoalsCleared.Trigger();
}

void Manager_ZVM_Goals::ResetGoalSkipTracking() {
  numEasyGoalsSkipped = numMediumGoalsSkipped = numHardGoalsSkipped = numPremiumGoalsSkipped = 0;
  std::fill(skippedGoals.begin(), skippedGoals.end(), 0);
}

// The flag is set before the slot is looked at, so even an index that ends in the error log counts
// as the player having skipped once.
void Manager_ZVM_Goals::HandleGoalWasSkipped(int32_t argSlot) {
  hasEverSkippedGoal = true;
  switch (argSlot) {
    case 0:
      ++numEasyGoalsSkipped;
      break;
    case 1:
      ++numMediumGoalsSkipped;
      break;
    case 2:
      ++numHardGoalsSkipped;
      break;
    case 3:
      ++numPremiumGoalsSkipped;
      break;
    default:
      KVX::KVXLogger::LogError("Index out of Range for HandleGoalWasSkipped(int).");
      break;
  }
}

// Skips a goal and puts a new one in its slot. An index outside the open slots changes no goal; it
// just passes through HandleGoalWasSkipped. If no replacement can be rolled, the slot is left
// empty and onGoalReplaced does not fire.
void Manager_ZVM_Goals::SkipGoalAtIndex(int32_t argSlot) {
  if (argSlot < 0 || argSlot >= numGoalSlots()) {
    HandleGoalWasSkipped(argSlot);
    return;
  }
  const eng::ObjPtr<Manager_ZVM_Goals> self(this);
  HandleGoalWasSkipped(argSlot);
  // Rolled while the skipped goal is still in its slot, which keeps a random roll from giving the
  // same goal back. The skip has already been counted, so easing takes it into account.
  ZVMGoalPtr replacement = RollGoalForIndex(argSlot);
  if (!self) return;
  const ZVMGoalPtr skipped = currentGoals[argSlot];
  if (skipped) {
    // The record is a ring: the running total of skips picks the entry, and once the record is
    // full the next skip overwrites from the start. Its entry 0 takes the first skip, (1 - 1) %
    // size = 0.
    const int32_t position = (numTotalGoalsSkipped() - 1) % MAX_NUM_RECORDED_GOALS_SKIPPED;
    skippedGoals[std::max(0, position)] = skipped->goalID();
    skipped->onGoalStateChanged -= rt::Bind(this, &Manager_ZVM_Goals::OnGoalStateChanged);
  }
  // Stored and subscribed before Evaluate, because a goal that is met at once reports its change
  // there, and OnGoalStateChanged accepts it only if it is already in a slot.
  currentGoals[argSlot] = replacement;
  if (!replacement) return;
  replacement->SetCurrentGoalState(GoalState::InProgress);
  ListenTo(replacement);
  replacement->Evaluate(nullptr);
  if (!self) return;
  onGoalReplaced.Trigger(replacement.get());
}

void Manager_ZVM_Goals::EvaluateGoals(const Trigger_ZVM_Goal* argTrigger) {
  if (!AreGoalsAvailable()) return;
  const eng::ObjPtr<Manager_ZVM_Goals> self(this);
  // Works on a copy: an achieved goal raises events whose listeners may skip or refresh goals and
  // so change currentGoals during the loop. The copy also keeps each goal alive while it is
  // evaluated. A goal dealt meanwhile waits for the next trigger.
  const std::vector<ZVMGoalPtr> goals = currentGoals;
  for (const auto& goal : goals) {
    if (!goal) continue;
    goal->Evaluate(argTrigger);
    if (!self) return;
  }
}

// Tells a deal started from a goal from an ordinary one. DealGameForGoal sets both flags; the deal
// it starts clears just wasDealStartedFromGoals, so isCurrDealFromGoals holds for that game. The
// next ordinary deal finds the one-shot flag down and clears the other too.
void Manager_ZVM_Goals::GameDealt() {
  if (!wasDealStartedFromGoals) isCurrDealFromGoals = false;
  wasDealStartedFromGoals = false;
}

void Manager_ZVM_Goals::DealGameForGoal(const ZVMGoalPtr& argGoal) {
  // Both flags go up before the deal is started, so that they are in place if GameDealt is called
  // from within it.
  isCurrDealFromGoals = true;
  wasDealStartedFromGoals = true;
  DealGameForDealDescription(argGoal ? argGoal->GetRequiredDealDescription() : nullptr);
}

// Premium goals have a counter of their own and return before the switch, so they are not also
// counted by difficulty. Their total takes both parts: with 100 experience and a bonus of 50, it
// grows by 150.
void Manager_ZVM_Goals::UpdateGoalCompletedStatistics(const ZVMGoal& goal) {
  totalXPEarnedFromGoals += goal.xpAwarded();
  if (goal.isPremiumGoal) {
    ++numPremiumGoalsWon;
    totalXPEarnedFromGoals += goal.premiumXpBonus();
    return;
  }
  switch (goal.difficulty()) {
    case GoalDifficulty::Easy:
      ++numEasyGoalsWon;
      break;
    case GoalDifficulty::Medium:
      ++numMediumGoalsWon;
      break;
    case GoalDifficulty::Hard:
      ++numHardGoalsWon;
      break;
    default:
      break;
  }
}

// Marks the goal first and pays second; the Awarded state is what keeps a later
// ProcessCompletedGoals from paying it again. Without a progression manager no experience or delta
// is added, but the goal still counts as won. A negative amount is raised to 0 before the unsigned
// cast, which would otherwise turn it into a huge number.
void Manager_ZVM_Goals::AwardGoal(const ZVMGoalPtr& goal, int32_t xp) {
  goal->SetCurrentGoalState(GoalState::Awarded);
  if (Progression::Manager_ZVM_Progression* progression =
          Progression::Manager_ZVM_Progression::instance().Get()) {
    goalsProgressionDeltas.push_back(
        progression->AddExpToPlayer(static_cast<uint32_t>(std::max(0, xp)), true));
  }
  UpdateGoalCompletedStatistics(*goal);
}

// Pays for achieved goals and queues one delta for each payment, in this order: regular goals by
// slot, the premium goal, then the bonus. Goals paid on earlier calls are counted but not paid
// again.
void Manager_ZVM_Goals::ProcessCompletedGoals() {
  const eng::ObjPtr<Manager_ZVM_Goals> self(this);
  int32_t alreadyAwarded = 0;
  int32_t newlyAwarded = 0;
  ZVMGoalPtr premiumAchieved;
  for (int32_t i = 0; i < numGoalSlots(); ++i) {
    const ZVMGoalPtr goal = currentGoals[i];
    if (!goal) continue;
    if (goal->isPremiumGoal) {
      if (goal->currentGoalState() == GoalState::Achieved) premiumAchieved = goal;
      continue;
    }
    if (goal->currentGoalState() == GoalState::Awarded ||
        goal->currentGoalState() == GoalState::AwardedAndSeen) {
      ++alreadyAwarded;
    } else if (goal->currentGoalState() == GoalState::Achieved) {
      AwardGoal(goal, goal->xpAwarded());
      if (!self) return;
      ++newlyAwarded;
    }
  }
  // The premium goal gets what its row shows, its own delta, and no part in the bonus.
  if (premiumAchieved) {
    AwardGoal(premiumAchieved, premiumAchieved->xpAwarded() + premiumAchieved->premiumXpBonus());
    if (!self) return;
  }
  // The bonus needs a full set, whether earned at once or over several calls: two goals paid
  // earlier and one now count as 2 + 1. Requiring a new award on this call keeps a later one,
  // which finds the set complete but nothing to pay, from giving the bonus twice.
  if (newlyAwarded > 0 && alreadyAwarded + newlyAwarded >= NON_PREMIUM_GOAL_SLOTS) {
    if (Progression::Manager_ZVM_Progression* progression =
            Progression::Manager_ZVM_Progression::instance().Get()) {
      goalsProgressionDeltas.push_back(
          progression->AddExpToPlayer(static_cast<uint32_t>(std::max(0, _bonusExperience)), true));
    }
    totalXPEarnedFromGoals += _bonusExperience;
    ++numTimesBonusEarned;
    onBonusCompleted.Trigger();
  }
}

void Manager_ZVM_Goals::MarkAllAwardedGoalsAsShown() {
  const eng::ObjPtr<Manager_ZVM_Goals> self(this);
  for (auto* set : {&oldGoals, &currentGoals}) {
    // Copied because the state change notifies listeners, which may alter the set while it is
    // being walked.
    const std::vector<ZVMGoalPtr> goals = *set;
    for (const auto& goal : goals) {
      if (goal && goal->currentGoalState() == GoalState::Awarded)
        goal->SetCurrentGoalState(GoalState::AwardedAndSeen);
      if (!self) return;
    }
  }
}

void Manager_ZVM_Goals::OnAppResume() {
  const eng::ObjPtr<Manager_ZVM_Goals> self(this);
  RefreshGoalsIfNeeded(false);
  // Permission can be withdrawn in the system settings while the app is in the background, so it
  // is checked again on return.
  if (self) VerifyNotificationsEligibility();
}

// The badge calls attention to old goals or to a tutorial not yet shown. It is held back while the
// new goals toast is queued, and switching animations off clears it whatever else is true.
void Manager_ZVM_Goals::UpdateGoalsButtonBadgeIfNeeded() {
  SetGoalsButtonBadged(goalAnimationsEnabled && (hasOldGoals() || !hasEverShownGoalsTutorial) &&
                       !isNewGoalsToastQueued);
}

// Counts down by frame time, so that most frames need no look at the clock. The countdown is just
// an estimate; it is worked out again from the stored refresh time after more than 10 seconds, or
// as soon as it runs out.
void Manager_ZVM_Goals::DoUpdate(KVX::KVXTimeVals argTimeVals) {
  approxSecondsToRefreshTime -= argTimeVals.deltaRealTime();
  secondsSinceLastTimeSync += argTimeVals.deltaRealTime();
  if (approxSecondsToRefreshTime <= 0.0f) {
    const eng::ObjPtr<Manager_ZVM_Goals> self(this);
    RefreshGoalsIfNeeded(false);
    if (!self) return;
  }
  if (secondsSinceLastTimeSync > 10.0f || approxSecondsToRefreshTime <= 0.0f) {
    // A tick is 100 nanoseconds, so there are 10,000,000 to a second: 36,000,000,000 ticks ahead
    // gives 3600 seconds. The subtraction is done in whole ticks, and the float comes last, when
    // the number is small enough to hold well.
    const double seconds =
        static_cast<double>(_nextGoalRefreshTime.Ticks() - KVX::KVXDateTime::Now().Ticks()) /
        10'000'000.0;
    approxSecondsToRefreshTime = static_cast<float>(seconds);
    secondsSinceLastTimeSync = 0.0f;
  }
}

void Manager_ZVM_Goals::DoFirstUpdate() {
  const eng::ObjPtr<Manager_ZVM_Goals> self(this);
  if (IsGoalsEnabled()) {
    // Refreshed before evaluating, so that a set whose day is over is not evaluated as current.
    // The badge comes last because it depends on the old goals and the queued toast that the
    // refresh leaves behind.
    RefreshGoalsIfNeeded(false);
    if (!self) return;
    EvaluateGoals(nullptr);
    if (!self) return;
    UpdateGoalsButtonBadgeIfNeeded();
    if (!self) return;
  }
  // The channel is registered ahead of RefreshNotifications, whose reminders name it by ID.
  if (KVX::KVXNotificationManager* notifications = KVX::KVXNotificationManager::instance().Get()) {
    notifications->RegisterNotificationChannel(std::make_shared<KVX::KVXNotificationChannel>(
        NOTIFICATION_CHANNEL_ID, mgd::Text("ZVM_GOALS"), mgd::Text("ZVM_DAILY_GOALS"), 2,
        GetNotificationRequestCodes()));
  }
  // Comes before RefreshNotifications: if the system blocks notifications, the setting is turned
  // off first, and the refresh then cancels the old reminders without scheduling new ones.
  VerifyNotificationsEligibility();
  if (!self) return;
  RefreshNotifications();
  // The pending deltas are not saved: awards left unshown at the last exit count as seen.
  MarkAllAwardedGoalsAsShown();
}

void Manager_ZVM_Goals::MergeNewDataFromCloud(KVX::KVXIStorageReader* newDataFromCloud,
                                              KVX::KVXIStorageReader* prevDataFromCloud) {
  (void)prevDataFromCloud;
  // Merges one way: a tutorial seen on another device counts here, but a false or missing value
  // does not bring it back on this one. Nothing else is taken from the cloud data here.
  if (newDataFromCloud != nullptr && newDataFromCloud->GetBool(mgd::kTutorialKey, false)) {
    hasEverShownGoalsTutorial = true;
  }
}

void Manager_ZVM_Goals::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  argWriter->SetBool(mgd::kNotificationsEnabledKey, goalNotificationsEnabled);
  argWriter->SetBool(mgd::kAnimationsEnabledKey, goalAnimationsEnabled);
  argWriter->SetBool(mgd::kHasEverSkippedKey, hasEverSkippedGoal);
  argWriter->SetInt("numEasyGoalsSkipped", numEasyGoalsSkipped);
  argWriter->SetInt("numMediumGoalsSkipped", numMediumGoalsSkipped);
  argWriter->SetInt("numHardGoalsSkipped", numHardGoalsSkipped);
  argWriter->SetInt("numPremiumGoalsSkipped", numPremiumGoalsSkipped);
  argWriter->SetInt("numEasyGoalsWon", numEasyGoalsWon);
  argWriter->SetInt("numMediumGoalsWon", numMediumGoalsWon);
  argWriter->SetInt("numHardGoalsWon", numHardGoalsWon);
  argWriter->SetInt("numPremiumGoalsWon", numPremiumGoalsWon);
  argWriter->SetInt("numTimesBonusEarned", numTimesBonusEarned);
  argWriter->SetInt("totalXPEarnedFromGoals", totalXPEarnedFromGoals);
  argWriter->SetBool(mgd::kTutorialKey, hasEverShownGoalsTutorial);
  argWriter->SetBool(mgd::kDealFromGoalsKey, isCurrDealFromGoals);
  argWriter->SetLong(mgd::kRefreshDateKey, _nextGoalRefreshTime.Ticks());
  if (starterGoals) argWriter->SaveMyDataWithPrefix(starterGoals.get(), mgd::kStarterPrefix);
  if (notificationPrompt)
    argWriter->SaveMyDataWithPrefix(notificationPrompt.get(), NOTIFICATION_PROMPT_KEY_PREFIX);
  for (int32_t i = 0; i < MAX_NUM_GOAL_SLOTS; ++i) {
    if (!currentGoals[i]) continue;
    // The name is what finds the template again on load, so renaming a template in the library
    // makes goals saved under the old name impossible to restore.
    argWriter->SetString(mgd::SlotTypeKey("CurrentGoals", i), currentGoals[i]->name);
    argWriter->SaveMyDataWithPrefix(currentGoals[i].get(), mgd::SlotPrefix("CurrentGoals", i));
  }
  const bool old = hasOldGoals();
  // Written even when false, so that a true from an earlier save does not make the next load look
  // for old goals.
  argWriter->SetBool(mgd::kHasOldGoalsKey, old);
  if (old) {
    for (int32_t i = 0; i < numGoalSlots(); ++i) {
      // The slot is logged and left without a type key; LoadMyData passes over such a slot and
      // still restores the others.
      if (!oldGoals[i]) {
        KVX::KVXLogger::LogError("GoalManager - SaveMyData() - OldGoal[" + std::to_string(i) +
                                 "] is null");
        continue;
      }
      argWriter->SetString(mgd::SlotTypeKey("OldGoals", i), oldGoals[i]->name);
      argWriter->SaveMyDataWithPrefix(oldGoals[i].get(), mgd::SlotPrefix("OldGoals", i));
    }
  }
  // LoadMyData makes the same test on the restored counters, so the IDs are read under the
  // condition they were written.
  if (numTotalGoalsSkipped() > 0) {
    for (int32_t i = 0; i < MAX_NUM_RECORDED_GOALS_SKIPPED; ++i)
      argWriter->SetInt(mgd::SkipKey(i), skippedGoals[i]);
  }
}

// Restores settings and counters first, even while goals are unavailable, then the skipped IDs,
// the old goals and the current ones. The skipped IDs must precede the current goals, because a
// slot that cannot be restored is rolled anew and should avoid them.
void Manager_ZVM_Goals::LoadMyData(KVX::KVXIStorageReader* argReader) {
  goalNotificationsEnabled = argReader->GetBool(mgd::kNotificationsEnabledKey, false);
  goalAnimationsEnabled = argReader->GetBool(mgd::kAnimationsEnabledKey, true);
  hasEverSkippedGoal = argReader->GetBool(mgd::kHasEverSkippedKey, false);
  numEasyGoalsSkipped = argReader->GetInt("numEasyGoalsSkipped", 0);
  numMediumGoalsSkipped = argReader->GetInt("numMediumGoalsSkipped", 0);
  numHardGoalsSkipped = argReader->GetInt("numHardGoalsSkipped", 0);
  numPremiumGoalsSkipped = argReader->GetInt("numPremiumGoalsSkipped", 0);
  numEasyGoalsWon = argReader->GetInt("numEasyGoalsWon", 0);
  numMediumGoalsWon = argReader->GetInt("numMediumGoalsWon", 0);
  numHardGoalsWon = argReader->GetInt("numHardGoalsWon", 0);
  numPremiumGoalsWon = argReader->GetInt("numPremiumGoalsWon", 0);
  numTimesBonusEarned = argReader->GetInt("numTimesBonusEarned", 0);
  totalXPEarnedFromGoals = argReader->GetInt("totalXPEarnedFromGoals", 0);
  hasEverShownGoalsTutorial = argReader->GetBool(mgd::kTutorialKey, false);
  isCurrDealFromGoals = argReader->GetBool(mgd::kDealFromGoalsKey, false);
  if (starterGoals) argReader->LoadMyDataWithPrefix(starterGoals.get(), mgd::kStarterPrefix);
  notificationPrompt = CreateDailyGoalsNotificationPromptObject();
  if (notificationPrompt)
    argReader->LoadMyDataWithPrefix(notificationPrompt.get(), NOTIFICATION_PROMPT_KEY_PREFIX);
  // Tells a first run from a saved game. With no date stored, the present moment is used, which
  // makes a refresh due at the next check; the load then stops before the current goals and leaves
  // the dealing to that refresh.
  const bool hasRefreshDate = argReader->HasKey(mgd::kRefreshDateKey);
  _nextGoalRefreshTime =
      rt::DateTime(argReader->GetLong(mgd::kRefreshDateKey, KVX::KVXDateTime::Now().Ticks()),
                   rt::DateTimeKind::Local);
  if (!IsGoalsEnabled()) return;
  if (numTotalGoalsSkipped() > 0) {
    for (int32_t i = 0; i < MAX_NUM_RECORDED_GOALS_SKIPPED; ++i)
      skippedGoals[i] = argReader->GetInt(mgd::SkipKey(i), 0);
  }
  if (argReader->GetBool(mgd::kHasOldGoalsKey, false)) {
    std::vector<ZVMGoalPtr> loaded(MAX_NUM_GOAL_SLOTS);
    // Old goals are restored as a whole or not at all: one name the library does not know drops
    // the entire set. A slot with no saved name is merely left empty.
    bool complete = true;
    for (int32_t i = 0; i < numGoalSlots() && complete; ++i) {
      const std::string key = mgd::SlotTypeKey("OldGoals", i);
      if (!argReader->HasKey(key)) continue;
      const rt::NStr name = argReader->GetString(key, std::string());
      ZVMGoalPtr goal =
          _goalLibrary ? _goalLibrary->CreateGoalInstanceForName(name.Value()) : nullptr;
      if (!goal) {
        complete = false;
        break;
      }
      argReader->LoadMyDataWithPrefix(goal.get(), mgd::SlotPrefix("OldGoals", i));
      loaded[i] = std::move(goal);
    }
    oldGoals = complete ? std::move(loaded) : std::vector<ZVMGoalPtr>(MAX_NUM_GOAL_SLOTS);
  }
  if (!hasRefreshDate) return;
  for (int32_t i = 0; i < numGoalSlots(); ++i) {
    const std::string key = mgd::SlotTypeKey("CurrentGoals", i);
    const rt::NStr name = argReader->GetString(key, std::string());
    // An empty name means the slot held no goal when saved. It is not looked up, and takes the
    // same path as a name the library no longer has.
    ZVMGoalPtr goal = _goalLibrary && !name.Value().empty()
                          ? _goalLibrary->CreateGoalInstanceForName(name.Value())
                          : nullptr;
    if (goal) {
      argReader->LoadMyDataWithPrefix(goal.get(), mgd::SlotPrefix("CurrentGoals", i));
    } else {
      // Fills the gap with a new goal, so one lost template does not cost the player the slot. It
      // starts in progress, while a restored goal takes its state from its saved data.
      goal = RollGoalForIndex(i);
      if (goal) goal->SetCurrentGoalState(GoalState::InProgress);
    }
    currentGoals[i] = goal;
    ListenTo(goal);
  }
}

// Reminders.

void Manager_ZVM_Goals::ScheduleLocalNotificationsIfNeeded() {
  if (!goalNotificationsEnabled || !IsGoalsEnabled()) return;
  KVX::KVXNotificationManager* notifications = KVX::KVXNotificationManager::instance().Get();
  if (notifications == nullptr) return;
  const std::vector<int32_t> codes = GetNotificationRequestCodes();
  // Reminders count from the day the present goals began, not from today's date. Before the
  // refresh hour on the 10th, the next refresh is on the 10th and the base is the 9th; after it,
  // the next is on the 11th and the base is the 10th. A reminder set for day 1 then falls on the
  // 10th or the 11th.
  const rt::DateTime base = GetNextRefreshDate().AddDays(-1).Date().AddHours(notificationHour);
  KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get();
  const std::string appTitle = app != nullptr ? app->GetAppTitle() : std::string();
  // Days, request codes and body texts are matched by position, so they must be kept in the same
  // order. The loop stops at the shorter of the days and the codes.
  for (std::size_t i = 0; i < std::size(NOTIFICATION_DAYS) && i < codes.size(); ++i) {
    auto notification = std::make_shared<KVX::KVXNotification>(
        codes[i], -1, NOTIFICATION_CHANNEL_ID, mgd::Text("ZVM_DAILY_CHALLENGE_NOTIFICATION_TITLE"),
        KVX::Localization::LocStringExtentions::Format(
            KVX::Localization::LocKeyFromName(NOTIFICATION_DAY_BODY_KEYS[i]), appTitle),
        base.AddDays(NOTIFICATION_DAYS[i]), KVX::KVXNotificationManager::DefaultSmallIconName,
        notifications->DefaultIconName(), mgd::Text("ZVM_DAILY_CHALLENGE_NOTIFICATION_ACTION"), 1,
        KVX::KVXNotification::RepeatInterval::NoRepeat,
        std::map<std::string, std::string>{{NOTIFICATION_FLAG, "true"}});
    notifications->ScheduleLocalNotification(notification);
  }
}

// Cancels by the fixed request codes, then schedules afresh, which prevents reminders from piling
// up. With the setting off the second step does nothing, so this call is also how turning
// reminders off takes effect.
void Manager_ZVM_Goals::RefreshNotifications() {
  if (KVX::KVXNotificationManager* notifications = KVX::KVXNotificationManager::instance().Get()) {
    notifications->CancelLocalNotifications(GetNotificationRequestCodes());
  }
  ScheduleLocalNotificationsIfNeeded();
}

// Works in one direction: it turns the setting off when the system does not allow notifications,
// but does not turn it on when it does. The settings menu is redrawn so that its switch matches.
void Manager_ZVM_Goals::VerifyNotificationsEligibility() {
  KVX::KVXNotificationManager* notifications = KVX::KVXNotificationManager::instance().Get();
  if (notifications == nullptr || notifications->localNotificationsEnabled() ||
      !goalNotificationsEnabled)
    return;
  goalNotificationsEnabled = false;
  if (Shell::Manager_ZVM_Standard_UI* ui = mgd::StandardUI()) ui->RefreshSettingsMenu();
}

// Turning on goes through the permission request, so the setting may still be off when this
// returns. Turning off needs no permission and happens at once.
void Manager_ZVM_Goals::SetGoalNotificationsEnabled(bool argEnabled) {
  if (argEnabled) {
    EnableDailyGoalNotifications(nullptr, true);
    return;
  }
  goalNotificationsEnabled = false;
  RefreshNotifications();
}

void Manager_ZVM_Goals::DoSetGoalNotificationsEnabled(bool argEnabled) {
  goalNotificationsEnabled = argEnabled;
  RefreshNotifications();
}

// Asks for permission if the caller wants it respected; otherwise it goes on as if it had been
// granted. With no notification manager to ask, the answer counts as a refusal, which leads to the
// prompt.
void Manager_ZVM_Goals::EnableDailyGoalNotifications(std::function<void(bool)> argCallback,
                                                     bool argOnlyEnableIfPermissionGranted) {
  KVX::KVXNotificationManager* notifications = KVX::KVXNotificationManager::instance().Get();
  if (!argOnlyEnableIfPermissionGranted) {
    ContinueEnablingNotifications(argCallback, true);
    return;
  }
  if (notifications == nullptr) {
    ContinueEnablingNotifications(argCallback, false);
    return;
  }
  // The answer may come after this manager is gone: it then only reaches the callback.
  std::weak_ptr<bool> alive = alive_;
  Manager_ZVM_Goals* self = this;
  notifications->RegisterForLocalNotifications([alive, self, argCallback](bool answer) {
    const auto live = alive.lock();
    if (!live || !*live) {
      if (argCallback) argCallback(false);
      return;
    }
    self->ContinueEnablingNotifications(argCallback, answer);
  });
}

void Manager_ZVM_Goals::ContinueEnablingNotifications(const std::function<void(bool)>& callback,
                                                      bool answer) {
  // Already on: nothing is changed or prompted, and the callback is given the answer as it came.
  if (goalNotificationsEnabled) {
    if (callback) callback(answer);
    return;
  }
  if (answer) {
    DoSetGoalNotificationsEnabled(true);
    if (callback) callback(true);
    return;
  }
  // After a refusal the player is sent to the prompt, and the callback gets false once that is
  // dismissed, or straight away if no box can be shown.
  ShowOpenOSNotificationPagePrompt([callback] {
    if (callback) callback(false);
  });
}

void Manager_ZVM_Goals::ShowOpenOSNotificationPagePrompt(std::function<void()> argCallback) {
  Shell::Manager_ZVM_Standard_UI* ui = mgd::StandardUI();
  Shell::Controller_ZVM_Message_Box* box = ui != nullptr ? ui->CreateMessageBox() : nullptr;
  if (box == nullptr) {
    if (argCallback) argCallback();
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  Manager_ZVM_Goals* self = this;
  box->SetTitle(mgd::Text("ZVM_ALLOW_NOTIFICATIONS_TITLE"))
      .SetMainText(mgd::Text("ZVM_ALLOW_NOTIFICATIONS_MESSAGE"))
      .SetImage(std::string("Warning_img_messagebox"))
      .SetButton1(
          mgd::Text("ZVM_NO_THANKS"),
          [] {
            // The player's tap may have moved the switch in the menu; redrawing it shows the
            // setting as it really is, still off.
            if (Shell::Manager_ZVM_Standard_UI* standard = mgd::StandardUI())
              standard->RefreshSettingsMenu();
          },
          Shell::ButtonColor::Red)
      .SetButton2(
          mgd::Text("ZVM_YES"),
          [alive, self] {
            const auto live = alive.lock();
            // The setting goes on before the player has granted anything in the system page. If
            // permission is still missing on return, OnAppResume leads to
            // VerifyNotificationsEligibility, which turns it off again.
            if (live && *live) self->DoSetGoalNotificationsEnabled(true);
            if (KVX::KVXNotificationManager* notifications =
                    KVX::KVXNotificationManager::instance().Get()) {
              notifications->OpenNotificationSettingsPage();
            }
          },
          Shell::ButtonColor::Green)
      .SetOnDismissedAction([callback = std::move(argCallback)] {
        if (callback) callback();
      });
  ui->ShowView(box);
}

// Settings and toasts.

void Manager_ZVM_Goals::SetGoalAnimationsEnabled(bool argEnabled) {
  // Set before the badge is updated, since UpdateGoalsButtonBadgeIfNeeded reads it to decide that
  // the badge must go. Turning animations on just raises the event; badge and toasts are left as
  // they are.
  goalAnimationsEnabled = argEnabled;
  const eng::ObjPtr<Manager_ZVM_Goals> self(this);
  if (!argEnabled) {
    UpdateGoalsButtonBadgeIfNeeded();
    if (!self) return;
    DismissGoalToasts();
    if (!self) return;
  }
  animationsToggled.Trigger(argEnabled);
}

// OnCreate has already added this handler, so use this call first and EnableNewGoalsToast
// afterwards to put it back, keeping the two paired.
void Manager_ZVM_Goals::PreventNewGoalsToast() {
  onNewGoalsReady -= rt::Bind(this, &Manager_ZVM_Goals::OnNewGoalsReadyForToast);
}

void Manager_ZVM_Goals::EnableNewGoalsToast() {
  onNewGoalsReady += rt::Bind(this, &Manager_ZVM_Goals::OnNewGoalsReadyForToast);
}

void Manager_ZVM_Goals::OnNewGoalsReadyForToast() {
  if (!goalAnimationsEnabled) return;
  const float delay = KVX::KVXAppSessionInfo::isFreshInstall ? NEW_GOALS_TOAST_DELAY_FRESH_INSTALL
                                                             : NEW_GOALS_TOAST_DELAY;
  // A second set arriving before the toast is shown restarts the wait, so that two timers do not
  // announce new goals one after the other.
  if (newGoalsToastTimer_) newGoalsToastTimer_->Stop();
  newGoalsToastTimer_ = std::make_shared<KVX::KVXCountdownTimer>(
      delay, rt::Bind(this, &Manager_ZVM_Goals::ShowNewGoalsToast));
  newGoalsToastTimer_->Start();
  isNewGoalsToastQueued = true;
}

// Runs when the delay is over. The queued flag holds back the badge, so each way out must lower
// it: no toast system, a toast that is refused, or the toast's own last callback.
void Manager_ZVM_Goals::ShowNewGoalsToast(KVX::KVXTimerBase* timer) {
  (void)timer;
  Shell::Manager_ZVM_Standard_UI* ui = mgd::StandardUI();
  if (ui == nullptr || ui->toastSystem() == nullptr) {
    isNewGoalsToastQueued = false;
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  Manager_ZVM_Goals* self = this;
  auto live = [alive] {
    const auto flag = alive.lock();
    return flag && *flag;
  };
  auto config = std::make_shared<Config_ZVM_New_Goals_Toast>(
      mgd::Text("ZVM_NEW_GOALS_TOAST"), uiCheckmarkCallback ? uiCheckmarkCallback() : nullptr,
      nullptr, TOAST_SHOW_TIME,
      [live, self] {
        if (live()) self->onToastTapped.Trigger();
      },
      [live, self] {
        if (live()) self->OnNewGoalsToastDismissed();
      },
      true,
      [live, self] {
        if (live()) self->isNewGoalsToastQueued = false;
      });
  config->canBeDismissedEarly = false;
  if (!ui->toastSystem()->EnqueueToast(config)) isNewGoalsToastQueued = false;
}

// Builds the toast from the goal's slot, which gives both its text and its number: slot 2 is shown
// as 3. The goal passed in serves to find that slot; the toast itself gets the pointer stored
// there.
void Manager_ZVM_Goals::OnGoalAchievedForToast(ZVMGoal* goal) {
  if (goal == nullptr || !ShouldShowGoalsProgressToast(*goal)) return;
  Shell::Manager_ZVM_Standard_UI* ui = mgd::StandardUI();
  if (ui == nullptr || ui->toastSystem() == nullptr) return;
  // A goal no longer among the current ones (replaced while its toast waited) shows as the
  // second slot's.
  int32_t slot = 1;
  for (int32_t i = 0; i < MAX_NUM_GOAL_SLOTS; ++i) {
    if (currentGoals[i].get() == goal) {
      slot = i;
      break;
    }
  }
  std::weak_ptr<bool> alive = alive_;
  Manager_ZVM_Goals* self = this;
  auto config = std::make_shared<Config_ZVM_Goals_Progress_Toast>(
      GetGoalProgressToastTextForIndex(slot), slot + 1, currentGoals[slot], TOAST_SHOW_TIME,
      [alive, self] {
        const auto live = alive.lock();
        if (live && *live) self->onToastTapped.Trigger();
      },
      nullptr,
      [alive, self] {
        const auto live = alive.lock();
        // The audio hooks are looked up when the callback runs, not when the toast is queued, so
        // hooks that are missing or have been removed by then just leave the toast silent.
        if (!live || !*live || !self->_audioHooks || !self->_audioHooks->progressToast) return;
        if (KVX::Audio::KVXAudioManager* audio = KVX::Audio::KVXAudioManager::instance().Get()) {
          audio->PlayAudioHook(self->_audioHooks->progressToast, nullptr, 0.0f, 1);
        }
      });
  config->canBeDismissedEarly = false;
  ui->toastSystem()->EnqueueToast(config);
}

}  // namespace ZVM::Goals
