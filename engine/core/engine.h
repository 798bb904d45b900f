// The process-wide engine: one frame loop with fixed phases, the phase hooks that engine
// systems (task scheduler, tweens, network polling, UI) attach to, and the application
// events delivered to every component. Main thread only.
//
// One call of Engine::Tick(real_dt) runs one frame, in this order:
//   Initialization  time advances (see Time), the frame count goes up; then the phase's
//                   callbacks (platform events, input, HTTP/RPC polling).
//   EarlyUpdate     callbacks (the task scheduler's early phase).
//   FixedUpdate     zero or more fixed steps of Time::FixedDeltaTime() each, as many as the
//                   scaled time that accumulated allows; per step: FixedUpdate of every
//                   enabled, started behaviour, then the phase's callbacks.
//   PointerDispatch callbacks (pointer and key events reach the UI).
//   Update          Start of every enabled behaviour not yet started (creation order), then
//                   Update of every enabled, started behaviour (creation order), then the
//                   phase's callbacks.
//   TaskUpdate      callbacks (tasks resumed by frame waits and delays, routines).
//   Animation       callbacks (animators, particles, audio, tweens).
//   LateUpdate      LateUpdate of every enabled, started behaviour, then the callbacks.
//   PostLateUpdate  callbacks (the task scheduler's late phase).
//   EndOfFrame      callbacks (layout rebuilds, end-of-frame waits), then the destroys that
//                   are due (Destroy(obj) during this frame, Destroy(obj, delay) whose delay
//                   has run out): OnDisable and OnDestroy run, handles read as null.
//
// Components taking part: a behaviour is "live" in a frame when its object is active in the
// hierarchy and it is enabled. A behaviour added during a frame's Update (or later in the
// frame) gets its Start in the next frame's Update; one added before the Update phase starts
// in the same frame. Every hook and callback is a catch-and-log boundary: a throw is logged
// and the next component or callback runs.
//
// Phase callbacks run in registration order; one added during its own phase first runs in
// the next frame, one removed during the phase does not run again (even later in the same
// pass).
//
// rt::StaticReset (registered on first use) returns the engine to its start: every object
// is destroyed without running hooks, every phase callback is removed, time is 0, time
// scale 1. A system that hooks a phase once per process must therefore hook again after a
// reset: keep the "hooked" flag in a static that the system's own StaticReset callback
// clears, or compare Engine::ResetGeneration() with the value seen when it hooked.
#pragma once

#include <cstdint>
#include <functional>

namespace eng {

// Phases of one frame, in order.
enum class FramePhase {
  Initialization,
  EarlyUpdate,
  FixedUpdate,
  PointerDispatch,
  Update,
  TaskUpdate,
  Animation,
  LateUpdate,
  PostLateUpdate,
  EndOfFrame
};

// "Update", "LateUpdate", ... for logs.
const char* FramePhaseName(FramePhase phase);

class Engine {  // one process-wide engine; static interface
 public:
  // Runs one frame; real_dt_seconds is the real time since the previous frame (negative
  // counts as 0). Calling Tick from inside a frame (a hook or callback) is an error
  // (rt::InvalidOperationException).
  static void Tick(double real_dt_seconds);

  // Engine systems hook a phase; callbacks run in registration order each frame in that
  // phase. Returns an id (> 0) for RemovePhaseCallback.
  static int AddPhaseCallback(FramePhase phase, std::function<void()> fn);
  // Unknown or already removed ids are ignored.
  static void RemovePhaseCallback(int id);

  // Whether a Tick is running, and which phase it is in (Initialization outside a frame).
  static bool InFrame();
  static FramePhase CurrentPhase();

  // Number of world resets so far (see the header comment).
  static int64_t ResetGeneration();

  // Application events, delivered at once, in creation order, to every component that has
  // had OnCreate and whose object is active in the hierarchy (enabled or not). The platform
  // layer drives them from the device's life cycle.
  static void SendApplicationPause(bool paused);
  static void SendApplicationFocus(bool focused);
  // OnApplicationQuit to every behaviour; IsQuitting() is true from then on (until reset).
  static void SendApplicationQuit();
  static bool IsQuitting();

  // Whether the start-up splash has finished; true unless set otherwise.
  static bool IsSplashScreenFinished();
  static void SetSplashScreenFinished(bool finished);

  // Returns the engine to its start-up state (what the StaticReset registration runs).
  static void ResetWorld();
};

}  // namespace eng
