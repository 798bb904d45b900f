// The charge popup as the client ships it, with the rows it makes for its suppliers: the plain
// reward row and the league card row. Each builder makes a fresh tree; whoever registers it
// decides its resource path and GUID.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Outgame::MoneyShortage::Templates {

// The resource name (below "UI/Prefabs/") the client registers the popup under.
inline constexpr const char* ChargePopupName = "Popup_UI_Common_Charge";

// The popup: its title and text, the cash groups (cheaper leagues, offers and shop products,
// rewards) and the gem groups (the same with the gem kinds), each a row container with its
// empty note, "Button_Charge_Shop" (the shop tab) and the close button.
eng::SceneObject* ChargePopup();
// A reward row: its icon, text and button ("Button_Charge_Row") and the four backgrounds.
eng::SceneObject* RewardRow();
// A league row: the lobby's league card with the charge part showing its entry fee.
eng::SceneObject* LeagueRow();

}  // namespace Corvel::Outgame::MoneyShortage::Templates
