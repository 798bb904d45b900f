// Drives the engine's frame loop in tests: fixed steps, a fake real-time clock that moves
// with them, and an empty world for every test.
//
// The world reset itself is registered with rt::StaticReset by the engine (the test main
// runs it after each test); FrameDriver's constructor also resets, so a test that built
// objects before creating its driver still starts from an empty world.
//
//   testing_support::FrameDriver driver;          // 1/60 s steps
//   driver.Tick(3);                                // three frames
//   driver.TickFor(2.0);                           // frames until 2 s of steps have passed
//   driver.TickUntilWithin([&] { return done; });  // work on other threads, bounded in real time
//   driver.TickUntilSteady([&] { return idle(); }); // idle on 10 frames in a row
#pragma once

#include <functional>
#include <memory>

#include "engine/core/time.h"

namespace testing_support {

// Real time that moves only when told.
class FakeClock final : public eng::Clock {
 public:
  explicit FakeClock(double start_seconds = 0.0) : now_(start_seconds) {}
  double NowSeconds() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }
  void Set(double seconds) { now_ = seconds; }

 private:
  double now_;
};

class FrameDriver {
 public:
  // Resets the world and installs a fake clock.
  explicit FrameDriver(double step_seconds = 1.0 / 60.0);
  FrameDriver(const FrameDriver&) = delete;
  FrameDriver& operator=(const FrameDriver&) = delete;

  double Step() const { return step_; }
  void SetStep(double step_seconds) { step_ = step_seconds; }
  FakeClock& Clock() { return *clock_; }

  // Runs frames at the fixed step, advancing the fake clock by the step before each.
  void Tick(int frames = 1);
  // One frame with a real delta of its own (to test caps and hitches).
  void TickWith(double real_dt_seconds);
  // Frames until at least seconds of steps have passed; returns the number run.
  int TickFor(double seconds);
  // Frames until condition holds, at most max_frames; returns whether it held.
  bool TickUntil(const std::function<bool()>& condition, int max_frames = 1000);
  // Frames until condition holds, for work on other threads: a short real sleep between
  // frames, at most real_seconds of real time; returns whether it held.
  bool TickUntilWithin(const std::function<bool()>& condition, double real_seconds = 10.0);
  // Frames until quiet has held on `frames` frames in a row (nothing in flight, nothing
  // moving: the screen has settled), with the same short real sleep between frames; at most
  // real_seconds of real time; returns whether it settled.
  bool TickUntilSteady(const std::function<bool()>& quiet, int frames = 10,
                       double real_seconds = 10.0);
  int FramesRun() const { return frames_run_; }

  // Empty world, time 0, time scale 1, the real clock.
  static void ResetWorld();

 private:
  double step_;
  std::shared_ptr<FakeClock> clock_;
  int frames_run_ = 0;
};

}  // namespace testing_support
