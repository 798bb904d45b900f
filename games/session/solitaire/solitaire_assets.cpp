/*
 * Reads the card sprite table from JSON and registers one built-in sprite per listed name, pairing
 * each GUID with the path of its asset. The table that the first function loads is the input of
 * the second.
 */
#include "games/session/solitaire/solitaire_assets.h"

#include <fstream>
#include <sstream>

#include "appcore/settings/sprite_settings.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/json.h"

namespace Corvel::Game {

std::shared_ptr<App::Object_Sprite_Path_Scriptable> LoadSolitaireCardSpriteTable(
    const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::stringstream text;
  text << in.rdbuf();
  try {
    auto table = std::make_shared<App::Object_Sprite_Path_Scriptable>();
    App::FromJson(rt::Json::Parse(text.str()), *table);
    // The two lists are read by a shared index, so a table with unequal lengths is refused.
    if (table->GUIDKeys.size() != table->Sprites.size()) return nullptr;
    return table;
  } catch (const rt::Exception& e) {
    eng::Log::Warning(std::string("Not a sprite table: ") + file + " (" + e.what() + ")");
    return nullptr;
  }
}

std::vector<std::pair<std::string, std::string>> RegisterSolitaireCardSprites(
    const App::Object_Sprite_Path_Scriptable& table) {
  std::vector<std::pair<std::string, std::string>> entries;
  // All the sprites share this one texture.
  auto texture = std::make_shared<eng::Texture2D>(142, 200);
  for (std::size_t i = 0; i < table.GUIDKeys.size() && i < table.Sprites.size(); ++i) {
    const std::string& name = table.GUIDKeys[i];
    auto sprite = eng::Sprite::Create(texture, eng::Rect(0, 0, 142, 200));
    sprite->SetName(name);
    // With Folder "Cards" and name "A" the sprite is registered at "Cards/A", and its GUID is
    // paired with "assets/resources/Cards/A".
    const std::string path = table.Folder + "/" + name;
    eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>(path, sprite);
    entries.emplace_back(table.Sprites[i], "assets/resources/" + path);
  }
  return entries;
}

}  // namespace Corvel::Game
