/*
 * Tests paths through waypoints, cubic Bezier curves and random points inside a circle or sphere.
 * Path positions are asked for as a fraction of the whole length, so the expected points follow
 * from the leg lengths. The random tests replace the generator with a scripted source, which makes
 * each point predictable and lets the test count how many draws were used. That count matters
 * because a changed number or order of draws would shift what later callers receive from a shared
 * source.
 */
#include "engine/math/path.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/random_source.h"
#include "engine/math/vector3.h"

namespace path_test {

using eng::Bezier;
using eng::Path;
using eng::PathType;
using eng::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Plays back the draws it was given, then repeats the last.
class ScriptedSource final : public eng::RandomSource {
 public:
  // The list needs at least one value, since the last one is what repeats.
  explicit ScriptedSource(std::vector<float> draws) : draws_(std::move(draws)) {}
  float Value() override {
    float v = draws_[next_ < draws_.size() ? next_ : draws_.size() - 1];
    // Counts on past the end of the list, so Drawn reports each call and not just the scripted
    // ones.
    ++next_;
    return v;
  }
  size_t Drawn() const { return next_; }

 private:
  std::vector<float> draws_;
  size_t next_ = 0;
};

TEST(PathTest, LinearPathWalksItsLegsAtConstantSpeed) {
  // Legs of 3 and 1: a quarter of the length is 1 unit along the first leg.
  Path path(PathType::Linear, {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}});
  EXPECT_NEAR(path.Length(), 4.0f, 1e-5f);
  struct Case {
    float fraction;
    Vector3 point;
    int waypoint;
  };
  // The total length is 4, so 0.875 is 3.5 units: the whole first leg and half of the second. At
  // 0.75 the corner is reached and already counts as waypoint 1. Fractions outside 0..1 clamp to
  // the ends.
  const Case cases[] = {
      {0.0f, {0, 0, 0}, 0}, {0.25f, {1, 0, 0}, 0}, {0.75f, {3, 0, 0}, 1}, {0.875f, {3, 0.5f, 0}, 1},
      {1.0f, {3, 1, 0}, 2}, {1.5f, {3, 1, 0}, 2},  {-1.0f, {0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fraction);
    ExpectNear(path.PointAt(c.fraction), c.point);
    EXPECT_EQ(path.WaypointIndexAt(c.fraction), c.waypoint);
  }
  EXPECT_NEAR(path.WaypointFraction(1), 0.75f, 1e-5f);
}

TEST(PathTest, CatmullRomPassesThroughEveryWaypointAndBendsBetween) {
  std::vector<Vector3> points = {{0, 0, 0}, {2, 2, 0}, {4, 2, 0}, {6, 0, 1}};
  Path path(PathType::CatmullRom, points, 10);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ExpectNear(path.PointAt(path.WaypointFraction(i)), points[static_cast<size_t>(i)], 1e-3f);
    // The small nudge forward keeps rounding from leaving the position just short of the waypoint,
    // where the previous index would be right.
    EXPECT_EQ(path.WaypointIndexAt(path.WaypointFraction(i) + 1e-4f), i == 3 ? 3 : i);
  }
  // The second leg's waypoints both lie at height 2; the curve arrives rising and leaves
  // falling, so it bulges above them between.
  Vector3 middle = path.LegPoint(1, 0.5f);
  // Halfway along a leg the curve is (-p0 + 9 * p1 + 9 * p2 - p3) / 16; for the heights 0, 2, 2, 0
  // that is 36 / 16 = 2.25.
  EXPECT_NEAR(middle.y, 2.25f, 1e-4f);
  EXPECT_GT(path.Length(), Path(PathType::Linear, points).Length())
      << "a curve is longer than its chords";
}

TEST(PathTest, SamplePointsSpreadEvenlyFromStartToEnd) {
  Path path(PathType::Linear, {{0, 0, 0}, {10, 0, 0}});
  std::vector<Vector3> samples = path.SamplePoints(30);
  ASSERT_EQ(samples.size(), 30u);
  ExpectNear(samples.front(), {0, 0, 0});
  ExpectNear(samples.back(), {10, 0, 0});
  for (size_t i = 1; i < samples.size(); ++i) {
    // Both ends are included, so 30 samples leave 29 gaps.
    EXPECT_NEAR(Vector3::Distance(samples[i - 1], samples[i]), 10.0f / 29.0f, 1e-4f) << i;
  }
  EXPECT_EQ(path.SamplePoints(1).size(), 1u);
  EXPECT_TRUE(path.SamplePoints(0).empty());
  EXPECT_TRUE(Path().SamplePoints(5).size() == 5u) << "an empty path samples the zero point";
  ExpectNear(Path().PointAt(0.5f), Vector3::Zero());
  // With one waypoint there is no leg to walk, so a fraction gives that point and index 0.
  Path single(PathType::CatmullRom, {{1, 2, 3}});
  ExpectNear(single.PointAt(0.7f), {1, 2, 3});
  EXPECT_EQ(single.WaypointIndexAt(1.0f), 0);
}

TEST(PathTest, CubicBezierRunsFromStartToEndPulledByItsControls) {
  Vector3 start(0, 0, 0), start_control(0, 4, 0), end(4, 0, 0), end_control(4, 4, 0);
  // Mind the argument order: the end point comes before its control.
  std::vector<Vector3> points = Bezier::CubicPoints(start, start_control, end, end_control, 20);
  ASSERT_EQ(points.size(), 20u);
  ExpectNear(points.front(), start);
  ExpectNear(points.back(), end);
  // At t = 1/2 the cubic sits at (s + 3c0 + 3c1 + e) / 8.
  ExpectNear(Bezier::Cubic(start, start_control, end, end_control, 0.5f), {2, 3, 0});
  EXPECT_EQ(Bezier::CubicPoints(start, start_control, end, end_control, 1).size(), 1u);
  EXPECT_TRUE(Bezier::CubicPoints(start, start_control, end, end_control, 0).empty());
}

TEST(RandomSourceTest, PointsInsideCircleAndSphereFollowTheDraws) {
  // Angle a quarter turn, distance draw 0.25 → half the radius (the square root).
  ScriptedSource circle_draws({0.25f, 0.25f});
  // The quarter turn points along +y, and sqrt(0.25) * 4 = 2.
  eng::Vector2 p = circle_draws.InsideCircle(4.0f);
  EXPECT_NEAR(p.x, 0.0f, 1e-4f);
  EXPECT_NEAR(p.y, 2.0f, 1e-4f);
  EXPECT_EQ(circle_draws.Drawn(), 2u);

  // Height draw 1 → straight up; distance draw 0.125 → half the radius (the cube root).
  ScriptedSource sphere_draws({1.0f, 0.3f, 0.125f});
  // At the pole the ring has no width, so the angle draw of 0.3 changes nothing but is still used
  // up. The distance is cbrt(0.125) * 2 = 1.
  ExpectNear(sphere_draws.InsideSphere(2.0f), {0, 1, 0});
  EXPECT_EQ(sphere_draws.Drawn(), 3u);

  ScriptedSource range({0.5f});
  // 0.5 + (0.8 - 0.5) * 0.5 = 0.65.
  EXPECT_FLOAT_EQ(range.Range(0.5f, 0.8f), 0.65f);
  // Both end draws, 0 and 1, are legal values and must keep the point within the radius.
  for (float draw : {0.0f, 0.3f, 0.99f, 1.0f}) {
    ScriptedSource edge({draw, draw, draw});
    EXPECT_LE(edge.InsideSphere(3.5f).Magnitude(), 3.5f + 1e-4f);
  }
}

}  // namespace path_test
