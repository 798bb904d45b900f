// The cash mine's leaderboard as the client ships it: the mine's gauge, the result texts, the
// ranked members from its row template, and the mining, collect and close buttons. It is made
// of the mine's pieces (cash/mine/cash_mine_templates.h) and the room leaderboard's list.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Cash::Templates {

inline constexpr const char* LeaderboardName = "Popup_UI_Cash_Mine_Leaderboard";
inline constexpr const char* RankRowName = "Component_UI_Cash_Mine_Rank";
inline constexpr const char* LeaderboardMiningButtonName = "Button_Cash_Mine_Board_Mining";
inline constexpr const char* CollectButtonName = "Button_Cash_Mine_Collect";
inline constexpr const char* LeaderboardCloseButtonName = "Button_Cash_Mine_Board_Close";

// One member's row: the list's and the pinned own row's.
eng::SceneObject* RankRow();
// Registers the leaderboard's rank row by name, which its list spawns.
void RegisterRankRow();
// The leaderboard, whose pinned own row is made from the row template of that asset id.
eng::SceneObject* Leaderboard(const std::string& bannerRowGuid);

}  // namespace Corvel::Cash::Templates
