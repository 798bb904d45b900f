// The bubble board: snapping zone points to cells, colour choice from the values, narrowing
// of the colours in play, group and island searches, and the values each new row takes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "games/rules/bubble/bubble_map.h"

namespace {

using namespace Corvel::GameLogic::Bubble::Data;
using Colours = std::vector<eBubbleType>;

// Makes a cell 20 wide, so the 11 columns exactly fill the 220 wide zone of EmptyMap.
constexpr float kRadius = 10.0f;

// The single default value is enough for tests that push no rows; those that choose colours
// directly bring their own pack.
BubbleMap EmptyMap(std::vector<int32_t> seeds = {0}) {
  return BubbleMap(eng::Vector2{220.0f, 320.0f}, kRadius, seeds);
}

// Takes the parity from the map because a bubble's neighbour offsets depend on its `even`. The
// returned pointer is the one stored in the board, so tests can compare bubbles by identity.
BubbleRef Place(BubbleMap& map, int32_t x, int32_t y, Colours colours) {
  auto b = std::make_shared<BubbleData>();
  b->pos = {x, y};
  b->even = map.RowParity(y);
  b->bubbleTypes = std::move(colours);
  map.Put(b->pos, b);
  return b;
}

TEST(BubbleMapTest, PointsSnapToClampedCellsAndStepUpOrDownAroundOccupiedOnes) {
  BubbleMap map = EmptyMap();
  const float pitch = BubbleMap::RowPitch(kRadius);
  struct Case {
    const char* name;
    eng::Vector2 point;
    Position expected;
  };
  // A y of -2.5 pitches is the middle of row 2's band. Column 1 spans x 20 to 40 in an unshifted
  // row and 30 to 50 in a shifted one, so 35 lies in it both times; 15 lies in column 0 of a
  // shifted row, which spans 10 to 30.
  const std::vector<Case> free{
      {"left of the zone", {-50.0f, -pitch * 2.5f}, {0, 2}},
      {"right of the zone", {500.0f, -pitch * 2.5f}, {10, 2}},
      {"below the last row", {35.0f, -pitch * 40.0f}, {1, 17}},
      {"a plain cell of an unshifted row", {35.0f, -pitch * 2.5f}, {1, 2}},
      {"a shifted row moves the columns by a radius", {35.0f, -pitch * 3.5f}, {1, 3}},
      {"a shifted row near its left edge", {15.0f, -pitch * 3.5f}, {0, 3}},
  };
  for (const auto& c : free) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(map.GetXY(c.point), c.expected);
  }
  // Occupied cell (1, 4): the upper half of its band tries the row above first, the lower
  // half walks down to the first empty cell.
  Place(map, 1, 4, {eBubbleType::Red});
  // With row 5 filled as well, the walk down has to pass two occupied cells before it stops at row
  // 6.
  Place(map, 1, 5, {eBubbleType::Red});
  EXPECT_EQ(map.GetXY({35.0f, -pitch * 4.2f}), (Position{1, 3}));
  EXPECT_EQ(map.GetXY({35.0f, -pitch * 4.7f}), (Position{1, 6}));
  // The parity rule of the rows and the cell centres agree with the snap.
  const eng::Vector2 centre = BubbleMap::GetLocalPosition(map.RowParity(7), {4, 7}, kRadius);
  // If the two disagreed on which rows are shifted, the centre would be a radius off and fall on
  // the edge between two columns.
  EXPECT_EQ(map.GetXY(centre), (Position{4, 7}));
}

TEST(BubbleMapTest, ColourChoiceFollowsTheValueAndTheDualTest) {
  struct Case {
    int32_t value;
    bool dual;
    Colours expected;
  };
  // Three colours, so the value modulo 3 gives the first one: 5 gives 2, Blue; 4 and 200005 give
  // 1, Yellow. 200005 is above DUAL_THRESHOLD and stays single, and 4 is below it yet still yields
  // Yellow alone. -4 has the remainder -1 in C++, which is no valid index, and must come out as
  // Red.
  const Colours inPlay{eBubbleType::Red, eBubbleType::Yellow, eBubbleType::Blue};
  for (const Case& c :
       {Case{5, true, {eBubbleType::Blue, eBubbleType::Yellow}},
        Case{4, true, {eBubbleType::Yellow}}, Case{200005, true, {eBubbleType::Yellow}},
        Case{5, false, {eBubbleType::Blue}}, Case{-4, false, {eBubbleType::Red}}}) {
    SCOPED_TRACE(c.value);
    BubbleMap map = EmptyMap();
    map.InitColors(inPlay);
    Corvel::GameLogic::Pack_Random_Generator_Message pack(std::vector<int32_t>{c.value, 7});
    EXPECT_EQ(GetRandomBubbleTypes(pack, map, c.dual, nullptr, false), c.expected);
    // A dual bubble costs one value, the same as a single one, which keeps the count per row
    // fixed.
    EXPECT_EQ(pack.Index(), 1);
  }
}

