/*
 * Builds the object trees of the two card deposit popups and wires their views and buttons to the
 * popup components. Each builder makes a panel without a parent, adds the popup component to it,
 * then stores the fields, texts and images it creates in that component's members, which the popup
 * fills and reads once it is opened. The helpers in the inner namespace make the parts that both
 * popups or several fields need. Card data and input limits are not set here; they come with the
 * opening.
 */
#include "shop/payment/card_popup_templates.h"

#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "foundation/util/foundation_ports.h"
#include "shop/payment/card_field_filters.h"
#include "shop/payment/popup_ui_shop_binding.h"
#include "shop/payment/popup_ui_shop_card_info.h"
#include "ui/kit/meta_corvel_image.h"
#include "ui/kit/template_buttons.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"

namespace Corvel::Shop::Templates {

using eng::UiBuilder;
using UI::Templates::CaptionedButton;
using UI::Templates::FixedText;

namespace card_popup_templates {

// A card field with its caption, showing what was typed through display (in clear without one);
// the popup sets its limits and listeners when it opens.
UI::Field_UI_Input CardField(eng::SceneObject* root, const std::string& name,
                             const std::string& caption, eng::Vector2 at, eng::Vector2 size,
                             std::shared_ptr<eng::IInputDecorationFilter> display = {}) {
  // The caption stands 80 above the field's own position: the security code field at y 160 gets
  // its caption at y 240, which is also the height of its help button.
  FixedText(root, name + "_Caption", {at.x, at.y + 80}, {size.x, 60}, caption);
  auto* field =
      UiBuilder::InputField<UI::Component::E_Advanced_Input_Field_P_2>(root, name, at, size);
  // Without a filter the field stays undecorated, as the expiry does. The pointer is moved because
  // nothing below uses it again.
  if (display) field->SetDecorationFilter(std::move(display));
  // The shown form goes to a child text as large as the field, so the stars are drawn there while
  // the field keeps the typed text for the popup to read.
  field->SetProcessedTextComponent(UiBuilder::Text(field->GetSceneObject(), "Shown", {0, 0}, size));
  return UI::Field_UI_Input(field);
}

// The card brand's icon, drawn from the shared icon table by name.
eng::Image* BrandIcon(eng::SceneObject* root, eng::Vector2 at) {
  // No brand is picked here: the popups choose the sprite by the name their CardIconName gives, so
  // the icon table is put on the same object as the image they receive.
  eng::SceneObject* object = UiBuilder::Node(root, "Image_Card_Brand", at, {120, 80});
  object->AddComponent<UIKit::Meta_Corvel_Image>()->scriptableObject =
      Util::FoundationPorts::LoadCommonIconTable();
  return object->AddComponent<eng::Image>();
}

// The close control: the popup closes (its back key only plays the dim sound, as a deposit popup's
// does).
template <class Popup>
void CloseControl(eng::SceneObject* root, Popup* popup) {
  UI::Templates::RemovingCloseButton(root, popup);
}

}  // namespace card_popup_templates

using namespace card_popup_templates;

eng::SceneObject* CardInfoPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, CardInfoPopupName);
  // The popup component sits on the root itself, so the handlers bound below and the views they
  // work on belong to one tree.
  auto* popup = root->AddComponent<Popup_UI_Shop_Card_Info>();
  FixedText(root, "Text_Title", {0, 600}, {700, 100}, "Card details");
  popup->_CardCompany = BrandIcon(root, {320, 380});
  // Neither the card number nor its security code is ever shown whole.
  popup->_CardNumber = CardField(root, "Input_Card_Number", "Card number", {-60, 380}, {600, 100},
                                 std::make_shared<CardNumberDisplay>());
  // Shown in clear: the popup reads this field through processedText, so a filter that starred it
  // would leave OnClickDeposit no digits to check.
  popup->_ExpDate = CardField(root, "Input_Card_Expiry", "Expiry (MMYY)", {-200, 160}, {320, 100});
  popup->_CVV = CardField(root, "Input_Card_Cvv", "Security code", {200, 160}, {320, 100},
                          std::make_shared<SecurityCodeDisplay>());
  UI::Templates::BoundButton(root, "Button_Cvv_Help", {400, 240}, {80, 80}, popup,
                             &Popup_UI_Shop_Card_Info::OnClickCVVHelp);
  popup->_CVVHelp = FixedText(root, "Text_Cvv_Help", {200, 40}, {500, 100},
                              "The last 3 digits on the back of your card")
                        ->GetSceneObject();
  // Starts hidden, as the popup's OnEnter and OnExit leave it. OnClickCVVHelp reads this active
  // state to choose between showing and hiding.
  popup->_CVVHelp->SetActive(false);
  eng::SceneObject* save = UiBuilder::Node(root, "Toggle_Save_Card", {0, -60}, {600, 90});
  save->AddComponent<eng::Image>();
  // No listener is bound here: OnEnter adds the popup's own and switches the toggle on at each
  // opening.
  popup->_SaveCard = save->AddComponent<eng::Toggle>();
  FixedText(save, "Text", {60, 0}, {500, 90}, "Save this card");
  CaptionedButton(root, "Button_Card_Deposit", {0, -300}, {600, 120}, "Deposit", popup,
                  &Popup_UI_Shop_Card_Info::OnClickDeposit);
  CloseControl(root, popup);
  return root;
}

eng::SceneObject* BindingPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, BindingPopupName);
  auto* popup = root->AddComponent<Popup_UI_Shop_Binding>();
  using P = Popup_UI_Shop_Binding;
  FixedText(root, "Text_Title", {0, 600}, {700, 100}, "Deposit with your saved card");
  FixedText(root, "Text_Cash_Caption", {-200, 450}, {300, 80}, "Deposit");
  // The three amounts are created without text; SetCashText fills them together once the popup
  // knows its product.
  popup->textCash = UI::UIText(UiBuilder::Text(root, "Text_Cash", {150, 450}, {300, 80}));
  FixedText(root, "Text_Bonus_Caption", {-200, 370}, {300, 80}, "Bonus cash");
  popup->textBonusCash = UI::UIText(UiBuilder::Text(root, "Text_Bonus", {150, 370}, {300, 80}));
  UI::Templates::BoundButton(root, "Button_Bonus_Help", {340, 370}, {80, 80}, popup,
                             &P::OnClickBonusCashHelp);
  FixedText(root, "Text_Balance_Caption", {-200, 290}, {300, 80}, "New balance");
  popup->textNewBalance = UI::UIText(UiBuilder::Text(root, "Text_Balance", {150, 290}, {300, 80}));
  popup->_CardCompany = BrandIcon(root, {-250, 150});
  popup->textCardNumber =
      UI::UIText(UiBuilder::Text(root, "Text_Card_Number", {80, 150}, {500, 80}));
  CaptionedButton(root, "Button_Binding_Modify", {0, 30}, {500, 100}, "Use another card", popup,
                  &P::OnClickModify);
  CaptionedButton(root, "Button_Binding_Payment", {0, -90}, {500, 100}, "Other payment methods",
                  popup, &P::OnClickPaymentPopup);
  CaptionedButton(root, "Button_Binding_Deposit", {0, -260}, {600, 120}, "Deposit", popup,
                  &P::OnClickDeposit);
  CloseControl(root, popup);
  return root;
}

}  // namespace Corvel::Shop::Templates
