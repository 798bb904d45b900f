// Bingo calls, the full-house score and the mission counts, on cards daubed directly.
#include <gtest/gtest.h>

#include "games/rules/rozed/rozed_ports.h"
#include "games/rules/rozed/tests/rozed_test_support.h"

namespace {

using namespace rozed_test;
using A = QUEST_GAME_ATTAIN;

TEST(RozedCheckerTest, ACallClaimingAColumnAndARowScoresBothAndTheBonus) {
  Game g(Option(Seeds(41)));
  // Nine cells complete two lines, because cell 0 belongs to both the first column and the top
  // row.
  g.Daub({0, 1, 2, 3, 4, 5, 10, 15, 20});
  g.Step();
  ASSERT_TRUE(g.game->CanRozed);
  // Drops the events of the setup, so the claims and score changes counted below come from the
  // calls alone.
  g.recorder->Clear();
  g.Call();
  g.Call();
  g.Step();
  // The exact total also shows that cells daubed directly bring no daub points.
  EXPECT_EQ(g.game->Score(), 2100);
  const auto claims = g.recorder->All<Rozed::OnRozed>();
  ASSERT_EQ(claims.size(), 2u);
  EXPECT_EQ(claims[0].Indicies, (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(claims[1].Indicies, (std::vector<int32_t>{0, 5, 10, 15, 20}));
  EXPECT_EQ(g.game->RozedStatistics->Get(ResultAttrID::Bingos), 2);
  // The second call of the step finds nothing new and costs nothing.
  const auto changes = g.recorder->All<Score_On_Change>();
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[1].Value, 0);
  EXPECT_EQ(changes[1].Pre, changes[1].Curr);
}

// Each new bingo of a game reaches the next letter, told to the slot: two at once reach the
// first two, and of the eleven left on a full card only three more reach a letter.
TEST(RozedCheckerTest, EachNewBingoReachesTheNextLetterUpToTheFifth) {
  std::vector<int32_t> letters;
  RozedRulesPorts::SetLetterReached([&letters](int32_t letter) { letters.push_back(letter); });
  Game g(Option(Seeds(41)));
  g.Daub({0, 1, 2, 3, 4, 5, 10, 15, 20});
  g.Step();
  g.Call();
  g.Step();
  EXPECT_EQ(letters, (std::vector<int32_t>{1, 2}));
  g.Call();
  g.Step();
  EXPECT_EQ(letters, (std::vector<int32_t>{1, 2})) << "a call with nothing new reaches nothing";
  // Daubs every cell again, including those already marked, and the counts below show that the two
  // claimed lines are not claimed twice.
  for (int32_t i = 0; i < 25; ++i) g.Daub({i});
  g.Step();
  g.Call();
  g.Step();
  // A full card holds 13 bingos: five columns, five rows, two diagonals and the four corners.
  EXPECT_EQ(g.game->RozedStatistics->Get(ResultAttrID::Bingos), 13);
  EXPECT_EQ(letters, (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST(RozedCheckerTest, TheCornersAreClaimableOnceTheFourCornersAreDaubed) {
  Game g(Option(Seeds(42)));
  g.Daub({0, 4, 20});
  g.Step();
  EXPECT_FALSE(g.game->CanRozed);
  g.Daub({24});
  g.Step();
  EXPECT_TRUE(g.game->CanRozed);
}

TEST(RozedStatisticsTest, TheFullHouseTimeBonusCountsWholeSecondsBeyondTheClosingPeriod) {
  struct Case {
    int32_t time;
    int32_t seconds;
    int32_t bonus;
  };
  // The paying time ends at 120000 ms here. 90000 leaves 30000 ms for 30 seconds and 3000 points,
  // 119001 leaves 999 ms for no whole second but still 99 points, and 120400 is past the end and
  // pays nothing.
  for (const Case c :
       {Case{90000, 30, 3000}, Case{118501, 1, 149}, Case{119001, 0, 99}, Case{120400, 0, 0}}) {
    SCOPED_TRACE(c.time);
    Game g(Option(Seeds(43)));
    // Sets the clock directly instead of running the game, so the bonus is tested at times between
    // two steps.
    g.game->GameTimeMs = c.time;
    const auto [seconds, bonus] = g.game->RozedStatistics->GetFullHouseTimeBonus();
    EXPECT_EQ(seconds, c.seconds);
    EXPECT_EQ(bonus, c.bonus);
  }
}

TEST(RozedMissionTest, ListedAttributesCountDuringPlayAndPatternsAtTheEnd) {
  Game g(Option(Seeds(44)), GameDefine::Create(), 5,
         rt::NList<A>{A::ROZED, A::PATTERN_B, A::PATTERN_N, A::PATTERN_1DIAGONAL_LINE,
                      A::SUPER_FAST, A::PERFECT_SPEED, A::SUPER_FAST_OR_BETTER});
  RozedMission& mission = *g.game->RozedMission;
  mission.OnRozed(3);
  // The three scores cover the grades: 125 counts as SUPER_FAST, 140 as PERFECT_SPEED and 119 as
  // neither, which makes the combined count 2.
  mission.OnMark(125);
  mission.OnMark(140);
  mission.OnMark(119);
  // FULL_HOUSE is not in the list, so this event must leave no trace in the result.
  mission.OnFullhouse();
  // Cell 12 is not daubed, yet both diagonals run through it and count 2, since the centre is
  // marked from the start. The other cells complete the first column and the four cells of
  // PATTERN_N.
  g.Daub({0, 1, 2, 3, 10, 11, 13, 14, 6, 18, 24, 4, 8, 16, 20});
  // Called once and kept, because another call would add the pattern counts again.
  const auto attrs = mission.GetMissionAttrs();
  EXPECT_EQ(attrs.Count(), 7);
  EXPECT_EQ(attrs.Get(A::ROZED), 3);
  EXPECT_EQ(attrs.Get(A::PATTERN_B), 5);
  EXPECT_EQ(attrs.Get(A::PATTERN_N), 4);
  EXPECT_EQ(attrs.Get(A::PATTERN_1DIAGONAL_LINE), 2);
  EXPECT_EQ(attrs.Get(A::SUPER_FAST), 1);
  EXPECT_EQ(attrs.Get(A::PERFECT_SPEED), 1);
  EXPECT_EQ(attrs.Get(A::SUPER_FAST_OR_BETTER), 2);
  EXPECT_FALSE(attrs.ContainsKey(A::FULL_HOUSE));

  // A game without a mission list reports no attributes at all, not a set of zeros.
  Game none(Option(Seeds(44)));
  EXPECT_EQ(none.game->RozedMission->GetMissionAttrs().Count(), 0);
}

}  // namespace
