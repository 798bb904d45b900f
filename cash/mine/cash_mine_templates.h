// The cash mine's popups as the client ships them: the event popup (the mine's common gauge with
// its prize, the player's points and pickaxes, the mining, leaderboard, help and close buttons)
// and the short mining result; and the pieces they are built from, which the mine's
// leaderboard (built beside the room leaderboard's widgets) shares.
#pragma once

#include <string>

#include "engine/math/vector2.h"

namespace eng {
class Button;
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::Cash {
class Gauge_UI_Cash_Mine_Progress;
}

namespace Corvel::Cash::Templates {

inline constexpr const char* EventPopupName = "Popup_UI_Cash_Mine_Event";
inline constexpr const char* MiningButtonName = "Button_Cash_Mine_Mining";
inline constexpr const char* GotoLeaderboardButtonName = "Button_Cash_Mine_Leaderboard";
inline constexpr const char* EventCloseButtonName = "Button_Cash_Mine_Close";

inline constexpr const char* MiningResultName = "Popup_UI_Cash_Mine_Mining_Result";

eng::SceneObject* EventPopup();
eng::SceneObject* MiningResult();

namespace Parts {

// The pieces: a centred child of the given position and size; a 500 x 60 text; a 300 x 100
// button with its image; a root stretched over its parent with its image; and the common
// gauge with its text and the prize it shares out.
eng::SceneObject* Node(eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                       eng::Vector2 size);
eng::Label* Text(eng::SceneObject* parent, const std::string& name, eng::Vector2 at);
eng::Button* Button(eng::SceneObject* parent, const std::string& name, eng::Vector2 at);
eng::SceneObject* Stretched(const std::string& name);
void Gauge(eng::SceneObject* parent, Gauge_UI_Cash_Mine_Progress& gauge, eng::Vector2 at);

}  // namespace Parts

}  // namespace Corvel::Cash::Templates
