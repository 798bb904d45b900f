// Every hand of five standard dice, in several die orders, scored in every category and
// compared with a scorer written here from the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/tests/dice_hands.h"

namespace {

using Rollmere::Slot_Roll_Mere_ScoreType;
using Hand = std::array<int, 5>;

// Checks the production scorer against an independent one over the complete set of standard hands.
// AllMultisets lists the distinct hands, Orders turns each into four die orders, and for every
// order the test builds a model, puts the five-of-a-kind slot in the state given by the parameter
// and compares the two scores category by category. ExpectedScore sees the dice values and that
// state but never the model, so the expected value does not depend on how the model stores its
// dice.
enum class QuintzoState { Open, Holds50, Scratched };

// The rules of the standard game, counted from the dice values alone.
int ExpectedScore(const Hand& dice, Slot_Roll_Mere_ScoreType type, QuintzoState state) {
  // Indexed by die value, so count[0] stays 0 and the dice must lie in 1 to 6.
  std::array<int, 7> count{};
  int sum = 0;
  for (int die : dice) {
    ++count[static_cast<std::size_t>(die)];
    sum += die;
  }
  const int most = *std::max_element(count.begin() + 1, count.end());
  const bool fiveOfAKind = most == 5;
  const bool joker = fiveOfAKind && state == QuintzoState::Holds50;
  // Tries the starts that fit below 6: run(4) tests 1 to 3 and run(5) tests 1 and 2. Repeats do no
  // harm, so 1,2,3,4,4 has a run of 4.
  auto run = [&](int length) {
    for (int start = 1; start + length - 1 <= 6; ++start) {
      bool all = true;
      for (int v = start; v < start + length; ++v)
        all = all && count[static_cast<std::size_t>(v)] > 0;
      if (all) return true;
    }
    return false;
  };
  const int value = static_cast<int>(type);
  // Relies on the upper categories having the die number as their enum value: for Fours, 4,4,1,2,3
  // gives 4 * 2 = 8.
  if (value >= 1 && value <= 6) return value * count[static_cast<std::size_t>(value)];
  bool three = false;
  bool two = false;
  for (int v = 1; v <= 6; ++v) {
    // The counts must match exactly, so 4,4,4,4,4 holds neither a three nor a two and is a full
    // house only through the joker.
    three = three || count[static_cast<std::size_t>(v)] == 3;
    two = two || count[static_cast<std::size_t>(v)] == 2;
  }
  switch (type) {
    case Slot_Roll_Mere_ScoreType::ThreeOfAKind:
      return most >= 3 ? sum : 0;
    case Slot_Roll_Mere_ScoreType::FourOfAKind:
      return most >= 4 ? sum : 0;
    case Slot_Roll_Mere_ScoreType::FullHouse:
      return joker || (three && two) ? 25 : 0;
    case Slot_Roll_Mere_ScoreType::SmallStraight:
      return joker || run(4) ? 30 : 0;
    case Slot_Roll_Mere_ScoreType::LargeStraight:
      return joker || run(5) ? 40 : 0;
    case Slot_Roll_Mere_ScoreType::Quintzo:
      return fiveOfAKind ? 50 : 0;
    case Slot_Roll_Mere_ScoreType::Chance:
      return sum;
    default:
      return 0;  // both flushes (standard faces are black) and the bonus entry
  }
}

// Keeping the values in non-decreasing order yields each combination once: C(10,5) = 252 hands.
std::vector<Hand> AllMultisets() {
  std::vector<Hand> hands;
  for (int a = 1; a <= 6; ++a)
    for (int b = a; b <= 6; ++b)
      for (int c = b; c <= 6; ++c)
        for (int d = c; d <= 6; ++d)
          for (int e = d; e <= 6; ++e) hands.push_back({a, b, c, d, e});
  return hands;
}

std::vector<Hand> Orders(const Hand& sorted) {
  Hand reversed = sorted;
  std::reverse(reversed.begin(), reversed.end());
  Hand rotated = sorted;
  std::rotate(rotated.begin(), rotated.begin() + 2, rotated.end());
  const Hand shuffled = {sorted[3], sorted[0], sorted[4], sorted[1], sorted[2]};
  return {sorted, reversed, rotated, shuffled};
}

std::string StateName(const ::testing::TestParamInfo<QuintzoState>& info) {
  constexpr const char* kNames[] = {"Open", "Holds50", "Scratched"};
  return kNames[static_cast<int>(info.param)];
}

class ScoringBruteForceTest : public ::testing::TestWithParam<QuintzoState> {};

TEST_P(ScoringBruteForceTest, EveryStandardHandScoresAsTheRulesSay) {
  const QuintzoState state = GetParam();
  const std::vector<Hand> hands = AllMultisets();
  ASSERT_EQ(hands.size(), 252u);
  int compared = 0;
  for (const Hand& multiset : hands) {
    for (const Hand& dice : Orders(multiset)) {
      Rollmere::Model_Roll_Mere_Game model =
          dice_hands::StandardModelShowing({dice[0], dice[1], dice[2], dice[3], dice[4]});
      // Open makes no call and leaves the slot as the new model has it; a scratch is a recorded 0.
      if (state == QuintzoState::Holds50) dice_hands::SetQuintzo(model, 50);
      if (state == QuintzoState::Scratched) dice_hands::SetQuintzo(model, 0);
      for (int type = 1; type <= 18; ++type) {
        if (type == 7 || type == 8) continue;  // no standard die shows 7 or 8
        const auto slot = static_cast<Slot_Roll_Mere_ScoreType>(type);
        ASSERT_EQ(Rollmere::Scoring_Roll_Mere::GetScore(&model, slot),
                  ExpectedScore(dice, slot, state))
            << rt::ToString(slot) << " of " << dice[0] << dice[1] << dice[2] << dice[3] << dice[4];
        ++compared;
      }
    }
  }
  // Guards against a loop that silently skips work: 18 types less the two skipped leave 16 per die
  // order.
  EXPECT_EQ(compared, 252 * 4 * 16);
}

INSTANTIATE_TEST_SUITE_P(QuintzoStates, ScoringBruteForceTest,
                         ::testing::Values(QuintzoState::Open, QuintzoState::Holds50,
                                           QuintzoState::Scratched),
                         StateName);

}  // namespace
