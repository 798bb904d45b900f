// The shared state behind a Task: status, result or failure, and the parties waiting for it.
// Single-threaded: everything here runs on the main thread.
//
// Ownership: a suspended coroutine belongs to whatever it waits on (a task state's waiter
// list, a frame wait of the scheduler). When that owner goes away without completing, the
// coroutine is destroyed instead of resumed, so nothing leaks and nothing resumes late.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace eng::task {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

namespace detail {

// What an owner-bound routine looks like to the awaiting machinery: code that runs on its
// behalf is dropped instead of resumed once it is stopped.
class RoutineContext {
 public:
  virtual ~RoutineContext() = default;
  virtual bool IsStopped() const = 0;
};

// The routine whose code is running now, or null.
const std::shared_ptr<RoutineContext>& CurrentRoutine();

// Makes a routine current for a scope (resumes and synchronous starts).
class RoutineScope {
 public:
  explicit RoutineScope(std::shared_ptr<RoutineContext> routine);
  ~RoutineScope();
  RoutineScope(const RoutineScope&) = delete;
  RoutineScope& operator=(const RoutineScope&) = delete;

 private:
  std::shared_ptr<RoutineContext> saved_;
};

class TaskStateBase;

// One party waiting for a task: a suspended coroutine, owned (destroyed with the waiter
// unless it was resumed), or a callback.
class Waiter {
 public:
  using Callback = std::function<void(const TaskStateBase&)>;

  // Binds the coroutine to the routine running now, if any.
  static Waiter ForCoroutine(std::coroutine_handle<> handle);
  static Waiter ForCallback(Callback callback);

  Waiter(Waiter&& other) noexcept;
  Waiter& operator=(Waiter&& other) noexcept;
  Waiter(const Waiter&) = delete;
  Waiter& operator=(const Waiter&) = delete;
  ~Waiter();

  // Resumes the coroutine (or destroys it when its routine was stopped meanwhile), or runs
  // the callback behind a catch-and-log boundary. Consumes the waiter.
  void Fire(const TaskStateBase& state) noexcept;

 private:
  Waiter() = default;

  std::coroutine_handle<> handle_;
  std::shared_ptr<RoutineContext> routine_;
  Callback callback_;
};

class TaskStateBase {
 public:
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;

  TaskStatus Status() const noexcept { return status_; }
  bool IsCompleted() const noexcept { return status_ != TaskStatus::Pending; }
  const std::exception_ptr& Exception() const noexcept { return exception_; }

  // Runs the waiter at once when the task has already completed.
  void AddWaiter(Waiter waiter);
  // Faulted, or Canceled when the failure is an rt::OperationCanceledException.
  void StoreException(std::exception_ptr failure) noexcept;
  // Hands the outcome to every waiter, in the order they came.
  void FireWaiters() noexcept;
  // The producer went away without an outcome: the task reads as canceled, and the
  // waiters are destroyed without running (they could never have resumed).
  void Abandon() noexcept;
  // Rethrows a stored failure.
  void ThrowIfFailed() const;

 protected:
  void MarkSucceeded() noexcept { status_ = TaskStatus::Succeeded; }

 private:
  TaskStatus status_ = TaskStatus::Pending;
  std::exception_ptr exception_;
  std::vector<Waiter> waiters_;
};

template <class T>
class TaskState : public TaskStateBase {
 public:
  template <class U>
  void StoreValue(U&& value) {
    value_.emplace(std::forward<U>(value));
    MarkSucceeded();
  }
  T& Value() { return *value_; }
  const T& Value() const { return *value_; }

 private:
  std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
 public:
  void StoreValue() noexcept { MarkSucceeded(); }
};

// The producing side of a state that no coroutine computes (completion sources, frame
// waits). Destroying the last producer of a pending state abandons it.
template <class T>
class Producer {
 public:
  Producer() : state_(std::make_shared<TaskState<T>>()) {}
  ~Producer() {
    if (!state_->IsCompleted()) state_->Abandon();
  }
  Producer(const Producer&) = delete;
  Producer& operator=(const Producer&) = delete;

  const std::shared_ptr<TaskState<T>>& State() const noexcept { return state_; }

  template <class... U>
  bool TrySetResult(U&&... value) {
    if (state_->IsCompleted()) return false;
    state_->StoreValue(std::forward<U>(value)...);
    Fire();
    return true;
  }
  bool TrySetException(std::exception_ptr failure) {
    if (state_->IsCompleted()) return false;
    state_->StoreException(std::move(failure));
    Fire();
    return true;
  }

 private:
  // Waiters may drop this producer; the state stays alive through the local copy.
  void Fire() {
    auto state = state_;
    state->FireWaiters();
  }

  std::shared_ptr<TaskState<T>> state_;
};

// The failure of a task canceled on purpose.
std::exception_ptr MakeCanceledException();
[[noreturn]] void ThrowTaskPending();

}  // namespace detail
}  // namespace eng::task
