// The prize ranking's announcement popup as the client ships it: the tour's title
// ("Text_PrizesRanking_Title") and description ("Text_PrizesRanking_Desc"), the gem or cash
// icon and background of its lobby, its time left ("RemainTime") and
// "Button_PrizesRanking_Close"; the close press is handed to the popup while it lives. The
// builder makes a fresh, not yet initialised tree; whoever registers it decides its asset path
// (the composition root under the event bundle's "UI_Event_PrizesRanking_Entry_Popup").
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Popup::Templates {

inline constexpr const char* PrizesRankingEntryPopupName = "UI_Event_PrizesRanking_Entry_Popup";
inline constexpr const char* PrizesRankingCloseButtonName = "Button_PrizesRanking_Close";

eng::SceneObject* PrizesRankingEntryPopup();

}  // namespace Corvel::UI::Popup::Templates
