// The wizard's e-mail verification step: verifies the address of an unverified e-mail login,
// or adds an e-mail login to an account without one, and sets its password. Sub-steps run
// None → VerifyEmail → Password → Complete → the next wizard step; back from VerifyEmail
// leaves the step backwards; back is not offered on Password and Complete. Passed over when
// the e-mail login is connected and verified. The address-and-code form is the account side's
// (a narrow interface); the password operations go through the wizard's port. Nothing typed
// is written to the log: the sub-step warnings name only the handler.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cash/withdraw/withdraw_ui_common.h"

namespace Corvel::UI::Component {
enum class InputValidationResult : int32_t;
class E_Advanced_Input_Field_P_2;
}  // namespace Corvel::UI::Component

namespace Corvel::UI::Component::InputField {
class Check_Passsword_Validation;
class Check_Confirm_Password_Validation;
}  // namespace Corvel::UI::Component::InputField

namespace UI::Popup::Withdraw {

// What the step uses of the e-mail verification form.
class IVerifyEmailForm {
 public:
  struct Success {
    std::string verifyId, email, authCode;
    int32_t completeType = 0;
  };
  virtual ~IVerifyEmailForm() = default;
  // From the withdrawal; verify only (an e-mail login is connected) or sign up.
  virtual void Init(bool verifyOnly) = 0;
  // Sends the entered code.
  virtual void Verify() = 0;
  virtual void SetComplete() = 0;
  virtual void SetCompleteImmediately() = 0;
  // The form's events (null listeners stop listening).
  virtual void SetListeners(std::function<void(const Success&)> onSuccess,
                            std::function<void(bool valid)> onVerificationChanged,
                            std::function<void()> onComplete) = 0;
};

class Step_UI_Withdraw_Verify_Email
    : public eng::Cloneable<Step_UI_Withdraw_Verify_Email, Step_UI_Common_Withdraw> {
 public:
  enum class SubStep : int32_t { None = 0, VerifyEmail = 1, Password = 2, Complete = 3 };
  enum class Phase { OnEnter, Do, OnExit };

  Step_UI_Withdraw_Verify_Email();
  Step_UI_Withdraw_Verify_Email(const Step_UI_Withdraw_Verify_Email& other);
  ~Step_UI_Withdraw_Verify_Email() override;

  std::shared_ptr<IVerifyEmailForm> VerifyEmail;
  eng::ObjPtr<eng::SceneObject> VerifyEmailRoot;
  eng::ObjPtr<eng::SceneObject> PasswordRoot;
  eng::ObjPtr<Corvel::UI::Component::E_Advanced_Input_Field_P_2> NewPasswordInput;
  eng::ObjPtr<Corvel::UI::Component::E_Advanced_Input_Field_P_2> ConfirmPasswordInput;
  std::vector<SubStep> OrderedSubSteps{SubStep::None, SubStep::VerifyEmail, SubStep::Password,
                                       SubStep::Complete};

  std::string StepName() const override { return "Step_UI_Withdraw_Verify_Email"; }
  bool Skip() override { return IsEmailConnected() && IsEmailVerified(); }
  bool CanMoveToPrev() override {
    return _currentSubStep != SubStep::Password && _currentSubStep != SubStep::Complete;
  }
  void Enter() override;
  void Do() override {}
  void Exit(ChangeStepReason reason) override;
  void OnExit(ChangeStepReason reason) override;

  void SetNextSubStep();
  void SetPrevSubStep();
  void MoveSubStep(SubStep step);
  SubStep CurrentSubStep() const { return _currentSubStep; }
  static bool IsEmailConnected();
  static bool IsEmailVerified();

  void OnVerifySuccess(const IVerifyEmailForm::Success& success);
  void OnVerificationChanged(bool valid);
  void OnNewPasswordValidationCheck(const std::string& text, bool valid,
                                    Corvel::UI::Component::InputValidationResult result);
  void OnCheck_Confirm_Password_Validation(const std::string& text, bool valid,
                                           Corvel::UI::Component::InputValidationResult result);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void InvokeStepMethod(SubStep step, Phase phase);
  void OnEnter_None();
  void OnEnter_VerifyEmail();
  void Do_VerifyEmail();
  void OnExit_VerifyEmail();
  void OnEnter_Password();
  void Do_Password();
  void OnExit_Password();
  void OnEnter_Complete();
  void Do_Complete();
  static eng::task::Task<void> SetPassword(eng::ObjPtr<Step_UI_Withdraw_Verify_Email> self,
                                           std::string password);
  void ClearVerified();

  SubStep _currentSubStep = SubStep::None;
  std::string _verifyId, _email, _authCode;
  int32_t _verifyCompleteType = 0;
  bool _settingPassword = false;
  std::unique_ptr<Corvel::UI::Component::InputField::Check_Passsword_Validation> _passwordCheck;
  std::unique_ptr<Corvel::UI::Component::InputField::Check_Confirm_Password_Validation>
      _confirmCheck;
};

}  // namespace UI::Popup::Withdraw
