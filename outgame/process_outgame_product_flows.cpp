// The driver's special-product flows: the purchase of a product (a free claim, a card or
// saved-card payment, or the payment page in the web view), the reloads of the product lists
// and the shop banner, and the offer the player turned down.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "appcore/scenes/lobby_tab_type.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "data/info/product_offer_containers.h"
#include "engine/core/log.h"
#include "engine/platform/link_address.h"
#include "engine/runtime/static_reset.h"
#include "engine/sdk/web_view_sdk.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/lobby_menus.h"
#include "lobby/manager_lobby_event.h"
#include "lobby/manager_lobby_event_popup.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/shop_products.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/outgame_flow_steps.h"
#include "outgame/process_outgame.h"
#include "outgame/shop_flow_port.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/popups/view_ui_common_web.h"
#include "ui/kit/widgets/ui_web_view.h"

namespace Corvel::Outgame {

namespace product_flows {

using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
using Client::Network::Block_IndicatorType;
using Shared::ErrorCode;

eng::task::Task<void> ErrorBox(ErrorCode code) {
  auto* box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(code, eUILayer::SYSTEM, {}, {}, true);
  if (box) co_await box->GetResultAsync();
}

// Takes a text key in place of an error code, for failures the server gave no code for or that
// need their own words.
eng::task::Task<void> ErrorKeyBox(std::string key) {
  auto* box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(std::move(key), "", eUILayer::SYSTEM);
  if (box) co_await box->GetResultAsync();
}

// Changes only A to Z and leaves other bytes alone, whatever the locale: "Cancel" and "CANCEL"
// both become "cancel".
std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Whether a message from the page shown at pageUrl may speak for the payment page paymentUrl:
// the same scheme, host and port, read as the web stack reads them, over https (or plain http
// on this device's loopback).
bool IsPaymentOrigin(const std::string& pageUrl, const std::string& paymentUrl) {
  // The payment address is judged first: if it cannot be read or does not meet the scheme rule, no
  // page matches it. Path and query are not compared, so the payment page may move within its own
  // origin, but the same host on another port is refused.
  const std::optional<eng::LinkAddress> expected = eng::ReadLink(paymentUrl);
  if (!expected) return false;
  const bool secure = expected->scheme == "https" ||
                      (expected->scheme == "http" && eng::IsLoopbackLinkHost(expected->host));
  if (!secure) return false;
  const std::optional<eng::LinkAddress> page = eng::ReadLink(pageUrl);
  return page && page->scheme == expected->scheme && page->host == expected->host &&
         page->port == expected->port;
}

// The whole text has to be the number. "42" gives 42, while "42a", " 42", "+42", an empty text and
// "3000000000", which is too large for 32 bits, give nullopt.
std::optional<int32_t> ParseInt32(const std::string& text) {
  int32_t value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (text.empty() || error != std::errc() || end != last) return std::nullopt;
  return value;
}

// What the payment page has told the flow, shared by the page's callbacks and the flow.
struct PageState {
  // Set by the page's load callback. From then on a failing part of the page no longer sets
  // loadFailed.
  bool isLoaded = false;
  // The page could not load (an HTTP error or no page) before it had loaded.
  bool loadFailed = false;
  // True once the page has sent an accepted message. It ends both waits and outranks a failed
  // load.
  bool process = false;
  // The message as the page sent it; the flow lowers its case only to compare it.
  std::string webViewCallbackMsg;
};

// Returns a reference, so the setter writes through it. The first call also registers a reset that
// brings the default back; the second static makes sure this happens once.
double& PaymentPageLoadSeconds() {
  static double seconds = Process_Outgame::kDefaultPaymentPageLoadSeconds;
  static const bool registered =
      rt::StaticReset::Register([] { seconds = Process_Outgame::kDefaultPaymentPageLoadSeconds; });
  (void)registered;
  return seconds;
}

using PageRef = std::shared_ptr<eng::ObjPtr<::UI::Popup::View_UI_Common_Web>>;

// A page that has been destroyed and one that is still there but no longer open count the same.
bool PageClosed(const eng::ObjPtr<::UI::Popup::View_UI_Common_Web>& page) {
  return !page || !page->IsOpened();
}

// Polls once a frame until the page has loaded (untilLoaded) or answered, or is gone. While
// it waits for the load, a page that fails to load, or has not loaded by the clock's
// deadline, is marked loadFailed and ends the wait.
eng::task::Task<void> WaitForPage(std::shared_ptr<PageState> state, PageRef page,
                                  bool untilLoaded) {
  // Not a coroutine itself: the deadline is fixed when the function is called, not when the
  // returned task first runs. For the second wait it is simply the present moment, and the check
  // below ignores it.
  const auto deadline =
      std::chrono::steady_clock::now() +
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(untilLoaded ? PaymentPageLoadSeconds() : 0.0));
  // The check takes over both pointers, so the state and the page handle stay alive for as long as
  // the wait does.
  return eng::task::WaitUntil(
      [state = std::move(state), page = std::move(page), untilLoaded, deadline] {
        // Judged before the result is worked out, so the poll that finds the deadline passed also
        // ends the wait. A page that has loaded, answered or closed by then is not marked as
        // failed.
        if (untilLoaded && !state->isLoaded && !state->process && !PageClosed(*page) &&
            std::chrono::steady_clock::now() >= deadline) {
          state->loadFailed = true;
        }
        // An answer or a closed page ends either wait; loading or failing to load ends only the
        // first.
        return (untilLoaded && (state->isLoaded || state->loadFailed)) || state->process ||
               PageClosed(*page);
      });
}

}  // namespace product_flows

