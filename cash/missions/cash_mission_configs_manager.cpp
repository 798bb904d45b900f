#include "cash/missions/cash_mission_configs_manager.h"

#include "engine/platform/stored_settings.h"
#include "engine/runtime/static_reset.h"

namespace Corvel {

int32_t CashMissionConfigsManager::UserVersion() {
  return eng::StoredSettings::Shared().GetInt(USER_VERSION_KEY, 0);
}

void CashMissionConfigsManager::SetUserVersion(int32_t value) {
  auto& stored = eng::StoredSettings::Shared();
  stored.SetInt(USER_VERSION_KEY, value);
  stored.Save();
}

std::vector<CashMissionConfig>& CashMissionConfigsManager::Configs() {
  static std::vector<CashMissionConfig> configs;
  static const bool registered = rt::StaticReset::Register([] { configs.clear(); });
  (void)registered;
  return configs;
}

}  // namespace Corvel
