// The daily challenge manager on the device clock through the server-time manager (no server
// time known): the playable window, crowns and trophies, the best day to play, the cloud merge,
// the saved state, and listeners that destroy the manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_zone_provider.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "framework/services/kvx_server_time_manager.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "meta/goals/daily_challenge/manager_zvm_daily_challenge.h"
#include "testing/frame_driver.h"

namespace daily_challenge_manager_test {

using namespace ZVM::DailyChallenge;
using Status = ZVMDailyChallengeDayStatus;
using Trophy = ZVMDailyChallengeTrophyType;
using rt::DateTime;

// Fills in the hooks that a game must provide, with fixed answers and simple records of the calls,
// so the manager's own logic can run without a game. No challenge is ever in progress here.
class TestManager : public Manager_ZVM_Daily_Challenge {
 public:
  std::vector<int32_t> GetNotificationRequestCodes() override {
    return {7001, 7002, 7003, 7004, 7005};
  }
  std::string GetLargeNotificationIcon() override { return "dc_large_icon"; }
  void PlayDailyChallengeGame(const DateTime& date) override { played.push_back(date); }
  void DealNextBestDailyChallengeGame() override { ++bestDeals; }
  bool IsDailyChallengeInProgress(const DateTime&) override { return false; }
  std::vector<DateTime> played;
  int bestDeals = 0;
};

// Runs a manager on a clock the tests can move. SetNow changes the current time, Crown fills the
// archives, and the manager's answers about dates, trophies and merges are then compared with
// worked dates. The localization base is needed because one test formats a date for the current
// culture. More managers are created inside the tests where two sets of data, or a manager without
// Init, are needed.
class DailyChallengeManagerTest : public localization_test_support::LocalizationRun {
 protected:
  // The base set-up is called by hand because this override replaces it. The zone is UTC, so a
  // local date and its UTC value are the same and tests can write plain dates.
  void SetUp() override {
    LocalizationRun::SetUp();
    rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc());
    SetNow(DateTime(2024, 3, 15, 10, 0, 0));
    clock = eng::SceneObject::Create("ServerTime")->AddComponent<KVX::KVXServerTimeManager>();
    manager = eng::SceneObject::Create("DailyChallenge")->AddComponent<TestManager>();
    manager->Init(clock);
  }
  void TearDown() override { rt::DateTime::SetClock(nullptr); }
  // Keeps the ticks and labels them as UTC without converting. The result is the given local time
  // only while the local zone is UTC; the zone test makes use of the difference.
  static void SetNow(const DateTime& local) {
    rt::DateTime::SetFixedNow(DateTime(local.Ticks(), rt::DateTimeKind::Utc));
  }
  // Gives days 1 to the given number a completed status. Statuses can only rise, so a day that
  // already has CompletedOnTime keeps it when this writes CompletedLate over it.
  void Crown(int year, int month, int days, Status status = Status::CompletedLate) {
    for (int day = 1; day <= days; ++day)
      manager->archives().SetStatusForDay(DateTime(year, month, day), status);
  }

  testing_support::FrameDriver driver;
  KVX::KVXServerTimeManager* clock = nullptr;
  TestManager* manager = nullptr;
  eng::LogCapture logs;
};

