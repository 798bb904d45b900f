#include "testing/frame_driver.h"

#include <chrono>
#include <thread>

#include "engine/core/engine.h"

namespace testing_support {

FrameDriver::FrameDriver(double step_seconds)
    : step_(step_seconds), clock_(std::make_shared<FakeClock>()) {
  ResetWorld();
  eng::Time::SetClock(clock_);
}

void FrameDriver::Tick(int frames) {
  for (int i = 0; i < frames; ++i) TickWith(step_);
}

void FrameDriver::TickWith(double real_dt_seconds) {
  clock_->Advance(real_dt_seconds);
  eng::Engine::Tick(real_dt_seconds);
  ++frames_run_;
}

int FrameDriver::TickFor(double seconds) {
  int frames = 0;
  double elapsed = 0.0;
  // A little slack so 60 steps of 1/60 s count as one second despite rounding.
  while (elapsed + 1e-9 < seconds) {
    Tick();
    elapsed += step_;
    ++frames;
  }
  return frames;
}

bool FrameDriver::TickUntil(const std::function<bool()>& condition, int max_frames) {
  for (int i = 0; i < max_frames; ++i) {
    if (condition()) return true;
    Tick();
  }
  return condition();
}

bool FrameDriver::TickUntilWithin(const std::function<bool()>& condition, double real_seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(real_seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    Tick();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

bool FrameDriver::TickUntilSteady(const std::function<bool()>& quiet, int frames,
                                  double real_seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(real_seconds);
  int quiet_frames = 0;
  while (quiet_frames < frames) {
    if (std::chrono::steady_clock::now() >= until) return false;
    Tick();
    quiet_frames = quiet() ? quiet_frames + 1 : 0;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

void FrameDriver::ResetWorld() {
  eng::Engine::ResetWorld();
}

}  // namespace testing_support
