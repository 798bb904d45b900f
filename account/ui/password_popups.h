// The two popups that set the password of an account's e-mail login. The find popup: a player
// who cannot sign in verifies the address with a mailed code and chooses a new password; its
// awaiting opener receives the address whose password was reset, or "". The change popup: a
// signed-in member changes the password with the old one or, having forgotten it, after
// verifying the address. Both follow the page-status pattern ("OnEnter_{0}"/"OnExit_{0}").
//
// Both end in one ChangePassword call; the confirm button is not clickable while it is out.
// Passwords, codes and addresses are never logged. Awaited calls are dropped when the popup
// goes; a listener may close or destroy it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/login/process/account_params.h"
#include "account/ui/email_common_verify.h"
#include "engine/core/object.h"
#include "ui/kit/ui_button.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/ui_text.h"
#include "ui/kit/widgets/input_validation.h"

namespace eng {
class SceneObject;
}

namespace Corvel::UI::Component {
class E_Advanced_Input_Field_P_2;
enum class eTextLinkType : int32_t;
namespace InputField {
class Check_Passsword_Validation;
class Check_Confirm_Password_Validation;
}  // namespace InputField
}  // namespace Corvel::UI::Component

namespace Corvel::UI {

// The four texts and the two error callbacks of a password change.
class PasswordChangeRecord final : public ::Corvel::Account::IAccountChangePassword {
 public:
  PasswordChangeRecord(std::string email, std::string verifyId, std::string oldPassword,
                       std::string newPassword, std::function<void()> onPasswordError,
                       std::function<void()> onNewPasswordError)
      : _email(std::move(email)),
        _verifyId(std::move(verifyId)),
        _old(std::move(oldPassword)),
        _new(std::move(newPassword)),
        _onPasswordError(std::move(onPasswordError)),
        _onNewPasswordError(std::move(onNewPasswordError)) {}
  std::string Email() const override { return _email; }
  std::string VerifyId() const override { return _verifyId; }
  std::string OldPassword() const override { return _old; }
  std::string NewPassword() const override { return _new; }
  std::function<void()> OnPasswordError() const override { return _onPasswordError; }
  std::function<void()> OnNewPasswordError() const override { return _onNewPasswordError; }

 private:
  std::string _email, _verifyId, _old, _new;
  std::function<void()> _onPasswordError, _onNewPasswordError;
};

class Password_UI_Common_Change : public UIKit::UICorvelPopup {
 public:
  enum class Status : int32_t {
    None = 0,
    OldPassword = 1,
    NewPassword = 3,
    Verify = 4,
    Complete = 8
  };
  struct PageInfo {
    Status Prev = Status::None;
    Status Current = Status::None;
    std::string TitleLocalizeKey;
    std::string InfoTextLocalizeKey;
    bool UseInfoText = false;
    std::string ConfirmButtonLocalizeKey;
    bool ActiveConfirmButton = false;
    bool ActivePrevButton = false;
  };

  eng::ObjPtr<eng::SceneObject> ConfirmButtonRoot, PrevButtonRoot;
  Status InitialStatus = Status::OldPassword;
  std::vector<PageInfo> PageInfos;
  UIText TitleText, InfoText;
  eng::ObjPtr<eng::SceneObject> InfoTextRoot;
  eng::ObjPtr<UIButton> ConfirmButton;
  eng::ObjPtr<::Corvel::UI::Component::E_Advanced_Input_Field_P_2> OldPasswordInput,
      NewPasswordInput, ConfirmPasswordInput;
  eng::ObjPtr<Email_Common_Verify> VerifyEmail;
  eng::ObjPtr<eng::SceneObject> OldPasswordRoot, NewPasswordRoot, VerifyRoot, CompleteRoot;

  Password_UI_Common_Change();
  ~Password_UI_Common_Change() override;

