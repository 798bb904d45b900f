// Frame time as game code reads it, and the clock real time comes from.
//
// Each Engine::Tick(real_dt) starts by advancing time:
//   UnscaledDeltaTime = min(real_dt, MaximumDeltaTime)   (the cap keeps a hitch, a paused
//                                                          debugger or a sleep in the
//                                                          background from jumping timers)
//   DeltaTime         = UnscaledDeltaTime * TimeScale
//   TimeSinceStart   += DeltaTime;  UnscaledTime += UnscaledDeltaTime;  FrameCount += 1
// so the first frame's Update sees FrameCount 1. RealtimeSinceStartup is not frame-based: it
// reads the clock each time it is asked (seconds since the engine started or was reset).
// Inside the fixed steps DeltaTime reads FixedDeltaTime, as an engine's physics code expects.
#pragma once

#include <memory>

namespace eng {

// Source of real time: seconds on a monotonic scale (the origin is the clock's own).
// The default reads std::chrono::steady_clock; tests install a fake (testing::FakeClock).
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double NowSeconds() const = 0;
};

class SteadyClock final : public Clock {
 public:
  double NowSeconds() const override;
};

class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  // DeltaTime smoothed over recent frames (exponential, factor 0.2 per frame); the first
  // frame's value is its DeltaTime.
  static float SmoothDeltaTime();

  // Default 1/3 s. Values <= 0 are ignored.
  static float MaximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);

  // Default 1; 0 freezes scaled time; negative values are ignored.
  static float TimeScale();
  static void SetTimeScale(float scale);

  // Scaled time since start (sum of DeltaTime).
  static double TimeSinceStart();
  // Unscaled time since start (sum of UnscaledDeltaTime).
  static double UnscaledTime();
  // Real seconds since the engine started or was reset, from the clock.
  static double RealtimeSinceStartup();

  static int FrameCount();

  // Frames per second the frame-rate limiter aims at; -1 (the default) means the platform's
  // default (DefaultFrameRate()).
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  static constexpr int DefaultFrameRate() { return 60; }
  // The frame rate to pace at now: TargetFrameRate() when > 0, else DefaultFrameRate().
  static int EffectiveFrameRate();

  // Fixed step of the FixedUpdate phase; default 0.02 s. Values <= 0 are ignored.
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  // Scaled time reached by the current (or last) fixed step.
  static double FixedTime();
  static bool InFixedTimeStep();

  // Real time source. nullptr restores the steady clock. RealtimeSinceStartup restarts at 0
  // when the clock changes.
  static void SetClock(std::shared_ptr<Clock> clock);
  static const Clock& GetClock();
};

}  // namespace eng
