/*
 * Gives an objective its default checks: whether its stats can still be reached in the deal,
 * whether a proposed pair of values fits its constraints, and what name its tracked stat shows.
 * The value check answers through the text it returns, where an empty string means accepted. The
 * report hook and the update hook do nothing here, so a derived objective overrides them when it
 * has something to add.
 */
#include "meta/progression/objectives/goal_zvm_objective.h"

#include <algorithm>

#include "engine/runtime/format.h"
#include "meta/progression/goals/base_zvm_goal_stat.h"

namespace ZVM::Objectives {

std::optional<std::string> Goal_ZVM_Objective::GetTrackedStatDisplayName() const {
  if (!trackedStatDisplayName.IsValid()) return std::nullopt;
  return KVX::Localization::LocStringExtentions::Get(trackedStatDisplayName);
}

// A null stat counts as achievable, and an objective with no stats does too, because all_of over
// an empty range is true.
bool Goal_ZVM_Objective::CanBeAchievedThisDeal() const {
  return std::all_of(stats.begin(), stats.end(),
                     [](const auto& stat) { return !stat || stat->CanBeAchievedThisDeal(); });
}

void Goal_ZVM_Objective::ReportSchedulerMessages(std::string& argReport, bool tutorialObjectives) {
  (void)argReport;
  (void)tutorialObjectives;
}

std::string Goal_ZVM_Objective::ValidateStatValues(int32_t statValue, int32_t statSecondaryValue,
                                                   const std::string& stringValue,
                                                   int32_t objectiveType, int32_t dealSeed,
                                                   bool isTutorial,
                                                   const std::string& runtimeMetadata,
                                                   const std::string& schedulerMetadata) {
  (void)stringValue;
  (void)objectiveType;
  (void)dealSeed;
  (void)isTutorial;
  (void)schedulerMetadata;
  // The checks run in order and the first failure is returned, so missing metadata is reported
  // before a bad value.
  if (_requiresMetadata && runtimeMetadata.empty())
    return "Runtime metadata is required but is not available";
  // Both bounds are inclusive: with the default constraints -1 and 999 pass, while -2 and 1000 are
  // refused.
  if (statValue < statConstraints.statValueMin || statValue > statConstraints.statValueMax) {
    return rt::Format("Stat value {0} is outside the acceptable range", statValue);
  }
  if (statSecondaryValue < statConstraints.secondaryValueMin ||
      statSecondaryValue > statConstraints.secondaryValueMax) {
    return rt::Format("Secondary stat value {0} is outside the acceptable range",
                      statSecondaryValue);
  }
  // Equal values get here only when both are in range. By default 5 and 5 pass, since
  // allowSameValues starts true.
  if (statValue == statSecondaryValue && !statConstraints.allowSameValues) {
    return "Stat value and secondary stat value are identical";
  }
  return {};
}

std::string Goal_ZVM_Objective::UpdateStatValues(int32_t& statValue, int32_t& secondaryStatValue,
                                                 std::string& stringValue, int32_t& dealSeed,
                                                 int32_t objectiveType, bool isTutorialObjective,
                                                 const std::string& dealMetadata) {
  (void)statValue;
  (void)secondaryStatValue;
  (void)stringValue;
  (void)dealSeed;
  (void)objectiveType;
  (void)isTutorialObjective;
  (void)dealMetadata;
  return {};
}

}  // namespace ZVM::Objectives
