/*
 * Runs the wallet popup as two separate flows: the amounts come straight from the client's
 * currency record, while history pages come from the server through coroutines nobody waits for. A
 * pull on the list calls back into the popup, which requests the next page, appends it and tells
 * the list to let go. A withdrawal click checks the amount against the cached figures and opens
 * the next popup with a listener, whose answer reloads the whole view. Coroutines and callbacks
 * hold object handles and test them before use, since the popup may be gone by then.
 */
#include "cash/withdraw/popup_ui_wallet.h"

#include <algorithm>
#include <string>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/utf16.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace Corvel::UI {

namespace wallet_detail {

using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;

std::string CashOf(const rt::Decimal& amount) {
  return Corvel::Util::Extension::ToCashText(amount, true);
}

// An unset or destroyed object is skipped, so callers can pass optional references without a
// check.
void Show(const eng::ObjPtr<eng::SceneObject>& object, bool on) {
  if (eng::SceneObject* target = object.Get()) target->SetActive(on);
}

// The account popups hold their listener by a shared handle; the wallet answers while it lives.
class WalletListener final : public IWithdrawal {
 public:
  // The listener is a separate object so that the shared handle given to the account popup owns
  // only this adapter, not the wallet popup itself.
  explicit WalletListener(eng::ObjPtr<Popup_UI_Wallet> wallet) : wallet_(std::move(wallet)) {}
  void WithdrawalRequest(bool success) override {
    if (wallet_) wallet_->WithdrawalRequest(success);
  }

 private:
  eng::ObjPtr<Popup_UI_Wallet> wallet_;
};

// Watches the wallet record for the popup while the popup lives.
class WalletObserver final : public Data::IObserverGeneric<rt::Ref<Shared::MyWallet>> {
 public:
  explicit WalletObserver(eng::ObjPtr<Popup_UI_Wallet> wallet) : wallet_(std::move(wallet)) {}
  void OnChanged(const rt::Ref<Shared::MyWallet>& value) override {
    if (wallet_) wallet_->OnChanged(value);
  }

 private:
  eng::ObjPtr<Popup_UI_Wallet> wallet_;
};

// A null button key leaves the box with its own OK text.
void HelpBox(const char* title, const char* message, const char* button) {
  auto box = UIKit::Manager_UI_Popup::GetMessageBox2_Ok(true, UIKit::TipType::None);
  box->SetTitleLocalizeKey(title).SetMessageLocalizeKey(message);
  if (button) box->SetOkButtonLocalizeKey(button);
  box->Forget();
}

}  // namespace wallet_detail

using namespace wallet_detail;

// ---- history rows -------------------------------------------------------------------------

std::string Cell_UI_Account_History::TitleKey(Shared::TRANSACTION_TYPE type) {
  // The WITHDRAW type, for example, gives "account_main_history_withdraw"; a new type therefore
  // needs a string under its own lower-cased name.
  return rt::u16::ToLowerInvariant(rt::Format("account_main_history_{0}", rt::ToString(type)));
}

void Cell_UI_Account_History::SetData(const CellDatas& datas) {
  if (datas.empty()) return;
  if (const Shared::Transaction* transaction = datas.front().TryGet<Shared::Transaction>())
    SetData(*transaction);
}

void Cell_UI_Account_History::SetData(const Shared::Transaction& data) {
  if (eng::Label* title = textTitle.Get())
    title->SetText(Corvel::Util::FoundationPorts::GetString(TitleKey(data.type)));
  if (eng::Label* date = textDate.Get()) date->SetText(data.reg_date.Value());
  eng::Label* cash = textCash.Get();
  if (!cash) return;
  // The sign is written by hand in both branches, so the negative side formats the absolute value:
  // -25 becomes "-" followed by the text for 25. Zero and below take the second branch, where a
  // withdrawal gets its own colour.
  if (data.value > rt::Decimal::Zero) {
    cash->SetColor(plusColor);
    cash->SetText("+" + CashOf(data.value));
  } else {
    cash->SetColor(data.type == Shared::TRANSACTION_TYPE::WITHDRAW ? withdrawColor : minusColor);
    cash->SetText("-" + CashOf(rt::Decimal::Abs(data.value)));
  }
}

// Points a copied row at its own labels. A label field added to the class but not listed here
// would keep its old target, and the copy would write into another row.
void Cell_UI_Account_History::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(textTitle);
  remap.Remap(textDate);
  remap.Remap(textCash);
}

// ---- the history list ---------------------------------------------------------------------

void Controller_UI_Account_Transaction_Scroll_View::Start() {
  Show(_refreshIndicator, false);
}

