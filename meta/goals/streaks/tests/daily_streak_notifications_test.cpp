// The streak's week of local notifications through the notification manager with the
// in-process service: which day gets which message for a living, frozen or broken streak, the
// fire times around 19:00, the notification's channel and icons, the rotating generic message
// across refreshes of one day, the saved prompt state and the streak prompt's rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_zone_provider.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "framework/services/kvx_notification_manager.h"
#include "meta/goals/streaks/data_zvm_daily_streak_notification.h"
#include "meta/goals/streaks/manager_zvm_daily_streak.h"
#include "testing/frame_driver.h"

namespace daily_streak_notifications_test {

using namespace ZVM::DailyStreak;
using rt::DateTime;
using ZVM::Goals::Manager_ZVM_Daily_Streak;

// Carries an explicit name and request code, so a test can tell from a scheduled entry exactly
// which message object was picked.
class Message : public Object_ZVM_Daily_Streak_Notification {
 public:
  Message(std::string argName, int32_t argCode) : code(argCode) { name = std::move(argName); }
  int32_t GetRequestCodeInt() override { return code; }
  // The offset keeps the two ids of one message apart: generic0 has request code 1 and tracking id
  // 1001.
  int32_t GetTrackingCodeId() override { return code + 1000; }
  int32_t code;
};

// Answers the manager's questions about the game with fixed values, so no game has to run. The one
// answer a test changes is won, which starts as true.
class NotifyingStreak : public Manager_ZVM_Daily_Streak {
 public:
  bool IsGameInProgress() override { return false; }
  bool HasGameBeenWon() override { return won; }
  bool IsDoingWinningSequence() override { return false; }
  bool IsGameBeingReplayed() override { return false; }
  void SetLastKnownEntryPoint(const std::string& argEntryPoint) override {
    lastKnownEntryPoint = argEntryPoint;
  }
  std::vector<int32_t> GetNotificationRequestCodes() override {
    std::vector<int32_t> codes;
    // The range has to cover every code MakeData hands out, 1 to 14, and the code 3 that the
    // cancelling test schedules by hand. Adding more than 26 further messages would need a larger
    // limit.
    for (int32_t i = 1; i <= 40; ++i) codes.push_back(i);
    return codes;
  }
  std::shared_ptr<KVX::KVXNotification> ScheduleIconBadgingNotification(const DateTime&) override {
    return nullptr;
  }
  bool won = true;
};

class DailyStreakNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The zone is set before the clock because SetNow stores local ticks as UTC ticks, and the two
    // agree only at a zero offset.
    rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc());
    SetNow(DateTime(2024, 3, 6, 18, 0, 0));  // a Wednesday
    notifications =
        eng::SceneObject::Create("Notifications")->AddComponent<KVX::KVXNotificationManager>();
    notifications->localNotificationService = service;
    service->systemEnabled = true;
    streak = eng::SceneObject::Create("Streak")->AddComponent<NotifyingStreak>();
    streak->streakFreezeInventory->Configure(7, 7, 3, 4);  // room for 8
    streak->_notificationData = MakeData();
    // A fixed seed makes any random draw by the streak repeat from run to run.
    streak->random().seed(7);
  }
  // The clock is static, so a fixed time left in place would carry over into whatever test runs
  // next.
  void TearDown() override { rt::DateTime::SetClock(nullptr); }
  static void SetNow(const DateTime& local) {
    // Relabels the ticks as UTC without converting them, which is why the fixture pins the local
    // zone to UTC.
    rt::DateTime::SetFixedNow(DateTime(local.Ticks(), rt::DateTimeKind::Utc));
  }

  std::shared_ptr<Data_ZVM_Daily_Streak_Notification> MakeData() {
    auto data = std::make_shared<Data_ZVM_Daily_Streak_Notification>();
    // The counter runs on across the groups, so no two messages share a request code: generic gets
    // 1 to 3, freeze 4 and 5, freezesEmpty 6, oneDayAfter 7, daysAfter 8 to 12, seven 13 and
    // longest 14.
    int32_t code = 1;
    auto group = [&](GroupId id, const std::string& prefix, int count) {
      auto made = std::make_shared<Group_ZVM_Daily_Streak_Notification>();
      made->groupId = id;
      for (int i = 0; i < count; ++i) {
        auto message = std::make_shared<Message>(prefix + std::to_string(i), code++);
        message->notificationTextureType =
            DailyStreakNotificationTextureType::SilverBadgeWithNumber;
        made->notificationsObjects.push_back(message);
      }
      data->notificationData.push_back(made);
    };
    // The sizes matter to the tests: several generic messages show the rotation between days, and
    // two freeze messages show the wrap back to the first. Reordering these calls shifts the
    // codes, and one test expects generic0 to have code 1.
    group(GroupId::GenericNextDay, "generic", 3);
    group(GroupId::StreakFreezesRemaining, "freeze", 2);
    group(GroupId::StreakFreezesEmpty, "freezesEmpty", 1);
    group(GroupId::OneDayAfterLosingStreak, "oneDayAfter", 1);
    group(GroupId::DaysAfterLosingStreak, "daysAfter", 5);
    group(GroupId::Milestone_7, "seven", 1);
    group(GroupId::MilestoneLongestStreak, "longest", 1);
    return data;
  }
  // Logs a win for each given day of March 2024 with the clock at noon of that day, then puts the
  // clock back to where it was. Days are passed in ascending order, so the manager sees them as
  // they would happen.
  void Win(std::initializer_list<int> days) {
    const DateTime now = KVX::KVXDateTime::Now();
    for (int d : days) {
      SetNow(DateTime(2024, 3, d, 12, 0, 0));
      streak->LogDailyWinStreak(DateTime(2024, 3, d), false, false);
    }
    SetNow(now);
  }
  struct Scheduled {
    std::string name;
    DateTime fire;
  };
  std::vector<Scheduled> Week() const {
    std::vector<Scheduled> week;
    for (const auto& n : service->scheduled) {
      // Reads the message name back from the user info. at() throws when the key is absent, so an
      // entry scheduled without its name fails the test instead of comparing as empty.
      week.push_back(
          {n.userInfo.at(Object_ZVM_Daily_Streak_Notification::NOTIFICATION_OBJECT_NAME_KEY),
           n.fireDate});
    }
    return week;
  }
  static DateTime At19(int day) { return DateTime(2024, 3, day, 19, 0, 0); }
  // The size check returns early from this helper, so the loop can't index past the shorter list.
  // The trace adds the failing index to the message.
  static void Expect(const std::vector<Scheduled>& week, const std::vector<Scheduled>& expected) {
    ASSERT_EQ(week.size(), expected.size());
    for (std::size_t i = 0; i < week.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(week[i].name, expected[i].name);
      EXPECT_EQ(week[i].fire, expected[i].fire);
    }
  }

  testing_support::FrameDriver driver;
  std::shared_ptr<KVX::KVXScriptedNotificationService> service =
      std::make_shared<KVX::KVXScriptedNotificationService>();
  // Both pointers are owned by their scene objects, and the fixture never deletes them.
  KVX::KVXNotificationManager* notifications = nullptr;
  NotifyingStreak* streak = nullptr;
};

