// The authored catalogue of goal templates and the starter goals. The library picks a
// template at random, weighted, among those that pass a filter, and turns it into a runtime
// goal (a copy named like its template, with copied stats). The starter goals are three short
// lists (easy, medium, hard) dealt in order to players new to goals; Controller_ZVM_Starter_Goals
// remembers how far each list has been dealt.
//
// The library draws from one generator of its own, seeded once from the UTC clock's ticks
// unless a seed is given (SetRandomSeed).
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/random.h"
#include "framework/core/kvx_interfaces.h"
#include "meta/progression/goals/zvm_goal.h"

namespace ZVM::Goals {

using ZVMGoalPtr = std::shared_ptr<ZVMGoal>;

class Library_ZVM_Starter_Goal {
 public:
  // Its length is the count of every list.
  std::vector<ZVMGoalPtr> easyGoals;
  std::vector<ZVMGoalPtr> mediumGoals;
  std::vector<ZVMGoalPtr> hardGoals;
  int32_t numGoalsPerDifficulty() const { return static_cast<int32_t>(easyGoals.size()); }
};

class Library_ZVM_Goal {
 public:
  using Filter = std::function<bool(const ZVMGoal&)>;

  ZVMGoalPtr CreateRandomGoal(ZVMGoal::GoalDifficulty argDifficulty, int32_t argNumGamesPlayed,
                              uint32_t argPlayerExperience,
                              const std::vector<int32_t>* argExcludeGoalIDs, bool argPremium);
  // None when no template passes.
  ZVMGoalPtr CreateRandomGoal(const Filter& filter);
  std::vector<ZVMGoalPtr> GetGoalsForFilter(const Filter& filter) const;

  static bool IsGoalExcluded(const ZVMGoal& goal, const std::vector<int32_t>* ids);
  static bool CanBePremiumGoal(const ZVMGoal& goal) { return goal.canBePremiumGoal(); }
  static bool MatchesRequiredDifficulty(const ZVMGoal& goal, ZVMGoal::GoalDifficulty difficulty) {
    return goal.difficulty() == difficulty;
  }
  static bool AreAllAdditionalRequirementsMet(const ZVMGoal& goal);
  static bool HasPlayedRequiredNumberOfGames(const ZVMGoal& goal, int32_t count) {
    return count >= goal.gamesUntilAvailable();
  }
  // Open without both bounds; with both, minExpRequired ≤ experience ≤ maxExpRequired.
  static bool HasRequiredXP(const ZVMGoal& goal, uint32_t experience);
  static bool IsGoalValidForSettings(const ZVMGoal& goal) { return goal.IsGoalValidForSettings(); }

  // Searches allGoals, then the easy, medium and hard starter lists.
  ZVMGoalPtr CreateGoalInstanceForName(const std::string& name) const;
  static bool TryCreateGoalInstanceForMatchingTemplate(const std::vector<ZVMGoalPtr>& templates,
                                                       const std::string& name,
                                                       ZVMGoalPtr& outGoal);
  // The template and its stats are left as they were.
  static ZVMGoalPtr CreateRuntimeGoalFromTemplate(const ZVMGoal& goalTemplate);

  void SetRandomSeed(int32_t seed) { random_.emplace(seed); }

  std::vector<ZVMGoalPtr> _allGoals;
  std::shared_ptr<Library_ZVM_Starter_Goal> starterGoals =
      std::make_shared<Library_ZVM_Starter_Goal>();
  const std::vector<ZVMGoalPtr>& allGoals() const { return _allGoals; }

 private:
  rt::Random& Generator();
  std::optional<rt::Random> random_;
};

class Controller_ZVM_Starter_Goals : public KVX::KVXISaveable {
 public:
  static constexpr const char* NEXT_EASY_INDEX_KEY = "NextEasyGoalIndex";
  static constexpr const char* NEXT_MEDIUM_INDEX_KEY = "NextMediumGoalIndex";
  static constexpr const char* NEXT_HARD_INDEX_KEY = "NextHardGoalIndex";

  explicit Controller_ZVM_Starter_Goals(std::shared_ptr<Library_ZVM_Starter_Goal> argData)
      : data(std::move(argData)) {}

  const std::vector<ZVMGoalPtr>& easyGoals() const { return data->easyGoals; }
  const std::vector<ZVMGoalPtr>& mediumGoals() const { return data->mediumGoals; }
  const std::vector<ZVMGoalPtr>& hardGoals() const { return data->hardGoals; }
  int32_t numGoalsPerDifficulty() const { return data ? data->numGoalsPerDifficulty() : 0; }

  // The largest int (no starter left) for any difficulty but the three.
  int32_t NextGoalForDifficulty(ZVMGoal::GoalDifficulty difficulty) const;
  bool HasMoreGoalsAvailableForDifficulty(ZVMGoal::GoalDifficulty difficulty) const {
    return NextGoalForDifficulty(difficulty) < numGoalsPerDifficulty();
  }
  bool HasAnyRemainingGoals() const;
  // Advances the index whatever the entry holds; an empty entry logs and gives none.
  ZVMGoalPtr GetNextGoal(ZVMGoal::GoalDifficulty difficulty);
  const std::vector<ZVMGoalPtr>* GetDataArrayForDifficulty(
      ZVMGoal::GoalDifficulty difficulty) const;
  void IncrementNextGoalForDifficulty(ZVMGoal::GoalDifficulty difficulty);
  void ResetNextGoalIndexes() { nextEasyGoal = nextMediumGoal = nextHardGoal = 0; }

  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;

  std::shared_ptr<Library_ZVM_Starter_Goal> data;
  int32_t nextEasyGoal = 0;
  int32_t nextMediumGoal = 0;
  int32_t nextHardGoal = 0;
};

}  // namespace ZVM::Goals
