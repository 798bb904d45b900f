/*
 * Fills the welcome-back and account-deletion popups when they enter, and turns their buttons into
 * a sign-in, a result or a close. Data comes from the opening parameters or from the shared client
 * info, and is read again at each entry. The warning and address popups keep their confirm button
 * in step with a control's event, and set their result before removing themselves. Because Remove,
 * a control's event or an awaited sign-in may end a popup's life, code that goes on afterwards
 * first tests a tracked pointer to it.
 */
#include "account/ui/unregister_popups.h"

#include <utility>

#include "account/login/process/process_login.h"
#include "account/profile/ui_avatar.h"
#include "account/ui/input_validation_rules.h"
#include "appcore/services/manager_localize.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/time_zone_provider.h"
#include "engine/tasks/forget.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "foundation/util/util.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"

namespace Corvel::UI {

// ----- Welcome back

void Up_UI_Common_Welcome_Back_Pop::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  _message.Remap(remap);
  remap.Remap(_uiAvatar);
  _textNickname.Remap(remap);
}

void Up_UI_Common_Welcome_Back_Pop::OnEnter() {
  UICorvelPopup::OnEnter();
  // State from an earlier opening is cleared here, so a flag left set cannot block the sign-in
  // button.
  _signingIn = false;
  _data = GetParam<rt::Ref<Shared::Back_Welcome>>("Back_Welcome");
  // Without a record the nickname is empty, and the greeting is still built and shown around it.
  const std::string nickname = _data ? _data->nickname.Value() : std::string();
  if (_message.GetComponent()) {
    _message.SetText(Manager_Localize::Instance().GetStringFormat(
        "login_welcome_popup_text", Util::Util::GetGameName(Util::FoundationPorts::GameCode()),
        nickname));
  }
  if (_textNickname.GetComponent()) _textNickname.SetText(nickname);
  if (auto* avatar = _uiAvatar.Get()) {
    avatar->SetListener(nullptr);  // not clickable here
    avatar->Set(_data);
  }
}

bool Up_UI_Common_Welcome_Back_Pop::OnBackButton() {
  Cancel();
  return true;
}

void Up_UI_Common_Welcome_Back_Pop::OnClicked_Close() {
  Cancel();
}
void Up_UI_Common_Welcome_Back_Pop::OnClicked_SignUp() {
  Cancel();
}

void Up_UI_Common_Welcome_Back_Pop::Cancel() {
  // The sign-in task is started without being awaited and gets the record as an argument, so it
  // does not need this popup, which is removed right after.
  eng::task::Forget(
      ::Corvel::Account::Process_Login::Instance().OpenSignIn(false, true, false, _data));
  Remove();
}

void Up_UI_Common_Welcome_Back_Pop::OnClicked_SignIn() {
  // A second press while a sign-in is out is ignored. SignIn lowers the flag when it ends, so a
  // failed attempt can be repeated.
  if (_signingIn) return;
  _signingIn = true;
  eng::task::Forget(SignIn(eng::ObjPtr<Up_UI_Common_Welcome_Back_Pop>(this)));
}

eng::task::Task<void> Up_UI_Common_Welcome_Back_Pop::SignIn(
    eng::ObjPtr<Up_UI_Common_Welcome_Back_Pop> self) {
  auto& process = ::Corvel::Account::Process_Login::Instance();
  const Shared::LOGIN_PLATFORM_TYPE type =
      self->_data ? self->_data->lastLoginType : Shared::LOGIN_PLATFORM_TYPE::MAX;
  bool signedIn = false;
  // A supported last platform is signed in to directly, with empty parameters and no lobby reload.
  // Any other opens the sign-in choice, which is given the record.
  if (process.IsSupportedPlatform(type)) {
    signedIn = co_await process.SignIn(std::make_shared<In_Account_Sign>(type, "", "", false));
  } else {
    signedIn = co_await process.OpenSignIn(false, false, true, self->_data);
  }
  // The popup may have gone during the wait, so this test must come before any member is touched.
  // A result that arrives too late is simply dropped.
  if (!self) co_return;
  self->_signingIn = false;
  if (signedIn) self->Remove();
}

