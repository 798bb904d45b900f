/*
 * Runs the e-mail verification step as a small state machine inside one wizard step: verify the
 * address, set a password, show completion. The sub-steps follow OrderedSubSteps, and MoveSubStep
 * switches between them by running the old one's OnExit handler and then the new one's OnEnter
 * handler, looked up in InvokeStepMethod. The wizard's next button reaches the current Do handler
 * through Exit. The verified address, id and code pass from the form's success report to the
 * password call and are wiped when the step is left.
 */
#include "cash/withdraw/step_ui_withdraw_verify_email.h"

#include <algorithm>

#include "account/ui/input_validation_rules.h"
#include "cash/withdraw/withdraw_account_forms.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/forget.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"

namespace UI::Popup::Withdraw {

namespace step_ui_withdraw_verify_email_detail {

using Corvel::Data::Manager_Client_Info;
using Step = Step_UI_Withdraw_Verify_Email;

const char* SubStepName(Step::SubStep step) {
  switch (step) {
    case Step::SubStep::None:
      return "None";
    case Step::SubStep::VerifyEmail:
      return "VerifyEmail";
    case Step::SubStep::Password:
      return "Password";
    case Step::SubStep::Complete:
      return "Complete";
  }
  return "None";
}

const char* PhaseName(Step::Phase phase) {
  switch (phase) {
    case Step::Phase::OnEnter:
      return "OnEnter";
    case Step::Phase::Do:
      return "Do";
    case Step::Phase::OnExit:
      return "OnExit";
  }
  return "OnEnter";
}

void ShowObject(const eng::ObjPtr<eng::SceneObject>& object, bool on) {
  if (eng::SceneObject* target = object.Get()) target->SetActive(on);
}

}  // namespace step_ui_withdraw_verify_email_detail

using namespace step_ui_withdraw_verify_email_detail;

Step_UI_Withdraw_Verify_Email::Step_UI_Withdraw_Verify_Email()
    : _passwordCheck(
          std::make_unique<Corvel::UI::Component::InputField::Check_Passsword_Validation>()) {}

// The form reference, layout references and sub-step order are copied, and the password check is
// built anew because its unique_ptr cannot be shared. The current sub-step, the verification
// result and the running-call flag are not taken over from the source.
Step_UI_Withdraw_Verify_Email::Step_UI_Withdraw_Verify_Email(
    const Step_UI_Withdraw_Verify_Email& other)
    : Cloneable(other),
      VerifyEmail(other.VerifyEmail),
      VerifyEmailRoot(other.VerifyEmailRoot),
      PasswordRoot(other.PasswordRoot),
      NewPasswordInput(other.NewPasswordInput),
      ConfirmPasswordInput(other.ConfirmPasswordInput),
      OrderedSubSteps(other.OrderedSubSteps),
      _passwordCheck(
          std::make_unique<Corvel::UI::Component::InputField::Check_Passsword_Validation>()) {}

Step_UI_Withdraw_Verify_Email::~Step_UI_Withdraw_Verify_Email() = default;

// Decides between two paths: a connected e-mail account gets a password change, any other gets the
// address added with a new password.
bool Step_UI_Withdraw_Verify_Email::IsEmailConnected() {
  return Manager_Client_Info::Instance().Info_User_Login_Account().IsPlatformConnected(
      Corvel::Shared::LOGIN_PLATFORM_TYPE::EMAIL);
}

bool Step_UI_Withdraw_Verify_Email::IsEmailVerified() {
  return Manager_Client_Info::Instance().Info_User_Login_Account().IsEmailVerified();
}

void Step_UI_Withdraw_Verify_Email::Enter() {
  BindLayoutForm(*this);
  GetSceneObject()->SetActive(true);
  if (Withdraw_UI_Common* main = Main()) main->SetHomeButton(true);
  // With None as the current sub-step, SetNextSubStep picks the first real one, whether None is
  // missing from the order or stands at its head.
  _currentSubStep = SubStep::None;
  SetNextSubStep();
}

// Going back and forward act on the sub-step first. Only the Exit reason leaves the step directly;
// the other two reach OnExit through OnEnter_None and Do_Complete.
void Step_UI_Withdraw_Verify_Email::Exit(ChangeStepReason reason) {
  switch (reason) {
    case ChangeStepReason::MovePrev:
      SetPrevSubStep();
      break;
    case ChangeStepReason::MoveNext:
      InvokeStepMethod(_currentSubStep, Phase::Do);
      break;
    case ChangeStepReason::Exit:
      OnExit(ChangeStepReason::Exit);
      break;
  }
}

void Step_UI_Withdraw_Verify_Email::OnExit(ChangeStepReason reason) {
  const eng::ObjPtr<Step_UI_Withdraw_Verify_Email> self(this);
  // Runs while _currentSubStep still names the open sub-step, so that its listeners are detached.
  // Resetting to None comes after, and the base class is told last.
  InvokeStepMethod(_currentSubStep, Phase::OnExit);
  if (!self) return;
  _currentSubStep = SubStep::None;
  ClearVerified();
  Step_UI_Common_Withdraw::OnExit(reason);
}

// Also called on entering the verify sub-step, so going back from the password makes the player
// verify again.
void Step_UI_Withdraw_Verify_Email::ClearVerified() {
  _verifyId.clear();
  _authCode.clear();
  _email.clear();
  _verifyCompleteType = 0;
}

// An unknown sub-step counts as index 0, and the clamp holds the last one. In the order
// VerifyEmail, Password, Complete, the first moves from 0 to 1, while Complete moves from 2 to 3,
// is clamped to 2 and is entered again.
void Step_UI_Withdraw_Verify_Email::SetNextSubStep() {
  if (OrderedSubSteps.empty()) return;
  const auto at = std::find(OrderedSubSteps.begin(), OrderedSubSteps.end(), _currentSubStep);
  const int i =
      at == OrderedSubSteps.end() ? 0 : static_cast<int>(at - OrderedSubSteps.begin()) + 1;
  MoveSubStep(OrderedSubSteps[static_cast<std::size_t>(
      std::clamp(i, 0, static_cast<int>(OrderedSubSteps.size()) - 1))]);
}

// Mirrors SetNextSubStep. With None at the head of the order, VerifyEmail at 1 goes to 0, and
// entering None leaves the step backwards. Without it, VerifyEmail at 0 gives -1, is clamped to 0
// and is entered again; an unknown sub-step gives -2 and also ends at 0.
void Step_UI_Withdraw_Verify_Email::SetPrevSubStep() {
  if (OrderedSubSteps.empty()) return;
  const auto at = std::find(OrderedSubSteps.begin(), OrderedSubSteps.end(), _currentSubStep);
  const int i =
      at == OrderedSubSteps.end() ? -2 : static_cast<int>(at - OrderedSubSteps.begin()) - 1;
  MoveSubStep(OrderedSubSteps[static_cast<std::size_t>(
      std::clamp(i, 0, static_cast<int>(OrderedSubSteps.size()) - 1))]);
}

// Handlers may leave the step or destroy it, so self is checked after each one before members are
// used again.
void Step_UI_Withdraw_Verify_Email::MoveSubStep(SubStep step) {
  const eng::ObjPtr<Step_UI_Withdraw_Verify_Email> self(this);
  InvokeStepMethod(_currentSubStep, Phase::OnExit);
  if (!self) return;
  // Changed between the two handlers: the OnEnter handler must already see the new sub-step, since
  // OnEnter_None calls OnExit, which acts on the current one.
  _currentSubStep = step;
  InvokeStepMethod(step, Phase::OnEnter);
  if (!self) return;
  if (Withdraw_UI_Common* main = Main()) main->SetCloseButton(CanMoveToPrev());
}

// The composed name serves the log alone; the handler is found by the pair of phase and sub-step.
void Step_UI_Withdraw_Verify_Email::InvokeStepMethod(SubStep step, Phase phase) {
  const std::string name = std::string(PhaseName(phase)) + "_" + SubStepName(step);
  eng::Log::Warning("Step_UI_Withdraw_Verify_Email." + name + "()");
  using Handler = void (Step_UI_Withdraw_Verify_Email::*)();
  // Built once and shared by all instances. Pairs without an entry, such as OnExit for None or
  // Complete, do nothing. A new sub-step needs its entries here and a case in SubStepName.
  static const std::map<std::pair<Phase, SubStep>, Handler> handlers = {
      {{Phase::OnEnter, SubStep::None}, &Step_UI_Withdraw_Verify_Email::OnEnter_None},
      {{Phase::OnEnter, SubStep::VerifyEmail}, &Step_UI_Withdraw_Verify_Email::OnEnter_VerifyEmail},
      {{Phase::Do, SubStep::VerifyEmail}, &Step_UI_Withdraw_Verify_Email::Do_VerifyEmail},
      {{Phase::OnExit, SubStep::VerifyEmail}, &Step_UI_Withdraw_Verify_Email::OnExit_VerifyEmail},
      {{Phase::OnEnter, SubStep::Password}, &Step_UI_Withdraw_Verify_Email::OnEnter_Password},
      {{Phase::Do, SubStep::Password}, &Step_UI_Withdraw_Verify_Email::Do_Password},
      {{Phase::OnExit, SubStep::Password}, &Step_UI_Withdraw_Verify_Email::OnExit_Password},
      {{Phase::OnEnter, SubStep::Complete}, &Step_UI_Withdraw_Verify_Email::OnEnter_Complete},
      {{Phase::Do, SubStep::Complete}, &Step_UI_Withdraw_Verify_Email::Do_Complete},
  };
  const auto found = handlers.find({phase, step});
  if (found != handlers.end()) (this->*(found->second))();
}

// None acts as the place before the first sub-step: arriving there means leaving for the previous
// wizard step. MoveSubStep has already set None as current, so the OnExit handler lookup finds
// nothing to run.
void Step_UI_Withdraw_Verify_Email::OnEnter_None() {
  OnExit(ChangeStepReason::MovePrev);
}

void Step_UI_Withdraw_Verify_Email::OnEnter_VerifyEmail() {
  ShowObject(VerifyEmailRoot, true);
  ShowObject(PasswordRoot, false);
  // Read once, so the form and the title text agree on whether an account is connected.
  const bool connected = IsEmailConnected();
  const eng::ObjPtr<Step_UI_Withdraw_Verify_Email> self(this);
  if (IVerifyEmailForm* form = VerifyEmail.get()) {
    form->Init(connected);
    form->SetListeners(
        [self](const IVerifyEmailForm::Success& success) {
          if (self) self->OnVerifySuccess(success);
        },
        [self](bool valid) {
          if (self) self->OnVerificationChanged(valid);
        },
        [] {});
  }
  if (Withdraw_UI_Common* main = Main()) {
    main->SetTitle("verify_email_main_title",
                   connected ? "regist_email_popup_01_top_text" : "verify_email_main_top_text");
    main->SetConfirmButtonText("regist_email_popup_next_button");
    // Off until the form reports a valid state through OnVerificationChanged.
    main->SetConfirmButton(false);
  }
  ClearVerified();
}

// Starts the check without moving on; the next sub-step comes with the form's success report, in
// OnVerifySuccess.
void Step_UI_Withdraw_Verify_Email::Do_VerifyEmail() {
  if (IVerifyEmailForm* form = VerifyEmail.get()) form->Verify();
}

// Detaches the form, so a late report cannot move a sub-step that has already been left.
void Step_UI_Withdraw_Verify_Email::OnExit_VerifyEmail() {
  if (IVerifyEmailForm* form = VerifyEmail.get()) form->SetListeners(nullptr, nullptr, nullptr);
}

void Step_UI_Withdraw_Verify_Email::OnVerificationChanged(bool valid) {
  if (Withdraw_UI_Common* main = Main()) main->SetConfirmButton(valid);
}

void Step_UI_Withdraw_Verify_Email::OnVerifySuccess(const IVerifyEmailForm::Success& success) {
  // All fields are copied before moving on, because SetNextSubStep runs OnExit_VerifyEmail, which
  // drops the form's listeners.
  _verifyId = success.verifyId;
  _email = success.email;
  _authCode = success.authCode;
  _verifyCompleteType = success.completeType;
  SetNextSubStep();
}

void Step_UI_Withdraw_Verify_Email::OnEnter_Password() {
  ShowObject(PasswordRoot, true);
  ShowObject(VerifyEmailRoot, false);
  auto* fresh = NewPasswordInput.Get();
  auto* confirm = ConfirmPasswordInput.Get();
  if (fresh) {
    fresh->SetText("");
    fresh->SetValidationCheck(_passwordCheck.get());
    const auto listener =
        rt::Bind(this, &Step_UI_Withdraw_Verify_Email::OnNewPasswordValidationCheck);
    fresh->OnValidationCheck().RemoveListener(listener);
    fresh->OnValidationCheck().AddListener(listener);
  }
  if (confirm) {
    confirm->SetText("");
    // Made on each entry because it is bound to the new-password input it compares with. The
    // assignment destroys the previous check, so the new one is handed to the input straight
    // after.
    _confirmCheck =
        std::make_unique<Corvel::UI::Component::InputField::Check_Confirm_Password_Validation>(
            fresh);
    confirm->SetValidationCheck(_confirmCheck.get());
    const auto listener =
        rt::Bind(this, &Step_UI_Withdraw_Verify_Email::OnCheck_Confirm_Password_Validation);
    confirm->OnValidationCheck().RemoveListener(listener);
    confirm->OnValidationCheck().AddListener(listener);
  }
  if (Withdraw_UI_Common* main = Main()) {
    main->SetTitle("verify_email_main_title", "regist_email_popup_02_top_text");
    main->SetConfirmButtonText("verify_email_main_confirm_button");
    // A missing confirm field keeps the button off.
    main->SetConfirmButton(confirm && confirm->IsValid());
  }
}

// The result for the new password itself is not used: the button follows the confirm field, whose
// validity depends on both texts.
void Step_UI_Withdraw_Verify_Email::OnNewPasswordValidationCheck(
    const std::string&, bool, Corvel::UI::Component::InputValidationResult) {
  auto* confirm = ConfirmPasswordInput.Get();
  if (Withdraw_UI_Common* main = Main()) main->SetConfirmButton(confirm && confirm->IsValid());
}

void Step_UI_Withdraw_Verify_Email::OnCheck_Confirm_Password_Validation(
    const std::string&, bool valid, Corvel::UI::Component::InputValidationResult) {
  if (Withdraw_UI_Common* main = Main()) main->SetConfirmButton(valid);
}

void Step_UI_Withdraw_Verify_Email::Do_Password() {
  if (_settingPassword) return;  // one password call at a time
  auto* confirm = ConfirmPasswordInput.Get();
  const std::string password = confirm ? confirm->text() : std::string();
  // Set before the coroutine starts, as SetPassword may finish and clear it before Forget returns.
  _settingPassword = true;
  eng::task::Forget(SetPassword(eng::ObjPtr<Step_UI_Withdraw_Verify_Email>(this), password));
}

// Self and password are taken by value, so they live in the coroutine across its waits. Without a
// wizard port the result stays false and the sub-step stays open.
eng::task::Task<void> Step_UI_Withdraw_Verify_Email::SetPassword(
    eng::ObjPtr<Step_UI_Withdraw_Verify_Email> self, std::string password) {
  const auto port = Withdraw_UI_Common::WizardPort();
  bool done = false;
  if (port) {
    if (IsEmailConnected()) {
      // A connected account proves itself with the verify id, whereas adding an address below uses
      // the auth code; both came from the same success report.
      done = co_await port->ChangePassword(self->_email, self->_verifyId, password);
    } else {
      done = co_await port->PlatformAddEmail(self->_email, password, self->_authCode);
    }
  }
  if (!self) co_return;
  // Cleared on failure too, so the player can press confirm again from the same sub-step.
  self->_settingPassword = false;
  if (done) self->SetNextSubStep();
}

// The bindings are built afresh here and match the registered ones by object and method.
void Step_UI_Withdraw_Verify_Email::OnExit_Password() {
  if (auto* fresh = NewPasswordInput.Get())
    fresh->OnValidationCheck().RemoveListener(
        rt::Bind(this, &Step_UI_Withdraw_Verify_Email::OnNewPasswordValidationCheck));
  if (auto* confirm = ConfirmPasswordInput.Get())
    confirm->OnValidationCheck().RemoveListener(
        rt::Bind(this, &Step_UI_Withdraw_Verify_Email::OnCheck_Confirm_Password_Validation));
}

void Step_UI_Withdraw_Verify_Email::OnEnter_Complete() {
  // Completion has no root of its own: the verify form is shown again and put into its complete
  // state below.
  ShowObject(VerifyEmailRoot, true);
  ShowObject(PasswordRoot, false);
  if (Withdraw_UI_Common* main = Main()) {
    main->HidePageDescription();
    main->SetConfirmButtonText("verify_email_main_confirm_button");
    main->SetConfirmButton(true);
  }
  if (IVerifyEmailForm* form = VerifyEmail.get()) form->SetComplete();
}

void Step_UI_Withdraw_Verify_Email::Do_Complete() {
  if (IVerifyEmailForm* form = VerifyEmail.get()) form->SetCompleteImmediately();
  // Leaves the whole step instead of asking for a next sub-step, which would clamp back to this
  // one when it is last.
  OnExit(ChangeStepReason::MoveNext);
}

// Covers the four layout references that the copy constructor takes from the source; another one
// would need a line in both places.
void Step_UI_Withdraw_Verify_Email::RemapReferences(const eng::ObjectRemap& remap) {
  Step_UI_Common_Withdraw::RemapReferences(remap);
  remap.Remap(VerifyEmailRoot);
  remap.Remap(PasswordRoot);
  remap.Remap(NewPasswordInput);
  remap.Remap(ConfirmPasswordInput);
}

}  // namespace UI::Popup::Withdraw
