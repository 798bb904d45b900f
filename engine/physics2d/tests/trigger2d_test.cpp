// Trigger areas: each new overlap with a trigger reported once to both objects in the fixed
// step, and its end; boxes covering UI rectangles; the nearest point of a shape; a handler
// destroying objects from inside its call-out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/layout_rect.h"
#include "testing/frame_driver.h"

namespace {

using eng::BoxCollider2D;
using eng::CircleCollider2D;
using eng::Collider2D;
using eng::SceneObject;
using eng::Vector2;
using eng::Vector3;

// Writes each call it gets to the shared log as "X enters Y" or "X leaves Y", so tests can check
// order as well as count. The log pointer must be set before the first trigger step, as the
// handlers use it without a check.
struct Recorder : eng::Behaviour, eng::ITriggerEnter2DHandler {
  std::vector<std::string>* log = nullptr;
  bool destroyBoth = false;
  void OnTriggerEnter2D(Collider2D* other) override {
    log->push_back(GetSceneObject()->Name() + " enters " + other->GetSceneObject()->Name());
    if (destroyBoth) {
      // Its own object goes last, because this recorder is one of its components and no member may
      // be used once it is destroyed.
      SceneObject* mine = GetSceneObject();
      eng::DestroyImmediate(other->GetSceneObject());
      eng::DestroyImmediate(mine);
    }
  }
  void OnTriggerExit2D(Collider2D* other) override {
    log->push_back(GetSceneObject()->Name() + " leaves " + other->GetSceneObject()->Name());
  }
};

class Trigger2DTest : public ::testing::Test {
 protected:
  // Builds an object with a recorder and one collider. Until the test sets a size, a circle has
  // radius 0.5 and a box measures 1 by 1.
  template <class C>
  C* Shape(const std::string& name, Vector2 centre, bool trigger) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform()->SetPosition(Vector3(centre.x, centre.y, 0.0f));
    auto* recorder = object->AddComponent<Recorder>();
    recorder->log = &log_;
    auto* shape = object->template AddComponent<C>();
    shape->SetIsTrigger(trigger);
    return shape;
  }
  // Takes effect at the next trigger step, which reads the centre from the transform again.
  static void MoveTo(Collider2D* c, Vector2 p) {
    c->GetTransform()->SetPosition(Vector3(p.x, p.y, 0.0f));
  }

  // Frames of 0.02 s; the tests count on a single Tick being enough for a trigger step to run.
  testing_support::FrameDriver driver_{1.0 / 50.0};
  std::vector<std::string> log_;
};

TEST_F(Trigger2DTest, ATriggerReportsEachNewOverlapOnceToBothObjectsAndItsEnd) {
  auto* knife = Shape<CircleCollider2D>("Knife", {0, -10}, true);
  knife->SetRadius(1);
  auto* item = Shape<BoxCollider2D>("Item", {0, 0}, false);
  item->SetSize({2, 2});
  // Wall and Other do overlap, 0.5 apart with a height of 1 each, so only the missing trigger flag
  // keeps them silent.
  auto* wall = Shape<BoxCollider2D>("Wall", {20, 0}, false);  // two solids never report
  auto* other = Shape<BoxCollider2D>("Other", {20, 0.5f}, false);
  (void)wall;
  (void)other;
  driver_.Tick(2);
  EXPECT_TRUE(log_.empty());
  // The item reaches down to y = -1. That is 0.5 from the knife's centre and less than its radius
  // of 1, so they overlap.
  MoveTo(knife, {0, -1.5f});
  driver_.Tick(1);
  EXPECT_EQ(log_, (std::vector<std::string>{"Knife enters Item", "Item enters Knife"}));
  driver_.Tick(3);
  EXPECT_EQ(log_.size(), 2u) << "once while it lasts";
  // Now the distance is exactly 1, and the strict test 1 < 1 ends the overlap.
  MoveTo(knife, {0, -2.0f});  // touching edges only
  driver_.Tick(1);
  // The knife was created first and is told first, so the item's line comes last.
  EXPECT_EQ(log_.back(), "Item leaves Knife");
  knife->SetEnabled(false);
  MoveTo(knife, {0, 0});
  driver_.Tick(1);
  // Two enters and two leaves from before; moving the disabled knife onto the item adds nothing.
  EXPECT_EQ(log_.size(), 4u) << "a disabled trigger reports nothing";
}

