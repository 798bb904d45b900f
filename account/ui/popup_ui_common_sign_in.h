// The sign-in popup of an existing member: e-mail and password, phone number and SMS code, or
// a sign-in provider, with links to sign-up, password recovery and support. Two tabs follow
// the page-status pattern (status bits tag layout objects). Parameters "ReloadLobby",
// "UseSignUp", "UseClose" (bools, false when absent) and "Back_WelcomeData" (the returning
// device's welcome-back record). A welcome-back e-mail record fills its address (validated)
// and focuses the password; a device without room for another account answers the sign-up
// link with a box. One sign-in at a time; passwords and codes are never logged.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "account/login/process/account_params.h"
#include "engine/core/object.h"
#include "net/protocol/account_records.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Component {
class E_Advanced_Input_Field_P_2;
enum class eTextLinkType : int32_t;
enum class InputValidationResult : int32_t;
namespace InputField {
class Check_Email_Validation;
class Check_Passsword_Validation;
}  // namespace InputField
}  // namespace Corvel::UI::Component

namespace Corvel::UI::Account::Platform {
class Platforms_UI_Supported;
}

namespace Corvel::UI {

class Phone_Common_Verify;

class Popup_UI_Common_Sign_In : public UIKit::UICorvelPopup {
 public:
  enum class Status : int32_t { None = 0, EmailTab = 1, PhoneTab = 2 };

  class In_Account_Sign final : public ::Corvel::Account::IIn_Account_Sign {
   public:
    In_Account_Sign(Shared::LOGIN_PLATFORM_TYPE type, std::string param1, std::string param2,
                    bool reloadLobby, ErrorCallback onError)
        : _type(type),
          _param1(std::move(param1)),
          _param2(std::move(param2)),
          _reloadLobby(reloadLobby),
          _onError(std::move(onError)) {}
    Shared::LOGIN_PLATFORM_TYPE LoginPlatformType() const override { return _type; }
    std::string Param1() const override { return _param1; }
    std::string Param2() const override { return _param2; }
    bool ReloadLobby() const override { return _reloadLobby; }
    ErrorCallback OnError() const override { return _onError; }

   private:
    Shared::LOGIN_PLATFORM_TYPE _type;
    std::string _param1, _param2;
    bool _reloadLobby;
    ErrorCallback _onError;
  };

  // Set on the template; any may be absent.
  eng::ObjPtr<eng::SceneObject> TabRoot;
  eng::ObjPtr<eng::Button> EmailTabButton, PhoneTabButton, ConfirmButton;
  eng::ObjPtr<eng::SceneObject> CloseButtonRoot;
  eng::ObjPtr<::Corvel::UI::Account::Platform::Platforms_UI_Supported> SupportedPlatforms;
  Status InitialStatus = Status::EmailTab;
  eng::ObjPtr<eng::SceneObject> SignUpObject;
  eng::ObjPtr<::Corvel::UI::Component::E_Advanced_Input_Field_P_2> EmailInput, PasswordInput;
  eng::ObjPtr<Phone_Common_Verify> VerifyPhone;
  // Status-tagged objects: e-mail 1, phone 2.
  eng::ObjPtr<eng::SceneObject> EmailTabObject, EmailRootObject, PhoneTabObject, PhoneRootObject;

  Popup_UI_Common_Sign_In();
  Popup_UI_Common_Sign_In(const Popup_UI_Common_Sign_In& other);
  ~Popup_UI_Common_Sign_In() override;

  void OnEnter() override;
  void OnExit() override;

  void OnClicked_EmailTab();
  void OnClicked_PhoneTab();
  void OnClicked_ConfirmButton();
  void OnClicked_Platform(const std::string& platformName);
  void OnTextLink(::Corvel::UI::Component::eTextLinkType type);
  // What the account operations call after their error box.
  void OnSignInError(Shared::LOGIN_PLATFORM_TYPE type, Shared::ErrorCode code);

  Status CurrentStatus() const { return _status; }
  bool CanSignUp() const { return _canSignUp; }
  bool IsSignInPending() const { return _signingIn; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void UpdateStatus(Status status);
  void SetConfirmClickable(bool clickable);
  void UpdateEmailConfirm();
  void OnEmailResult(const std::string& text, bool valid,
                     ::Corvel::UI::Component::InputValidationResult result);
  void OnPhoneVerificationChanged(bool valid, const std::string& fullNumber,
                                  const std::string& code);
  void SignIn(Shared::LOGIN_PLATFORM_TYPE type, std::string param1, std::string param2);
  void FindPassword();
  void OpenSignUp();
  bool IsSupported(Shared::LOGIN_PLATFORM_TYPE type) const;

  Status _status = Status::None;
  std::string _phoneNumber;
  std::string _phoneAuthCode;
  bool _canSignUp = false;
  bool _signingIn = false;
  std::unique_ptr<::Corvel::UI::Component::InputField::Check_Email_Validation> _emailCheck;
  std::unique_ptr<::Corvel::UI::Component::InputField::Check_Passsword_Validation> _passwordCheck;
};

}  // namespace Corvel::UI
