// The leaderboard list on the engine's recycling scroller: the floating copy of the human's
// row, jumps, and the animated rank change with its timings, on real frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/recycling_scroller.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "meta/leagues/leagues/base_zvm_leaderboard_scroller.h"
#include "testing/frame_driver.h"

namespace leaderboard_scroller_test {

using ZVM::Leagues::Base_ZVM_Leaderboard_Entry;

// Adds only the inherited constructors, giving the scroller template a concrete entry type to be
// built with.
class Entry : public Base_ZVM_Leaderboard_Entry {
 public:
  using Base_ZVM_Leaderboard_Entry::Base_ZVM_Leaderboard_Entry;
};

// One row type serves as the template, the list's cells and the floating copy. It is cloned from
// an inactive template, so each reference it holds has to be remapped to the clone's own children.
class Row : public eng::Cloneable<Row, ZVM::Leagues::Base_ZVM_Leaderboard_Scroller_Cell_View> {
 public:
  void SetData(const Base_ZVM_Leaderboard_Entry& entry) override {
    if (nameLabel) nameLabel->SetText(entry.name());
  }
  // Stores the rank instead of writing a label, so the rank animation can be checked by its last
  // value.
  void SetRankLabelValue(int rank) override { shownRank = rank; }
  eng::ObjPtr<eng::Label> nameLabel;
  int shownRank = 0;

 protected:
  // The base remaps its own references first, then the label follows. Without the last line a
  // clone would go on writing its name to the template's label.
  void RemapReferences(const eng::ObjectRemap& remap) override {
    Base_ZVM_Leaderboard_Scroller_Cell_View::RemapReferences(remap);
    remap.Remap(nameLabel);
  }
};

class Board
    : public eng::Cloneable<Board, ZVM::Leagues::Base_ZVM_Leaderboard_Scroller<Entry, Row>> {
 public:
  // Has to agree with the height of 100 given to the row template in SetUp, since the expected
  // scroll positions are worked out from it.
  float GetCellViewSize(eng::RecyclingScroller&, int) override { return 100.0f; }
  eng::RecyclingScrollerCell* GetCellView(eng::RecyclingScroller& s, int, int) override {
    return s.GetCellView(*rowTemplate);
  }
  const Row* GetPlayerCellViewPrefab() override { return rowTemplate; }
  Row* rowTemplate = nullptr;
};

// Scores fall by one per place from 1000, so the list is already in rank order. A human index
// outside the range, such as -1, gives a list of bots only.
std::vector<Entry> Entries(int count, int human) {
  std::vector<Entry> list;
  for (int i = 0; i < count; ++i) {
    list.emplace_back(std::to_string(i), i == human ? "Me" : "Bot " + std::to_string(i), 1000 - i,
                      0, 0, i == human);
  }
  return list;
}

// The same list with the human moved from one place to another.
std::vector<Entry> Moved(int count, int from, int to) {
  // The place to move to counts after the removal, so the human ends up exactly there. Moving from
  // 5 to 4 puts Me at 4 and Bot 4 at 5. Scores are not adjusted, so Me keeps 995.
  std::vector<Entry> list = Entries(count, from);
  Entry human = list[static_cast<std::size_t>(from)];
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, human);
  return list;
}

