#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "testing/servers/loopback_http_server.h"

namespace {

using testing_support::HttpServerReply;
using testing_support::HttpServerRequest;
using testing_support::LoopbackHttpServer;

struct SchemeCase {
  const char* name;
  std::vector<std::string> allowed;
  const char* path;
  eng::HttpResult result;
  const char* error;
  const char* body;
  // Requests the server saw.
  std::size_t requests;
};

TEST(HttpAllowedSchemesTest, TransfersAndRedirectsKeepToTheAllowedSchemes) {
  LoopbackHttpServer server;
  const std::string base = server.BaseUrl();
  const std::string port = std::to_string(server.Port());
  auto redirect = [](std::string location) {
    return [location](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.status = 302;
      reply.headers = {{"Location", location}};
      return reply;
    };
  };
  server.Handle("GET", "/final", [](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.body = "final";
    return reply;
  });
  server.Handle("GET", "/to-http", redirect(base + "/final"));
  // The same server again, under schemes it would be reached by if they were allowed.
  server.Handle("GET", "/to-ftp", redirect("ftp://127.0.0.1:" + port + "/final"));
  server.Handle("GET", "/to-https", redirect("https://127.0.0.1:" + port + "/final"));

  const std::vector<SchemeCase> cases = {
      {"http redirect under http", {"http"}, "/to-http", eng::HttpResult::Success, "", "final", 2},
      {"letter case is ignored",
       {"HTTP", "https"},
       "/to-http",
       eng::HttpResult::Success,
       "",
       "final",
       2},
      {"redirect to ftp",
       {"http", "https"},
       "/to-ftp",
       eng::HttpResult::ConnectionError,
       "Unsupported protocol",
       "",
       1},
      {"redirect to https",
       {"http"},
       "/to-https",
       eng::HttpResult::ConnectionError,
       "Unsupported protocol",
       "",
       1},
      {"address itself disallowed",
       {"https"},
       "/final",
       eng::HttpResult::ConnectionError,
       "Unsupported protocol",
       "",
       0},
      {"unknown scheme name",
       {"http", "nosuchscheme"},
       "/final",
       eng::HttpResult::ConnectionError,
       "Unsupported protocol",
       "",
       0},
      {"empty scheme name",
       {""},
       "/final",
       eng::HttpResult::ConnectionError,
       "Unsupported protocol",
       "",
       0},
      {"no list keeps the defaults", {}, "/to-http", eng::HttpResult::Success, "", "final", 2},
  };
  for (const SchemeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = server.RequestCount();
    eng::CurlHttpClient client;
    eng::HttpRequest request;
    request.url = base + c.path;
    request.allowed_schemes = c.allowed;
    bool done = false;
    auto op = client.Send(request, [&done](eng::HttpOperation&) { done = true; });
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < give_up) {
      client.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(op->Result(), c.result);
    EXPECT_EQ(op->Error(), c.error);
    EXPECT_EQ(static_cast<const eng::DownloadHandlerBuffer&>(op->Handler()).Text(), c.body);
    EXPECT_EQ(server.RequestCount() - before, c.requests);
  }
}

}  // namespace

namespace {

// Runs one request to its end; the operation.
std::shared_ptr<eng::HttpOperation> Fetch(eng::CurlHttpClient& client, eng::HttpRequest request) {
  bool done = false;
  auto op = client.Send(std::move(request), [&done](eng::HttpOperation&) { done = true; });
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done && std::chrono::steady_clock::now() < give_up) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(done);
  return op;
}

TEST(HttpAllowedSchemesTest, AnAddressTheChecksCannotReadGoesNowhere) {
  LoopbackHttpServer server;
  const std::string port = std::to_string(server.Port());
  server.Handle("GET", "/final", [](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.body = "final";
    return reply;
  });
  // Each would reach the server under a reading other than the host a check sees.
  for (const std::string& url :
       {"http://127.0.0.1:" + port + "\\@127.0.0.1:" + port + "/final",
        "http://ada:secret@127.0.0.1:" + port + "/final", "http://@127.0.0.1:" + port + "/final",
        "http://%31%32%37.0.0.1:" + port + "/final"}) {
    SCOPED_TRACE(url);
    eng::CurlHttpClient client;
    eng::HttpRequest request;
    request.url = url;
    request.allowed_schemes = {"https", "http"};
    const auto op = Fetch(client, std::move(request));
    EXPECT_EQ(op->Result(), eng::HttpResult::ConnectionError);
    EXPECT_EQ(op->Error(), "URL refused: no plain scheme://host address");
  }
  EXPECT_EQ(server.RequestCount(), 0u);

  // Nor does a redirect carry user info to the host it names.
  server.Handle("GET", "/to-user", [port](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.status = 302;
    reply.headers = {{"Location", "http://ada:secret@127.0.0.1:" + port + "/final"}};
    return reply;
  });
  eng::CurlHttpClient client;
  eng::HttpRequest request;
  request.url = server.BaseUrl() + "/to-user";
  request.allowed_schemes = {"http"};
  const auto op = Fetch(client, std::move(request));
  EXPECT_EQ(op->Result(), eng::HttpResult::ConnectionError);
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(server.Requests().front().path, "/to-user");
}

// The answer tells where it came from: the address itself, or where its redirects led (a
// page judged by its address must be judged by that one); nowhere when nothing answered.
TEST(HttpAllowedSchemesTest, TheAnswerNamesTheAddressItsRedirectsEndedOn) {
  LoopbackHttpServer server;
  LoopbackHttpServer elsewhere;
  elsewhere.Handle("GET", "/landed", [](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.body = "landed";
    return reply;
  });
  const std::string landed = elsewhere.BaseUrl() + "/landed";
  server.Handle("GET", "/away", [landed](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.status = 302;
    reply.headers = {{"Location", landed}};
    return reply;
  });
  std::string closed;
  {
    LoopbackHttpServer gone;
    closed = gone.BaseUrl() + "/landed";
  }
  eng::CurlHttpClient client;
  struct Case {
    std::string url;
    std::string effective;
  };
  for (const Case& c :
       {Case{server.BaseUrl() + "/away", landed}, Case{landed, landed}, Case{closed, ""}}) {
    SCOPED_TRACE(c.url);
    eng::HttpRequest request;
    request.url = c.url;
    const auto op = Fetch(client, request);
    EXPECT_EQ(op->EffectiveUrl(), c.effective);
  }
}

}  // namespace
