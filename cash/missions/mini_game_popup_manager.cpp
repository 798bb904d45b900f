#include "cash/missions/mini_game_popup_manager.h"

#include <string>

#include "engine/core/log.h"

namespace Corvel {

void Mini_Game_Popup_Manager::AddCurrentBattleCount() {
  ++currentBattleCount;
  eng::Log::Info("Mini Game Popup Manager AddCurrentBattleCount_CurrentBattleCount:" +
                 std::to_string(currentBattleCount));
}

void Mini_Game_Popup_Manager::ResetCurrentBattleCount() {
  currentBattleCount = 0;
  eng::Log::Info("Mini Game Popup Manager ResetCurrentBattleCount_CurrentBattleCount:0");
}

}  // namespace Corvel
