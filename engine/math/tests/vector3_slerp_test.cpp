/*
 * Checks spherical interpolation between 3D vectors, where the direction turns through the angle
 * and the length changes linearly. A table covers the ends, midpoints, equal directions, a zero
 * vector and clamping. Opposite vectors get their own test, as they do not determine a single
 * plane to turn in.
 */
#include "engine/math/vector3_slerp.h"

#include <gtest/gtest.h>

namespace vector3_slerp_test {

using eng::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Vector3Slerp, SweepsTheAngleAtAConstantRateAndTheLengthLinearly) {
  struct Case {
    Vector3 a, b;
    float t;
    Vector3 expected;
  };
  // The sine and cosine of 45 degrees, the halfway direction between two axes.
  const float h = std::sqrt(0.5f);
  // From length 2 to length 4 the midpoint has length 3, hence 3 * h on each axis. A zero vector
  // has no direction to turn from, so that row only grows in length.
  const Case cases[] = {
      {Vector3(1, 0, 0), Vector3(0, 1, 0), 0.0f, Vector3(1, 0, 0)},
      {Vector3(1, 0, 0), Vector3(0, 1, 0), 1.0f, Vector3(0, 1, 0)},
      {Vector3(1, 0, 0), Vector3(0, 1, 0), 0.5f, Vector3(h, h, 0)},
      {Vector3(2, 0, 0), Vector3(0, 0, 4), 0.5f, Vector3(3 * h, 0, 3 * h)},
      {Vector3(0, 0, 1), Vector3(0, 0, 1), 0.3f, Vector3(0, 0, 1)},
      {Vector3(0, 0, 0), Vector3(0, 2, 0), 0.5f, Vector3(0, 1, 0)},
      // Clamped outside [0, 1].
      {Vector3(1, 0, 0), Vector3(0, 1, 0), 2.0f, Vector3(0, 1, 0)},
  };
  for (const Case& c : cases) ExpectNear(eng::Slerp(c.a, c.b, c.t), c.expected);
}

TEST(Vector3Slerp, OppositeDirectionsTurnThroughAPerpendicularOne) {
  const Vector3 middle = eng::Slerp(Vector3(1, 0, 0), Vector3(-1, 0, 0), 0.5f);
  // Many perpendicular directions would do, so only the length and the right angle are checked.
  EXPECT_NEAR(middle.Magnitude(), 1.0f, 1e-4f);
  EXPECT_NEAR(Vector3::Dot(middle, Vector3(1, 0, 0)), 0.0f, 1e-4f);
}

}  // namespace vector3_slerp_test
