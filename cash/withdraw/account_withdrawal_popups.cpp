/*
 * Runs the two withdrawal popups that follow one another. The summary popup reads its figures from
 * the UI parameters, asks the server to ready the withdrawal, and passes the answer on as
 * parameters of the transaction popup. That popup merges the purchases into rows, picks a card or
 * PayPal view and sends the final request. Both requests run as detached tasks holding a weak
 * handle, so after each await the handle is checked before any member is touched. The listener is
 * handed from the first popup to the second and hears of an answered final request.
 */
#include "cash/withdraw/account_withdrawal_popups.h"

#include <map>
#include <memory>
#include <string>

#include "appcore/scenes/object_setting_scriptable.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "cash/withdraw/step_ui_withdraw_withdraw.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/runtime/format.h"
#include "engine/runtime/mail_address.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "services/manager_analytics.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"

namespace Corvel::UI::LobbyTab::Account {

namespace account_withdrawal_detail {

using Ports = Corvel::Util::FoundationPorts;
using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;

std::string Cash(const rt::Decimal& amount) {
  return Corvel::Util::Extension::ToCashText(amount, true);
}

// Labels are held by handles that may be empty, so a missing label is skipped here and callers
// write without checking.
void Write(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (eng::Label* target = label.Get()) target->SetText(text);
}

}  // namespace account_withdrawal_detail

using namespace account_withdrawal_detail;

// ---- purchase rows ------------------------------------------------------------------------

std::string Cell_UI_Account_Transaction::CardIconKey(Shared::CREDITCARD_TYPE type) {
  switch (type) {
    case Shared::CREDITCARD_TYPE::AmericanExpress:
      return "Common_Card_Icon_4";
    case Shared::CREDITCARD_TYPE::MasterCard:
      return "Common_Card_Icon_3";
    case Shared::CREDITCARD_TYPE::Visa:
      return "Common_Card_Icon_2";
    // Each card type without a case of its own shares this icon.
    default:
      return "Common_Card_Icon_1";
  }
}

void Cell_UI_Account_Transaction::SetData(const CellDatas& datas) {
  if (datas.empty()) return;
  if (const Shared::Info_Purchase* purchase = datas.front().TryGet<Shared::Info_Purchase>())
    SetData(*purchase);
}

void Cell_UI_Account_Transaction::SetData(const Shared::Info_Purchase& data) {
  _iconKey = CardIconKey(data.cardType);
  Write(textAmount, rt::Format("${0}", data.amount.ToString()));
  // A pay type of _NONE means a card purchase, identified by its end number; other types are
  // identified by the email. Popup_UI_Account_Transaction::Setup makes the same split when it
  // builds its merge keys, so the two must change together.
  if (data.payType == Shared::PURCHASE_TYPE::_NONE) {
    Write(textCardInfo, Ports::GetStringFormat("account_withdraw_method_popup_cardnumber",
                                               data.endNumber.Value()));
  } else {
    Write(textCardInfo, data.email.Value());
  }
}

void Cell_UI_Account_Transaction::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(textCardInfo);
  remap.Remap(textAmount);
  remap.Remap(imgCardCompany);
}

void Controller_UI_Account_Card_Scroll_View::Add(const std::vector<Shared::Info_Purchase>& list) {
  // Appends to the data alone; rows already on screen do not change until the list is rebuilt.
  _dataList.insert(_dataList.end(), list.begin(), list.end());
}

void Controller_UI_Account_Card_Scroll_View::Clear(bool destroy) {
  // Removes cells but keeps _dataList, which is why Init can set the new data first and clear the
  // old rows afterwards.
  if (InfinityScrollView* view = ScrollView()) view->ChildClear(destroy);
}

