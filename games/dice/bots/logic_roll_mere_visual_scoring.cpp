/*
 * Turns a move's recorded score into flags indexed like the dice of its scored hand.
 * GetScoringDice gives the wild dice their collapsed values in a copy of the hand, then lets the
 * slot type choose the helper that does the marking. The straight, flush and unmet fixed-slot
 * results start from ModifierDice, so modifier dice can be flagged without belonging to the
 * pattern. No state is kept between calls.
 */
#include "games/dice/bots/logic_roll_mere_visual_scoring.h"

#include <algorithm>

#include "framework/core/base/kvx_logger.h"

namespace Rollmere {

namespace visual_scoring_detail {

using Flags = Logic_Roll_Mere_Visual_Scoring::Flags;

// The plus dice, and the multiplier dice when the move earned plus points.
Flags ModifierDice(const Move_Roll_Mere_Game& move, const Hand_Roll_Mere& hand) {
  Flags flags(hand.dice.size(), false);
  for (std::size_t i = 0; i < hand.dice.size(); ++i) {
    // For a plus, a multiplier and a plain die with sumOfPlusDice 0 the flags are true, false,
    // false; a positive sum turns the second one true.
    flags[i] =
        hand.dice[i].IsPlusDice() || (move.sumOfPlusDice > 0 && hand.dice[i].IsMultiplyByTwo());
  }
  return flags;
}

}  // namespace visual_scoring_detail

using T = Slot_Roll_Mere_ScoreType;

Logic_Roll_Mere_Visual_Scoring::Flags Logic_Roll_Mere_Visual_Scoring::GetScoringDice(
    const Move_Roll_Mere_Game& move) {
  if (move.scoreToSave == 0) return Flags(move.scoredHand.dice.size(), false);
  const Hand_Roll_Mere hand =
      GetNewHandWithWildsCollapsed(move.scoredHand, move.collapsedWildValues);
  const T type = move.slotTypeToScore;
  // The slot's enum value is used as the face value to look for, so the upper slots must keep the
  // numbers of their faces.
  if (Slot_Roll_Mere_Score::IsUpperSectionSlot(type))
    return GetScoringDiceForOneThroughSix(hand, static_cast<int>(type));
  switch (type) {
    case T::ThreeOfAKind:
    case T::FourOfAKind:
    case T::Chance:
    case T::BonusQuintzo:
      return GetAllDiceScore(hand);
    case T::FullHouse:
    case T::Quintzo:
      return GetScoringDiceForFixedSlot(move, hand);
    case T::SmallStraight:
      return GetScoringDiceForStraight(move, hand, 4);
    case T::LargeStraight:
      return GetScoringDiceForStraight(move, hand, 5);
    case T::SmallFlush:
      return GetScoringDiceForFlush(move, hand, 4);
    case T::LargeFlush:
      return GetScoringDiceForFlush(move, hand, 5);
    default:
      KVX::KVXLogger::LogErrorFormat("Attempting to check which dice score in an invalid slot: {0}",
                                     rt::ToString(type));
      return GetAllDiceScore(hand);
  }
}

Hand_Roll_Mere Logic_Roll_Mere_Visual_Scoring::GetNewHandWithWildsCollapsed(
    const Hand_Roll_Mere& hand, const std::vector<DieSymbolEnum>& collapsedValues) {
  Hand_Roll_Mere copy(hand);
  // Counts wild dice, not hand positions: for wild, 3, wild and the values 5, 6, die 0 gets 5 and
  // die 2 gets 6. Wild dice past the end of the list keep their face.
  std::size_t wild = 0;
  for (YachtDie& die : copy.dice) {
    if (!die.IsWild()) continue;
    if (wild < collapsedValues.size())
      die.SetOverrideFace(Face_Yacht_Die(RollmereSuit::Red, {collapsedValues[wild]}));
    ++wild;
  }
  return copy;
}

Logic_Roll_Mere_Visual_Scoring::Flags
Logic_Roll_Mere_Visual_Scoring::GetScoringDiceForOneThroughSix(const Hand_Roll_Mere& hand,
                                                               int value) {
  Flags flags(hand.dice.size(), false);
  for (std::size_t i = 0; i < hand.dice.size(); ++i) {
    const YachtDie& die = hand.dice[i];
    const std::vector<int32_t> values = die.GetAllCurrentValues();
    // One matching value is enough, so a die with the current values 2 and 4 counts for 4.
    // Multiplier dice count here whatever sumOfPlusDice is, unlike in ModifierDice.
    flags[i] = die.IsWild() || die.IsPlusDice() || die.IsMultiplyByTwo() ||
               std::find(values.begin(), values.end(), value) != values.end();
  }
  return flags;
}

Logic_Roll_Mere_Visual_Scoring::Flags Logic_Roll_Mere_Visual_Scoring::GetAllDiceScore(
    const Hand_Roll_Mere& hand) {
  return Flags(hand.dice.size(), true);
}

Logic_Roll_Mere_Visual_Scoring::Flags Logic_Roll_Mere_Visual_Scoring::GetScoringDiceForFixedSlot(
    const Move_Roll_Mere_Game& move, const Hand_Roll_Mere& hand) {
  if (move.meetsHandRequirements) return GetAllDiceScore(hand);
  return visual_scoring_detail::ModifierDice(move, hand);
}

Logic_Roll_Mere_Visual_Scoring::Flags Logic_Roll_Mere_Visual_Scoring::GetScoringDiceForStraight(
    const Move_Roll_Mere_Game& move, const Hand_Roll_Mere& hand, int length) {
  Flags flags = visual_scoring_detail::ModifierDice(move, hand);
  // Length 4 tries the runs 1-4 to 5-8, length 5 the runs 1-5 to 4-8, and the first complete run
  // wins. For 2, 3, wild, 5, 5 and length 4, start 1 spends the wild on 1 and fails at 4; start 2
  // then takes the first four dice.
  for (int start = 1; start <= 9 - length; ++start) {
    std::vector<std::size_t> remaining;
    for (std::size_t i = 0; i < hand.dice.size(); ++i) remaining.push_back(i);
    std::vector<std::size_t> chosen;
    for (int k = 0; k < length; ++k) {
      auto found = std::find_if(remaining.begin(), remaining.end(), [&](std::size_t i) {
        return !hand.dice[i].IsWild() && hand.dice[i].GetCurrentFace().IsEquivalentTo(start + k);
      });
      if (found == remaining.end()) {
        found = std::find_if(remaining.begin(), remaining.end(),
                             [&](std::size_t i) { return hand.dice[i].IsWild(); });
      }
      if (found == remaining.end()) break;
      // The index is copied before erase invalidates the iterator; erasing keeps one die from
      // filling two places of the run.
      chosen.push_back(*found);
      remaining.erase(found);
    }
    if (static_cast<int>(chosen.size()) == length) {
      for (std::size_t i : chosen) flags[i] = true;
      return flags;
    }
  }
  if (move.meetsHandRequirements) return GetAllDiceScore(hand);
  return flags;
}

Logic_Roll_Mere_Visual_Scoring::Flags Logic_Roll_Mere_Visual_Scoring::GetScoringDiceForFlush(
    const Move_Roll_Mere_Game& move, const Hand_Roll_Mere& hand, int length) {
  Flags flags = visual_scoring_detail::ModifierDice(move, hand);
  int red = 0;
  for (std::size_t i = 0; i < hand.dice.size(); ++i) {
    // Dice are taken in hand order, so with five red dice and length 4 the last one keeps just its
    // modifier flag.
    if (red < length && hand.dice[i].GetCurrentFace().suit == RollmereSuit::Red) {
      flags[i] = true;
      ++red;
    }
  }
  return flags;
}

}  // namespace Rollmere