eng::task::Task<void> Up_UI_Common_Welcome_Back_Pop::SignUp(
    eng::ObjPtr<Up_UI_Common_Welcome_Back_Pop> self) {
  UIKit::Manager_Sound::Instance().PlaySound("UI_BUTTON_POSITIVE");
  const bool done = co_await ::Corvel::Account::Process_Login::Instance().OpenSignUp();
  if (self && done) self->Remove();
}

// ----- Unregister warning

void Up_UI_Common_Unregist_Warning_Pop::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopupT::RemapReferences(remap);
  _textTotalBalance.Remap(remap);
  _textWithdrawableBalance.Remap(remap);
  remap.Remap(_checkBox);
  remap.Remap(_buttonConfirm);
}

void Up_UI_Common_Unregist_Warning_Pop::OnEnter() {
  UICorvelPopupT::OnEnter();
  if (eng::Toggle* toggle = _checkBox.Get()) {
    // Removing before adding keeps a single registration when the same popup is entered again;
    // otherwise one change would call the handler twice.
    toggle->OnValueChanged().RemoveListener(
        rt::Bind(this, &Up_UI_Common_Unregist_Warning_Pop::OnCheckChanged));
    toggle->OnValueChanged().AddListener(
        rt::Bind(this, &Up_UI_Common_Unregist_Warning_Pop::OnCheckChanged));
    // The tick is cleared without an event, so OnCheckChanged does not run for it. That is why
    // confirm is switched off separately below.
    toggle->SetIsOnWithoutNotify(false);
  }
  const auto& currency = Data::Manager_Client_Info::Instance().Info_User_Currency();
  if (_textTotalBalance.GetComponent())
    _textTotalBalance.SetText(Util::Extension::ToCashText(currency.Cash(), true));
  if (_textWithdrawableBalance.GetComponent()) {
    _textWithdrawableBalance.SetText(Util::Extension::ToCashText(currency.RealCash(), true));
  }
  if (eng::Button* confirm = _buttonConfirm.Get()) confirm->SetInteractable(false);
}

void Up_UI_Common_Unregist_Warning_Pop::OnCheckChanged(bool isOn) {
  if (eng::Button* confirm = _buttonConfirm.Get()) confirm->SetInteractable(isOn);
}

void Up_UI_Common_Unregist_Warning_Pop::OnClicked_Confirm() {
  // The answer is read from the toggle itself, not from the button's state, so a call without the
  // tick gives false. It is set before Remove, while the popup is still open.
  SetResult(_checkBox && _checkBox->IsOn());
  Remove();
}

bool Up_UI_Common_Unregist_Warning_Pop::OnBackButton() {
  // Remove may destroy this object. The tracked pointer tells whether the base class can still be
  // called; if not, the key press is reported as handled.
  const eng::ObjPtr<Up_UI_Common_Unregist_Warning_Pop> self(this);
  Remove();
  if (!self) return true;
  return UICorvelPopupT::OnBackButton();
}

// ----- Unregister e-mail

Up_UI_Common_Unregist_Pop::Up_UI_Common_Unregist_Pop() = default;

// The stored address and the validation object are not copied. The validation object has a single
// owner, so a copy starts without one and makes its own when it enters.
Up_UI_Common_Unregist_Pop::Up_UI_Common_Unregist_Pop(const Up_UI_Common_Unregist_Pop& other)
    : UICorvelPopupT(other), _inputEmail(other._inputEmail), _confirmButton(other._confirmButton) {}

Up_UI_Common_Unregist_Pop::~Up_UI_Common_Unregist_Pop() {
  // The field was given a plain pointer to the validation object this popup owns, so it must be
  // detached before that object is freed. A popup that never made one leaves the field alone.
  if (auto* field = dynamic_cast<::Corvel::UI::Component::E_Advanced_Input_Field_P_2*>(
          _inputEmail.GetComponent());
      field && _emailCheck) {
    field->SetValidationCheck(nullptr);
  }
}

void Up_UI_Common_Unregist_Pop::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopupT::RemapReferences(remap);
  // The input wrapper's component goes through a temporary tracked pointer to be remapped and is
  // then stored back. Without the store the wrapper would keep the old component.
  eng::ObjPtr<eng::Component> component(_inputEmail.GetComponent());
  remap.Remap(component);
  _inputEmail.SetComponent(component.Get());
  remap.Remap(_confirmButton);
}

