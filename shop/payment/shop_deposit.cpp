/*
 * Carries a deposit through the steps the popups share: purchase-detail records go to the server,
 * and HandleAnswer turns the purchase's answer into client data, sound, boxes and closed popups. A
 * popup passes its values in an AnswerSteps copy and itself as an ObjPtr, so the handling can go
 * on after the popup has gone. Nothing here keeps state between calls; the work goes through the
 * client's singletons. Order matters on success: the answer is applied before the event, the
 * collect effect and the refreshes, and the requester is removed last.
 */
#include "shop/payment/shop_deposit.h"

#include <any>
#include <utility>

#include "appcore/scenes/object_setting_scriptable.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/tasks/forget.h"
#include "foundation/ui/ui_manager.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "services/plugins/plugin_interfaces.h"
#include "services/plugins_provider.h"
#include "shop/payment/popup_ui_shop_binding.h"
#include "shop/payment/popup_ui_shop_card_info.h"
#include "shop/payment/popup_ui_shop_payment.h"
#include "shop/tab/lobby_tab_shop.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"

namespace Corvel::Shop {

namespace shop_deposit {

using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
using Outgame::Process_Outgame;
using Shared::ErrorCode;

// The existence check comes first, so Instance() is only dereferenced when there is an instance.
bool Connected() {
  return Wrapper::IsValidInstance() && Wrapper::Instance()->IsValid();
}

// Does nothing without a UI manager or when no T is open. Only the base layer is searched, so
// boxes on the system layer stay up.
template <class T>
void CloseTopmost() {
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!ui) return;
  if (T* popup = ui->GetUIBase<T>(eUILayer::BASE)) popup->Remove();
}

// A null box completes at once, which lets a refusal still reach its log record and callback when
// no box was made.
eng::task::Task<void> AwaitBox(UIKit::Ok_UI_Message_Box_2* box) {
  if (box) co_await box->GetResultAsync();
}

}  // namespace shop_deposit

// Whether the listener is a component is recorded here, because later a destroyed component could
// not be told from a listener that never was one. The header declares component_ before
// isComponent_, and this initialiser depends on that order.
ShopListenerRef::ShopListenerRef(ILobbyTab_Shop* listener)
    : listener_(listener),
      component_(dynamic_cast<eng::Component*>(listener)),
      isComponent_(component_.IsAlive()) {}

ILobbyTab_Shop* ShopListenerRef::Get() const {
  // listener_ is a raw pointer and would dangle here, so the tracked component decides.
  if (isComponent_ && !component_.IsAlive()) return nullptr;
  return listener_;
}

