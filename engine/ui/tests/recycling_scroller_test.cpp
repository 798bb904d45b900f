/*
 * Drives eng::RecyclingScroller through fixed frames and reads back its position, its active cells
 * and the calls it makes. The fixture builds a canvas, a 250 wide view and an inactive cell
 * template, then gives the scroller a Source to ask for the cell count, sizes and views. The tests
 * call ReloadData before expecting any cells, and again after changing the looping, the cells or
 * the view. Timed moves are followed by ticking the driver, 0.02 seconds a tick. One test rebuilds
 * the whole world for each callback that destroys the scroller, and the second namespace reuses
 * the same fixture.
 */
#include "engine/ui/recycling_scroller.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "testing/frame_driver.h"

namespace recycling_scroller_test {

using eng::RecyclingScroller;
using eng::RecyclingScrollerCell;
using eng::ScrollerTween;

// Ten cells of 100 in a 250 wide view; each view handed out is counted.
class Source : public eng::IRecyclingScrollerDataSource {
 public:
  int count = 10;
  float size = 100.0f;
  RecyclingScrollerCell* cellTemplate = nullptr;
  // A set keeps one entry per pointer, so a view handed out a second time does not raise the
  // count. Its size is the number of distinct views.
  std::set<RecyclingScrollerCell*> made;
  // When set, this replaces the normal answer of GetCellView and lets a test run its own code in
  // the middle of a reload.
  std::function<void()> onGetCellView;

  int GetNumberOfCells(RecyclingScroller&) override { return count; }
  float GetCellViewSize(RecyclingScroller&, int) override { return size; }
  RecyclingScrollerCell* GetCellView(RecyclingScroller& scroller, int, int) override {
    // The callback may have destroyed the scroller, so this branch returns null without using the
    // reference again.
    if (onGetCellView) {
      onGetCellView();
      return nullptr;
    }
    RecyclingScrollerCell* cell = scroller.GetCellView(*cellTemplate);
    made.insert(cell);
    return cell;
  }
};

// Records whether each click finished a drag.
class ClickRecordingScroller : public eng::Cloneable<ClickRecordingScroller, RecyclingScroller> {
 public:
  std::vector<bool> clicks;
  void OnPointerClick(eng::PointerEventData& data) override { clicks.push_back(data.dragging); }
};

// The members are public because the table of destroying callbacks reaches them through a
// RecyclingScrollerTest reference. A derived test class could not use protected members through a
// reference to its base.
class RecyclingScrollerTest : public ::testing::Test {
 public:
  void SetUp() override {
    eng::ScreenSize::Set(1000, 1000);
    ui_test_tree::MakeEventSystem();
    eng::Canvas* canvas = ui_test_tree::OverlayCanvas("Canvas");
    // With its pivot on the left edge the view covers x 100 to 350 and y 400 to 600, so a pointer
    // pressed at (200, 500) lands on it.
    view = ui_test_tree::Rect(canvas->GetSceneObject(), "Scroller", {0, 0}, {0, 0}, {0, 0.5f},
                              {100, 500}, {250, 200});
    view->GetSceneObject()->AddComponent<eng::Image>();
    scroller = view->GetSceneObject()->AddComponent<ClickRecordingScroller>();
    eng::SceneObject* cellObject = eng::SceneObject::Create("Cell");
    cellObject->AddComponent<eng::LayoutRect>();
    cellObject->AddComponent<eng::Image>();
    source.cellTemplate = cellObject->AddComponent<RecyclingScrollerCell>();
    cellObject->SetActive(false);
    scroller->SetDataSource(&source);
    driver.Tick();
  }

  // Keeps the order of ActiveCells, so comparing the result with a literal list checks the order
  // of the cells as well as which ones are active.
  std::vector<int> ActiveDataIndices() const {
    std::vector<int> indices;
    for (RecyclingScrollerCell* cell : scroller->ActiveCells()) indices.push_back(cell->dataIndex);
    return indices;
  }

