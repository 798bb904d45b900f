/*
 * Drives a form that proves ownership of an e-mail address. A valid address enables the send
 * button; OnClickSend starts SendRoutine, which goes on to RequestCode, and a successful answer
 * opens the code entry and starts Countdown, which holds back a resend. Typed codes go out through
 * OnVerificationChanged, and the owner calls Verify, then ends the form with SetComplete or
 * SetCompleteImmediately after OnVerifySuccess. Init must run first and may run again: it raises
 * _generation, and the request coroutines compare their own number with it after each wait, so
 * late answers change nothing.
 */
#include "account/ui/email_common_verify.h"

#include <cmath>
#include <utility>

#include "account/login/process/process_login.h"
#include "account/ui/input_validation_rules.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/math/color.h"
#include "engine/runtime/utf16.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "ui/kit/error_message_box.h"
#include "ui/kit/outgame_driver_port.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"

namespace Corvel::UI {

namespace email_common_verify {

using Field = Component::E_Advanced_Input_Field_P_2;
using R = Component::InputValidationResult;

void ShowIf(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (eng::SceneObject* o = object.Get()) o->SetActive(active);
}

// A missing response counts as a failure, so callers need a separate null test before they read an
// error code.
bool IsSuccess(const auto& response) {
  return response && response->errorCode == Shared::ErrorCode::SUCCESS;
}

}  // namespace email_common_verify

namespace ecv = email_common_verify;

Email_Common_Verify::Email_Common_Verify() = default;

// A copy (a layout cloned from a template) keeps the authored fields, not the run-time state.
Email_Common_Verify::Email_Common_Verify(const Email_Common_Verify& other)
    : Cloneable(other),
      VerifyRoot(other.VerifyRoot),
      EmailInput(other.EmailInput),
      AuthCodeSendButton(other.AuthCodeSendButton),
      SendButtonLocalizeKey(other.SendButtonLocalizeKey),
      ResendButtonLocalizeKey(other.ResendButtonLocalizeKey),
      ResendDelayLocalizeKey(other.ResendDelayLocalizeKey),
      EmailDescriptionRoot(other.EmailDescriptionRoot),
      AuthCodeRoot(other.AuthCodeRoot),
      AuthCodeInput(other.AuthCodeInput),
      CompleteRoot(other.CompleteRoot),
      CompleteFromUIText(other.CompleteFromUIText),
      CompleteFromWithdrawText(other.CompleteFromWithdrawText),
      CompleteEmailChangedText(other.CompleteEmailChangedText),
      CompleteOldEmailText(other.CompleteOldEmailText),
      CompleteNewEmailText(other.CompleteNewEmailText),
      ChangedEmailLayoutRoot(other.ChangedEmailLayoutRoot) {}

// A form on which Init has not run owns no validators, and then leaves the checks of the fields
// untouched.
Email_Common_Verify::~Email_Common_Verify() {
  // The fields hold the validators by address: a field that outlives the form drops them.
  if (ecv::Field* field = EmailInput.Get(); field && _emailCheck)
    field->SetValidationCheck(nullptr);
  if (ecv::Field* field = AuthCodeInput.Get(); field && _codeCheck)
    field->SetValidationCheck(nullptr);
}

// Redirects the references of a cloned form from the template's objects to its own. The list has
// to stay in step with the references in the copy constructor.
void Email_Common_Verify::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(VerifyRoot);
  remap.Remap(EmailInput);
  remap.Remap(AuthCodeSendButton);
  remap.Remap(EmailDescriptionRoot);
  remap.Remap(AuthCodeRoot);
  remap.Remap(AuthCodeInput);
  remap.Remap(CompleteRoot);
  remap.Remap(CompleteFromUIText);
  remap.Remap(CompleteFromWithdrawText);
  remap.Remap(CompleteEmailChangedText);
  CompleteOldEmailText.Remap(remap);
  CompleteNewEmailText.Remap(remap);
  remap.Remap(ChangedEmailLayoutRoot);
}

// Gives an empty key for a type without a completion button, such as None.
std::string Email_Common_Verify::GetConfirmButtonLocalizeKey(CompleteType type) {
  switch (type) {
    case CompleteType::FromSideMenu:
      return "verify_email_complete_01_button";
    case CompleteType::FromWithdraw:
      return "verify_email_complete_02_button";
    case CompleteType::EmailChanged:
      return "verify_email_complete_03_button";
    default:
      return {};
  }
}

