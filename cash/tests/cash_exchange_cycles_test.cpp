// Cash-mission cycles on a fixed local clock and a temporary store: starting cycles at a level,
// the stored text, the daily caps across days, the finish-all period with its history record
// and event, the clearing of passed periods, the user version and the analytics events.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "cash/missions/cash_exchange_manager.h"
#include "cash/missions/cash_mission_configs_manager.h"
#include "cash/missions/manager_cash_mission.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/protected_store.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/json.h"
#include "engine/runtime/static_reset.h"
#include "foundation/core/expansion.h"
#include "services/manager_analytics.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace cash_exchange_cycles_test {

using namespace Corvel;

// Takes the place of the real analytics target and keeps events in the order sent, so tests can
// check order as well as content.
class Analytics final : public Plugins::IAnalyticsSink {
 public:
  void Send(const Plugins::AnalyticsEvent& event) override { events.push_back(event); }
  // "name price stage" of each cash-out event.
  std::vector<std::string> Cashouts() const {
    std::vector<std::string> out;
    for (const auto& event : events) {
      // Searching backwards from position 0 can match only at the very start, which makes this a
      // prefix test.
      if (event.name.rfind("cashout_", 0) != 0) continue;
      std::string line = event.name;
      // Parameters are written in the order the event holds them, so the expected lines rely on
      // the price coming before the stage.
      for (const auto& [key, value] : event.parameters) line += " " + key + "=" + value;
      out.push_back(line);
    }
    return out;
  }
  std::vector<Plugins::AnalyticsEvent> events;
};

