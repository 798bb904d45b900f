// The wizard's completion step: sends the prepared withdrawal (the process call, once per
// entry, never repeated by itself) and shows its reference number and the amount to be paid.
// A refusal takes the server's status and returns to the amount step after its box. A lost
// answer leaves the status as it was (the payout may be under way), closes the wizard and
// reads the server's withdrawal record again. Also the refund row of an earlier purchase.
#pragma once

#include <string>

#include "cash/withdraw/withdraw_ui_common.h"
#include "foundation/ui/infinity_scroll_view.h"
#include "net/protocol/cash_records.h"

namespace eng {
class Image;
}  // namespace eng

namespace UI::Popup::Withdraw {

class Step_UI_Withdraw_Complete
    : public eng::Cloneable<Step_UI_Withdraw_Complete, Step_UI_Common_Withdraw> {
 public:
  eng::ObjPtr<eng::Label> textReferenceNumber;
  eng::ObjPtr<eng::Label> textCompleteValue;
  eng::ObjPtr<eng::Label> textCancelWithdraw;

  std::string StepName() const override { return "Step_UI_Withdraw_Complete"; }
  void Enter() override;
  void Do() override {}
  void Exit(ChangeStepReason reason) override { OnExit(reason); }
  void OnExit(ChangeStepReason reason) override;
  void OnClicked_TextLink(::Corvel::UI::Component::eTextLinkType type);
  bool IsRequesting() const { return _requesting; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> Request(eng::ObjPtr<Step_UI_Withdraw_Complete> self);
  void SetLinkListeners(bool add);
  bool _requesting = false;
};

// One earlier purchase to be refunded: the card icon, the amount and the card, transaction or
// account it goes back to.
class List_UI_Common_Withdraw_Refund
    : public eng::Cloneable<List_UI_Common_Withdraw_Refund, InfinityCell> {
 public:
  eng::ObjPtr<eng::Label> textCardInfo;
  eng::ObjPtr<eng::Label> textAmount;
  eng::ObjPtr<eng::Image> imgCardCompany;

  // The list's data: one Info_Purchase; anything else leaves the row as it is.
  void SetData(const CellDatas& datas) override;
  void SetData(const Corvel::Shared::Info_Purchase& data);
  const std::string& IconKey() const { return _iconKey; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::string _iconKey;
};

}  // namespace UI::Popup::Withdraw
