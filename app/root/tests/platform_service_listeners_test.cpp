// The platform services hear the application's pauses and its quit through the
// application-event hub once the composition root has registered them: a notification queued
// in the foreground reaches the notification service at the pause, and the quit sends the
// analytics leave report. The hosts install the advertising network's plug-in behind the
// advertisement manager and give the plug-in provider's event lines the settings' colour.
#include "app/root/platform_service_hosts.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/state/manager_firebase_messaging_receive.h"
#include "appcore/scenes/object_application_event.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/static_reset.h"
#include "engine/sdk/ad_mediation_sdk.h"
#include "engine/sdk/local_notification_sdk.h"
#include "engine/sdk/notification_sdk.h"
#include "services/manager_advertisement.h"
#include "services/manager_analytics.h"
#include "services/manager_local_notification.h"
#include "services/plugins/plugins_log_settings.h"
#include "services/plugins_provider.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace platform_service_listeners_test {

using Corvel::App::Object_Application_Event;
using Corvel::Plugins::Manager_Local_Notification;
using Service = eng::sdk::LocalNotificationSdk;

// The services under test are process-wide singletons, so each test starts from reset statics, its
// own data folder and a fixed clock, and leaves reset statics behind.
class PlatformServiceListenersTest : public ::testing::Test {
 protected:
  // The order matters: the reset clears what an earlier test left, the data folder and clock are
  // set on the cleared state, and only then are the frame driver and the notification manager
  // brought up.
  void SetUp() override {
    rt::StaticReset::ResetAll();
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    // Pinned, so code that reads the date and time does not depend on when the test runs.
    rt::DateTime::SetFixedNow(rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc));
    driver_ = std::make_unique<testing_support::FrameDriver>();
    Manager_Local_Notification::Instance().Initialize();
  }
  void TearDown() override {
    // The driver goes first, while the static state it ran with still exists; resetting the
    // statics before it would reverse that.
    driver_.reset();
    rt::StaticReset::ResetAll();
  }

  // Declared before the driver, so the folder is destroyed after it.
  testing_support::TempDataFolder folder_;
  // Held by pointer because it must be created after the reset in SetUp and destroyed before the
  // one in TearDown, not with the fixture object.
  std::unique_ptr<testing_support::FrameDriver> driver_;
};

TEST_F(PlatformServiceListenersTest, APauseSchedulesWhatTheForegroundQueuedAndTheManagerGoesLast) {
  Corvel::App::RegisterPlatformServiceListeners();
  Corvel::App::RegisterPlatformServiceListeners();  // once is enough
  const auto& listeners = Object_Application_Event::Instance()->Listeners();
  // Still four after two registrations; had the second call added its listeners again, there would
  // be more.
  ASSERT_EQ(listeners.size(), 4u);
  EXPECT_EQ(listeners.back()->Order(), Manager_Local_Notification::Instance().Order);

  // Sending only queues the notification: after a frame in the foreground the notification service
  // still has nothing. The pause hands it over within the call itself, since no frame is ticked
  // before the check.
  Manager_Local_Notification::Instance().SendNotification(3, "come back", "b", 600.0, false);
  driver_->Tick(1);
  EXPECT_TRUE(Service::SentNotifications().empty());
  eng::Engine::SendApplicationPause(true);
  ASSERT_EQ(Service::SentNotifications().size(), 1u);
  EXPECT_EQ(Service::SentNotifications()[0].notification.title, "come back");
}

TEST_F(PlatformServiceListenersTest, TheQuitSendsTheAnalyticsLeaveReport) {
  Corvel::App::RegisterPlatformServiceListeners();
  // The zero before the quit shows that registering alone reports no play time.
  EXPECT_EQ(Corvel::Plugins::Manager_Analytics::GetUserAddValue("total_play_time"), 0.0f);
  // Some time has to pass, or the leave report would have nothing above zero to add.
  driver_->TickFor(2.0);
  eng::Engine::SendApplicationQuit();
  EXPECT_GT(Corvel::Plugins::Manager_Analytics::GetUserAddValue("total_play_time"), 0.0f);
}

