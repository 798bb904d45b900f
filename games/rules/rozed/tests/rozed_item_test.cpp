// Items: the energy bar turning into an item, the item rolls, the choice ball, the free daub and
// the double score. The test switch daubs uncalled numbers for 140 points (two fill the bar).
#include <gtest/gtest.h>

#include <algorithm>

#include "games/rules/rozed/tests/rozed_test_support.h"

namespace {

using namespace rozed_test;

// This reads the candidates as they are now. The list is emptied once a pick is made, so tests
// that need it later keep a copy.
bool IsCandidate(const Game& g, int32_t num) {
  const auto& picks = g.game->RozedItemController->PickNumbers;
  return std::find(picks.begin(), picks.end(), num) != picks.end();
}

// The pick is only queued here and takes effect in a later step.
void AddPick(Game& g, int32_t num) {
  auto log = std::make_shared<PickNumber>();
  log->Num = num;
  g.game->AddGameLog(log);
}

TEST(RozedItemTest, TwoAmazingDaubsFillTheBarAndTheStepEndsWithAnItemInTheFirstSlot) {
  Game g(Option(Seeds(52)));
  g.Step();
  g.recorder->Clear();
  FillTheBar(g);
  const auto energy = g.recorder->All<Energy_On_Change>();
  // Each daub brings 700 energy, but the second is cut at the maximum: 700 + 700 stops at 1000.
  // The third change is the bar being emptied for the item.
  ASSERT_EQ(energy.size(), 3u);
  const std::vector<std::pair<int32_t, int32_t>> steps = {{0, 700}, {700, 1000}, {1000, 0}};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(energy[i].Pre, steps[i].first);
    EXPECT_EQ(energy[i].Curr, steps[i].second);
    EXPECT_EQ(energy[i].Max, 1000);
  }
  const auto items = g.recorder->All<OnGenItem>();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].SlotIndex, 0);
  EXPECT_EQ(items[0].Uid, 1);
  EXPECT_EQ(g.game->RozedItemGenerator->Energy(), 0);
  // The item follows the emptied bar.
  const auto types = g.recorder->Types();
  const auto lastEnergy =
      std::find(types.rbegin(), types.rend(), std::type_index(typeid(Energy_On_Change)));
  const auto item = std::find(types.rbegin(), types.rend(), std::type_index(typeid(OnGenItem)));
  // Both iterators run backwards, so the smaller distance from rbegin belongs to the later event.
  // Comparing the last occurrences shows that the item came after the final change of the bar.
  EXPECT_LT(item - types.rbegin(), lastEnergy - types.rbegin());
}

TEST(RozedItemTest, TheRollChoosesTheItemType) {
  struct Case {
    int32_t roll;
    ItemType type;
  };
  // The values sit on the edges of the ranges: 39 is still a free daub and 40 already a choice,
  // while 89 is still a double score and 90 already bonus time.
  for (const Case c : {Case{0, ItemType::FreeDaub}, Case{39, ItemType::FreeDaub},
                       Case{40, ItemType::Choice}, Case{89, ItemType::BonusScore},
                       Case{90, ItemType::BonusTime}, Case{99, ItemType::BonusTime}}) {
    SCOPED_TRACE(c.roll);
    Game g(Option(RollSeeds({c.roll})));
    g.Step();
    FillTheBar(g);
    const auto items = g.recorder->All<OnGenItem>();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].ItemType, c.type);
  }
}

