// The daily streak manager on the device's local clock: counting the streak over won and
// frozen days, spending freezes on missed days, the freeze schedule and cap, the week
// questions, pruning, the saved keys, the first update, the periodic freeze check, restore
// links signed with the test's own salt, and a manager destroyed from its own call-out.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_zone_provider.h"
#include "framework/core/app/kvx_app_session_info.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "meta/goals/streaks/manager_zvm_daily_streak.h"
#include "meta/goals/streaks/tests/streak_test_support.h"
#include "meta/shell/ui/port_zvm_shell_daily_streak.h"
#include "testing/frame_driver.h"

namespace daily_streak_manager_test {

using rt::DateTime;
using ZVM::Goals::Manager_ZVM_Daily_Streak;
using Reward = Manager_ZVM_Daily_Streak::RewardType;

// Handed to the manager in SetUp and appended to the value by the sign lambdas, so both sides hash
// the same text.
constexpr const char* kSalt = "0a1b2c3d4e5";

// Replaces the notification refresh with a counter, so tests can tell how often the manager called
// out, and can turn that call into the manager's own destruction.
class TestStreak : public streak_test_support::Inert_ZVM_Daily_Streak {
 public:
  void RefreshNotifications() override {
    ++refreshes;
    // Destroys this object while its own method is running, so nothing of it may be used after
    // this line.
    if (destroyOnRefresh) eng::DestroyImmediate(GetSceneObject());
  }
  int refreshes = 0;
  bool destroyOnRefresh = false;
};

// 2024-03-04 is a Monday.
DateTime Day(int d) {
  return DateTime(2024, 3, d);
}

class DailyStreakManagerTest : public ::testing::Test {
 protected:
  // Sets the zone, the install flag, the salt and the clock before the manager is made, so it
  // starts from known static state. Tests that need another moment move the clock with SetNow.
  void SetUp() override {
    rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc());
    KVX::KVXAppSessionInfo::isFreshInstall = false;
    Manager_ZVM_Daily_Streak::SetRestoreMd5Salt(std::string(kSalt));
    SetNow(DateTime(2024, 3, 8, 10, 0, 0));  // a Friday
    streak = Make();
  }
  // Salt and clock are static and would otherwise leak into the tests that follow.
  void TearDown() override {
    Manager_ZVM_Daily_Streak::SetRestoreMd5Salt(std::nullopt);
    rt::DateTime::SetClock(nullptr);
  }
  // Labels the local ticks as UTC without converting them, which is right only because SetUp made
  // UTC the local zone.
  static void SetNow(const DateTime& local) {
    rt::DateTime::SetFixedNow(DateTime(local.Ticks(), rt::DateTimeKind::Utc));
  }
  // Gives the manager's defaults and its inventory the same schedule: a freeze at a streak of 3,
  // then one every 7 days from 7, bonus freezes from 14, and a capacity of 1, which allows 2
  // freezes in stock.
  TestStreak* Make() {
    auto* made = eng::SceneObject::Create("Streak")->AddComponent<TestStreak>();
    made->defaultStreakRewardFrequency = 7;
    made->defaultStreakFreezeOffset = 7;
    made->defaultStreakFreezeUnlock = 3;
    made->defaultStreakFreezeCapacity = 1;
    made->defaultBonusFreezeOffset = 14;
    made->streakFreezeInventory->Configure(7, 7, 3, 1);
    return made;
  }
  // Wins logged with both flags false do not refresh the notifications, so later refresh counts
  // hold only what the test itself triggers.
  void Win(TestStreak* s, std::initializer_list<int> days) {
    for (int d : days) s->LogDailyWinStreak(Day(d), false, false);
  }

  testing_support::FrameDriver driver;
  TestStreak* streak = nullptr;
  eng::LogCapture logs;
};

