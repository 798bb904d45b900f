#include "engine/core/engine.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/core/detail/time_state.h"
#include "engine/core/detail/world.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/runtime/exception.h"

namespace eng {
namespace engine_detail {

using world_detail::Access;
using world_detail::ComponentEntry;
using world_detail::GetWorld;

void RunCallbacks(FramePhase phase) {
  auto& list = GetWorld().phase_callbacks[static_cast<int>(phase)];
  if (list.empty()) return;
  auto snapshot = list;
  for (auto& callback : snapshot) {
    if (!callback->removed) CatchAndLog(callback->fn);
  }
}

void RunPhase(FramePhase phase) {
  GetWorld().phase = phase;
  RunCallbacks(phase);
}

// A pass over the components that exist when it begins, in creation order, without a copy of
// the list: during a pass entries are only appended (a component added by a hook) and the dead
// ones stay in place until the graveyard is freed, which waits for the outermost dispatch scope
// the frame holds. A world reset inside the pass drops the list and ends the pass.
class Pass {
 public:
  Pass() : count_(GetWorld().components.size()), generation_(GetWorld().reset_generation) {}
  // Calls visit(component) for each entry of the pass whose component is still alive. The entry
  // is not touched after the call: a hook adding a component may move the list.
  template <class F>
  void ForEach(F&& visit) const {
    auto& world = GetWorld();
    for (std::size_t i = 0; i < count_; ++i) {
      if (world.reset_generation != generation_ || i >= world.components.size()) return;
      const ComponentEntry& entry = world.components[i];
      if (entry.Alive()) visit(entry.component);
    }
  }

