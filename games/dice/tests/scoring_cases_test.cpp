// Hands with dual-number, plus, times-two and wild faces, each scored in one category, and
// the sums of the scorecard.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/tests/dice_hands.h"

namespace {

using Rollmere::DieSymbolEnum;
using Rollmere::Face_Yacht_Die;
using Rollmere::GameType;
using Rollmere::RollmereSuit;
using Rollmere::Scoring_Roll_Mere;
using T = Rollmere::Slot_Roll_Mere_ScoreType;
using dice_hands::Number;

// Pins the scorer's results for hands with special faces, then the sums and error handling of the
// scorecard. Cases supplies a table of hands, and one loop builds a Plus model for each row,
// optionally fills the five-of-a-kind slot, scores the hand and compares the score and, where
// given, what the wilds turned into. The remaining tests write scores straight into the slots of a
// model and read the section sums, the bonus and the total back.
const Face_Yacht_Die kWild{DieSymbolEnum::Wild};
const Face_Yacht_Die kTimesTwo{DieSymbolEnum::MultiplyByTwo};
const Face_Yacht_Die kPlusTwo{DieSymbolEnum::PlusTwo};
const Face_Yacht_Die kPlusThree{DieSymbolEnum::PlusThree};
const Face_Yacht_Die kPlusFour{DieSymbolEnum::PlusFour};

// The number is cast directly to the symbol, so this works for plain number faces only; the braces
// make a face with a single symbol.
Face_Yacht_Die Red(int value) {
  return Face_Yacht_Die(RollmereSuit::Red, {static_cast<DieSymbolEnum>(value)});
}

struct Case {
  std::string name;
  std::vector<Face_Yacht_Die> faces;
  T type;
  int32_t score;
  // The wilds' collapsed symbols, when the case checks them.
  std::optional<std::vector<DieSymbolEnum>> collapsed;
  // Five of a kind already scored this value (open when absent).
  std::optional<int32_t> quintzo;
};

std::vector<Case> Cases() {
  using S = DieSymbolEnum;
  // The sum is 3+3+3+5+6 = 20, which both three of a kind and chance score, while Threes takes
  // just the 9.
  const std::vector<Face_Yacht_Die> h33356 = {Number(3), Number(3), Number(3), Number(5),
                                              Number(6)};
  const std::vector<Face_Yacht_Die> h44444(5, Number(4));
  // The multiplier applies to the whole sum, (1+2+3+4) * 2 = 20 in chance, but leaves the fixed 30
  // of the small straight alone.
  const std::vector<Face_Yacht_Die> h1234x = {Number(1), Number(2), Number(3), Number(4),
                                              kTimesTwo};
  // The plus die adds its 3 whether or not the category is met: Sixes gives 18+3 = 21, three of a
  // kind 18+2+3 = 23, and the failed full house still scores 3.
  const std::vector<Face_Yacht_Die> h66623 = {Number(6), Number(6), Number(6), Number(2),
                                              kPlusThree};
  const std::vector<Face_Yacht_Die> h12344 = {Number(1), Number(2), Number(3), Number(4),
                                              Number(4)};
  const std::vector<Face_Yacht_Die> fourRed = {Red(1), Red(2), Red(3), Red(4), Number(5)};
  // The black wild completes the large flush without standing for a symbol, so its collapsed value
  // is Invalid.
  const std::vector<Face_Yacht_Die> fourRedWild = {Red(1), Red(2), Red(3), Red(4), kWild};
  // A wild takes the symbol that scores best. For Twos with 2W+455, copying the plus four gives
  // 2+4+4 = 10, while a two would give 2+2+4 = 8. For Fives with 555Wx2, a second times two gives
  // 15*2*2 = 60 against 20*2 = 40. Ties are pinned as well: 12W+3x2 as three of a kind makes 12
  // with either plus three or times two and expects times two, whereas 13W+2x2 as a full house
  // makes 8 either way and expects plus two.
  return {
      {"ThreeOfAKind 33356", h33356, T::ThreeOfAKind, 20, {}, {}},
      {"FourOfAKind 33356", h33356, T::FourOfAKind, 0, {}, {}},
      {"FullHouse 33356", h33356, T::FullHouse, 0, {}, {}},
      {"Threes 33356", h33356, T::Threes, 9, {}, {}},
      {"Chance 33356", h33356, T::Chance, 20, {}, {}},
      {"FullHouse 22333",
       {Number(2), Number(2), Number(3), Number(3), Number(3)},
       T::FullHouse,
       25,
       {},
       {}},
      {"FullHouse 44444, five of a kind open", h44444, T::FullHouse, 0, {}, {}},
      {"Quintzo 44444", h44444, T::Quintzo, 50, {}, {}},
      {"SmallStraight 1234x2", h1234x, T::SmallStraight, 30, {}, {}},
      {"Chance 1234x2", h1234x, T::Chance, 20, {}, {}},
      {"ThreeOfAKind 6662+3", h66623, T::ThreeOfAKind, 23, {}, {}},
      {"Sixes 6662+3", h66623, T::Sixes, 21, {}, {}},
      {"FullHouse 6662+3", h66623, T::FullHouse, 3, {}, {}},
      {"SmallStraight 12344", h12344, T::SmallStraight, 30, {}, {}},
      {"LargeStraight 12344", h12344, T::LargeStraight, 0, {}, {}},
      {"LargeStraight 5678W",
       {Number(5), Number(6), Number(7), Number(8), kWild},
       T::LargeStraight,
       40,
       std::vector<S>{S::Four},
       {}},
      {"SmallFlush four red", fourRed, T::SmallFlush, 60, {}, {}},
      {"LargeFlush four red", fourRed, T::LargeFlush, 0, {}, {}},
      {"LargeFlush four red and a black wild",
       fourRedWild,
       T::LargeFlush,
       70,
       std::vector<S>{S::Invalid},
       {}},
      {"Sixes 66W+41",
       {Number(6), Number(6), kWild, kPlusFour, Number(1)},
       T::Sixes,
       22,
       std::vector<S>{S::Six},
       {}},
      {"Twos 2W+455",
       {Number(2), kWild, kPlusFour, Number(5), Number(5)},
       T::Twos,
       10,
       std::vector<S>{S::PlusFour},
       {}},
      {"Fives 555Wx2",
       {Number(5), Number(5), Number(5), kWild, kTimesTwo},
       T::Fives,
       60,
       std::vector<S>{S::MultiplyByTwo},
       {}},
      {"Chance 666Wx2",
       {Number(6), Number(6), Number(6), kWild, kTimesTwo},
       T::Chance,
       72,
       std::vector<S>{S::MultiplyByTwo},
       {}},
      {"Chance 666W2",
       {Number(6), Number(6), Number(6), kWild, Number(2)},
       T::Chance,
       28,
       std::vector<S>{S::Eight},
       {}},
      {"FullHouse 33W55",
       {Number(3), Number(3), kWild, Number(5), Number(5)},
       T::FullHouse,
       25,
       std::vector<S>{S::Five},
       {}},
      {"FullHouse 13W+2x2",
       {Number(1), Number(3), kWild, kPlusTwo, kTimesTwo},
       T::FullHouse,
       8,
       std::vector<S>{S::PlusTwo},
       {}},
      {"ThreeOfAKind 12W+3x2",
       {Number(1), Number(2), kWild, kPlusThree, kTimesTwo},
       T::ThreeOfAKind,
       12,
       std::vector<S>{S::MultiplyByTwo},
       {}},
      {"Quintzo +2+2W+2+2",
       {kPlusTwo, kPlusTwo, kWild, kPlusTwo, kPlusTwo},
       T::Quintzo,
       60,
       std::vector<S>{S::PlusTwo},
       {}},
      {"FullHouse 12W46 without plus or times two",
       {Number(1), Number(2), kWild, Number(4), Number(6)},
       T::FullHouse,
       0,
       std::vector<S>{S::Invalid},
       {}},
      {"FullHouse 44444 after five of a kind scored 50", h44444, T::FullHouse, 25, {}, 50},
      {"SmallStraight 44444 after five of a kind scored 50", h44444, T::SmallStraight, 30, {}, 50},
      {"LargeStraight 44444 after five of a kind scored 50", h44444, T::LargeStraight, 40, {}, 50},
      {"LargeStraight 44444 after five of a kind scratched", h44444, T::LargeStraight, 0, {}, 0},
  };
}

TEST(ScoringCasesTest, HandsScoreTheirCategories) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    Rollmere::Model_Roll_Mere_Game model = dice_hands::ModelShowing(c.faces, GameType::Plus);
    // Tests whether a value is present, not whether it is nonzero: a 0 must still be recorded,
    // because a scratched slot gives no joker while a 50 does.
    if (c.quintzo) dice_hands::SetQuintzo(model, *c.quintzo);
    Rollmere::HandValues values;
    // The values object is new for each case, so no collapsed wilds carry over from the previous
    // hand.
    EXPECT_EQ(Scoring_Roll_Mere::GetScore(&model, c.type, values), c.score);
    if (c.collapsed) {
      EXPECT_EQ(values.collapsedWildValues, *c.collapsed);
    }
  }
}