// The past end is the first day of the previous month, whatever the day is today: on 15 March it
// is 1 February. The future end is today, or today plus seven days when extended days are
// supported: 15 + 7 = 22 March. Both ends are included.
TEST_F(DailyChallengeManagerTest, ThePlayableWindowRunsFromLastMonthToTodayOrAWeekAhead) {
  EXPECT_EQ(manager->GetFurthestPlayableDateInThePast(), DateTime(2024, 2, 1));
  EXPECT_FALSE(manager->IsDateAvailableForPlay(DateTime(2024, 1, 31)));
  EXPECT_TRUE(manager->IsDateAvailableForPlay(DateTime(2024, 2, 1)));
  EXPECT_EQ(manager->GetFurthestPlayableDateInTheFuture(), DateTime(2024, 3, 15));
  EXPECT_FALSE(manager->IsDateAvailableForPlay(DateTime(2024, 3, 16)));
  EXPECT_FALSE(manager->IsDateExtendedFutureDay(DateTime(2024, 3, 16)));
  manager->supportsExtendedFutureDays = true;
  EXPECT_EQ(manager->GetFurthestPlayableDateInTheFuture(), DateTime(2024, 3, 22));
  EXPECT_TRUE(manager->IsDateAvailableForPlay(DateTime(2024, 3, 22)));
  EXPECT_FALSE(manager->IsDateAvailableForPlay(DateTime(2024, 3, 23)));
  EXPECT_TRUE(manager->IsDateInPlayableFutureRange(DateTime(2024, 3, 16)));
  // The future range starts tomorrow, so today is playable but not part of it.
  EXPECT_FALSE(manager->IsDateInPlayableFutureRange(DateTime(2024, 3, 15)));
  EXPECT_TRUE(manager->IsDateExtendedFutureDay(DateTime(2024, 3, 22)));
  // The time of day is ignored: 23:00 today is later than now but still today.
  EXPECT_FALSE(manager->IsDateExtendedFutureDay(DateTime(2024, 3, 15, 23, 0, 0)));
  // A new day begins at local midnight: a zone two hours east moves today on at 22:00 UTC.
  SetNow(DateTime(2024, 3, 15, 22, 30, 0));
  rt::TimeZoneProvider::SetLocal(
      rt::TimeZoneInfo::CreateCustomTimeZone("Test", rt::TimeSpan::FromHours(2), "Test", "Test"));
  EXPECT_EQ(manager->Today(), DateTime(2024, 3, 16));
  // The zone is static, so it is put back and does not stay two hours off after this test.
  rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc());
}

// A month ahead opens as soon as the seven-day window touches its first day. On 24 March the
// window ends on the 31st and April stays closed; on 25 March it ends on 1 April and April opens,
// but only with extended days on. The January case shows that the previous month may lie in the
// previous year.
TEST_F(DailyChallengeManagerTest, ViewableMonthsAreThisAndLastAndAFutureOneOnlyInTheWindow) {
  struct Case {
    DateTime today;
    bool extended;
    DateTime month;
    bool viewable;
  };
  const std::vector<Case> cases{
      {DateTime(2024, 3, 15), false, DateTime(2024, 3, 1), true},
      {DateTime(2024, 3, 15), false, DateTime(2024, 2, 10), true},
      {DateTime(2024, 3, 15), false, DateTime(2024, 1, 31), false},
      {DateTime(2024, 3, 15), true, DateTime(2024, 4, 1), false},
      {DateTime(2024, 3, 24), true, DateTime(2024, 4, 1), false},
      {DateTime(2024, 3, 25), true, DateTime(2024, 4, 1), true},
      {DateTime(2024, 3, 25), false, DateTime(2024, 4, 1), false},
      {DateTime(2024, 1, 5), false, DateTime(2023, 12, 1), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.today.ToString("yyyy-MM-dd") + " " + c.month.ToString("yyyy-MM-dd"));
    // The manager is kept across the cases and has to work out today on each call, since the clock
    // moves under it.
    SetNow(c.today);
    manager->supportsExtendedFutureDays = c.extended;
    EXPECT_EQ(manager->CanViewMonth(c.month), c.viewable);
  }
}

