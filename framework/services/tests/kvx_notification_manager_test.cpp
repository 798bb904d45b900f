/*
 * Runs the notification manager against three kinds of service: a recorder of clearing calls, the
 * Android service talking to a faked Java plug-in, and a scripted service whose permission answer
 * the test chooses. Tests add the manager to a new scene object, swap the service into its
 * localNotificationService, call the manager, and check what reached the service or the plug-in.
 * The platform, the Java classes, the application config and the notification port are set through
 * static or free functions, not held in a fixture, so a test sets the ones it needs before acting.
 */
#include "framework/services/kvx_notification_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/app/kvx_framework_manager_slots.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

using KVX::KVXNotificationManager;

// Both clearing calls go into one list, so a test can check their order as well as their presence.
// The two permission answers come from the same flag and are always opposite; the undecided state,
// where neither is true, needs ScriptedMobileNotifications.
class RecordingNotificationService : public KVX::KVXILocalNotificationService {
 public:
  void CancelAllScheduledNotifications() override { calls.push_back("cancel scheduled"); }
  void RemoveAllDisplayedNotifications() override { calls.push_back("remove displayed"); }
  bool localNotificationsEnabled() override { return allowed; }
  bool localNotificationsDenied() override { return !allowed; }
  std::vector<std::string> calls;
  bool allowed = true;
};

// Fills in the overrides with empty bodies and fixed strings, so that DeleteLocalData, which is
// not overridden, runs the base class's own code.
class TestAppManager : public KVX::KVXAppManager {
 public:
  void OnUnitySplashScreenDismissed() override {}
  std::string GetAppTitle() override { return "Test"; }
  std::string GetAppStoreID() override { return "0"; }
  void Source_Launch(const std::string&) override {}
  void HandleLaunchFromNotification() override {}
};

class KVXNotificationManagerTest : public ::testing::Test {
 protected:
  // The service is assigned after AddComponent and so replaces whatever the component held by
  // then. The manager shares it with the fixture, which lets a test read the recorded calls even
  // after the manager drops its reference or is destroyed.
  KVXNotificationManager* CreateManager() {
    auto* manager =
        eng::SceneObject::Create("Notifications")->AddComponent<KVXNotificationManager>();
    manager->localNotificationService = service_;
    return manager;
  }

  testing_support::FrameDriver driver_;
  std::shared_ptr<RecordingNotificationService> service_ =
      std::make_shared<RecordingNotificationService>();
};

TEST_F(KVXNotificationManagerTest, ClearingRemovesScheduledAndShownNotifications) {
  CreateManager()->ClearAllLocalNotifications();
  EXPECT_EQ(service_->calls, (std::vector<std::string>{"cancel scheduled", "remove displayed"}));
}

// The one-element list would fail if the first update also cancelled scheduled notifications,
// which would lose reminders that are still due.
TEST_F(KVXNotificationManagerTest, FirstUpdateRemovesOnlyTheShownNotifications) {
  CreateManager()->DoFirstUpdate();
  EXPECT_EQ(service_->calls, std::vector<std::string>{"remove displayed"});
}

// In the third case the flag says allowed but there is no service, and both answers are expected
// to be false. Code that reads "not denied" as "enabled" would therefore be wrong.
TEST_F(KVXNotificationManagerTest, PermissionAnswersFollowTheService) {
  struct Case {
    bool withService;
    bool allowed;
    bool enabled;
    bool denied;
  };
  for (const Case& c : std::vector<Case>{
           {true, true, true, false}, {true, false, false, true}, {false, true, false, false}}) {
    KVXNotificationManager* manager = CreateManager();
    service_->allowed = c.allowed;
    // Drops only the manager's reference; service_ stays with the fixture for the next case.
    if (!c.withService) manager->localNotificationService.reset();
    EXPECT_EQ(manager->localNotificationsEnabled(), c.enabled);
    EXPECT_EQ(manager->localNotificationsDenied(), c.denied);
    std::vector<bool> heard;
    manager->RegisterForLocalNotifications([&](bool enabled) { heard.push_back(enabled); });
    // Checked straight after the call, with no frame in between: the callback has to run exactly
    // once before RegisterForLocalNotifications returns.
    EXPECT_EQ(heard, std::vector<bool>{c.enabled});
    eng::DestroyImmediate(manager->GetSceneObject());
    driver_.Tick(1);
  }
}

