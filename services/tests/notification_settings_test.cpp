// Opening the device's notification settings page of the application through the Java
// bridge: the intent of newer and older Android versions, a failing bridge, other platforms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "services/manager_local_notification.h"

namespace notification_settings_test {

using Corvel::Plugins::Manager_Local_Notification;

// Plays an Android device for the notification manager by registering fake Java classes with the
// bridge. The manager reads the API level from the fake version class, builds a fake intent and
// hands it to the fake activity, which flattens it into one line of text stored here. Tests
// compare that line, so action, extra and data are checked together. The fixture switches the
// application to Android for each test and puts the former platform back afterwards.
struct Device {
  std::vector<std::string> intents;  // "action|extra key=value|data" of each started intent
  std::string extra;                 // the extra put on the intent last
};

// An Android device of the API level whose activity records the intents it starts.
void RegisterDevice(Device& device, int32_t sdk) {
  eng::AndroidBridge::Register(
      eng::FakeJavaClass("android.os.Build$VERSION").SetStaticField("SDK_INT", sdk));
  eng::AndroidBridge::Register(
      eng::FakeJavaClass("android.net.Uri")
          .OnStaticCall("fromParts", [](const eng::JavaArgs& args) {
            // Joins only the first two arguments, scheme and part, so "package" and
            // "com.corvel.client" give "package:com.corvel.client".
            return eng::JavaValue(
                eng::AndroidJavaObject::Fake("android.net.Uri")
                    .SetField("text", args[0].As<std::string>() + ":" + args[1].As<std::string>()));
          }));
  eng::AndroidBridge::Register(
      eng::FakeJavaClass("android.content.Intent")
          .OnConstruct([&device](const eng::JavaArgs& args) {
            auto intent = eng::AndroidJavaObject::Fake("android.content.Intent");
            intent.SetField("action", args[0].As<std::string>());
            // An intent may be built from an action alone. Its data is then empty, which keeps the
            // Get in startActivity valid.
            intent.SetField("data",
                            args.size() > 1
                                ? args[1].As<eng::AndroidJavaObject>().Get<std::string>("text")
                                : "");
            // Keeps the pair on the device rather than on the intent, and a second putExtra would
            // replace the first.
            intent.OnCall("putExtra", [&device](const eng::JavaArgs& extra) {
              device.extra = extra[0].As<std::string>() + "=" + extra[1].As<std::string>();
              return eng::JavaValue();
            });
            return eng::JavaValue(intent);
          }));
  auto activity = eng::AndroidJavaObject::Fake("android.app.Activity");
  activity.OnCall("getPackageName",
                  [](const eng::JavaArgs&) { return eng::JavaValue("com.corvel.client"); });
  activity.OnCall("startActivity", [&device](const eng::JavaArgs& args) {
    const auto intent = args[0].As<eng::AndroidJavaObject>();
    // Absent parts stay as empty text between the bars, so an intent without an extra reads
    // "action||data" and one without data ends in a bar.
    device.intents.push_back(intent.Get<std::string>("action") + "|" + device.extra + "|" +
                             intent.Get<std::string>("data"));
    return eng::JavaValue();
  });
  // The manager finds the activity through this static field, so it is registered last, once the
  // activity's calls are in place.
  eng::AndroidBridge::Register(eng::FakeJavaClass(std::string(eng::kAndroidPlayerClass))
                                   .SetStaticField("currentActivity", activity));
}

class NotificationSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Application::SetPlatform(eng::RuntimePlatform::Android); }
  void TearDown() override { eng::Application::SetPlatform(previous_); }
  // Initialised while the fixture is constructed, before SetUp changes the platform, so it holds
  // the value to restore.
  eng::RuntimePlatform previous_ = eng::Application::platform();
  eng::LogCapture log_;
};

TEST_F(NotificationSettingsTest, EachAndroidVersionOpensItsSettingsPageForTheApplication) {
  struct Case {
    int32_t sdk;
    std::string intent;
  };
  // Level 26 is the boundary. From there on the package name travels as an extra to the
  // notification page; level 25 gets the general details page and names the package in the data.
  const Case cases[] = {
      {26,
       "android.settings.APP_NOTIFICATION_SETTINGS|android.provider.extra.APP_PACKAGE=com.corvel."
       "client|"},
      {33,
       "android.settings.APP_NOTIFICATION_SETTINGS|android.provider.extra.APP_PACKAGE=com.corvel."
       "client|"},
      {25, "android.settings.APPLICATION_DETAILS_SETTINGS||package:com.corvel.client"},
  };
  for (const Case& c : cases) {
    // A fresh device for each case: a shared one would still hold the extra of level 33 when level
    // 25 runs, and its middle part would not be empty.
    Device device;
    RegisterDevice(device, c.sdk);
    Manager_Local_Notification::Instance().GotoNotificationSetting();
    // Stops the test when no intent was started, since the next check reads the first element.
    ASSERT_EQ(device.intents.size(), 1u) << c.sdk;
    EXPECT_EQ(device.intents[0], c.intent) << c.sdk;
  }
  EXPECT_TRUE(
      log_.Contains(eng::LogLevel::Info, "[Notification] OpenNotification Settings Completed."));
}

TEST_F(NotificationSettingsTest, TheVersionCheckReadsTheDevicesApiLevelOnAndroidOnly) {
  const struct {
    int32_t sdk;
    bool above26;
  } cases[] = {{25, false}, {26, true}, {33, true}};
  for (const auto& c : cases) {
    Device device;
    RegisterDevice(device, c.sdk);
    EXPECT_EQ(Manager_Local_Notification::IsAndroidVersionAbove(26), c.above26) << c.sdk;
    // The comparison includes the level itself: on level 25, asking for 25 is true and asking for
    // 26 is false.
    EXPECT_TRUE(Manager_Local_Notification::IsAndroidVersionAbove(c.sdk)) << "the level itself";
    EXPECT_FALSE(Manager_Local_Notification::IsAndroidVersionAbove(c.sdk + 1)) << c.sdk;
  }
  // The fake device of level 33 was registered last, yet even level 1 is denied, so the platform
  // is decisive and not the version class.
  eng::Application::SetPlatform(eng::RuntimePlatform::WindowsPlayer);
  EXPECT_FALSE(Manager_Local_Notification::IsAndroidVersionAbove(1)) << "not an Android device";
}

TEST_F(NotificationSettingsTest, AFailingBridgeIsLoggedAndOtherPlatformsOpenNothing) {
  // No Java classes registered: the failure is logged, not raised.
  EXPECT_NO_THROW(Manager_Local_Notification::Instance().GotoNotificationSetting());
  // Only the fixed beginning is matched, because the rest depends on the failure.
  EXPECT_TRUE(
      log_.Contains(eng::LogLevel::Error, "[Notification] OpenNotification Settings Error: "));

  // With a working device registered, an intent started by mistake would be recorded. The empty
  // list therefore shows that the platform stopped the call, not a failing bridge.
  Device device;
  RegisterDevice(device, 30);
  eng::Application::SetPlatform(eng::RuntimePlatform::IPhonePlayer);
  Manager_Local_Notification::Instance().GotoNotificationSetting();
  EXPECT_TRUE(device.intents.empty());
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Info,
                            "[Notification] OpenNotification Settings: no settings page on this "
                            "platform."));
}

}  // namespace notification_settings_test
