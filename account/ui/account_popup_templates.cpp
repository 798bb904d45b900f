#include "account/ui/account_popup_templates.h"

#include <string>

#include "account/profile/ui_avatar.h"
#include "account/ui/account_input_fields.h"
#include "account/ui/email_common_verify.h"
#include "account/ui/popup_ui_common_sign_in.h"
#include "account/ui/popup_ui_common_sign_up.h"
#include "account/ui/unregister_popups.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "ui/kit/ui_button.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"

namespace Corvel::UI::Templates {

namespace account_popup_templates {

using Field = Component::E_Advanced_Input_Field_P_2;
using Component::Field_UI_Password_Input;

eng::SceneObject* Node(eng::SceneObject* parent, const std::string& name, eng::Vector2 at = {0, 0},
                       eng::Vector2 size = {600, 80}) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at,
                                                     size);
  return object;
}

eng::Label* Text(eng::SceneObject* parent, const std::string& name, eng::Vector2 at = {0, 0}) {
  return Node(parent, name, at)->AddComponent<eng::Label>();
}

// An input field with its text, its invalid mark and its validator's message.
template <class FieldType = Field>
FieldType* InputField(eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                      int limit = 0) {
  eng::SceneObject* object = Node(parent, name, at);
  object->AddComponent<eng::Image>();
  auto* field = object->AddComponent<FieldType>();
  field->SetTextComponent(Text(object, "Text"));
  field->m_UseValidationCheck = true;
  field->m_ValidationCheckInvalidTransform = Node(object, "Invalid", {280, 0}, {40, 40});
  field->m_ValidationCheckText.SetComponent(Text(object, "Message", {0, -50}));
  if (limit > 0) {
    field->m_UseCharacterLimit = true;
    field->m_CharacterLimitValue = limit;
  }
  return field;
}

UIButton* LabelledButton(eng::SceneObject* parent, const std::string& name, eng::Vector2 at) {
  eng::SceneObject* object = Node(parent, name, at, {300, 100});
  object->AddComponent<eng::Image>();
  auto* button = object->AddComponent<UIButton>();
  button->m_Text.SetComponent(Text(object, "Label"));
  return button;
}

eng::Button* PlainButton(eng::SceneObject* parent, const std::string& name, eng::Vector2 at) {
  eng::SceneObject* object = Node(parent, name, at, {100, 100});
  object->AddComponent<eng::Image>();
  return object->AddComponent<eng::Button>();
}

}  // namespace account_popup_templates

using namespace account_popup_templates;

eng::SceneObject* SignUpPopup() {
  using Status = Popup_UI_Common_Sign_Up::Status;
  eng::SceneObject* root = eng::SceneObject::Create(SignUpPopupName);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::Image>();
  auto* popup = root->AddComponent<Popup_UI_Common_Sign_Up>();
  popup->TitleText.SetComponent(Text(root, "Text_SignUp_Title", {0, 800}));
  popup->InfoText.SetComponent(Text(root, "Text_SignUp_Info", {0, 700}));

  // The e-mail page: the address, its send-code button and the code it mails.
  eng::SceneObject* emailPage = Node(root, "EmailPage", {0, 250}, {1000, 700});
  popup->VerifyEmailObject = emailPage;
  auto* form = emailPage->AddComponent<Email_Common_Verify>();
  form->VerifyRoot = Node(emailPage, "Verify", {0, 0}, {1000, 600});
  form->EmailInput = InputField(form->VerifyRoot.Get(), SignUpEmailInputName, {0, 200});
  form->AuthCodeSendButton =
      LabelledButton(form->VerifyRoot.Get(), SignUpSendCodeButtonName, {0, 100});
  form->SendButtonLocalizeKey = "account_verify_send_button";
  form->ResendButtonLocalizeKey = "account_verify_resend_button";
  form->ResendDelayLocalizeKey = "account_verify_resend_delay";
  form->EmailDescriptionRoot = Node(form->VerifyRoot.Get(), "Description", {0, 0});
  form->AuthCodeRoot = Node(form->VerifyRoot.Get(), "AuthCode", {0, -100});
  form->AuthCodeInput = InputField(form->AuthCodeRoot.Get(), SignUpCodeInputName, {0, 0}, 6);
  form->CompleteRoot = Node(emailPage, "Complete", {0, -300});
  form->CompleteFromUIText = Node(form->CompleteRoot.Get(), "FromUI");
  form->CompleteFromWithdrawText = Node(form->CompleteRoot.Get(), "FromWithdraw");
  form->CompleteEmailChangedText = Node(form->CompleteRoot.Get(), "Changed");
  form->CompleteOldEmailText.SetComponent(Text(form->CompleteRoot.Get(), "Old", {0, 40}));
  form->CompleteNewEmailText.SetComponent(Text(form->CompleteRoot.Get(), "New", {0, -40}));
  popup->VerifyEmail = form;

  // The password pair.
  eng::SceneObject* passwordPage = Node(root, "PasswordPage", {0, 250}, {1000, 400});
  popup->EmailPasswordObject = passwordPage;
  // Shown as asterisks: a password never stands on the screen.
  popup->PasswordInput =
      InputField<Field_UI_Password_Input>(passwordPage, SignUpPasswordInputName, {0, 80});
  popup->ConfirmPasswordInput =
      InputField<Field_UI_Password_Input>(passwordPage, SignUpConfirmInputName, {0, -80});

  // The birth date: shown, not typed; its button opens the date picker.
  eng::SceneObject* birthdayPage = Node(root, "BirthdayPage", {0, 250}, {1000, 400});
  popup->BirthdayObject = birthdayPage;
  popup->BirthdayInput = InputField(birthdayPage, SignUpBirthdayInputName, {0, 0});
  popup->BirthdayButton = PlainButton(birthdayPage, "Button_SignUp_Birthday", {360, 0});

  popup->PrevButton = PlainButton(root, SignUpPrevButtonName, {-300, -600});
  popup->NextButton = LabelledButton(root, SignUpNextButtonName, {200, -600});
  popup->InitialStatus = Status::VerifyEmail;
  popup->PageInfos = {{Status::VerifyEmail, Status::EmailPassword, "signup_popup_email_info", false,
                       "signup_popup_next_button"},
                      {Status::EmailPassword, Status::Birthday, "signup_popup_password_info", true,
                       "signup_popup_next_button"},
                      {Status::PhoneInput, Status::Birthday, "signup_popup_phone_info", false,
                       "signup_popup_next_button"},
                      {Status::Birthday, Status::None, "signup_popup_birthday_info", true,
                       "signup_popup_done_button"}};
  PlainButton(root, SignUpCloseButtonName, {420, 800})
      ->OnClick()
      .AddListener([held = eng::ObjPtr<Popup_UI_Common_Sign_Up>(popup)] {
        if (Popup_UI_Common_Sign_Up* live = held.Get()) live->OnClicked_Close();
      });
  return root;
}

