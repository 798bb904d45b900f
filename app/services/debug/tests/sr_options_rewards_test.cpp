// The options of the reward and progress screens, driven through the headless console: what
// they leave in the stored settings, the client data and the cash-mission records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/services/debug/sr_options.h"
#include "appcore/services/manager_time.h"
#include "cash/missions/cash_exchange_manager.h"
#include "cash/missions/cash_mission_configs_manager.h"
#include "cash/missions/idle_rewards_manager.h"
#include "cash/missions/mini_game_popup_manager.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "engine/platform/application.h"
#include "engine/platform/protected_store.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/json_record.h"
#include "engine/sdk/debug_console.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace Corvel::App {
namespace {

using Build = ::Util::Runtime::Util::eBuildType;
using MiniGame = Data::Info_User_Local::MiniGame;

// Runs on a temporary data folder, so the stored settings and records a test writes stay out of
// the machine's own.
class RewardOptionsTest : public ::testing::Test {
 protected:
  // The folder is configured before the options start, so nothing is stored elsewhere. The account
  // gives the local user data an owner before a test reads or writes it.
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    SROptions::OnStartup(Build::Development);
    Shared::Info_Account account;
    account.accountUlid = "01TESTACCOUNT";
    Local().ApplyInfo_Account(account);
  }
  Data::Info_User_Local& Local() { return Data::Manager_Client_Info::Instance().Info_User_Local(); }

  // The cash-mission records as the stored text holds them.
  std::vector<Data_CashExchange> Stored() {
    // Parses the text in the protected store instead of asking the manager for its list, so a
    // change that was made in memory but never saved fails the test.
    CashExchangeListWrapper wrapper;
    FromJson(
        rt::Json::Parse(eng::ProtectedStore::Shared().GetString(CashExchangeManager::SAVE_KEY)),
        wrapper);
    return wrapper.cashExchanges;
  }

  // Builds a record that has not been started: progress, the finish flag and the times keep their
  // defaults, so a value found there later was written by an option.
  static Data_CashExchange Entry(int32_t cash, int32_t id, int32_t type, int32_t target,
                                 int32_t phase = 0) {
    Data_CashExchange entry;
    entry.cash = cash;
    entry.correlationMissionId = id;
    entry.missionType = type;
    entry.targetValue = target;
    entry.phase = phase;
    return entry;
  }

  testing_support::TempDataFolder folder;
  testing_support::FrameDriver driver;
  eng::sdk::DebugConsoleDriver console;
};

TEST_F(RewardOptionsTest, SpinGoCountersAndTimersReachTheStoredLeagueKeys) {
  // Setting the option only stores the typed number in the options object; the action on the next
  // line carries it to both leagues' counters.
  ASSERT_TRUE(console.Set("LeagueSpinGoWatchCount", "3"));
  ASSERT_TRUE(console.Press("SetLeagueSpinGoWatchCount"));
  EXPECT_EQ(Local().LeagueSpinGoWatchAdCountID1001016(), 3);
  EXPECT_EQ(Local().LeagueSpinGoWatchAdCountID1001017(), 3);
  // With three ads watched there is nothing left to collect for this league.
  EXPECT_FALSE(Local().NeedLeagueSpinGoCollectAd(1));

  // Both times are kept so that the league which is not selected can be shown to be unchanged.
  const rt::DateTime before16 = Local().LeagueSpinGoNextOpenTimeID1001016();
  const rt::DateTime before17 = Local().LeagueSpinGoNextOpenTimeID1001017();
  console.Set("LeagueSpinGoTimer", "30");
  console.Set("LeagueSpinGoTypeIndex", "3");  // neither league
  console.Press("SetLeagueSpinGoTimer");
  EXPECT_EQ(Local().LeagueSpinGoNextOpenTimeID1001016(), before16);
  EXPECT_EQ(Local().LeagueSpinGoNextOpenTimeID1001017(), before17);

  // Index 2 selects 1001017 and index 1 selects 1001016. The timer counts minutes from now: 30
  // gives an opening time half an hour ahead, and the tolerance of one minute absorbs the time the
  // test takes.
  console.Set("LeagueSpinGoTypeIndex", "2");
  console.Press("SetLeagueSpinGoTimer");
  EXPECT_NEAR((Local().LeagueSpinGoNextOpenTimeID1001017() - rt::DateTime::UtcNow()).TotalMinutes(),
              30.0, 1.0);
  EXPECT_EQ(Local().LeagueSpinGoNextOpenTimeID1001016(), before16);
  console.Set("LeagueSpinGoTypeIndex", "1");
  console.Set("LeagueSpinGoTimer", "5");
  console.Press("SetLeagueSpinGoTimer");
  EXPECT_NEAR((Local().LeagueSpinGoNextOpenTimeID1001016() - rt::DateTime::UtcNow()).TotalMinutes(),
              5.0, 1.0);
}

