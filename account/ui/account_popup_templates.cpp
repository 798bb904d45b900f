#include "account/ui/account_popup_templates.h"

#include <string>

#include "account/profile/ui_avatar.h"
#include "account/ui/account_input_fields.h"
#include "account/ui/email_common_verify.h"
#include "account/ui/platform_buttons.h"
#include "account/ui/popup_ui_common_sign_in.h"
#include "account/ui/popup_ui_common_sign_up.h"
#include "account/ui/unregister_popups.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "ui/kit/ui_button.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace Corvel::UI::Templates {

namespace account_popup_templates {

using Component::Field_UI_Password_Input;

using eng::UiBuilder;

UIButton* LabelledButton(eng::SceneObject* parent, const std::string& name, eng::Vector2 at) {
  eng::SceneObject* object = UiBuilder::Node(parent, name, at, {300, 100});
  object->AddComponent<eng::Image>();
  auto* button = object->AddComponent<UIButton>();
  button->m_Text.SetComponent(UiBuilder::Text(object, "Label", {0, 0}, {600, 80}));
  return button;
}

// A provider's sign-in button of the platform row: shown only where the provider is offered, its
// tap starts the popup's sign-in with that provider (named as the platform type is).
Account::Platform::Button_UI_Platform* ProviderButton(eng::SceneObject* row,
                                                      Popup_UI_Common_Sign_Up* popup,
                                                      const std::string& name,
                                                      const std::string& platform,
                                                      eng::Vector2 at) {
  eng::Button* button = UiBuilder::Button(row, name, at, {120, 120});
  auto* entry = button->GetSceneObject()->AddComponent<Account::Platform::Button_UI_Platform>();
  entry->ActiveIfOnlySupport = true;
  entry->DisableIfLogin = true;
  entry->LoginButton = button;
  button->OnClick().AddListener([held = eng::ObjPtr<Popup_UI_Common_Sign_Up>(popup), platform] {
    if (Popup_UI_Common_Sign_Up* live = held.Get()) live->OnClicked_Platform(platform);
  });
  return entry;
}

}  // namespace account_popup_templates

using namespace account_popup_templates;

Email_Common_Verify* EmailVerifyForm(eng::SceneObject* host, const std::string& emailInputName,
                                     const std::string& sendButtonName,
                                     const std::string& codeInputName) {
  auto* form = host->AddComponent<Email_Common_Verify>();
  form->VerifyRoot = UiBuilder::Node(host, "Verify", {0, 0}, {1000, 600});
  form->EmailInput = FormInputField(form->VerifyRoot.Get(), emailInputName, {0, 200}, {600, 80});
  form->AuthCodeSendButton = LabelledButton(form->VerifyRoot.Get(), sendButtonName, {0, 100});
  form->SendButtonLocalizeKey = "account_verify_send_button";
  form->ResendButtonLocalizeKey = "account_verify_resend_button";
  form->ResendDelayLocalizeKey = "account_verify_resend_delay";
  form->EmailDescriptionRoot =
      UiBuilder::Node(form->VerifyRoot.Get(), "Description", {0, 0}, {600, 80});
  form->AuthCodeRoot = UiBuilder::Node(form->VerifyRoot.Get(), "AuthCode", {0, -100}, {600, 80});
  form->AuthCodeInput =
      FormInputField(form->AuthCodeRoot.Get(), codeInputName, {0, 0}, {600, 80}, 6);
  form->CompleteRoot = UiBuilder::Node(host, "Complete", {0, -300}, {600, 80});
  form->CompleteFromUIText = UiBuilder::Node(form->CompleteRoot.Get(), "FromUI", {0, 0}, {600, 80});
  form->CompleteFromWithdrawText =
      UiBuilder::Node(form->CompleteRoot.Get(), "FromWithdraw", {0, 0}, {600, 80});
  form->CompleteEmailChangedText =
      UiBuilder::Node(form->CompleteRoot.Get(), "Changed", {0, 0}, {600, 80});
  form->CompleteOldEmailText.SetComponent(
      UiBuilder::Text(form->CompleteRoot.Get(), "Old", {0, 40}, {600, 80}));
  form->CompleteNewEmailText.SetComponent(
      UiBuilder::Text(form->CompleteRoot.Get(), "New", {0, -40}, {600, 80}));
  return form;
}

