/*
 * Keeps two replaceable ports in process-wide slots and forwards static calls to whichever port is
 * set when the call starts. Each forwarding call copies the shared pointer first, so Set or a
 * static reset during the call cannot destroy the port it is using. An empty slot is logged as an
 * error and answered with a fixed default. A static reset empties the slots, so Set has to run
 * again after one.
 */
#include "outgame/shop_flow_port.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::Outgame {

namespace shop_flow_port_detail {

std::shared_ptr<IShopFlowPort>& Slot() {
  static std::shared_ptr<IShopFlowPort> port;
  // The reset is registered once, on the first use of the slot. The lambda needs no capture
  // because the port is a static, and it empties the slot without destroying the slot itself.
  static const bool registered = rt::StaticReset::Register([] { port.reset(); });
  (void)registered;
  return port;
}

void Missing(const char* what) {
  eng::Log::Error(std::string("[ShopFlowPort] No shop flows: ") + what);
}

}  // namespace shop_flow_port_detail

// Replaces the earlier port, and a null one empties the slot. The old port lives on while a
// running call still holds its copy.
void ShopFlowPort::Set(std::shared_ptr<IShopFlowPort> port) {
  shop_flow_port_detail::Slot() = std::move(port);
}

// The pointer is borrowed: it stays valid only while the slot or another owner holds the port, so
// it should not be kept across a wait.
IShopFlowPort* ShopFlowPort::Get() {
  return shop_flow_port_detail::Slot().get();
}

bool ShopFlowPort::IsWebViewPayment() {
  // A copy, not a reference to the slot, which keeps the port alive until its answer is back.
  const std::shared_ptr<IShopFlowPort> port = shop_flow_port_detail::Slot();
  if (!port) {
    shop_flow_port_detail::Missing("the payment setting is unknown");
    return false;
  }
  return port->IsWebViewPayment();
}

std::string ShopFlowPort::PaymentUrl() {
  const std::shared_ptr<IShopFlowPort> port = shop_flow_port_detail::Slot();
  if (!port) {
    shop_flow_port_detail::Missing("the payment page is unknown");
    return {};
  }
  return port->PaymentUrl();
}

eng::task::Task<bool> ShopFlowPort::OpenCardPayment(
    std::shared_ptr<const Shared::IProductInfo> product, int32_t bundleId,
    bool reserveCollectCurrency, IShopFlowPort::PurchaseComplete onComplete) {
  // The port is held across the wait: a replaced port finishes the popup it opened.
  const std::shared_ptr<IShopFlowPort> port = shop_flow_port_detail::Slot();
  if (!port) {
    shop_flow_port_detail::Missing("the card payment popup is not opened");
    co_return false;
  }
  // Awaiting here, instead of returning the port's task, keeps this frame and its copy of the port
  // alive until the popup has closed.
  co_return co_await port->OpenCardPayment(std::move(product), bundleId, reserveCollectCurrency,
                                           std::move(onComplete));
}

eng::task::Task<bool> ShopFlowPort::OpenSavedCardPayment(
    SavedCardPurchase purchase, IShopFlowPort::PurchaseComplete onComplete) {
  // Held across the wait as in OpenCardPayment.
  const std::shared_ptr<IShopFlowPort> port = shop_flow_port_detail::Slot();
  if (!port) {
    shop_flow_port_detail::Missing("the saved card popup is not opened");
    co_return false;
  }
  co_return co_await port->OpenSavedCardPayment(std::move(purchase), std::move(onComplete));
}

void ShopFlowPort::RefreshShopTabBanner(Lobby::LobbyTab::ILobbyTab& shopTab, bool useCachedInfo) {
  // The tab is only passed through by reference, so the caller must keep it alive for the call.
  const std::shared_ptr<IShopFlowPort> port = shop_flow_port_detail::Slot();
  if (!port) {
    shop_flow_port_detail::Missing("the shop tab's banner is not reloaded");
    return;
  }
  port->RefreshShopTabBanner(shopTab, useCachedInfo);
}

bool ShopFlowPort::IsTutorialProgressing() {
  const std::shared_ptr<IShopFlowPort> port = shop_flow_port_detail::Slot();
  if (!port) {
    shop_flow_port_detail::Missing("no tutorial is known to run");
    return false;
  }
  return port->IsTutorialProgressing();
}

namespace waiting_ad_port_detail {

// A slot apart from the shop flows' one, so either port can be set or missing without the other.
std::shared_ptr<IWaitingAdPort>& Slot() {
  static std::shared_ptr<IWaitingAdPort> port;
  static const bool registered = rt::StaticReset::Register([] { port.reset(); });
  (void)registered;
  return port;
}

}  // namespace waiting_ad_port_detail

void WaitingAdPort::Set(std::shared_ptr<IWaitingAdPort> port) {
  waiting_ad_port_detail::Slot() = std::move(port);
}

IWaitingAdPort* WaitingAdPort::Get() {
  return waiting_ad_port_detail::Slot().get();
}

eng::task::Task<std::optional<bool>> WaitingAdPort::ShowWaitingAdPopup(int32_t placement) {
  // The port is held across the wait: a replaced port finishes the popup it opened.
  const std::shared_ptr<IWaitingAdPort> port = waiting_ad_port_detail::Slot();
  if (!port) {
    eng::Log::Error("[WaitingAdPort] No shop adverts: the waiting-advert popup is not opened");
    // None is kept apart from false: false is an answer from the port, none means that no popup
    // was shown.
    co_return std::nullopt;
  }
  co_return co_await port->ShowWaitingAdPopup(placement);
}

}  // namespace Corvel::Outgame
