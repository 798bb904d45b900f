// The idle reward on a server clock and a temporary store, against a recording loopback
// server: the reward rule, away time with its cap, the full mark, the claim after a watched ad
// (one ClaimCustomGiftRewardV2, the idle-reward missions, the reset), a refused claim, an ad
// not watched, what is written on pause, and a panel destroyed while its claim is out.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "appcore/services/manager_time.h"
#include "cash/missions/cash_exchange_manager.h"
#include "cash/missions/cash_mission_configs_manager.h"
#include "cash/missions/idle_rewards_manager.h"
#include "cash/missions/manager_cash_mission.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/platform/protected_store.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/static_reset.h"
#include "engine/text/label.h"
#include "events/queue/event_records.h"
#include "events/queue/manager_event.h"
#include "events/queue/quest_events.h"
#include "net/protocol/reward_records.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"
#include "outgame/process_outgame.h"
#include "services/manager_advertisement.h"
#include "testing/temp_data_folder.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/outgame_flow_port.h"
#include "ui/kit/tests/popup_server_fixture.h"

namespace idle_rewards_test {

using namespace Corvel;
using namespace wrapper_testing;

// Stands in for the ad plugin with an outcome fixed when it is built. Both calls run onClosed
// before they return, so no frame passes between asking for an ad and hearing its result. An
// interstitial is reported as not watched whatever the outcome is.
class Ads final : public Corvel::Plugins::IAdvertisementPlugin {
 public:
  explicit Ads(bool watched) : watched(watched) {}
  void ShowInterstitial(int32_t, std::function<void(bool)> onClosed) override { onClosed(false); }
  void ShowRewardedVideo(int32_t placement, std::function<void(bool)> onClosed) override {
    placements.push_back(placement);
    onClosed(watched);
  }
  bool watched;
  // Rewarded placements in the order they were asked for. The tests compare the whole list, so a
  // second video opened by mistake fails them.
  std::vector<int32_t> placements;
};

// Sets up a panel on a temporary data folder and a fixed server clock. A test normally fills the
// store with Stored, sets the server's answer, builds the panel with Panel, taps it, and then
// reads Claims, the mission progress and the stored files.
class IdleRewardsTest : public WrapperFixture {
 protected:
  // The data folder is configured before anything else, so that what the tests store lands in the
  // temporary folder, where ProtectedFloat and SettingsFileText look for it.
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<UIKit::CurrencyExchangePort>());
    ::Game::Manager_Time::Instance().SetTimeStamp(
        rt::DateTime(2026, 3, 10, 9, 0, 0, rt::DateTimeKind::Utc),
        rt::DateTime(2026, 3, 10, 1, 0, 0));
  }
  // The plugin is taken out and the static state reset, so that neither the ad outcome nor the
  // gathered time reaches the next test.
  void TearDown() override {
    Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(nullptr);
    rt::StaticReset::ResetAll();
  }
  // Stored time stamps are built from the server clock, not the machine's, so the away time that
  // the panel computes is known: Now minus 500 seconds means 500 seconds away.
  static rt::DateTime Now() { return ::Game::Manager_Time::Instance().GetCurrentTime(); }
  // What an earlier run left: the gathered time and when it was saved.
  void Stored(float seconds, const std::string& lastUpdate) {
    // Call this before Panel, which picks up the stored state. The seconds are written as text,
    // the same form that ProtectedFloat parses back.
    eng::ProtectedStore& stored = eng::ProtectedStore::Shared();
    stored.SetString(IdleRewardsManager::TIME_KEY, std::to_string(seconds));
    stored.SetString(IdleRewardsManager::LAST_UPDATE_KEY, lastUpdate);
  }
  // The value of a key in the protected store's file, read as the next start reads it.
  float ProtectedFloat(const char* key) const {
    // Opens a second store over the same folder, so it sees what has reached the file and not what
    // is merely held in memory. A missing key gives -1, which fails each comparison made with it
    // here.
    return std::stof(eng::ProtectedStore(folder.Path().string()).GetString(key, "-1"));
  }
  // Returns the raw bytes of the plain settings file. If there is no file the text is empty, so a
  // search for a key finds nothing, which is the wanted answer where a key must be absent.
  std::string SettingsFileText() const {
    std::ifstream file(folder.Path() / std::string(eng::StoredSettings::kFileName),
                       std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  IdleRewardsManager* Panel() {
    eng::SceneObject* root = eng::SceneObject::Create("Idle");
    // The object stays inactive until its labels and red point are assigned, so the panel does not
    // start up with null fields.
    root->SetActive(false);
    auto* panel = root->AddComponent<IdleRewardsManager>();
    panel->TimerText = eng::SceneObject::Create("Timer", root)->AddComponent<eng::Label>();
    panel->rewardMaxText = eng::SceneObject::Create("Reward", root)->AddComponent<eng::Label>();
    panel->RedPoint = eng::SceneObject::Create("RedPoint", root);
    // The mark starts hidden, so a test that finds it shown knows the panel switched it on.
    panel->RedPoint->SetActive(false);
    root->SetActive(true);
    // One frame runs before the panel is handed out. Time gathers as frames pass, which is why the
    // tests compare the total with a lower bound or a tolerance in most places.
    driver.Tick();
    return panel;
  }
  // Answers every later claim with the same bytes, serialized once here. A refusal is therefore a
  // delivered answer that carries an error code, unlike a call that gets no answer. The reward
  // list is left empty, so there is nothing to show on screen.
  void AnswerClaim(Shared::ErrorCode code) {
    Shared::Res_Claim_Gift_Reward result;
    result.errorCode = code;
    server.Handle("/ILobbyService/ClaimTimeGift_V2",
                  [body = eng::MessagePackSerializer::Serialize(result)](const auto&) {
                    return testing_support::RpcReply{0, "", body};
                  });
  }
  // Decodes the recorded claim requests in the order the server received them, so the last element
  // is the latest claim. Other calls made by the connection are skipped.
  std::vector<Shared::ILobbyService::Rewards> Claims() const {
    std::vector<Shared::ILobbyService::Rewards> claims;
    for (const auto& request : server.Requests()) {
      if (request.method == "/ILobbyService/ClaimTimeGift_V2") {
        claims.push_back(
            eng::MessagePackSerializer::Deserialize<Shared::ILobbyService::Rewards>(request.body));
      }
    }
    return claims;
  }
  // Configures one idle-reward mission under 5, then sets the exchange for 5 with progress 0. The
  // tests read entry 0 of that exchange to see whether a claim advanced it.
  void IdleMission() {
    CashMissionConfigsManager::SetConfiguration(
        {{{1, 5, 1, CashMissionType::ClaimTheIdleReward, "k"}}, {5}, {}});
    CashExchangeManager::SetCashExchange(5, 0, "");
  }

  testing_support::TempDataFolder folder;
};

// The amount is cut down to whole hundredths, not rounded: 21599 / 43.2 is about 499.98, which
// gives 4.99. At 21600 the quotient is 500, so the reward is exactly 5, and more time adds
// nothing.
TEST_F(IdleRewardsTest, RewardIsOneHundredthPer43Point2SecondsUpToFive) {
  struct Case {
    float seconds;
    const char* reward;
  };
  for (const Case& c : {Case{0, "0"}, Case{43.19f, "0"}, Case{43.2f, "0.01"}, Case{21599, "4.99"},
                        Case{21600, "5"}, Case{90000, "5"}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(IdleRewardsManager::RewardFor(c.seconds), rt::Decimal::Parse(c.reward));
  }
}

TEST_F(IdleRewardsTest, AwayTimeIsCappedAndAFullRewardHidesTheTimerAndShowsTheMark) {
  // 21500 stored seconds plus 500 away make 22000, which is over the limit of 21600, so the check
  // below sees the cap and not a plain sum.
  Stored(21500, Now().AddSeconds(-500).ToString("o"));
  IdleRewardsManager* panel = Panel();
  EXPECT_FLOAT_EQ(IdleRewardsManager::Instance().CurrentTimeAccumulated(), 21600);
  EXPECT_EQ(panel->CurrentRewardAmount(), rt::Decimal(5));
  EXPECT_TRUE(IdleRewardsManager::HasShowRedPoint());
  // The view is checked after further frames, because the red point and the timer follow the total
  // as the panel updates.
  driver.Tick(2);
  EXPECT_TRUE(panel->RedPoint->ActiveSelf());
  EXPECT_FALSE(panel->TimerText->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(panel->rewardMaxText->Text(), "$5");
}

TEST_F(IdleRewardsTest, AClockRunningBackAddsNothing) {
  // The stamp lies an hour ahead of the server clock, so the away time would be -3600 and a plain
  // sum would give -3500. It has to count as zero, leaving the stored 100.
  Stored(100, Now().AddSeconds(3600).ToString("o"));
  IdleRewardsManager* panel = Panel();
  EXPECT_NEAR(IdleRewardsManager::Instance().CurrentTimeAccumulated(), 100, 0.5);
  EXPECT_FALSE(panel->RedPoint->ActiveSelf());
  EXPECT_TRUE(panel->TimerText->GetSceneObject()->ActiveSelf());
}

TEST_F(IdleRewardsTest, AWatchedAdClaimsTheAmountOnceAndAdvancesTheIdleMissions) {
  Connected();
  IdleMission();
  auto ads = std::make_shared<Ads>(true);
  Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(ads);
  AnswerClaim(Shared::ErrorCode::SUCCESS);
  // One second short of the cap, so the claimed value of 4.99 shows that the amount comes from the
  // gathered time and not from the maximum.
  Stored(21599, Now().ToString("o"));
  IdleRewardsManager* panel = Panel();
  panel->OnClickedWatchAdIdleReward();
  panel->OnClickedWatchAdIdleReward();  // a second tap during the claim
  // IsWatchingAd stays true through the claim as well as the video, so its fall marks the end of
  // the whole flow. It is also what the second tap runs into.
  ASSERT_TRUE(driver.TickUntilWithin([&] { return !panel->IsWatchingAd(); }, 20.0));
  EXPECT_EQ(ads->placements, (std::vector<int32_t>{14}));
  const auto claims = Claims();
  ASSERT_EQ(claims.size(), 1u);
  ASSERT_EQ(claims[0].Count(), 1);
  EXPECT_EQ(claims[0][0].type, Shared::REWARD_TYPE::CASH);
  EXPECT_EQ(claims[0][0].value, rt::Decimal::Parse("4.99"));
  EXPECT_EQ(CashExchangeManager::GetCashExchanages(5)[0].progress, 1);
  // Compared with one second and not with zero, because time starts gathering again as soon as the
  // claim has reset it.
  EXPECT_LT(IdleRewardsManager::Instance().CurrentTimeAccumulated(), 1.0f);
  EXPECT_EQ(panel->CurrentRewardAmount(), rt::Decimal::Zero);
}

// The credited claim is shown at once through the out-game driver, one reward after another
// with the changes the answer carries, while the claim still runs: the idle missions advance
// after the player has seen it, and nothing is left queued for later (no second collect, no
// sign-up recommendation).
TEST_F(IdleRewardsTest, ACreditedClaimIsCollectedOnScreenBeforeTheMissionsAdvance) {
  Connected();
  IdleMission();
  Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(std::make_shared<Ads>(true));
  Shared::Res_Claim_Gift_Reward result;
  // The answer grants 1, the same amount that 4320 gathered seconds are worth: 4320 / 43.2 is 100
  // hundredths. Unlike AnswerClaim, this reply has a reward in it, so there is something to
  // collect on screen.
  result.rewards = rt::NList<Shared::ItemTypeValue>(std::vector<Shared::ItemTypeValue>{
      Shared::ItemTypeValue(Shared::REWARD_TYPE::CASH, rt::Decimal::Parse("1"))});
  result.changedCurrency = rt::New<Shared::Currency_Info>();
  server.Handle("/ILobbyService/ClaimTimeGift_V2",
                [body = eng::MessagePackSerializer::Serialize(result)](const auto&) {
                  return testing_support::RpcReply{0, "", body};
                });
  auto outgame = std::make_shared<popup_server_fixture::FakeOutgame>();
  // The recording out-game driver must be in place before the tap, since the collect is requested
  // while the claim is still running.
  UIKit::OutgameFlowPort::Set(outgame);
  Stored(4320, Now().ToString("o"));
  IdleRewardsManager* panel = Panel();
  // Holds what was true at the moment of the collect. The starting progress of -1 and claiming of
  // false both fail the checks below, so a collect that never happens cannot pass unnoticed.
  struct Seen {
    int32_t progress = -1;
    bool claiming = false;
    float seconds = -1;
  } atCollect;
  // The state is sampled inside the callback because the order matters: by the end of the claim
  // the mission has advanced and the flag has fallen, and the order could no longer be told.
  outgame->onCollect = [&] {
    atCollect.progress = CashExchangeManager::GetCashExchanages(5)[0].progress;
    atCollect.claiming = panel->IsWatchingAd();
    atCollect.seconds = IdleRewardsManager::Instance().CurrentTimeAccumulated();
  };
  panel->OnClickedWatchAdIdleReward();
  ASSERT_TRUE(driver.TickUntilWithin([&] { return !panel->IsWatchingAd(); }, 20.0));
  ASSERT_EQ(Claims().size(), 1u);
  EXPECT_EQ(outgame->calls, (std::vector<std::string>{"Reward_Collect(1, sequential)"}));
  EXPECT_EQ(atCollect.progress, 0);
  EXPECT_TRUE(atCollect.claiming);
  EXPECT_LT(atCollect.seconds, 1.0f) << "the credited time is gone before it is shown";
  EXPECT_EQ(CashExchangeManager::GetCashExchanages(5)[0].progress, 1);
  EXPECT_EQ(panel->CurrentRewardAmount(), rt::Decimal::Zero);
  const auto* events = Corvel::Outgame::Event::Manager_Event::Instance();
  // Stops the test here if there is no event manager, since the two checks after it go through
  // this pointer.
  ASSERT_NE(events, nullptr);
  EXPECT_FALSE(events->IsEventReservedOrProcess<Corvel::Outgame::Event::Reward_Collect>());
  EXPECT_FALSE(events->IsEventReservedOrProcess<Corvel::Outgame::Event::Up_Recommend_Sign>());
}

// The server did not confirm the claim, by refusing it or by no answer at all: nothing was
// granted, so the gathered time and its amount stay for the next try.
TEST_F(IdleRewardsTest, ARefusedOrLostClaimKeepsTheTimeAndAdvancesNoMission) {
  struct Case {
    const char* name;
    bool answered;
  };
  Connected();
  IdleMission();
  Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(std::make_shared<Ads>(true));
  // Both rounds share one server, one set of missions and one running total, so the counts below
  // are taken relative to the start of the round.
  for (const Case& c : {Case{"refused", true}, Case{"no answer", false}}) {
    SCOPED_TRACE(c.name);
    const std::size_t before = Claims().size();
    // Read again in each round, because the successful retry that ends the first round can already
    // have moved it.
    const int32_t progress = CashExchangeManager::GetCashExchanages(5)[0].progress;
    if (c.answered) {
      AnswerClaim(Shared::ErrorCode::UNKNOWN);
    } else {
      Fail("ILobbyService/ClaimTimeGift_V2", 14);
    }
    Stored(4320, Now().ToString("o"));
    // The running total outlives the panel of the previous round, which left it near zero after
    // its claim. Setting it along with the store starts both rounds at 4320.
    IdleRewardsManager::Instance().SetCurrentTimeAccumulated(4320);
    IdleRewardsManager* panel = Panel();
    panel->OnClickedWatchAdIdleReward();
    ASSERT_TRUE(driver.TickUntilWithin([&] { return !panel->IsWatchingAd(); }, 20.0));
    // The server records the request even when it refuses or fails it, so an unsuccessful try
    // still adds one claim.
    EXPECT_EQ(Claims().size(), before + 1);
    EXPECT_EQ(CashExchangeManager::GetCashExchanages(5)[0].progress, progress);
    EXPECT_GE(IdleRewardsManager::Instance().CurrentTimeAccumulated(), 4320.0f);
    EXPECT_EQ(panel->CurrentRewardAmount(), rt::Decimal(1));
    // The next try claims the same amount once more, not twice.
    AnswerClaim(Shared::ErrorCode::SUCCESS);
    panel->OnClickedWatchAdIdleReward();
    ASSERT_TRUE(driver.TickUntilWithin([&] { return !panel->IsWatchingAd(); }, 20.0));
    const auto claims = Claims();
    ASSERT_EQ(claims.size(), before + 2);
    ASSERT_EQ(claims.back().Count(), 1);
    EXPECT_EQ(claims.back()[0].value, rt::Decimal::Parse("1"));
    EXPECT_LT(IdleRewardsManager::Instance().CurrentTimeAccumulated(), 1.0f);
    // The panel is removed at once, so that the next round has a single panel gathering time.
    eng::DestroyImmediate(panel->GetSceneObject());
  }
}

TEST_F(IdleRewardsTest, AnAdNotWatchedLogsAndKeepsTheTime) {
  Connected();
  Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(std::make_shared<Ads>(false));
  Stored(4320, Now().ToString("o"));
  IdleRewardsManager* panel = Panel();
  // Capture starts after the panel is built, so the messages found come from the tap onwards.
  eng::LogCapture logs;
  panel->OnClickedWatchAdIdleReward();
  // No server call is expected here, so the flow ends as soon as the ad result has been handled.
  ASSERT_TRUE(driver.TickUntil([&] { return !panel->IsWatchingAd(); }));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "[挂机奖励] 播放广告失败"));
  EXPECT_TRUE(Claims().empty());
  EXPECT_GE(IdleRewardsManager::Instance().CurrentTimeAccumulated(), 4320.0f);
  // The waiting popup was asked for (it has no window here, so no video was shown).
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error,
                            "Process_Outgame.ShowWaitingAdPopup: the popup cannot be opened"));
}