void Controller_UI_Account_Card_Scroll_View::AddChild() {
  InfinityScrollView* view = ScrollView();
  if (!view || view->m_Prefabs.empty()) return;
  // Taken before any row is made, because adding a row can destroy the view and the loop needs a
  // way to notice.
  const eng::ObjPtr<InfinityScrollView> alive(view);
  const CellAsset row = view->m_Prefabs.front();
  // The template's own rectangle, for the last row.
  eng::Rect last;
  // One cell is spawned just to read its size and goes straight back to the pool. If it cannot be
  // spawned or has no layout, the last row gets an empty rectangle like the others.
  if (eng::SceneObject* measure = view->Spawn(row)) {
    if (eng::LayoutRect* layout = eng::LayoutRect::Of(measure)) {
      const eng::Vector2 size = layout->Size();
      last.width = size.x;
      last.height = size.y;
    }
    view->Recycle(measure);
  }
  // A copy: a row's measuring call may destroy the list, or reload it.
  const std::vector<Shared::Info_Purchase> rows = _dataList;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // With three rows, i = 0 and i = 1 pass an empty rectangle and i = 2 passes the measured one.
    // A single row counts as the last.
    view->AddChild(row, i + 1 == rows.size() ? last : eng::Rect(), {rt::Box(rows[i])});
    // The raw view pointer may dangle once the handle is empty, so the loop stops before using it
    // again.
    if (!alive) return;
  }
}

void Controller_UI_Account_Card_Scroll_View::RemapReferences(const eng::ObjectRemap& remap) {
  InfinityScrollViewController::RemapReferences(remap);
  remap.Remap(m_InfinityScrollView);
}

// ---- the summary --------------------------------------------------------------------------

void Popup_UI_Account_Withdrawal::OnEnter() {
  UIKit::UICorvelPopup::OnEnter();
  Setup();
}

void Popup_UI_Account_Withdrawal::Setup() {
  _cash = GetParam<rt::Decimal>(PARAM_CURRENT_BALANCE);
  _withdrawal = GetParam<rt::Decimal>(PARAM_REQ_WITHDRAWAL);
  _bonus = GetParam<rt::Decimal>(PARAM_BONUS);
  Write(textCash, Cash(_cash));
  Write(textReqWithdrawal, "-" + Cash(_withdrawal));
  Write(textBonusCash, "-" + Cash(_bonus));
  // A cash balance of 100 with a withdrawal of 30 and a bonus of 5 leaves 65. The result is not
  // clamped, so larger deductions would show a negative balance.
  Write(textBalance, Cash(_cash - _withdrawal - _bonus));
}

void Popup_UI_Account_Withdrawal::OnClickNext() {
  if (_requesting) return;  // the ready call is not sent twice
  _requesting = true;
  // The task can outlive the popup, so it receives a handle to check instead of a bare pointer.
  eng::task::Forget(OpenAccountTransactionPopup(eng::ObjPtr<Popup_UI_Account_Withdrawal>(this)));
}

eng::task::Task<void> Popup_UI_Account_Withdrawal::OpenAccountTransactionPopup(
    eng::ObjPtr<Popup_UI_Account_Withdrawal> self) {
  // The amount is read from the popup before the wait begins, when the popup is still known to
  // exist.
  rt::Ref<Shared::Ready_Withdrawal> response =
      co_await Wrapper::Instance()->Ready_Withdrawal(self->_withdrawal, rt::Decimal::Zero);
  if (!self) co_return;
  // Cleared before the answer is examined, so that a lost or refused answer leaves Next usable
  // again.
  self->_requesting = false;
  if (!response) co_return;
  if (!response->IsSuccess()) {
    // Nothing was readied: the player is told why, and nothing more is sent.
    UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(response->errorCode, eUILayer::SYSTEM, {}, {},
                                                   true);
    co_return;
  }
  auto paths = App::Path_Outgame_Prefab::Instance();
  if (!paths || !UIManager::IsValidInstance()) co_return;
  UIParams params;
  // Setup of the next popup reads these values back by type, so each boxed type here must match
  // its GetParam call there.
  params[Popup_UI_Account_Transaction::PARAM_WITHDRAWAL_ID] =
      rt::Box(response->withdrawalReferenceID);
  params[Popup_UI_Account_Transaction::PARAM_PAYPAL_AMOUNT] = rt::Box(response->remainAmount);
  params[Popup_UI_Account_Transaction::PARAM_PURCHASE_INFOS] =
      rt::Box(std::make_shared<rt::NList<Shared::Info_Purchase>>(response->purchaseInfos));
  params[Popup_UI_Account_Transaction::PARAM_REQ_WITHDRAWAL] = rt::Box(self->_withdrawal);
  params[Popup_UI_Account_Transaction::PARAM_FEE] =
      rt::Box(AnsweredFee(*response, self->_withdrawal));
  auto* popup = UIManager::Instance()->Add<Popup_UI_Account_Transaction>(
      paths->Popup_UI_Account_Transaction, eUILayer::BASE, &params);
  // Opening a popup may run code that closes this one, hence the second check of self. The
  // listener arrives only after Add has returned, so the new popup's Setup must not depend on it.
  if (popup && self) popup->SetListner(self->_listener);
}

