// What the client data knows of the device: its identifier, and the device-information record
// that the sign-in calls send.
#pragma once

#include <string>

#include "engine/runtime/ref.h"
#include "net/protocol/account_records.h"

namespace Corvel::Data {

class DeviceInfo {
 public:
  static std::string GetDeviceId();
  // A new record, built when called: platform OTHER, the attribution device identifier and the
  // push token the plug-ins hold at this moment, the application's version, the operating
  // system and device model, the system language's name, an empty country and the local time
  // zone. Attribution data, media source, campaign and advertising identifier are empty: this
  // platform's plug-ins supply none when asked at once.
  static rt::Ref<Shared::DeviceInfo> GetDeviceInfo();
};

}  // namespace Corvel::Data
