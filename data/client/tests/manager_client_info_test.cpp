/*
 * Follows server answers into the client's shared data, either through the registered ports and
 * the network wrapper or by applying them to Manager_Client_Info directly. The manager is a
 * singleton that outlives each test, so the network and lobby tests reset it before filling it,
 * and ports are registered before the code that goes through them runs. Server time is pinned
 * where reset dates are compared. The last test resets the manager while it is still applying an
 * answer. Smaller checks cover save keys, banner kinds and phone numbers.
 */
#include "data/client/manager_client_info.h"
#include "data/client/game_info.h"
#include "data/client/info_runtime.h"
#include "data/client/info_user_local.h"
#include "data/info/container_alarm_info.h"
#include "data/info/league_containers.h"
#include "data/info/notice_red_dot_containers.h"
#include "data/info_user_account.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "data/data_country.h"
#include "data/lobby_event_banner_type.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "foundation/util/extension_checks.h"
#include "foundation/util/extension_collections.h"
#include "foundation/util/util.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "testing/temp_data_folder.h"

namespace Corvel::Data {

// Local saves are stored under the given name, an underscore and the account's id. The registered
// ports are what let the foundation code find that id in the manager.
TEST(ClientInfoPortTest, AccountScopedSavesFollowTheSignedInAccount) {
  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  config.data_folder = folder.Path().string();
  eng::Application::Configure(config);
  RegisterFoundationPorts();

  // No account is set yet, so nothing follows the underscore and the value lands under popups_.
  Corvel::Util::Util::SetLocalSaveValue("popups", "x");
  EXPECT_EQ(eng::StoredSettings::Shared().GetString("popups_"), "x");

  auto account = std::make_shared<Corvel::Data::Info_User_Account>();
  account->accountUlid = "01J0ACCOUNT";
  Manager_Client_Info::Instance().SetInfo_User_Account(account);
  // The value saved before sign-in is still in the store, but the lookup now uses the account's
  // key and finds nothing. One account therefore does not read what was saved without it.
  EXPECT_FALSE(Corvel::Util::Util::GetLocalSaveValue("popups", ',').has_value());
  Corvel::Util::Util::SetLocalSaveValue("popups", "a,b");
  EXPECT_EQ(eng::StoredSettings::Shared().GetString("popups_01J0ACCOUNT"), "a,b");
}

// Runs through the whole enum and asks two sources, the predicate and the attached attribute. They
// must agree for each kind, so a product kind needs both.
TEST(LobbyEventBannerTypeTest, ExactlyTheFourProductKinds) {
  namespace ex = Corvel::Util::Extension;
  for (LobbyEventBannerType type : rt::GetValues<LobbyEventBannerType>()) {
    SCOPED_TRACE(rt::ToString(type));
    const bool product = type == LobbyEventBannerType::SpecialProduct ||
                         type == LobbyEventBannerType::Rakeback ||
                         type == LobbyEventBannerType::BundleOffer ||
                         type == LobbyEventBannerType::Back_Personal_Cash;
    EXPECT_EQ(ex::IsProductBannerType(type), product);
    const auto attribute = ex::GetEnumAttribute<Attr_Lobby_Event_Banner_Type>(type);
    EXPECT_EQ(attribute.has_value(), product);
  }
  // Pins the size of the enum: four product kinds and five others. Adding a kind fails here until
  // someone decides which group it belongs to.
  EXPECT_EQ(rt::GetValues<LobbyEventBannerType>().size(), 9u);
}

// The number is a plus sign, the dial code and the local number without its leading 0 and blanks:
// 07700 900123 with 44 becomes +447700900123. The country code GB does not appear in it.
TEST(DataCountryTest, FullPhoneNumberUsesTheDialCode) {
  Data_Country uk;
  uk.Code = "GB";
  uk.Dial = "44";
  EXPECT_EQ(Corvel::Util::Extension::GetFullPhoneNumber(&uk, "07700 900123"), "+447700900123");
}

}  // namespace Corvel::Data

