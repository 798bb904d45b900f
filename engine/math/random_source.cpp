#include "engine/math/random_source.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace eng {

Vector2 RandomSource::InsideCircle(float radius) {
  float angle = Value() * 2.0f * Mathf::PI;
  // The square root spreads the points evenly over the area rather than crowding the centre.
  float distance = std::sqrt(Mathf::Clamp01(Value())) * radius;
  return {std::cos(angle) * distance, std::sin(angle) * distance};
}

Vector3 RandomSource::InsideSphere(float radius) {
  float y = 2.0f * Value() - 1.0f;
  float angle = Value() * 2.0f * Mathf::PI;
  float ring = std::sqrt(std::fmax(0.0f, 1.0f - y * y));
  float distance = std::cbrt(Mathf::Clamp01(Value())) * radius;
  return Vector3(ring * std::cos(angle), y, ring * std::sin(angle)) * distance;
}

}  // namespace eng
