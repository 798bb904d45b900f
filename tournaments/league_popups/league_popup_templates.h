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
inline constexpr const char* FreeRollPopupName = "UILeagueFreeRollPopup";
inline constexpr const char* RulesPopupName = "Popup_UI_League_Rules";
inline constexpr const char* CreateRoomPopupName = "Popup_UI_League_Create_Room";
inline constexpr const char* JoinRoomPopupName = "Popup_UI_League_Join_Room";
// The rule texts of the rules popup.
inline constexpr const char* FriendsRuleKey = "lobby_league_friends_rule_text";
inline constexpr const char* PracticeRuleKey = "lobby_league_practice_rule_text";
inline constexpr const char* FriendsRuleSubKey = "lobby_league_friends_rule_subtext";
inline constexpr const char* PracticeRuleSubKey = "lobby_league_practice_rule_subtext";

// A prize row of 400 by 80: rank text and the gem, cash and experience amounts.
eng::SceneObject* RewardRow();
// Fills a reward popup's parts under root; its prize rows come from rowGuid.
void FillRewardPopup(eng::SceneObject* root, Popup_UI_League_Reward* popup,
                     const std::string& rowGuid);
// "Popup_UI_League_Reward" filled as above.
eng::SceneObject* RewardPopup(const std::string& rowGuid);
// The free-roll variant: the reward popup's parts with the players text and the free-roll timers.
eng::SceneObject* FreeRollPopup(const std::string& rowGuid);
// The rules: the main and sub texts of the friend battle or practice rules, "Button_Rules_OK".
eng::SceneObject* RulesPopup();
// The friend room's creation: the 2, 3 and 4 player buttons ("Button_Players_2" ..), the gem
// cost, the invitation code with its copy and share buttons, the creation countdown and
// "Button_Create_Room_Play".
eng::SceneObject* CreateRoomPopup();
// The friend room's joining: the code input "Input_Join_Code" and "Button_Join_Room_Play".
eng::SceneObject* JoinRoomPopup();

}  // namespace Templates

}  // namespace Corvel::UI
