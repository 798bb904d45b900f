// The multi-page popup through which a guest becomes a member (sign-up) or attaches a first
// login to the guest account (platform add). Three roads, each ending on the birth-date page:
// e-mail (address and code, then password), phone (number and code), and a sign-in provider.
// The last page submits everything in one request through the login process.
//
// Pages follow the page-status pattern: a status whose bits tag layout objects, a page table
// keyed by status, and one "OnEnter_{0}" handler per status named after the status.
//
// One tap sends one request: Next is not clickable while a call is out. Passwords, codes,
// numbers, addresses and birth dates are never logged. Awaited calls are dropped when the
// popup goes; a listener may close or destroy it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/login/process/account_params.h"
#include "account/ui/email_common_verify.h"
#include "account/ui/formatter_date.h"
#include "account/ui/password_field_pair.h"
#include "engine/core/object.h"
#include "ui/kit/ui_button.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/ui_text.h"
#include "ui/kit/widgets/input_validation.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Component {
class E_Advanced_Input_Field_P_2;
enum class eTextLinkType : int32_t;
namespace InputField {
class Check_Passsword_Validation;
class Check_Confirm_Password_Validation;
class Check_Birthday_Validation;
}  // namespace InputField
}  // namespace Corvel::UI::Component

namespace Corvel::UI::Account::Platform {
class Platforms_UI_Supported;
}

namespace Corvel::UI {

class Phone_Common_Verify;

class Popup_UI_Common_Sign_Up : public UIKit::UICorvelPopup {
 public:
  enum class PopupType : int32_t { SignUp = 0, Platform_Add = 1 };
  // Bit flags; several names share a value (VerifyEmail = EmailTab, PhoneInput = PhoneTab).
  enum class Status : int32_t {
    None = 0,
    VerifyEmail = 1,
    EmailTab = 1,
    EmailPassword = 2,
    PhoneInput = 2048,
    PhoneTab = 2048,
    Tab = 2049,
    Birthday = 1048576,
  };
  struct PageInfo {
    Status Current = Status::None;
    Status Next = Status::None;
    std::string InfoTextLocalizeKey;
    bool ActivePrevButton = false;
    std::string NextButtonLocalizeKey;
  };

  // What a road submits (both records carry the same values).
  class AccountSignUp final : public ::Corvel::Account::IFirst_Account_Add_Platform {
   public:
    AccountSignUp(Shared::LOGIN_PLATFORM_TYPE type, std::string param1, std::string param2,
                  std::string authCode, rt::DateTime birthday,
                  std::function<void(Shared::LOGIN_PLATFORM_TYPE)> onExist)
        : _type(type),
          _param1(std::move(param1)),
          _param2(std::move(param2)),
          _authCode(std::move(authCode)),
          _birthday(birthday),
          _onExist(std::move(onExist)) {}
    Shared::LOGIN_PLATFORM_TYPE LoginPlatformType() const override { return _type; }
    std::string Param1() const override { return _param1; }
    std::string Param2() const override { return _param2; }
    std::string AuthCode() const override { return _authCode; }
    rt::DateTime Birthday() const override { return _birthday; }
    std::function<void(Shared::LOGIN_PLATFORM_TYPE)> OnExistLoginKeyError() const override {
      return _onExist;
    }

   private:
    Shared::LOGIN_PLATFORM_TYPE _type;
    std::string _param1, _param2, _authCode;
    rt::DateTime _birthday;
    std::function<void(Shared::LOGIN_PLATFORM_TYPE)> _onExist;
  };
  // The sign-up record seen as the sign-up interface.
  class AccountSignUpAdapter final : public ::Corvel::Account::IAccountSignUp {
   public:
    explicit AccountSignUpAdapter(std::shared_ptr<const AccountSignUp> record)
        : _record(std::move(record)) {}
    Shared::LOGIN_PLATFORM_TYPE LoginPlatformType() const override {
      return _record->LoginPlatformType();
    }
    std::string Param1() const override { return _record->Param1(); }
    std::string Param2() const override { return _record->Param2(); }
    std::string AuthCode() const override { return _record->AuthCode(); }
    rt::DateTime Birthday() const override { return _record->Birthday(); }
    std::function<void(Shared::LOGIN_PLATFORM_TYPE)> OnExistLoginKeyError() const override {
      return _record->OnExistLoginKeyError();
    }

   private:
    std::shared_ptr<const AccountSignUp> _record;
  };