// Chooses between the payment page and the popup road, and starts the chosen flow without waiting.
// The result reaches the caller through onComplete, not through the return. A null product does
// nothing.
void Process_Outgame::OpenSpecialProductPaymentPopup(
    std::shared_ptr<const Shared::IProductInfo> productInfo, int32_t bundleId,
    bool reserveCollectCurrency, PurchaseComplete onComplete) {
  if (!productInfo) return;
  if (ShopFlowPort::IsWebViewPayment()) {
    eng::task::Forget(WebViewPurchase(productInfo->ProductID(), bundleId, reserveCollectCurrency,
                                      std::move(onComplete)));
    return;
  }
  eng::task::Forget(OpenSpecialProductPopup(std::move(productInfo), bundleId,
                                            reserveCollectCurrency, std::move(onComplete)));
}

// Leads one purchase to its road: a free product is claimed directly, a player with a usable saved
// card gets the saved-card payment, the others get the card entry. onComplete is moved into the
// road taken, so it must not be used here afterwards.
eng::task::Task<void> Process_Outgame::OpenSpecialProductPopup(
    std::shared_ptr<const Shared::IProductInfo> productInfo, int32_t bundleId,
    bool reserveCollectCurrency, PurchaseComplete onComplete) {
  using namespace product_flows;
  if (!productInfo) co_return;
  if (productInfo->IsFree()) {
    co_await Instance().RequestFreeProduct(productInfo->ProductID(), bundleId,
                                           reserveCollectCurrency, std::move(onComplete));
    co_return;
  }
  auto ready = co_await Wrapper::Instance()->GetReady_Purchase(
      rt::NStr(std::to_string(productInfo->ProductID())), Block_IndicatorType::Clean);
  if (!ready) co_return;
  bool cardEntry = false;
  switch (ready->errorCode) {
    case ErrorCode::SUCCESS:
      // The card has to be typed in when the answer brings no token for a saved one, or when the
      // dashboard lock is on although a token came.
      cardEntry = ready->token.IsNull() || ready->token.Value().empty() ||
                  Data::Manager_Client_Info::Instance().IsDashBoardLock("BRAINTREE_DIRECT");
      break;
    case ErrorCode::CUSTOMER_PURCHASE_LIMIT: {
      // Without the limit's details there is nothing to fill the message with, so the plain error
      // box stands in.
      if (!ready->purchaseLimit) {
        co_await ErrorBox(ready->errorCode);
        co_return;
      }
      using Util::FoundationPorts;
      const Shared::Limit_Purchase& limit = *ready->purchaseLimit;
      // An initType of 1 or 2 picks its own period text; other values share the third.
      const char* period = limit.initType == 1   ? "responsible_gaming_deposit_popup_date_type1"
                           : limit.initType == 2 ? "responsible_gaming_deposit_popup_date_type2"
                                                 : "responsible_gaming_deposit_popup_date_type3";
      // The message is put together as the general text, an empty line, the line with the limit
      // and what is still available, and the line with the period.
      std::string message =
          FoundationPorts::GetString("responsible_gaming_deposit_popup_text") + "\n\n";
      message += FoundationPorts::GetStringFormat("responsible_gaming_deposit_popup_cash_text",
                                                  limit.limitAmount, limit.availablePayment) +
                 "\n";
      message += FoundationPorts::GetStringFormat("responsible_gaming_deposit_popup_date_text",
                                                  FoundationPorts::GetString(period));
      auto* box = UIKit::Manager_UI_Popup::GetMessageBox2_OkNo(false);
      if (!box) co_return;
      box->SetTitleLocalizeKey("responsible_gaming_deposit_popup_title");
      box->SetMessage(message);
      box->SetOkButtonLocalizeKey("responsible_gaming_deposit_popup_button");
      box->SetNoButtonLocalizeKey("responsible_gaming_deposit_popup_help");
      const UIKit::eBox_UI_Message2_Result answer = co_await box->GetResultAsync();
      // The No button carries the help label, so No opens the help page while Ok only closes the
      // box. No payment starts in either case.
      if (answer == UIKit::eBox_UI_Message2_Result::No) Instance().OpenHelpCS("", "");
      co_return;
    }
    case ErrorCode::NOT_FOUND_BRAINTREE_PURCHASE:
      // Treated like an answer without a token: the player enters a card instead of seeing an
      // error.
      cardEntry = true;
      break;
    default:
      co_await ErrorBox(ready->errorCode);
      co_return;
  }
  if (cardEntry) {
    co_await ShopFlowPort::OpenCardPayment(std::move(productInfo), bundleId, reserveCollectCurrency,
                                           std::move(onComplete));
    co_return;
  }
  SavedCardPurchase saved;
  // The product id comes from the server's answer as text, not from productInfo, and is taken over
  // only if all of it is a number.
  if (const auto parsed = ParseInt32(ready->product_id.Value())) saved.productId = *parsed;
  saved.bundleId = bundleId;
  saved.maskedNumber = ready->maskedNumber.Value();
  saved.cardType = ready->cardType.Value();
  saved.token = ready->token.Value();
  saved.newCash = ready->newCash;
  saved.reserveCollectCurrency = reserveCollectCurrency;
  co_await ShopFlowPort::OpenSavedCardPayment(std::move(saved), std::move(onComplete));
}

