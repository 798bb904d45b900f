// The wizard's payout-method step: prepares the withdrawal on the server (the ready call for
// the amount and its fee, once per entry), shows who will be paid, and lets the player pick a
// payout method on a carousel of panels (PayPal, Amazon gift, Venmo, check) and type the
// payout account, an e-mail address checked as the player types. A refused ready call shows
// its box and returns to the amount step.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cash/withdraw/withdraw_ui_common.h"
#include "net/protocol/cash_records.h"

namespace eng {
class SnapCarousel;
}  // namespace eng

namespace Corvel::UI::Component {
enum class InputValidationResult : int32_t;
class E_Advanced_Input_Field_P_2;
class Scroll_UI_Move;
}  // namespace Corvel::UI::Component

namespace Corvel::UI::Component::InputField {
class Check_Email_Validation;
}  // namespace Corvel::UI::Component::InputField

namespace UI::Popup::Withdraw {

// The marker of a payout-method panel.
class Method_UI_Withdraw : public eng::Cloneable<Method_UI_Withdraw> {
 public:
  Corvel::Shared::WITHDRAWAL_TYPE type = Corvel::Shared::WITHDRAWAL_TYPE::PAYPAL;
  Corvel::Shared::WITHDRAWAL_TYPE WithdrawalType() const { return type; }
};

class Step_UI_Withdraw_Method
    : public eng::Cloneable<Step_UI_Withdraw_Method, Step_UI_Common_Withdraw> {
 public:
  Step_UI_Withdraw_Method();
  Step_UI_Withdraw_Method(const Step_UI_Withdraw_Method& other);
  ~Step_UI_Withdraw_Method() override;

  eng::ObjPtr<eng::SceneObject> rootWithdrawMethod;
  eng::ObjPtr<eng::Label> textReceiveValue;
  eng::ObjPtr<eng::SceneObject> remainCashSendPaypal;
  eng::ObjPtr<eng::SceneObject> remainCashSendCheck;
  eng::ObjPtr<Corvel::UI::Component::E_Advanced_Input_Field_P_2> WithdrawParamInput;
  eng::ObjPtr<eng::Label> textPersonalName;
  eng::ObjPtr<eng::Label> textPersonalAddress;
  eng::ObjPtr<eng::SnapCarousel> scrollSnapRefundList;
  eng::ObjPtr<Corvel::UI::Component::Scroll_UI_Move> moveScroll;
  eng::ObjPtr<eng::SceneObject> cardSelectFrame;
  // A tooltip shown over the step (a hint the step's page opens); it goes whichever way the
  // step is left.
  eng::ObjPtr<::UIBase> _tooltip;
  int cardScrollSelectedIndex = 0;

  std::string StepName() const override { return "Step_UI_Withdraw_Method"; }
  void Enter() override;
  void Do() override {}
  void Exit(ChangeStepReason reason) override;

  void OnClickedPaypal() { SelectMethod(Corvel::Shared::WITHDRAWAL_TYPE::PAYPAL, true); }
  void OnClickedAmazon() { SelectMethod(Corvel::Shared::WITHDRAWAL_TYPE::AMAZON_GIFT, true); }
  void OnClickedVenmo() { SelectMethod(Corvel::Shared::WITHDRAWAL_TYPE::VENMO, true); }
  void OnClickedCheck() { SelectMethod(Corvel::Shared::WITHDRAWAL_TYPE::CHECK, true); }
  // Back to the personal-information step (the wizard's close button).
  void OnClickedPersonalInfo();
  // After each check of the account input: confirm follows it; a passing text is the account.
  void OnValidationCheckEmail(const std::string& text, bool valid);
  void OnCardPanelSelecting(int index);
  void OnCardPanelSelected(int index);
  void OnCardPanelCentered(int centeredIndex, int selectedIndex);
  // The payout type pays to an e-mail account (PayPal, Amazon gift, Venmo).
  static bool IsEmailValidationType();
  void SelectMethod(Corvel::Shared::WITHDRAWAL_TYPE type, bool animate);
  void UpdateScrollPosition(bool animate);
  void UpdateScrollPosition(int panelIndex, bool animate);
  bool IsPreparing() const { return _preparing; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> Prepare(eng::ObjPtr<Step_UI_Withdraw_Method> self);
  void ShowStatus(Corvel::Shared::WITHDRAWAL_TYPE type);
  void HookCarousel();
  void HookInput();
  void OnValidationCheckEmailResult(const std::string& text, bool valid,
                                    Corvel::UI::Component::InputValidationResult result);

  std::unique_ptr<Corvel::UI::Component::InputField::Check_Email_Validation> _emailCheck;
  bool _preparing = false;
};

}  // namespace UI::Popup::Withdraw
