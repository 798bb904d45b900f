// The daily challenge's archives: month lengths and codes, how statuses are written and only
// rise, the counts read from them, and the saved text they make and read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_zone_provider.h"
#include "meta/goals/daily_challenge/archives_zvm_daily_challenge.h"

namespace archives_test {

using namespace ZVM::DailyChallenge;
using Status = ZVMDailyChallengeDayStatus;
using Month = Archive_ZVM_Daily_Challenge_Month;

// Fixes the local zone to UTC and the time to 15 March 2024, 10:30, so the results that depend on
// the current month are known in advance. Each test gets a fresh, empty set of archives, writes
// day statuses into it or loads them from text, and then reads them back by date, as counts or as
// saved text. The archives keep one entry per month that has been written to, in date order, and
// the tests index that list directly, so they rely on the order as well as on the contents.
class ArchivesTest : public ::testing::Test {
 protected:
  // Both settings are static, so they apply to the archives member too, which takes no clock of
  // its own.
  void SetUp() override {
    rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc());
    rt::DateTime::SetFixedNow(rt::DateTime(2024, 3, 15, 10, 30, 0, rt::DateTimeKind::Utc));
  }
  // The fixed time was set through a static call and would outlast the fixture, so it is dropped
  // here.
  void TearDown() override { rt::DateTime::SetClock(nullptr); }

  Archives_ZVM_Daily_Challenge archives;
  // Captures for the whole test, so errors logged during a load can be looked up after it returns.
  eng::LogCapture logs;
};

// The month code counts months from year 0: year * 12 + month - 1. For February 2024 that is 24288
// + 1 = 24289, and for December 2024 it is 24288 + 11 = 24299, one below January 2025.
TEST_F(ArchivesTest, MonthsHaveTheirCalendarLengthAndCodes) {
  struct Case {
    int year, month, days, code;
  };
  // The two Februaries cover a leap year and a common year. January and December are the ends of
  // the code range within one year, where an error of one would move the date into another year.
  for (const Case& c :
       {Case{2024, 2, 29, 24289}, Case{2023, 2, 28, 24277}, Case{2024, 4, 30, 24291},
        Case{2024, 1, 31, 24288}, Case{2024, 12, 31, 24299}}) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
    // Day 17 at 8:00 is passed on purpose: the month has to drop the day and the time, since
    // archiveDate is expected to be midnight on the 1st.
    const Month month(rt::DateTime(c.year, c.month, 17, 8, 0, 0));
    EXPECT_EQ(month.Count(), c.days);
    EXPECT_EQ(month.archiveDateCode, c.code);
    EXPECT_EQ(month.archiveDate(), rt::DateTime(c.year, c.month, 1));
    EXPECT_EQ(Month::GetMonthCodeFromDate(c.year, c.month), c.code);
    // The code converts back to the first day of its month, so it can replace the date in the
    // saved text.
    EXPECT_EQ(Month::GetDateFromMonthCode(c.code), rt::DateTime(c.year, c.month, 1));
  }
  EXPECT_EQ(Month().archiveDateCode, 24290);  // the current month
  // The index counts from zero: index 2 is the third day, 3 March.
  EXPECT_EQ(Month(rt::DateTime(2024, 3, 1)).GetRecordForDay(2).date, rt::DateTime(2024, 3, 3));
}

// Reads must not add months. If a lookup created one, browsing old months in the calendar would
// fill the save with rows of zeros.
TEST_F(ArchivesTest, AnUntouchedMonthReadsNeverAttemptedAndIsNotCreated) {
  const rt::DateTime day(2024, 5, 9, 14, 0, 0);
  const ZVMDailyChallengeDayRecord record = archives.GetRecordForDay(day);
  EXPECT_EQ(record.status, Status::NeverAttempted);
  // The record carries the date that was asked for, with its 14:00 time, and not the midnight of
  // that day.
  EXPECT_EQ(record.date, day);
  // A month that isn't stored counts as 0 even for NeverAttempted, although its days read as
  // NeverAttempted one by one.
  EXPECT_EQ(archives.GetNumberOfChallengesWithStatusInMonth(day, Status::NeverAttempted, true), 0);
  // The second argument is false, which asks for the month without creating it.
  EXPECT_EQ(archives.GetArchiveForMonth(day, false), nullptr);
  EXPECT_FALSE(archives.HasAnyArchives());
  // With no months stored, both ends fall back to the current moment, including the time of day.
  // The comparison holds because the clock stands still.
  EXPECT_EQ(archives.GetOldestMonth(), rt::DateTime::Now());
  EXPECT_EQ(archives.GetNewestMonth(), rt::DateTime::Now());
}

