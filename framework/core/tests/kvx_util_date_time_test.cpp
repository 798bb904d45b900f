/*
 * Checks the date helpers: clock-style texts, parsing of month/day/year, timestamps, month and
 * week arithmetic, and dates written for a culture. Most tests compare fixed dates with results
 * worked out by hand. Two of them first set shared state that the helpers read, namely the local
 * time zone and the installed framework services, and that has to happen before the conversion is
 * called.
 */
#include "framework/core/util/kvx_util_date_time.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/time_zone_provider.h"
#include "framework/core/base/kvx_framework_services_port.h"

namespace {

using rt::CalendarWeekRule;
using rt::DateTime;
using rt::DayOfWeek;

// Hours are not turned into days: 90061 is 25 * 3600 + 60 + 1 and reads 25:01:01. For a negative
// count each part keeps its sign: -61 divides into -1 minute and -1 second, hence -1:-01.
TEST(KVXUtilDateTimeTest, UserFriendlyTimeSwitchesToHoursAtOneHour) {
  struct Case {
    int seconds;
    const char* text;
  };
  const Case cases[] = {{0, "0:00"},       {59, "0:59"},        {3599, "59:59"},
                        {3600, "1:00:00"}, {90061, "25:01:01"}, {-61, "-1:-01"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(KVX::KVXUtil::GetUserFriendlyTimeString(c.seconds, rt::Culture::Invariant()), c.text);
  }
}

TEST(KVXUtilDateTimeTest, MonthDayYearTexts) {
  EXPECT_EQ(KVX::KVXUtil::DateFromMonthDayYearString("12/31/2023"), DateTime(2023, 12, 31));
  // Spaces around the numbers are accepted and anything after the third part is ignored.
  EXPECT_EQ(KVX::KVXUtil::DateFromMonthDayYearString(" 3/ 7/2024/extra"), DateTime(2024, 3, 7));
  EXPECT_EQ(KVX::KVXUtil::DateFromMonthDayYearString("12-31-2023", '-'), DateTime(2023, 12, 31));
  eng::LogCapture log;
  // The three fail for different reasons: no slash to split on, a day that February does not have,
  // and a part that is not a number.
  const char* bad[] = {"2023-12-31", "2/30/2023", "1/x/2020"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    // A failed parse is reported by a DateTime of zero ticks and a logged error, not by an
    // exception.
    EXPECT_EQ(KVX::KVXUtil::DateFromMonthDayYearString(text).Ticks(), 0);
  }
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 3u);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Error parsing Date String: "));
  // A null text gives the same zero result. It comes after the count, so the three errors above
  // belong to the three bad texts.
  EXPECT_EQ(KVX::KVXUtil::DateFromMonthDayYearString(rt::NStr()).Ticks(), 0);
}

TEST(KVXUtilDateTimeTest, TimestampsGiveLocalDates) {
  // A fixed zone two hours ahead of UTC makes the results independent of the machine; it must be
  // set before the first conversion.
  rt::TimeZoneProvider::SetLocal(
      rt::TimeZoneInfo::CreateCustomTimeZone("Test+2", rt::TimeSpan(2, 0, 0), "Test+2", "Test+2"));
  const DateTime epochLocal = KVX::KVXUtil::DateFromUnixTimestamp(0);
  // The kind is checked separately, because the next comparison is with a DateTime built without
  // one.
  EXPECT_EQ(epochLocal.Kind(), rt::DateTimeKind::Local);
  EXPECT_EQ(epochLocal, DateTime(1970, 1, 1, 2, 0, 0));
  EXPECT_EQ(KVX::KVXUtil::DateFromJavaTimestamp(0), epochLocal);
  // Java timestamps count milliseconds, so 1500 is one and a half seconds and the fraction must
  // survive.
  EXPECT_EQ(KVX::KVXUtil::DateFromJavaTimestamp(1500), epochLocal.AddMilliseconds(1500));
  // This count starts at the beginning of 2001 in UTC. One day of 86400 seconds leads to 2
  // January, and the zone adds two hours.
  EXPECT_EQ(KVX::KVXUtil::DateFromTimeIntervalSinceReferenceDate(86400),
            DateTime(2001, 1, 2, 2, 0, 0));
}

TEST(KVXUtilDateTimeTest, CalendarArithmetic) {
  // Only year and month count, so neighbouring days in different months differ by 1. The order of
  // the arguments does not matter: the next line has the later date first and gives 2 * 12 + 3 -
  // 12 = 15.
  EXPECT_EQ(KVX::KVXUtil::GetMonthDifference(DateTime(2024, 1, 31), DateTime(2024, 2, 1)), 1);
  EXPECT_EQ(KVX::KVXUtil::GetMonthDifference(DateTime(2025, 3, 1), DateTime(2023, 12, 9)), 15);
  // The time of day is dropped, and 2024 is a leap year, so the result is midnight on the 29th.
  EXPECT_EQ(KVX::KVXUtil::GetLastDayOfMonth(DateTime(2024, 2, 10, 5, 0, 0)), DateTime(2024, 2, 29));
  EXPECT_EQ(KVX::KVXUtil::GetLastDayOfMonth(DateTime(2023, 2, 10)), DateTime(2023, 2, 28));
  EXPECT_EQ(KVX::KVXUtil::GetFirstDayOfMonth(DateTime(2024, 2, 10, 5, 0, 0)), DateTime(2024, 2, 1));
  EXPECT_EQ(KVX::KVXUtil::GetLastDayOfYear(DateTime(2024, 2, 10)), DateTime(2024, 12, 31));
  // 2024-01-01 is a Monday.
  const DateTime monday(2024, 1, 1, 9, 30, 0);
  // The search begins on the following day, so asking a Monday for Monday gives a full week later.
  // The time of day is kept.
  EXPECT_EQ(KVX::KVXUtil::FindNextDayAfterDate(monday, DayOfWeek::Monday), monday.AddDays(7));
  EXPECT_EQ(KVX::KVXUtil::FindNextDayAfterDate(monday, DayOfWeek::Wednesday), monday.AddDays(2));
  EXPECT_EQ(KVX::KVXUtil::FindNextDayAfterDate(monday, DayOfWeek::Sunday), monday.AddDays(6));
  // Sunday is the first day of the enumeration, so the step back has to wrap round to Saturday.
  EXPECT_EQ(KVX::KVXUtil::GetDayOfWeekBefore(DayOfWeek::Sunday), DayOfWeek::Saturday);
  EXPECT_EQ(KVX::KVXUtil::GetDayOfWeekBefore(DayOfWeek::Monday), DayOfWeek::Sunday);
}

// With Monday as first day, 1 January 2021 has only three days in its week, Friday to Sunday. The
// four-day rule therefore counts it with the weeks of 2020 and gives 53, while the first-day rule
// gives 1.
TEST(KVXUtilDateTimeTest, WeekNumbersFollowTheCalendarRuleAcrossYearEnds) {
  struct Case {
    DateTime date;
    CalendarWeekRule rule;
    DayOfWeek first;
    int week;
  };
  // 2021-01-01 is a Friday; 2020-12-31 a Thursday; 2024-12-30 a Monday.
  const Case cases[] = {
      // ISO 8601 would call 1 January 2021 week 53 of 2020; the calendar rules never do.
      {DateTime(2021, 1, 1), CalendarWeekRule::FirstFourDayWeek, DayOfWeek::Monday, 53},
      {DateTime(2021, 1, 1), CalendarWeekRule::FirstDay, DayOfWeek::Monday, 1},
      {DateTime(2021, 1, 1), CalendarWeekRule::FirstFullWeek, DayOfWeek::Sunday, 52},
      {DateTime(2021, 1, 4), CalendarWeekRule::FirstFourDayWeek, DayOfWeek::Monday, 1},
      {DateTime(2020, 12, 31), CalendarWeekRule::FirstFourDayWeek, DayOfWeek::Monday, 53},
      // ISO 8601 puts 30 December 2024 in week 1 of 2025.
      {DateTime(2024, 12, 30), CalendarWeekRule::FirstFourDayWeek, DayOfWeek::Monday, 53},
      {DateTime(2024, 12, 31), CalendarWeekRule::FirstDay, DayOfWeek::Sunday, 53},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date.ToString("yyyy-MM-dd", rt::Culture::Invariant()));
    EXPECT_EQ(KVX::KVXUtil::GetWeekOfYear(c.date, c.rule, c.first), c.week);
  }
  // The last day of the year decides the count. In 2024, 1 to 6 January form week 1 when weeks
  // start on Sunday, which puts 31 December in week 53.
  EXPECT_EQ(KVX::KVXUtil::GetTotalNumberOfWeeksInYear(2024, CalendarWeekRule::FirstDay,
                                                      DayOfWeek::Sunday),
            53);
  // The first full week of 2022 starts on Sunday 2 January. 31 December is 363 days later, and 363
  // / 7 gives 51 whole weeks before it, so it lies in week 52.
  EXPECT_EQ(KVX::KVXUtil::GetTotalNumberOfWeeksInYear(2022, CalendarWeekRule::FirstFullWeek,
                                                      DayOfWeek::Sunday),
            52);
}