// Runs the missions on a fixed clock and a temporary folder. Tests act through the managers but
// mostly check what reached the disk. Start is separate from SetUp so that a test can reset all
// statics and come up again on the same folder, as after an app restart.
class CashExchangeCyclesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::DateTime::SetFixedNow(rt::DateTime(2026, 3, 10, 9, 30, 0, rt::DateTimeKind::Utc));
    Start();
    // The first three numbers of a mission are its id, target and phase. Phase 1 has two missions,
    // phases 2 and 3 one each, and the last one's target of 12 is above the daily ad cap of 10, so
    // finishing it takes two days. After the missions come the cash levels offered, then levels by
    // user version.
    CashMissionConfigsManager::SetConfiguration(
        {{{1, 2, 1, CashMissionType::FinishBattle, "k1"},
          {2, 1, 1, CashMissionType::PlaySmallGames, "k2"},
          {3, 1, 2, CashMissionType::WatchAdvertisementsDaily, "k3"},
          {4, 12, 3, CashMissionType::WatchAdvertisementsDaily, "k4"}},
         {5, 10},
         {}});
    Plugins::Manager_Analytics::SetSink(analytics);
  }
  void TearDown() override {
    // The sink is detached first, so an event raised during the reset would not reach it.
    Plugins::Manager_Analytics::SetSink(nullptr);
    rt::StaticReset::ResetAll();
  }
  void Start() {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
  }
  // The list as the protected store's file holds it (the payout e-mails are in it).
  std::string StoredText(const char* key) {
    // Opens its own store on the folder and does not ask the shared one, so a change that was not
    // written to the file goes unseen. A missing key gives empty text.
    return eng::ProtectedStore(folder_.Path().string()).GetString(key, "");
  }
  // Reads the raw bytes, so a search covers the whole file whatever its layout. A file that does
  // not exist reads as empty text.
  std::string PlainFileText() const {
    std::ifstream file(folder_.Path() / std::string(eng::StoredSettings::kFileName),
                       std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  std::vector<Data_CashExchange> OnDisk(const char* key = CashExchangeManager::SAVE_KEY) {
    CashExchangeListWrapper wrapper;
    // Empty text is not valid JSON, so a key that was never saved is parsed as an empty object
    // instead.
    FromJson(rt::Json::Parse(StoredText(key).empty() ? "{}" : StoredText(key)), wrapper);
    return wrapper.cashExchanges;
  }
  static void AdvanceDays(double days) {
    // Moves on from the current fixed time, so repeated calls add up; fractions of a day are
    // allowed.
    rt::DateTime::SetFixedNow(rt::DateTime::UtcNow().AddDays(days));
  }
  Manager_CashMission* Missions() { return Manager_CashMission::Instance(); }

  testing_support::TempDataFolder folder_;
  testing_support::FrameDriver driver_;
  std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
};

TEST_F(CashExchangeCyclesTest, TwoCashOutsAtALevelStartCyclesZeroAndOneInTheStoredText) {
  Missions();
  CashExchangeManager::SetCashExchange(5, 0, "player@example.com");
  CashExchangeManager::SetCashExchange(5, 1, "player@example.com");
  const std::vector<Data_CashExchange> stored = OnDisk();
  // A cash-out creates one record for each configured mission: two cash-outs times four missions
  // make eight, with the older cycle's four first.
  ASSERT_EQ(stored.size(), 8u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(stored[i].count, 0);
    EXPECT_EQ(stored[i + 4].count, 1);
    // The pay type is the second argument of SetCashExchange, here 1 for the second cycle.
    EXPECT_EQ(stored[i + 4].payType, 1);
  }
  const std::string endTime = DX::Expansion::ToEpochSecondsStr(rt::DateTime::Now().AddDays(7));
  EXPECT_EQ(stored[0].endTime, endTime);
  EXPECT_EQ(CashExchangeManager::GetCashExchanage(5)->count, 1);  // the newest cycle
  // A level without a cycle gives null, so callers must check before reading a record.
  EXPECT_EQ(CashExchangeManager::GetCashExchanage(10), nullptr);

  const std::string text = StoredText(CashExchangeManager::SAVE_KEY);
  // The raw text is compared because a renamed key would still survive a save and load by the same
  // build, yet lists already on a device would lose that field. Key spellings such as
  // finishAllMisiionEndTime are therefore part of the format, and so is the number 8 stored for
  // FinishBattle.
  const std::string first =
      "{\"cashExchanges\":[{\"correlationMissionId\":1,\"missionType\":8,\"progress\":0,"
      "\"progressForDaily\":0,"
      "\"targetValue\":2,\"finish\":false,\"count\":0,\"cash\":5,\"payType\":0,\"endTime\":\"" +
      endTime +
      "\",\"lastChangeProgressTime\":\"\",\"reallySubmitForReview\":true,\"fakeSubmitForReview\":"
      "false,"
      "\"phase\":1,\"finishMissionEndTime\":\"\",\"finishAllMisiionEndTime\":\"\","
      "\"email\":\"player@example.com\",\"isPopupWindowRecord\":false},";
  EXPECT_EQ(text.substr(0, first.size()), first);
  // Pins the format with a literal, since the expected value above comes from a helper: it is a
  // readable date and time, not a count of seconds.
  EXPECT_EQ(endTime, "03/17/2026 09:30:00");
  EXPECT_EQ(analytics->Cashouts(),
            (std::vector<std::string>{"cashout_begin cashout_price=5 cashout_stage=1",
                                      "cashout_begin cashout_price=5 cashout_stage=1"}));
}

TEST_F(CashExchangeCyclesTest, AnUpdateWithoutRecordsSavesAndLogsNothing) {
  Manager_CashMission* missions = Missions();  // its start clears passed periods and saves
  const std::string before = StoredText(CashExchangeManager::SAVE_KEY);
  eng::LogCapture logs;
  missions->UpdateCashMission(CashMissionType::FinishBattle, 1, false);
  EXPECT_TRUE(analytics->Cashouts().empty());
  EXPECT_EQ(StoredText(CashExchangeManager::SAVE_KEY), before);
  EXPECT_TRUE(StoredText(CashExchangeManager::HISTORY_SAVE_KEY).empty());
  // The text means "data saved"; an update that changes nothing must not log it.
  for (const auto& entry : logs.Entries())
    EXPECT_EQ(entry.message.find("数据已保存"), std::string::npos);
}

TEST_F(CashExchangeCyclesTest, DailyAdCapHoldsForTheDayAndOpensTheNext) {
  // With targets of 50 in a single phase, neither a finished mission nor a closed phase can stop
  // progress, which leaves the daily cap as the reason.
  CashMissionConfigsManager::SetConfiguration(
      {{{7, 50, 1, CashMissionType::WatchAdvertisementsDaily, "ads"},
        {8, 50, 1, CashMissionType::ClaimWinRewardDaily, "wins"}},
       {5},
       {}});
  CashExchangeManager::SetCashExchange(5, 0, "");
  // One update more than each cap allows: 11 ads count as 10, and 9 win rewards count as 8.
  for (int i = 0; i < 11; ++i)
    Missions()->UpdateCashMission(CashMissionType::WatchAdvertisementsDaily, 1, false);
  for (int i = 0; i < 9; ++i)
    Missions()->UpdateCashMission(CashMissionType::ClaimWinRewardDaily, 1, false);
  EXPECT_EQ(OnDisk()[0].progress, 10);
  EXPECT_EQ(OnDisk()[1].progress, 8);
  AdvanceDays(1);
  Missions()->UpdateCashMission(CashMissionType::WatchAdvertisementsDaily, 1, false);
  Missions()->UpdateCashMission(CashMissionType::ClaimWinRewardDaily, 1, false);
  // The total goes on from 10 to 11, while the daily counter starts again and stands at 1.
  EXPECT_EQ(OnDisk()[0].progress, 11);
  EXPECT_EQ(OnDisk()[0].progressForDaily, 1);
  EXPECT_EQ(OnDisk()[1].progress, 9);
}

TEST_F(CashExchangeCyclesTest,
       TheLastMissionStartsOneFinishAllPeriodWithOneHistoryRecordAndOneEvent) {
  CashExchangeManager::SetCashExchange(5, 0, "player@example.com");
  std::vector<int32_t> finished;
  Missions()->AddGearMisisonAllFinishEvent([&](int32_t cash) { finished.push_back(cash); });
  // Drops the stage 1 begin event sent by SetCashExchange, so the list checked below starts with
  // stage 2.
  analytics->events.clear();
  Missions()->UpdateCashMission(CashMissionType::FinishBattle, 1, false);
  Missions()->UpdateCashMission(CashMissionType::WatchAdvertisementsDaily, 1,
                                false);  // phase 1 still open
  // The ad was watched before phase 2 opened, so it is not credited later either.
  EXPECT_EQ(OnDisk()[2].progress, 0);
  // The second battle reaches the target of 2, and the one small game completes the other phase 1
  // mission.
  Missions()->UpdateCashMission(CashMissionType::FinishBattle, 1, false);
  Missions()->UpdateCashMission(CashMissionType::PlaySmallGames, 1, false);  // phase 1 complete
  EXPECT_EQ(Missions()->GetGearAndPhaseStage(5), 2);
  // Phase 2 finishes, and phase 3, open from that record on, moves in the same update.
  Missions()->UpdateCashMission(CashMissionType::WatchAdvertisementsDaily, 1, false);
  EXPECT_EQ(OnDisk()[2].progress, 1);
  EXPECT_EQ(OnDisk()[3].progress, 1);
  // The mission already stands at 1, so the tenth of these updates is the one the cap refuses.
  for (int i = 0; i < 10; ++i)
    Missions()->UpdateCashMission(CashMissionType::WatchAdvertisementsDaily, 1, false);
  EXPECT_EQ(OnDisk()[3].progress, 10);  // the day's cap
  AdvanceDays(1);
  Missions()->UpdateCashMission(CashMissionType::WatchAdvertisementsDaily, 1, false);
  // Yesterday's 10 plus 1 makes 11 of 12, so nothing may be raised yet; the next update reaches
  // the target.
  EXPECT_TRUE(finished.empty());
  Missions()->UpdateCashMission(CashMissionType::WatchAdvertisementsDaily, 1, false);
  const std::vector<Data_CashExchange> stored = OnDisk();
  ASSERT_EQ(stored.size(), 4u);
  EXPECT_TRUE(stored[3].finish);
  EXPECT_FALSE(stored[0].finishAllMisiionEndTime.empty());
  // The finish time belongs to the cycle, so all four records must carry the same one.
  for (const Data_CashExchange& record : stored) {
    EXPECT_EQ(record.finishAllMisiionEndTime, stored[0].finishAllMisiionEndTime);
  }
  EXPECT_TRUE(stored[0].isPopupWindowRecord);
  EXPECT_EQ(finished, (std::vector<int32_t>{5}));
  const std::vector<Data_CashExchange> history = OnDisk(CashExchangeManager::HISTORY_SAVE_KEY);
  // The history gets one record for the whole cycle, not one per mission: the first mission's,
  // which carries the payout e-mail.
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].correlationMissionId, 1);
  EXPECT_EQ(history[0].email, "player@example.com");
  // On a phase change the next stage's begin comes before the finished stage's complete. Stage 3
  // is the last, so it has a complete but no begin after it.
  EXPECT_EQ(analytics->Cashouts(),
            (std::vector<std::string>{"cashout_begin cashout_price=5 cashout_stage=2",
                                      "cashout_complete cashout_price=5 cashout_stage=1",
                                      "cashout_begin cashout_price=5 cashout_stage=3",
                                      "cashout_complete cashout_price=5 cashout_stage=2",
                                      "cashout_complete cashout_price=5 cashout_stage=3"}));

  Missions()->UpdateWithdrawEndTime();  // later checks raise nothing more
  EXPECT_EQ(finished.size(), 1u);
  EXPECT_EQ(OnDisk(CashExchangeManager::HISTORY_SAVE_KEY).size(), 1u);

  // The period passes: the cycle leaves the active list, the history keeps it.
  AdvanceDays(7.01);
  // The fraction in 7.01 puts the clock past the end of a seven-day period and not exactly on it.
  Missions()->ClearExpiredWithdraw();
  EXPECT_TRUE(OnDisk().empty());
  EXPECT_EQ(OnDisk(CashExchangeManager::HISTORY_SAVE_KEY).size(), 1u);
}

