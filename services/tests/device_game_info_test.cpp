// Device and game information: the device id and record, the time-zone text, the game type of
// the build, the gateway's random flag, and the advertisement gate before a league entry,
// with the advertising stand-in scripted through the real platform services.
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/client/client_ports.h"
#include "data/client/game_info.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/device_info.h"
#include "data/info/league_info.h"
#include "data/info_user_account.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/device_info.h"
#include "engine/platform/network_interfaces.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/static_reset.h"
#include "engine/runtime/time_span.h"
#include "engine/runtime/time_zone_provider.h"
#include "engine/tasks/task_completion_source.h"
#include "foundation/util/foundation_ports.h"
#include "netclient/weblog/gateway_records.h"
#include "services/analytics_defines.h"
#include "services/client_data_ports.h"
#include "services/manager_advertisement.h"
#include "services/plugins/firebase_plugins.h"
#include "services/plugins_provider.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace Corvel::Data {
namespace {

using Plugins::InterstitialAdPlacement;
using Shared::LEAGUE_CATEGORY;

class FixedServerClock : public Corvel::Util::IServerClock {
 public:
  rt::DateTime now{2026, 12, 30, 8, 0, 0, rt::DateTimeKind::Utc};
  rt::DateTime GetCurrentTime() override { return now; }
  // Eight hours behind the UTC value: 08:00 on 30 December reads as 00:00 on the same day.
  rt::DateTime GetCurrentTimePST() override { return now.AddHours(-8); }
};

class GameCode : public Corvel::Util::IGameSettings {
 public:
  explicit GameCode(std::string code) : code_(std::move(code)) {}
  std::string Code() override { return code_; }

 private:
  std::string code_;
};

// The waiting-interstitial popup as the gate sees it: each opening is recorded with its two
// parameters and stays open until Close.
class RecordingPopup : public IWaitingInterstitialPopup {
 public:
  struct Opening {
    InterstitialAdPlacement placement;
    int32_t showCount;
  };
  std::vector<Opening> opened;
  // When set, Open throws before it records or queues anything, so the caller meets the exception
  // in the call itself and not through a failed task.
  bool throwOnOpen = false;

  // Queues a completion source and hands out its task unfinished, so whoever awaits the popup
  // stays suspended until Close answers that source.
  eng::task::Task<bool> Open(InterstitialAdPlacement placement, int32_t showCount) override {
    if (throwOnOpen) throw std::runtime_error("popup asset missing");
    opened.push_back({placement, showCount});
    eng::task::TaskCompletionSource<bool> source;
    open_.push_back(source);
    return source.Task();
  }
  // Closes the oldest open popup with the result.
  bool Close(bool result) {
    if (open_.empty()) return false;
    // The source is taken off the queue before it is answered, because TrySetResult can run the
    // waiting entry callback at once, and that callback may open another popup or reset the client
    // info.
    auto source = open_.front();
    open_.pop_front();
    source.TrySetResult(result);
    return true;
  }