TEST(ScoringCasesTest, TheUpperBonusNeedsSixtyThreeInTheStandardGame) {
  // The two rows sit on either side of the threshold: 12+16+10+24 = 62 misses the bonus and
  // 15+16+20+12 = 63 earns it.
  struct Upper {
    int32_t threes, fours, fives, sixes;
    bool earned;
  };
  // Ones and Twos are closed at 0 in a game without a league configuration.
  for (const Upper& upper : {Upper{12, 16, 10, 24, false}, Upper{15, 16, 20, 12, true}}) {
    Rollmere::Model_Roll_Mere_Game model(GameType::Standard, false, std::nullopt);
    // Writes the slot directly instead of playing a move, so no dice are needed. The slot type
    // must be mapped to its index first, because the list is not addressed by the enum value.
    auto record = [&](T type, int32_t value) {
      model.allScoreSlots[static_cast<std::size_t>(model.GetIndexFromSlotType(type))]
          .slot.scoredValue = value;
    };
    record(T::Threes, upper.threes);
    record(T::Fours, upper.fours);
    record(T::Fives, upper.fives);
    record(T::Sixes, upper.sixes);
    record(T::Chance, 20);
    const int32_t sum = Scoring_Roll_Mere::GetUpperSectionScore(&model);
    EXPECT_EQ(sum, upper.earned ? 63 : 62);
    EXPECT_EQ(Scoring_Roll_Mere::HasGotUpperSectionBonus(&model), upper.earned);
    // BonusQuintzo and the closed categories hold 0; open entries add nothing.
    EXPECT_EQ(Scoring_Roll_Mere::GetTotalScore(&model), sum + 20 + (upper.earned ? 35 : 0));
    // Only the 20 of chance counts here; the 35 bonus appears in the total but not in the lower
    // section.
    EXPECT_EQ(Scoring_Roll_Mere::GetLowerSectionScore(&model), 20);
  }
}

