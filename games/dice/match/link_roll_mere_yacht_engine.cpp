/*
 * Turns the dice rules' engine calls into calls on the match driver. Each call asks the handle for
 * the driver first and, when it is gone, gives a neutral answer: 0, false, an empty hand or no
 * action. A replayed roll uses three of them: AcceptsReplayedRoll checks the record,
 * ApplyMoveToGameModel converts it and changes the model, and ReplayRoll only animates.
 */
#include "games/dice/match/link_roll_mere_yacht_engine.h"

#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/model/scoring_roll_mere.h"

namespace Rollmere {

using Corvel::GameLogic::Yacht::YachtPlayer;

Link_Roll_Mere_Yacht_Engine::Link_Roll_Mere_Yacht_Engine(Logic_Roll_Mere_Game* driver)
    : driver_(driver) {}

Link_Roll_Mere_Yacht_Engine::~Link_Roll_Mere_Yacht_Engine() = default;

int32_t Link_Roll_Mere_Yacht_Engine::GetTotalScore(YachtPlayer player) {
  Logic_Roll_Mere_Game* driver = driver_.Get();
  if (driver == nullptr) return 0;
  return Scoring_Roll_Mere::GetTotalScore(
      player == YachtPlayer::Human ? driver->humanGameModel() : driver->opponentGameModel());
}

// A live driver is not enough: before a deal it may have no human model, and that counts as no.
bool Link_Roll_Mere_Yacht_Engine::HasPlayerGameModel() {
  Logic_Roll_Mere_Game* driver = driver_.Get();
  return driver != nullptr && driver->humanGameModel() != nullptr;
}

// Gives one flag per die in hand order. An empty list means no driver or no model, not a hand with
// nothing held.
std::vector<bool> Link_Roll_Mere_Yacht_Engine::GetPlayerHand() {
  std::vector<bool> held;
  Logic_Roll_Mere_Game* driver = driver_.Get();
  if (driver == nullptr || driver->humanGameModel() == nullptr) return held;
  for (const YachtDie& die : driver->humanGameModel()->hand.dice) held.push_back(die.held);
  return held;
}

bool Link_Roll_Mere_Yacht_Engine::AcceptsReplayedRoll(const std::vector<int32_t>& sideIndices,
                                                      const std::vector<bool>& helds,
                                                      int32_t rollIndex) {
  Logic_Roll_Mere_Game* driver = driver_.Get();
  return driver != nullptr && driver->IsValidReplayedRoll(sideIndices, helds, rollIndex);
}

void Link_Roll_Mere_Yacht_Engine::ApplyMoveToGameModel(
    const Corvel::GameLogic::Yacht::YachtRollMove& logged) {
  Logic_Roll_Mere_Game* driver = driver_.Get();
  if (driver == nullptr) return;
  Move_Roll_Mere_Game move;
  // The cast carries the number over, so both enumerations must number their move types alike.
  move.moveType = static_cast<RollmereMoveType>(logged.moveType);
  // Bounded by the shorter list: three logged flags fill the first three dice, and the rest keep
  // the move's defaults.
  for (std::size_t i = 0; i < move.diceToHold.size() && i < logged.diceToHold.size(); ++i) {
    move.diceToHold[i] = logged.diceToHold[i];
  }
  move.allowMulligans = logged.allowMulligans;
  move.mulliganPercentage = logged.mulliganPercentage;
  move.mulliganRolls = logged.mulliganRolls;
  move.customDiceValues = logged.customDiceValues;
  driver->ApplyReplayedRoll(move);
}

void Link_Roll_Mere_Yacht_Engine::SetPlayerRollIndex(int32_t rollIndex) {
  Logic_Roll_Mere_Game* driver = driver_.Get();
  if (driver != nullptr && driver->humanGameModel() != nullptr)
    driver->humanGameModel()->rollIndex = rollIndex;
}

void Link_Roll_Mere_Yacht_Engine::ReplayRoll() {
  // The human model may be null here; the driver's ReplayRoll tests for that.
  if (Logic_Roll_Mere_Game* driver = driver_.Get()) driver->ReplayRoll(driver->humanGameModel());
}

void Link_Roll_Mere_Yacht_Engine::SetDiceHeld(int32_t playerIndex, int32_t dieIndex, bool held) {
  if (Logic_Roll_Mere_Game* driver = driver_.Get())
    driver->SetDiceHeld(playerIndex, dieIndex, held);
}

void Link_Roll_Mere_Yacht_Engine::ReplayDice(int32_t dieIndex, int32_t playerIndex) {
  if (Logic_Roll_Mere_Game* driver = driver_.Get()) driver->ReplayDice(dieIndex, playerIndex);
}

void Link_Roll_Mere_Yacht_Engine::ReplayScoreSlot(int32_t slotIndex) {
  if (Logic_Roll_Mere_Game* driver = driver_.Get()) driver->ReplayScoreSlot(slotIndex);
}

void Link_Roll_Mere_Yacht_Engine::ReplayScoreSlotSure(int32_t slotIndex) {
  if (Logic_Roll_Mere_Game* driver = driver_.Get()) driver->ReplayScoreSlotSure(slotIndex);
}

}  // namespace Rollmere
