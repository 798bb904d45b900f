// The account popups as the client ships them. The sign-up popup: the e-mail page (address,
// send-code button, code), the phone page (country, number, send-code button, code), the
// password pair, the birth-date page, the platform row (on the two first pages only), and the
// Previous, Next and close buttons bound to the popup; the page tables run e-mail, password,
// birth date and phone, birth date. The sign-in popup: the e-mail address and password, the
// phone form, the confirm button, the sign-up link, the forgotten password's line and the
// close button. The welcome-back popup: the greeting, the
// member's avatar and nickname, and the sign-in, sign-up and close buttons.
#pragma once

#include <string>

#include "engine/core/scene_object.h"
#include "engine/math/vector2.h"
#include "engine/ui/ui_builder.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"

namespace Corvel::UI {
class Code_UI_Country;
class Email_Common_Verify;
class Phone_Common_Verify;
}  // namespace Corvel::UI

namespace Corvel::UI::Templates {

// An input field of the account forms (the withdrawal forms take the same): the field on its
// image showing its text, with its validator's verdict beside it (the invalid mark at its right
// end, the message under it); a limit above 0 caps the characters.
template <class Field = Component::E_Advanced_Input_Field_P_2>
Field* FormInputField(eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                      eng::Vector2 size, int limit = 0) {
  Field* field = eng::UiBuilder::InputField<Field>(parent, name, at, size);
  eng::SceneObject* object = field->GetSceneObject();
  field->m_UseValidationCheck = true;
  field->m_ValidationCheckInvalidTransform =
      eng::UiBuilder::Node(object, "Invalid", {280, 0}, {40, 40});
  field->m_ValidationCheckText.SetComponent(
      eng::UiBuilder::Text(object, "Message", {0, -50}, {600, 80}));
  if (limit > 0) {
    field->m_UseCharacterLimit = true;
    field->m_CharacterLimitValue = limit;
  }
  return field;
}

// The e-mail verification form the sign-up popup and the withdrawal's verify step share, on
// host: the address field, its send-code button, the code field and the completion texts.
Email_Common_Verify* EmailVerifyForm(eng::SceneObject* host, const std::string& emailInputName,
                                     const std::string& sendButtonName,
                                     const std::string& codeInputName);

// The country widget of a form, on host: the country's name and dialling code, a button that
// reports the tap to the widget's listener (which opens the country list).
Code_UI_Country* CountryCodeWidget(eng::SceneObject* host, const std::string& name,
                                   eng::Vector2 at);

// The phone verification form the sign-in and sign-up popups and the connected-accounts
// screen share, on host: the country widget "Button_<prefix>_Country", the number field
// "Input_<prefix>_Phone", the send-code button "Button_<prefix>_Send_Sms", the notice shown
// before a code is asked for and, in its place once one is sent, the code field
// "Input_<prefix>_Sms_Code".
Phone_Common_Verify* PhoneVerifyForm(eng::SceneObject* host, const std::string& prefix);

inline constexpr const char* SignUpPopupName = "Popup_UI_Common_Sign_Up";
inline constexpr const char* SignUpEmailInputName = "Input_SignUp_Email";
inline constexpr const char* SignUpSendCodeButtonName = "Button_SignUp_Send_Code";
inline constexpr const char* SignUpCodeInputName = "Input_SignUp_Auth_Code";
inline constexpr const char* SignUpPasswordInputName = "Input_SignUp_Password";
inline constexpr const char* SignUpConfirmInputName = "Input_SignUp_Password_Confirm";
inline constexpr const char* SignUpBirthdayInputName = "Input_SignUp_Birthday";
inline constexpr const char* SignUpNextButtonName = "Button_SignUp_Next";
inline constexpr const char* SignUpPrevButtonName = "Button_SignUp_Prev";
inline constexpr const char* SignUpCloseButtonName = "Button_SignUp_Close";
inline constexpr const char* SignUpSupportTextName = "Text_SignUp_Support";

eng::SceneObject* SignUpPopup();

inline constexpr const char* SignInPopupName = "Popup_UI_Common_Sign_In";
inline constexpr const char* SignInEmailInputName = "Input_SignIn_Email";
inline constexpr const char* SignInPasswordInputName = "Input_SignIn_Password";
inline constexpr const char* SignInConfirmButtonName = "Button_SignIn_Confirm";
inline constexpr const char* SignInCloseButtonName = "Button_SignIn_Close";
inline constexpr const char* SignInFindPasswordButtonName = "Button_SignIn_Find_Password";
inline constexpr const char* SignInSignUpTextName = "Text_SignIn_SignUp";

eng::SceneObject* SignInPopup();

inline constexpr const char* WelcomeBackPopupName = "Up_UI_Common_Welcome_Back_Pop";
inline constexpr const char* WelcomeBackSignInButtonName = "Button_WelcomeBack_SignIn";
inline constexpr const char* WelcomeBackSignUpButtonName = "Button_WelcomeBack_SignUp";
inline constexpr const char* WelcomeBackCloseButtonName = "Button_WelcomeBack_Close";

eng::SceneObject* WelcomeBackPopup();

}  // namespace Corvel::UI::Templates
