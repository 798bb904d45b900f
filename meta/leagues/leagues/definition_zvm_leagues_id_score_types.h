// The score categories and the turn limit of the dice games of one league id (a data asset).
#pragma once

#include <cstdint>
#include <vector>

#include "meta/leagues/leagues/slot_roll_mere_score_type.h"

namespace ZVM::Leagues {

class Definition_ZVM_Leagues_ID_ScoreTypes {
 public:
  int32_t LeaguesID() const { return leaguesID; }
  const std::vector<Rollmere::Slot_Roll_Mere_ScoreType>& ScoreTypes() const { return scoreTypes; }
  int32_t MaxTurns() const { return maxTurns; }

  int32_t leaguesID = 0;
  std::vector<Rollmere::Slot_Roll_Mere_ScoreType> scoreTypes;
  int32_t maxTurns = 12;
};

}  // namespace ZVM::Leagues