// The reported play time accumulates, so the test compares differences. After 2 s the focus loss
// brings the total to at least 2; 1 s later the pause adds about 1. Had the pause counted from the
// start again, it would have added about 3 and broken the 1.5 limit.
TEST_F(PlatformServiceListenersTest, AFocusLossAndAPauseEachSendALeaveReportOfTheTimeBetween) {
  using Corvel::Plugins::Manager_Analytics;
  Corvel::App::RegisterPlatformServiceListeners();
  driver_->TickFor(2.0);
  eng::Engine::SendApplicationFocus(true);
  EXPECT_EQ(Manager_Analytics::GetUserAddValue("total_play_time"), 0.0f) << "a focus gain";
  eng::Engine::SendApplicationFocus(false);
  const float first = Manager_Analytics::GetUserAddValue("total_play_time");
  EXPECT_GE(first, 2.0f);
  driver_->TickFor(1.0);
  eng::Engine::SendApplicationPause(true);
  const float second = Manager_Analytics::GetUserAddValue("total_play_time");
  EXPECT_GE(second - first, 1.0f);
  EXPECT_LT(second - first, 1.5f) << "only the time since the focus loss";
  eng::Engine::SendApplicationPause(false);
  // Coming back must leave the total exactly as it was, just as the focus gain did above.
  EXPECT_EQ(Manager_Analytics::GetUserAddValue("total_play_time"), second) << "a resume";
}

// The counterpart to the pause test: the hub exists and the pause is sent, but nobody has
// registered the notification manager with it, so the queued notification stays where it is.
TEST_F(PlatformServiceListenersTest, WithoutTheRegistrationAPauseLeavesTheQueueWaiting) {
  (void)Object_Application_Event::Instance();
  Manager_Local_Notification::Instance().SendNotification(3, "come back", "b", 600.0, false);
  eng::Engine::SendApplicationPause(true);
  EXPECT_TRUE(Service::SentNotifications().empty());
}

TEST_F(PlatformServiceListenersTest, TheHostsInstallTheAdNetworksPluginWhoseStartShowsTheBanner) {
  using Corvel::Plugins::Manager_Advertisement;
  using Sdk = eng::sdk::AdMediationSdk;
  Corvel::App::RegisterPlatformServiceHosts();
  Manager_Advertisement& ads = Manager_Advertisement::instance();
  ASSERT_TRUE(ads.HasPlugin());
  EXPECT_EQ(ads.CurrentProvider(), Corvel::Plugins::AdvertisementType::AppLovin);
  // Before the network's SDK has reported, an advert answers no at once.
  auto early = ads.ShowInterstitialAsync(Corvel::Plugins::InterstitialAdPlacement::game_end);
  // One frame is enough for the refusal to complete; the request does not wait for the SDK to
  // start.
  driver_->Tick(1);
  ASSERT_TRUE(early.IsCompleted());
  EXPECT_FALSE(early.GetResult());
  auto start = ads.InitializeAsync();
  driver_->Tick(1);
  ASSERT_TRUE(start.IsCompleted());
  // The start completes with true before the SDK has reported back. The manager is checked as
  // initialized only after the report below.
  EXPECT_TRUE(start.GetResult());
  EXPECT_EQ(Sdk::CountCalls("InitializeSdk"), 1);
  // This report sets the adverts going: the banner is created and shown, and the rewarded advert
  // is loaded. Each recorded call is matched by its name and arguments, joined by colons.
  Sdk::ReportSdkInitialized(true);
  EXPECT_TRUE(ads.IsInitialized());
  EXPECT_EQ(Sdk::CountCalls("CreateBanner:9f3e7d1c5b2a0864:BottomCenter"), 1);
  EXPECT_EQ(Sdk::CountCalls("ShowBanner:9f3e7d1c5b2a0864"), 1);
  EXPECT_EQ(Sdk::CountCalls("LoadRewardedAd:5d2b1f0c7e3a9a41"), 1);
}

TEST_F(PlatformServiceListenersTest, APluginInstalledBeforeTheHostsIsKept) {
  using Corvel::Plugins::Manager_Advertisement;
  auto scripted = std::make_shared<Corvel::Plugins::ScriptedAdvertisementPlugin>();
  // Set before the hosts are registered, so the registration finds a plug-in in place and must
  // leave it there.
  Manager_Advertisement::instance().SetPlugin(scripted);
  Corvel::App::RegisterPlatformServiceHosts();
  auto start = Manager_Advertisement::instance().InitializeAsync();
  driver_->Tick(1);
  ASSERT_TRUE(start.IsCompleted());
  EXPECT_TRUE(start.GetResult());
  EXPECT_EQ(scripted->initializeCount, 1);
  // Together with the scripted plug-in's single start, this shows that the network's plug-in
  // neither replaced it nor was started beside it.
  EXPECT_EQ(eng::sdk::AdMediationSdk::CountCalls("InitializeSdk"), 0);
}

