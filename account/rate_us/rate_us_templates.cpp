/*
 * Builds each popup as a detached tree: a root panel without a parent, the popup component on it,
 * then the texts and buttons. Parts the popup works with at run time are stored in its fields,
 * while fixed wording is just placed in the tree. The component has to exist before its buttons,
 * which are bound to it or stored in it. The caller receives the root.
 */
#include "account/rate_us/rate_us_templates.h"

#include "account/rate_us/rate_us_popups.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "ui/kit/template_buttons.h"

namespace Corvel::Account::Templates {

using eng::UiBuilder;
using UI::Templates::CaptionedButton;
using UI::Templates::FixedText;

eng::SceneObject* RateUsPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, RateUsPopupName);
  auto* popup = root->AddComponent<Popup_UI_Rate_Us>();
  // The box binds its own presses to its OK ("yes") and No buttons.
  popup->_textTitle = UI::UIText(FixedText(root, "Text_Title", {0, 320}, {700, 100}, "Rate us"));
  // Made without wording: the popup's OnEnter writes the text with the game's name here.
  popup->_textGameName = UI::UIText(UiBuilder::Text(root, "Text_Game_Name", {0, 200}, {700, 90}));
  popup->_textMessage = UI::UIText(UiBuilder::Text(root, "Text_Message", {0, 60}, {700, 160}));
  popup->_buttonOk = UiBuilder::Button(root, "Button_Rate_Us_Yes", {160, -200}, {280, 110});
  // The button must be stored first, since its scene object is read back as the caption's parent.
  // The caption has the button's own size, 280 by 110.
  popup->_textOkButton =
      UI::UIText(FixedText(popup->_buttonOk->GetSceneObject(), "Text", {0, 0}, {280, 110}, "Yes"));
  popup->_buttonNo = UiBuilder::Button(root, "Button_Rate_Us_No", {-160, -200}, {280, 110});
  popup->_textNoButton =
      UI::UIText(FixedText(popup->_buttonNo->GetSceneObject(), "Text", {0, 0}, {280, 110}, "No"));
  return root;
}

eng::SceneObject* RateUsOpenPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, RateUsOpenPopupName);
  auto* popup = root->AddComponent<Popup_UI_Rate_Us_Open>();
  // Not stored in the popup, which has no use for it after this.
  FixedText(root, "Text_Title", {0, 320}, {700, 100}, "Rate us");
  popup->_textGameName = UI::UIText(UiBuilder::Text(root, "Text_Game_Name", {0, 150}, {700, 200}));
  // The handler is a member function bound to this popup instance; it forwards to OnClicked_Rate,
  // whose flag stops repeated taps.
  CaptionedButton(root, "Button_Rate_Us_Store", {0, -150}, {500, 110}, "Rate now", popup,
                  &Popup_UI_Rate_Us_Open::OnClickOpenStore);
  UI::Templates::BoundButton(root, "Button_Close", {320, 420}, {110, 110}, popup,
                             &Popup_UI_Rate_Us_Open::OnClickClose);
  return root;
}

eng::SceneObject* RateUsCsPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, RateUsCsPopupName);
  auto* popup = root->AddComponent<Popup_UI_Rate_Us_CS>();
  FixedText(root, "Text_Title", {0, 420}, {700, 100}, "Tell us more");
  FixedText(root, "Text_Desc", {0, 300}, {700, 100}, "What could we do better?");
  // This link is required for sending: without it OnEnter has nothing to clear, and
  // OnClicked_Submit takes each text as empty.
  popup->_inputText.SetComponent(
      UiBuilder::InputField<eng::InputField>(root, "Input_Rate_Us_Feedback", {0, 60}, {700, 300}));
  CaptionedButton(root, "Button_Rate_Us_Submit", {0, -220}, {500, 110}, "Send", popup,
                  &Popup_UI_Rate_Us_CS::OnClickSubmit);
  UI::Templates::BoundButton(root, "Button_Close", {320, 520}, {110, 110}, popup,
                             &Popup_UI_Rate_Us_CS::OnClickClose);
  return root;
}

}  // namespace Corvel::Account::Templates