 private:
  std::deque<eng::task::TaskCompletionSource<bool>> open_;
};

class DeviceGameInfoTest : public ::testing::Test {
 protected:
  // The recording popup is set after the client data ports are registered, so it is the one in
  // force whatever the registration installed. The client info is reset before SignIn, since a
  // reset afterwards would discard the account that was just bound.
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<FixedServerClock>());
    Plugins::RegisterClientDataPorts();
    ClientPorts::SetWaitingInterstitialPopup(popup_);
    Plugins::Manager_Advertisement::instance().SetPlugin(ads_);
    Manager_Client_Info::Instance().Reset();
    SignIn();
  }
  // Runs after a failed assertion too, so one test's ports, stored values and client info do not
  // reach the next. The popup and the plug-in held by the fixture are still alive at this point.
  void TearDown() override { rt::StaticReset::ResetAll(); }

  // Binds the account's keys, as a sign-in does.
  static void SignIn() {
    auto& manager = Manager_Client_Info::Instance();
    // The same id goes into the account, the profile and the login answer. User writes the games
    // played under gameplay_times:acc-7, so the id here and that key must change together.
    manager.Info_User_Account()->accountUlid = "acc-7";
    auto profile = rt::New<Shared::Profile_User>();
    profile->accountUlid = "acc-7";
    manager.Info_User_Profile().Set(profile);
    Shared::Response_Login login;
    login.sessionKey = "session-7";
    login.accountInfo = rt::New<Shared::Info_Account>();
    login.accountInfo->accountUlid = "acc-7";
    manager.Info_User_Local().Apply(login, Shared::LOGIN_PLATFORM_TYPE::GUEST);
  }

  // The user: level, balances (none when gem is negative), games played and the profile's
  // additional interstitials.
  static void User(int level, int gem, int cash, int gamesPlayed = 0, int additional = 0) {
    auto& manager = Manager_Client_Info::Instance();
    auto levelRecord = rt::New<Shared::InfoLevel>();
    levelRecord->level = level;
    manager.Info_User_Level().Apply(levelRecord);
    // A negative gem applies no currency record at all, and cash is then ignored. An older record
    // stays in place, so a case that wants no balances has to clear it first.
    if (gem >= 0) {
      auto currency = rt::New<Shared::Currency_Info>();
      currency->gem = gem;
      currency->cash = rt::Decimal(cash);
      manager.Info_User_Currency().Apply(currency);
    }
    eng::StoredSettings::Shared().SetInt("gameplay_times:acc-7", gamesPlayed);
    // The profile is dereferenced directly, so SignIn must have run since the last reset of the
    // client info.
    manager.Info_User_Profile().Get()->userInterstitialAdditional = additional;
  }
  // Builds a league from its category and fees, dated at the fixed clock's instant. The default id
  // 1001 is neither of the two spin-and-go ids, 2001016 and 2001017, whose battle and video counts
  // the gate looks up.
  static std::shared_ptr<LeagueInfo> League(LEAGUE_CATEGORY category, int gemFee, int cashFee,
                                            int id = 1001) {
    auto record = rt::New<Shared::League>();
    record->Id = id;
    record->Category = category;
    record->EntryFeeGem = gemFee;
    record->EntryFeeCash = rt::Decimal(cashFee);
    return LeagueInfo::Create(record, rt::DateTime(2026, 12, 30, 8, 0, 0, rt::DateTimeKind::Utc));
  }
  // The two callbacks count into separate members, so a test can tell a plain entry from a
  // spin-and-go entry. Both capture the fixture, so they must not run once it is gone.
  void Gate(const std::shared_ptr<LeagueInfo>& league) {
    Manager_Client_Info::Instance().GameInfo().InterstitialAdvertisement(
        [this] { ++clicks_; }, league, [this] { ++spinGoClicks_; });
  }

  testing_support::FrameDriver driver_;
  testing_support::TempDataFolder folder_;
  std::shared_ptr<RecordingPopup> popup_ = std::make_shared<RecordingPopup>();
  std::shared_ptr<Plugins::ScriptedAdvertisementPlugin> ads_ =
      std::make_shared<Plugins::ScriptedAdvertisementPlugin>();
  int clicks_ = 0;
  int spinGoClicks_ = 0;
};

TEST_F(DeviceGameInfoTest, TheTimeZoneTextKeepsTheSignOfTheMinutes) {
  struct Case {
    double hours;
    const char* expected;
  };
  // The letter gives the sign of the whole hours, and the minutes keep a sign of their own. At
  // -3.5 the parts are -3 hours and -30 minutes, which gives m_03_-30; at -0.5 the hours are 0,
  // which counts as plus, so the text is p_00_-30.
  const Case cases[] = {{-8, "m_08_00"}, {5.5, "p_05_30"},   {-3.5, "m_03_-30"}, {0, "p_00_00"},
                        {14, "p_14_00"}, {-0.5, "p_00_-30"}, {5.75, "p_05_45"}};
  for (const Case& c : cases) {
    EXPECT_EQ(DeviceInfo::FormatTimeZone(rt::TimeSpan::FromHours(c.hours)), c.expected) << c.hours;
    // The second check goes through the device record after the local zone is replaced, which
    // shows that the record reads the zone when it is asked for and does not keep the first one.
    rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::CreateCustomTimeZone(
        "Test", rt::TimeSpan::FromHours(c.hours), "Test", "Test"));
    EXPECT_EQ(std::string(DeviceInfo::GetDeviceInfo()->timeZone), c.expected) << c.hours;
  }
}

