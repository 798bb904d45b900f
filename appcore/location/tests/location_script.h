// The device location of a test, as a phone would answer it: at a place the location check
// allows for every contents kind, or with no reading. Each returns the number of readings
// asked of the device since. Set again after rt::StaticReset.
#pragma once

#include <memory>

#include "engine/platform/device_location.h"

namespace location_testing {

// The device stands in "US", which the additional location codes then allow.
std::shared_ptr<int> ScriptAllowedDevice();
// The device answers every request with status and no place.
std::shared_ptr<int> ScriptDeviceWithoutReading(eng::DeviceLocationReading::Status status);

}  // namespace location_testing
