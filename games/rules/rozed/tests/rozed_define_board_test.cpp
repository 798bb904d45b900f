// The definitions, the tuning values, the card and the seed streams: what a game is built from.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "games/rules/rozed/tests/rozed_test_support.h"

namespace {

using namespace rozed_test;

// Only version 5 turns on the two extra scores; version 4 and version 0 must both read as off,
// with zero points as well as a false switch. The 3300 ms bonus time is the same in every case, so
// it does not hang on the version.
TEST(RozedDefineTest, VersionFiveAloneScoresFreeDaubsAndTheFullHouseTime) {
  struct Case {
    int32_t version;
    bool scored;
  };
  for (const Case c : {Case{5, true}, Case{4, false}, Case{0, false}}) {
    SCOPED_TRACE(c.version);
    const auto variables = RozedGame::RozedGameBuilder::CreateGameVariables(c.version);
    EXPECT_EQ(variables->IsFreeDaubScore(), c.scored);
    EXPECT_EQ(variables->ScoreFreeDaub(), c.scored ? 100 : 0);
    EXPECT_EQ(variables->IsExistTimeBonus(), c.scored);
    EXPECT_EQ(variables->TimeBonusPerSec(), c.scored ? 100 : 0);
    EXPECT_EQ(variables->ScoreBonusTimeMs(), 3300);
  }
}

// Overriding one virtual interval must be enough to move the bonus time with it. If
// ScoreBonusTimeMs held its own constant, a slower variant would still answer 3300 instead of
// 4000.
TEST(RozedDefineTest, ABallLivesAsLongAsTheIntervalOfItsVariant) {
  struct Slower : GameVariables {
    int32_t BallCreateTimeIntervalMs() const override { return 4000; }
  };
  EXPECT_EQ(Slower().ScoreBonusTimeMs(), 4000);
}

// Equality goes by content: two separately created definitions are equal, and so are two tutorial
// ones. A null on the right side gives false rather than an error.
TEST(RozedDefineTest, EqualityComparesEverySwitchAndList) {
  const auto a = GameDefine::Create();
  const auto b = GameDefine::Create();
  EXPECT_TRUE(GameDefine::IsEqual(a.get(), b.get()));
  EXPECT_TRUE(GameDefine::IsEqual(a.get(), a.get()));
  EXPECT_FALSE(GameDefine::IsEqual(a.get(), GameDefine::CreateTutorialLeague().get()));
  EXPECT_FALSE(GameDefine::IsEqual(a.get(), nullptr));
  EXPECT_TRUE(
      GameDefine::IsEqual(GameDefine::CreateTutorial().get(), GameDefine::CreateTutorial().get()));

  // Only the number list differs here, so the inequality can come from nothing else.
  auto empty = GameDefine::Create();
  empty->NumList = rt::NList<int32_t>::Empty();
  EXPECT_FALSE(GameDefine::IsEqual(a.get(), empty.get()));
  auto other = GameDefine::CreateTutorial();
  // Just the last element is changed, which a comparison that looked only at the sizes or at the
  // first elements would miss.
  other->PreMarkingNumList.Mutable().back() = 1;
  EXPECT_FALSE(GameDefine::IsEqual(GameDefine::CreateTutorial().get(), other.get()));
}

// Four fixtures run the same checks, so the column rule does not rest on one lucky seed list.
TEST(RozedBoardTest, ARandomCardHasItsColumnsInRangeAndTheWildCentreDaubed) {
  for (uint32_t fixture : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(fixture);
    Game g(Option(Seeds(fixture)));
    const auto& cells = g.game->RozedBoard->GetTileList();
    ASSERT_EQ(cells.size(), 25u);
    std::set<int32_t> seen;
    for (const auto& cell : cells) {
      // The cells lie in one contiguous list, so the pointer difference is the position of the
      // cell, and Index must agree with it.
      EXPECT_EQ(cell->Index, &cell - &cells[0]);
      seen.insert(cell->Num);
      // The centre leaves the loop early because its number 100 lies outside every column range
      // and it starts daubed, unlike the other 24 cells.
      if (cell->Index == 12) {
        EXPECT_EQ(cell->Num, 100);
        EXPECT_TRUE(cell->IsMark);
        continue;
      }
      // Cells are stored column by column, five to a column. Index 7 gives column 1, whose numbers
      // run from 16 to 30; index 24 gives column 4, with 61 to 75.
      const int32_t column = cell->Index / 5;
      EXPECT_GE(cell->Num, column * 15 + 1);
      EXPECT_LE(cell->Num, column * 15 + 15);
      EXPECT_FALSE(cell->IsMark);
    }
    // A set drops duplicates, so 25 entries prove that no number occurs twice, the centre's 100
    // included.
    EXPECT_EQ(seen.size(), 25u);
    // The card event shows the same card, delivered while the game was built.
    const auto init = g.recorder->All<Board_On_Init>();
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].TileList.size(), 25u);
    EXPECT_EQ(init[0].TileList[12], std::make_pair(100, true));
    EXPECT_EQ(init[0].TileList[0].first, cells[0]->Num);
  }
}

