// Converting rectangles and points between layout rectangles, snapping a scroll view's
// content to a child, and an element kept over its canvas.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/platform/screen.h"
#include "engine/runtime/exception.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/ui/resolution_manager.h"
#include "foundation/util/extension_layout.h"
#include "testing/frame_driver.h"

namespace {

namespace Ext = Corvel::Util::Extension;
using Corvel::Util::PivotPresets;

class LayoutConversionsTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Screen::SetSize(1080, 1920); }
  static eng::LayoutRect* Rect(const char* name, eng::Vector2 size,
                               eng::SceneObject* parent = nullptr) {
    auto* rect = eng::SceneObject::Create(name, parent)->AddComponent<eng::LayoutRect>();
    rect->SetSizeDelta(size);
    return rect;
  }
  static void ExpectRect(const eng::Rect& actual, const eng::Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
  }
  testing_support::FrameDriver driver_;
};

// The source lies at world (100, 200) scaled by 2, so the local rectangle (10, 20, 30, 40)
// runs from world (120, 240) to (180, 320).
TEST_F(LayoutConversionsTest, SwitchRectTransformCarriesBothCornersThroughWorldSpace) {
  eng::LayoutRect* src = Rect("Source", {100, 100});
  src->SetPosition({100, 200, 0});
  src->SetLocalScale({2, 2, 1});
  struct Case {
    const char* name;
    eng::Vector3 position;
    eng::Vector3 scale;
    float rotationZ;
    eng::Rect expected;
  };
  const Case cases[] = {
      {"moved and halved", {300, 100, 0}, {0.5f, 0.5f, 1}, 0, {-360, 280, 120, 160}},
      {"at the origin", {0, 0, 0}, {1, 1, 1}, 0, {120, 240, 60, 80}},
      // Turned a quarter to the left: world (x, y) is local (y, −x).
      {"turned", {0, 0, 0}, {1, 1, 1}, 90, {240, -120, 80, -60}},
      {"the source itself", {100, 200, 0}, {2, 2, 1}, 0, {10, 20, 30, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::LayoutRect* dst = Rect("Destination", {50, 50});
    dst->SetPosition(c.position);
    dst->SetLocalScale(c.scale);
    dst->SetLocalRotation(eng::Quaternion::Euler({0, 0, c.rotationZ}));
    ExpectRect(Ext::SwitchRectTransform(eng::Rect(10, 20, 30, 40), src, dst), c.expected);
    eng::DestroyImmediate(dst->GetSceneObject());
  }
  ExpectRect(Ext::SwitchRectTransform(eng::Rect(0, 0, 0, 0), src, src), {0, 0, 0, 0});
  EXPECT_THROW(Ext::SwitchRectTransform(eng::Rect(10, 20, 30, 40), nullptr, src),
               rt::NullReferenceException);
  EXPECT_THROW(Ext::SwitchRectTransform(eng::Rect(10, 20, 30, 40), src, nullptr),
               rt::NullReferenceException);
}

// The root is 400 × 200 with its pivot at (0.25, 0.5): its rectangle runs from (−100, −100)
// to (300, 100) in its own space.
TEST_F(LayoutConversionsTest,
       AnchoredPositionByLocalPositionPlacesAnElementAnchoredAtThePresetPoint) {
  eng::LayoutRect* root = Rect("Root", {400, 200});
  root->SetPivot({0.25f, 0.5f});
  struct Case {
    PivotPresets preset;
    eng::Vector2 anchor;  // the preset's point
    eng::Vector2 expected;
  };
  const eng::Vector2 target{150, 50};
  const Case cases[] = {
      {PivotPresets::TopLeft, {0, 1}, {250, -50}},
      {PivotPresets::TopCenter, {0.5f, 1}, {50, -50}},
      {PivotPresets::MiddleCenter, {0.5f, 0.5f}, {50, 50}},
      {PivotPresets::MiddleRight, {1, 0.5f}, {-150, 50}},
      {PivotPresets::BottomRight, {1, 0}, {-150, 150}},
      {PivotPresets::BottomCenter, {0.5f, 0}, {50, 150}},
      {static_cast<PivotPresets>(9), {0, 0}, {250, 150}},  // not a preset: the point (0, 0)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.preset));
    const eng::Vector2 anchored = Ext::GetAnchoredPositionByLocalPosition(root, c.preset, target);
    EXPECT_EQ(anchored, c.expected);
    // An element anchored at that point with this anchored position sits at the target.
    eng::LayoutRect* marker = Rect("Marker", {10, 10}, root->GetSceneObject());
    marker->SetLayout(c.anchor, c.anchor, {0.5f, 0.5f}, anchored, {10, 10});
    EXPECT_EQ(eng::Vector2(marker->LocalPosition().x, marker->LocalPosition().y), target);
    eng::DestroyImmediate(marker->GetSceneObject());
  }
  EXPECT_THROW(Ext::GetAnchoredPositionByLocalPosition(nullptr, PivotPresets::TopLeft, target),
               rt::NullReferenceException);
}

// A 400 × 500 view at the origin; its content (400 × 2000, anchored and pivoted at the top
// left) holds a row 100 high placed 1000 below the content's top.
class SnapToTest : public LayoutConversionsTest {
 protected:
  void SetUp() override {
    LayoutConversionsTest::SetUp();
    eng::LayoutRect* view = Rect("View", {400, 500});
    scroll_ = view->GetSceneObject()->AddComponent<eng::ScrollView>();
    content_ = Rect("Content", {400, 2000}, view->GetSceneObject());
    content_->SetLayout({0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 2000});
    scroll_->SetContent(content_);
    scroll_->SetEnabled(false);  // the test moves the content alone
    row_ = Rect("Row", {400, 100}, content_->GetSceneObject());
    row_->SetLayout({0, 1}, {0, 1}, {0, 1}, {0, -1000}, {400, 100});
  }
  eng::ScrollView* scroll_ = nullptr;
  eng::LayoutRect* content_ = nullptr;
  eng::LayoutRect* row_ = nullptr;
};

TEST_F(SnapToTest, TheChildComesToTheContentsPlaceOnTheAxesThatScroll) {
  struct Case {
    const char* name;
    bool horizontal, vertical;
    eng::Vector2 rowAt;  // the row's anchored position in the content
    eng::Vector2 start;  // the content's anchored position before
    eng::Vector2 expected;
  };
  const Case cases[] = {
      // The row's top left moves to the view's top left, (−200, 250).
      {"both axes", true, true, {100, -1000}, {0, 300}, {-100, 1000}},
      // The axis that does not scroll keeps its anchored position.
      {"vertical only", false, true, {100, -1000}, {30, 300}, {30, 1000}},
      {"horizontal only", true, false, {100, -1000}, {30, 300}, {-100, 300}},
      {"neither", false, false, {100, -1000}, {30, 300}, {30, 300}},
      {"already in place", true, true, {0, 0}, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scroll_->SetHorizontal(c.horizontal);
    scroll_->SetVertical(c.vertical);
    row_->SetAnchoredPosition(c.rowAt);
    content_->SetAnchoredPosition(c.start);
    Ext::SnapTo(scroll_, row_);
    EXPECT_EQ(content_->AnchoredPosition(), c.expected);
    if (c.horizontal && c.vertical) {
      const eng::Vector3 topLeft = row_->WorldCorners()[1];
      EXPECT_EQ(eng::Vector2(topLeft.x, topLeft.y), eng::Vector2(-200, 250));
    }
  }
}

TEST_F(SnapToTest, AMissingViewContentOrChildIsAnErrorAndMovesNothing) {
  content_->SetAnchoredPosition({0, 300});
  EXPECT_THROW(Ext::SnapTo(nullptr, row_), rt::NullReferenceException);
  EXPECT_THROW(Ext::SnapTo(scroll_, nullptr), rt::NullReferenceException);
  scroll_->SetContent(nullptr);
  EXPECT_THROW(Ext::SnapTo(scroll_, row_), rt::NullReferenceException);
  EXPECT_EQ(content_->AnchoredPosition(), eng::Vector2(0, 300));
}

// A screen canvas (1080 × 1920, centred at world (540, 960)) and an element 100 × 100
// inside it.
class StrechImageTest : public LayoutConversionsTest {
 protected:
  eng::LayoutRect* Canvas(const char* name) {
    eng::LayoutRect* rect = Rect(name, {1080, 1920});
    rect->GetSceneObject()->AddComponent<eng::Canvas>();
    eng::Canvas::ForceUpdateCanvases();
    return rect;
  }
  static eng::LayoutRect* Stretched(eng::LayoutRect* canvas) {
    eng::LayoutRect* element = Rect("Background", {100, 100}, canvas->GetSceneObject());
    element->SetAnchoredPosition({30, 40});
    element->GetSceneObject()->AddComponent<StrechImage>();
    return element;
  }
  static void ExpectOver(eng::LayoutRect* element, eng::LayoutRect* canvas) {
    EXPECT_EQ(element->Position(), canvas->Position());
    EXPECT_EQ(element->SizeDelta(), canvas->SizeDelta());
  }
};

TEST_F(StrechImageTest, AMovedElementReturnsOverItsCanvasAndTheChangedFlagIsCleared) {
  eng::LayoutRect* canvas = Canvas("Canvas");
  eng::LayoutRect* element = Stretched(canvas);
  ASSERT_TRUE(element->HasChanged());
  driver_.Tick();
  ExpectOver(element, canvas);
  EXPECT_FALSE(element->HasChanged());

  element->SetAnchoredPosition({-70, 15});
  element->SetSizeDelta({10, 10});
  driver_.Tick();
  ExpectOver(element, canvas);
  EXPECT_FALSE(element->HasChanged());

  // The screen growing resizes and moves the canvas, which carries the element along.
  eng::Screen::SetSize(1080, 2400);
  driver_.Tick(2);
  EXPECT_EQ(canvas->SizeDelta(), eng::Vector2(1080, 2400));
  ExpectOver(element, canvas);
}

TEST_F(StrechImageTest, FramesWhereNothingMovedTheElementLeaveItAlone) {
  // Two elements over two canvases: neither one's work may count as a move of the other.
  eng::LayoutRect* first = Stretched(Canvas("First"));
  eng::LayoutRect* second = Stretched(Canvas("Second"));
  driver_.Tick(2);
  const uint64_t settled = eng::LayoutRect::ChangeCount();
  driver_.Tick(3);
  EXPECT_EQ(eng::LayoutRect::ChangeCount(), settled);  // nothing laid out again
  EXPECT_FALSE(first->HasChanged());
  EXPECT_FALSE(second->HasChanged());

  // Moved, but the move was already taken note of (the flag cleared): it stays.
  first->SetAnchoredPosition({-70, 15});
  first->SetHasChanged(false);
  const eng::Vector3 moved = first->Position();
  driver_.Tick();
  EXPECT_EQ(first->Position(), moved);
}

}  // namespace