// Thirty rows of 100 in a 400 high view.
class LeaderboardScrollerTest : public ::testing::Test {
 public:
  // Builds view, scroller, row template and board in that order, as the board needs the other
  // parts. Thirty rows of 100 make 3000 of content, so the scroll position runs from 0 to 2600.
  void SetUp() override {
    eng::ScreenSize::Set(1000, 1000);
    ui_test_tree::MakeEventSystem();
    eng::Canvas* canvas = ui_test_tree::OverlayCanvas("Canvas");
    eng::LayoutRect* view = ui_test_tree::Rect(canvas->GetSceneObject(), "List", {0, 0}, {0, 0},
                                               {0.5f, 0.5f}, {500, 500}, {300, 400});
    view->GetSceneObject()->AddComponent<eng::Image>();
    scroller = view->GetSceneObject()->AddComponent<eng::RecyclingScroller>();
    scroller->scrollDirection = eng::RecyclingScroller::Direction::Vertical;
    eng::SceneObject* rowObject = eng::SceneObject::Create("Row");
    rowObject->AddComponent<eng::LayoutRect>()->SetSizeDelta({300, 100});
    auto* row = rowObject->AddComponent<Row>();
    row->_canvasGroup = rowObject->AddComponent<eng::CanvasGroup>();
    eng::SceneObject* content = eng::SceneObject::Create("Content", rowObject);
    row->contentContainer = content->AddComponent<eng::LayoutRect>();
    row->contentContainer->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    row->nameLabel = content->AddComponent<eng::Label>();
    // The template is only a source for clones, so it is switched off and does not appear as a row
    // itself.
    rowObject->SetActive(false);
    board = view->GetSceneObject()->AddComponent<Board>();
    board->rowTemplate = row;
    board->scroller = scroller;
    driver.Tick();
  }

  // Init runs on the first call only. Calling this twice, with the old order and then the moved
  // one, gives the board the two lists a rank change animates between.
  void Show(std::vector<Entry> list) {
    if (!initialised) {
      board->Init();
      initialised = true;
    }
    board->SetLeaderboardData(std::move(list));
    board->RefreshScroller();
    Frames(1);
  }
  // Frames of the engine (the scroller's own tweens) and of the list's owner.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      driver.Tick();
      // Uses the same 0.02 seconds as the driver, so the scroller's tweens and the list's own
      // timings advance together. The null check serves the test that destroys the board.
      if (board) board->DoUpdate(KVX::KVXTimeVals(0.02f, 0.02f));
    }
  }
  Row* RowAt(int dataIndex) const {
    return dynamic_cast<Row*>(scroller->GetCellViewAtDataIndex(dataIndex));
  }
  float FloatingAnchoredY() const {
    return board->floatingPlayerCellView->GetSceneObject()
        ->GetComponent<eng::LayoutRect>()
        ->AnchoredPosition()
        .y;
  }

  testing_support::FrameDriver driver{0.02};
  eng::RecyclingScroller* scroller = nullptr;
  Board* board = nullptr;
  bool initialised = false;
};

TEST_F(LeaderboardScrollerTest, AListWithoutAHumanHidesNoRowAndGivesTheFloatingRowNothing) {
  Show(Entries(30, -1));
  // Without a human the index is the entry count, one past the last row, so callers must check it
  // before using it on the data.
  EXPECT_EQ(board->GetHumanPlayerLeaderboardEntryIndex(), 30);
  // Keeps the loop below from passing only because there were no cells to look at.
  ASSERT_FALSE(scroller->ActiveCells().empty());
  for (eng::RecyclingScrollerCell* cell : scroller->ActiveCells()) {
    EXPECT_FLOAT_EQ(dynamic_cast<Row*>(cell)->canvasGroup()->Alpha(), 1.0f);
  }
  EXPECT_EQ(board->floatingPlayerCellView->dataIndex, 30);
  EXPECT_EQ(board->floatingPlayerCellView->nameLabel->Text(), "");
}

