// Start-up wiring of the scenes: the scene catalogue and game settings assets, the game
// context's implementation maker and lobby-tab hook, the Solitaire exit-game input and the
// title window's start trigger. Called once the ports are filled: the game settings sit in
// the folder of the build's game code, which the ports name.
#pragma once

namespace Corvel::App {

void RegisterSceneShells();

}  // namespace Corvel::App
