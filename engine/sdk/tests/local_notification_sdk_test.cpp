// Whether the application's notifications are allowed: the device's settings (its profile) tell,
// until the service's side is scripted.
#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "engine/platform/device_profile.h"
#include "engine/runtime/static_reset.h"
#include "engine/sdk/local_notification_sdk.h"

namespace local_notification_sdk_test {

using eng::sdk::LocalNotificationSdk;

// What is allowed is kept in static state, so both hooks clear it: a profile or a script left by
// one test would otherwise decide the answer in the next.
class LocalNotificationSdkTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::StaticReset::ResetAll(); }
  void TearDown() override { rt::StaticReset::ResetAll(); }
};

// Steps through the precedence: true with no profile, false once a profile says so, and true again
// when a script is set over that same profile.
TEST_F(LocalNotificationSdkTest, TheDevicesSettingsTellUntilTheServiceIsScripted) {
  EXPECT_TRUE(LocalNotificationSdk::AreNotificationsEnabled()) << "allowed unless a profile says";
  eng::Application::ApplyDeviceProfile(
      eng::ParseDeviceProfile(R"({"device": {"notificationsEnabled": false}})"));
  EXPECT_FALSE(LocalNotificationSdk::AreNotificationsEnabled());
  LocalNotificationSdk::SetNotificationsEnabled(true);
  EXPECT_TRUE(LocalNotificationSdk::AreNotificationsEnabled());
  // Forgetting the script leaves the device's settings.
  rt::StaticReset::ResetAll();
  // The profile is applied again after the reset, so the false below shows that the scripted true
  // is gone; a script still held would win here.
  eng::Application::ApplyDeviceProfile(
      eng::ParseDeviceProfile(R"({"device": {"notificationsEnabled": false}})"));
  EXPECT_FALSE(LocalNotificationSdk::AreNotificationsEnabled());
  // A value of the wrong type, a string for a boolean, is refused while parsing, before any
  // profile could be applied.
  EXPECT_THROW(eng::ParseDeviceProfile(R"({"device": {"notificationsEnabled": "no"}})"),
               rt::FormatException);
}

}  // namespace local_notification_sdk_test
