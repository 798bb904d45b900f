// The Solitaire card sprites as the headless client ships them: the sprite table authored in
// content/Settings/Solitaire/Solitaire_Card_Sprites.json (names and their asset GUIDs) and one
// built-in sprite per name, registered under the table's folder and named after it.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvel::App {
class Object_Sprite_Path_Scriptable;
}

namespace Corvel::Game {

// The table in the file; null when the file is missing or is no sprite table.
std::shared_ptr<App::Object_Sprite_Path_Scriptable> LoadSolitaireCardSpriteTable(
    const std::string& file);
// Registers a sprite named after each listed name at "<Folder>/<name>" (a card-sized
// placeholder picture) and returns each GUID with the resources path its asset lives at
// ("assets/resources/<Folder>/<name>"), for the package's GUID map.
std::vector<std::pair<std::string, std::string>> RegisterSolitaireCardSprites(
    const App::Object_Sprite_Path_Scriptable& table);

}  // namespace Corvel::Game
