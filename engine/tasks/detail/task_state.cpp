#include "engine/tasks/detail/task_state.h"

#include "engine/core/log.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"

namespace eng::task::detail {
namespace task_state_detail {

std::shared_ptr<RoutineContext>& Current() {
  static std::shared_ptr<RoutineContext> current;
  static const bool registered = rt::StaticReset::Register([] { current.reset(); });
  (void)registered;
  return current;
}

}  // namespace task_state_detail

const std::shared_ptr<RoutineContext>& CurrentRoutine() {
  return task_state_detail::Current();
}

RoutineScope::RoutineScope(std::shared_ptr<RoutineContext> routine)
    : saved_(std::exchange(task_state_detail::Current(), std::move(routine))) {}

RoutineScope::~RoutineScope() {
  task_state_detail::Current() = std::move(saved_);
}

Waiter Waiter::ForCoroutine(std::coroutine_handle<> handle) {
  Waiter waiter;
  waiter.handle_ = handle;
  waiter.routine_ = CurrentRoutine();
  return waiter;
}

Waiter Waiter::ForCallback(Callback callback) {
  Waiter waiter;
  waiter.callback_ = std::move(callback);
  return waiter;
}

Waiter::Waiter(Waiter&& other) noexcept
    : handle_(std::exchange(other.handle_, {})),
      routine_(std::move(other.routine_)),
      callback_(std::move(other.callback_)) {}

Waiter& Waiter::operator=(Waiter&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
    routine_ = std::move(other.routine_);
    callback_ = std::move(other.callback_);
  }
  return *this;
}

Waiter::~Waiter() {
  if (handle_) handle_.destroy();
}

void Waiter::Fire(const TaskStateBase& state) noexcept {
  if (handle_) {
    auto handle = std::exchange(handle_, {});
    auto routine = std::move(routine_);
    if (routine && routine->IsStopped()) {
      handle.destroy();
      return;
    }
    RoutineScope scope(std::move(routine));
    handle.resume();
    return;
  }
  if (callback_) {
    auto callback = std::move(callback_);
    CatchAndLog([&] { callback(state); });
  }
}

void TaskStateBase::AddWaiter(Waiter waiter) {
  if (IsCompleted()) {
    waiter.Fire(*this);
    return;
  }
  waiters_.push_back(std::move(waiter));
}

void TaskStateBase::StoreException(std::exception_ptr failure) noexcept {
  exception_ = std::move(failure);
  status_ = TaskStatus::Faulted;
  try {
    std::rethrow_exception(exception_);
  } catch (const rt::OperationCanceledException&) {
    status_ = TaskStatus::Canceled;
  } catch (...) {
  }
}

void TaskStateBase::FireWaiters() noexcept {
  // A waiter may add new waiters (awaiting the same task again); they run at once since the
  // task is complete, so one pass over the current list is enough.
  auto waiters = std::move(waiters_);
  waiters_.clear();
  for (auto& waiter : waiters) waiter.Fire(*this);
}

void TaskStateBase::Abandon() noexcept {
  if (IsCompleted()) return;
  exception_ = MakeCanceledException();
  status_ = TaskStatus::Canceled;
  auto waiters = std::move(waiters_);
  waiters_.clear();
  // Destroying the waiting coroutines may abandon further states; this one is done.
  waiters.clear();
}

void TaskStateBase::ThrowIfFailed() const {
  if (exception_) std::rethrow_exception(exception_);
}

void ThrowTaskPending() {
  throw rt::InvalidOperationException("The task has not completed yet.");
}

void ThrowNoTasks() {
  throw rt::ArgumentException("The tasks argument contains no tasks.");
}

void ThrowAlreadyCompleted() {
  throw rt::InvalidOperationException(
      "An attempt was made to transition a task to a final state when it had already completed.");
}

std::exception_ptr MakeCanceledException() {
  return std::make_exception_ptr(rt::OperationCanceledException("The operation was canceled."));
}

}  // namespace eng::task::detail
