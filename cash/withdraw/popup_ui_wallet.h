// The wallet popup: the balance and withdrawable cash, the amount to withdraw (checked before
// the account withdrawal popups open), and the account's cash transactions, loaded a page of
// 200 at a time as the player pulls past the end of the list.
#pragma once

#include <cstdint>
#include <functional>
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
#include "engine/ui/pointer_event_data.h"
#include "foundation/ui/infinity_scroll_view.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/reward_records.h"

namespace eng {
class InputField;
class Label;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Component {
enum class eTextLinkType : int32_t;
}  // namespace Corvel::UI::Component

namespace Corvel::UI {

// One row of the history: title by type, the date as received, the signed cash text.
class Cell_UI_Account_History : public eng::Cloneable<Cell_UI_Account_History, InfinityCell> {
 public:
  eng::ObjPtr<eng::Label> textTitle;
  eng::ObjPtr<eng::Label> textDate;
  eng::ObjPtr<eng::Label> textCash;
  eng::Color plusColor = eng::Color(0, 1, 0, 1);
  eng::Color withdrawColor = eng::Color(1, 0.5f, 0, 1);
  eng::Color minusColor = eng::Color(1, 0, 0, 1);

  // The list's data: one Transaction; anything else leaves the row as it is.
  void SetData(const CellDatas& datas) override;
  void SetData(const Shared::Transaction& data);
  // "account_main_history_" and the type's name, lower-cased.
  static std::string TitleKey(Shared::TRANSACTION_TYPE type);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// The history list: one row per transaction from the first cell template, then a footer from
// the second. A drag released at least _refreshOffset past the end begins refreshing: the
// movement stops, scrolling is off, the content is held _refreshGap past its end with the
// indicator shown, and the refresh callback asks for more; StopRefreshing lets go.
class Controller_UI_Account_Transaction_Scroll_View
    : public eng::Cloneable<Controller_UI_Account_Transaction_Scroll_View,
                            InfinityScrollViewController>,
      public eng::IBeginDragHandler,
      public eng::IDragHandler,
      public eng::IEndDragHandler {
 public:
  eng::ObjPtr<eng::SceneObject> _refreshIndicator;
  float _refreshOffset = 10.0f;
  float _refreshGap = 130.0f;

  void Set(std::vector<Shared::Transaction> list) { _dataList = std::move(list); }
  void Add(const std::vector<Shared::Transaction>& list) {
    _dataList.insert(_dataList.end(), list.begin(), list.end());
  }
  // Removes the list's cells (destroying them, or back to the pool).
  void Clear(bool destroy);
  const std::vector<Shared::Transaction>& Data() const { return _dataList; }
  void RefreshScrollCallback(std::function<void()> action) {
    _refreshScrollCallback = std::move(action);
  }
  void BeginDragScrollCallback(std::function<void()> action) {
    _beginDragScrollCallback = std::move(action);
  }
  void EndDragScrollCallback(std::function<void()> action) {
    _endDragScrollCallback = std::move(action);
  }
  void AddChild() override;
  void BeginRefreshing();
  void StopRefreshing();
  bool IsRefreshing() const { return _isRefreshing; }
  eng::Vector2 StopPosition() const { return _stopPos; }

  void OnBeginDrag(eng::PointerEventData& data) override;
  void OnDrag(eng::PointerEventData& data) override;
  void OnEndDrag(eng::PointerEventData& data) override;

 protected:
  void Start() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::vector<Shared::Transaction> _dataList;
  std::function<void()> _refreshScrollCallback;
  std::function<void()> _beginDragScrollCallback;
  std::function<void()> _endDragScrollCallback;
  bool _isRefreshing = false;
  bool _isDragging = false;
  eng::Vector2 _stopPos;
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
  eng::ObjPtr<eng::LayoutRect> walletHelpTooltipRoot;
  // The help entry of the help link.
  std::string helpCategoryKey;
  std::string helpQuestionKey;

  void OnEnter() override;
  void OnExit() override;
  // Closes, then the popup base's back handling.
  bool OnBackButton() override;
  void SetView();
  void SetWithdrawView();
  void OnRefreshScroll();
  void OnBeginDragScroll() {}
  void OnEndDragScroll() {}
  // Checks the amount typed; a sound one opens the account withdrawal popups.
  void OnClickWithdrawal();
  void WithdrawalRequest(bool success) override;
  // A change of the wallet record shows the amounts again.
  void OnChanged(const rt::Ref<Shared::MyWallet>& wallet);
  // The plain text field takes whole dollar amounts through the amount validator.
  void SetAmountInputField(eng::InputField* field);
  void OnClickBonusCashHelp();
  void OnClickWithdrawalHelp();
  // The guide's tool tip at walletHelpTooltipRoot.
  void OnClickWalletHelp();
  // The window's link texts: the help link opens the help entry.
  void OnClicked_TextLink(::Corvel::UI::Component::eTextLinkType type);
  UIBase* ToolTip() const { return _toolTipPopup.Get(); }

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
  void RemoveToolTip();

  rt::Decimal _cash;
  rt::Decimal _realCash;
  std::shared_ptr<Data::IObserver> _walletObserver;
  Corvel::Validator_UI_Input_Field_USD _USD_Validator;
  int32_t _transactionPage = 1;
  bool _isTransactionNext = false;
  bool _isTransactionLoading = false;
  bool _historyLoading = false;
  eng::ObjPtr<UIBase> _toolTipPopup;
};

}  // namespace Corvel::UI
