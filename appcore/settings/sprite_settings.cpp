/*
 * Looks up sprite GUIDs by name and loads the tables that hold them. Each loader takes a table's
 * GUID from a path settings asset and hands it to the resources loader, so the path settings have
 * to be loadable before a table can be found.
 */
#include "appcore/settings/sprite_settings.h"

#include "appcore/scenes/path_system_resource.h"
#include "appcore/scenes/scriptable_settings.h"
#include "engine/assets/asset_registry.h"
#include "engine/assets/settings_asset.h"
#include "foundation/resources/resources_loader.h"

namespace Corvel::App {

RT_JSON_DEFINE(Object_Sprite_Path_Scriptable)

std::string Object_Sprite_Path_Scriptable::GetGUID(std::string_view name) const {
  for (size_t i = 0; i < GUIDKeys.size(); ++i) {
    if (GUIDKeys[i] != name) continue;
    // Stops at the first matching name even when it has no sprite, so a later duplicate is not
    // tried: with two keys and one sprite, the second name gives an empty string.
    return i < Sprites.size() ? Sprites[i] : std::string();
  }
  return {};
}

void RegisterSpriteSettings() {
  RegisterScriptableSettings<Path_Outgame_Prefab>();
  eng::RegisterSettingsAsset<Object_Sprite_Path_Scriptable>(
      "Settings/Object_Sprite_Path_Scriptable");
}

std::shared_ptr<Corvel::Util::ISpritePathTable> SpriteTablesPort::LoadCommonIconTable() {
  const auto paths = Path_Outgame_Prefab::Instance();
  const std::string guid = paths ? paths->CommonIconSpriteScriptableObject : std::string();
  if (guid.empty()) return nullptr;
  return ::ResourcesLoader::Instance()->Load<Object_Sprite_Path_Scriptable>(guid);
}

std::shared_ptr<Corvel::Util::ISpritePathTable> SpriteTablesPort::LoadCountryFlagTable() {
  const auto paths = Path_System_Resource::Instance();
  const std::string guid = paths ? paths->CountryFlagSpriteScriptableObject : std::string();
  if (guid.empty()) return nullptr;
  return ::ResourcesLoader::Instance()->Load<Object_Sprite_Path_Scriptable>(guid);
}

}  // namespace Corvel::App
