/*
 * Turns the authored text of a scripted roll into zero-based side indices for the dice. A request
 * passes the turn and roll range checks, then the maxTurnIndex limit, before any text is read.
 * Nothing is cached, so each request parses all three rolls of its turn again.
 */
#include "games/dice/model/script_roll_mere_roller.h"

#include "engine/runtime/json_record.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/util/kvx_util_encoding.h"

namespace Rollmere {

std::vector<int32_t> Turn_Roll_Mere_Scripted::roll1DiceValues() const {
  return KVX::KVXUtil::DeserializeStringToIntArray(roll1);
}
std::vector<int32_t> Turn_Roll_Mere_Scripted::roll2DiceValues() const {
  return KVX::KVXUtil::DeserializeStringToIntArray(roll2);
}
std::vector<int32_t> Turn_Roll_Mere_Scripted::roll3DiceValues() const {
  return KVX::KVXUtil::DeserializeStringToIntArray(roll3);
}

std::vector<std::vector<int32_t>> Turn_Roll_Mere_Scripted::diceValues() const {
  return {roll1DiceValues(), roll2DiceValues(), roll3DiceValues()};
}

// The array position is the turn index, and the pointers aim at members of this object, so they
// must not outlive it.
std::array<const Turn_Roll_Mere_Scripted*, Script_Roll_Mere_Roller::NUM_SCRIPTED_TURNS>
Script_Roll_Mere_Roller::scriptedTurns() const {
  return {&turn1, &turn2, &turn3,  &turn4,  &turn5,  &turn6, &turn7,
          &turn8, &turn9, &turn10, &turn11, &turn12, &turn13};
}

bool Script_Roll_Mere_Roller::TryGetDiceIndicesFromValues(int turnIndex, int rollIndex,
                                                          std::vector<int32_t>& indices) const {
  indices.clear();
  if (turnIndex < 0 || turnIndex >= NUM_SCRIPTED_TURNS) {
    KVX::KVXLogger::LogError("Invalid turn index: " + std::to_string(turnIndex));
    return false;
  }
  if (rollIndex < 0 || rollIndex > 2) {
    KVX::KVXLogger::LogError("Invalid roll index: " + std::to_string(rollIndex));
    return false;
  }
  // A negative maxTurnIndex switches the whole script off; one above 12 adds no turns.
  if (turnIndex > maxTurnIndex) return false;
  const auto rolls = scriptedTurns()[static_cast<std::size_t>(turnIndex)]->diceValues();
  // The text "3 1 6" gives 2, 0, 5.
  for (int32_t value : rolls[static_cast<std::size_t>(rollIndex)]) indices.push_back(value - 1);
  return true;
}

RT_JSON_DEFINE(Turn_Roll_Mere_Scripted)
RT_JSON_DEFINE(Script_Roll_Mere_Roller)

}  // namespace Rollmere
