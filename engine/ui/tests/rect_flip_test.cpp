// Mirroring a layout rectangle within its parent: where it lands on screen, what keeping the
// position leaves, and the recursive form over the children.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "testing/frame_driver.h"

namespace rect_flip_test {

using eng::LayoutRect;
using eng::RectUtility;
using eng::Vector2;

// The rectangle's edges in its parent's local space: left, bottom, right, top.
struct Edges {
  float left, bottom, right, top;
};

// Corners are relative to the rectangle's pivot, so the local position is added to reach the
// parent's space. Two opposite corners are enough to give all four edges. The rectangle's own
// scale and rotation are left out.
Edges EdgesOf(const LayoutRect& rect) {
  const auto corners = rect.LocalCorners();  // bottom-left, top-left, top-right, bottom-right
  const eng::Vector3& at = rect.LocalPosition();
  return {corners[0].x + at.x, corners[0].y + at.y, corners[2].x + at.x, corners[2].y + at.y};
}

// Compares edges rather than anchors or positions, so two layouts that are described differently
// but cover the same area count as equal.
void ExpectEdges(const Edges& actual, const Edges& expected) {
  EXPECT_NEAR(actual.left, expected.left, 1e-3f);
  EXPECT_NEAR(actual.bottom, expected.bottom, 1e-3f);
  EXPECT_NEAR(actual.right, expected.right, 1e-3f);
  EXPECT_NEAR(actual.top, expected.top, 1e-3f);
}

// With the parent's centre at the origin, mirroring within it is a change of sign, which is what
// the expected edges below rely on.
class RectFlipTest : public ::testing::Test {
 protected:
  testing_support::FrameDriver driver;
  // A 400 × 200 parent centred on its origin: x runs from −200 to 200, y from −100 to 100.
  LayoutRect* parent = ui_test_tree::Centered(nullptr, "Parent", {0, 0}, {400, 200});
};

// Traced for the second case: the anchor is at 0.7 × 400 − 200 = 80 and the pivot at 80 − 15 = 65,
// so the edges are 50 and 110. Flipped, the anchor is at −80, the pivot at −65 and its fraction
// 0.75, which gives the edges −110 and −50.
TEST_F(RectFlipTest, AHorizontalFlipMirrorsTheRectangleAcrossItsParentsCentre) {
  struct Case {
    const char* name;
    Vector2 anchor_min, anchor_max, pivot, anchored, size_delta;
  };
  const Case cases[] = {
      {"point anchor at the left edge", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 10}, {80, 40}},
      {"point anchor in the right third, pivot off centre",
       {0.7f, 0.2f},
       {0.7f, 0.2f},
       {0.25f, 0.5f},
       {-15, 5},
       {60, 30}},
      {"stretched over the left half", {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {10, 0}, {-20, -10}},
      {"stretched over an off-centre span, pivot right",
       {0.1f, 0},
       {0.4f, 1},
       {1, 0},
       {-5, 3},
       {12, -6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutRect* child = ui_test_tree::Rect(parent->GetSceneObject(), "Child", c.anchor_min,
                                           c.anchor_max, c.pivot, c.anchored, c.size_delta);
    const Edges before = EdgesOf(*child);
    // The third argument keeps the rectangle where it is and the last one takes in the children;
    // both are off here.
    RectUtility::FlipLayoutOnAxis(*child, LayoutRect::Axis::Horizontal, false, false);
    // The old right edge becomes the new left one with its sign changed, and the other way round.
    // Without the swap left would be greater than right.
    ExpectEdges(EdgesOf(*child), {-before.right, before.bottom, -before.left, before.top});
    EXPECT_NEAR(child->Pivot().x, 1.0f - c.pivot.x, 1e-6f);
    EXPECT_NEAR(child->Pivot().y, c.pivot.y, 1e-6f);
    // The anchors trade places for the same reason: 0.1 to 0.4 becomes 0.6 to 0.9, with the
    // minimum still below the maximum.
    EXPECT_NEAR(child->AnchorMin().x, 1.0f - c.anchor_max.x, 1e-6f);
    EXPECT_NEAR(child->AnchorMax().x, 1.0f - c.anchor_min.x, 1e-6f);
    EXPECT_NEAR(child->AnchoredPosition().x, -c.anchored.x, 1e-6f);
    // The size delta is an amount of size and not a direction, so the flip leaves it alone.
    EXPECT_EQ(child->SizeDelta(), c.size_delta);
    // Twice is where it started.
    RectUtility::FlipLayoutOnAxis(*child, LayoutRect::Axis::Horizontal, false, false);
    ExpectEdges(EdgesOf(*child), before);
    eng::DestroyImmediate(child->GetSceneObject());
  }
}

TEST_F(RectFlipTest, AVerticalFlipMirrorsTopAndBottom) {
  LayoutRect* child = ui_test_tree::Rect(parent->GetSceneObject(), "Child", {0.2f, 0}, {0.2f, 0.3f},
                                         {0.5f, 0}, {5, 12}, {40, 10});
  // The anchors span 0.3 × 200 = 60, so the height is 60 + 10 = 70. The bottom is at −100 + 12 =
  // −88 and the top at −18, and the flip must bring them to 18 and 88.
  const Edges before = EdgesOf(*child);
  RectUtility::FlipLayoutOnAxis(*child, LayoutRect::Axis::Vertical, false, false);
  ExpectEdges(EdgesOf(*child), {before.left, -before.top, before.right, -before.bottom});
  EXPECT_NEAR(child->Pivot().y, 1.0f, 1e-6f);
  EXPECT_NEAR(child->AnchorMin().y, 0.7f, 1e-6f);
  EXPECT_NEAR(child->AnchorMax().y, 1.0f, 1e-6f);
}

// When the pivot moves and the edges stay, the anchored position has to change to make up for it.
// The point rectangle spans 100 to 150 around an anchor at 120: with pivot 0 its anchored x is
// −20, and with pivot 1 it has to be 150 − 120 = 30.
TEST_F(RectFlipTest, KeepingThePositionOnlyMovesThePivot) {
  LayoutRect* stretched = ui_test_tree::Rect(parent->GetSceneObject(), "Stretched", {0.1f, 0},
                                             {0.4f, 1}, {0.2f, 0.5f}, {7, 0}, {10, 0});
  LayoutRect* point = ui_test_tree::Rect(parent->GetSceneObject(), "Point", {0.8f, 0.5f},
                                         {0.8f, 0.5f}, {0, 0.5f}, {-20, 0}, {50, 20});
  for (LayoutRect* rect : {stretched, point}) {
    SCOPED_TRACE(rect->GetSceneObject()->Name());
    // The flip changes the rectangle in place, so edges, anchors and pivot are copied beforehand.
    const Edges before = EdgesOf(*rect);
    const Vector2 anchorMin = rect->AnchorMin();
    const Vector2 anchorMax = rect->AnchorMax();
    const float pivot = rect->Pivot().x;
    RectUtility::FlipLayoutOnAxis(*rect, LayoutRect::Axis::Horizontal, true, false);
    ExpectEdges(EdgesOf(*rect), before);
    EXPECT_NEAR(rect->Pivot().x, 1.0f - pivot, 1e-6f);
    EXPECT_EQ(rect->AnchorMin(), anchorMin);
    EXPECT_EQ(rect->AnchorMax(), anchorMax);
  }
}

TEST_F(RectFlipTest, OnlyTheRecursiveFormMirrorsTheChildren) {
  for (const bool recursive : {false, true}) {
    SCOPED_TRACE(recursive ? "recursive" : "alone");
    LayoutRect* panel = ui_test_tree::Rect(parent->GetSceneObject(), "Panel", {0, 0}, {0.5f, 1},
                                           {0.5f, 0.5f}, {0, 0}, {0, 0});
    LayoutRect* icon = ui_test_tree::Rect(panel->GetSceneObject(), "Icon", {0, 1}, {0, 1}, {0, 1},
                                          {10, -10}, {30, 30});
    // These edges are in the panel's space, where the icon spans −90 to −60, so moving the panel
    // alone does not change them.
    const Edges iconBefore = EdgesOf(*icon);
    RectUtility::FlipLayoutOnAxis(*panel, LayoutRect::Axis::Horizontal, false, recursive);
    // The panel now spans the right half; within it the icon keeps its corner, or takes the
    // mirrored one.
    ExpectEdges(EdgesOf(*panel), {0, -100, 200, 100});
    // Mirrored inside the panel, the icon spans 60 to 90 and is anchored to the top right corner
    // instead of the top left.
    if (recursive) {
      ExpectEdges(EdgesOf(*icon),
                  {-iconBefore.right, iconBefore.bottom, -iconBefore.left, iconBefore.top});
      EXPECT_EQ(icon->AnchorMin(), Vector2(1, 1));
    } else {
      // Without recursion the icon is carried along with the panel but keeps its place inside it.
      ExpectEdges(EdgesOf(*icon), iconBefore);
      EXPECT_EQ(icon->AnchorMin(), Vector2(0, 1));
    }
    // The next round needs a panel and an icon in their starting layout, so both are built again.
    eng::DestroyImmediate(panel->GetSceneObject());
  }
}

}  // namespace rect_flip_test
