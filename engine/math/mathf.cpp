#include "engine/math/mathf.h"

#include "engine/runtime/numeric.h"

namespace eng {

float Mathf::Round(float v) {
  return rt::RoundHalfEven(v);
}
int32_t Mathf::RoundToInt(float v) {
  return rt::RoundToInt(static_cast<double>(v));
}
int32_t Mathf::FloorToInt(float v) {
  return rt::FloorToInt(static_cast<double>(v));
}
int32_t Mathf::CeilToInt(float v) {
  return rt::CeilToInt(static_cast<double>(v));
}

float Mathf::LerpAngle(float a, float b, float t) {
  float delta = Repeat(b - a, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return a + delta * Clamp01(t);
}

float Mathf::InverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float max_delta) {
  if (Abs(target - current) <= max_delta) return target;
  return current + Sign(target - current) * max_delta;
}

float Mathf::MoveTowardsAngle(float current, float target, float max_delta) {
  float delta = DeltaAngle(current, target);
  if (-max_delta < delta && delta < max_delta) return target;
  return MoveTowards(current, current + delta, max_delta);
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smooth_time,
                        float max_speed, float delta_time) {
  // The closed form of a critically damped spring, with the exponential replaced by its
  // usual rational approximation so the result does not depend on libm's exp.
  smooth_time = Max(0.0001f, smooth_time);
  float omega = 2.0f / smooth_time;
  float x = omega * delta_time;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float original_target = target;
  float max_change = max_speed * smooth_time;
  change = Clamp(change, -max_change, max_change);
  target = current - change;
  float temp = (velocity + omega * change) * delta_time;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((original_target - current > 0.0f) == (output > original_target)) {
    output = original_target;
    velocity = delta_time > 0.0f ? (output - original_target) / delta_time : 0.0f;
  }
  return output;
}

bool Mathf::Approximately(float a, float b) {
  return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

int32_t Mathf::NextPowerOfTwo(int32_t value) {
  if (value <= 0) return 0;
  uint32_t v = static_cast<uint32_t>(value) - 1;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  return static_cast<int32_t>(v + 1);
}

int32_t Mathf::ClosestPowerOfTwo(int32_t value) {
  if (value <= 0) return 0;
  int32_t next = NextPowerOfTwo(value);
  int32_t previous = next >> 1;
  if (next <= 0) return previous;  // overflowed past 2^30
  return (next - value) <= (value - previous) ? next : previous;
}

}  // namespace eng
