// What a service client sends its calls through: the channel (any eng::IUnaryInvoker), the
// call options every call carries, and an ordered list of client filters. The first filter
// is the outermost; each sees the request context and a continuation that runs the rest of
// the chain and, at its end, the unary call itself. A filter may call the continuation again
// (a retry) or not at all.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/rpc_types.h"
#include "engine/tasks/task.h"

namespace Corvel::Wire {

struct RequestContext {
  // "Service/Method", as filters and logs see the call.
  std::string MethodPath;
  std::vector<uint8_t> RequestBody;
  // Request headers (lower-case keys) and time limit.
  eng::RpcCallOptions CallOptions;
  // The dump of a request body of this call's request type (RecordDump, secrets masked), read
  // back from the body only when a diagnostic filter asks; empty when the type is not known.
  std::function<std::string(const std::vector<uint8_t>&)> DescribeBody;

  // "/Service/Method", the gRPC method name.
  std::string FullMethodName() const {
    std::string name;
    name.reserve(1 + MethodPath.size());
    name.append(1, '/').append(MethodPath);
    return name;
  }
};

struct ResponseContext {
  eng::RpcStatus Status;
  std::vector<uint8_t> ResponseBody;
};

class IClientFilter {
 public:
  using Next = std::function<eng::task::Task<ResponseContext>(RequestContext)>;
  virtual ~IClientFilter() = default;
  virtual eng::task::Task<ResponseContext> SendAsync(RequestContext context, Next next) = 0;
};

struct ClientOptions {
  std::shared_ptr<eng::IUnaryInvoker> Invoker;
  eng::RpcCallOptions CallOptions;
  std::vector<std::shared_ptr<IClientFilter>> Filters;

  ClientOptions WithFilters(std::vector<std::shared_ptr<IClientFilter>> filters) const {
    ClientOptions copy = *this;
    copy.Filters = std::move(filters);
    return copy;
  }
};

// Runs on every answer at the end of the chain, inside every filter: a failure it raises (an
// answer that does not decode) fails that attempt as a failed transport would, so the filters
// see it and react.
using AcceptResponse = std::function<void(const ResponseContext&)>;

// Runs the context through the filters and sends it. The task completes on the thread that
// polls the invoker (the main thread); a status other than OK fails it with RpcException,
// and a client without invoker fails it with rt::InvalidOperationException.
eng::task::Task<ResponseContext> SendUnary(const ClientOptions& options, RequestContext context,
                                           AcceptResponse accept = {});

}  // namespace Corvel::Wire
