// The payment method popup's object template as the client ships it: what the deposit adds
// ("Cash", "Bonus", the balance after it "Balance", each after its caption), the terms toggle
// ("Toggle_Terms") and one captioned button a method ("Button_Card", "Button_PayPal",
// "Button_Venmo", "Button_GooglePay", "Button_ApplePay"), each press handed to the popup while
// it lives, and "Button_Close". The
// builder makes a fresh, not yet initialised tree; whoever registers it decides its resource
// path and GUID (the composition root from the content's resource map, tests from their own).
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Shop::Templates {

// The resource name (below "UI/Prefabs/") the client registers the template under.
inline constexpr const char* PaymentPopupName = "Popup_UI_Shop_Payment";
// The sentences whose links open the terms and the privacy policy, and the customer service.
inline constexpr const char* PaymentTermsLinksName = "Text_Payment_Terms_Links";
inline constexpr const char* PaymentSupportLinkName = "Text_Payment_Support_Link";

eng::SceneObject* PaymentPopup();

}  // namespace Corvel::Shop::Templates