TEST_F(IdleRewardsTest,
       PauseAndDisableWriteTheTimeTheAmountAndTheRoundTripStampToTheProtectedStore) {
  Stored(4320, Now().ToString("o"));
  IdleRewardsManager* panel = Panel();
  eng::Application::NotifyPause(true);
  // Each read opens the file afresh, so the values are proved to be on disk by the pause alone,
  // while the panel is still active.
  EXPECT_GE(ProtectedFloat(IdleRewardsManager::TIME_KEY), 4320.0f);
  EXPECT_FLOAT_EQ(ProtectedFloat(IdleRewardsManager::AMOUNT_KEY), 1.0f);
  const std::string stamp =
      eng::ProtectedStore(folder.Path().string()).GetString(IdleRewardsManager::LAST_UPDATE_KEY);
  // The date with its T and the closing Z show the round-trip form in UTC. The time of day is left
  // out, so the time that passes during the test does not matter.
  EXPECT_EQ(stamp.substr(0, 11), "2026-03-10T");
  EXPECT_EQ(stamp.back(), 'Z');
  for (const char* key : {IdleRewardsManager::TIME_KEY, IdleRewardsManager::AMOUNT_KEY,
                          IdleRewardsManager::LAST_UPDATE_KEY}) {
    EXPECT_EQ(SettingsFileText().find(key), std::string::npos)
        << key << " is not in the plain settings";
  }
  eng::Application::NotifyPause(false);
  // 50 differs from the value written by the pause, so the file can hold it only if hiding the
  // panel wrote again. No frame runs in between, which allows an exact comparison.
  IdleRewardsManager::Instance().SetCurrentTimeAccumulated(50);
  panel->GetSceneObject()->SetActive(false);
  EXPECT_FLOAT_EQ(ProtectedFloat(IdleRewardsManager::TIME_KEY), 50.0f);
}

