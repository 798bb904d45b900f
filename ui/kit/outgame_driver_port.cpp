/*
 * Keeps the installed driver in one shared slot: Set replaces it, Find reads it and may return
 * null, and Get ends the process when it is empty.
 */
#include "ui/kit/outgame_driver_port.h"

#include <cstdlib>
#include <utility>

#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::UIKit {

namespace outgame_driver_port_detail {

std::shared_ptr<IOutgameDriver>& Slot() {
  static std::shared_ptr<IOutgameDriver> port;
  // Registered once, on the first use of the slot, so that a static reset drops the driver.
  static const bool registered = rt::StaticReset::Register([] { port.reset(); });
  (void)registered;
  return port;
}

}  // namespace outgame_driver_port_detail

void OutgameDriverPort::Set(std::shared_ptr<IOutgameDriver> port) {
  outgame_driver_port_detail::Slot() = std::move(port);
}

IOutgameDriver* OutgameDriverPort::Find() {
  return outgame_driver_port_detail::Slot().get();
}

IOutgameDriver& OutgameDriverPort::Get() {
  IOutgameDriver* port = Find();
  if (!port) {
    eng::Log::Error("[OutgameDriverPort] The out-game driver was not installed at start-up");
    std::abort();
  }
  return *port;
}

}  // namespace Corvel::UIKit
