#include "engine/net/http_task.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/graphics/texture2d.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/forget.h"
#include "testing/frame_driver.h"
#include "testing/servers/loopback_http_server.h"
#include "testing/thread_gate.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing_support::HttpServerReply;
using testing_support::HttpServerRequest;

// The frame loop at a fixed step, with a short real pause so transfers can move on.
class HttpTaskTest : public ::testing::Test {
 protected:
  void SetUp() override { client_.AttachToFrameLoop(); }

  bool TickUntil(const std::function<bool()>& condition, int seconds = 30) {
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      driver_.Tick();
      ++frames_;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }

  testing_support::FrameDriver driver_;
  testing_support::LoopbackHttpServer server_;
  eng::CurlHttpClient client_;
  int frames_ = 0;
};

struct Outcome {
  std::shared_ptr<eng::HttpOperation> operation;
  bool done = false;
  bool canceled = false;
  std::vector<float> progress;
  // Where the awaiting code went on.
  bool ended_in_frame = false;
  std::thread::id thread;
};

eng::task::Task<void> Fetch(eng::IHttpClient* client, eng::HttpRequest request,
                            eng::task::CancellationToken token, Outcome* out) {
  try {
    out->operation = co_await eng::SendAsync(*client, std::move(request), token,
                                             [out](float p) { out->progress.push_back(p); });
  } catch (const rt::OperationCanceledException&) {
    out->canceled = true;
  }
  out->ended_in_frame = eng::Engine::InFrame();
  out->thread = std::this_thread::get_id();
  out->done = true;
}

TEST_F(HttpTaskTest, APngDownloadedThroughTheFrameLoopDecodesToTheSamePixels) {
  eng::Texture2D original(7, 5);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) {
      original.SetPixel(x, y,
                        eng::Color32(static_cast<uint8_t>(x * 30), static_cast<uint8_t>(y * 50), 77,
                                     static_cast<uint8_t>(255 - x)));
    }
  }
  std::vector<uint8_t> png = original.EncodeToPNG();
  server_.Handle("GET", "/images/icon.png", [png](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.content_type = "image/png";
    reply.body.assign(png.begin(), png.end());
    return reply;
  });
  Outcome outcome;
  eng::HttpRequest request;
  request.url = server_.BaseUrl() + "/images/icon.png";
  eng::task::Forget(Fetch(&client_, request, {}, &outcome));
  ASSERT_TRUE(TickUntil([&] { return outcome.done; }));
  ASSERT_EQ(outcome.operation->Result(), eng::HttpResult::Success) << outcome.operation->Error();
  EXPECT_EQ(outcome.operation->ResponseHeader("Content-Type"), "image/png");

  const auto& body = static_cast<eng::DownloadHandlerBuffer&>(outcome.operation->Handler()).Data();
  eng::Texture2D texture(1, 1);
  ASSERT_TRUE(texture.LoadImage(body));
  EXPECT_EQ(texture.Width(), 7);
  EXPECT_EQ(texture.Height(), 5);
  EXPECT_EQ(texture.GetPixels32(), original.GetPixels32());
  // Re-encoded, it decodes to the same pixels again.
  eng::Texture2D again(1, 1);
  ASSERT_TRUE(again.LoadImage(texture.EncodeToPNG()));
  EXPECT_EQ(again.GetPixels32(), original.GetPixels32());
  EXPECT_EQ(outcome.progress.back(), 1.0f);
}

// Checks the bytes as they stream by; keeps none of them.
class PatternHandler : public eng::DownloadHandler {
 public:
  uint64_t received = 0;
  bool pattern_ok = true;
  std::size_t largest_chunk = 0;
  bool ReceiveData(std::span<const uint8_t> data) override {
    largest_chunk = std::max(largest_chunk, data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
      if (data[i] != static_cast<uint8_t>((received + i) % 253)) pattern_ok = false;
    }
    received += data.size();
    return true;
  }
};

