#include "net/wire/client_options.h"

#include "engine/runtime/exception.h"
#include "engine/tasks/task_completion_source.h"
#include "net/wire/rpc_exception.h"

namespace Corvel::Wire {
namespace client_options_detail {

eng::task::Task<ResponseContext> SendOverInvoker(std::shared_ptr<eng::IUnaryInvoker> invoker,
                                                 RequestContext context) {
  if (!invoker) {
    return eng::task::Task<ResponseContext>::FromException(
        rt::InvalidOperationException("The client has no channel to call through."));
  }
  eng::task::TaskCompletionSource<ResponseContext> completion;
  // The invoker holds the callback until the call ends; the completion source shares the
  // task's state, so the awaiting code resumes inside the callback, on the polling thread.
  invoker->InvokeUnary(
      context.FullMethodName(), std::move(context.RequestBody), context.CallOptions,
      [completion](eng::RpcResult result) mutable {
        if (!result.status.Ok()) {
          completion.TrySetException(RpcException(std::move(result.status)));
          return;
        }
        completion.TrySetResult(ResponseContext{std::move(result.status), std::move(result.body)});
      });
  return completion.Task();
}

eng::task::Task<ResponseContext> Accepted(eng::task::Task<ResponseContext> sent,
                                          AcceptResponse accept) {
  ResponseContext response = co_await std::move(sent);
  accept(response);
  co_return response;
}

}  // namespace client_options_detail

eng::task::Task<ResponseContext> SendUnary(const ClientOptions& options, RequestContext context,
                                           AcceptResponse accept) {
  // The channel is reached weakly: a call waiting in it holds this chain, and a strong
  // reference here would keep the channel alive from inside its own pending calls once its
  // owner lets it go. A channel gone by the time of a (re)send fails that send.
  IClientFilter::Next next = [invoker = std::weak_ptr<eng::IUnaryInvoker>(options.Invoker),
                              accept = std::move(accept)](RequestContext inner) {
    eng::task::Task<ResponseContext> sent =
        client_options_detail::SendOverInvoker(invoker.lock(), std::move(inner));
    if (!accept) return sent;
    return client_options_detail::Accepted(std::move(sent), accept);
  };
  for (auto filter = options.Filters.rbegin(); filter != options.Filters.rend(); ++filter) {
    next = [current = *filter, rest = std::move(next)](RequestContext inner) {
      return current->SendAsync(std::move(inner), rest);
    };
  }
  try {
    return next(std::move(context));
  } catch (...) {
    // A filter that throws before its first suspension fails the call like any other.
    return eng::task::Task<ResponseContext>::FromException(std::current_exception());
  }
}

}  // namespace Corvel::Wire
