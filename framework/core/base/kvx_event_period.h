// A recurring period of the calendar year (for seasonal events), from a start day to an end
// day, both included, possibly running over the new year, with embedded periods cut out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/date_time.h"
#include "framework/core/base/kvx_date_time.h"

namespace KVX {

class KVXEventPeriod {
 public:
  KVXEventPeriod() = default;
  KVXEventPeriod(KVXMonth startMonth, int startDay, KVXMonth endMonth, int endDay)
      : startDate(startDay, startMonth), endDate(endDay, endMonth) {}

  // Whether it lies inside this one is not tested.
  void AddEmbeddedPeriod(const KVXEventPeriod& eventPeriod) {
    _embeddedPeriods.push_back(eventPeriod);
  }
  std::vector<KVXEventPeriod> embeddedPeriods() const { return _embeddedPeriods; }

  bool ContainsDayMonth(KVXDayMonth date, bool ignoreEmbeddedPeriods) const;
  bool ContainsDate(rt::DateTime date, bool ignoreEmbeddedPeriods) const {
    return ContainsDayMonth(KVXDayMonth(date), ignoreEmbeddedPeriods);
  }
  // Both ends of eventPeriod lie in this period, embedded periods taken into account.
  bool ContainsEventPeriod(const KVXEventPeriod& eventPeriod) const {
    return ContainsDayMonth(eventPeriod.startDate, false) &&
           ContainsDayMonth(eventPeriod.endDate, false);
  }
  // The year in which the occurrence holding date began; 1 when date lies outside.
  int GetStartYearForDate(rt::DateTime date) const;

  std::string title;
  int32_t yearLastHandled = 0;
  KVXDayMonth startDate;
  KVXDayMonth endDate;

 private:
  std::vector<KVXEventPeriod> _embeddedPeriods;
};

}  // namespace KVX
