// The month-end warning of the daily challenge on the framework UI manager that records the
// boxes it is asked for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_zone_provider.h"
#include "framework/core/app/kvx_app_session_info.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "framework/services/kvx_server_time_manager.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/services/tests/recording_ui_manager.h"
#include "meta/goals/daily_challenge/manager_zvm_daily_challenge.h"
#include "testing/frame_driver.h"

namespace month_expiration_test {

using namespace ZVM::DailyChallenge;
using Status = ZVMDailyChallengeDayStatus;
using rt::DateTime;

// Keeps the dates it is asked to play, so a test can see which day the box's shortcut started.
class WarningManager : public Manager_ZVM_Daily_Challenge {
 public:
  std::vector<int32_t> GetNotificationRequestCodes() override { return {1, 2, 3, 4, 5}; }
  std::string GetLargeNotificationIcon() override { return "icon"; }
  void PlayDailyChallengeGame(const DateTime& date) override { played.push_back(date); }
  void DealNextBestDailyChallengeGame() override {}
  bool IsDailyChallengeInProgress(const DateTime&) override { return false; }
  std::vector<DateTime> played;
};

// Each test starts on 24 March 2024 with a recording UI manager and a manager that has no saved
// data. Tests move the date with SetNow and fill the archive with Crown.
class MonthExpirationTest : public localization_test_support::LocalizationRun {
 protected:
  void SetUp() override {
    LocalizationRun::SetUp();
    // A fresh install holds the warning back, so this static flag has to be off before a box can
    // be expected.
    KVX::KVXAppSessionInfo::isFreshInstall = false;
    rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc());
    SetNow(DateTime(2024, 3, 24, 10, 0, 0));
    ui = eng::SceneObject::Create("UI")->AddComponent<recording_ui_manager::RecordingUIManager>();
    clock = eng::SceneObject::Create("ServerTime")->AddComponent<KVX::KVXServerTimeManager>();
    manager = MakeManager();
  }
  void TearDown() override { rt::DateTime::SetClock(nullptr); }
  // Loading from an empty storage before Init gives a manager that has never shown the warning, as
  // on a first run.
  WarningManager* MakeManager() {
    auto* made = eng::SceneObject::Create("DailyChallenge")->AddComponent<WarningManager>();
    KVX::KVXDictionaryStorage none;
    made->LoadMyData(&none);
    made->Init(clock);
    return made;
  }
  // Takes a wall time and relabels its ticks as UTC. Since the local zone is UTC as well, the
  // local time reads the same.
  static void SetNow(const DateTime& local) {
    rt::DateTime::SetFixedNow(DateTime(local.Ticks(), rt::DateTimeKind::Utc));
  }
  // Both ends count, and a last day before the first marks nothing. It writes to the current
  // manager, so a test that replaces the manager must do so before calling this.
  void Crown(int year, int month, int first, int last, Status status = Status::CompletedLate) {
    for (int day = first; day <= last; ++day)
      manager->archives().SetStatusForDay(DateTime(year, month, day), status);
  }

  testing_support::FrameDriver driver;
  recording_ui_manager::RecordingUIManager* ui = nullptr;
  KVX::KVXServerTimeManager* clock = nullptr;
  WarningManager* manager = nullptr;
};

