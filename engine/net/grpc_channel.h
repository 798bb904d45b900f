// A gRPC channel to one server, carrying unary calls as raw bytes through the generic stub
// (no protobuf). Completions are collected on a completion queue that Poll() drains, so
// callbacks always run on the polling (main) thread; the frame loop polls once per frame.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/net/rpc_types.h"

namespace eng {

struct GrpcChannelOptions {
  // "host:port".
  std::string target;
  // Plain HTTP/2 for loopback servers; TLS otherwise.
  bool insecure = false;
  // PEM roots for TLS; empty uses the system's roots.
  std::string root_certificates;
  // The largest answer taken, in bytes: a larger one ends its call with ResourceExhausted
  // before anything of it is decoded. Set here rather than left to the library's default, so
  // that what a server may make the client hold is this code's own decision.
  std::size_t max_answer_bytes = kDefaultMaxAnswerBytes;
  static constexpr std::size_t kDefaultMaxAnswerBytes = 4 * 1024 * 1024;
};

class GrpcChannel final : public IUnaryInvoker {
 public:
  explicit GrpcChannel(GrpcChannelOptions options);
  // Cancels the calls in flight. Their callbacks (and those of refused calls not yet
  // delivered) run on the frame loop, in the next run of the Initialization phase, never
  // inside the destructor: Cancelled ("call cancelled: the channel was destroyed") for a
  // call in flight, Unavailable for a refused one.
  ~GrpcChannel() override;
  GrpcChannel(const GrpcChannel&) = delete;
  GrpcChannel& operator=(const GrpcChannel&) = delete;

  void InvokeUnary(const std::string& method, std::vector<uint8_t> request,
                   const RpcCallOptions& options, std::function<void(RpcResult)> done) override;

  // Runs the callbacks of every call that has completed; never blocks.
  void Poll();
  // Cancels calls in flight (their callbacks run with Cancelled on the next Poll or here),
  // then refuses new calls with Unavailable.
  void Shutdown();
  // Calls sent and not yet delivered.
  int PendingCalls() const;
  // Calls this channel has sent since it was made (those refused after a shutdown left out),
  // so that a caller can tell when a server has seen every one of them.
  std::size_t CallsSent() const;
  // Polls once per frame from the engine's first phase until the channel is destroyed.
  void AttachToFrameLoop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