// Claims a free product through the card purchase call, with the card texts left blank. The
// answer, accepted or refused, goes to onComplete; a refused cash check or a missing answer ends
// the flow before that.
eng::task::Task<void> Process_Outgame::RequestFreeProduct(int32_t productId, int32_t bundleId,
                                                          bool reserveCollectCurrency,
                                                          PurchaseComplete onComplete) {
  using namespace product_flows;
  if (!co_await Instance().CanUseCashProcess()) co_return;
  const Corvel::Wire::SecretText empty{rt::NStr(std::string())};
  auto response = co_await Wrapper::Instance()->CardPurchase(
      Shared::PURCHASE_TYPE::CARD, empty, empty, empty, empty, productId, bundleId, false);
  if (!response) co_return;
  switch (response->errorCode) {
    case ErrorCode::SUCCESS: {
      UIKit::Manager_Sound::Instance().PlaySound("S_BONUSHIT", 1.0f);
      // Applied first, so the reservation and the reload that follow work on the new balances and
      // items.
      Data::Manager_Client_Info::Instance().Apply(response);
      if (reserveCollectCurrency) {
        ReserveCollectCurrencyProcess(response->rewards.Items(), response->changedCurrency,
                                      response->changedLevel, response->changeItem, {});
      }
      co_await RefreshSpecialOffer();
      // The cash-back refresh goes with the reserved collection only; a caller that collects the
      // reward itself does not get it from here.
      if (reserveCollectCurrency) RefreshCollect_Cash_Back();
      break;
    }
    case ErrorCode::NOT_FOUND_PRODUCT_ID:
    case ErrorCode::EXCEEDED_PURCHASE_LIMIT:
    case ErrorCode::ALREADY_GET_SEQUENTIAL_REWARD:
    case ErrorCode::NOT_FOUND_SEQUENTIAL_ID:
    case ErrorCode::SEQUENTIAL_NOT_COMPLETED:
      // For these codes the product list is reloaded before the box is shown, so an offer that can
      // no longer be claimed does not wait for the player's answer.
      co_await RefreshSpecialOffer();
      co_await ErrorBox(response->errorCode);
      break;
    case ErrorCode::NOT_FOUND_BRAINTREE_BADREQUEST:
      co_await ErrorKeyBox("error_popup_frozencard_text");
      break;
    default:
      co_await ErrorBox(response->errorCode);
      break;
  }
  // Refusals arrive here too, after their box has closed, so the receiver has to look at errorCode
  // before it counts the claim as done.
  if (onComplete) onComplete(response);
}

