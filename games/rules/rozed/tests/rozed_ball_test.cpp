// The ball order fixed at construction, the calls in time, and the score and timer of a ball by
// its age.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/rules/common/util.h"
#include "games/rules/rozed/tests/rozed_test_support.h"

namespace {

using namespace rozed_test;

std::vector<int32_t> CardNumbers(const Game& g) {
  std::vector<int32_t> numbers;
  for (const auto& cell : g.game->RozedBoard->GetTileList()) {
    // Cells with Num 100 are left out, which leaves the 24 numbers that can match a ball.
    if (cell->Num != 100) numbers.push_back(cell->Num);
  }
  return numbers;
}

// Counts how many of the first head balls are on the card. head must not exceed the length of the
// reserved order.
int32_t CardNumbersInHead(const Game& g, std::size_t head) {
  const auto order = g.game->RozedBallGenerator->GetReservedNumbers();
  const auto card = CardNumbers(g);
  return static_cast<int32_t>(std::count_if(
      order.begin(), order.begin() + static_cast<std::ptrdiff_t>(head),
      [&](int32_t n) { return std::find(card.begin(), card.end(), n) != card.end(); }));
}

// 1 to 75 shuffled twenty times from the "common" stream after the card's draws.
std::vector<int32_t> PlainShuffle(const std::vector<int32_t>& seeds) {
  Pack_Random_Generator_Message pack(seeds);
  const auto random = [&pack](int32_t min, int32_t max) { return pack.NextRange(min, max); };
  std::vector<int32_t> card;
  // These draws are made only to move the generator on as the game's card does; card is not read
  // afterwards. Their order and ranges must match the game's, or the shuffle below would start
  // from another point of the stream.
  Initializer::PickRozedNumber(5, 1, 16, card, random);
  Initializer::PickRozedNumber(10, 16, 31, card, random);
  Initializer::PickRozedNumber(15, 31, 46, card, random);
  Initializer::PickRozedNumber(20, 46, 61, card, random);
  Initializer::PickRozedNumber(25, 61, 76, card, random);
  std::vector<int32_t> all;
  for (int32_t n = 1; n <= 75; ++n) all.push_back(n);
  for (int i = 0; i < 20; ++i) Util::Shuffle(all, random);
  return all;
}

TEST(RozedBallOrderTest, TheDesireCountSetsTheCardNumbersAmongTheBallsOfTheTimeLimit) {
  struct Case {
    const char* sureCount;
    bool plain;
    int32_t inHead;  // -1: whatever the plain shuffle gives
  };
  for (uint32_t fixture : {11u, 12u, 13u}) {
    // With no count given, 15 card numbers are expected. "12" and "24" are met exactly, "40" is
    // held at the 24 numbers a card has and "-2" at 0, while "1" and "11" leave the plain shuffle
    // as it is.
    for (const Case c : {Case{nullptr, false, 15}, Case{"12", false, 12}, Case{"11", true, -1},
                         Case{"1", true, -1}, Case{"24", false, 24}, Case{"40", false, 24},
                         Case{"-2", false, 0}}) {
      SCOPED_TRACE(std::to_string(fixture) + " " + (c.sureCount ? c.sureCount : "default"));
      const auto seeds = Seeds(fixture);
      Game g(Option(seeds, c.sureCount));
      const auto order = g.game->RozedBallGenerator->GetReservedNumbers();
      ASSERT_EQ(order.size(), 75u);
      std::vector<int32_t> sorted = order;
      std::sort(sorted.begin(), sorted.end());
      // Sorted position n - 1 holding n proves that the order has every number from 1 to 75
      // exactly once, however the card numbers were moved.
      for (int32_t n = 1; n <= 75; ++n) EXPECT_EQ(sorted[static_cast<std::size_t>(n - 1)], n);
      // 36 is the number of balls called in a whole game, as the interval test below confirms.
      const int32_t head = CardNumbersInHead(g, 36);
      EXPECT_EQ(order == PlainShuffle(seeds), c.plain);
      if (c.inHead >= 0) {
        EXPECT_EQ(head, c.inHead);
      }
      // Compared with the counted head, not with c.inHead, so the reported expectation is checked
      // for the plain shuffles as well.
      EXPECT_EQ(g.init->ExpectedCount, head);
      EXPECT_EQ(g.game->RozedStatistics->Get(ResultAttrID::ExpectDaubs), head);
    }
  }
}

TEST(RozedBallOrderTest, BallsAreCalledEveryIntervalOfUnblockedTime) {
  Game g(Option(Seeds(21)));
  const auto order = g.game->RozedBallGenerator->GetReservedNumbers();
  // Runs far past the end to show that the calls stop by themselves. The 36th comes at 35 * 3350 =
  // 117250 ms, and a 37th would have been due at 120600.
  g.RunTo(200000);
  const auto calls = g.recorder->All<OnGenRozedBall>();
  ASSERT_EQ(calls.size(), 36u);
  EXPECT_EQ(calls[0].TimeMs, 0);
  EXPECT_EQ(calls[1].TimeMs, 3350);
  EXPECT_EQ(calls[35].TimeMs, 117250);
  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].Num, order[i]);
    EXPECT_EQ(calls[i].Index, static_cast<int32_t>(i));
    EXPECT_FALSE(calls[i].IsPickABall);
  }
}

