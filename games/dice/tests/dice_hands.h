// Test helpers: game models whose five dice show chosen faces.
#pragma once

#include <vector>

#include "games/dice/model/model_roll_mere_game.h"

namespace dice_hands {

using Rollmere::DieSymbolEnum;
using Rollmere::Face_Yacht_Die;

inline Face_Yacht_Die Number(int value) {
  return Face_Yacht_Die{static_cast<DieSymbolEnum>(value)};
}

// A model of the variant whose face table is the five faces, die i showing face i, after one
// roll of the first turn.
inline Rollmere::Model_Roll_Mere_Game ModelShowing(const std::vector<Face_Yacht_Die>& faces,
                                                   Rollmere::GameType type) {
  Rollmere::Model_Roll_Mere_Game model(type, false, std::nullopt);
  model.currentDieFaces = faces;
  for (std::size_t i = 0; i < model.hand.dice.size(); ++i) {
    model.hand.dice[i].sideIndex = static_cast<int32_t>(i);
  }
  model.rollIndex = 1;
  return model;
}

// A standard model whose dice show the numbers, in order.
inline Rollmere::Model_Roll_Mere_Game StandardModelShowing(const std::vector<int>& numbers) {
  Rollmere::Model_Roll_Mere_Game model(Rollmere::GameType::Standard, false, std::nullopt);
  for (std::size_t i = 0; i < model.hand.dice.size(); ++i) {
    model.hand.dice[i].sideIndex = numbers[i] - 1;
  }
  model.rollIndex = 1;
  return model;
}

inline void SetQuintzo(Rollmere::Model_Roll_Mere_Game& model, int32_t value) {
  const int index = model.GetIndexFromSlotType(Rollmere::Slot_Roll_Mere_ScoreType::Quintzo);
  model.allScoreSlots[static_cast<std::size_t>(index)].slot.scoredValue = value;
}

}  // namespace dice_hands
