// The mission counters of one Solitaire game: only the kinds the game start named are kept;
// the win and the end of the game fill them, and the game end reports them.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/runtime/nullable.h"
#include "games/rules/solitaire/solitaire_records.h"

namespace Corvel::GameLogic {
class SolitaireGame;
}

namespace Corvel::GameLogic::Solitaire {

class SolitarieMission {
 public:
  using Kind = Corvel::Shared::QUEST_GAME_ATTAIN;

  SolitarieMission(const SolitaireGame& game, const rt::NList<Kind>& missionList);

  void SetMissionList(const rt::NList<Kind>& missionList);
  void SetMissionAttr(Kind kind);
  // Adds to a listed kind (stopping at the 32-bit limits); other kinds are ignored.
  void Add(Kind kind, int32_t amount);
  void SetMissionAttrs(const std::optional<MissionCounts>& counts);
  MissionCounts GetMissionAttrs() const;

  void OnGameWin(int32_t gameTimeMs);
  void OnGameOver();
  void ProcCardUp();
  void ProcReload();

 private:
  const SolitaireGame& _game;
  MissionCounts _missionAttrs;
};

}  // namespace Corvel::GameLogic::Solitaire
