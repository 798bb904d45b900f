// The device's network interfaces as the system lists them: each interface's description
// and its hardware address as text ("" when it has none). The headless platform lists none
// unless told; tests set the list. rt::StaticReset empties it. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace eng {

struct NetworkInterface {
  std::string description;
  std::string physicalAddress;
};

class NetworkInterfaces {
 public:
  NetworkInterfaces() = delete;
  static const std::vector<NetworkInterface>& All();
  static void Set(std::vector<NetworkInterface> interfaces);
};

}  // namespace eng
