// Cash missions: records read from and written to the stored settings file, progress by
// type with the phase gate, the bingo letters of a game, and the count of games played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cash/missions/cash_exchange_manager.h"
#include "cash/missions/manager_cash_mission.h"
#include "cash/missions/mini_game_popup_manager.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/protected_store.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/json.h"
#include "engine/runtime/static_reset.h"
#include "foundation/core/expansion.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace cash_missions_test {

using Corvel::CashExchangeListWrapper;
using Corvel::CashMissionType;
using Corvel::Data_CashExchange;
using Corvel::Manager_CashMission;

// Builds a record whose finish flag follows from its numbers, so progress 3 of 3 is finished from
// the start. The email is the same in these records, which lets the tests look for it in the file
// and in the log.
Data_CashExchange Mission(int id, CashMissionType type, int phase, int target, int progress = 0,
                          int cash = 10) {
  Data_CashExchange record;
  record.correlationMissionId = id;
  record.missionType = static_cast<int32_t>(type);
  record.phase = phase;
  record.targetValue = target;
  record.progress = progress;
  record.finish = progress >= target;
  record.cash = cash;
  record.email = "player@example.com";
  return record;
}

// Runs the managers on a temporary data folder that lasts for the whole test, so a restart can be
// played by resetting the statics and configuring the same folder again. TearDown resets while the
// folder still exists, since members are destroyed after it.
class CashMissionsTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  void TearDown() override { rt::StaticReset::ResetAll(); }
  void Start() {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
  }
  // What an earlier run left in the stored settings file.
  void StoreFromEarlierRun(const std::vector<Data_CashExchange>& records) {
    eng::StoredSettings::Shared().SetString("CashExchangeData",
                                            ToJson(CashExchangeListWrapper{records}).ToString());
    eng::StoredSettings::SaveShared();
    rt::StaticReset::ResetAll();
    Start();
  }
  // The records as the protected store's file on disk holds them now (an earlier run's plain
  // list moves there when it is read).
  std::vector<Data_CashExchange> OnDisk() {
    const eng::ProtectedStore file(folder_.Path().string());
    CashExchangeListWrapper wrapper;
    FromJson(rt::Json::Parse(file.GetString("CashExchangeData", "{}")), wrapper);
    return wrapper.cashExchanges;
  }

  testing_support::TempDataFolder folder_;
  testing_support::FrameDriver driver_;
};

TEST_F(CashMissionsTest, AFinishedGameAdvancesTheOpenMissionsOfItsTypeAndTheFileKeepsThem) {
  StoreFromEarlierRun({Mission(1, CashMissionType::FinishBattle, 1, 2),
                       Mission(2, CashMissionType::PlaySmallGames, 1, 1),
                       Mission(3, CashMissionType::FinishBattle, 2, 1),     // waits for phase 1
                       Mission(4, CashMissionType::FinishBattle, 1, 3, 3),  // finished already
                       Mission(5, CashMissionType::FinishBattle, 1, 1, 0, 20)});
  int refreshes = 0;
  Manager_CashMission::Instance()->AddRefreshTheTaskPageButtonEvent([&] { ++refreshes; });
  // The last argument is false, so 1 is added. Mission 1 goes to 1 of 2 and mission 5 to 1 of 1,
  // which finishes it. Mission 2 has another type, mission 3 belongs to phase 2, and mission 4 is
  // finished.
  Manager_CashMission::Instance()->UpdateCashMission(CashMissionType::FinishBattle, 1, false);
  std::vector<Data_CashExchange> stored = OnDisk();
  ASSERT_EQ(stored.size(), 5u);
  struct Expect {
    int progress;
    bool finish;
  };
  const std::vector<Expect> after1 = {{1, false}, {0, false}, {0, false}, {3, true}, {1, true}};
  for (std::size_t i = 0; i < after1.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(stored[i].progress, after1[i].progress);
    EXPECT_EQ(stored[i].finish, after1[i].finish);
  }
  EXPECT_EQ(stored[0].email, "player@example.com");  // the file keeps the payout address
  // Missions 1 and 5 changed, hence at least two saves; the bound leaves room for further
  // refreshes.
  EXPECT_GE(refreshes, 2);  // each changed record is saved, and each save refreshes the task page

  Manager_CashMission::Instance()->UpdateCashMission(CashMissionType::FinishBattle, 1, false);
  stored = OnDisk();
  EXPECT_TRUE(stored[0].finish);
  EXPECT_EQ(stored[2].progress, 0);  // phase 1 still holds an open mission of another type
  // Finishes mission 2, the last open one of phase 1. Only after this can the next battle count
  // for mission 3 in phase 2, which needs a single one and finishes with it.
  Manager_CashMission::Instance()->UpdateCashMission(CashMissionType::PlaySmallGames, 1, false);
  Manager_CashMission::Instance()->UpdateCashMission(CashMissionType::FinishBattle, 1, false);
  stored = OnDisk();
  EXPECT_TRUE(stored[1].finish);
  EXPECT_TRUE(stored[2].finish);
  EXPECT_EQ(stored[2].progressForDaily, 1);

  // The debug form sets the progress instead of adding it.
  Manager_CashMission::Instance()->UpdateCashMission(CashMissionType::FinishBattle, 7, true);
  EXPECT_EQ(OnDisk()[0].progress, 2);  // finished missions are left alone
}

