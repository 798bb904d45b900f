// One thing a goal measures. A goal is achieved when all its stats are satisfied; the stats
// also give the goal's text its parameters and its progress figures. Stats are authored as
// templates and copied (Clone) into every runtime goal; only copies keep progress. The base
// answers every question with the "nothing measured" answer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/kvx_interfaces.h"
#include "meta/progression/goals/zvm_goal_trigger.h"

namespace eng {
class Texture2D;
}

namespace ZVM::Shell {
class Description_ZVM_Deal;
}

namespace ZVM::Goals {

class Base_ZVM_Goal_Stat : public KVX::KVXISaveable {
 public:
  enum class StatValueSelection : int32_t { Primary = 0, Secondary = 1, Both = 2 };

  ~Base_ZVM_Goal_Stat() override = default;
  // A copy of this stat with the same authored values and progress.
  virtual std::shared_ptr<Base_ZVM_Goal_Stat> Clone() const {
    return std::make_shared<Base_ZVM_Goal_Stat>(*this);
  }

  // Both log that the stat should save its own data.
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;

  virtual int32_t progressMaxVal() const { return 0; }
  virtual int32_t progressCurVal() const { return 0; }
  virtual void ResetProgress() {}
  virtual void EvaluateGameDealt() {}
  // Absent trigger: a re-evaluation without a game event.
  virtual bool Evaluate(const Trigger_ZVM_Goal* trigger) {
    (void)trigger;
    return IsAchieved();
  }
  virtual bool IsAchieved() const { return false; }
  virtual bool CanBeAchievedThisDeal() const { return true; }
  virtual bool IsFailed() const { return false; }
  virtual std::string GetBackingLogicalOpName() const { return "LogicalOp"; }
  virtual void DetermineDynamicGoalInfo() {}
  virtual void HandleGameOver() {}
  virtual bool HasImage() const { return false; }
  virtual std::shared_ptr<eng::Texture2D> GetImage() const { return nullptr; }
  virtual void CleanUpImageData() {}
  virtual void GetStringEditorDisplayParameters(std::vector<std::string>& argList) const {
    argList.push_back(GetBackingLogicalOpName());
  }
  virtual void GetDescriptionFormatParams(std::vector<std::string>& argList) const {
    (void)argList;
  }
  virtual void GetDescriptionFormatParamsForAnalytics(std::vector<std::string>& argList) const {
    GetDescriptionFormatParams(argList);
  }
  virtual std::string GetGameDealList() const { return std::string(); }
  virtual std::shared_ptr<Shell::Description_ZVM_Deal> GetRequiredDealDescription() const {
    return nullptr;
  }
  virtual int32_t GetGoalStatCurrentProgress() const { return progressCurVal(); }
  virtual int32_t GetGoalStatMaxProgress() const { return progressMaxVal(); }
  virtual bool RequirementsForAllowingGoalMet() const { return true; }
  virtual void ImportStatValueFromDealObjective(int32_t argValue) { (void)argValue; }
  virtual void ImportStatValueFromDealObjective(int32_t argValue, int32_t argSecondary,
                                                const std::string& argSolution) {
    (void)argSecondary;
    (void)argSolution;
    ImportStatValueFromDealObjective(argValue);
  }
  virtual void ImportStatValueFromDealObjective(int32_t argValue, int32_t argSecondary,
                                                const std::string& argText,
                                                int32_t argObjectiveType) {
    (void)argObjectiveType;
    ImportStatValueFromDealObjective(argValue, argSecondary, argText);
  }

  bool ShouldUseForGoalProgress() const { return _isProgressive || _useStatProgress; }
  bool HasSaveData() const { return saveGoalStatData || _isProgressive; }
  StatValueSelection GetStatValueSelection() const { return _statValueToUse; }
  bool isProgressive() const { return _isProgressive; }
  bool RuntimeInstance() const { return _runtimeInstance; }
  void SetRuntimeInstance(bool value) { _runtimeInstance = value; }

  std::string name;
  bool _isProgressive = false;
  bool _useStatProgress = false;
  StatValueSelection _statValueToUse = StatValueSelection::Both;
  bool saveGoalStatData = false;

 private:
  bool _runtimeInstance = false;
};

}  // namespace ZVM::Goals
