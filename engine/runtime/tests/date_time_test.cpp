#include "engine/runtime/date_time.h"

#include <gtest/gtest.h>

#include "engine/runtime/culture.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"
#include "engine/runtime/time_zone_provider.h"

namespace {

constexpr std::int64_t kHour = rt::TimeSpan::TicksPerHour;
constexpr std::int64_t kMs = rt::TimeSpan::TicksPerMillisecond;

void SetLocalOffset(int hours) {
  rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::CreateCustomTimeZone(
      "Test", rt::TimeSpan(hours, 0, 0), "Test zone", "Test Standard Time"));
}

TEST(DateTimeTest, KnownTickValues) {
  EXPECT_EQ(rt::DateTime(1970, 1, 1, rt::DateTimeKind::Utc).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(rt::DateTime(2024, 1, 1, rt::DateTimeKind::Utc).Ticks(), 638'396'640'000'000'000);
  EXPECT_EQ(rt::DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), rt::DateTime::MaxTicks - 9'999);
  EXPECT_EQ(rt::DateTime::MaxValue().Ticks(), 3'155'378'975'999'999'999);
}

TEST(DateTimeTest, ConstructorsRejectImpossibleFields) {
  EXPECT_NO_THROW(rt::DateTime(2024, 2, 29));
  EXPECT_THROW(rt::DateTime(2023, 2, 29), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(rt::DateTime(1900, 2, 29), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(rt::DateTime(2024, 13, 1), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(rt::DateTime(0, 1, 1), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(rt::DateTime(10000, 1, 1), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(rt::DateTime(2024, 1, 1, 24, 0, 0), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(rt::DateTime(2024, 1, 1, 0, 60, 0), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(rt::DateTime(2024, 1, 1, 0, 0, 0, 1000), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(rt::DateTime(-1), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(rt::DateTime(rt::DateTime::MaxTicks + 1), rt::ArgumentOutOfRangeException);
}

TEST(DateTimeTest, PropertiesReadTheCalendarFields) {
  struct Case {
    rt::DateTime value;
    int year, month, day, hour, minute, second, millisecond;
    rt::DayOfWeek weekday;
    int day_of_year;
  } cases[] = {
      {rt::DateTime(2024, 3, 5, 14, 7, 9, 123), 2024, 3, 5, 14, 7, 9, 123, rt::DayOfWeek::Tuesday,
       65},
      {rt::DateTime(), 1, 1, 1, 0, 0, 0, 0, rt::DayOfWeek::Monday, 1},
      {rt::DateTime::MaxValue(), 9999, 12, 31, 23, 59, 59, 999, rt::DayOfWeek::Friday, 365},
      {rt::DateTime(2000, 12, 31), 2000, 12, 31, 0, 0, 0, 0, rt::DayOfWeek::Sunday, 366},
      {rt::DateTime(2100, 3, 1), 2100, 3, 1, 0, 0, 0, 0, rt::DayOfWeek::Monday, 60},
      {rt::DateTime(1970, 1, 1), 1970, 1, 1, 0, 0, 0, 0, rt::DayOfWeek::Thursday, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.Ticks());
    EXPECT_EQ(c.value.Year(), c.year);
    EXPECT_EQ(c.value.Month(), c.month);
    EXPECT_EQ(c.value.Day(), c.day);
    EXPECT_EQ(c.value.Hour(), c.hour);
    EXPECT_EQ(c.value.Minute(), c.minute);
    EXPECT_EQ(c.value.Second(), c.second);
    EXPECT_EQ(c.value.Millisecond(), c.millisecond);
    EXPECT_EQ(c.value.DayOfWeek(), c.weekday);
    EXPECT_EQ(c.value.DayOfYear(), c.day_of_year);
  }
  rt::DateTime value(2024, 3, 5, 14, 7, 9, 123, rt::DateTimeKind::Utc);
  EXPECT_EQ(value.Date(), rt::DateTime(2024, 3, 5));
  EXPECT_EQ(value.Date().Kind(), rt::DateTimeKind::Utc);
  EXPECT_EQ(value.TimeOfDay(), rt::TimeSpan(0, 14, 7, 9, 123));
}

TEST(DateTimeTest, LeapYearsAndMonthLengths) {
  EXPECT_EQ(rt::DateTime::DaysInMonth(2023, 2), 28);
  EXPECT_EQ(rt::DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(rt::DateTime::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(rt::DateTime::DaysInMonth(2000, 2), 29);
  EXPECT_EQ(rt::DateTime::DaysInMonth(2024, 4), 30);
  EXPECT_THROW(rt::DateTime::DaysInMonth(2024, 0), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(rt::DateTime::IsLeapYear(0), rt::ArgumentOutOfRangeException);
}

TEST(DateTimeTest, MonthAndYearArithmeticClipsTheDay) {
  struct Case {
    rt::DateTime start;
    int months;
    rt::DateTime expected;
  } cases[] = {
      {rt::DateTime(2024, 1, 31, 10, 30, 0), 1, rt::DateTime(2024, 2, 29, 10, 30, 0)},
      {rt::DateTime(2024, 3, 31), -1, rt::DateTime(2024, 2, 29)},
      {rt::DateTime(2024, 1, 15), -13, rt::DateTime(2022, 12, 15)},
      {rt::DateTime(2024, 12, 15), 1, rt::DateTime(2025, 1, 15)},
      {rt::DateTime(2024, 1, 15), -12, rt::DateTime(2023, 1, 15)},
      {rt::DateTime(2024, 5, 31), 12 * 3 + 1, rt::DateTime(2027, 6, 30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.months);
    EXPECT_EQ(c.start.AddMonths(c.months), c.expected);
  }
  EXPECT_EQ(rt::DateTime(2024, 2, 29).AddYears(1), rt::DateTime(2025, 2, 28));
  EXPECT_THROW(rt::DateTime::MaxValue().AddMonths(1), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(rt::DateTime().AddMonths(120001), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(rt::DateTime().AddYears(-1), rt::ArgumentOutOfRangeException);
}

TEST(DateTimeTest, FractionalAddsRoundToMilliseconds) {
  rt::DateTime start(2024, 1, 1);
  EXPECT_EQ(start.AddSeconds(0.0004).Ticks() - start.Ticks(), 0);
  EXPECT_EQ(start.AddSeconds(0.0005).Ticks() - start.Ticks(), kMs);
  EXPECT_EQ(start.AddMilliseconds(-0.5).Ticks() - start.Ticks(), -kMs);
  EXPECT_EQ(start.AddDays(0.5).Ticks() - start.Ticks(), 12 * kHour);
  EXPECT_EQ(start.AddHours(-1.5).Ticks() - start.Ticks(), -90 * rt::TimeSpan::TicksPerMinute);
  EXPECT_EQ(start.AddTicks(1).Ticks() - start.Ticks(), 1);
}

TEST(DateTimeTest, LeavingTheRangeThrows) {
  EXPECT_THROW(rt::DateTime::MaxValue().AddTicks(1), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(rt::DateTime::MinValue() - rt::TimeSpan(1), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(rt::DateTime::MinValue().AddDays(-1), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(rt::DateTime::MaxValue() + rt::TimeSpan(1), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(rt::DateTime().AddSeconds(1e20), rt::ArgumentOutOfRangeException);
  EXPECT_EQ(rt::DateTime::MaxValue() - rt::DateTime::MinValue(),
            rt::TimeSpan(rt::DateTime::MaxTicks));
}

TEST(DateTimeTest, ComparisonsIgnoreTheKind) {
  rt::DateTime utc(2024, 1, 1, rt::DateTimeKind::Utc);
  rt::DateTime local(2024, 1, 1, rt::DateTimeKind::Local);
  rt::DateTime plain(2024, 1, 1);
  EXPECT_EQ(utc, local);
  EXPECT_EQ(utc, plain);
  EXPECT_TRUE(utc.Equals(local));
  EXPECT_EQ(rt::DateTime::Compare(utc, local), 0);
  EXPECT_LT(plain, utc.AddTicks(1));
  EXPECT_EQ(utc.AddHours(2) - local, rt::TimeSpan(2, 0, 0));
  // Arithmetic keeps the kind.
  EXPECT_EQ(utc.AddDays(1).Kind(), rt::DateTimeKind::Utc);
  EXPECT_EQ((local - rt::TimeSpan(1)).Kind(), rt::DateTimeKind::Local);
  EXPECT_EQ(rt::DateTime::SpecifyKind(utc, rt::DateTimeKind::Unspecified).Kind(),
            rt::DateTimeKind::Unspecified);
}

TEST(DateTimeTest, BinaryFormMatchesTheManagedRuntime) {
  EXPECT_EQ(rt::DateTime(1970, 1, 1, rt::DateTimeKind::Utc).ToBinary(), 5'233'041'986'427'387'904);
  EXPECT_EQ(rt::DateTime(2024, 1, 1).ToBinary(), 638'396'640'000'000'000);
  EXPECT_EQ(rt::DateTime(2024, 1, 1, rt::DateTimeKind::Utc).ToBinary(),
            638'396'640'000'000'000 + 0x4000'0000'0000'0000);

  // A local time stores its UTC ticks with the local flag.
  SetLocalOffset(9);
  rt::DateTime seoul_morning(2024, 1, 1, 9, 0, 0, rt::DateTimeKind::Local);
  std::int64_t binary = seoul_morning.ToBinary();
  EXPECT_EQ(binary,
            static_cast<std::int64_t>(638'396'640'000'000'000ull | 0x8000'0000'0000'0000ull));
  EXPECT_EQ(rt::DateTime::FromBinary(binary), seoul_morning);

  // Read back in another zone, it is the same instant in that zone's clock.
  SetLocalOffset(-8);
  rt::DateTime read = rt::DateTime::FromBinary(binary);
  EXPECT_EQ(read.Kind(), rt::DateTimeKind::Local);
  EXPECT_EQ(read, rt::DateTime(2023, 12, 31, 16, 0, 0));
}

TEST(DateTimeTest, BinaryFormRoundTripsEveryKindAndTheEdges) {
  SetLocalOffset(9);
  const rt::DateTime values[] = {
      rt::DateTime(),
      rt::DateTime::MaxValue(),
      rt::DateTime(2024, 6, 1, 12, 0, 0, rt::DateTimeKind::Utc),
      rt::DateTime(2024, 6, 1, 12, 0, 0, rt::DateTimeKind::Local),
      // Local times whose UTC ticks fall below zero wrap through the top of the range.
      rt::DateTime(0, rt::DateTimeKind::Local),
      rt::DateTime(3 * kHour, rt::DateTimeKind::Local),
  };
  for (const rt::DateTime& value : values) {
    SCOPED_TRACE(value.Ticks());
    rt::DateTime back = rt::DateTime::FromBinary(value.ToBinary());
    EXPECT_EQ(back.Ticks(), value.Ticks());
    EXPECT_EQ(back.Kind(), value.Kind());
  }
  EXPECT_THROW(rt::DateTime::FromBinary(0x3FFF'FFFF'FFFF'FFFF), rt::ArgumentException);
  EXPECT_THROW(rt::DateTime::FromBinary(0x7FFF'FFFF'FFFF'FFFF), rt::ArgumentException);
}

TEST(DateTimeTest, UnixConversions) {
  EXPECT_EQ(rt::DateTime::FromUnixTimeSeconds(0), rt::DateTime::UnixEpoch());
  EXPECT_EQ(rt::DateTime::FromUnixTimeSeconds(0).Kind(), rt::DateTimeKind::Utc);
  EXPECT_EQ(rt::DateTime::FromUnixTimeMilliseconds(1'704'067'200'123),
            rt::DateTime(2024, 1, 1, 0, 0, 0, 123));
  EXPECT_EQ(rt::DateTime(2024, 1, 1, rt::DateTimeKind::Utc).ToUnixTimeMilliseconds(),
            1'704'067'200'000);
  EXPECT_EQ(rt::DateTime(2024, 1, 1, rt::DateTimeKind::Utc).ToUnixTimeSeconds(), 1'704'067'200);
  // Before the epoch, whole seconds round down.
  EXPECT_EQ(rt::DateTime(1969, 12, 31, 23, 59, 59, 500, rt::DateTimeKind::Utc).ToUnixTimeSeconds(),
            -1);
  EXPECT_EQ(rt::DateTime::FromUnixTimeSeconds(-62'135'596'800), rt::DateTime());
  EXPECT_THROW(rt::DateTime::FromUnixTimeSeconds(-62'135'596'801), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(rt::DateTime::FromUnixTimeSeconds(253'402'300'800), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(rt::DateTime::FromUnixTimeMilliseconds(253'402'300'800'000),
               rt::ArgumentOutOfRangeException);

  // A value that is not UTC counts as local.
  SetLocalOffset(2);
  EXPECT_EQ(rt::DateTime(1970, 1, 1, 2, 0, 0).ToUnixTimeSeconds(), 0);
  EXPECT_EQ(rt::DateTime(1970, 1, 1, 2, 0, 0, rt::DateTimeKind::Local).ToUnixTimeSeconds(), 0);
}

TEST(DateTimeTest, WeekOfYearFollowsTheManagedCalendar) {
  using Rule = rt::CalendarWeekRule;
  using rt::DayOfWeek;
  struct Case {
    rt::DateTime date;
    Rule rule;
    DayOfWeek first;
    int week;
  } cases[] = {
      {rt::DateTime(2024, 1, 1), Rule::FirstDay, DayOfWeek::Sunday, 1},
      {rt::DateTime(2024, 1, 7), Rule::FirstDay, DayOfWeek::Sunday, 2},
      {rt::DateTime(2024, 12, 31), Rule::FirstDay, DayOfWeek::Sunday, 53},
      {rt::DateTime(2021, 1, 1), Rule::FirstFourDayWeek, DayOfWeek::Monday, 53},
      {rt::DateTime(2021, 1, 4), Rule::FirstFourDayWeek, DayOfWeek::Monday, 1},
      // Unlike ISO 8601, the last days of a year never move into the next year's week 1.
      {rt::DateTime(2024, 12, 30), Rule::FirstFourDayWeek, DayOfWeek::Monday, 53},
      {rt::DateTime(2023, 1, 1), Rule::FirstFullWeek, DayOfWeek::Sunday, 1},
      {rt::DateTime(2022, 1, 1), Rule::FirstFullWeek, DayOfWeek::Sunday, 52},
      {rt::DateTime(2022, 1, 2), Rule::FirstFullWeek, DayOfWeek::Sunday, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date.Ticks());
    EXPECT_EQ(rt::GetWeekOfYear(c.date, c.rule, c.first), c.week);
  }
}

TEST(DateTimeTest, HashesCombineTheTickHalves) {
  rt::DateTime value(638'396'640'000'000'000, rt::DateTimeKind::Utc);
  std::int64_t ticks = value.Ticks();
  EXPECT_EQ(value.GetHashCode(), static_cast<int>(static_cast<std::uint32_t>(ticks) ^
                                                  static_cast<std::uint32_t>(ticks >> 32)));
  EXPECT_EQ(value.GetHashCode(),
            rt::DateTime::SpecifyKind(value, rt::DateTimeKind::Local).GetHashCode());
  EXPECT_EQ(rt::TimeSpan(-1).GetHashCode(), 0);  // 0xFFFFFFFF ^ 0xFFFFFFFF
}

TEST(DateTimeTest, ShortAndLongTextsUseTheCurrentCulture) {
  rt::Culture::SetCurrent(rt::Culture::Get("en-US"));
  rt::DateTime value(2024, 3, 5, 14, 7, 9);
  EXPECT_EQ(value.ToShortDateString(), "3/5/2024");
  EXPECT_EQ(value.ToLongDateString(), "Tuesday, March 5, 2024");
  EXPECT_EQ(value.ToShortTimeString(), "2:07 PM");
  EXPECT_EQ(value.ToLongTimeString(), "2:07:09 PM");
}

TEST(DateTimeTest, NowComesFromTheSettableClock) {
  rt::DateTime fixed(2000, 6, 15, 23, 30, 0, rt::DateTimeKind::Utc);
  rt::DateTime::SetClock([ticks = fixed.Ticks()] { return ticks; });
  EXPECT_EQ(rt::DateTime::UtcNow(), fixed);
  EXPECT_EQ(rt::DateTime::UtcNow().Kind(), rt::DateTimeKind::Utc);
  // The default local zone is UTC.
  EXPECT_EQ(rt::DateTime::Now(), fixed);
  EXPECT_EQ(rt::DateTime::Now().Kind(), rt::DateTimeKind::Local);

  SetLocalOffset(2);
  EXPECT_EQ(rt::DateTime::Now(), rt::DateTime(2000, 6, 16, 1, 30, 0));
  EXPECT_EQ(rt::DateTime::Today(), rt::DateTime(2000, 6, 16));
  EXPECT_EQ(rt::DateTime::Today().Kind(), rt::DateTimeKind::Local);

  rt::DateTime::SetFixedNow(rt::DateTime(2010, 1, 1, 3, 0, 0, rt::DateTimeKind::Local));
  EXPECT_EQ(rt::DateTime::UtcNow(), rt::DateTime(2010, 1, 1, 1, 0, 0));

  rt::StaticReset::ResetAll();
  EXPECT_GT(rt::DateTime::UtcNow().Year(), 2020);  // the system clock again
  EXPECT_EQ(rt::TimeZoneInfo::Local().Id(), "UTC");
}

}  // namespace
