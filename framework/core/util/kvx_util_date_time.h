// The framework utility class's date and time operations: clock texts, timestamps to local
// dates, month/day/year texts, a culture-aware short date and calendar arithmetic. Weekdays
// are numbered Sunday 0 to Saturday 6. Invalid arguments to the calendar operations (a
// year outside 1..9999, a timestamp beyond the date range) throw
// rt::ArgumentOutOfRangeException.
#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/culture.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/nullable.h"

namespace KVX::KVXUtil {

inline constexpr int32_t NUM_SECONDS_IN_MINUTE = 60;
inline constexpr int32_t NUM_MINUTES_IN_HOUR = 60;
inline constexpr int32_t NUM_SECONDS_IN_HOUR = 3600;
inline constexpr int32_t NUM_SECONDS_IN_DAY = 86400;
inline constexpr int32_t NUM_MINUTES_IN_DAY = 1440;
inline constexpr int32_t NUM_HOURS_IN_DAY = 24;
inline constexpr int32_t NUM_MB_IN_GB = 1024;

// "m:ss" below an hour (either sign), "h:mm:ss" from an hour on; minutes and seconds of
// the long form and seconds of the short form have two digits in culture.
std::string GetUserFriendlyTimeString(int32_t secondsCount, const rt::Culture& culture);

// Local dates of Unix seconds, Unix milliseconds and seconds since 2001-01-01 00:00 UTC.
rt::DateTime DateFromUnixTimestamp(double seconds);
rt::DateTime DateFromJavaTimestamp(int64_t milliseconds);
rt::DateTime DateFromTimeIntervalSinceReferenceDate(double seconds);

// Month, day and year pieces (current culture's integers); the zero date (logged "Error
// parsing Date String: ...") when the text does not hold a date.
rt::DateTime DateFromMonthDayYearString(const rt::NStr& dateString);
rt::DateTime DateFromMonthDayYearString(const rt::NStr& dateString, char splitChar);

// "M/d/yy" when the framework's culture is en-US, else that culture's short date.
std::string GetCultureAppropriateDateTimeString(rt::DateTime date);

// |months between|, days ignored.
int32_t GetMonthDifference(rt::DateTime date1, rt::DateTime date2);
rt::DateTime GetFirstDayOfMonth(rt::DateTime date);
rt::DateTime GetLastDayOfMonth(rt::DateTime date);
rt::DateTime GetFirstDayOfYear(rt::DateTime date);
rt::DateTime GetLastDayOfYear(rt::DateTime date);
// 1 to 7 days after start (never start itself), start's time of day and kind kept.
rt::DateTime FindNextDayAfterDate(rt::DateTime start, rt::DayOfWeek target);
rt::DateTime FindNextDayAfterToday(rt::DayOfWeek target);
rt::DayOfWeek GetDayOfWeekBefore(rt::DayOfWeek weekday);
// The Gregorian calendar's week number with the given first-week rule and first weekday
// (not ISO 8601: weeks never belong to a neighbouring year).
int32_t GetWeekOfYear(rt::DateTime date, rt::CalendarWeekRule rule, rt::DayOfWeek firstDay);
// 1 January + ((clamp(week - 1, 0, 53)) * 7 - weekday(1 January) + 7) days.
rt::DateTime GetStartDateForWeekOfYear(int32_t weekNumber, int32_t year);
int32_t GetTotalNumberOfWeeksInYear(int32_t year, rt::CalendarWeekRule rule,
                                    rt::DayOfWeek firstDay);

}  // namespace KVX::KVXUtil
