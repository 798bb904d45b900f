// The mini-game offer's opener: the popup the lobby offers after a few games opens the mini-game
// it advertises, whose screens live above the cash missions.
#pragma once

namespace Corvel::App {

void RegisterMiniGamePorts();

// The mini-games' screens the client ships, the quest tab's mini-game strip and its icon, under
// "ui/prefabs/<name>" in lower case, where the content's resource map points their GUIDs.
void RegisterMiniGameTemplates();

}  // namespace Corvel::App
