// The account screens of a signed-in player. The connected-accounts screen lists the linked
// sign-in platforms and links a further one: a provider at once, a phone number with its SMS
// code, or an e-mail address (verified by code) with a password, sent in one link request.
// Its pages follow the page-status pattern (status bits tag layout objects, an authored page
// table, one entry and one exit handler per page). The my-account screen adds the profile
// header: avatar, nickname, member or guest status, the linked e-mail and phone, the copy of
// the account id, and the links to the password change and the account deletion; it follows
// the stored login account and profile while open. One link request at a time; passwords and
// codes are never logged.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/login/process/account_params.h"
#include "account/ui/email_common_verify.h"
#include "account/ui/password_field_pair.h"
#include "engine/core/object.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/ui_text.h"

namespace eng {
class SceneObject;
}
namespace Corvel::Account {
class UIAvatar;
}
namespace Corvel::UI::VIP::Component {
class UIVIPRank;
}
namespace Corvel::Data {
class IObserver;
}
namespace Corvel::UI::Component {
class E_Advanced_Input_Field_P_2;
enum class eTextLinkType : int32_t;
enum class InputValidationResult : int32_t;
namespace InputField {
class Check_Passsword_Validation;
class Check_Confirm_Password_Validation;
}  // namespace InputField
}  // namespace Corvel::UI::Component
namespace Corvel::UI::Account::Platform {
class Platforms_UI_Supported;
}

namespace Corvel::UI {

class Email_Common_Verify;
class Phone_Common_Verify;
class UIButton;

class Account_UI_Common_Connected : public UIKit::UICorvelPopup {
 public:
  enum class Status : int32_t { None = 0, Menu = 1, VerifyEmail = 2, Phone = 4, Password = 8 };
  struct PageInfo {
    Status Prev = Status::None;
    Status Current = Status::None;
    std::string ConfirmButtonLocalizeKey;
    bool ActiveConfirmButton = false;
    bool ActiveHomeButton = false;
    bool ActivePrevButton = false;
  };
  class Platform_Add final : public ::Corvel::Account::IPlatform_Account_Add {
   public:
    Platform_Add(Shared::LOGIN_PLATFORM_TYPE type, std::string param1, std::string param2,
                 std::string authCode, std::function<void(Shared::LOGIN_PLATFORM_TYPE)> onExist)
        : _type(type),
          _param1(std::move(param1)),
          _param2(std::move(param2)),
          _authCode(std::move(authCode)),
          _onExist(std::move(onExist)) {}
    Shared::LOGIN_PLATFORM_TYPE LoginPlatformType() const override { return _type; }
    std::string Param1() const override { return _param1; }
    std::string Param2() const override { return _param2; }
    std::string AuthCode() const override { return _authCode; }
    std::function<void(Shared::LOGIN_PLATFORM_TYPE)> OnExistLoginKeyError() const override {
      return _onExist;
    }

   private:
    Shared::LOGIN_PLATFORM_TYPE _type;
    std::string _param1, _param2, _authCode;
    std::function<void(Shared::LOGIN_PLATFORM_TYPE)> _onExist;
  };

  // Set on the template; any may be absent.
  eng::ObjPtr<eng::SceneObject> MenuRoot, EmailRoot, PhoneRoot, PasswordRoot;
  eng::ObjPtr<eng::SceneObject> HomeButtonRoot, PrevButtonRoot, ConfirmButtonRoot;
  eng::ObjPtr<UIButton> ConfirmButton;
  Status InitialStatus = Status::Menu;
  std::vector<PageInfo> PageInfos;
  UIText InfoText;
  eng::ObjPtr<Account::Platform::Platforms_UI_Supported> SupportedPlatforms;
  eng::ObjPtr<eng::SceneObject> EmailContentRoot;
  eng::ObjPtr<Email_Common_Verify> VerifyEmail;
  UIText EmailDescription;
  eng::ObjPtr<::Corvel::UI::Component::E_Advanced_Input_Field_P_2> PasswordInput,
      ConfirmPasswordInput;
  eng::ObjPtr<Phone_Common_Verify> VerifyPhone;

  Account_UI_Common_Connected();
  Account_UI_Common_Connected(const Account_UI_Common_Connected& other);
  ~Account_UI_Common_Connected() override;

  void OnEnter() override;
  bool OnBackButton() override;
  void OnClicked_Platform(const std::string& platformName);
  void OnClicked_Prev() { MoveToPrevious(); }
  void OnClicked_ConfirmButton();
  void UpdateStatus(Status status);
  void MoveToPrevious();

  Status CurrentStatus() const { return _info.Current; }
  bool IsLinkPending() const { return _linking; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void RunHandler(const char* format, Status status);
  void OnEnter_Menu();
  void OnEnter_VerifyEmail();
  void OnExit_VerifyEmail();
  void OnEnter_Password();
  void OnExit_Password();
  void OnEnter_Phone();
  void OnExit_Phone();
  void SetConfirmClickable(bool clickable);
  void OnEmailVerificationChanged(bool valid, const std::string& email, const std::string& code);
  void OnEmailVerifySuccess(const std::string& verifyId, const std::string& email,
                            const std::string& code, Email_Common_Verify::CompleteType type);
  void OnEmailComplete();
  void OnPhoneVerificationChanged(bool valid, const std::string& number, const std::string& code);
  void OnPasswordResult(const std::string& text, bool valid,
                        ::Corvel::UI::Component::InputValidationResult result);
  void OnConfirmResult(const std::string& text, bool valid,
                       ::Corvel::UI::Component::InputValidationResult result);
  void Platform_AddWithParam(Shared::LOGIN_PLATFORM_TYPE type, std::string param1,
                             std::string param2, std::string code);

  PageInfo _info;
  std::map<Status, PageInfo> PageMap;
  std::string _phoneNumber, _phoneAuthCode, _email, _emailAuthCode, _emailPassword;
  bool _linking = false;
  Password_Field_Pair _passwordFields;
};

class Account_UI_Common_My : public Account_UI_Common_Connected {
 public:
  static constexpr const char* CopyBeforeKey = "lobby_ulid_copy_before_text";
  static constexpr const char* CopyAfterKey = "lobby_ulid_copy_after_text";

  eng::ObjPtr<::Corvel::Account::UIAvatar> Avatar;
  UIText StatusText, EmailText, PhoneNumberText, CopyUlidText, NicknameText;
  eng::ObjPtr<eng::SceneObject> EmailTextRoot, PhoneNumberTextRoot, ChangePasswordButtonRoot;
  eng::ObjPtr<::Corvel::UI::VIP::Component::UIVIPRank> VipRank;

  void OnEnter() override;
  void OnExit() override;
  void OnClicked_CopyUlid();
  void OnTextLink(::Corvel::UI::Component::eTextLinkType type);
  void OnAccountChanged();
  void OnProfileChanged();
  void OnVipChanged();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  // Stops observing the client data, leaving the screen open.
  void DropObservers();

  std::vector<std::pair<int, std::shared_ptr<Data::IObserver>>> _observers;
};

}  // namespace Corvel::UI
