/*
 * Checks where the vertical, horizontal and grid layout groups put the children of one 300 × 400
 * panel, and when they do it. A typical test adds a group to the panel, creates children under it,
 * lays them out and compares the measured spans with sums worked out by hand. Layout is run in
 * three ways: at once by ForceRebuildLayoutImmediate, at the end of a frame through driver.Tick,
 * or at once by RebuildForOneFrame, which also switches the group on for that frame. Spans have to
 * be read after one of these has run.
 */
#include "engine/ui/layout_group.h"

#include <gtest/gtest.h>

#include "engine/text/label.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "testing/frame_driver.h"

namespace {

using eng::LayoutRect;
using eng::Vector2;

// Top edge and height of a child, measured from the parent's top edge downwards.
struct Span {
  float from_top;
  float size;
};

// The child's rect is relative to its own pivot, so its local position is added to bring the top
// edge into the parent's space. In the 400 high panel, whose top is at 200, a child 100 high with
// its centre at 140 has its top at 190, which gives from_top 10. A scale or rotation of the child
// is not taken into account.
Span VerticalSpan(const LayoutRect& parent, const LayoutRect& child) {
  eng::Rect r = child.GetRect();
  float top = child.LocalPosition().y + r.YMax();
  return {parent.GetRect().YMax() - top, r.height};
}

// Uses the same struct for the other axis: from_top holds the distance from the parent's left edge
// to the child's left edge, and size holds the width.
Span HorizontalSpan(const LayoutRect& parent, const LayoutRect& child) {
  eng::Rect r = child.GetRect();
  return {child.LocalPosition().x + r.XMin() - parent.GetRect().XMin(), r.width};
}

// Members are built in the order they are declared, so the frame driver exists before the panel's
// object is created.
class LayoutGroupTest : public ::testing::Test {
 protected:
  // Adds a new element on every call instead of finding one already there, so a caller that sets
  // several values has to keep the pointer.
  eng::LayoutElement* Element(LayoutRect* rect) {
    return rect->GetSceneObject()->AddComponent<eng::LayoutElement>();
  }

  testing_support::FrameDriver driver;
  LayoutRect* panel = ui_test_tree::Centered(nullptr, "Panel", {0, 0}, {300, 400});
};

TEST_F(LayoutGroupTest, VerticalGroupSharesTheSurplusByFlexibleSize) {
  auto* group = panel->GetSceneObject()->AddComponent<eng::VerticalLayoutGroup>();
  group->SetPadding({10, 10, 10, 10});
  group->SetSpacing(5);
  // Leaves the surplus to the child with a flexible height; the other two must stay at their
  // preferred 100 and 30.
  group->SetChildForceExpandHeight(false);
  const float preferred[] = {100, 50, 30};
  LayoutRect* children[3];
  for (int i = 0; i < 3; ++i) {
    children[i] = ui_test_tree::Centered(panel->GetSceneObject(), "Child" + std::to_string(i),
                                         {0, 0}, {10, 10});
    Element(children[i])->SetPreferredHeight(preferred[i]);
  }
  Element(children[1]);  // a second element on the same object must not hide the first
  // The expected 240 needs both the preferred 50 and this flexible 1 to count, whichever of the
  // two elements holds each value.
  children[1]->GetSceneObject()->GetComponent<eng::LayoutElement>()->SetFlexibleHeight(1);
  eng::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);

  // Preferred total 10 + 100 + 5 + 50 + 5 + 30 + 10 = 210; the 190 left over all goes to the
  // one flexible child.
  const Span expected[] = {{10, 100}, {115, 240}, {360, 30}};
  // Child 1 starts at 10 + 100 + 5 = 115 and takes 50 + 190 = 240. Child 2 then starts at 115 +
  // 240 + 5 = 360 and ends at 390, where the bottom padding begins.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Span span = VerticalSpan(*panel, *children[i]);
    EXPECT_NEAR(span.from_top, expected[i].from_top, 1e-3f);
    EXPECT_NEAR(span.size, expected[i].size, 1e-3f);
    // Across the axis each child fills the width less padding (force expand width is on).
    Span across = HorizontalSpan(*panel, *children[i]);
    EXPECT_NEAR(across.from_top, 10, 1e-3f);
    EXPECT_NEAR(across.size, 280, 1e-3f);
  }
  // The preferred height comes from content, spacing and padding, not from the 400 the panel
  // really has.
  EXPECT_FLOAT_EQ(group->PreferredHeight(), 210);
}

