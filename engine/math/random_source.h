// A source of uniform random numbers that callers hand to whatever draws random values, so
// that tests can script the draws. Value gives a float in [0, 1]; the rest are built on it.
#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace eng {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in [0, 1], both ends included.
  virtual float Value() = 0;

  // Uniform in [min, max] (one draw).
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // A point uniformly inside the circle of the radius around the origin (two draws: the
  // angle, then the distance).
  Vector2 InsideCircle(float radius);
  // A point uniformly inside the sphere of the radius around the origin (three draws: the
  // height of the direction, its angle round the y axis, then the distance).
  Vector3 InsideSphere(float radius);
};

}  // namespace eng
