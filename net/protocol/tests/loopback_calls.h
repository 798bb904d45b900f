// Service clients calling a loopback game server over a real gRPC channel: the server answers
// nil unless a test tells it otherwise and records every request.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/net/grpc_channel.h"
#include "engine/tasks/task.h"
#include "net/protocol/tests/wire_bytes.h"
#include "net/wire/client_options.h"
#include "testing/hex_bytes.h"
#include "testing/servers/loopback_rpc_server.h"

namespace protocol_test {

// Whether a started call has ended; rethrows its failure once it has.
using Pending = std::function<bool()>;

template <class T>
Pending Started(eng::task::Task<T> task) {
  return [task]() mutable {
    if (!task.IsCompleted()) return false;
    (void)task.GetResult();
    return true;
  };
}

class LoopbackCallTest : public ::testing::Test {
 protected:
  LoopbackCallTest() {
    server.SetDefaultHandler([](const testing_support::RpcRequest&) {
      testing_support::RpcReply reply;
      reply.body = {0xC0};
      return reply;
    });
  }

  Corvel::Wire::ClientOptions Options() {
    Corvel::Wire::ClientOptions options;
    options.Invoker = channel;
    return options;
  }

  bool PollUntilDone(const Pending& done) {
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      channel->Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Starts a call, waits for it and checks that the server received exactly one request: to
  // `method`, with the body that `expected` builds.
  void ExpectSent(const char* method, const std::function<Pending()>& start,
                  const std::function<void(WireBytes&)>& expected) {
    const std::size_t before = server.RequestCount();
    ASSERT_TRUE(PollUntilDone(start()));
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.back().method, method);
    WireBytes bytes;
    expected(bytes);
    EXPECT_EQ(testing_support::Hex(requests.back().body), testing_support::Hex(bytes.Data()));
  }

  testing_support::LoopbackRpcServer server;
  std::shared_ptr<eng::GrpcChannel> channel =
      std::make_shared<eng::GrpcChannel>(eng::GrpcChannelOptions{server.Target(), true, {}});
};

}  // namespace protocol_test
