/*
 * Maps sprite names to GUIDs with two parallel lists, and loads the common icon table by the GUID
 * that the built-in path settings hold.
 */
#include "app/settings/sprite_settings.h"

#include "engine/assets/asset_registry.h"
#include "engine/assets/settings_asset.h"
#include "foundation/resources/resources_loader.h"

namespace Corvel::App {

RT_JSON_DEFINE(Object_Sprite_Path_Scriptable)
RT_JSON_DEFINE(Path_Outgame_Prefab)

std::string Object_Sprite_Path_Scriptable::GetGUID(std::string_view name) const {
  for (size_t i = 0; i < GUIDKeys.size(); ++i) {
    if (GUIDKeys[i] != name) continue;
    // The lists are matched by index. The first key equal to the name decides, and a key past the
    // end of Sprites gives an empty GUID.
    return i < Sprites.size() ? Sprites[i] : std::string();
  }
  return {};
}

std::shared_ptr<Path_Outgame_Prefab> Path_Outgame_Prefab::Instance() {
  auto settings = eng::AssetRegistry::LoadBuiltIn<Path_Outgame_Prefab>(kPath);
  // Without the asset a default object is returned, so callers may dereference the result.
  return settings ? settings : std::make_shared<Path_Outgame_Prefab>();
}

void RegisterSpriteSettings() {
  eng::RegisterSettingsAsset<Path_Outgame_Prefab>(Path_Outgame_Prefab::kPath);
  eng::RegisterSettingsAsset<Object_Sprite_Path_Scriptable>("Settings/Object_Sprite_Path_Scriptable");
}

std::shared_ptr<Corvel::Util::ISpritePathTable> SpriteTablesPort::LoadCommonIconTable() {
  const std::string guid = Path_Outgame_Prefab::Instance()->CommonIconSpriteScriptableObject;
  if (guid.empty()) return nullptr;
  return ::ResourcesLoader::Instance()->Load<Object_Sprite_Path_Scriptable>(guid);
}

}  // namespace Corvel::App
