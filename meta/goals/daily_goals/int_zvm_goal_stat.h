// The counting stats: a banked value from finished games plus the largest (or, with
// _ignoreMaxValue, the latest) value of the game in play, compared with an authored target.
// A progressive stat banks each unfinished game; another must reach its target in one game.
// Count_ZVM_Goal_Stat_Win counts games won; Undos_ZVM_Goal_Stat compares the game's undos,
// which a game-specific subclass reports.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/base/kvx_typed_values.h"
#include "meta/progression/goals/base_zvm_goal_stat.h"

namespace ZVM::Goals {

class Int_ZVM_Goal_Stat : public Base_ZVM_Goal_Stat {
 public:
  static constexpr const char* STORED_VALUE_KEY = "StoredValue";
  static constexpr const char* PENDING_MAX_KEY = "PendingMax";

  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;
  int32_t progressMaxVal() const override { return backingLogicalOp.storedRhs; }
  int32_t progressCurVal() const override { return storedValue + pendingMaxValue_; }
  void ResetProgress() override;
  void EvaluateGameDealt() override { ResetPendingProgress(); }
  bool Evaluate(const Trigger_ZVM_Goal* trigger) override;
  bool IsAchieved() const override {
    return backingLogicalOp.Evaluate(storedValue + pendingMaxValue_);
  }
  void HandleGameOver() override;
  // The target, as a lower-case written-out word with useWrittenOutNumber, else "N0" in the
  // current culture.
  void GetDescriptionFormatParams(std::vector<std::string>& argList) const override;
  int32_t GetGoalStatCurrentProgress() const override { return storedValue + pendingMaxValue_; }
  int32_t GetGoalStatMaxProgress() const override { return backingLogicalOp.storedRhs; }
  void ImportStatValueFromDealObjective(int32_t argValue) override {
    backingLogicalOp.storedRhs = argValue;
  }
  using Base_ZVM_Goal_Stat::ImportStatValueFromDealObjective;

  void SetPendingValue(int32_t value);
  int32_t pendingMaxValue() const { return pendingMaxValue_; }
  void SetPendingMaxValue(int32_t value) { pendingMaxValue_ = value; }
  int32_t pendingValue() const { return pendingValue_; }
  void LockInMaxValueIntoStored();
  void ResetPendingProgress();
  int32_t GetTotalTrackedValues() const { return storedValue + pendingMaxValue_; }

  KVX::KVXLogicOperatorInt backingLogicalOp;
  bool useWrittenOutNumber = false;
  bool _ignoreMaxValue = false;
  int32_t storedValue = 0;

 private:
  int32_t pendingMaxValue_ = 0;
  int32_t pendingValue_ = 0;
};

class Count_ZVM_Goal_Stat_Win : public Int_ZVM_Goal_Stat {
 public:
  std::shared_ptr<Base_ZVM_Goal_Stat> Clone() const override {
    return std::make_shared<Count_ZVM_Goal_Stat_Win>(*this);
  }
  // Unsatisfied for anything but a won game, whatever the counters say.
  bool Evaluate(const Trigger_ZVM_Goal* trigger) override;
  std::string GetBackingLogicalOpName() const override { return "Num Game Wins"; }
  // Hooks of win counters with extra conditions.
  virtual bool AreAllConditionsMet(const Won_ZVM_Goal_Trigger_Game& trigger) const {
    (void)trigger;
    return true;
  }
  virtual void OnTriggerSatisfied(const Won_ZVM_Goal_Trigger_Game& trigger) { (void)trigger; }
};

class Undos_ZVM_Goal_Stat : public Int_ZVM_Goal_Stat {
 public:
  bool Evaluate(const Trigger_ZVM_Goal* trigger) override;
  std::string GetBackingLogicalOpName() const override { return "Num Undos"; }
  void GetStringEditorDisplayParameters(std::vector<std::string>& argList) const override;
  void GetDescriptionFormatParams(std::vector<std::string>& argList) const override;
  // The undos of the game in play.
  virtual int32_t GetNumUndos() const = 0;

  bool ignoreDescriptionFormatParameter = false;
};

}  // namespace ZVM::Goals