rt::Decimal Popup_UI_Account_Withdrawal::AnsweredFee(const Shared::Ready_Withdrawal& ready,
                                                     const rt::Decimal& requested) {
  // The wire's decimal has no null: a server that computes no fee leaves it 0.
  if (ready.fee > rt::Decimal::Zero) return ready.fee;
  // Reached for a fee of zero or below. An answered fee of 2.50 is used as it is, while 0 is
  // replaced by the fee computed from the requested amount.
  return ::UI::Popup::Withdraw::Step_UI_Withdraw_Withdraw::GetProcessingFee(requested);
}

void Popup_UI_Account_Withdrawal::RemapReferences(const eng::ObjectRemap& remap) {
  UIKit::UICorvelPopup::RemapReferences(remap);
  remap.Remap(textCash);
  remap.Remap(textReqWithdrawal);
  remap.Remap(textBonusCash);
  remap.Remap(textBalance);
}

// ---- the transaction ----------------------------------------------------------------------

void Popup_UI_Account_Transaction::OnEnter() {
  UIKit::UICorvelPopup::OnEnter();
  Setup();
}

void Popup_UI_Account_Transaction::Setup() {
  _withdrawal_Id = GetParam<int64_t>(PARAM_WITHDRAWAL_ID);
  _paypalRemainAmount = GetParam<rt::Decimal>(PARAM_PAYPAL_AMOUNT);
  _reqWithdrawal = GetParam<rt::Decimal>(PARAM_REQ_WITHDRAWAL);
  _fee = GetParam<rt::Decimal>(PARAM_FEE);
  const auto listed =
      GetParam<std::shared_ptr<rt::NList<Shared::Info_Purchase>>>(PARAM_PURCHASE_INFOS);
  // A missing list is treated as an empty one, which gives no rows and total refunds of zero.
  const rt::NList<Shared::Info_Purchase> received =
      listed ? *listed : rt::NList<Shared::Info_Purchase>();
  // Must happen before Init, because SetDetails may fill the address again from the label.
  _email.clear();
  // One row per card (by its last digits) or account (by its address), amounts added up.
  _purchaseInfos.clear();
  // Maps a key to an index in _purchaseInfos. Indexes stay valid when push_back reallocates the
  // vector, which pointers to its elements would not.
  std::map<std::string, std::size_t> byKey;
  for (const Shared::Info_Purchase& purchase : received) {
    const rt::NStr& keyText =
        purchase.payType != Shared::PURCHASE_TYPE::_NONE ? purchase.email : purchase.endNumber;
    // The prefix keeps the two kinds apart, so an email text equal to a card's end number cannot
    // merge with it.
    const std::string key =
        (purchase.payType != Shared::PURCHASE_TYPE::_NONE ? "e:" : "c:") + keyText.Value();
    const auto found = byKey.find(key);
    if (found == byKey.end()) {
      byKey.emplace(key, _purchaseInfos.size());
      // The first purchase of a key fixes the row's position, card type and other fields; later
      // ones add just their amount. Card 1234 for 10, an account for 5 and card 1234 for 7 become
      // two rows, 17 and 5, in that order.
      _purchaseInfos.push_back(purchase);
    } else {
      _purchaseInfos[found->second].amount += purchase.amount;
    }
  }
  Init();
}

void Popup_UI_Account_Transaction::Init() {
  if (Controller_UI_Account_Card_Scroll_View* list = _Info_PurchaseScrollView.Get()) {
    // Rebuilding the rows can destroy this popup, so the handle is tested before the members below
    // are used.
    const eng::ObjPtr<Popup_UI_Account_Transaction> self(this);
    // The data has to be in place before the reload, since the rows are built from it. Old rows go
    // back to the pool between the two steps.
    list->Set(_purchaseInfos);
    list->Clear(false);
    list->ReLoadData(true);
    if (!self) return;
  }
  // The remaining amount decides the view for the whole popup: anything above zero asks for a
  // PayPal address, exactly zero shows the card summary. The status also decides later whether the
  // address is checked.
  _Status =
      _paypalRemainAmount > rt::Decimal::Zero ? Info_PurchaseType::Paypal : Info_PurchaseType::Card;
  if (eng::SceneObject* summary = goSummary.Get())
    summary->SetActive(_Status == Info_PurchaseType::Card);
  if (eng::SceneObject* paypal = goPaypal.Get())
    paypal->SetActive(_Status == Info_PurchaseType::Paypal);
  SetDetails();
}

