// Which dice of a saved score move take part in the score (the board tumbles them into the
// score cell). Reads the move's score; computes none.
#pragma once

#include <array>
#include <vector>

#include "games/dice/model/hand_roll_mere.h"
#include "games/dice/model/move_roll_mere_game.h"

namespace Rollmere {

class Logic_Roll_Mere_Visual_Scoring {
 public:
  Logic_Roll_Mere_Visual_Scoring() = delete;

  using Flags = std::vector<bool>;

  // One flag per die of the scored hand; none scores for a score of 0.
  static Flags GetScoringDice(const Move_Roll_Mere_Game& move);
  // A copy whose i-th wild die shows a red face of the i-th collapsed value.
  static Hand_Roll_Mere GetNewHandWithWildsCollapsed(
      const Hand_Roll_Mere& hand, const std::vector<DieSymbolEnum>& collapsedValues);
  static Flags GetScoringDiceForOneThroughSix(const Hand_Roll_Mere& hand, int value);
  static Flags GetAllDiceScore(const Hand_Roll_Mere& hand);
  static Flags GetScoringDiceForFixedSlot(const Move_Roll_Mere_Game& move,
                                          const Hand_Roll_Mere& hand);
  static Flags GetScoringDiceForStraight(const Move_Roll_Mere_Game& move,
                                         const Hand_Roll_Mere& hand, int length);
  static Flags GetScoringDiceForFlush(const Move_Roll_Mere_Game& move, const Hand_Roll_Mere& hand,
                                      int length);
};

}  // namespace Rollmere
