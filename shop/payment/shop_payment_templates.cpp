/*
 * Builds the payment popup's object tree in code: a root panel with the popup component, the
 * amounts, the terms toggle, the method buttons, the link sentences and a close control.
 * PaymentPopup places the nodes and stores the controls in the popup's public fields, through
 * which the popup reaches them later. Press listeners hold the popup by ObjPtr, so a press after
 * its destruction does nothing. Node names are part of the contract, since a lookup such as
 * FindChild("Button_Close") depends on them.
 */
#include "shop/payment/shop_payment_templates.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "shop/payment/popup_ui_shop_payment.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace Corvel::Shop::Templates {

using eng::UiBuilder;

namespace shop_payment_templates_detail {

// A press runs the popup's handler only while the popup lives: a handler may close it.
eng::Button* MethodButton(const std::string& name, eng::SceneObject* root, eng::Vector2 at,
                          const std::string& caption, void (Popup_UI_Shop_Payment::*handler)()) {
  // The popup component must already be on the root; without it the pointer is empty and the
  // button does nothing when pressed.
  const eng::ObjPtr<Popup_UI_Shop_Payment> popup(root->GetComponent<Popup_UI_Shop_Payment>());
  eng::Button* button = UiBuilder::Button(root, name, at, {600, 110}, [popup, handler] {
    // The pointer is resolved at the press, not when the button is built, and the member pointer
    // lets one helper serve every method.
    if (Popup_UI_Shop_Payment* live = popup.Get()) (live->*handler)();
  });
  UiBuilder::Text(button->GetSceneObject(), "Text", {0, 0}, {600, 110})->SetText(caption);
  return button;
}

// A text that stands as it is.
void Caption(eng::SceneObject* parent, const std::string& name, eng::Vector2 at, eng::Vector2 size,
             const std::string& text) {
  UiBuilder::Text(parent, name, at, size)->SetText(text);
}

// A sentence whose links the popup takes while open.
void LinkCaption(eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                 const std::string& text) {
  eng::Label* label = UiBuilder::Text(parent, name, at, {900, 80});
  label->SetText(text);
  // The link component sits on the label's own object, beside the text that holds the link tags.
  label->GetSceneObject()->AddComponent<UI::Component::Link_UI_Text_Mesh_Pro>();
}

// Closing goes through the back-key path, so both share the popup's own closing and sound.
void Close(Popup_UI_Shop_Payment& popup) {
  popup.OnBackButton();
}

}  // namespace shop_payment_templates_detail

namespace detail = shop_payment_templates_detail;

eng::SceneObject* PaymentPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, PaymentPopupName);
  // Added before any button, because MethodButton looks the component up on the root.
  auto* popup = root->AddComponent<Popup_UI_Shop_Payment>();
  detail::Caption(root, "Cash_Caption", {-200, 500}, {300, 80}, "Deposit");
  popup->textCash = UI::UIText(UiBuilder::Text(root, "Cash", {150, 500}, {300, 80}));
  detail::Caption(root, "Bonus_Caption", {-200, 420}, {300, 80}, "Bonus cash");
  popup->textBonusCash = UI::UIText(UiBuilder::Text(root, "Bonus", {150, 420}, {300, 80}));
  detail::Caption(root, "Balance_Caption", {-200, 340}, {300, 80}, "New balance");
  popup->textNewBalance = UI::UIText(UiBuilder::Text(root, "Balance", {150, 340}, {300, 80}));
  eng::SceneObject* terms = UiBuilder::Node(root, "Toggle_Terms", {0, 220}, {600, 90});
  terms->AddComponent<eng::Image>();
  popup->toggleTermsAndConditions = terms->AddComponent<eng::Toggle>();
  detail::Caption(terms, "Text", {40, 0}, {520, 90}, "I accept the terms and conditions");
  // The five buttons stand 130 apart, from 80 down to -440; at a height of 110 that leaves 20
  // between neighbours. Apple Pay has the lowest place, so hiding it opens no gap between the
  // others.
  popup->buttonCard = detail::MethodButton("Button_Card", root, {0, 80}, "Credit or debit card",
                                           &Popup_UI_Shop_Payment::OnClickCard);
  popup->buttonPaypal = detail::MethodButton("Button_PayPal", root, {0, -50}, "PayPal",
                                             &Popup_UI_Shop_Payment::OnClickPaypal);
  popup->buttonVenmo = detail::MethodButton("Button_Venmo", root, {0, -180}, "Venmo",
                                            &Popup_UI_Shop_Payment::OnClickVenmo);
  popup->buttonGooglePay = detail::MethodButton("Button_GooglePay", root, {0, -310}, "Google Pay",
                                                &Popup_UI_Shop_Payment::OnClickGooglePay);
  popup->buttonApplePay = detail::MethodButton("Button_ApplePay", root, {0, -440}, "Apple Pay",
                                               &Popup_UI_Shop_Payment::OnClickApplePay);
  // The documents the terms stand on and the customer service, each a link of its sentence.
  detail::LinkCaption(root, PaymentTermsLinksName, {0, -560},
                      "Read the <link=OpenTermsAndConditions>terms and conditions</link> and the "
                      "<link=OpenPrivacyPolicy>privacy policy</link>.");
  detail::LinkCaption(root, PaymentSupportLinkName, {0, -640},
                      "A problem with a payment? <link=OpenSupport>Contact support</link>");
  eng::SceneObject* close = UiBuilder::Node(root, "Button_Close", {420, 620}, {110, 110});
  close->AddComponent<eng::Image>();
  // The listener captures this tracked pointer instead of the raw one, which would dangle if the
  // popup were destroyed first.
  const eng::ObjPtr<Popup_UI_Shop_Payment> held(popup);
  close->AddComponent<eng::Button>()->OnClick().AddListener([held] {
    if (Popup_UI_Shop_Payment* live = held.Get()) detail::Close(*live);
  });
  return root;
}

}  // namespace Corvel::Shop::Templates
