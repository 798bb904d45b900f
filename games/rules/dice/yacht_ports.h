// What the five-dice session rules ask of the subsystems above them: the dice engine (its
// scores, the player's game model and the replay operations) and the player's profile items.
// The dice engine and the client data model fill these slots when they start; tests fill them
// with fakes. The rules never include their headers.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/protocol/account_records.h"

namespace Corvel::GameLogic::Yacht {

// Players of a match: the human player and the bot opponent.
enum class YachtPlayer : int32_t { Human = 0, Opponent = 1 };

// The roll that replays a logged roll on the player's model.
struct YachtRollMove {
  // 1: a roll.
  int32_t moveType = 1;
  // The held flags of the player's current hand, die by die.
  std::vector<bool> diceToHold;
  bool allowMulligans = true;
  float mulliganPercentage = 0.0f;
  int32_t mulliganRolls = 0;
  // The face index each die shows after the roll.
  std::vector<int32_t> customDiceValues;
};

class IYachtDiceEngine {
 public:
  virtual ~IYachtDiceEngine() = default;
  // The total score of that player's game model.
  virtual int32_t GetTotalScore(YachtPlayer player) = 0;
  // Whether the human player's game model exists (it does once a match is dealt).
  virtual bool HasPlayerGameModel() = 0;
  // The held flags of the human player's current hand, die by die.
  virtual std::vector<bool> GetPlayerHand() = 0;
  // Whether a logged roll is one the dice engine could have made (side indices inside the
  // face table, a held flag per die, a roll index within the turn); a refused roll is not
  // replayed.
  virtual bool AcceptsReplayedRoll(const std::vector<int32_t>& /*sideIndices*/,
                                   const std::vector<bool>& /*helds*/, int32_t /*rollIndex*/) {
    return true;
  }
  // Applies the move to the human player's model.
  virtual void ApplyMoveToGameModel(const YachtRollMove& move) = 0;
  // Sets the roll index of the human player's model.
  virtual void SetPlayerRollIndex(int32_t rollIndex) = 0;
  // Runs the game screen's roll sequence for the roll just applied to the player's model.
  virtual void ReplayRoll() = 0;
  virtual void SetDiceHeld(int32_t playerIndex, int32_t dieIndex, bool held) = 0;
  // Toggles that die's held state and shows it.
  virtual void ReplayDice(int32_t dieIndex, int32_t playerIndex) = 0;
  virtual void ReplayScoreSlot(int32_t slotIndex) = 0;
  virtual void ReplayScoreSlotSure(int32_t slotIndex) = 0;
};

class IPlayerProfileItems {
 public:
  virtual ~IPlayerProfileItems() = default;
  // The item id in the player's profile slot; 0 for an empty slot.
  virtual int32_t GetItem(Corvel::Shared::INVENTORY slot) = 0;
};

// The slots; empty at start-up and after rt::StaticReset.
class YachtPorts {
 public:
  YachtPorts() = delete;

  static void SetDiceEngine(std::shared_ptr<IYachtDiceEngine> engine);
  static void SetProfileItems(std::shared_ptr<IPlayerProfileItems> items);

  // nullptr while no dice engine is running: the rules then see no player model and score 0.
  static std::shared_ptr<IYachtDiceEngine> DiceEngine();
  // 0 while no profile is known.
  static int32_t GetProfileItem(Corvel::Shared::INVENTORY slot);
};

}  // namespace Corvel::GameLogic::Yacht
