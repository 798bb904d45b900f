#include "engine/net/grpc_channel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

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
  } cases[] = {{20, "kicked"}, {21, "maintenance"}, {22, "wrong version"}, {14, "down"}, {5, "none"}};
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

TEST(GrpcChannelLifetimeTest, DestroyingTheChannelWithCallsInFlightDropsTheirCallbacks) {
  LoopbackRpcServer server;
  server.Handle("/ILobbyService/Hang", [](const RpcRequest&) {
    RpcReply reply;
    reply.never_answer = true;
    return reply;
  });
  int called = 0;
  {
    eng::GrpcChannel channel({server.Target(), true, {}});
    for (int i = 0; i < 3; ++i) {
      channel.InvokeUnary("/ILobbyService/Hang", {0xC0}, {}, [&called](eng::RpcResult) { ++called; });
    }
    PollUntil(channel, [&] { return server.RequestCount() == 3; });
  }
  EXPECT_EQ(called, 0);
}

// Completions resume awaiting code inside Poll; code that tears the client down there (a
// log-out) must not leave Poll reading the freed channel.
TEST(GrpcChannelLifetimeTest, ACallbackMayDestroyTheChannel) {
  LoopbackRpcServer server;
  server.Handle("/S/M", [](const RpcRequest&) { return RpcReply{}; });
  auto channel = std::make_unique<eng::GrpcChannel>(eng::GrpcChannelOptions{server.Target(), true, {}});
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

}  // namespace
