/*
 * Keeps one process-wide port and forwards exit and reload requests to it; Set replaces the port,
 * or clears it when given null.
 */
#include "games/session/common/app_flow_port.h"

#include <utility>

#include "engine/runtime/static_reset.h"

namespace Corvel::Game {

namespace app_flow_port_detail {

std::shared_ptr<IAppFlow>& Slot() {
  static std::shared_ptr<IAppFlow> port;
  // Registered once, at the first use of the slot, so that a static reset also lets go of the
  // port.
  static const bool registered = rt::StaticReset::Register([] { port.reset(); });
  (void)registered;
  return port;
}

}  // namespace app_flow_port_detail

void AppFlowPort::Set(std::shared_ptr<IAppFlow> port) {
  app_flow_port_detail::Slot() = std::move(port);
}

void AppFlowPort::ExitGame() {
  // Held across the call: the state change may replace the port.
  const std::shared_ptr<IAppFlow> port = app_flow_port_detail::Slot();
  if (port) port->ExitGame();
}

void AppFlowPort::ReloadGame() {
  const std::shared_ptr<IAppFlow> port = app_flow_port_detail::Slot();
  if (port) port->ReloadGame();
}

}  // namespace Corvel::Game
