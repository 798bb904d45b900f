// The bubble game screen as the in-game tutorial steps see it: its router, its input lock, the
// shooter and the bubble outlines. Install it once at start-up:
//
//   Game::Bubble::RegisterBubbleTutorialPort();
#pragma once

namespace Game::Bubble {

void RegisterBubbleTutorialPort();

}  // namespace Game::Bubble
