// A gRPC server on 127.0.0.1 with an ephemeral port for tests: answers "/Service/Method"
// unary calls with raw bytes from a handler table, records every request with its
// headers, and can answer late, fail with any status code or never answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/rpc_types.h"

namespace testing_support {

struct RpcRequest {
  std::string method;
  // Request headers as received (gRPC's own headers left out).
  eng::RpcMetadata metadata;
  std::vector<uint8_t> body;

  // The value of a header, or "" when absent.
  std::string Header(const std::string& key) const;
};

struct RpcReply {
  int status_code = 0;
  std::string message;
  std::vector<uint8_t> body;
  // Answer only after this many milliseconds (the server keeps serving others meanwhile).
  int delay_ms = 0;
  // Never answer; the call stays open until the client gives up or the server stops.
  bool never_answer = false;
};

class LoopbackRpcServer {
 public:
  using Handler = std::function<RpcReply(const RpcRequest&)>;

  LoopbackRpcServer();
  ~LoopbackRpcServer();
  LoopbackRpcServer(const LoopbackRpcServer&) = delete;
  LoopbackRpcServer& operator=(const LoopbackRpcServer&) = delete;

  int Port() const;
  // "127.0.0.1:<port>".
  std::string Target() const;

  // Handlers run on the server's thread.
  void Handle(const std::string& method, Handler handler);
  // For methods without a handler; the default answers Unimplemented.
  void SetDefaultHandler(Handler handler);

  std::vector<RpcRequest> Requests() const;
  std::size_t RequestCount() const;
  // Handlers that have been handed a request and not yet returned: 0 once whatever the handlers
  // record of the requests received so far is recorded.
  std::size_t HandlersRunning() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace testing_support
