// The dice app's progression manager: the meta-game's progression with the experience one
// finished dice match earns. A win earns playerWonXp (150), a win whose score passes the game
// type's threshold (300 standard, 500 plus) playerWonBonusXp (200), a match the player did not
// win playerLostXp (100); the grant is queued for the result flow's steps. Whether the player
// won is the match driver's answer (no driver: not won). One per app, reached through
// gameInstance().
#pragma once

#include <cstdint>

#include "games/dice/model/rules_roll_mere_game.h"
#include "meta/progression/levels/manager_zvm_progression.h"

namespace Rollmere {

class Manager_Roll_Mere_Progression : public ZVM::Progression::Manager_ZVM_Progression {
 public:
  // The progression manager when it is the dice app's, else null.
  static Manager_Roll_Mere_Progression* gameInstance();

  // Copies each default into its working value.
  void LoadRemoteConfigDataForXp();
  using Manager_ZVM_Progression::AddExpForGameWon;
  ZVM::Progression::Result_ZVM_Game_Won_Exp AddExpForGameWon(int32_t argPlayerScore,
                                                             GameType argGameType);
  int32_t GetBonusScoreThreshold(GameType argGameType) const;
  // The sum of the title levels of the titles available at the player's level.
  uint32_t GetNumUnlockedTitles() const;

  int32_t defaultPlayerWonXp = 150;
  uint32_t playerWonXp = 0;
  int32_t defaultPlayerLostXp = 100;
  uint32_t playerLostXp = 0;
  int32_t defaultPlayerWonBonusXp = 200;
  uint32_t playerWonBonusXp = 0;
  int32_t defaultBonusScoreThreshold = 300;
  int32_t bonusScoreThreshold = 0;
  int32_t defaultPlusBonusScoreThreshold = 500;
  int32_t plusBonusScoreThreshold = 0;
};

}  // namespace Rollmere
