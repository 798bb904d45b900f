// The replay control bar as the client ships it: the replay's progress slider and time, the
// pause and speed buttons with their icons and texts, and the exit button. The builder makes a
// fresh tree; whoever registers it decides its resource path and GUID.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Game::Templates {

// The resource name (below "UI/Prefabs/") the client registers the template under.
inline constexpr const char* ReplayBarName = "UIReplayController";

// "Button_Replay_Pause", "Button_Replay_Speed" and "Button_Replay_Exit".
eng::SceneObject* ReplayBar();

}  // namespace Corvel::Game::Templates