TEST_F(DailyStreakNotificationsTest, WithoutAWinEverNothingIsScheduledAndOldOnesAreCancelled) {
  // Code 3 is among those the streak reports as its own, and the fire time is three days ahead, so
  // the entry can only vanish because the refresh removes it.
  notifications->ScheduleLocalNotification(std::make_shared<KVX::KVXNotification>(
      3, -1, "ComeBackNotificationChannelID", "t", "b", At19(9), "i", "", "", 1,
      KVX::KVXNotification::RepeatInterval::NoRepeat, std::map<std::string, std::string>{}));
  ASSERT_EQ(service->scheduled.size(), 1u);
  streak->RefreshNotifications();
  EXPECT_TRUE(service->scheduled.empty());
}

TEST_F(DailyStreakNotificationsTest, ALivingUnwonStreakWithTwoFreezesFillsTheWeek) {
  Win({4, 5});  // Monday and Tuesday
  streak->streakFreezeInventory->freezesAvailable = 2;
  streak->RefreshNotifications();
  // The clock stands at 18:00 on the 6th, so that day's 19:00 is still to come. With two freezes
  // the 7th gets a freeze message, the 8th the one for an empty inventory and the 9th the first
  // one about a lost streak. The later messages then start at index 2, not 0.
  Expect(Week(), {{"generic0", At19(6)},
                  {"freeze0", At19(7)},
                  {"freezesEmpty0", At19(8)},
                  {"oneDayAfter0", At19(9)},
                  {"daysAfter2", At19(10)},
                  {"daysAfter3", At19(11)}});
  const KVX::KVXNotification& first = service->scheduled.front();
  EXPECT_EQ(first.notificationChannelID, "ComeBackNotificationChannelID");
  EXPECT_EQ(first.iconName, "Default_ic_stat_onesignal");
  EXPECT_EQ(first.requestCode, 1);
  EXPECT_EQ(first.badgeCount, 1);
  EXPECT_EQ(first.interval, KVX::KVXNotification::RepeatInterval::NoRepeat);

  // After 19:00 the first day is left out.
  SetNow(DateTime(2024, 3, 6, 20, 0, 0));
  // The exact size of five also proves that the entries of the first refresh are replaced and not
  // added to.
  streak->RefreshNotifications();
  Expect(Week(), {{"freeze0", At19(7)},
                  {"freezesEmpty0", At19(8)},
                  {"oneDayAfter0", At19(9)},
                  {"daysAfter2", At19(10)},
                  {"daysAfter3", At19(11)}});
}