// The first row meets every condition, and each later row breaks one of them.
TEST_F(MonthExpirationTest, TheWarningTable) {
  struct Case {
    const char* name;
    DateTime today;
    int marchCrowns;
    bool februaryGold;
    bool shows;
  };
  // On 24 March seven days remain (31 - 24), on the 23rd eight, which is too early. Five March
  // crowns are enough and four are not. In the last row date and crowns would do, but a full
  // February leaves nothing to warn about.
  const std::vector<Case> cases{
      {"24 March, five crowns", DateTime(2024, 3, 24, 10, 0, 0), 5, false, true},
      {"23 March: eight days left", DateTime(2024, 3, 23, 10, 0, 0), 5, false, false},
      {"four crowns", DateTime(2024, 3, 24, 10, 0, 0), 4, false, false},
      {"February gold", DateTime(2024, 3, 30, 10, 0, 0), 20, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A manager warns once a run, so each row needs a new one. The date is set after Init, so the
    // attempt has to go by the time of the call.
    manager = MakeManager();
    ui->boxes.clear();
    SetNow(c.today);
    Crown(2024, 3, 1, c.marchCrowns);
    // February 2024 has 29 days, so this fills the whole month.
    if (c.februaryGold) Crown(2024, 2, 1, 29);
    EXPECT_EQ(manager->AttemptDisplayDailyChallengeMonthExpirationPopup(), c.shows);
    EXPECT_EQ(ui->boxes.size(), c.shows ? 1u : 0u);
  }
}

TEST_F(MonthExpirationTest, OnceARunTenDaysApartAndItsShortcutPlaysTheOldestMonthsBestDay) {
  Crown(2024, 3, 1, 5);
  ASSERT_TRUE(manager->AttemptDisplayDailyChallengeMonthExpirationPopup());
  ASSERT_EQ(ui->boxes.size(), 1u);
  // This refers into the list of boxes. The second attempt below is refused and adds none, so the
  // reference stays valid.
  const KVX::KVXMessageBoxConfig& box = ui->boxes[0];
  EXPECT_EQ(box.headerText,
            KVX::Localization::LocStringExtentions::Get(
                KVX::Localization::LocKeyFromName("ZVM_DAILY_CHALLENGES_EXPIRATION_HEADER")));
  // Seen from March, the message names the month before (2) and the month after (4).
  EXPECT_EQ(box.bodyText,
            KVX::Localization::LocStringExtentions::Format(
                KVX::Localization::LocKeyFromName("ZVM_DAILY_CHALLENGES_EXPIRATION_MESSAGE"),
                KVX::Localization::KVXLocalization::GetMonthName(2, false),
                KVX::Localization::KVXLocalization::GetMonthName(4, false)));
  EXPECT_EQ(box.iconResourceName, "Warning_img_messagebox");
  EXPECT_EQ(box.button2Color, eng::Color(0.0f, 1.0f, 0.0f, 1.0f));
  // Showing the box also puts the notification prompt off by one day, from 10:00 on the 24th to
  // 10:00 on the 25th.
  EXPECT_EQ(manager->notificationPrompt.earliestDisplayDate, DateTime(2024, 3, 25, 10, 0, 0));
  EXPECT_FALSE(manager->AttemptDisplayDailyChallengeMonthExpirationPopup());  // same run

  // Solving 29 February after the box is up shows that the shortcut picks its day when pressed:
  // the latest unsolved one is now the 28th.
  manager->archives().SetStatusForDay(DateTime(2024, 2, 29), Status::CompletedOnTime);
  box.button2Action();
  EXPECT_EQ(manager->played, std::vector<DateTime>{DateTime(2024, 2, 28)});

  // The next run: six days later nothing, ten days later again.
  KVX::KVXDictionaryStorage saved;
  // A second manager loaded from the first one's saved data stands for the next run, where the
  // once-a-run limit no longer applies but the date last shown does.
  manager->SaveMyData(&saved);
  auto* next = eng::SceneObject::Create("Next")->AddComponent<WarningManager>();
  next->LoadMyData(&saved);
  next->Init(clock);
  EXPECT_EQ(next->monthExpirationNotification.lastDayShown, DateTime(2024, 3, 24, 10, 0, 0));
  SetNow(DateTime(2024, 3, 30, 10, 0, 0));
  EXPECT_FALSE(next->monthExpirationNotification.ShouldShow(DateTime(2024, 3, 30)));
  // From 20 to 30 March is ten days by the calendar. The date passed in is midnight, just 9 days
  // and 14 hours after this moment, so full hours would fall short.
  next->monthExpirationNotification.lastDayShown = DateTime(2024, 3, 20, 10, 0, 0);
  EXPECT_TRUE(next->monthExpirationNotification.ShouldShow(DateTime(2024, 3, 30)));
  // The ten days have passed here too, so the refusal comes from the fresh install alone.
  KVX::KVXAppSessionInfo::isFreshInstall = true;
  EXPECT_FALSE(next->monthExpirationNotification.ShouldShow(DateTime(2024, 3, 30)));
  KVX::KVXAppSessionInfo::isFreshInstall = false;
}

TEST_F(MonthExpirationTest, WithTheOldestMonthFullTheShortcutStartsNothingAndAGoneManagerIsSafe) {
  Crown(2024, 3, 1, 5);
  ASSERT_TRUE(manager->AttemptDisplayDailyChallengeMonthExpirationPopup());
  // February is filled while the box is already up, so the press finds no day left to play.
  Crown(2024, 2, 1, 29);
  ui->boxes[0].button2Action();
  EXPECT_TRUE(manager->played.empty());
  const eng::ObjPtr<WarningManager> alive(manager);
  eng::DestroyImmediate(manager->GetSceneObject());
  // The UI manager still holds the box after its manager is destroyed, so the action must notice
  // that and do nothing.
  ui->boxes[0].button2Action();
  // The first button may have no action. It is then skipped, and void() gives the other arm a
  // matching type.
  ui->boxes[0].button1Action ? ui->boxes[0].button1Action() : void();
  EXPECT_FALSE(alive);
}

}  // namespace month_expiration_test
