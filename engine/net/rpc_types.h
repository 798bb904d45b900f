// Values of one unary remote call, independent of the transport that carries it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// gRPC status codes; a server may also answer with codes of its own (20, 21, 22, ...),
// which travel unchanged as plain numbers.
enum class RpcStatusCode : int {
  Ok = 0,
  Cancelled = 1,
  Unknown = 2,
  InvalidArgument = 3,
  DeadlineExceeded = 4,
  NotFound = 5,
  AlreadyExists = 6,
  PermissionDenied = 7,
  ResourceExhausted = 8,
  FailedPrecondition = 9,
  Aborted = 10,
  OutOfRange = 11,
  Unimplemented = 12,
  Internal = 13,
  Unavailable = 14,
  DataLoss = 15,
  Unauthenticated = 16,
};

struct RpcStatus {
  int code = 0;
  std::string message;

  bool Ok() const { return code == 0; }
};

using RpcMetadata = std::vector<std::pair<std::string, std::string>>;

struct RpcCallOptions {
  // Sent as request headers; gRPC requires lower-case keys.
  RpcMetadata metadata;
  // Seconds until the call fails with DeadlineExceeded; 0 waits for ever.
  double timeout_seconds = 0;
};

struct RpcResult {
  RpcStatus status;
  std::vector<uint8_t> body;
};

// Sends one unary call: "/Service/Method" with the request bytes. `done` runs exactly once,
// on the thread that polls the invoker (the main thread), never inside InvokeUnary.
class IUnaryInvoker {
 public:
  virtual ~IUnaryInvoker() = default;
  virtual void InvokeUnary(const std::string& method, std::vector<uint8_t> request,
                           const RpcCallOptions& options, std::function<void(RpcResult)> done) = 0;
};

}  // namespace eng
