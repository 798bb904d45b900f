// The cash mine's popups as the client ships them: the event popup (the mine's common gauge with
// its prize, the player's points and pickaxes, the mining, leaderboard, help and close buttons)
// and the short mining result; and their common gauge, which the mine's leaderboard (built
// beside the room leaderboard's widgets) shares.
#pragma once

#include "engine/math/vector2.h"

namespace eng {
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
inline constexpr const char* MiningTooltipButtonName = "Button_Cash_Mine_Tooltip";

inline constexpr const char* MiningResultName = "Popup_UI_Cash_Mine_Mining_Result";

eng::SceneObject* EventPopup();
eng::SceneObject* MiningResult();

namespace Parts {

// The common gauge with its text and the prize it shares out.
void Gauge(eng::SceneObject* parent, Gauge_UI_Cash_Mine_Progress& gauge, eng::Vector2 at);

}  // namespace Parts

}  // namespace Corvel::Cash::Templates