TEST_F(DeviceGameInfoTest, TheDeviceIdCarriesThePackagesSuffix) {
  eng::DeviceInfo::SetDeviceUniqueIdentifier("dev-1");
  struct Case {
    std::string package;
    const char* expected;
  };
  // The names come from kPackageIds by position: index 0 adds nothing, and indexes 1 to 3 add _1
  // to _3. A package outside the table, or an empty one, gives the plain device id.
  const Case cases[] = {{std::string(DeviceInfo::kPackageIds[0]), "dev-1"},
                        {std::string(DeviceInfo::kPackageIds[1]), "dev-1_1"},
                        {std::string(DeviceInfo::kPackageIds[2]), "dev-1_2"},
                        {std::string(DeviceInfo::kPackageIds[3]), "dev-1_3"},
                        {"com.example.other", "dev-1"},
                        {"", "dev-1"}};
  for (const Case& c : cases) {
    eng::Application::SetIdentifier(c.package);
    EXPECT_EQ(DeviceInfo::GetDeviceId(), c.expected) << c.package;
  }
}

TEST_F(DeviceGameInfoTest, TheDeviceRecordTakesThePlatformServicesAnswersWhenItIsBuilt) {
  eng::Application::SetVersion("1.2.3");
  eng::Application::SetSystemLanguage(eng::SystemLanguage::English);
  eng::DeviceInfo::SetOperatingSystem("Android OS 14");
  eng::DeviceInfo::SetDeviceModel("Pixel 8");
  auto* provider = Plugins::PluginsProvider::Instance();

  // Taken before any attribution is scripted, as the baseline: Attribution 0 and an empty
  // AppsFlyer id.
  const auto organic = DeviceInfo::GetDeviceInfo();
  EXPECT_EQ(organic->Attribution, 0);
  EXPECT_EQ(std::string(organic->AppsFlyerDeviceId), "");
  // The shipped push-message plug-in agrees until the player's answer is stored.
  EXPECT_TRUE(organic->pushOption);

  auto attribution = std::make_shared<Plugins::ScriptedAttributionPlugin>();
  attribution->deviceId = "af-7";
  attribution->mediaSource = "social_ads";
  attribution->campaign = "winter";
  attribution->adgroupId = "group-2";
  attribution->organic = false;
  provider->SetAttributionPlugin(attribution);
  auto push = std::make_shared<eng::sdk::NotificationSdk>();
  push->SetToken("push-7");
  provider->SetPlugin<::Plugins::FirebaseMessagingPlugin>(
      std::make_shared<Plugins::ScriptedNotificationPlugin>(push));
  provider->SetPushAgreement(true);
  const auto info = DeviceInfo::GetDeviceInfo();
  // The second call gives a different record, so a change in a plug-in shows up only in records
  // requested after it.
  EXPECT_NE(info, organic);
  EXPECT_EQ(info->PlatformType, Shared::PLATFORM_TYPE::OTHER);
  EXPECT_EQ(info->Attribution, 1);
  EXPECT_EQ(std::string(info->MediaSource), "social_ads");
  EXPECT_EQ(std::string(info->Campaign), "winter");
  EXPECT_EQ(std::string(info->AppsFlyerDeviceId), "af-7");
  // The advertising id is filled from the attribution's ad group id: group-2 goes in as adgroupId
  // and comes out here.
  EXPECT_EQ(std::string(info->AdvertisingId), "group-2");
  EXPECT_EQ(std::string(info->pushToken), "push-7");
  EXPECT_TRUE(info->pushOption);
  EXPECT_EQ(std::string(info->ClientVersion), "1.2.3");
  EXPECT_EQ(std::string(info->OperatingSystem), "Android OS 14");
  EXPECT_EQ(std::string(info->DeviceModel), "Pixel 8");
  EXPECT_EQ(std::string(info->DeviceLanguage), "English");
  EXPECT_EQ(std::string(info->Country), "");

  // Without the platform services nothing is attributed and nothing is consented.
  ClientPorts::SetPlatformServices(nullptr);
  // The plug-ins scripted above still exist, yet the token and the consent are gone: the record
  // reaches them through the platform services port, and consent falls back to false without it.
  const auto bare = DeviceInfo::GetDeviceInfo();
  EXPECT_EQ(bare->Attribution, 0);
  EXPECT_EQ(std::string(bare->pushToken), "");
  EXPECT_FALSE(bare->pushOption);
}

