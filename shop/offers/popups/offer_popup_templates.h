// The offer popups as the client ships them, each opened from the event bundle's
// "UI_Special_Product_Popup_<image name>" the server's offer names:
// - SpecialProductPopup: one offer (Popup_UI_Special_Product_Common): the sale badge ("Sale"),
//   the prize row of up to five entries ("Prize", each "Entry<i>" with its plus sign, title and
//   amount), the purchase-limit line ("Available"), the time left ("RemainTimeRoot"), the terms
//   link ("Terms"), the buy button ("Button_Offer_Buy" with its "Label") and the close button
//   ("Button_Offer_Close");
// - ClassicProductPopup: one offer in the older form (Popup_UI_Special_Product), or the VIP
//   offer (Popup_UI_Special_VIP_Product): prepared prize layouts of one to five slots
//   ("Layout_<slots>", each slot "Slot<i>" with its cash, bonus cash, gem, experience and ticket
//   holders), the sale badge, the limit line, the buy button, time left, terms and close button;
// - SecretPackPopup: the secret pack (Popup_UI_Special_Product_Secret_Pack), laid out as the
//   special offer, whose close button asks before the pack is turned down;
// - PickoneBundlePopup: a pick-one bundle (Popup_UI_Special_Pickone_Product) of two choices
//   ("Pickone_<i>", each with its sale tag, prize row and "Button_Offer_Buy"), the bundle's
//   limit line, time left, terms and close button;
// - SequentialBundlePopup: a sequential bundle (Popup_UI_Special_Sequential_Product) of three
//   steps ("Sequential_<i>", each with its prize row, sale badge, limit line, buy button, locked
//   button "Button_Offer_Locked" and state animator), the bundle's limit line, time left, terms
//   and close button.
// Each builder makes a fresh, not yet initialised tree; whoever registers it decides its asset
// path (the composition root under the event bundle, tests under their own).
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Popup::Templates {

// The image names of the offers whose popups the client ships.
inline constexpr const char* SpecialProductImageName = "Offer";
inline constexpr const char* PickoneBundleImageName = "Pickone";
inline constexpr const char* SequentialBundleImageName = "Sequential";
inline constexpr const char* ClassicProductImageName = "Classic";
inline constexpr const char* VipProductImageName = "VIP";
inline constexpr const char* SecretPackImageName = "SecretPack";

inline constexpr const char* SpecialProductPopupName = "UI_Special_Product_Popup_Offer";
inline constexpr const char* PickoneBundlePopupName = "UI_Special_Product_Popup_Pickone";
inline constexpr const char* SequentialBundlePopupName = "UI_Special_Product_Popup_Sequential";
inline constexpr const char* OfferBuyButtonName = "Button_Offer_Buy";
inline constexpr const char* OfferCloseButtonName = "Button_Offer_Close";
inline constexpr const char* OfferLockedButtonName = "Button_Offer_Locked";

eng::SceneObject* SpecialProductPopup();
eng::SceneObject* ClassicProductPopup(bool vip);
eng::SceneObject* SecretPackPopup();
eng::SceneObject* PickoneBundlePopup();
eng::SceneObject* SequentialBundlePopup();

}  // namespace Corvel::UI::Popup::Templates