void Up_UI_Common_Unregist_Pop::OnEnter() {
  UICorvelPopupT::OnEnter();
  // Taken before the pre-fill, whose change event can run listeners that destroy this popup.
  const eng::ObjPtr<Up_UI_Common_Unregist_Pop> self(this);
  _email.clear();
  auto* field = dynamic_cast<::Corvel::UI::Component::E_Advanced_Input_Field_P_2*>(
      _inputEmail.GetComponent());
  if (field) {
    field->Reset("", false);
    // The validation object is made once and kept for later entries, as the field goes on pointing
    // to it.
    if (!_emailCheck)
      _emailCheck = std::make_unique<::Corvel::UI::Component::InputField::Check_Email_Validation>();
    field->SetValidationCheck(_emailCheck.get());
    field->OnValidationCheck().RemoveListener(
        rt::Bind(this, &Up_UI_Common_Unregist_Pop::OnCheck_Email_Validation));
    field->OnValidationCheck().AddListener(
        rt::Bind(this, &Up_UI_Common_Unregist_Pop::OnCheck_Email_Validation));
  }
  // Confirm starts disabled and must be set before the pre-fill: the check at the end may enable
  // it, and a later reset would undo that.
  if (eng::Button* confirm = _confirmButton.Get()) confirm->SetInteractable(false);
  const auto& account = Data::Manager_Client_Info::Instance().Info_User_Login_Account();
  std::string address = account.GetLogin_PlatformKey(Shared::LOGIN_PLATFORM_TYPE::EMAIL);
  if (address.empty()) address = account.VerifiedEmail();
  if (field && !address.empty()) {
    field->SetTextWithChangedEvent(address);
    if (!self) return;
    // The forced check reports through OnCheck_Email_Validation, which stores the address and
    // enables confirm. It stays the last step because its listeners may destroy the popup too.
    field->ForceValidationCheck();
  }
}

void Up_UI_Common_Unregist_Pop::OnCheck_Email_Validation(
    const std::string& text, bool valid, ::Corvel::UI::Component::InputValidationResult) {
  if (eng::Button* confirm = _confirmButton.Get()) confirm->SetInteractable(valid);
  // An invalid entry clears the address instead of keeping the last good one, so confirming after
  // a bad edit returns an empty text.
  _email = valid ? text : std::string();
}

void Up_UI_Common_Unregist_Pop::OnClicked_Confirm() {
  SetResult(_email);
  Remove();
}

bool Up_UI_Common_Unregist_Pop::OnBackButton() {
  const eng::ObjPtr<Up_UI_Common_Unregist_Pop> self(this);
  Remove();
  if (!self) return true;
  return UICorvelPopupT::OnBackButton();
}

// ----- Unregister complete

void Up_UI_Common_Unregist_Complete_Pop::RemapReferences(const eng::ObjectRemap& remap) {
  No_UI_Message_Box_2_OkT::RemapReferences(remap);
  _textRemainTime.Remap(remap);
}

void Up_UI_Common_Unregist_Complete_Pop::OnEnter() {
  No_UI_Message_Box_2_OkT::OnEnter();
  rt::DateTime endTime;
  // Without an end time the label keeps the text it already has.
  if (!TryGetParam<rt::DateTime>("EndTime", endTime)) return;
  const rt::TimeZoneInfo zone = rt::TimeZoneInfo::Local();
  // The parameter is taken as UTC. The same zone object serves the conversion and the
  // abbreviation, so the time shown and its label agree: 15:04:05 UTC on March 1, 2025, five hours
  // behind, reads "03-01-2025 10:04:05".
  const rt::DateTime local = rt::TimeZoneInfo::ConvertTimeFromUtc(endTime, zone);
  if (_textRemainTime.GetComponent()) {
    _textRemainTime.SetText(local.ToString("MM-dd-yyyy HH:mm:ss") + " (" +
                            Util::Util::AbbreviateTimeZoneName(zone) + ")");
  }
}

}  // namespace Corvel::UI