namespace Deposit {

std::string ErrorName(Shared::ErrorCode code) {
  return rt::ToString(code);
}

std::string WithoutDashes(std::string_view number) {
  std::string sent;
  sent.reserve(number.size());
  for (const char c : number) {
    // Only dashes go: "4111-1111-1111-1111" becomes "4111111111111111", while a space would stay.
    if (c != '-') sent.push_back(c);
  }
  return sent;
}

// The strings are taken by value because the coroutine outlives the caller's temporaries once it
// suspends. With no connection nothing is sent and the result is nullopt, the same as for a lost
// answer.
eng::task::Task<std::optional<std::string>> WriteLog(int32_t productId,
                                                     Shared::PURCHASEDETAIL_TYPE type,
                                                     Shared::PURCHASE_TYPE purchaseType,
                                                     Shared::PURCHASEDETAIL_RESULT result,
                                                     std::string logKey, std::string errorText) {
  if (!shop_deposit::Connected()) co_return std::nullopt;
  const auto answer = co_await shop_deposit::Wrapper::Instance()->Purchase_WriteLog(
      rt::NStr(std::move(logKey)), productId, type, purchaseType, result,
      rt::NStr(std::move(errorText)));
  if (!answer) co_return std::nullopt;
  co_return answer->logKey.Value();
}

// The record goes out with the default SUCCESS result and no key, and the answered key is dropped;
// a step whose key is needed later has to await WriteLog.
void SendLog(int32_t productId, Shared::PURCHASEDETAIL_TYPE type,
             Shared::PURCHASE_TYPE purchaseType) {
  eng::task::Forget(WriteLog(productId, type, purchaseType));
}

eng::task::Task<bool> MayPay(Shared::PURCHASE_TYPE purchaseType, int32_t productId) {
  const bool allowed =
      co_await shop_deposit::Process_Outgame::Instance().CanDepositProcess(purchaseType, productId);
  co_return allowed;
}

void SendPurchaseEvent(int32_t productId, const rt::Decimal& revenue) {
  const auto settings = App::Object_Setting_Scriptable::Instance();
  const std::string currency = settings ? settings->currencyCody : std::string("USD");
  // std::any gives a value back only under its exact type: rt::Decimal for the revenue, int for
  // the id, std::string for the other two.
  const ::Plugins::EventParameters parameters{
      {"af_revenue", std::any(revenue)},
      {"af_currency", std::any(currency)},
      {"af_content_id", std::any(static_cast<int>(productId))},
      {"af_order_id", std::any(std::string())}};
  Plugins::PluginsProvider::Instance()->AddAFEvent("af_purchase", &parameters);
}

void ShowBonusCashInfo() {
  auto* box = UIKit::Manager_UI_Popup::GetMessageBox2_Ok(true, UIKit::TipType::None);
  if (!box) return;
  box->SetTitleLocalizeKey("shop_bonuscash_popup_title");
  box->SetMessageLocalizeKey("shop_bonuscash_popup_text");
  box->SetOkButtonLocalizeKey("shop_bonuscash_popup_button");
}

void ShowErrorKey(const std::string& messageKey) {
  UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(messageKey, "", eUILayer::SYSTEM);
}

void Close(CloseOnBase which) {
  if (which.cardEntry) shop_deposit::CloseTopmost<Popup_UI_Shop_Card_Info>();
  if (which.savedCard) shop_deposit::CloseTopmost<Popup_UI_Shop_Binding>();
  if (which.payment) shop_deposit::CloseTopmost<Popup_UI_Shop_Payment>();
}

// Both a success and a refusal reach onComplete; a lost answer does not, and it writes no
// PURCHASE_END either.
eng::task::Task<void> HandleAnswer(eng::ObjPtr<UIKit::UICorvelPopup> requester,
                                   rt::Ref<Shared::Reward_Product> answer, AnswerSteps steps) {
  using namespace shop_deposit;
  // Lost: the network layer has told the player; nothing else happens.
  if (!answer) {
    if (auto* popup = requester.Get()) popup->Remove();
    co_return;
  }
  if (answer->errorCode == ErrorCode::SUCCESS) {
    UIKit::Manager_Sound::Instance().PlaySound("S_BONUSHIT", 1.0f);
    Data::Manager_Client_Info::Instance().Apply(answer);
    if (steps.sendPurchaseEvent) steps.sendPurchaseEvent();
    if (steps.reserveCollectCurrency) {
      Process_Outgame::ReserveCollectCurrencyProcess(answer->rewards.Items(),
                                                     answer->changedCurrency, answer->changedLevel,
                                                     answer->changeItem, {});
    }
    // This suspends, so the deposit popups stay open until the offers are refreshed, and the
    // listener is looked up only afterwards.
    co_await Process_Outgame::RefreshSpecialOffer();
    if (steps.reserveCollectCurrency) Process_Outgame::RefreshCollect_Cash_Back();
    Close(steps.closeOnSuccess);
    if (ILobbyTab_Shop* listener = steps.listener.Get()) listener->RefreshProduct();
    co_await WriteLog(steps.productId, Shared::PURCHASEDETAIL_TYPE::PURCHASE_END,
                      steps.purchaseType, Shared::PURCHASEDETAIL_RESULT::SUCCESS, steps.logKey);
  } else {
    const ErrorCode code = answer->errorCode;
    // This code has a message of its own; the others get a box built from the code. Either way the
    // record and the callback wait for the box's result.
    if (code == ErrorCode::NOT_FOUND_BRAINTREE_BADREQUEST) {
      co_await AwaitBox(UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(
          std::string("error_popup_frozencard_text"), "", eUILayer::SYSTEM));
    } else {
      co_await AwaitBox(
          UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(code, eUILayer::SYSTEM, {}, {}, true));
    }
    // After these two codes the payment and card entry popups close as well; after other refusals
    // only the requester does.
    if (code == ErrorCode::NOT_FOUND_PRODUCT_ID || code == ErrorCode::EXCEEDED_PURCHASE_LIMIT) {
      co_await Process_Outgame::RefreshSpecialOffer();
      Close({.payment = true, .cardEntry = true});
    }
    co_await WriteLog(steps.productId, Shared::PURCHASEDETAIL_TYPE::PURCHASE_END,
                      steps.purchaseType, Shared::PURCHASEDETAIL_RESULT::FAILURE, steps.logKey,
                      ErrorName(code));
  }
  if (steps.onComplete) steps.onComplete(answer);
  // Looked up again because the popup may have gone during the awaits or in the callback.
  if (auto* popup = requester.Get()) popup->Remove();
}

}  // namespace Deposit

}  // namespace Corvel::Shop
