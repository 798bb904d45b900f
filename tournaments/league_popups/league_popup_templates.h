// The league information popups as the client ships them: the prize row and the reward popup
// (also the free-roll popup's body) with its prize list, capacity and entry-fee parts and the
// cash, gem and free entry buttons ("Button_Enter_Cash", "Button_Enter_Gem", "Button_Enter_Free").
// Each builder makes a fresh tree; whoever registers it decides its resource path and GUID.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI {

class Popup_UI_League_Reward;

namespace Templates {

// The resource names (below "UI/Prefabs/") the client registers these templates under.
inline constexpr const char* RewardRowName = "Unit_UI_League_Reward";
inline constexpr const char* RewardPopupName = "Popup_UI_League_Reward";

// A prize row of 400 by 80: rank text and the gem, cash and experience amounts.
eng::SceneObject* RewardRow();
// Fills a reward popup's parts under root; its prize rows come from rowGuid.
void FillRewardPopup(eng::SceneObject* root, Popup_UI_League_Reward* popup,
                     const std::string& rowGuid);
// "Popup_UI_League_Reward" filled as above.
eng::SceneObject* RewardPopup(const std::string& rowGuid);

}  // namespace Templates

}  // namespace Corvel::UI
