/*
 * Checks how a layout rectangle turns anchors, pivot, anchored position and size delta into a
 * local rect and a position, and how changes to one of these show in the others. Most tests hang
 * children under a 400 × 200 parent centred on the origin, so its edges lie at ±200 and ±100 and
 * the expected numbers can be worked out by hand. The last two tests use a canvas instead, and
 * there the screen size, mode and camera are set first and UpdatePlacement then applies them. No
 * test advances a frame: the getters are read straight after the setters.
 */
#include "engine/ui/layout_rect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "testing/frame_driver.h"

namespace {

using eng::LayoutRect;
using eng::Vector2;
using eng::Vector3;

// Compares each component with a tolerance of 1e-3, as the values come out of float arithmetic.
// The checks are not fatal, so one call can report several components.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class LayoutRectTest : public ::testing::Test {
 protected:
  testing_support::FrameDriver driver;
  // A 400 × 200 parent with its pivot at the centre: its local rect spans (−200, −100) … (200,
  // 100).
  LayoutRect* parent = ui_test_tree::Centered(nullptr, "Parent", {0, 0}, {400, 200});
};

// The size is the anchor span times the parent's size, plus the size delta. The local rect starts
// at −pivot × size. The local position is the point that lies at the pivot's fraction between the
// two anchors, in the parent's space, plus the anchored position.
TEST_F(LayoutRectTest, RectAndLocalPositionFollowAnchorsPivotAndSizeDelta) {
  struct Case {
    const char* name;
    Vector2 anchor_min, anchor_max, pivot, anchored, size_delta;
    // Expected local rect (x, y, w, h) and local position.
    float x, y, w, h, px, py;
  };
  // Traced for the last case: the anchors span 200 × 200, so the rect starts at −0.25 × 200 = −50.
  // The reference point is 0 + 0.25 × 200 = 50 across and −100 + 0.25 × 200 = −50 up. In the case
  // before it, the width is 400 − 20 = 380 and the pivot lies at 200 − 10 = 190.
  const Case cases[] = {
      {"point anchor at centre",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {10, 20},
       {100, 50},
       -50,
       -25,
       100,
       50,
       10,
       20},
      {"point anchor top left, pivot top left",
       {0, 1},
       {0, 1},
       {0, 1},
       {5, -5},
       {100, 50},
       0,
       -50,
       100,
       50,
       -195,
       95},
      {"stretched fully, inset by −20 each way",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-40, -40},
       -180,
       -80,
       360,
       160,
       0,
       0},
      {"stretched horizontally at the bottom, pivot bottom right",
       {0, 0},
       {1, 0},
       {1, 0},
       {-10, 15},
       {-20, 30},
       -380,
       0,
       380,
       30,
       190,
       -85},
      {"anchors span the right half, pivot at 0.25",
       {0.5f, 0},
       {1, 1},
       {0.25f, 0.25f},
       {0, 0},
       {0, 0},
       -50,
       -50,
       200,
       200,
       50,
       -50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutRect* child = ui_test_tree::Rect(parent->GetSceneObject(), "Child", c.anchor_min,
                                           c.anchor_max, c.pivot, c.anchored, c.size_delta);
    eng::Rect r = child->GetRect();
    EXPECT_NEAR(r.x, c.x, 1e-3f);
    EXPECT_NEAR(r.y, c.y, 1e-3f);
    EXPECT_NEAR(r.width, c.w, 1e-3f);
    EXPECT_NEAR(r.height, c.h, 1e-3f);
    ExpectNear(child->LocalPosition(), {c.px, c.py, 0});
    // Every case gets a child of its own, so nothing set for one reaches the next.
    eng::DestroyImmediate(child->GetSceneObject());
  }
}

