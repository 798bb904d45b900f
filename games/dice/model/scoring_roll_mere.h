// What the current hand of a game model is worth in each category, and the sums, bonus and
// total of a scorecard. Stateless. Plus-points faces add points in every category, times-two
// faces double the score, dual-number faces count as either number, and wild faces become
// whichever symbol helps most (the collapsed symbol is reported).
#pragma once

#include <cstdint>
#include <vector>

#include "games/dice/model/die_symbol_enum.h"
#include "games/dice/model/slot_roll_mere_score.h"
#include "games/dice/model/yacht_die.h"

namespace Rollmere {

class Model_Roll_Mere_Game;

// What one evaluation found.
struct HandValues {
  // Times-two symbols that apply: physical dice, then wilds collapsed to times two.
  int32_t numberOfMultiplyDice = 0;
  int32_t numberOfWildDice = 0;
  // Plus points that apply: physical plus dice, then wilds collapsed to plus symbols.
  int32_t sumOfPlusDice = 0;
  // The category's pattern is met (pattern categories only).
  bool meetsHandRequirements = false;
  // What each wild die was turned into.
  std::vector<DieSymbolEnum> collapsedWildValues;
};

class Scoring_Roll_Mere {
 public:
  Scoring_Roll_Mere() = delete;

  static constexpr int32_t INVALID_VALUE = -1;
  static constexpr int32_t ZERO_SCORE = 0;
  static constexpr int32_t FULL_HOUSE_SCORE = 25;
  static constexpr int32_t SMALL_STRAIGHT_SCORE = 30;
  static constexpr int32_t SMALL_STRAIGHT_LENGTH = 4;
  static constexpr int32_t LARGE_STRAIGHT_SCORE = 40;
  static constexpr int32_t LARGE_STRAIGHT_LENGTH = 5;
  static constexpr int32_t SMALL_FLUSH_SCORE = 60;
  static constexpr int32_t SMALL_FLUSH_LENGTH = 4;
  static constexpr int32_t LARGE_FLUSH_SCORE = 70;
  static constexpr int32_t LARGE_FLUSH_LENGTH = 5;
  static constexpr int32_t QUINTZO_SCORE = 50;
  static constexpr DieSymbolEnum HIGHEST_POSSIBLE_FACE = DieSymbolEnum::Eight;

  // Bad input (no model, a hand without five dice, an invalid type) is logged and scores 0.
  static int32_t GetScore(const Model_Roll_Mere_Game* model, Slot_Roll_Mere_ScoreType slotType);
  static int32_t GetScore(const Model_Roll_Mere_Game* model, Slot_Roll_Mere_ScoreType slotType,
                          HandValues& handValues);

  static int32_t GetUpperSectionScore(const Model_Roll_Mere_Game* model);
  static int32_t GetLowerSectionScore(const Model_Roll_Mere_Game* model);
  static bool HasGotUpperSectionBonus(const Model_Roll_Mere_Game* model);
  static int32_t GetUpperSectionBonusScore(const Model_Roll_Mere_Game* model);
  static int32_t GetTotalScore(const Model_Roll_Mere_Game* model);
  static bool WouldHitUpperSectionBonus(const Model_Roll_Mere_Game* model,
                                        Slot_Roll_Mere_ScoreType slotType);
  static bool HitUpperBonusThreshold(int32_t minimum, int32_t oldScore, int32_t newScore) {
    return newScore >= minimum && oldScore < minimum;
  }
  // Ones to Sixes (the bonus preview's own test).
  static bool IsUpperSectionSlot(Slot_Roll_Mere_ScoreType slotType);
  // The slot types multipliers apply to: Ones to Eights, ThreeOfAKind, FourOfAKind, Chance.
  static bool IsSlotApplicableToMultipliers(Slot_Roll_Mere_ScoreType slotType);

  // Group tests.
  static bool AllEquivalent(const std::vector<const YachtDie*>& dice);
  // The first non-wild die's symbols (in its face order) that every other non-wild die
  // shows; empty when all are wild.
  static std::vector<DieSymbolEnum> GetCommonSymbols(const std::vector<const YachtDie*>& dice);
  // Every symbol of every face, first occurrence order.
  static std::vector<DieSymbolEnum> GetAllSymbols(const std::vector<const YachtDie*>& dice);
  static bool ContainsEquivalentValue(const std::vector<DieSymbolEnum>& symbols,
                                      DieSymbolEnum value);
  static bool AreGroupsDistinct(const std::vector<const YachtDie*>& a,
                                const std::vector<const YachtDie*>& b);
  static int32_t GetNumericValue(DieSymbolEnum symbol);
  static int32_t GetHighestValue(const YachtDie& die);

  // The plus symbol of highest plus value on the dice; Invalid when none.
  static DieSymbolEnum DetectOptimalPlusWildSymbol(const std::vector<const YachtDie*>& dice);
  static DieSymbolEnum DetectHighestPlusSymbolForGroupExcluding(
      const std::vector<const YachtDie*>& dice, DieSymbolEnum excluded);
  // A plus symbol adds its value to both; times two doubles the base; a number adds itself.
  static void AssignSymbolToWild(DieSymbolEnum symbol, int32_t& base, int32_t& plus);
};

}  // namespace Rollmere
