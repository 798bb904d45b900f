// The continue-game popup as the client ships it: the paused game's form (the time left to come
// back, "Button_Continue_Resume") and the time-up form ("Button_Continue_Confirm"). The builder
// makes a fresh tree; whoever registers it decides its resource path and GUID.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Game::Templates {

// The resource name (below "UI/Prefabs/") the client registers the template under.
inline constexpr const char* ContinueGamePopupName = "UIPopup_Continue_Game";

eng::SceneObject* ContinueGamePopup();

}  // namespace Corvel::Game::Templates
