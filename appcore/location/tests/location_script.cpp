/*
 * Scripts the device location for tests. Each entry point builds one fixed reading and installs a
 * provider that answers every request with it inside the call, so code under test gets its place
 * without waiting for a frame. The shared counter handed back is the one the provider raises, so a
 * test can read it at any time.
 */
#include "appcore/location/tests/location_script.h"

#include <string>
#include <utility>
#include <vector>

#include "appcore/location/manager_location.h"
#include "data/client/info_runtime.h"
#include "data/client/manager_client_info.h"

namespace location_testing {

namespace {

class AllowedCodes final : public Corvel::Util::Location::Checker::ILocationSettings {
 public:
  std::vector<std::string> AdditionalLocationCode() override { return {"US"}; }
};

// The counter is held by both the provider and the caller, so it stays valid whichever goes first.
std::shared_ptr<int> Script(eng::DeviceLocationReading reading) {
  auto asked = std::make_shared<int>(0);
  eng::DeviceLocation::SetProvider(
      [asked, reading = std::move(reading)](eng::DeviceLocation::Callback callback) {
        // Counted before the answer, so a callback that reads the counter already sees its own
        // request.
        ++*asked;
        callback(reading);
        return true;
      });
  return asked;
}

}  // namespace

std::shared_ptr<int> ScriptAllowedDevice() {
  Corvel::Util::Location::Checker::CheckGPSAllowed::SetLocationSettings(
      std::make_shared<AllowedCodes>());
  Corvel::Data::Manager_Client_Info::Instance().Info_Runtime_Static().SetUseAdditionalLocationCode(
      true);
  eng::DeviceLocationReading reading;
  reading.status = eng::DeviceLocationReading::Status::Located;
  reading.latitude = 40.7128;
  reading.longitude = -74.006;
  reading.country_code = "US";
  reading.country_name = "United States";
  reading.subdivision_name = "New York";
  reading.subdivision_code = "US-NY";
  return Script(std::move(reading));
}

std::shared_ptr<int> ScriptDeviceWithoutReading(eng::DeviceLocationReading::Status status) {
  eng::DeviceLocationReading reading;
  reading.status = status;
  return Script(std::move(reading));
}

}  // namespace location_testing
