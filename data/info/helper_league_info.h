// The league questions several screens ask: the rewarded ads a league still allows today and
// their daily renewal, finding a league by id (also the league picked for quick matching),
// and whether a league may be shown at all. Its state lives in the engine's stored settings,
// device-wide; "today" is the device's local date.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/client/user_info.h"
#include "data/info/league_containers.h"

namespace Corvel::Data {

// The league the lobby's quick-matching flow picked last.
class Info_Quick_Matching_League : public UserInfo<std::shared_ptr<LeagueInfo>> {};

class Helper_League_Info {
 public:
  static constexpr const char* REWARDED_ADS_COUNT_STR = "REWARDEDADSCOUNTSTR";
  static constexpr const char* LAST_LOGIN_KEY = "LastLoginDate";

  // "REWARDEDADSCOUNTSTR_12" for league 12.
  static std::string RewardedAdsCountKey(int32_t leagueId);

  // Renews the ad counters of the leagues held when the device's date moved on.
  static void CheckIfNewDay();
  static void ResetData();
  static void SaveToday();
  static void DebugLogInfoForLeague();

  static std::shared_ptr<LeagueExtensionInfo> GetLeagueAdsInfo(int32_t leagueId);
  static int32_t RewardedAdsCount(int32_t leagueId);
  static void SaveRewardedAdsCount(int32_t leagueId);
  static bool HasRewardedAdsCount(int32_t leagueId);

  static std::shared_ptr<LeagueInfo> GetLeagueInfo(int32_t leagueId);
  static bool CanShowLeagueInfo(const LeagueInfo* league);
};

}  // namespace Corvel::Data
