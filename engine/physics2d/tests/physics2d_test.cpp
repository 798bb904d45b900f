/*
 * Checks the casts against hand-computed contacts: the geometry of a hit, which collider wins,
 * which are left out, restarting from a touched surface, and scaled or offset shapes. The
 * fixture's helpers create one object per collider and place it through its transform. The tests
 * cast directly and never tick the driver, so no test waits for a trigger step.
 */
#include "engine/physics2d/physics2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "testing/frame_driver.h"

namespace {

using eng::BoxCollider2D;
using eng::CircleCollider2D;
using eng::Physics2D;
using eng::SceneObject;
using eng::Vector2;
using eng::Vector3;

class Physics2DTest : public ::testing::Test {
 protected:
  // The size is the full width and height: centre (5, 0) with size (1, 10) covers x from 4.5 to
  // 5.5 and y from -5 to 5.
  BoxCollider2D* Box(const std::string& name, Vector2 centre, Vector2 size,
                     const std::string& tag = "Wall") {
    SceneObject* object = SceneObject::Create(name);
    object->SetTag(tag);
    object->GetTransform()->SetPosition(Vector3(centre.x, centre.y, 0.0f));
    auto* box = object->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    return box;
  }
  CircleCollider2D* Circle(const std::string& name, Vector2 centre, float radius,
                           const std::string& tag = "Bubble") {
    SceneObject* object = SceneObject::Create(name);
    object->SetTag(tag);
    object->GetTransform()->SetPosition(Vector3(centre.x, centre.y, 0.0f));
    auto* circle = object->AddComponent<CircleCollider2D>();
    circle->SetRadius(radius);
    return circle;
  }
  static void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  }
  testing_support::FrameDriver driver_;
};

// One cast and its expected contact. The centroid needs no column, as it follows from point,
// normal and radius.
struct CastRow {
  const char* name;
  Vector2 origin;
  float radius;
  Vector2 direction;
  Vector2 point;
  Vector2 normal;
  float distance;
};

TEST_F(Physics2DTest, CircleCastGivesContactNormalAndDistance) {
  // All rows share this scene. The wall's near face is at x = 4.5, the ball's lowest point is (-5,
  // 4), and the block's corner nearest the origin is (-3, -3).
  Box("Right", {5.0f, 0.0f}, {1.0f, 10.0f});
  Circle("Ball", {-5.0f, 5.0f}, 1.0f);
  Box("Block", {-4.0f, -4.0f}, {2.0f, 2.0f}, "TopWall");
  const float diag = std::sqrt(0.5f);
  // In the corner row the start is sqrt(2) from the corner, and the radius 0.5 comes off that. The
  // circle reaches the line of each pushed-out face at (-2.5, -2.5), 1.5 from the block's centre
  // and outside its half size of 1, so only the rounded corner can answer.
  const std::vector<CastRow> rows = {
      {"face of a box", {0, 0}, 0.1f, {1, 0}, {4.5f, 0}, {-1, 0}, 4.4f},
      {"direction need not be unit", {0, 0}, 0.1f, {10, 0}, {4.5f, 0}, {-1, 0}, 4.4f},
      {"slanted onto a face", {0, 0}, 0.0f, {1, 1}, {4.5f, 4.5f}, {-1, 0}, 4.5f * std::sqrt(2.0f)},
      {"a circle", {-5, 0}, 0.5f, {0, 1}, {-5, 4}, {0, -1}, 3.5f},
      {"a box corner", {-2, -2}, 0.5f, {-1, -1}, {-3, -3}, {diag, diag}, std::sqrt(2.0f) - 0.5f},
  };
  for (const CastRow& row : rows) {
    SCOPED_TRACE(row.name);
    const eng::RaycastHit2D hit = Physics2D::CircleCast(row.origin, row.radius, row.direction);
    ASSERT_TRUE(hit);
    ExpectNear(hit.point, row.point);
    ExpectNear(hit.normal, row.normal);
    EXPECT_NEAR(hit.distance, row.distance, 1e-4f);
    // The moving centre stays one radius off the surface, along the normal.
    ExpectNear(hit.centroid, row.point + row.normal * row.radius);
  }
}