double Process_Outgame::PaymentPageLoadSeconds() {
  return product_flows::PaymentPageLoadSeconds();
}

void Process_Outgame::SetPaymentPageLoadSeconds(double seconds) {
  // Held at 0.1 seconds or more: 0 or a negative value would put the deadline at or before the
  // start, and the first poll could fail each page still loading.
  product_flows::PaymentPageLoadSeconds() = std::max(seconds, 0.1);
}

// Runs a payment through the web page in a fixed order: reach the server, check that a deposit is
// allowed, prepare the purchase, show the page, wait for its load and then its answer, and let the
// server complete it. onPurchaseComplete gets null when the purchase was cancelled or never got a
// server answer to its completion. Otherwise it gets that answer, which may still carry an error
// code.
eng::task::Task<void> Process_Outgame::WebViewPurchase(int32_t productId, int32_t bundleId,
                                                       bool reserveCollectCurrency,
                                                       PurchaseComplete onPurchaseComplete) {
  using namespace product_flows;
  if (!co_await flow_steps::ServerReachable("WebViewPurchase")) {
    if (onPurchaseComplete) onPurchaseComplete(nullptr);
    co_return;
  }
  // Real money, as on the shop's other deposit roads: nothing is prepared for a player under
  // a cash ban or at a place the location check refuses (or without a location).
  const bool allowed =
      co_await Instance().CanDepositProcess(Shared::PURCHASE_TYPE::PAYPAL, productId);
  if (!allowed) {
    if (onPurchaseComplete) onPurchaseComplete(nullptr);
    co_return;
  }
  auto state = std::make_shared<PageState>();
  // Held by pointer so it can be dropped midway: it has to be gone before a box or the page needs
  // the player's touch.
  auto indicator = std::make_unique<UIKit::Block_Indicator>("WebViewPurchase");
  // Every way this flow ends reaches the opener: a purchase that did not happen is told as
  // the failure it is (no reward), never by silence.
  const std::function<void()> fail = [&onPurchaseComplete] {
    if (onPurchaseComplete) onPurchaseComplete(nullptr);
  };
  auto ready = co_await Wrapper::Instance()->Ready_Paypal_Purchase(Shared::PURCHASE_TYPE::PAYPAL,
                                                                   productId, bundleId);
  if (!ready) {
    indicator.reset();
    fail();
    co_return;
  }
  if (ready->errorCode != ErrorCode::SUCCESS) {
    indicator.reset();
    co_await ErrorBox(ready->errorCode);
    fail();
    co_return;
  }
  // Read before the page opens, because the completion at the end needs it, and by then the player
  // would already have paid on the page.
  const std::optional<int32_t> purchaseId = ParseInt32(ready->purchaseId.Value());
  if (!purchaseId) {
    // Nothing could complete this purchase: the page is not shown.
    indicator.reset();
    eng::Log::Error("Process_Outgame.WebViewPurchase: the purchase id is no number");
    co_await ErrorKeyBox("Unknown_Error");
    fail();
    co_return;
  }
  const std::string paymentUrl = ShopFlowPort::PaymentUrl();
  // The page's messages count only while it shows the payment page's own origin. The
  // callbacks hold the state weakly and reach the page through its liveness handle.
  auto page = std::make_shared<eng::ObjPtr<::UI::Popup::View_UI_Common_Web>>();
  // Once the flow has ended and let go of the state, a late callback finds it gone and does
  // nothing.
  std::weak_ptr<PageState> weakState = state;
  auto* opened = ::UI::Popup::View_UI_Common_Web::Open(
      paymentUrl, {},
      [weakState](const std::string&) {
        if (auto s = weakState.lock()) s->isLoaded = true;
      },
      [weakState, page, paymentUrl](const std::string& message) {
        // The handle is filled only after Open has returned, so a message that comes during Open
        // finds no page and is ignored like one from another page.
        auto s = weakState.lock();
        auto* popup = page->Get();
        auto* view = popup ? popup->_webView.Get() : nullptr;
        auto* web = view ? view->WebView() : nullptr;
        // Compares the address shown at the moment of the message, not the one the page was opened
        // with, as the player may have been led elsewhere in between.
        if (!s || !web || !IsPaymentOrigin(web->CurrentUrl(), paymentUrl)) {
          eng::Log::Error(
              "Process_Outgame.WebViewPurchase: a message from another page is ignored");
          return;
        }
        // The text is stored before the flag that ends the wait, so the flow finds it there when
        // it wakes.
        s->webViewCallbackMsg = message;
        s->process = true;
      },
      [weakState](const std::string&) {
        // Only a page that has not loaded yet fails the purchase: a part of a loaded page
        // that fails (its icon, a picture) leaves the page to the player.
        if (auto s = weakState.lock(); s && !s->isLoaded) s->loadFailed = true;
      });
  if (!opened) {
    eng::Log::Error("Process_Outgame.WebViewPurchase: the payment page cannot be opened");
    indicator.reset();
    fail();
    co_return;
  }
  *page = eng::ObjPtr<::UI::Popup::View_UI_Common_Web>(opened);
  // A page closed before it has loaded or answered ends the purchase as a cancel.
  co_await WaitForPage(state, page, true);
  // From here the player has to be able to use the page, or to read the box if it failed.
  indicator.reset();
  if (state->loadFailed && !state->process) {
    // A page that cannot load, or does not within the deadline, would leave the player
    // before a page that never answers: the purchase ends as the failure it is.
    eng::Log::Error("Process_Outgame.WebViewPurchase: the payment page did not load");
    // The page may already have closed by itself, and its handle is then empty or no longer open.
    if (!PageClosed(*page)) (*page)->Remove();
    if (auto* box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(
            std::string("error_popup_paypal_false_text"), "", eUILayer::SYSTEM)) {
      // Not waited for, so the opener hears of the failure at once and not when the player closes
      // the box.
      box->Forget();
    }
    fail();
    co_return;
  }
  // This wait has no deadline, since the player may take any time to pay. It ends at once if the
  // page answered or closed during the first wait.
  co_await WaitForPage(state, page, false);
  if (!PageClosed(*page)) (*page)->Remove();
  // Closed without an answer: the player chose to leave, so no box is shown.
  if (!state->process) {
    if (onPurchaseComplete) onPurchaseComplete(nullptr);
    co_return;
  }
  // Compared in lower case, so "SUCCESS" and "Success" are the same word. Spaces are not cut off,
  // and a word with one added is unknown.
  const std::string word = Lower(state->webViewCallbackMsg);
  if (word == "cancel") {
    if (auto* box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(
            std::string("error_popup_paypal_false_text"), "", eUILayer::SYSTEM)) {
      box->Forget();
    }
    if (onPurchaseComplete) onPurchaseComplete(nullptr);
    co_return;
  }
  if (word == "error") {
    if (auto* box = UIKit::Manager_UI_Popup::GetMessageBox2_Ok(true, UIKit::TipType::None)) {
      box->SetTitleLocalizeKey("error_popup_title");
      // Shows the text with the page's own word behind it in brackets, in the case the page used.
      box->SetMessage(rt::Format("{0}({1})",
                                 Util::FoundationPorts::GetString("error_popup_paypal_false_text"),
                                 state->webViewCallbackMsg));
      box->Forget();
    }
    if (onPurchaseComplete) onPurchaseComplete(nullptr);
    co_return;
  }
  if (word != "success") {
    // Only the length of a word the page may have made up reaches the log.
    eng::Log::Error("Process_Outgame.WebViewPurchase: the page's answer of " +
                    std::to_string(word.size()) + " characters is no known word");
    fail();
    co_return;
  }
  rt::Ref<Shared::Reward_Product> response;
  {
    // A fresh indicator, as the first was dropped when the page had loaded. It goes with this
    // scope, before an error box can open.
    UIKit::Block_Indicator completing("WebViewPurchase");
    // Sends the id from the server's own preparation. The page's message only decides whether this
    // call is made; nothing in it is passed on.
    response =
        co_await Wrapper::Instance()->PayPalPurchase(Shared::PURCHASE_TYPE::PAYPAL, *purchaseId);
  }
  if (!response) {
    fail();
    co_return;
  }
  if (response->errorCode != ErrorCode::SUCCESS) {
    co_await ErrorBox(response->errorCode);
    // These two codes concern the product itself, so the product list is reloaded; for the others
    // it stays as it is. The opener gets the refused answer afterwards.
    if (response->errorCode == ErrorCode::NOT_FOUND_PRODUCT_ID ||
        response->errorCode == ErrorCode::EXCEEDED_PURCHASE_LIMIT) {
      co_await RefreshSpecialOffer();
    }
    if (onPurchaseComplete) onPurchaseComplete(response);
    co_return;
  }
  {
    // Covers the applying, the reservation and the reload, and is gone before the opener is told.
    UIKit::Block_Indicator applying("WebViewPurchase");
    Data::Manager_Client_Info::Instance().Apply(response);
    eng::Log::Info("Apply Reward Complete");
    if (reserveCollectCurrency) {
      // The reward is queued here, not shown; without the reservation, showing it is left to the
      // opener, who gets the same answer.
      ReserveCollectCurrencyProcess(response->rewards.Items(), response->changedCurrency,
                                    response->changedLevel, response->changeItem, {});
    }
    eng::Log::Info("Collect Currency Process Complete");
    co_await RefreshSpecialOffer();
    if (reserveCollectCurrency) RefreshCollect_Cash_Back();
  }
  if (onPurchaseComplete) onPurchaseComplete(response);
}