namespace Corvel::Data {

// A server clock fixed at construction. It has no setter, so a test that needs another time
// installs another clock.
class FixedServerClock : public Corvel::Util::IServerClock {
 public:
  explicit FixedServerClock(rt::DateTime now) : now_(now) {}
  rt::DateTime GetCurrentTime() override { return now_; }
  rt::DateTime GetCurrentTimePST() override { return now_.AddHours(-8); }

 private:
  rt::DateTime now_;
};

TEST(ClientInfoNetworkPortTest, AnswersAreAppliedToTheClientDataAndResetClearsThem) {
  // Registered before anything else, because the wrapper and the NetworkPorts calls below reach
  // the manager only through these ports.
  RegisterNetworkPorts();
  auto& info = Manager_Client_Info::Instance();
  info.Reset();
  auto login = rt::New<Shared::Response_Login>();
  login->sessionKey = "key-42";
  info.Apply(login);
  info.GameInfo().GameType = Shared::GameType::BUBBLE;
  rt::DateTime::SetFixedNow(rt::DateTime(2026, 12, 30, 10, 0, 0, rt::DateTimeKind::Utc));
  // The server clock runs two hours behind the device; the reset time follows the server.
  const rt::DateTime serverNow(2026, 12, 30, 8, 0, 0, rt::DateTimeKind::Utc);
  // The two clocks differ so that the source shows: 90 seconds on server time gives 08:01:30,
  // while the device clock would give 10:01:30.
  Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<FixedServerClock>(serverNow));

  Shared::Base_Response response;
  response.alarms.resize(2);
  response.alarms[0].id = 1;
  response.alarms[1].id = 2;
  response.redDots = {Shared::RedDotInfo{Shared::RedDotType::QUEST_COMPLETE, 3}};
  response.nextMidnightRemainSec = 90;
  auto settings = rt::New<Shared::Values_Server_Setting>();
  settings->QuickResultRequestSec = 7;
  response.SetSettingValues(settings);
  // One call spreads the common part of an answer over the alarms, the red dots, the reset time
  // and the server settings.
  Corvel::Client::Network::Wrapper_Magic_Onion_Service::HandleAlrams(&response);

  // The session key and the game type were set on the manager and are read back through the ports,
  // which shows that the ports look at the live data.
  EXPECT_EQ(Corvel::Client::Network::NetworkPorts::SessionKey(), "key-42");
  EXPECT_EQ(Corvel::Client::Network::NetworkPorts::GameType(), Shared::GameType::BUBBLE);
  EXPECT_EQ(info.Container_Alarm_Info()->Count(), 2);
  EXPECT_EQ(info.Container_Red_Dot_Info()->GetRedDot(Shared::RedDotType::QUEST_COMPLETE), 3);
  EXPECT_EQ(info.ResetTime().LeagueResetTime, serverNow.AddSeconds(90));
  // Asserted before the pointer is followed in the next line; a null settings object would
  // otherwise crash the run.
  ASSERT_NE(info.ServerSetting().Get(), nullptr);
  EXPECT_EQ(info.ServerSetting().Get()->QuickResultRequestSec, 7);

  // An answer without settings keeps the last ones.
  response.SetSettingValues(nullptr);
  // Null settings mean no news, not a wish to clear them, so the 7 from the first answer stays.
  Corvel::Client::Network::Wrapper_Magic_Onion_Service::HandleAlrams(&response);
  EXPECT_EQ(info.ServerSetting().Get()->QuickResultRequestSec, 7);

  // The reset is asked for through the port but empties the same singleton that info refers to.
  Corvel::Client::Network::NetworkPorts::ClientData()->Reset();
  EXPECT_EQ(info.GetSessionKey(), "");
  EXPECT_EQ(info.Container_Alarm_Info()->Count(), 0);
  EXPECT_EQ(info.Container_Red_Dot_Info()->GetRedDot(Shared::RedDotType::QUEST_COMPLETE), 0);
  EXPECT_EQ(info.ServerSetting().Get(), nullptr);
}

}  // namespace Corvel::Data

