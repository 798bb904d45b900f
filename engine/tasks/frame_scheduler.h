// Runs the frame waits of this library in their phases of Engine::Tick. Each wait is an
// entry polled once per run of its phase; entries added while their phase runs are polled
// at its next run. Hooks the engine lazily and again after a world reset; StaticReset
// destroys every pending entry (and so drops the coroutines waiting on them), and so does
// the first use after an Engine::ResetWorld.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/core/engine.h"
#include "engine/tasks/detail/task_state.h"

namespace eng::task {

class FrameScheduler {
 public:
  class Entry {
   public:
    virtual ~Entry() = default;
    // Called once per run of the entry's phase; true when it is finished.
    virtual bool Poll() = 0;
    // The routine the entry serves, or null; a stopped routine's entries are destroyed
    // unpolled.
    const std::shared_ptr<detail::RoutineContext>& Routine() const { return routine_; }

   protected:
    void BindToCurrentRoutine() { routine_ = detail::CurrentRoutine(); }

   private:
    std::shared_ptr<detail::RoutineContext> routine_;
  };

  static void Add(FramePhase phase, std::unique_ptr<Entry> entry);
  // Runs fn once, at the next run of the phase (the next frame's when the phase is running
  // now), as a catch-and-log boundary; dropped unrun by Clear. Main thread only.
  static void Post(FramePhase phase, std::function<void()> fn);
  // Entries waiting in every phase (for tests and diagnostics).
  static std::size_t PendingCount();
  // Destroys the entries of stopped routines now rather than at their phase's next run.
  static void DropStoppedRoutines();
  // Destroys every pending entry.
  static void Clear();
};

}  // namespace eng::task
