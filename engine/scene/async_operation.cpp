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
  done_ = true;
  std::vector<std::function<void(AsyncOperation&)>> handlers = std::move(handlers_);
  for (auto& handler : handlers) CatchAndLog([&] { handler(*this); });
  completion_.TrySetResult();
}

void AsyncOperation::Fail(std::exception_ptr failure) {
  if (done_) return;
  done_ = true;
  std::vector<std::function<void(AsyncOperation&)>> handlers = std::move(handlers_);
  for (auto& handler : handlers) CatchAndLog([&] { handler(*this); });
  completion_.TrySetException(std::move(failure));
}

}  // namespace eng