namespace Corvel::Data {
namespace {

// Remembers the leagues it hears and may run an action from inside the announcement.
class HeardLeagues : public IObserverGeneric<LeagueInfoRef> {
 public:
  std::vector<int32_t> heard;
  // Optional; an empty function is skipped, so the listener can also be used just to record.
  std::function<void()> onHeard;
  void OnChanged(const LeagueInfoRef& league) override {
    heard.push_back(league->Id());
    // Called in place, without a copy. The test holds its own shared pointer to the listener,
    // which keeps this function alive when the action resets the manager and frees the announcing
    // container.
    if (onHeard) onHeard();
  }
};

// Starts and ends each test with a reset manager. The later reset happens in TearDown, while the
// temporary folder still exists.
class ClientInfoLobbyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    eng::Application::SetIdentifier("com.corvel.test");
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<FixedServerClock>(
        rt::DateTime(2026, 3, 1, 12, 0, 0, rt::DateTimeKind::Utc)));
    Manager_Client_Info::Instance().Reset();
  }
  void TearDown() override { Manager_Client_Info::Instance().Reset(); }

  static Shared::League League(int32_t id) {
    Shared::League league;
    league.Id = id;
    league.Category = Shared::LEAGUE_CATEGORY::BASIC;
    league.Capacity = 2;
    return league;
  }
  static rt::NList<Shared::League> Leagues(std::initializer_list<int32_t> ids) {
    auto list = rt::NList<Shared::League>::Empty();
    for (int32_t id : ids) list.Add(League(id));
    return list;
  }
  // Only the refund flag differs between leagues; the ad count of 3 is the same for each and is
  // read back through the extension container.
  static Shared::LeagueAds Ads(int32_t id, bool refund) {
    Shared::LeagueAds ads;
    ads.Id = id;
    ads.HasRewardedAds = true;
    ads.RewardedAdsCount = 3;
    ads.HasAdRefund = refund;
    return ads;
  }
  // The end time is a bare number because only its order matters: 100 is before 500, and 500
  // before 900.
  static Shared::Info_Game_Room_Result Room(const char* id, Shared::GameRoomStatus status,
                                            int64_t ended) {
    Shared::Info_Game_Room_Result room;
    room.room_id = id;
    room.gameRoomStatus = status;
    room.ended_at = rt::DateTime(ended);
    return room;
  }
  // Sorted, so the comparisons check which leagues a lobby holds and not the order in which the
  // container returns them.
  static std::vector<int32_t> Ids(const std::vector<LeagueInfoRef>& leagues) {
    std::vector<int32_t> ids;
    for (const auto& league : leagues) ids.push_back(league->Id());
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  // Ties the local record to an account id. It has to follow a manager reset, since the reset
  // replaces the record that was bound.
  static void BindAccount(const char* account) {
    Shared::Info_Account info;
    info.accountUlid = account;
    Manager_Client_Info::Instance().Info_User_Local().ApplyInfo_Account(info);
  }

  testing_support::TempDataFolder folder_;
};