TEST(BubbleMapTest, OneColourConsumesAValueUnlessPeekedAndAnEmptyBoardNarrowsToNone) {
  BubbleMap map = EmptyMap();
  Corvel::GameLogic::Pack_Random_Generator_Message pack(std::vector<int32_t>{1, 2, 3});
  Colours one{eBubbleType::Green};
  // Dual is requested and the value 1 is under the threshold, but one colour on offer can only
  // give a single bubble.
  EXPECT_EQ(GetRandomBubbleTypes(pack, map, true, &one, true), Colours{eBubbleType::Green});
  EXPECT_EQ(pack.Index(), 0);
  EXPECT_EQ(GetRandomBubbleTypes(pack, map, true, &one, false), Colours{eBubbleType::Green});
  EXPECT_EQ(pack.Index(), 1);

  map.InitColors({eBubbleType::Violet, eBubbleType::Blue});
  map.SetCurrentExistTypes();
  EXPECT_TRUE(map.GetExistColors().empty());
  // Violet was first in the list before it was emptied. It is also written back to the map, as the
  // next check shows.
  EXPECT_EQ(GetRandomBubbleTypes(pack, map, false, nullptr, false), Colours{eBubbleType::Violet});
  EXPECT_EQ(map.GetExistColors(), Colours{eBubbleType::Violet});
  // A single colour is never narrowed.
  map.SetCurrentExistTypes();
  // The board is still empty, so narrowing here would have cleared the list again.
  EXPECT_EQ(map.GetExistColors(), Colours{eBubbleType::Violet});
}

TEST(BubbleMapTest, DualStartGathersBothColoursButADualMemberDoesNotWiden) {
  BubbleMap map = EmptyMap();
  const BubbleRef start = Place(map, 5, 0, {eBubbleType::Red, eBubbleType::Blue});
  Place(map, 4, 0, {eBubbleType::Red});
  Place(map, 6, 0, {eBubbleType::Blue, eBubbleType::Green});
  Place(map, 7, 0, {eBubbleType::Green});
  Place(map, 3, 0, {eBubbleType::Yellow});
  // Red brings in (4, 0) and Blue brings in (6, 0). The Green of (6, 0) is not added to the wanted
  // colours, so (7, 0) stays out, as does the Yellow at (3, 0).
  const BubbleList group = map.FindCluster(start, true, true);
  ASSERT_EQ(group.size(), 3u);
  EXPECT_EQ(group[0], start);
  for (const auto& b : group) EXPECT_NE(b->pos.X, 7);
  // Without matching, the whole connected run from column 3 to 7 counts. The reset matters because
  // the first search left its visited marks on three of these bubbles.
  EXPECT_EQ(map.FindCluster(start, false, true).size(), 5u);
}

TEST(BubbleMapTest, IslandsAreWhatNoChainLinksToTheTopRow) {
  BubbleMap map = EmptyMap();
  Place(map, 0, 0, {eBubbleType::Red});
  Place(map, 0, 1, {eBubbleType::Red});
  // The bubble at (0, 1) is held by its neighbour in the top row.
  EXPECT_TRUE(map.FindFloatingClusters().empty());
  const BubbleRef lone = Place(map, 6, 5, {eBubbleType::Blue});
  const BubbleRef pair = Place(map, 7, 5, {eBubbleType::Blue});
  // The two touch each other, but neither reaches row 0, so both come back in one flat list.
  EXPECT_EQ(map.FindFloatingClusters(), (BubbleList{lone, pair}));
}

TEST(BubbleMapTest, EveryRowTakesElevenValuesAndPushesTheBoardDown) {
  std::vector<int32_t> seeds;
  // The test pushes 19 rows in all, which at eleven values a row is 209, so 400 values never run
  // out.
  for (int32_t i = 0; i < 400; ++i) seeds.push_back(i * 7919);
  BubbleMap map = EmptyMap(seeds);
  map.InitColors({eBubbleType::Red, eBubbleType::Yellow, eBubbleType::Blue});
  for (int32_t row = 1; row <= 8; ++row) {
    const BubbleList line = map.LineGenerator(nullptr, false);
    ASSERT_EQ(line.size(), 11u);
    EXPECT_EQ(map.Random().Index(), 11 * row);
  }
  int32_t duals = 0;
  for (int32_t x = 0; x < 11; ++x) {
    for (int32_t y = 0; y < 8; ++y) {
      const BubbleRef b = map.At({x, y});
      ASSERT_NE(b, nullptr);
      // Rows pushed earlier have moved down since they were made, so their stored position and
      // parity must have kept up with the cell they now occupy.
      EXPECT_EQ(b->pos, (Position{x, y}));
      EXPECT_EQ(b->even, map.RowParity(y));
      duals += b->bubbleTypes.size() == 2;
    }
  }
  // The limit is MAP_DUAL_MAX, counted over the whole board.
  EXPECT_LE(duals, 10);
  const BubbleRef low = map.At({3, 7});
  for (int32_t i = 0; i < 9; ++i) map.LineGenerator(nullptr, true);
  // Nine pushes take row 7 to row 16, and it is still the same object, not a copy.
  EXPECT_EQ(map.At({3, 16}), low);
  EXPECT_EQ(low->pos, (Position{3, 16}));
  map.LineGenerator(nullptr, true);
  // The tenth push brings that bubble to row 17, the last one; the next push moves it off the
  // board.
  EXPECT_TRUE(map.IsGameOver());
  map.LineGenerator(nullptr, true);
  EXPECT_NE(map.At({3, 17}), low);

  // The board reads back as written.
  const BubbleMap read = DecodeMap(EncodeMap(map));
  // Compares the encoded bytes, so only the described members take part.
  EXPECT_EQ(EncodeMap(read), EncodeMap(map));
}

}  // namespace