TEST_F(LayoutRectTest, OffsetsAreTheEdgesRelativeToTheAnchors) {
  LayoutRect* child = ui_test_tree::Stretched(parent->GetSceneObject(), "Child");
  child->SetOffsetMin({10, 20});
  child->SetOffsetMax({-30, -40});
  // The size delta is offset max minus offset min: −30 − 10 = −40 and −40 − 20 = −60. The anchored
  // position is offset min plus the pivot's share of that: 10 − 20 = −10 and 20 − 30 = −10.
  EXPECT_EQ(child->SizeDelta(), Vector2(-40, -60));
  EXPECT_EQ(child->AnchoredPosition(), Vector2(-10, -10));
  eng::Rect r = child->GetRect();
  EXPECT_FLOAT_EQ(r.width, 360);
  EXPECT_FLOAT_EQ(r.height, 140);
  // The left edge sits 10 in from the parent's left edge at −200.
  EXPECT_NEAR(child->LocalPosition().x + r.x, -190, 1e-3f);
  // Both offsets read back as set, so setting the maximum has not disturbed the minimum.
  EXPECT_EQ(child->OffsetMin(), Vector2(10, 20));
  EXPECT_EQ(child->OffsetMax(), Vector2(-30, -40));
}

TEST_F(LayoutRectTest, NestedRectsFollowTheirParentsSize) {
  LayoutRect* middle = ui_test_tree::Stretched(parent->GetSceneObject(), "Middle");
  LayoutRect* inner = ui_test_tree::Rect(middle->GetSceneObject(), "Inner", {1, 1}, {1, 1}, {1, 1},
                                         {0, 0}, {50, 50});
  // The child's pivot is its top right corner and is anchored to the same corner of the middle
  // rect, so its local position is half the middle's size.
  ExpectNear(inner->LocalPosition(), {200, 100, 0});
  parent->SetSizeDelta({600, 300});
  // The stretched middle grows with it and moves its top-right-anchored child.
  EXPECT_FLOAT_EQ(middle->Size().x, 600);
  ExpectNear(inner->LocalPosition(), {300, 150, 0});
  // World and local positions agree because the parent and the middle rect both have their pivots
  // at the origin, unscaled.
  ExpectNear(inner->Position(), {300, 150, 0});
}

TEST_F(LayoutRectTest, ReparentingKeepsTheLayoutOrTheWorldPlacementAsAsked) {
  LayoutRect* other = ui_test_tree::Centered(nullptr, "Other", {1000, 0}, {100, 100});
  LayoutRect* child = ui_test_tree::Rect(parent->GetSceneObject(), "Child", {1, 1}, {1, 1},
                                         {0.5f, 0.5f}, {-10, -10}, {20, 20});
  ExpectNear(child->LocalPosition(), {190, 90, 0});
  // With false the anchored values are kept and the placement follows the new parent: its top
  // right corner is at (50, 50), so the child lands at (40, 40).
  child->GetSceneObject()->SetParent(other->GetSceneObject(), false);
  EXPECT_EQ(child->AnchoredPosition(), Vector2(-10, -10));
  ExpectNear(child->LocalPosition(), {40, 40, 0});
  EXPECT_FLOAT_EQ(child->Size().x, 20);
  // With true the world position is kept, 1000 + 40 across and 40 up, and the anchored position is
  // worked out again from the old parent's top right corner at (200, 100).
  child->GetSceneObject()->SetParent(parent->GetSceneObject(), true);
  ExpectNear(child->Position(), {1040, 40, 0});
  EXPECT_EQ(child->AnchoredPosition(), Vector2(1040 - 200, 40 - 100));
}

TEST_F(LayoutRectTest, WorldCornersUnderAScaledAndMovedParent) {
  parent->SetLocalScale({2, 3, 1});
  parent->SetLocalPosition({100, 50, 0});
  LayoutRect* child = ui_test_tree::Rect(parent->GetSceneObject(), "Child", {0, 0}, {0, 0}, {0, 0},
                                         {10, 10}, {20, 30});
  auto corners = child->WorldCorners();
  // Child's lower-left corner is at parent-local (−190, −90): world (100 − 380, 50 − 270).
  ExpectNear(corners[0], {-280, -220, 0});
  // The parent's scale turns the child's 20 × 30 into 40 × 90 in the world. The corners run from
  // bottom left to top left, top right and bottom right.
  ExpectNear(corners[1], {-280, -130, 0});
  ExpectNear(corners[2], {-240, -130, 0});
  ExpectNear(corners[3], {-240, -220, 0});
}