TEST(RozedItemTest, AChoiceBallOffersFourCandidatesAndAPickCallsIt) {
  Game g(Option(RollSeeds({40})));
  g.Step();
  FillTheBar(g);
  g.Use(1);
  g.Step();
  // A copy is needed because the controller empties its own list after the pick, and the checks
  // below still compare against the old candidates.
  const std::vector<int32_t> picks = g.game->RozedItemController->PickNumbers;
  ASSERT_EQ(picks.size(), 4u);
  const std::vector<int32_t> open = OpenNumbers(g);
  for (int32_t num : picks) EXPECT_NE(std::find(open.begin(), open.end(), num), open.end()) << num;
  EXPECT_TRUE(g.game->RozedItemController->IsOperation_On(ItemType::Choice));

  // A number that is not a candidate changes nothing.
  int32_t other = -1;
  // The loop keeps the last open number that is not a candidate. It is a number that could be
  // called, so a refusal can only come from its not being offered.
  for (int32_t num : open) {
    if (!IsCandidate(g, num)) other = num;
  }
  ASSERT_GT(other, 0);
  AddPick(g, other);
  g.Step();
  EXPECT_EQ(g.game->RozedItemController->PickNumbers, picks);
  EXPECT_TRUE(g.game->RozedItemController->IsOperation_On(ItemType::Choice));
  // The refused pick must not use up the choice: the candidates stay the same, the operation stays
  // on and no ball is called.
  EXPECT_FALSE(g.game->RozedBallGenerator->IsCreatedBall(other));

  AddPick(g, picks[2]);
  // The pick and the call of its ball are given two steps to take effect before both are checked.
  g.Step(2);
  EXPECT_TRUE(g.game->RozedItemController->PickNumbers.empty());
  EXPECT_FALSE(g.game->RozedItemController->IsOperation_On(ItemType::Choice));
  EXPECT_TRUE(g.game->RozedBallGenerator->IsCreatedBall(picks[2]));
  const int32_t before = g.game->Score();
  g.recorder->Clear();
  g.Mark(picks[2]);
  g.Step();
  EXPECT_TRUE(g.game->RozedBoard->IsMark(picks[2]));
  EXPECT_GT(g.game->Score(), before);
  ASSERT_EQ(g.recorder->All<OnMarking>().size(), 1u);
  // The mark event must tell that the ball came from a choice, although the daub itself is made
  // like any other.
  EXPECT_TRUE(g.recorder->All<OnMarking>()[0].IsChoice);
}

TEST(RozedItemTest, AChoiceLeftTenSecondsIsMadeFromTheGamesOwnStream) {
  std::vector<int32_t> chosen;
  // Two games with the same seeds are left alone in the same way. The automatic pick has to agree,
  // or a replay of a saved game would drift from the original.
  for (int run = 0; run < 2; ++run) {
    Game g(Option(RollSeeds({40})));
    g.Step();
    FillTheBar(g);
    g.Use(1);
    g.Step();
    const std::vector<int32_t> picks = g.game->RozedItemController->PickNumbers;
    ASSERT_EQ(picks.size(), 4u);
    // With the step that used the item, 199 steps make 200, or exactly 10 seconds, and the choice
    // is still open at that point. The three steps after it let it run out and the ball be called.
    g.Step(199);
    EXPECT_TRUE(g.game->RozedItemController->IsOperation_On(ItemType::Choice));
    g.Step(3);
    EXPECT_FALSE(g.game->RozedItemController->IsOperation_On(ItemType::Choice));
    const auto called = std::count_if(picks.begin(), picks.end(), [&](int32_t n) {
      return g.game->RozedBallGenerator->IsCreatedBall(n);
    });
    ASSERT_EQ(called, 1);
    for (int32_t n : picks) {
      if (g.game->RozedBallGenerator->IsCreatedBall(n)) chosen.push_back(n);
    }
  }
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[0], chosen[1]);
}

TEST(RozedItemTest, AFreeDaubDaubsAnUncalledNumberAndScoresOnlyInVersionFive) {
  struct Case {
    int32_t version;
    int32_t points;
  };
  // The daub itself works in both versions and is never a miss; only the points differ, 100 in
  // version 5 and none in version 4.
  for (const Case c : {Case{5, 100}, Case{4, 0}}) {
    SCOPED_TRACE(c.version);
    Game g(Option(RollSeeds({0})), GameDefine::Create(), c.version);
    g.Step();
    FillTheBar(g);
    ASSERT_EQ(g.recorder->All<OnGenItem>().at(0).ItemType, ItemType::FreeDaub);
    g.Use(1);
    g.Step();
    EXPECT_TRUE(g.game->RozedItemController->IsOperation_On(ItemType::FreeDaub));
    const int32_t before = g.game->Score();
    // No ball is called for this number and the test switch is off, so only the waiting free daub
    // can make the tap succeed.
    const int32_t num = OpenNumbers(g).at(0);
    g.recorder->Clear();
    g.Mark(num);
    g.Step(2);
    EXPECT_TRUE(g.game->RozedBoard->IsMark(num));
    EXPECT_EQ(g.game->Score() - before, c.points);
    EXPECT_TRUE(g.recorder->All<OnMissing>().empty());
    EXPECT_FALSE(g.game->RozedItemController->IsOperation_On(ItemType::FreeDaub));
    ASSERT_EQ(g.recorder->All<OnMarking>().size(), 1u);
    // The event marks the daub as wild, which sets it apart from a daub on a called ball.
    EXPECT_TRUE(g.recorder->All<OnMarking>()[0].IsWild);
  }
}

