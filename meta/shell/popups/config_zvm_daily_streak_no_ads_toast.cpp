/*
 * Builds the ad-free time toast by joining a translated label with the time left, formatted once
 * at creation, so the text does not count down while shown.
 */
#include "meta/shell/popups/config_zvm_daily_streak_no_ads_toast.h"

#include <cstdio>
#include <cstdlib>

#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"

namespace ZVM::Shell {

std::string Config_ZVM_Daily_Streak_No_Ads_Toast::FormatTimeRemaining(
    const rt::TimeSpan& remaining) {
  // The pattern shows magnitudes: a negative span reads as its positive counterpart.
  char text[16];
  // Minutes and seconds are components, not totals: 1 h 5 min 7 s gives "05m:07s" with the hour
  // dropped, and minus 65 seconds gives "01m:05s".
  std::snprintf(text, sizeof(text), "%02dm:%02ds", std::abs(remaining.Minutes()),
                std::abs(remaining.Seconds()));
  return text;
}

std::shared_ptr<Config_ZVM_Daily_Streak_No_Ads_Toast>
Config_ZVM_Daily_Streak_No_Ads_Toast::ForTimeRemaining(const rt::TimeSpan& remaining) {
  const std::string label =
      KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocString(
          KVX::Localization::LocKeyFromName("ZVM_DAILY_STREAK_NO_ADS_TOAST")));
  return std::make_shared<Config_ZVM_Daily_Streak_No_Ads_Toast>(
      label + " " + FormatTimeRemaining(remaining), nullptr, SHOW_SECONDS, nullptr, nullptr, true,
      nullptr);
}

}  // namespace ZVM::Shell
