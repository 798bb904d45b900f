// The quest tab's mini-game strip as the client ships it, and its icon. Each builder makes a
// fresh, not yet initialised tree; whoever registers it decides its resource path.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Quest::Templates {

inline constexpr const char* MiniGameListName = "Renewal_UI_Mini_Game_List";
inline constexpr const char* MiniGameIconName = "Component_UI_Mini_Game_Normal_Icon";

// The strip across the top of the quest tab: the player's tickets ("Text_MiniGame_Tickets"),
// the info button ("Button_MiniGame_Info"), the dice game's button and the icon row, whose
// icons are made from the template of iconGuid.
eng::SceneObject* MiniGameList(const std::string& iconGuid);

// One icon: a button with its ticket price ("Text_MiniGame_Price") and, shown only for its
// game, a mark named after the game ("MiniGame_ROULETTE", "MiniGame_LUCKYCARD",
// "MiniGame_BUMBLEBEE", "MiniGame_FRUITSLICE"), so a tap on the mark opens that game.
eng::SceneObject* MiniGameIcon();

}  // namespace Corvel::Quest::Templates