TEST_F(DailyStreakNotificationsTest, SevenFreezesReachTheEighthDay) {
  Win({4, 5});
  streak->streakFreezeInventory->freezesAvailable = 7;
  // Built, not scheduled: the freeze messages repeat and a request code in use is replaced.
  const auto list = streak->GetLocalNotificationsToSchedule();
  ASSERT_EQ(list.size(), 8u);
  // Seven freezes carry the list from the 6th to the 13th, one entry a day, which gives the eight
  // entries.
  EXPECT_EQ(list.back()->fireDate, At19(13));
  const auto name = [&](std::size_t i) {
    return list[i]->userInfo.at(Object_ZVM_Daily_Streak_Notification::NOTIFICATION_OBJECT_NAME_KEY);
  };
  EXPECT_EQ(name(1), "freeze0");
  EXPECT_EQ(name(2), "freeze1");
  // Only two freeze messages exist, so the third freeze day starts again at the first one.
  EXPECT_EQ(name(3), "freeze0");
  EXPECT_EQ(name(7), "freezesEmpty0");
}

TEST_F(DailyStreakNotificationsTest, ABrokenStreakStartsTwoDaysOnWithTheFirstDaysAfterMessage) {
  // Win restores 18:00 on the 6th, so the morning time has to be set after it.
  Win({3});  // Sunday; Monday and Tuesday missed
  SetNow(DateTime(2024, 3, 6, 10, 0, 0));
  streak->RefreshNotifications();
  const auto week = Week();
  // Stops here on an empty list, since front() on an empty vector is undefined.
  ASSERT_FALSE(week.empty());
  EXPECT_EQ(week.front().name, "daysAfter0");
  EXPECT_EQ(week.front().fire, At19(8));
}

TEST_F(DailyStreakNotificationsTest, ASecondRefreshTheSameDayKeepsTheGenericMessage) {
  Win({4, 5});
  streak->RefreshNotifications();
  EXPECT_EQ(Week().front().name, "generic0");
  // The index names the message to use next, so it reads 1 while generic0 is the one scheduled.
  // The second refresh must leave it alone, or reopening the game would use up messages within one
  // day.
  EXPECT_EQ(streak->nextGenericDailyStreakNotificationIndex, 1);
  streak->RefreshNotifications();
  EXPECT_EQ(Week().front().name, "generic0");
  EXPECT_EQ(streak->nextGenericDailyStreakNotificationIndex, 1);
  // The next day moves on.
  SetNow(DateTime(2024, 3, 7, 9, 0, 0));
  // The win for the 6th joins those of the 4th and 5th, so the streak is still alive on the 7th
  // and a generic message is due again.
  streak->LogDailyWinStreak(DateTime(2024, 3, 6), false, false);
  streak->RefreshNotifications();
  EXPECT_EQ(Week().front().name, "generic1");
  EXPECT_EQ(Week().front().fire, At19(7));
  EXPECT_EQ(streak->nextGenericDailyStreakNotificationIndex, 2);
}

TEST_F(DailyStreakNotificationsTest, MilestonesPickTheirGroups) {
  Win({1, 2, 3, 4, 5, 6});  // six days: tomorrow would be the seventh
  SetNow(DateTime(2024, 3, 7, 9, 0, 0));
  streak->RefreshNotifications();
  // Generic and longest-streak messages are also on offer in the fixture, and the seven-day group
  // has to be chosen over them.
  EXPECT_EQ(Week().front().name, "seven0");
}

