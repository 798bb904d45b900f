// The promotion code popup as the client ships it: its title, the code's entry box, the guest
// text (a guest's rewards stay on this device until the account is saved) and the submit button,
// with the close button. The lobby's side menu opens it by its resource path.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Templates {

// The resource name (below "UI/Prefabs/") the client registers the template under, and the path
// its opener looks the template's GUID up by.
inline constexpr const char* PromoPopupName = "Popup_UI_Promo";
inline constexpr const char* PromoPopupPath = "Assets/Resources/UI/Prefabs/Popup_UI_Promo";
inline constexpr const char* PromoInputName = "Input_Promo_Code";
inline constexpr const char* PromoGuestTextName = "Text_Promo_Guest";
inline constexpr const char* PromoSubmitButtonName = "Button_Promo_Submit";

eng::SceneObject* PromoPopup();

}  // namespace Corvel::UI::Templates
