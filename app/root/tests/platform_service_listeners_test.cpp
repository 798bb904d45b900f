// The platform services hear the application's pauses and its quit through the
// application-event hub once the composition root has registered them: a notification queued
// in the foreground reaches the notification service at the pause, and the quit sends the
// analytics leave report.
#include "app/root/platform_service_hosts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/scenes/object_application_event.h"
#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/static_reset.h"
#include "engine/sdk/local_notification_sdk.h"
#include "services/manager_analytics.h"
#include "services/manager_local_notification.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace platform_service_listeners_test {

using Corvel::App::Object_Application_Event;
using Corvel::Plugins::Manager_Local_Notification;
using Service = eng::sdk::LocalNotificationSdk;

class PlatformServiceListenersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::StaticReset::ResetAll();
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    rt::DateTime::SetFixedNow(rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc));
    driver_ = std::make_unique<testing_support::FrameDriver>();
    Manager_Local_Notification::Instance().Initialize();
  }
  void TearDown() override {
    driver_.reset();
    rt::StaticReset::ResetAll();
  }

  testing_support::TempDataFolder folder_;
  std::unique_ptr<testing_support::FrameDriver> driver_;
};

TEST_F(PlatformServiceListenersTest, APauseSchedulesWhatTheForegroundQueuedAndTheManagerGoesLast) {
  Corvel::App::RegisterPlatformServiceListeners();
  Corvel::App::RegisterPlatformServiceListeners();  // once is enough
  const auto& listeners = Object_Application_Event::Instance()->Listeners();
  ASSERT_EQ(listeners.size(), 3u);
  EXPECT_EQ(listeners.back()->Order(), Manager_Local_Notification::Instance().Order);

  Manager_Local_Notification::Instance().SendNotification(3, "come back", "b", 600.0, false);
  driver_->Tick(1);
  EXPECT_TRUE(Service::SentNotifications().empty());
  eng::Engine::SendApplicationPause(true);
  ASSERT_EQ(Service::SentNotifications().size(), 1u);
  EXPECT_EQ(Service::SentNotifications()[0].notification.title, "come back");
}

TEST_F(PlatformServiceListenersTest, TheQuitSendsTheAnalyticsLeaveReport) {
  Corvel::App::RegisterPlatformServiceListeners();
  EXPECT_EQ(Corvel::Plugins::Manager_Analytics::GetUserAddValue("total_play_time"), 0.0f);
  driver_->TickFor(2.0);
  eng::Engine::SendApplicationQuit();
  EXPECT_GT(Corvel::Plugins::Manager_Analytics::GetUserAddValue("total_play_time"), 0.0f);
}

TEST_F(PlatformServiceListenersTest, WithoutTheRegistrationAPauseLeavesTheQueueWaiting) {
  (void)Object_Application_Event::Instance();
  Manager_Local_Notification::Instance().SendNotification(3, "come back", "b", 600.0, false);
  eng::Engine::SendApplicationPause(true);
  EXPECT_TRUE(Service::SentNotifications().empty());
}

}  // namespace platform_service_listeners_test
