#include "engine/core/time.h"

#include <algorithm>
#include <chrono>

#include "engine/core/detail/time_state.h"
#include "engine/core/detail/world.h"

namespace eng {
namespace time_state_detail {

struct TimeState {
  float delta = 0.0f;
  float unscaled_delta = 0.0f;
  float smooth_delta = 0.0f;
  float maximum_delta = 1.0f / 3.0f;
  float time_scale = 1.0f;
  double time = 0.0;
  double unscaled_time = 0.0;
  int frame_count = 0;
  int target_frame_rate = -1;
  float fixed_delta = 0.02f;
  double fixed_time = 0.0;
  bool in_fixed_step = false;
  std::shared_ptr<Clock> clock = std::make_shared<SteadyClock>();
  double clock_origin = clock->NowSeconds();
};

TimeState& State() {
  // The world owns the reset that returns time to zero; touching it registers that reset.
  world_detail::GetWorld();
  static TimeState state;
  return state;
}

}  // namespace time_state_detail

double SteadyClock::NowSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

float Time::DeltaTime() {
  auto& s = time_state_detail::State();
  return s.in_fixed_step ? s.fixed_delta : s.delta;
}
float Time::UnscaledDeltaTime() {
  return time_state_detail::State().unscaled_delta;
}
float Time::SmoothDeltaTime() {
  return time_state_detail::State().smooth_delta;
}
float Time::MaximumDeltaTime() {
  return time_state_detail::State().maximum_delta;
}
void Time::SetMaximumDeltaTime(float seconds) {
  if (seconds > 0.0f) time_state_detail::State().maximum_delta = seconds;
}
float Time::TimeScale() {
  return time_state_detail::State().time_scale;
}
void Time::SetTimeScale(float scale) {
  if (scale >= 0.0f) time_state_detail::State().time_scale = scale;
}
double Time::TimeSinceStart() {
  auto& s = time_state_detail::State();
  return s.in_fixed_step ? s.fixed_time : s.time;
}
double Time::UnscaledTime() {
  return time_state_detail::State().unscaled_time;
}
double Time::RealtimeSinceStartup() {
  auto& s = time_state_detail::State();
  return s.clock->NowSeconds() - s.clock_origin;
}
int Time::FrameCount() {
  return time_state_detail::State().frame_count;
}
int Time::TargetFrameRate() {
  return time_state_detail::State().target_frame_rate;
}
void Time::SetTargetFrameRate(int fps) {
  time_state_detail::State().target_frame_rate = fps;
}
int Time::EffectiveFrameRate() {
  int target = TargetFrameRate();
  return target > 0 ? target : DefaultFrameRate();
}
float Time::FixedDeltaTime() {
  return time_state_detail::State().fixed_delta;
}
void Time::SetFixedDeltaTime(float seconds) {
  if (seconds > 0.0f) time_state_detail::State().fixed_delta = seconds;
}
double Time::FixedTime() {
  return time_state_detail::State().fixed_time;
}
bool Time::InFixedTimeStep() {
  return time_state_detail::State().in_fixed_step;
}

void Time::SetClock(std::shared_ptr<Clock> clock) {
  auto& s = time_state_detail::State();
  s.clock = clock ? std::move(clock) : std::make_shared<SteadyClock>();
  s.clock_origin = s.clock->NowSeconds();
}

const Clock& Time::GetClock() {
  return *time_state_detail::State().clock;
}

namespace time_detail {

void BeginFrame(double real_dt_seconds) {
  auto& s = time_state_detail::State();
  double real = std::max(0.0, real_dt_seconds);
  s.unscaled_delta = static_cast<float>(std::min(real, static_cast<double>(s.maximum_delta)));
  s.delta = s.unscaled_delta * s.time_scale;
  s.smooth_delta =
      s.frame_count == 0 ? s.delta : s.smooth_delta + (s.delta - s.smooth_delta) * 0.2f;
  s.time += s.delta;
  s.unscaled_time += s.unscaled_delta;
  ++s.frame_count;
}

bool BeginFixedStep() {
  auto& s = time_state_detail::State();
  // A little slack so steps that should land exactly on the frame time are not lost to
  // rounding (0.1 + 0.1 + 0.1 is not 0.3).
  if (s.fixed_time + s.fixed_delta > s.time + 1e-7) return false;
  s.fixed_time += s.fixed_delta;
  s.in_fixed_step = true;
  return true;
}

void EndFixedSteps() {
  time_state_detail::State().in_fixed_step = false;
}

void Reset() {
  auto& s = time_state_detail::State();
  auto clock = std::make_shared<SteadyClock>();
  s = time_state_detail::TimeState{};
  s.clock = std::move(clock);
  s.clock_origin = s.clock->NowSeconds();
}

}  // namespace time_detail
}  // namespace eng
