// The client info manager fed by the game server over a real gRPC channel to a loopback
// server: a lobby answer sent as "/ILobbyService/LobbyEnter" fills every record and container
// in its order (those that announce are heard in that order, the others change silently), a
// light lobby answer adds only its leagues and lobby events, and the attribution event goes
// out with the attribution device id.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/client/info_runtime.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_profile.h"
#include "data/client/info_user_vip.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/tests/manager_loopback_fixture.h"
#include "data/info/container_event_roulette_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/info/item_info.h"
#include "data/info/league_containers.h"
#include "data/info/notice_red_dot_containers.h"
#include "data/info/product_offer_containers.h"
#include "data/info_user_account.h"

namespace Corvel::Data {
namespace {

using namespace manager_loopback_fixture;
namespace S = Corvel::Shared;

// Follows server data from a queued reply to the records a client reads. Answer registers a
// serialized reply for a method, a wrapper call fetches it over the loopback channel, and
// Manager_Client_Info::Apply spreads the received object over the manager's records and
// containers. The observers from RecordEverything write into the shared log_, which shows the
// order of announcements; silent changes are read back through the getters. A reply has to be
// queued before its call, and observers have to be registered before the Apply whose announcements
// are compared.
TEST_F(ManagerOverLoopbackTest, ALobbyAnswerFillsTheClientDataInItsOrder) {
  Answer("ILobbyService/LobbyEnter",
         testing_support::RpcReply{0, "", eng::MessagePackSerializer::Serialize(*LobbyAnswer())});
  auto& info = Manager_Client_Info::Instance();
  SignIn(info);
  RecordEverything(info);

  // The observers are already registered here, so an announcement made while the reply comes in
  // would land in the log as well, ahead of those from Apply.
  const auto received = EnterLobby();
  ASSERT_NE(received, nullptr);
  info.Apply(received, S::LOBBY_CLASSIFICATION_TYPE::CASH);

  // The whole log is compared, so a missing, additional or reordered announcement fails. A
  // container announces entry by entry: leagues 5 and 6 each get a line of their own.
  EXPECT_EQ(*log_, (std::vector<std::string>{
                       "profile", "level", "currency", "lobby", "daily reward", "ad-view reward",
                       "league 5", "league 6", "room results", "mission 11", "tour 21",
                       "cashback 31", "mine 41", "withdrawal PROCESSING", "item 51"}));
  // The profile wears the catalogue's defaults in every empty slot.
  const Corvel::Item::ProfileData& worn = info.Info_User_Profile().ProfileData();
  EXPECT_EQ(worn.GetAvatar(), Corvel::Item::testing_items::kAvatar);
  EXPECT_EQ(worn.GetBorder(), Corvel::Item::testing_items::kBorder);
  EXPECT_EQ(worn.GetBackground(), Corvel::Item::testing_items::kBackground);
  EXPECT_EQ(worn.GetCeremony(), Corvel::Item::testing_items::kCeremony);
  EXPECT_EQ(worn.GetCeremonySpecial(), Corvel::Item::testing_items::kCeremonySpecial);
  EXPECT_EQ(info.GetUserLevel(), 7);
  EXPECT_EQ(info.CurrencyRecord()->Gem(), 40);

  // Held without a word.
  EXPECT_EQ(info.Info_User_Account()->accountUlid, "01LOBBY");
  EXPECT_EQ(info.Info_User_Vip().Tier, S::VIP_TIER::GOLD);
  EXPECT_NE(info.Info_User_Vip().FindBenefit(S::VIP_TIER::GOLD), nullptr);
  EXPECT_EQ(info.Info_User_Vip().Get(), nullptr);  // no VIP record: its offer told nobody
  // The reset is held as a moment, not as a countdown: 3600 seconds after kNow (12:00 UTC) is
  // 13:00 UTC.
  EXPECT_EQ(info.Info_User_Daily_Reward().ResetTimeUtc, kNow.AddSeconds(3600));
  EXPECT_EQ(info.Info_User_Ad_View_Reward().RemainCount, 2);
  EXPECT_TRUE(info.Info_User_Ad_Refund().HasAdRefund());
  EXPECT_TRUE(info.Container_League_Extension_Info()->LeagueAdRefundAvailable(5));
  // Asserted, not expected, because the next line reads element 0 and an empty list would make
  // that read invalid.
  ASSERT_EQ(info.Container_Notice_Info()->Notices().size(), 1u);
  EXPECT_EQ(info.Container_Notice_Info()->Notices()[0]->notice_id, 7);
  // Mission 12 is held although the log has a line for mission 11 alone.
  EXPECT_NE(info.Container_Lobby_Event_Mission_Info()->GetData(12), nullptr);
  EXPECT_NE(info.Container_Special_Product_Info()->GetData(81), nullptr);
  EXPECT_NE(info.Container_Special_Product_Info()->GetData(84), nullptr);  // the VIP offer
  EXPECT_NE(info.Container_Special_Bundle_Product_Info()->GetData(82), nullptr);
  EXPECT_NE(info.Container_Special_Bundle_Offer_Info()->GetData(83), nullptr);
  EXPECT_NE(info.Container_Mini_Game_Info()->GetData(S::MINIGAME_TYPE::ROULETTE), nullptr);
  EXPECT_NE(info.Container_Event_Roulette_Info()->GetData(85), nullptr);
  // A null record has to stop the test here, since the next check dereferences it.
  ASSERT_NE(info.Info_User_Rakeback()->Get(), nullptr);
  EXPECT_EQ(info.Info_User_Rakeback()->Get()->product_id, 86);
  ASSERT_NE(info.Info_User_Attendance().Get(), nullptr);
  EXPECT_EQ(info.Info_User_Attendance().Get()->attandanceDay, 2);
  EXPECT_EQ(info.Info_User_Attendance().AttendanceResetTime, kNow.AddSeconds(600));
  // The common part of the answer, applied by the network wrapper on its way in.
  EXPECT_EQ(info.Info_Reset_Time().LeagueResetTime, kNow.AddSeconds(600));
  EXPECT_EQ(info.Able_User_Withdraw().WithdrawID, 9);
  EXPECT_TRUE(info.Info_User_Local().DidShowWinnersTip("room-9"));
  ASSERT_NE(info.Info_Vip_Cash_Bounce_Back().Get(), nullptr);
  EXPECT_EQ(info.Info_Vip_Cash_Bounce_Back().Get()->remainSec, 30);
  EXPECT_NE(info.Info_Vip_Cash_Bounce_Back_Pot().Get(), nullptr);

  // A later lobby answer finds the balances held: they take the new values without a word.
  log_->clear();
  auto richer = LobbyAnswer();
  richer->userInfo->gem = 70;
  // This second answer for the same method has to win over the first one, or the balance would
  // still read 40 at the end instead of 70.
  Answer("ILobbyService/LobbyEnter",
         testing_support::RpcReply{0, "", eng::MessagePackSerializer::Serialize(*richer)});
  info.Apply(EnterLobby(), S::LOBBY_CLASSIFICATION_TYPE::CASH);
  // Counts single names instead of comparing the whole log, so this part fixes nothing about the
  // other records. The profile announces again even though just the gem balance differs.
  EXPECT_EQ(std::count(log_->begin(), log_->end(), "currency"), 0);
  EXPECT_EQ(std::count(log_->begin(), log_->end(), "profile"), 1);
  EXPECT_EQ(info.CurrencyRecord()->Gem(), 70);
}

TEST_F(ManagerOverLoopbackTest, ALightLobbyAnswerAddsOnlyItsLeaguesAndLobbyEvents) {
  // Both replies can be queued up front because they belong to different methods; each call picks
  // up its own.
  Answer("ILobbyService/LobbyEnter",
         testing_support::RpcReply{0, "", eng::MessagePackSerializer::Serialize(*LobbyAnswer())});
  auto lite = rt::New<S::Lite_Lobby_Info>();
  lite->listLeagues = rt::NList<S::League>::Empty();
  lite->listLeagues.Add(League(8));
  lite->lobbyEvent = LobbyEvents();
  Answer("ILobbyService/LobbyEnter_Lite",
         testing_support::RpcReply{0, "", eng::MessagePackSerializer::Serialize(*lite)});
  auto& info = Manager_Client_Info::Instance();
  SignIn(info);
  // The full lobby is applied before the observers exist, so its announcements stay out of the log
  // and the comparison below sees the light answer alone.
  info.Apply(EnterLobby(), S::LOBBY_CLASSIFICATION_TYPE::CASH);
  RecordEverything(info);

  const auto received =
      Await(wrapper_testing::N::Wrapper_Magic_Onion_Service::Instance()->LobbyEnter_Lite(
          S::LOBBY_CLASSIFICATION_TYPE::GEM));
  ASSERT_NE(received, nullptr);
  // The lobby kind is given twice: once in the request and again here, because Apply takes it as
  // an argument of its own.
  info.Apply(received, S::LOBBY_CLASSIFICATION_TYPE::GEM);

  // Had the light answer touched the profile, the currency or another observed record that
  // announces, its name would show up here as an additional line.
  EXPECT_EQ(*log_, (std::vector<std::string>{"league 8", "mission 11", "tour 21", "cashback 31"}));
  std::vector<int32_t> gem, cash;
  for (const auto& league :
       info.Container_League_Info()->GetLeagueList(S::LOBBY_CLASSIFICATION_TYPE::GEM)) {
    gem.push_back(league->Id());
  }
  // Reads through LeagueContainer() where the loop above used Container_League_Info(), so both
  // accessors are exercised.
  for (const auto& league :
       info.LeagueContainer()->GetLeagueList(S::LOBBY_CLASSIFICATION_TYPE::CASH)) {
    cash.push_back(league->Id());
  }
  // Sorting keeps the check independent of the order in which the container lists its leagues.
  // Leagues 5 and 6 come from the full answer and must survive an answer for the other lobby kind.
  std::sort(cash.begin(), cash.end());
  EXPECT_EQ(gem, (std::vector<int32_t>{8}));
  EXPECT_EQ(cash, (std::vector<int32_t>{5, 6}));
  // The level and the single item also come from the full answer; the light one must leave them in
  // place.
  EXPECT_EQ(info.GetUserLevel(), 7);
  EXPECT_EQ(info.Container_Item_Info()->Count(), 1);
}

// Runs the same call against an accepting and a refusing server. The error code changes the logged
// outcome, while the request that goes out has to be identical in both cases.
TEST_F(ManagerOverLoopbackTest, TheAttributionEventCarriesTheDeviceIdAndLogsItsOutcome) {
  struct Case {
    const char* name;
    S::ErrorCode code;
    const char* line;
  };
  for (const Case c : {Case{"accepted", S::ErrorCode::SUCCESS, "AFEventSet : k True"},
                       Case{"refused", static_cast<S::ErrorCode>(7), "AFEventSet : k False"}}) {
    SCOPED_TRACE(c.name);
    // Without this the second case would still hold the first one's line and the exact comparison
    // at the end would fail.
    lines_.clear();
    S::Base_Response answer;
    answer.errorCode = c.code;
    Answer("IAccountService/AppsflyerEventSet",
           testing_support::RpcReply{0, "", eng::MessagePackSerializer::Serialize(answer)});
    Connected();
    // Counted after Connected(), so requests made while connecting do not enter the difference.
    const std::size_t before = server.RequestCount();
    auto task = Manager_Client_Info::Instance().AFEventSet("k", "v");
    ASSERT_TRUE(driver.TickUntilWithin([&] { return task.IsCompleted(); }, 20.0));
    task.GetResult();
    // Exactly one new request also guarantees that back() below exists and belongs to this call.
    ASSERT_EQ(server.RequestCount(), before + 1);
    const auto request = server.Requests().back();
    // The recorded path starts with a slash, while the name given to Answer does not.
    EXPECT_EQ(request.method, "/IAccountService/AppsflyerEventSet");
    // The arguments as a three-element array of the device id, the key and the value.
    const std::vector<uint8_t> body = {0x93, 0xa5, 'a', 'f', '-', '7', '7', 0xa1, 'k', 0xa1, 'v'};
    // Compared as raw bytes, so a change in the order of the arguments or in their encoding fails
    // here.
    EXPECT_EQ(request.body, body);
    EXPECT_EQ(lines_, (std::vector<std::string>{c.line}));
  }
}

}  // namespace
}  // namespace Corvel::Data
