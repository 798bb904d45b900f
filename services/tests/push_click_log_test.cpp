// The resume's check of the notification that opened the application: one "push_click_log"
// report reaches the log server over loopback HTTP when the notification carries data, none
// when it carries none.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/net/net_activity.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/static_reset.h"
#include "engine/sdk/local_notification_sdk.h"
#include "netclient/settings/settings_network.h"
#include "netclient/weblog/wrapper_web_request.h"
#include "services/manager_local_notification.h"
#include "services/notifications/application_local_notification.h"
#include "testing/frame_driver.h"
#include "testing/servers/loopback_http_server.h"
#include "testing/temp_data_folder.h"

namespace push_click_log_test {

namespace N = Corvel::Client::Network;
using testing_support::HttpServerReply;
using testing_support::HttpServerRequest;

HttpServerReply Json(std::string body) {
  HttpServerReply reply;
  reply.content_type = "application/json";
  reply.body = std::move(body);
  return reply;
}

class PushClickLogTest : public ::testing::Test {
 protected:
  // Statics are reset first so that nothing a previous test left behind is carried in, and the
  // settings instance with the loopback addresses is in place before OpenFrom starts the first
  // request.
  void SetUp() override {
    rt::StaticReset::ResetAll();
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    driver_ = std::make_unique<testing_support::FrameDriver>();
    auto settings = std::make_shared<N::Settings_Network>();
    settings->_initLogDataUrl = http_.BaseUrl() + "/init";
    settings->_eventLogDataUrl = http_.BaseUrl() + "/event";
    N::Settings_Network::SetInstance(settings);
    // OpenFrom waits for a non-empty LogKey, so the init answer has to carry a key.
    http_.Handle("POST", "/init",
                 [](const HttpServerRequest&) { return Json(R"({"log_key":"K1"})"); });
    http_.Handle("POST", "/event", [](const HttpServerRequest&) { return Json("{}"); });
  }
  void TearDown() override {
    // The answers still on their way arrive.
    EXPECT_TRUE(driver_->TickUntilSteady([] { return eng::NetActivity::InFlight() == 0; }));
    // The wrapper goes only after the wait above, so no answer is in flight when its scene object
    // is destroyed. A test that stopped early may have no instance, hence the check.
    if (N::Wrapper_Web_Request::IsValidInstance())
      eng::DestroyImmediate(N::Wrapper_Web_Request::Instance()->GetSceneObject());
    driver_->Tick(2);
    driver_.reset();
    rt::StaticReset::ResetAll();
  }
  // Opened from a notification with this intent data; the log server has handed out its key.
  void OpenFrom(std::string data) {
    // The intent is set before Initialize so that the start-up check finds it.
    eng::sdk::LocalNotificationSdk::Sent opened;
    opened.id = 100000001;
    opened.notification.title = "Come back";
    opened.notification.intentData = std::move(data);
    eng::sdk::LocalNotificationSdk::SetLastNotificationIntent(opened);
    Corvel::Plugins::Manager_Local_Notification::Instance().Initialize();
    auto* web = N::Wrapper_Web_Request::Instance();
    web->RequestInitLog_Insert();
    // ASSERT_TRUE leaves the function with a plain return, so this helper must stay void.
    ASSERT_TRUE(driver_->TickUntilWithin([&] { return !web->LogKey().empty(); }));
  }
  // Builds a new list on each call, so a polling lambda sees later arrivals. Filtering by path
  // keeps the "/init" request out of the count.
  std::vector<HttpServerRequest> Events() const {
    std::vector<HttpServerRequest> sent;
    for (auto& request : http_.Requests()) {
      if (request.path == "/event") sent.push_back(request);
    }
    return sent;
  }

  testing_support::TempDataFolder folder_;
  testing_support::LoopbackHttpServer http_;
  std::unique_ptr<testing_support::FrameDriver> driver_;
};

TEST_F(PushClickLogTest, OpeningFromANotificationWithDataReportsThePushClickAtStartAndResume) {
  eng::LogCapture log;
  OpenFrom("payload");
  ASSERT_TRUE(driver_->TickUntilWithin([&] { return Events().size() == 1; }));
  const std::string body = Events()[0].body;
  // The event value is null: the notification's "payload" text is not part of the reported value.
  EXPECT_NE(body.find(R"("event_key":"push_click_log","event_value":null)"), std::string::npos)
      << body;
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Title : Come back"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Category : "));
  // False means a resume. The same notification is reported again, taking the count from 1 to 2.
  Corvel::LocalNotification::Application_Local_Notification::Instance().ApplicationPause(false);
  ASSERT_TRUE(driver_->TickUntilWithin([&] { return Events().size() == 2; }));
}

TEST_F(PushClickLogTest, APauseOrANotificationWithoutDataReportsNothing) {
  OpenFrom("");
  auto& rules = Corvel::LocalNotification::Application_Local_Notification::Instance();
  // Both calls run against the empty intent data, first as a resume and then as a pause.
  rules.PushCheck(false);
  rules.PushCheck(true);
  // An absence can only be judged after time has passed: one second of frames lets a report leave,
  // and the wait below lets it finish.
  driver_->TickFor(1.0);
  EXPECT_TRUE(driver_->TickUntilSteady([] { return eng::NetActivity::InFlight() == 0; }))
      << "whatever was sent has come back";
  EXPECT_TRUE(Events().empty());
  // An event could also be held back unsent, so the queue must be empty as well as the server's
  // list.
  EXPECT_EQ(N::Wrapper_Web_Request::Instance()->QueuedEventLogs(), 0u);
}

}  // namespace push_click_log_test