TEST(RozedItemTest, TwoDoubleScoresRunTwentySecondsAndNeverQuadruple) {
  Game g(Option(RollSeeds({89, 89})));
  g.Step();
  FillTheBar(g);
  FillTheBar(g);
  const auto items = g.recorder->All<OnGenItem>();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].ItemType, ItemType::BonusScore);
  EXPECT_EQ(items[1].ItemType, ItemType::BonusScore);
  // Both items are used in the same step. The second must lengthen the first by another 10
  // seconds, not multiply with it: 140 points become 280, never 560.
  g.Use(items[0].Uid);
  g.Use(items[1].Uid);
  g.Step();
  // The switch is on for just one daub, so the steps between the measurements run under the normal
  // rules. Each call also moves the clock by one step.
  const auto doubling = [&](int32_t expected) {
    RozedRulesSettings::SetIsTest(true);
    const int32_t before = g.game->Score();
    g.Mark(OpenNumbers(g).at(0));
    g.Step();
    RozedRulesSettings::SetIsTest(false);
    EXPECT_EQ(g.game->Score() - before, expected);
  };
  doubling(280);
  g.Step(370);  // 19 s after the use
  EXPECT_TRUE(g.game->RozedItemController->IsOperation_On(ItemType::BonusScore));
  doubling(280);
  // Counting the two daubs, 413 steps or 20,650 ms have passed since the use, so the 20 seconds of
  // both items together are over and a daub is worth 140 again.
  g.Step(40);  // 21 s after the use
  EXPECT_FALSE(g.game->RozedItemController->IsOperation_On(ItemType::BonusScore));
  doubling(140);
}

TEST(RozedItemTest, AFullHouseDuringADoubleScoreDoublesItsPointsButNotTheTimeBonus) {
  Game g(Option(RollSeeds({89}, 53)));
  g.Step();
  FillTheBar(g);
  g.Use(1);
  g.Step();
  ASSERT_TRUE(g.game->RozedItemController->IsOperation_On(ItemType::BonusScore));
  std::vector<int32_t> cells;
  // Cell 24 is kept back so that the patterns running through it are still open for the second
  // claim.
  for (int32_t i = 0; i < 24; ++i) {
    if (i != 12) cells.push_back(i);
  }
  // The marks are set directly on the cells, which brings no points, energy or events. The next
  // step then finds the patterns they complete, and the first claim takes them out of the way.
  for (int32_t i : cells)
    g.game->RozedBoard->GetTileList().at(static_cast<std::size_t>(i))->IsMark = true;
  g.Step();
  g.Call();
  g.Step();
  RozedRulesSettings::SetIsTest(true);
  g.Mark(g.CellNum(24));
  g.Step();
  RozedRulesSettings::SetIsTest(false);
  ASSERT_TRUE(g.game->CanRozed);
  // A type that has not scored yet has no entry, so the helper answers with an empty record and
  // the differences below work without a check for null.
  const auto statistic = [&](StatisticsType type) {
    const auto* found = g.game->RozedStatistics->Statistics.Find(type);
    return found == nullptr ? Info_Statistics{} : *found;
  };
  const int32_t before = g.game->Score();
  // The first claim may already have earned multi points, so only the growth since then is
  // counted.
  const int32_t multiBefore = statistic(StatisticsType::MultiBingos).Score;
  g.recorder->Clear();
  g.Call();
  // The time is taken before the step because the claim is valued at the time its step begins.
  const int32_t at = g.game->GameTimeMs;
  g.Step();
  ASSERT_TRUE(g.game->IsFullHouse);
  const auto k = static_cast<int32_t>(g.recorder->All<Rozed::OnRozed>().size());
  ASSERT_GT(k, 0);
  const Info_Statistics full = statistic(StatisticsType::FullHouse);
  EXPECT_EQ(full.Count, 1);
  // The statistic keeps the plain 10000, while the score below receives 20000 for it. The doubling
  // shows in the score and not in this entry.
  EXPECT_EQ(full.Score, 10000);
  const Info_Statistics timeBonus = statistic(StatisticsType::FullHouseTimeBonus);
  // 100 points a second of the time left beyond the closing period, counted to the 10 ms.
  const int32_t left = g.game->LimitTimeMs - at - 500;
  // The count holds whole seconds, but the points also use the fraction. With 98250 ms left, the
  // count is 98 and the score 9825.
  EXPECT_EQ(timeBonus.Count, left / 1000);
  EXPECT_EQ(timeBonus.Score, left / 10);
  const int32_t multi = statistic(StatisticsType::MultiBingos).Score - multiBefore;
  // Each of the k patterns brings 2000 points and the full house twice its 10000. The multi points
  // go in as the statistic recorded them, and the time bonus enters once, without doubling.
  EXPECT_EQ(g.game->Score() - before, 2000 * k + multi + 20000 + timeBonus.Score);
}

