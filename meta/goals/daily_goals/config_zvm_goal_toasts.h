// The records of the two goal toasts queued on the shell's toast system: the progress toast
// (a goal was just achieved, named by its number) and the new-goals toast (new goals are
// ready; its check mark flies into the goals button).
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/transform.h"
#include "meta/leagues/events/config_zvm_toast_base.h"
#include "meta/progression/goals/zvm_goal.h"

namespace ZVM::Goals {

class Config_ZVM_Goals_Progress_Toast : public Shell::Config_ZVM_Toast_Base {
 public:
  // No icon, no underline.
  Config_ZVM_Goals_Progress_Toast(std::string argText, int32_t argGoalNumber,
                                  std::shared_ptr<ZVMGoal> argGoal, float argShowDuration,
                                  Callback argTappedCB, Callback argDismissedCB,
                                  Callback argShowingCB);

  // True without a goal; else only while the goal is still the active goal of its slot and
  // Achieved.
  bool IsStillValid() override;
  // Equal text and number and the same goal.
  bool Equals(const Config_ZVM_Goals_Progress_Toast& other) const {
    return text == other.text && goalNumber == other.goalNumber && goal == other.goal;
  }
  std::size_t GetHashCode() const {
    return (text.empty() ? 0 : std::hash<std::string>{}(text)) ^ std::hash<int32_t>{}(goalNumber);
  }
  std::string ToString() const { return text + " #" + std::to_string(goalNumber); }

  int32_t goalNumber = 0;
  std::shared_ptr<ZVMGoal> goal;
  bool hadValidGoal = false;
  bool isPremiumGoal = false;
};

inline bool operator==(const Config_ZVM_Goals_Progress_Toast& a,
                       const Config_ZVM_Goals_Progress_Toast& b) {
  return a.Equals(b);
}
// A missing left operand is unequal to anything.
inline bool operator==(const std::shared_ptr<Config_ZVM_Goals_Progress_Toast>& a,
                       const std::shared_ptr<Config_ZVM_Goals_Progress_Toast>& b) {
  return a && b && a->Equals(*b);
}

class Config_ZVM_New_Goals_Toast : public Shell::Config_ZVM_Toast_Base {
 public:
  Config_ZVM_New_Goals_Toast(std::string argText, eng::Transform* argTargetGoalsIcon,
                             IconHandle argIcon, float argShowDuration, Callback argTappedCB,
                             Callback argDismissedCB, bool argShouldUnderlineTextIfTappable,
                             Callback argShowingCB)
      : Config_ZVM_Toast_Base(std::move(argText), std::move(argIcon), argShowDuration,
                              std::move(argTappedCB), std::move(argDismissedCB),
                              argShouldUnderlineTextIfTappable, std::move(argShowingCB)),
        targetGoalsIcon(argTargetGoalsIcon) {}

  // Where the check mark flies (may be none).
  eng::Transform* targetGoalsIcon = nullptr;
};

}  // namespace ZVM::Goals