 private:
  std::size_t count_;
  int64_t generation_;
};

bool Runs(const Component* c) {
  return Access::IsLive(c) && Access::IsStarted(c);
}

void RunFixedSteps() {
  auto& world = GetWorld();
  world.phase = FramePhase::FixedUpdate;
  while (time_detail::BeginFixedStep()) {
    Pass().ForEach([](Component* c) {
      if (Runs(c)) Access::RunFixedUpdate(c);
    });
    RunCallbacks(FramePhase::FixedUpdate);
  }
  time_detail::EndFixedSteps();
}

void RunUpdate() {
  GetWorld().phase = FramePhase::Update;
  const Pass pass;
  pass.ForEach([](Component* c) {
    if (Access::IsLive(c) && !Access::IsStarted(c)) Access::RunStart(c);
  });
  pass.ForEach([](Component* c) {
    if (Runs(c)) Access::RunUpdate(c);
  });
  RunCallbacks(FramePhase::Update);
}

void RunLateUpdate() {
  GetWorld().phase = FramePhase::LateUpdate;
  Pass().ForEach([](Component* c) {
    if (Runs(c)) Access::RunLateUpdate(c);
  });
  RunCallbacks(FramePhase::LateUpdate);
}

void RunDueDestroys() {
  auto& world = GetWorld();
  double now = Time::TimeSinceStart();
  // Destroys queued by OnDestroy of these are due too; each pass takes what is due now.
  for (;;) {
    std::vector<world_detail::PendingDestroy> due;
    std::vector<world_detail::PendingDestroy> later;
    for (auto& pending : world.pending_destroys) {
      (pending.due_time <= now ? due : later).push_back(std::move(pending));
    }
    world.pending_destroys = std::move(later);
    if (due.empty()) return;
    for (auto& pending : due) {
      if (pending.handle->alive) Access::DestroyNow(pending.object);
    }
  }
}

template <class F>
void ForEachAwake(F&& deliver) {
  world_detail::DispatchScope scope;
  Pass().ForEach([&](Component* c) {
    SceneObject* owner = Access::Owner(c);
    if (Access::IsCreated(c) && !Access::IsDestroying(c) && owner && owner->ActiveInHierarchy()) {
      deliver(c);
    }
  });
}

struct FrameGuard {
  FrameGuard() { GetWorld().in_frame = true; }
  ~FrameGuard() {
    auto& world = GetWorld();
    world.in_frame = false;
    world.phase = FramePhase::Initialization;
    if (world.dispatch_depth == 0) world_detail::FreeGraveyard();
  }
};

}  // namespace engine_detail

const char* FramePhaseName(FramePhase phase) {
  switch (phase) {
    case FramePhase::Initialization:
      return "Initialization";
    case FramePhase::EarlyUpdate:
      return "EarlyUpdate";
    case FramePhase::FixedUpdate:
      return "FixedUpdate";
    case FramePhase::PointerDispatch:
      return "PointerDispatch";
    case FramePhase::Update:
      return "Update";
    case FramePhase::TaskUpdate:
      return "TaskUpdate";
    case FramePhase::Animation:
      return "Animation";
    case FramePhase::LateUpdate:
      return "LateUpdate";
    case FramePhase::PostLateUpdate:
      return "PostLateUpdate";
    case FramePhase::EndOfFrame:
      return "EndOfFrame";
  }
  return "Unknown";
}

void Engine::Tick(double real_dt_seconds) {
  auto& world = engine_detail::GetWorld();
  if (world.in_frame) {
    throw rt::InvalidOperationException("Engine::Tick was called from inside a frame.");
  }
  engine_detail::FrameGuard guard;
  world_detail::DispatchScope scope;
  world.phase = FramePhase::Initialization;
  time_detail::BeginFrame(real_dt_seconds);
  engine_detail::RunPhase(FramePhase::Initialization);
  engine_detail::RunPhase(FramePhase::EarlyUpdate);
  engine_detail::RunFixedSteps();
  engine_detail::RunPhase(FramePhase::PointerDispatch);
  engine_detail::RunUpdate();
  engine_detail::RunPhase(FramePhase::TaskUpdate);
  engine_detail::RunPhase(FramePhase::Animation);
  engine_detail::RunLateUpdate();
  engine_detail::RunPhase(FramePhase::PostLateUpdate);
  engine_detail::RunPhase(FramePhase::EndOfFrame);
  engine_detail::RunDueDestroys();
}

int Engine::AddPhaseCallback(FramePhase phase, std::function<void()> fn) {
  auto& world = engine_detail::GetWorld();
  int id = world.next_callback_id++;
  world.phase_callbacks[static_cast<int>(phase)].push_back(
      std::make_shared<world_detail::PhaseCallback>(
          world_detail::PhaseCallback{id, std::move(fn)}));
  return id;
}

void Engine::RemovePhaseCallback(int id) {
  for (auto& list : engine_detail::GetWorld().phase_callbacks) {
    for (auto it = list.begin(); it != list.end(); ++it) {
      if ((*it)->id == id) {
        (*it)->removed = true;
        list.erase(it);
        return;
      }
    }
  }
}

bool Engine::InFrame() {
  return engine_detail::GetWorld().in_frame;
}
FramePhase Engine::CurrentPhase() {
  return engine_detail::GetWorld().phase;
}
int64_t Engine::ResetGeneration() {
  return engine_detail::GetWorld().reset_generation;
}

void Engine::SendApplicationPause(bool paused) {
  engine_detail::ForEachAwake(
      [paused](Component* c) { world_detail::Access::SendPause(c, paused); });
}

void Engine::SendApplicationFocus(bool focused) {
  engine_detail::ForEachAwake(
      [focused](Component* c) { world_detail::Access::SendFocus(c, focused); });
}

void Engine::SendApplicationQuit() {
  engine_detail::GetWorld().quitting = true;
  engine_detail::ForEachAwake([](Component* c) { world_detail::Access::SendQuit(c); });
}

bool Engine::IsQuitting() {
  return engine_detail::GetWorld().quitting;
}
bool Engine::IsSplashScreenFinished() {
  return engine_detail::GetWorld().splash_finished;
}
void Engine::SetSplashScreenFinished(bool finished) {
  engine_detail::GetWorld().splash_finished = finished;
}

void Engine::ResetWorld() {
  world_detail::Access::ResetAll();
}

}  // namespace eng