// Only the cells go; _dataList keeps its transactions, so the rows can be built again without a
// new request.
void Controller_UI_Account_Transaction_Scroll_View::Clear(bool destroy) {
  if (InfinityScrollView* view = ScrollView()) view->ChildClear(destroy);
}

// Rebuilds the cells from _dataList. It adds rows without removing any, so existing cells have to
// be cleared separately.
void Controller_UI_Account_Transaction_Scroll_View::AddChild() {
  InfinityScrollView* view = ScrollView();
  if (!view || view->m_Prefabs.empty()) return;
  // Adding a row can run code that destroys the view, so this handle is tested after each row
  // before the raw pointer is used again.
  const eng::ObjPtr<InfinityScrollView> alive(view);
  // A copy: a row's measuring call may destroy the list, or reload it.
  const std::vector<Shared::Transaction> rows = _dataList;
  const CellAsset row = view->m_Prefabs.front();
  for (const Shared::Transaction& transaction : rows) {
    view->AddChild(row, eng::Rect(), {rt::Box(transaction)});
    if (!alive) return;
  }
  // With a single template there is no footer, and the list ends at its last row.
  if (view->m_Prefabs.size() < 2) return;
  // The footer takes the row template's own rectangle.
  eng::Rect rect;
  // A row is spawned only to read its size and is handed back at once. Without a layout on it, the
  // footer gets the default rectangle.
  if (eng::SceneObject* measure = view->Spawn(row)) {
    if (eng::LayoutRect* layout = eng::LayoutRect::Of(measure)) {
      const eng::Vector2 size = layout->Size();
      rect.width = size.x;
      rect.height = size.y;
    }
    view->Recycle(measure);
  }
  view->AddChild(view->m_Prefabs[1], rect, {});
}

void Controller_UI_Account_Transaction_Scroll_View::BeginRefreshing() {
  if (InfinityScrollView* view = ScrollView()) {
    view->SetScrollingEnabled(false);
    const eng::LayoutRect* content = view->ContentsRectTransform();
    const eng::LayoutRect* viewport = view->ScrollRectTransform();
    const float height = content ? content->SizeDelta().y : 0.0f;
    const float shown = viewport ? viewport->Size().y : 0.0f;
    // The resting position is the scroll end plus the gap: content 1000 high in a viewport of 600
    // with a gap of 130 is held at 530, which leaves 130 free below the last cell for the
    // indicator.
    _stopPos =
        eng::Vector2(content ? content->AnchoredPosition().x : 0.0f, height - shown + _refreshGap);
    // During a drag the position is only remembered; OnEndDrag applies it once the finger is
    // lifted.
    if (!_isDragging) view->HoldPosition(_stopPos);
  }
  Show(_refreshIndicator, true);
  _isRefreshing = true;
}

// Undoes BeginRefreshing. Each path that ends a refresh has to reach this, because scrolling stays
// off until it runs.
void Controller_UI_Account_Transaction_Scroll_View::StopRefreshing() {
  if (InfinityScrollView* view = ScrollView()) {
    view->ReleasePosition();
    view->SetScrollingEnabled(true);
  }
  Show(_refreshIndicator, false);
  _isRefreshing = false;
}

void Controller_UI_Account_Transaction_Scroll_View::OnBeginDrag(eng::PointerEventData& /*data*/) {
  _isDragging = true;
  // A held position would work against the finger, so it is released for the length of the drag.
  if (InfinityScrollView* view = ScrollView()) view->ReleasePosition();
  // The callback is copied before the call, so it stays valid even if it replaces the stored
  // function or destroys this list.
  const std::function<void()> callback = _beginDragScrollCallback;
  if (callback) callback();
}

void Controller_UI_Account_Transaction_Scroll_View::OnDrag(eng::PointerEventData& /*data*/) {}

void Controller_UI_Account_Transaction_Scroll_View::OnEndDrag(eng::PointerEventData& /*data*/) {
  // Cleared first, because BeginRefreshing holds the content only when no drag is in progress.
  _isDragging = false;
  InfinityScrollView* view = ScrollView();
  if (!view) return;
  // The limit is inclusive: with the default offset of 10, a release exactly 10 past the end
  // refreshes. This path returns without the end-drag callback, so one release reports either a
  // refresh or an ordinary end.
  if (view->Overscroll() >= _refreshOffset) {
    BeginRefreshing();
    const std::function<void()> callback = _refreshScrollCallback;
    if (callback) callback();
    return;
  }
  // A short drag during a running refresh had released the content; this puts it back at its
  // resting position.
  if (_isRefreshing) view->HoldPosition(_stopPos);
  const std::function<void()> callback = _endDragScrollCallback;
  if (callback) callback();
}

