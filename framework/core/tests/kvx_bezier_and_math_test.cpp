/*
 * Compares curves, paths, polyline helpers and shape recognisers with values worked out by hand.
 * The functions under test need only their arguments, so there is no fixture and the tests can run
 * in any order. Single curves are checked before the paths that join them, so a fault in a curve
 * shows up first in the simpler tests. Points are compared within a small tolerance, widened where
 * a result lies far outside the normal range or may fall on a neighbouring sample.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/base/kvx_bezier_path.h"
#include "framework/core/base/kvx_debug_draw.h"
#include "framework/core/base/kvx_math_util.h"

namespace {

void ExpectPoint(const eng::Vector3& actual, const eng::Vector3& expected, float tol = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

TEST(KVXBezierTest, LinearCurveClampsOnlyThroughItsIndexer) {
  const KVX::KVXBezierCurve line({0, 0, 0}, {10, 0, 0});
  // The indexer limits its parameter to the end of the curve, while GetPointAlongCurve runs on
  // past it: 1.5 gives x = 10 from the first and 15 from the second. The tangent is end minus
  // start and is not normalised.
  ExpectPoint(line[0.25f], {2.5f, 0, 0});
  ExpectPoint(line[1.5f], {10, 0, 0});
  ExpectPoint(line.GetPointAlongCurve(1.5f), {15, 0, 0});
  ExpectPoint(line.GetTangentAlongCurve(0.7f), {10, 0, 0});
  EXPECT_FLOAT_EQ(line.GetLengthOfCurve(), 10.0f);
}

TEST(KVXBezierTest, QuadraticAndCubicCurvesAgainstHandComputedPoints) {
  const KVX::KVXBezierCurve quad({0, 0, 0}, {1, 1, 0}, {2, 0, 0});
  // At t = 1/2 the weights are 1/4, 1/2, 1/4, so x = 1/2 + 1/2 = 1 and y = 1/2. The tangent is the
  // sum of the two control legs, (1, 1) + (1, -1) = (2, 0).
  ExpectPoint(quad.GetPointAlongCurve(0.5f), {1, 0.5f, 0});
  ExpectPoint(quad.GetTangentAlongCurve(0.5f), {2, 0, 0});
  ExpectPoint(quad.GetStartPoint(), {0, 0, 0});
  ExpectPoint(quad.GetEndPoint(), {2, 0, 0});

  // (0,0,0) (0,3,0) (3,3,0) (3,0,3): at t = 1/2, s = 1/2 -> weights 1/8, 3/8, 3/8, 1/8.
  const KVX::KVXBezierCurve cubic({0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 3});
  ExpectPoint(cubic.GetPointAlongCurve(0.5f), {1.5f, 2.25f, 0.375f});
  // 3/4(P1-P0) + 6/4(P2-P1) + 3/4(P3-P2) = (0,2.25,0) + (4.5,0,0) + (0,-2.25,2.25).
  ExpectPoint(cubic.GetTangentAlongCurve(0.5f), {4.5f, 0, 2.25f});
  ExpectPoint(cubic.GetPointAlongCurve(0.0f), {0, 0, 0});
  ExpectPoint(cubic.GetPointAlongCurve(1.0f), {3, 0, 3});
}

TEST(KVXBezierTest, CurvedLengthIsTheSumOfTenChords) {
  // A straight quadratic measures its exact length with chords.
  const KVX::KVXBezierCurve straight({0, 0, 0}, {5, 0, 0}, {10, 0, 0});
  EXPECT_NEAR(straight.GetLengthOfCurve(), 10.0f, 1e-4f);
  const KVX::KVXBezierCurve arch({0, 0, 0}, {1, 1, 0}, {2, 0, 0});
  const float length = arch.GetLengthOfCurve();
  // The arch is longer than the straight line between its ends, 2, and shorter than its two
  // control legs, 2 * sqrt(2). The bounds hold however finely the curve is divided.
  EXPECT_GT(length, 2.0f);
  EXPECT_LT(length, 2.0f * 1.41422f);
}

TEST(KVXBezierTest, PathsApportionTheParameterByCurveLength) {
  KVX::KVXBezierPath path;
  path.AddBezierCurve(KVX::KVXBezierCurve({0, 0, 0}, {10, 0, 0}));
  path.AddBezierCurve(KVX::KVXBezierCurve({10, 0, 0}, {10, 30, 0}));
  EXPECT_EQ(path.totalCurves(), 2);
  EXPECT_FLOAT_EQ(path.totalCurveLength(), 40.0f);
  // The lengths are 10 and 30, so the first curve owns the parameter up to 10/40 = 0.25. At 0.5
  // the point is 20 along the path, 10 into the second curve.
  ExpectPoint(path.GetPointOnPath(0.5f), {10, 10, 0});  // u = 1/3 of the second curve
  ExpectPoint(path.GetPointOnPath(0.25f), {10, 0, 0});  // the joint
  ExpectPoint(path.GetPointOnPath(2.0f), {10, 30, 0});  // clamped
  ExpectPoint(path.GetPointOnPath(-1.0f), {0, 0, 0});

  eng::Vector3 point;
  eng::Vector3 tangent;
  // Unlike GetPointOnPath this call does not clamp: 1.2 * 40 = 48, and 48 - 10 = 38 runs past the
  // end of a curve 30 long. The tangent stays that of the last curve.
  path.GetPointAndTanAlongPath(1.2f, point, tangent);
  ExpectPoint(point, {10, 30.0f * 38.0f / 30.0f, 0}, 1e-3f);  // u = 38/30 on the second
  ExpectPoint(tangent, {0, 30, 0});
  ExpectPoint(path.GetTangentAlongPath(0.1f), {10, 0, 0});

  const KVX::KVXBezierPath fromList(
      {KVX::KVXBezierCurve({0, 0, 0}, {0, 4, 0}), KVX::KVXBezierCurve({0, 4, 0}, {3, 4, 0})});
  EXPECT_EQ(fromList.totalCurves(), 2);
  EXPECT_FLOAT_EQ(fromList.totalCurveLength(), 7.0f);
}

TEST(KVXMathUtilTest, RaysAlongAPolyline) {
  const std::vector<eng::Vector3> points = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
  struct Case {
    float distance;
    eng::Vector3 origin;
    eng::Vector3 direction;
  };
  // Distance 15 uses up the first segment and goes 5 up the second. Beyond either end the origin
  // stops at the end point and keeps that segment's direction. Exactly at the joint, 10, the
  // direction is still that of the segment that ends there.
  const Case cases[] = {
      {15, {10, 5, 0}, {0, 1, 0}}, {25, {10, 10, 0}, {0, 1, 0}}, {-3, {0, 0, 0}, {1, 0, 0}},
      {10, {10, 0, 0}, {1, 0, 0}}, {0, {0, 0, 0}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    const KVX::KVXRay ray = KVX::KVXMathUtil::GetRayAtDistanceAlongLineSegments(points, c.distance);
    ExpectPoint(ray.origin, c.origin);
    ExpectPoint(ray.direction, c.direction);
  }
  // A single point has no segment and so no direction, which gives a zero ray instead of one
  // starting at the point.
  const KVX::KVXRay none = KVX::KVXMathUtil::GetRayAtDistanceAlongLineSegments({{1, 1, 1}}, 1);
  ExpectPoint(none.origin, {0, 0, 0});
  ExpectPoint(none.direction, {0, 0, 0});
  EXPECT_FLOAT_EQ(KVX::KVXMathUtil::GetTotalLengthOfAllLineSegments(points), 20.0f);
  EXPECT_FLOAT_EQ(KVX::KVXMathUtil::GetTotalLengthOfAllLineSegments({{1, 1, 1}}), 0.0f);
}

TEST(KVXMathUtilTest, ShapeVerticesFindTheCornerOfAnL) {
  std::vector<eng::Vector3> lShape;
  for (int i = 0; i <= 10; ++i) lShape.push_back({static_cast<float>(i), 0, 0});
  // Starting at 1 keeps the corner (10, 0) from entering the list twice; a repeated point would
  // add a segment without direction.
  for (int i = 1; i <= 10; ++i) lShape.push_back({10, static_cast<float>(i), 0});
  const auto vertices = KVX::KVXMathUtil::FindShapeVertices(lShape, 45, 40, 0.1f);
  ASSERT_EQ(vertices.size(), 3u);
  ExpectPoint(vertices.front(), {0, 0, 0});
  ExpectPoint(vertices.back(), {10, 10, 0});
  // Samples lie 1 apart, so a tolerance of 1.5 accepts a corner reported one sample away from the
  // true one.
  EXPECT_NEAR(vertices[1].x, 10.0f, 1.5f);
  EXPECT_NEAR(vertices[1].y, 0.0f, 1.5f);

  std::vector<eng::Vector3> straight;
  for (int i = 0; i <= 20; ++i) straight.push_back({static_cast<float>(i), 0, 0});
  // Without a bend only the two ends remain, and an empty list gives an empty result.
  EXPECT_EQ(KVX::KVXMathUtil::FindShapeVertices(straight, 45, 40, 0.1f).size(), 2u);
  EXPECT_TRUE(KVX::KVXMathUtil::FindShapeVertices({}, 45, 40, 0.1f).empty());
}

TEST(KVXMathUtilTest, StarIsRecognisedInAnyRotationButNotReversed) {
  const std::vector<eng::Vector3> star = {{0, 0, 0}, {5, 10, 0}, {10, 0, 0}, {0, 6, 0}, {10, 6, 0}};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    std::vector<eng::Vector3> rotated = star;
    // The list is reordered in place, hence the fresh copy of the star in each round. The stroke
    // order stays the same and only the starting tip moves.
    KVX::KVXMathUtil::ReorderListStartingWithIndex(rotated, k);
    EXPECT_TRUE(KVX::KVXMathUtil::IsShapeA5PointedStar(rotated));
    // The recogniser may reorder points while it works, but the caller's list must come back
    // unchanged.
    const std::vector<eng::Vector3> copy = rotated;
    KVX::KVXMathUtil::IsShapeA5PointedStar(rotated);
    EXPECT_EQ(rotated, copy);
  }
  const std::vector<eng::Vector3> reversed(star.rbegin(), star.rend());
  EXPECT_FALSE(KVX::KVXMathUtil::IsShapeA5PointedStar(reversed));
  // Too few points give false, so callers need not check the count first.
  EXPECT_FALSE(KVX::KVXMathUtil::IsShapeA5PointedStar({{0, 0, 0}, {1, 1, 0}}));
}

TEST(KVXMathUtilTest, WIsRecognisedFromFivePoints) {
  // Both arms reach 10, the two valleys lie at 0 and the middle peak, at 8, stays a little below
  // the arms.
  const std::vector<eng::Vector3> w = {{0, 10, 0}, {2, 0, 0}, {4, 8, 0}, {6, 0, 0}, {8, 10, 0}};
  EXPECT_TRUE(KVX::KVXMathUtil::IsShapeAW(w));
  std::vector<eng::Vector3> lopsided = w;
  lopsided[4].y = 2;  // the last arm ends far below the first
  EXPECT_FALSE(KVX::KVXMathUtil::IsShapeAW(lopsided));
  EXPECT_FALSE(KVX::KVXMathUtil::IsShapeAW({{0, 0, 0}}));
}

TEST(KVXMathUtilTest, SmallHelpers) {
  ExpectPoint(KVX::KVXMathUtil::FindMidpointOfPoints({{0, 0, 0}, {2, 4, 6}}), {1, 2, 3});
  EXPECT_EQ(KVX::KVXMathUtil::FindBottomLeftMostVertexIndex({}, {0, 0, 0}), -1);
  // Being further left wins here: (-1, -1) is chosen although (1, -3) lies lower. An empty list
  // has no index to give and returns -1.
  EXPECT_EQ(KVX::KVXMathUtil::FindBottomLeftMostVertexIndex({{5, 5, 0}, {-1, -1, 0}, {1, -3, 0}},
                                                            {0, 0, 0}),
            1);
  EXPECT_TRUE(KVX::KVXMathUtil::IsPointInsideRect({1, 1, 0}, 0, 2, 0, 2));
  // The bounds are exclusive: x = 0 lies on the left edge and counts as outside.
  EXPECT_FALSE(KVX::KVXMathUtil::IsPointInsideRect({0, 1, 0}, 0, 2, 0, 2));
  // The angle is in degrees and a positive one turns anticlockwise, from the x axis to the y axis.
  const eng::Vector2 rotated = KVX::KVXVector2Util::Rotate({1, 0}, 90);
  EXPECT_NEAR(rotated.x, 0.0f, 1e-6f);
  EXPECT_NEAR(rotated.y, 1.0f, 1e-6f);
  KVX::KVXDebugDraw::DrawLine({0, 0, 0}, {1, 1, 0}, eng::Color::Red(), 1.0f);
  EXPECT_FLOAT_EQ(KVX::KVXDebugDraw::lastKnownSceneViewPixelRatio, 0.001f);
}

}  // namespace