eng::SceneObject* SignUpPopup() {
  using Status = Popup_UI_Common_Sign_Up::Status;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, SignUpPopupName);
  auto* popup = root->AddComponent<Popup_UI_Common_Sign_Up>();
  popup->TitleText.SetComponent(UiBuilder::Text(root, "Text_SignUp_Title", {0, 800}, {600, 80}));
  popup->InfoText.SetComponent(UiBuilder::Text(root, "Text_SignUp_Info", {0, 700}, {600, 80}));

  // The e-mail page: the address, its send-code button and the code it mails.
  eng::SceneObject* emailPage = UiBuilder::Node(root, "EmailPage", {0, 250}, {1000, 700});
  popup->VerifyEmailObject = emailPage;
  auto* form = EmailVerifyForm(emailPage, SignUpEmailInputName, SignUpSendCodeButtonName,
                               SignUpCodeInputName);
  popup->VerifyEmail = form;

  // The password pair.
  eng::SceneObject* passwordPage = UiBuilder::Node(root, "PasswordPage", {0, 250}, {1000, 400});
  popup->EmailPasswordObject = passwordPage;
  // Shown as asterisks: a password never stands on the screen.
  popup->PasswordInput = FormInputField<Field_UI_Password_Input>(
      passwordPage, SignUpPasswordInputName, {0, 80}, {600, 80});
  popup->ConfirmPasswordInput = FormInputField<Field_UI_Password_Input>(
      passwordPage, SignUpConfirmInputName, {0, -80}, {600, 80});

  // The birth date: shown, not typed; its button opens the date picker.
  eng::SceneObject* birthdayPage = UiBuilder::Node(root, "BirthdayPage", {0, 250}, {1000, 400});
  popup->BirthdayObject = birthdayPage;
  popup->BirthdayInput = FormInputField(birthdayPage, SignUpBirthdayInputName, {0, 0}, {600, 80});
  popup->BirthdayButton =
      UiBuilder::Button(birthdayPage, "Button_SignUp_Birthday", {360, 0}, {100, 100});

  // The providers' row under the e-mail page: a sign-up with Google or Apple instead.
  eng::SceneObject* providers = UiBuilder::Node(root, "Login_Platform", {0, -420}, {600, 140});
  popup->Login_PlatformObject = providers;
  auto* row = providers->AddComponent<Account::Platform::Platforms_UI_Supported>();
  row->GoogleButton =
      ProviderButton(providers, popup, "Button_Platform_Google", "GOOGLE", {-80, 0});
  row->AppleButton = ProviderButton(providers, popup, "Button_Platform_Apple", "APPLE", {80, 0});
  popup->SupportedPlatforms = row;

  popup->PrevButton = UiBuilder::Button(root, SignUpPrevButtonName, {-300, -600}, {100, 100});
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
  UiBuilder::Button(root, SignUpCloseButtonName, {420, 800}, {100, 100})
      ->OnClick()
      .AddListener([held = eng::ObjPtr<Popup_UI_Common_Sign_Up>(popup)] {
        if (Popup_UI_Common_Sign_Up* live = held.Get()) live->OnClicked_Close();
      });
  return root;
}

eng::SceneObject* SignInPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, SignInPopupName);
  auto* popup = root->AddComponent<Popup_UI_Common_Sign_In>();
  popup->InitialStatus = Popup_UI_Common_Sign_In::Status::EmailTab;
  eng::SceneObject* emailRoot = UiBuilder::Node(root, "EmailRoot", {0, 250}, {1000, 400});
  popup->EmailRootObject = emailRoot;
  popup->EmailInput = FormInputField(emailRoot, SignInEmailInputName, {0, 80}, {600, 80});
  popup->PasswordInput = FormInputField<Field_UI_Password_Input>(emailRoot, SignInPasswordInputName,
                                                                 {0, -80}, {600, 80});
  popup->ConfirmButton = LabelledButton(root, SignInConfirmButtonName, {0, -300});
  // The sign-up link: a text with a link of its own.
  popup->SignUpObject = UiBuilder::Node(root, "SignUpLink", {0, -450}, {600, 80});
  // The forgotten password's line, which the password's text link also offers.
  UIButton* find = LabelledButton(root, SignInFindPasswordButtonName, {0, -560});
  find->SetLocalizeKey("signin_popup_find_password_button");
  find->OnClick().AddListener([held = eng::ObjPtr<Popup_UI_Common_Sign_In>(popup)] {
    if (Popup_UI_Common_Sign_In* live = held.Get())
      live->OnTextLink(Component::eTextLinkType::OpenFindPassword);
  });
  eng::SceneObject* close = UiBuilder::Node(root, "CloseRoot", {420, 800}, {100, 100});
  popup->CloseButtonRoot = close;
  UiBuilder::Button(close, SignInCloseButtonName, {0, 0}, {100, 100})
      ->OnClick()
      .AddListener([held = eng::ObjPtr<Popup_UI_Common_Sign_In>(popup)] {
        if (Popup_UI_Common_Sign_In* live = held.Get()) live->Remove();
      });
  return root;
}

eng::SceneObject* WelcomeBackPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, WelcomeBackPopupName);
  auto* popup = root->AddComponent<Up_UI_Common_Welcome_Back_Pop>();
  popup->_message.SetComponent(
      UiBuilder::Text(root, "Text_WelcomeBack_Message", {0, 600}, {600, 80}));
  eng::SceneObject* avatar = UiBuilder::Node(root, "Avatar", {0, 300}, {240, 240});
  avatar->AddComponent<eng::Image>();
  popup->_uiAvatar = avatar->AddComponent<::Corvel::Account::UIAvatar>();
  popup->_textNickname.SetComponent(
      UiBuilder::Text(root, "Text_WelcomeBack_Nickname", {0, 100}, {600, 80}));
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
  UiBuilder::Button(root, WelcomeBackCloseButtonName, {420, 800}, {100, 100})
      ->OnClick()
      .AddListener([held] {
        if (Up_UI_Common_Welcome_Back_Pop* live = held.Get()) live->OnClicked_Close();
      });
  return root;
}

}  // namespace Corvel::UI::Templates