  void OnEnter() override;
  void OnExit() override;
  void UpdateStatus(Status status);
  Status CurrentStatus() const { return _info.Current; }
  void OnClicked_ConfirmButton();
  void OnClicked_PreviousButton();
  void OnTextLink(::Corvel::UI::Component::eTextLinkType type);
  // What the confirm button sends on the current page (null where it sends nothing).
  std::shared_ptr<const PasswordChangeRecord> MakeChangeRecord();
  bool IsChangePending() const { return _changing; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> Send(eng::ObjPtr<Password_UI_Common_Change> self,
                                    std::shared_ptr<const PasswordChangeRecord> record);
  static eng::task::Task<void> SamePassword(eng::ObjPtr<Password_UI_Common_Change> self);
  void OnEnter_OldPassword();
  void OnEnter_NewPassword();
  void OnExit_NewPassword();
  void OnEnter_Verify();
  void OnEnter_Complete();
  void SetConfirmClickable(bool clickable);
  void OnPasswordError();
  void OnNewPasswordError();
  void OnOldResult(const std::string&, bool, ::Corvel::UI::Component::InputValidationResult);
  void OnNewResult(const std::string&, bool, ::Corvel::UI::Component::InputValidationResult);
  void OnConfirmResult(const std::string&, bool, ::Corvel::UI::Component::InputValidationResult);
  void OnVerificationChanged(bool valid, const std::string& email, const std::string& code);
  void OnVerifySuccess(const std::string& id, const std::string& email, const std::string& code,
                       Email_Common_Verify::CompleteType type);
  void OnComplete();

  PageInfo _info;
  std::map<Status, PageInfo> PageMap;
  std::string _email, _emailVerifyId;
  bool _changing = false;
  // Made afresh at each opening (a copy of the popup must not share them).
  std::shared_ptr<::Corvel::UI::Component::InputField::Check_Passsword_Validation> _oldCheck,
      _newCheck;
  std::shared_ptr<::Corvel::UI::Component::InputField::Check_Confirm_Password_Validation>
      _confirmCheck;
};

class Password_UI_Common_Find : public UIKit::UICorvelPopupT<std::string> {
 public:
  enum class Status : int32_t { None = 0, Verify_Email = 1, EmailPassword = 2 };
  struct PageInfo {
    Status Current = Status::None;
    Status Next = Status::None;
    std::string TitleLocalizeKey;
    std::string ConfirmButtonLocalizeKey;
  };

  Status InitialStatus = Status::Verify_Email;
  std::vector<PageInfo> PageInfos;
  UIText TitleText;
  eng::ObjPtr<UIButton> ConfirmButton;
  eng::ObjPtr<Email_Common_Verify> VerifyEmail;
  eng::ObjPtr<::Corvel::UI::Component::E_Advanced_Input_Field_P_2> PasswordInput,
      ConfirmPasswordInput;
  eng::ObjPtr<eng::SceneObject> Verify_EmailObject, EmailPasswordObject, TextLinkObject;

  Password_UI_Common_Find();
  ~Password_UI_Common_Find() override;

  void OnEnter() override;
  void OnExit() override;
  void UpdateStatus(Status status);
  Status CurrentStatus() const { return _info.Current; }
  void OnClicked_ConfirmButton();
  void OnClicked_Close();
  void OnTextLink(::Corvel::UI::Component::eTextLinkType type);
  std::shared_ptr<const PasswordChangeRecord> MakeChangeRecord();
  bool IsChangePending() const { return _changing; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> Send(eng::ObjPtr<Password_UI_Common_Find> self,
                                    std::shared_ptr<const PasswordChangeRecord> record);
  void SetConfirmClickable(bool clickable);
  void UpdatePasswordConfirm();
  void OnNewPasswordError();
  void OnPasswordResult(const std::string&, bool, ::Corvel::UI::Component::InputValidationResult);
  void OnConfirmResult(const std::string&, bool, ::Corvel::UI::Component::InputValidationResult);
  void OnVerificationChanged(bool valid, const std::string& email, const std::string& code);
  void OnVerifySuccess(const std::string& id, const std::string& email, const std::string& code,
                       Email_Common_Verify::CompleteType type);
  void OnComplete();

  PageInfo _info;
  std::map<Status, PageInfo> PageMap;
  std::string _email, _emailVerifyId;
  bool _changing = false;
  std::shared_ptr<::Corvel::UI::Component::InputField::Check_Passsword_Validation> _passwordCheck;
  std::shared_ptr<::Corvel::UI::Component::InputField::Check_Confirm_Password_Validation>
      _confirmCheck;
};

}  // namespace Corvel::UI
