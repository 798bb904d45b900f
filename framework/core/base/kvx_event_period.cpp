#include "framework/core/base/kvx_event_period.h"

namespace KVX {
namespace kvx_event_period_detail {

int Key(const KVXDayMonth& d) {
  return d.month * 32 + d.day;
}

}  // namespace kvx_event_period_detail

bool KVXEventPeriod::ContainsDayMonth(KVXDayMonth date, bool ignoreEmbeddedPeriods) const {
  if (!ignoreEmbeddedPeriods) {
    for (const KVXEventPeriod& embedded : _embeddedPeriods) {
      if (embedded.ContainsDayMonth(date, false)) return false;
    }
  }
  const int s = kvx_event_period_detail::Key(startDate);
  const int e = kvx_event_period_detail::Key(endDate);
  const int c = kvx_event_period_detail::Key(date);
  if (e >= s) return s <= c && c <= e;
  return c <= e || c >= s;
}

int KVXEventPeriod::GetStartYearForDate(rt::DateTime date) const {
  if (!ContainsDate(date, false)) return 1;
  return date.Month() < startDate.month ? date.Year() - 1 : date.Year();
}

}  // namespace KVX
