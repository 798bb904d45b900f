// The cash mine's popups as the client ships them: the event popup (the mine's common gauge with
// its prize, the player's points and pickaxes, the mining, leaderboard, help and close buttons),
// the short mining result and the leaderboard (the gauge, the result texts, the ranked members
// from its row template, the mining, collect and close buttons).
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Cash::Templates {

inline constexpr const char* EventPopupName = "Popup_UI_Cash_Mine_Event";
inline constexpr const char* MiningButtonName = "Button_Cash_Mine_Mining";
inline constexpr const char* GotoLeaderboardButtonName = "Button_Cash_Mine_Leaderboard";
inline constexpr const char* EventCloseButtonName = "Button_Cash_Mine_Close";

inline constexpr const char* MiningResultName = "Popup_UI_Cash_Mine_Mining_Result";

inline constexpr const char* LeaderboardName = "Popup_UI_Cash_Mine_Leaderboard";
inline constexpr const char* RankRowName = "Component_UI_Cash_Mine_Rank";
inline constexpr const char* LeaderboardMiningButtonName = "Button_Cash_Mine_Board_Mining";
inline constexpr const char* CollectButtonName = "Button_Cash_Mine_Collect";
inline constexpr const char* LeaderboardCloseButtonName = "Button_Cash_Mine_Board_Close";

eng::SceneObject* EventPopup();
eng::SceneObject* MiningResult();
// Registers the leaderboard's rank row by name, which its list spawns.
void RegisterRankRow();
eng::SceneObject* Leaderboard();

}  // namespace Corvel::Cash::Templates
