/*
 * Builds the asset's paths, loads the settings on first use and shares one cached object among all
 * callers. Registration has to come first: if Instance finds nothing to load, it caches empty
 * settings, and these stay until the static reset.
 */
#include "appcore/settings/settings_game.h"

#include "engine/assets/asset_registry.h"
#include "engine/assets/settings_asset.h"
#include "engine/runtime/static_reset.h"
#include "foundation/save/message_pack_save.h"
#include "foundation/save/proto_save_manager.h"

namespace Corvel::BuildScript {

RT_JSON_DEFINE(Settings_Game)

namespace settings_game_detail {

// Returned by reference so that callers can fill it. The reset is registered once, on the first
// call, and makes the next use load again.
std::shared_ptr<Settings_Game>& Cached() {
  static std::shared_ptr<Settings_Game> cached;
  static const bool registered = rt::StaticReset::Register([] { cached.reset(); });
  (void)registered;
  return cached;
}

}  // namespace settings_game_detail

std::string Settings_Game::FullPath() {
  std::string path(SettingsPath);
  path += '/';
  path += SettingsAssetName;
  path += SettingsExtension;
  return path;
}

std::string Settings_Game::AssetFullPath() {
  return "Assets/" + FullPath();
}

std::string Settings_Game::ResourcesPath() {
  std::string path = FullPath();
  const std::string resources = "Resources/";
  if (const std::size_t at = path.find(resources); at != std::string::npos)
    path.erase(at, resources.size());
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  // A dot counts as the extension only after the last slash, so one in a folder name is kept.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
  return path;
}

std::shared_ptr<Settings_Game> Settings_Game::NullableInstance() {
  std::shared_ptr<Settings_Game>& cached = settings_game_detail::Cached();
  // A failed load caches nothing, so the next call tries again.
  if (!cached) cached = eng::AssetRegistry::LoadBuiltIn<Settings_Game>(ResourcesPath());
  return cached;
}

std::shared_ptr<Settings_Game> Settings_Game::Instance() {
  std::shared_ptr<Settings_Game> settings = NullableInstance();
  if (!settings) {
    settings = std::make_shared<Settings_Game>();
    // From here on NullableInstance returns this object too, not null.
    settings_game_detail::Cached() = settings;
  }
  return settings;
}

void RegisterGameSettings() {
  eng::RegisterSettingsAsset<Settings_Game>(Settings_Game::ResourcesPath());
}

// A later change to the setting reaches the save managers only when this runs again.
void ApplyLocalSaveKey() {
  const std::string key = Settings_Game::Instance()->LocalSaveKey;
  ::LocalSaveManager::Instance().SetEncryptKey(key);
  ::Save_Message_Pack_LocalManager::Instance().SetEncryptKey(key);
}

}  // namespace Corvel::BuildScript
