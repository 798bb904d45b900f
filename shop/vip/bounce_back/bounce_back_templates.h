// The lobby's cash bounce-back button as the client ships it: placed on the League tab's page,
// its shown root with the button that opens the information popup, and an animator whose
// collect state plays when a bounce-back is collected; and the popups through which a pot is
// shown and handed out.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::VIP::Templates {

inline constexpr const char* LobbyBounceBackButtonName = "Back_UI_Vip_Cash_Bounce";

// Builds the button under the parent (the League tab's page root) and returns its object.
eng::SceneObject* AddBounceBackButton(eng::SceneObject* parent);

// The information popup: one rate row per rank from bronze to white diamond, the pot gathered
// so far and the time left.
inline constexpr const char* InfoPopupName = "Popup_UI_Vip_Cash_Bounce_Back_Info";
inline constexpr const char* InfoCloseButtonName = "Button_Bounce_Back_Info_Close";
// The free pot's provision, with its claim button.
inline constexpr const char* ProvisionPopupName = "Popup_UI_Vip_Cash_Bounce_Back_Provision";
inline constexpr const char* ProvisionClaimButtonName = "Button_Bounce_Back_Claim";
// The deposit pot's offer, with its deposit and claim buttons.
inline constexpr const char* OfferPopupName = "Popup_UI_Vip_Cash_Bounce_Back_Offer";
inline constexpr const char* OfferDepositButtonName = "Button_Bounce_Back_Deposit";
inline constexpr const char* OfferClaimButtonName = "Button_Bounce_Back_Offer_Claim";
// The check before a deposit pot is claimed unchanged.
inline constexpr const char* CheckPopupName = "Popup_UI_Vip_Cash_Bounce_Back_Check";
inline constexpr const char* CheckClaimButtonName = "Button_Bounce_Back_Check_Claim";
inline constexpr const char* CheckGoBackButtonName = "Button_Bounce_Back_Go_Back";

eng::SceneObject* InfoPopup();
eng::SceneObject* ProvisionPopup();
eng::SceneObject* OfferPopup();
eng::SceneObject* CheckPopup();

}  // namespace Corvel::UI::VIP::Templates
