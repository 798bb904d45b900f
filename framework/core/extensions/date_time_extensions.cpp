#include "framework/core/extensions/date_time_extensions.h"

#include "engine/runtime/culture.h"

namespace KVX::DateTimeExtensions {
namespace date_time_extensions_detail {

constexpr int64_t kTicksPerMillisecond = 10'000;

int64_t TicksSinceEpoch(rt::DateTime value) {
  return value.Ticks() - rt::DateTime::UnixEpochTicks;
}

}  // namespace date_time_extensions_detail

int64_t MillisecondsSinceEpoch(rt::DateTime argDateTime) {
  return date_time_extensions_detail::TicksSinceEpoch(argDateTime) /
         date_time_extensions_detail::kTicksPerMillisecond;
}
int64_t SecondsSinceEpoch(rt::DateTime argDateTime) {
  return date_time_extensions_detail::TicksSinceEpoch(argDateTime) /
         (date_time_extensions_detail::kTicksPerMillisecond * 1000);
}
int64_t MinutesSinceEpoch(rt::DateTime argDateTime) {
  return date_time_extensions_detail::TicksSinceEpoch(argDateTime) /
         (date_time_extensions_detail::kTicksPerMillisecond * 60'000);
}
int64_t HoursSinceEpoch(rt::DateTime argDateTime) {
  return date_time_extensions_detail::TicksSinceEpoch(argDateTime) /
         (date_time_extensions_detail::kTicksPerMillisecond * 3'600'000);
}
int64_t DaysSinceEpoch(rt::DateTime argDateTime) {
  return date_time_extensions_detail::TicksSinceEpoch(argDateTime) /
         (date_time_extensions_detail::kTicksPerMillisecond * 86'400'000);
}

std::string ToShortDateStringNoLeadingZero(rt::DateTime argDateTime) {
  return argDateTime.ToString("M/d/yy", rt::Culture::Current());
}

}  // namespace KVX::DateTimeExtensions
