/*
 * Runs the gateway request through the real curl client against a loopback HTTP server and checks
 * the bytes sent, the record read and the log lines. A test sets the server's answer with Reply,
 * then calls Ask, which ticks frames until the task is done, because the client makes its progress
 * on the frame loop. The last test starts its request by hand so that it can let the client go in
 * between.
 */
#include "netclient/weblog/gateway_records.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "testing/frame_driver.h"
#include "testing/servers/loopback_http_server.h"

namespace {

namespace N = Corvel::Client::Network;
using testing_support::HttpServerReply;
using testing_support::HttpServerRequest;

// Every value differs from the record's default, so a member that is not read shows up in the
// comparison. The text is one JSON object ending in its closing brace, which the size test relies
// on.
constexpr const char* kAnswer =
    R"({"Addr":"game.example.com","Port":7443,"Name":"kr-1","patch_url":"https://patch.example.com/v9",)"
    R"("rng_mark":true,"Server_Check":true,"ServerCheck_Description":"maintenance","appUpdate":true,)"
    R"("appUpdateURL":"https://store.example.com/app","patch_version":9,"client_version":120,"isTester":true})";

class GatewayTest : public ::testing::Test {
 protected:
  GatewayTest() : driver(0.1), http(std::make_shared<eng::CurlHttpClient>()) {
    http->AttachToFrameLoop();
  }
  // Two more frames run while the server and the client still exist, since members are destroyed
  // only after this body.
  ~GatewayTest() override { driver.Tick(2); }

  std::optional<N::Data_Gateway> Ask(const std::string& url) {
    N::Body_Gateway_Request body{"QA", "1.2.3", "aos", "solitaire", "device-0001"};
    // No time limit is passed, so the request itself would wait for ever; the bound of 10 seconds
    // below is what ends a stuck test.
    auto task = N::RequestGateway(http, url, body);
    EXPECT_TRUE(driver.TickUntilWithin([&] { return task.IsCompleted(); }, 10.0));
    return task.GetResult();
  }
  void Reply(int status, std::string body) {
    // The handler outlives this call, so it captures status and body by value. Calling Reply again
    // sets the answer for the requests that follow.
    server.Handle("POST", "/connect", [status, body](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.status = status;
      reply.content_type = "application/json";
      reply.body = body;
      return reply;
    });
  }

  testing_support::FrameDriver driver;
  testing_support::LoopbackHttpServer server;
  std::shared_ptr<eng::CurlHttpClient> http;
};

TEST_F(GatewayTest, TheRequestGoesOutAsJsonAndEveryAnswerMemberIsRead) {
  Reply(200, kAnswer);
  auto answer = Ask(server.BaseUrl() + "/connect");
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->Addr, "game.example.com");
  EXPECT_EQ(answer->Port, 7443);
  EXPECT_EQ(answer->Name, "kr-1");
  EXPECT_EQ(answer->patch_url, "https://patch.example.com/v9");
  EXPECT_TRUE(answer->rng_mark && answer->Server_Check && answer->appUpdate && answer->isTester);
  EXPECT_EQ(answer->ServerCheck_Description, "maintenance");
  EXPECT_EQ(answer->appUpdateURL, "https://store.example.com/app");
  EXPECT_EQ(answer->patch_version, 9);
  EXPECT_EQ(answer->client_version, 120);

  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
  // Compared as a whole string, so the order and spelling of the keys count, not just the values.
  EXPECT_EQ(
      requests[0].body,
      R"({"BuildType":"QA","AppVersion":"1.2.3","osType":"aos","GameType":"solitaire","deviceID":"device-0001"})");
}

TEST_F(GatewayTest, AnUnreachableRefusingOrUnreadableGatewayGivesNoAnswer) {
  struct Case {
    const char* name;
    int status;
    const char* body;
    bool remotePlainText;
    const char* logged;
  };
  // Each case can fail for one reason only: the refused one has a body that is valid JSON, the
  // unreadable one a good status, and the remote one a perfectly good answer waiting on the
  // server.
  for (const Case& c :
       {Case{"refused", 500, "{}", false, "[Gateway] Request Error"},
        Case{"unreadable", 200, "<html>", false, "[Gateway] Unreadable answer"},
        Case{"plain text to a remote host", 200, kAnswer, true, "[Gateway] Request Error"}}) {
    SCOPED_TRACE(c.name);
    Reply(c.status, c.body);
    // The server lives across the cases, so requests are counted as a difference.
    const size_t before = server.RequestCount();
    eng::LogCapture log;
    const std::string url =
        c.remotePlainText
            ? "http://gateway.example.com:" + std::to_string(server.Port()) + "/connect"
            : server.BaseUrl() + "/connect";
    EXPECT_FALSE(Ask(url).has_value());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.logged));
    // The plain-text case must end without any request arriving, the others after exactly one, so
    // a failed request is not retried.
    EXPECT_EQ(server.RequestCount() - before, c.remotePlainText ? 0u : 1u);
  }
}

// The caller lets its HTTP client go while the request is on its way: the request keeps the
// client until the answer has been read.
// A readable answer padded past the limit is refused with the HTTP client's size error, and the
// log names an answer's status and size, never its text.
TEST_F(GatewayTest, AnAnswerPastTheLimitIsNoneAndNoAnswerTextIsLogged) {
  std::string padded(kAnswer);
  // Inserting before the last character puts the extra member inside the closing brace, so the
  // JSON stays valid and only its size is wrong. The padding alone is 262144 characters, the full
  // limit, and the rest of the answer takes it over.
  padded.insert(padded.size() - 1,
                R"(,"pad":")" + std::string(N::kMaxGatewayAnswerBytes, 'x') + "\"");
  eng::LogCapture log;
  Reply(200, padded);
  EXPECT_FALSE(Ask(server.BaseUrl() + "/connect").has_value());
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "[Gateway] Request Error : Response body exceeds the size limit of "
                           "262144 bytes"));
  // The same answer without its padding is accepted, which pins the refusal above on the size.
  Reply(200, kAnswer);
  EXPECT_TRUE(Ask(server.BaseUrl() + "/connect").has_value());
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "[Gateway] Received : status 200, " +
                                                    std::to_string(std::string(kAnswer).size()) +
                                                    " bytes"));
  // The capture holds both requests: maintenance stands in both answers, and xxxx would come from
  // the padding.
  for (const auto& entry : log.Entries()) {
    EXPECT_EQ(entry.message.find("maintenance"), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find("xxxx"), std::string::npos) << entry.message;
  }
}

TEST_F(GatewayTest, TheCallerDroppingItsClientMidRequestStillGetsTheAnswer) {
  server.Handle("POST", "/connect", [](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.content_type = "application/json";
    reply.body = kAnswer;
    // The delay makes sure that the answer is still outstanding when the client is dropped.
    reply.delay_ms = 200;
    return reply;
  });
  auto task = N::RequestGateway(http, server.BaseUrl() + "/connect", N::Body_Gateway_Request{});
  std::weak_ptr<eng::CurlHttpClient> weak = http;
  http.reset();
  // The fixture's own reference is gone, so the client can only be alive because the pending
  // request holds it.
  EXPECT_FALSE(weak.expired());
  ASSERT_TRUE(driver.TickUntilWithin([&] { return task.IsCompleted(); }, 10.0));
  ASSERT_TRUE(task.GetResult().has_value());
  EXPECT_EQ(task.GetResult()->Port, 7443);
}

}  // namespace
