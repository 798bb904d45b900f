/*
 * Keeps a player's daily challenge results as a list of months, each with one status per day, and
 * answers questions about single days, months and totals. Dates are turned into a month code,
 * which an index maps to a position in the list; reads go through FindMonth, while writes go
 * through GetArchiveForMonth, which creates a missing month. The list is kept sorted by date and a
 * code occurs once in it, and the index is dropped whenever the list is changed here. Loading from
 * JSON checks and repairs the months before it replaces the current ones.
 */
#include "meta/goals/daily_challenge/archives_zvm_daily_challenge.h"

#include <algorithm>
#include <exception>

#include "engine/runtime/json_record.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"

namespace ZVM::DailyChallenge {

namespace daily_challenge_archives_detail {

// With orHigher the statuses are compared by their numeric values, so the order of the enum's
// values carries meaning and renumbering them would change the totals.
bool Matches(ZVMDailyChallengeDayStatus day, ZVMDailyChallengeDayStatus status, bool orHigher) {
  return orHigher ? static_cast<int32_t>(day) >= static_cast<int32_t>(status) : day == status;
}

// Drops the day and the time of day, so that adding a zero-based day index lands on midnight of
// the right day.
rt::DateTime FirstOfMonth(const rt::DateTime& date) {
  return rt::DateTime(date.Year(), date.Month(), 1);
}

}  // namespace daily_challenge_archives_detail

namespace archives_detail = daily_challenge_archives_detail;

Archive_ZVM_Daily_Challenge_Month::Archive_ZVM_Daily_Challenge_Month()
    : Archive_ZVM_Daily_Challenge_Month(KVX::KVXDateTime::Now()) {}

// Starts with one NeverAttempted entry for each day of the month. A date in February 2026 gives
// the code 2026 * 12 + 1 = 24313 and 28 entries.
Archive_ZVM_Daily_Challenge_Month::Archive_ZVM_Daily_Challenge_Month(const rt::DateTime& date) {
  const rt::DateTime first = archives_detail::FirstOfMonth(date);
  archiveDateCode = GetMonthCodeFromDate(first);
  dayStatuses.assign(
      static_cast<std::size_t>(rt::DateTime::DaysInMonth(first.Year(), first.Month())),
      ZVMDailyChallengeDayStatus::NeverAttempted);
  archiveDate_.emplace(archiveDateCode, first);
}

// The first day is cached together with the code it was worked out from, because archiveDateCode
// can be changed from outside, as loading does. A different code causes a new calculation; the
// returned reference points into that cache.
const rt::DateTime& Archive_ZVM_Daily_Challenge_Month::archiveDate() const {
  if (!archiveDate_ || archiveDate_->first != archiveDateCode) {
    archiveDate_.emplace(archiveDateCode, GetDateFromMonthCode(archiveDateCode));
  }
  return archiveDate_->second;
}

// The index is zero-based, so 0 is the first of the month. An index outside the month still gets a
// date, but keeps the record's default status: index 30 in February 2026 gives 3 March.
ZVMDailyChallengeDayRecord Archive_ZVM_Daily_Challenge_Month::GetRecordForDay(
    int32_t dayIndex) const {
  ZVMDailyChallengeDayRecord record;
  record.date = archiveDate().AddDays(dayIndex);
  if (dayIndex >= 0 && dayIndex < Count())
    record.status = dayStatuses[static_cast<std::size_t>(dayIndex)];
  return record;
}

void Archive_ZVM_Daily_Challenge_Month::SetStatusForDay(int32_t dayIndex,
                                                        ZVMDailyChallengeDayStatus status) {
  // An index outside the month is ignored without a report.
  if (dayIndex < 0 || dayIndex >= Count()) return;
  dayStatuses[static_cast<std::size_t>(dayIndex)] = status;
}

int32_t Archive_ZVM_Daily_Challenge_Month::GetNumChallengesWithStatus(
    ZVMDailyChallengeDayStatus status, bool orHigher) const {
  return static_cast<int32_t>(
      std::count_if(dayStatuses.begin(), dayStatuses.end(), [&](ZVMDailyChallengeDayStatus day) {
        return archives_detail::Matches(day, status, orHigher);
      }));
}

bool Archive_ZVM_Daily_Challenge_Month::HasAnyChallengesWithStatus(
    ZVMDailyChallengeDayStatus status, bool orHigher) const {
  return GetNumChallengesWithStatus(status, orHigher) > 0;
}

int32_t Archive_ZVM_Daily_Challenge_Month::GetMonthCodeFromDate(const rt::DateTime& date) {
  return GetMonthCodeFromDate(date.Year(), date.Month());
}

// Numbers the months in one unbroken row, so neighbouring months differ by 1 even across a year's
// end: December 2026 is 24323 and January 2027 is 24324.
int32_t Archive_ZVM_Daily_Challenge_Month::GetMonthCodeFromDate(int32_t year, int32_t month) {
  return year * 12 + month - 1;
}

// Reverses the month code: 24313 / 12 is 2026 and the remainder 1 means February. Codes below 12
// give a year below 1 and are refused, negative ones included, as are years above 9999, which
// keeps the date constructor within its range.
std::optional<rt::DateTime> Archive_ZVM_Daily_Challenge_Month::TryGetDateFromMonthCode(
    int32_t code) {
  const int32_t year = code / 12;
  const int32_t month = code % 12 + 1;
  if (year < 1 || year > 9999 || month < 1) return std::nullopt;
  return rt::DateTime(year, month, 1);
}

// A code that names no month becomes the default date here; callers that must notice this use
// TryGetDateFromMonthCode.
rt::DateTime Archive_ZVM_Daily_Challenge_Month::GetDateFromMonthCode(int32_t code) {
  return TryGetDateFromMonthCode(code).value_or(rt::DateTime());
}

RT_JSON_DEFINE(Archive_ZVM_Daily_Challenge_Month)

void Archives_ZVM_Daily_Challenge::RebuildIndexIfStale() const {
  // Equal sizes are taken as a sign that the index is current, which works only while month codes
  // are unique: with a repeated code the index would stay shorter than the list and be rebuilt on
  // each lookup. Changes that keep the length need the index cleared by hand.
  if (monthIndex_.size() == monthArchives.size()) return;
  monthIndex_.clear();
  for (std::size_t i = 0; i < monthArchives.size(); ++i)
    monthIndex_[monthArchives[i].archiveDateCode] = i;
}

// Looks a month up without creating it; null means that the index has no usable entry for it. The
// pointer leads into the vector and does not outlive a change to the list.
const Archive_ZVM_Daily_Challenge_Month* Archives_ZVM_Daily_Challenge::FindMonth(
    const rt::DateTime& date) const {
  RebuildIndexIfStale();
  const auto found =
      monthIndex_.find(Archive_ZVM_Daily_Challenge_Month::GetMonthCodeFromDate(date));
  if (found == monthIndex_.end() || found->second >= monthArchives.size()) return nullptr;
  const Archive_ZVM_Daily_Challenge_Month& month = monthArchives[found->second];
  // A list changed behind the index (same length, other months) is re-indexed.
  if (month.archiveDateCode != found->first) {
    // The empty index no longer matches the list's size, so the repeated call rebuilds it. After
    // that an entry's key equals the code at its position, and the call does not repeat again.
    monthIndex_.clear();
    return FindMonth(date);
  }
  return &month;
}

// Finds the month of the date or, if asked, adds it with its days unattempted. Adding can move the
// other months in memory, so pointers obtained earlier must not be used afterwards.
Archive_ZVM_Daily_Challenge_Month* Archives_ZVM_Daily_Challenge::GetArchiveForMonth(
    const rt::DateTime& date, bool createIfNull) {
  const rt::DateTime first = archives_detail::FirstOfMonth(date);
  if (const Archive_ZVM_Daily_Challenge_Month* found = FindMonth(first)) {
    return const_cast<Archive_ZVM_Daily_Challenge_Month*>(found);
  }
  if (!createIfNull) return nullptr;
  monthArchives.emplace_back(first);
  // The new month may be older than those already held: February added to January and March is
  // appended at position 2 and sorted to position 1.
  std::stable_sort(monthArchives.begin(), monthArchives.end(), &SortByDate);
  // Sorting changes positions, so the index is dropped and the month is looked up again instead of
  // being taken from the end of the list.
  monthIndex_.clear();
  return const_cast<Archive_ZVM_Daily_Challenge_Month*>(FindMonth(first));
}

void Archives_ZVM_Daily_Challenge::ClearAllData() {
  monthArchives.clear();
  monthIndex_.clear();
}

// Relies on the list being sorted, so the first entry is the oldest. An empty list gives the
// current time, which is not cut to the first of the month.
rt::DateTime Archives_ZVM_Daily_Challenge::GetOldestMonth() const {
  return monthArchives.empty() ? KVX::KVXDateTime::Now() : monthArchives.front().archiveDate();
}

rt::DateTime Archives_ZVM_Daily_Challenge::GetNewestMonth() const {
  return monthArchives.empty() ? KVX::KVXDateTime::Now() : monthArchives.back().archiveDate();
}

// Raises a day's status and tells whether it did; a lower or equal status leaves the day as it
// was. The month is created even when nothing is written, because the old status is read from its
// record.
bool Archives_ZVM_Daily_Challenge::SetStatusForDay(const rt::DateTime& date,
                                                   ZVMDailyChallengeDayStatus status) {
  Archive_ZVM_Daily_Challenge_Month* month = GetArchiveForMonth(date, true);
  const ZVMDailyChallengeDayRecord record = month->GetRecordForDay(date.Day() - 1);
  const bool overrides = ShouldOverrideStatusForRecord(record, status);
  // The rule may have re-sorted nothing, but look the month up again all the same.
  if (overrides) GetArchiveForMonth(date, true)->SetStatusForDay(date.Day() - 1, status);
  return overrides;
}

bool Archives_ZVM_Daily_Challenge::ShouldOverrideStatusForRecord(
    const ZVMDailyChallengeDayRecord& record, ZVMDailyChallengeDayStatus newStatus) const {
  // The comparison is strict, so reporting the same status twice returns false the second time.
  return static_cast<int32_t>(record.status) < static_cast<int32_t>(newStatus);
}

// Reading does not create a month. Without one, the record carries the given date, time of day
// included, and its default status; with one, the date is midnight of that day.
ZVMDailyChallengeDayRecord Archives_ZVM_Daily_Challenge::GetRecordForDay(
    const rt::DateTime& date) const {
  if (const Archive_ZVM_Daily_Challenge_Month* month = FindMonth(date))
    return month->GetRecordForDay(date.Day() - 1);
  ZVMDailyChallengeDayRecord record;
  record.date = date;
  return record;
}

int32_t Archives_ZVM_Daily_Challenge::GetTotalNumberOfChallengesWithStatus(
    ZVMDailyChallengeDayStatus status, bool orHigher) const {
  int32_t total = 0;
  for (const auto& month : monthArchives)
    total += month.GetNumChallengesWithStatus(status, orHigher);
  return total;
}

// A month that is not held counts as 0 and is not added by asking.
int32_t Archives_ZVM_Daily_Challenge::GetNumberOfChallengesWithStatusInMonth(
    const rt::DateTime& date, ZVMDailyChallengeDayStatus status, bool orHigher) const {
  const Archive_ZVM_Daily_Challenge_Month* month = FindMonth(date);
  return month != nullptr ? month->GetNumChallengesWithStatus(status, orHigher) : 0;
}

bool Archives_ZVM_Daily_Challenge::HasAnyChallengeWithStatus(ZVMDailyChallengeDayStatus status,
                                                             bool orHigher) const {
  return std::any_of(monthArchives.begin(), monthArchives.end(), [&](const auto& month) {
    return month.HasAnyChallengesWithStatus(status, orHigher);
  });
}

// Completed means numbered above Attempted, so a day in a month that is not held is judged by the
// record's default status.
bool Archives_ZVM_Daily_Challenge::HasChallengeBeenCompleted(const rt::DateTime& date) const {
  return static_cast<int32_t>(GetRecordForDay(date).status) >
         static_cast<int32_t>(ZVMDailyChallengeDayStatus::Attempted);
}

// Counts CompletedLate and whatever is numbered above it, whereas the on-time total below matches
// its one status exactly.
int32_t Archives_ZVM_Daily_Challenge::GetTotalNumOfCompletedChallenges() const {
  return GetTotalNumberOfChallengesWithStatus(ZVMDailyChallengeDayStatus::CompletedLate, true);
}

int32_t Archives_ZVM_Daily_Challenge::GetTotalNumOfCompletedOnTimeChallenges() const {
  return GetTotalNumberOfChallengesWithStatus(ZVMDailyChallengeDayStatus::CompletedOnTime, false);
}

bool Archives_ZVM_Daily_Challenge::HasPlayedAnyChallenge() const {
  return HasAnyChallengeWithStatus(ZVMDailyChallengeDayStatus::Attempted, true);
}

bool Archives_ZVM_Daily_Challenge::HasCompletedAnyChallenge() const {
  return HasAnyChallengeWithStatus(ZVMDailyChallengeDayStatus::CompletedLate, true);
}

// Compares the first days of the months. Used for the list after both adding and loading, since
// the oldest and newest months are read from its two ends.
bool Archives_ZVM_Daily_Challenge::SortByDate(const Archive_ZVM_Daily_Challenge_Month& a,
                                              const Archive_ZVM_Daily_Challenge_Month& b) {
  return a.archiveDate() < b.archiveDate();
}

std::string Archives_ZVM_Daily_Challenge::ToJsonText() const {
  return ToJson(*this).ToString();
}

// Replaces the archives with those in the text. Text that is not a JSON object or cannot be
// converted returns false and leaves the current months untouched; a single bad month is logged
// and dropped or repaired, and the load still succeeds.
bool Archives_ZVM_Daily_Challenge::LoadFromJsonText(const std::string& text) {
  const std::optional<rt::Json> json = rt::Json::TryParse(text);
  if (!json || !json->IsObject()) {
    KVX::KVXLogger::LogError("Daily challenge archives could not be read: not a JSON object");
    return false;
  }
  // Reading into a separate object means that an exception halfway through cannot leave this one
  // partly filled.
  Archives_ZVM_Daily_Challenge fresh;
  try {
    FromJson(*json, fresh);
  } catch (const std::exception& e) {
    KVX::KVXLogger::LogErrorFormat("Daily challenge archives could not be read: {0}", e.what());
    return false;
  }
  std::vector<Archive_ZVM_Daily_Challenge_Month> months;
  // The code is checked before the day count, since the length of the month can be worked out only
  // from a valid year and month.
  for (auto& month : fresh.monthArchives) {
    const std::optional<rt::DateTime> first =
        Archive_ZVM_Daily_Challenge_Month::TryGetDateFromMonthCode(month.archiveDateCode);
    if (!first) {
      KVX::KVXLogger::LogErrorFormat(
          "Daily challenge archive of month code {0} names no month and is dropped",
          month.archiveDateCode);
      continue;
    }
    const std::size_t days =
        static_cast<std::size_t>(rt::DateTime::DaysInMonth(first->Year(), first->Month()));
    if (month.dayStatuses.size() != days) {
      KVX::KVXLogger::LogErrorFormat(
          "Daily challenge archive of month code {0} holds {1} days instead of {2}",
          month.archiveDateCode, month.dayStatuses.size(), days);
      // Days are kept from the start of the month: a list of 30 for a 31-day month gains one
      // NeverAttempted entry, and a list of 31 for February 2026 loses its last 3.
      month.dayStatuses.resize(days, ZVMDailyChallengeDayStatus::NeverAttempted);
    }
    // Looks among the months already kept, so of two with the same code the one that stands first
    // in the text wins. This keeps the codes unique, as the index needs.
    const bool repeated = std::any_of(months.begin(), months.end(), [&](const auto& kept) {
      return kept.archiveDateCode == month.archiveDateCode;
    });
    if (repeated) {
      KVX::KVXLogger::LogErrorFormat(
          "Daily challenge archive of month code {0} is repeated; the first is kept",
          month.archiveDateCode);
      continue;
    }
    months.push_back(std::move(month));
  }
  std::stable_sort(months.begin(), months.end(), &SortByDate);
  // The new list is put in place only after the checks and the sort are done.
  monthArchives = std::move(months);
  // The loaded list may be as long as the old one, and the size check alone would then keep using
  // the old positions.
  monthIndex_.clear();
  return true;
}

RT_JSON_DEFINE(Archives_ZVM_Daily_Challenge)

}  // namespace ZVM::DailyChallenge