// An older build kept the state in the plain settings: the first start moves it to the
// protected store and takes it off the disk at once.
TEST_F(IdleRewardsTest, AnOlderBuildsPlainStateMovesToTheProtectedStoreOnce) {
  eng::StoredSettings& plain = eng::StoredSettings::Shared();
  plain.SetFloat(IdleRewardsManager::TIME_KEY, 4320.0f);
  plain.SetFloat(IdleRewardsManager::AMOUNT_KEY, 1.0f);
  // Stamped with the current time, so no away time is added and the amount stays at 1.
  plain.SetString(IdleRewardsManager::LAST_UPDATE_KEY, Now().ToString("o"));
  plain.Save();
  // Proves that the keys were in the plain file first; without this, finding them gone at the end
  // would say nothing about the move.
  ASSERT_NE(SettingsFileText().find(IdleRewardsManager::TIME_KEY), std::string::npos);
  IdleRewardsManager* panel = Panel();
  EXPECT_GE(IdleRewardsManager::Instance().CurrentTimeAccumulated(), 4320.0f);
  EXPECT_EQ(panel->CurrentRewardAmount(), rt::Decimal(1));
  // No pause or disable has happened yet, so the protected file was written by the start itself.
  EXPECT_GE(ProtectedFloat(IdleRewardsManager::TIME_KEY), 4320.0f);
  for (const char* key : {IdleRewardsManager::TIME_KEY, IdleRewardsManager::AMOUNT_KEY,
                          IdleRewardsManager::LAST_UPDATE_KEY}) {
    EXPECT_EQ(SettingsFileText().find(key), std::string::npos) << key;
  }
}

