// The toast telling the player how much ad-free time the daily streak has left: the
// translated ZVM_DAILY_STREAK_NO_ADS_TOAST, a space and the time as minutes and seconds
// ("05m:07s"), shown for 3 seconds with no icon and no callbacks. It asks for underlining
// when tappable, but has no tap action, so it is never underlined.
#pragma once

#include <memory>
#include <string>

#include "engine/runtime/time_span.h"
#include "meta/leagues/events/config_zvm_toast_base.h"

namespace ZVM::Shell {

class Config_ZVM_Daily_Streak_No_Ads_Toast : public Config_ZVM_Toast_Base {
 public:
  static constexpr float SHOW_SECONDS = 3.0f;

  using Config_ZVM_Toast_Base::Config_ZVM_Toast_Base;

  // The record for the time left.
  static std::shared_ptr<Config_ZVM_Daily_Streak_No_Ads_Toast> ForTimeRemaining(
      const rt::TimeSpan& remaining);
  // "mm\:ss" with "m:" for the colon and "s" after: 65 seconds read "01m:05s" (the minutes
  // within the hour, as the pattern takes them).
  static std::string FormatTimeRemaining(const rt::TimeSpan& remaining);
};

}  // namespace ZVM::Shell
