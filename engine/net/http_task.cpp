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

}  // namespace http_task_detail

task::Task<std::shared_ptr<HttpOperation>> SendAsync(IHttpClient& client, HttpRequest request,
                                                     task::CancellationToken token,
                                                     std::function<void(float)> progress) {
  token.ThrowIfCancellationRequested();
  task::TaskCompletionSource<void> finished;
  std::shared_ptr<HttpOperation> operation =
      client.Send(std::move(request), [finished](HttpOperation&) mutable { finished.TrySetResult(); });
  task::Task<void> done = finished.Task();
  // Cancellation aborts at once; the completion then arrives with the next poll.
  task::CancellationTokenRegistration registration = token.Register([operation] { operation->Abort(); });
  while (!done.IsCompleted()) {
    http_task_detail::Report(progress, operation->DownloadProgress());
    co_await task::NextFrame();
  }
  registration.Dispose();
  if (token.IsCancellationRequested()) throw rt::OperationCanceledException("The request was canceled");
  http_task_detail::Report(progress, operation->DownloadProgress());
  co_return operation;
}

}  // namespace eng
