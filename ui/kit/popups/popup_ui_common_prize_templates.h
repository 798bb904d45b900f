// The compensation prize popup's object template as the client ships it: the operators' message
// ("Text_Prize_Message"), three reward displays each under its own slot ("Prize_1" to
// "Prize_3", an icon and an amount), and "Button_Prize_Claim", whose press is handed to the
// popup while it lives. The builder makes a fresh, not yet initialised tree; whoever registers
// it decides its resource path and GUID.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Templates {

// The resource name (below "UI/Prefabs/") the client registers the popup under.
inline constexpr const char* CommonPrizePopupName = "Popup_UI_Common_Prize";
inline constexpr const char* CommonPrizeClaimButtonName = "Button_Prize_Claim";

eng::SceneObject* CommonPrizePopup();

}  // namespace Corvel::UI::Templates
