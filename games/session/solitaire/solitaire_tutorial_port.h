// The Solitaire board screen as the in-game tutorial steps see it: pile and card copies above
// the tutorial's dark overlay, the copied card's move, the hidden real pieces and the game's
// router. Install it once at start-up:
//
//   Game::RegisterSolitaireTutorialPort();
#pragma once

namespace Corvel::Game {

void RegisterSolitaireTutorialPort();

}  // namespace Corvel::Game
