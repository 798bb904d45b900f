// The prize ranking's popups as the client ships them. The announcement: the tour's title
// ("Text_PrizesRanking_Title") and description ("Text_PrizesRanking_Desc"), the gem or cash
// icon and background of its lobby, its time left ("RemainTime") and
// "Button_PrizesRanking_Close"; the close press is handed to the popup while it lives. The final
// rank of an ended ranking: the gem or cash background, title and icon, the player's rank
// ("Text_PrizesRanking_Rank") and "Button_PrizesRanking_Collect", which the popup binds when it
// opens. The leaderboard: the tour's title ("Text_PrizesRanking_LB_Title") with its gem or cash
// icon, the progress description while the tour runs, the player's rank
// ("Text_PrizesRanking_LB_Rank") and prize ("Text_PrizesRanking_LB_Reward") after its end, the
// tour id, the ranking list of "PrizesRankingRankRow" rows with the player's own row pinned in
// a banner made from the row template of the given key, its time left, and
// "Button_PrizesRanking_Claim" (with its text and click sound) that the popup binds when it
// opens. Each builder makes a fresh, not yet initialised tree; whoever registers it decides its
// asset path (the composition root under the event bundle's "UI_Event_PrizesRanking_Entry_Popup",
// "UI_Event_PrizesRanking_LastRanking" and "UI_Event_PrizesRanking_LB_PopUp", the pinned row
// under "PrizesRankingBannerRow").
#pragma once

#include <string>

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Popup::Templates {

inline constexpr const char* PrizesRankingEntryPopupName = "UI_Event_PrizesRanking_Entry_Popup";
inline constexpr const char* PrizesRankingCloseButtonName = "Button_PrizesRanking_Close";

inline constexpr const char* PrizesRankingLastRankingPopupName =
    "UI_Event_PrizesRanking_LastRanking";
inline constexpr const char* PrizesRankingCollectButtonName = "Button_PrizesRanking_Collect";

inline constexpr const char* PrizesRankingLeaderboardPopupName = "UI_Event_PrizesRanking_LB_PopUp";
inline constexpr const char* PrizesRankingClaimButtonName = "Button_PrizesRanking_Claim";
// The list's row template name, and the pinned row's name under the event bundle.
inline constexpr const char* PrizesRankingRankRowName = "PrizesRankingRankRow";
inline constexpr const char* PrizesRankingBannerRowName = "PrizesRankingBannerRow";
inline constexpr float PrizesRankingRowHeight = 100.0f;
inline constexpr float PrizesRankingIndicatorHeight = 60.0f;

eng::SceneObject* PrizesRankingEntryPopup();
eng::SceneObject* PrizesRankingLastRankingPopup();
// The pinned row is made from the template of bannerRowKey (a name or an asset key).
eng::SceneObject* PrizesRankingLeaderboardPopup(const std::string& bannerRowKey);
// A row of the ranking: its background, rank badge and text, avatar, name, score with the gem
// or cash icon, prize ribbon and the prize's gem or cash amount.
eng::SceneObject* PrizesRankingRankRow();

}  // namespace Corvel::UI::Popup::Templates
