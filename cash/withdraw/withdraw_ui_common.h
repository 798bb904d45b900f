// The withdrawal wizard: a popup hosting steps shown one at a time (amount, e-mail
// verification, personal information, payout method, completion) and the frame they share
// (title, page description, confirm button with its label, close, home and the read-more dot).
// Steps are linked in list order; the last one has no way back and no way on. A change of
// step asks the current step to leave (Exit); the step leaves now or later through OnExit,
// which reports to the host, and only then is the next step entered. The same popup carries
// the cash-exchange panels.
//
// Every awaited step (boxes, the cancel call, the save-account popup) holds the popup by a
// liveness handle and drops its continuation when the popup is gone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/named_enum.h"
#include "engine/tasks/task.h"
#include "net/protocol/cash_records.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Button;
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel {
class Exchanage_Cash_Start;
}  // namespace Corvel

namespace UI::Popup::Withdraw {

RT_ENUM(ChangeStepReason, int32_t, (MovePrev, 0)(MoveNext, 1)(Exit, 2))

class Withdraw_UI_Common;

// The base of the wizard's steps, on the step's own UI object.
class Step_UI_Common_Withdraw : public eng::Behaviour {
 public:
  // Every concrete step answers its class name (the component's Name stays its object's).
  virtual std::string StepName() const { return {}; }
  // A skipped step is passed over by Next and Prev.
  virtual bool Skip() { return false; }
  virtual bool IsExit() { return true; }
  // The next step not skipped, or none.
  virtual Step_UI_Common_Withdraw* Next();
  virtual bool CanMoveToNext() { return true; }
  virtual Step_UI_Common_Withdraw* Prev();
  virtual bool CanMoveToPrev() { return true; }
  // Shows the step and sets up the frame.
  virtual void Enter() = 0;
  // Per-frame work while the step is current and no change is in progress.
  virtual void Do() = 0;
  // The step's own leaving: it may refuse, leave later, or leave at once through OnExit.
  virtual void Exit(ChangeStepReason reason) = 0;
  // Hides the step's object, then reports to the host.
  virtual void OnExit(ChangeStepReason reason);

  void SetLink(Step_UI_Common_Withdraw* next, Step_UI_Common_Withdraw* prev);
  void SetMain(Withdraw_UI_Common* main) { _main = main; }
  Withdraw_UI_Common* Main() const { return _main.Get(); }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

  eng::ObjPtr<Step_UI_Common_Withdraw> _next;
  eng::ObjPtr<Step_UI_Common_Withdraw> _prev;
  eng::ObjPtr<Withdraw_UI_Common> _main;
};

// What the wizard needs from above cash (sign-in, location), filled at start-up.
class IWithdrawWizardPort {
 public:
  virtual ~IWithdrawWizardPort() = default;
  // The location allowance for cash content (the wallet entry); false when refused.
  virtual eng::task::Task<bool> AllowCashContents() = 0;
  // The save-account popup (e-mail only), awaited until it ends.
  virtual eng::task::Task<void> OpenSaveAccount() = 0;
  // After the wizard closes when the player linked an account from inside it.
  virtual void AfterSaveAccountProcess() = 0;
  // The achievement check after a link.
  virtual void CompleteAchieve() = 0;
  // A new password for the verified e-mail login (empty old password); true when set.
  virtual eng::task::Task<bool> ChangePassword(std::string email, std::string verifyId,
                                               std::string password) = 0;
  // Adds an e-mail login with the verified address, the password and the code; true when added.
  virtual eng::task::Task<bool> PlatformAddEmail(std::string email, std::string password,
                                                 std::string authCode) = 0;
};

class Withdraw_UI_Common : public eng::Cloneable<Withdraw_UI_Common, Corvel::UIKit::UICorvelPopup> {
 public:
  static constexpr const char* AmountStepName = "Step_UI_Withdraw_Withdraw";
  static constexpr const char* MethodStepName = "Step_UI_Withdraw_Method";
  static constexpr const char* CompleteStepName = "Step_UI_Withdraw_Complete";

