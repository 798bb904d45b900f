// The card deposit popups as the client ships them: the card entry (number, expiry and security
// code fields, the brand icon, the save toggle) and the saved card's deposit. Each builder makes
// a fresh tree; whoever registers it decides its resource path and GUID.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Shop::Templates {

// The resource names (below "UI/Prefabs/") the client registers these templates under.
inline constexpr const char* CardInfoPopupName = "Popup_UI_Shop_Card_Info";
inline constexpr const char* BindingPopupName = "Popup_UI_Shop_Binding";

// "Input_Card_Number", "Input_Card_Expiry", "Input_Card_Cvv", the security code's help,
// "Toggle_Save_Card" and "Button_Card_Deposit".
eng::SceneObject* CardInfoPopup();
// The amount, bonus and new balance texts, the card's brand and number, "Button_Binding_Deposit",
// "Button_Binding_Modify" (another card), "Button_Binding_Payment" (another method) and the bonus
// help.
eng::SceneObject* BindingPopup();

}  // namespace Corvel::Shop::Templates
