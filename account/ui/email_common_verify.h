// The form that proves the player owns an e-mail address, placed inside an owner's layout:
// the address (locked once verified), the send button with its countdown, the code entry and
// the completion view. The owner configures it with Init, starts the verification with Verify
// and listens to its three events; every server call goes through the login process.
//
//   form->OnVerifySuccess.AddListener([](const std::string& verifyId, const std::string& email,
//                                        const std::string& code, Email_Common_Verify::CompleteType
//                                        type) {...});
//   form->Init(CompleteType::None, Request_Auth_CodeType::SignUp, Verify_EmailType::SignUp);
//
// A tap sends one request: the send button is not clickable and a second Verify is refused
// while a call is out. Typed addresses and codes are never logged. The countdown ends with
// the form; the answer of a call still out when the form goes (or is set up again) is
// dropped. A listener may destroy the form.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "account/login/process/account_params.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/task.h"
#include "engine/ui/ui_event.h"
#include "ui/kit/ui_button.h"
#include "ui/kit/ui_text.h"
#include "ui/kit/widgets/input_validation.h"

namespace eng {
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Component {
class E_Advanced_Input_Field_P_2;
namespace InputField {
class Check_Verify_Email_Validation;
class Check_Auth_Code_Validation;
}  // namespace InputField
}  // namespace Corvel::UI::Component

namespace Corvel::UI {

class Email_Common_Verify : public eng::Cloneable<Email_Common_Verify> {
 public:
  enum class CompleteType : int32_t {
    None = 0,
    FromSideMenu = 1,
    FromWithdraw = 2,
    EmailChanged = 3
  };

  // The code request handed to the login process (always for EMAIL).
  class EmailAuthCode final : public ::Corvel::Account::IAccountAuthCode {
   public:
    EmailAuthCode(::Corvel::Account::Request_Auth_CodeType type, std::string email)
        : _type(type), _email(std::move(email)) {}
    ::Corvel::Account::Request_Auth_CodeType RequestType() const override { return _type; }
    Shared::LOGIN_PLATFORM_TYPE LoginPlatformType() const override {
      return Shared::LOGIN_PLATFORM_TYPE::EMAIL;
    }
    std::string Param() const override { return _email; }

   private:
    ::Corvel::Account::Request_Auth_CodeType _type;
    std::string _email;
  };

  class VerifyEmail final : public ::Corvel::Account::IAccountVerifyEmail {
   public:
    VerifyEmail(std::string email, std::string code, ::Corvel::Account::Verify_EmailType type)
        : _email(std::move(email)), _code(std::move(code)), _type(type) {}
    std::string Email() const override { return _email; }
    std::string AuthCode() const override { return _code; }
    ::Corvel::Account::Verify_EmailType VerifyType() const override { return _type; }

   private:
    std::string _email, _code;
    ::Corvel::Account::Verify_EmailType _type;
  };

  Email_Common_Verify();
  Email_Common_Verify(const Email_Common_Verify& other);
  ~Email_Common_Verify() override;

  // Layout; each may be absent.
  eng::ObjPtr<eng::SceneObject> VerifyRoot;
  eng::ObjPtr<::Corvel::UI::Component::E_Advanced_Input_Field_P_2> EmailInput;
  eng::ObjPtr<UIButton> AuthCodeSendButton;
  std::string SendButtonLocalizeKey;
  std::string ResendButtonLocalizeKey;
  // One placeholder: the seconds left.
  std::string ResendDelayLocalizeKey;
  eng::ObjPtr<eng::SceneObject> EmailDescriptionRoot;
  eng::ObjPtr<eng::SceneObject> AuthCodeRoot;
  eng::ObjPtr<::Corvel::UI::Component::E_Advanced_Input_Field_P_2> AuthCodeInput;
  eng::ObjPtr<eng::SceneObject> CompleteRoot;
  eng::ObjPtr<eng::SceneObject> CompleteFromUIText;
  eng::ObjPtr<eng::SceneObject> CompleteFromWithdrawText;
  eng::ObjPtr<eng::SceneObject> CompleteEmailChangedText;
  UIText CompleteOldEmailText;
  UIText CompleteNewEmailText;
  eng::ObjPtr<eng::LayoutRect> ChangedEmailLayoutRoot;

  // verify id, e-mail, code, complete type.
  eng::UIEvent<const std::string&, const std::string&, const std::string&, CompleteType>
      OnVerifySuccess;
  // valid, e-mail, code.
  eng::UIEvent<bool, const std::string&, const std::string&> OnVerificationChanged;
  eng::UIEvent<> OnComplete;

  void Init(CompleteType completeType, ::Corvel::Account::Request_Auth_CodeType authCodeType,
            ::Corvel::Account::Verify_EmailType verifyType);
  // Sends the typed code; nothing while a verification is out.
  void Verify();
  void SetComplete();
  void SetCompleteImmediately();
  static std::string GetConfirmButtonLocalizeKey(CompleteType type);

  // The send button's action.
  void OnClickSend();

  // What the form holds, for its owners.
  const std::string& SendEmail() const { return _sendEmail; }
  CompleteType GetCompleteType() const { return _completeType; }
  bool IsRequestPending() const { return _requesting; }
  bool IsVerifyPending() const { return _verifying; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  // Each call checks, after every wait, that the form is alive and not set up again since.
  static eng::task::Task<void> SendRoutine(eng::ObjPtr<Email_Common_Verify> self,
                                           uint64_t generation, std::string email);
  static eng::task::Task<void> RequestCode(eng::ObjPtr<Email_Common_Verify> self,
                                           uint64_t generation);
  static eng::task::Task<void> VerifyRoutine(eng::ObjPtr<Email_Common_Verify> self,
                                             uint64_t generation, std::string code);
  static eng::task::Task<void> Countdown(eng::ObjPtr<Email_Common_Verify> self,
                                         rt::DateTime endTime);

  void StartListeningForCode(rt::DateTime endTime);
  void StopListeningForCode(bool keepLabel);
  void OnVerificationError();
  void SetSendClickable(bool clickable);
  void SetSendLabel(const std::string& key);
  bool IsEmailValid() const;
  bool IsCodeEntryShown() const;
  void OnEmailResult(const std::string& text, bool valid,
                     ::Corvel::UI::Component::InputValidationResult result);
  void OnCodeResult(const std::string& text, bool valid,
                    ::Corvel::UI::Component::InputValidationResult result);
  void OnCodeCaretMoved(int caret);
  void OnCodeSelectionChanged(bool selected);
  void OnCodeBeginEdit();

  std::string _sendEmail;
  std::string _oldEmail;
  CompleteType _completeType = CompleteType::None;
  ::Corvel::Account::Verify_EmailType _verifyType = ::Corvel::Account::Verify_EmailType::SignUp;
  ::Corvel::Account::Request_Auth_CodeType _authCodeType =
      ::Corvel::Account::Request_Auth_CodeType::Default;
  std::unique_ptr<::Corvel::UI::Component::InputField::Check_Verify_Email_Validation> _emailCheck;
  std::unique_ptr<::Corvel::UI::Component::InputField::Check_Auth_Code_Validation> _codeCheck;
  bool _requesting = false;
  bool _verifying = false;
  uint64_t _generation = 0;
  eng::task::Routine _countdown;
};

}  // namespace Corvel::UI