// What counts for the jeweled crown is the date on which the game was dealt. The 10th is dealt on
// the 10th and won on the 11th, and it still becomes CompletedOnTime, so a game that runs past
// midnight loses nothing.
TEST_F(DailyChallengeManagerTest, ADayDealtOnItsDateEarnsAJeweledCrownAndALateWinNeverLowersIt) {
  SetNow(DateTime(2024, 3, 10, 9, 0, 0));
  manager->HandleDailyChallengeGameDealt(DateTime(2024, 3, 10));
  // Dealing alone raises the day to Viewed.
  EXPECT_EQ(manager->archives().GetRecordForDay(DateTime(2024, 3, 10)).status, Status::Viewed);
  SetNow(DateTime(2024, 3, 11, 9, 0, 0));
  EXPECT_TRUE(manager->MarkChallengeAsCompleted(DateTime(2024, 3, 10)));
  EXPECT_EQ(manager->archives().GetRecordForDay(DateTime(2024, 3, 10)).status,
            Status::CompletedOnTime);

  // The 9th is dealt on the 11th, two days late, so winning it gives the plain crown.
  manager->HandleDailyChallengeGameDealt(DateTime(2024, 3, 9));
  manager->MarkChallengeAsAttempted(DateTime(2024, 3, 9));
  EXPECT_EQ(manager->archives().GetRecordForDay(DateTime(2024, 3, 9)).status, Status::Attempted);
  EXPECT_TRUE(manager->MarkChallengeAsCompleted(DateTime(2024, 3, 9)));
  EXPECT_EQ(manager->archives().GetRecordForDay(DateTime(2024, 3, 9)).status,
            Status::CompletedLate);

  // Dealing the 10th again, now late, and winning it would give CompletedLate. That is below the
  // stored status, so nothing changes and the call returns false.
  manager->HandleDailyChallengeGameDealt(DateTime(2024, 3, 10));
  EXPECT_FALSE(manager->MarkChallengeAsCompleted(DateTime(2024, 3, 10)));
  EXPECT_EQ(manager->archives().GetRecordForDay(DateTime(2024, 3, 10)).status,
            Status::CompletedOnTime);
  EXPECT_TRUE(manager->HasChallengeBeenCompleted(DateTime(2024, 3, 9)));
  // This is the moment of play, with its time of day, and not the date of the challenge.
  EXPECT_EQ(manager->lastTimeDailyChallengePlayed, DateTime(2024, 3, 11, 9, 0, 0));
}

// Both ways of having no provider are covered: Init not called, and a provider destroyed later.
// Each request is turned down with an error in the log, not with a guess at the date.
TEST_F(DailyChallengeManagerTest, WithoutATimeProviderNothingIsCompletedOrPlayable) {
  auto* bare = eng::SceneObject::Create("Bare")->AddComponent<TestManager>();
  EXPECT_FALSE(bare->MarkChallengeAsCompleted(DateTime(2024, 3, 15)));
  EXPECT_TRUE(logs.Contains(
      eng::LogLevel::Error,
      "Can't mark the challenge as completed because there is no valid time provider!"));
  EXPECT_FALSE(bare->IsDateAvailableForPlay(DateTime(2024, 3, 15)));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error,
                            "Can't check if a day is available because no time provider exists"));
  // The refused completion did not even create the month.
  EXPECT_FALSE(bare->archives().HasAnyArchives());
  // A provider destroyed after Init counts as none.
  eng::DestroyImmediate(clock->GetSceneObject());
  // Without this, the message logged for the bare manager would already satisfy the last check.
  logs.Clear();
  EXPECT_FALSE(manager->MarkChallengeAsCompleted(DateTime(2024, 3, 15)));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "no valid time provider"));
}

