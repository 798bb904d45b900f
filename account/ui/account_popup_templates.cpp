/*
 * Builds the object trees of the sign-up, sign-in and welcome-back popups, and the e-mail, phone
 * and country forms placed inside them. A builder creates the nodes, adds the component and stores
 * pointers to the nodes in the component's fields, so the component can show, hide and fill them
 * without searching by name. Click handlers hold an ObjPtr and test it at the click, so one that
 * fires after its component is gone does nothing. The popup builders create their root without a
 * parent and return it, leaving its placing to the caller.
 */
#include "account/ui/account_popup_templates.h"

#include <string>

#include "account/profile/profile_templates.h"
#include "account/profile/ui_avatar.h"
#include "account/ui/account_input_fields.h"
#include "account/ui/email_common_verify.h"
#include "account/ui/location_input.h"
#include "account/ui/phone_common_verify.h"
#include "account/ui/platform_button_templates.h"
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
#include "ui/kit/ui_text.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace Corvel::UI::Templates {

namespace account_popup_templates {

using Component::Field_UI_Password_Input;

using eng::UiBuilder;

// The image and the button share one object, while the label is a child reached through m_Text.
// Neither wording nor click handler is set here: a caller adds them, as SignInPopup does for the
// forgotten-password button, or hands the pointer to the component that will use the button.
UIButton* LabelledButton(eng::SceneObject* parent, const std::string& name, eng::Vector2 at) {
  eng::SceneObject* object = UiBuilder::Node(parent, name, at, {300, 100});
  object->AddComponent<eng::Image>();
  auto* button = object->AddComponent<UIButton>();
  button->m_Text.SetComponent(UiBuilder::Text(object, "Label", {0, 0}, {600, 80}));
  return button;
}

}  // namespace account_popup_templates

using namespace account_popup_templates;