TEST_F(LayoutGroupTest, HorizontalGroupShrinksTowardsMinimumsWhenShort) {
  auto* group = panel->GetSceneObject()->AddComponent<eng::HorizontalLayoutGroup>();
  group->SetChildForceExpandWidth(false);
  LayoutRect* a = ui_test_tree::Centered(panel->GetSceneObject(), "A", {0, 0}, {10, 10});
  LayoutRect* b = ui_test_tree::Centered(panel->GetSceneObject(), "B", {0, 0}, {10, 10});
  eng::LayoutElement* ea = Element(a);
  ea->SetMinWidth(100);
  ea->SetPreferredWidth(200);
  eng::LayoutElement* eb = Element(b);
  eb->SetMinWidth(50);
  eb->SetPreferredWidth(350);
  eng::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  // 300 wide: between the minimums (150) and the preferreds (550), 150 / 400 of the way.
  EXPECT_NEAR(HorizontalSpan(*panel, *a).size, 137.5f, 1e-3f);
  // The share is (300 − 150) / (550 − 150) = 0.375, so A gets 100 + 0.375 × 100 = 137.5 and B gets
  // 50 + 0.375 × 300 = 162.5. Together they fill the 300 exactly.
  EXPECT_NEAR(HorizontalSpan(*panel, *b).size, 162.5f, 1e-3f);
  // B starts where A ends, as no spacing or padding was set.
  EXPECT_NEAR(HorizontalSpan(*panel, *b).from_top, 137.5f, 1e-3f);
}

TEST_F(LayoutGroupTest, AlignmentPlacesARowThatDoesNotFill) {
  auto* group = panel->GetSceneObject()->AddComponent<eng::HorizontalLayoutGroup>();
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  // With size control off the children keep the 50 × 20 and 70 × 40 they were created with, and
  // the group only places them.
  group->SetChildControlWidth(false);
  group->SetChildControlHeight(false);
  group->SetChildAlignment(eng::TextAnchor::LowerRight);
  LayoutRect* a = ui_test_tree::Centered(panel->GetSceneObject(), "A", {0, 0}, {50, 20});
  LayoutRect* b = ui_test_tree::Centered(panel->GetSceneObject(), "B", {0, 0}, {70, 40});
  eng::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  // The row is 50 + 70 = 120 wide, so aligning it to the right starts it at 300 − 120 = 180. Down
  // the other axis each child is aligned by its own height: A, 20 high, starts at 400 − 20 = 380.
  EXPECT_NEAR(HorizontalSpan(*panel, *a).from_top, 180, 1e-3f);
  EXPECT_NEAR(HorizontalSpan(*panel, *b).from_top, 230, 1e-3f);
  EXPECT_NEAR(VerticalSpan(*panel, *a).from_top, 380, 1e-3f);
  EXPECT_NEAR(VerticalSpan(*panel, *b).size, 40, 1e-3f);
}

TEST_F(LayoutGroupTest, GridWithAFixedColumnCountFillsRowsInOrder) {
  auto* grid = panel->GetSceneObject()->AddComponent<eng::GridLayoutGroup>();
  grid->SetConstraint(eng::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(3);
  grid->SetCellSize({80, 60});
  grid->SetSpacing({10, 5});
  std::vector<LayoutRect*> cells;
  for (int i = 0; i < 7; ++i)
    cells.push_back(ui_test_tree::Centered(panel->GetSceneObject(), "Cell", {0, 0}, {1, 1}));
  eng::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  // Three columns need 3 × 80 + 2 × 10 = 260 of the 300 available, and the seventh cell opens a
  // third row.
  EXPECT_EQ(grid->ColumnCount(), 3);
  EXPECT_EQ(grid->RowCount(), 3);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    // The step is the cell size plus the spacing, 80 + 10 across and 60 + 5 down. Cell 5 is in
    // column 2 of row 1, so it starts at 180 and 65.
    EXPECT_NEAR(HorizontalSpan(*panel, *cells[i]).from_top, (i % 3) * 90.0f, 1e-3f);
    EXPECT_NEAR(VerticalSpan(*panel, *cells[i]).from_top, (i / 3) * 65.0f, 1e-3f);
    // The grid's cell size replaces the 1 × 1 each cell was created with.
    EXPECT_NEAR(cells[i]->Size().x, 80, 1e-3f);
  }
  EXPECT_FLOAT_EQ(grid->PreferredHeight(), 3 * 60 + 2 * 5);
}

TEST_F(LayoutGroupTest, FitterSizesAGroupToItsContentAtTheEndOfTheFrame) {
  auto* group = panel->GetSceneObject()->AddComponent<eng::VerticalLayoutGroup>();
  group->SetSpacing(10);
  // The fitter sits on the same object as the group, so the height it gives the panel is the
  // group's own preferred height.
  auto* fitter = panel->GetSceneObject()->AddComponent<eng::ContentSizeFitter>();
  fitter->SetVerticalFit(eng::ContentSizeFitter::FitMode::PreferredSize);
  LayoutRect* a = ui_test_tree::Centered(panel->GetSceneObject(), "A", {0, 0}, {10, 10});
  Element(a)->SetPreferredHeight(40);
  // A label answers with its text's height at the width the group gives it.
  LayoutRect* b = ui_test_tree::Centered(panel->GetSceneObject(), "B", {0, 0}, {10, 10});
  auto* label = b->GetSceneObject()->AddComponent<eng::Label>();
  label->SetFontSize(20);
  label->SetText("one line");
  driver.Tick();
  EXPECT_FLOAT_EQ(panel->Size().y, 40 + 10 + 24);
  // 300 wide holds 30 characters of 10 at size 20: 45 characters take two lines.
  label->SetText("aaaaaaaaaaaaaaaaaaaa bbbbbbbbbbbbbbbbbbbbbbbb");
  EXPECT_FLOAT_EQ(panel->Size().y, 74);  // nothing moves before the frame ends
  driver.Tick();
  // The 20 + 1 + 24 characters pass the limit of 30 but neither word does alone, so the break
  // falls at the space. Two lines of 24 give 48.
  EXPECT_FLOAT_EQ(panel->Size().y, 40 + 10 + 48);
  // The count is compared with its own earlier value, since the layouts above have already raised
  // it.
  int passes = eng::LayoutRebuilder::RebuildCount();
  driver.Tick(3);
  EXPECT_EQ(eng::LayoutRebuilder::RebuildCount(), passes)
      << "an unchanged tree is not laid out again";
}