TEST(ScoringCasesTest, TheTotalCountsTheBonusFiveOfAKindEntry) {
  Rollmere::Model_Roll_Mere_Game model(GameType::Standard, false, std::nullopt);
  // The bonus entry belongs to the lower section, so the 100 shows up in both sums below.
  model.AddScoreToBonusQuintzo(100);
  EXPECT_EQ(Scoring_Roll_Mere::GetTotalScore(&model), 100);
  EXPECT_EQ(Scoring_Roll_Mere::GetLowerSectionScore(&model), 100);
}

TEST(ScoringCasesTest, BadInputIsLoggedAndScoresZero) {
  // Must exist before the calls whose messages it is to catch.
  eng::LogCapture log;
  Rollmere::Model_Roll_Mere_Game model = dice_hands::StandardModelShowing({6, 6, 6, 6, 6});
  // Total is a member of the slot enum but not a category a hand can be scored in, so it yields an
  // error and 0.
  EXPECT_EQ(Scoring_Roll_Mere::GetScore(&model, T::Total), 0);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "Attempting to get score for an invalid score slot: Total"));
  EXPECT_EQ(Scoring_Roll_Mere::GetScore(nullptr, T::Chance), 0);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Attempting to score a hand with a null die"));
  // Leaves four dice, and a hand that is not complete scores 0 even in chance.
  model.hand.dice.pop_back();
  EXPECT_EQ(Scoring_Roll_Mere::GetScore(&model, T::Chance), 0);
  EXPECT_EQ(Scoring_Roll_Mere::GetTotalScore(nullptr), 0);
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error, "Attempting to get total score from a null game model."));
}

TEST(ScoringCasesTest, WouldHitUpperSectionBonusOnlyForOnesToSixes) {
  Rollmere::Model_Roll_Mere_Game model = dice_hands::StandardModelShowing({6, 6, 6, 6, 6});
  auto record = [&](T type, int32_t value) {
    model.allScoreSlots[static_cast<std::size_t>(model.GetIndexFromSlotType(type))]
        .slot.scoredValue = value;
  };
  // These make 12+16+20 = 48, and five sixes add 30 for 78, which passes 63.
  record(T::Threes, 12);
  record(T::Fours, 16);
  record(T::Fives, 20);
  EXPECT_TRUE(Scoring_Roll_Mere::WouldHitUpperSectionBonus(&model, T::Sixes));
  EXPECT_FALSE(Scoring_Roll_Mere::WouldHitUpperSectionBonus(&model, T::Sevens));
  // Reports the crossing rather than the state: going from 62 to 63 reaches the threshold, while
  // going from 63 to 70 starts with it already reached.
  EXPECT_TRUE(Scoring_Roll_Mere::HitUpperBonusThreshold(63, 62, 63));
  EXPECT_FALSE(Scoring_Roll_Mere::HitUpperBonusThreshold(63, 63, 70));
}

}  // namespace
