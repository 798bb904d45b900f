/*
 * Gives stats default save and load bodies that only log a warning and leave the writer or reader
 * untouched.
 */
#include "meta/progression/goals/base_zvm_goal_stat.h"

#include "framework/core/base/kvx_logger.h"

namespace ZVM::Goals {

void Base_ZVM_Goal_Stat::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  (void)argWriter;
  KVX::KVXLogger::LogWarning(
      "ZVMStatBase.SaveMyData() - empty base class implementation called. The stat should override "
      "the KVXISaveable "
      "interface and not call the base class");
}

// Nothing is read, so the stat keeps the values it had before the call.
void Base_ZVM_Goal_Stat::LoadMyData(KVX::KVXIStorageReader* argReader) {
  (void)argReader;
  KVX::KVXLogger::LogWarning(
      "ZVMStatBase.LoadMyData() - empty base class implementation called. The stat should override "
      "the KVXISaveable "
      "interface and not call the base class");
}

}  // namespace ZVM::Goals