void Email_Common_Verify::Init(CompleteType completeType,
                               ::Corvel::Account::Request_Auth_CodeType authCodeType,
                               ::Corvel::Account::Verify_EmailType verifyType) {
  ecv::ShowIf(VerifyRoot, true);
  ecv::ShowIf(CompleteRoot, false);
  // Calls still out answer an earlier set-up: their answers are dropped.
  ++_generation;
  // Reset here because a dropped call returns without clearing its flag; the form would otherwise
  // refuse to send or verify from then on.
  _requesting = _verifying = false;

  const auto& account = Data::Manager_Client_Info::Instance().Info_User_Login_Account();
  const bool verified = account.IsEmailVerified();
  // A verified address takes precedence over the one used as e-mail login. Either may end up as
  // the starting text, and _oldEmail keeps it for the completion page even after another address
  // is sent.
  const std::string initial =
      verified ? account.VerifiedEmail()
               : account.GetLogin_PlatformKey(Shared::LOGIN_PLATFORM_TYPE::EMAIL);
  _sendEmail = _oldEmail = initial;
  _completeType = completeType;
  _authCodeType = authCodeType;
  _verifyType = verifyType;

  if (ecv::Field* field = EmailInput.Get()) {
    auto check =
        std::make_unique<::Corvel::UI::Component::InputField::Check_Verify_Email_Validation>(
            _oldEmail);
    // The field gets the new validator before the old one is destroyed by the assignment below, so
    // it does not hold a dangling address in between. The validator is rebuilt on each Init
    // because it depends on _oldEmail.
    field->SetValidationCheck(check.get());
    _emailCheck = std::move(check);
    field->OnValidationCheck().RemoveListener(rt::Bind(this, &Email_Common_Verify::OnEmailResult));
    field->OnValidationCheck().AddListener(rt::Bind(this, &Email_Common_Verify::OnEmailResult));
    // A verified address is fixed: the code can be requested for it, but the text cannot be
    // edited.
    field->SetInteractable(!verified);
    // Comes after the validator and the listener are set, so the starting text is judged by the
    // new check.
    field->Reset(initial, !initial.empty());
  }
  // The description is shown only for an address that is known but not yet verified.
  ecv::ShowIf(EmailDescriptionRoot, !verified && !initial.empty());
  if (UIButton* button = AuthCodeSendButton.Get()) {
    SetSendClickable(IsEmailValid());
    SetSendLabel(SendButtonLocalizeKey);
    button->OnClick().RemoveListener(rt::Bind(this, &Email_Common_Verify::OnClickSend));
    button->OnClick().AddListener(rt::Bind(this, &Email_Common_Verify::OnClickSend));
  }
  ecv::ShowIf(AuthCodeRoot, false);
  if (ecv::Field* code = AuthCodeInput.Get()) {
    code->Reset("", false);
    code->SetContentType(eng::InputField::ContentType::IntegerNumber);
    // This check takes no input from the form, so one instance serves repeated calls of Init.
    if (!_codeCheck)
      _codeCheck =
          std::make_unique<::Corvel::UI::Component::InputField::Check_Auth_Code_Validation>();
    code->SetValidationCheck(_codeCheck.get());
    code->OnValidationCheck().RemoveListener(rt::Bind(this, &Email_Common_Verify::OnCodeResult));
    code->OnValidationCheck().AddListener(rt::Bind(this, &Email_Common_Verify::OnCodeResult));
    code->OnCaretMoved().RemoveListener(rt::Bind(this, &Email_Common_Verify::OnCodeCaretMoved));
    code->OnCaretMoved().AddListener(rt::Bind(this, &Email_Common_Verify::OnCodeCaretMoved));
    code->OnSelectionChanged().RemoveListener(
        rt::Bind(this, &Email_Common_Verify::OnCodeSelectionChanged));
    code->OnSelectionChanged().AddListener(
        rt::Bind(this, &Email_Common_Verify::OnCodeSelectionChanged));
    code->OnBeginEdit().RemoveListener(rt::Bind(this, &Email_Common_Verify::OnCodeBeginEdit));
    code->OnBeginEdit().AddListener(rt::Bind(this, &Email_Common_Verify::OnCodeBeginEdit));
  }
  // Ends a countdown left from an earlier set-up and brings the send button back to its first
  // label.
  StopListeningForCode(false);
}

bool Email_Common_Verify::IsEmailValid() const {
  const ecv::Field* field = EmailInput.Get();
  return field != nullptr && field->IsValid();
}

// Reads the root's own switch. Without a root the code entry counts as not shown.
bool Email_Common_Verify::IsCodeEntryShown() const {
  const eng::SceneObject* root = AuthCodeRoot.Get();
  return root != nullptr && root->ActiveSelf();
}

