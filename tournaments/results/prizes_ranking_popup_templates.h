// The prize ranking's popups as the client ships them. The announcement: the tour's title
// ("Text_PrizesRanking_Title") and description ("Text_PrizesRanking_Desc"), the gem or cash
// icon and background of its lobby, its time left ("RemainTime") and
// "Button_PrizesRanking_Close"; the close press is handed to the popup while it lives. The final
// rank of an ended ranking: the gem or cash background, title and icon, the player's rank
// ("Text_PrizesRanking_Rank") and "Button_PrizesRanking_Collect", which the popup binds when it
// opens. Each builder makes a fresh, not yet initialised tree; whoever registers it decides its
// asset path (the composition root under the event bundle's "UI_Event_PrizesRanking_Entry_Popup"
// and "UI_Event_PrizesRanking_LastRanking").
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Popup::Templates {

inline constexpr const char* PrizesRankingEntryPopupName = "UI_Event_PrizesRanking_Entry_Popup";
inline constexpr const char* PrizesRankingCloseButtonName = "Button_PrizesRanking_Close";

inline constexpr const char* PrizesRankingLastRankingPopupName =
    "UI_Event_PrizesRanking_LastRanking";
inline constexpr const char* PrizesRankingCollectButtonName = "Button_PrizesRanking_Collect";

eng::SceneObject* PrizesRankingEntryPopup();
eng::SceneObject* PrizesRankingLastRankingPopup();

}  // namespace Corvel::UI::Popup::Templates