TEST_F(DeviceGameInfoTest, TheMacAddressIsTheFirstNamedOrAddressedInterface) {
  using I = eng::NetworkInterface;
  struct Case {
    std::vector<I> interfaces;
    const char* expected;
  };
  // An interface called en0 ends the search even when its address is empty, so the third case
  // gives empty text although wlan0 has AA:BB. Under another name an interface counts only if it
  // has an address, which is why lo is passed over. No interfaces also give empty text.
  const Case cases[] = {{{}, ""},
                        {{{"lo", ""}, {"wlan0", "AA:BB"}}, "AA:BB"},
                        {{{"en0", ""}, {"wlan0", "AA:BB"}}, ""},
                        {{{"lo", ""}, {"en0", "CC:DD"}, {"wlan0", "AA:BB"}}, "CC:DD"}};
  for (const Case& c : cases) {
    eng::NetworkInterfaces::Set(c.interfaces);
    EXPECT_EQ(DeviceInfo::GetMacAddress(), c.expected);
  }
}

TEST_F(DeviceGameInfoTest, TheGameTypeIsTheBuildsGameCodeInAnyLetterCase) {
  struct Case {
    const char* code;
    Shared::GameType expected;
  };
  const Case cases[] = {
      {"rozed", Shared::GameType::ROZED},          {"Solitaire", Shared::GameType::SOLITAIRE},
      {"BUBBLE", Shared::GameType::BUBBLE},        {"Yacht", static_cast<Shared::GameType>(4)},
      {"yACHT", static_cast<Shared::GameType>(4)}, {"dice", static_cast<Shared::GameType>(0)},
      {"", static_cast<Shared::GameType>(0)}};
  for (const Case& c : cases) {
    // The game code must be installed before the GameInfo is built, because construction already
    // determines the type.
    Corvel::Util::FoundationPorts::SetGameSettings(std::make_shared<GameCode>(c.code));
    GameInfo info;
    EXPECT_EQ(info.GameType, c.expected) << c.code;
    EXPECT_FALSE(info.IsLive);
    EXPECT_FALSE(info.IsRNG);
  }
  // Another code leaves a determined type as it is.
  GameInfo info;
  // The table's last row left the empty code installed, so this call finds no match. It must then
  // keep BUBBLE and not write 0 over it.
  info.GameType = Shared::GameType::BUBBLE;
  info.DetermineGameType();
  EXPECT_EQ(info.GameType, Shared::GameType::BUBBLE);
  // The manager's game information answers the network wrapper's game type.
  Corvel::Util::FoundationPorts::SetGameSettings(std::make_shared<GameCode>("rozed"));
  // The reset follows the change of code so that the manager's game information is built anew from
  // it; the same order is repeated for Yacht below.
  Manager_Client_Info::Instance().Reset();
  EXPECT_EQ(Manager_Client_Info::Instance().GameType(), Shared::GameType::ROZED);
  Corvel::Util::FoundationPorts::SetGameSettings(std::make_shared<GameCode>("Yacht"));
  Manager_Client_Info::Instance().Reset();
  EXPECT_EQ(static_cast<int32_t>(Manager_Client_Info::Instance().GameType()), 4);
}

TEST_F(DeviceGameInfoTest, TheGatewayRecordClearsTheRandomFlagAndStoresIt) {
  GameInfo info;
  // The field, the stored value and the gateway's mark all start as set, so the false and the 0
  // checked below can only come from Apply. A true mark does not switch the flag on.
  info.IsRNG = true;
  eng::StoredSettings::Shared().SetInt(GameInfo::kIsRNGKey, 1);
  Client::Network::Data_Gateway gateway;
  gateway.rng_mark = true;
  info.Apply(gateway);
  EXPECT_FALSE(info.IsRNG);
  // The key is spelled out and not taken from the constant, which pins the name already used in
  // stored settings. The default of 7 differs from the expected 0, so a missing value could not
  // pass for a cleared one.
  ASSERT_TRUE(eng::StoredSettings::Shared().HasKey("GameInfo_IsRNG"));
  EXPECT_EQ(eng::StoredSettings::Shared().GetInt("GameInfo_IsRNG", 7), 0);
}

