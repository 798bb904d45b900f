/*
 * Builds the progress toast's record and answers, when asked, whether its news still holds, by
 * comparing the goal noted at construction with what the manager holds in that slot now.
 */
#include "meta/goals/daily_goals/config_zvm_goal_toasts.h"

#include "meta/goals/daily_goals/manager_zvm_goals.h"

namespace ZVM::Goals {

Config_ZVM_Goals_Progress_Toast::Config_ZVM_Goals_Progress_Toast(
    std::string argText, int32_t argGoalNumber, std::shared_ptr<ZVMGoal> argGoal,
    float argShowDuration, Callback argTappedCB, Callback argDismissedCB, Callback argShowingCB)
    : Config_ZVM_Toast_Base(std::move(argText), nullptr, argShowDuration, std::move(argTappedCB),
                            std::move(argDismissedCB), false, std::move(argShowingCB)),
      goalNumber(argGoalNumber),
      goal(std::move(argGoal)) {
  if (goal) {
    hadValidGoal = true;
    isPremiumGoal = goal->isPremiumGoal;
  }
}

bool Config_ZVM_Goals_Progress_Toast::IsStillValid() {
  if (!hadValidGoal) return true;
  Manager_ZVM_Goals* manager = Manager_ZVM_Goals::instance().Get();
  if (manager == nullptr) return false;
  // Goal numbers count from 1 and slots from 0: goal number 3 is looked up at index 2.
  const auto active = manager->GetActiveGoalAtIndex(goalNumber - 1);
  return active && active == goal && active->currentGoalState() == ZVMGoal::GoalState::Achieved;
}

}  // namespace ZVM::Goals
