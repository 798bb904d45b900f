#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "testing/servers/loopback_http_server.h"

namespace {

using testing_support::HttpServerReply;
using testing_support::HttpServerRequest;
using testing_support::LoopbackHttpServer;

TEST(HttpBodyLimitTest, BodiesPastTheLimitEndTheTransfer) {
  LoopbackHttpServer server;
  server.Handle("GET", "/small", [](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.body = std::string(100, 'a');
    return reply;
  });
  server.Handle("GET", "/large", [](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.body = std::string(5000, 'b');
    return reply;
  });
  // Streamed in pieces, so the length is known only as the bytes arrive.
  server.Handle("GET", "/stream", [](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.stream_length = 1 << 20;
    reply.stream_fill = [](uint64_t, std::span<uint8_t> out) {
      std::fill(out.begin(), out.end(), uint8_t{'c'});
    };
    return reply;
  });
  struct Case {
    const char* path;
    uint64_t limit;
    eng::HttpResult result;
    std::size_t received;
  };
  const Case cases[] = {
      {"/small", 100, eng::HttpResult::Success, 100},
      {"/small", 0, eng::HttpResult::Success, 100},
      {"/large", 4999, eng::HttpResult::DataProcessingError, 0},
      {"/stream", 4096, eng::HttpResult::DataProcessingError, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.limit));
    eng::CurlHttpClient client;
    eng::HttpRequest request;
    request.url = server.BaseUrl() + c.path;
    request.max_body_bytes = c.limit;
    bool done = false;
    auto op = client.Send(request, [&done](eng::HttpOperation&) { done = true; });
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < give_up) {
      client.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(op->Result(), c.result);
    const auto& body = static_cast<const eng::DownloadHandlerBuffer&>(op->Handler()).Data();
    if (c.result == eng::HttpResult::Success) {
      EXPECT_EQ(body.size(), c.received);
      EXPECT_EQ(op->Error(), "");
    } else {
      EXPECT_LE(body.size(), c.limit);
      EXPECT_EQ(op->Error(),
                "Response body exceeds the size limit of " + std::to_string(c.limit) + " bytes");
    }
  }
}

}  // namespace