// Reloads the special products and brings the lobby events and the shop banner in line with them.
// A failed reload shows no box and leaves the lists as they were.
eng::task::Task<void> Process_Outgame::RefreshSpecialOffer() {
  using namespace product_flows;
  auto response = co_await Wrapper::Instance()->GetSpecialProductList(Block_IndicatorType::Default);
  if (!response || response->errorCode != ErrorCode::SUCCESS) co_return;
  Data::Manager_Client_Info::Instance().Apply(response);
  LobbyEvent::Manager_Lobby_Event::Instance().Refresh(true, {});
  // The list has just been applied, so the banner can be drawn from the held data without another
  // request.
  RefreshShopTabBanner(true);
}

// The same reload as RefreshSpecialOffer, but the shop tab's banner is left alone.
eng::task::Task<void> Process_Outgame::RefreshProduct_Shop() {
  using namespace product_flows;
  auto response = co_await Wrapper::Instance()->GetSpecialProductList(Block_IndicatorType::Default);
  if (!response || response->errorCode != ErrorCode::SUCCESS) co_return;
  Data::Manager_Client_Info::Instance().Apply(response);
  LobbyEvent::Manager_Lobby_Event::Instance().Refresh(true, {});
}

void Process_Outgame::RefreshShopTabBanner(bool useCachedInfo) {
  // The instance is checked before it is asked for, so a call while there is no UI manager ends
  // quietly, as does one while the lobby tabs are not on the base layer.
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  auto* tabs = ui ? ui->GetUIBase<Lobby::Container_UI_Lobby_Tab>(eUILayer::BASE) : nullptr;
  if (!tabs) return;
  if (auto* shop = tabs->FindTab(Lobby::eLobbyTabType::Shop)) {
    ShopFlowPort::RefreshShopTabBanner(*shop, useCachedInfo);
  }
}