// The component goes on host itself, with the entry controls under VerifyRoot and the completion
// texts under CompleteRoot. Nothing is hidden here, so what shows at any moment is up to the
// component. VerifyRoot has to be assigned before the fields are built, because they take it as
// their parent.
Email_Common_Verify* EmailVerifyForm(eng::SceneObject* host, const std::string& emailInputName,
                                     const std::string& sendButtonName,
                                     const std::string& codeInputName) {
  auto* form = host->AddComponent<Email_Common_Verify>();
  form->VerifyRoot = UiBuilder::Node(host, "Verify", {0, 0}, {1000, 600});
  form->EmailInput = FormInputField(form->VerifyRoot.Get(), emailInputName, {0, 200}, {600, 80});
  form->AuthCodeSendButton = LabelledButton(form->VerifyRoot.Get(), sendButtonName, {0, 100});
  // The send button gets no wording of its own here. The form receives the three keys instead,
  // because the same button has a different text before sending, during the wait and for sending
  // again.
  form->SendButtonLocalizeKey = "account_verify_send_button";
  form->ResendButtonLocalizeKey = "account_verify_resend_button";
  form->ResendDelayLocalizeKey = "account_verify_resend_delay";
  form->EmailDescriptionRoot =
      UiBuilder::Node(form->VerifyRoot.Get(), "Description", {0, 0}, {600, 80});
  form->AuthCodeRoot = UiBuilder::Node(form->VerifyRoot.Get(), "AuthCode", {0, -100}, {600, 80});
  // The last argument caps the code at six characters. The address field above passes no limit,
  // and the default of 0 leaves it uncapped.
  form->AuthCodeInput =
      FormInputField(form->AuthCodeRoot.Get(), codeInputName, {0, 0}, {600, 80}, 6);
  // A child of host, not of VerifyRoot, so the entry controls can be hidden while the completion
  // texts stay visible. The three notices below share one position and would overlap if shown
  // together.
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

// The button sits on the widget's own node, so the whole 600 by 80 area takes the tap. The country
// list's rows use the same component but also set _selectedRoot; here it stays unset, as a single
// widget has no selection to mark.
Code_UI_Country* CountryCodeWidget(eng::SceneObject* host, const std::string& name,
                                   eng::Vector2 at) {
  eng::SceneObject* country = UiBuilder::Node(host, name, at, {600, 80});
  auto* widget = country->AddComponent<Code_UI_Country>();
  widget->_countryName.SetComponent(UiBuilder::Text(country, "Text_Country", {-60, 0}, {360, 80}));
  widget->_countryDialNumber.SetComponent(
      UiBuilder::Text(country, "Text_Dial", {220, 0}, {140, 80}));
  widget->_countryFlag =
      UiBuilder::Node(country, "Flag", {-260, 0}, {80, 60})->AddComponent<eng::Image>();
  country->AddComponent<eng::Button>()->OnClick().AddListener(
      [held = eng::ObjPtr<Code_UI_Country>(widget)] {
        if (Code_UI_Country* live = held.Get()) live->OnClicked();
      });
  return widget;
}

// The controls stand directly on host, so a popup hides the form by hiding host. The prefix keeps
// names apart between popups: "SignUp" gives "Input_SignUp_Phone" and "Button_SignUp_Send_Sms",
// while "SignIn" gives "Input_SignIn_Phone". Changing a prefix renames all four named controls at
// once.
Phone_Common_Verify* PhoneVerifyForm(eng::SceneObject* host, const std::string& prefix) {
  auto* form = host->AddComponent<Phone_Common_Verify>();
  form->CountryCode = CountryCodeWidget(host, "Button_" + prefix + "_Country", {0, 150});
  // The limit is taken from the component's own constant, so the field and the component cannot
  // drift apart on the longest number.
  form->PhoneNumberInput =
      FormInputField(host, "Input_" + prefix + "_Phone", {0, 50}, {600, 80},
                     static_cast<int>(Phone_Common_Verify::FullNumberDigitsMax));
  form->AuthCodeSendButton = LabelledButton(host, "Button_" + prefix + "_Send_Sms", {0, -50});
  form->SendButtonLocalizeKey = "account_verify_send_button";
  form->ResendButtonLocalizeKey = "account_verify_resend_button";
  form->ResendDelayLocalizeKey = "account_verify_resend_delay";
  // The notice and the code entry share one place: one of them shows.
  form->AuthCodeWarningRoot = UiBuilder::Node(host, "AuthCodeNotice", {0, -150}, {600, 80});
  UIText(UiBuilder::Text(form->AuthCodeWarningRoot.Get(), "Text_Phone_Notice", {0, 0}, {600, 80}))
      .SetLocalizeKey("phone_verify_notice_text");
  form->AuthCodeRoot = UiBuilder::Node(host, "AuthCode", {0, -150}, {600, 80});
  form->AuthCodeInput = FormInputField(form->AuthCodeRoot.Get(), "Input_" + prefix + "_Sms_Code",
                                       {0, 0}, {600, 80}, 6);
  return form;
}

// The pages are siblings in much the same place on the panel, so they are meant to show one at a
// time. The popup gets each page's root for that purpose, along with the fields on it.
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

  // The phone page: the country, the number, its send-code button and the code it texts.
  eng::SceneObject* phonePage = UiBuilder::Node(root, "PhonePage", {0, 300}, {1000, 500});
  popup->PhoneInputObject = phonePage;
  popup->VerifyPhone = PhoneVerifyForm(phonePage, "SignUp");

  // The birth date: shown, not typed; its button opens the date picker.
  eng::SceneObject* birthdayPage = UiBuilder::Node(root, "BirthdayPage", {0, 250}, {1000, 400});
  popup->BirthdayObject = birthdayPage;
  popup->BirthdayInput = FormInputField(birthdayPage, SignUpBirthdayInputName, {0, 0}, {600, 80});
  popup->BirthdayButton =
      UiBuilder::Button(birthdayPage, "Button_SignUp_Birthday", {360, 0}, {100, 100});

  // Previous and Next get no click handler here, unlike the close button further down; the popup
  // receives their pointers instead. Next also has no wording yet, since each page row below
  // carries its own button key.
  popup->PrevButton = UiBuilder::Button(root, SignUpPrevButtonName, {-300, -600}, {100, 100});
  popup->NextButton = LabelledButton(root, SignUpNextButtonName, {200, -600});
  popup->InitialStatus = Status::VerifyEmail;
  // Each row starts with a page and the page that follows it, then the info key, a flag and the
  // key for the Next button. From the e-mail page the path is VerifyEmail, EmailPassword,
  // Birthday, None; from the phone page it is PhoneInput, Birthday, None. The flag is false on the
  // two starting pages and true on the later ones. None ends the path, which is why that row has
  // the "done" wording.
  popup->PageInfos = {{Status::VerifyEmail, Status::EmailPassword, "signup_popup_email_info", false,
                       "signup_popup_next_button"},
                      {Status::EmailPassword, Status::Birthday, "signup_popup_password_info", true,
                       "signup_popup_next_button"},
                      {Status::PhoneInput, Status::Birthday, "signup_popup_phone_info", false,
                       "signup_popup_next_button"},
                      {Status::Birthday, Status::None, "signup_popup_birthday_info", true,
                       "signup_popup_done_button"}};
  // Which platforms the account has connected; the e-mail and phone lines pick their page.
  // The row stands on the two first pages only: a road once begun keeps its page.
  eng::SceneObject* platforms = UiBuilder::Node(root, "PlatformRoot", {0, -330}, {700, 300});
  popup->Login_PlatformObject = platforms;
  popup->SupportedPlatforms =
      PlatformRow(platforms, {0, 0}, "Button_SignUp", popup,
                  [](Popup_UI_Common_Sign_Up& live, const std::string& platform) {
                    // The names are compared exactly, including case. "EMAIL" and "PHONE" switch
                    // pages inside this popup, and any other name is passed on to
                    // OnClicked_Platform unchanged, so a new platform needs no branch here unless
                    // it gets a page of its own.
                    if (platform == "EMAIL") {
                      live.OnClicked_EmailTab();
                    } else if (platform == "PHONE") {
                      live.OnClicked_PhoneTab();
                    } else {
                      live.OnClicked_Platform(platform);
                    }
                  });
  UiBuilder::Button(root, SignUpCloseButtonName, {420, 800}, {100, 100})
      ->OnClick()
      .AddListener([held = eng::ObjPtr<Popup_UI_Common_Sign_Up>(popup)] {
        if (Popup_UI_Common_Sign_Up* live = held.Get()) live->OnClicked_Close();
      });
  // The support line: its link writes to customer service.
  eng::Label* support = UiBuilder::Text(root, SignUpSupportTextName, {0, -720}, {600, 80});
  UIText(support).SetLocalizeKey("signup_popup_support_text");
  support->GetSceneObject()->AddComponent<Component::Link_UI_Text_Mesh_Pro>();
  return root;
}