// The permission answer may destroy the manager that asked, with the service it owned.
TEST_F(KVXNotificationManagerTest, PermissionCallbackThatDestroysTheManagerIsSafe) {
  for (bool withService : {true, false}) {
    // ObjPtr tests false once its object is destroyed, which the check after the tick relies on; a
    // raw pointer would just dangle.
    eng::ObjPtr<KVXNotificationManager> manager(CreateManager());
    if (!withService) manager->localNotificationService.reset();
    service_.reset();  // the manager holds the only reference to its service
    int heard = 0;
    manager->RegisterForLocalNotifications([&](bool) {
      ++heard;
      // The callback runs inside RegisterForLocalNotifications, so the manager is destroyed while
      // its own method is still on the stack. Code after the callback there must not touch the
      // manager's members or the service it owned.
      eng::DestroyImmediate(manager->GetSceneObject());
    });
    driver_.Tick(1);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(manager);
    // CreateManager hands out service_ as it stands, so without a new one the second round would
    // start with a null service.
    service_ = std::make_shared<RecordingNotificationService>();
  }
}

TEST_F(KVXNotificationManagerTest, WithoutAServiceThereIsNothingToClear) {
  KVXNotificationManager* manager = CreateManager();
  manager->localNotificationService.reset();
  EXPECT_NO_THROW(manager->ClearAllLocalNotifications());
  EXPECT_TRUE(service_->calls.empty());
}

// The port is installed once, yet its answer goes from null to the manager and back to null. It
// must look up the live manager at each call and not keep the pointer it found first. The first
// check also needs a scene with no manager left in it.
TEST_F(KVXNotificationManagerTest, InstalledPortFollowsTheLiveManager) {
  KVX::InstallNotificationManagerPort();
  EXPECT_EQ(KVX::KVXFrameworkManagerSlots::Notification(), nullptr) << "no manager yet";
  KVXNotificationManager* manager = CreateManager();
  EXPECT_EQ(KVX::KVXFrameworkManagerSlots::Notification(), manager);
  eng::DestroyImmediate(manager->GetSceneObject());
  EXPECT_EQ(KVX::KVXFrameworkManagerSlots::Notification(), nullptr)
      << "a destroyed manager is none";
}

TEST_F(KVXNotificationManagerTest, DeletingLocalDataClearsTheLocalNotifications) {
  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  // Points the application's data at a temporary folder before DeleteLocalData runs, so the
  // deletion does not work on a real data folder.
  config.data_folder = folder.Path().string();
  eng::Application::Configure(config);
  KVX::InstallNotificationManagerPort();
  CreateManager();
  auto* app = eng::SceneObject::Create("App")->AddComponent<TestAppManager>();
  // The app manager is given no reference to the notification manager; the installed port is what
  // links the two.
  app->DeleteLocalData(true);
  EXPECT_EQ(service_->calls, (std::vector<std::string>{"cancel scheduled", "remove displayed"}));
}

}  // namespace

