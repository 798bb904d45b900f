// The advertising identifier of the start-up web logs, asked of the platform layer through
// the network wrapper's plug-in port: the logged body the loopback log server received.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/net/net_activity.h"
#include "engine/platform/advertising_id.h"
#include "netclient/weblog/wrapper_web_request.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"
#include "services/plugins_provider.h"
#include "testing/servers/loopback_http_server.h"

namespace advertising_id_web_log_test {

using namespace wrapper_testing;
using testing_support::HttpServerReply;
using testing_support::HttpServerRequest;

class AdvertisingIdWebLogTest : public WrapperFixture {
 protected:
  AdvertisingIdWebLogTest() {
    Corvel::Plugins::RegisterNetworkPorts();
    auto settings = N::Settings_Network::Instance();
    settings->_initLogDataUrl = http.BaseUrl() + "/init";
    settings->_eventLogDataUrl = http.BaseUrl() + "/event";
    http.Handle("POST", "/init", [](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.status = 200;
      reply.content_type = "application/json";
      reply.body = R"({"log_key":"K1"})";
      return reply;
    });
  }
  ~AdvertisingIdWebLogTest() override {
    eng::AdvertisingId::SetProvider(nullptr);
    // The answers still on their way arrive.
    EXPECT_TRUE(driver.TickUntilSteady([] { return eng::NetActivity::InFlight() == 0; }));
    if (N::Wrapper_Web_Request::IsValidInstance()) {
      eng::DestroyImmediate(N::Wrapper_Web_Request::Instance()->GetSceneObject());
    }
    driver.Tick(2);
  }
  // The start-up logs received with the tag, as their bodies.
  std::vector<std::string> Logged(const std::string& tag) const {
    std::vector<std::string> bodies;
    for (const auto& request : http.Requests()) {
      if (request.path == "/init" && request.body.find("\"" + tag + "\"") != std::string::npos) {
        bodies.push_back(request.body);
      }
    }
    return bodies;
  }

  // Asks for a start-up log before the log key is known, lets the platform answer (later,
  // when there is one) and reads the advertising identifier in the body that was sent.
  void ExpectLoggedId(bool platform, const std::string& answer, const std::string& gaid) {
    eng::AdvertisingId::Callback pending;
    int asked = 0;
    if (platform) {
      eng::AdvertisingId::SetProvider([&pending, &asked](eng::AdvertisingId::Callback callback) {
        ++asked;
        pending = std::move(callback);
        return true;
      });
    }
    auto* web = N::Wrapper_Web_Request::Instance();
    ASSERT_NE(web, nullptr);
    web->RequestInitLog("Intro_Set_SDK");
    EXPECT_TRUE(web->AdvertisingId().empty()) << "the answer comes later, never at once";
    if (platform) {
      ASSERT_EQ(asked, 1);
      ASSERT_TRUE(pending);
      driver.Tick(2);
      EXPECT_TRUE(web->AdvertisingId().empty()) << "until the platform answers";
      pending(answer, true, "");
    } else {
      driver.Tick(2);
    }
    EXPECT_EQ(web->AdvertisingId(), gaid);
    web->RequestInitLog_Insert();
    ASSERT_TRUE(driver.TickUntilWithin([&] { return !Logged("Intro_Set_SDK").empty(); }));
    const std::string body = Logged("Intro_Set_SDK").front();
    EXPECT_NE(body.find("\"gaid\":\"" + gaid + "\""), std::string::npos) << body;
  }

  testing_support::LoopbackHttpServer http;
};

TEST_F(AdvertisingIdWebLogTest, TheStartUpLogCarriesThePlatformsIdentifier) {
  ExpectLoggedId(true, "38400000-8cf0-11bd-b23e-10b96e40000d",
                 "38400000-8cf0-11bd-b23e-10b96e40000d");
}

TEST_F(AdvertisingIdWebLogTest, APlatformWithNoIdentifierToGiveLogsTheFallback) {
  ExpectLoggedId(true, "", "0000-0000-0000-0000");
}

TEST_F(AdvertisingIdWebLogTest, WithoutAPlatformToAskTheFallbackComesOnALaterFrame) {
  ExpectLoggedId(false, "", "0000-0000-0000-0000");
}

// The web request gone before the platform answers: the late answer lands nowhere.
TEST_F(AdvertisingIdWebLogTest, AnAnswerAfterTheWebRequestHasGoneIsDropped) {
  eng::AdvertisingId::Callback pending;
  eng::AdvertisingId::SetProvider([&pending](eng::AdvertisingId::Callback callback) {
    pending = std::move(callback);
    return true;
  });
  ASSERT_NE(N::Wrapper_Web_Request::Instance(), nullptr);
  N::Wrapper_Web_Request::Instance()->RequestInitLog("Intro_Login");
  ASSERT_TRUE(pending);
  eng::DestroyImmediate(N::Wrapper_Web_Request::Instance()->GetSceneObject());
  pending("late-id", true, "");
  driver.Tick(2);
  EXPECT_FALSE(N::Wrapper_Web_Request::IsValidInstance());
  EXPECT_TRUE(http.Requests().empty());
}

}  // namespace advertising_id_web_log_test