void Controller_UI_Account_Transaction_Scroll_View::RemapReferences(const eng::ObjectRemap& remap) {
  InfinityScrollViewController::RemapReferences(remap);
  remap.Remap(m_InfinityScrollView);
  remap.Remap(_refreshIndicator);
}

// ---- the wallet ---------------------------------------------------------------------------

void Popup_UI_Wallet::OnEnter() {
  UIKit::UICorvelPopup::OnEnter();
  SetView();
  // Removing before adding keeps a single registration when the popup is entered again without an
  // exit; otherwise one tap would be handled twice.
  RemoveTextLinkCallback(rt::Bind(this, &Popup_UI_Wallet::OnClicked_TextLink));
  AddTextLinkCallback(rt::Bind(this, &Popup_UI_Wallet::OnClicked_TextLink));
  if (_walletObserver && Data::Manager_Client_Info::IsValidInstance())
    Data::Manager_Client_Info::Instance().Info_User_Wallet().RemoveObserver(_walletObserver);
  _walletObserver = std::make_shared<WalletObserver>(eng::ObjPtr<Popup_UI_Wallet>(this));
  Data::Manager_Client_Info::Instance().Info_User_Wallet().AddObserver(_walletObserver);
}

void Popup_UI_Wallet::OnExit() {
  UIKit::UICorvelPopup::OnExit();
  RemoveTextLinkCallback(rt::Bind(this, &Popup_UI_Wallet::OnClicked_TextLink));
  // The manager may already be gone when the popup closes, and then there is no record left to
  // unsubscribe from.
  if (_walletObserver && Data::Manager_Client_Info::IsValidInstance()) {
    Data::Manager_Client_Info::Instance().Info_User_Wallet().RemoveObserver(_walletObserver);
  }
  _walletObserver.reset();
  RemoveToolTip();
}

bool Popup_UI_Wallet::OnBackButton() {
  Remove();
  return UIKit::UICorvelPopup::OnBackButton();
}

// The record passed in serves only as a signal; the amounts are read again from the currency
// record.
void Popup_UI_Wallet::OnChanged(const rt::Ref<Shared::MyWallet>& wallet) {
  (void)wallet;
  SetWithdrawView();
}

void Popup_UI_Wallet::SetAmountInputField(eng::InputField* field) {
  if (!field) return;
  field->SetContentType(eng::InputField::ContentType::IntegerNumber);
  field->SetCharacterValidator(_USD_Validator.Bind());
}

void Popup_UI_Wallet::RemoveToolTip() {
  if (UIBase* tooltip = _toolTipPopup.Get()) tooltip->Remove();
  _toolTipPopup = nullptr;
}

void Popup_UI_Wallet::OnClickBonusCashHelp() {
  RemoveToolTip();
  HelpBox("wallet_bonuscash_popup_title", "wallet_bonuscash_popup_text",
          "wallet_bonuscash_popup_button");
}

void Popup_UI_Wallet::OnClickWithdrawalHelp() {
  RemoveToolTip();
  HelpBox("account_main_withdraw_lock_button", "account_main_withdraw_lock_tooltip", nullptr);
}

void Popup_UI_Wallet::OnClickWalletHelp() {
  RemoveToolTip();
  // The handle is kept so that the next help button, link tap, withdrawal click or exit can close
  // this tip.
  _toolTipPopup = Popup_UI_Tool_Tip::GetUITooltip(
      walletHelpTooltipRoot.Get(),
      Corvel::Util::FoundationPorts::GetString("account_main_withdraw_guide_text"),
      eUILayer::SYSTEM, eng::HorizontalTextAlignment::Center, false, 0.0f, false);
}

void Popup_UI_Wallet::OnClicked_TextLink(::Corvel::UI::Component::eTextLinkType type) {
  UIKit::Manager_Sound::Instance().PlaySound("UI_BUTTON_POSITIVE", 1.0f);
  RemoveToolTip();
  if (type == ::Corvel::UI::Component::eTextLinkType::OpenHelp)
    UIKit::Manager_UI_Popup::GetHelpPopup(helpCategoryKey, helpQuestionKey);
}

// The history request is started and not awaited, so the amounts don't depend on the server's
// answer.
void Popup_UI_Wallet::SetView() {
  eng::task::Forget(SetHistoryView(eng::ObjPtr<Popup_UI_Wallet>(this)));
  SetWithdrawView();
}