namespace kvx_notification_manager_test {

using KVX::KVXNotification;
using Interval = KVX::KVXNotification::RepeatInterval;
using Status = KVX::KVXIMobileNotifications::PermissionStatus;

class ScriptedMobileNotifications final : public KVX::KVXIMobileNotifications {
 public:
  PermissionStatus permissionToPost() override { return status; }
  // An unknown channel gives nullopt, which is distinct from a known channel that is switched off
  // (false). The Android service is expected to report both as not enabled.
  std::optional<bool> ChannelEnabled(const std::string& channelID) override {
    const auto found = channels.find(channelID);
    return found == channels.end() ? std::nullopt : std::optional<bool>(found->second);
  }
  PermissionStatus status = PermissionStatus::Allowed;
  std::map<std::string, bool> channels;
};

class StoreAppManager final : public KVX::KVXAppManager {
 public:
  void OnUnitySplashScreenDismissed() override {}
  std::string GetAppTitle() override { return "Test"; }
  // This ID reappears in the sound URI expected by the channel test, so the two literals must
  // change together.
  std::string GetAppStoreID() override { return "com.corvel.dice"; }
  void Source_Launch(const std::string&) override {}
  void HandleLaunchFromNotification() override {}
};

// The Android side: the build's API level and the plug-in's instance recording its calls.
class AndroidNotificationsTest : public ::testing::Test {
 protected:
  // The plug-in class is registered before the service is built. Keep that order:
  // WithoutThePluginNothingIsSent has to build a new service after unregistering the class to get
  // one without the plug-in.
  void SetUp() override {
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    RegisterSdk(33);
    eng::AndroidJavaObject plugin =
        eng::AndroidJavaObject::Fake(KVX::KVXAndroidNotificationService::NATIVE_MANAGER_CLASS_NAME);
    for (const char* method : {"createNotificationChannel", "scheduleNotification",
                               "cancelNotification", "clearAllNotifications"}) {
      // The method name is captured by value and points to a string literal, so it outlives the
      // loop. The handler writes into this fixture's calls and is valid only while the fixture
      // lives.
      plugin.OnCall(method, [this, method](const eng::JavaArgs& args) -> eng::JavaValue {
        calls.push_back({method, args});
        return {};
      });
    }
    eng::AndroidBridge::Register(
        eng::FakeJavaClass(KVX::KVXAndroidNotificationService::NATIVE_MANAGER_CLASS_NAME)
            .OnStaticCall("instance",
                          [plugin](const eng::JavaArgs&) -> eng::JavaValue { return plugin; }));
    mobile = std::make_shared<ScriptedMobileNotifications>();
    manager =
        eng::SceneObject::Create("Notifications")->AddComponent<KVX::KVXNotificationManager>();
    manager->localNotificationService =
        std::make_shared<KVX::KVXAndroidNotificationService>(mobile);
  }
  // Registering the class again replaces the earlier level, which lets a test go from the 33 of
  // SetUp down to 25.
  static void RegisterSdk(int32_t level) {
    eng::AndroidBridge::Register(
        eng::FakeJavaClass("android.os.Build$VERSION").SetStaticField("SDK_INT", level));
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& call : calls) names.push_back(call.first);
    return names;
  }

  testing_support::FrameDriver driver;
  std::vector<std::pair<std::string, eng::JavaArgs>> calls;
  std::shared_ptr<ScriptedMobileNotifications> mobile;
  KVX::KVXNotificationManager* manager = nullptr;
};

// The fire time starts as 05:06:07 UTC, is passed as local time, and must arrive as the
// milliseconds of the UTC instant. Sending the local clock reading would be off by the zone's
// offset, which shows only on a machine whose zone differs from UTC.
TEST_F(AndroidNotificationsTest, SchedulingSendsUtcMillisecondsAndTheRepeat) {
  struct Case {
    Interval interval;
    int64_t repeat;
    std::map<std::string, std::string> userInfo;
    std::string json;
  };
  // A day is 24 * 60 * 60 * 1000 = 86400000 ms and a week is seven times that, 604800000; no
  // repeat is sent as 0. An empty userInfo map is expected as an empty string, not as "{}".
  const Case cases[] = {
      {Interval::Day, 86400000, {}, ""},
      {Interval::Week, 604800000, {{"kind", "goal"}}, "{\"kind\":\"goal\"}"},
      {Interval::NoRepeat, 0, {}, ""},
  };
  const rt::DateTime fire = rt::DateTime(2031, 3, 4, 5, 6, 7, rt::DateTimeKind::Utc).ToLocalTime();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.interval));
    calls.clear();
    manager->ScheduleLocalNotification(
        std::make_shared<KVXNotification>(7, 8, "daily", "Title", "Body", fire, "ic_small",
                                          "ic_large", "Open", 1, c.interval, c.userInfo));
    // ASSERT stops the test here, because the next line reads calls[0].
    ASSERT_EQ(Names(), std::vector<std::string>{"scheduleNotification"});
    const eng::JavaArgs& args = calls[0].second;
    ASSERT_EQ(args.size(), 11u);
    EXPECT_EQ(args[0].As<int64_t>(),
              rt::DateTime(2031, 3, 4, 5, 6, 7, rt::DateTimeKind::Utc).ToUnixTimeMilliseconds());
    EXPECT_EQ(args[1].As<int64_t>(), c.repeat);
    EXPECT_EQ(args[2].As<int32_t>(), 7);
    EXPECT_EQ(args[3].As<int32_t>(), 8);
    EXPECT_EQ(args[4].As<std::string>(), "daily");
    EXPECT_EQ(args[5].As<std::string>(), "Title");
    // The body is sent twice, at index 6 and 7. The "Open" text and the 1 before the interval have
    // no place among the eleven arguments.
    EXPECT_EQ(args[6].As<std::string>(), "Body");
    EXPECT_EQ(args[7].As<std::string>(), "Body");
    EXPECT_EQ(args[8].As<std::string>(), "ic_small");
    EXPECT_EQ(args[9].As<std::string>(), "ic_large");
    EXPECT_EQ(args[10].As<std::string>(), c.json);
  }
  calls.clear();
  manager->ScheduleLocalNotification(nullptr);
  EXPECT_TRUE(calls.empty());
}

