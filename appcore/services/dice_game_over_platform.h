// The dice game over the platform UI, through the dice game's loading screen (its shared
// instance): opening hides the platform UI's root and asks the loading screen to open the game;
// closing asks it to close the game's UI, shows the platform UI again, then asks it to remove the
// game. The loading screen is asked again at each step, since each may run the game's screens.
// Main thread only.
#pragma once

namespace Corvel {

// False (and the platform UI stays) when there is no loading screen to open the game with; true,
// and nothing more, while the game's scene is loaded already.
bool OpenDiceGameOverPlatform();
// The platform UI is shown again even without a loading screen.
void CloseDiceGameOverPlatform();

}  // namespace Corvel
