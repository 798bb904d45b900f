// The device identifier from the Wi-Fi MAC address (MD5 of its text), else the advertising
// identifier, else the engine's device unique identifier. No flow sends it: the device id of
// server traffic comes from the client data's device information.
#pragma once

#include <functional>
#include <string>

namespace Corvel {

class DeviceID {
 public:
  // What the platform reports when the real address is hidden.
  static constexpr const char* UnsupportMacAddress = "02:00:00:00:00:00";
  using DeviceIDHandler = std::function<void(const std::string& deviceId)>;

  // Delivers the id at once (a readable MAC, or no advertising request possible) or when the
  // advertising identifier arrives. A failure of the bridge while reading the MAC is thrown
  // to the caller, after its objects have been released, and the handler is not called.
  static void GetDeviceID(DeviceIDHandler handler);
  // The engine's device unique identifier.
  static std::string GetDeviceID();
  // MD5 of the UTF-8 bytes, as 32 lower-case hexadecimal digits.
  static std::string calcMd5(const std::string& text);
};

}  // namespace Corvel