  testing_support::FrameDriver driver{0.02};
  eng::LayoutRect* view = nullptr;
  ClickRecordingScroller* scroller = nullptr;
  Source source;
};

TEST_F(RecyclingScrollerTest, OnlyTheCellsInSightHaveViewsAndTheyAreReused) {
  scroller->ReloadData();
  EXPECT_EQ(ActiveDataIndices(), (std::vector<int>{0, 1, 2}));
  // Moves in half-cell steps up to the last position, which is 10 cells of 100 less the 250 the
  // view shows: 750.
  for (float at = 0; at <= 750; at += 50) {
    scroller->SetScrollPosition(at);
    driver.Tick();
  }
  EXPECT_EQ(scroller->ScrollPosition(), 750.0f) << "the end of the list";
  EXPECT_EQ(ActiveDataIndices(), (std::vector<int>{7, 8, 9}));
  // A 250 wide window can overlap at most four cells of 100, for example 80 to 330 touches cells 0
  // to 3. More than four distinct views would mean that old ones were not reused.
  EXPECT_LE(source.made.size(), 4u) << "views leaving the view serve the ones coming in";
  // A cell's view sits at its place in the list.
  RecyclingScrollerCell* eight = scroller->GetCellViewAtDataIndex(8);
  ASSERT_NE(eight, nullptr);
  EXPECT_EQ(eng::LayoutRect::Of(eight->GetSceneObject())->AnchoredPosition().x, 850.0f)
      << "its centre";
  scroller->SetScrollPosition(5000);
  EXPECT_EQ(scroller->ScrollPosition(), 750.0f) << "clamped to the list";
}

TEST_F(RecyclingScrollerTest, ALoopingScrollerRepeatsTheListBothWays) {
  scroller->loop = true;
  scroller->ReloadData();
  // The window is 950 to 1200, past the list's end at 1000. It meets cell 9 and then cells 10 and
  // 11, which stand for data 0 and 1.
  scroller->SetScrollPosition(950);
  EXPECT_EQ(ActiveDataIndices(), (std::vector<int>{9, 0, 1}));
  EXPECT_EQ(scroller->GetCellViewIndexAtPosition(1050), 10);
  EXPECT_EQ(scroller->DataIndexOf(10), 0);
  // The window is -120 to 130. Cells left of zero have negative indices: cell -2 covers -200 to
  // -100 and shows data 8, cell -1 shows data 9. The index has to round down, as rounding -1.2
  // towards zero would give -1.
  scroller->SetScrollPosition(-120);
  EXPECT_EQ(ActiveDataIndices(), (std::vector<int>{8, 9, 0, 1}));
  EXPECT_EQ(scroller->GetCellViewIndexAtPosition(-120), -2);
}

TEST_F(RecyclingScrollerTest, JumpsTweenToTheCellWithTheirOffsetsAndReportEachStep) {
  scroller->ReloadData();
  std::vector<float> steps;
  int completed = 0;
  // Data index 4's centre (450) to the view's centre (125): 325.
  scroller->JumpToDataIndex(
      4, 0.5f, 0.5f, true, ScrollerTween::Eased(eng::Ease::Linear), 0.2f, [&] { ++completed; },
      [&](float at) { steps.push_back(at); });
  EXPECT_TRUE(scroller->IsTweening());
  // Five ticks are 0.1 of the 0.2 seconds, so a linear tween stands at half of 325.
  driver.Tick(5);
  EXPECT_NEAR(scroller->ScrollPosition(), 162.5f, 0.5f) << "half way at half the time, linearly";
  EXPECT_EQ(completed, 0);
  // Eleven ticks in total make 0.22 seconds, one more than the tween needs, so rounding in the
  // summed time cannot leave it just short of its end.
  driver.Tick(6);
  EXPECT_NEAR(scroller->ScrollPosition(), 325.0f, 0.01f);
  EXPECT_FALSE(scroller->IsTweening());
  EXPECT_EQ(completed, 1);
  // Ten steps fill the 0.2 seconds, and the range leaves room for one extra call. The last step
  // has to report the end position itself.
  ASSERT_GE(steps.size(), 10u);
  ASSERT_LE(steps.size(), 11u);
  EXPECT_NEAR(steps.back(), 325.0f, 0.01f);
  // An immediate jump arrives at once; a looping one takes the nearest copy of the cell.
  scroller->loop = true;
  scroller->ReloadData();
  // Copies of data 1 start at 100, 1100 and so on, a round of 1000 apart. From 900 the one at 1100
  // is 200 away and the one at 100 is 800 away.
  scroller->SetScrollPosition(900);
  scroller->JumpToDataIndex(1, 0, 0, true, ScrollerTween::Immediate());
  EXPECT_EQ(scroller->ScrollPosition(), 1100.0f) << "cell 11, not cell 1 eight cells back";
  // Nearest by where the jump ends: five cells of 300 in a 900 view, cell 0 centred; cell 2
  // centred is 600 ahead, its copy a round before 900 back.
  source.count = 5;
  source.size = 300;
  view->SetSizeDelta({900, 200});
  scroller->ReloadData();
  // The view now spans -300 to 600, whose centre 150 is also the centre of cell 0. Centring cell 2
  // means 750 - 450 = 300. One round is 5 x 300 = 1500, so the copy before it would end at -1200.
  scroller->SetScrollPosition(-300);
  scroller->JumpToDataIndex(2, 0.5f, 0.5f, true, ScrollerTween::Immediate());
  EXPECT_EQ(scroller->ScrollPosition(), 300.0f);
}

TEST_F(RecyclingScrollerTest, ReleasingADragSnapsOnlyWhileSnappingIsOn) {
  scroller->ReloadData();
  scroller->snapTweenTime = 0.1f;
  std::vector<int> snapped;
  scroller->AddSnappedListener([&](RecyclingScroller&, int, int dataIndex, RecyclingScrollerCell*) {
    snapped.push_back(dataIndex);
  });
  ui_test_tree::Drag(driver, {200, 500}, {60, 500}, 4);
  // Stops what movement the drag left behind, so the position read after the ticks is a resting
  // one.
  scroller->StopScrolling();
  driver.Tick(20);
  const float resting = scroller->ScrollPosition();
  EXPECT_GT(resting, 100.0f);
  EXPECT_TRUE(snapped.empty());
  // Centring a cell gives 100n - 75, which ends in 25 or 75, and aligning it to an edge gives a
  // multiple of 50. The drag's length is chosen so that it does not stop on such a multiple.
  EXPECT_NE(static_cast<int>(resting) % 50, 0) << "left where the drag let it go";

  scroller->snapping = true;
  ui_test_tree::Drag(driver, {200, 500}, {160, 500}, 4);
  scroller->StopScrolling();
  // Twenty ticks are 0.4 seconds, ample for the 0.1 second snap to finish before the position is
  // compared.
  driver.Tick(20);
  // The cell under the centre has its centre at the view's centre.
  const int centred =
      scroller->DataIndexOf(scroller->GetCellViewIndexAtPosition(scroller->ScrollPosition() + 125));
  // Recomputes the snapped position from the cell found under the centre. If that were cell 3, it
  // would be 350 - 125 = 225.
  EXPECT_NEAR(scroller->ScrollPosition(), centred * 100 + 50 - 125, 0.01f);
  EXPECT_EQ(snapped, (std::vector<int>{centred}));
  // At rest after its snap it does not snap again; a position set by code is not a move.
  scroller->SetScrollPosition(scroller->ScrollPosition() + 20);
  driver.Tick(20);
  EXPECT_EQ(snapped.size(), 1u);
}

TEST_F(RecyclingScrollerTest, AnImmediateSnapArrivesAtOnce) {
  scroller->ReloadData();
  // The view's centre is at 140 + 125 = 265, inside cell 2 (200 to 300), so the snap should go
  // back by 15 to 125.
  scroller->SetScrollPosition(140);
  scroller->snapTweenType = ScrollerTween::Immediate();
  int snapped = -1;
  scroller->AddSnappedListener(
      [&](RecyclingScroller&, int, int dataIndex, RecyclingScrollerCell*) { snapped = dataIndex; });
  scroller->Snap();
  EXPECT_EQ(scroller->ScrollPosition(), 125.0f) << "cell 2's centre at the view's centre";
  EXPECT_EQ(snapped, 2);
}

TEST_F(RecyclingScrollerTest, VelocityMovesItUntilStopped) {
  scroller->ReloadData();
  scroller->SetLinearVelocity(500);
  EXPECT_TRUE(scroller->IsScrolling());
  driver.Tick(5);
  // A steady 500 per second would cover 50 in these 0.1 seconds. The low bound checks the
  // direction without fixing how the speed falls.
  EXPECT_GT(scroller->ScrollPosition(), 10.0f) << "the position grows with a positive velocity";
  scroller->StopScrolling();
  EXPECT_FALSE(scroller->IsScrolling());
  EXPECT_EQ(scroller->LinearVelocity(), 0.0f);
}

TEST_F(RecyclingScrollerTest, AClickKnowsWhetherItEndedADrag) {
  scroller->ReloadData();
  ui_test_tree::Tap(driver, {200, 500});
  ui_test_tree::Drag(driver, {200, 500}, {100, 500}, 4);
  // The tap comes first and gives false. The drag that follows still ends in a click, with the
  // dragging flag set.
  EXPECT_EQ(scroller->clicks, (std::vector<bool>{false, true}));
}

TEST_F(RecyclingScrollerTest, ValidLayoutNeedsDataAndASize) {
  EXPECT_FALSE(scroller->HasValidLayout()) << "no data loaded yet";
  scroller->ReloadData();
  EXPECT_TRUE(scroller->HasValidLayout());
  // The data is still loaded here, so the zero width alone makes the layout invalid.
  view->SetSizeDelta({0, 200});
  EXPECT_FALSE(scroller->HasValidLayout());
}

// Each call-out may destroy the scroller's object outright: nothing runs on after it.
TEST_F(RecyclingScrollerTest, ACallOutThatDestroysTheScrollerEndsItsWork) {
  // Each case sets up one callback to run kill and then triggers it. ADD_FAILURE stands in
  // callbacks that must not run once the scroller is gone.
  struct Case {
    const char* name;
    std::function<void(RecyclingScrollerTest&, std::function<void()> kill)> run;
  };
  const std::vector<Case> cases = {
      {"data source",
       [](RecyclingScrollerTest& t, std::function<void()> kill) {
         t.source.onGetCellView = kill;
         t.scroller->ReloadData();
       }},
      {"snapped listener",
       [](RecyclingScrollerTest& t, std::function<void()> kill) {
         t.scroller->ReloadData();
         t.scroller->AddSnappedListener(
             [kill](RecyclingScroller&, int, int, RecyclingScrollerCell*) { kill(); });
         // Registered after the killing listener, so it would run next if the scroller went on
         // through its listeners after being destroyed.
         t.scroller->AddSnappedListener(
             [](RecyclingScroller&, int, int, RecyclingScrollerCell*) { ADD_FAILURE(); });
         t.scroller->snapTweenTime = 0.1f;
         t.scroller->SetScrollPosition(140);
         t.scroller->Snap();
         t.driver.Tick(10);
       }},
      {"tween step",
       [](RecyclingScrollerTest& t, std::function<void()> kill) {
         t.scroller->ReloadData();
         t.scroller->JumpToDataIndex(
             5, 0, 0, true, ScrollerTween::Eased(eng::Ease::OutQuad), 0.2f, [] { ADD_FAILURE(); },
             [kill](float) { kill(); });
         // Twelve ticks are 0.24 seconds, past the tween's 0.2, so a tween that outlived its
         // scroller would have reached the completion callback.
         t.driver.Tick(12);
       }},
      {"jump completion",
       [](RecyclingScrollerTest& t, std::function<void()> kill) {
         t.scroller->ReloadData();
         t.scroller->JumpToDataIndex(5, 0, 0, true, ScrollerTween::Immediate(), 0, kill);
         t.driver.Tick(2);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture's SetUp has already run once for this test. Each case therefore clears the
    // world, resets the source and calls SetUp by hand, which also refreshes the view and scroller
    // pointers.
    testing_support::FrameDriver::ResetWorld();
    source = Source();
    SetUp();
    eng::ObjPtr<eng::SceneObject> object(view->GetSceneObject());
    int kills = 0;
    // Counts every call but destroys only while the object lives, so a repeated call does no
    // second destroy. The count proves that the callback under test was reached.
    c.run(*this, [&] {
      ++kills;
      if (object) eng::DestroyImmediate(object.Get());
    });
    EXPECT_GE(kills, 1);
    EXPECT_FALSE(object);
    // The stored callback refers to kills and object, which end with this iteration, so the source
    // must not keep it.
    source.onGetCellView = nullptr;
  }
}

}  // namespace recycling_scroller_test

namespace recycling_scroller_range_test {

using eng::RecyclingScroller;
using eng::ScrollerTween;
using recycling_scroller_test::RecyclingScrollerTest;

// The using-declaration names the same fixture class as before. GoogleTest requires this, since
// both namespaces add tests to the one suite RecyclingScrollerTest.
TEST_F(RecyclingScrollerTest, TheRangeInSightAndTheEdgesOfADataIndexFollowThePosition) {
  EXPECT_EQ(scroller->ActiveCellStartDataIndex(), -1) << "before any data";
  scroller->spacing = 10.0f;
  scroller->ReloadData();
  // Cells of 100 with 10 between them in a 250 view: 0 .. 2 at the start.
  EXPECT_EQ(scroller->ActiveCellStartDataIndex(), 0);
  EXPECT_EQ(scroller->ActiveCellEndDataIndex(), 2);
  scroller->SetScrollPosition(340.0f);  // 340 .. 590 covers cells 3 (330) to 5 (550)
  EXPECT_EQ(scroller->ActiveCellStartDataIndex(), 3);
  EXPECT_EQ(scroller->ActiveCellEndDataIndex(), 5);
  // Each cell starts 110 after the one before it, so data 4 covers 440 to 540. The flag picks its
  // leading edge, false gives the trailing one, and index 10, just past the last, gives 0.
  EXPECT_FLOAT_EQ(scroller->GetScrollPositionForDataIndex(4, true), 440.0f);
  EXPECT_FLOAT_EQ(scroller->GetScrollPositionForDataIndex(4, false), 540.0f);
  EXPECT_FLOAT_EQ(scroller->GetScrollPositionForDataIndex(10, true), 0.0f);
}

TEST_F(RecyclingScrollerTest, AnEasedJumpTellsTheScrolledListenersAndCompletes) {
  scroller->ReloadData();
  std::vector<float> scrolled;
  scroller->AddScrolledListener([&](RecyclingScroller&, float at) { scrolled.push_back(at); });
  int completed = 0;
  scroller->JumpToDataIndex(6, 0.0f, 0.0f, true, ScrollerTween::Eased(eng::Ease::InOutQuad), 0.2f,
                            [&] { ++completed; });
  driver.Tick(5);
  EXPECT_NEAR(scroller->ScrollPosition(), 300.0f, 1.0f) << "ease-in-out: half way at half the time";
  driver.Tick(6);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 600.0f);
  // An assertion that ends the test, because the lines below index up to scrolled[5].
  ASSERT_GE(scrolled.size(), 10u);
  EXPECT_FLOAT_EQ(scrolled.back(), 600.0f);
  // With quadratic easing over ten steps, the early step covers at most 36 of the 600, while the
  // one near the middle covers about 108.
  EXPECT_LT(scrolled[1] - scrolled[0], scrolled[5] - scrolled[4]) << "slow at the start";
  // A listener may destroy the scroller.
  scroller->ClearScrolledListeners();
  scroller->AddScrolledListener(
      [](RecyclingScroller& s, float) { eng::DestroyImmediate(s.GetSceneObject()); });
  // A weak handle taken before the jump. It turns false when the listener destroys the scroller,
  // after which the raw pointer must not be used.
  const eng::ObjPtr<RecyclingScroller> alive(scroller);
  scroller->JumpToDataIndex(1, 0.0f, 0.0f, true, ScrollerTween::Eased(eng::Ease::Linear), 0.2f,
                            [&] { ++completed; });
  // Only 0.06 of the 0.2 seconds pass, so the destruction comes in mid-tween and the completion
  // count has to stay at 1.
  driver.Tick(3);
  EXPECT_FALSE(alive);
  EXPECT_EQ(completed, 1);
}

}  // namespace recycling_scroller_range_test
