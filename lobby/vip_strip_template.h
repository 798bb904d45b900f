// The top bar's rolling VIP strip as the client ships it, placed in the bar's VIP button: two
// panels that the strip rolls between while the player has no tier and rests on the second of
// with one. The first panel is the lounge's switch ("VIP" without a tier, "VIP Lounge" with
// one); the second the rank badge: a background per tier, one icon per tier (NONE to RAINBOW,
// each marked with its tier's number) with the rank's name, or the lounge's unlock text without
// a tier. A lock mark shows while the server has switched the lounge off.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI {
class Rolling_UI_Lobby_VIP;
}  // namespace Corvel::UI

namespace Corvel::Lobby::Templates {

inline constexpr const char* VipRollingStripName = "Rolling_UI_Lobby_VIP";
inline constexpr const char* VipRankBadgeName = "Rank_UI_Lobby_VIP";
// The badge's text: the rank's name, or the lounge's unlock condition.
inline constexpr const char* VipRankTextName = "Text_VIP_Rank";

// Builds the strip under the button and returns it.
UI::Rolling_UI_Lobby_VIP* AddVipRollingStrip(eng::SceneObject* vipButton);

}  // namespace Corvel::Lobby::Templates