// Follows a full lobby answer into three containers, then applies a sparser one for another lobby
// to see what it leaves untouched.
TEST_F(ClientInfoLobbyTest, LobbyAnswerFillsTheLeaguesTheirAdSettingsAndTheWinnersTip) {
  auto& info = Manager_Client_Info::Instance();
  BindAccount("A");
  auto lobby = rt::New<Shared::LobbyInfo>();
  lobby->listLeagues = Leagues({1, 2});
  lobby->listLeagueAds = rt::NList<Shared::LeagueAds>::Empty();
  lobby->listLeagueAds.Add(Ads(1, true));
  lobby->listLeagueAds.Add(Ads(2, false));
  lobby->roomResults = rt::New<Shared::List_Game_Room_Result_Info>();
  lobby->roomResults->gameRoomResultInfoList = rt::NList<Shared::Info_Game_Room_Result>::Empty();
  lobby->roomResults->gameRoomResultInfoList.Add(Room("old", Shared::GameRoomStatus::CLOSE, 100));
  // The finished room with the latest end time is the one whose winners tip gets marked. This one
  // at 500 beats the closed room at 100; the pending room at 900 is later but does not count.
  lobby->roomResults->gameRoomResultInfoList.Add(
      Room("newest", Shared::GameRoomStatus::COLLECT, 500));
  lobby->roomResults->gameRoomResultInfoList.Add(
      Room("pending", Shared::GameRoomStatus::PENDING, 900));
  info.Apply(lobby, Shared::LOBBY_CLASSIFICATION_TYPE::GEM);

  EXPECT_EQ(Ids(info.LeagueContainer()->GetLeagueList(Shared::LOBBY_CLASSIFICATION_TYPE::GEM)),
            (std::vector<int32_t>{1, 2}));
  ASSERT_NE(info.LeagueContainer()->GetLeagueInfo(2), nullptr);
  EXPECT_EQ(info.LeagueContainer()->GetLeagueInfo(2)->LobbyType,
            Shared::LOBBY_CLASSIFICATION_TYPE::GEM);
  EXPECT_TRUE(info.LeagueExtensionContainer()->LeagueAdRefundAvailable(1));
  EXPECT_FALSE(info.LeagueExtensionContainer()->LeagueAdRefundAvailable(2));
  ASSERT_NE(info.LeagueExtensionContainer()->GetLeagueExtensionInfo(2), nullptr);
  EXPECT_EQ(info.LeagueExtensionContainer()->GetLeagueExtensionInfo(2)->RewardedAdsCount(), 3);
  EXPECT_TRUE(info.Info_User_Local().DidShowWinnersTip("newest"));
  EXPECT_FALSE(info.Info_User_Local().DidShowWinnersTip("pending"));

  // A later lobby answer without ad settings keeps the last ones; its cash list shares 2.
  auto cash = rt::New<Shared::LobbyInfo>();
  // League 2 is sent for both lobbies. It is then returned for ALL, whereas 1, known from GEM
  // only, and 3, known from CASH only, are not.
  cash->listLeagues = Leagues({2, 3});
  info.Apply(cash, Shared::LOBBY_CLASSIFICATION_TYPE::CASH);
  EXPECT_TRUE(info.LeagueExtensionContainer()->LeagueAdRefundAvailable(1));
  EXPECT_EQ(Ids(info.LeagueContainer()->GetLeagueList(Shared::LOBBY_CLASSIFICATION_TYPE::ALL)),
            (std::vector<int32_t>{2}));
  // This answer carried no room results, and the mark set by the first one is still there.
  EXPECT_TRUE(info.Info_User_Local().DidShowWinnersTip("newest"));
}

// A light answer replaces the lobby's leagues and does not merge with them: after {4, 5}, an
// answer with {5} alone removes 4.
TEST_F(ClientInfoLobbyTest, LightLobbyAnswerReplacesTheLobbysLeagues) {
  auto& info = Manager_Client_Info::Instance();
  auto lite = rt::New<Shared::Lite_Lobby_Info>();
  lite->listLeagues = Leagues({4, 5});
  info.Apply(lite, Shared::LOBBY_CLASSIFICATION_TYPE::CASH);
  EXPECT_EQ(Ids(info.LeagueContainer()->GetLeagueList(Shared::LOBBY_CLASSIFICATION_TYPE::CASH)),
            (std::vector<int32_t>{4, 5}));
  lite->listLeagues = Leagues({5});
  info.Apply(lite, Shared::LOBBY_CLASSIFICATION_TYPE::CASH);
  EXPECT_EQ(Ids(info.LeagueContainer()->GetLeagueList(Shared::LOBBY_CLASSIFICATION_TYPE::CASH)),
            (std::vector<int32_t>{5}));
  // An answer without a list empties the lobby.
  info.Apply(rt::New<Shared::Lite_Lobby_Info>(), Shared::LOBBY_CLASSIFICATION_TYPE::CASH);
  EXPECT_TRUE(
      info.LeagueContainer()->GetLeagueList(Shared::LOBBY_CLASSIFICATION_TYPE::CASH).empty());
  // No answer at all changes nothing.
  lite->listLeagues = Leagues({6});
  // The lobby was just emptied, so a league is put back first. Without it, a null answer that
  // wrongly cleared the list would go unnoticed.
  info.Apply(lite, Shared::LOBBY_CLASSIFICATION_TYPE::CASH);
  info.Apply(rt::Ref<Shared::Lite_Lobby_Info>(), Shared::LOBBY_CLASSIFICATION_TYPE::CASH);
  info.Apply(rt::Ref<Shared::LobbyInfo>(), Shared::LOBBY_CLASSIFICATION_TYPE::CASH);
  EXPECT_EQ(Ids(info.LeagueContainer()->GetLeagueList(Shared::LOBBY_CLASSIFICATION_TYPE::CASH)),
            (std::vector<int32_t>{6}));
}