TEST_F(HttpTaskTest, ALargeStreamedDownloadReportsRisingProgressWhileFramesTick) {
  constexpr uint64_t kSize = 20 * 1024 * 1024;
  server_.Handle("GET", "/big.bundle", [](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.stream_length = kSize;
    reply.stream_fill = [](uint64_t offset, std::span<uint8_t> out) {
      for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<uint8_t>((offset + i) % 253);
    };
    return reply;
  });
  auto handler = std::make_shared<PatternHandler>();
  eng::HttpRequest request;
  request.url = server_.BaseUrl() + "/big.bundle";
  request.download_handler = handler;
  Outcome outcome;
  eng::task::Forget(Fetch(&client_, request, {}, &outcome));
  ASSERT_TRUE(TickUntil([&] { return outcome.done; }, 120));
  EXPECT_EQ(outcome.operation->Result(), eng::HttpResult::Success) << outcome.operation->Error();
  EXPECT_EQ(handler->received, kSize);
  EXPECT_TRUE(handler->pattern_ok);
  EXPECT_LE(handler->largest_chunk, 4096u);
  EXPECT_TRUE(std::is_sorted(outcome.progress.begin(), outcome.progress.end()));
  EXPECT_TRUE(std::any_of(outcome.progress.begin(), outcome.progress.end(),
                          [](float p) { return p > 0 && p < 1; }));
  EXPECT_GT(frames_, 2);
}

TEST_F(HttpTaskTest, CancellingAbortsTheTransferAndEndsCancelled) {
  server_.Handle("GET", "/slow", [](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.delay_ms = 800;
    return reply;
  });
  eng::task::CancellationTokenSource source;
  Outcome outcome;
  eng::HttpRequest request;
  request.url = server_.BaseUrl() + "/slow";
  eng::task::Forget(Fetch(&client_, request, source.Token(), &outcome));
  driver_.Tick(2);
  source.Cancel();
  ASSERT_TRUE(TickUntil([&] { return outcome.done; }, 5));
  EXPECT_TRUE(outcome.canceled);
  EXPECT_EQ(client_.ActiveTransfers(), 0);
}

// A reset of the process's statics drops every waiting coroutine; a request nobody awaits
// any more is aborted rather than left running.
TEST_F(HttpTaskTest, ARequestWhoseAwaiterIsDroppedIsAborted) {
  server_.Handle("GET", "/slow", [](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.delay_ms = 800;
    return reply;
  });
  eng::task::CancellationTokenSource source;
  Outcome outcome;
  eng::HttpRequest request;
  request.url = server_.BaseUrl() + "/slow";
  eng::task::Forget(Fetch(&client_, request, source.Token(), &outcome));
  driver_.Tick(2);
  ASSERT_EQ(client_.ActiveTransfers(), 1);
  rt::StaticReset::ResetAll();
  client_.Poll();
  EXPECT_EQ(client_.ActiveTransfers(), 0);
  EXPECT_FALSE(outcome.done);
  source.Cancel();  // the dropped registration must not reach the finished operation
}

TEST_F(HttpTaskTest, ErrorsComeBackAsTheOperationsResult) {
  server_.Handle("GET", "/broken", [](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.status = 500;
    return reply;
  });
  Outcome outcome;
  eng::HttpRequest request;
  request.url = server_.BaseUrl() + "/broken";
  eng::task::Forget(Fetch(&client_, request, {}, &outcome));
  ASSERT_TRUE(TickUntil([&] { return outcome.done; }));
  EXPECT_FALSE(outcome.canceled);
  EXPECT_EQ(outcome.operation->Result(), eng::HttpResult::ProtocolError);
  EXPECT_EQ(outcome.operation->ResponseCode(), 500);
}

eng::task::Task<void> FetchTen(eng::IHttpClient* client, std::string base,
                               std::vector<int>* statuses, bool* done) {
  std::vector<eng::task::Task<std::shared_ptr<eng::HttpOperation>>> tasks;
  for (int i = 0; i < 10; ++i) {
    eng::HttpRequest request;
    request.url = base + "/item/" + std::to_string(i);
    tasks.push_back(eng::SendAsync(*client, request));
  }
  for (auto& task : tasks) {
    std::shared_ptr<eng::HttpOperation> op = co_await task;
    statuses->push_back(static_cast<int>(op->ResponseCode()));
  }
  *done = true;
}

TEST_F(HttpTaskTest, TenParallelRequestsAllCompleteFromTheFrameLoop) {
  for (int i = 0; i < 10; ++i) {
    server_.Handle("GET", "/item/" + std::to_string(i), [](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.delay_ms = 30;
      return reply;
    });
  }
  std::vector<int> statuses;
  bool done = false;
  eng::task::Forget(FetchTen(&client_, server_.BaseUrl(), &statuses, &done));
  ASSERT_TRUE(TickUntil([&] { return done; }));
  EXPECT_EQ(statuses, std::vector<int>(10, 200));
  EXPECT_EQ(server_.RequestCount(), 10u);
}

