// The engine's clock and ends: waiting effects holding the remaining time, bonus time moving the
// end, the game ending with its last pattern, and the tutorial without a clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/rules/rozed/tests/rozed_test_support.h"

namespace {

using namespace rozed_test;

TEST(RozedEngineTest, AFreeDaubHoldsTheRemainingTimeAfterItsFirstStep) {
  // The roll 0 makes the first item a free daub, which the test asserts before relying on it.
  Game g(Option(RollSeeds({0}, 61)));
  g.Step();
  FillTheBar(g);
  ASSERT_EQ(g.recorder->All<OnGenItem>().at(0).ItemType, ItemType::FreeDaub);
  g.RunTo(30000);
  ASSERT_EQ(g.game->GameTimeMs, 30000);
  const int32_t remain = g.game->GetRemainTimeMs();
  g.Use(1);
  // The step that applies the item still costs its 50 ms; the hold begins with the next one.
  g.Step();
  const std::size_t balls = g.recorder->All<OnGenRozedBall>().size();
  g.RunTo(32000);
  EXPECT_EQ(g.game->GameTimeMs, 32000);
  // The clock went from 30000 to 32000, which is 40 steps, but only the first of them took time
  // from the remainder. The ball count taken after that first step must not grow either: no ball
  // is called while the daub is waiting.
  EXPECT_EQ(remain - g.game->GetRemainTimeMs(), 50);
  EXPECT_EQ(g.recorder->All<OnGenRozedBall>().size(), balls);
  const int32_t num = OpenNumbers(g).at(0);
  g.Mark(num);
  g.Step();
  EXPECT_TRUE(g.game->RozedBoard->IsMark(num));
  EXPECT_FALSE(g.game->RozedItemController->IsOperation_On(ItemType::FreeDaub));
  // Once the daub is made the clock eats into the remaining time again.
  const int32_t after = g.game->GetRemainTimeMs();
  // Two steps of 50 ms take 100 ms from the remainder, so the hold has ended completely.
  g.Step(2);
  EXPECT_EQ(after - g.game->GetRemainTimeMs(), 100);
}

TEST(RozedEngineTest, ABonusTimeMovesTheEndTenSecondsInTheStepItIsUsed) {
  Game g(Option(RollSeeds({90}, 62)));
  g.Step();
  FillTheBar(g);
  ASSERT_EQ(g.recorder->All<OnGenItem>().at(0).ItemType, ItemType::BonusTime);
  g.RunTo(100000);
  g.Use(1);
  g.Step();
  // The limit starts at 120500 and gains 10000 in the step that applies the item. The game must
  // then really run to 130500, not only report the new limit.
  EXPECT_EQ(g.game->LimitTimeMs, 130500);
  g.RunTo(1000000);
  EXPECT_TRUE(g.game->IsEnd());
  EXPECT_EQ(g.game->GameTimeMs, 130500);
}

TEST(RozedEngineTest, ClaimingTheLastPatternEndsTheGameInThatStep) {
  Game g(Option(Seeds(63)));
  g.Step();
  // Every cell but the last is daubed; the centre, index 12, is left out because it already is.
  // Patterns that need cell 24 stay open, so the first claim cannot end the game.
  g.Daub({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23});
  g.Step();
  ASSERT_TRUE(g.game->CanRozed);
  g.Call();
  g.Step();
  ASSERT_FALSE(g.game->IsEnd());
  ASSERT_FALSE(g.game->CanRozed);
  // The switch lets a number be daubed that may not have been called. It is turned off before the
  // next assertion, so a failure there cannot leave it on for later tests.
  RozedRulesSettings::SetIsTest(true);
  g.Mark(g.CellNum(24));
  g.Step();
  RozedRulesSettings::SetIsTest(false);
  ASSERT_TRUE(g.game->CanRozed);
  g.recorder->Clear();
  g.Call();
  const int32_t at = g.game->GameTimeMs;
  g.Step();
  EXPECT_TRUE(g.game->IsEnd());
  EXPECT_TRUE(g.game->IsFullHouse);
  EXPECT_FALSE(g.recorder->All<Rozed::OnRozed>().empty());
  ASSERT_EQ(g.recorder->All<House_On_Full>().size(), 1u);
  const auto types = g.recorder->Types();
  const auto house = std::find(types.begin(), types.end(), std::type_index(typeid(House_On_Full)));
  // Listeners must hear of the claimed patterns before they hear of the full house.
  EXPECT_LT(std::find(types.begin(), types.end(), std::type_index(typeid(Rozed::OnRozed))), house);
  const std::size_t events = g.recorder->events.size();
  g.Step(2);
  EXPECT_EQ(g.recorder->events.size(), events);
  // Of the three steps since the time was noted, only the claiming one moved the clock; the two
  // after the end add neither time nor events.
  EXPECT_EQ(g.game->GameTimeMs, at + 50);
  // The end it appended is never applied, so it stays out of the game data.
  for (const auto& log : GameData::Create(*g.game).GameLogList) {
    EXPECT_EQ(std::dynamic_pointer_cast<SetGameEnd>(log), nullptr);
  }
}

TEST(RozedEngineTest, TheTutorialClockStaysAtZeroAndStampsEveryLogZero) {
  Game g(nullptr, GameDefine::CreateTutorial());
  g.Step(5);
  const int32_t num = OpenNumbers(g).at(0);
  // The test calls the number itself with a log, so that the daub below has a ball to match.
  auto call = std::make_shared<GenNumber>();
  call->Num = num;
  g.game->AddGameLog(call);
  g.Step();
  ASSERT_TRUE(g.game->RozedBallGenerator->IsCreatedBall(num));
  auto mark = std::make_shared<DoMarking>();
  mark->Num = num;
  g.game->AddGameLog(mark);
  g.Call();
  // On a running clock 400 steps would be 20 seconds. Here the time stays 0, and the logs and
  // events are still handled.
  g.Step(400);
  EXPECT_EQ(g.game->GameTimeMs, 0);
  EXPECT_FALSE(g.game->IsEnd());
  EXPECT_TRUE(g.game->RozedBoard->IsMark(num));
  EXPECT_EQ(g.game->GetLogs().size(), 3u);
  for (const auto& log : g.game->GetLogs()) {
    EXPECT_TRUE(log->Proceed());
    EXPECT_EQ(log->TimeMs(), 0);
  }
  ASSERT_EQ(g.recorder->All<OnMarking>().size(), 1u);
  int stampedEvents = 0;
  for (const auto& e : g.recorder->events) {
    // Events without a time stamp are passed over. The count checked after the loop makes sure the
    // zero check has really met some stamped ones.
    if (const auto* stamped = dynamic_cast<const Base_Game_Event*>(e.get())) {
      EXPECT_EQ(stamped->TimeMs, 0);
      ++stampedEvents;
    }
  }
  EXPECT_GT(stampedEvents, 1);
}

TEST(RozedEngineTest, AFreshGameHoldsOnlyTheExpectedDaubsAmongItsResultAttributes) {
  Game g(Option(Seeds(64)));
  const auto attrs = g.game->RozedStatistics->GetResultAttrs();
  // A count of one shows that attributes without a value are left out rather than listed as zero.
  // The one present comes from the initial data, where the default count is 15.
  ASSERT_EQ(attrs.Count(), 1);
  EXPECT_EQ(attrs.Get(static_cast<int32_t>(ResultAttrID::ExpectDaubs)), g.init->ExpectedCount);
  EXPECT_EQ(g.init->ExpectedCount, 15);
}

TEST(RozedEngineTest, ATapOnADaubedCellChangesNothing) {
  Game g(Option(Seeds(65)));
  g.Step();
  g.Daub({3});
  g.recorder->Clear();
  // Cell 3 was daubed by the test and cell 12 from the start. Neither tap may count as a miss,
  // which would otherwise raise events and could cost points.
  g.Mark(g.CellNum(3));
  g.Mark(g.CellNum(12));
  g.Step();
  EXPECT_EQ(g.game->Score(), 0);
  EXPECT_TRUE(g.recorder->All<Score_On_Change>().empty());
  EXPECT_TRUE(g.recorder->All<OnMissing>().empty());
  EXPECT_TRUE(g.recorder->All<OnMarking>().empty());
  EXPECT_TRUE(g.recorder->All<OnNotice>().empty());
}

}  // namespace
