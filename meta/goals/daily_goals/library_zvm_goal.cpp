/*
 * Picks goal templates and turns them into runtime goals. Random picks filter _allGoals and then
 * draw by weight, lookups by name also search the starter lists, and the starter controller walks
 * its lists in order with one saved index per difficulty. All of these end in
 * CreateRuntimeGoalFromTemplate, so callers get a copy with its own stats and the templates keep
 * no progress.
 */
#include "meta/goals/daily_goals/library_zvm_goal.h"

#include <algorithm>
#include <string_view>

#include "framework/core/base/kvx_logger.h"
#include "framework/core/collections/kvx_time_seed.h"
#include "framework/core/storage/kvx_storage_interfaces.h"

namespace ZVM::Goals {

namespace library_zvm_goal_detail {

std::string WithoutClone(std::string text) {
  static constexpr std::string_view kClone = "(Clone)";
  // The search restarts from the beginning after each removal, so repeated suffixes from copies of
  // copies all go.
  for (std::size_t at = text.find(kClone); at != std::string::npos; at = text.find(kClone))
    text.erase(at, kClone.size());
  return text;
}

}  // namespace library_zvm_goal_detail

rt::Random& Library_ZVM_Goal::Generator() {
  // Seeded from the time on first use and then kept, so later draws continue one sequence.
  if (!random_) random_.emplace(KVX::TimeSeed());
  return *random_;
}

ZVMGoalPtr Library_ZVM_Goal::CreateRandomGoal(ZVMGoal::GoalDifficulty argDifficulty,
                                              int32_t argNumGamesPlayed,
                                              uint32_t argPlayerExperience,
                                              const std::vector<int32_t>* argExcludeGoalIDs,
                                              bool argPremium) {
  return CreateRandomGoal([&](const ZVMGoal& goal) {
    if (IsGoalExcluded(goal, argExcludeGoalIDs)) return false;
    // For a premium goal the premium test takes the place of the difficulty test, and
    // argDifficulty is ignored.
    if (argPremium ? !CanBePremiumGoal(goal) : !MatchesRequiredDifficulty(goal, argDifficulty))
      return false;
    return AreAllAdditionalRequirementsMet(goal) &&
           HasPlayedRequiredNumberOfGames(goal, argNumGamesPlayed) &&
           HasRequiredXP(goal, argPlayerExperience) && IsGoalValidForSettings(goal);
  });
}

// Draws in proportion to weight, with negative weights counted as 0. For weights 2, 0 and 3 the
// total is 5: a draw of 3 passes the first and becomes 1, passes the second, and picks the third
// because 3 > 1. Draws 0 and 1 pick the first, and the second is never picked. Returns null if no
// goal fits the filter.
ZVMGoalPtr Library_ZVM_Goal::CreateRandomGoal(const Filter& filter) {
  const std::vector<ZVMGoalPtr> candidates = GetGoalsForFilter(filter);
  if (candidates.empty()) return nullptr;
  int64_t total = 0;
  for (const auto& c : candidates) total += std::max(0, c->weight());
  // When no candidate has a positive weight there is nothing to draw from, so the first one is
  // taken.
  if (total <= 0) return CreateRuntimeGoalFromTemplate(*candidates.front());
  // The sum is kept in 64 bits so that large weights cannot overflow it, and is capped to the
  // 32-bit range the generator takes.
  int64_t r = Generator().Next(static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
  for (const auto& c : candidates) {
    const int64_t w = std::max(0, c->weight());
    if (w > r) return CreateRuntimeGoalFromTemplate(*c);
    r -= w;
  }
  return CreateRuntimeGoalFromTemplate(*candidates.back());
}

std::vector<ZVMGoalPtr> Library_ZVM_Goal::GetGoalsForFilter(const Filter& filter) const {
  std::vector<ZVMGoalPtr> out;
  for (const auto& goal : _allGoals) {
    if (goal && filter(*goal)) out.push_back(goal);
  }
  return out;
}

bool Library_ZVM_Goal::IsGoalExcluded(const ZVMGoal& goal, const std::vector<int32_t>* ids) {
  return ids != nullptr && std::find(ids->begin(), ids->end(), goal.goalID()) != ids->end();
}

// An empty stat slot does not block a goal here; it is reported and dropped when the runtime copy
// is made.
bool Library_ZVM_Goal::AreAllAdditionalRequirementsMet(const ZVMGoal& goal) {
  return std::all_of(goal.stats.begin(), goal.stats.end(),
                     [](const auto& s) { return !s || s->RequirementsForAllowingGoalMet(); });
}

bool Library_ZVM_Goal::HasRequiredXP(const ZVMGoal& goal, uint32_t experience) {
  // A negative minimum or a maximum below 1 switches off the whole range, not just that bound: a
  // minimum of 5 with a maximum of 0 admits an experience of 2. It also keeps negative numbers out
  // of the unsigned casts below, where they would become huge. Otherwise both bounds are
  // inclusive.
  if (goal._minExpRequired < 0 || goal._maxExpRequired < 1) return true;
  return experience >= static_cast<uint32_t>(goal._minExpRequired) &&
         experience <= static_cast<uint32_t>(goal._maxExpRequired);
}

// The first match wins, with the general pool before the starter lists, and easy before medium
// before hard. A name used twice therefore never reaches the later template.
ZVMGoalPtr Library_ZVM_Goal::CreateGoalInstanceForName(const std::string& name) const {
  ZVMGoalPtr goal;
  if (TryCreateGoalInstanceForMatchingTemplate(_allGoals, name, goal)) return goal;
  if (starterGoals) {
    if (TryCreateGoalInstanceForMatchingTemplate(starterGoals->easyGoals, name, goal)) return goal;
    if (TryCreateGoalInstanceForMatchingTemplate(starterGoals->mediumGoals, name, goal))
      return goal;
    if (TryCreateGoalInstanceForMatchingTemplate(starterGoals->hardGoals, name, goal)) return goal;
  }
  return nullptr;
}

bool Library_ZVM_Goal::TryCreateGoalInstanceForMatchingTemplate(
    const std::vector<ZVMGoalPtr>& templates, const std::string& name, ZVMGoalPtr& outGoal) {
  for (const auto& t : templates) {
    if (t && t->name == name) {
      outGoal = CreateRuntimeGoalFromTemplate(*t);
      return true;
    }
  }
  return false;
}

ZVMGoalPtr Library_ZVM_Goal::CreateRuntimeGoalFromTemplate(const ZVMGoal& goalTemplate) {
  ZVMGoalPtr copy = goalTemplate.Clone();
  copy->name = library_zvm_goal_detail::WithoutClone(copy->name);
  copy->SetRuntimeInstance(true);
  std::vector<std::shared_ptr<Base_ZVM_Goal_Stat>> statCopies;
  // Each stat is cloned separately and the list replaced as a whole, so the runtime goal counts in
  // its own stats. An empty slot is logged with its template index and left out, so later stats
  // move up in the copy.
  for (std::size_t i = 0; i < goalTemplate.stats.size(); ++i) {
    const auto& stat = goalTemplate.stats[i];
    if (!stat) {
      KVX::KVXLogger::LogError(
          "Goal Stat MISSING! stat[" + std::to_string(i) + "] on goal \"" + copy->name +
          "\" - please make sure the object is configured correctly and is not missing any "
          "references.");
      continue;
    }
    auto statCopy = stat->Clone();
    statCopy->name = library_zvm_goal_detail::WithoutClone(statCopy->name);
    statCopy->SetRuntimeInstance(true);
    statCopies.push_back(std::move(statCopy));
  }
  copy->stats = std::move(statCopies);
  // Both calls work on the goal's stats, so they come after the copies are installed, and the
  // reset comes last so the goal starts without progress.
  copy->DetermineDynamicStatContent();
  copy->ResetGoalStats();
  return copy;
}

int32_t Controller_ZVM_Starter_Goals::NextGoalForDifficulty(
    ZVMGoal::GoalDifficulty difficulty) const {
  switch (difficulty) {
    case ZVMGoal::GoalDifficulty::Easy:
      return nextEasyGoal;
    case ZVMGoal::GoalDifficulty::Medium:
      return nextMediumGoal;
    case ZVMGoal::GoalDifficulty::Hard:
      return nextHardGoal;
    default:
      KVX::KVXLogger::LogError(
          "Library_ZVM_Starter_Goal.nextGoalForDifficulty passed invalid difficulty");
      // The largest index makes GetNextGoal take the difficulty as used up and return null.
      return std::numeric_limits<int32_t>::max();
  }
}

bool Controller_ZVM_Starter_Goals::HasAnyRemainingGoals() const {
  const int32_t n = numGoalsPerDifficulty();
  return nextEasyGoal < n || nextMediumGoal < n || nextHardGoal < n;
}

const std::vector<ZVMGoalPtr>* Controller_ZVM_Starter_Goals::GetDataArrayForDifficulty(
    ZVMGoal::GoalDifficulty difficulty) const {
  switch (difficulty) {
    case ZVMGoal::GoalDifficulty::Easy:
      return &data->easyGoals;
    case ZVMGoal::GoalDifficulty::Medium:
      return &data->mediumGoals;
    case ZVMGoal::GoalDifficulty::Hard:
      return &data->hardGoals;
    default:
      KVX::KVXLogger::LogError(
          "Library_ZVM_Starter_Goal.GetDataArrayForDifficulty passed invalid difficulty");
      return nullptr;
  }
}

void Controller_ZVM_Starter_Goals::IncrementNextGoalForDifficulty(
    ZVMGoal::GoalDifficulty difficulty) {
  switch (difficulty) {
    case ZVMGoal::GoalDifficulty::Easy:
      ++nextEasyGoal;
      break;
    case ZVMGoal::GoalDifficulty::Medium:
      ++nextMediumGoal;
      break;
    case ZVMGoal::GoalDifficulty::Hard:
      ++nextHardGoal;
      break;
    default:
      KVX::KVXLogger::LogError("Library_ZVM_Starter_Goal.GetNextGoal passed invalid difficulty");
      break;
  }
}

ZVMGoalPtr Controller_ZVM_Starter_Goals::GetNextGoal(ZVMGoal::GoalDifficulty difficulty) {
  const int32_t index = NextGoalForDifficulty(difficulty);
  // An index at the limit returns null without being advanced, so a finished difficulty stays
  // finished and logs no error.
  if (index >= numGoalsPerDifficulty()) return nullptr;
  const std::vector<ZVMGoalPtr>* list = GetDataArrayForDifficulty(difficulty);
  // A list shorter than the common count gives null here instead of being read past its end.
  ZVMGoalPtr entry =
      list != nullptr && index < static_cast<int32_t>(list->size()) ? (*list)[index] : nullptr;
  // Advanced before the entry is tested, so a missing goal costs one call and the next call moves
  // on to the following entry instead of failing on the same one for good.
  IncrementNextGoalForDifficulty(difficulty);
  if (entry) return Library_ZVM_Goal::CreateRuntimeGoalFromTemplate(*entry);
  KVX::KVXLogger::LogError(
      std::string("Starter Goal is missing for ") + GoalDifficultyName(difficulty) +
      " Goals at Element " + std::to_string(index) +
      " - please make sure the starter goal list is configured correctly and is not missing any "
      "references.");
  return nullptr;
}

void Controller_ZVM_Starter_Goals::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  argWriter->SetInt(NEXT_EASY_INDEX_KEY, nextEasyGoal);
  argWriter->SetInt(NEXT_MEDIUM_INDEX_KEY, nextMediumGoal);
  argWriter->SetInt(NEXT_HARD_INDEX_KEY, nextHardGoal);
}

void Controller_ZVM_Starter_Goals::LoadMyData(KVX::KVXIStorageReader* argReader) {
  // Without a saved index each difficulty starts at its first goal.
  nextEasyGoal = argReader->GetInt(NEXT_EASY_INDEX_KEY, 0);
  nextMediumGoal = argReader->GetInt(NEXT_MEDIUM_INDEX_KEY, 0);
  nextHardGoal = argReader->GetInt(NEXT_HARD_INDEX_KEY, 0);
}

}  // namespace ZVM::Goals
