#include "engine/net/net_activity.h"
#include "netclient/weblog/wrapper_web_request.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"
#include "testing/servers/loopback_http_server.h"

namespace {

using namespace wrapper_testing;
using testing_support::HttpServerReply;
using testing_support::HttpServerRequest;

class WebRequestTest : public WrapperFixture {
 protected:
  WebRequestTest() {
    auto settings = N::Settings_Network::Instance();
    settings->_initLogDataUrl = http.BaseUrl() + "/init";
    settings->_eventLogDataUrl = http.BaseUrl() + "/event";
    http.Handle("POST", "/event", [](const HttpServerRequest&) { return Json("{}"); });
  }
  // The client's kept-alive connections close before the server stops.
  ~WebRequestTest() override {
    // The answers still on their way arrive.
    EXPECT_TRUE(driver.TickUntilSteady([] { return eng::NetActivity::InFlight() == 0; }));
    if (N::Wrapper_Web_Request::IsValidInstance()) {
      eng::DestroyImmediate(N::Wrapper_Web_Request::Instance()->GetSceneObject());
    }
    driver.Tick(2);
  }
  static HttpServerReply Json(std::string body, int status = 200) {
    HttpServerReply reply;
    reply.status = status;
    reply.content_type = "application/json";
    reply.body = std::move(body);
    return reply;
  }
  void AnswerInit(std::function<std::string(const HttpServerRequest&)> answer, int status = 200) {
    http.Handle("POST", "/init",
                [answer, status](const HttpServerRequest& r) { return Json(answer(r), status); });
  }
  std::vector<HttpServerRequest> Sent(const std::string& path) const {
    std::vector<HttpServerRequest> sent;
    for (auto& request : http.Requests()) {
      if (request.path == path) sent.push_back(request);
    }
    return sent;
  }
  N::Wrapper_Web_Request* Started() {
    auto* web = N::Wrapper_Web_Request::Instance();
    web->RequestInitLog_Insert();
    EXPECT_TRUE(driver.TickUntilWithin([&] { return Sent("/init").size() == 1; }));
    return web;
  }

  testing_support::LoopbackHttpServer http;
};

TEST_F(WebRequestTest, TenQueuedReportsGoOutOverTenFramesOldestFirstOnceTheKeyArrives) {
  AnswerInit([](const HttpServerRequest&) { return R"({"log_key":"K1"})"; });
  auto* web = N::Wrapper_Web_Request::Instance();
  for (int i = 0; i < 10; ++i) web->RequestEventLog("e" + std::to_string(i), "v");
  driver.Tick(5);
  EXPECT_EQ(web->QueuedEventLogs(), 10u);  // no key yet: nothing leaves
  eng::LogCapture log;
  web->RequestInitLog_Insert();
  ASSERT_TRUE(driver.TickUntilWithin([&] { return !web->LogKey().empty(); }));
  EXPECT_EQ(web->LogKey(), "K1");
  for (size_t left = 10; left > 0; --left) {
    EXPECT_EQ(web->QueuedEventLogs(), left);
    driver.Tick(1);
  }
  EXPECT_EQ(web->QueuedEventLogs(), 0u);
  ASSERT_TRUE(driver.TickUntilWithin([&] { return Sent("/event").size() == 10; }));
  // Sent in queue order, each with its body.
  size_t next = 0;
  for (const auto& entry : log.Entries()) {
    if (next < 10 &&
        entry.message.starts_with("[Wrapper_Web_Request] Body : e" + std::to_string(next) + " "))
      ++next;
  }
  EXPECT_EQ(next, 10u);
  auto first = Sent("/event");
  std::sort(first.begin(), first.end(), [](auto& a, auto& b) { return a.body < b.body; });
  EXPECT_EQ(first[0].Header("Content-Type"), "application/json");
  EXPECT_EQ(
      first[0].body,
      R"({"appsflyer_id":"af-77","device_id":"device-0001","account_ulid":null,"build_type":")" +
          ::Util::Runtime::Util::GetBuildType() +
          R"(","event_key":"e0","event_value":"v","event_value2":null,"event_value3":null,"event_value4":null})");
}