TEST_F(AndroidNotificationsTest, ChannelsAreMadeOnceFromApiLevel26) {
  // The variable itself is not used; the component only has to exist in the scene, so that the
  // sound URI can be built from its store ID.
  auto app = eng::SceneObject::Create("App")->AddComponent<StoreAppManager>();
  (void)app;
  auto plain = std::make_shared<KVX::KVXNotificationChannel>("daily", "Daily goals", "Reminders", 3,
                                                             std::vector<int32_t>{1, 2});
  auto sound = std::make_shared<KVX::KVXNotificationChannel>("streak", "Streaks", "Win streaks", 4,
                                                             "chime", std::vector<int32_t>{5});
  // Registering the same channel twice must reach the plug-in once, so three registrations give
  // two calls: four arguments without a sound, five with the sound's URI last.
  manager->RegisterNotificationChannel(plain);
  manager->RegisterNotificationChannel(plain);
  manager->RegisterNotificationChannel(sound);
  ASSERT_EQ(Names(),
            (std::vector<std::string>{"createNotificationChannel", "createNotificationChannel"}));
  EXPECT_EQ(calls[0].second.size(), 4u);
  EXPECT_EQ(calls[0].second[3].As<int32_t>(), 3);
  ASSERT_EQ(calls[1].second.size(), 5u);
  EXPECT_EQ(calls[1].second[4].As<std::string>(), "android.resource://com.corvel.dice/raw/chime");
  calls.clear();
  // Request codes 1 and 2 of the first channel and 5 of the second give three cancels, followed by
  // one clear. Had the repeated registration stored its codes again there would be five, and
  // calls[2] would not hold 5.
  manager->ClearAllLocalNotifications();
  ASSERT_EQ(Names(), (std::vector<std::string>{"cancelNotification", "cancelNotification",
                                               "cancelNotification", "clearAllNotifications"}));
  EXPECT_EQ(calls[2].second[0].As<int32_t>(), 5);
}

TEST_F(AndroidNotificationsTest, BelowApiLevel26NoChannelIsMadeAndCancelAllCancelsNothing) {
  RegisterSdk(25);  // read when the first channel is registered
  manager->RegisterNotificationChannel(std::make_shared<KVX::KVXNotificationChannel>(
      "daily", "Daily goals", "Reminders", 3, std::vector<int32_t>{1}));
  EXPECT_TRUE(calls.empty());
  // Code 1 belongs to a channel that was not made, so no cancelNotification is sent for it, while
  // the displayed notifications are still cleared.
  manager->ClearAllLocalNotifications();
  EXPECT_EQ(Names(), std::vector<std::string>{"clearAllNotifications"});
}