// Bronze starts at 10 crowns and silver at 20, while gold takes every day of the month, 29 in
// February 2024. The cases sit on both sides of each limit: 28 is still silver, 19 still bronze,
// and 9 earns nothing.
TEST_F(DailyChallengeManagerTest, TrophiesByCrownsInAMonth) {
  struct Case {
    int crowns;
    Trophy trophy;
  };
  for (const Case& c : {Case{29, Trophy::Gold}, Case{28, Trophy::Silver}, Case{20, Trophy::Silver},
                        Case{19, Trophy::Bronze}, Case{10, Trophy::Bronze}, Case{9, Trophy::None},
                        Case{0, Trophy::None}}) {
    SCOPED_TRACE(c.crowns);
    manager->archives().ClearAllData();
    // Stores the month even for the case with 0 crowns, so that case tests an empty month and not
    // a missing one.
    manager->archives().CreateRecordForDate(DateTime(2024, 2, 1));
    // Even counts use on-time crowns and odd counts late ones. Both kinds count alike, and gold is
    // reached here with 29 late crowns.
    Crown(2024, 2, c.crowns, c.crowns % 2 == 0 ? Status::CompletedOnTime : Status::CompletedLate);
    EXPECT_EQ(manager->GetNumCrownsEarnedInMonth(DateTime(2024, 2, 14)), c.crowns);
    EXPECT_EQ(manager->GetTrophyTypeEarnedInMonth(DateTime(2024, 2, 14)), c.trophy);
  }
  // A month without any record earns no trophy.
  EXPECT_EQ(manager->GetTrophyTypeEarnedInMonth(DateTime(2023, 5, 1)), Trophy::None);
  // The date is needed because the gold limit is the length of the month; silver and bronze come
  // out as fixed numbers.
  EXPECT_EQ(Manager_ZVM_Daily_Challenge::GetNumCrownsNeededForTrophyType(Trophy::Gold,
                                                                         DateTime(2024, 2, 1)),
            29);
  EXPECT_EQ(Manager_ZVM_Daily_Challenge::GetNumCrownsNeededForTrophyType(Trophy::Silver,
                                                                         DateTime(2024, 2, 1)),
            20);
  EXPECT_EQ(Manager_ZVM_Daily_Challenge::GetNumCrownsNeededForTrophyType(Trophy::Bronze,
                                                                         DateTime(2024, 2, 1)),
            10);
  EXPECT_EQ(Manager_ZVM_Daily_Challenge::GetNumCrownsNeededForTrophyType(Trophy::None,
                                                                         DateTime(2024, 2, 1)),
            0);
  manager->archives().ClearAllData();
  // January is complete and earns gold, February with 12 crowns earns bronze, and March with 3
  // earns nothing.
  Crown(2024, 1, 31);
  Crown(2024, 2, 12);
  Crown(2024, 3, 3);
  EXPECT_EQ(manager->GetNumTrophiesOfTypeEarned(Trophy::Gold, false), 1);
  EXPECT_EQ(manager->GetNumTrophiesOfTypeEarned(Trophy::Bronze, false), 1);
  // With true, better trophies count as well: the bronze of February and the gold of January make
  // 2. With false the type must match.
  EXPECT_EQ(manager->GetNumTrophiesOfTypeEarned(Trophy::Bronze, true), 2);
  // March is stored but has no trophy, so it counts as None. Months that aren't stored are not
  // counted.
  EXPECT_EQ(manager->GetNumTrophiesOfTypeEarned(Trophy::None, false), 1);
}

// The date passed in only picks the month; the search runs back from the latest playable day. With
// the 15th and 14th crowned, the answer for March is the 13th.
TEST_F(DailyChallengeManagerTest, TheBestDayOfAMonthIsTheLatestUncrownedOne) {
  manager->archives().SetStatusForDay(DateTime(2024, 3, 15), Status::CompletedOnTime);
  manager->archives().SetStatusForDay(DateTime(2024, 3, 14), Status::CompletedLate);
  EXPECT_EQ(manager->GetBestAvailableDailyChallengeDateInMonth(DateTime(2024, 3, 2)),
            DateTime(2024, 3, 13));
  Crown(2024, 3, 15);
  // With days 1 to 15 all crowned there is nothing left to win, and the answer is the latest
  // playable day, the 15th.
  EXPECT_EQ(manager->GetBestAvailableDailyChallengeDateInMonth(DateTime(2024, 3, 2)),
            DateTime(2024, 3, 15));
  manager->archives().SetStatusForDay(DateTime(2024, 2, 29), Status::CompletedLate);
  // An attempted day has no crown yet, so it still qualifies. The 29th is crowned and passed over.
  manager->archives().SetStatusForDay(DateTime(2024, 2, 28), Status::Attempted);
  EXPECT_EQ(manager->GetBestAvailableDailyChallengeDateInMonth(DateTime(2024, 2, 5)),
            DateTime(2024, 2, 28));
  // April lies wholly ahead of the playable window, so the answer is its first day.
  EXPECT_EQ(manager->GetBestAvailableDailyChallengeDateInMonth(DateTime(2024, 4, 20)),
            DateTime(2024, 4, 1));
}