TEST_F(DailyStreakManagerTest, ASecondWinTheSameDayChangesOnlyTheLastWinTimeAndTheFlag) {
  streak->streakFreezeInventory->Configure(7, 7, 1, 1);  // the first win awards a freeze
  streak->LogDailyWinStreak(Day(8), true, true);
  EXPECT_EQ(streak->freezesAvailable(), 1);
  EXPECT_TRUE(streak->pendingFreezeAward);
  EXPECT_EQ(streak->refreshes, 1);
  // Set by hand so the second win shows its own effect: it must not raise the award again, and it
  // must lower the prompt flag.
  streak->pendingFreezeAward = false;
  streak->shouldShowDailyStreakNewFeaturePopup = true;
  SetNow(DateTime(2024, 3, 8, 18, 0, 0));
  streak->LogDailyWinStreak(Day(8), true, true);
  EXPECT_EQ(streak->lastWinDate, DateTime(2024, 3, 8, 18, 0, 0));
  EXPECT_FALSE(streak->shouldShowDailyStreakNewFeaturePopup);
  EXPECT_EQ(streak->activityDates.size(), 1u);
  EXPECT_EQ(streak->freezesAvailable(), 1);
  EXPECT_FALSE(streak->pendingFreezeAward);
  EXPECT_EQ(streak->refreshes, 1);
}

TEST_F(DailyStreakManagerTest, AFrozenDayCarriesTheStreakWithoutCounting) {
  SetNow(DateTime(2024, 3, 7, 9, 0, 0));  // Thursday
  Win(streak, {4, 5, 7});
  streak->freezeDates.insert(Manager_ZVM_Daily_Streak::ConvertDateToInt(Day(6)));
  // Wins on the 4th, 5th and 7th count 3; the frozen 6th joins them without adding a fourth.
  EXPECT_EQ(streak->GetCurrentStreak(), 3);
  // Without the freeze the wins held no run longer than two days, so the record of 3 was set by
  // the GetCurrentStreak call just before.
  EXPECT_EQ(streak->highestWinStreak, 3);
  // Before a win today the run up to yesterday counts; a gap yesterday breaks it.
  SetNow(DateTime(2024, 3, 8, 9, 0, 0));
  EXPECT_EQ(streak->GetCurrentStreak(), 3);
  SetNow(DateTime(2024, 3, 9, 9, 0, 0));
  EXPECT_EQ(streak->GetCurrentStreak(), 0);
  EXPECT_EQ(streak->highestWinStreak, 3);
}

// Two freezes meet three missed days, the 5th, 6th and 7th. They go to the oldest two, the 7th
// stays open, and so the streak still reads 0 on the 8th.
TEST_F(DailyStreakManagerTest, FreezesCoverTheMissedDaysOldestFirstUpToYesterday) {
  SetNow(DateTime(2024, 3, 4, 20, 0, 0));
  Win(streak, {3, 4});  // Sunday and Monday
  streak->streakFreezeInventory->freezesAvailable = 2;
  streak->showUiTrackerBadge = true;
  SetNow(DateTime(2024, 3, 8, 9, 0, 0));  // Friday
  EXPECT_TRUE(streak->TryUseAvailableStreakFreezes());
  // Dates are kept as year, month and day digits in one number, so 5 March 2024 is 20240305 and
  // the set sorts by day.
  EXPECT_EQ(streak->freezeDates, (std::set<int32_t>{20240305, 20240306}));
  EXPECT_EQ(streak->freezesAvailable(), 0);
  EXPECT_FALSE(streak->showUiTrackerBadge) << "no freeze left";
  EXPECT_EQ(streak->refreshes, 1);
  EXPECT_EQ(streak->GetCurrentStreak(), 0);
  streak->LogDailyWinStreak(Day(8), false, false);
  EXPECT_EQ(streak->GetCurrentStreak(), 1);
  EXPECT_FALSE(streak->TryUseAvailableStreakFreezes());
}

TEST_F(DailyStreakManagerTest, NothingIsFrozenForToday) {
  SetNow(DateTime(2024, 3, 7, 21, 0, 0));
  Win(streak, {7});
  streak->streakFreezeInventory->freezesAvailable = 2;
  SetNow(DateTime(2024, 3, 8, 23, 59, 0));
  // The 7th was won and the 8th is not over yet, so no day is missed even one minute before
  // midnight.
  EXPECT_FALSE(streak->TryUseAvailableStreakFreezes());
  EXPECT_TRUE(streak->freezeDates.empty());
  EXPECT_EQ(streak->freezesAvailable(), 2);
  // Past midnight the missed Friday is covered, Saturday (today) is not.
  SetNow(DateTime(2024, 3, 9, 0, 1, 0));
  EXPECT_TRUE(streak->TryUseAvailableStreakFreezes());
  EXPECT_EQ(streak->freezeDates, (std::set<int32_t>{20240308}));
  EXPECT_EQ(streak->freezesAvailable(), 1);
}

