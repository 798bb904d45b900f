// The dice engine as the platform's five-dice rules reach it (their port): the replayed log
// records' actions land on the match driver through this link. It holds the driver through
// its liveness handle, so a record replayed after the driver is gone does nothing.
#pragma once

#include "engine/core/object.h"
#include "games/rules/dice/yacht_ports.h"

namespace Rollmere {

class Logic_Roll_Mere_Game;

class Link_Roll_Mere_Yacht_Engine final : public Corvel::GameLogic::Yacht::IYachtDiceEngine {
 public:
  // Defined where the driver is complete: the handle needs its type.
  explicit Link_Roll_Mere_Yacht_Engine(Logic_Roll_Mere_Game* driver);
  ~Link_Roll_Mere_Yacht_Engine() override;

  int32_t GetTotalScore(Corvel::GameLogic::Yacht::YachtPlayer player) override;
  bool HasPlayerGameModel() override;
  std::vector<bool> GetPlayerHand() override;
  bool AcceptsReplayedRoll(const std::vector<int32_t>& sideIndices, const std::vector<bool>& helds,
                           int32_t rollIndex) override;
  void ApplyMoveToGameModel(const Corvel::GameLogic::Yacht::YachtRollMove& move) override;
  void SetPlayerRollIndex(int32_t rollIndex) override;
  void ReplayRoll() override;
  void SetDiceHeld(int32_t playerIndex, int32_t dieIndex, bool held) override;
  void ReplayDice(int32_t dieIndex, int32_t playerIndex) override;
  void ReplayScoreSlot(int32_t slotIndex) override;
  void ReplayScoreSlotSure(int32_t slotIndex) override;

 private:
  eng::ObjPtr<Logic_Roll_Mere_Game> driver_;
};

}  // namespace Rollmere