TEST_F(LeaderboardScrollerTest, TheHumansRowHidesWhileTheFloatingCopyShowsItOnTheEdgeOrOverIt) {
  Show(Entries(30, 2));
  // The real row is made transparent, not inactive, so it keeps its place in the list and the
  // floating copy can be laid over it.
  EXPECT_FLOAT_EQ(RowAt(2)->canvasGroup()->Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(RowAt(1)->canvasGroup()->Alpha(), 1.0f);
  EXPECT_EQ(board->floatingPlayerCellView->nameLabel->Text(), "Me");
  Frames(1);
  // World positions are compared because the two rows need not share a parent.
  EXPECT_NEAR(board->floatingPlayerCellView->GetTransform()->Position().y,
              RowAt(2)->GetTransform()->Position().y, 0.01f)
      << "in view: over the real row";
  board->JumpToLeaderboardEntryIndexImmediate(10);
  Frames(2);
  // Half of a 100 high row below the top edge, which is -50.
  EXPECT_FLOAT_EQ(FloatingAnchoredY(), (1.0f - 0.5f) * -100.0f)
      << "the real row above: hanging from the top";
  board->SetFloatingPlayerEntryEnabled(false);
  EXPECT_FALSE(board->floatingPlayerCellViewContainer->GetSceneObject()->ActiveSelf());
  board->JumpToLeaderboardEntryIndexImmediate(0);
  Frames(2);
  // The active cells are refreshed before the check so that they take the switched-off copy into
  // account.
  scroller->RefreshActiveCells();
  EXPECT_FLOAT_EQ(RowAt(2)->canvasGroup()->Alpha(), 1.0f) << "without the copy the real row shows";
}

TEST_F(LeaderboardScrollerTest, AJumpAtOrPastTheEndLandsOnTheLastCell) {
  Show(Entries(30, 5));
  for (int index : {30, 45}) {
    // Going back to the top each time keeps the second index from passing on the position the
    // first one left.
    board->JumpToLeaderboardEntryIndexImmediate(0);
    board->JumpToLeaderboardEntryIndexImmediate(index);
    Frames(1);
    // 3000 of content less the 400 in view gives 2600. An index of 30 is also what a list without
    // a human reports, so it has to be a valid jump.
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 3000.0f - 400.0f) << index;
    EXPECT_EQ(scroller->ActiveCellEndDataIndex(), 29);
  }
  board->JumpToLeaderboardEntryIndexImmediate(-4);
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 0.0f);
}

TEST_F(LeaderboardScrollerTest, EqualIndicesOrAnInactiveListCompleteAtOnce) {
  Show(Entries(30, 5));
  int completed = 0;
  board->PerformLeaderboardRankChangeAnimation(5, 5, [&] { ++completed; });
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(board->isPerformingRankChangeAnimation);
  // A move from 5 to 3 would normally animate. On an inactive list the completion still runs at
  // once, so a caller waiting for it is not left hanging.
  board->GetSceneObject()->SetActive(false);
  board->PerformLeaderboardRankChangeAnimation(5, 3, [&] { ++completed; });
  EXPECT_EQ(completed, 2);
  EXPECT_FALSE(board->rankChangeAnimationStateData);
}

TEST_F(LeaderboardScrollerTest,
       ADestinationInViewTakesSixTenthsOfASecondAndCompletesBeforeTheDataSwitch) {
  Show(Entries(30, 5));
  Show(Moved(30, 5, 4));  // 5 mid-view: rows 3 to 7 in sight
  int completed = 0;
  std::string humanAtCompletion;
  float completedAt = -1.0f;
  float elapsed = 0.0f;
  board->PerformLeaderboardRankChangeAnimation(5, 4, [&] {
    // The time is taken before the current frame is added to elapsed, so it reads up to one frame
    // short; a completion in frame 31 is recorded as 0.60. The tolerance of 0.05 covers this.
    ++completed;
    completedAt = elapsed;
    // Index 5 tells the orders apart: the old list has Me there, the new one Bot 4.
    humanAtCompletion = (*board->leaderboardData)[5].name();
  });
  EXPECT_TRUE(board->isPerformingRankChangeAnimation);
  EXPECT_FALSE(scroller->IsTweening()) << "no scroll for a destination in view";
  EXPECT_FALSE(board->rankChangeAnimationStateData->includeScrollerTween);
  EXPECT_EQ((*board->leaderboardData)[5].name(), "Me") << "the old order shows during the change";
  // Stops after 50 frames, one second, so a completion that never comes fails the check below
  // instead of hanging the test.
  for (int i = 0; i < 50 && completed == 0; ++i) {
    Frames(1);
    elapsed += 0.02f;
  }
  EXPECT_EQ(completed, 1);
  EXPECT_NEAR(completedAt, 0.6f, 0.05f);
  EXPECT_EQ(humanAtCompletion, "Me") << "the completion runs before the switch";
  EXPECT_EQ((*board->leaderboardData)[4].name(), "Me");
  EXPECT_FALSE(board->isPerformingRankChangeAnimation);
  EXPECT_FALSE(board->rankChangeAnimationStateData);
}

