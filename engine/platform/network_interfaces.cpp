#include "engine/platform/network_interfaces.h"

#include "engine/runtime/static_reset.h"

namespace eng {

namespace network_interfaces_detail {

std::vector<NetworkInterface>& Listed() {
  static std::vector<NetworkInterface> listed;
  static const bool registered = rt::StaticReset::Register([] { Listed().clear(); });
  (void)registered;
  return listed;
}

}  // namespace network_interfaces_detail

const std::vector<NetworkInterface>& NetworkInterfaces::All() {
  return network_interfaces_detail::Listed();
}

void NetworkInterfaces::Set(std::vector<NetworkInterface> interfaces) {
  network_interfaces_detail::Listed() = std::move(interfaces);
}

}  // namespace eng
