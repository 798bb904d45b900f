// The daily challenge's record, day by day and month by month, of how far the player got with
// each day's challenge: never seen, seen, started, solved late (a plain crown) or solved on its
// day (a jeweled crown). Crown counts, trophies, calendar icons and the best day to play are all
// computed from it. Plain data owned by the daily challenge manager, which saves it as one JSON
// text ({"monthArchives":[{"archiveDateCode":…,"dayStatuses":[…]}]}) and merges it with a
// cloud copy.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/date_time.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "meta/shell/fx/icon_zvm_daily_challenge_solved.h"

namespace ZVM::DailyChallenge {

// A higher value means more progress; a day has a crown above Attempted.
using ZVMDailyChallengeDayStatus = Shell::ZVMDailyChallengeDayStatus;
using ZVMDailyChallengeDayRecord = Shell::ZVMDailyChallengeDayRecord;

enum class ZVMDailyChallengeTrophyType : int32_t { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

// One calendar month: a status per day (index 0 is day 1).
class Archive_ZVM_Daily_Challenge_Month {
 public:
  // The current local month.
  Archive_ZVM_Daily_Challenge_Month();
  // The month of the date, every day NeverAttempted.
  explicit Archive_ZVM_Daily_Challenge_Month(const rt::DateTime& date);

  // archiveDate plus dayIndex days, with that day's status.
  ZVMDailyChallengeDayRecord GetRecordForDay(int32_t dayIndex) const;
  // Stores the status whatever it was.
  void SetStatusForDay(int32_t dayIndex, ZVMDailyChallengeDayStatus status);
  // Days of that status, or of that status or higher when orHigher.
  int32_t GetNumChallengesWithStatus(ZVMDailyChallengeDayStatus status, bool orHigher) const;
  bool HasAnyChallengesWithStatus(ZVMDailyChallengeDayStatus status, bool orHigher) const;
  int32_t Count() const { return static_cast<int32_t>(dayStatuses.size()); }
  // The first day of the month at midnight.
  const rt::DateTime& archiveDate() const;

  static int32_t GetMonthCodeFromDate(const rt::DateTime& date);
  static int32_t GetMonthCodeFromDate(int32_t year, int32_t month);
  // The first day of the code's month; none when the code names no month of the calendar.
  static std::optional<rt::DateTime> TryGetDateFromMonthCode(int32_t code);
  static rt::DateTime GetDateFromMonthCode(int32_t code);

  int32_t archiveDateCode = 0;
  std::vector<ZVMDailyChallengeDayStatus> dayStatuses;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Archive_ZVM_Daily_Challenge_Month"));
    v.Member(rt::Field("archiveDateCode", &Archive_ZVM_Daily_Challenge_Month::archiveDateCode));
    v.Member(rt::Field("dayStatuses", &Archive_ZVM_Daily_Challenge_Month::dayStatuses));
  }

 private:
  // The date worked out for the code it was worked out for (a read may replace the code).
  mutable std::optional<std::pair<int32_t, rt::DateTime>> archiveDate_;
};
RT_JSON_DECLARE(Archive_ZVM_Daily_Challenge_Month)

class Archives_ZVM_Daily_Challenge {
 public:
  virtual ~Archives_ZVM_Daily_Challenge() = default;

  // The month of the date; created (and the list kept in date order) when createIfNull.
  Archive_ZVM_Daily_Challenge_Month* GetArchiveForMonth(const rt::DateTime& date,
                                                        bool createIfNull);
  void CreateRecordForDate(const rt::DateTime& date) { GetArchiveForMonth(date, true); }
  void ClearAllData();
  bool HasAnyArchives() const { return !monthArchives.empty(); }
  // The first (last) month's date; the current local time when there is none.
  rt::DateTime GetOldestMonth() const;
  rt::DateTime GetNewestMonth() const;
  // Creates the month in any case; stores the status when ShouldOverrideStatusForRecord agrees
  // and returns that answer.
  bool SetStatusForDay(const rt::DateTime& date, ZVMDailyChallengeDayStatus status);
  // By default a day's status only rises.
  virtual bool ShouldOverrideStatusForRecord(const ZVMDailyChallengeDayRecord& record,
                                             ZVMDailyChallengeDayStatus newStatus) const;
  // The day's record; for an untouched month the date as given and NeverAttempted, creating
  // nothing.
  ZVMDailyChallengeDayRecord GetRecordForDay(const rt::DateTime& date) const;
  int32_t GetTotalNumberOfChallengesWithStatus(ZVMDailyChallengeDayStatus status,
                                               bool orHigher) const;
  int32_t GetNumberOfChallengesWithStatusInMonth(const rt::DateTime& date,
                                                 ZVMDailyChallengeDayStatus status,
                                                 bool orHigher) const;
  bool HasAnyChallengeWithStatus(ZVMDailyChallengeDayStatus status, bool orHigher) const;
  bool HasChallengeBeenCompleted(const rt::DateTime& date) const;
  int32_t GetTotalNumOfCompletedChallenges() const;
  int32_t GetTotalNumOfCompletedOnTimeChallenges() const;
  bool HasPlayedAnyChallenge() const;
  bool HasCompletedAnyChallenge() const;
  static bool SortByDate(const Archive_ZVM_Daily_Challenge_Month& a,
                         const Archive_ZVM_Daily_Challenge_Month& b);

  // The saved text: exactly the months in list order, each with its code and statuses.
  std::string ToJsonText() const;
  // Replaces the months with those of the text. A month whose code names no month is dropped
  // and one whose day list is not its month's length is padded with NeverAttempted or cut;
  // each is logged. False, changing nothing, when the text is not an archives text.
  bool LoadFromJsonText(const std::string& text);

  // Ascending by archiveDate, at most one per month.
  std::vector<Archive_ZVM_Daily_Challenge_Month> monthArchives;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Archives_ZVM_Daily_Challenge"));
    v.Member(rt::Field("monthArchives", &Archives_ZVM_Daily_Challenge::monthArchives));
  }

 private:
  const Archive_ZVM_Daily_Challenge_Month* FindMonth(const rt::DateTime& date) const;
  void RebuildIndexIfStale() const;

  // Month code → position in monthArchives; rebuilt when missing or out of step.
  mutable std::map<int32_t, std::size_t> monthIndex_;
};
RT_JSON_DECLARE(Archives_ZVM_Daily_Challenge)

}  // namespace ZVM::DailyChallenge