TEST_F(LayoutRectTest, MovingTheTransformMovesTheAnchoredPosition) {
  LayoutRect* child = ui_test_tree::Rect(parent->GetSceneObject(), "Child", {0, 0}, {0, 0},
                                         {0.5f, 0.5f}, {0, 0}, {10, 10});
  child->SetLocalPosition({-150, -50, 0});
  // The anchor is the parent's lower left corner at (−200, −100), so the anchored position is −150
  // + 200 = 50 and −50 + 100 = 50.
  EXPECT_EQ(child->AnchoredPosition(), Vector2(50, 50));
  child->SetPosition({0, 0, 0});
  EXPECT_EQ(child->AnchoredPosition(), Vector2(200, 100));
}

TEST_F(LayoutRectTest, SizeAlongAnAxisAndInsetFromAnEdge) {
  LayoutRect* child = ui_test_tree::Stretched(parent->GetSceneObject(), "Child");
  child->SetSizeWithCurrentAnchors(LayoutRect::Axis::Horizontal, 100);
  // The anchors stay stretched over 400, so a width of 100 has to be stored as 100 − 400 = −300.
  EXPECT_FLOAT_EQ(child->SizeDelta().x, -300);
  EXPECT_FLOAT_EQ(child->Size().x, 100);

  struct Case {
    LayoutRect::Edge edge;
    float inset, size;
    float edge_position;  // where the named edge ends up in the parent's space
  };
  // An inset runs inwards from the named edge, so it is added at the left and bottom (−200 + 15 =
  // −185) and subtracted at the right and top (200 − 15 = 185).
  const Case cases[] = {{LayoutRect::Edge::Left, 15, 50, -185},
                        {LayoutRect::Edge::Right, 15, 50, 185},
                        {LayoutRect::Edge::Top, 10, 40, 90},
                        {LayoutRect::Edge::Bottom, 10, 40, -90}};
  // One child goes through all the cases, so each call has to give the right result from whatever
  // layout the call before it left.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.edge));
    child->SetInsetAndSizeFromParentEdge(c.edge, c.inset, c.size);
    eng::Rect r = child->GetRect();
    Vector3 p = child->LocalPosition();
    float measured = 0;
    // Local position plus the rect's edge gives that edge in the parent's space. Only the size
    // along the edge's own axis is checked.
    switch (c.edge) {
      case LayoutRect::Edge::Left:
        measured = p.x + r.XMin();
        EXPECT_FLOAT_EQ(r.width, c.size);
        break;
      case LayoutRect::Edge::Right:
        measured = p.x + r.XMax();
        EXPECT_FLOAT_EQ(r.width, c.size);
        break;
      case LayoutRect::Edge::Top:
        measured = p.y + r.YMax();
        EXPECT_FLOAT_EQ(r.height, c.size);
        break;
      case LayoutRect::Edge::Bottom:
        measured = p.y + r.YMin();
        EXPECT_FLOAT_EQ(r.height, c.size);
        break;
    }
    EXPECT_NEAR(measured, c.edge_position, 1e-3f);
  }
}

TEST_F(LayoutRectTest, RelativeBoundsTakeInTheWholeSubtree) {
  LayoutRect* a = ui_test_tree::Centered(parent->GetSceneObject(), "A", {-100, 0}, {20, 20});
  ui_test_tree::Centered(a->GetSceneObject(), "B", {250, 40}, {10, 10});
  // Takes in A alone, which is 20 wide around −100 and so starts at −110.
  eng::Rect own = eng::RectUtility::CalculateRelativeBounds(*parent, *a);
  EXPECT_FLOAT_EQ(own.x, -110);
  EXPECT_FLOAT_EQ(own.width, 20);
  // B sits at (−100 + 250, 40) = (150, 40) in the parent's space and is 10 × 10, so it carries the
  // bounds out to 155 and up to 45. The left and bottom edges are still A's.
  eng::Rect all = eng::RectUtility::CalculateRelativeRectTransformBounds(*parent, *a);
  EXPECT_FLOAT_EQ(all.x, -110);
  EXPECT_FLOAT_EQ(all.XMax(), 155);
  EXPECT_FLOAT_EQ(all.YMin(), -10);
  EXPECT_FLOAT_EQ(all.YMax(), 45);
}

