// The daily challenge's reminders through the notification manager with the in-process
// notification service, and crown restore links signed with the test's own salt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_zone_provider.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "framework/services/kvx_notification_manager.h"
#include "framework/services/kvx_server_time_manager.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "meta/goals/daily_challenge/manager_zvm_daily_challenge.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace daily_challenge_reminders_test {

using namespace ZVM::DailyChallenge;
using Status = ZVMDailyChallengeDayStatus;
using rt::DateTime;
using Manager = Manager_ZVM_Daily_Challenge;

// Twenty lowercase hex characters, the form that the build-settings loader accepts further down.
constexpr const char* kSalt = "0123456789abcdef0123";

// The request codes are a public member here, so a test can change how many there are and compare
// each scheduled reminder with its code.
class ReminderManager : public Manager_ZVM_Daily_Challenge {
 public:
  std::vector<int32_t> GetNotificationRequestCodes() override { return codes; }
  std::string GetLargeNotificationIcon() override { return "dc_large_icon"; }
  void PlayDailyChallengeGame(const DateTime&) override {}
  void DealNextBestDailyChallengeGame() override {}
  bool IsDailyChallengeInProgress(const DateTime&) override { return false; }
  std::vector<int32_t> codes{7001, 7002, 7003, 7004, 7005};
};

std::string Text(const char* key) {
  return KVX::Localization::KVXLocalization::GetTranslatedValue(
      KVX::Localization::LocKeyFromName(key));
}

class DailyChallengeRemindersTest : public localization_test_support::LocalizationRun {
 protected:
  void SetUp() override {
    LocalizationRun::SetUp();
    rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc());
    SetNow(DateTime(2024, 5, 1, 9, 0, 0));
    clock = eng::SceneObject::Create("ServerTime")->AddComponent<KVX::KVXServerTimeManager>();
    notifications =
        eng::SceneObject::Create("Notifications")->AddComponent<KVX::KVXNotificationManager>();
    // Init, a few lines down, registers the channel with this service, so the assignment has to
    // come first.
    notifications->localNotificationService = service;
    service->systemEnabled = true;
    manager = eng::SceneObject::Create("DailyChallenge")->AddComponent<ReminderManager>();
    manager->Init(clock);
    // The salt is static and shared by all managers. Setting it after Init means it wins over
    // anything Init may have read from the package.
    Manager::SetCrownRestoreSalt(std::string(kSalt));
  }
  void TearDown() override {
    // Clears the static salt so that a later test starts without one.
    Manager::SetCrownRestoreSalt(std::nullopt);
    rt::DateTime::SetClock(nullptr);
  }
  static void SetNow(const DateTime& local) {
    rt::DateTime::SetFixedNow(DateTime(local.Ticks(), rt::DateTimeKind::Utc));
  }
  // Keeps the service's own order, so comparing the result checks the sequence of the reminders as
  // well as their dates.
  std::vector<DateTime> FireDates() const {
    std::vector<DateTime> dates;
    for (const auto& n : service->scheduled) dates.push_back(n.fireDate);
    return dates;
  }
  // Packs two dates into 64 bits: first year from bit 48, month from 40, day from 32, then second
  // year from 16, month from 8 and day from 0. 1 June to 3 July 2014 gives 0x07DE060107DE0703,
  // returned in decimal. The casts come before the shifts because an int is too narrow for them.
  // Nothing is checked, so month 13 can be packed too.
  static std::string Packed(int y1, int m1, int d1, int y2, int m2, int d2) {
    const int64_t value = (static_cast<int64_t>(y1) << 48) | (static_cast<int64_t>(m1) << 40) |
                          (static_cast<int64_t>(d1) << 32) | (static_cast<int64_t>(y2) << 16) |
                          (static_cast<int64_t>(m2) << 8) | d2;
    return std::to_string(value);
  }
  // The digest covers the code followed by the salt, in that order. Passing another salt gives a
  // well-formed hash that must be refused.
  static std::string Sign(const std::string& code, const std::string& salt = kSalt) {
    return KVX::KVXUtil::CalcMD5(code + salt);
  }

  testing_support::FrameDriver driver;
  std::shared_ptr<KVX::KVXScriptedNotificationService> service =
      std::make_shared<KVX::KVXScriptedNotificationService>();
  KVX::KVXServerTimeManager* clock = nullptr;
  KVX::KVXNotificationManager* notifications = nullptr;
  ReminderManager* manager = nullptr;
  eng::LogCapture logs;
};

