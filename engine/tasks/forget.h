// Ending tasks nobody awaits, and awaiting without cancellation as an exception.
#pragma once

#include <memory>
#include <utility>

#include "engine/runtime/exception.h"
#include "engine/tasks/task.h"

namespace eng::task {

namespace detail {
void ForgetState(std::shared_ptr<TaskStateBase> state);
}

// Lets the task run on with nobody awaiting it (the managed "async void" and Forget()).
// A failure is logged once through Log::Exception when it happens (at once if it already
// has); cancellation is not a failure and is not logged.
template <class T>
void Forget(const Task<T>& task) {
  detail::ForgetState(task.StateForLibrary());
}

// The quiet end: true when the task was canceled; other failures still propagate.
inline Task<bool> SuppressCancellationThrow(Task<void> task) {
  bool canceled = false;
  try {
    co_await std::move(task);
  } catch (const rt::OperationCanceledException&) {
    canceled = true;
  }
  co_return canceled;
}

template <class T>
struct CancelableResult {
  bool is_canceled;
  T result;  // T's default value when canceled
};

template <class T>
requires(!std::is_void_v<T>) Task<CancelableResult<T>> SuppressCancellationThrow(Task<T> task) {
  try {
    co_return CancelableResult<T>{false, co_await std::move(task)};
  } catch (const rt::OperationCanceledException&) {
  }
  co_return CancelableResult<T>{true, T{}};
}

}  // namespace eng::task