// A client destroyed while its transfers run: from outside, or from inside a completion
// that its own poll delivers. Every awaiting task still ends, on the frame thread, with a
// result that says why. Run under the asan preset.
struct ClientGoneCase {
  const char* name;
  // Runs once the two awaited requests reached the server; `client` is the only owner.
  std::function<void(std::unique_ptr<eng::CurlHttpClient>& client,
                     eng::task::CancellationTokenSource& second_token,
                     testing_support::LoopbackHttpServer& server)>
      act;
  bool second_canceled;
};

class HttpClientGoneTest : public ::testing::TestWithParam<ClientGoneCase> {};

TEST_P(HttpClientGoneTest, AwaitingTasksEndWithAFailure) {
  testing_support::FrameDriver driver;
  // The answers wait until the test is done: whatever the machine's speed, they are still on
  // their way when the client goes.
  testing_support::Gate answers;
  testing_support::LoopbackHttpServer server;
  testing_support::OpenOnExit release(answers);
  server.Handle("GET", "/slow", [&answers](const HttpServerRequest&) {
    answers.Wait();
    return HttpServerReply{};
  });
  auto client = std::make_unique<eng::CurlHttpClient>();
  client->AttachToFrameLoop();
  eng::task::CancellationTokenSource second_token;
  Outcome outcomes[2];
  eng::HttpRequest request;
  request.url = server.BaseUrl() + "/slow";
  eng::task::Forget(Fetch(client.get(), request, {}, &outcomes[0]));
  eng::task::Forget(Fetch(client.get(), request, second_token.Token(), &outcomes[1]));
  auto tick_until = [&](const std::function<bool()>& condition) {
    return driver.TickUntilWithin(condition, 20.0);
  };
  ASSERT_TRUE(tick_until([&] { return server.RequestCount() >= 2; }));
  GetParam().act(client, second_token, server);
  EXPECT_FALSE(outcomes[0].done || outcomes[1].done);
  ASSERT_TRUE(tick_until([&] { return outcomes[0].done && outcomes[1].done; }));
  EXPECT_EQ(client, nullptr);
  ASSERT_NE(outcomes[0].operation, nullptr);
  EXPECT_EQ(outcomes[0].operation->Result(), eng::HttpResult::ConnectionError);
  EXPECT_EQ(outcomes[0].operation->Error(), "Request aborted: the HTTP client was destroyed");
  EXPECT_EQ(outcomes[1].canceled, GetParam().second_canceled);
  if (!GetParam().second_canceled) {
    ASSERT_NE(outcomes[1].operation, nullptr);
    EXPECT_EQ(outcomes[1].operation->Result(), eng::HttpResult::ConnectionError);
    EXPECT_EQ(outcomes[1].operation->Error().rfind("Request aborted", 0), 0u);
  }
  for (const auto& outcome : outcomes) {
    EXPECT_TRUE(outcome.ended_in_frame);
    EXPECT_EQ(outcome.thread, std::this_thread::get_id());
  }
}

// A plain request whose completion destroys the client; aborted at once.
void SendDestroyingRequest(std::unique_ptr<eng::CurlHttpClient>& client,
                           testing_support::LoopbackHttpServer& server) {
  eng::HttpRequest request;
  request.url = server.BaseUrl() + "/slow";
  client->Send(request, [&client](eng::HttpOperation&) { client.reset(); })->Abort();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpClientGoneTest,
    ::testing::Values(ClientGoneCase{"DestroyedWithTwoRequestsInFlight",
                                     [](auto& client, auto&, auto&) { client.reset(); }, false},
                      ClientGoneCase{"CancelledAfterTheClientIsGone",
                                     [](auto& client, auto& second_token, auto&) {
                                       client.reset();
                                       second_token.Cancel();
                                     },
                                     true},
                      ClientGoneCase{"ACompletionDestroysTheClientDuringItsPoll",
                                     [](auto& client, auto&, auto& server) {
                                       SendDestroyingRequest(client, server);
                                     },
                                     false},
                      ClientGoneCase{"ACompletionDestroysTheClientBeforeAnotherAbortIsDelivered",
                                     [](auto& client, auto& second_token, auto& server) {
                                       SendDestroyingRequest(client, server);
                                       second_token.Cancel();
                                     },
                                     true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
