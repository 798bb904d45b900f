// The VIP exchange popup and its effect popup as the client ships them: three selectable cash
// amounts in a toggle group, the rate line, the gems asked at the discount (and its greyed
// form with the short-of-gems warning), the balances before and after, and the exchange button
// bound to the popup's request; a close button.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Popup::VIP::Templates {

inline constexpr const char* ExchangePopupName = "Popup_UIVIP_Exchange";
inline constexpr const char* ExchangeEffectName = "Popup_UIVIP_Exchange_Effect";
inline constexpr int AmountCount = 3;
// The i-th amount's toggle object: "Amount_VIP_Exchange_0".
std::string AmountName(int index);
inline constexpr const char* ConfirmButtonName = "Button_VIP_Exchange_Confirm";
inline constexpr const char* CloseButtonName = "Button_VIP_Exchange_Close";
// The discounted gem price shown.
inline constexpr const char* GemsRequiredName = "Amount_VIP_Gems_Required";

eng::SceneObject* ExchangePopup();
eng::SceneObject* ExchangeEffect();

}  // namespace Corvel::UI::Popup::VIP::Templates
