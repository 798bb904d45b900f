// The league's authored configuration (a data asset). Only the parts the dice games read are
// held so far: the score-category sets by league id and the players per league game.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "meta/leagues/leagues/definition_zvm_leagues_id_score_types.h"

namespace ZVM::Leagues {

class Configuration_ZVM_Leagues {
 public:
  int32_t NUM_PLAYERS_PER_LEAGUE_GAME() const { return _numPlayersPerLeagueGame; }

  std::vector<std::shared_ptr<Definition_ZVM_Leagues_ID_ScoreTypes>> slotTypesForLeagueID;
  int32_t _numPlayersPerLeagueGame = 2;
};

}  // namespace ZVM::Leagues