TEST(RozedBallOrderTest, ANumberAlreadyChosenIsSkippedInTheSameStep) {
  // A fixture whose second ball is a card number, as every chosen ball is.
  uint32_t fixture = 22;
  // Both temporary games are built from the same seeds and so agree on card and order. They live
  // until the whole condition has been evaluated, which keeps the values read from them valid.
  while (Game(Option(Seeds(fixture)))
             .game->RozedBoard->Get(
                 Game(Option(Seeds(fixture))).game->RozedBallGenerator->GetReservedNumbers()[1]) ==
         nullptr)
    ++fixture;
  Game g(Option(Seeds(fixture)));
  const auto order = g.game->RozedBallGenerator->GetReservedNumbers();
  g.Step();  // calls order[0] at 0
  // order[1] becomes a chosen ball and is daubed, so nothing waits.
  g.game->RozedBallGenerator->PickABall(order[1]);
  g.game->OnMark(order[1], 140, true);
  // Just past the second interval at 3350 and well before a third at 6700, so exactly one timed
  // call follows the first.
  g.RunTo(3400);
  const auto calls = g.recorder->All<OnGenRozedBall>();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_TRUE(calls[1].IsPickABall);
  EXPECT_EQ(calls[1].Num, order[1]);
  // The timed call at 3350 passes over order[1] and takes order[2] at once, without waiting
  // another interval. Its Index is 2 because the chosen ball used up 1.
  EXPECT_EQ(calls[2].Num, order[2]);
  EXPECT_EQ(calls[2].TimeMs, 3350);
  EXPECT_EQ(calls[2].Index, 2);
}

TEST(RozedBallTest, TheScoreFallsWithTheAgeOfTheBall) {
  struct Case {
    int32_t age;
    int32_t score;
    int32_t tutorialScore;
  };
  Game g(Option(Seeds(1)));
  Game tutorial(nullptr, GameDefine::CreateTutorial());
  // The expected values fit a straight fall from 140 at 500 ms by 30 points over 2800 ms, rounded
  // down: age 2350 gives 140 - 1850 * 30 / 2800 = 120.18, so 120. From 3300 the score is fixed, at
  // 100 in a normal game and 108 in the tutorial.
  for (const Case c :
       {Case{0, 140, 140}, Case{500, 140, 140}, Case{550, 139, 139}, Case{1400, 130, 130},
        Case{1450, 129, 129}, Case{2350, 120, 120}, Case{2400, 119, 119}, Case{3250, 110, 110},
        Case{3300, 100, 108}, Case{9000, 100, 108}}) {
    SCOPED_TRACE(c.age);
    // Every case uses a fresh ball, so a single Update takes it from zero to the age under test.
    RozedBall ball(*g.game, 0, 1);
    ball.Update(c.age);
    EXPECT_EQ(ball.GetScore(), c.score);
    EXPECT_EQ(ball.IsEnd(), c.age >= 3300);
    RozedBall tutorialBall(*tutorial.game, 0, 1);
    tutorialBall.Update(c.age);
    EXPECT_EQ(tutorialBall.GetScore(), c.tutorialScore);
  }
}

TEST(RozedBallTest, TheTimerRunsFromTheEndOfTheFullScoreToExpiry) {
  Game g(Option(Seeds(1)));
  struct Case {
    int32_t age;
    float progress;
  };
  // Progress reads full during the first 500 ms, then starts again near zero and fills over 2800
  // ms: age 1900 is 1400 / 2800 = 0.5. After 3300 it stays at 1.
  for (const Case c : {Case{0, 1.0f}, Case{500, 1.0f}, Case{550, 50.0f / 2800.0f}, Case{1900, 0.5f},
                       Case{3300, 1.0f}, Case{5000, 1.0f}}) {
    SCOPED_TRACE(c.age);
    RozedBall ball(*g.game, 0, 1);
    ball.Update(c.age);
    EXPECT_FLOAT_EQ(ball.Progress(), c.progress);
  }
}

}  // namespace