TEST_F(Trigger2DTest, ABoxFittedToAUIRectangleCoversIt) {
  SceneObject* object = SceneObject::Create("Panel");
  auto* rect = object->AddComponent<eng::LayoutRect>();
  rect->SetSizeDelta({60, 40});
  rect->SetAnchoredPosition({100, 50});
  auto* box = object->AddComponent<BoxCollider2D>();
  box->SetFitToRect(true);
  box->SetIsTrigger(true);
  const Vector2 centre = box->WorldCenter();
  const Vector2 half = box->WorldHalfExtents();
  EXPECT_NEAR(half.x, 30, 1e-3f);
  EXPECT_NEAR(half.y, 20, 1e-3f);
  // The rectangle reaches 30 from its centre, so a dot at 29 is inside. With its default size the
  // box would reach only 0.5 and miss it.
  auto* dot = Shape<CircleCollider2D>("Dot", centre + Vector2(29, 0), false);
  dot->SetRadius(0.5f);
  driver_.Tick(1);
  // The panel has no recorder, so only the dot's side of the report is logged.
  EXPECT_EQ(log_, std::vector<std::string>{"Dot enters Panel"});
}

TEST_F(Trigger2DTest, TheClosestPointLiesOnTheShapeOrIsThePointInside) {
  auto* circle = Shape<CircleCollider2D>("Circle", {0, 0}, true);
  circle->SetRadius(2);
  auto* box = Shape<BoxCollider2D>("Box", {10, 0}, true);
  box->SetSize({2, 4});
  struct Row {
    const Collider2D* shape;
    Vector2 from, expected;
  };
  // The box covers x from 9 to 11 and y from -2 to 2, so (20, 5) is clamped on both axes to the
  // corner (11, 2). The last row of each shape starts inside and must come back unchanged.
  for (const Row& row :
       {Row{circle, {5, 0}, {2, 0}}, Row{circle, {0, -3}, {0, -2}}, Row{circle, {1, 1}, {1, 1}},
        Row{box, {0, 0}, {9, 0}}, Row{box, {20, 5}, {11, 2}}, Row{box, {10.5f, 1}, {10.5f, 1}}}) {
    const Vector2 p = row.shape->ClosestPoint(row.from);
    EXPECT_NEAR(p.x, row.expected.x, 1e-4f);
    EXPECT_NEAR(p.y, row.expected.y, 1e-4f);
  }
}

// With the default radius of 0.5, A overlaps both B and C at a distance of 0.5. B and C are 1
// apart, which is only touching, and neither is a trigger. The step therefore has the pairs A with
// B and A with C waiting when A's handler destroys A and B.
TEST_F(Trigger2DTest, AHandlerMayDestroyBothObjectsInsideItsCallOut) {
  auto* a = Shape<CircleCollider2D>("A", {0, 0}, true);
  auto* b = Shape<CircleCollider2D>("B", {0.5f, 0}, false);
  auto* c = Shape<CircleCollider2D>("C", {-0.5f, 0}, false);
  a->GetSceneObject()->GetComponent<Recorder>()->destroyBoth = true;
  // A handle rather than the raw pointer, so that the test can ask whether C still exists.
  eng::ObjPtr<Collider2D> alive(c);
  (void)b;
  driver_.Tick(1);
  // A met B first and destroyed both; C's pair with A is left untold, C stays.
  EXPECT_EQ(log_.front(), "A enters B");
  EXPECT_TRUE(alive);
  // The stored pairs now refer to destroyed colliders, and the following steps have to pass over
  // them.
  driver_.Tick(2);
}

}  // namespace
