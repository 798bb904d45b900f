#include "engine/core/engine.h"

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

// Components that may take part in this phase: those that exist when it begins.
std::vector<ComponentEntry> Snapshot() {
  return GetWorld().components;
}

bool Runs(const ComponentEntry& entry) {
  return entry.Alive() && Access::IsLive(entry.component) && Access::IsStarted(entry.component);
}

void RunFixedSteps() {
  auto& world = GetWorld();
  world.phase = FramePhase::FixedUpdate;
  while (time_detail::BeginFixedStep()) {
    for (auto& entry : Snapshot()) {
      if (Runs(entry)) Access::RunFixedUpdate(entry.component);
    }
    RunCallbacks(FramePhase::FixedUpdate);
  }
  time_detail::EndFixedSteps();
}

void RunUpdate() {
  GetWorld().phase = FramePhase::Update;
  auto snapshot = Snapshot();
  for (auto& entry : snapshot) {
    if (entry.Alive() && Access::IsLive(entry.component) && !Access::IsStarted(entry.component)) {
      Access::RunStart(entry.component);
    }
  }
  for (auto& entry : snapshot) {
    if (Runs(entry)) Access::RunUpdate(entry.component);
  }
  RunCallbacks(FramePhase::Update);
}

void RunLateUpdate() {
  GetWorld().phase = FramePhase::LateUpdate;
  for (auto& entry : Snapshot()) {
    if (Runs(entry)) Access::RunLateUpdate(entry.component);
  }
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
  for (auto& entry : Snapshot()) {
    if (!entry.Alive()) continue;
    Component* c = entry.component;
    SceneObject* owner = Access::Owner(c);
    if (Access::IsCreated(c) && !Access::IsDestroying(c) && owner && owner->ActiveInHierarchy()) {
      deliver(c);
    }
  }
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
