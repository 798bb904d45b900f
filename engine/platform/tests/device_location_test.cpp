// The device location request: refused without a provider, answered later through the
// provider, answered at once by a scripted device, and a reset forgets the provider.
#include "engine/platform/device_location.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "engine/platform/device_profile.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"

namespace device_location_test {

using eng::DeviceLocation;
using eng::DeviceLocationReading;

TEST(DeviceLocationTest, ARequestIsAnsweredByTheProviderOrRefusedWithoutOne) {
  std::vector<std::string> answers;
  auto record = [&answers](const DeviceLocationReading& reading) {
    answers.push_back(std::to_string(static_cast<int>(reading.status)) + " " +
                      reading.country_code);
  };
  EXPECT_FALSE(DeviceLocation::Request(record));

  DeviceLocation::Callback pending;
  DeviceLocation::SetProvider([&pending](DeviceLocation::Callback callback) {
    pending = std::move(callback);
    return true;
  });
  EXPECT_TRUE(DeviceLocation::Request(record));
  EXPECT_TRUE(answers.empty());  // not at once
  DeviceLocationReading denied;
  denied.status = DeviceLocationReading::Status::PermissionDenied;
  pending(denied);
  EXPECT_EQ(answers, std::vector<std::string>{"1 "});

  DeviceLocationReading here;
  here.status = DeviceLocationReading::Status::Located;
  here.country_code = "US";
  DeviceLocation::SetProvider(DeviceLocation::Scripted(here));
  EXPECT_TRUE(DeviceLocation::Request(record));
  EXPECT_EQ(answers.back(), "0 US") << "a scripted device answers at once";
  EXPECT_FALSE(DeviceLocation::Request(nullptr));

  rt::StaticReset::ResetAll();
  EXPECT_FALSE(DeviceLocation::Request(record));
  EXPECT_EQ(answers.size(), 2u);
}

// A headless run scripts the device through its profile: a "location" section becomes the
// device's answer; a profile without one leaves the device without a location service.
TEST(DeviceLocationTest, AProfilesLocationSectionIsTheDevicesAnswer) {
  rt::StaticReset::ResetAll();
  eng::Application::ApplyDeviceProfile(eng::ParseDeviceProfile(R"({"screen": {"width": 1080}})"));
  EXPECT_FALSE(DeviceLocation::Request([](const DeviceLocationReading&) {}));
  eng::Application::ApplyDeviceProfile(eng::ParseDeviceProfile(R"({"location": {
      "status": "Located", "latitude": 40.5, "longitude": -74.25,
      "countryCode": "US", "subdivisionCode": "US-NJ"}})"));
  DeviceLocationReading read;
  ASSERT_TRUE(
      DeviceLocation::Request([&read](const DeviceLocationReading& reading) { read = reading; }));
  EXPECT_EQ(read.status, DeviceLocationReading::Status::Located);
  EXPECT_DOUBLE_EQ(read.latitude, 40.5);
  EXPECT_DOUBLE_EQ(read.longitude, -74.25);
  EXPECT_EQ(read.country_code, "US");
  EXPECT_EQ(read.subdivision_code, "US-NJ");
  EXPECT_THROW(eng::ParseDeviceProfile(R"({"location": {"status": "Maybe"}})"),
               rt::FormatException);
  rt::StaticReset::ResetAll();
}

}  // namespace device_location_test
