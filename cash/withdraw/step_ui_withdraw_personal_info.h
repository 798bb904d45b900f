// The wizard's personal-information step: hosts the account's personal-information form
// (through a narrow interface, filled by the account side), asks the player to confirm the
// accuracy of changed information, saves it and takes over the address that receives payout
// notices. The step moves on after the save whatever its outcome; with nothing filled in
// changed it leaves at once and the save's later report is ignored by the wizard.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cash/withdraw/withdraw_ui_common.h"

namespace UI::Popup::Withdraw {

// What the step uses of the personal-information form.
class IPersonalInfoForm {
 public:
  virtual ~IPersonalInfoForm() = default;
  virtual void Init(const std::string& informEmail) = 0;
  virtual bool IsValid() = 0;
  // Information that had been filled in was changed.
  virtual bool IsChangedFromNotEmpty() = 0;
  // Saves; onComplete runs once whatever the outcome.
  virtual void Save(std::function<void()> onComplete) = 0;
  // The notice address: the form's e-mail field, or the verified address without one.
  virtual std::string GetReceiveByAnotherEmail() = 0;
  // Told after each check of the form with whether it is valid (one listener; null removes).
  virtual void SetValidationListener(std::function<void(bool)> listener) = 0;
};

class Step_UI_Withdraw_Personal_Info
    : public eng::Cloneable<Step_UI_Withdraw_Personal_Info, Step_UI_Common_Withdraw> {
 public:
  // The form of this step; set by whoever builds the step (the account side's form adapter).
  std::shared_ptr<IPersonalInfoForm> PersonalInfo;

  std::string StepName() const override { return "Step_UI_Withdraw_Personal_Info"; }
  bool IsExit() override { return _isExit; }
  void Enter() override;
  void Do() override {}
  void Exit(ChangeStepReason reason) override;
  void Save();
  void OnValidationCheck(bool valid);
  std::string GetReceiveByAnotherEmail() const;

 private:
  static eng::task::Task<void> ConfirmAccuracy(eng::ObjPtr<Step_UI_Withdraw_Personal_Info> self);
  bool _isExit = false;
};

}  // namespace UI::Popup::Withdraw
