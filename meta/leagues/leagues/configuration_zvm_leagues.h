// The league's authored configuration (a data asset). Only the parts the dice games read are
// held so far: the score-category sets by league id, the players per league game and the
// tiers with their bot parameter assets.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "meta/leagues/leagues/bot_parameters_zvm_leagues.h"
#include "meta/leagues/leagues/definition_zvm_leagues_id_score_types.h"

namespace ZVM::Leagues {

// One league tier: the bot parameter assets its opponents are drawn from.
class Definition_ZVM_Leagues_Tier {
 public:
  std::vector<std::shared_ptr<const Object_ZVM_Leagues_Bot_Parameters_Scriptable>> botParameters;
};

class Configuration_ZVM_Leagues {
 public:
  int32_t NUM_PLAYERS_PER_LEAGUE_GAME() const { return _numPlayersPerLeagueGame; }

  std::vector<std::shared_ptr<Definition_ZVM_Leagues_ID_ScoreTypes>> slotTypesForLeagueID;
  int32_t _numPlayersPerLeagueGame = 2;
  // The tiers in order; the platform game's bot seed selects one.
  std::vector<Definition_ZVM_Leagues_Tier> tiers;
};

}  // namespace ZVM::Leagues