// A screen told of a league may log the user out, which resets the manager while it is
// applying a lobby answer: the answer must finish without touching what the reset freed, and
// nothing of it reaches the new objects.
TEST_F(ClientInfoLobbyTest, ResetFromInsideALeagueAnnouncementEndsTheAnswerSafely) {
  // The light answer and the full one take different paths through the manager, so the same reset
  // is tried inside both.
  struct Case {
    const char* name;
    bool lite;
  };
  for (const Case c : {Case{"lobby", false}, Case{"light lobby", true}}) {
    SCOPED_TRACE(c.name);
    auto& info = Manager_Client_Info::Instance();
    info.Reset();
    // Bound after the reset and before the answer, so the first local record is ready to take the
    // winners tip.
    BindAccount("A");
    auto listener = std::make_shared<HeardLeagues>();
    // The reset replaces the containers while the old league container is still announcing to this
    // listener.
    listener->onHeard = [&info] { info.Reset(); };
    info.LeagueContainer()->AddObserver(listener);
    // A weak pointer watches the old container without keeping it alive. A shared one would hold
    // it, and the check for its end could not succeed.
    const std::weak_ptr<Container_League_Info> oldLeagues = info.LeagueContainer();
    if (c.lite) {
      auto lite = rt::New<Shared::Lite_Lobby_Info>();
      lite->listLeagues = Leagues({1, 2});
      info.Apply(lite, Shared::LOBBY_CLASSIFICATION_TYPE::GEM);
    } else {
      auto lobby = rt::New<Shared::LobbyInfo>();
      lobby->listLeagues = Leagues({1, 2});
      // The ad settings and the room result give the answer more to store besides the leagues.
      // League 1's refund or room r would be visible in the new objects if either reached them.
      lobby->listLeagueAds = rt::NList<Shared::LeagueAds>::Empty();
      lobby->listLeagueAds.Add(Ads(1, true));
      lobby->roomResults = rt::New<Shared::List_Game_Room_Result_Info>();
      lobby->roomResults->gameRoomResultInfoList =
          rt::NList<Shared::Info_Game_Room_Result>::Empty();
      lobby->roomResults->gameRoomResultInfoList.Add(Room("r", Shared::GameRoomStatus::CLOSE, 100));
      info.Apply(lobby, Shared::LOBBY_CLASSIFICATION_TYPE::GEM);
    }
    // The answer finishes on the objects the reset replaced, which then go.
    ASSERT_FALSE(listener->heard.empty());
    // The leagues are announced in list order, so 1 comes first. Only the first id is checked; how
    // many follow is left open.
    EXPECT_EQ(listener->heard.front(), 1);
    // The old container has to survive until Apply returns, since it is in use up to then, and no
    // reference to it may remain afterwards.
    EXPECT_TRUE(oldLeagues.expired());
    // The new objects hold nothing of the answer.
    EXPECT_TRUE(info.LeagueContainer()->AllLeagues().empty());
    EXPECT_FALSE(info.LeagueExtensionContainer()->LeagueAdRefundAvailable(1));
    EXPECT_FALSE(info.Info_User_Local().DidShowWinnersTip("r"));
  }
}

}  // namespace
}  // namespace Corvel::Data
