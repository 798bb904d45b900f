#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "testing/servers/loopback_http_server.h"

namespace {

using testing_support::HttpServerReply;
using testing_support::HttpServerRequest;
using testing_support::LoopbackHttpServer;

template <class Predicate>
bool PollUntil(eng::IHttpClient& client, Predicate done, int seconds = 10) {
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

uint8_t PatternByte(uint64_t offset) {
  return static_cast<uint8_t>((offset * 31 + 7) % 251);
}

class HttpClientTest : public ::testing::Test {
 protected:
  LoopbackHttpServer server;
  eng::CurlHttpClient client;

  std::shared_ptr<eng::HttpOperation> SendAndWait(eng::HttpRequest request) {
    bool done = false;
    auto op = client.Send(std::move(request), [&done](eng::HttpOperation&) { done = true; });
    EXPECT_TRUE(PollUntil(client, [&] { return done; }));
    return op;
  }
};

TEST_F(HttpClientTest, GetAndPostCarryHeadersAndBodies) {
  server.Handle("GET", "/gateway", [](const HttpServerRequest& request) {
    HttpServerReply reply;
    reply.content_type = "application/json";
    reply.body = "{\"token\":\"" + request.Header("x-app-token") + "\"}";
    reply.headers = {{"X-Served-By", "loopback"}};
    return reply;
  });
  server.Handle("POST", "/log", [](const HttpServerRequest& request) {
    HttpServerReply reply;
    reply.body = "got " + std::to_string(request.body.size());
    return reply;
  });

  eng::HttpRequest get;
  get.url = server.BaseUrl() + "/gateway";
  get.headers = {{"X-App-Token", "t0k"}};
  auto got = SendAndWait(get);
  EXPECT_EQ(got->Result(), eng::HttpResult::Success) << got->Error();
  EXPECT_EQ(got->ResponseCode(), 200);
  EXPECT_EQ(got->ResponseHeader("x-served-by"), "loopback");
  EXPECT_EQ(got->ResponseHeader("Content-Type"), "application/json");
  EXPECT_EQ(static_cast<eng::DownloadHandlerBuffer&>(got->Handler()).Text(), "{\"token\":\"t0k\"}");
  EXPECT_EQ(got->DownloadProgress(), 1.0f);

  eng::HttpRequest post;
  post.method = "POST";
  post.url = server.BaseUrl() + "/log";
  post.body = std::vector<uint8_t>(1000, 'x');
  auto posted = SendAndWait(post);
  EXPECT_EQ(static_cast<eng::DownloadHandlerBuffer&>(posted->Handler()).Text(), "got 1000");
  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].body.size(), 1000u);
}

TEST_F(HttpClientTest, FailuresEndWithTheirResultAndText) {
  server.Handle("GET", "/broken", [](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.status = 500;
    reply.body = "oops";
    return reply;
  });
  server.Handle("GET", "/slow", [](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.delay_ms = 1500;
    return reply;
  });

  eng::HttpRequest broken;
  broken.url = server.BaseUrl() + "/broken";
  auto failed = SendAndWait(broken);
  EXPECT_EQ(failed->Result(), eng::HttpResult::ProtocolError);
  EXPECT_EQ(failed->ResponseCode(), 500);
  EXPECT_EQ(failed->Error(), "HTTP/1.1 500 Internal Server Error");

  eng::HttpRequest slow;
  slow.url = server.BaseUrl() + "/slow";
  slow.timeout_seconds = 0.2;
  auto timed_out = SendAndWait(slow);
  EXPECT_EQ(timed_out->Result(), eng::HttpResult::ConnectionError);
  EXPECT_EQ(timed_out->Error(), "Request timeout");

  int closed_port;
  {
    LoopbackHttpServer gone;
    closed_port = gone.Port();
  }
  eng::HttpRequest nowhere;
  nowhere.url = "http://127.0.0.1:" + std::to_string(closed_port) + "/";
  auto refused = SendAndWait(nowhere);
  EXPECT_EQ(refused->Result(), eng::HttpResult::ConnectionError);
  EXPECT_EQ(refused->Error(), "Cannot connect to destination host");
  EXPECT_EQ(refused->ResponseCode(), 0);
}

TEST_F(HttpClientTest, AbortEndsTheTransferOnTheNextPoll) {
  server.Handle("GET", "/slow", [](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.delay_ms = 1000;
    return reply;
  });
  int calls = 0;
  eng::HttpRequest request;
  request.url = server.BaseUrl() + "/slow";
  auto op = client.Send(request, [&calls](eng::HttpOperation&) { ++calls; });
  client.Poll();
  op->Abort();
  client.Poll();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(op->Error(), "Request aborted");
  client.Poll();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(client.ActiveTransfers(), 0);
}

