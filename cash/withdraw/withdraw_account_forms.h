// The wizard's e-mail and personal-information steps over the account side's forms: each
// adapter holds its form by a liveness handle, forwards the step's calls and hands the form's
// events to the step's listeners. A form gone first makes the calls do nothing (a save still
// reports its end); an adapter gone first leaves the form without its listeners.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cash/withdraw/step_ui_withdraw_personal_info.h"
#include "cash/withdraw/step_ui_withdraw_verify_email.h"
#include "engine/core/object.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI {
class Email_Common_Verify;
class Info_Common_Personal;
}  // namespace Corvel::UI

namespace UI::Popup::Withdraw {

class Verify_Email_Form_Adapter final : public IVerifyEmailForm {
 public:
  explicit Verify_Email_Form_Adapter(eng::ObjPtr<Corvel::UI::Email_Common_Verify> form);
  ~Verify_Email_Form_Adapter() override;
  Verify_Email_Form_Adapter(const Verify_Email_Form_Adapter&) = delete;
  Verify_Email_Form_Adapter& operator=(const Verify_Email_Form_Adapter&) = delete;

  // The form from the withdrawal: verify only (an e-mail login is connected) or sign up.
  void Init(bool verifyOnly) override;
  void Verify() override;
  void SetComplete() override;
  void SetCompleteImmediately() override;
  void SetListeners(std::function<void(const Success&)> onSuccess,
                    std::function<void(bool valid)> onVerificationChanged,
                    std::function<void()> onComplete) override;

 private:
  struct Hooks;
  void Detach();
  eng::ObjPtr<Corvel::UI::Email_Common_Verify> _form;
  std::shared_ptr<Hooks> _hooks;
};

class Personal_Info_Form_Adapter final : public IPersonalInfoForm {
 public:
  explicit Personal_Info_Form_Adapter(eng::ObjPtr<Corvel::UI::Info_Common_Personal> form);
  ~Personal_Info_Form_Adapter() override;
  Personal_Info_Form_Adapter(const Personal_Info_Form_Adapter&) = delete;
  Personal_Info_Form_Adapter& operator=(const Personal_Info_Form_Adapter&) = delete;

  void Init(const std::string& informEmail) override;
  bool IsValid() override;
  bool IsChangedFromNotEmpty() override;
  // onComplete runs once whatever the outcome: at once when the form is gone.
  void Save(std::function<void()> onComplete) override;
  std::string GetReceiveByAnotherEmail() override;
  void SetValidationListener(std::function<void(bool)> listener) override;

 private:
  struct Hooks;
  void Detach();
  eng::ObjPtr<Corvel::UI::Info_Common_Personal> _form;
  std::shared_ptr<Hooks> _hooks;
};

// A step not given a form takes the account side's form in its own layout (inactive ones
// too), so that a step built from the wizard's template works on its own form.
void BindLayoutForm(Step_UI_Withdraw_Verify_Email& step);
// The account side's personal-information form under the step's object (inactive ones too),
// for the step to use; null without one.
std::shared_ptr<IPersonalInfoForm> LayoutPersonalInfoForm(eng::SceneObject* stepObject);

}  // namespace UI::Popup::Withdraw
