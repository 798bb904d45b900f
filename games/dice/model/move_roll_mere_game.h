// One move of a dice game: a roll (with hold flags) or saving the hand's score in one slot.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/named_enum.h"
#include "games/dice/model/hand_roll_mere.h"
#include "games/dice/model/slot_roll_mere_score.h"

namespace Rollmere {

RT_ENUM(RollmereMoveType, int32_t, (Invalid, 0)(Roll, 1)(SaveScoreToSlot, 2))

class Move_Roll_Mere_Game {
 public:
  void SetDiceToHold(const Hand_Roll_Mere& hand);
  bool AreAllDiceHeld() const;
  std::string ToString() const;

  RollmereMoveType moveType = RollmereMoveType::Invalid;
  Slot_Roll_Mere_ScoreType slotTypeToScore = Slot_Roll_Mere_ScoreType::Invalid;
  int32_t slotIndexToScore = -1;
  // The score computed when the move was chosen; applying the move scores anew.
  int32_t scoreToSave = -1;
  Hand_Roll_Mere scoredHand;
  std::vector<DieSymbolEnum> collapsedWildValues;
  int32_t sumOfPlusDice = 0;
  bool meetsHandRequirements = false;
  std::array<bool, Hand_Roll_Mere::NUM_DICE> diceToHold{};
  // Side indices used instead of random ones; only a list of exactly five is used, so the
  // default six entries never apply.
  std::vector<int32_t> customDiceValues = std::vector<int32_t>(6, -1);
  bool allowMulligans = false;
  float mulliganPercentage = 0.0f;
  int32_t mulliganRolls = 0;
};

}  // namespace Rollmere
