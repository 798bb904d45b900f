#include "engine/net/http_task.h"

#include "engine/core/log.h"
#include "engine/runtime/exception.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task_completion_source.h"

namespace eng {
namespace http_task_detail {

void Report(const std::function<void(float)>& progress, float value) {
  if (progress) CatchAndLog([&] { progress(value); });
}

// Ends what a coroutine dropped at its suspension point leaves behind: the token's callback
// and the transfer, which nobody awaits any more.
struct TransferGuard {
  std::shared_ptr<HttpOperation> operation;
  task::CancellationTokenRegistration registration;

  TransferGuard() = default;
  TransferGuard(const TransferGuard&) = delete;
  TransferGuard& operator=(const TransferGuard&) = delete;
  ~TransferGuard() {
    registration.Dispose();
    if (operation && !operation->IsDone()) operation->Abort();
  }
};

}  // namespace http_task_detail

task::Task<std::shared_ptr<HttpOperation>> SendAsync(IHttpClient& client, HttpRequest request,
                                                     task::CancellationToken token,
                                                     std::function<void(float)> progress) {
  token.ThrowIfCancellationRequested();
  task::TaskCompletionSource<void> finished;
  http_task_detail::TransferGuard guard;
  guard.operation = client.Send(std::move(request),
                                [finished](HttpOperation&) mutable { finished.TrySetResult(); });
  std::shared_ptr<HttpOperation> operation = guard.operation;
  task::Task<void> done = finished.Task();
  // Cancellation aborts at once; the completion then arrives with the next poll.
  guard.registration = token.Register([operation] { operation->Abort(); });
  while (!done.IsCompleted()) {
    http_task_detail::Report(progress, operation->DownloadProgress());
    co_await task::NextFrame();
  }
  guard.registration.Dispose();
  if (token.IsCancellationRequested())
    throw rt::OperationCanceledException("The request was canceled");
  http_task_detail::Report(progress, operation->DownloadProgress());
  co_return operation;
}

}  // namespace eng