TEST_F(CashExchangeCyclesTest, ACycleAtALevelNoLongerOfferedStillAdvances) {
  CashExchangeManager::SetCashExchange(5, 0, "");
  // The missions stay as they were and only the offered levels change. A player who has started at
  // level 5 must be able to go on, so progress has to follow the stored records, not the offer.
  CashMissionConfigsManager::SetConfiguration(
      {CashMissionConfigsManager::Configs(), {10}, {}});  // level 5 is no longer offered
  Missions()->UpdateCashMission(CashMissionType::FinishBattle, 1, false);
  EXPECT_EQ(OnDisk()[0].progress, 1);
}

TEST_F(CashExchangeCyclesTest, UserVersionComesFromTheProfileOrTheStoredKey) {
  // Version 1 has levels of its own, 20 and 50; versions without an entry get 5 and 10.
  CashMissionConfigsManager::SetConfiguration({{}, {5, 10}, {{1, {20, 50}}}});
  EXPECT_EQ(CashMissionConfigsManager::UserVersion(), 0);  // no key, no profile
  // Asking for the version must not write the key as a side effect.
  EXPECT_FALSE(eng::StoredSettings::Shared().HasKey("VERSION_ISNEWPLAYER"));
  EXPECT_EQ(CashMissionConfigsManager::ExchanagesLists(),
            (std::vector<int32_t>{5, 10}));  // no entry of 0

  auto profile = rt::New<Shared::Profile_User>();
  profile->userVersion = 1;
  Data::Manager_Client_Info::Instance().Info_User_Profile().Set(profile);
  EXPECT_EQ(CashMissionConfigsManager::ExchanagesLists(), (std::vector<int32_t>{20, 50}));
  // The profile's version has been stored, so it is still known when no profile is loaded.
  EXPECT_EQ(eng::StoredSettings::Shared().GetInt("VERSION_ISNEWPLAYER"), 1);

  // The profile is taken away so that the stored key decides. A key that holds no number gives 1,
  // whereas a missing key gave 0 above.
  Data::Manager_Client_Info::Instance().Info_User_Profile().Set(nullptr);
  eng::StoredSettings::Shared().SetString("VERSION_ISNEWPLAYER", "x");
  EXPECT_EQ(CashMissionConfigsManager::UserVersion(), 1);  // not a number
}

