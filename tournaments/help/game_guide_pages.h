// The pages of the game guide as the client ships them, in the out-game catalogue's order of
// the guide's entries: how a league is joined, how its game is played, and how its prizes are
// won. Each page is a picture above its text; the guide shows the entry's title over it.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Templates {

inline constexpr int GameGuidePageCount = 3;
// "Page_UI_Game_Guide_1" to "Page_UI_Game_Guide_3".
inline constexpr const char* GameGuidePageNames[GameGuidePageCount] = {
    "Page_UI_Game_Guide_1", "Page_UI_Game_Guide_2", "Page_UI_Game_Guide_3"};

// Page index 0 .. GameGuidePageCount - 1.
eng::SceneObject* GameGuidePage(int index);

}  // namespace Corvel::UI::Templates
