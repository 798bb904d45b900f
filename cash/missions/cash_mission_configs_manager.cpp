/*
 * Holds the cash-mission templates and the cash levels offered to each user version. A built-in
 * configuration is in place from first use, and LoadShipped replaces it as a whole when the
 * shipped asset brings templates. The accessors return references into that one shared
 * configuration, while the lookups return copies. The user version comes from the loaded profile
 * when there is one and otherwise from the stored settings, and it selects the list of cash
 * levels.
 */
#include "cash/missions/cash_mission_configs_manager.h"

#include <utility>

#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "engine/assets/asset_registry.h"
#include "engine/assets/settings_asset.h"
#include "engine/core/log.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/json_record.h"
#include "engine/runtime/static_reset.h"

namespace Corvel {

RT_JSON_DEFINE(CashMissionJsonConfig)

namespace {

// The configuration the application ships: three phases of missions and the cash levels.
CashMissionJsonConfig Shipped() {
  CashMissionJsonConfig config;
  config.configs = {
      {1, 1, 1, CashMissionType::ContinuousLogin, "cash_mission_login"},
      {2, 3, 1, CashMissionType::FinishBattle, "cash_mission_finish_battle"},
      {3, 5, 2, CashMissionType::WatchAdvertisementsDaily, "cash_mission_watch_ads"},
      {4, 3, 2, CashMissionType::PlaySmallGames, "cash_mission_play_small_games"},
      {5, 1, 3, CashMissionType::ClaimWinReward, "cash_mission_claim_win_reward"},
      {6, 2, 3, CashMissionType::ClaimTheIdleReward, "cash_mission_claim_idle_reward"},
  };
  config.exchanagesLists = {5, 10, 20, 30};
  // Versions 0 and 1 have entries of their own; another version, such as 2, falls back to the list
  // above.
  config.exchanages = {{0, {5, 10, 20, 30}}, {1, {5, 10, 20, 30}}};
  return config;
}

CashMissionJsonConfig& TheConfig() {
  // A static reset puts the built-in configuration back, so one loaded from the asset has to be
  // loaded again afterwards.
  static CashMissionJsonConfig config = Shipped();
  static const bool registered = rt::StaticReset::Register([] { config = Shipped(); });
  (void)registered;
  return config;
}

// The pointer is borrowed from the client info and is meant for immediate use, not for keeping.
const Shared::Profile_User* HeldProfile() {
  if (!Data::Manager_Client_Info::IsValidInstance()) return nullptr;
  const rt::Ref<Shared::Profile_User>& profile =
      Data::Manager_Client_Info::Instance().Info_User_Profile().Get();
  return profile ? profile.get() : nullptr;
}

}  // namespace

// The profile wins whenever it is loaded: with 1 stored and 2 in the profile the result is 2, and
// the stored value stays 1. With neither a key nor a profile it returns 0 and writes nothing, so a
// later call can still record the profile's version. That first recording makes this getter write
// to the settings.
int32_t CashMissionConfigsManager::UserVersion() {
  eng::StoredSettings& stored = eng::StoredSettings::Shared();
  const Shared::Profile_User* profile = HeldProfile();
  if (stored.HasKey(VERSION_ISNEWPLAYER)) {
    if (profile) return profile->userVersion;
    // A value of another kind reads as the default, 1.
    return stored.GetInt(VERSION_ISNEWPLAYER, 1);
  }
  if (!profile) return 0;
  stored.SetInt(VERSION_ISNEWPLAYER, profile->userVersion);
  stored.Save();
  return profile->userVersion;
}

// Writes both places because UserVersion prefers the profile and uses the stored value without
// one; updating just one could bring the old version back.
void CashMissionConfigsManager::SetUserVersion(int32_t value) {
  if (Data::Manager_Client_Info::IsValidInstance()) {
    const rt::Ref<Shared::Profile_User>& profile =
        Data::Manager_Client_Info::Instance().Info_User_Profile().Get();
    if (profile) profile->userVersion = value;
  }
  eng::StoredSettings& stored = eng::StoredSettings::Shared();
  stored.SetInt(VERSION_ISNEWPLAYER, value);
  stored.Save();
}

// Edits through this reference change the templates for everyone, and SetConfiguration invalidates
// pointers to its elements.
std::vector<CashMissionConfig>& CashMissionConfigsManager::Configs() {
  return TheConfig().configs;
}

std::vector<int32_t>& CashMissionConfigsManager::DefaultExchanagesLists() {
  return TheConfig().exchanagesLists;
}

std::vector<Exchanage>& CashMissionConfigsManager::Exchanages() {
  return TheConfig().exchanages;
}

void CashMissionConfigsManager::SetConfiguration(CashMissionJsonConfig config) {
  TheConfig() = std::move(config);
}

// Uses the same path and type that LoadShipped asks for; the two must be changed together.
void CashMissionConfigsManager::RegisterShipped() {
  eng::RegisterSettingsAsset<CashMissionJsonConfig>(ShippedPath);
}

void CashMissionConfigsManager::LoadShipped() {
  const std::shared_ptr<CashMissionJsonConfig> shipped =
      eng::AssetRegistry::LoadBuiltIn<CashMissionJsonConfig>(ShippedPath);
  // A file that is missing or does not read gives no templates: the built-in ones stay.
  if (!shipped || shipped->configs.empty()) {
    eng::Log::Warning(
        "[CashMissionConfigsManager] no shipped configuration; the built-in one stays");
    return;
  }
  // Passes a copy, so later edits through the accessors do not alter the loaded asset.
  SetConfiguration(*shipped);
}

// The first entry for the version wins and the default list serves the rest. Asking for the
// version may store it as a side effect.
std::vector<int32_t> CashMissionConfigsManager::ExchanagesLists() {
  const int32_t version = UserVersion();
  for (const Exchanage& entry : TheConfig().exchanages) {
    if (entry.userVersion == version) return entry.exchanagesLists;
  }
  return TheConfig().exchanagesLists;
}

// Returns a copy of the first template with this id: 3 gives the daily advertisement mission in
// the built-in set, and an unknown id such as 7 gives no value.
std::optional<CashMissionConfig> CashMissionConfigsManager::GetTargetConfigForId(int32_t id) {
  for (const CashMissionConfig& config : TheConfig().configs) {
    if (config.id == id) return config;
  }
  return std::nullopt;
}

}  // namespace Corvel