TEST_F(WebRequestTest, AfterAFailedAppStartNothingQueuedIsSentAndTheQueuesStayBounded) {
  AnswerInit([](const HttpServerRequest&) { return ""; }, 500);
  auto* web = Started();
  driver.Tick(5);
  EXPECT_TRUE(web->LogKey().empty());
  eng::LogCapture log;
  for (size_t i = 0; i < N::Wrapper_Web_Request::kMaxQueued + 36; ++i) {
    web->RequestEventLog("e" + std::to_string(i));
    web->RequestInitLog("Intro_Login");
  }
  driver.Tick(20);
  EXPECT_EQ(web->QueuedEventLogs(), N::Wrapper_Web_Request::kMaxQueued);
  EXPECT_EQ(web->QueuedInitLogs(), N::Wrapper_Web_Request::kMaxQueued);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "queue full"));
  EXPECT_TRUE(Sent("/event").empty());
  EXPECT_EQ(Sent("/init").size(), 1u);
}

TEST_F(WebRequestTest, AnAnswerWithoutAKeyStopsSending) {
  AnswerInit([](const HttpServerRequest& r) {
    return r.body.find("\"App_Start\"") != std::string::npos ? std::string(R"({"log_key":"K1"})")
                                                             : std::string("{}");
  });
  auto* web = N::Wrapper_Web_Request::Instance();
  web->RequestInitLog("Intro_Login");
  web->RequestInitLog_Insert();
  ASSERT_TRUE(driver.TickUntilWithin([&] { return Sent("/init").size() == 2; }));
  ASSERT_TRUE(driver.TickUntilWithin([&] { return web->LogKey().empty(); }));
  web->RequestInitLog("Download_Start");
  web->RequestEventLog("e0");
  driver.Tick(10);
  EXPECT_EQ(Sent("/init").size(), 2u);
  EXPECT_TRUE(Sent("/event").empty());
  EXPECT_EQ(web->QueuedInitLogs(), 1u);
  EXPECT_EQ(web->QueuedEventLogs(), 1u);
}

TEST_F(WebRequestTest, LogsNameTheReportButNeverTheDeviceOrAdvertisingIds) {
  AnswerInit([](const HttpServerRequest&) { return R"({"log_key":"K1"})"; });
  eng::LogCapture log;
  auto* web = Started();
  web->RequestInitLog("Intro_Set_SDK");
  ASSERT_NE(plugins->pendingAdvertisingId, nullptr);
  plugins->pendingAdvertisingId("ad-id-9");
  EXPECT_EQ(web->AdvertisingId(), "ad-id-9");
  ASSERT_TRUE(driver.TickUntilWithin([&] { return Sent("/init").size() == 2; }));
  driver.Tick(2);
  const auto sent = Sent("/init");
  EXPECT_NE(sent[1].body.find(R"("gaid":"ad-id-9")"), std::string::npos);
  EXPECT_NE(sent[1].body.find(R"("device_id":"device-0001")"), std::string::npos);
  EXPECT_NE(sent[1].body.find(R"("game_type":"solitaire")"), std::string::npos);
  EXPECT_EQ(plugins->userIds.back(), "device-0001");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "[Wrapper_Web_Request] Body : Intro_Set_SDK ("));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "[Wrapper_Web_Request] InitLog Received : "));
  for (const auto& entry : log.Entries()) {
    EXPECT_EQ(entry.message.find("device-0001"), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find("ad-id-9"), std::string::npos) << entry.message;
  }
}

