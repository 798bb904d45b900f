// The path mover over the engine's path tweens: what plays, waypoints set from world points,
// turning towards waypoints, completing early, and completions that destroy the mover.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "testing/frame_driver.h"
#include "ui/kit/windows/ui_move_path.h"

namespace ui_move_path_test {

using Corvel::UI::UIMovePath;

class MovePathTest : public ::testing::Test {
 protected:
  // A mover on a child of a parent standing at (10, 0, 0), the child at the parent's origin.
  UIMovePath* Make(std::vector<UIMovePath::Step> steps, bool lookAt = false,
                   bool playOnAwake = false) {
    parent_ = eng::SceneObject::Create("Parent");
    parent_->GetTransform()->SetPosition({10, 0, 0});
    object_ = eng::SceneObject::Create("Mover", parent_);
    object_->SetActive(false);
    auto* mover = object_->AddComponent<UIMovePath>();
    mover->_steps = std::move(steps);
    mover->_lookAt = lookAt;
    mover->_playOnAwake = playOnAwake;
    object_->SetActive(true);
    mover->SetOnComplete([this] { ++completions_; });
    return mover;
  }
  static UIMovePath::Step StepTo(std::vector<UIMovePath::WayPoint> points, float seconds) {
    UIMovePath::Step step;
    step.Points = std::move(points);
    step.Duration = seconds;
    return step;
  }
  eng::Vector3 Local() const { return object_->GetTransform()->LocalPosition(); }

  testing_support::FrameDriver driver_{0.1};
  eng::SceneObject* parent_ = nullptr;
  eng::SceneObject* object_ = nullptr;
  int completions_ = 0;
};

TEST_F(MovePathTest, NoStepsPlayNothingAndASecondPlayStartsNoSecondSequence) {
  UIMovePath* idle = Make({});
  idle->Play();
  EXPECT_FALSE(idle->IsPlaying());
  driver_.Tick(3);
  EXPECT_EQ(completions_, 0);

  UIMovePath* mover = Make({StepTo({{{100, 0, 0}}}, 1.0f), StepTo({{{100, 100, 0}}}, 1.0f)});
  mover->Play();
  driver_.Tick(5);
  mover->Play();  // ignored: it would start again from the beginning
  EXPECT_TRUE(mover->IsPlaying());
  driver_.Tick(5);
  EXPECT_NEAR(Local().x, 100.0f, 0.01f);  // the first step is done
  ASSERT_TRUE(driver_.TickUntil([&] { return completions_ > 0; }, 40));
  driver_.Tick(30);
  EXPECT_EQ(completions_, 1);
  EXPECT_NEAR(Local().y, 100.0f, 0.01f);
  EXPECT_FALSE(mover->IsPlaying());
}

TEST_F(MovePathTest, TheLastWaypointIsSetFromAWorldPointSkippingStepsWithout) {
  UIMovePath* mover =
      Make({StepTo({{{0, 0, 0}}, {{5, 5, 0}}}, 1.0f), StepTo({}, 0.5f), StepTo({}, 0.5f)});
  mover->SetLastPointByWorldPosition({110, 50, 0});
  EXPECT_EQ(mover->Steps()[0].Points.back().Position,
            (eng::Vector3{100, 50, 0}));  // in the parent's space
  EXPECT_EQ(mover->Steps()[0].Points.front().Position, (eng::Vector3{0, 0, 0}));
  mover->Play();
  ASSERT_TRUE(driver_.TickUntil([&] { return completions_ > 0; }, 40));
  EXPECT_NEAR(Local().x, 100.0f, 0.01f);

  UIMovePath* bare = Make({StepTo({}, 0.5f)});
  bare->SetLastPointByWorldPosition({1, 2, 3});  // no waypoint anywhere: nothing changes
  EXPECT_TRUE(bare->Steps()[0].Points.empty());
}

TEST_F(MovePathTest, WaypointsTurnTheObjectAtOnceForZeroAndNotAtAllWhenNegative) {
  struct Case {
    float rotateTime;
    eng::Vector3 up;
  };
  for (const Case& c : {Case{0.0f, {1, 0, 0}}, Case{-1.0f, {0, 1, 0}}}) {
    SCOPED_TRACE(c.rotateTime);
    UIMovePath* mover = Make({StepTo({{{100, 0, 0}, c.rotateTime}}, 1.0f)}, true);
    mover->Play();
    driver_.Tick();  // the step starts and heads for its first waypoint
    const eng::Vector3 up = object_->GetTransform()->Up();
    EXPECT_NEAR(up.x, c.up.x, 1e-4f);
    EXPECT_NEAR(up.y, c.up.y, 1e-4f);
  }
  // A positive time turns over that time.
  UIMovePath* slow = Make({StepTo({{{100, 0, 0}, 1.0f}}, 2.0f)}, true);
  slow->Play();
  driver_.Tick(6);
  const eng::Vector3 up = object_->GetTransform()->Up();
  EXPECT_GT(up.x, 0.3f);
  EXPECT_LT(up.x, 0.95f);
  driver_.Tick(10);
  EXPECT_NEAR(object_->GetTransform()->Up().x, 1.0f, 1e-3f);
}

TEST_F(MovePathTest, CompletingWithAResetRunsTheCompletionAndLeavesTheObjectAtItsStart) {
  UIMovePath* mover = Make({StepTo({{{100, 0, 0}}}, 1.0f)});
  mover->Play();
  driver_.Tick(4);
  mover->Complete(true);
  EXPECT_EQ(completions_, 1);
  EXPECT_FALSE(mover->IsPlaying());
  EXPECT_EQ(Local(), (eng::Vector3{0, 0, 0}));
  mover->Complete(true);  // nothing playing: nothing happens
  EXPECT_EQ(completions_, 1);
  mover->Play();
  EXPECT_TRUE(mover->IsPlaying());
  driver_.Tick(5);
  EXPECT_GT(Local().x, 10.0f);

  // Played on creation, without a reset the object ends at the path's end.
  UIMovePath* awake = Make({StepTo({{{50, 0, 0}}}, 1.0f)}, false, true);
  EXPECT_TRUE(awake->IsPlaying());
  awake->Complete(false);
  EXPECT_NEAR(Local().x, 50.0f, 0.01f);
}

TEST_F(MovePathTest, ACompletionMayDestroyTheMover) {
  for (bool early : {false, true}) {
    SCOPED_TRACE(early);
    UIMovePath* mover = Make({StepTo({{{100, 0, 0}, 0.5f}}, 1.0f)}, true);
    eng::ObjPtr<eng::SceneObject> object(object_);
    mover->SetOnComplete([object] { eng::DestroyImmediate(object.Get()); });
    mover->Play();
    driver_.Tick(2);
    if (early) mover->Complete(true);
    driver_.Tick(20);
    EXPECT_FALSE(object.IsAlive());
  }
}

}  // namespace ui_move_path_test
