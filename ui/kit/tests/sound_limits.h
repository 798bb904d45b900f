// The two effect limits of the constant table, for tests that play effects: without them the
// sound manager plays no effect at all.
//
//   sound_limits::Allow();          // 16 copies of a code, 16 effects at once
//   sound_limits::Allow(1, 256);
#pragma once

#include <memory>
#include <string>

#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"

namespace sound_limits {

// Sets the constant, replacing its earlier value.
inline void SetConstant(const std::string& key, int value) {
  const auto& constants = Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data();
  if (const auto existing = constants->GetData(key)) {
    existing->Value = rt::NStr(std::to_string(value));
    return;
  }
  auto record = std::make_shared<Corvel::Data::Data_Constant>();
  record->Key = key;
  record->Value = rt::NStr(std::to_string(value));
  constants->AddData(record);
}

inline void Allow(int sameTimeMaxCount = 16, int oneShotSoundMaxCount = 16) {
  SetConstant("SoundSameTimeMaxCount", sameTimeMaxCount);
  SetConstant("OneShotSoundMaxCount", oneShotSoundMaxCount);
}

}  // namespace sound_limits
