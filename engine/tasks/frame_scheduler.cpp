#include "engine/tasks/frame_scheduler.h"

#include <array>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"

namespace eng::task {
namespace frame_scheduler_detail {

constexpr std::size_t kPhaseCount = static_cast<std::size_t>(FramePhase::EndOfFrame) + 1;

using Queue = std::vector<std::unique_ptr<FrameScheduler::Entry>>;

struct Scheduler {
  std::array<Queue, kPhaseCount> queues;
  std::array<int, kPhaseCount> callback_ids{};  // 0: not hooked
  int64_t hooked_generation = -1;
  // Bumped by Clear, so a phase run that was under way does not put its entries back.
  int64_t clear_generation = 0;
};

// Never destroyed: pending coroutines must not be torn down during static destruction,
// when the systems their locals talk to may already be gone.
Scheduler& Instance() {
  static Scheduler* scheduler = new Scheduler;
  static const bool registered = rt::StaticReset::Register([] { FrameScheduler::Clear(); });
  (void)registered;
  return *scheduler;
}

void RunPhase(FramePhase phase) {
  auto& scheduler = Instance();
  auto index = static_cast<std::size_t>(phase);
  Queue running = std::move(scheduler.queues[index]);
  scheduler.queues[index].clear();
  int64_t generation = scheduler.clear_generation;
  Queue kept;
  for (auto& entry : running) {
    // A resumed coroutine reset the scheduler: the rest of this run is dropped with it.
    if (generation != scheduler.clear_generation) break;
    const auto& routine = entry->Routine();
    if (routine && routine->IsStopped()) {
      entry.reset();
      continue;
    }
    bool finished = true;
    CatchAndLog([&] { finished = entry->Poll(); });
    if (finished) {
      entry.reset();
    } else {
      kept.push_back(std::move(entry));
    }
  }
  if (generation != scheduler.clear_generation) return;  // kept entries die here
  auto& queue = scheduler.queues[index];
  kept.insert(kept.end(), std::make_move_iterator(queue.begin()),
              std::make_move_iterator(queue.end()));
  queue = std::move(kept);
}

void Hook(Scheduler& scheduler, FramePhase phase) {
  if (scheduler.hooked_generation != Engine::ResetGeneration()) {
    // The world was reset (its phase callbacks with it): waits begun in the old world are
    // dropped, as a full reset would, instead of resuming into the new one.
    // The old callback ids are forgotten first: the new world may hand them out again.
    scheduler.callback_ids.fill(0);
    scheduler.hooked_generation = Engine::ResetGeneration();
    FrameScheduler::Clear();
  }
  auto index = static_cast<std::size_t>(phase);
  if (scheduler.callback_ids[index] != 0) return;
  scheduler.callback_ids[index] = Engine::AddPhaseCallback(phase, [phase] { RunPhase(phase); });
}

}  // namespace frame_scheduler_detail

void FrameScheduler::Add(FramePhase phase, std::unique_ptr<Entry> entry) {
  auto& scheduler = frame_scheduler_detail::Instance();
  frame_scheduler_detail::Hook(scheduler, phase);
  scheduler.queues[static_cast<std::size_t>(phase)].push_back(std::move(entry));
}

void FrameScheduler::Post(FramePhase phase, std::function<void()> fn) {
  class Posted final : public Entry {
   public:
    explicit Posted(std::function<void()> fn) : fn_(std::move(fn)) {}
    bool Poll() override {
      // Moved out first: the call may clear the scheduler, and this entry with it.
      auto fn = std::move(fn_);
      fn();
      return true;
    }

   private:
    std::function<void()> fn_;
  };
  Add(phase, std::make_unique<Posted>(std::move(fn)));
}

std::size_t FrameScheduler::PendingCount() {
  std::size_t count = 0;
  for (auto& queue : frame_scheduler_detail::Instance().queues) count += queue.size();
  return count;
}

void FrameScheduler::DropStoppedRoutines() {
  auto& scheduler = frame_scheduler_detail::Instance();
  frame_scheduler_detail::Queue doomed;
  for (auto& queue : scheduler.queues) {
    for (auto& entry : queue) {
      const auto& routine = entry->Routine();
      if (routine && routine->IsStopped()) doomed.push_back(std::move(entry));
    }
    std::erase(queue, nullptr);
  }
  // Destroyed only now: their coroutines' locals may add entries again.
  doomed.clear();
}

void FrameScheduler::Clear() {
  auto& scheduler = frame_scheduler_detail::Instance();
  ++scheduler.clear_generation;
  // Destroying an entry may destroy coroutines whose locals add entries again; loop until
  // nothing is left.
  for (;;) {
    std::vector<frame_scheduler_detail::Queue> doomed;
    for (auto& queue : scheduler.queues) {
      if (!queue.empty()) doomed.push_back(std::move(queue));
      queue.clear();
    }
    if (doomed.empty()) break;
    doomed.clear();
  }
  // Unhooked until next use. After a world reset the ids are stale and already gone.
  if (scheduler.hooked_generation == Engine::ResetGeneration()) {
    for (int id : scheduler.callback_ids) {
      if (id != 0) Engine::RemovePhaseCallback(id);
    }
  }
  scheduler.callback_ids.fill(0);
}

}  // namespace eng::task
