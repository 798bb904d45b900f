#include "engine/net/grpc_channel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/net/net_activity.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/task_completion_source.h"
#include "testing/frame_driver.h"
#include "testing/servers/loopback_rpc_server.h"

namespace {

using testing_support::LoopbackRpcServer;
using testing_support::RpcReply;
using testing_support::RpcRequest;

// Polls until `done` holds or five seconds of real time pass.
template <class Predicate>
bool PollUntil(eng::GrpcChannel& channel, Predicate done) {
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    channel.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

class GrpcChannelTest : public ::testing::Test {
 protected:
  LoopbackRpcServer server;
  eng::GrpcChannel channel{{server.Target(), true, {}}};

  eng::RpcResult Call(const std::string& method, std::vector<uint8_t> body,
                      eng::RpcCallOptions options = {}) {
    std::optional<eng::RpcResult> result;
    channel.InvokeUnary(method, std::move(body), options,
                        [&result](eng::RpcResult r) { result = std::move(r); });
    EXPECT_TRUE(PollUntil(channel, [&] { return result.has_value(); }));
    return result.value_or(eng::RpcResult{});
  }
};

TEST_F(GrpcChannelTest, BytesAndHeadersTravelBothWays) {
  server.Handle("/IShopService/GetSpecialProductList", [](const RpcRequest& request) {
    RpcReply reply;
    reply.body = request.body;
    reply.body.push_back(0x2A);
    return reply;
  });
  eng::RpcCallOptions options;
  options.metadata = {{"client-version", "1.2.3"}, {"session-key", "abc"}};
  auto result = Call("/IShopService/GetSpecialProductList", {0xC0}, options);
  EXPECT_TRUE(result.status.Ok()) << result.status.message;
  EXPECT_EQ(result.body, (std::vector<uint8_t>{0xC0, 0x2A}));

  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "/IShopService/GetSpecialProductList");
  EXPECT_EQ(requests[0].Header("client-version"), "1.2.3");
  EXPECT_EQ(requests[0].Header("session-key"), "abc");
  EXPECT_EQ(requests[0].body, (std::vector<uint8_t>{0xC0}));
}

TEST_F(GrpcChannelTest, ServerStatusCodesArriveUnchanged) {
  struct Case {
    int code;
    const char* message;
  } cases[] = {
      {20, "kicked"}, {21, "maintenance"}, {22, "wrong version"}, {14, "down"}, {5, "none"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    server.Handle("/IAccountService/Login", [c](const RpcRequest&) {
      return RpcReply{c.code, c.message, {}, 0, false};
    });
    auto result = Call("/IAccountService/Login", {0xC0});
    EXPECT_EQ(result.status.code, c.code);
    EXPECT_EQ(result.status.message, c.message);
    EXPECT_TRUE(result.body.empty());
  }
}

TEST_F(GrpcChannelTest, PollNeverWaitsForASlowServer) {
  server.Handle("/ILobbyService/Slow", [](const RpcRequest&) {
    RpcReply reply;
    reply.body = {0x01};
    reply.delay_ms = 500;
    return reply;
  });
  std::optional<eng::RpcResult> result;
  channel.InvokeUnary("/ILobbyService/Slow", {0xC0}, {},
                      [&result](eng::RpcResult r) { result = std::move(r); });
  channel.Poll();
  EXPECT_FALSE(result.has_value());
  EXPECT_EQ(channel.PendingCalls(), 1);
  ASSERT_TRUE(PollUntil(channel, [&] { return result.has_value(); }));
  EXPECT_EQ(result->body, (std::vector<uint8_t>{0x01}));
  EXPECT_EQ(channel.PendingCalls(), 0);
}

// The process's count of real work in flight holds the call from its send until its callback
// runs (the callback already sees it gone), and a channel destroyed with calls in flight gives
// them back.
TEST_F(GrpcChannelTest, ACallCountsAsInFlightUntilItsAnswerIsDelivered) {
  server.Handle("/ILobbyService/Slow", [](const RpcRequest&) {
    RpcReply reply;
    reply.delay_ms = 200;
    return reply;
  });
  const int before = eng::NetActivity::InFlight();
  std::optional<int> seenByCallback;
  channel.InvokeUnary("/ILobbyService/Slow", {0xC0}, {},
                      [&](eng::RpcResult) { seenByCallback = eng::NetActivity::InFlight(); });
  EXPECT_EQ(eng::NetActivity::InFlight(), before + 1);
  ASSERT_TRUE(PollUntil(channel, [&] { return seenByCallback.has_value(); }));
  EXPECT_EQ(*seenByCallback, before);
  EXPECT_EQ(eng::NetActivity::InFlight(), before);
  {
    eng::GrpcChannel doomed{{server.Target(), true, {}}};
    doomed.InvokeUnary("/ILobbyService/Slow", {0xC0}, {}, [](eng::RpcResult) {});
    EXPECT_EQ(eng::NetActivity::InFlight(), before + 1);
  }
  EXPECT_EQ(eng::NetActivity::InFlight(), before);
}

TEST_F(GrpcChannelTest, DeadlineEndsACallThatIsNeverAnswered) {
  server.Handle("/ILobbyService/Hang", [](const RpcRequest&) {
    RpcReply reply;
    reply.never_answer = true;
    return reply;
  });
  eng::RpcCallOptions options;
  options.timeout_seconds = 0.2;
  auto result = Call("/ILobbyService/Hang", {0xC0}, options);
  EXPECT_EQ(result.status.code, static_cast<int>(eng::RpcStatusCode::DeadlineExceeded));
}

TEST_F(GrpcChannelTest, UnknownMethodIsUnimplemented) {
  auto result = Call("/INoService/Nothing", {0xC0});
  EXPECT_EQ(result.status.code, static_cast<int>(eng::RpcStatusCode::Unimplemented));
}

TEST_F(GrpcChannelTest, ShutdownCancelsCallsInFlightAndRefusesNewOnes) {
  server.Handle("/ILobbyService/Hang", [](const RpcRequest&) {
    RpcReply reply;
    reply.never_answer = true;
    return reply;
  });
  std::optional<eng::RpcResult> in_flight;
  channel.InvokeUnary("/ILobbyService/Hang", {0xC0}, {},
                      [&](eng::RpcResult r) { in_flight = std::move(r); });
  ASSERT_TRUE(PollUntil(channel, [&] { return server.RequestCount() == 1; }));
  channel.Shutdown();
  ASSERT_TRUE(PollUntil(channel, [&] { return in_flight.has_value(); }));
  EXPECT_EQ(in_flight->status.code, static_cast<int>(eng::RpcStatusCode::Cancelled));

  auto refused = Call("/ILobbyService/Hang", {0xC0});
  EXPECT_EQ(refused.status.code, static_cast<int>(eng::RpcStatusCode::Unavailable));
  EXPECT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(channel.CallsSent(), 1u) << "a refused call never left";
}

TEST_F(GrpcChannelTest, EveryCallSentIsCountedAsItLeaves) {
  server.Handle("/ILobbyService/Echo", [](const RpcRequest&) { return RpcReply{}; });
  EXPECT_EQ(channel.CallsSent(), 0u);
  int answered = 0;
  for (int i = 0; i < 3; ++i) {
    channel.InvokeUnary("/ILobbyService/Echo", {0xC0}, {}, [&](eng::RpcResult) { ++answered; });
  }
  EXPECT_EQ(channel.CallsSent(), 3u) << "counted when sent, before any answer";
  ASSERT_TRUE(PollUntil(channel, [&] { return answered == 3; }));
  EXPECT_EQ(channel.CallsSent(), 3u);
  EXPECT_EQ(server.RequestCount(), channel.CallsSent());
}

TEST(GrpcChannelNoServerTest, ACallToAClosedPortIsUnavailable) {
  int port;
  {
    LoopbackRpcServer gone;
    port = gone.Port();
  }
  eng::GrpcChannel channel({"127.0.0.1:" + std::to_string(port), true, {}});
  std::optional<eng::RpcResult> result;
  eng::RpcCallOptions options;
  options.timeout_seconds = 2;
  channel.InvokeUnary("/IAccountService/Login", {0xC0}, options,
                      [&result](eng::RpcResult r) { result = std::move(r); });
  ASSERT_TRUE(PollUntil(channel, [&] { return result.has_value(); }));
  EXPECT_TRUE(result->status.code == static_cast<int>(eng::RpcStatusCode::Unavailable) ||
              result->status.code == static_cast<int>(eng::RpcStatusCode::DeadlineExceeded))
      << result->status.code;
}

// Completions resume awaiting code inside Poll; code that tears the client down there (a
// log-out) must not leave Poll reading the freed channel.
TEST(GrpcChannelLifetimeTest, ACallbackMayDestroyTheChannel) {
  LoopbackRpcServer server;
  server.Handle("/S/M", [](const RpcRequest&) { return RpcReply{}; });
  auto channel =
      std::make_unique<eng::GrpcChannel>(eng::GrpcChannelOptions{server.Target(), true, {}});
  int called = 0;
  for (int i = 0; i < 2; ++i) {
    channel->InvokeUnary("/S/M", {1}, {}, [&](eng::RpcResult) {
      ++called;
      channel.reset();
    });
  }
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (channel && std::chrono::steady_clock::now() < give_up) {
    channel->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(called, 1);
}

// Awaiting code as the network wrapper writes it: a routine of a component awaits the call
// and then runs its clean-up. What it saw is kept outside the component.
struct Heard {
  std::optional<eng::RpcResult> result;
  bool in_frame = false;
  eng::FramePhase phase = eng::FramePhase::EndOfFrame;
  std::thread::id thread;
};

eng::task::Task<eng::RpcResult> CallAsync(eng::IUnaryInvoker& invoker, std::string method) {
  eng::task::TaskCompletionSource<eng::RpcResult> source;
  invoker.InvokeUnary(method, {0xC0}, {},
                      [source](eng::RpcResult r) mutable { source.TrySetResult(std::move(r)); });
  co_return co_await source.Task();
}

class Caller : public eng::Behaviour {
 public:
  Heard* heard = nullptr;
  std::function<void()> clean_up;

  void Begin(eng::IUnaryInvoker& invoker, const std::string& method) {
    eng::task::StartRoutine(this, [this, &invoker, method] { return Run(invoker, method); });
  }

 private:
  eng::task::Task<void> Run(eng::IUnaryInvoker& invoker, std::string method) {
    eng::RpcResult result = co_await CallAsync(invoker, std::move(method));
    heard->result = std::move(result);
    heard->in_frame = eng::Engine::InFrame();
    heard->phase = eng::Engine::CurrentPhase();
    heard->thread = std::this_thread::get_id();
    if (clean_up) clean_up();
  }
};

// Two callers await calls the server never answers; the case ends them in its own way
// (destroying the channel from outside or from inside a completion) and says what each
// caller must have seen. Run under the asan preset.
struct LifetimeCase {
  const char* name;
  // Whether the channel is shut down before the calls: they are then refused.
  bool shut_down_first;
  // Sets the callers' clean-up; `channel` is the channel's only owner.
  std::function<void(std::unique_ptr<eng::GrpcChannel>& channel, Caller* first, Caller* second)>
      arrange;
  // Run once both calls reached the server (or were refused).
  std::function<void(std::unique_ptr<eng::GrpcChannel>& channel)> end;
  int first_code;
  int second_code;  // -1: the second caller never resumes
  // Part of the first caller's status message ("": any).
  const char* first_message;
};

class GrpcChannelDestroyedTest : public ::testing::TestWithParam<LifetimeCase> {};

TEST_P(GrpcChannelDestroyedTest, PendingCallsEndOnTheFrameLoop) {
  const auto& c = GetParam();
  LoopbackRpcServer server;
  server.Handle("/ILobbyService/Hang", [](const RpcRequest&) {
    RpcReply reply;
    reply.never_answer = true;
    return reply;
  });
  testing_support::FrameDriver driver;
  auto channel =
      std::make_unique<eng::GrpcChannel>(eng::GrpcChannelOptions{server.Target(), true, {}});
  channel->AttachToFrameLoop();
  if (c.shut_down_first) channel->Shutdown();
  Heard heard[2];
  Caller* callers[2];
  for (int i = 0; i < 2; ++i) {
    callers[i] = eng::SceneObject::Create("Caller")->AddComponent<Caller>();
    callers[i]->heard = &heard[i];
  }
  c.arrange(channel, callers[0], callers[1]);
  for (auto* caller : callers) caller->Begin(*channel, "/ILobbyService/Hang");
  auto wait_for = [&](const std::function<bool()>& condition) {
    return driver.TickUntilWithin(condition, 5.0);
  };
  if (!c.shut_down_first) {
    ASSERT_TRUE(wait_for([&] { return server.RequestCount() == 2; }));
  }
  EXPECT_FALSE(heard[0].result || heard[1].result);
  c.end(channel);
  // Never inside the destructor: on the frame loop.
  EXPECT_FALSE(heard[0].result || heard[1].result);
  ASSERT_TRUE(wait_for([&] { return heard[0].result.has_value(); }));
  driver.Tick(3);
  EXPECT_EQ(channel, nullptr);
  EXPECT_EQ(heard[0].result->status.code, c.first_code);
  EXPECT_NE(heard[0].result->status.message.find(c.first_message), std::string::npos)
      << heard[0].result->status.message;
  if (c.second_code < 0) {
    EXPECT_FALSE(heard[1].result.has_value());
  } else {
    ASSERT_TRUE(heard[1].result.has_value());
    EXPECT_EQ(heard[1].result->status.code, c.second_code);
  }
  for (const auto& h : heard) {
    if (!h.result) continue;
    EXPECT_TRUE(h.in_frame);
    EXPECT_EQ(h.phase, eng::FramePhase::Initialization);
    EXPECT_EQ(h.thread, std::this_thread::get_id());
  }
}

constexpr int kCancelled = static_cast<int>(eng::RpcStatusCode::Cancelled);
constexpr int kUnavailable = static_cast<int>(eng::RpcStatusCode::Unavailable);

INSTANTIATE_TEST_SUITE_P(
    Cases, GrpcChannelDestroyedTest,
    ::testing::Values(
        LifetimeCase{"DestroyedWithTwoCallsPending", false, [](auto&, Caller*, Caller*) {},
                     [](auto& channel) { channel.reset(); }, kCancelled, kCancelled,
                     "the channel was destroyed"},
        LifetimeCase{
            "FirstCleanUpDestroysTheSecondCaller", false,
            [](auto&, Caller* first, Caller* second) {
              first->clean_up = [second] { eng::DestroyImmediate(second->GetSceneObject()); };
            },
            [](auto& channel) { channel.reset(); }, kCancelled, -1, "the channel was destroyed"},
        LifetimeCase{"ACompletionDestroysTheChannelDuringItsPoll", false,
                     [](auto& channel, Caller* first, Caller*) {
                       first->clean_up = [&channel] { channel.reset(); };
                     },
                     [](auto& channel) { channel->Shutdown(); }, kCancelled, kCancelled, ""},
        LifetimeCase{"ARefusedCallDestroysTheChannelBeforeTheNextIsDelivered", true,
                     [](auto& channel, Caller* first, Caller*) {
                       first->clean_up = [&channel] { channel.reset(); };
                     },
                     [](auto&) {}, kUnavailable, kUnavailable, "channel is shut down"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The answer size the channel takes is its own setting: an answer of exactly the limit
// arrives whole, one byte more ends the call with ResourceExhausted and no body.
TEST(GrpcChannelAnswerLimitTest, AnAnswerPastTheLimitEndsWithResourceExhaustedAndNoBody) {
  LoopbackRpcServer server;
  std::size_t answer_size = 0;
  server.Handle("/S/Big", [&answer_size](const RpcRequest&) {
    RpcReply reply;
    reply.body.assign(answer_size, 0xC0);
    return reply;
  });
  for (std::size_t limit :
       {std::size_t{64 * 1024}, eng::GrpcChannelOptions::kDefaultMaxAnswerBytes}) {
    SCOPED_TRACE(limit);
    eng::GrpcChannelOptions options{server.Target(), true, {}};
    options.max_answer_bytes = limit;
    eng::GrpcChannel channel(options);
    for (std::size_t size : {limit, limit + 1}) {
      answer_size = size;
      std::optional<eng::RpcResult> result;
      channel.InvokeUnary("/S/Big", {1}, {},
                          [&result](eng::RpcResult r) { result = std::move(r); });
      ASSERT_TRUE(PollUntil(channel, [&] { return result.has_value(); }));
      if (size == limit) {
        EXPECT_EQ(result->status.code, 0) << result->status.message;
        EXPECT_EQ(result->body.size(), size);
      } else {
        EXPECT_EQ(result->status.code, static_cast<int>(eng::RpcStatusCode::ResourceExhausted));
        EXPECT_TRUE(result->body.empty());
      }
    }
  }
}

}  // namespace