TEST_F(DailyChallengeRemindersTest, InitRegistersTheReminderChannel) {
  // Reminders are still off at this point. Init in SetUp is enough to create the channel.
  const auto channel = service->Channel("DailyNotificationChannelID");
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->channelName(), Text("ZVM_DAILY_CHALLENGE_NOTIFICATION_TITLE"));
  EXPECT_EQ(channel->channelDescription(), Text("ZVM_DAILY_CHALLENGE_NOTIFICATION_BODY"));
  EXPECT_EQ(channel->channelImportance(), 2);
  EXPECT_EQ(channel->channelRequestCodes(), manager->codes);
}

TEST_F(DailyChallengeRemindersTest,
       FiveRemindersCountFromTheDayTheyWereSwitchedOnOrTheCalendarOpened) {
  std::vector<bool> answers;
  std::vector<std::string> sources;
  manager->onEnabledLocalNotifications +=
      rt::Delegate<void(std::string)>([&](std::string s) { sources.push_back(s); });
  // The scripted service answers during this call, so both the callback and the event have run by
  // the time the next line checks them.
  manager->EnableNotifications([&](bool allowed) { answers.push_back(allowed); }, "Settings", true);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(sources, std::vector<std::string>{"Settings"});
  // The reminders fall 1, 2, 3, 7 and 30 days after the starting day, at 20:00. From 1 May the
  // last one lands on 31 May.
  EXPECT_EQ(FireDates(),
            (std::vector<DateTime>{DateTime(2024, 5, 2, 20, 0, 0), DateTime(2024, 5, 3, 20, 0, 0),
                                   DateTime(2024, 5, 4, 20, 0, 0), DateTime(2024, 5, 8, 20, 0, 0),
                                   DateTime(2024, 5, 31, 20, 0, 0)}));
  for (std::size_t i = 0; i < service->scheduled.size(); ++i) {
    const KVX::KVXNotification& n = service->scheduled[i];
    // Codes and reminders pair up by position, so the first code belongs to the next day's
    // reminder and the fifth to the one 30 days out.
    EXPECT_EQ(n.requestCode, manager->codes[i]);
    EXPECT_EQ(n.notificationChannelID, "DailyNotificationChannelID");
    EXPECT_EQ(n.title, Text("ZVM_DAILY_CHALLENGE_NOTIFICATION_TITLE"));
    EXPECT_EQ(n.body, Text("ZVM_DAILY_CHALLENGE_NOTIFICATION_BODY"));
    EXPECT_EQ(n.actionTitle, Text("ZVM_DAILY_CHALLENGE_NOTIFICATION_ACTION"));
    EXPECT_EQ(n.iconName, "Default_ic_stat_onesignal");
    EXPECT_EQ(n.largeIconName, "dc_large_icon");
    EXPECT_EQ(n.userInfo.at("isDailyChallengeReminder"), "true");
  }
  // Only the calendar day counts: 13:00 matches the reminder booked for 20:00 on 3 May, while 5
  // May lies in the gap between the third and fourth reminders.
  EXPECT_TRUE(manager->IsNotificationScheduledForDate(DateTime(2024, 5, 3, 13, 0, 0)));
  EXPECT_FALSE(manager->IsNotificationScheduledForDate(DateTime(2024, 5, 5)));

  SetNow(DateTime(2024, 5, 3, 8, 0, 0));
  // Opening the calendar replaces the whole schedule instead of adding to it. The same offsets now
  // count from 3 May, so five reminders remain and the last falls on 2 June.
  manager->OnUIShown();
  EXPECT_EQ(FireDates(),
            (std::vector<DateTime>{DateTime(2024, 5, 4, 20, 0, 0), DateTime(2024, 5, 5, 20, 0, 0),
                                   DateTime(2024, 5, 6, 20, 0, 0), DateTime(2024, 5, 10, 20, 0, 0),
                                   DateTime(2024, 6, 2, 20, 0, 0)}));
  manager->DisableNotifications();
  EXPECT_TRUE(service->scheduled.empty());
  // 4 May was a reminder day until the line above, so this shows that switching off also empties
  // the lookup by date.
  EXPECT_FALSE(manager->IsNotificationScheduledForDate(DateTime(2024, 5, 4)));
}