// The steps run against the same archives, so each row starts from the status the row before it
// left behind. SetStatusForDay returns true just when the stored status rises.
TEST_F(ArchivesTest, StatusesOnlyRiseAndEveryWriteKeepsItsMonth) {
  struct Step {
    int month, day;
    Status status;
    bool changed;
    Status after;
  };
  const std::vector<Step> steps{
      {7, 4, Status::NeverAttempted, false, Status::NeverAttempted},  // no change, month created
      {7, 4, Status::Attempted, true, Status::Attempted},
      {7, 4, Status::Viewed, false, Status::Attempted},
      {7, 4, Status::Attempted, false, Status::Attempted},
      {7, 4, Status::CompletedOnTime, true, Status::CompletedOnTime},
      {7, 4, Status::CompletedLate, false, Status::CompletedOnTime},
  };
  for (const Step& s : steps) {
    const rt::DateTime date(2024, s.month, s.day);
    EXPECT_EQ(archives.SetStatusForDay(date, s.status), s.changed);
    EXPECT_EQ(archives.GetRecordForDay(date).status, s.after);
    // Holds from the first step on: writing NeverAttempted reports no change but still creates the
    // month.
    EXPECT_NE(archives.GetArchiveForMonth(date, false), nullptr);
  }
  // Six writes to one date share a single month entry.
  EXPECT_EQ(archives.monthArchives.size(), 1u);
}

// The writes come in the order June, April, May, December 2023, so sorting has to happen on
// insertion. December must come first, which shows that the year counts and not just the month
// number.
TEST_F(ArchivesTest, MonthsStayInDateOrder) {
  archives.SetStatusForDay(rt::DateTime(2024, 6, 2), Status::Viewed);
  archives.SetStatusForDay(rt::DateTime(2024, 4, 2), Status::Viewed);
  archives.SetStatusForDay(rt::DateTime(2024, 5, 2), Status::Viewed);
  archives.SetStatusForDay(rt::DateTime(2023, 12, 2), Status::Viewed);
  std::vector<int> months;
  for (const auto& month : archives.monthArchives) months.push_back(month.archiveDate().Month());
  EXPECT_EQ(months, (std::vector<int>{12, 4, 5, 6}));
  EXPECT_EQ(archives.GetOldestMonth(), rt::DateTime(2023, 12, 1));
  EXPECT_EQ(archives.GetNewestMonth(), rt::DateTime(2024, 6, 1));
  EXPECT_EQ(archives.GetRecordForDay(rt::DateTime(2024, 5, 2)).status, Status::Viewed);
  archives.ClearAllData();
  EXPECT_FALSE(archives.HasAnyArchives());
  // After clearing, a day that was Viewed reads as it would in a month that was never written.
  EXPECT_EQ(archives.GetRecordForDay(rt::DateTime(2024, 5, 2)).status, Status::NeverAttempted);
}

// February and March both hold crowns, so the totals have to add up across months: one late and
// two on time make 3 completed, 2 of them on time.
TEST_F(ArchivesTest, TotalsCountBothCrownsAndOnlyJeweledOnTime) {
  EXPECT_FALSE(archives.HasPlayedAnyChallenge());
  archives.SetStatusForDay(rt::DateTime(2024, 2, 1), Status::CompletedLate);
  archives.SetStatusForDay(rt::DateTime(2024, 2, 2), Status::CompletedOnTime);
  archives.SetStatusForDay(rt::DateTime(2024, 3, 3), Status::CompletedOnTime);
  archives.SetStatusForDay(rt::DateTime(2024, 3, 4), Status::Attempted);
  archives.SetStatusForDay(rt::DateTime(2024, 3, 5), Status::Viewed);
  EXPECT_EQ(archives.GetTotalNumOfCompletedChallenges(), 3);
  EXPECT_EQ(archives.GetTotalNumOfCompletedOnTimeChallenges(), 2);
  // With true the count takes the given status and those above it: 3 March (CompletedOnTime) and 4
  // March (Attempted) make 2, while Viewed on 5 March is below. The 20th has no status itself; it
  // just picks the month.
  EXPECT_EQ(archives.GetNumberOfChallengesWithStatusInMonth(rt::DateTime(2024, 3, 20),
                                                            Status::Attempted, true),
            2);
  // With false the status must match exactly, which leaves 4 March.
  EXPECT_EQ(archives.GetNumberOfChallengesWithStatusInMonth(rt::DateTime(2024, 3, 20),
                                                            Status::Attempted, false),
            1);
  EXPECT_TRUE(archives.HasChallengeBeenCompleted(rt::DateTime(2024, 2, 1)));
  // Attempted is below both completed statuses, so it earns no crown.
  EXPECT_FALSE(archives.HasChallengeBeenCompleted(rt::DateTime(2024, 3, 4)));
  EXPECT_TRUE(archives.HasPlayedAnyChallenge());
  EXPECT_TRUE(archives.HasCompletedAnyChallenge());
}

