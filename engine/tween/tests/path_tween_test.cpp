/*
 * Drives tweens that move or turn an object's transform, frame by frame, and compares where it
 * stands, where it faces and which waypoints were reported. The tests create a tween, attach its
 * callbacks and settings before the first tick, and then advance the frame driver by a count of
 * ticks that matches a known share of the duration. The path tests also cover long frames, a path
 * inside a sequence and an object destroyed from a waypoint callback.
 */
#include "engine/tween/path_tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/tween/transform_tweens.h"
#include "testing/frame_driver.h"

namespace path_tween_test {

using eng::PathMode;
using eng::PathType;
using eng::TransformTweens;
using eng::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class PathTweenTest : public ::testing::Test {
 protected:
  // Frames of 0.05 s, so 20 ticks make one second; the tick counts in the tests depend on this
  // step.
  testing_support::FrameDriver driver{0.05};
  eng::SceneObject* object = eng::SceneObject::Create("walker");
  // Reads `object`, so it must stay declared after it: members are initialised in the order of
  // declaration.
  eng::Transform* transform = object->GetTransform();
};

TEST_F(PathTweenTest, LocalPathStartsWhereTheObjectIsAndReportsEachWaypoint) {
  transform->SetLocalPosition({1, 0, 0});
  std::vector<int> reached;
  auto tween =
      TransformTweens::LocalPath(transform, {{3, 0, 0}, {3, 2, 0}}, 1.0f, PathType::Linear);
  tween->SetEase(eng::Ease::Linear);
  // Index 0 is the place the walk starts from, and the given points follow from 1. It is still
  // reported although the callback is attached after the tween was made, because the report comes
  // with a tick.
  tween->OnWaypointChange([&](int index) { reached.push_back(index); });
  driver.Tick(10);  // half of the length 4: two units walked
  ExpectNear(transform->LocalPosition(), {3, 0, 0});
  EXPECT_EQ(reached, (std::vector<int>{0, 1}));
  driver.Tick(10);
  ExpectNear(transform->LocalPosition(), {3, 2, 0});
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2})) << "each waypoint once, the end last";
  EXPECT_TRUE(tween->IsComplete());
  EXPECT_EQ(tween->GetPath().Waypoints().size(), 3u) << "the start and the two points";
}

TEST_F(PathTweenTest, ALongFrameReportsEveryWaypointItSkipped) {
  std::vector<int> reached;
  auto tween = TransformTweens::LocalPath(transform, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 0.1f,
                                          PathType::CatmullRom);
  tween->OnWaypointChange([&](int index) { reached.push_back(index); });
  // Four reports have to fit into three ticks, so at least one frame must report several
  // waypoints, in path order and without dropping the ones between.
  driver.Tick(3);
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3}));
  ExpectNear(transform->LocalPosition(), {3, 0, 0});
}

TEST_F(PathTweenTest, CatmullRomPathInASequenceStartsFromThePlaceTheSequenceLeftIt) {
  auto sequence = eng::Sequence::Create();
  sequence->Append(TransformTweens::LocalPath(transform, {{0, 2, 0}}, 0.5f, PathType::Linear));
  // Built while the object has not moved yet. Its first waypoint must still be (0, 2, 0), where
  // the first path ends, so the start has to be read when this child begins and not when it is
  // made.
  auto second =
      TransformTweens::LocalPath(transform, {{2, 2, 0}, {2, 0, 0}}, 0.5f, PathType::CatmullRom);
  sequence->Append(second);
  bool done = false;
  sequence->OnComplete([&] { done = true; });
  driver.Tick(20);
  EXPECT_TRUE(done);
  ExpectNear(transform->LocalPosition(), {2, 0, 0});
  ASSERT_EQ(second->GetPath().Waypoints().size(), 3u);
  ExpectNear(second->GetPath().Waypoints().front(), {0, 2, 0});
  // The number of samples is the one asked for, whatever the number of waypoints.
  EXPECT_EQ(second->GetPath().SamplePoints(30).size(), 30u);
}

TEST_F(PathTweenTest, LookAheadTurnsTheWalkerAlongThePathInFull3D) {
  auto tween = TransformTweens::LocalPath(transform, {{0, 0, 4}, {4, 0, 4}}, 1.0f, PathType::Linear,
                                          PathMode::Full3D);
  // Small enough that the point looked at lies on the same leg as the walker at both checks: after
  // 0.25 s it has walked 2 of the 8 units, after 0.75 s 6, each time the middle of a leg.
  tween->SetLookAhead(0.01f);
  tween->SetEase(eng::Ease::Linear);
  driver.Tick(5);  // on the first leg, heading along +z
  // Turning the forward vector compares the heading alone; a roll around it would go unnoticed.
  ExpectNear(transform->LocalRotation() * Vector3::Forward(), {0, 0, 1});
  driver.Tick(10);  // on the second leg, heading along +x
  ExpectNear(transform->LocalRotation() * Vector3::Forward(), {1, 0, 0});
}

TEST_F(PathTweenTest, ShortestWayRotationTurnsTheShortArcToTheNamedRotation) {
  transform->SetLocalEulerAngles({0, 0, 0});
  auto tween = TransformTweens::LocalRotateShortest(transform, {0, 0, -350}, 1.0f);
  tween->SetEase(eng::Ease::Linear);
  driver.Tick(10);
  // Half way: 5° the short way, not 175° the long way.
  EXPECT_NEAR(eng::Quaternion::Angle(transform->LocalRotation(), eng::Quaternion::Identity()), 5.0f,
              0.05f);
  driver.Tick(10);
  EXPECT_TRUE(transform->LocalRotation() == eng::Quaternion::Euler(0, 0, 10));
  // −2000° names the same rotation as −200° (= +160°): the turn is 160°.
  auto spin = TransformTweens::LocalRotateShortest(transform, {0, 0, -2000}, 0.5f);
  driver.Tick(10);
  EXPECT_TRUE(transform->LocalRotation() == eng::Quaternion::Euler(0, 0, 160));
}

TEST_F(PathTweenTest, DestroyingTheWalkerFromItsOwnWaypointEventStopsTheTween) {
  // Table: which waypoint's report destroys the object.
  for (int destroy_at : {0, 1, 2}) {
    SCOPED_TRACE(destroy_at);
    eng::SceneObject* walker = eng::SceneObject::Create("doomed");
    std::vector<int> reached;
    auto tween = TransformTweens::LocalPath(walker->GetTransform(), {{1, 0, 0}, {2, 0, 0}}, 0.5f,
                                            PathType::Linear);
    bool completed = false;
    tween->OnComplete([&] { completed = true; });
    // The walker's pointer is captured by value, the log by reference. From the matching report
    // on, the transform is gone, and the tween must stop without touching it.
    tween->OnWaypointChange([&, walker](int index) {
      reached.push_back(index);
      if (index == destroy_at) eng::DestroyImmediate(walker);
    });
    // 0.6 s for a 0.5 s path, so later waypoints would have been reported if the tween had gone
    // on.
    driver.Tick(12);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(reached.back(), destroy_at) << "no report after the object went";
    EXPECT_EQ(completed, destroy_at == 2) << "only the arrival itself completes";
  }
}

}  // namespace path_tween_test
