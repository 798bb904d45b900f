// Fills the port through which the UI kit's top bar reaches what lives above the kit: the
// lobby's bottom menu (its tab and MoveTo), the VIP banner's switches, the VIP unlock hint,
// the level and avatar widgets of the account screens, the profile change, the wallet's
// location allowance and the withdrawal window.
//
// The top bars as the client registers them: the kit's lobby bar and the mini-games' bar, each
// with the account's avatar and level widgets in its avatar and level places and the lobby's
// rolling VIP strip in its banner.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI {
class Top_Common_Menu;
}  // namespace Corvel::UI

namespace Corvel::App {

void RegisterTopCommonMenuPort();

void AddTopBarWidgets(UI::Top_Common_Menu& bar);
eng::SceneObject* ShippedTopCommonMenu(const std::string& sideMenuGuid);
eng::SceneObject* ShippedMissionTopMenu();

}  // namespace Corvel::App
