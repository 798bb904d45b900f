// What the match driver hands the board for an end-of-turn animation: the move, the scores
// before and after, the pacing, and the callbacks the board runs when the animation begins
// and ends.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "games/dice/model/move_roll_mere_game.h"
#include "games/dice/model/rules_roll_mere_game.h"

namespace Rollmere {

struct Args_Roll_Mere_Turn_Animation {
  float turnDelay = 0.0f;
  bool shortened = false;
  bool isLastTurn = false;
  Move_Roll_Mere_Game move;
  int32_t lastScoreSlotIndex = -1;
  int32_t oldUpperBonusProgress = 0;
  int32_t newUpperBonusProgress = 0;
  int32_t oldTotalScore = 0;
  int32_t newTotalScore = 0;
  int32_t oldBonusQuintzos = 0;
  int32_t newBonusQuintzos = 0;
  int32_t turnsTillNextWheelspin = 0;
  std::shared_ptr<const Rules_Roll_Mere_Game> rules;
  std::function<void()> OnBegan;
  std::function<void(bool isLastTurn)> OnComplete;
};

}  // namespace Rollmere