void Popup_UI_Wallet::SetWithdrawView() {
  const auto& currency = Data::Manager_Client_Info::Instance().Info_User_Currency();
  // These copies are what CheckAmount and WithdrawalParams work with, so a typed amount is judged
  // by the same figures the labels show.
  _cash = currency.Cash();
  _realCash = currency.RealCash();
  if (eng::Label* label = textCash.Get()) label->SetText(CashOf(_cash));
  if (eng::Label* label = textWithdrawable.Get()) label->SetText(CashOf(_realCash));
  // Puts the buttons back to their idle state. Code that wants the progress button has to show it
  // after this call, as WithdrawalRequest does.
  Show(buttonSubmit, true);
  Show(buttonProgress, false);
  Show(buttonWithdrawalHelp, false);
  if (eng::InputField* field = amountToWithdraw.Get())
    field->SetContentType(eng::InputField::ContentType::IntegerNumber);
}

// The checks run from the lowest bound up, and the first failure decides the key. With 300
// withdrawable, "$250" gives "", "$4" the minimum key and "$400" the over key; exactly 5 and
// exactly 300 pass. Text that does not parse shares the key for zero.
std::string Popup_UI_Wallet::CheckAmount(const std::string& typed, rt::Decimal& amount) const {
  std::string digits = typed;
  // The amount validator may put a "$" in the text, which has to go before parsing.
  std::erase(digits, '$');
  if (!rt::Decimal::TryParse(digits, amount)) return "error_withdrawal_zero_popup_text";
  // Nothing at or below zero is ever sent: the whole-number field admits a minus sign.
  if (amount <= rt::Decimal::Zero) return "error_withdrawal_zero_popup_text";
  if (amount < rt::Decimal(5)) return "error_withdrawal_min_popup_text";
  if (amount > _realCash) return "error_withdrawal_over_popup_text";
  return "";
}

UIParams Popup_UI_Wallet::WithdrawalParams(const rt::Decimal& amount) const {
  UIParams params;
  params[LobbyTab::Account::Popup_UI_Account_Withdrawal::PARAM_CURRENT_BALANCE] = rt::Box(_cash);
  params[LobbyTab::Account::Popup_UI_Account_Withdrawal::PARAM_REQ_WITHDRAWAL] = rt::Box(amount);
  // The bonus is the part of the balance that can't be withdrawn: a balance of 120 with 80
  // withdrawable passes 40.
  params[LobbyTab::Account::Popup_UI_Account_Withdrawal::PARAM_BONUS] = rt::Box(_cash - _realCash);
  return params;
}

void Popup_UI_Wallet::OnClickWithdrawal() {
  RemoveToolTip();
  const std::string typed = amountToWithdraw ? amountToWithdraw->text() : std::string();
  rt::Decimal amount;
  const std::string error = CheckAmount(typed, amount);
  // A rejected amount stops here, before the withdrawal popup is created; the typed text stays in
  // the field.
  if (!error.empty()) {
    UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(error, std::string(), eUILayer::SYSTEM, {}, {},
                                                   true)
        ->Forget();
    return;
  }
  auto paths = App::Path_Outgame_Prefab::Instance();
  if (!paths || !UIManager::IsValidInstance()) return;
  UIParams params = WithdrawalParams(amount);
  auto* popup = UIManager::Instance()->Add<LobbyTab::Account::Popup_UI_Account_Withdrawal>(
      paths->Popup_UI_Account_Withdrawal, eUILayer::BASE, &params);
  if (popup)
    popup->SetListner(std::make_shared<WalletListener>(eng::ObjPtr<Popup_UI_Wallet>(this)));
}

void Popup_UI_Wallet::WithdrawalRequest(bool success) {
  // Has to come first: SetView resets the three buttons, and the lines below then set them for the
  // result.
  SetView();
  Show(buttonProgress, success);
  Show(buttonSubmit, !success);
  Show(buttonWithdrawalHelp, success);
}

