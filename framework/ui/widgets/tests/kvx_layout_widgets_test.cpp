/*
 * Checks three widgets that size or fade themselves: a grid that divides its rect into equal
 * cells, a bar that covers a share of its parent frame, and a scrollbar that shows while a list
 * scrolls fast. The grid is driven by forcing a layout rebuild, the other two by stepping scene
 * frames of 1/32 s. Positions are compared through world corners, which are indexed from the
 * bottom left clockwise: 0 bottom left, 1 top left, 3 bottom right. The table tests build a new
 * scene for each row, so nothing carries over between rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/widgets/kvx_dynamic_grid_group_layout.h"
#include "framework/ui/widgets/kvx_fading_scrollbar.h"
#include "framework/ui/widgets/kvx_horizontal_fill.h"
#include "framework/ui/widgets/tests/widget_test_scene.h"

namespace {

using widget_test::Scene;
using Grid = KVX::KVXDynamicGridGroupLayout;

// One grid set-up with the counts, cell size and position of one child that must come out of it.
struct GridCase {
  std::string name;
  eng::Vector2 size;
  int children;
  // Row and column constraints; 0 leaves that direction to be worked out from the number of
  // children.
  int rows;
  int columns;
  eng::Vector2 spacing;
  eng::RectOffset padding;
  // The corner that child 0 takes; later children move away from it.
  Grid::Corner corner;
  int expectColumns;
  int expectRows;
  // Expected size of every cell, which the probed child must take over exactly.
  eng::Vector2 cell;
  // Child index and the column and row it must sit in.
  int probe;
  // Counted from the left, and the row from the top, whichever corner the grid starts in.
  int probeColumn;
  int probeRow;
};

TEST(KVXDynamicGridGroupLayoutTest, CellsFillTheGridAndChildrenGoToTheirCells) {
  const eng::RectOffset none;
  eng::RectOffset padded;
  padded.left = 10;
  padded.right = 20;
  padded.top = 5;
  padded.bottom = 15;
  // Cell widths round up: three columns in 300 with two gaps of 10 give 280 / 3 = 93.3, so 94.
  // Seven children in three columns need three rows, and child 6 opens the last one; starting at
  // the lower right mirrors its column 0 to 2 and its row 2 to 0. With only rows constrained,
  // children run down the columns: five in two rows make three columns, and child 4 is in column 4
  // / 2 = 2, row 0. Padding comes off first: (330 - 10 - 20) / 2 = 150 and (220 - 5 - 15) / 2 =
  // 100.
  const std::vector<GridCase> cases = {
      {"three columns",
       {300, 300},
       3,
       0,
       3,
       {10, 10},
       none,
       Grid::Corner::UpperLeft,
       3,
       1,
       {94, 300},
       2,
       2,
       0},
      {"seven children",
       {300, 300},
       7,
       0,
       3,
       {0, 0},
       none,
       Grid::Corner::UpperLeft,
       3,
       3,
       {100, 100},
       6,
       0,
       2},
      {"from lower right",
       {300, 300},
       7,
       0,
       3,
       {0, 0},
       none,
       Grid::Corner::LowerRight,
       3,
       3,
       {100, 100},
       6,
       2,
       0},
      {"upper right",
       {300, 300},
       7,
       0,
       3,
       {0, 0},
       none,
       Grid::Corner::UpperRight,
       3,
       3,
       {100, 100},
       0,
       2,
       0},
      {"lower left",
       {300, 300},
       7,
       0,
       3,
       {0, 0},
       none,
       Grid::Corner::LowerLeft,
       3,
       3,
       {100, 100},
       0,
       0,
       2},
      {"rows constrained",
       {300, 200},
       5,
       2,
       0,
       {0, 0},
       none,
       Grid::Corner::UpperLeft,
       3,
       2,
       {100, 100},
       1,
       0,
       1},
      {"rows constrained, last",
       {300, 200},
       5,
       2,
       0,
       {0, 0},
       none,
       Grid::Corner::UpperLeft,
       3,
       2,
       {100, 100},
       4,
       2,
       0},
      {"fewer children than columns",
       {300, 100},
       2,
       0,
       3,
       {0, 0},
       none,
       Grid::Corner::UpperLeft,
       2,
       1,
       {150, 100},
       1,
       1,
       0},
      {"padding",
       {330, 220},
       4,
       0,
       2,
       {0, 0},
       padded,
       Grid::Corner::UpperLeft,
       2,
       2,
       {150, 100},
       3,
       1,
       1},
      {"both constrained",
       {300, 300},
       4,
       2,
       2,
       {0, 0},
       none,
       Grid::Corner::UpperLeft,
       2,
       2,
       {150, 150},
       1,
       1,
       0},
  };
  for (const GridCase& c : cases) {
    Scene scene;
    eng::LayoutRect* own = scene.MakeRect("Grid", c.size);
    auto* grid = own->GetSceneObject()->AddComponent<Grid>();
    grid->m_rowConstraint = c.rows;
    grid->m_columnConstraint = c.columns;
    grid->SetSpacing(c.spacing);
    grid->SetPadding(c.padding);
    grid->SetStartCorner(c.corner);
    std::vector<eng::LayoutRect*> children;
    for (int i = 0; i < c.children; ++i) {
      // The 7 by 7 starting size matches no expected cell, so a child the layout skipped would be
      // noticed.
      children.push_back(scene.MakeRect("Cell" + std::to_string(i), {7, 7}, own->GetSceneObject()));
    }
    // Lays the grid out at once, so the checks need no frame.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(own);
    EXPECT_EQ(grid->GetNumColumns(), c.expectColumns) << c.name;
    EXPECT_EQ(grid->GetNumRows(), c.expectRows) << c.name;
    EXPECT_EQ(grid->CalculateCellSize(), c.cell) << c.name;
    const eng::LayoutRect& probe = *children[static_cast<size_t>(c.probe)];
    EXPECT_EQ(probe.Size(), c.cell) << c.name;
    // Distance of the child's top-left corner from the grid's top-left corner.
    const eng::Vector3 gridTopLeft = own->WorldCorners()[1];
    const eng::Vector3 childTopLeft = probe.WorldCorners()[1];
    const float x = childTopLeft.x - gridTopLeft.x;
    // World y grows upwards, so the subtraction is turned round to give a distance downwards.
    const float y = gridTopLeft.y - childTopLeft.y;
    // A step from one column to the next is a cell plus a gap. In the first case child 2 is at 0 +
    // (94 + 10) * 2 = 208.
    EXPECT_FLOAT_EQ(x, c.padding.left + (c.cell.x + c.spacing.x) * c.probeColumn) << c.name;
    EXPECT_FLOAT_EQ(y, c.padding.top + (c.cell.y + c.spacing.y) * c.probeRow) << c.name;
  }
}

// Neither 0 nor -1 counts as a constraint, so the grid has no way to choose its columns or rows.
TEST(KVXDynamicGridGroupLayoutTest, AGridWithoutAPositiveConstraintIsRefusedOnceAndLeftAlone) {
  Scene scene;
  eng::LayoutRect* own = scene.MakeRect("Grid", {300, 300});
  auto* grid = own->GetSceneObject()->AddComponent<Grid>();
  grid->m_columnConstraint = 0;
  grid->m_rowConstraint = -1;
  eng::LayoutRect* child = scene.MakeRect("Cell", {40, 30}, own->GetSceneObject());
  // An arbitrary position and size that must survive the layout, which shows that a refused grid
  // does not touch its children.
  child->SetAnchoredPosition({12, 34});
  eng::LayoutRebuilder::ForceRebuildLayoutImmediate(own);
  // The second rebuild meets the same bad constraints; the error count of 1 below shows that it is
  // not logged again.
  eng::LayoutRebuilder::ForceRebuildLayoutImmediate(own);
  EXPECT_EQ(child->Size(), eng::Vector2(40, 30));
  EXPECT_EQ(child->AnchoredPosition(), eng::Vector2(12, 34));
  EXPECT_EQ(grid->GetNumColumns(), 0);
  EXPECT_EQ(grid->GetNumRows(), 0);
  EXPECT_EQ(grid->CalculateCellWidth(), 0);
  EXPECT_EQ(grid->maxNumElements(), -1);
  EXPECT_EQ(scene.log.Count(eng::LogLevel::Error), 1u);
  EXPECT_TRUE(
      scene.log.Contains(eng::LogLevel::Error, "needs a positive row or column constraint"));
}

TEST(KVXDynamicGridGroupLayoutTest, ReportsTheWidestLineAsItsSize) {
  Scene scene;
  eng::LayoutRect* own = scene.MakeRect("Grid", {300, 300});
  auto* grid = own->GetSceneObject()->AddComponent<Grid>();
  grid->m_columnConstraint = 2;
  grid->m_rowConstraint = 3;
  grid->SetSpacing({10, 4});
  // With both constraints positive the capacity is their product, 2 * 3. The refused grid in the
  // test above answers -1 instead.
  EXPECT_EQ(grid->maxNumElements(), 6);
  // Three children are a row of two for the width and a column of three for the height, so the two
  // sums do not come from a single 2 by 2 arrangement.
  for (int i = 0; i < 3; ++i) {
    eng::LayoutRect* child =
        scene.MakeRect("Cell" + std::to_string(i), {1, 1}, own->GetSceneObject());
    child->GetSceneObject()->AddComponent<eng::Image>();  // no sprite: preferred size 0
  }
  grid->CalculateLayoutInputHorizontal();
  grid->CalculateLayoutInputVertical();
  // Two children in the widest row: 0 + 10 + 0 + 10, less one spacing.
  EXPECT_FLOAT_EQ(grid->PreferredWidth(), 10.0f);
  // Three children in the column: 0 + 4 + 0 + 4 + 0 + 4, less one spacing.
  EXPECT_FLOAT_EQ(grid->PreferredHeight(), 8.0f);
}

struct FillCase {
  std::string name;
  float fill;
  // Width at fill 0. The rest of the frame is shared out in proportion to the fill.
  float minimumWidth;
  // Left and right padding together; the test splits it between the two sides.
  int horizontalPadding;
  bool displayIfZero;
  KVX::KVXHorizontalFillDirection direction;
  // Whether the image must be enabled. When it is false the width below is not checked.
  bool shown;
  float width;
  // The amount read back, which is held between 0 and 1.
  float storedFill;
};

TEST(KVXHorizontalFillTest, TheBarFillsItsShareOfTheFrame) {
  using D = KVX::KVXHorizontalFillDirection;
  // The width runs from the minimum to the full frame of 200: half gives 20 + 0.5 * (200 - 20) =
  // 110, and a quarter without a minimum gives 0.25 * 200 = 50. Amounts outside 0 to 1 are
  // clamped, so 1.5 acts as full and -0.5 as empty. An empty bar is hidden in the plain case, but
  // displayIfZero or a horizontal padding of 4 keeps it visible at its minimum of 20.
  const std::vector<FillCase> cases = {
      {"half", 0.5f, 20, 0, false, D::LeftToRight, true, 110, 0.5f},
      {"full", 1.0f, 20, 0, false, D::LeftToRight, true, 200, 1.0f},
      {"over", 1.5f, 20, 0, false, D::RightToLeft, true, 200, 1.0f},
      {"under", -0.5f, 20, 0, false, D::LeftToRight, false, 0, 0.0f},
      {"empty shown", 0.0f, 20, 0, true, D::LeftToRight, true, 20, 0.0f},
      {"empty padded", 0.0f, 20, 4, false, D::LeftToRight, true, 20, 0.0f},
      {"quarter from the right", 0.25f, 0, 0, false, D::RightToLeft, true, 50, 0.25f},
  };
  for (const FillCase& c : cases) {
    Scene scene;
    eng::LayoutRect* frame = scene.MakeRect("Frame", {200, 40});
    eng::LayoutRect* bar = scene.MakeRect("Bar", {10, 10}, frame->GetSceneObject());
    auto* image = bar->GetSceneObject()->AddComponent<eng::Image>();
    auto* fill = bar->GetSceneObject()->AddComponent<KVX::KVXHorizontalFill>();
    fill->minimumWidth = c.minimumWidth;
    fill->displayIfZero = c.displayIfZero;
    fill->fillDirection = c.direction;
    fill->padding.left = c.horizontalPadding / 2;
    // Taking the remainder keeps the total right for an odd padding, with the extra unit on the
    // right.
    fill->padding.right = c.horizontalPadding - c.horizontalPadding / 2;
    fill->padding.top = 3;
    fill->padding.bottom = 5;
    // No case uses 0.3, so the next call is a real change in each of them, whatever amount the
    // component starts with.
    fill->SetFillAmount(0.3f);
    fill->SetFillAmount(c.fill);
    scene.Frame();
    EXPECT_FLOAT_EQ(fill->FillAmount(), c.storedFill) << c.name;
    EXPECT_EQ(image->Enabled(), c.shown) << c.name;
    if (!c.shown) continue;
    EXPECT_FLOAT_EQ(bar->Size().x, c.width) << c.name;
    EXPECT_FLOAT_EQ(bar->Size().y, 32.0f) << c.name;  // the frame less the vertical padding
    const eng::Vector3 frameBottomLeft = frame->WorldCorners()[0];
    const eng::Vector3 frameBottomRight = frame->WorldCorners()[3];
    if (c.direction == D::LeftToRight) {
      EXPECT_FLOAT_EQ(bar->WorldCorners()[0].x - frameBottomLeft.x,
                      static_cast<float>(fill->padding.left))
          << c.name;
    } else {
      // Both right-to-left cases have no horizontal padding, so this requires the right edges of
      // bar and frame to meet.
      EXPECT_FLOAT_EQ(frameBottomRight.x - bar->WorldCorners()[3].x,
                      -static_cast<float>(fill->padding.left))
          << c.name;
    }
    // The bottom padding of 5 lifts the bar; together with 3 at the top it leaves 40 - 8 = 32 of
    // height.
    EXPECT_FLOAT_EQ(bar->WorldCorners()[0].y - frameBottomLeft.y, 5.0f) << c.name;
  }
}

TEST(KVXHorizontalFillTest, TheBarFollowsItsFrameWhenTheFrameIsResized) {
  Scene scene;
  eng::LayoutRect* frame = scene.MakeRect("Frame", {200, 40});
  eng::LayoutRect* bar = scene.MakeRect("Bar", {10, 10}, frame->GetSceneObject());
  bar->GetSceneObject()->AddComponent<eng::Image>();
  auto* fill = bar->GetSceneObject()->AddComponent<KVX::KVXHorizontalFill>();
  fill->SetFillAmount(0.5f);
  scene.Frame();
  ASSERT_FLOAT_EQ(bar->Size().x, 100.0f);
  // The fill amount is not set again after this. The bar has to notice the new frame size by
  // itself during the next frame: 0.5 * 400 = 200.
  frame->SetSizeDelta({400, 60});
  scene.Frame();
  EXPECT_FLOAT_EQ(bar->Size().x, 200.0f);
  EXPECT_FLOAT_EQ(bar->Size().y, 60.0f);
  // Moved into another frame: that one is the frame from then on.
  eng::LayoutRect* other = scene.MakeRect("Other", {100, 20});
  bar->GetSceneObject()->SetParent(other->GetSceneObject(), false);
  scene.Frame();
  // Half of the new parent's width of 100, not of the old frame's 400.
  EXPECT_FLOAT_EQ(bar->Size().x, 50.0f);
}

TEST(KVXFadingScrollbarTest, FadesInWhileScrollingAndOutAfterTheWait) {
  Scene scene;
  eng::SceneObject* area = eng::SceneObject::Create("List", scene.canvas);
  area->AddComponent<eng::LayoutRect>();
  auto* scroll = area->AddComponent<eng::ScrollView>();
  eng::SceneObject* barObject = eng::SceneObject::Create("Bar", scene.canvas);
  // Kept inactive until the fields are set, so that the scrollbar finds its scroll area and image
  // when it is enabled.
  barObject->SetActive(false);
  auto* image = barObject->AddComponent<eng::Image>();
  auto* bar = barObject->AddComponent<KVX::KVXFadingScrollbar>();
  bar->targetScrollingArea = scroll;
  bar->targetImage = image;
  bar->colorVisible = eng::Color(0.2f, 0.4f, 0.6f, 1.0f);
  barObject->SetActive(true);
  // Enabling applies the visible colour with alpha 0, so the bar starts out invisible but
  // correctly tinted.
  EXPECT_EQ(image->GetColor(), eng::Color(0.2f, 0.4f, 0.6f, 0.0f));

  // A slow move does not show it.
  scroll->SetVelocity({0.5f, 0.5f});
  scroll->OnValueChanged().Invoke({0, 0.5f});
  scene.Advance(0.25f);
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);

  // Fast scrolling for 0.5 s: full alpha after about 1/3 s.
  scroll->SetVelocity({0, 300});
  int framesToFull = -1;
  for (int frame = 1; frame <= 16; ++frame) {
    // The event is raised before each frame, so the wait before fading out keeps starting over
    // during the loop.
    scroll->OnValueChanged().Invoke({0, 0.4f});
    scene.Frame();
    if (framesToFull < 0 && image->GetColor().a >= 1.0f) framesToFull = frame;
  }
  // Each frame adds 3 / 32 of alpha: ten frames reach 0.9375 and the eleventh passes 1, where the
  // value is capped. The remaining five frames hold it there.
  EXPECT_EQ(framesToFull, 11);  // 1/3 s at 3 alpha per second, in 1/32 s frames
  EXPECT_EQ(bar->curState(), KVX::KVXFadingScrollbar::State::Showing);
  // The fade changes alpha alone; the other channels stay as set.
  EXPECT_EQ(image->GetColor().r, 0.2f);

  // The last fast scroll: still full for 0.5 s, then about 1 s down to 0.
  scroll->SetVelocity({0, 0});
  // 14 frames, which with the one already counted make 15 of the 16 frames in the 0.5 s wait, so
  // the bar is still at full alpha.
  scene.Advance(0.4375f);  // the last scroll's frame counted 1/32 s of the wait already
  EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
  // Two more frames take it past the wait and into the fade.
  scene.Advance(0.0625f);
  EXPECT_EQ(bar->curState(), KVX::KVXFadingScrollbar::State::Hiding);
  EXPECT_LT(image->GetColor().a, 1.0f);
  // 28 frames of fading are not yet the full 32 that a fall of 1 alpha per second takes, even with
  // the fading done in the step before. The four frames after them are enough to finish it.
  scene.Advance(0.875f);
  EXPECT_GT(image->GetColor().a, 0.0f);
  scene.Advance(0.125f);
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);

  // Disabled, it stops listening.
  bar->SetEnabled(false);
  scroll->SetVelocity({0, 300});
  scroll->OnValueChanged().Invoke({0, 0.1f});
  // Hiding is also the state of a bar that has faded out completely, so staying in it means that
  // the fast scroll was not heard.
  EXPECT_EQ(bar->curState(), KVX::KVXFadingScrollbar::State::Hiding);
}

// A scroll listener that destroys the bar as the list scrolls past its end.
TEST(KVXFadingScrollbarTest, AnotherListenerMayDestroyTheBarDuringTheScroll) {
  Scene scene;
  eng::SceneObject* area = eng::SceneObject::Create("List", scene.canvas);
  area->AddComponent<eng::LayoutRect>();
  auto* scroll = area->AddComponent<eng::ScrollView>();
  eng::SceneObject* barObject = eng::SceneObject::Create("Bar", scene.canvas);
  barObject->SetActive(false);
  auto* bar = barObject->AddComponent<KVX::KVXFadingScrollbar>();
  bar->targetScrollingArea = scroll;
  barObject->SetActive(true);
  // Turns false once the object is destroyed, where a raw pointer would simply dangle.
  eng::ObjPtr<eng::SceneObject> alive(barObject);
  // Added after the bar was activated, so the bar is already set up when this listener destroys it
  // in the middle of the event.
  scroll->OnValueChanged().AddListener(
      rt::Delegate<void(eng::Vector2)>([&](eng::Vector2) { eng::DestroyImmediate(alive.Get()); }));
  scroll->SetVelocity({0, 300});
  scroll->OnValueChanged().Invoke({0, 0.5f});
  // The second event comes with the bar gone, and the frames after it would reveal anything still
  // trying to update it.
  scroll->OnValueChanged().Invoke({0, 0.6f});
  scene.Frames(2);
  EXPECT_FALSE(alive);
}

}  // namespace