// Takes a declined offer out of the held products without waiting for the server's reply. Nothing
// puts it back here if the request fails.
void Process_Outgame::ProductDenyPopUp(int32_t productId) {
  using namespace product_flows;
  // The offer goes at once, whatever the server says.
  eng::task::Forget(Wrapper::Instance()->ProductDenyPopUp(productId));
  if (const auto& products =
          Data::Manager_Client_Info::Instance().Container_Special_Product_Info()) {
    products->Remove(productId);
  }
}

// Queues the payment popup with all it needs to run later. raiseEventFirst puts it at the head of
// the queue, ahead of what already waits; otherwise it takes its turn.
void Process_Outgame::Popup_Reserve_Special_Product_Payment(
    std::shared_ptr<Data::Info_Special_Product> productInfo, int32_t bundleId,
    PurchaseComplete onComplete, bool raiseEventFirst) {
  if (!productInfo) return;
  auto payment = std::make_shared<Event::Popup_Reserve_Special_Product_Payment>();
  payment->ProductInfo = std::move(productInfo);
  payment->OnComplete = std::move(onComplete);
  payment->BundleId = bundleId;
  auto* events = Event::Manager_Event::Instance();
  if (!events) return;
  if (raiseEventFirst) {
    events->RaiseEventFirst(std::move(payment));
  } else {
    events->RaiseEvent(std::move(payment));
  }
}