TEST_F(RewardOptionsTest, LeagueSettlementCountIsShownAndSet) {
  // This write goes past the console, so the shown value is brought up to date by the notice on
  // the next line. The action further down sends its own notice, as the last check shows.
  Local().SetLeagueCollectCount(2);
  eng::sdk::DebugConsole::Shared().NotifyChanged("LeagueCollectCount");  // the console opens
  EXPECT_EQ(console.Shown("LeagueCollectCount"), "2");
  EXPECT_FALSE(console.Set("LeagueCollectCount", "9"));  // read-only
  console.Set("LeagueCollectValue", "6");
  console.Press("SetLeagueCollectCount");
  EXPECT_EQ(Local().LeagueCollectCount(), 6);
  EXPECT_EQ(console.Shown("LeagueCollectCount"), "6");
}

// The games get the counts 1 to 5, all different, and each is checked just before its own clear. A
// clear that hit the wrong game would leave a wrong number for a later row: FlipCard must still
// show 4 after three others were cleared.
TEST_F(RewardOptionsTest, MiniGameAdCountersShowAndClearOneByOne) {
  struct Row {
    MiniGame game;
    const char* counter;
    const char* clear;
  };
  const Row rows[] = {
      {MiniGame::Undersea, "DebugMiniGameWatchAdCountUndersea", "DebugUnderseaClear"},
      {MiniGame::SilverTurntable, "DebugMiniGameWatchAdCountSilverTurntable",
       "DebugSilverTurntableClear"},
      {MiniGame::GoldTurntable, "DebugMiniGameWatchAdCountGoldTurntable",
       "DebugGoldTurntableClear"},
      {MiniGame::FlipCard, "DebugMiniGameWatchAdCountFlipCard", "DebugFlipCardClear"},
      {MiniGame::CutFruit, "DebugMiniGameWatchAdCountCutFruit", "DebugCutFruitClear"}};
  int32_t count = 1;
  for (const Row& row : rows) Local().SetMiniGameWatchAdCount(row.game, count++);
  // Starts again at 1 because the checking loop walks the rows in the same order and expects the
  // same numbers.
  count = 1;
  for (const Row& row : rows)
    eng::sdk::DebugConsole::Shared().NotifyChanged(row.counter);  // the console opens
  for (const Row& row : rows) {
    SCOPED_TRACE(row.counter);
    EXPECT_EQ(console.Shown(row.counter), std::to_string(count));
    EXPECT_FALSE(console.Set(row.counter, "4"));
    ASSERT_TRUE(console.Press(row.clear));
    EXPECT_EQ(Local().MiniGameWatchAdCount(row.game), 0);
    EXPECT_EQ(console.Shown(row.counter), "0");
    ++count;
  }
  // A real time is stored first, so the MinValue found afterwards comes from the clear and not
  // from an untouched default.
  Local().SetMiniGameWatchAdUTCTimer(rt::DateTime::UtcNow());
  console.Press("DebugClearTimer");
  EXPECT_EQ(Local().MiniGameWatchAdUTCTimer(), rt::DateTime::MinValue());
}

TEST_F(RewardOptionsTest, MiniGameBattleCountIsSetOnThePopupManager) {
  console.Set("MiniGameBattleCount", "7");
  console.Press("SetMiniGameBattleCount");
  EXPECT_EQ(Mini_Game_Popup_Manager::Instance()->currentBattleCount, 7);
}

TEST_F(RewardOptionsTest, AttendanceDayTurnMovesToTheServerClockPlusTheSeconds) {
  auto& attendance = Data::Manager_Client_Info::Instance().Info_User_Attendance();
  // Set to true beforehand, so the false below is the work of the action.
  attendance.Reset = true;
  console.Set("AddSecond", "120");
  EXPECT_EQ(console.Shown("AddSecond"), "120");
  console.Press("ChangeResetTime");
  EXPECT_FALSE(attendance.Reset);
  const double ahead =
      (attendance.AttendanceResetTime - Manager_Time::Instance().GetCurrentTime()).TotalSeconds();
  // The expected lead is the 120 seconds that were typed; two seconds are allowed for the clock
  // moving on between the press and the reading.
  EXPECT_NEAR(ahead, 120.0, 2.0);
}