TEST_F(DailyStreakManagerTest, TheOldestDaysArePrunedAtTheLimit) {
  // Fills 7304 consecutive days straight into the set, without the manager's logging, so the win
  // below is the first chance to prune.
  DateTime day(2000, 1, 1);
  for (int i = 0; i < 7304; ++i, day = day.AddDays(1)) {
    streak->activityDates.insert(Manager_ZVM_Daily_Streak::ConvertDateToInt(day));
  }
  const int32_t oldestKept =
      Manager_ZVM_Daily_Streak::ConvertDateToInt(DateTime(2000, 1, 1).AddDays(730));
  streak->LogDailyWinStreak(Day(8), false, false);
  // The 730 oldest days go: 7304 - 730 = 6574, and the new win makes 6575. The first one kept is
  // the start day plus 730, which is 31 December 2001.
  EXPECT_EQ(streak->activityDates.size(), 6575u);
  EXPECT_EQ(*streak->activityDates.begin(), oldestKept);
  EXPECT_TRUE(streak->IsActivityLogged(Day(8)));
}

TEST_F(DailyStreakManagerTest, AnAlmostPerfectWeekIsAskedOnFridayAfterAWinOrSaturdayBeforeOne) {
  struct Case {
    const char* name;
    DateTime now;
    std::vector<int> wins;
    bool expected;
  };
  // The week of Sunday 3 March 2024.
  const std::vector<Case> cases{
      {"Friday, won today after Sun-Thu", DateTime(2024, 3, 8, 12, 0, 0), {3, 4, 5, 6, 7, 8}, true},
      {"Friday, not won today", DateTime(2024, 3, 8, 12, 0, 0), {3, 4, 5, 6, 7}, false},
      {"Saturday, unwon after Sun-Fri", DateTime(2024, 3, 9, 12, 0, 0), {3, 4, 5, 6, 7, 8}, true},
      {"Saturday, already won", DateTime(2024, 3, 9, 12, 0, 0), {3, 4, 5, 6, 7, 8, 9}, false},
      {"Saturday, Wednesday missing", DateTime(2024, 3, 9, 12, 0, 0), {3, 4, 5, 7, 8}, false},
      {"Thursday", DateTime(2024, 3, 7, 12, 0, 0), {3, 4, 5, 6, 7}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The dates go straight into a cleared set, so the answer depends on them and the clock alone
    // and no win carries over between cases.
    streak->activityDates.clear();
    SetNow(c.now);
    for (int d : c.wins)
      streak->activityDates.insert(Manager_ZVM_Daily_Streak::ConvertDateToInt(Day(d)));
    EXPECT_EQ(streak->IsAlmostPerfectWeek(), c.expected);
  }
  // A frozen Wednesday does not count towards the week.
  SetNow(DateTime(2024, 3, 9, 12, 0, 0));
  streak->activityDates.erase(20240306);
  streak->freezeDates.insert(20240306);
  EXPECT_FALSE(streak->IsAlmostPerfectWeek());
  // Weekdays count from 0 for Sunday to 6 for Saturday, so day 6 of the previous week is Saturday
  // 2 March.
  EXPECT_EQ(streak->GetDateOfCurrentWeekDay(0), Day(3));
  EXPECT_EQ(streak->GetDateOfPreviousWeekDay(6), DateTime(2024, 3, 2));
}

// The awarded streaks join three sources: the unlock at 3, the regular steps from the offset, and
// the bonus steps from the bonus offset. With frequency 7, offset 7 and bonus offset 10 that gives
// 3, then 7, 14, 21, 28, and between them 10, 17, 24. A frequency of 0, or negative offsets, leave
// only the unlock.
TEST_F(DailyStreakManagerTest, TheFreezeScheduleAndBonusDays) {
  struct Case {
    const char* name;
    int frequency;
    int offset;
    int bonusOffset;
    std::vector<int> awarded;  // streaks 1..30 that award a freeze
  };
  const std::vector<Case> cases{
      {"every 7 from 7, unlock at 3, bonus from 14", 7, 7, 14, {3, 7, 14, 21, 28}},
      {"bonus from 10", 7, 7, 10, {3, 7, 10, 14, 17, 21, 24, 28}},
      {"no frequency", 0, 7, 14, {3}},
      {"negative offset", 7, -1, -1, {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The bonus days are worked out from the manager's defaults and the regular days from the
    // inventory, so a case has to set both.
    streak->defaultStreakRewardFrequency = c.frequency;
    streak->defaultBonusFreezeOffset = c.bonusOffset;
    streak->streakFreezeInventory->Configure(c.frequency, c.offset, 3, 1);
    // At the cap no reward is given, so each case starts from an empty stock.
    streak->streakFreezeInventory->freezesAvailable = 0;
    std::vector<int> awarded;
    for (int s = 1; s <= 30; ++s) {
      float amount = 0.0f;
      // Asking only reports the reward and grants nothing; otherwise the stock would reach its cap
      // of 2 and the later streaks would read None.
      if (streak->GetRewardForStreak(s, amount) == Reward::Freeze) {
        EXPECT_EQ(amount, 1.0f);
        EXPECT_TRUE(streak->ShouldShowGiftBoxForStreak(s));
        awarded.push_back(s);
      }
    }
    EXPECT_EQ(awarded, c.awarded);
  }
  streak->streakFreezeInventory->Configure(7, 7, 3, 1);
  EXPECT_EQ(streak->streakFreezeInventory->GetNextAwardStreak(1), 3);
  EXPECT_EQ(streak->streakFreezeInventory->GetNextAwardStreak(4), 7);
  // The next award is strictly later: 7 is itself an award day, yet the answer is 14.
  EXPECT_EQ(streak->streakFreezeInventory->GetNextAwardStreak(7), 14);
  EXPECT_EQ(streak->streakFreezeInventory->GetNextAwardStreak(9), 14);
  streak->defaultStreakRewardFrequency = 7;
  streak->defaultBonusFreezeOffset = 14;
  EXPECT_EQ(streak->GetNextBonusFreezeStreak(2), 14);
  EXPECT_EQ(streak->GetNextBonusFreezeStreak(14), 21);
}

TEST_F(DailyStreakManagerTest, AtTheCapNothingIsAwardedAndNoGiftShows) {
  streak->streakFreezeInventory->freezesAvailable = 2;  // cap 2 x 1
  // One streak of each kind: the unlock, a regular day, and a day that is both regular and bonus.
  for (int s : {3, 7, 14}) {
    SCOPED_TRACE(s);
    float amount = 0.0f;
    EXPECT_EQ(streak->GetRewardForStreak(s, amount), Reward::None);
    EXPECT_FALSE(streak->ShouldShowGiftBoxForStreak(s));
    streak->pendingFreezeAward = false;
    streak->showUiTrackerBadge = false;
    streak->AwardRewardsForStreak(s, true);
    EXPECT_EQ(streak->freezesAvailable(), 2);
    EXPECT_FALSE(streak->pendingFreezeAward);
    EXPECT_FALSE(streak->showUiTrackerBadge);
  }
  EXPECT_EQ(streak->streakFreezeInventory->GetFreezesAvailableDescription(), "2/2");
  streak->streakFreezeInventory->freezesAvailable = 5;
  EXPECT_EQ(streak->streakFreezeInventory->GetMaximumFreezes(), 2);
  EXPECT_EQ(streak->freezesAvailable(), 2) << "clamped";
  // Without an inventory nothing is awarded and the count reads 0.
  streak->streakFreezeInventory = nullptr;
  float amount = 0.0f;
  EXPECT_EQ(streak->GetRewardForStreak(3, amount), Reward::None);
  EXPECT_EQ(streak->freezesAvailable(), 0);
}

TEST_F(DailyStreakManagerTest, RestoreLinksNeverLowerTheStreakAndCheckTheirHash) {
  auto sign = [](const std::string& value) {
    return KVX::KVXUtil::CalcMD5(rt::NStr(value + kSalt));
  };
  Win(streak, {6, 7, 8});
  streak->AttemptRestoreStreakFromUrl("3", sign("3"));
  EXPECT_EQ(streak->activityDates.size(), 3u);
  // An equal streak is not applied either. Had it been, the run would end yesterday and the win on
  // the 8th would be gone.
  EXPECT_TRUE(streak->IsActivityLogged(Day(8))) << "unchanged";

  logs.Clear();
  // The hash belongs to 51, so 50 is refused although it would beat the current 3.
  streak->AttemptRestoreStreakFromUrl("50", sign("51"));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error,
                            "Streak restore hash code does not match. Restore streak = 50"));
  EXPECT_EQ(streak->GetCurrentStreak(), 3);
  // This link and the next carry correct hashes, so it is their values that are refused.
  streak->AttemptRestoreStreakFromUrl("-4", sign("-4"));
  streak->AttemptRestoreStreakFromUrl("ten", sign("ten"));
  EXPECT_EQ(streak->GetCurrentStreak(), 3);

  streak->AttemptRestoreStreakFromUrl("10000", sign("10000"));
  // The 10000 is cut to 7304, the size at which the pruning test starts removing days.
  EXPECT_EQ(streak->GetCurrentStreak(), 7304);
  EXPECT_FALSE(streak->IsActivityLogged(Day(8))) << "the restored run ends yesterday";
  EXPECT_EQ(streak->lastWinDate, DateTime(2024, 3, 7, 10, 0, 0));
  EXPECT_EQ(streak->freezesAvailable(), 2) << "freezes of the new days, up to the cap";

  // Without a salt from the build's settings every link is refused.
  Manager_ZVM_Daily_Streak::SetRestoreMd5Salt(std::nullopt);
  // A new manager has a streak of 0, so a link for 5 would raise it if a salt were set.
  TestStreak* other = Make();
  other->AttemptRestoreStreakFromUrl("5", sign("5"));
  EXPECT_EQ(other->GetCurrentStreak(), 0);
}

// The game shell reaches the streak through its port: the registered manager fills it while
// it lives, a second manager leaves it, and a link that comes after the manager has gone is
// refused with a logged error.
TEST_F(DailyStreakManagerTest, TheRegisteredManagerTakesTheShellsRestoreLinksWhileItLives) {
  using ZVM::Shell::Port_ZVM_Shell_Daily_Streak;
  auto sign = [](const std::string& value) {
    return KVX::KVXUtil::CalcMD5(rt::NStr(value + kSalt));
  };
  ASSERT_EQ(Port_ZVM_Shell_Daily_Streak::installed(),
            static_cast<Port_ZVM_Shell_Daily_Streak*>(streak));
  // The second manager must neither take over the port when made nor empty it when destroyed.
  TestStreak* second = Make();
  EXPECT_EQ(Port_ZVM_Shell_Daily_Streak::installed(),
            static_cast<Port_ZVM_Shell_Daily_Streak*>(streak));
  eng::DestroyImmediate(second->GetSceneObject());
  ASSERT_EQ(Port_ZVM_Shell_Daily_Streak::installed(),
            static_cast<Port_ZVM_Shell_Daily_Streak*>(streak));

  EXPECT_TRUE(Port_ZVM_Shell_Daily_Streak::FeatureAvailable());
  Win(streak, {6, 7, 8});
  EXPECT_TRUE(Port_ZVM_Shell_Daily_Streak::RestoreStreakFromUrl("10", sign("10")));
  EXPECT_EQ(streak->GetCurrentStreak(), 10);

  logs.Clear();
  eng::DestroyImmediate(streak->GetSceneObject());
  streak = nullptr;
  EXPECT_EQ(Port_ZVM_Shell_Daily_Streak::installed(), nullptr);
  EXPECT_FALSE(Port_ZVM_Shell_Daily_Streak::FeatureAvailable());
  EXPECT_FALSE(Port_ZVM_Shell_Daily_Streak::RestoreStreakFromUrl("12", sign("12")));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error,
                            "A daily streak restore link came with no daily streak to take it"));
}