TEST_F(CashMissionsTest, WithoutActiveMissionsNothingIsWritten) {
  Manager_CashMission* manager =
      Manager_CashMission::Instance();  // its start saves the (empty) list
  // The capture begins after the manager's start, so what that start logs does not count; the
  // update alone must stay silent.
  eng::LogCapture logs;
  manager->UpdateCashMission(CashMissionType::FinishBattle, 1, false);
  EXPECT_TRUE(OnDisk().empty());
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(CashMissionsTest, TheLogOfASaveLeavesThePayoutAddressOut) {
  StoreFromEarlierRun({Mission(1, CashMissionType::FinishBattle, 1, 2)});
  // Here the capture begins before the manager is created, so messages from loading the records
  // are searched for the address too.
  eng::LogCapture logs;
  Manager_CashMission::Instance()->UpdateCashMission(CashMissionType::FinishBattle, 1, false);
  bool saved = false;
  for (const auto& entry : logs.Entries()) {
    EXPECT_EQ(entry.message.find("player@example.com"), std::string::npos) << entry.message;
    // Looks for the changed progress in a log line. Without this proof that a save was logged, the
    // test would also pass with an empty log.
    saved = saved || entry.message.find("\"progress\":1") != std::string::npos;
  }
  EXPECT_TRUE(saved);
}

TEST_F(CashMissionsTest, AHandlerThatDestroysTheManagerEndsTheRefreshSafely) {
  StoreFromEarlierRun({Mission(1, CashMissionType::FinishBattle, 1, 2)});
  Manager_CashMission* manager = Manager_CashMission::Instance();
  // Follows the manager's lifetime without owning it, so it can be asked afterwards whether the
  // manager still exists; the raw pointer could not tell.
  eng::ObjPtr<Manager_CashMission> alive(manager);
  int later = 0;
  // This handler runs during the refresh and takes the manager away with its scene object. The
  // refresh must notice that and stop: the second handler may not run, and the handler list may
  // not be touched any more.
  manager->AddRefreshTheTaskPageButtonEvent(
      [&] { eng::DestroyImmediate(alive->GetSceneObject()); });
  manager->AddRefreshTheTaskPageButtonEvent([&] { ++later; });
  manager->UpdateCashMission(CashMissionType::FinishBattle, 1, false);
  EXPECT_FALSE(alive.IsAlive());
  EXPECT_EQ(later, 0);
  // The save comes before the handlers, so the progress is on disk although the manager died
  // during the refresh.
  EXPECT_EQ(OnDisk()[0].progress, 1);
}

TEST_F(CashMissionsTest, BingoLettersAreKeptOnceEachUntilReset) {
  Manager_CashMission* manager = Manager_CashMission::Instance();
  // Indexes 1 to 5 stand for the letters of "bingo". 2, 1 and 5 give i, b and o in the order they
  // came; the second 2 adds nothing, and 0 and 6 lie outside the range.
  for (int index : {2, 1, 2, 5, 0, 6}) manager->LevelCanRozed(index);
  EXPECT_EQ(manager->rozedStrTemp, (std::vector<std::string>{"i", "b", "o"}));
  manager->ResetRozedStrTemp();
  EXPECT_TRUE(manager->rozedStrTemp.empty());
}

TEST_F(CashMissionsTest, GamesPlayedAreCountedAndLoggedInMemoryOnly) {
  eng::LogCapture logs;
  auto* popups = Corvel::Mini_Game_Popup_Manager::Instance();
  EXPECT_EQ(popups->currentBattleCount, 0);
  popups->AddCurrentBattleCount();
  popups->AddCurrentBattleCount();
  EXPECT_EQ(popups->currentBattleCount, 2);
  // The logged number is the count after the increase: the second call reports 2.
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info,
                            "Mini Game Popup Manager AddCurrentBattleCount_CurrentBattleCount:2"));
  popups->ResetCurrentBattleCount();
  EXPECT_EQ(popups->currentBattleCount, 0);
  // The pointer taken above belongs to the run that ends here, so the instance is fetched again
  // after the restart.
  rt::StaticReset::ResetAll();
  Start();
  EXPECT_EQ(Corvel::Mini_Game_Popup_Manager::Instance()->currentBattleCount, 0);
}

}  // namespace cash_missions_test

