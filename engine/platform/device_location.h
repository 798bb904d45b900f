// The device's position, asked of the platform asynchronously: the platform asks the player
// for the location permission when it has not been given, takes one reading and names the
// place it falls in (reverse geocoding):
//   bool asked = eng::DeviceLocation::Request([](const eng::DeviceLocationReading& reading) {...});
// Request answers false when the platform cannot be asked (no provider: the default off a
// phone, where there is no location service); otherwise the callback runs once, at once or
// later, with the reading. The composition root sets the provider of the device; tests set a
// scripted device location (Scripted). rt::StaticReset clears it. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace eng {

struct DeviceLocationReading {
  enum class Status {
    // A reading was taken; the members below hold it.
    Located,
    // The player refused the location permission.
    PermissionDenied,
    // The permission was given but no reading could be taken (services off, no fix).
    Unavailable,
  };
  Status status = Status::Unavailable;
  double latitude = 0;   // degrees, north positive
  double longitude = 0;  // degrees, east positive
  // The place the reading falls in, as the platform names it; empty when unknown.
  std::string country_code;
  std::string country_name;
  std::string subdivision_name;
  std::string subdivision_code;
};

class DeviceLocation {
 public:
  using Callback = std::function<void(const DeviceLocationReading& reading)>;
  // Takes the request; false when it cannot be made (the callback is then never run).
  using Provider = std::function<bool(Callback callback)>;

  static bool Request(Callback callback);
  static void SetProvider(Provider provider);
  // A device that answers every request at once with reading.
  static Provider Scripted(DeviceLocationReading reading);
};

}  // namespace eng
