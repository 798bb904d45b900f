// The league's authored configuration (a data asset). Only the parts the dice games read are
// held so far: the score-category sets by league id, the players per league game and the
// tiers with their bot parameter assets.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "meta/leagues/leagues/bot_parameters_zvm_leagues.h"
#include "meta/leagues/leagues/definition_zvm_leagues_id_score_types.h"
#include "meta/leagues/leagues/participant_zvm_leagues.h"

namespace ZVM::Leagues {

// One league tier: the bot parameter assets its opponents are drawn from.
class Definition_ZVM_Leagues_Tier {
 public:
  std::vector<std::shared_ptr<const Object_ZVM_Leagues_Bot_Parameters_Scriptable>> botParameters;
  // The points at which a participant leaves the tier upwards.
  int32_t pointsToCompleteTier = 0;
  // Bots that belong to this tier only.
  std::vector<std::shared_ptr<const Definition_ZVM_Leagues_Participant>> specialBotDefinitions;
};

class Configuration_ZVM_Leagues {
 public:
  int32_t NUM_PLAYERS_PER_LEAGUE_GAME() const { return _numPlayersPerLeagueGame; }

  std::vector<std::shared_ptr<Definition_ZVM_Leagues_ID_ScoreTypes>> slotTypesForLeagueID;
  int32_t _numPlayersPerLeagueGame = 2;
  // The tiers in order; the platform game's bot seed selects one.
  std::vector<Definition_ZVM_Leagues_Tier> tiers;
  // The shared pool of bot participants.
  std::vector<std::shared_ptr<const Definition_ZVM_Leagues_Participant>> participantDefinitions;
  // League points by finishing place of a game (0 is the winner).
  std::vector<int32_t> pointsForGamePlacement;
  // Whether the lower game score finishes first.
  bool doesLowestScoreWin = false;
};

}  // namespace ZVM::Leagues