void Email_Common_Verify::SetSendClickable(bool clickable) {
  // Never clickable while a request is out: one tap sends one request.
  if (UIButton* button = AuthCodeSendButton.Get())
    button->SetInteractable(clickable && !_requesting);
}

void Email_Common_Verify::SetSendLabel(const std::string& key) {
  if (UIButton* button = AuthCodeSendButton.Get()) button->SetLocalizeKey(key);
}

// The check is forced here so that the text is judged as it stands at the tap. Its listeners can
// close the form, so the weak reference is tested before the field is used again.
void Email_Common_Verify::OnClickSend() {
  if (_requesting || !GetSceneObject()->ActiveInHierarchy()) return;
  ecv::Field* field = EmailInput.Get();
  if (!field) return;
  const eng::ObjPtr<Email_Common_Verify> self(this);
  field->ForceValidationCheck();
  if (!self.IsAlive() || !field->IsValid()) return;
  // Set before the coroutine starts; this is what turns away a second tap and keeps
  // SetSendClickable from enabling the button.
  _requesting = true;
  SetSendClickable(false);
  std::string email = field->text();
  // Not a routine of the form: the call itself must end even when the form goes first.
  eng::task::Forget(SendRoutine(self, _generation, email));
}

// Only the sign-up type first asks whether the address is free. A taken address empties the field
// and ends here without a code request; other types go straight to RequestCode.
eng::task::Task<void> Email_Common_Verify::SendRoutine(eng::ObjPtr<Email_Common_Verify> self,
                                                       uint64_t generation, std::string email) {
  if (self->_authCodeType == ::Corvel::Account::Request_Auth_CodeType::SignUp) {
    const bool free = co_await ::Corvel::Account::Process_Login::Instance().CheckEmail(email);
    if (!self.IsAlive() || self->_generation != generation) co_return;
    if (!free) {
      // Cleared before the reset, since the reset can lead to OnEmailResult and the button cannot
      // be enabled while the flag is set.
      self->_requesting = false;
      if (ecv::Field* field = self->EmailInput.Get()) {
        field->Reset("", true);
        if (!self.IsAlive()) co_return;
      }
      self->SetSendClickable(self->IsEmailValid());
      co_return;
    }
  }
  co_await RequestCode(self, generation);
}

eng::task::Task<void> Email_Common_Verify::RequestCode(eng::ObjPtr<Email_Common_Verify> self,
                                                       uint64_t generation) {
  self->_requesting = true;
  self->SetSendClickable(false);
  // From here _sendEmail is the address the code belongs to: VerifyRoutine sends it, and
  // OnEmailResult compares the field with it.
  if (ecv::Field* field = self->EmailInput.Get()) self->_sendEmail = field->text();
  auto param = std::make_shared<EmailAuthCode>(self->_authCodeType, self->_sendEmail);
  auto response = co_await ::Corvel::Account::Process_Login::Instance().RequestAuthCode(param);
  if (!self.IsAlive() || self->_generation != generation) co_return;
  self->_requesting = false;
  if (ecv::IsSuccess(response)) {
    // The server gives a remaining time, which becomes a fixed end. With remainSecond 180 at
    // 12:00:00 the countdown ends at 12:03:00.
    self->StartListeningForCode(Game::Manager_Time::Instance().GetCurrentTime() +
                                rt::TimeSpan::FromSeconds(response->remainSecond));
    co_return;
  }
  self->SetSendClickable(self->IsEmailValid());
  self->SetSendLabel(self->SendButtonLocalizeKey);
  // Without a response there is no error code to show; the button and label are already restored,
  // so the player can try again.
  if (!response) co_return;
  const Shared::ErrorCode code = response->errorCode;
  if (code == Shared::ErrorCode::MAIL_ADDR_DUPLICATE) {
    if (ecv::Field* field = self->EmailInput.Get()) {
      // Marks the field itself as a duplicate in addition to the message box. The check runs
      // listeners, hence the test that follows.
      field->ForceValidationCheck(ecv::R::Duplicated);
      if (!self.IsAlive()) co_return;
    }
  }
  eng::task::Forget(UIKit::Error_Message_Box::GetErrorMessageBox_OK(code, eUILayer::SYSTEM));
}

