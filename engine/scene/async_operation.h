// An asynchronous load or unload the frame loop moves on: progress 0..1, done flag, a
// completion event and an awaitable task. Scene loads stop at 0.9 while AllowSceneActivation
// is false and finish (progress 1, done) in the first frame after it is set.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/scene.h"
#include "engine/runtime/event.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"

namespace eng {

class AsyncOperation {
 public:
  AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;

  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  bool AllowSceneActivation() const { return allow_activation_; }
  void SetAllowSceneActivation(bool allow) { allow_activation_ = allow; }
  // The scene the operation loaded (valid once done) or unloaded.
  Scene GetScene() const { return scene_; }
  // Raised once, when done (a handler added after that runs at once). A handler may destroy
  // the operation: the handlers after it are not run then, the awaiters still resume.
  void OnCompleted(std::function<void(AsyncOperation&)> handler);
  // Completes when done; faults when the operation failed.
  task::Task<void> ToTask() const { return completion_.Task(); }

  // For the scene loader.
  void SetProgress(float progress) { progress_ = progress; }
  void Complete(Scene scene);
  void Fail(std::exception_ptr failure);

 private:
  // Runs the handlers, then completes the awaiters through `complete`.
  void Finish(const std::function<void(task::TaskCompletionSource<void>&)>& complete);

  float progress_ = 0.0f;
  bool done_ = false;
  bool allow_activation_ = true;
  Scene scene_;
  std::vector<std::function<void(AsyncOperation&)>> handlers_;
  task::TaskCompletionSource<void> completion_;
  // Expires with the operation, so a raise under way sees a handler destroy it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace eng
