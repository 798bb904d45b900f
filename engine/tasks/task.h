// Awaitable tasks on C++20 coroutines, run on the main thread and resumed by the frame loop.
// Everything of this library is in namespace eng::task (eng_tasks); include the header of
// the part you use: task_completion_source.h, cancellation_token_source.h, frame_waits.h
// (Yield, NextFrame, DelayFrame, Delay, WaitUntil), when_all.h, timeout.h, forget.h
// (Forget, SuppressCancellationThrow), progress.h, routine.h (owner-bound routines).
//
// A function returning Task<T> that uses co_await/co_return is a coroutine. It starts at
// once and runs synchronously until its first suspension; whoever awaits it resumes inline,
// inside the call that completed it. A failure travels as an exception to every awaiter;
// cancellation is an rt::OperationCanceledException and leaves the task Canceled rather
// than Faulted. Dropping a Task handle does not stop the work (see Forget).
//
// Rules for writing coroutines (the compiler does not enforce them):
// - take parameters by value: references and views may dangle once the caller returns
//   while the coroutine is suspended;
// - no capturing lambda coroutines: the lambda object, and with it every capture, is gone
//   after the first suspension. Write a free or member function (taking `this` is fine when
//   the object outlives the coroutine, or use an owner-bound routine), or a non-coroutine
//   lambda that calls one;
// - do not co_await inside a catch block (C++ forbids it): record the failure and await
//   after the handler;
// - no parameter packs in a coroutine's parameter list (g++ 12 cannot copy them into the
//   frame): pass a tuple or a vector instead.
// A coroutine that waits forever on something only it holds (a completion source in its own
// frame, for instance) is never freed.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tasks/detail/task_state.h"

namespace eng::task {

template <class T = void>
class Task;

namespace detail {

template <class T>
class PromiseBase {
 public:
  PromiseBase() : state_(std::make_shared<TaskState<T>>()) {}
  ~PromiseBase() {
    // Destroyed while suspended: its owner gave up on it.
    if (state_ && !state_->IsCompleted()) state_->Abandon();
  }
  PromiseBase(const PromiseBase&) = delete;
  PromiseBase& operator=(const PromiseBase&) = delete;

  Task<T> get_return_object() noexcept;
  std::suspend_never initial_suspend() noexcept { return {}; }

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
      // The frame goes first, so its locals are gone before any awaiter runs; the awaiter
      // object lives in that frame, so only locals are used from here on.
      auto state = std::move(handle.promise().state_);
      handle.destroy();
      state->FireWaiters();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }

  void unhandled_exception() noexcept { state_->StoreException(std::current_exception()); }

 protected:
  std::shared_ptr<TaskState<T>> state_;
};

template <class T>
class TaskPromise : public PromiseBase<T> {
 public:
  template <class U = T>
  requires std::is_convertible_v<U&&, T>
  void return_value(U&& value) { this->state_->StoreValue(std::forward<U>(value)); }
};

template <>
class TaskPromise<void> : public PromiseBase<void> {
 public:
  void return_void() noexcept { this->state_->StoreValue(); }
};

template <class T>
class TaskAwaiter {
 public:
  TaskAwaiter(std::shared_ptr<TaskState<T>> state, bool may_move) noexcept
      : state_(std::move(state)), may_move_(may_move) {}

  bool await_ready() const noexcept { return !state_ || state_->IsCompleted(); }
  void await_suspend(std::coroutine_handle<> handle) {
    state_->AddWaiter(Waiter::ForCoroutine(handle));
  }
  T await_resume() {
    if constexpr (std::is_void_v<T>) {
      if (state_) state_->ThrowIfFailed();
    } else {
      if (!state_) return T{};
      state_->ThrowIfFailed();
      if constexpr (std::is_copy_constructible_v<T>) {
        // Moving is safe only when no other handle can read the result again.
        if (may_move_ && state_.use_count() == 1) return std::move(state_->Value());
        return state_->Value();
      } else {
        return std::move(state_->Value());
      }
    }
  }

 private:
  std::shared_ptr<TaskState<T>> state_;
  bool may_move_;
};

}  // namespace detail

// A handle to an eager asynchronous operation. Copies share the operation. A default
// constructed Task is already complete (with T's default value). Every awaiter gets a copy
// of the result; a move-only result is moved to the first one that reads it.
template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using ValueType = T;

  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) noexcept : state_(std::move(state)) {}

  TaskStatus Status() const noexcept { return state_ ? state_->Status() : TaskStatus::Succeeded; }
  bool IsCompleted() const noexcept { return Status() != TaskStatus::Pending; }
  bool IsCompletedSuccessfully() const noexcept { return Status() == TaskStatus::Succeeded; }
  bool IsFaulted() const noexcept { return Status() == TaskStatus::Faulted; }
  bool IsCanceled() const noexcept { return Status() == TaskStatus::Canceled; }
  // The failure of a faulted or canceled task, else null.
  std::exception_ptr Exception() const noexcept {
    return state_ ? state_->Exception() : std::exception_ptr{};
  }

  // The outcome of a completed task: its value, or its failure rethrown. A pending task
  // raises InvalidOperationException (there is no blocking wait on the main thread).
  T GetResult() const {
    ThrowIfPending();
    return detail::TaskAwaiter<T>(state_, false).await_resume();
  }

  template <class U = T>
  requires(!std::is_void_v<U>) static Task FromResult(U value) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->StoreValue(std::move(value));
    return Task(std::move(state));
  }
  static Task CompletedTask() requires std::is_void_v<T> {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->StoreValue();
    return Task(std::move(state));
  }
  static Task FromException(std::exception_ptr failure) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->StoreException(std::move(failure));
    return Task(std::move(state));
  }
  template <class E>
  requires std::is_base_of_v<std::exception, E>
  static Task FromException(const E& failure) {
    return FromException(std::make_exception_ptr(failure));
  }
  static Task FromCanceled() { return FromException(detail::MakeCanceledException()); }

  detail::TaskAwaiter<T> operator co_await() const& noexcept { return {state_, false}; }
  detail::TaskAwaiter<T> operator co_await() && noexcept { return {std::move(state_), true}; }

  // For the combinators of this library.
  const std::shared_ptr<detail::TaskState<T>>& StateForLibrary() const noexcept { return state_; }

 private:
  void ThrowIfPending() const;

  std::shared_ptr<detail::TaskState<T>> state_;
};

template <class T>
void Task<T>::ThrowIfPending() const {
  if (!IsCompleted()) detail::ThrowTaskPending();
}

template <class T>
Task<T> detail::PromiseBase<T>::get_return_object() noexcept {
  return Task<T>(state_);
}

template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
  return Task<std::decay_t<T>>::FromResult(std::forward<T>(value));
}
inline Task<void> CompletedTask() {
  return Task<void>::CompletedTask();
}

}  // namespace eng::task