TEST_F(DailyChallengeRemindersTest, ARefusedPermissionLeavesRemindersOff) {
  service->permissionAnswer = false;
  service->systemEnabled = false;
  std::vector<bool> answers;
  int enabledEvents = 0;
  manager->onEnabledLocalNotifications +=
      rt::Delegate<void(std::string)>([&](std::string) { ++enabledEvents; });
  manager->EnableNotifications([&](bool allowed) { answers.push_back(allowed); }, "Prompt", true);
  // A refusal still reaches the callback, as false, but it neither sets the flag, raises the event
  // nor schedules anything.
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(manager->notificationsEnabled);
  EXPECT_EQ(enabledEvents, 0);
  EXPECT_TRUE(service->scheduled.empty());
  // Without asking, notifications count as allowed; an empty source raises nothing.
  manager->EnableNotifications(nullptr, "", false);
  EXPECT_TRUE(manager->notificationsEnabled);
  EXPECT_EQ(enabledEvents, 0);
  // The five are booked although systemEnabled is still false, since the last argument skipped the
  // question.
  EXPECT_EQ(service->scheduled.size(), 5u);
}

TEST_F(DailyChallengeRemindersTest, NotificationsTurnedOffInTheSystemSwitchRemindersOffOnResume) {
  manager->EnableNotifications(nullptr, "Settings", true);
  ASSERT_EQ(service->scheduled.size(), 5u);
  int disabled = 0;
  manager->onNotificationsDisabledExternally += rt::Delegate<void()>([&] { ++disabled; });
  // With notifications still allowed by the system, resuming changes nothing. This sets the
  // baseline for the next resume.
  manager->OnAppResume();
  EXPECT_EQ(disabled, 0);
  service->systemEnabled = false;
  manager->OnAppResume();
  EXPECT_FALSE(manager->notificationsEnabled);
  EXPECT_TRUE(service->scheduled.empty());
  EXPECT_EQ(disabled, 1);
  // Reminders are already off by now, so a further resume finds nothing to switch off and the
  // event stays at one.
  manager->OnAppResume();
  EXPECT_EQ(disabled, 1);
}

TEST_F(DailyChallengeRemindersTest, AnyOtherNumberOfRequestCodesSchedulesNothing) {
  manager->codes = {1, 2, 3, 4};
  // A date that differs from the fixed clock, so that any write to it during the call would be
  // noticed.
  manager->notificationsScheduledDate = DateTime(2024, 4, 1);
  manager->EnableNotifications(nullptr, "Settings", false);
  // The switch itself still goes on. With four codes instead of five, only the scheduling is left
  // out, and the scheduled date keeps its old value.
  EXPECT_TRUE(manager->notificationsEnabled);
  EXPECT_TRUE(service->scheduled.empty());
  EXPECT_EQ(manager->notificationsScheduledDate, DateTime(2024, 4, 1));
}