// Looking ahead comes first: with the window open, the 16th is chosen over the free 14th. With the
// window closed nothing lies ahead, so the search goes back past the crowned 14th to the 13th.
TEST_F(DailyChallengeManagerTest, TheNextBestDayLooksAheadThenBackThenStays) {
  manager->supportsExtendedFutureDays = true;
  manager->archives().SetStatusForDay(DateTime(2024, 3, 15), Status::CompletedOnTime);
  EXPECT_EQ(manager->GetNextBestAvailableDailyChallengeDate(DateTime(2024, 3, 15)),
            DateTime(2024, 3, 16));
  manager->supportsExtendedFutureDays = false;
  manager->archives().SetStatusForDay(DateTime(2024, 3, 14), Status::CompletedLate);
  manager->archives().SetStatusForDay(DateTime(2024, 3, 13), Status::Attempted);
  EXPECT_EQ(manager->GetNextBestAvailableDailyChallengeDate(DateTime(2024, 3, 15)),
            DateTime(2024, 3, 13));
  // All of February and the first 15 days of March cover the playable window completely, so no
  // free day remains.
  Crown(2024, 2, 29);
  Crown(2024, 3, 15);
  // With nothing to offer, the date passed in comes back unchanged, including its 8:00 time.
  EXPECT_EQ(manager->GetNextBestAvailableDailyChallengeDate(DateTime(2024, 3, 15, 8, 0, 0)),
            DateTime(2024, 3, 15, 8, 0, 0));
  // The seven-argument form: several days, a skip set, and a reversed range.
  manager->archives().ClearAllData();
  const std::set<DateTime> skip{DateTime(2024, 3, 11)};
  // The search starts at the 10th in the range from the 8th to the 12th and returns up to four
  // days. It takes the start, then the later days in rising order, then the earlier ones in
  // falling order: 10, 12 (11 is in the skip set), 9, 8.
  EXPECT_EQ(manager->GetOrderedUncompletedDailyChallengesInRange(
                DateTime(2024, 3, 15), DateTime(2024, 3, 10), DateTime(2024, 3, 8),
                DateTime(2024, 3, 12), 4, &skip),
            (std::vector<DateTime>{DateTime(2024, 3, 10), DateTime(2024, 3, 12),
                                   DateTime(2024, 3, 9), DateTime(2024, 3, 8)}));
  // A range whose start lies after its end gives an empty list and not a search in the other
  // direction.
  EXPECT_TRUE(manager
                  ->GetOrderedUncompletedDailyChallengesInRange(
                      DateTime(2024, 3, 15), DateTime(2024, 3, 10), DateTime(2024, 3, 12),
                      DateTime(2024, 3, 8), 4, nullptr)
                  .empty());
}

// The other side is a second manager that saves into a storage, so the merge reads data in the
// format the manager itself writes. It has no Init, as writing archives and saving need no time
// provider.
TEST_F(DailyChallengeManagerTest, TheCloudMergeTakesEachDaysHigherStatusAndTwoFlags) {
  Manager_ZVM_Daily_Challenge* cloudSide =
      eng::SceneObject::Create("Cloud")->AddComponent<TestManager>();
  cloudSide->archives().SetStatusForDay(DateTime(2024, 3, 3), Status::CompletedLate);
  cloudSide->archives().SetStatusForDay(DateTime(2024, 3, 4), Status::Viewed);
  // January exists only on the cloud side and February only on the local side, so the merge must
  // add the one and keep the other.
  cloudSide->archives().SetStatusForDay(DateTime(2024, 1, 9), Status::Attempted);
  // Both flags are set to the opposite of their defaults, so the values found after the merge must
  // have come from the cloud.
  cloudSide->needsToSeeNonJeweledPrompt = false;
  cloudSide->hasViewedDailyChallengeMenu = true;
  KVX::KVXDictionaryStorage cloud;
  cloudSide->SaveMyData(&cloud);

  manager->archives().SetStatusForDay(DateTime(2024, 3, 3), Status::Attempted);
  manager->archives().SetStatusForDay(DateTime(2024, 3, 4), Status::CompletedOnTime);
  manager->archives().SetStatusForDay(DateTime(2024, 2, 2), Status::Viewed);
  manager->MergeNewDataFromCloud(&cloud, nullptr);
  // The cloud wins on the 3rd (CompletedLate over Attempted) and the local side on the 4th
  // (CompletedOnTime over Viewed). The choice is made day by day, not month by month.
  EXPECT_EQ(manager->archives().GetRecordForDay(DateTime(2024, 3, 3)).status,
            Status::CompletedLate);
  EXPECT_EQ(manager->archives().GetRecordForDay(DateTime(2024, 3, 4)).status,
            Status::CompletedOnTime);
  EXPECT_EQ(manager->archives().GetRecordForDay(DateTime(2024, 1, 9)).status, Status::Attempted);
  EXPECT_EQ(manager->archives().GetRecordForDay(DateTime(2024, 2, 2)).status, Status::Viewed);
  EXPECT_EQ(manager->archives().monthArchives.size(), 3u);
  EXPECT_FALSE(manager->needsToSeeNonJeweledPrompt);
  EXPECT_TRUE(manager->hasViewedDailyChallengeMenu);

  auto* empty = eng::SceneObject::Create("Fresh")->AddComponent<TestManager>();
  empty->MergeNewDataFromCloud(&cloud, nullptr);
  // Merging into empty archives gives exactly the cloud's months, with nothing added by the merge
  // itself.
  EXPECT_EQ(empty->archives().ToJsonText(), cloudSide->archives().ToJsonText());
}

