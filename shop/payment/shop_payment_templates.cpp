#include "shop/payment/shop_payment_templates.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "shop/payment/popup_ui_shop_payment.h"

namespace Corvel::Shop::Templates {

namespace shop_payment_templates_detail {

eng::SceneObject* Sized(const std::string& name, eng::SceneObject* parent, eng::Vector2 at,
                        eng::Vector2 size) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at,
                                                     size);
  return object;
}

UI::UIText Text(const std::string& name, eng::SceneObject* parent, eng::Vector2 at) {
  return UI::UIText(Sized(name, parent, at, {600, 80})->AddComponent<eng::Label>());
}

// A press runs the popup's handler only while the popup lives: a handler may close it.
eng::Button* MethodButton(const std::string& name, eng::SceneObject* root, eng::Vector2 at,
                          void (Popup_UI_Shop_Payment::*handler)()) {
  eng::SceneObject* object = Sized(name, root, at, {600, 110});
  object->AddComponent<eng::Image>();
  auto* button = object->AddComponent<eng::Button>();
  const eng::ObjPtr<Popup_UI_Shop_Payment> popup(root->GetComponent<Popup_UI_Shop_Payment>());
  button->OnClick().AddListener([popup, handler] {
    if (Popup_UI_Shop_Payment* live = popup.Get()) (live->*handler)();
  });
  return button;
}

void Close(Popup_UI_Shop_Payment& popup) {
  popup.OnBackButton();
}

}  // namespace shop_payment_templates_detail

namespace detail = shop_payment_templates_detail;

eng::SceneObject* PaymentPopup() {
  eng::SceneObject* root = eng::SceneObject::Create(PaymentPopupName);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::Image>();
  auto* popup = root->AddComponent<Popup_UI_Shop_Payment>();
  popup->textCash = detail::Text("Cash", root, {0, 500});
  popup->textBonusCash = detail::Text("Bonus", root, {0, 420});
  popup->textNewBalance = detail::Text("Balance", root, {0, 340});
  eng::SceneObject* terms = detail::Sized("Toggle_Terms", root, {0, 220}, {600, 90});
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
  eng::SceneObject* close = detail::Sized("Button_Close", root, {420, 620}, {110, 110});
  close->AddComponent<eng::Image>();
  const eng::ObjPtr<Popup_UI_Shop_Payment> held(popup);
  close->AddComponent<eng::Button>()->OnClick().AddListener([held] {
    if (Popup_UI_Shop_Payment* live = held.Get()) detail::Close(*live);
  });
  return root;
}

}  // namespace Corvel::Shop::Templates
