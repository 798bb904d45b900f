#include "engine/runtime/date_time.h"

#include "engine/runtime/culture.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"
#include "engine/runtime/time_zone_provider.h"

#include <chrono>
#include <cmath>
#include <mutex>

namespace rt {
namespace date_time_detail {

constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// Days from 0001-01-01 to 10000-01-01.
constexpr std::int64_t kDaysTo10000 = 3'652'059;
constexpr std::int64_t kMaxMillis = kDaysTo10000 * 86'400'000;
constexpr const char* kBadYearMonthDay =
    "Year, Month, and Day parameters describe an un-representable DateTime.";
constexpr const char* kBadHourMinuteSecond =
    "Hour, Minute, and Second parameters describe an un-representable DateTime.";
constexpr const char* kBadAddResult =
    "The added or subtracted value results in an un-representable DateTime.";

std::int64_t DateToTicks(int year, int month, int day) {
  if (year >= 1 && year <= 9999 && month >= 1 && month <= 12) {
    const int* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    if (day >= 1 && day <= days[month] - days[month - 1]) {
      std::int64_t y = year - 1;
      std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
      return n * TimeSpan::TicksPerDay;
    }
  }
  throw ArgumentOutOfRangeException(kBadYearMonthDay);
}

std::int64_t TimeToTicks(int hour, int minute, int second) {
  if (hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60) {
    return (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) *
           TimeSpan::TicksPerSecond;
  }
  throw ArgumentOutOfRangeException(kBadHourMinuteSecond);
}

struct YearMonthDay {
  int year, month, day, day_of_year;
};

// The managed GetDatePart: 400-, 100-, 4- and 1-year cycles, then the month table.
YearMonthDay DatePart(std::int64_t ticks) {
  int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
  int y400 = n / 146097;
  n -= y400 * 146097;
  int y100 = n / 36524;
  if (y100 == 4) y100 = 3;
  n -= y100 * 36524;
  int y4 = n / 1461;
  n -= y4 * 1461;
  int y1 = n / 365;
  if (y1 == 4) y1 = 3;
  int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  n -= y1 * 365;
  bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
  const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
  int month = (n >> 5) + 1;
  while (n >= days[month]) ++month;
  return {year, month, n - days[month - 1] + 1, n + 1};
}

std::uint64_t KindBits(DateTimeKind kind) {
  switch (kind) {
    case DateTimeKind::Utc:
      return 0x4000'0000'0000'0000ull;
    case DateTimeKind::Local:
      return 0x8000'0000'0000'0000ull;
    default:
      return 0;
  }
}

struct ClockState {
  std::mutex mutex;
  DateTime::Clock clock;
  bool reset_registered = false;
};

ClockState& Clock() {
  static ClockState state;
  return state;
}

std::int64_t SystemUtcTicks() {
  auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  auto ticks =
      std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
          since_epoch);
  return DateTime::UnixEpochTicks + ticks.count();
}

// Week number from a 0-based day of the year and its weekday; a day before the first week
// belongs to the last week of the previous year (year 0 of the proleptic calendar, a leap
// year, stands before year 1).
int WeekOfYearFullDays(int year, int day_of_year, int day_of_week, int first_day, int full_days) {
  int jan1 = day_of_week - day_of_year % 7;
  int offset = (first_day - jan1 + 14) % 7;
  if (offset != 0 && offset >= full_days) offset -= 7;
  int day = day_of_year - offset;
  if (day >= 0) return day / 7 + 1;
  int previous_year = year - 1;
  bool leap = previous_year == 0 || DateTime::IsLeapYear(previous_year);
  int last_day = leap ? 365 : 364;
  int last_weekday = ((day_of_week - day_of_year - 1) % 7 + 7) % 7;
  return WeekOfYearFullDays(previous_year, last_day, last_weekday, first_day, full_days);
}

DateTime AddScaled(const DateTime& value, double amount, double scale) {
  double millis = amount * scale + (amount >= 0 ? 0.5 : -0.5);
  if (std::isnan(millis) || millis <= -static_cast<double>(kMaxMillis) ||
      millis >= static_cast<double>(kMaxMillis)) {
    throw ArgumentOutOfRangeException("Value to add was out of range. (Parameter 'value')");
  }
  return value.AddTicks(static_cast<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

}  // namespace date_time_detail

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) {
  if (ticks < MinTicks || ticks > MaxTicks) {
    throw ArgumentOutOfRangeException(
        "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks. "
        "(Parameter 'ticks')");
  }
  data_ = static_cast<std::uint64_t>(ticks) | date_time_detail::KindBits(kind);
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(date_time_detail::DateToTicks(year, month, day), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : DateTime(date_time_detail::DateToTicks(year, month, day) +
                   date_time_detail::TimeToTicks(hour, minute, second),
               kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind) {
  if (millisecond < 0 || millisecond >= 1000) {
    throw ArgumentOutOfRangeException(
        "Valid values are between 0 and 999, inclusive. (Parameter 'millisecond')");
  }
  std::int64_t ticks = date_time_detail::DateToTicks(year, month, day) +
                       date_time_detail::TimeToTicks(hour, minute, second) +
                       millisecond * TimeSpan::TicksPerMillisecond;
  *this = DateTime(ticks, kind);
}

DateTime DateTime::FromRaw(std::uint64_t data) {
  DateTime value(static_cast<std::int64_t>(data & kTicksMask));
  value.data_ = data;
  return value;
}

DateTime DateTime::LocalFromTicks(std::int64_t ticks, bool ambiguous_daylight) {
  DateTime value(ticks, DateTimeKind::Local);
  if (ambiguous_daylight) value.data_ |= kLocalAmbiguousDst;
  return value;
}

DateTime DateTime::UtcNow() {
  auto& state = date_time_detail::Clock();
  Clock clock;
  {
    std::lock_guard lock(state.mutex);
    clock = state.clock;
  }
  std::int64_t ticks = clock ? clock() : date_time_detail::SystemUtcTicks();
  return DateTime(ticks, DateTimeKind::Utc);
}

DateTime DateTime::Now() {
  return UtcNow().ToLocalTime();
}

DateTime DateTime::Today() {
  return Now().Date();
}

void DateTime::SetClock(Clock utc_ticks) {
  auto& state = date_time_detail::Clock();
  std::lock_guard lock(state.mutex);
  state.clock = std::move(utc_ticks);
  if (!state.reset_registered) {
    state.reset_registered = true;
    StaticReset::Register([] {
      auto& s = date_time_detail::Clock();
      std::lock_guard reset_lock(s.mutex);
      s.clock = nullptr;
    });
  }
}

void DateTime::SetFixedNow(DateTime utc) {
  std::int64_t ticks = utc.ToUniversalTime().Ticks();
  SetClock([ticks] { return ticks; });
}

bool DateTime::IsLeapYear(int year) {
  if (year < 1 || year > 9999) {
    throw ArgumentOutOfRangeException("Year must be between 1 and 9999. (Parameter 'year')");
  }
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) {
    throw ArgumentOutOfRangeException("Month must be between one and twelve. (Parameter 'month')");
  }
  const int* days =
      IsLeapYear(year) ? date_time_detail::kDaysToMonth366 : date_time_detail::kDaysToMonth365;
  return days[month] - days[month - 1];
}

DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) {
  return DateTime(value.Ticks(), kind);
}

int DateTime::Compare(DateTime a, DateTime b) {
  return a.Ticks() < b.Ticks() ? -1 : (a.Ticks() > b.Ticks() ? 1 : 0);
}

DateTimeKind DateTime::Kind() const {
  std::uint64_t flags = data_ & kFlagsMask;
  if (flags == 0) return DateTimeKind::Unspecified;
  if (flags == kUtcFlag) return DateTimeKind::Utc;
  return DateTimeKind::Local;
}

int DateTime::Year() const {
  return date_time_detail::DatePart(Ticks()).year;
}
int DateTime::Month() const {
  return date_time_detail::DatePart(Ticks()).month;
}
int DateTime::Day() const {
  return date_time_detail::DatePart(Ticks()).day;
}
int DateTime::DayOfYear() const {
  return date_time_detail::DatePart(Ticks()).day_of_year;
}
int DateTime::Hour() const {
  return static_cast<int>(Ticks() / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
  return static_cast<int>(Ticks() / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
  return static_cast<int>(Ticks() / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
  return static_cast<int>(Ticks() / TimeSpan::TicksPerMillisecond % 1000);
}

rt::DayOfWeek DateTime::DayOfWeek() const {
  return static_cast<rt::DayOfWeek>((Ticks() / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
  std::int64_t ticks = Ticks();
  return FromRaw(static_cast<std::uint64_t>(ticks - ticks % TimeSpan::TicksPerDay) |
                 (data_ & kFlagsMask));
}

TimeSpan DateTime::TimeOfDay() const {
  return TimeSpan(Ticks() % TimeSpan::TicksPerDay);
}

DateTime DateTime::Add(TimeSpan value) const {
  return AddTicks(value.Ticks());
}

DateTime DateTime::AddTicks(std::int64_t value) const {
  std::int64_t ticks = Ticks();
  if (value > MaxTicks - ticks || value < MinTicks - ticks) {
    throw ArgumentOutOfRangeException(std::string(date_time_detail::kBadAddResult) +
                                      " (Parameter 'value')");
  }
  return FromRaw(static_cast<std::uint64_t>(ticks + value) | (data_ & kFlagsMask));
}

DateTime DateTime::AddMilliseconds(double value) const {
  return date_time_detail::AddScaled(*this, value, 1);
}
DateTime DateTime::AddSeconds(double value) const {
  return date_time_detail::AddScaled(*this, value, 1'000);
}
DateTime DateTime::AddMinutes(double value) const {
  return date_time_detail::AddScaled(*this, value, 60'000);
}
DateTime DateTime::AddHours(double value) const {
  return date_time_detail::AddScaled(*this, value, 3'600'000);
}
DateTime DateTime::AddDays(double value) const {
  return date_time_detail::AddScaled(*this, value, 86'400'000);
}

DateTime DateTime::AddMonths(int months) const {
  if (months < -120000 || months > 120000) {
    throw ArgumentOutOfRangeException(
        "Months value must be between +/-120000. (Parameter 'months')");
  }
  date_time_detail::YearMonthDay date = date_time_detail::DatePart(Ticks());
  int y = date.year, m = date.month, d = date.day;
  int i = m - 1 + months;
  if (i >= 0) {
    m = i % 12 + 1;
    y += i / 12;
  } else {
    m = 12 + (i + 1) % 12;
    y += (i - 11) / 12;
  }
  if (y < 1 || y > 9999) {
    throw ArgumentOutOfRangeException(std::string(date_time_detail::kBadAddResult) +
                                      " (Parameter 'months')");
  }
  d = std::min(d, DaysInMonth(y, m));
  std::int64_t ticks = date_time_detail::DateToTicks(y, m, d) + Ticks() % TimeSpan::TicksPerDay;
  return FromRaw(static_cast<std::uint64_t>(ticks) | (data_ & kFlagsMask));
}

DateTime DateTime::AddYears(int years) const {
  if (years < -10000 || years > 10000) {
    throw ArgumentOutOfRangeException(
        "The added or subtracted value results in an un-representable DateTime. "
        "(Parameter 'years')");
  }
  return AddMonths(years * 12);
}

TimeSpan DateTime::Subtract(DateTime other) const {
  return TimeSpan(Ticks() - other.Ticks());
}

DateTime DateTime::Subtract(TimeSpan value) const {
  std::int64_t ticks = Ticks();
  std::int64_t delta = value.Ticks();
  if (ticks - MinTicks < delta || ticks - MaxTicks > delta) {
    throw ArgumentOutOfRangeException(std::string(date_time_detail::kBadAddResult) +
                                      " (Parameter 't')");
  }
  return FromRaw(static_cast<std::uint64_t>(ticks - delta) | (data_ & kFlagsMask));
}

TimeSpan operator-(DateTime a, DateTime b) {
  return a.Subtract(b);
}
DateTime operator+(DateTime a, TimeSpan b) {
  return a.Add(b);
}
DateTime operator-(DateTime a, TimeSpan b) {
  return a.Subtract(b);
}

// Local values keep their UTC ticks so they read back correctly in another zone; UTC ticks
// below zero wrap into the top of the 62-bit range, as the managed runtime stores them.
std::int64_t DateTime::ToBinary() const {
  if (Kind() == DateTimeKind::Local) {
    std::int64_t offset = TimeZoneInfo::Local().GetUtcOffset(*this).Ticks();
    std::int64_t stored = Ticks() - offset;
    if (stored < 0) stored += static_cast<std::int64_t>(kUtcFlag);  // 2^62
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) | kLocalFlag);
  }
  return static_cast<std::int64_t>(data_);
}

DateTime DateTime::FromBinary(std::int64_t data) {
  constexpr const char* kBadBinary =
      "The binary data must result in a DateTime with ticks between DateTime.MinValue.Ticks "
      "and DateTime.MaxValue.Ticks. (Parameter 'dateData')";
  std::uint64_t raw = static_cast<std::uint64_t>(data);
  std::int64_t ticks = static_cast<std::int64_t>(raw & kTicksMask);
  if ((raw & kLocalFlag) != 0) {
    constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;
    if (ticks > kTicksCeiling - TimeSpan::TicksPerDay) ticks -= kTicksCeiling;
    const TimeZoneInfo local = TimeZoneInfo::Local();
    std::int64_t offset;
    bool ambiguous_daylight = false;
    if (ticks < MinTicks) {
      offset = local.GetUtcOffset(DateTime::MinValue()).Ticks();
    } else if (ticks > MaxTicks) {
      offset = local.GetUtcOffset(DateTime::MaxValue()).Ticks();
    } else {
      TimeZoneRules::Offset at = local.OffsetAtUtc(ticks);
      offset = at.utc_offset_ticks;
      if (at.is_daylight) {
        std::int64_t wall = ticks + offset;
        ambiguous_daylight =
            wall >= MinTicks && wall <= MaxTicks && local.ResolveLocal(wall).is_ambiguous;
      }
    }
    ticks += offset;
    // Small local times wrap to the same time of day, as the managed runtime keeps them.
    if (ticks < 0) ticks += TimeSpan::TicksPerDay;
    if (ticks < MinTicks || ticks > MaxTicks) throw ArgumentException(kBadBinary);
    return LocalFromTicks(ticks, ambiguous_daylight);
  }
  if (ticks < MinTicks || ticks > MaxTicks) throw ArgumentException(kBadBinary);
  return FromRaw(raw);
}

DateTime DateTime::ToLocalTime() const {
  if (Kind() == DateTimeKind::Local) return *this;
  const TimeZoneInfo local = TimeZoneInfo::Local();
  TimeZoneRules::Offset at = local.OffsetAtUtc(Ticks());
  std::int64_t ticks = Ticks() + at.utc_offset_ticks;
  if (ticks > MaxTicks) return DateTime(MaxTicks, DateTimeKind::Local);
  if (ticks < MinTicks) return DateTime(MinTicks, DateTimeKind::Local);
  bool ambiguous_daylight = at.is_daylight && local.ResolveLocal(ticks).is_ambiguous;
  return LocalFromTicks(ticks, ambiguous_daylight);
}

DateTime DateTime::ToUniversalTime() const {
  if (Kind() == DateTimeKind::Utc) return *this;
  TimeZoneInfo::LocalResolution local = TimeZoneInfo::Local().ResolveLocal(Ticks());
  std::int64_t offset = local.is_ambiguous && IsAmbiguousDaylightSavingTime()
                            ? local.daylight_offset_ticks
                            : local.utc_offset_ticks;
  std::int64_t ticks = Ticks() - offset;
  if (ticks > MaxTicks) return DateTime(MaxTicks, DateTimeKind::Utc);
  if (ticks < MinTicks) return DateTime(MinTicks, DateTimeKind::Utc);
  return DateTime(ticks, DateTimeKind::Utc);
}

bool DateTime::IsDaylightSavingTime() const {
  if (Kind() == DateTimeKind::Utc) return false;
  return TimeZoneInfo::Local().IsDaylightSavingTime(*this);
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
  constexpr std::int64_t kMin = -62'135'596'800;
  constexpr std::int64_t kMax = 253'402'300'799;
  if (seconds < kMin || seconds > kMax) {
    throw ArgumentOutOfRangeException(
        "Valid values are between -62135596800 and 253402300799, "
        "inclusive. (Parameter 'seconds')");
  }
  return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
  constexpr std::int64_t kMin = -62'135'596'800'000;
  constexpr std::int64_t kMax = 253'402'300'799'999;
  if (milliseconds < kMin || milliseconds > kMax) {
    throw ArgumentOutOfRangeException(
        "Valid values are between -62135596800000 and 253402300799999, inclusive. "
        "(Parameter 'milliseconds')");
  }
  return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

// Whole units since the epoch, rounded toward minus infinity as the managed runtime's
// division of the (non-negative) absolute tick count does.
std::int64_t DateTime::ToUnixTimeSeconds() const {
  return ToUniversalTime().Ticks() / TimeSpan::TicksPerSecond -
         UnixEpochTicks / TimeSpan::TicksPerSecond;
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
  return ToUniversalTime().Ticks() / TimeSpan::TicksPerMillisecond -
         UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

int GetWeekOfYear(DateTime value, CalendarWeekRule rule, DayOfWeek first_day_of_week) {
  int first_day = static_cast<int>(first_day_of_week);
  if (first_day < 0 || first_day > 6) {
    throw ArgumentOutOfRangeException(
        "Valid values are between 0 and 6, inclusive. (Parameter 'firstDayOfWeek')");
  }
  int day_of_year = value.DayOfYear() - 1;
  int day_of_week = static_cast<int>(value.DayOfWeek());
  switch (rule) {
    case CalendarWeekRule::FirstDay: {
      int jan1 = day_of_week - day_of_year % 7;
      int offset = (jan1 - first_day + 14) % 7;
      return (day_of_year + offset) / 7 + 1;
    }
    case CalendarWeekRule::FirstFullWeek:
      return date_time_detail::WeekOfYearFullDays(value.Year(), day_of_year, day_of_week, first_day,
                                                  7);
    case CalendarWeekRule::FirstFourDayWeek:
      return date_time_detail::WeekOfYearFullDays(value.Year(), day_of_year, day_of_week, first_day,
                                                  4);
  }
  throw ArgumentOutOfRangeException(
      "Valid values are between FirstDay and FirstFourDayWeek, inclusive. (Parameter 'rule')");
}

std::string DateTime::ToString() const {
  return rt::ToString(*this, "G", Culture::Current());
}

std::string DateTime::ToString(std::string_view format) const {
  return rt::ToString(*this, format, Culture::Current());
}

std::string DateTime::ToString(std::string_view format, const Culture& culture) const {
  return rt::ToString(*this, format, culture);
}

}  // namespace rt