void Popup_UI_Account_Transaction::SetDetails() {
  const rt::Decimal& fee = _fee;
  if (_Status == Info_PurchaseType::Paypal) {
    // One label holds several figures separated by line breaks, so their order and number must fit
    // the layout around the label.
    Write(textPaypalNumbers, Cash(fee) + "\n" + rt::Format("#{0}", _withdrawal_Id) + "\n");
    // For a request of 100 with refunds of 60 and a fee of 4 this shows 36. The figure is derived
    // here; _paypalRemainAmount serves only to choose the view.
    Write(textLeftToWithdraw, Cash(_reqWithdrawal - GetTotalRefunds() - fee));
    // Takes over whatever the label already shows, so a confirm without any typing checks that
    // text.
    if (eng::Label* label = textPaypalEmail.Get()) _email = label->Text();
  } else {
    Write(textSummaryNumbers, Cash(_reqWithdrawal) + "\n" + Cash(fee) + "\n" +
                                  Cash(_reqWithdrawal - fee) + "\n" +
                                  rt::Format(" #{0}", _withdrawal_Id) + "\n");
  }
}

rt::Decimal Popup_UI_Account_Transaction::GetTotalRefunds() const {
  rt::Decimal total;
  // Summing the merged rows gives the same total as the received list, because merging adds
  // amounts and drops none.
  for (const Shared::Info_Purchase& purchase : _purchaseInfos) total += purchase.amount;
  return total;
}

bool Popup_UI_Account_Transaction::IsValidEmail() const {
  if (_Status == Info_PurchaseType::Card) return true;
  rt::MailAddress parsed;
  // Parsing alone is not enough: the parsed address must equal the whole input, so text with a
  // display name around the address is refused.
  return rt::MailAddress::TryParse(_email, parsed) && parsed.Address() == _email;
}

void Popup_UI_Account_Transaction::OnValueChangedEmail(const std::string& text) {
  if (eng::Label* label = textPaypalEmail.Get()) label->SetWordWrapping(true);
  _email = text;
}

void Popup_UI_Account_Transaction::OnEndEditEmail(const std::string& text, int reason) {
  (void)reason;
  OnValueChangedEmail(text);
}

void Popup_UI_Account_Transaction::OnClickConfirm() {
  // Clears the message of the previous attempt first, so a corrected address does not keep an old
  // error on screen. An empty and a malformed address then get different messages.
  RemoveTooltip();
  if (_Status == Info_PurchaseType::Card) {
    StartRequest();
  } else if (_email.empty()) {
    ShowEmailTooltip("account_withdraw_method_popup_paypal_01_error");
  } else if (IsValidEmail()) {
    StartRequest();
  } else {
    ShowEmailTooltip("account_withdraw_method_popup_paypal_02_error");
  }
}

void Popup_UI_Account_Transaction::StartRequest() {
  if (_requesting) return;  // one request at a time, never repeated by itself
  _requesting = true;
  eng::task::Forget(RequestWithdraw(eng::ObjPtr<Popup_UI_Account_Transaction>(this)));
}