namespace cash_missions_test {

// Epoch seconds as text, the form in which a record keeps the time of its last progress.
std::string TimeText(const rt::DateTime& time) {
  return DX::Expansion::ToEpochSecondsStr(time);
}

TEST_F(CashMissionsTest, DailyMissionsKeepTheirCapsAndALoginCountsOncePerDay) {
  // The device clock fixed a second before its day ends: the test's "today" is the flow's, at
  // whatever hour the test runs.
  const rt::DateTime now(2026, 3, 10, 23, 59, 59, rt::DateTimeKind::Utc);
  rt::DateTime::SetFixedNow(now);
  const std::string today = TimeText(rt::DateTime::Now());
  const std::string yesterday = TimeText(rt::DateTime::Now().AddDays(-1));
  // Adds what Mission leaves open, the time of the last progress and the day's counter; both
  // decide whether a daily mission may still advance.
  auto with = [](Data_CashExchange record, std::string last, int daily) {
    record.lastChangeProgressTime = std::move(last);
    record.progressForDaily = daily;
    return record;
  };
  // The records share phase 1 and none is finished, so neither the phase gate nor a finish flag
  // decides here, just the date and the daily counter.
  StoreFromEarlierRun(
      {with(Mission(1, CashMissionType::WatchAdvertisementsDaily, 1, 50, 10), today, 10),  // capped
       with(Mission(2, CashMissionType::WatchAdvertisementsDaily, 1, 50, 10, 20), yesterday, 10),
       with(Mission(3, CashMissionType::ClaimWinRewardDaily, 1, 50, 7), today, 7),
       with(Mission(4, CashMissionType::ContinuousLogin, 1, 7, 2), today, 1),  // already today
       with(Mission(5, CashMissionType::ContinuousLogin, 1, 7, 2, 20), yesterday, 1),
       with(Mission(6, CashMissionType::ContinuousLogin, 1, 7, 0, 30), "", 0)});
  rt::DateTime::SetFixedNow(now);  // the earlier run's end returned every static, the clock too
  Manager_CashMission* manager = Manager_CashMission::Instance();
  // Win rewards are claimed twice on purpose: mission 3 stands at 7 today, the first claim brings
  // it to 8 and the second must be refused by the daily cap.
  for (CashMissionType type :
       {CashMissionType::WatchAdvertisementsDaily, CashMissionType::ClaimWinRewardDaily,
        CashMissionType::ClaimWinRewardDaily, CashMissionType::ContinuousLogin}) {
    manager->UpdateCashMission(type, 1, false);
  }
  const std::vector<Data_CashExchange> stored = OnDisk();
  ASSERT_EQ(stored.size(), 6u);
  struct Expect {
    int progress;
    int daily;
  };
  // Mission 1 already has its 10 for today and stays. Mission 2 had its 10 yesterday, so its daily
  // counter starts over at 1 while its progress goes to 11. A login on the following day instead
  // raises the counter from 1 to 2, as in mission 5, and an empty time counts as a first login, as
  // in mission 6.
  const std::vector<Expect> expected = {{10, 10}, {11, 1}, {8, 8}, {2, 1}, {3, 2}, {1, 1}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(stored[i].progress, expected[i].progress);
    EXPECT_EQ(stored[i].progressForDaily, expected[i].daily);
  }
  EXPECT_EQ(stored[0].lastChangeProgressTime, today);                          // untouched
  EXPECT_FALSE(DX::Expansion::IsYesterday(stored[1].lastChangeProgressTime));  // stamped today
  // The debug form counts a login again on the same day.
  manager->UpdateCashMission(CashMissionType::ContinuousLogin, 5, true);
  EXPECT_EQ(OnDisk()[3].progress, 5);
}

}  // namespace cash_missions_test