TEST_F(DailyStreakNotificationsTest, ThePromptStateIsSavedAndAStreakPromptSkipsTheDayAfterAnother) {
  auto config = std::make_shared<Data_ZVM_Streak_Pop_Up_Config>();
  config->streakCount = 1;
  streak->dailyStreakPopupConfig = {config};
  KVX::KVXDictionaryStorage none;
  streak->LoadMyData(&none);
  EXPECT_EQ(streak->lastPopupStreakShown, 0);
  EXPECT_FALSE(streak->PassesStreakNotificationRules(1)) << "1 is the day after streak 0";
  // The streak holds the same config object through a shared pointer, so this changes its rule
  // without assigning the list again.
  config->streakCount = 3;
  EXPECT_TRUE(streak->PassesStreakNotificationRules(3));
  // 2 is not the day after 0, so it is refused only because the config asks for 3.
  EXPECT_FALSE(streak->PassesStreakNotificationRules(2));
  // 3 passed a moment ago, so the refusal below comes from the seen list alone.
  streak->seenStreakPopUps = {3, 9};
  EXPECT_FALSE(streak->PassesStreakNotificationRules(3));
  streak->seenGenericDailyStreakNotification = true;
  streak->lastPopupStreakShown = 9;
  streak->nextGenericDailyStreakNotificationIndex = 2;
  KVX::KVXDictionaryStorage saved;
  streak->SaveMyData(&saved);
  EXPECT_EQ(saved.GetString("seenStreakNotificationPopUps").Value(), "3,9");
  // A second component shares nothing with the first but the storage. The values saved differ from
  // those of a fresh load, so a field that was skipped would show.
  auto* loaded = eng::SceneObject::Create("Loaded")->AddComponent<NotifyingStreak>();
  loaded->LoadMyData(&saved);
  EXPECT_EQ(loaded->seenStreakPopUps, (std::vector<int32_t>{3, 9}));
  EXPECT_TRUE(loaded->seenGenericDailyStreakNotification);
  EXPECT_EQ(loaded->lastPopupStreakShown, 9);
  EXPECT_EQ(loaded->nextGenericDailyStreakNotificationIndex, 2);
  // The generic prompt asks for a won game and shows once.
  streak->seenGenericDailyStreakNotification = false;
  streak->won = false;
  EXPECT_FALSE(streak->PassesGenericStreakNotificationRules());
  streak->won = true;
  EXPECT_TRUE(streak->PassesGenericStreakNotificationRules());
  // With the channel allowed nothing is asked.
  EXPECT_FALSE(streak->AttemptToShowDailyStreakNotification());
}

TEST_F(DailyStreakNotificationsTest, EnablingAsksOrOpensTheSettingsAndAGoneManagerIsSafe) {
  // Without a win a refresh schedules nothing, and the check after the granted permission would
  // fail.
  Win({4, 5});
  service->disabledChannels = {"ComeBackNotificationChannelID"};
  streak->OnNotificationPopupEnabledPressed(2, false, nullptr);
  EXPECT_EQ(service->settingsPageOpenings, 1) << "the channel is off: its settings";
  EXPECT_EQ(service->permissionRequests, 0);
  service->disabledChannels.clear();
  service->systemEnabled = false;
  // Holds the reply back until Answer() is called, which lets the test act between the request and
  // its answer.
  service->answerLater = true;
  streak->OnNotificationPopupEnabledPressed(2, false, nullptr);
  EXPECT_EQ(service->permissionRequests, 1);
  ASSERT_TRUE(service->Answer());
  EXPECT_FALSE(service->scheduled.empty()) << "allowed: the week is scheduled";
  // The answer arrives after the manager is gone.
  streak->OnNotificationPopupEnabledPressed(2, false, nullptr);
  const eng::ObjPtr<NotifyingStreak> alive(streak);
  // The raw streak pointer dangles from here on. Only the handle taken beforehand may still be
  // asked, and the pending answer must run without reaching the destroyed manager.
  eng::DestroyImmediate(streak->GetSceneObject());
  EXPECT_TRUE(service->Answer());
  EXPECT_FALSE(alive);
}

}  // namespace daily_streak_notifications_test
