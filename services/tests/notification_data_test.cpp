// What a notification carries besides its record: the Android data (nothing), the iOS
// payload's JSON text and its reading back, and the application's Java notification
// extension over the Android bridge, which answers the platform's enabled check on the device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/android_runnable.h"
#include "engine/platform/application.h"
#include "engine/runtime/static_reset.h"
#include "engine/sdk/local_notification_sdk.h"
#include "services/notifications/extensions_android_notification_center.h"
#include "services/notifications/notification_data_ios.h"
#include "services/notifications/notification_platform.h"

namespace notification_data_test {

namespace N = CorvelNotification;
using LocalNotification::Android::Extensions_Android_Notification_Center;
using Center = Extensions_Android_Notification_Center;

// Checks the data objects by themselves and the Java extension through its static calls. The
// extension tests share one path: RegisterDevice puts the fake Java side in place, Initialize or a
// platform object makes the extension from it, and the enabled checks then reach the fake's
// handlers. What the handlers were given is collected in the fixture's lists, which the tests read
// afterwards.
class NotificationDataTest : public ::testing::Test {
 protected:
  // Center is used through static calls only, so an extension made by one test would go on
  // answering in the next. The tests rely on starting with none made.
  void SetUp() override { rt::StaticReset::ResetAll(); }
  void TearDown() override { rt::StaticReset::ResetAll(); }

  // The device's side: the activity, its application context, the context's notification
  // service, and the extension class whose object answers the enabled checks.
  void RegisterDevice(bool appEnabled) {
    activity_ = eng::FakeAndroidActivity();
    context_ = eng::AndroidJavaObject::Fake("android.content.Context");
    service_ = eng::AndroidJavaObject::Fake("android.app.NotificationManager");
    extension_ = eng::AndroidJavaObject::Fake(std::string(Center::kJavaClass));
    // A lambda can't capture a member by value, so local copies are taken. The handler on context_
    // is set after this copy, and the serviceNames_ check relies on it being reached through the
    // copy too.
    auto context = context_;
    auto service = service_;
    activity_.OnCall("getApplicationContext",
                     [context](const eng::JavaArgs&) { return eng::JavaValue(context); });
    context_.OnCall("getSystemService", [this, service](const eng::JavaArgs& args) {
      serviceNames_.push_back(args.at(0).As<std::string>());
      return eng::JavaValue(service);
    });
    extension_.OnCall("areNotificationsEnabled", [this, appEnabled](const eng::JavaArgs& args) {
      // No argument is the check for the whole application, one argument the check for a channel.
      // The two answers are independent: with appEnabled false, game_channel0 still answers true.
      if (args.empty()) return eng::JavaValue(appEnabled);
      const std::string channel = args.at(0).As<std::string>();
      // This channel name stands in for a Java call that throws, so a test can reach the error
      // path of the check.
      if (channel == "broken")
        throw eng::AndroidJavaException("java.lang.IllegalStateException: no channel");
      return eng::JavaValue(channel == "game_channel0");
    });
    eng::FakeJavaClass player{std::string(eng::kAndroidPlayerClass)};
    player.SetStaticField("currentActivity", activity_);
    eng::AndroidBridge::Register(player);
    auto extension = extension_;
    eng::AndroidBridge::Register(
        eng::FakeJavaClass(std::string(Center::kJavaClass))
            .OnStaticCall("getExtensionsImpl", [this, extension](const eng::JavaArgs& args) {
              // Each making appends two entries, the context and then the service, so a second
              // making would leave four.
              made_.push_back(args.at(0).As<eng::AndroidJavaObject>());
              made_.push_back(args.at(1).As<eng::AndroidJavaObject>());
              return eng::JavaValue(extension);
            }));
  }

