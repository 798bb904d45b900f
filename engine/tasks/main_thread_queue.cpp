#include "engine/tasks/main_thread_queue.h"

#include <mutex>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"

namespace eng::task {

namespace main_thread_queue {

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> posted;  // under the mutex
  // Frame thread only.
  int callback_id = 0;
  int64_t hooked_generation = -1;
};

void Drain();

Queue& Instance() {
  // Never destroyed: an SDK thread may post while the process ends.
  static Queue* queue = new Queue;
  static const bool registered = rt::StaticReset::Register([] {
    std::vector<std::function<void()>> dropped;
    {
      std::lock_guard lock(queue->mutex);
      dropped.swap(queue->posted);
    }
    if (queue->callback_id != 0 && queue->hooked_generation == Engine::ResetGeneration()) {
      Engine::RemovePhaseCallback(queue->callback_id);
    }
    queue->callback_id = 0;
    queue->hooked_generation = -1;
  });
  (void)registered;
  return *queue;
}

void Drain() {
  Queue& queue = Instance();
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(queue.mutex);
    due.swap(queue.posted);
  }
  for (auto& work : due) {
    CatchAndLog([&work] { work(); });
    work = nullptr;
  }
}

}  // namespace main_thread_queue

void MainThreadQueue::Post(std::function<void()> work) {
  if (!work) return;
  auto& queue = main_thread_queue::Instance();
  std::lock_guard lock(queue.mutex);
  queue.posted.push_back(std::move(work));
}

void MainThreadQueue::Prepare() {
  auto& queue = main_thread_queue::Instance();
  if (queue.hooked_generation != Engine::ResetGeneration()) {
    // A new world: what the old one posted is dropped with its phase callbacks.
    std::vector<std::function<void()>> dropped;
    {
      std::lock_guard lock(queue.mutex);
      if (queue.hooked_generation != -1) dropped.swap(queue.posted);
    }
    queue.callback_id = Engine::AddPhaseCallback(FramePhase::TaskUpdate, &main_thread_queue::Drain);
    queue.hooked_generation = Engine::ResetGeneration();
  }
}

std::size_t MainThreadQueue::PendingCount() {
  auto& queue = main_thread_queue::Instance();
  std::lock_guard lock(queue.mutex);
  return queue.posted.size();
}

}  // namespace eng::task
