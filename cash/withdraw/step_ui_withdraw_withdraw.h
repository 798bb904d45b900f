// The wizard's amount step: the balance split into withdrawable and bonus cash, the amount to
// withdraw checked against the minimum (5) and the withdrawable cash, the processing fee and
// what the player receives (kept in the shared withdrawal state for the later steps), and the
// link that cancels a withdrawal still processing. Leaving forward needs a linked sign-in
// platform; without one the wizard's account gate runs and the step stays.
#pragma once

#include <string>
#include <vector>

#include "cash/withdraw/withdraw_ui_common.h"
#include "engine/runtime/decimal.h"
#include "ui/kit/windows/field_ui_input.h"

namespace UI::Popup::Withdraw {

class Step_UI_Withdraw_Withdraw
    : public eng::Cloneable<Step_UI_Withdraw_Withdraw, Step_UI_Common_Withdraw> {
 public:
  static constexpr int MinimumCash = 5;

  eng::ObjPtr<eng::Label> textBalance;
  eng::ObjPtr<eng::Label> textWithdrawable;
  eng::ObjPtr<eng::Label> textBonusCash;
  Corvel::UI::Field_UI_Input inputWithdrawalAmount;
  eng::ObjPtr<eng::Label> textReceiveCash;
  eng::ObjPtr<eng::Label> textProcessingFee;
  eng::ObjPtr<eng::Label> textInputError;
  eng::ObjPtr<eng::Label> textCancelWithdraw;
  eng::ObjPtr<eng::Button> buttonAllAmount;
  std::vector<eng::ObjPtr<eng::SceneObject>> withdrawInfomationUIs;
  eng::ObjPtr<eng::SceneObject> balanceRoot;

  std::string StepName() const override { return "Step_UI_Withdraw_Withdraw"; }
  void Enter() override;
  void Do() override;
  void Exit(ChangeStepReason reason) override;
  void OnExit(ChangeStepReason reason) override;

  void OnEndEditWithdrawalAmount(const std::string& text, int reason);
  void OnBeginEditWithdrawalAmount(int /*reason*/) {}
  void OnValueChangedWithdrawalAmount(const std::string& /*text*/) {}
  void OnClickedWithdrawAll();
  void OnClickedHistory();
  void OnClickedBonusCashInfo();
  void OnClickedProcessingFeeInfo();
  void OnClicked_TextLink(::Corvel::UI::Component::eTextLinkType type);

  void SettingWithdrawAble();
  void SetWithdrawalUI(const std::string& text);
  // False with the error text set for an amount that cannot be withdrawn.
  bool CheckWithdrawalAmount(const std::string& text);
  // The text without "$" as a decimal; 0 when it does not parse.
  static rt::Decimal GetCashFromText(const std::string& text);
  // 0 without a withdrawal-information record; else the fee formula over its payments.
  static rt::Decimal GetProcessingFee(const rt::Decimal& amount);
  void SetProcessingFee(const rt::Decimal& fee);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> Info_Withdrawal(eng::ObjPtr<Step_UI_Withdraw_Withdraw> self);
  static eng::task::Task<void> OpenHistory(eng::ObjPtr<Step_UI_Withdraw_Withdraw> self);
  void SetLinkListeners(bool add);
};

}  // namespace UI::Popup::Withdraw