TEST_F(LeaderboardScrollerTest,
       AFarDestinationScrollsForTheCappedTimeWhileTheFloatingRowGlidesToTheEdge) {
  Show(Entries(30, 20));
  Show(Moved(30, 20, 5));
  int completed = 0;
  std::vector<int> passes;
  board->SetOnCellPassedDuringRankChangeAnimationAction(
      [&](int32_t p, int32_t n) { passes.push_back(p * 100 + n); });
  board->PerformLeaderboardRankChangeAnimation(20, 5, [&] { ++completed; });
  ASSERT_TRUE(board->rankChangeAnimationStateData);
  EXPECT_TRUE(board->rankChangeAnimationStateData->includeScrollerTween);
  EXPECT_FLOAT_EQ(board->rankChangeAnimationStateData->scrollDuration, 1.2f)
      << "15 rows at 6 a second, capped";
  EXPECT_TRUE(scroller->IsTweening());
  // Somewhere while the list scrolls, the floating row moves one row height a second toward
  // the top edge (2 per 20 ms frame).
  bool glided = false;
  float before = FloatingAnchoredY();
  // 55 frames of 0.02 are 1.1 seconds, just short of the 1.2 second scroll. The ten frames after
  // the loop take it to 1.3, past the end.
  for (int i = 0; i < 55; ++i) {
    Frames(1);
    const float now = FloatingAnchoredY();
    if (std::fabs((now - before) - 2.0f) < 0.01f) glided = true;
    before = now;
  }
  EXPECT_TRUE(scroller->IsTweening()) << "still scrolling at 1.1 s";
  Frames(10);
  EXPECT_FALSE(scroller->IsTweening());
  EXPECT_TRUE(glided);
  for (int i = 0; i < 100 && completed == 0; ++i) Frames(1);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(passes.empty()) << "rows passed on the way up";
  // Ranks shown count from 1, so index 5 reads as 6.
  EXPECT_EQ(board->floatingPlayerCellView->shownRank, 6) << "the label counted up to the new place";
}

TEST_F(LeaderboardScrollerTest, ACompletionThatDestroysTheListStopsThere) {
  Show(Entries(30, 5));
  Show(Moved(30, 5, 3));
  // Follows the object and turns false once it is destroyed, which the plain board pointer cannot
  // do.
  const eng::ObjPtr<Board> alive(board);
  board->PerformLeaderboardRankChangeAnimation(
      5, 3, [&] { eng::DestroyImmediate(board->GetSceneObject()); });
  // Runs one frame at a time so that the pointer is checked between frames; a longer run would go
  // on updating a board that is gone.
  for (int i = 0; i < 50 && alive; ++i) Frames(1);
  EXPECT_FALSE(alive);
  // Has to be cleared before more frames run, because Frames updates the board whenever this is
  // not null.
  board = nullptr;
  Frames(2);
}

TEST_F(LeaderboardScrollerTest, CancellingCompletesWhenAskedAndSwitchesToTheNewData) {
  Show(Entries(30, 5));
  Show(Moved(30, 5, 3));
  int completed = 0;
  board->PerformLeaderboardRankChangeAnimation(5, 3, [&] { ++completed; });
  // Three frames are 0.06 seconds, well inside the 0.6 second change, so the cancel meets a
  // running animation.
  Frames(3);
  board->CancelLeaderboardRankChangeAnimation(true);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(board->isPerformingRankChangeAnimation);
  EXPECT_EQ((*board->leaderboardData)[3].name(), "Me");
  // The first cancel used up both the state and the completion, so a second one finds nothing to
  // do.
  board->CancelLeaderboardRankChangeAnimation(true);
  EXPECT_EQ(completed, 1) << "nothing runs twice";
}

}  // namespace leaderboard_scroller_test
