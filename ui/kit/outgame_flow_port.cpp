/*
 * Forwards the kit's requests to the installed port, or falls back to a default when none is set.
 * Set and Get work on the slot directly, while each forwarding call first takes its own shared
 * reference, so the port outlives a Set made during the call.
 */
#include "ui/kit/outgame_flow_port.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::UIKit {

namespace outgame_flow_port_detail {

std::shared_ptr<IOutgameFlowPort>& Slot() {
  static std::shared_ptr<IOutgameFlowPort> port;
  // The static initialiser runs once, so repeated calls to Slot add no further reset handlers.
  static const bool registered = rt::StaticReset::Register([] { port.reset(); });
  (void)registered;
  return port;
}

}  // namespace outgame_flow_port_detail

void OutgameFlowPort::Set(std::shared_ptr<IOutgameFlowPort> port) {
  outgame_flow_port_detail::Slot() = std::move(port);
}

IOutgameFlowPort* OutgameFlowPort::Get() {
  return outgame_flow_port_detail::Slot().get();
}

eng::task::Task<bool> OutgameFlowPort::CanGetRewardProcess(
    std::vector<Shared::ItemTypeValue> rewards) {
  // The port is held across the wait: a replaced port finishes the check it began.
  const std::shared_ptr<IOutgameFlowPort> port = outgame_flow_port_detail::Slot();
  // Without a port the rewards are allowed, and unlike the other fallbacks this one logs nothing.
  if (!port) co_return true;
  co_return co_await port->CanGetRewardProcess(std::move(rewards));
}

void OutgameFlowPort::ReserveCollectCurrencyProcess(RewardData reward) {
  const std::shared_ptr<IOutgameFlowPort> port = outgame_flow_port_detail::Slot();
  if (!port) {
    eng::Log::Warning("[OutgameFlowPort] No out-game driver: the collect display is not reserved");
    return;
  }
  port->ReserveCollectCurrencyProcess(std::move(reward));
}

eng::task::Task<void> OutgameFlowPort::Reward_Collect(RewardData reward) {
  // The local reference lives in the coroutine until the awaited effect ends, so replacing the
  // port meanwhile does not destroy it.
  const std::shared_ptr<IOutgameFlowPort> port = outgame_flow_port_detail::Slot();
  if (!port) {
    eng::Log::Warning("[OutgameFlowPort] No out-game driver: the collect effect is not shown");
    co_return;
  }
  co_await port->Reward_Collect(std::move(reward));
}

void OutgameFlowPort::OpenVIP() {
  const std::shared_ptr<IOutgameFlowPort> port = outgame_flow_port_detail::Slot();
  if (!port) {
    eng::Log::Warning("[OutgameFlowPort] No out-game driver: the VIP lounge is not opened");
    return;
  }
  port->OpenVIP();
}

eng::task::Task<bool> OutgameFlowPort::ShowRewardedAdOrWaitingPopup(int32_t placement) {
  const std::shared_ptr<IOutgameFlowPort> port = outgame_flow_port_detail::Slot();
  if (!port) {
    eng::Log::Warning("[OutgameFlowPort] No out-game driver: no advert is shown");
    // False means no advert was watched, so a caller must not grant what the advert pays for.
    co_return false;
  }
  co_return co_await port->ShowRewardedAdOrWaitingPopup(placement);
}

}  // namespace Corvel::UIKit
