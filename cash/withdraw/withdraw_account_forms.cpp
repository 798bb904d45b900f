/*
 * Passes events from the account forms to the wizard steps through listeners that can be replaced
 * at any time. Each adapter builds its delegates once, in its constructor, and keeps them with the
 * current listeners in a shared Hooks object. SetListeners or SetValidationListener puts the
 * delegates on the form when the first listener is given, and Detach takes them off when none is
 * left or the adapter ends. The two functions at the end find a form under a step's object and
 * wrap it in an adapter.
 */
#include "cash/withdraw/withdraw_account_forms.h"

#include <utility>

#include "account/login/process/account_params.h"
#include "account/ui/email_common_verify.h"
#include "account/ui/info_common_personal.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/delegate.h"

namespace UI::Popup::Withdraw {

using Corvel::UI::Email_Common_Verify;
using Corvel::UI::Info_Common_Personal;

// The step's listeners and the delegates added to the form for them. The delegates hold the
// hooks, and each copies its listener before calling it, so a listener may end the adapter
// (and the step, and the form) from inside.
struct Verify_Email_Form_Adapter::Hooks {
  std::function<void(const Success&)> onSuccess;
  std::function<void(bool)> onVerificationChanged;
  std::function<void()> onComplete;
  rt::Delegate<void(const std::string&, const std::string&, const std::string&,
                    Email_Common_Verify::CompleteType)>
      success;
  rt::Delegate<void(bool, const std::string&, const std::string&)> changed;
  rt::Delegate<void()> complete;
  // True while the delegates are on the form, so that they are added once and removed once.
  bool added = false;
};

Verify_Email_Form_Adapter::Verify_Email_Form_Adapter(eng::ObjPtr<Email_Common_Verify> form)
    : _form(std::move(form)), _hooks(std::make_shared<Hooks>()) {
  // The delegates are stored inside the hooks they use, so a strong capture would make a cycle
  // that never frees them. Locking the weak pointer also keeps the hooks alive until the call
  // returns.
  std::weak_ptr<Hooks> weak = _hooks;
  _hooks->success = [weak](const std::string& verifyId, const std::string& email,
                           const std::string& code, Email_Common_Verify::CompleteType type) {
    const auto hooks = weak.lock();
    if (!hooks || !hooks->onSuccess) return;
    auto listener = hooks->onSuccess;
    // The form's enum is passed on as a plain number, because the step's interface does not know
    // that type.
    listener(Success{verifyId, email, code, static_cast<int32_t>(type)});
  };
  _hooks->changed = [weak](bool valid, const std::string&, const std::string&) {
    const auto hooks = weak.lock();
    if (!hooks || !hooks->onVerificationChanged) return;
    auto listener = hooks->onVerificationChanged;
    listener(valid);
  };
  _hooks->complete = [weak] {
    const auto hooks = weak.lock();
    if (!hooks || !hooks->onComplete) return;
    auto listener = hooks->onComplete;
    listener();
  };
}

// Without this the form would keep delegates whose hooks are gone; they would do nothing, but
// would stay in its lists.
Verify_Email_Form_Adapter::~Verify_Email_Form_Adapter() {
  Detach();
}

void Verify_Email_Form_Adapter::Detach() {
  if (!_hooks->added) return;
  // Cleared before the form is tested, since a form that is gone has nothing to remove from, and a
  // second Detach then returns at once.
  _hooks->added = false;
  if (!_form) return;
  // Removal uses the same stored delegate objects that were added, which is why they are kept in
  // the hooks.
  _form->OnVerifySuccess.RemoveListener(_hooks->success);
  _form->OnVerificationChanged.RemoveListener(_hooks->changed);
  _form->OnComplete.RemoveListener(_hooks->complete);
}

void Verify_Email_Form_Adapter::Init(bool verifyOnly) {
  if (!_form) return;
  _form->Init(Email_Common_Verify::CompleteType::FromWithdraw,
              Corvel::Account::Request_Auth_CodeType::Default,
              verifyOnly ? Corvel::Account::Verify_EmailType::VerifyOnly
                         : Corvel::Account::Verify_EmailType::SignUp);
}

void Verify_Email_Form_Adapter::Verify() {
  if (_form) _form->Verify();
}

void Verify_Email_Form_Adapter::SetComplete() {
  if (_form) _form->SetComplete();
}

void Verify_Email_Form_Adapter::SetCompleteImmediately() {
  if (_form) _form->SetCompleteImmediately();
}

void Verify_Email_Form_Adapter::SetListeners(std::function<void(const Success&)> onSuccess,
                                             std::function<void(bool valid)> onVerificationChanged,
                                             std::function<void()> onComplete) {
  _hooks->onSuccess = std::move(onSuccess);
  _hooks->onVerificationChanged = std::move(onVerificationChanged);
  _hooks->onComplete = std::move(onComplete);
  // One listener is enough to keep all three delegates attached; an event without a listener is
  // dropped by the null test in its delegate.
  const bool any = _hooks->onSuccess || _hooks->onVerificationChanged || _hooks->onComplete;
  if (!any) {
    Detach();
    return;
  }
  // When already attached, replacing the functions above is enough, as the delegates look up the
  // current listener at each event. Adding them again would report each event twice.
  if (_hooks->added || !_form) return;
  _hooks->added = true;
  _form->OnVerifySuccess.AddListener(_hooks->success);
  _form->OnVerificationChanged.AddListener(_hooks->changed);
  _form->OnComplete.AddListener(_hooks->complete);
}

// The same arrangement as for the e-mail form, with a single event.
struct Personal_Info_Form_Adapter::Hooks {
  std::function<void(bool)> onValidation;
  rt::Delegate<void(bool)> validation;
  bool added = false;
};

Personal_Info_Form_Adapter::Personal_Info_Form_Adapter(eng::ObjPtr<Info_Common_Personal> form)
    : _form(std::move(form)), _hooks(std::make_shared<Hooks>()) {
  // Weak for the same reason as in the e-mail adapter: the hooks own this delegate.
  std::weak_ptr<Hooks> weak = _hooks;
  _hooks->validation = [weak](bool valid) {
    const auto hooks = weak.lock();
    if (!hooks || !hooks->onValidation) return;
    auto listener = hooks->onValidation;
    listener(valid);
  };
}

Personal_Info_Form_Adapter::~Personal_Info_Form_Adapter() {
  Detach();
}

void Personal_Info_Form_Adapter::Detach() {
  if (!_hooks->added) return;
  _hooks->added = false;
  if (_form) _form->OnValidationCheck.RemoveListener(_hooks->validation);
}

void Personal_Info_Form_Adapter::Init(const std::string& informEmail) {
  if (_form) _form->Init(informEmail);
}

bool Personal_Info_Form_Adapter::IsValid() {
  // A form that is gone counts as not valid, so a step asking here is not told that its data is
  // complete.
  return _form && _form->IsValid();
}

bool Personal_Info_Form_Adapter::IsChangedFromNotEmpty() {
  return _form && _form->IsChangedFromNotEmpty();
}

void Personal_Info_Form_Adapter::Save(std::function<void()> onComplete) {
  if (!_form) {
    // Reports at once, so a caller that waits for the end of the save is not left waiting when the
    // form is gone.
    if (onComplete) onComplete();
    return;
  }
  // A save already out reports to its own caller; a second one sends nothing and reports nothing.
  if (_form->IsSavePending()) return;
  // The form's result is dropped here: the caller learns that the save has ended, not whether it
  // succeeded.
  _form->Save([onComplete = std::move(onComplete)](bool) {
    if (onComplete) onComplete();
  });
}

std::string Personal_Info_Form_Adapter::GetReceiveByAnotherEmail() {
  return _form ? _form->GetReceiveByAnotherEmail() : std::string();
}

void Personal_Info_Form_Adapter::SetValidationListener(std::function<void(bool)> listener) {
  // The new listener is stored before the attach test, so replacing one while attached takes
  // effect at the next event.
  _hooks->onValidation = std::move(listener);
  if (!_hooks->onValidation) {
    Detach();
    return;
  }
  if (_hooks->added || !_form) return;
  _hooks->added = true;
  _form->OnValidationCheck.AddListener(_hooks->validation);
}

void BindLayoutForm(Step_UI_Withdraw_Verify_Email& step) {
  // A form already given to the step is kept, so calling this again changes nothing.
  if (step.VerifyEmail || !step.GetSceneObject()) return;
  if (auto* form = step.GetSceneObject()->GetComponentInChildren<Email_Common_Verify>(true)) {
    // The step shares ownership of the adapter only; the form still belongs to the layout and may
    // go first.
    step.VerifyEmail =
        std::make_shared<Verify_Email_Form_Adapter>(eng::ObjPtr<Email_Common_Verify>(form));
  }
}

std::shared_ptr<IPersonalInfoForm> LayoutPersonalInfoForm(eng::SceneObject* stepObject) {
  // A null step object is accepted and gives the same null result as a layout without the form.
  auto* form =
      stepObject ? stepObject->GetComponentInChildren<Info_Common_Personal>(true) : nullptr;
  if (!form) return nullptr;
  return std::make_shared<Personal_Info_Form_Adapter>(eng::ObjPtr<Info_Common_Personal>(form));
}

}  // namespace UI::Popup::Withdraw