TEST_F(DeviceGameInfoTest, TheCommonGateShowsInterstitialsOnlyToAffordingPlayersAboveLevelThree) {
  struct Case {
    const char* name;
    LEAGUE_CATEGORY category;
    int gemFee, cashFee;
    int level, gem, cash;
    int gamesPlayed, additional;
    bool popup;
    InterstitialAdPlacement placement;
    int count;
  };
  const auto gemLeague = InterstitialAdPlacement::enter_gem_league;
  const auto cashLeague = InterstitialAdPlacement::enter_cash_league;
  // The popup needs a level above 3, a balance record that covers the fee, and a category other
  // than free roll or free entry. A gem fee selects the gem placement; a cash fee or no fee
  // selects the cash one. The count is normally 1, and after 5 or 7 games the profile's additional
  // 2 are added, giving 3, while 4 and 6 games stay at 1. Rows without a popup never have their
  // placement and count read.
  const Case cases[] = {
      {"level 3", LEAGUE_CATEGORY::BASIC, 10, 0, 3, 100, 0, 0, 0, false, gemLeague, 0},
      {"level 4 gem", LEAGUE_CATEGORY::BASIC, 10, 0, 4, 100, 0, 0, 0, true, gemLeague, 1},
      {"level 4 cash", LEAGUE_CATEGORY::BASIC, 0, 2, 4, 0, 5, 0, 0, true, cashLeague, 1},
      {"free league", LEAGUE_CATEGORY::BASIC, 0, 0, 4, 0, 0, 0, 0, true, cashLeague, 1},
      {"4 played", LEAGUE_CATEGORY::BASIC, 10, 0, 4, 100, 0, 4, 2, true, gemLeague, 1},
      {"5 played", LEAGUE_CATEGORY::BASIC, 10, 0, 4, 100, 0, 5, 2, true, gemLeague, 3},
      {"6 played", LEAGUE_CATEGORY::BASIC, 10, 0, 4, 100, 0, 6, 2, true, gemLeague, 1},
      {"7 played", LEAGUE_CATEGORY::BASIC, 10, 0, 4, 100, 0, 7, 2, true, gemLeague, 3},
      {"free roll", LEAGUE_CATEGORY::FREE_ROLL, 0, 0, 10, 100, 100, 5, 2, false, gemLeague, 0},
      {"free entry", LEAGUE_CATEGORY::FREE_ENTRY, 0, 0, 10, 100, 100, 0, 0, false, gemLeague, 0},
      {"short of gems", LEAGUE_CATEGORY::BASIC, 10, 0, 4, 9, 0, 0, 0, false, gemLeague, 0},
      {"short of cash", LEAGUE_CATEGORY::BASIC, 0, 3, 4, 0, 2, 0, 0, false, gemLeague, 0},
      {"no balances", LEAGUE_CATEGORY::BASIC, 0, 0, 4, -1, 0, 0, 0, false, gemLeague, 0},
      {"spin-and-go before a battle", LEAGUE_CATEGORY::SPIN_N_GO, 0, 0, 3, 0, 0, 0, 0, false,
       gemLeague, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the "no balances" row would inherit gem 0 and cash 2 from the row before it,
    // which cover a free league, and the popup would open.
    Manager_Client_Info::Instance().Info_User_Currency().Set(nullptr);
    User(c.level, c.gem, c.cash, c.gamesPlayed, c.additional);
    popup_->opened.clear();
    clicks_ = 0;
    Gate(League(c.category, c.gemFee, c.cashFee));
    // Where no popup is due, the gate enters within the same call, so the click is already counted
    // here.
    if (!c.popup) {
      EXPECT_TRUE(popup_->opened.empty());
      EXPECT_EQ(clicks_, 1);
      continue;
    }
    ASSERT_EQ(popup_->opened.size(), 1u);
    EXPECT_EQ(popup_->opened[0].placement, c.placement);
    EXPECT_EQ(popup_->opened[0].showCount, c.count);
    EXPECT_EQ(clicks_, 0) << "the entry waits for the popup";
    EXPECT_TRUE(popup_->Close(false));
    EXPECT_EQ(clicks_, 1) << "the popup's result is not used";
  }
  // This counter is not cleared in the loop, so the check covers the whole table. A spin-and-go
  // league with no battle behind it therefore enters through the plain callback and asks for no
  // video.
  EXPECT_EQ(spinGoClicks_, 0);
  EXPECT_TRUE(ads_->rewardedPlacementsRequested.empty());
}

TEST_F(DeviceGameInfoTest, AnAdsEntryLeagueEntersWhetherOrNotTheVideoWasWatched) {
  User(10, 100, 100);
  for (bool watched : {true, false}) {
    clicks_ = 0;
    ads_->rewardedResults = {watched};
    eng::LogCapture log;
    Gate(League(LEAGUE_CATEGORY::ADS_ENTRY, 0, 0));
    EXPECT_EQ(clicks_, 1);
    // The entry happens in both rounds, so the logged error is the only trace of a video that was
    // not watched. A new capture in each round keeps the first from influencing the second.
    EXPECT_EQ(log.Contains(eng::LogLevel::Error, "播放激励广告失败"), !watched);
  }
  // The list is not cleared between rounds, so two entries mean one request for placement 2 in
  // each.
  EXPECT_EQ(ads_->rewardedPlacementsRequested, (std::vector<int32_t>{2, 2}));
  EXPECT_TRUE(popup_->opened.empty());
}

TEST_F(DeviceGameInfoTest, ASpinAndGoLeagueAfterABattleAsksForItsCollectVideo) {
  struct Case {
    const char* name;
    int leagueId;
    int battles, watched;
    std::deque<bool> video;
    int videos, spinGoClicks;
    int watchedAfter, battlesAfter;
    bool failureLogged;
  };
  // A watched video adds one to the watch count, sets the battle count to 0 and runs the
  // spin-and-go entry: battles 3 and watched 1 become 0 and 2. A skipped one leaves both counts
  // and logs an error. With two videos already watched, the first row asks for none and runs
  // neither callback.
  const Case cases[] = {
      {"two dollars, both videos watched", 2001016, 2, 2, {}, 0, 0, 2, 2, false},
      {"two dollars, watched", 2001016, 1, 0, {true}, 1, 1, 1, 0, false},
      {"five dollars, watched", 2001017, 3, 1, {true}, 1, 1, 2, 0, false},
      {"five dollars, skipped", 2001017, 1, 1, {false}, 1, 0, 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    User(10, 100, 100);
    auto& keys = Manager_Client_Info::Instance().Info_User_Local();
    // Forty hours after the fixed clock, so the league is still closed at the time of the call.
    // The value must survive unless a video is watched.
    const rt::DateTime later(2027, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc);
    const bool two = c.leagueId == 2001016;
    // The two leagues keep separate counts and opening times. The keys ending in 1001016 belong to
    // league 2001016, and those ending in 1001017 to league 2001017.
    if (two) {
      keys.SetLeagueSpinGoBattleCountID1001016(c.battles);
      keys.SetLeagueSpinGoWatchAdCountID1001016(c.watched);
      keys.SetLeagueSpinGoNextOpenTimeID1001016(later);
    } else {
      keys.SetLeagueSpinGoBattleCountID1001017(c.battles);
      keys.SetLeagueSpinGoWatchAdCountID1001017(c.watched);
      keys.SetLeagueSpinGoNextOpenTimeID1001017(later);
    }
    ads_->rewardedResults = c.video;
    ads_->rewardedPlacementsRequested.clear();
    clicks_ = spinGoClicks_ = 0;
    eng::LogCapture log;
    Gate(League(LEAGUE_CATEGORY::SPIN_N_GO, 0, 0, c.leagueId));
    // The parentheses build c.videos copies of 15, so zero videos means an empty list; braces
    // would make a list of the two numbers.
    EXPECT_EQ(ads_->rewardedPlacementsRequested, std::vector<int32_t>(c.videos, 15));
    EXPECT_EQ(spinGoClicks_, c.spinGoClicks);
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(log.Contains(eng::LogLevel::Error, "播放广告失败"), c.failureLogged);
    EXPECT_EQ(
        two ? keys.LeagueSpinGoWatchAdCountID1001016() : keys.LeagueSpinGoWatchAdCountID1001017(),
        c.watchedAfter);
    EXPECT_EQ(
        two ? keys.LeagueSpinGoBattleCountID1001016() : keys.LeagueSpinGoBattleCountID1001017(),
        c.battlesAfter);
    const rt::DateTime nextOpen =
        two ? keys.LeagueSpinGoNextOpenTimeID1001016() : keys.LeagueSpinGoNextOpenTimeID1001017();
    // A watched video replaces the opening time with the minimum date, which lies before any clock
    // reading, so the wait is over.
    EXPECT_EQ(nextOpen, c.spinGoClicks > 0 ? rt::DateTime::MinValue() : later);
  }
  EXPECT_TRUE(popup_->opened.empty());
}

// The entry callbacks run after a popup or a video has closed; they may reset the client
// info, which destroys the game information that started the gate, or drop the plug-in that
// is answering.
TEST_F(DeviceGameInfoTest, TheEntryMayDestroyTheGateOwnerFromInsideACloseOrACompletion) {
  struct Case {
    const char* name;
    LEAGUE_CATEGORY category;
    int leagueId;
    bool viaPopup;
  };
  const Case cases[] = {{"popup close", LEAGUE_CATEGORY::BASIC, 1001, true},
                        {"ads entry video", LEAGUE_CATEGORY::ADS_ENTRY, 1001, false},
                        {"spin-and-go video", LEAGUE_CATEGORY::SPIN_N_GO, 2001016, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case's callback reset the client info, so the account, the user and the
    // spin-and-go counts have to be set up again.
    SignIn();
    User(10, 100, 100);
    Manager_Client_Info::Instance().Info_User_Local().SetLeagueSpinGoBattleCountID1001016(1);
    Manager_Client_Info::Instance().Info_User_Local().SetLeagueSpinGoWatchAdCountID1001016(0);
    // Held requests stay unanswered until Release, so the entry callback runs from inside the
    // plug-in's own call.
    ads_->holdRequests = true;
    int entered = 0;
    std::weak_ptr<Plugins::ScriptedAdvertisementPlugin> weakAds = ads_;
    // Drops the client info, the advertisement manager's reference and the fixture's reference
    // while the answer is still being delivered. It serves as both callbacks, so either way of
    // entering counts.
    auto enter = [&] {
      ++entered;
      Manager_Client_Info::Instance().Reset();
      Plugins::Manager_Advertisement::instance().SetPlugin(nullptr);
      ads_.reset();
    };
    Manager_Client_Info::Instance().GameInfo().InterstitialAdvertisement(
        enter, League(c.category, 10, 0, c.leagueId), enter);
    EXPECT_EQ(entered, 0);
    if (c.viaPopup) {
      EXPECT_TRUE(popup_->Close(true));
    } else {
      // A raw pointer adds no owner. A shared copy here would keep the plug-in alive past the
      // callback, and the expiry check below would fail.
      Plugins::ScriptedAdvertisementPlugin* answering = ads_.get();
      EXPECT_TRUE(answering->Release(true));
    }
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(weakAds.expired());
    // The callback emptied ads_, so the next case needs a new plug-in before it can hold requests
    // again.
    ads_ = std::make_shared<Plugins::ScriptedAdvertisementPlugin>();
    Plugins::Manager_Advertisement::instance().SetPlugin(ads_);
  }
}

TEST_F(DeviceGameInfoTest, AResetWhileAPopupShowsDoesNotStopTheEntryAndAFailingPopupEndsTheGate) {
  User(10, 100, 100);
  Gate(League(LEAGUE_CATEGORY::BASIC, 10, 0));
  // Destroys the game information while its gate still waits on the popup. The waiting gate must
  // own the callback and the league it needs, since its starter is gone when Close answers.
  Manager_Client_Info::Instance().Reset();
  EXPECT_TRUE(popup_->Close(true));
  EXPECT_EQ(clicks_, 1);

  SignIn();
  User(10, 100, 100);
  popup_->throwOnOpen = true;
  eng::LogCapture log;
  Gate(League(LEAGUE_CATEGORY::BASIC, 10, 0));
  // The 1 is left over from the first half; a second entry would make it 2. The exception does not
  // escape from Gate and is found only in the log.
  EXPECT_EQ(clicks_, 1) << "no entry after a failure";
  EXPECT_TRUE(log.Contains(eng::LogLevel::Exception, "popup asset missing"));
}

}  // namespace
}  // namespace Corvel::Data
