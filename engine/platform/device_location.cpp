#include "engine/platform/device_location.h"

#include <utility>

#include "engine/runtime/static_reset.h"

namespace eng {

namespace device_location_detail {

DeviceLocation::Provider& Slot() {
  static DeviceLocation::Provider provider;
  static const bool registered = [] {
    rt::StaticReset::Register([] { Slot() = nullptr; });
    return true;
  }();
  (void)registered;
  return provider;
}

}  // namespace device_location_detail

bool DeviceLocation::Request(Callback callback) {
  if (!callback) return false;
  // A copy: the provider may replace itself while it answers.
  const Provider provider = device_location_detail::Slot();
  if (!provider) return false;
  return provider(std::move(callback));
}

void DeviceLocation::SetProvider(Provider provider) {
  device_location_detail::Slot() = std::move(provider);
}

DeviceLocation::Provider DeviceLocation::Scripted(DeviceLocationReading reading) {
  return [reading = std::move(reading)](Callback callback) {
    callback(reading);
    return true;
  };
}

}  // namespace eng