TEST(KVXUtilDateTimeTest, StartDateOfAWeekClampsTheWeek) {
  // 2023-01-01 is a Sunday: week 1 starts on the Sunday after, 8 January.
  EXPECT_EQ(KVX::KVXUtil::GetStartDateForWeekOfYear(1, 2023), DateTime(2023, 1, 8));
  // Zero and negative weeks are raised to week 1.
  EXPECT_EQ(KVX::KVXUtil::GetStartDateForWeekOfYear(0, 2023), DateTime(2023, 1, 8));
  EXPECT_EQ(KVX::KVXUtil::GetStartDateForWeekOfYear(-5, 2023), DateTime(2023, 1, 8));
  EXPECT_EQ(KVX::KVXUtil::GetStartDateForWeekOfYear(2, 2024), DateTime(2024, 1, 14));
  // Weeks above 54 are lowered to 54. That start may lie in the next year: 8 January 2023 plus 371
  // days is 14 January 2024.
  EXPECT_EQ(KVX::KVXUtil::GetStartDateForWeekOfYear(60, 2023),
            KVX::KVXUtil::GetStartDateForWeekOfYear(54, 2023));
  EXPECT_EQ(KVX::KVXUtil::GetStartDateForWeekOfYear(54, 2023),
            DateTime(2023, 1, 8).AddDays(53 * 7));
}

