// The game scene's shell for the build: the game code of the build's settings parsed as a game
// type picks the shell (Rozed, Solitaire, the bubble shooter or the five-dice game) and the
// screens it opens, by the GUIDs of the content's resource map.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}

namespace Corvel::App {

// The shell's name for the game code ("RozedScene", "SolitaireScene", "BubbleScene",
// "YachtScene"), or "" for a code that names no game type.
std::string GameShellName(const std::string& gameCode);
// Adds the shell of the build's game code to the game scene's root. A code that names no game
// gets a shell that takes the failure road to the lobby.
void AddGameShell(eng::SceneObject& root);
// The screens of the games whose templates the client builds itself (Solitaire's, with the card
// faces of the content folder's sprite table, and the tool tip the game screens open).
void RegisterGameTemplates(const std::string& contentFolder);
// Logs which game the build's game code plays (once the settings are readable).
void ReportBuildGame();

}  // namespace Corvel::App
