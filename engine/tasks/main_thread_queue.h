// Hands work from any thread (an SDK's callback thread) back to the frame thread.
//
//   task::MainThreadQueue::Prepare();                       // frame thread, before the SDK call
//   sdk.SignIn([](Outcome o) {                              // called on the SDK's thread
//     task::MainThreadQueue::Post([o] { Apply(o); });       // runs on the frame thread
//   });
//
// Posted work runs in the TaskUpdate phase of the next frame, in the order posted, each as a
// catch-and-log boundary; work posted while the queue runs waits for the next frame. Prepare
// hooks the queue into the frame loop (again after a world reset) and must run on the frame
// thread; work posted before it waits for it. rt::StaticReset and a world reset drop
// work not yet run (its closure is destroyed unrun, on the thread that drops it). Post is
// safe from any thread; the closure should hold values or weak references only.
#pragma once

#include <cstddef>
#include <functional>

namespace eng::task {

class MainThreadQueue {
 public:
  MainThreadQueue() = delete;

  static void Post(std::function<void()> work);
  static void Prepare();
  // Work posted and not yet run.
  static std::size_t PendingCount();
};

}  // namespace eng::task
