/*
 * Finds the settings asset on first use and shares it through Held(): NullableInstance tries the
 * built-in resources, and Instance falls back to an empty object when that finds nothing.
 */
#include "appcore/services/setting_velmora.h"

#include <string_view>

#include "engine/assets/asset_registry.h"
#include "engine/assets/settings_asset.h"
#include "engine/runtime/static_reset.h"

namespace Corvel {

RT_JSON_DEFINE(Setting_Velmora)

namespace setting_velmora_detail {

std::shared_ptr<Setting_Velmora>& Held() {
  static std::shared_ptr<Setting_Velmora> held;
  // Drops the asset on a static reset, so the next call loads it afresh.
  static const bool registered = rt::StaticReset::Register([] { Held().reset(); });
  (void)registered;
  return held;
}

}  // namespace setting_velmora_detail

using setting_velmora_detail::Held;

std::string Setting_Velmora::ResourcePath() {
  constexpr std::string_view prefix = "Assets/Resources/";
  std::string_view path = VELMORA_SETTINGS_ASSET_PATH;
  // "Assets/Resources/Settings/Setting_Velmora.asset" becomes "Settings/Setting_Velmora"; both
  // cuts go by length alone, so the path must keep this start and end.
  path.remove_prefix(prefix.size());
  path.remove_suffix(std::string_view(SettingsExtension).size());
  return std::string(path);
}

std::shared_ptr<Setting_Velmora> Setting_Velmora::NullableInstance() {
  if (!Held()) Held() = eng::AssetRegistry::LoadBuiltIn<Setting_Velmora>(ResourcePath());
  return Held();
}

std::shared_ptr<Setting_Velmora> Setting_Velmora::Instance() {
  if (!NullableInstance()) Held() = std::make_shared<Setting_Velmora>();
  return Held();
}

void Setting_Velmora::Register() {
  eng::RegisterSettingsAsset<Setting_Velmora>(ResourcePath());
}

}  // namespace Corvel