void Email_Common_Verify::StartListeningForCode(rt::DateTime endTime) {
  ecv::ShowIf(AuthCodeRoot, true);
  const eng::ObjPtr<Email_Common_Verify> self(this);
  if (ecv::Field* code = AuthCodeInput.Get()) {
    const eng::ObjPtr<ecv::Field> field(code);
    // Resetting and selecting both run handlers that can destroy the form or the field, so both
    // are tested after each step.
    code->Reset("", true);
    if (!self.IsAlive() || !field.IsAlive()) return;
    code->ManualSelect();
    if (!self.IsAlive() || !field.IsAlive()) return;
    // Zero alpha hides caret and selection. Together with OnCodeCaretMoved, which pins the caret
    // to the end, the code is typed strictly from left to right.
    code->SetSelectionColor(eng::Color(0, 0, 0, 0));
    code->SetCaretColor(eng::Color(0, 0, 0, 0));
  }
  // The old countdown is stopped first; two running at once would both write the button label.
  _countdown.Stop();
  _countdown = eng::task::StartRoutine(this, [self, endTime] { return Countdown(self, endTime); });
}

// The time left is worked out afresh from the clock on each turn, so late wake-ups do not add up.
// The loop ends only when the time is past the end: with two seconds left and exact steps the
// label shows 2, 1 and 0, and the next turn leaves.
eng::task::Task<void> Email_Common_Verify::Countdown(eng::ObjPtr<Email_Common_Verify> self,
                                                     rt::DateTime endTime) {
  if (UIButton* button = self->AuthCodeSendButton.Get()) button->SetInteractable(false);
  while (true) {
    const rt::DateTime now = Game::Manager_Time::Instance().GetCurrentTime();
    // At exactly the end time the loop still runs once more, showing 0.
    if (now > endTime) break;
    // Halves go to the even neighbour (the default rounding mode).
    const long seconds = std::lrint((endTime - now).TotalSeconds());
    if (UIButton* button = self->AuthCodeSendButton.Get()) {
      button->m_Text.SetLocalizeKeyFormat(self->ResendDelayLocalizeKey,
                                          static_cast<int64_t>(seconds));
    }
    co_await eng::task::Delay(1.0);
    if (!self.IsAlive()) co_return;
  }
  // The code entry stays open after the time has run out. The enabled button is what
  // OnVerificationError later reads as a sign that the countdown is over.
  self->SetSendLabel(self->ResendButtonLocalizeKey);
  self->SetSendClickable(self->IsEmailValid());
}

// With keepLabel the resend label stays, for a player who has already requested a code. The field
// is reset last because its listeners may close the form; nothing of the form is touched after it,
// and callers that go on must test that it is alive.
void Email_Common_Verify::StopListeningForCode(bool keepLabel) {
  _countdown.Stop();
  ecv::ShowIf(AuthCodeRoot, false);
  if (!keepLabel) SetSendLabel(SendButtonLocalizeKey);
  SetSendClickable(IsEmailValid());
  if (ecv::Field* code = AuthCodeInput.Get()) code->Reset("", true);
}

void Email_Common_Verify::OnEmailResult(const std::string& text, bool valid,
                                        ::Corvel::UI::Component::InputValidationResult) {
  const eng::ObjPtr<Email_Common_Verify> self(this);
  // A code belongs to the address it was sent to. Once the text differs from _sendEmail, the entry
  // is closed and a new code has to be requested.
  if (IsCodeEntryShown() && text != _sendEmail) {
    StopListeningForCode(false);
    if (!self.IsAlive()) return;
  }
  // While the code entry is open a valid address does not enable the button; the countdown does
  // that when it ends.
  SetSendClickable(valid && !IsCodeEntryShown());
}

void Email_Common_Verify::OnCodeResult(const std::string& text, bool valid,
                                       ::Corvel::UI::Component::InputValidationResult) {
  // A copy, because a listener may run Init or close the form while it still uses the address.
  const std::string email = _sendEmail;
  OnVerificationChanged.Invoke(valid, email, text);
}

// Moves the caret back to the end whenever it is moved. The position is counted in UTF-16 units,
// not bytes: the text "1234" gives the empty selection 4 to 4.
void Email_Common_Verify::OnCodeCaretMoved(int) {
  ecv::Field* code = AuthCodeInput.Get();
  if (!code) return;
  const int end = static_cast<int>(rt::u16::ToUtf16(code->text()).size());
  code->SetSelection(end, end);
}

void Email_Common_Verify::OnCodeSelectionChanged(bool) {
  OnCodeCaretMoved(0);
}

// A full field would accept no further digit, and the caret is pinned to the end, so starting to
// edit clears it. With a limit of 6, "123456" is cleared and "123" is kept. A limit of zero or
// less clears nothing.
void Email_Common_Verify::OnCodeBeginEdit() {
  ecv::Field* code = AuthCodeInput.Get();
  if (!code) return;
  const int limit = code->characterLimit();
  if (limit > 0 && static_cast<int>(rt::u16::ToUtf16(code->text()).size()) >= limit)
    code->ClearText();
}