TEST_F(Physics2DTest, NearestColliderWinsAndTagsTellThemApart) {
  // The farther box is created first, so taking the first collider found instead of the nearest
  // would fail the test.
  Box("Far", {8.0f, 0.0f}, {1.0f, 10.0f}, "TopWall");
  Box("Near", {3.0f, 0.0f}, {1.0f, 10.0f}, "Wall");
  const auto hit = Physics2D::CircleCast({0, 0}, 0.1f, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_TRUE(hit.collider->CompareTag("Wall"));
  EXPECT_EQ(hit.collider->GetSceneObject()->Name(), "Near");
}

TEST_F(Physics2DTest, DisabledInactiveSkippedAndMissedCollidersAreNotHit) {
  BoxCollider2D* near = Box("Near", {3.0f, 0.0f}, {1.0f, 10.0f});
  BoxCollider2D* middle = Box("Middle", {5.0f, 0.0f}, {1.0f, 10.0f});
  BoxCollider2D* far = Box("Far", {7.0f, 0.0f}, {1.0f, 10.0f});
  Box("Above", {0.0f, 20.0f}, {1.0f, 1.0f});
  // Two ways of not being live: the component is disabled here, while the next line makes the
  // whole object inactive.
  near->SetEnabled(false);
  middle->GetSceneObject()->SetActive(false);
  auto hit = Physics2D::CircleCast({0, 0}, 0.1f, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, far);
  // The far box is touched at 6.5 - 0.1 = 6.4, past the limit of 3.
  EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.1f, {1, 0}, 3.0f)) << "beyond the distance";
  // With the far box skipped, the other two in the path are not live and the one above is out of
  // reach.
  EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.1f, {1, 0}, Physics2D::Infinity, far));
  EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.1f, {-1, 0}));
  EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.1f, {0, 0})) << "no direction";
  // Enabled again, the near box is touched at 2.4, ahead of the far one at 6.4.
  near->SetEnabled(true);
  hit = Physics2D::CircleCast({0, 0}, 0.1f, {1, 0});
  EXPECT_EQ(hit.collider, near);
}

TEST_F(Physics2DTest, CastFromASurfaceItLeavesFindsTheNextOne) {
  Box("Left", {-5.0f, 0.0f}, {2.0f, 40.0f});
  BoxCollider2D* right = Box("Right", {5.0f, 0.0f}, {2.0f, 40.0f});
  // A bounce off the right wall: the cast restarts touching it, moving away.
  const auto first = Physics2D::CircleCast({0, 0}, 0.5f, {1, 1});
  ASSERT_TRUE(first);
  ASSERT_EQ(first.collider, right);
  // The wall's face is at x = 4, so the circle stops with its centre at (3.5, 3.5) and touches at
  // (4, 3.5). Stepping back by the radius gives that centre again.
  const Vector2 restart = first.point + first.normal * 0.5f;
  const Vector2 reflected{-1.0f, 1.0f};
  // The circle touches the right wall at the start but moves away from it, so the hit must be the
  // left wall, whose face is at x = -4. The centre gets there at about (-3.5, 10.5), well within
  // the wall's half height of 20.
  const auto second = Physics2D::CircleCast(restart, 0.5f, reflected);
  ASSERT_TRUE(second);
  EXPECT_NE(second.collider, right);
  EXPECT_EQ(second.collider->GetSceneObject()->Name(), "Left");
  ExpectNear(second.normal, {1, 0});
  // Touching and moving into it: hit at once.
  const auto into = Physics2D::CircleCast(restart, 0.5f, {1, 0});
  ASSERT_TRUE(into);
  EXPECT_EQ(into.collider, right);
  EXPECT_NEAR(into.distance, 0.0f, 1e-4f);
}

TEST_F(Physics2DTest, ShapesFollowTheirTransformScaleAndOffset) {
  CircleCollider2D* circle = Circle("Ball", {0.0f, 10.0f}, 1.0f);
  circle->GetTransform()->SetLocalScale(Vector3(2.0f, 3.0f, 1.0f));
  circle->SetOffset({0.0f, 1.0f});
  const auto hit = Physics2D::CircleCast({0, 0}, 0.0f, {0, 1});
  ASSERT_TRUE(hit);
  // Centre at 10 + 3 (the offset scaled), radius 3 (the larger scale).
  ExpectNear(hit.point, {0, 10});
  EXPECT_NEAR(hit.distance, 10.0f, 1e-4f);
  // Raycast goes through the same sweep with radius 0, so it has to find the same circle.
  const auto ray = Physics2D::Raycast({0, 0}, {0, 1});
  EXPECT_EQ(ray.collider, circle);
}

}  // namespace
