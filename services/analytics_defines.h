// The analytics catalogue's event names and the stored-settings key of the game counter. The
// names without the SINGULAR_ prefix are analytics-service events; those with it go to the
// conversion service.
#pragma once

#include <string>
#include <string_view>

namespace Corvel::Plugins {

struct AnalyticsDefines {
  static constexpr std::string_view REGISTER = "register";
  static constexpr std::string_view FIRST_LAUNCH = "first_launch";
  static constexpr std::string_view LOGIN = "login";
  static constexpr std::string_view DEVICE_ACTIVIATE = "device_activiate";
  static constexpr std::string_view ADVERTISEMENT = "advertisement";
  static constexpr std::string_view COMPLETE_AD = "complete_ad";
  static constexpr std::string_view LEVEL_START = "level_start";
  static constexpr std::string_view LEVEL_COMPLETED = "level_completed";
  static constexpr std::string_view LEVEL_UP = "level_up";
  static constexpr std::string_view COMPLETE_GUIDE = "complete_guide";
  static constexpr std::string_view CLAIM_REWARD = "claim_reward";
  static constexpr std::string_view CLAIM_DIVEDADACASHOUTREWARD = "claim_DivedadaCashoutreward";
  static constexpr std::string_view CLAIM_LEVELUPEWARDFIRST = "claim_levelupFirstreward";
  static constexpr std::string_view CLAIM_LEVELUPEWARDSECOND = "claim_levelupSecondreward";
  static constexpr std::string_view CLAIM_LEVELUPEWARDTHIRD = "claim_levelupThirdreward";
  static constexpr std::string_view AD_IMPRESSION_REVENUE = "Ad_Impression_Revenue";
  static constexpr std::string_view TOTAL_ADS_REVENUE_001 = "Total_Ads_Revenue_001";
  static constexpr std::string_view Watch_Rewarded_Ad_Count_5 = "watchad_5times";
  static constexpr std::string_view Watch_Rewarded_Ad_Count_7 = "watchad_7times";
  static constexpr std::string_view Watch_Rewarded_Ad_Count_10 = "watchad_10times";
  static constexpr std::string_view Watch_Rewarded_Ad_Count_15 = "watchad_15times";
  static constexpr std::string_view LEVEL_COMPLETED_3 = "level_completed_3";
  static constexpr std::string_view LEVEL_COMPLETED_5 = "level_completed_5";
  static constexpr std::string_view LEVEL_COMPLETED_7 = "level_completed_7";
  static constexpr std::string_view LEVEL_COMPLETED_10 = "level_completed_10";
  static constexpr std::string_view CASHOUT_BEGIN = "cashout_begin";
  static constexpr std::string_view CASHOUT_COMPLETE = "cashout_complete";
  static constexpr std::string_view SINGULAR_REGISTER = "register";
  static constexpr std::string_view SINGULAR_LAUNCH_APP = "launch_app";
  static constexpr std::string_view SINGULAR_LOGIN = "login";
  static constexpr std::string_view SINGULAR_PURCHASE = "purchase";
  static constexpr std::string_view SINGULAR_COMPLETE_TUTORIAL = "complete_tutorial";
  static constexpr std::string_view SINGULAR_ACHIEVE_LEVEL = "achieve_level";
  static constexpr std::string_view SINGULAR_WATCHED_3_TIME = "watchad_3times";
  static constexpr std::string_view SINGULAR_WATCHED_5_TIME = "watchad_5times";
  static constexpr std::string_view SINGULAR_EVENT_KEY_INAPP_EVENT = "EVENT_KEY_INAPP_EVENT";
  static constexpr std::string_view SINGULAR_EVENT_KEY_INAPP_EVENT_1 = "EVENT_KEY_INAPP_EVENT1";

  // The account part of the key while no profile is held.
  static constexpr std::string_view kGuestAccount = "guest";
  // The per-account count of games played, kept at game start and end: "gameplay_times:"
  // followed by the held profile's account id.
  static std::string keyGamePlayTimes();
};

}  // namespace Corvel::Plugins
