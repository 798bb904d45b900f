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

namespace Corvel::Shop::Templates {

using eng::UiBuilder;

namespace shop_payment_templates_detail {

// A press runs the popup's handler only while the popup lives: a handler may close it.
eng::Button* MethodButton(const std::string& name, eng::SceneObject* root, eng::Vector2 at,
                          void (Popup_UI_Shop_Payment::*handler)()) {
  const eng::ObjPtr<Popup_UI_Shop_Payment> popup(root->GetComponent<Popup_UI_Shop_Payment>());
  return UiBuilder::Button(root, name, at, {600, 110}, [popup, handler] {
    if (Popup_UI_Shop_Payment* live = popup.Get()) (live->*handler)();
  });
}

void Close(Popup_UI_Shop_Payment& popup) {
  popup.OnBackButton();
}

}  // namespace shop_payment_templates_detail

namespace detail = shop_payment_templates_detail;

eng::SceneObject* PaymentPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, PaymentPopupName);
  auto* popup = root->AddComponent<Popup_UI_Shop_Payment>();
  popup->textCash = UI::UIText(UiBuilder::Text(root, "Cash", {0, 500}, {600, 80}));
  popup->textBonusCash = UI::UIText(UiBuilder::Text(root, "Bonus", {0, 420}, {600, 80}));
  popup->textNewBalance = UI::UIText(UiBuilder::Text(root, "Balance", {0, 340}, {600, 80}));
  eng::SceneObject* terms = UiBuilder::Node(root, "Toggle_Terms", {0, 220}, {600, 90});
  terms->AddComponent<eng::Image>();
  popup->toggleTermsAndConditions = terms->AddComponent<eng::Toggle>();
  popup->buttonCard =
      detail::MethodButton("Button_Card", root, {0, 80}, &Popup_UI_Shop_Payment::OnClickCard);
  popup->buttonPaypal =
      detail::MethodButton("Button_PayPal", root, {0, -50}, &Popup_UI_Shop_Payment::OnClickPaypal);
  popup->buttonVenmo =
      detail::MethodButton("Button_Venmo", root, {0, -180}, &Popup_UI_Shop_Payment::OnClickVenmo);
  popup->buttonGooglePay = detail::MethodButton("Button_GooglePay", root, {0, -310},
                                                &Popup_UI_Shop_Payment::OnClickGooglePay);
  popup->buttonApplePay = detail::MethodButton("Button_ApplePay", root, {0, -440},
                                               &Popup_UI_Shop_Payment::OnClickApplePay);
  eng::SceneObject* close = UiBuilder::Node(root, "Button_Close", {420, 620}, {110, 110});
  close->AddComponent<eng::Image>();
  const eng::ObjPtr<Popup_UI_Shop_Payment> held(popup);
  close->AddComponent<eng::Button>()->OnClick().AddListener([held] {
    if (Popup_UI_Shop_Payment* live = held.Get()) detail::Close(*live);
  });
  return root;
}

}  // namespace Corvel::Shop::Templates
