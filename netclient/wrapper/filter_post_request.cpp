#include "netclient/wrapper/filter_post_request.h"

#include <optional>

#include "engine/runtime/exception.h"
#include "net/wire/rpc_exception.h"
#include "netclient/wrapper/call_safety.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"

namespace Corvel::Client::Network {

namespace {

using Corvel::Wire::RequestContext;
using Corvel::Wire::ResponseContext;

bool Closed(const std::shared_ptr<const std::atomic<bool>>& closed) {
  return closed && closed->load();
}

// Holds copies only: the filter object may be gone (its connection replaced) while this waits.
eng::task::Task<ResponseContext> SendWithRetries(RequestContext context,
                                                 Corvel::Wire::IClientFilter::Next next,
                                                 std::shared_ptr<const std::atomic<bool>> closed) {
  const bool safe = CallSafety::IsSafeToRepeat(context.MethodPath);
  for (int attempt = 0; attempt < Filter_Post_Request::RetryCount; ++attempt) {
    if (Closed(closed))
      throw rt::InvalidOperationException("The connection was closed; the call was not sent.");
    std::optional<Corvel::Wire::RpcException> rex;
    std::exception_ptr other;
    try {
      co_return co_await next(context);
    } catch (const Corvel::Wire::RpcException& e) {
      rex = e;
    } catch (...) {
      other = std::current_exception();
    }
    if (rex) {
      const HandleRpcResult handled =
          co_await Wrapper_Magic_Onion_Service::HandleRpcException(*rex, safe);
      if (!handled.NeedRetry) {
        throw rt::InvalidOperationException("The call ended without a response: " + rex->Message());
      }
    } else {
      co_await Wrapper_Magic_Onion_Service::HandleException(other);
      if (!safe) std::rethrow_exception(other);
    }
  }
  co_await Wrapper_Magic_Onion_Service::ShowErrorBox("System_Network_Error_Text04");
  if (auto app = NetworkPorts::AppState()) app->Restart();
  throw rt::Exception("Retry failed");
}

}  // namespace

eng::task::Task<ResponseContext> Filter_Post_Request::SendAsync(RequestContext context, Next next) {
  return SendWithRetries(std::move(context), std::move(next), closed_);
}

}  // namespace Corvel::Client::Network
