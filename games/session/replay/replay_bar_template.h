// The replay control bar as the client ships it: the replay's progress slider and time, the
// pause and speed buttons with their icons and texts, and the exit button. The builder makes a
// fresh tree; whoever registers it decides its resource path and GUID.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Game {
class Bar_UI_Replay_Control;
}  // namespace Corvel::Game

namespace Corvel::Game::Templates {

// The resource name (below "UI/Prefabs/") the client registers the template under.
inline constexpr const char* ReplayBarName = "UIReplayController";

// "Button_Replay_Pause", "Button_Replay_Speed" and "Button_Replay_Exit".
eng::SceneObject* ReplayBar();

// The bar's panel (a rectangle along the bottom of the screen) under the parent.
eng::SceneObject* ReplayBarPanel(eng::SceneObject* parent, const char* name);
// The bar's slider, time, pause, speed and exit under the panel, bound to the bar.
void FillReplayBar(eng::SceneObject* panel, Bar_UI_Replay_Control* bar);

}  // namespace Corvel::Game::Templates