TEST_F(AndroidNotificationsTest, PermissionStatesAnswerFromThePackage) {
  struct Case {
    Status status;
    bool enabled;
    bool denied;
    const char* name;
  };
  // NotRequested and RequestPending are neither enabled nor denied, since the user has not decided
  // yet. The names are compared with the text from notificationStatus, so they must match it
  // exactly.
  const Case cases[] = {
      {Status::NotRequested, false, false, "NotRequested"},
      {Status::Allowed, true, false, "Allowed"},
      {Status::Denied, false, true, "Denied"},
      {Status::DeniedDontAskAgain, false, true, "DeniedDontAskAgain"},
      {Status::RequestPending, false, false, "RequestPending"},
      {Status::NotificationsBlockedForApp, false, true, "NotificationsBlockedForApp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mobile->status = c.status;
    EXPECT_EQ(manager->localNotificationsEnabled(), c.enabled);
    EXPECT_EQ(manager->localNotificationsDenied(), c.denied);
    EXPECT_EQ(manager->notificationStatus(), c.name);
  }
  mobile->status = Status::Allowed;
  mobile->channels = {{"daily", true}, {"streak", false}};
  EXPECT_TRUE(manager->AreChannelNotificationsEnabled("daily"));
  EXPECT_FALSE(manager->AreChannelNotificationsEnabled("streak"));
  EXPECT_FALSE(manager->AreChannelNotificationsEnabled("unknown"));
}

TEST_F(AndroidNotificationsTest, WithoutThePluginNothingIsSent) {
  eng::AndroidBridge::Unregister(KVX::KVXAndroidNotificationService::NATIVE_MANAGER_CLASS_NAME);
  // The service from SetUp was built while the plug-in class was registered, so the test needs a
  // new one. Permission comes from mobile and not from the plug-in, which is why it still reads as
  // enabled below.
  manager->localNotificationService = std::make_shared<KVX::KVXAndroidNotificationService>(mobile);
  manager->ScheduleDebugNotification();
  manager->ClearAllLocalNotifications();
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(manager->localNotificationsEnabled());
}

TEST(KVXNotificationTest, ShortConstructorsUseTheDefaults) {
  testing_support::FrameDriver driver;
  const KVXNotification debug("Test", "This is a test");
  EXPECT_EQ(debug.requestCode, -1);
  EXPECT_EQ(debug.notificationID, -1);
  EXPECT_EQ(debug.iconName, "Default_ic_stat_onesignal");
  EXPECT_EQ(debug.badgeCount, 1);
  EXPECT_EQ(debug.interval, Interval::NoRepeat);
  EXPECT_EQ(KVXNotification::RepeatIntervalToMilliseconds(Interval::Hour), 3600000);
  // 17 stands in for an interval without a known length: it gives 0, the same value that NoRepeat
  // sends, and not an error.
  EXPECT_EQ(KVXNotification::RepeatIntervalToMilliseconds(static_cast<Interval>(17)), 0);
}

}  // namespace kvx_notification_manager_test

namespace kvx_notification_scripted_test {

using KVX::KVXNotification;
using KVX::KVXNotificationManager;
using KVX::KVXScriptedNotificationService;

class ScriptedNotificationsTest : public ::testing::Test {
 protected:
  // Reads the service member at the time of the call, so a test that replaces it must do so before
  // creating the manager.
  KVXNotificationManager* CreateManager() {
    auto* manager =
        eng::SceneObject::Create("Notifications")->AddComponent<KVXNotificationManager>();
    manager->localNotificationService = service;
    return manager;
  }
  // The two-string constructor leaves requestCode at -1. Scheduling replaces an entry with the
  // same code, so notifications left at -1 would push each other out.
  static std::shared_ptr<KVXNotification> WithCode(int32_t code, std::string title) {
    auto n = std::make_shared<KVXNotification>(title, "body");
    n->requestCode = code;
    return n;
  }

