// A text picture of the whole screen: the windows open on each layer of the window stack,
// from the top layer down and from the top of each stack down, then what the loaded scenes
// show outside the window stack, each with its visible texts and tappable objects
// (eng::UiPicture's lines, two spaces a level deeper than its heading).
//
//   layer SYSTEM
//     window Box_UI_Message2
//       "Network error"
//       [Button_Ok] "OK"
//   layer BASE
//     window Popup_UI_Lobby_Daily (hidden)
//   scene Lobby
//     Lobby_Root
//       [Tab_Shop] "Shop"
//
// A layer without open windows and a scene root that shows nothing are left out; a window
// open but not visible is named with "(hidden)" and shows nothing more.
#pragma once

#include <string>

#include "foundation/ui/ui_base.h"

namespace Corvel::UI {

// "BASE", "DEPTH_1", "DEPTH_2", "SYSTEM", or the layer's number for another.
std::string LayerName(eUILayer layer);

// The picture as above; "" when nothing is shown.
std::string ScreenPicture();

}  // namespace Corvel::UI