  UIText TitleText;
  UIText InfoText;
  eng::ObjPtr<eng::Button> PrevButton;
  eng::ObjPtr<UIButton> NextButton;
  eng::ObjPtr<eng::Button> EmailTabButton;
  eng::ObjPtr<eng::Button> PhoneTabButton;
  eng::ObjPtr<Account::Platform::Platforms_UI_Supported> SupportedPlatforms;
  Status InitialStatus = Status::VerifyEmail;
  std::vector<PageInfo> PageInfos;
  eng::ObjPtr<Email_Common_Verify> VerifyEmail;
  eng::ObjPtr<::Corvel::UI::Component::E_Advanced_Input_Field_P_2> PasswordInput;
  eng::ObjPtr<::Corvel::UI::Component::E_Advanced_Input_Field_P_2> ConfirmPasswordInput;
  eng::ObjPtr<Phone_Common_Verify> VerifyPhone;
  eng::ObjPtr<eng::Button> BirthdayButton;
  eng::ObjPtr<::Corvel::UI::Component::E_Advanced_Input_Field_P_2> BirthdayInput;
  // Status-tagged objects.
  eng::ObjPtr<eng::SceneObject> TabRoot;               // Tab
  eng::ObjPtr<eng::SceneObject> Login_PlatformObject;  // Tab
  eng::ObjPtr<eng::SceneObject> EmailTabObject;        // 1
  eng::ObjPtr<eng::SceneObject> VerifyEmailObject;     // 1
  eng::ObjPtr<eng::SceneObject> EmailPasswordObject;   // 2
  eng::ObjPtr<eng::SceneObject> PhoneTabObject;        // 2048
  eng::ObjPtr<eng::SceneObject> PhoneInputObject;      // 2048
  eng::ObjPtr<eng::SceneObject> BirthdayObject;        // 1048576

  Popup_UI_Common_Sign_Up();
  Popup_UI_Common_Sign_Up(const Popup_UI_Common_Sign_Up& other);
  ~Popup_UI_Common_Sign_Up() override;

  void OnEnter() override;
  void OnExit() override;

  void OnClicked_EmailTab();
  void OnClicked_PhoneTab();
  void OnClicked_PrevButton();
  void OnClicked_NextButton();
  void OnClicked_Birthday();
  void OnClicked_Platform(const std::string& platformName);
  void OnClicked_Close();

  void UpdateStatus(Status status);
  Status CurrentStatus() const { return _info.Current; }
  Status StartStatus() const { return _startStatus; }
  Status InitialStatusToUse() const;
  // Stores the date and shows it ("March 5, 2001"), then validates the field.
  void SetBirthDate(rt::DateTime date);
  rt::DateTime BirthDate() const { return _birthdayFormatter_Date->Time(); }
  // What Next would submit on the last page of the current road.
  std::shared_ptr<const AccountSignUp> MakeSubmitRecord();
  bool IsSubmitPending() const { return _submitting; }

  // "VerifyEmail", "EmailPassword", "PhoneInput", "Birthday", else "".
  static std::string StatusName(Status status);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> Submit(eng::ObjPtr<Popup_UI_Common_Sign_Up> self,
                                      std::shared_ptr<const AccountSignUp> record);
  static eng::task::Task<void> CheckCodeThenNext(eng::ObjPtr<Popup_UI_Common_Sign_Up> self,
                                                 std::string code);
  static eng::task::Task<void> PlatformRoad(eng::ObjPtr<Popup_UI_Common_Sign_Up> self,
                                            Shared::LOGIN_PLATFORM_TYPE type);

  void OnEnter_VerifyEmail();
  void OnEnter_EmailPassword();
  void OnEnter_PhoneInput();
  void OnEnter_Birthday();
  void ResetToInitial();
  void ForgetPlatform();
  void SetDefaultBirthDate();
  void SetNextClickable(bool clickable);
  bool IsSupported(Shared::LOGIN_PLATFORM_TYPE type) const;
  void UpdatePasswordNext();

  void OnEmailVerificationChanged(bool valid, const std::string& email, const std::string& code);
  void OnEmailVerifySuccess(const std::string& id, const std::string& email,
                            const std::string& code, Email_Common_Verify::CompleteType type);
  void OnEmailComplete();
  void OnPhoneVerificationChanged(bool valid, const std::string& number, const std::string& code);
  void OnPasswordResult(const std::string& text, bool valid,
                        ::Corvel::UI::Component::InputValidationResult result);
  void OnConfirmResult(const std::string& text, bool valid,
                       ::Corvel::UI::Component::InputValidationResult result);
  void OnBirthdayResult(const std::string& text, bool valid,
                        ::Corvel::UI::Component::InputValidationResult result);
  void OnTextLink(::Corvel::UI::Component::eTextLinkType type);

  PageInfo _info;
  std::map<Status, PageInfo> PageMap;
  std::shared_ptr<Formatter_Date> _birthdayFormatter_Date = std::make_shared<Formatter_Date>();
  Status _startStatus = Status::None;
  Status _prevStatus = Status::None;
  PopupType _popupType = PopupType::SignUp;
  bool _emailSignUpOnly = false;
  std::string _email, _emailAuthCode, _phoneNumber, _phoneAuthCode;
  Shared::LOGIN_PLATFORM_TYPE _lastLoginPlatformType = Shared::LOGIN_PLATFORM_TYPE::MAX;
  std::string _platformLoginId;
  bool _submitting = false;
  Password_Field_Pair _passwordFields;
  std::unique_ptr<::Corvel::UI::Component::InputField::Check_Birthday_Validation> _birthdayCheck;
};

}  // namespace Corvel::UI