// For callers that hold the product record: only its id goes on to the flow above. A null product
// ends here, and onComplete is not called.
eng::task::Task<void> Process_Outgame::WebViewPurchase(
    std::shared_ptr<Data::Info_Special_Product> productInfo, int32_t bundleId,
    bool reserveCollectCurrency, PurchaseComplete onComplete) {
  if (!productInfo) co_return;
  co_await Instance().WebViewPurchase(productInfo->product_id, bundleId, reserveCollectCurrency,
                                      std::move(onComplete));
}

eng::task::Task<void> Process_Outgame::OpenSpecialProductPopup(
    std::shared_ptr<Data::Info_Special_Product> productInfo, int32_t bundleId,
    bool reserveCollectCurrency, PurchaseComplete onComplete) {
  if (!productInfo) co_return;
  // The change of pointer type selects the overload for IProductInfo. Passing productInfo on as it
  // is would choose this same overload and call it without end.
  std::shared_ptr<const Shared::IProductInfo> product = std::move(productInfo);
  co_await Instance().OpenSpecialProductPopup(std::move(product), bundleId, reserveCollectCurrency,
                                              std::move(onComplete));
}

// Keeps the offer back while a tutorial runs and until the player's step is past T2_END; T2_END
// itself is still too early.
void Process_Outgame::Popup_Reserve_Special_ProductOpenAfterEvent_End_Game() {
  if (ShopFlowPort::IsTutorialProgressing()) return;
  const auto step = Data::Manager_Client_Info::Instance().Info_User_Tutorial().Get();
  if (static_cast<int32_t>(step) <= static_cast<int32_t>(Shared::TutorialStep::T2_END)) return;
  ReserveSecretPackProduct();
}

// Reserves the first secret pack of the list and returns whether there was one. Further packs are
// not looked at, so the order of the list decides which is offered.
bool Process_Outgame::ReserveSecretPackProduct() {
  const auto& products = Data::Manager_Client_Info::Instance().Container_Special_Product_Info();
  const auto packs =
      products ? products->GetProductList(Shared::PRODUCT_TYPE::SECRET_PACK) : nullptr;
  // Covers a container that is not loaded, a list without packs and an empty first entry alike.
  if (!packs || packs->empty() || !packs->front()) return false;
  const auto& pack = packs->front();
  // The lobby's special-product reservation: the popup of the pack's picture, behind what waits.
  LobbyEvent::Manager_Lobby_Event_Popup::Instance().Popup_Reserve_Special_ProductEvent(
      pack->product_id, pack->image_name.IsNull() ? std::string() : pack->image_name.Value(),
      pack->popup_cooltime_min, false, false);
  return true;
}

}  // namespace Corvel::Outgame
