// An objective: a goal attached to a deal. The deal's objective values set the targets of its
// stats, and the game's header strip shows it while the deal is played, through the display
// settings asset the objective names. The value check and the value hook stand ready for the
// scheduler that picks deals; nothing in this module creates objectives.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/services/localization/loc_string.h"
#include "meta/progression/goals/zvm_goal.h"

namespace ZVM::Objectives {

class SO_ZVM_Objective_Header_Display_Base;

// Marks objectives that filter the deal seeds they accept.
class ZVMISeedFilterObjective {
 public:
  virtual ~ZVMISeedFilterObjective() = default;
};

class Goal_ZVM_Objective : public Goals::ZVMGoalOf<Goal_ZVM_Objective> {
 public:
  struct StatValueConstraints {
    int32_t statValueMin = -1;
    int32_t statValueMax = 999;
    int32_t secondaryValueMin = -1;
    int32_t secondaryValueMax = 999;
    bool allowSameValues = true;
  };

  bool requiresMetadata() const { return _requiresMetadata; }
  // The tracked stat's name in the current language, or none without a valid name.
  std::optional<std::string> GetTrackedStatDisplayName() const;
  // Every present stat can still be reached in this deal.
  bool CanBeAchievedThisDeal() const;

  // A hook for the scheduler's report; the base adds nothing.
  virtual void ReportSchedulerMessages(std::string& argReport, bool tutorialObjectives);
  // Empty when the values are accepted, else the reason for refusing them.
  virtual std::string ValidateStatValues(int32_t statValue, int32_t statSecondaryValue,
                                         const std::string& stringValue, int32_t objectiveType,
                                         int32_t dealSeed, bool isTutorial,
                                         const std::string& runtimeMetadata,
                                         const std::string& schedulerMetadata);
  // May adjust the values; the base leaves them and returns an empty text.
  virtual std::string UpdateStatValues(int32_t& statValue, int32_t& secondaryStatValue,
                                       std::string& stringValue, int32_t& dealSeed,
                                       int32_t objectiveType, bool isTutorialObjective,
                                       const std::string& dealMetadata);

  KVX::Localization::LocString trackedStatDisplayName;
  std::shared_ptr<SO_ZVM_Objective_Header_Display_Base> objectiveHeaderDisplaySO;
  bool _requiresMetadata = false;
  StatValueConstraints statConstraints;
};

}  // namespace ZVM::Objectives