// Static, with the popup passed as a handle, so the coroutine can outlive the popup. After the
// wait the handle is tested before any member is touched.
eng::task::Task<void> Popup_UI_Wallet::SetHistoryView(eng::ObjPtr<Popup_UI_Wallet> self) {
  self->_transactionPage = 1;
  self->_historyLoading = true;
  Show(self->_EmptyListContentRoot, true);
  // Rows of an earlier load stay hidden under the placeholder until this page has rows of its own.
  if (Controller_UI_Account_Transaction_Scroll_View* list = self->_HistoryScrollView.Get())
    list->GetSceneObject()->SetActive(false);
  rt::Ref<Shared::History_Transaction> response =
      co_await Wrapper::Instance()->GetHistory_Transaction(1);
  if (!self) co_return;
  self->_historyLoading = false;
  Controller_UI_Account_Transaction_Scroll_View* list = self->_HistoryScrollView.Get();
  // On failure the old rows are destroyed and the list stays hidden, so the placeholder shown at
  // the start remains.
  if (!response || !response->IsSuccess()) {
    if (list) list->Clear(true);
    co_return;
  }
  const std::vector<Shared::Transaction> page(response->transations.begin(),
                                              response->transations.end());
  // A full page is the only hint that more exist: 200 rows allow another request, 199 end the
  // list. When the total is exactly 200, one further request comes back empty and NextPage ends it
  // there.
  self->_isTransactionNext = static_cast<int32_t>(page.size()) == TransactionCountPerPage;
  if (!list) co_return;
  if (page.empty()) {
    list->GetSceneObject()->SetActive(false);
    list->Clear(false);
    co_return;
  }
  Show(self->_EmptyListContentRoot, false);
  list->GetSceneObject()->SetActive(true);
  // Set replaces the rows of any earlier load, whereas NextPage appends with Add.
  list->Set(page);
  list->Clear(false);
  // Reloading builds cells and may destroy the list or the popup, so both are tested before the
  // callbacks are attached.
  const eng::ObjPtr<Controller_UI_Account_Transaction_Scroll_View> alive(list);
  list->ReLoadData(true);
  if (!self || !alive) co_return;
  list->RefreshScrollCallback([self] {
    if (self) self->OnRefreshScroll();
  });
  list->BeginDragScrollCallback([self] {
    if (self) self->OnBeginDragScroll();
  });
  list->EndDragScrollCallback([self] {
    if (self) self->OnEndDragScroll();
  });
}

void Popup_UI_Wallet::OnRefreshScroll() {
  // The list has already switched scrolling off by the time it calls here, so a refused pull must
  // release it.
  if (_isTransactionLoading || !_isTransactionNext) {
    if (Controller_UI_Account_Transaction_Scroll_View* list = _HistoryScrollView.Get())
      list->StopRefreshing();
    return;
  }
  // Set before the coroutine starts, so a second pull finds it and sends no second request.
  _isTransactionLoading = true;
  eng::task::Forget(NextPage(eng::ObjPtr<Popup_UI_Wallet>(this)));
}

eng::task::Task<void> Popup_UI_Wallet::NextPage(eng::ObjPtr<Popup_UI_Wallet> self) {
  rt::Ref<Shared::History_Transaction> response =
      co_await Wrapper::Instance()->GetHistory_Transaction(self->_transactionPage + 1);
  if (!self) co_return;
  // A failed call counts as an empty page: either one ends paging until SetHistoryView finds a
  // full first page again.
  const bool empty = !response || !response->IsSuccess() || response->transations.Count() == 0;
  if (empty) {
    self->_isTransactionNext = false;
  } else {
    const std::vector<Shared::Transaction> page(response->transations.begin(),
                                                response->transations.end());
    if (static_cast<int32_t>(page.size()) < TransactionCountPerPage)
      self->_isTransactionNext = false;
    // The counter moves only after a page with rows has arrived, so it names the last page
    // received.
    self->_transactionPage += 1;
    // Keeps the indicator visible for two seconds even after a quick answer. The loading flag
    // stays set meanwhile, and the popup may close during the wait, hence the second test.
    co_await eng::task::Delay(2.0);
    if (!self) co_return;
    Controller_UI_Account_Transaction_Scroll_View* list = self->_HistoryScrollView.Get();
    if (list) {
      // The hold is released before the rows are added, so the longer content is not pinned to the
      // old resting position.
      list->StopRefreshing();
      list->Add(page);
      list->ReLoadData(false);
      if (!self) co_return;
    }
    self->_isTransactionLoading = false;
    co_return;
  }
  // With nothing to add, the list is released at once, without the delay.
  if (Controller_UI_Account_Transaction_Scroll_View* list = self->_HistoryScrollView.Get())
    list->StopRefreshing();
  self->_isTransactionLoading = false;
}

void Popup_UI_Wallet::RemapReferences(const eng::ObjectRemap& remap) {
  UIKit::UICorvelPopup::RemapReferences(remap);
  remap.Remap(_HistoryScrollView);
  remap.Remap(_EmptyListContentRoot);
  remap.Remap(textCash);
  remap.Remap(textWithdrawable);
  remap.Remap(amountToWithdraw);
  remap.Remap(buttonSubmit);
  remap.Remap(buttonProgress);
  remap.Remap(buttonWithdrawalHelp);
  remap.Remap(walletHelpTooltipRoot);
}

}  // namespace Corvel::UI