TEST_F(ArchivesTest, TheSavedTextHoldsOnlyCodesAndStatusesAndReadsBack) {
  archives.SetStatusForDay(rt::DateTime(2024, 3, 3), Status::CompletedOnTime);
  // CompletedOnTime is saved as 4 and sits third, for 3 March. The loop adds 28 zeros, which
  // brings the list to the 31 days of March.
  std::string statuses = "0,0,4";
  for (int i = 3; i < 31; ++i) statuses += ",0";
  EXPECT_EQ(archives.ToJsonText(),
            "{\"monthArchives\":[{\"archiveDateCode\":24290,\"dayStatuses\":[" + statuses + "]}]}");

  // February is written after March but is stored in front of it, so it is index 0 below.
  archives.SetStatusForDay(rt::DateTime(2024, 2, 29), Status::CompletedLate);
  Archives_ZVM_Daily_Challenge loaded;
  ASSERT_TRUE(loaded.LoadFromJsonText(archives.ToJsonText()));
  // Stops the test here if a month is lost, because the next lines index both entries.
  ASSERT_EQ(loaded.monthArchives.size(), 2u);
  EXPECT_EQ(loaded.monthArchives[0].archiveDateCode, 24289);
  // The text holds no date, so loading has to work it out again from the code.
  EXPECT_EQ(loaded.monthArchives[0].archiveDate(), rt::DateTime(2024, 2, 1));
  EXPECT_EQ(loaded.monthArchives[0].dayStatuses, archives.monthArchives[0].dayStatuses);
  EXPECT_EQ(loaded.monthArchives[1].dayStatuses, archives.monthArchives[1].dayStatuses);
  EXPECT_EQ(loaded.GetRecordForDay(rt::DateTime(2024, 2, 29)).status, Status::CompletedLate);
  EXPECT_EQ(loaded.GetRecordForDay(rt::DateTime(2024, 3, 3)).status, Status::CompletedOnTime);
  // Saving the loaded copy gives the same text, so repeated saves and loads do not drift.
  EXPECT_EQ(loaded.ToJsonText(), archives.ToJsonText());
}

TEST_F(ArchivesTest, ALoadedMonthOfTheWrongLengthIsPaddedOrCutAndBadTextChangesNothing) {
  // Thirty entries of 2 (Attempted). The text below appends a 3, which makes 31 entries for a
  // February of 29 days.
  std::string thirty = "2";
  for (int i = 1; i < 30; ++i) thirty += ",2";
  // The load succeeds even though each of the three months has something wrong with it: one is
  // short, one is long and one has a code that names no month. The first two are repaired, the
  // third is dropped, and each leaves an error in the log.
  ASSERT_TRUE(archives.LoadFromJsonText(
      "{\"monthArchives\":[{\"archiveDateCode\":24290,\"dayStatuses\":[4,3]},"
      "{\"archiveDateCode\":24289,\"dayStatuses\":[" +
      thirty +
      ",3]},"
      "{\"archiveDateCode\":-5,\"dayStatuses\":[]}]}"));
  ASSERT_EQ(archives.monthArchives.size(), 2u);
  EXPECT_EQ(archives.monthArchives[0].Count(), 29);  // February first, cut to 29
  EXPECT_EQ(archives.monthArchives[1].Count(), 31);  // March padded
  // The two saved entries 4 and 3 keep their places at the front, so 2 March is 3, CompletedLate,
  // and the padding goes on at the end.
  EXPECT_EQ(archives.GetRecordForDay(rt::DateTime(2024, 3, 2)).status, Status::CompletedLate);
  EXPECT_EQ(archives.GetRecordForDay(rt::DateTime(2024, 3, 31)).status, Status::NeverAttempted);
  // Day 29 keeps its own 2. The 3 that stood in place 31 is cut off and does not slide into the
  // last day.
  EXPECT_EQ(archives.GetRecordForDay(rt::DateTime(2024, 2, 29)).status, Status::Attempted);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "month code 24290 holds 2 days instead of 31"));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "month code 24289 holds 31 days instead of 29"));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "month code -5 names no month"));

  const std::string before = archives.ToJsonText();
  // An empty text, a text that isn't JSON, a root that is an array, and a month list that is a
  // string. Each must be refused before the stored months are touched, so a damaged save can't
  // wipe what is in memory.
  for (const char* bad : {"", "not json", "[1,2]", "{\"monthArchives\":\"x\"}"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(archives.LoadFromJsonText(bad));
    EXPECT_EQ(archives.ToJsonText(), before);
  }
}

}  // namespace archives_test