// The progression bar and the results screen reach the streak through the same port: the bar's
// badge shows while the streak asks for it and no freeze award is pending, and each tracker is
// filled with its own handling of the earned look.
TEST_F(DailyStreakManagerTest, TheShellsPortShowsTheBadgeAndFillsTheBarAndResultsTrackers) {
  using ZVM::Shell::Port_ZVM_Shell_Daily_Streak;
  Port_ZVM_Shell_Daily_Streak* port = Port_ZVM_Shell_Daily_Streak::installed();
  ASSERT_EQ(port, static_cast<Port_ZVM_Shell_Daily_Streak*>(streak));
  struct Case {
    bool asked, freezePending, shows;
  };
  for (const Case& c :
       {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
    streak->showUiTrackerBadge = c.asked;
    streak->pendingFreezeAward = c.freezePending;
    EXPECT_EQ(port->ShouldShowTrackerBadge(), c.shows) << c.asked << c.freezePending;
  }

  for (const bool bar : {true, false}) {
    SCOPED_TRACE(bar ? "bar" : "results");
    eng::SceneObject* trackerObject = eng::SceneObject::Create("Tracker");
    // Added before the port is called, because the port is given only the scene object and has to
    // find the tracker on it.
    auto* tracker = trackerObject->AddComponent<ZVM::Goals::Tracker_ZVM_Daily_Streak_UI>();
    if (bar) {
      port->ConfigureBarTracker(trackerObject);
    } else {
      port->ConfigureResultsTracker(trackerObject);
    }
    EXPECT_TRUE(tracker->configured);
    EXPECT_EQ(tracker->handlesEarnedStates, bar);
    eng::DestroyImmediate(trackerObject);
  }
}

TEST_F(DailyStreakManagerTest, TheSavedKeysRoundTripAndBadPiecesAreSkipped) {
  Win(streak, {6, 7});
  streak->freezeDates = {20240305};
  // Higher than the two wins could give, so a loaded 9 must come from the saved key and not from a
  // recount.
  streak->highestWinStreak = 9;
  streak->seenFreezePrompt = true;
  streak->showUiTrackerBadge = true;
  streak->shouldShowDailyStreakNewFeaturePopup = false;
  streak->lastDayAttemptedShowStreakHubStartup = DateTime(2024, 3, 8, 7, 0, 0);
  streak->streakFreezeInventory->freezesAvailable = 2;
  KVX::KVXDictionaryStorage saved;
  streak->SaveMyData(&saved);
  EXPECT_EQ(saved.GetString("dailyWinStreakWeekData").Value(), "20240306,20240307");
  EXPECT_EQ(saved.GetString("dailyWinStreakFreezeWeekData").Value(), "20240305");
  EXPECT_EQ(saved.GetInt("StreakFreezeFreezesAvailable"), 2);
  // Despite its name the key stores the flag that the prompt is still due: false means it need not
  // show. The default of true tells a stored false from a missing key.
  EXPECT_FALSE(saved.GetBool("SeenDailyStreakNewFeaturePopup", true));
  TestStreak* loaded = Make();
  loaded->LoadMyData(&saved);
  EXPECT_EQ(loaded->activityDates, streak->activityDates);
  EXPECT_EQ(loaded->freezeDates, streak->freezeDates);
  EXPECT_EQ(loaded->lastWinDate, streak->lastWinDate);
  EXPECT_EQ(loaded->highestWinStreak, 9);
  EXPECT_TRUE(loaded->seenFreezePrompt);
  EXPECT_TRUE(loaded->showUiTrackerBadge);
  EXPECT_FALSE(loaded->shouldShowDailyStreakNewFeaturePopup);
  EXPECT_EQ(loaded->lastDayAttemptedShowStreakHubStartup, DateTime(2024, 3, 8, 7, 0, 0));
  EXPECT_EQ(loaded->freezesAvailable(), 2);

  KVX::KVXDictionaryStorage odd;
  // The empty piece, the x, the spaced 5 and the number too large for 32 bits are dropped; a
  // leading plus sign is accepted.
  odd.SetString("dailyWinStreakWeekData", "20240301,,x,20240302, 5,99999999999,+20240303");
  TestStreak* fresh = Make();
  fresh->LoadMyData(&odd);
  EXPECT_EQ(fresh->activityDates, (std::set<int32_t>{20240301, 20240302, 20240303}));
  EXPECT_TRUE(fresh->freezeDates.empty());
  EXPECT_TRUE(fresh->shouldShowDailyStreakNewFeaturePopup) << "a missing key is still due";
}

TEST_F(DailyStreakManagerTest,
       TheFirstUpdateSpendsFreezesAndAFreshInstallNeverSeesTheNewFeaturePrompt) {
  KVX::KVXAppSessionInfo::isFreshInstall = true;
  SetNow(DateTime(2024, 3, 5, 20, 0, 0));
  Win(streak, {5});
  streak->streakFreezeInventory->freezesAvailable = 1;
  streak->shouldShowDailyStreakNewFeaturePopup = true;
  SetNow(DateTime(2024, 3, 7, 9, 0, 0));
  // Does two things here: on a fresh install it lowers the raised prompt flag, and it spends the
  // one freeze on the missed 6th.
  streak->DoFirstUpdate();
  EXPECT_FALSE(streak->shouldShowDailyStreakNewFeaturePopup);
  EXPECT_TRUE(streak->IsDateFrozen(Day(6)));
  EXPECT_TRUE(streak->IsFeatureEnabled());
  EXPECT_EQ(streak->streakFreezeInventory->maxFreezes, 2);
  EXPECT_TRUE(streak->ShouldShowStreakHubStartup()) << "yesterday was frozen";
  // The hub was asked for earlier the same day, so it is not due again, even with yesterday
  // frozen.
  streak->lastDayAttemptedShowStreakHubStartup = DateTime(2024, 3, 7, 8, 0, 0);
  EXPECT_FALSE(streak->ShouldShowStreakHubStartup());
  KVX::KVXAppSessionInfo::isFreshInstall = false;
  TestStreak* disabled = Make();
  disabled->defaultDailyStreakEnabled = false;
  disabled->DoFirstUpdate();
  EXPECT_FALSE(Manager_ZVM_Daily_Streak::IsFeatureAvailable() &&
               disabled == Manager_ZVM_Daily_Streak::instance().Get());
  EXPECT_FALSE(disabled->IsFeatureEnabled());
}

TEST_F(DailyStreakManagerTest, TheFreezeCheckTicksEveryTwoSecondsAndSpendsOnTheFirstTickOfANewDay) {
  SetNow(DateTime(2024, 3, 6, 20, 0, 0));
  Win(streak, {6});
  streak->streakFreezeInventory->freezesAvailable = 2;
  streak->DoFirstUpdate();
  const int refreshes = streak->refreshes;
  SetNow(DateTime(2024, 3, 7, 23, 59, 59));
  streak->DoUpdate({1.0f, 1.0f});
  // Together with the step before this makes 1.0 + 1.5 = 2.5 seconds, past the two-second mark.
  streak->DoUpdate({1.5f, 1.5f});  // the first tick of the 7th
  // The check ran on the 7th, which is today and so not frozen.
  EXPECT_TRUE(streak->freezeDates.empty());
  SetNow(DateTime(2024, 3, 8, 0, 0, 30));
  streak->DoUpdate({1.0f, 1.0f});
  EXPECT_TRUE(streak->freezeDates.empty()) << "no tick before two seconds";
  streak->DoUpdate({1.5f, 1.5f});
  EXPECT_EQ(streak->freezeDates, (std::set<int32_t>{20240307}));
  EXPECT_EQ(streak->refreshes, refreshes + 1);
  // The tick that finds a new day also records the start-up hub as asked for, which keeps
  // ShouldShowStreakHubStartup from answering true again that day.
  EXPECT_EQ(streak->lastDayAttemptedShowStreakHubStartup, DateTime(2024, 3, 8, 0, 0, 30));
  // Later ticks the same day do nothing, even with a freeze left and a day to cover.
  streak->freezeDates.clear();
  // A step of 2.5 seconds is enough for a tick by itself; the day has already been checked, so the
  // uncovered 7th stays open.
  streak->DoUpdate({2.5f, 2.5f});
  EXPECT_TRUE(streak->freezeDates.empty());
}

// Destroys the manager from inside its refresh on two paths: a logged win, and a freeze spent by
// the periodic check. Neither path may touch the object once the refresh has returned.
TEST_F(DailyStreakManagerTest, AManagerDestroyedByItsOwnRefreshStopsCleanly) {
  const eng::ObjPtr<TestStreak> alive(streak);
  streak->destroyOnRefresh = true;
  streak->LogDailyWinStreak(Day(8), true, true);
  EXPECT_FALSE(alive);
  TestStreak* other = Make();
  const eng::ObjPtr<TestStreak> second(other);
  SetNow(DateTime(2024, 3, 5, 20, 0, 0));
  other->LogDailyWinStreak(Day(5), false, false);
  other->streakFreezeInventory->freezesAvailable = 1;
  other->destroyOnRefresh = true;
  // The 6th is missed and one freeze is left, so the 2.5 second tick spends it and reaches the
  // refresh.
  SetNow(DateTime(2024, 3, 7, 9, 0, 0));
  other->DoUpdate({2.5f, 2.5f});
  EXPECT_FALSE(second);
}

}  // namespace daily_streak_manager_test