  testing_support::FrameDriver driver;
  std::shared_ptr<KVXScriptedNotificationService> service =
      std::make_shared<KVXScriptedNotificationService>();
};

// The second registration of "A" replaces the first as a whole: importance goes from 2 to 4, and
// the codes become {3}, not the merged {1, 2, 3}.
TEST_F(ScriptedNotificationsTest, ChannelsKeepTheirImportanceAndTheLatestRegistrationStands) {
  KVXNotificationManager* manager = CreateManager();
  manager->RegisterNotificationChannel(std::make_shared<KVX::KVXNotificationChannel>(
      "A", "Alpha", "first", 2, std::vector<int32_t>{1, 2}));
  manager->RegisterNotificationChannel(std::make_shared<KVX::KVXNotificationChannel>(
      "A", "Alpha", "again", 4, std::vector<int32_t>{3}));
  ASSERT_EQ(service->channels.size(), 1u);
  ASSERT_NE(service->Channel("A"), nullptr);
  EXPECT_EQ(service->Channel("A")->channelImportance(), 4);
  EXPECT_EQ(service->Channel("A")->channelRequestCodes(), std::vector<int32_t>{3});
  EXPECT_EQ(service->Channel("B"), nullptr);
}

TEST_F(ScriptedNotificationsTest, SchedulingReplacesTheSameCodeAndCancelRemovesOnlyTheCodesGiven) {
  KVXNotificationManager* manager = CreateManager();
  manager->ScheduleLocalNotification(WithCode(10, "a"));
  manager->ScheduleLocalNotification(WithCode(11, "b"));
  // Code 10 is scheduled again, so "c" takes the place of "a" and the count stays at two.
  // Cancelling {10, 99} then removes "c", ignores the unknown 99 and leaves 11 alone.
  manager->ScheduleLocalNotification(WithCode(10, "c"));
  EXPECT_EQ(manager->scheduledLocalNotificationCount(), 2);
  ASSERT_EQ(service->ScheduledWithCode(10).size(), 1u);
  EXPECT_EQ(service->ScheduledWithCode(10)[0].title, "c");
  manager->CancelLocalNotifications({10, 99});
  EXPECT_TRUE(service->ScheduledWithCode(10).empty());
  EXPECT_EQ(service->ScheduledWithCode(11).size(), 1u);
}

TEST_F(ScriptedNotificationsTest, ThePermissionAnswerIsScriptedAndBecomesTheSystemState) {
  struct Case {
    bool answer;
    bool later;
  };
  for (const Case& c :
       std::vector<Case>{{true, false}, {false, false}, {true, true}, {false, true}}) {
    SCOPED_TRACE(std::to_string(c.answer) + "/" + std::to_string(c.later));
    // The answer stays in the service as the system state, so each case needs a new one to start
    // undecided.
    service = std::make_shared<KVXScriptedNotificationService>();
    service->permissionAnswer = c.answer;
    service->answerLater = c.later;
    KVXNotificationManager* manager = CreateManager();
    std::vector<bool> heard;
    manager->RegisterForLocalNotifications([&](bool enabled) { heard.push_back(enabled); });
    if (c.later) {
      EXPECT_TRUE(heard.empty()) << "nothing heard before the answer";
      EXPECT_FALSE(manager->localNotificationsEnabled());
      EXPECT_TRUE(service->Answer());
    }
    // Answer returns true only while a request is waiting. With answerLater off, the request was
    // already answered during registration, so even this first call returns false.
    EXPECT_FALSE(service->Answer()) << "one answer per request";
    EXPECT_EQ(heard, std::vector<bool>{c.answer});
    EXPECT_EQ(manager->localNotificationsEnabled(), c.answer);
    EXPECT_EQ(manager->localNotificationsDenied(), !c.answer);
    EXPECT_EQ(manager->AreChannelNotificationsEnabled("any"), c.answer);
    eng::DestroyImmediate(manager->GetSceneObject());
  }
}

TEST_F(ScriptedNotificationsTest, AChannelSwitchedOffInTheSystemIsOffAlone) {
  service->systemEnabled = true;
  service->disabledChannels = {"Off"};
  KVXNotificationManager* manager = CreateManager();
  EXPECT_FALSE(manager->AreChannelNotificationsEnabled("Off"));
  // "On" was neither registered nor listed as disabled, so it follows systemEnabled.
  EXPECT_TRUE(manager->AreChannelNotificationsEnabled("On"));
}

TEST_F(ScriptedNotificationsTest, OpeningTheSettingsPageIsRecordedAndWithoutAServiceDoesNothing) {
  KVXNotificationManager* manager = CreateManager();
  manager->OpenNotificationSettingsPage();
  manager->OpenNotificationSettingsPage();
  EXPECT_EQ(service->settingsPageOpenings, 2);
  manager->localNotificationService.reset();
  EXPECT_NO_THROW(manager->OpenNotificationSettingsPage());
  // The manager has dropped its reference, so the third call cannot reach the service and the
  // count stays at 2.
  EXPECT_EQ(service->settingsPageOpenings, 2);
}

TEST_F(ScriptedNotificationsTest, AnAnswerThatDestroysTheManagerAndItsServiceIsSafe) {
  for (bool later : {false, true}) {
    SCOPED_TRACE(later ? "answered later" : "answered at once");
    service = std::make_shared<KVXScriptedNotificationService>();
    service->answerLater = later;
    // Watches the service without keeping it alive, so the last check can tell whether anything
    // still holds a reference.
    std::weak_ptr<KVXScriptedNotificationService> weak = service;
    eng::ObjPtr<KVXNotificationManager> manager(CreateManager());
    // Keeps the service alive only until the manager goes.
    std::shared_ptr<KVXScriptedNotificationService> holder = later ? service : nullptr;
    // When answered at once, the manager now holds the last reference, so the service can go in
    // the middle of its own registration call. When answered later, holder keeps it alive through
    // Answer and is released just before the checks.
    service.reset();
    int heard = 0;
    manager->RegisterForLocalNotifications([&](bool) {
      ++heard;
      eng::DestroyImmediate(manager->GetSceneObject());
    });
    if (later) holder->Answer();
    holder.reset();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(manager);
    EXPECT_TRUE(weak.expired());
  }
}

}  // namespace kvx_notification_scripted_test
