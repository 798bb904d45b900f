// Bounding a wait: by time (Timeout) or by a token the task itself does not watch
// (AttachExternalCancellation). Neither stops the task underneath; it keeps running and its
// late outcome is ignored.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/runtime/exception.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "engine/tasks/when_all.h"

namespace eng::task {

namespace detail {

// A token registration undone when its holder goes away.
class ScopedRegistration {
 public:
  explicit ScopedRegistration(CancellationTokenRegistration registration) noexcept
      : registration_(std::move(registration)) {}
  ~ScopedRegistration() { registration_.Dispose(); }
  ScopedRegistration(const ScopedRegistration&) = delete;
  ScopedRegistration& operator=(const ScopedRegistration&) = delete;

  void Dispose() noexcept { registration_.Dispose(); }

 private:
  CancellationTokenRegistration registration_;
};

}  // namespace detail

// The task's outcome, or TimeoutException when the delay ends first.
template <class T>
Task<T> Timeout(Task<T> task, double seconds, DelayType type = DelayType::DeltaTime) {
  if (task.IsCompleted()) return task;
  TaskCompletionSource<T> source;
  CancellationTokenSource delay_source;
  auto delay = Delay(seconds, type, delay_source.Token());
  detail::OnCompleted(task, [source, delay_source](const detail::TaskStateBase& state) mutable {
    delay_source.Cancel();
    detail::ForwardOutcomeTo(source, state);
  });
  detail::OnCompleted(delay, [source](const detail::TaskStateBase& state) mutable {
    if (state.Status() == TaskStatus::Succeeded) {
      source.TrySetException(rt::TimeoutException("The operation has timed out."));
    }
  });
  return source.Task();
}

// As Timeout, but a timeout ends quietly: true when the delay ended first.
template <class T>
Task<bool> TimeoutWithoutException(Task<T> task, double seconds,
                                   DelayType type = DelayType::DeltaTime) {
  bool timed_out = false;
  try {
    co_await Timeout(std::move(task), seconds, type);
  } catch (const rt::TimeoutException&) {
    timed_out = true;
  }
  co_return timed_out;
}

// The task's outcome, or cancellation as soon as the token is canceled (inside Cancel()).
template <class T>
Task<T> AttachExternalCancellation(Task<T> task, CancellationToken token) {
  if (!token.CanBeCanceled() || task.IsCompleted()) return task;
  if (token.IsCancellationRequested()) return Task<T>::FromCanceled();
  TaskCompletionSource<T> source;
  // The registration goes with the completion callback, whether it runs or is dropped
  // because the task was abandoned: the token must not keep the source (and whoever awaits
  // it) alive once the task can no longer end.
  auto registration = std::make_shared<detail::ScopedRegistration>(
      token.Register([source]() mutable { source.TrySetCanceled(); }));
  detail::OnCompleted(task, [source, registration](const detail::TaskStateBase& state) mutable {
    registration->Dispose();
    detail::ForwardOutcomeTo(source, state);
  });
  return source.Task();
}

}  // namespace eng::task