eng::task::Task<void> Popup_UI_Account_Transaction::RequestWithdraw(
    eng::ObjPtr<Popup_UI_Account_Transaction> self) {
  rt::Ref<Shared::Result_Withdrawal> response = co_await Wrapper::Instance()->WithdrawalProcess(
      self->_withdrawal_Id, Shared::WITHDRAWAL_TYPE::_NONE, rt::NStr(std::string()),
      rt::NStr(self->_email));
  if (!self) co_return;
  self->_requesting = false;
  // Without an answer the outcome is unknown, so the listener is not told anything and the popup
  // stays open.
  if (!response) co_return;
  // Copied out while the popup is alive, because Remove below may destroy it and self is not used
  // after that.
  const std::shared_ptr<IWithdrawal> listener = self->_listener;
  if (response->IsSuccess()) {
    // The new currency values are applied before the listener is called, so it can already read
    // them.
    Data::Manager_Client_Info::Instance().Apply(response->infoCurrency);
    self->Remove();
    if (UIManager::IsValidInstance()) {
      // The cast makes sure that just a withdrawal summary is closed; another popup found at that
      // place stays open.
      if (auto* summary = dynamic_cast<Popup_UI_Account_Withdrawal*>(
              UIManager::Instance()->GetLast(eUILayer::BASE))) {
        summary->Remove();
      }
    }
    UIKit::Manager_UI_Popup::GetMessageBox2_Ok(true, UIKit::TipType::None)
        ->SetTitleLocalizeKey("account_withdraw_apply_popup_title")
        .SetMessageLocalizeKey("account_withdraw_apply_popup_text")
        .SetOkButtonLocalizeKey("account_withdraw_apply_popup_button")
        .Forget();
    if (listener) listener->WithdrawalRequest(true);
    co_return;
  }
  // On a refusal this popup stays open with _requesting already false, so the player can edit the
  // address and confirm again.
  UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(std::string("error_popup_invalid_paypal_text"),
                                                 std::string(), eUILayer::SYSTEM, {}, {}, true)
      ->Forget();
  if (listener) listener->WithdrawalRequest(false);
}

void Popup_UI_Account_Transaction::ShowEmailTooltip(const std::string& key) {
  // Outlives the tooltip itself: RemoveTooltip does not reset this key.
  _lastTooltipKey = key;
  _tooltip = Popup_UI_Tool_Tip::GetUITooltip(paypalEmailToolTipRoot.Get(), Ports::GetString(key),
                                             eUILayer::SYSTEM, eng::HorizontalTextAlignment::Center,
                                             false, 0.0f, false);
}

void Popup_UI_Account_Transaction::RemoveTooltip() {
  // The tooltip may have closed by itself, in which case the handle is empty and there is nothing
  // to remove.
  if (UIBase* tooltip = _tooltip.Get()) tooltip->Remove();
  _tooltip = nullptr;
}

void Popup_UI_Account_Transaction::Remove() {
  // The tooltip is opened on the SYSTEM layer while this popup is on BASE, so it is taken down
  // explicitly along with the popup.
  RemoveTooltip();
  UIKit::UICorvelPopup::Remove();
}

std::vector<std::pair<std::string, std::string>>
Popup_UI_Account_Transaction::TransactionEventParameters() const {
  const auto settings = App::Object_Setting_Scriptable::Instance();
  const std::string id = std::to_string(_withdrawal_Id);
  // Refunds of 17 are reported as a revenue of -17. Without settings the currency is sent as an
  // empty string.
  return {{"af_revenue", (-GetTotalRefunds()).ToString()},
          {"af_currency", settings ? settings->currencyCody : std::string()},
          {"af_content_id", id},
          {"af_order_id", id},
          {"af_receipt_id", id}};
}

void Popup_UI_Account_Transaction::SendTransactionEvent() {
  Plugins::AnalyticsParameters parameters;
  // The returned vector lives until the loop ends, so its values can be moved out instead of
  // copied.
  for (auto& [key, value] : TransactionEventParameters())
    parameters.emplace_back(key, std::move(value));
  Plugins::Manager_Analytics::LogAttributionEvent("af_purchase", std::move(parameters));
}

void Popup_UI_Account_Transaction::RemapReferences(const eng::ObjectRemap& remap) {
  // The base class remaps its own handles first. _tooltip is left out because it refers to
  // something opened at run time; a new handle to one of the popup's own objects needs a line
  // here.
  UIKit::UICorvelPopup::RemapReferences(remap);
  remap.Remap(_Info_PurchaseScrollView);
  remap.Remap(goSummary);
  remap.Remap(goPaypal);
  remap.Remap(textSummaryNumbers);
  remap.Remap(textPaypalNumbers);
  remap.Remap(textLeftToWithdraw);
  remap.Remap(paypalEmailToolTipRoot);
  remap.Remap(textPaypalEmail);
}

}  // namespace Corvel::UI::LobbyTab::Account
