// Epoch counts (for local notifications) and the short date text without leading zeros.
#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/date_time.h"

namespace KVX::DateTimeExtensions {

// 1970-01-01 00:00:00 UTC.
inline rt::DateTime EPOCH_TIME() {
  return rt::DateTime::UnixEpoch();
}

// Whole units between the raw clock values, truncated toward zero; the argument's kind is
// not looked at (callers convert to UTC first).
int64_t MillisecondsSinceEpoch(rt::DateTime argDateTime);
int64_t SecondsSinceEpoch(rt::DateTime argDateTime);
int64_t MinutesSinceEpoch(rt::DateTime argDateTime);
int64_t HoursSinceEpoch(rt::DateTime argDateTime);
int64_t DaysSinceEpoch(rt::DateTime argDateTime);

// "M/d/yy" in the current culture ("/" is the culture's date separator).
std::string ToShortDateStringNoLeadingZero(rt::DateTime argDateTime);

}  // namespace KVX::DateTimeExtensions
