/*
 * Runs the life of one goal: judges game events against its stats, moves its state, and turns the
 * stats into progress figures, text, an image and saved data. Events enter through Evaluate, which
 * asks the stats in list order and takes an InProgress goal to Achieved through
 * SetCurrentGoalState, the one place here that raises onGoalStateChanged. Progress and description
 * are worked out from the stats on each call, with nothing cached in the goal. Saved stat data is
 * tied to list position, so the stats must be in place, in the same order, before LoadMyData runs.
 */
#include "meta/progression/goals/zvm_goal.h"

#include <algorithm>

#include "engine/runtime/format.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "framework/services/localization/kvx_localization.h"
#include "meta/progression/goals/description_zvm_deal.h"

namespace ZVM::Goals {

namespace zvm_goal_detail {

// Index 2 gives "STAT2.", the form STAT_SERIALIZE_PREFIX describes. Saving and loading both build
// their prefix here, so a change makes existing stat data unreadable.
std::string StatPrefix(std::size_t index) {
  return "STAT" + std::to_string(index) + ".";
}

}  // namespace zvm_goal_detail

const char* GoalStateName(ZVMGoal::GoalState state) {
  switch (state) {
    case ZVMGoal::GoalState::New:
      return "New";
    case ZVMGoal::GoalState::InProgress:
      return "InProgress";
    case ZVMGoal::GoalState::Achieved:
      return "Achieved";
    case ZVMGoal::GoalState::Awarded:
      return "Awarded";
    case ZVMGoal::GoalState::AwardedAndSeen:
      return "AwardedAndSeen";
  }
  // Reached only by a number outside the enum. The switch has no default, which lets a compiler
  // warn when a new state is not named.
  return "Unknown";
}

const char* GoalDifficultyName(ZVMGoal::GoalDifficulty difficulty) {
  switch (difficulty) {
    case ZVMGoal::GoalDifficulty::Easy:
      return "Easy";
    case ZVMGoal::GoalDifficulty::Medium:
      return "Medium";
    case ZVMGoal::GoalDifficulty::Hard:
      return "Hard";
    case ZVMGoal::GoalDifficulty::Any:
      return "Any";
  }
  return "Unknown";
}

// A copy starts without listeners: they belong to the goal they subscribed to.
ZVMGoal::ZVMGoal(const ZVMGoal& other)
    : KVX::KVXIWeightedItem(other),
      KVX::KVXISaveable(other),
      std::enable_shared_from_this<ZVMGoal>(),
      name(other.name),
      isEased(other.isEased),
      numGamesStartedWhileInProgress(other.numGamesStartedWhileInProgress),
      stats(other.stats),
      _goalID(other._goalID),
      displayFormatString(other.displayFormatString),
      _difficulty(other._difficulty),
      _gamesUntilAvailable(other._gamesUntilAvailable),
      _minExpRequired(other._minExpRequired),
      _maxExpRequired(other._maxExpRequired),
      _weight(other._weight),
      _xpAwarded(other._xpAwarded),
      _premiumXpBonus(other._premiumXpBonus),
      _onlyEvaluateOnGameOver(other._onlyEvaluateOnGameOver),
      _onlyEvaluatePostMovePerformed(other._onlyEvaluatePostMovePerformed),
      _showProgressBar(other._showProgressBar),
      _canBePremiumGoal(other._canBePremiumGoal),
      isPremiumGoal(other.isPremiumGoal),
      _runtimeInstance(other._runtimeInstance),
      _curGoalState(other._curGoalState) {}

ZVMGoal::~ZVMGoal() {
  onGoalStateChanged.ClearAll();
}

std::string ZVMGoal::ToString() const {
  return "ZVMGoal Name: " + name + " RuntimeInstance: " + (_runtimeInstance ? "True" : "False") +
         " Status: " + GoalStateName(_curGoalState);
}

// The new state is stored before the listeners run, so they read it from currentGoalState. No
// order is enforced: any state can follow any other. The hold on the goal works only when a
// shared_ptr owns it; otherwise the lock is null and nothing is held.
void ZVMGoal::SetCurrentGoalState(GoalState value) {
  if (value == _curGoalState) return;
  _curGoalState = value;
  // A listener may drop the last owner of this goal.
  std::shared_ptr<ZVMGoal> keepAlive = weak_from_this().lock();
  onGoalStateChanged.Trigger(this);
}

void ZVMGoal::Evaluate(const Trigger_ZVM_Goal* trigger) {
  const bool dealt = IsTrigger<Dealt_ZVM_Goal_Trigger_Game>(trigger);
  // Counted before the state check below, so a goal that is Achieved but not yet Awarded still
  // counts deals. The count starts at 1: after two deals it is 3.
  if (dealt && (_curGoalState == GoalState::InProgress || _curGoalState == GoalState::Achieved)) {
    ++numGamesStartedWhileInProgress;
  }
  if (_curGoalState != GoalState::InProgress) return;
  const bool gameOver = IsTrigger<Over_ZVM_Goal_Trigger_Game>(trigger);
  if (_onlyEvaluateOnGameOver && !gameOver) return;
  // Copied: a stat's evaluation never changes the list, but the goal may be replaced meanwhile.
  const auto statsNow = stats;
  // Stays true when there are no stats or only absent ones, so such a goal is Achieved on its
  // first evaluation that gets this far.
  bool all = true;
  for (const auto& stat : statsNow) {
    if (!stat) continue;
    // The first unsatisfied stat ends the walk, so the stats after it do not see this trigger.
    if (!stat->Evaluate(trigger)) {
      all = false;
      break;
    }
  }
  if (all) {
    // Listeners run inside this call and may release the goal, so nothing after it may touch a
    // member.
    SetCurrentGoalState(GoalState::Achieved);
    return;
  }
  // Only a goal that is still unfinished tells its stats that the game has ended, and only after
  // they have been evaluated on that same event.
  if (gameOver) {
    for (const auto& stat : statsNow) {
      if (stat) stat->HandleGameOver();
    }
  }
}

// Unlike Evaluate, this does not look at the goal's state: the stats are told of the deal even
// when the goal is New or Awarded.
void ZVMGoal::ProcessGameDealt() {
  for (const auto& stat : stats) {
    if (stat) stat->EvaluateGameDealt();
  }
}

// Only the stats go back; the goal's state and numGamesStartedWhileInProgress keep their values.
void ZVMGoal::ResetGoalStats() {
  for (const auto& stat : stats) {
    if (stat) stat->ResetProgress();
  }
}

bool ZVMGoal::AreAnyStatsFailed() const {
  return std::any_of(stats.begin(), stats.end(), [](const auto& s) { return s && s->IsFailed(); });
}

// The first stat that offers itself for goal progress supplies the figure; later ones are ignored.
// With that stat at 3 of 5, an InProgress goal gives 3 and an Awarded one gives 5, or 3 again if
// alwaysReturnCurValue is set. Once the goal is achieved, the maximum keeps the bar full whatever
// the stat says later.
int32_t ZVMGoal::GetProgressCurValue(bool alwaysReturnCurValue) const {
  for (const auto& stat : stats) {
    if (!stat || !stat->ShouldUseForGoalProgress()) continue;
    if (_curGoalState == GoalState::New || _curGoalState == GoalState::InProgress ||
        alwaysReturnCurValue) {
      return stat->GetGoalStatCurrentProgress();
    }
    return stat->GetGoalStatMaxProgress();
  }
  // Without a progress stat the goal counts as 0 or 1 out of 1, matching GetProgressMaxValue. The
  // comparison relies on Achieved, Awarded and AwardedAndSeen having the highest numbers in the
  // enum.
  if (static_cast<int32_t>(_curGoalState) >= static_cast<int32_t>(GoalState::Achieved)) return 1;
  const bool allAchieved =
      std::all_of(stats.begin(), stats.end(), [](const auto& s) { return !s || s->IsAchieved(); });
  return allAchieved ? 1 : 0;
}

// Must pick its stat by the same rule as GetProgressCurValue, or the two figures would come from
// different stats.
int32_t ZVMGoal::GetProgressMaxValue() const {
  for (const auto& stat : stats) {
    if (stat && stat->ShouldUseForGoalProgress()) return stat->GetGoalStatMaxProgress();
  }
  return 1;
}

bool ZVMGoal::HasActiveProgress() const {
  // The state test matters when the progress stat's maximum is 0: an Achieved goal is still
  // reported as active.
  return GetProgressCurValue(false) > 0 || _curGoalState == GoalState::Achieved;
}

std::string ZVMGoal::GetGoalDisplayDescription(bool getDescriptionForAnalytics) const {
  // The stats append their values in list order, and the format string refers to them by position,
  // so reordering stats shifts the values in the text.
  std::vector<std::string> params;
  for (const auto& stat : stats) {
    if (!stat) continue;
    if (getDescriptionForAnalytics) {
      stat->GetDescriptionFormatParamsForAnalytics(params);
    } else {
      stat->GetDescriptionFormatParams(params);
    }
  }
  std::vector<rt::FormatArg> args;
  args.reserve(params.size());
  // Started only when params is complete: growing the vector could move the strings while an
  // argument still refers to one.
  for (const auto& p : params) args.push_back(rt::MakeFormatArg(p));
  const std::string text = KVX::Localization::LocStringExtentions::Get(displayFormatString);
  return KVX::Localization::FormatTranslation(*KVX::Localization::KVXLocalization::currentCulture(),
                                              text, args.data(), args.size());
}

std::string ZVMGoal::GetDisplayFormatForExporting() const {
  std::string text = KVX::Localization::LocStringExtentions::GetEnglish(displayFormatString);
  // Every comma goes, including those inside numbers: "Win 1,000 games" becomes "Win 1000 games".
  // Placeholders stay unfilled.
  std::erase(text, ',');
  return text;
}

void ZVMGoal::GetInspectorStringParameters(std::vector<std::string>& argList) const {
  for (const auto& stat : stats) {
    if (stat) stat->GetStringEditorDisplayParameters(argList);
  }
}

void ZVMGoal::DetermineDynamicStatContent() {
  for (const auto& stat : stats) {
    if (stat) stat->DetermineDynamicGoalInfo();
  }
}

bool ZVMGoal::HasImage() const {
  return std::any_of(stats.begin(), stats.end(), [](const auto& s) { return s && s->HasImage(); });
}

std::shared_ptr<eng::Texture2D> ZVMGoal::GetImage() const {
  for (const auto& stat : stats) {
    if (stat && stat->HasImage()) return stat->GetImage();
  }
  return nullptr;
}

void ZVMGoal::CleanUpImageData() {
  for (const auto& stat : stats) {
    if (stat) stat->CleanUpImageData();
  }
}

// Combines what the stats require of the deal. A stat without a description changes nothing, the
// first one found is taken as it is, and each later one is merged into it. The result is null when
// no stat requires anything.
std::shared_ptr<Shell::Description_ZVM_Deal> ZVMGoal::GetRequiredDealDescription() const {
  std::shared_ptr<Shell::Description_ZVM_Deal> kept;
  bool obtained = false;
  for (const auto& stat : stats) {
    if (!stat) continue;
    std::shared_ptr<Shell::Description_ZVM_Deal> next = stat->GetRequiredDealDescription();
    if (!obtained) {
      kept = std::move(next);
      obtained = true;
    } else if (kept && next) {
      kept = kept->MergedWith(*next);
    } else if (!kept && next) {
      kept = std::move(next);
    }
  }
  return kept;
}

// Returns whether the goal may be premium, not whether the flag changed: a second call also
// returns true. A refusal leaves isPremiumGoal as it was.
bool ZVMGoal::MarkGoalAsPremium() {
  if (_canBePremiumGoal) isPremiumGoal = true;
  return _canBePremiumGoal;
}

bool ZVMGoal::isProgressive() const {
  return std::any_of(stats.begin(), stats.end(),
                     [](const auto& s) { return s && s->isProgressive(); });
}

void ZVMGoal::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  if (!_runtimeInstance) {
    KVX::KVXLogger::LogWarning("SaveMyData was called on a Goal asset (" + name +
                               ") and not on a runtime instance. This is not allowed.");
    return;
  }
  argWriter->SetInt(GOAL_STATUS, static_cast<int32_t>(_curGoalState));
  argWriter->SetBool(GOAL_EASED, isEased);
  argWriter->SetInt(NUM_GAMES_STARTED_WHILE_IN_PROGRESS_KEY, numGamesStartedWhileInProgress);
  argWriter->SetBool(IS_PREMIUM_GOAL, isPremiumGoal);
  // Absent stats and those without save data are skipped but still use up their index: with
  // stats[1] absent, stats[2] is written under "STAT2.".
  for (std::size_t i = 0; i < stats.size(); ++i) {
    if (stats[i] && stats[i]->HasSaveData())
      argWriter->SaveMyDataWithPrefix(stats[i].get(), zvm_goal_detail::StatPrefix(i));
  }
}

void ZVMGoal::LoadMyData(KVX::KVXIStorageReader* argReader) {
  if (!_runtimeInstance) {
    KVX::KVXLogger::LogWarning("LoadMyData was called on a Goal asset (" + name +
                               ") and not on a runtime instance. This is not allowed.");
    return;
  }
  // Written straight to the field, so loading raises no onGoalStateChanged. A save without a
  // status loads as InProgress, not as the New of a fresh goal.
  _curGoalState = static_cast<GoalState>(
      argReader->GetInt(GOAL_STATUS, static_cast<int32_t>(GoalState::InProgress)));
  isEased = argReader->GetBool(GOAL_EASED, false);
  // The fallback of 1 matches the field's initial value.
  numGamesStartedWhileInProgress = argReader->GetInt(NUM_GAMES_STARTED_WHILE_IN_PROGRESS_KEY, 1);
  isPremiumGoal = argReader->GetBool(IS_PREMIUM_GOAL, false);
  for (std::size_t i = 0; i < stats.size(); ++i) {
    if (stats[i] && stats[i]->HasSaveData())
      argReader->LoadMyDataWithPrefix(stats[i].get(), zvm_goal_detail::StatPrefix(i));
  }
}

}  // namespace ZVM::Goals
