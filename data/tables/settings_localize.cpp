/*
 * Keeps one settings object in a shared slot: NullableInstance fills it from the asset registry,
 * and Instance puts an empty object there if that fails. Register uses the same path as the load.
 */
#include "data/tables/settings_localize.h"

#include "engine/assets/asset_registry.h"
#include "engine/assets/settings_asset.h"
#include "engine/runtime/json_record.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::Data {

RT_JSON_DEFINE(Settings_Localize)

namespace {

// SettingsPath joined with SettingsAssetName.
constexpr const char* kResourcePath = "Settings/Settings_Localize";
// Compares lengths only: 9 characters of path and 17 of name must make 26.
static_assert(std::string_view(kResourcePath).size() ==
              Settings_Localize::SettingsPath.size() + Settings_Localize::SettingsAssetName.size());

std::shared_ptr<Settings_Localize>& Cached() {
  static std::shared_ptr<Settings_Localize> instance;
  // A static initialiser runs once, so the reset is registered once; after a reset the next getter
  // loads again.
  static const bool registered = rt::StaticReset::Register([] { instance.reset(); });
  (void)registered;
  return instance;
}

}  // namespace

void Settings_Localize::Register() {
  eng::RegisterSettingsAsset<Settings_Localize>(kResourcePath);
}

std::shared_ptr<Settings_Localize> Settings_Localize::NullableInstance() {
  std::shared_ptr<Settings_Localize>& cached = Cached();
  if (!cached) cached = eng::AssetRegistry::LoadBuiltIn<Settings_Localize>(kResourcePath);
  return cached;
}

std::shared_ptr<Settings_Localize> Settings_Localize::Instance() {
  std::shared_ptr<Settings_Localize> loaded = NullableInstance();
  if (!loaded) Cached() = loaded = std::make_shared<Settings_Localize>();
  return loaded;
}

const Info_Localize* Settings_Localize::GetInfo_Localize(eng::SystemLanguage language) const {
  for (const Info_Localize& info : _localizeInfos) {
    // Points into the vector, so it is valid only while the settings object lives and its list is
    // unchanged.
    if (info.SystemLanguage == language) return &info;
  }
  return nullptr;
}

}  // namespace Corvel::Data