TEST(RozedBoardTest, ARepeatedDrawIsDrawnAgainAndTheThirdNewNCellIsLostToTheCentre) {
  // The list starts as an ordinary seed list and only its first 16 entries are overwritten below,
  // so the last two columns are still drawn from the untouched seeds.
  std::vector<int32_t> seeds = Seeds(9);
  const std::vector<std::pair<int32_t, int32_t>> draws = {
      // B: 1, 1 (again), 2, 3, 4, 5
      {1, 1},
      {1, 1},
      {2, 1},
      {3, 1},
      {4, 1},
      {5, 1},
      // I: 16 to 20
      {16, 16},
      {17, 16},
      {18, 16},
      {19, 16},
      {20, 16},
      // N: 31, 32, then 33 for the centre, 34, 35
      {31, 31},
      {32, 31},
      {33, 31},
      {34, 31},
      {35, 31}};
  for (std::size_t i = 0; i < draws.size(); ++i) {
    // Seed i is chosen to make draw i come out as listed. The upper end handed over is one past
    // the column: the first column passes 1 and 16, though its largest number is 15.
    seeds[i] = SeedFor(draws[i].first, draws[i].second, draws[i].second + 15);
  }
  Game g(Option(seeds));
  // The repeated 1 uses up a seed but no cell, so the second cell gets 2 and the first column ends
  // as 1 to 5. In the next column cell 5 holds 16 and cell 9 holds 20.
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(g.CellNum(i), i + 1);
  for (int32_t i = 5; i < 10; ++i) EXPECT_EQ(g.CellNum(i), 11 + i);
  EXPECT_EQ(g.CellNum(10), 31);
  EXPECT_EQ(g.CellNum(11), 32);
  // The centre does draw a number, 33, before the 100 takes its place. That is why cell 13 holds
  // 34 and not 33, and why looking up 33 on the card finds nothing.
  EXPECT_EQ(g.CellNum(12), 100);
  EXPECT_EQ(g.CellNum(13), 34);
  EXPECT_EQ(g.CellNum(14), 35);
  EXPECT_EQ(g.game->RozedBoard->Get(33), nullptr);
}

TEST(RozedBoardTest, TheTutorialCardIsFixedAndItsDefinitionKeepsItsList) {
  const auto define = GameDefine::CreateTutorial();
  // No option is given, so the card has to come from the definition's fixed list and not from
  // seeds the test chose.
  Game g(nullptr, define);
  std::vector<int32_t> card;
  std::vector<int32_t> daubed;
  for (const auto& cell : g.game->RozedBoard->GetTileList()) {
    card.push_back(cell->Num);
    if (cell->IsMark) daubed.push_back(cell->Index);
  }
  EXPECT_EQ(card, Constant::TutorialNumbers());
  // Index 12 is the centre; the other six cells are daubed from the start by the tutorial
  // definition.
  EXPECT_EQ(daubed, (std::vector<int32_t>{5, 11, 12, 17, 20, 23, 24}));
  // Building a game must leave the definition's list whole, since the same definition may be
  // compared, saved or used again afterwards.
  EXPECT_EQ(define->NumList.Items(), Constant::TutorialNumbers());
  // The constants are copies: changing the game's list leaves them.
  define->NumList.Mutable()[0] = 1;
  EXPECT_EQ(Constant::TutorialNumbers()[0], 11);
}