// Counts and checks what arrives without keeping it, as a file-writing handler would.
class CountingHandler : public eng::DownloadHandler {
 public:
  uint64_t content_length = 0;
  uint64_t received = 0;
  std::size_t largest_chunk = 0;
  bool pattern_ok = true;
  bool completed = false;
  int refuse_after_chunks = -1;
  int chunks = 0;

  void ReceiveContentLengthHeader(uint64_t length) override { content_length = length; }
  bool ReceiveData(std::span<const uint8_t> data) override {
    if (refuse_after_chunks >= 0 && chunks >= refuse_after_chunks) return false;
    ++chunks;
    largest_chunk = std::max(largest_chunk, data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
      if (data[i] != PatternByte(received + i)) pattern_ok = false;
    }
    received += data.size();
    return true;
  }
  void CompleteContent() override { completed = true; }
};

TEST_F(HttpClientTest, LargeDownloadsStreamInSmallChunksWithRisingProgress) {
  constexpr uint64_t kSize = 20 * 1024 * 1024;
  server.Handle("GET", "/bundle", [](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.stream_length = kSize;
    reply.stream_fill = [](uint64_t offset, std::span<uint8_t> out) {
      for (std::size_t i = 0; i < out.size(); ++i) out[i] = PatternByte(offset + i);
    };
    return reply;
  });
  auto handler = std::make_shared<CountingHandler>();
  eng::HttpRequest request;
  request.url = server.BaseUrl() + "/bundle";
  request.download_handler = handler;
  bool completed_before_done = false;
  bool done = false;
  auto op = client.Send(request, [&](eng::HttpOperation&) {
    completed_before_done = handler->completed;
    done = true;
  });
  std::vector<float> progress;
  ASSERT_TRUE(PollUntil(
      client,
      [&] {
        progress.push_back(op->DownloadProgress());
        return done;
      },
      60));
  EXPECT_EQ(op->Result(), eng::HttpResult::Success) << op->Error();
  EXPECT_EQ(handler->content_length, kSize);
  EXPECT_EQ(handler->received, kSize);
  EXPECT_EQ(op->DownloadedBytes(), kSize);
  EXPECT_TRUE(handler->pattern_ok);
  EXPECT_LE(handler->largest_chunk, 4096u);
  EXPECT_TRUE(completed_before_done);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  // Progress was seen strictly between the ends while the loop kept polling.
  EXPECT_TRUE(
      std::any_of(progress.begin(), progress.end(), [](float p) { return p > 0 && p < 1; }));
}

TEST_F(HttpClientTest, AHandlerThatRefusesDataAbortsWithoutCompleting) {
  server.Handle("GET", "/bundle", [](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.stream_length = 1024 * 1024;
    reply.stream_fill = [](uint64_t offset, std::span<uint8_t> out) {
      for (std::size_t i = 0; i < out.size(); ++i) out[i] = PatternByte(offset + i);
    };
    return reply;
  });
  auto handler = std::make_shared<CountingHandler>();
  handler->refuse_after_chunks = 2;
  eng::HttpRequest request;
  request.url = server.BaseUrl() + "/bundle";
  request.download_handler = handler;
  auto op = SendAndWait(request);
  EXPECT_EQ(op->Result(), eng::HttpResult::DataProcessingError);
  EXPECT_FALSE(handler->completed);
  EXPECT_EQ(handler->chunks, 2);
}

TEST_F(HttpClientTest, ParallelRequestsEachCompleteOnceOnThePollingThread) {
  server.Handle("GET", "/item", [](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.body = "ok";
    reply.delay_ms = 50;
    return reply;
  });
  auto main_thread = std::this_thread::get_id();
  std::vector<int> calls(10, 0);
  bool all_on_main = true;
  for (int i = 0; i < 10; ++i) {
    eng::HttpRequest request;
    request.url = server.BaseUrl() + "/item";
    client.Send(request, [&, i](eng::HttpOperation& op) {
      ++calls[i];
      all_on_main = all_on_main && std::this_thread::get_id() == main_thread &&
                    op.Result() == eng::HttpResult::Success;
    });
  }
  ASSERT_TRUE(PollUntil(client, [&] { return client.ActiveTransfers() == 0; }));
  EXPECT_EQ(calls, std::vector<int>(10, 1));
  EXPECT_TRUE(all_on_main);
}

TEST(HttpClientLifetimeTest, ACompletionMayDestroyTheClient) {
  LoopbackHttpServer server;
  server.Handle("GET", "/a", [](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.body = "ok";
    return reply;
  });
  auto client = std::make_unique<eng::CurlHttpClient>();
  int called = 0;
  for (int i = 0; i < 2; ++i) {
    eng::HttpRequest request;
    request.url = server.BaseUrl() + "/a";
    client->Send(request, [&](eng::HttpOperation&) {
      ++called;
      client.reset();
    });
  }
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (client && std::chrono::steady_clock::now() < give_up) {
    client->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(called, 1);
}

}  // namespace
