// The producing side of a task completed by hand: a popup's answer, a plug-in callback.
// Awaiters resume inline inside TrySet..., before it returns. Copies share one task; when
// the last copy goes away with the task still pending, its awaiters are dropped (they
// could never have resumed).
#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tasks/detail/task_state.h"
#include "engine/tasks/task.h"

namespace eng::task {

namespace detail {
[[noreturn]] void ThrowAlreadyCompleted();
}

template <class T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : producer_(std::make_shared<detail::Producer<T>>()) {}

  task::Task<T> Task() const { return task::Task<T>(producer_->State()); }

  template <class... U>
  bool TrySetResult(U&&... value) {
    return producer_->TrySetResult(std::forward<U>(value)...);
  }
  bool TrySetException(std::exception_ptr failure) {
    return producer_->TrySetException(std::move(failure));
  }
  template <class E>
  requires std::is_base_of_v<std::exception, E>
  bool TrySetException(const E& failure) {
    return TrySetException(std::make_exception_ptr(failure));
  }
  bool TrySetCanceled() { return TrySetException(detail::MakeCanceledException()); }

  // As the Try forms, but a second outcome is an InvalidOperationException.
  template <class... U>
  void SetResult(U&&... value) {
    if (!TrySetResult(std::forward<U>(value)...)) detail::ThrowAlreadyCompleted();
  }
  void SetException(std::exception_ptr failure) {
    if (!TrySetException(std::move(failure))) detail::ThrowAlreadyCompleted();
  }
  template <class E>
  requires std::is_base_of_v<std::exception, E>
  void SetException(const E& failure) { SetException(std::make_exception_ptr(failure)); }
  void SetCanceled() {
    if (!TrySetCanceled()) detail::ThrowAlreadyCompleted();
  }

  bool IsCompleted() const { return producer_->State()->IsCompleted(); }

 private:
  std::shared_ptr<detail::Producer<T>> producer_;
};

}  // namespace eng::task