TEST(RozedItemTest, TheTutorialLeagueHandsOutItsItemsInOrderAndPausesOncePerType) {
  Game g(Option(Seeds(54)), GameDefine::CreateTutorialLeague());
  g.Step();
  int pausedSteps = 0;
  for (std::size_t i = 0; i < Constant::TutorialLeagueItemList().size(); ++i) {
    SCOPED_TRACE(i);
    // The bar is filled directly, so the test needs no daubs and no open cells to reach the next
    // item.
    g.game->RozedItemGenerator->IncEnergy(1000);
    g.Step();
    const auto items = g.recorder->All<OnGenItem>();
    ASSERT_EQ(items.size(), i + 1);
    // Only the first item of a type pauses the game. Later items of that type go straight on to
    // their use.
    if (g.game->IsGamePause()) {
      ++pausedSteps;
      // The paused game's clock stands until the tooltip closes.
      const int32_t at = g.game->GameTimeMs;
      g.Step(3);
      EXPECT_EQ(g.game->GameTimeMs, at);
      auto close = std::make_shared<Pause_End_Game>();
      // The closing log names the type of the item that raised the pause. It has to be handled
      // while the clock stands, or the game could never leave the pause.
      close->ItemType = items.back().ItemType;
      g.game->AddGameLog(close);
      g.Step();
      EXPECT_FALSE(g.game->IsGamePause());
    }
    g.Use(items.back().Uid);
    // These 202 steps are 10,100 ms, enough for an item that lasts 10 seconds to run out. Nothing
    // may be left running when the next one is handed out.
    g.Step(202);
    EXPECT_TRUE(g.game->RozedItemController->Operations().empty());
  }
  std::vector<ItemType> handedOut;
  for (const auto& item : g.recorder->All<OnGenItem>()) handedOut.push_back(item.ItemType);
  EXPECT_EQ(handedOut, Constant::TutorialLeagueItemList());
  std::vector<ItemType> paused;
  for (const auto& pause : g.recorder->All<Pause_On_Game>()) {
    if (pause.IsPause) paused.push_back(pause.ItemType);
  }
  // Pause events also report the end of a pause, so only those with IsPause set are collected. The
  // order is that in which each type first appears in the item list.
  EXPECT_EQ(paused, (std::vector<ItemType>{ItemType::FreeDaub, ItemType::Choice,
                                           ItemType::BonusTime, ItemType::BonusScore}));
  EXPECT_EQ(pausedSteps, 4);
  EXPECT_FALSE(g.game->IsEnd());
}

}  // namespace