TEST_F(IdleRewardsTest, APanelDestroyedWhileItsClaimIsOutIsNotTouched) {
  Connected();
  IdleMission();
  Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(std::make_shared<Ads>(true));
  server.Handle("/ILobbyService/ClaimTimeGift_V2", [](const auto&) {
    testing_support::RpcReply reply;
    // The delay keeps the answer on its way long enough for the panel to be destroyed first.
    reply.delay_ms = 200;
    reply.body = eng::MessagePackSerializer::Serialize(Shared::Res_Claim_Gift_Reward{});
    return reply;
  });
  Stored(4320, Now().ToString("o"));
  IdleRewardsManager* panel = Panel();
  panel->OnClickedWatchAdIdleReward();
  // One frame lets the claim leave before the panel goes. The count of one claim below confirms
  // that it did.
  driver.Tick();
  eng::DestroyImmediate(panel->GetSceneObject());
  // The late answer has to arrive inside this test, because its arrival is the moment when a
  // continuation could reach the destroyed panel.
  EXPECT_TRUE(driver.TickUntilSteady([] { return wrapper_testing::NoCallInFlight(); }))
      << "the calls on their way came back";
  EXPECT_EQ(Claims().size(), 1u);
  // The answer came back, but with the panel gone the rest of the claim does not run, so the
  // mission stays at 0.
  EXPECT_EQ(CashExchangeManager::GetCashExchanages(5)[0].progress, 0);
}

}  // namespace idle_rewards_test