TEST_F(LayoutGroupTest, IgnoredAndInactiveChildrenAreLeftOut) {
  auto* group = panel->GetSceneObject()->AddComponent<eng::VerticalLayoutGroup>();
  group->SetChildForceExpandHeight(false);
  LayoutRect* a = ui_test_tree::Centered(panel->GetSceneObject(), "A", {0, 0}, {10, 10});
  LayoutRect* ignored =
      ui_test_tree::Centered(panel->GetSceneObject(), "Ignored", {7, 7}, {10, 10});
  LayoutRect* hidden = ui_test_tree::Centered(panel->GetSceneObject(), "Hidden", {0, 0}, {10, 10});
  LayoutRect* b = ui_test_tree::Centered(panel->GetSceneObject(), "B", {0, 0}, {10, 10});
  for (LayoutRect* r : {a, hidden, b}) Element(r)->SetPreferredHeight(50);
  Element(ignored)->SetIgnoreLayout(true);
  hidden->GetSceneObject()->SetActive(false);
  driver.Tick();
  // Only A's 50 lies above B. The ignored and the hidden child come between them in child order
  // but take no room.
  EXPECT_NEAR(VerticalSpan(*panel, *b).from_top, 50, 1e-3f);
  EXPECT_EQ(ignored->AnchoredPosition(), Vector2(7, 7));
  // Activation is the only change before the next tick, so it must itself bring about the layout
  // that moves B to 50 + 50.
  hidden->GetSceneObject()->SetActive(true);
  driver.Tick();
  EXPECT_NEAR(VerticalSpan(*panel, *b).from_top, 100, 1e-3f);
}

// A group switched on for one frame places its children at once, is off again after the
// frame, and stays off when the group goes first; one on an inactive object stays enabled.
TEST_F(LayoutGroupTest, AGroupOnForOneFramePlacesAtOnceAndIsOffAfterTheFrame) {
  auto* group = panel->GetSceneObject()->AddComponent<eng::VerticalLayoutGroup>();
  group->SetChildForceExpandHeight(false);
  group->SetEnabled(false);
  LayoutRect* a = ui_test_tree::Centered(panel->GetSceneObject(), "A", {0, 0}, {10, 10});
  LayoutRect* b = ui_test_tree::Centered(panel->GetSceneObject(), "B", {0, 0}, {10, 10});
  for (LayoutRect* r : {a, b}) Element(r)->SetPreferredHeight(50);
  group->SetPadding({0, 0, 40, 0});
  eng::RebuildForOneFrame(group);
  // The third padding value is the top one, so B starts at 40 + 50 = 90.
  EXPECT_NEAR(VerticalSpan(*panel, *b).from_top, 90, 1e-3f) << "placed before the frame ends";
  EXPECT_TRUE(group->Enabled());
  driver.Tick(2);
  EXPECT_FALSE(group->Enabled());
  // A later change with the group off moves nothing.
  group->SetPadding({0, 0, 0, 0});
  driver.Tick();
  EXPECT_NEAR(VerticalSpan(*panel, *b).from_top, 90, 1e-3f);

  // This run picks up the zero padding that was set while the group was off, so B moves up to 50.
  eng::RebuildForOneFrame(group);
  EXPECT_NEAR(VerticalSpan(*panel, *b).from_top, 50, 1e-3f);
  eng::Destroy(group);
  driver.Tick(2);  // the pending switch-off finds no group

  LayoutRect* hiddenPanel = ui_test_tree::Centered(nullptr, "Hidden", {0, 0}, {100, 100});
  auto* idle = hiddenPanel->GetSceneObject()->AddComponent<eng::VerticalLayoutGroup>();
  hiddenPanel->GetSceneObject()->SetActive(false);
  eng::RebuildForOneFrame(idle);
  driver.Tick(2);
  EXPECT_TRUE(idle->Enabled()) << "a group that never ran is left on";
  // A null group is accepted: the call only has to return.
  eng::RebuildForOneFrame(nullptr);
}

}  // namespace
