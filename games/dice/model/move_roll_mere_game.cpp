/*
 * Copies the hold flags of a hand into a move and describes a move as text for its type. A roll is
 * shown by its hold flags, and a saved score by slot, score and hand, with wild dice shown as the
 * values they were collapsed to.
 */
#include "games/dice/model/move_roll_mere_game.h"

#include <algorithm>

#include "engine/runtime/format.h"

namespace Rollmere {

void Move_Roll_Mere_Game::SetDiceToHold(const Hand_Roll_Mere& hand) {
  // Stops at the shorter of the two lists; flags without a matching die keep their earlier value.
  for (std::size_t i = 0; i < diceToHold.size() && i < hand.dice.size(); ++i) {
    diceToHold[i] = hand.dice[i].held;
  }
}

bool Move_Roll_Mere_Game::AreAllDiceHeld() const {
  return std::all_of(diceToHold.begin(), diceToHold.end(), [](bool held) { return held; });
}

std::string Move_Roll_Mere_Game::ToString() const {
  if (moveType == RollmereMoveType::SaveScoreToSlot) {
    std::string handText;
    // Collapsed values are stored per wild die and not per hand position, so this index advances
    // only at a wild die. For the hand 4, wild, wild with one collapsed value, the first wild
    // shows that value and the second the un-collapsed text.
    std::size_t nextWild = 0;
    for (std::size_t i = 0; i < scoredHand.dice.size(); ++i) {
      if (i > 0) handText += ", ";
      const YachtDie& die = scoredHand.dice[i];
      if (!die.IsWild()) {
        handText += die.GetCurrentFace().ToString();
      } else if (nextWild < collapsedWildValues.size()) {
        handText += Extensions_Die_Symbol_Enum::ToSymbolString(collapsedWildValues[nextWild++]);
      } else {
        handText += "Un-collapsed Wild";
      }
    }
    return rt::Format("[Move_Roll_Mere_Game] Score slot: {0}, score = {1}, hand = {2}",
                      rt::ToString(slotTypeToScore), scoreToSave, handText);
  }
  if (moveType == RollmereMoveType::Roll) {
    std::string text = "[Move_Roll_Mere_Game] Hold: ";
    // Writes one character per die in hand order, so holding just the first two of five dice gives
    // HH---.
    for (bool held : diceToHold) text += held ? "H" : "-";
    return text;
  }
  return "[Move_Roll_Mere_Game] is invalid type";
}

}  // namespace Rollmere
