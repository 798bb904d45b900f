// The welcome-back popup and the three popups of deleting an account. Welcome back greets a
// player the server recognises without a stored session and leads to the sign-in; the warning
// shows the balances that will be lost and asks for an explicit confirmation (result bool);
// the e-mail popup asks for the account's address (result text, the last valid entry); the
// completion popup shows when the account will be deleted, in the device's time zone.
//
// Addresses are never logged. A sign-in still out when the welcome-back popup goes is
// dropped; a listener may close or destroy any of them.
#pragma once

#include <memory>
#include <string>

#include "account/login/process/account_params.h"
#include "engine/core/object.h"
#include "net/protocol/account_records.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/ui_text.h"
#include "ui/kit/widgets/input_validation.h"
#include "ui/kit/windows/field_ui_input.h"

namespace eng {
class Button;
class Toggle;
}  // namespace eng

namespace Corvel::Account {
class UIAvatar;
}

namespace Corvel::UI::Component::InputField {
class Check_Email_Validation;
}

namespace Corvel::UI {

class Up_UI_Common_Welcome_Back_Pop : public UIKit::UICorvelPopup {
 public:
  class In_Account_Sign final : public ::Corvel::Account::IIn_Account_Sign {
   public:
    In_Account_Sign(Shared::LOGIN_PLATFORM_TYPE type, std::string param1, std::string param2,
                    bool reloadLobby)
        : _type(type),
          _param1(std::move(param1)),
          _param2(std::move(param2)),
          _reloadLobby(reloadLobby) {}
    Shared::LOGIN_PLATFORM_TYPE LoginPlatformType() const override { return _type; }
    std::string Param1() const override { return _param1; }
    std::string Param2() const override { return _param2; }
    bool ReloadLobby() const override { return _reloadLobby; }
    ErrorCallback OnError() const override { return {}; }

   private:
    Shared::LOGIN_PLATFORM_TYPE _type;
    std::string _param1, _param2;
    bool _reloadLobby;
  };

  UIText _message;
  eng::ObjPtr<::Corvel::Account::UIAvatar> _uiAvatar;
  UIText _textNickname;

  void OnEnter() override;
  bool OnBackButton() override;
  void OnClicked_SignIn();
  void OnClicked_SignUp();
  void OnClicked_Close();
  // The sign-in with the sign-up choice, not awaited; this popup closes.
  void Cancel();
  const rt::Ref<Shared::Back_Welcome>& Data() const { return _data; }
  bool IsSignInPending() const { return _signingIn; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> SignIn(eng::ObjPtr<Up_UI_Common_Welcome_Back_Pop> self);
  static eng::task::Task<void> SignUp(eng::ObjPtr<Up_UI_Common_Welcome_Back_Pop> self);

  rt::Ref<Shared::Back_Welcome> _data;
  bool _signingIn = false;
};

class Up_UI_Common_Unregist_Warning_Pop : public UIKit::UICorvelPopupT<bool> {
 public:
  UIText _textTotalBalance;
  UIText _textWithdrawableBalance;
  eng::ObjPtr<eng::Toggle> _checkBox;
  eng::ObjPtr<eng::Button> _buttonConfirm;

  void OnEnter() override;
  bool OnBackButton() override;
  void OnCheckChanged(bool isOn);
  void OnClicked_Confirm();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Up_UI_Common_Unregist_Pop : public UIKit::UICorvelPopupT<std::string> {
 public:
  Field_UI_Input _inputEmail;
  eng::ObjPtr<eng::Button> _confirmButton;

  Up_UI_Common_Unregist_Pop();
  Up_UI_Common_Unregist_Pop(const Up_UI_Common_Unregist_Pop& other);
  ~Up_UI_Common_Unregist_Pop() override;

  void OnEnter() override;
  bool OnBackButton() override;
  void OnCheck_Email_Validation(const std::string& text, bool valid,
                                ::Corvel::UI::Component::InputValidationResult result);
  void OnClicked_Confirm();
  const std::string& Email() const { return _email; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::string _email;
  std::unique_ptr<::Corvel::UI::Component::InputField::Check_Email_Validation> _emailCheck;
};

class Up_UI_Common_Unregist_Complete_Pop
    : public UIKit::No_UI_Message_Box_2_OkT<Up_UI_Common_Unregist_Complete_Pop> {
 public:
  UIText _textRemainTime;

  void OnEnter() override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace Corvel::UI