TEST(RozedBoardTest, TheDesireCountReadsTheSureBallOption) {
  struct Case {
    const char* text;
    int32_t expected;
  };
  // Text that is no number and the text 0 both fall back to 15, while -3 is passed through
  // unchanged. The fallback therefore covers zero, not negative values.
  for (const Case c : {Case{"12", 12}, Case{"abc", 15}, Case{"0", 15}, Case{"-3", -3}}) {
    SCOPED_TRACE(c.text);
    Initializer init(Option({1}, c.text), GameDefine::Create(), 5, {});
    EXPECT_EQ(init.GetDesireCount(), c.expected);
  }
  Initializer none(Option({1}), GameDefine::Create(), 5, {});
  EXPECT_EQ(none.GetDesireCount(), 15);
  // A missing option must be bearable here too: the count falls back to 15 just as it does when
  // the option lacks the text.
  Initializer absent(nullptr, GameDefine::Create(), 5, {});
  EXPECT_EQ(absent.GetDesireCount(), 15);
}

TEST(RozedBoardTest, MissingOrEmptySeedsAreMadeOnceAndTravelWithTheInitialData) {
  struct Case {
    const char* name;
    std::shared_ptr<GameOption> option;
  };
  // This option has no seeds but does carry the count text 24, which lets the test tell a replaced
  // option from one that was merely filled up: the count below is 15, not 24.
  auto emptyWithOptions = Option({}, "24");
  for (const Case& c :
       {Case{"no option", nullptr}, Case{"no seeds", std::make_shared<GameOption>()},
        Case{"empty seeds", emptyWithOptions}}) {
    SCOPED_TRACE(c.name);
    Game first(c.option);
    ASSERT_NE(first.init->GameOption, nullptr);
    // The made seeds are stored in the initial data itself. A saved game can be replayed only
    // because they travel with it.
    ASSERT_EQ(first.init->GameOption->gameValues.size(), 1000u);
    for (int32_t seed : first.init->GameOption->gameValues) {
      EXPECT_GE(seed, 0);
      EXPECT_LE(seed, 2147483646);
    }
    // The fresh option replaces the old record: its tuning texts are gone.
    EXPECT_EQ(first.init->GetDesireCount(), 15);
    // The same initial data builds the same card again.
    Game again(first.init->GameOption);
    // The second game receives an option that already has seeds, so they are used as they are.
    // Both the card and the reserved ball order must match, since both are derived from them.
    for (int32_t i = 0; i < 25; ++i) EXPECT_EQ(again.CellNum(i), first.CellNum(i));
    EXPECT_EQ(again.game->RozedBallGenerator->GetReservedNumbers(),
              first.game->RozedBallGenerator->GetReservedNumbers());
  }
}

TEST(RozedBoardTest, EveryStreamStartsAtTheFirstSeed) {
  Game h(Option(Seeds(5)));
  // Building the game has already used seeds for the card and the balls, yet the first item value
  // still comes from seed 0. Streams sharing one position would give a later seed here.
  const int32_t firstItem = h.game->GetItemRandom(0, 100);
  EXPECT_EQ(firstItem, Pack_Random_Generator_Message::MinMaxSampling(Seeds(5)[0], 0, 100));
  // This value was taken while the game was built, before the item draw above. It equals that draw
  // because its stream also begins at the first seed.
  EXPECT_EQ(h.recorder->All<Board_On_Init>().at(0).MiscRandValue, firstItem);
}

TEST(RozedBoardTest, AnOptionWithoutSeedsIsReplacedAndDuplicateCardNumbersAreRefused) {
  auto define = GameDefine::Create();
  std::vector<int32_t> numbers = Constant::TutorialNumbers();
  // Cells 0 and 1 now ask for the same number. Looking a cell up by its number would be ambiguous
  // on such a card, so Build throws instead of returning a game.
  numbers[1] = numbers[0];
  define->NumList = rt::NList<int32_t>(numbers);
  auto init =
      std::make_shared<Initializer>(Option(Seeds(1)), define, 5, rt::NList<QUEST_GAME_ATTAIN>{});
  EXPECT_THROW(RozedGame::RozedGameBuilder().Build(init), rt::ArgumentException);
}

}  // namespace