TEST_F(CashExchangeCyclesTest, AHandlerThatDestroysTheManagerEndsEachRaiseSafely) {
  struct Case {
    const char* name;
    bool onAllFinish;
  };
  for (const Case& c : {Case{"all-finished event", true}, Case{"task-page refresh", false}}) {
    SCOPED_TRACE(c.name);
    // One mission with a target of 1, so a single update finishes the cycle and raises both kinds
    // of event.
    CashMissionConfigsManager::SetConfiguration(
        {{{1, 1, 1, CashMissionType::FinishBattle, "k"}}, {5}, {}});
    CashExchangeManager::SetCashExchange(5, 0, "");
    Manager_CashMission* manager = Missions();
    eng::ObjPtr<Manager_CashMission> alive(manager);
    int later = 0;
    // Destroys at once, while the manager's own UpdateCashMission is still running, so after each
    // handler the manager must check that it is alive before touching its members.
    const auto destroy = [&] { eng::DestroyImmediate(alive->GetSceneObject()); };
    if (c.onAllFinish) {
      manager->AddGearMisisonAllFinishEvent([&](int32_t) { destroy(); });
      manager->AddGearMisisonAllFinishEvent([&](int32_t) { ++later; });
    } else {
      manager->AddRefreshTheTaskPageButtonEvent(destroy);
      manager->AddRefreshTheTaskPageButtonEvent([&] { ++later; });
    }
    manager->UpdateCashMission(CashMissionType::FinishBattle, 1, false);
    EXPECT_FALSE(alive.IsAlive());
    // The second handler of the same event must not run once the first has destroyed the manager.
    EXPECT_EQ(later, 0);
    // The finished state has to reach the disk even though the manager did not outlive the update.
    EXPECT_TRUE(OnDisk()[0].finish);
    // The second case needs a new manager. The reset also drops the clock and folder set-up, so
    // both are done again, and the list is deleted because the folder still holds the first case's
    // finished record.
    rt::StaticReset::ResetAll();
    rt::DateTime::SetFixedNow(rt::DateTime(2026, 3, 10, 9, 30, 0, rt::DateTimeKind::Utc));
    Start();
    eng::ProtectedStore::Shared().DeleteKey(CashExchangeManager::SAVE_KEY);
  }
}

