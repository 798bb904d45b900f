// The account tab's withdrawal popups: the summary of a request (balance, amount, bonus, what
// is left) whose Next prepares the withdrawal on the server (Ready_Withdrawal), and the
// transaction popup showing the purchases refunded to their cards or accounts and, when part
// is paid to PayPal, asking for that account's address; its confirm sends WithdrawalProcess
// under the reserved withdrawal id. The outcome goes to the wallet's IWithdrawal listener.
//
// The fee shown and taken off is the one the server answered to the ready call; an answer
// without one (a fee of 0) shows the amount step's fee for the amount. A refused ready call
// shows the error box of its code and opens nothing.
//
// Both requests are sent once per tap and never repeated: a tap while one is out does nothing;
// a lost answer leaves the popups as they were, and a later confirm sends again under the same
// withdrawal id. Every awaited step holds the popup by a liveness handle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/nullable.h"
#include "engine/tasks/task.h"
#include "foundation/ui/infinity_scroll_view.h"
#include "net/protocol/cash_records.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Image;
class Label;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::UI {

class IWithdrawal {
 public:
  virtual ~IWithdrawal() = default;
  virtual void WithdrawalRequest(bool success) = 0;
};

}  // namespace Corvel::UI

namespace Corvel::UI::LobbyTab::Account {

enum class Info_PurchaseType : int32_t { Card = 1, Paypal = 2 };

// One purchase row: the card icon, the amount and the card's last digits or the account.
class Cell_UI_Account_Transaction
    : public eng::Cloneable<Cell_UI_Account_Transaction, InfinityCell> {
 public:
  eng::ObjPtr<eng::Label> textCardInfo;
  eng::ObjPtr<eng::Label> textAmount;
  eng::ObjPtr<eng::Image> imgCardCompany;

  // The list's data: one Info_Purchase; anything else leaves the row as it is.
  void SetData(const CellDatas& datas) override;
  void SetData(const Shared::Info_Purchase& data);
  // The icon key of a card company.
  static std::string CardIconKey(Shared::CREDITCARD_TYPE type);
  const std::string& IconKey() const { return _iconKey; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::string _iconKey;
};

// The purchase list: one row per purchase, in order, from the list's first cell template;
// every row but the last is sized by its own layout, the last takes the template's rectangle.
class Controller_UI_Account_Card_Scroll_View
    : public eng::Cloneable<Controller_UI_Account_Card_Scroll_View, InfinityScrollViewController> {
 public:
  void Set(std::vector<Shared::Info_Purchase> list) { _dataList = std::move(list); }
  void Add(const std::vector<Shared::Info_Purchase>& list);
  // Removes the list's cells (destroying them, or back to the pool).
  void Clear(bool destroy);
  void AddChild() override;
  const std::vector<Shared::Info_Purchase>& Data() const { return _dataList; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::vector<Shared::Info_Purchase> _dataList;
};

class Popup_UI_Account_Withdrawal
    : public eng::Cloneable<Popup_UI_Account_Withdrawal, UIKit::UICorvelPopup> {
 public:
  static constexpr const char* PARAM_CURRENT_BALANCE = "CURRENT_BALANCE";
  static constexpr const char* PARAM_REQ_WITHDRAWAL = "REQ_WITHDRAWAL";
  static constexpr const char* PARAM_BONUS = "BONUS";

  eng::ObjPtr<eng::Label> textCash;
  eng::ObjPtr<eng::Label> textReqWithdrawal;
  eng::ObjPtr<eng::Label> textBonusCash;
  eng::ObjPtr<eng::Label> textBalance;

  void OnEnter() override;
  // Reads the parameters and writes the summary.
  void Setup();
  void SetListner(std::shared_ptr<IWithdrawal> listener) { _listener = std::move(listener); }
  void OnClickNext();
  bool IsRequesting() const { return _requesting; }
  // The fee of the ready call's answer: the server's, or for an answer carrying none (0) the
  // amount step's fee for the requested amount.
  static rt::Decimal AnsweredFee(const Shared::Ready_Withdrawal& ready,
                                 const rt::Decimal& requested);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> OpenAccountTransactionPopup(
      eng::ObjPtr<Popup_UI_Account_Withdrawal> self);

  rt::Decimal _cash;
  rt::Decimal _withdrawal;
  rt::Decimal _bonus;
  std::shared_ptr<IWithdrawal> _listener;
  bool _requesting = false;
};

class Popup_UI_Account_Transaction
    : public eng::Cloneable<Popup_UI_Account_Transaction, UIKit::UICorvelPopup> {
 public:
  static constexpr const char* PARAM_WITHDRAWAL_ID = "WITHDRAWAL_ID";
  // A std::shared_ptr<rt::NList<Shared::Info_Purchase>>.
  static constexpr const char* PARAM_PURCHASE_INFOS = "PURCHASE_INFOS";
  static constexpr const char* PARAM_PAYPAL_AMOUNT = "PAYPAL_AMOUNT";
  static constexpr const char* PARAM_REQ_WITHDRAWAL = "REQ_WITHDRAWAL";
  // The processing fee (decimal) taken off the withdrawal.
  static constexpr const char* PARAM_FEE = "FEE";

  eng::ObjPtr<Controller_UI_Account_Card_Scroll_View> _Info_PurchaseScrollView;
  eng::ObjPtr<eng::SceneObject> goSummary;
  eng::ObjPtr<eng::SceneObject> goPaypal;
  eng::ObjPtr<eng::Label> textSummaryNumbers;
  eng::ObjPtr<eng::Label> textPaypalNumbers;
  eng::ObjPtr<eng::Label> textLeftToWithdraw;
  eng::ObjPtr<eng::LayoutRect> paypalEmailToolTipRoot;
  eng::ObjPtr<eng::Label> textPaypalEmail;

  void OnEnter() override;
  // Reads the parameters, merges the purchases and shows the status.
  void Setup();
  void Init();
  void Remove() override;
  void SetListner(std::shared_ptr<IWithdrawal> listener) { _listener = std::move(listener); }
  void SetDetails();
  rt::Decimal GetTotalRefunds() const;
  bool IsValidEmail() const;
  void OnValueChangedEmail(const std::string& text);
  void OnEndEditEmail(const std::string& text, int reason);
  void OnClickConfirm();
  // The attribution event "af_purchase" of the refunds, with TransactionEventParameters.
  void SendTransactionEvent();
  // "af_revenue" (minus the refunds), "af_currency", and the withdrawal id as
  // "af_content_id", "af_order_id" and "af_receipt_id".
  std::vector<std::pair<std::string, std::string>> TransactionEventParameters() const;

  Info_PurchaseType Status() const { return _Status; }
  const rt::Decimal& Fee() const { return _fee; }
  const std::vector<Shared::Info_Purchase>& PurchaseInfos() const { return _purchaseInfos; }
  // The key of the error tooltip last shown ("" when none).
  const std::string& LastTooltipKey() const { return _lastTooltipKey; }
  bool IsRequesting() const { return _requesting; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> RequestWithdraw(eng::ObjPtr<Popup_UI_Account_Transaction> self);
  void StartRequest();
  void ShowEmailTooltip(const std::string& key);
  void RemoveTooltip();

  int64_t _withdrawal_Id = 0;
  std::vector<Shared::Info_Purchase> _purchaseInfos;
  rt::Decimal _paypalRemainAmount;
  rt::Decimal _reqWithdrawal;
  rt::Decimal _fee;
  std::string _email;
  Info_PurchaseType _Status = Info_PurchaseType::Card;
  std::shared_ptr<IWithdrawal> _listener;
  eng::ObjPtr<UIBase> _tooltip;
  std::string _lastTooltipKey;
  bool _requesting = false;
};

}  // namespace Corvel::UI::LobbyTab::Account
