// The mini-game offer's opener: the popup the lobby offers after a few games opens the mini-game
// it advertises, whose screens live above the cash missions.
#pragma once

namespace Corvel::App {

void RegisterMiniGamePorts();

}  // namespace Corvel::App
