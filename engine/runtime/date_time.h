// An instant or clock value with the managed DateTime's layout and behaviour: 100-ns ticks
// since 0001-01-01 00:00 in the low 62 bits and the kind in the top two, the same 64-bit
// value the client stores and sends ("binary form"). Comparisons and differences look at
// the ticks only, never at the kind, as the managed runtime does.
//
// "Now" comes from a settable clock (SetClock), so tests and the headless client decide
// what time it is; local time is the local zone of rt::TimeZoneProvider (UTC unless set).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/time_span.h"

namespace rt {

class Culture;
enum class CalendarWeekRule : int;  // culture.h

enum class DateTimeKind : int { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : int {
  Sunday = 0,
  Monday = 1,
  Tuesday = 2,
  Wednesday = 3,
  Thursday = 4,
  Friday = 5,
  Saturday = 6
};

// The managed DateTimeStyles flags.
enum class DateTimeStyles : int {
  None = 0,
  AllowLeadingWhite = 1,
  AllowTrailingWhite = 2,
  AllowInnerWhite = 4,
  AllowWhiteSpaces = 7,
  NoCurrentDateDefault = 8,
  AdjustToUniversal = 16,
  AssumeLocal = 32,
  AssumeUniversal = 64,
  RoundtripKind = 128,
};

constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) {
  return static_cast<DateTimeStyles>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr DateTimeStyles operator&(DateTimeStyles a, DateTimeStyles b) {
  return static_cast<DateTimeStyles>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(DateTimeStyles value, DateTimeStyles flag) {
  return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

class DateTime {
 public:
  static constexpr std::int64_t MinTicks = 0;
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
  // Ticks of 1970-01-01 00:00:00.
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  // rt::ArgumentOutOfRangeException when ticks lie outside MinTicks..MaxTicks.
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // rt::ArgumentOutOfRangeException for a field out of range or an impossible date.
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks, DateTimeKind::Unspecified); }
  // 1970-01-01 00:00:00 UTC.
  static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

  // The clock's current time: UtcNow in UTC, Now in the local zone, Today its date.
  static DateTime UtcNow();
  static DateTime Now();
  static DateTime Today();
  // The clock returns the current UTC time as ticks; the default reads the system clock.
  // Returns to the system clock on rt::StaticReset::ResetAll.
  using Clock = std::function<std::int64_t()>;
  static void SetClock(Clock utc_ticks);
  // Shorthand: a clock that always answers `utc` (converted to UTC when it is not).
  static void SetFixedNow(DateTime utc);

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind);
  static int Compare(DateTime a, DateTime b);

  std::int64_t Ticks() const { return static_cast<std::int64_t>(data_ & kTicksMask); }
  DateTimeKind Kind() const;
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  rt::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;
  // The date at 00:00, same kind.
  DateTime Date() const;
  TimeSpan TimeOfDay() const;

  // rt::ArgumentOutOfRangeException when the result leaves the range. The double forms
  // round to whole milliseconds, as the managed runtime does.
  DateTime Add(TimeSpan value) const;
  DateTime AddTicks(std::int64_t value) const;
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  // The day is clipped to the target month's length (31 Jan + 1 month = 28/29 Feb).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;
  TimeSpan Subtract(DateTime other) const;
  DateTime Subtract(TimeSpan value) const;

  int CompareTo(DateTime other) const { return Compare(*this, other); }
  bool Equals(DateTime other) const { return Ticks() == other.Ticks(); }
  // The managed hash: the two halves of the tick count combined, kind ignored.
  int GetHashCode() const {
    std::int64_t ticks = Ticks();
    return static_cast<int>(static_cast<std::uint32_t>(ticks) ^
                            static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) >> 32));
  }

  // The 64-bit value with the kind; a local time is stored as its UTC ticks with the local
  // flag, as the managed runtime does, and comes back in the then-current local zone.
  std::int64_t ToBinary() const;
  // rt::ArgumentException when the value holds no valid date.
  static DateTime FromBinary(std::int64_t data);

  // Conversions through the local zone of rt::TimeZoneProvider. Unspecified counts as UTC
  // for ToLocalTime and as local for ToUniversalTime; results clamp to Min/MaxValue.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;
  // Whether the local zone observes daylight saving time at this local time (false for a
  // UTC value).
  bool IsDaylightSavingTime() const;

  // The managed DateTimeOffset Unix conversions; a value that is not UTC counts as local.
  // The From* results are UTC values (DateTimeOffset's UtcDateTime; its DateTime would be
  // the same ticks with no kind). rt::ArgumentOutOfRangeException outside 0001..9999.
  static DateTime FromUnixTimeSeconds(std::int64_t seconds);
  static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);
  std::int64_t ToUnixTimeSeconds() const;
  std::int64_t ToUnixTimeMilliseconds() const;

  // Texts in the current culture ("G" by default); see ToString(value, format, culture).
  std::string ToString() const;
  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const Culture& culture) const;
  std::string ToShortDateString() const { return ToString("d"); }
  std::string ToLongDateString() const { return ToString("D"); }
  std::string ToShortTimeString() const { return ToString("t"); }
  std::string ToLongTimeString() const { return ToString("T"); }

  // Exact parsing against one pattern or the first matching of several (standard or
  // custom). rt::FormatException when nothing matches, rt::ArgumentException for
  // contradictory styles.
  static DateTime ParseExact(std::string_view text, std::string_view format, const Culture& culture,
                             DateTimeStyles styles = DateTimeStyles::None);
  static DateTime ParseExact(std::string_view text, const std::vector<std::string>& formats,
                             const Culture& culture, DateTimeStyles styles = DateTimeStyles::None);
  static bool TryParseExact(std::string_view text, std::string_view format, const Culture& culture,
                            DateTimeStyles styles, DateTime& result);
  static bool TryParseExact(std::string_view text, const std::vector<std::string>& formats,
                            const Culture& culture, DateTimeStyles styles, DateTime& result);
  // Free parsing of the common forms: ISO 8601 (with "T" or a space, fractions, "Z" or an
  // offset), RFC 1123, the culture's numeric short date with an optional time (24-hour or
  // with the AM/PM designators), its long date, and a time of day alone.
  static DateTime Parse(std::string_view text);
  static DateTime Parse(std::string_view text, const Culture& culture,
                        DateTimeStyles styles = DateTimeStyles::None);
  static bool TryParse(std::string_view text, DateTime& result);
  static bool TryParse(std::string_view text, const Culture& culture, DateTimeStyles styles,
                       DateTime& result);

  // Internal: the raw 64-bit value, including the "ambiguous local time in daylight time"
  // flag the managed runtime keeps for a converted time in a repeated hour.
  std::uint64_t RawData() const { return data_; }
  static DateTime FromRaw(std::uint64_t data);
  // A local value, flagged as the daylight-time occurrence of a repeated hour when asked.
  static DateTime LocalFromTicks(std::int64_t ticks, bool ambiguous_daylight);
  bool IsAmbiguousDaylightSavingTime() const { return (data_ & kFlagsMask) == kLocalAmbiguousDst; }

 private:
  static constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
  static constexpr std::uint64_t kFlagsMask = 0xC000'0000'0000'0000ull;
  static constexpr std::uint64_t kUtcFlag = 0x4000'0000'0000'0000ull;
  static constexpr std::uint64_t kLocalFlag = 0x8000'0000'0000'0000ull;
  static constexpr std::uint64_t kLocalAmbiguousDst = 0xC000'0000'0000'0000ull;

  std::uint64_t data_ = 0;
};

// Differences and shifts; comparisons ignore the kind.
TimeSpan operator-(DateTime a, DateTime b);
DateTime operator+(DateTime a, TimeSpan b);
DateTime operator-(DateTime a, TimeSpan b);
inline bool operator==(DateTime a, DateTime b) {
  return a.Ticks() == b.Ticks();
}
inline auto operator<=>(DateTime a, DateTime b) {
  return a.Ticks() <=> b.Ticks();
}

// The managed Gregorian Calendar.GetWeekOfYear: the week of the year holding `value`, with
// the first week chosen by `rule` and weeks starting on `first_day_of_week`.
int GetWeekOfYear(DateTime value, CalendarWeekRule rule, DayOfWeek first_day_of_week);

// The value in the managed date/time pattern language: standard patterns (d D f F g G M
// o r s t T u U Y, "" = G) from the culture, or custom patterns (yyyy MM dd HH hh mm ss
// f F tt z K, "quoted" literals, "\" escapes, "/" and ":" as the culture's separators).
// rt::FormatException for a bad pattern. Found by the composite formatter through ADL.
std::string ToString(const DateTime& value, std::string_view format, const Culture& culture);

}  // namespace rt