  static void SetWizardPort(std::shared_ptr<IWithdrawWizardPort> port);
  static std::shared_ptr<IWithdrawWizardPort> WizardPort();

  eng::ObjPtr<eng::Label> textTitle;
  eng::ObjPtr<eng::Label> textPageDesc;
  eng::ObjPtr<eng::SceneObject> PageDescRoot;
  std::vector<eng::ObjPtr<Step_UI_Common_Withdraw>> steps;
  eng::ObjPtr<eng::Button> buttonConfirm;
  eng::ObjPtr<eng::Label> textConfirmButton;
  eng::ObjPtr<eng::SceneObject> buttonClose;
  eng::ObjPtr<eng::SceneObject> buttonHome;
  eng::ObjPtr<eng::SceneObject> readMoreRedDot;
  eng::ObjPtr<Corvel::Exchanage_Cash_Start> StartPanel;
  eng::ObjPtr<eng::SceneObject> DisplayPanel;
  eng::ObjPtr<eng::SceneObject> ConfirmPanel;
  eng::ObjPtr<eng::SceneObject> WithdrawPanel;
  eng::ObjPtr<eng::SceneObject> TutorialPanel;
  eng::ObjPtr<eng::SceneObject> LoadingPanel;
  std::vector<int32_t> ExchanagesLists;
  rt::Ref<Corvel::Shared::Currency_Info> currencyInfo;

  // The frame; each does nothing when its element is missing.
  void SetTitle(const std::string& titleKey, const std::string& descKey);
  void HidePageDescription();
  void SetConfirmButtonText(const std::string& key);
  void SetConfirmButton(bool enable);
  void SetCloseButton(bool active);
  void SetHomeButton(bool active);
  void SetReadMore(bool active);

  void SetStep(Step_UI_Common_Withdraw* step, ChangeStepReason reason);
  void OnExitStep(Step_UI_Common_Withdraw* step, ChangeStepReason reason);
  bool NextStep();
  bool PrevStep();
  // Back to the amount step (after a server error).
  void FirstStep();
  // The account gate of the amount step: the save-account popup, then OnSaveAccountComplete.
  void SaveAccount();
  void OnSaveAccountComplete();
  void OpenCancelWithdrawPopup();
  void CancelWithdraw();

  void OnClickedConfirm();
  void OnClickedClose();
  void OnClickHome();

  void OnEnter() override;
  void OnExit() override;
  bool OnBackButton() override;
  // With a current step, asks it to leave; its report closes the popup.
  void Remove() override;

  Step_UI_Common_Withdraw* CurrentStep() const { return _currentStep.Get(); }
  bool IsChanging() const { return _isChanging; }
  bool IsSaveAccount() const { return _isSaveAccount; }
  Step_UI_Common_Withdraw* FindStep(const std::string& name) const;

 protected:
  void LateUpdate() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void Init();
  void LinkSteps();
  void InitStartPanel();
  static eng::task::Task<void> SaveAccountAsync(eng::ObjPtr<Withdraw_UI_Common> self);
  static eng::task::Task<void> CancelWithdrawPopupAsync(eng::ObjPtr<Withdraw_UI_Common> self);
  static eng::task::Task<void> CancelWithdrawAsync(eng::ObjPtr<Withdraw_UI_Common> self);
  static eng::task::Task<void> HomeAsync(eng::ObjPtr<Withdraw_UI_Common> self);
  static eng::task::Task<void> ReadWithdrawal();

  eng::ObjPtr<Step_UI_Common_Withdraw> _currentStep;
  bool _isChanging = false;
  bool _isSaveAccount = false;
  // FirstStep asked: the next reported exit enters the amount step.
  bool _toFirstStep = false;
  bool _cancelling = false;
};

}  // namespace UI::Popup::Withdraw
