#include "engine/tasks/forget.h"

#include "engine/core/log.h"

namespace eng::task::detail {

void ForgetState(std::shared_ptr<TaskStateBase> state) {
  if (!state) return;
  state->AddWaiter(Waiter::ForCallback([](const TaskStateBase& done) {
    if (done.Status() != TaskStatus::Faulted) return;
    try {
      std::rethrow_exception(done.Exception());
    } catch (const std::exception& failure) {
      Log::Exception(failure);
    } catch (...) {
      Log::Error("Unknown exception");
    }
  }));
}

}  // namespace eng::task::detail