// Framework services that answer with the culture named at construction, so a test can choose the
// culture by installing another instance. The language is left empty and UrlEncode hands its text
// back unchanged.
class CulturePort final : public KVX::KVXFrameworkServicesPort {
 public:
  explicit CulturePort(std::string name) : name_(std::move(name)) {}
  std::shared_ptr<const rt::Culture> currentCulture() const override {
    return rt::Culture::Get(name_);
  }
  rt::NStr currentLoadedLanguage() const override { return rt::NStr(std::string()); }
  std::string UrlEncode(const rt::NStr& text) const override { return text.Value(); }

 private:
  std::string name_;
};

TEST(KVXUtilDateTimeTest, CultureAppropriateDateUsesTheFrameworkCulture) {
  const DateTime date(2024, 3, 7);
  KVX::KVXFrameworkServicesPort::Install(std::make_shared<CulturePort>("en-US"));
  EXPECT_EQ(KVX::KVXUtil::GetCultureAppropriateDateTimeString(date), "3/7/24");
  // Installing a second port replaces the first. The changed text shows that the culture is looked
  // up at each call and not kept from the earlier one.
  KVX::KVXFrameworkServicesPort::Install(std::make_shared<CulturePort>("de-DE"));
  EXPECT_EQ(KVX::KVXUtil::GetCultureAppropriateDateTimeString(date), "07.03.2024");
}

}  // namespace