// The e-mail and phone tabs stand at the same position and share the one confirm button, so the
// popup shows one tab root at a time. InitialStatus makes e-mail the first. Unlike sign-up there
// is no page table, as neither tab leads on to another page.
eng::SceneObject* SignInPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, SignInPopupName);
  auto* popup = root->AddComponent<Popup_UI_Common_Sign_In>();
  popup->InitialStatus = Popup_UI_Common_Sign_In::Status::EmailTab;
  eng::SceneObject* emailRoot = UiBuilder::Node(root, "EmailRoot", {0, 250}, {1000, 400});
  popup->EmailRootObject = emailRoot;
  popup->EmailInput = FormInputField(emailRoot, SignInEmailInputName, {0, 80}, {600, 80});
  popup->PasswordInput = FormInputField<Field_UI_Password_Input>(emailRoot, SignInPasswordInputName,
                                                                 {0, -80}, {600, 80});
  // The phone tab: the country, the number, its send-code button and the code it texts.
  eng::SceneObject* phoneRoot = UiBuilder::Node(root, "PhoneRoot", {0, 250}, {1000, 400});
  popup->PhoneRootObject = phoneRoot;
  popup->VerifyPhone = PhoneVerifyForm(phoneRoot, "SignIn");
  popup->ConfirmButton = LabelledButton(root, SignInConfirmButtonName, {0, -300});
  // The sign-up link: a text with a link of its own.
  popup->SignUpObject = UiBuilder::Node(root, "SignUpLink", {0, -450}, {600, 80});
  eng::Label* signUp =
      UiBuilder::Text(popup->SignUpObject.Get(), SignInSignUpTextName, {0, 0}, {600, 80});
  UIText(signUp).SetLocalizeKey("signin_popup_signup_text");
  signUp->GetSceneObject()->AddComponent<Component::Link_UI_Text_Mesh_Pro>();
  // The forgotten password's line, which the password's text link also offers.
  UIButton* find = LabelledButton(root, SignInFindPasswordButtonName, {0, -560});
  find->SetLocalizeKey("signin_popup_find_password_button");
  // Goes through OnTextLink with the same link type as a tapped text link, so the button and the
  // link follow one path and a change to that path reaches both.
  find->OnClick().AddListener([held = eng::ObjPtr<Popup_UI_Common_Sign_In>(popup)] {
    if (Popup_UI_Common_Sign_In* live = held.Get())
      live->OnTextLink(Component::eTextLinkType::OpenFindPassword);
  });
  // Which platforms the account has connected; the e-mail and phone lines pick their tab.
  popup->SupportedPlatforms =
      PlatformRow(root, {0, 620}, "Button_SignIn", popup,
                  [](Popup_UI_Common_Sign_In& live, const std::string& platform) {
                    if (platform == "EMAIL") {
                      live.OnClicked_EmailTab();
                    } else if (platform == "PHONE") {
                      live.OnClicked_PhoneTab();
                    } else {
                      live.OnClicked_Platform(platform);
                    }
                  });
  // The close button has a node of its own, so the popup can hide it through CloseButtonRoot. The
  // node carries the position, and the button sits at 0, 0 inside it.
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
  ::Corvel::UI::Templates::AvatarLooks(popup->_uiAvatar.Get());
  popup->_textNickname.SetComponent(
      UiBuilder::Text(root, "Text_WelcomeBack_Nickname", {0, 100}, {600, 80}));
  // One handle serves the three handlers below. Each lambda captures a copy, so the handlers stay
  // usable after this function returns.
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