// Called by the owner of the form. _verifying turns away a second call until the answer, and after
// a failure with a response until the message box is closed. A missing code field sends an empty
// code.
void Email_Common_Verify::Verify() {
  if (_verifying || !GetSceneObject()->ActiveInHierarchy()) return;
  std::string code = AuthCodeInput.Get() ? AuthCodeInput->text() : std::string();
  _verifying = true;
  const eng::ObjPtr<Email_Common_Verify> self(this);
  eng::task::Forget(VerifyRoutine(self, _generation, code));
}

eng::task::Task<void> Email_Common_Verify::VerifyRoutine(eng::ObjPtr<Email_Common_Verify> self,
                                                         uint64_t generation, std::string code) {
  auto param = std::make_shared<VerifyEmail>(self->_sendEmail, code, self->_verifyType);
  auto response = co_await ::Corvel::Account::Process_Login::Instance().VerifyEmail(param);
  if (!self.IsAlive() || self->_generation != generation) co_return;
  if (ecv::IsSuccess(response)) {
    // Cleared before the listeners run, since they may close the form or set it up again.
    self->_verifying = false;
    // The validator was built with the old address; its result NotEquals makes the completion page
    // use the texts for a changed address.
    if (ecv::Field* field = self->EmailInput.Get();
        field && field->GetValidationCheckResult() == ecv::R::NotEquals) {
      self->_completeType = CompleteType::EmailChanged;
    }
    // Copies are taken before the listeners are called. The form is not touched after that call,
    // as a listener may have destroyed it.
    const std::string verifyId = response->verifyId.Value();
    const std::string email = self->_sendEmail;
    self->OnVerifySuccess.Invoke(verifyId, email, code, self->_completeType);
    // A verified address may finish an achievement: the check is queued once.
    UIKit::OutgameDriverPort::Get().Complete_Achieve();
    co_return;
  }
  if (response) {
    // The box is awaited, so the code field is cleared and selected again only after the player
    // has closed it. The form may have gone or been set up anew by then, which is why both tests
    // are repeated.
    co_await UIKit::Error_Message_Box::GetErrorMessageBox_OK(response->errorCode, eUILayer::SYSTEM);
    if (!self.IsAlive() || self->_generation != generation) co_return;
  }
  self->_verifying = false;
  self->OnVerificationError();
}

// If the send button is enabled the countdown has ended, so the entry is closed and a new code
// must be requested. Otherwise the code already sent can still be tried: the field is emptied and
// selected for another attempt. A missing button is treated like a running countdown.
void Email_Common_Verify::OnVerificationError() {
  ecv::Field* code = AuthCodeInput.Get();
  if (!code) return;
  const UIButton* button = AuthCodeSendButton.Get();
  if (button && button->IsInteractable()) {
    StopListeningForCode(true);
    return;
  }
  const eng::ObjPtr<ecv::Field> field(code);
  code->Reset("", true);
  if (field.IsAlive()) code->ManualSelect();
}

// With a completion page OnComplete is not raised here; the page is shown instead. Without one the
// form finishes at once.
void Email_Common_Verify::SetComplete() {
  if (!CompleteRoot.Get()) {
    OnComplete.Invoke();
    return;
  }
  ecv::ShowIf(VerifyRoot, false);
  ecv::ShowIf(CompleteRoot, true);
  // For None the three texts keep the state they had in the layout.
  if (_completeType != CompleteType::None) {
    ecv::ShowIf(CompleteFromUIText, _completeType == CompleteType::FromSideMenu);
    ecv::ShowIf(CompleteFromWithdrawText, _completeType == CompleteType::FromWithdraw);
    ecv::ShowIf(CompleteEmailChangedText, _completeType == CompleteType::EmailChanged);
  }
  if (CompleteOldEmailText.GetComponent()) CompleteOldEmailText.SetText(_oldEmail);
  if (CompleteNewEmailText.GetComponent()) CompleteNewEmailText.SetText(_sendEmail);
  // Done after the addresses are set, so the layout is measured with the new texts in the same
  // call.
  if (eng::LayoutRect* rect = ChangedEmailLayoutRoot.Get())
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

// For owners that have a next step of their own: the completion page is skipped even if the layout
// has one.
void Email_Common_Verify::SetCompleteImmediately() {
  OnComplete.Invoke();
}

}  // namespace Corvel::UI
