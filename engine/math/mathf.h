// Float helpers with the engine's conventions (single precision, degrees in angle helpers,
// clamped interpolation unless the name says Unclamped).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace eng {

class Mathf {
 public:
  static constexpr float PI = 3.14159274f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
  // The smallest positive float (a denormal), as the engine's epsilon.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

  static float Abs(float v) { return std::fabs(v); }
  static int32_t Abs(int32_t v) { return v < 0 ? -v : v; }
  static float Min(float a, float b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
  static int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
  static float Sqrt(float v) { return std::sqrt(v); }
  static float Pow(float v, float p) { return std::pow(v, p); }
  static float Exp(float v) { return std::exp(v); }
  static float Log(float v) { return std::log(v); }
  static float Log10(float v) { return std::log10(v); }
  static float Sin(float v) { return std::sin(v); }
  static float Cos(float v) { return std::cos(v); }
  static float Tan(float v) { return std::tan(v); }
  static float Asin(float v) { return std::asin(v); }
  static float Acos(float v) { return std::acos(v); }
  static float Atan(float v) { return std::atan(v); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Floor(float v) { return std::floor(v); }
  static float Ceil(float v) { return std::ceil(v); }
  // Halves to the even neighbour (2.5 → 2).
  static float Round(float v);
  static int32_t RoundToInt(float v);
  static int32_t FloorToInt(float v);
  static int32_t CeilToInt(float v);
  // 1 for zero and positive values, -1 for negative ones.
  static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

  static float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
  }
  static int32_t Clamp(int32_t value, int32_t min, int32_t max) {
    return value < min ? min : (value > max ? max : value);
  }
  static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Interpolates angles in degrees along the shorter way round.
  static float LerpAngle(float a, float b, float t);
  // Where value lies between a and b, clamped to 0..1; 0 when a == b.
  static float InverseLerp(float a, float b, float value);
  static float MoveTowards(float current, float target, float max_delta);
  static float MoveTowardsAngle(float current, float target, float max_delta);
  // Hermite interpolation between from and to, t clamped.
  static float SmoothStep(float from, float to, float t);
  // Critically damped spring toward target; velocity carries over between calls. Unlike the
  // engine this takes the step explicitly (pass Time::DeltaTime()).
  static float SmoothDamp(float current, float target, float& velocity, float smooth_time,
                          float max_speed, float delta_time);

  // Equal within a relative 1e-6 or a few epsilons near zero.
  static bool Approximately(float a, float b);
  // t wrapped into [0, length): Repeat(-1, 3) is 2.
  static float Repeat(float t, float length);
  // t bounced between 0 and length: PingPong(4, 3) is 2, PingPong(-1, 3) is 1.
  static float PingPong(float t, float length);
  // Shortest signed difference from current to target in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target);

  static bool IsPowerOfTwo(int32_t value) { return value > 0 && (value & (value - 1)) == 0; }
  static int32_t NextPowerOfTwo(int32_t value);
  static int32_t ClosestPowerOfTwo(int32_t value);
};

}  // namespace eng
