/*
 * Keeps a goal's count in two parts, the banked storedValue and the pending value of the current
 * game, whose sum is tested against the target. Subclasses report through SetPendingValue and then
 * let the base Evaluate decide; HandleGameOver afterwards banks or drops the pending part.
 */
#include "meta/goals/daily_goals/int_zvm_goal_stat.h"

#include <algorithm>

#include "engine/runtime/number_format.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "framework/services/localization/kvx_localization.h"

namespace ZVM::Goals {

void Int_ZVM_Goal_Stat::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  // The banked and pending maximum parts are saved, so a game in play keeps its progress;
  // pendingValue_ is not.
  argWriter->SetInt(STORED_VALUE_KEY, storedValue);
  argWriter->SetInt(PENDING_MAX_KEY, pendingMaxValue_);
}

void Int_ZVM_Goal_Stat::LoadMyData(KVX::KVXIStorageReader* argReader) {
  storedValue = argReader->GetInt(STORED_VALUE_KEY, 0);
  pendingMaxValue_ = argReader->GetInt(PENDING_MAX_KEY, 0);
}

void Int_ZVM_Goal_Stat::ResetProgress() {
  storedValue = 0;
  pendingMaxValue_ = 0;
  pendingValue_ = 0;
}

bool Int_ZVM_Goal_Stat::Evaluate(const Trigger_ZVM_Goal* trigger) {
  // A new deal drops the pending part before the test, so what an earlier game left unbanked does
  // not count.
  if (IsTrigger<Dealt_ZVM_Goal_Trigger_Game>(trigger)) ResetPendingProgress();
  return IsAchieved();
}

void Int_ZVM_Goal_Stat::HandleGameOver() {
  if (_isProgressive) {
    // With 3 stored and 2 pending, a progressive stat goes on with 5 and 0; another falls back to
    // 0 altogether.
    LockInMaxValueIntoStored();
  } else {
    ResetProgress();
  }
}

void Int_ZVM_Goal_Stat::GetDescriptionFormatParams(std::vector<std::string>& argList) const {
  const int32_t target = backingLogicalOp.storedRhs;
  if (useWrittenOutNumber) {
    argList.push_back(KVX::Localization::KVXLocalization::GetWrittenOutFormForInt(target, true));
  } else {
    argList.push_back(
        rt::ToString(target, "N0", *KVX::Localization::KVXLocalization::currentCulture()));
  }
}

void Int_ZVM_Goal_Stat::SetPendingValue(int32_t value) {
  pendingValue_ = value;
  // Reports of 4 and then 2 leave 4, or 2 with _ignoreMaxValue.
  pendingMaxValue_ = _ignoreMaxValue ? value : std::max(value, pendingMaxValue_);
}

void Int_ZVM_Goal_Stat::LockInMaxValueIntoStored() {
  storedValue += pendingMaxValue_;
  ResetPendingProgress();
}

void Int_ZVM_Goal_Stat::ResetPendingProgress() {
  pendingMaxValue_ = 0;
  pendingValue_ = 0;
}

bool Count_ZVM_Goal_Stat_Win::Evaluate(const Trigger_ZVM_Goal* trigger) {
  const auto* won = dynamic_cast<const Won_ZVM_Goal_Trigger_Game*>(trigger);
  if (won == nullptr) return false;
  if (AreAllConditionsMet(*won)) {
    // Setting 1 rather than adding makes repeated triggers for the same win count once until the
    // value is banked.
    SetPendingValue(1);
    OnTriggerSatisfied(*won);
  }
  return Int_ZVM_Goal_Stat::Evaluate(trigger);
}

bool Undos_ZVM_Goal_Stat::Evaluate(const Trigger_ZVM_Goal* trigger) {
  // The undos are reported before the base call, which clears them again if the trigger is a deal.
  SetPendingValue(GetNumUndos());
  return Int_ZVM_Goal_Stat::Evaluate(trigger);
}

void Undos_ZVM_Goal_Stat::GetStringEditorDisplayParameters(
    std::vector<std::string>& argList) const {
  if (!ignoreDescriptionFormatParameter)
    Int_ZVM_Goal_Stat::GetStringEditorDisplayParameters(argList);
}

void Undos_ZVM_Goal_Stat::GetDescriptionFormatParams(std::vector<std::string>& argList) const {
  if (!ignoreDescriptionFormatParameter) Int_ZVM_Goal_Stat::GetDescriptionFormatParams(argList);
}

}  // namespace ZVM::Goals
