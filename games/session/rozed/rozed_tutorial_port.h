// The Rozed board screen as the in-game tutorial steps see it: card cells and their copies,
// the bingo button and its copy, the board's tutorial operations and the number-choice popup.
// Install it once at start-up:
//
//   Game::Rozed::RegisterRozedTutorialPort();
#pragma once

namespace Corvel::Game::Rozed {

void RegisterRozedTutorialPort();

}  // namespace Corvel::Game::Rozed
