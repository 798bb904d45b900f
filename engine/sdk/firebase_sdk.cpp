/*
 * Plays scripted answers to dependency checks: a check takes the front script, or a default one,
 * and then throws, parks its continuation in pending_, or hands it to threads_ through Answer.
 * FinishPendingCheck sends the oldest parked continuation down that same last path. The task form
 * wraps the callback form and adds a hop through MainThreadQueue.
 */
#include "engine/sdk/firebase_sdk.h"

#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/main_thread_queue.h"
#include "engine/tasks/task_completion_source.h"

namespace eng::sdk {

std::string ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavilableMissing:
      return "UnavilableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "UnavailableOther";
}

FirebaseSdk& FirebaseSdk::Shared() {
  static std::unique_ptr<FirebaseSdk> instance;
  static const bool registered = rt::StaticReset::Register([] { instance.reset(); });
  (void)registered;
  if (!instance) instance = std::make_unique<FirebaseSdk>();
  return *instance;
}

FirebaseSdk::~FirebaseSdk() {
  // Waits while the members are still intact. Checks parked in pending_ are not waited for; their
  // continuations are destroyed uncalled.
  WaitIdle();
}

void FirebaseSdk::ScriptCheck(CheckScript script) {
  scripts_.push_back(std::move(script));
}

void FirebaseSdk::Answer(Continuation continuation, DependencyStatus status, int delayMs) {
  threads_.Run(
      [continuation = std::move(continuation), status] {
        // Calling an empty std::function would throw std::bad_function_call on the SDK thread.
        if (continuation) continuation(status);
      },
      delayMs);
}

void FirebaseSdk::CheckAndFixDependenciesAsync(Continuation continuation) {
  ++checks_;
  CheckScript script;
  if (!scripts_.empty()) {
    script = scripts_.front();
    scripts_.pop_front();
  }
  // Thrown on the calling thread after the check was counted and its script removed, so a retry
  // gets the next script. CheckAndFixDependenciesTask is no coroutine: the exception reaches its
  // caller directly, not through a faulted task.
  if (!script.throwText.empty()) throw rt::InvalidOperationException(script.throwText);
  if (script.pending) {
    pending_.push_back(std::move(continuation));
    return;
  }
  Answer(std::move(continuation), script.status, script.delayMs);
}

task::Task<DependencyStatus> FirebaseSdk::CheckAndFixDependenciesTask() {
  task::MainThreadQueue::Prepare();
  task::TaskCompletionSource<DependencyStatus> source;
  // The source is handed to the frame thread; the SDK thread only carries it along.
  auto carried = std::make_shared<task::TaskCompletionSource<DependencyStatus>>(source);
  // Relies on copies of the source sharing one result: carried is completed, while the caller
  // holds the task taken from source.
  CheckAndFixDependenciesAsync([carried](DependencyStatus status) {
    task::MainThreadQueue::Post([carried, status] { carried->TrySetResult(status); });
  });
  return source.Task();
}

void FirebaseSdk::FinishPendingCheck(DependencyStatus status) {
  if (pending_.empty()) return;
  Continuation continuation = std::move(pending_.front());
  pending_.pop_front();
  Answer(std::move(continuation), status, 0);
}

void FirebaseSdk::WaitIdle() {
  threads_.WaitIdle();
}

}  // namespace eng::sdk