eng::SceneObject* SignInPopup() {
  eng::SceneObject* root = eng::SceneObject::Create(SignInPopupName);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::Image>();
  auto* popup = root->AddComponent<Popup_UI_Common_Sign_In>();
  popup->InitialStatus = Popup_UI_Common_Sign_In::Status::EmailTab;
  eng::SceneObject* emailRoot = Node(root, "EmailRoot", {0, 250}, {1000, 400});
  popup->EmailRootObject = emailRoot;
  popup->EmailInput = InputField(emailRoot, SignInEmailInputName, {0, 80});
  popup->PasswordInput =
      InputField<Field_UI_Password_Input>(emailRoot, SignInPasswordInputName, {0, -80});
  popup->ConfirmButton = LabelledButton(root, SignInConfirmButtonName, {0, -300});
  // The sign-up link: a text with a link of its own.
  popup->SignUpObject = Node(root, "SignUpLink", {0, -450});
  eng::SceneObject* close = Node(root, "CloseRoot", {420, 800}, {100, 100});
  popup->CloseButtonRoot = close;
  PlainButton(close, SignInCloseButtonName, {0, 0})
      ->OnClick()
      .AddListener([held = eng::ObjPtr<Popup_UI_Common_Sign_In>(popup)] {
        if (Popup_UI_Common_Sign_In* live = held.Get()) live->Remove();
      });
  return root;
}

eng::SceneObject* WelcomeBackPopup() {
  eng::SceneObject* root = eng::SceneObject::Create(WelcomeBackPopupName);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::Image>();
  auto* popup = root->AddComponent<Up_UI_Common_Welcome_Back_Pop>();
  popup->_message.SetComponent(Text(root, "Text_WelcomeBack_Message", {0, 600}));
  eng::SceneObject* avatar = Node(root, "Avatar", {0, 300}, {240, 240});
  avatar->AddComponent<eng::Image>();
  popup->_uiAvatar = avatar->AddComponent<::Corvel::Account::UIAvatar>();
  popup->_textNickname.SetComponent(Text(root, "Text_WelcomeBack_Nickname", {0, 100}));
  const eng::ObjPtr<Up_UI_Common_Welcome_Back_Pop> held(popup);
  UIButton* signIn = LabelledButton(root, WelcomeBackSignInButtonName, {0, -200});
  signIn->SetLocalizeKey("login_welcome_popup_signin_button");
  signIn->OnClick().AddListener([held] {
    if (Up_UI_Common_Welcome_Back_Pop* live = held.Get()) live->OnClicked_SignIn();
  });
  UIButton* signUp = LabelledButton(root, WelcomeBackSignUpButtonName, {0, -350});
  signUp->SetLocalizeKey("login_welcome_popup_signup_button");
  signUp->OnClick().AddListener([held] {
    if (Up_UI_Common_Welcome_Back_Pop* live = held.Get()) live->OnClicked_SignUp();
  });
  PlainButton(root, WelcomeBackCloseButtonName, {420, 800})->OnClick().AddListener([held] {
    if (Up_UI_Common_Welcome_Back_Pop* live = held.Get()) live->OnClicked_Close();
  });
  return root;
}

}  // namespace Corvel::UI::Templates
