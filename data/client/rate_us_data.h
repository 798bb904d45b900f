// The per-account record of the automatic rate-us prompt, kept as text in the account's stored
// settings: "LastCreateTime,LogTime,LastAutoTime,DayAutoCount,DayConditionCount", the three
// times as ticks, the counts as 32-bit integers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/runtime/date_time.h"

namespace Corvel::Events {

class RateUsData {
 public:
  rt::DateTime LastCreateTime;
  rt::DateTime LogTime;
  rt::DateTime LastAutoTime;
  int32_t DayAutoCount = 0;
  int32_t DayConditionCount = 0;

  // The record of text. Text that does not read (empty, fewer than five fields, a field that
  // is not a number, ticks outside the date range) gives the zero record, which is handed to
  // writeBack (when given) so that it is stored at once. Fields after the fifth are ignored.
  static RateUsData Parse(std::string_view text,
                          const std::function<void(const std::string&)>& writeBack = {});
  std::string ToString() const;
  // True while the player has never gone to the store from the prompt.
  bool IsAvailable() const { return LogTime.Ticks() < 1; }
  // The player went to the store from the prompt now.
  void UpdateLogTime(const rt::DateTime& now) { LogTime = now; }
  // A new day (by the date of now) restarts both day counters at today's midnight.
  void UpdateConditionCheckTime(const rt::DateTime& now);
  // An automatic prompt opens now.
  void UpdateAutoLogTime(const rt::DateTime& now) {
    LastAutoTime = now;
    ++DayAutoCount;
  }

  friend bool operator==(const RateUsData&, const RateUsData&) = default;
};

}  // namespace Corvel::Events