TEST_F(RewardOptionsTest, IdleRewardTakesTheTimeAndTheDebugValue) {
  console.Set("DebugAFKSecond", "3600");
  console.Press("SetDbugAFKSecond");
  // The typed seconds become the accumulated time itself; they are not added to what was there
  // before.
  EXPECT_EQ(IdleRewardsManager::Instance().CurrentTimeAccumulated(), 3600.0f);
  console.Set("DebugValue", "2.5");
  console.Set("DebugAddValue", "true");
  EXPECT_FALSE(
      IdleRewardsManager::Instance().IsDebugAddValue());  // only the action hands them over
  console.Press("SetDebugAddValue");
  EXPECT_TRUE(IdleRewardsManager::Instance().IsDebugAddValue());
  // 2.5 has an exact binary form, so comparing the floats for equality is sound here.
  EXPECT_EQ(IdleRewardsManager::Instance().DebugValue(), 2.5f);
  // The labels are compared as an ordered list, so moving, renaming or adding an option in this
  // group fails the test.
  EXPECT_EQ(console.Labels("挂机奖励"),
            (std::vector<std::string>{"挂机时长(秒)", "设置挂机时长", "奖励数值", "是否使用Debug",
                                      "增加挂机奖励"}));
}

// The steps build on one another: each press works on the records the one before it left, so their
// order matters.
TEST_F(RewardOptionsTest, WithdrawalMissionsAreFinishedUpdatedAndClearedInTheStoredRecords) {
  CashMissionConfigsManager::Configs() = {{1, 8, 3, CashMissionType::None, ""},
                                          {2, 3, 5, CashMissionType::None, ""},
                                          {3, 1, 1, CashMissionType::None, ""}};
  CashMissionConfigsManager::DefaultExchanagesLists() = {5, 10};
  // Two records per tier. In the stored list, indexes 0 and 1 are tier 5, and 2 and 3 are tier 10;
  // the checks below go by these positions.
  CashExchangeManager::GetExchangeList() = {Entry(5, 70, 8, 3), Entry(5, 71, 3, 5),
                                            Entry(10, 77, 1, 4), Entry(10, 78, 8, 9)};
  // Gear picks the tier by its cash value, here the first two records. They are marked finished
  // outright: the second has a target of 5 and is finished with a progress of 3.
  console.Set("Gear", "5");
  console.Press("FinishMission");
  auto stored = Stored();
  ASSERT_EQ(stored.size(), 4u);
  for (int i : {0, 1}) {
    EXPECT_TRUE(stored[i].finish);
    EXPECT_EQ(stored[i].progress, 3);  // the number of configurations
    EXPECT_FALSE(stored[i].endTime.empty());
    EXPECT_EQ(stored[i].finishMissionEndTime, stored[i].lastChangeProgressTime);
    // The finished tier's withdrawal period has its end, saved with the records.
    EXPECT_FALSE(stored[i].finishAllMisiionEndTime.empty()) << i;
  }
  EXPECT_FALSE(stored[2].finish);
  EXPECT_TRUE(stored[2].finishAllMisiionEndTime.empty());

  // Tier and mission id together pick one record. Mission 77 has a target of 4, so a progress of 4
  // finishes it, while mission 78 in the same tier stays open.
  console.Set("Gear", "10");
  console.Set("MissionId", "77");
  console.Set("Progress", "4");
  console.Press("UpdateMissionPorgress");
  stored = Stored();
  EXPECT_TRUE(stored[2].finish);
  EXPECT_EQ(stored[2].progress, 4);
  EXPECT_FALSE(stored[3].finish);
  console.Set("MissionId", "999");  // no such mission: nothing changes
  console.Set("Progress", "1");
  console.Press("UpdateMissionPorgress");
  EXPECT_EQ(Stored()[2].progress, 4);

  // This update goes by mission type instead of id. It reaches mission 78, whose target is 9, so a
  // progress of 6 is stored without finishing it.
  ASSERT_TRUE(console.Set("Debug_CashMissionType", "FinishBattle"));
  console.Set("Progress", "6");
  console.Press("Debug_UpdateMissionProgress");
  stored = Stored();
  EXPECT_EQ(stored[3].progress, 6);  // set, as a debug update
  EXPECT_FALSE(stored[3].finish);

  // Both copies go, the stored text and the list in memory; a list left behind could be saved
  // again later.
  console.Press("ClearWithdrawData");
  EXPECT_FALSE(eng::ProtectedStore::Shared().HasKey(CashExchangeManager::SAVE_KEY));
  EXPECT_TRUE(CashExchangeManager::GetExchangeList().empty());
}

// This option acts as soon as it is set, with no action to press: the manager, the stored key and
// the console all show the new value.
TEST_F(RewardOptionsTest, NewPlayerSettingIsTheStoredUserVersion) {
  EXPECT_EQ(console.Shown("SetNewPlayer"), "0");
  console.Set("SetNewPlayer", "1");
  EXPECT_EQ(CashMissionConfigsManager::UserVersion(), 1);
  EXPECT_EQ(eng::StoredSettings::Shared().GetInt(CashMissionConfigsManager::USER_VERSION_KEY), 1);
  EXPECT_EQ(console.Shown("SetNewPlayer"), "1");
}

}  // namespace
}  // namespace Corvel::App
