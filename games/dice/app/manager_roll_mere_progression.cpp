/*
 * Turns the end of a dice match into experience: the working amounts are refreshed from their
 * defaults, the match driver says whether the player won, and the score picks the plain or the
 * bonus amount.
 */
#include "games/dice/app/manager_roll_mere_progression.h"

#include "games/dice/app/port_roll_mere_game_logic.h"

namespace Rollmere {

Manager_Roll_Mere_Progression* Manager_Roll_Mere_Progression::gameInstance() {
  return dynamic_cast<Manager_Roll_Mere_Progression*>(instance().Get());
}

void Manager_Roll_Mere_Progression::LoadRemoteConfigDataForXp() {
  playerWonXp = static_cast<uint32_t>(defaultPlayerWonXp);
  playerLostXp = static_cast<uint32_t>(defaultPlayerLostXp);
  playerWonBonusXp = static_cast<uint32_t>(defaultPlayerWonBonusXp);
  bonusScoreThreshold = defaultBonusScoreThreshold;
  plusBonusScoreThreshold = defaultPlusBonusScoreThreshold;
}

int32_t Manager_Roll_Mere_Progression::GetBonusScoreThreshold(GameType argGameType) const {
  return argGameType == GameType::Plus ? plusBonusScoreThreshold : bonusScoreThreshold;
}

ZVM::Progression::Result_ZVM_Game_Won_Exp Manager_Roll_Mere_Progression::AddExpForGameWon(
    int32_t argPlayerScore, GameType argGameType) {
  // The working values start at 0, so a grant made without this copy would be worth nothing. It
  // also overwrites whatever was set in them before.
  LoadRemoteConfigDataForXp();
  Port_Roll_Mere_Game_Logic* driver = Port_Roll_Mere_Game_Logic::current();
  uint32_t amount = playerLostXp;
  if (driver != nullptr && driver->IsPlayerWinner()) {
    // The score must exceed the threshold: in a standard game 300 earns 150 and 301 earns 200.
    amount = argPlayerScore > GetBonusScoreThreshold(argGameType) ? playerWonBonusXp : playerWonXp;
  }
  ZVM::Progression::Result_ZVM_Game_Won_Exp result(amount);
  AddExpToPlayer(result.GetTotalExpApplied(), true);
  return result;
}

// Adds levels rather than counting titles: two titles at levels 2 and 3 give 5.
uint32_t Manager_Roll_Mere_Progression::GetNumUnlockedTitles() const {
  uint32_t count = 0;
  for (const auto& title : GetTitlesAvailableForLevel(playerLevel))
    count += GetTitleLevel(title.titleId);
  return count;
}

}  // namespace Rollmere
