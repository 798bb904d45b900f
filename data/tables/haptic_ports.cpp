/*
 * Keeps the process-wide slot that holds the haptic table port: the setter moves a port in, the
 * getter hands out shared ownership of it, and a static reset empties the slot.
 */
#include "data/tables/haptic_ports.h"

#include <utility>

#include "engine/runtime/static_reset.h"

namespace Game {

namespace haptic_ports_detail {

std::shared_ptr<IHapticDataTable>& TablePort() {
  static std::shared_ptr<IHapticDataTable> port;
  // Being a static, this registers the reset once, on the first call.
  static const bool registered = rt::StaticReset::Register([] { port.reset(); });
  (void)registered;
  return port;
}

}  // namespace haptic_ports_detail

void HapticPorts::SetHapticDataTable(std::shared_ptr<IHapticDataTable> port) {
  haptic_ports_detail::TablePort() = std::move(port);
}

std::shared_ptr<IHapticDataTable> HapticPorts::HapticDataTable() {
  return haptic_ports_detail::TablePort();
}

}  // namespace Game
