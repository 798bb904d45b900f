// The record holders a finished game's result screen shows: the world ranker of the game and
// the player's own daily and all-time bests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/protocol/shared_values.h"

namespace Corvel::Game {

struct Info_World_Record {
  std::shared_ptr<Shared::Profile_User> WorldRankerProfile;
  std::string WorldRankerId;
  int64_t WorldRankerScore = 0;

  // Complete: a ranker's profile and id.
  bool IsValidInfo_World_Record() const { return WorldRankerProfile && !WorldRankerId.empty(); }
};

struct Info_Personal_Record {
  bool IsDailyBestRecord = false;
  int64_t DailyBestRecordScore = 0;
  bool IsAlltimeBestRecord = false;
  int64_t AlltimeBestRecordScore = 0;
};

}  // namespace Corvel::Game