// Tells apart two kinds of missing history. A month list that is present but empty stops the merge
// before the flags are read; a storage with no archive text leaves the archives alone but still
// hands over the flags.
TEST_F(DailyChallengeManagerTest, AnEmptyCloudMonthListChangesNothingButNoTextStillTakesTheFlags) {
  KVX::KVXDictionaryStorage cloud;
  cloud.SetString(Manager_ZVM_Daily_Challenge::ARCHIVE_DATA_KEY,
                  std::string("{\"monthArchives\":[]}"));
  cloud.SetBool(Manager_ZVM_Daily_Challenge::VIEWED_MENU_KEY, true);
  manager->archives().SetStatusForDay(DateTime(2024, 3, 3), Status::Attempted);
  const std::string before = manager->archives().ToJsonText();
  manager->MergeNewDataFromCloud(&cloud, nullptr);
  EXPECT_EQ(manager->archives().ToJsonText(), before);
  EXPECT_TRUE(manager->needsToSeeNonJeweledPrompt);
  // The cloud says true, but the empty list ended the merge first.
  EXPECT_FALSE(manager->hasViewedDailyChallengeMenu);

  KVX::KVXDictionaryStorage flagsOnly;
  flagsOnly.SetBool(Manager_ZVM_Daily_Challenge::VIEWED_MENU_KEY, true);
  manager->MergeNewDataFromCloud(&flagsOnly, nullptr);
  EXPECT_EQ(manager->archives().ToJsonText(), before);
  EXPECT_FALSE(manager->needsToSeeNonJeweledPrompt);  // absent counts as false
  EXPECT_TRUE(manager->hasViewedDailyChallengeMenu);
}