  // Kept so that tests can compare them with what the extension was made from. They are filled
  // only by RegisterDevice.
  eng::AndroidJavaObject activity_, context_, service_, extension_;
  std::vector<std::string> serviceNames_;
  std::vector<eng::AndroidJavaObject> made_;
};

TEST_F(NotificationDataTest, AnAndroidNotificationsDataCarriesNothing) {
  N::Notification_Android_Game notification;
  notification.SetTitle("Gift");
  // This text belongs to the notification itself. It must survive both calls on the data object
  // below, which neither write it out nor replace it.
  notification.SetData("kept");
  const auto data = notification.NotificationData();
  ASSERT_NE(dynamic_cast<N::Data_Android_Notification*>(data.get()), nullptr);
  EXPECT_EQ(data->Serialize(notification), "");
  data->Deserialize(R"({"type":"TimeGift"})");
  EXPECT_EQ(data->Type(), "");
  EXPECT_EQ(notification.Data(), "kept");
}

TEST_F(NotificationDataTest, TheIosPayloadNamesTheNotificationsTypeAndReadsBack) {
  struct Case {
    const char* name;
    std::optional<int32_t> id;
    std::string json;
  };
  // The id decides both category and type: 100000005 gives "TimeGift", 42 has no name and is
  // written as the text "42", and a missing id gives JSON null for both.
  const std::vector<Case> cases{
      {"a known type", 100000005,
       R"({"aps":{"alert":{"title":"Gift","subtitle":null,"body":"Come back"},"category":"TimeGift"},"type":"TimeGift"})"},
      {"an id that names no type", 42,
       R"({"aps":{"alert":{"title":"Gift","subtitle":null,"body":"Come back"},"category":"42"},"type":"42"})"},
      {"no id", std::nullopt,
       R"({"aps":{"alert":{"title":"Gift","subtitle":null,"body":"Come back"},"category":null},"type":null})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    N::Notification_Android_Game notification;
    notification.SetId(c.id);
    notification.SetTitle("Gift");
    notification.SetBody("Come back");
    N::iOS::iOSNotificationData data;
    const std::string json = data.Serialize(notification);
    // The whole text is compared, so key order counts, and so does the null subtitle being written
    // and not left out.
    EXPECT_EQ(json, c.json);
    N::iOS::iOSNotificationData read;
    read.Deserialize(json);
    EXPECT_EQ(read.Title(), "Gift");
    EXPECT_EQ(read.Body(), "Come back");
    // The expected values come from the object that wrote the text, so Serialize must also have
    // set its own category and type.
    EXPECT_EQ(read.Category(), data.Category());
    EXPECT_EQ(read.Type(), data.Type());
    EXPECT_TRUE(read.payload().aps.alert.subtitle.IsNull());
    // An empty text leaves the payload as it was.
    read.Deserialize("");
    EXPECT_EQ(read.Title(), "Gift");
  }
  N::iOS::iOSNotificationData bad;
  // Malformed text throws, unlike the empty text above. The kind of exception is left open.
  EXPECT_ANY_THROW(bad.Deserialize("{not json"));
}

TEST_F(NotificationDataTest, TheExtensionIsMadeOnceFromTheActivitysContextAndAnswersTheChecks) {
  eng::LogCapture log;
  // With no extension made, the check falls back to enabled without asking Java. The empty log
  // further down shows that this fallback is silent.
  EXPECT_TRUE(Center::AreNotificationsEnabled()) << "not made yet";
  EXPECT_TRUE(Center::AreNotificationsEnabled("news_channel2"));
  RegisterDevice(false);
  ASSERT_TRUE(Center::Initialize());
  // The second call also reports success but reuses the extension: the service is looked up once
  // and made_ holds a single pair.
  ASSERT_TRUE(Center::Initialize());
  EXPECT_EQ(serviceNames_, std::vector<std::string>{"notification"}) << "made once";
  ASSERT_EQ(made_.size(), 2u);
  EXPECT_EQ(made_[0], context_);
  EXPECT_EQ(made_[1], service_);
  EXPECT_EQ(Center::ExtensionsObject(), extension_);
  // False can only come from the Java object here, since the fallback is true.
  EXPECT_FALSE(Center::AreNotificationsEnabled());
  EXPECT_TRUE(Center::AreNotificationsEnabled("game_channel0"));
  EXPECT_FALSE(Center::AreNotificationsEnabled("news_channel2"));
  EXPECT_TRUE(log.Entries().empty());
  // A check that fails answers enabled and says why.
  EXPECT_TRUE(Center::AreNotificationsEnabled("broken"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "Failed to check if notifications are enabled for channel broken: "
                           "java.lang.IllegalStateException: no channel"));
}

TEST_F(NotificationDataTest, AnExtensionThatCannotBeMadeIsLoggedAndTheChecksAnswerEnabled) {
  eng::LogCapture log;
  // No class is registered yet, so the bridge call fails; Initialize turns that into false and an
  // error line, and nothing is thrown to the caller.
  EXPECT_FALSE(Center::Initialize()) << "no Java side on this device";
  EXPECT_FALSE(Center::IsInitialized());
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error, "Failed to initialize Android notification extensions: "));
  EXPECT_TRUE(Center::AreNotificationsEnabled());
  EXPECT_TRUE(Center::AreNotificationsEnabled("game_channel0"));
  // The device's side appears later: the next start makes it.
  RegisterDevice(false);
  // The earlier failure isn't remembered: this call tries again and succeeds.
  EXPECT_TRUE(Center::Initialize());
  EXPECT_FALSE(Center::AreNotificationsEnabled());
}

TEST_F(NotificationDataTest, OnTheDeviceThePlatformAsksTheExtensionElsewhereTheService) {
  eng::sdk::LocalNotificationSdk::SetNotificationsEnabled(true);
  {
    N::Platform_Android_Notifications platform;
    EXPECT_FALSE(Center::IsInitialized()) << "no extension off the device";
    EXPECT_TRUE(platform.IsNotificationEnabled());
    // The same platform object answers differently after this switch, so the service's setting is
    // read at each check and not kept from construction.
    eng::sdk::LocalNotificationSdk::SetNotificationsEnabled(false);
    EXPECT_FALSE(platform.IsNotificationEnabled());
  }
  // Switched back on so that the false expected below can't come from the service, only from the
  // extension.
  eng::sdk::LocalNotificationSdk::SetNotificationsEnabled(true);
  eng::Application::SetPlatform(eng::RuntimePlatform::Android);
  RegisterDevice(false);
  // The constructor makes the extension, as no test line calls Initialize. The platform and the
  // Java side must therefore both be set before this line.
  N::Platform_Android_Notifications platform;
  EXPECT_TRUE(Center::IsInitialized());
  EXPECT_FALSE(platform.IsNotificationEnabled())
      << "the application's notifications are off on the device";
}

}  // namespace notification_data_test
