// Helpers of the daily-goals tests: a concrete goal, a stat whose answers the test scripts and
// whose calls it records, and goal templates built in code.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "meta/goals/daily_goals/int_zvm_goal_stat.h"
#include "meta/progression/goals/zvm_goal.h"

namespace goals_test_support {

using ZVM::Goals::ZVMGoal;
using Difficulty = ZVMGoal::GoalDifficulty;
using State = ZVMGoal::GoalState;

class TestGoal : public ZVM::Goals::ZVMGoalOf<TestGoal> {};

// Answers `answer` to Evaluate and IsAchieved; every call is written to the shared log.
class ScriptedStat : public ZVM::Goals::Base_ZVM_Goal_Stat {
 public:
  ScriptedStat(std::string argTag, std::shared_ptr<std::vector<std::string>> argLog)
      : tag(std::move(argTag)), log(std::move(argLog)) {}
  std::shared_ptr<Base_ZVM_Goal_Stat> Clone() const override {
    return std::make_shared<ScriptedStat>(*this);
  }
  bool Evaluate(const ZVM::Goals::Trigger_ZVM_Goal*) override {
    log->push_back(tag + ".Evaluate");
    return answer;
  }
  bool IsAchieved() const override { return answer; }
  void HandleGameOver() override { log->push_back(tag + ".HandleGameOver"); }
  bool RequirementsForAllowingGoalMet() const override { return allowed; }

  std::string tag;
  std::shared_ptr<std::vector<std::string>> log;
  bool answer = false;
  bool allowed = true;
};

inline std::string Text(const char* key) {
  return KVX::Localization::KVXLocalization::GetTranslatedValue(
      KVX::Localization::LocKeyFromName(key));
}

// A progressive win counter "win `target` games" (>= target).
inline std::shared_ptr<ZVM::Goals::Count_ZVM_Goal_Stat_Win> WinStat(int32_t target,
                                                                    bool progressive) {
  auto stat = std::make_shared<ZVM::Goals::Count_ZVM_Goal_Stat_Win>();
  stat->name = "Wins";
  stat->backingLogicalOp.logicOp = KVX::KVXLogicOperatorInt::LogicalOperators::GreaterThanOrEqual;
  stat->backingLogicalOp.storedRhs = target;
  stat->_isProgressive = progressive;
  return stat;
}

// A template with one win stat; name "Goal<id>".
inline std::shared_ptr<TestGoal> Template(int32_t id, Difficulty difficulty, int32_t wins = 1,
                                          int32_t weight = 100) {
  auto goal = std::make_shared<TestGoal>();
  goal->name = "Goal" + std::to_string(id);
  goal->_goalID = id;
  goal->_difficulty = difficulty;
  goal->_weight = weight;
  goal->_xpAwarded = 10 * id;
  goal->stats.push_back(WinStat(wins, true));
  return goal;
}

}  // namespace goals_test_support