TEST_F(LayoutRectTest, ScaleWithScreenSizeMatchesWidthAndHeightInLogSpace) {
  eng::ScreenSize::Set(1080, 2400);
  eng::Canvas* canvas = ui_test_tree::OverlayCanvas("Canvas");
  auto* scaler = canvas->GetSceneObject()->AddComponent<eng::CanvasScaler>();
  scaler->SetUiScaleMode(eng::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(0.5f);
  canvas->UpdatePlacement();
  // The width ratio is 1080 / 1080 = 1 and the height ratio 2400 / 1920 = 1.25. Halfway between
  // them in log space is √1.25 = 1.118034; a plain average would give 1.125.
  EXPECT_NEAR(canvas->ScaleFactor(), 1.118034f, 1e-5f);
  LayoutRect* rect = canvas->GetLayoutRect();
  EXPECT_NEAR(rect->Size().x, 1080 / 1.118034f, 1e-2f);
  EXPECT_NEAR(rect->Size().y, 2400 / 1.118034f, 1e-2f);
  ExpectNear(rect->Position(), {540, 1200, 0});
  // The canvas's corners land on the screen's.
  ExpectNear(rect->WorldCorners()[2], {1080, 2400, 0});

  struct Case {
    eng::CanvasScaler::ScreenMatchMode mode;
    float match;
    float expected;
  };
  // Match 0 takes the width ratio and match 1 the height ratio. Expand takes the smaller of the
  // two and Shrink the larger, which shows that Shrink does not go by the match value of 0.
  const Case cases[] = {{eng::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1.0f},
                        {eng::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 1.25f},
                        {eng::CanvasScaler::ScreenMatchMode::Expand, 0, 1.0f},
                        {eng::CanvasScaler::ScreenMatchMode::Shrink, 0, 1.25f}};
  for (const Case& c : cases) {
    scaler->SetScreenMatchMode(c.mode);
    scaler->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(scaler->ComputeScaleFactor(1080, 2400, 400), c.expected, 1e-5f);
  }
  scaler->SetUiScaleMode(eng::CanvasScaler::ScaleMode::ConstantPixelSize);
  scaler->SetScaleFactor(2);
  canvas->UpdatePlacement();
  // At a constant factor of 2 the canvas is 1080 / 2 = 540 units wide, and the reference
  // resolution plays no part.
  EXPECT_FLOAT_EQ(rect->Size().x, 540);
}

TEST_F(LayoutRectTest, ScreenPointsReachLocalPointsThroughACameraCanvas) {
  eng::ScreenSize::Set(1000, 2000);
  auto* eye = eng::SceneObject::Create("Camera");
  auto* camera = eye->AddComponent<eng::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(10);
  eye->GetTransform()->SetPosition({0, 0, -10});
  eng::Canvas* canvas = ui_test_tree::OverlayCanvas("Canvas");
  canvas->SetRenderMode(eng::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  canvas->SetPlaneDistance(5);
  // Applies the mode, camera and plane distance set above, so it has to come after them and before
  // the rect is read.
  canvas->UpdatePlacement();
  LayoutRect* rect = canvas->GetLayoutRect();
  // 20 world units over 2000 pixels: a scale of 0.01, the plane 5 in front of the camera.
  EXPECT_NEAR(rect->LocalScale().x, 0.01f, 1e-6f);
  // The camera is at z = −10 and the plane lies 5 further on, at −5.
  ExpectNear(rect->Position(), {0, 0, -5});
  LayoutRect* button = ui_test_tree::Rect(canvas->GetSceneObject(), "Button", {0, 0}, {0, 0},
                                          {0, 0}, {100, 200}, {50, 50});
  Vector2 local;
  // Fatal on failure, because the local point is only worth comparing once the conversion has
  // succeeded.
  ASSERT_TRUE(
      eng::RectUtility::ScreenPointToLocalPointInRectangle(*button, {120, 230}, camera, local));
  // The button's pivot is its lower left corner, which lies at pixel (100, 200), so the point
  // (120, 230) is (20, 30) inside it.
  EXPECT_NEAR(local.x, 20, 1e-2f);
  EXPECT_NEAR(local.y, 30, 1e-2f);
  // The button covers pixels 100 to 150 across and 200 to 250 up, so the first point is just
  // inside and the second is 1 pixel past the right edge.
  EXPECT_TRUE(eng::RectUtility::RectangleContainsScreenPoint(*button, {149, 249}, camera));
  EXPECT_FALSE(eng::RectUtility::RectangleContainsScreenPoint(*button, {151, 230}, camera));
}

}  // namespace
