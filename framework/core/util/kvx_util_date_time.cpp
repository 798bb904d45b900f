#include "framework/core/util/kvx_util_date_time.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/runtime/exception.h"
#include "engine/runtime/format.h"
#include "engine/runtime/number_format.h"
#include "engine/runtime/number_parse.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_framework_services_port.h"
#include "framework/core/base/kvx_logger.h"

namespace KVX::KVXUtil {

namespace kvx_util_date_time_detail {

// 2001-01-01 00:00:00 UTC.
rt::DateTime ReferenceDate() {
  return rt::DateTime(2001, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc);
}

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace kvx_util_date_time_detail

std::string GetUserFriendlyTimeString(int32_t secondsCount, const rt::Culture& culture) {
  if (secondsCount >= NUM_SECONDS_IN_HOUR || secondsCount <= -NUM_SECONDS_IN_HOUR) {
    const int32_t hours = secondsCount / NUM_SECONDS_IN_HOUR;
    const int32_t minutes = (secondsCount % NUM_SECONDS_IN_HOUR) / NUM_SECONDS_IN_MINUTE;
    const int32_t seconds = secondsCount % NUM_SECONDS_IN_MINUTE;
    return rt::ToString(hours, "", culture) + ":" + rt::ToString(minutes, "D2", culture) + ":" +
           rt::ToString(seconds, "D2", culture);
  }
  const int32_t minutes = secondsCount / NUM_SECONDS_IN_MINUTE;
  const int32_t seconds = secondsCount % NUM_SECONDS_IN_MINUTE;
  return rt::ToString(minutes, "", culture) + ":" + rt::ToString(seconds, "D2", culture);
}

rt::DateTime DateFromUnixTimestamp(double seconds) {
  return rt::DateTime::UnixEpoch().AddSeconds(seconds).ToLocalTime();
}

rt::DateTime DateFromJavaTimestamp(int64_t milliseconds) {
  return DateFromUnixTimestamp(static_cast<double>(milliseconds) / 1000.0);
}

rt::DateTime DateFromTimeIntervalSinceReferenceDate(double seconds) {
  return kvx_util_date_time_detail::ReferenceDate().AddSeconds(seconds).ToLocalTime();
}

rt::DateTime DateFromMonthDayYearString(const rt::NStr& dateString) {
  return DateFromMonthDayYearString(dateString, '/');
}

rt::DateTime DateFromMonthDayYearString(const rt::NStr& dateString, char splitChar) {
  if (dateString.IsNullOrEmpty()) return rt::DateTime();
  try {
    std::vector<std::string_view> pieces;
    std::string_view rest = dateString.Value();
    for (std::size_t at = rest.find(splitChar);; at = rest.find(splitChar)) {
      pieces.push_back(rest.substr(0, at));
      if (at == std::string_view::npos) break;
      rest.remove_prefix(at + 1);
    }
    if (pieces.size() < 3) {
      throw rt::IndexOutOfRangeException("Index was outside the bounds of the array.");
    }
    const int month = rt::Parse<int32_t>(pieces[0]);
    const int day = rt::Parse<int32_t>(pieces[1]);
    const int year = rt::Parse<int32_t>(pieces[2]);
    return rt::DateTime(year, month, day);
  } catch (const std::exception& failure) {
    KVXLogger::LogErrorFormat(
        "Error parsing Date String: {0}",
        KVXLogger::FullTypeName(failure) + ": " + KVXLogger::MessageOf(failure));
    return rt::DateTime();
  }
}

std::string GetCultureAppropriateDateTimeString(rt::DateTime date) {
  const auto culture = KVXFrameworkServicesPort::CurrentCulture();
  if (kvx_util_date_time_detail::Lower(culture->Name()) == "en-us") {
    return rt::ToString(date, "M/d/yy", *culture);
  }
  return rt::ToString(date, "d", *culture);
}

int32_t GetMonthDifference(rt::DateTime date1, rt::DateTime date2) {
  return std::abs((date2.Year() - date1.Year()) * 12 + date2.Month() - date1.Month());
}

rt::DateTime GetFirstDayOfMonth(rt::DateTime date) {
  return rt::DateTime(date.Year(), date.Month(), 1);
}

rt::DateTime GetLastDayOfMonth(rt::DateTime date) {
  return rt::DateTime(date.Year(), date.Month(),
                      rt::DateTime::DaysInMonth(date.Year(), date.Month()));
}

rt::DateTime GetFirstDayOfYear(rt::DateTime date) {
  return rt::DateTime(date.Year(), 1, 1);
}

rt::DateTime GetLastDayOfYear(rt::DateTime date) {
  return rt::DateTime(date.Year(), 12, 31);
}

rt::DateTime FindNextDayAfterDate(rt::DateTime start, rt::DayOfWeek target) {
  const int weekday = static_cast<int>(start.DayOfWeek());
  const int wanted = static_cast<int>(target);
  const int days = weekday < wanted ? wanted - weekday : wanted - weekday + 7;
  return start.AddDays(days);
}

rt::DateTime FindNextDayAfterToday(rt::DayOfWeek target) {
  return FindNextDayAfterDate(KVXDateTime::Today(), target);
}

rt::DayOfWeek GetDayOfWeekBefore(rt::DayOfWeek weekday) {
  return static_cast<rt::DayOfWeek>((static_cast<int>(weekday) + 6) % 7);
}

int32_t GetWeekOfYear(rt::DateTime date, rt::CalendarWeekRule rule, rt::DayOfWeek firstDay) {
  return rt::GetWeekOfYear(date, rule, firstDay);
}

rt::DateTime GetStartDateForWeekOfYear(int32_t weekNumber, int32_t year) {
  const rt::DateTime january1(year, 1, 1);
  const int32_t k = std::clamp(weekNumber - 1, 0, 53);
  return january1.AddDays(k * 7 - static_cast<int>(january1.DayOfWeek()) + 7);
}

int32_t GetTotalNumberOfWeeksInYear(int32_t year, rt::CalendarWeekRule rule,
                                    rt::DayOfWeek firstDay) {
  return KVXUtil::GetWeekOfYear(rt::DateTime(year, 12, 31), rule, firstDay);
}

}  // namespace KVX::KVXUtil
