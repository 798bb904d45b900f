// Counts the games played in this run of the application, which decides when the lobby
// offers a mini-game; the count is not stored.
#pragma once

#include <cstdint>

#include "foundation/core/singleton_mono.h"

namespace Corvel {

class Mini_Game_Popup_Manager : public ::Util::Runtime::SingletonMono<Mini_Game_Popup_Manager> {
 public:
  int32_t MiniGamePopupTriggerConfig = 3;
  int32_t currentBattleCount = 0;

  void AddCurrentBattleCount();
  void ResetCurrentBattleCount();
  void DebugAddBattleCount(int32_t BattleCount) { currentBattleCount = BattleCount; }
};

}  // namespace Corvel
