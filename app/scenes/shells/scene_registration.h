// Start-up wiring of the scenes: the scene catalogue and game settings assets, the game
// context's implementation maker and lobby-tab hook, the Solitaire exit-game input and the
// title window's start trigger.
#pragma once

namespace Corvel::App {

void RegisterSceneShells();

}  // namespace Corvel::App