// The fresh manager is given values that differ from the defaults before it loads an empty
// storage. If loading skipped absent keys, 3 would stay in notificationHour where 20 is expected.
TEST_F(DailyChallengeManagerTest, EverySavedValueReadsBackAndAbsentKeysGiveTheDefaults) {
  KVX::KVXDictionaryStorage none;
  auto* fresh = eng::SceneObject::Create("Fresh")->AddComponent<TestManager>();
  fresh->needsToSeeNonJeweledPrompt = false;
  fresh->notificationHour = 3;
  fresh->LoadMyData(&none);
  EXPECT_TRUE(fresh->needsToSeeNonJeweledPrompt);
  EXPECT_EQ(fresh->notificationHour, 20);
  EXPECT_EQ(fresh->notificationMinute, 0);
  EXPECT_FALSE(fresh->archives().HasAnyArchives());

  // Every value set here differs from its default, so a field left out of the save or the load
  // would show up below.
  manager->hasViewedFirstTrophy = true;
  manager->hasViewedDailyChallengeMenu = true;
  manager->needsToSeeNonJeweledPrompt = false;
  manager->lastTimeDailyChallengePlayed = DateTime(2024, 3, 14, 18, 30, 0);
  manager->notificationsEnabled = true;
  manager->notificationHour = 7;
  manager->notificationMinute = 45;
  manager->notificationsScheduledDate = DateTime(2024, 3, 15);
  manager->archives().SetStatusForDay(DateTime(2024, 3, 3), Status::CompletedOnTime);
  KVX::KVXDictionaryStorage saved;
  manager->SaveMyData(&saved);
  // The archives are stored as one string, the same text that ToJsonText gives.
  EXPECT_EQ(saved.GetString(Manager_ZVM_Daily_Challenge::ARCHIVE_DATA_KEY).Value(),
            manager->archives().ToJsonText());
  EXPECT_EQ(saved.GetDateTime("ZVM_DAILY_CHALLENGE_LAST_PLAYED", DateTime()),
            DateTime(2024, 3, 14, 18, 30, 0));
  // Loads into the manager that just held the defaults, so each value read below has to come from
  // the storage.
  fresh->LoadMyData(&saved);
  EXPECT_TRUE(fresh->hasViewedFirstTrophy);
  EXPECT_TRUE(fresh->hasViewedDailyChallengeMenu);
  EXPECT_FALSE(fresh->needsToSeeNonJeweledPrompt);
  EXPECT_EQ(fresh->lastTimeDailyChallengePlayed, DateTime(2024, 3, 14, 18, 30, 0));
  EXPECT_TRUE(fresh->notificationsEnabled);
  EXPECT_EQ(fresh->notificationHour, 7);
  EXPECT_EQ(fresh->notificationMinute, 45);
  EXPECT_EQ(fresh->notificationsScheduledDate, DateTime(2024, 3, 15));
  EXPECT_EQ(fresh->archives().GetRecordForDay(DateTime(2024, 3, 3)).status,
            Status::CompletedOnTime);
}

// The order of day and month depends on the culture, so the test stops at once if the culture
// isn't the expected one. 3 July 2024 becomes 7/3/24: month first, no leading zeros and a
// two-digit year.
TEST_F(DailyChallengeManagerTest, DatesShowWithoutLeadingZerosInUsEnglish) {
  ASSERT_EQ(KVX::Localization::KVXLocalization::currentCulture()->Name(), "en-US");
  EXPECT_EQ(Manager_ZVM_Daily_Challenge::FormatDailyChallengeDateRegionAware(DateTime(2024, 7, 3)),
            "7/3/24");
}

// The listener destroys the manager while the manager is still raising the event. After the event
// returns, the manager's method must not touch its own members again.
TEST_F(DailyChallengeManagerTest, ListenersThatDestroyTheManagerStopItSafely) {
  struct Case {
    const char* name;
    // Hooks the destroying action to one event; run then calls the method that raises that event.
    std::function<void(TestManager*, std::function<void()>)> arm;
    std::function<void(TestManager*)> run;
  };
  const std::vector<Case> cases{
      {"dealt",
       [](TestManager* m, std::function<void()> kill) {
         // The action is copied into the delegate, so it does not depend on the parameter, which
         // is gone by the time the event is raised.
         m->onDailyChallengeDealt += rt::Delegate<void(DateTime)>([kill](DateTime) { kill(); });
       },
       [](TestManager* m) { m->HandleDailyChallengeGameDealt(DateTime(2024, 3, 15)); }},
      {"calendar shown",
       [](TestManager* m, std::function<void()> kill) {
         m->onCalendarUiShown += rt::Delegate<void()>([kill] { kill(); });
       },
       [](TestManager* m) { m->OnUIShown(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case destroys its manager, so each gets its own and the one made by the fixture stays
    // untouched.
    auto* victim = eng::SceneObject::Create("Victim")->AddComponent<TestManager>();
    victim->Init(clock);
    // The raw pointer can't be tested after the destruction, while this one then reads as false.
    const eng::ObjPtr<TestManager> alive(victim);
    c.arm(victim, [victim] { eng::DestroyImmediate(victim->GetSceneObject()); });
    c.run(victim);
    EXPECT_FALSE(alive);
  }
}

}  // namespace daily_challenge_manager_test