// The payout e-mail is personal data: it never reaches the plain settings file, and a list an
// older build left there moves to the protected store once and leaves the disk at once.
TEST_F(CashExchangeCyclesTest, ThePayoutEmailsAreKeptInTheProtectedStoreAndAnOldPlainListMoves) {
  Missions();
  CashExchangeManager::SetCashExchange(5, 0, "player@example.com");
  // Forces the plain file to be written; otherwise the address could be missing from it just
  // because nothing was saved yet.
  eng::StoredSettings::SaveShared();
  EXPECT_EQ(PlainFileText().find("player@example.com"), std::string::npos);
  EXPECT_NE(StoredText(CashExchangeManager::SAVE_KEY).find("player@example.com"),
            std::string::npos);

  // Recreates the old state: the same list, removed from the protected store and put under the
  // same key in the plain settings.
  const std::string list = StoredText(CashExchangeManager::SAVE_KEY);
  eng::ProtectedStore::Shared().DeleteKey(CashExchangeManager::SAVE_KEY);
  eng::StoredSettings::Shared().SetString(CashExchangeManager::SAVE_KEY, list);
  // Must come before the reset, which drops what is only in memory.
  eng::StoredSettings::SaveShared();
  rt::StaticReset::ResetAll();
  rt::DateTime::SetFixedNow(rt::DateTime(2026, 3, 10, 9, 30, 0, rt::DateTimeKind::Utc));
  Start();
  // Makes sure the address really is in the plain file, or its absence after loading would prove
  // nothing.
  ASSERT_NE(PlainFileText().find("player@example.com"), std::string::npos);
  // Loading alone has to move the list; no manager is created and no save is asked for here.
  CashExchangeManager::LoadData();
  ASSERT_NE(CashExchangeManager::GetCashExchanage(5), nullptr);
  EXPECT_EQ(CashExchangeManager::GetCashExchanage(5)->email, "player@example.com");
  EXPECT_EQ(PlainFileText().find("player@example.com"), std::string::npos)
      << "gone from disk at once";
  EXPECT_NE(StoredText(CashExchangeManager::SAVE_KEY).find("player@example.com"),
            std::string::npos);
}

}  // namespace cash_exchange_cycles_test