TEST_F(DailyChallengeRemindersTest, TheRestoreTable) {
  struct Case {
    const char* name;
    std::string code;
    std::string hash;
    // Part of the expected error text. An empty string means that the case must log no error at
    // all.
    std::string logged;
    int crowns;
  };
  const std::string good = Packed(2014, 6, 1, 2014, 7, 3);
  std::string upper = Sign(good);
  // Upper-cases the valid hash to show that the comparison is by exact letters. The cast is needed
  // because toupper has no defined result for a negative char.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Apart from the first two, the cases carry a correct hash, so they get past that check and are
  // refused for the reason they name: the number, the dates or their order. The valid range comes
  // last because the checks after the loop read what it leaves in the archives.
  const std::vector<Case> cases{
      {"other salt", good, Sign(good, "ffffffffffffffffffff"),
       "Crown restore hash code does not match. Restore code = " + good, 0},
      {"other letter case", good, upper, "Crown restore hash code does not match.", 0},
      {"not a number", "abc", Sign("abc"),
       "The crown restore code could not be parsed as type `long` and therefore is invalid. Code: "
       "abc",
       0},
      {"reversed range", Packed(2014, 7, 3, 2014, 7, 1), Sign(Packed(2014, 7, 3, 2014, 7, 1)),
       "Attempted to restore crowns for an invalid date range (", 0},
      {"month 13", Packed(2014, 13, 1, 2014, 13, 2), Sign(Packed(2014, 13, 1, 2014, 13, 2)),
       "does not hold two calendar dates", 0},
      {"day 0", Packed(2014, 7, 0, 2014, 7, 2), Sign(Packed(2014, 7, 0, 2014, 7, 2)),
       "does not hold two calendar dates", 0},
      {"30 February", Packed(2015, 2, 1, 2015, 2, 30), Sign(Packed(2015, 2, 1, 2015, 2, 30)),
       "does not hold two calendar dates", 0},
      {"signed range", good, Sign(good), "", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Crowns and log lines from one case would otherwise count towards the next.
    manager->archives().ClearAllData();
    logs.Clear();
    manager->AttemptCrownRestore(c.code, c.hash);
    EXPECT_EQ(manager->archives().GetTotalNumOfCompletedOnTimeChallenges(), c.crowns);
    if (c.logged.empty()) {
      EXPECT_EQ(logs.Count(eng::LogLevel::Error), 0u);
    } else {
      EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, c.logged));
    }
  }
  // The signed range starts on 1 June, yet only 1 to 3 July 2014 receive crowns, which makes the
  // expected total 3. 30 June lies inside the range and stays untouched.
  EXPECT_EQ(manager->archives().GetRecordForDay(DateTime(2014, 7, 1)).status,
            Status::CompletedOnTime);
  EXPECT_EQ(manager->archives().GetRecordForDay(DateTime(2014, 7, 3)).status,
            Status::CompletedOnTime);
  EXPECT_EQ(manager->archives().GetRecordForDay(DateTime(2014, 6, 30)).status,
            Status::NeverAttempted);
  // Shifting 0x12345678 right by 8 bits gives 0x123456, and keeping the low 8 bits leaves 0x56.
  EXPECT_EQ(Manager::RightShiftAndMaskBits(0x12345678, 8, 8), 0x56);
}

TEST_F(DailyChallengeRemindersTest, ALinkBeforeTheFirstUpdateIsAppliedInItOnce) {
  const std::string code = Packed(2024, 4, 2, 2024, 4, 3);
  // The two parameter names share a beginning and stand between unrelated ones, so the link is
  // read correctly only if whole names are matched and each value ends at the next separator.
  const std::string url = "corvel://open?x=1&dccr=" + code + "&dccrh=" + Sign(code) + "&y=2";
  Manager::AttemptRestoreFromUrl("corvel://open?dccr=" + code);  // no hash: nothing
  EXPECT_EQ(Manager::crownRestoreCode(), "");
  Manager::AttemptRestoreFromUrl(url);
  EXPECT_EQ(Manager::crownRestoreCode(), code);
  // The link has only been stored in static fields so far. Init ran in SetUp, but the crowns wait
  // for the first update.
  EXPECT_FALSE(manager->archives().HasAnyArchives());
  manager->DoFirstUpdate();
  EXPECT_EQ(manager->archives().GetTotalNumOfCompletedOnTimeChallenges(), 2);
  EXPECT_EQ(Manager::crownRestoreCode(), "");
  EXPECT_EQ(Manager::crownRestoreHash(), "");
  // With the archives emptied, a second first update would bring the crowns back if the stored
  // code had survived. They stay empty because the code was used up.
  manager->archives().ClearAllData();
  manager->DoFirstUpdate();
  EXPECT_FALSE(manager->archives().HasAnyArchives());
  // Once initialized, a link applies at once.
  Manager::AttemptRestoreFromUrl(url);
  // The two crowns are for 2 and 3 April, given directly by the call with no further update.
  EXPECT_EQ(manager->archives().GetTotalNumOfCompletedOnTimeChallenges(), 2);
}

