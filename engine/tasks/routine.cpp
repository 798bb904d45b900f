#include "engine/tasks/routine.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/frame_scheduler.h"

namespace eng::task {
namespace detail {

class OwnedRoutine final : public RoutineContext {
 public:
  explicit OwnedRoutine(const Component* owner) : owner_(owner), handle_(owner->LivenessHandle()) {}

  bool IsStopped() const override {
    if (stopped_) return true;
    // The handle first: once it reads dead, the owner's memory may be gone.
    if (!handle_->alive || !owner_->GetSceneObject() ||
        !owner_->GetSceneObject()->ActiveInHierarchy()) {
      stopped_ = true;
    }
    return stopped_;
  }
  void Stop() { stopped_ = true; }

 private:
  const Component* owner_;
  std::shared_ptr<object_detail::Handle> handle_;
  mutable bool stopped_ = false;
};

}  // namespace detail

namespace routine_detail {

struct Registry {
  // By owner instance id: the owner's routines, for StopAllRoutines.
  std::unordered_map<int64_t, std::vector<std::weak_ptr<detail::OwnedRoutine>>> routines;
  // By owner instance id: the destroy tokens handed out.
  std::unordered_map<int64_t, CancellationTokenSource> destroy_sources;
  // Owners gone without StopAllRoutines leave lists of dead routines; swept when the map
  // has doubled since the last sweep.
  std::size_t sweep_at = 64;
  int64_t world = -1;
};

void SweepFinishedOwners(Registry& registry) {
  if (registry.routines.size() < registry.sweep_at) return;
  for (auto it = registry.routines.begin(); it != registry.routines.end();) {
    std::erase_if(it->second, [](const auto& weak) {
      auto routine = weak.lock();
      return !routine || routine->IsStopped();
    });
    it = it->second.empty() ? registry.routines.erase(it) : std::next(it);
  }
  registry.sweep_at = std::max<std::size_t>(64, registry.routines.size() * 2);
}

Registry& Instance() {
  static Registry registry;
  static const bool registered = rt::StaticReset::Register([] { registry = Registry{}; });
  (void)registered;
  // Instance ids start again in a reset world: what was kept under them is stale.
  if (registry.world != Engine::ResetGeneration()) {
    registry = Registry{};
    registry.world = Engine::ResetGeneration();
  }
  return registry;
}

bool OwnerCanRun(const Component* owner) {
  if (!owner || !owner->IsAlive()) {
    Log::Warning("A routine could not be started because its owner is destroyed.");
    return false;
  }
  auto* object = owner->GetSceneObject();
  if (!object || !object->ActiveInHierarchy()) {
    Log::Warning("Coroutine couldn't be started because the game object '" + owner->Name() +
                 "' is inactive!");
    return false;
  }
  return true;
}

}  // namespace routine_detail

namespace detail {

std::shared_ptr<OwnedRoutine> BeginRoutine(const Component* owner) {
  if (!routine_detail::OwnerCanRun(owner)) return nullptr;
  auto routine = std::make_shared<OwnedRoutine>(owner);
  auto& registry = routine_detail::Instance();
  routine_detail::SweepFinishedOwners(registry);
  auto& list = registry.routines[owner->InstanceId()];
  std::erase_if(list, [](const auto& weak) { return weak.expired(); });
  list.push_back(routine);
  return routine;
}

std::shared_ptr<RoutineContext> ContextOf(const std::shared_ptr<OwnedRoutine>& routine) {
  return routine;
}

bool IsRoutineStopped(const OwnedRoutine& routine) {
  return routine.IsStopped();
}

void StopOwnedRoutine(OwnedRoutine& routine) {
  routine.Stop();
  FrameScheduler::DropStoppedRoutines();
}

}  // namespace detail

void StopAllRoutines(const Component* owner) {
  if (!owner) return;
  auto& routines = routine_detail::Instance().routines;
  auto found = routines.find(owner->InstanceId());
  if (found == routines.end()) return;
  auto list = std::move(found->second);
  routines.erase(found);
  for (auto& weak : list) {
    if (auto routine = weak.lock()) routine->Stop();
  }
  FrameScheduler::DropStoppedRoutines();
}

CancellationToken GetCancellationTokenOnDestroy(const Component* owner) {
  if (!owner || !owner->IsAlive()) {
    CancellationTokenSource canceled;
    canceled.Cancel();
    return canceled.Token();
  }
  auto& sources = routine_detail::Instance().destroy_sources;
  auto found = sources.find(owner->InstanceId());
  if (found != sources.end()) return found->second.Token();
  CancellationTokenSource source;
  sources.emplace(owner->InstanceId(), source);
  // Canceled at the moment of destruction, before anything later in the frame can run.
  owner->AddDestroyListener(
      [source, id = owner->InstanceId(), world = Engine::ResetGeneration()]() mutable {
        if (world == Engine::ResetGeneration()) {
          routine_detail::Instance().destroy_sources.erase(id);
        }
        source.Cancel();
      });
  return source.Token();
}

}  // namespace eng::task
