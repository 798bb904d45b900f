/*
 * Settles an AsyncOperation once, as done or failed, and then notifies the handlers before the
 * task's awaiters. Complete and Fail ignore an operation that is already settled and pass Finish
 * the step that resolves the task.
 */
#include "engine/scene/async_operation.h"

#include "engine/core/log.h"

namespace eng {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> handler) {
  if (!handler) return;
  if (done_) {
    CatchAndLog([&] { handler(*this); });
    return;
  }
  handlers_.push_back(std::move(handler));
}

void AsyncOperation::Complete(Scene scene) {
  if (done_) return;
  scene_ = scene;
  progress_ = 1.0f;
  Finish([](task::TaskCompletionSource<void>& completion) { completion.TrySetResult(); });
}

void AsyncOperation::Fail(std::exception_ptr failure) {
  if (done_) return;
  // Progress and scene keep their old values on failure. Capturing by reference works because
  // Finish calls the lambda before this frame ends.
  Finish(
      [&](task::TaskCompletionSource<void>& completion) { completion.TrySetException(failure); });
}

void AsyncOperation::Finish(
    const std::function<void(task::TaskCompletionSource<void>&)>& complete) {
  // Set before any handler runs, so a handler that adds another has it run at once, and a nested
  // Complete or Fail returns early.
  done_ = true;
  // Copies of what the call needs after a handler: any handler may destroy the operation.
  std::weak_ptr<bool> alive = alive_;
  task::TaskCompletionSource<void> completion = completion_;
  std::vector<std::function<void(AsyncOperation&)>> handlers = std::move(handlers_);
  for (auto& handler : handlers) {
    if (alive.expired()) break;
    CatchAndLog([&] { handler(*this); });
  }
  complete(completion);
}

}  // namespace eng
