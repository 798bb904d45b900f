// Owner-bound routines: a coroutine that lives as long as the component that started it
// stays alive and its object stays active, the way an engine runs its coroutines.
//
//   Routine r = task::StartRoutine(this, [this] { return Blink(3); });
//
// The start callable is an ordinary (non-coroutine) lambda or function returning the
// Task<void> of the coroutine to run; it runs at once, as the coroutine is eager. While the
// routine runs, every coroutine it starts (synchronously) and every wait it begins belong to
// it. Once the owner is destroyed, its object deactivated, or the routine stopped, the
// routine is dropped at its suspension point: it never resumes, its frame waits are
// destroyed unpolled (a WaitUntil predicate is not called again) and its coroutine frames
// are freed. Whoever awaits the routine's task is dropped with it. Disabling the component
// alone does not stop its routines. Failures are logged (as Forget does).
//
// Owner checks happen when a routine would resume and at each run of a phase where it
// waits, so an object deactivated and reactivated between two such checks keeps its
// routines.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/component.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/detail/task_state.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/task.h"

namespace eng::task {

namespace detail {
class OwnedRoutine;
// Null (after a warning) when the owner is gone or inactive.
std::shared_ptr<OwnedRoutine> BeginRoutine(const Component* owner);
std::shared_ptr<RoutineContext> ContextOf(const std::shared_ptr<OwnedRoutine>& routine);
bool IsRoutineStopped(const OwnedRoutine& routine);
void StopOwnedRoutine(OwnedRoutine& routine);
}  // namespace detail

class Routine {
 public:
  // A routine that never ran.
  Routine() = default;

  // Started, not stopped, not finished.
  bool IsRunning() const {
    return routine_ && !detail::IsRoutineStopped(*routine_) && !task_.IsCompleted();
  }
  // Drops it at its suspension point (at once for its frame waits).
  void Stop() {
    if (routine_) detail::StopOwnedRoutine(*routine_);
  }
  const Task<void>& AsTask() const { return task_; }

 private:
  template <class F>
  requires std::is_invocable_r_v<Task<void>, F&> friend Routine StartRoutine(const Component* owner,
                                                                             F&& start);

  std::shared_ptr<detail::OwnedRoutine> routine_;
  Task<void> task_;
};

template <class F>
requires std::is_invocable_r_v<Task<void>, F&> Routine StartRoutine(const Component* owner,
                                                                    F&& start) {
  Routine routine;
  routine.routine_ = detail::BeginRoutine(owner);
  if (!routine.routine_) return routine;
  {
    detail::RoutineScope scope(detail::ContextOf(routine.routine_));
    routine.task_ = start();
  }
  Forget(routine.task_);
  return routine;
}

// Starts a coroutine that belongs to no routine, even when called from inside one: work that
// must outlive the routine's owner (a scene load asked for by the scene being left).
template <class F>
requires std::is_invocable_v<F&>
auto StartDetached(F&& start) {
  detail::RoutineScope scope(nullptr);
  return start();
}

inline void StopRoutine(Routine& routine) {
  routine.Stop();
}
// Stops every routine the component started.
void StopAllRoutines(const Component* owner);

// A token canceled once the component is destroyed: at the moment of its destruction (or
// at once when it already is). The same token for repeated calls.
CancellationToken GetCancellationTokenOnDestroy(const Component* owner);

}  // namespace eng::task
