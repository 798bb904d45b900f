// The framework's clock and its calendar values: months, day-and-month pairs and the span
// between two times.
#pragma once

#include <cstdint>

#include "engine/runtime/date_time.h"
#include "engine/runtime/time_span.h"

namespace KVX {

enum class KVXMonth : int32_t {
  January = 1,
  February,
  March,
  April,
  May,
  June,
  July,
  August,
  September,
  October,
  November,
  December
};

class KVXDateTime {
 public:
  KVXDateTime() = delete;
  static rt::DateTime Now() { return rt::DateTime::Now(); }
  static rt::DateTime UtcNow() { return rt::DateTime::UtcNow(); }
  static rt::DateTime Today() { return rt::DateTime::Today(); }
  // No debug offset is applied in this configuration.
  static rt::DateTime ApplyDebugSystemTimeOffset(rt::DateTime origDateTime) { return origDateTime; }
};

struct KVXDayMonth {
  KVXDayMonth() = default;
  explicit KVXDayMonth(rt::DateTime date) : day(date.Day()), month(date.Month()) {}
  KVXDayMonth(int argDay, int argMonth) : day(argDay), month(argMonth) {}
  KVXDayMonth(int argDay, KVXMonth argMonth) : day(argDay), month(static_cast<int>(argMonth)) {}

  int32_t day = 0;
  int32_t month = 0;
};

struct KVXTimeSpan {
  KVXTimeSpan() = default;
  // The span between the two instants, and between their calendar dates in whole days.
  KVXTimeSpan(rt::DateTime argStartDate, rt::DateTime argEndDate)
      : spanBetweenTimes(argEndDate - argStartDate),
        spanBetweenDates(argEndDate.Date() - argStartDate.Date()) {}

  rt::TimeSpan spanBetweenTimes;
  rt::TimeSpan spanBetweenDates;
};

}  // namespace KVX