TEST_F(PlatformServiceListenersTest, TheProvidersEventLinesCarryTheSettingsEventColour) {
  Corvel::App::RegisterPlatformServiceHosts();
  // Capturing begins after the registration, so anything logged by that is not counted and the
  // single entry is the event's own line.
  eng::LogCapture log;
  Corvel::Plugins::PluginsProvider::Instance()->AddEvent("App_Start", "", "");
  ASSERT_EQ(log.Entries().size(), 1u);
  // No settings asset in this run: the shipped colour.
  EXPECT_EQ(log.Entries()[0].message, "<color=#ffeb04>### AddEvent:App_Start</color>");
}

// The push service's messages reach the application's push receiver and its listeners, once
// however often the hosts register; a receiver listener's failure is logged and the push
// service's other listeners are still told; a listener may take the receiver down.
class PushListener final : public Corvel::App::IFirebaseMessagingListener {
 public:
  // The sender and message are recorded before the hook runs, so a delivery that the hook makes
  // fail, or during which it destroys the receiver, is still on record.
  void OnReceive(const void* sender, const Corvel::App::MessageReceivedEventArgs& args) override {
    senders.push_back(sender);
    received.push_back(args.Message);
    if (onReceive) onReceive();
  }
  // Filled in step with the messages: senders[i] sent received[i].
  std::vector<const void*> senders;
  std::vector<Corvel::App::FirebaseMessage> received;
  // Optional; calling an empty std::function would throw, hence the check before the call.
  std::function<void()> onReceive;
};

TEST_F(PlatformServiceListenersTest, ThePushServicesMessagesReachTheApplicationsReceiverOnce) {
  using Receiver = Corvel::App::Manager_Firebase_Messaging_Receive;
  Corvel::App::RegisterPlatformServiceHosts();
  // If this second call forwarded again, the two messages below would be recorded four times.
  Corvel::App::ForwardPushMessages();  // the same service: not twice
  std::shared_ptr<eng::sdk::NotificationSdk> push =
      Corvel::Plugins::PluginsProvider::Instance()->GetPushMessageService();
  ASSERT_NE(push, nullptr);
  PushListener listener;
  // The receiver is given the address of a local, so the listener has to outlive every delivery
  // made in this test.
  Receiver::Instance()->AddListener(&listener);
  push->ReceiveMessage({"send_event", "sender-7",
                        eng::sdk::NotificationSdk::Notification{"Gold", "Ace7 reached GOLD"}});
  push->ReceiveMessage({"data", "sender-8", std::nullopt});
  ASSERT_EQ(listener.received.size(), 2u);
  // The sender passed on is the push service object itself; the sender's name in the message
  // arrives separately as From.
  EXPECT_EQ(listener.senders[0], push.get());
  EXPECT_EQ(listener.received[0].MessageType, "send_event");
  EXPECT_EQ(listener.received[0].From, "sender-7");
  EXPECT_EQ(listener.received[0].NotificationTitle, "Gold");
  EXPECT_EQ(listener.received[0].NotificationBody, "Ace7 reached GOLD");
  EXPECT_EQ(listener.received[1].From, "sender-8");
  // A message without a notification part arrives with an empty body.
  EXPECT_EQ(listener.received[1].NotificationBody, "");

  // A receiver listener that changes the list fails its delivery: logged, and the push
  // service's own later listener still hears the message.
  PushListener late;
  // Adds to the receiver's list while the receiver is delivering to it, which is what makes this
  // delivery fail.
  listener.onReceive = [&] { Receiver::Instance()->AddListener(&late); };
  int serviceTold = 0;
  // Added to the push service directly, after the receiver's forwarding, so it is told only if the
  // failure does not escape from the forwarding.
  push->AddMessageListener(
      [&](const void*, const eng::sdk::NotificationSdk::Message&) { ++serviceTold; });
  eng::LogCapture log;
  push->ReceiveMessage({"data", "sender-9", std::nullopt});
  EXPECT_EQ(serviceTold, 1);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "[Manager_Firebase_Messaging_Receive] OnMessagingReceive : "));

  // A listener that destroys the receiver from inside ends the delivery quietly.
  Receiver::Instance()->RemoveListener(&late);
  listener.onReceive = [&] { eng::DestroyImmediate(Receiver::Instance()->GetSceneObject()); };
  // A fresh capture, so the error logged by the previous delivery cannot be found by the check
  // below.
  eng::LogCapture quiet;
  push->ReceiveMessage({"data", "sender-10", std::nullopt});
  EXPECT_FALSE(quiet.Contains(eng::LogLevel::Error, "OnMessagingReceive"));
  // The counter runs on from the failed delivery: one call then and one now, so the service's
  // listener also hears the message during which the receiver was destroyed.
  EXPECT_EQ(serviceTold, 2);
}

}  // namespace platform_service_listeners_test