// An endpoint's answer is logged by its status and size, never its text; an answer past the
// limit is refused with the HTTP client's size error and read as no answer (no key).
TEST_F(WebRequestTest, AnAnswerIsLoggedByStatusAndSizeAndOnePastTheLimitIsNone) {
  struct Case {
    const char* name;
    std::string answer;
    std::string key;
  };
  const std::string note = R"({"log_key":"K1","note":"Ada Lovelace holds $1,234.56"})";
  const std::string huge = R"({"log_key":"K2","pad":")" +
                           std::string(N::Wrapper_Web_Request::kMaxAnswerBytes, 'x') + R"("})";
  for (const Case& c : {Case{"past the limit", huge, ""}, Case{"within the limit", note, "K1"}}) {
    SCOPED_TRACE(c.name);
    AnswerInit([answer = c.answer](const HttpServerRequest&) { return answer; });
    eng::LogCapture log;
    auto* web = N::Wrapper_Web_Request::Instance();
    const std::size_t before = Sent("/init").size();
    web->RequestInitLog_Insert();
    ASSERT_TRUE(driver.TickUntilWithin([&] {
      return log.Contains(eng::LogLevel::Info, "[Wrapper_Web_Request] InitLog Received : ");
    }));
    driver.Tick(2);
    EXPECT_EQ(Sent("/init").size(), before + 1);
    EXPECT_EQ(web->LogKey(), c.key);
    if (c.key.empty()) {
      EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                               "[Wrapper_Web_Request] Request InitLog Error : Response body "
                               "exceeds the size limit of 65536 bytes"));
    } else {
      EXPECT_TRUE(log.Contains(eng::LogLevel::Info,
                               "[Wrapper_Web_Request] InitLog Received : status 200, " +
                                   std::to_string(note.size()) + " bytes"));
    }
    for (const auto& entry : log.Entries()) {
      EXPECT_EQ(entry.message.find("Ada Lovelace"), std::string::npos) << entry.message;
      EXPECT_EQ(entry.message.find("xxxx"), std::string::npos) << entry.message;
    }
  }
}

TEST(LogEndpointTest, RemoteEndpointsMayUseHttpsOnly) {
  using V = std::vector<std::string>;
  EXPECT_EQ(N::LogEndpointSchemes("https://log.example.com/init"), V{"https"});
  EXPECT_EQ(N::LogEndpointSchemes("http://log.example.com/init"), V{"https"});
  EXPECT_EQ(N::LogEndpointSchemes("http://127.0.0.1.example.com/init"), V{"https"});
  EXPECT_EQ(N::LogEndpointSchemes("http://user@log.example.com:80/x"), V{"https"});
  EXPECT_EQ(N::LogEndpointSchemes("http://127.0.0.1:8080/init"), (V{"https", "http"}));
  EXPECT_EQ(N::LogEndpointSchemes("http://[::1]:8080/init"), (V{"https", "http"}));
  EXPECT_EQ(N::LogEndpointSchemes(""), V{"https"});
}

TEST_F(WebRequestTest, APlainTextRemoteEndpointIsNeverContacted) {
  N::Settings_Network::Instance()->_initLogDataUrl =
      "http://log.example.com:" + std::to_string(http.Port()) + "/init";
  eng::LogCapture log;
  N::Wrapper_Web_Request::Instance()->RequestInitLog_Insert();
  ASSERT_TRUE(driver.TickUntilWithin(
      [&] { return log.Contains(eng::LogLevel::Error, "Request InitLog Error"); }));
  EXPECT_EQ(http.RequestCount(), 0u);
}

// The object goes while its sends are in flight, or before the platform answers.
TEST_F(WebRequestTest, DestroyedWhileSendingOrAwaitingTheAdvertisingIdNothingRunsOnIt) {
  http.Handle("POST", "/init", [](const HttpServerRequest&) {
    HttpServerReply reply = Json(R"({"log_key":"K1"})");
    reply.delay_ms = 200;
    return reply;
  });
  auto* web = N::Wrapper_Web_Request::Instance();
  web->RequestInitLog("Intro_Login");
  web->RequestInitLog_Insert();
  ASSERT_TRUE(driver.TickUntilWithin([&] { return http.RequestCount() == 1; }));
  eng::DestroyImmediate(web->GetSceneObject());
  plugins->pendingAdvertisingId("late");
  driver.TickFor(1.0);
  EXPECT_TRUE(driver.TickUntilSteady([] { return eng::NetActivity::InFlight() == 0; }))
      << "whatever was sent has come back";
  EXPECT_EQ(http.RequestCount(), 1u);
}

}  // namespace
