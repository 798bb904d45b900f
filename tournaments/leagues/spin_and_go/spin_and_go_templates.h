// The spin-and-go league's popup as the client ships it, with its odds and winner rows. Each
// builder makes a fresh tree; whoever registers it decides its resource path and GUID.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Templates {

// The resource names (below "UI/Prefabs/") the client registers these templates under.
inline constexpr const char* SpinAndGoPopupName = "UILeagueSpinAndGoPopup";
inline constexpr const char* SpinAndGoOddRowName = "Unit_UI_League_Spin_And_Go_Reward";
inline constexpr const char* SpinAndGoWinnerRowName = "Winner_UI_League_Spin_And_Go_Reward";

// The prize and the roulette's bonus, the up-to reward, the capacity and entry fee with its sale
// tag, the rules, odds and winners tabs ("Tab_Rules", "Tab_Odds", "Tab_Winners") with their
// contents, "Button_Spin_Go_Enter", the league information button and the close button. Its
// rows come from the two GUIDs.
eng::SceneObject* SpinAndGoPopup(const std::string& oddRowGuid, const std::string& winnerRowGuid);
// An odds row: the gem or cash amount and the rate.
eng::SceneObject* SpinAndGoOddRow();
// A winner row: the name, the record and its amount, or the empty look.
eng::SceneObject* SpinAndGoWinnerRow();

}  // namespace Corvel::UI::Templates