TEST_F(DailyChallengeRemindersTest, TheSaltComesFromTheBuildSettings) {
  testing_support::TempDataFolder folder;
  struct Case {
    const char* name;
    const char* text;
    bool set;
  };
  // The accepted form is exactly 20 lowercase hex characters under the expected field. The valid
  // case comes first, so the next one also shows that a failed load clears the salt set before it.
  for (const Case& c :
       {Case{"20 lowercase hex", R"({"dailyChallengeCrownRestoreMd5Salt":"0123456789abcdef0123"})",
             true},
        Case{"upper case", R"({"dailyChallengeCrownRestoreMd5Salt":"0123456789ABCDEF0123"})",
             false},
        Case{"16 characters", R"({"dailyChallengeCrownRestoreMd5Salt":"0123456789abcdef"})", false},
        Case{"another field", R"({"progressionRestoreMd5Salt":"0123456789abcdef"})", false},
        Case{"not json", "salt=0123456789abcdef0123", false}}) {
    SCOPED_TRACE(c.name);
    const std::string path = (folder.Path() / "BuildSecrets.json").string();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // loader opens it.
    std::ofstream(path) << c.text;
    EXPECT_EQ(Manager::LoadCrownRestoreSaltFromBuildSettings(path), c.set);
    EXPECT_EQ(Manager::crownRestoreSalt().has_value(), c.set);
    // The last case puts the same characters in a file that is not JSON, so an error message
    // quoting the file's content would fail here.
    EXPECT_FALSE(logs.Contains(eng::LogLevel::Error, "0123456789abcdef0123"));
  }
  EXPECT_FALSE(
      Manager::LoadCrownRestoreSaltFromBuildSettings((folder.Path() / "missing.json").string()));
  const std::string code = Packed(2024, 4, 2, 2024, 4, 3);
  // The hash is correct for the salt from SetUp, but the failed loads have removed that salt, so
  // there is nothing to check it against.
  manager->AttemptCrownRestore(code, Sign(code));  // no salt: every restore fails
  EXPECT_FALSE(manager->archives().HasAnyArchives());

  // Without a salt, Init reads the one the package ships.
  const std::filesystem::path package = folder.Path() / "package";
  std::filesystem::create_directories(package);
  std::ofstream(package / Manager::RESTORE_SETTINGS_FILE)
      << R"({"dailyChallengeCrownRestoreMd5Salt":")" << kSalt << R"("})";
  eng::RunConfig config;
  config.data_folder = (folder.Path() / "data").string();
  config.content_folder = package.string();
  // Init looks for the settings file in the content folder, so the new folder has to be configured
  // before it runs.
  eng::Application::Configure(config);
  manager->Init(clock);
  EXPECT_EQ(Manager::crownRestoreSalt(), std::optional<std::string>(kSalt));
  // The same code and hash that failed above now give two crowns, which shows that the salt read
  // by Init is the one in use.
  manager->AttemptCrownRestore(code, Sign(code));
  EXPECT_EQ(manager->archives().GetTotalNumOfCompletedOnTimeChallenges(), 2);
  // The application's configuration is shared by the process, so the regular content folder is put
  // back for the tests that follow.
  config.content_folder = CORVEL_CONTENT_DIR;
  eng::Application::Configure(config);
}

TEST_F(DailyChallengeRemindersTest, CallbacksThatDestroyTheManagerAreSafe) {
  struct Case {
    const char* name;
    // Makes the service hold back its permission answer until Answer is called, which leaves time
    // to destroy the manager in between.
    bool answerLater;
    bool destroyInEvent;
  };
  for (const Case& c : {Case{"answer after the manager went", true, false},
                        Case{"enabled event", false, true}, Case{"callback", false, false}}) {
    SCOPED_TRACE(c.name);
    auto* victim = eng::SceneObject::Create("Victim")->AddComponent<ReminderManager>();
    victim->Init(clock);
    // Tells whether the manager still exists without touching the plain pointer, which dangles
    // after kill.
    const eng::ObjPtr<ReminderManager> alive(victim);
    service->answerLater = c.answerLater;
    auto kill = [victim] { eng::DestroyImmediate(victim->GetSceneObject()); };
    if (c.destroyInEvent)
      victim->onEnabledLocalNotifications +=
          rt::Delegate<void(std::string)>([kill](std::string) { kill(); });
    std::vector<bool> answers;
    victim->EnableNotifications(
        [&, kill](bool allowed) {
          answers.push_back(allowed);
          // Only the third case destroys the manager here, from inside its own callback. The other
          // two do it elsewhere, and a second kill would work on a dangling pointer.
          if (!c.answerLater && !c.destroyInEvent) kill();
        },
        "Src", true);
    if (c.answerLater) {
      kill();
      // The answer arrives with the manager already gone. It still has to reach the caller's
      // callback, which does not depend on the manager.
      EXPECT_TRUE(service->Answer());
    }
    EXPECT_FALSE(alive);
    // Wherever the manager is destroyed, the caller gets its answer exactly once.
    EXPECT_EQ(answers, std::vector<bool>{true});
    service->answerLater = false;
  }
}

}  // namespace daily_challenge_reminders_test
