// The wallet popup: the balance and withdrawable cash, the amount to withdraw (checked before
// the account withdrawal popups open), and the account's cash transactions, loaded a page of
// 200 at a time as the player pulls past the end of the list.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cash/withdraw/account_withdrawal_popups.h"
#include "cash/withdraw/input_field_filters.h"
#include "data/client/user_info.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/runtime/decimal.h"
#include "engine/tasks/task.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/reward_records.h"

namespace eng {
class InputField;
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::UI {

// One row of the history: title by type, the date as received, the signed cash text.
class Cell_UI_Account_History : public eng::Cloneable<Cell_UI_Account_History> {
 public:
  eng::ObjPtr<eng::Label> textTitle;
  eng::ObjPtr<eng::Label> textDate;
  eng::ObjPtr<eng::Label> textCash;
  eng::Color plusColor = eng::Color(0, 1, 0, 1);
  eng::Color withdrawColor = eng::Color(1, 0.5f, 0, 1);
  eng::Color minusColor = eng::Color(1, 0, 0, 1);

  void SetData(const Shared::Transaction& data);
  // "account_main_history_" and the type's name, lower-cased.
  static std::string TitleKey(Shared::TRANSACTION_TYPE type);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// The history list's data and its refresh state (the pull that asks for the next page).
class Controller_UI_Account_Transaction_Scroll_View
    : public eng::Cloneable<Controller_UI_Account_Transaction_Scroll_View> {
 public:
  eng::ObjPtr<eng::SceneObject> _refreshIndicator;

  void Set(std::vector<Shared::Transaction> list) { _dataList = std::move(list); }
  void Add(const std::vector<Shared::Transaction>& list) {
    _dataList.insert(_dataList.end(), list.begin(), list.end());
  }
  const std::vector<Shared::Transaction>& Data() const { return _dataList; }
  void RefreshScrollCallback(std::function<void()> action) {
    _refreshScrollCallback = std::move(action);
  }
  // Shows the indicator and holds the list until StopRefreshing.
  void BeginRefreshing();
  void StopRefreshing();
  bool IsRefreshing() const { return _isRefreshing; }
  // The pull past the end: begins refreshing and asks for more.
  void PullToRefresh();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::vector<Shared::Transaction> _dataList;
  std::function<void()> _refreshScrollCallback;
  bool _isRefreshing = false;
};

class Popup_UI_Wallet : public eng::Cloneable<Popup_UI_Wallet, UIKit::UICorvelPopup>,
                        public IWithdrawal {
 public:
  static constexpr int32_t TransactionCountPerPage = 200;

  eng::ObjPtr<Controller_UI_Account_Transaction_Scroll_View> _HistoryScrollView;
  eng::ObjPtr<eng::SceneObject> _EmptyListContentRoot;
  eng::ObjPtr<eng::Label> textCash;
  eng::ObjPtr<eng::Label> textWithdrawable;
  eng::ObjPtr<eng::InputField> amountToWithdraw;
  eng::ObjPtr<eng::SceneObject> buttonSubmit;
  eng::ObjPtr<eng::SceneObject> buttonProgress;
  eng::ObjPtr<eng::SceneObject> buttonWithdrawalHelp;

  void OnEnter() override;
  void OnExit() override;
  // Closes, then the popup base's back handling.
  bool OnBackButton() override;
  void SetView();
  void SetWithdrawView();
  void OnRefreshScroll();
  // Checks the amount typed; a sound one opens the account withdrawal popups.
  void OnClickWithdrawal();
  void WithdrawalRequest(bool success) override;
  // A change of the wallet record shows the amounts again.
  void OnChanged(const rt::Ref<Shared::MyWallet>& wallet);
  // The plain text field takes whole dollar amounts through the amount validator.
  void SetAmountInputField(eng::InputField* field);
  void OnClickBonusCashHelp();
  void OnClickWithdrawalHelp();

  // The error key of the amount, or "" for an amount that may be withdrawn.
  std::string CheckAmount(const std::string& typed, rt::Decimal& amount) const;
  // The withdrawal popup's parameters for a sound amount.
  UIParams WithdrawalParams(const rt::Decimal& amount) const;
  int32_t TransactionPage() const { return _transactionPage; }
  bool IsTransactionNext() const { return _isTransactionNext; }
  bool IsTransactionLoading() const { return _isTransactionLoading; }
  bool IsHistoryLoading() const { return _historyLoading; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> SetHistoryView(eng::ObjPtr<Popup_UI_Wallet> self);
  static eng::task::Task<void> NextPage(eng::ObjPtr<Popup_UI_Wallet> self);

  rt::Decimal _cash;
  rt::Decimal _realCash;
  std::shared_ptr<Data::IObserver> _walletObserver;
  Corvel::Validator_UI_Input_Field_USD _USD_Validator;
  int32_t _transactionPage = 1;
  bool _isTransactionNext = false;
  bool _isTransactionLoading = false;
  bool _historyLoading = false;
};

}  // namespace Corvel::UI
