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

#include "app/services/debug_log.h"
#include "data/client/manager_client_info.h"
#include "data/items/tests/item_fixture.h"
#include "data/tables/manager_version_data.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/run_config.h"
#include "net/wrapper/tests/wrapper_fixture.h"
#include "testing/temp_data_folder.h"

namespace Corvel::Data {
namespace {

namespace S = Corvel::Shared;

const rt::DateTime kNow(2026, 3, 1, 12, 0, 0, rt::DateTimeKind::Utc);

// Writes what it hears, with the name of the record or container it watches, into one log.
template <class T>
class Recording final : public IObserverGeneric<T> {
 public:
  Recording(std::shared_ptr<std::vector<std::string>> log, std::string name,
            std::function<std::string(const T&)> describe = nullptr)
      : log_(std::move(log)), name_(std::move(name)), describe_(std::move(describe)) {}
  void OnChanged(const T& value) override { log_->push_back(describe_ ? name_ + " " + describe_(value) : name_); }

 private:
  std::shared_ptr<std::vector<std::string>> log_;
  std::string name_;
  std::function<std::string(const T&)> describe_;
};

template <class T>
std::string KeyOf(const std::shared_ptr<T>& value) {
  return std::to_string(value->DataKey());
}

S::League League(int32_t id) {
  S::League league;
  league.Id = id;
  league.Category = S::LEAGUE_CATEGORY::BASIC;
  league.Capacity = 2;
  return league;
}

S::dashboard_product Product(int32_t id) {
  S::dashboard_product product;
  product.product_id = id;
  product.event_end_time = kNow.AddDays(1);
  return product;
}

rt::Ref<S::LobbyEvent> LobbyEvents() {
  auto events = rt::New<S::LobbyEvent>();
  events->eventList = rt::NList<S::Mission_Event>::Empty();
  S::Mission_Event master;
  master.eventIndex = 11;
  master.eventEndTime = kNow.AddDays(1);
  events->eventList.Add(master);
  // A round of event 11: stored without a word.
  S::Mission_Event round = master;
  round.eventIndex = 12;
  round.masterEvent = 11;
  events->eventList.Add(round);
  events->corvelTourList = rt::NList<S::dashboard_corvel_tour>::Empty();
  S::dashboard_corvel_tour tour;
  tour.corvel_tour_id = 21;
  events->corvelTourList.Add(tour);
  events->personalPayback = rt::NList<S::Payback_User>::Empty();
  S::Payback_User payback;
  payback.paybackId = 31;
  events->personalPayback.Add(payback);
  events->specialOfferList = rt::NList<S::dashboard_product>::Empty();
  events->specialOfferList.Add(Product(81));
  events->bundleProduct = rt::NList<S::dashboard_product>::Empty();
  events->bundleProduct.Add(Product(82));
  events->bundleOfferList = rt::NList<S::dashboard_product_bundle>::Empty();
  S::dashboard_product_bundle bundle;
  bundle.bundle_id = 83;
  events->bundleOfferList.Add(bundle);
  events->offerVip = rt::New<S::dashboard_product>(Product(84));
  events->minigameList = rt::NList<S::Info_Minigame>::Empty();
  S::Info_Minigame game;
  game.type = S::MINIGAME_TYPE::ROULETTE;
  events->minigameList.Add(game);
  events->eventRouletteList = rt::NList<S::Roulette_Event_Mission>::Empty();
  S::Roulette_Event_Mission roulette;
  roulette.eventIndex = 85;
  roulette.eventEndTime = kNow.AddDays(1);
  events->eventRouletteList.Add(roulette);
  events->offerRakeback = rt::New<S::rakeback_product>();
  events->offerRakeback->product_id = 86;
  return events;
}

rt::Ref<S::LobbyInfo> LobbyAnswer() {
  auto lobby = rt::New<S::LobbyInfo>();
  lobby->nextMidnightRemainSec = 600;
  lobby->userInfo = rt::New<S::UserInfo>();
  lobby->userInfo->accountUlid = "01LOBBY";
  lobby->userInfo->nickname = "ann";
  lobby->userInfo->level = 7;
  lobby->userInfo->maxExp = 100;
  lobby->userInfo->gem = 40;
  lobby->userInfo->vipTier = S::VIP_TIER::GOLD;
  lobby->dicBenefits.emplace();
  lobby->dicBenefits->Set(S::VIP_TIER::GOLD, rt::New<S::Benefits_Vip>());
  lobby->dailyReward = rt::NList<S::ItemTypeValue>::Empty();
  lobby->dailyReward.Add(S::ItemTypeValue{S::REWARD_TYPE::GEM, rt::Decimal(50)});
  lobby->dailyRewardRemainSec = 3600;
  lobby->adViewReward = rt::NList<S::ItemTypeValue>::Empty();
  lobby->adViewReward.Add(S::ItemTypeValue{S::REWARD_TYPE::GEM, rt::Decimal(5)});
  lobby->adViewRemainCount = 2;
  lobby->adViewRemainSec = 90;
  lobby->adReundInfo = rt::New<S::AdRefundInfo>();
  lobby->adReundInfo->refundCount = 1;
  lobby->adReundInfo->refundMax = 3;
  lobby->listLeagues = rt::NList<S::League>::Empty();
  lobby->listLeagues.Add(League(5));
  lobby->listLeagues.Add(League(6));
  lobby->listLeagueAds = rt::NList<S::LeagueAds>::Empty();
  S::LeagueAds ads;
  ads.Id = 5;
  ads.HasAdRefund = true;
  lobby->listLeagueAds.Add(ads);
  lobby->noticeList = rt::NList<S::Notice>::Empty();
  S::Notice notice;
  notice.notice_id = 7;
  lobby->noticeList.Add(notice);
  lobby->roomResults = rt::New<S::List_Game_Room_Result_Info>();
  lobby->roomResults->gameRoomResultInfoList = rt::NList<S::Info_Game_Room_Result>::Empty();
  S::Info_Game_Room_Result room;
  room.room_id = "room-9";
  room.gameRoomStatus = S::GameRoomStatus::COLLECT;
  room.ended_at = kNow.AddHours(-1);
  lobby->roomResults->gameRoomResultInfoList.Add(room);
  lobby->lobbyEvent = LobbyEvents();
  lobby->infoCashMine = rt::New<S::CashMine>();
  lobby->infoCashMine->infoMines = rt::NList<S::Info_Cash_Mine>::Empty();
  S::Info_Cash_Mine mine;
  mine.mineIdx = 41;
  lobby->infoCashMine->infoMines.Add(mine);
  lobby->getAttandance = rt::New<S::Attendance_Basic>();
  lobby->getAttandance->attandanceDay = 2;
  lobby->currentWithdrawalData = rt::New<S::Data_Current_Withdrawal>();
  lobby->currentWithdrawalData->id = 9;
  lobby->currentWithdrawalData->status = S::WITHDRAWAL_STATUS::PROCESSING;
  lobby->userItems = rt::NList<S::UserItem>::Empty();
  S::UserItem item;
  item.itemId = 51;
  item.itemCount = 1;
  lobby->userItems.Add(item);
  lobby->cashBounceBackInfo = rt::New<S::Info_Res_Vip_Cash_Bounce_Back>();
  lobby->cashBounceBackInfo->remainSec = 30;
  lobby->cashBounceBackPotInfo = rt::New<S::Info_Res_Vip_Cash_Bounce_Back_Pot>();
  return lobby;
}

class ManagerOverLoopbackTest : public wrapper_testing::WrapperFixture {
 protected:
  ManagerOverLoopbackTest() {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    // The tests' own item catalogue, one default item per slot.
    Manager_Version_Data::Instance().Reload();
    Manager_Version_Data::Instance().Container_Item_Data()->Save(
        1, rt::NList<S::Base_Metadata_Item>(Corvel::Item::testing_items::CatalogueRows()));
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Clock>());
    // The manager answers the wrapper's client-data questions and takes the common data.
    RegisterNetworkPorts();
    RegisterFoundationPorts();
    Manager_Client_Info::Instance().Reset();
    DebugLog::CallbackLogFormat() = [this](std::string_view format, std::span<const rt::FormatArg> args) {
      std::string line;
      rt::FormatListTo(line, rt::Culture::Invariant(), format, args.data(), args.size());
      lines_.push_back(line);
    };
  }
  ~ManagerOverLoopbackTest() override {
    DebugLog::CallbackLogFormat() = nullptr;
    Manager_Client_Info::Instance().Reset();
    Manager_Version_Data::Instance().Reload();
  }

  struct Clock final : Corvel::Util::IServerClock {
    rt::DateTime GetCurrentTime() override { return kNow; }
    rt::DateTime GetCurrentTimePST() override { return kNow.AddHours(-8); }
  };

  template <class T>
  rt::Ref<T> Await(eng::task::Task<rt::Ref<T>> task) {
    EXPECT_TRUE(driver.TickUntilWithin([&] { return task.IsCompleted(); }, 20.0));
    return task.GetResult();
  }

  // Registers a recording observer on the holder; the test keeps it alive.
  template <class T>
  void Record(IObserable& holder, std::string name, std::function<std::string(const T&)> describe = nullptr) {
    auto observer = std::make_shared<Recording<T>>(log_, std::move(name), std::move(describe));
    holder.AddObserver(observer);
    kept_.push_back(observer);
  }

  // A recording observer on every record and container a lobby answer reaches.
  void RecordEverything(Manager_Client_Info& info) {
    Record<rt::Ref<S::Response_Login>>(*info.Info_User_Account(), "account");
    Record<rt::Ref<S::Profile_User>>(info.Info_User_Profile(), "profile");
    Record<rt::Ref<S::InfoLevel>>(info.Info_User_Level(), "level");
    Record<rt::Ref<S::Currency_Info>>(info.Info_User_Currency(), "currency");
    Record<rt::Ref<S::VipInfo>>(info.Info_User_Vip(), "vip");
    Record<rt::Ref<S::LobbyInfo>>(info.Info_User_Lobby(), "lobby");
    Record<rt::Ref<S::Reward_Daily>>(info.Info_User_Daily_Reward(), "daily reward");
    Record<rt::Ref<S::Reward_Ad_View>>(info.Info_User_Ad_View_Reward(), "ad-view reward");
    Record<rt::Ref<S::AdRefundInfo>>(info.Info_User_Ad_Refund(), "ad refund");
    Record<LeagueInfoRef>(*info.LeagueContainer(), "league",
                          [](const LeagueInfoRef& league) { return std::to_string(league->Id()); });
    Record<std::shared_ptr<LeagueExtensionInfo>>(*info.LeagueExtensionContainer(), "league extension");
    Record<rt::Ref<S::List_Game_Room_Result_Info>>(*info.Container_Game_Room_Result_Info(), "room results");
    Record<std::shared_ptr<Info_Lobby_Event_Mission>>(*info.Container_Lobby_Event_Mission_Info(), "mission",
                                                      KeyOf<Info_Lobby_Event_Mission>);
    Record<SpecialProductRef>(*info.Container_Special_Bundle_Product_Info(), "bundle product");
    Record<BundleOfferRef>(*info.Container_Special_Bundle_Offer_Info(), "bundle offer");
    Record<SpecialProductRef>(*info.Container_Special_Product_Info(), "special offer");
    Record<std::shared_ptr<Info_Corvel_Tour>>(*info.Container_Corvel_Tour_Info(), "tour", KeyOf<Info_Corvel_Tour>);
    Record<std::shared_ptr<Info_Mini_Game>>(*info.Container_Mini_Game_Info(), "mini game");
    Record<std::shared_ptr<Info_Event_Roulette>>(*info.Container_Event_Roulette_Info(), "roulette");
    Record<rt::Ref<S::rakeback_product>>(*info.Info_User_Rakeback(), "rakeback");
    Record<std::shared_ptr<Info_User_Personal_Cashback>>(*info.Container_Personal_Cashback_Info(), "cashback",
                                                         KeyOf<Info_User_Personal_Cashback>);
    Record<std::shared_ptr<Info_Cash_Mine_Event>>(*info.Container_Cash_Mine_Info(), "mine",
                                                  KeyOf<Info_Cash_Mine_Event>);
    Record<rt::Ref<S::Attendance_Basic>>(info.Info_User_Attendance(), "attendance");
    Record<S::WITHDRAWAL_STATUS>(info.Able_User_Withdraw().WithdrawStatus(), "withdrawal",
                                 [](const S::WITHDRAWAL_STATUS& status) { return std::string(rt::ToString(status)); });
    Record<ItemInfoRef>(*info.Container_Item_Info(), "item",
                        [](const ItemInfoRef& item) { return std::to_string(item->Id()); });
    Record<rt::Ref<S::Info_Res_Vip_Cash_Bounce_Back>>(info.Info_Vip_Cash_Bounce_Back(), "bounce-back");
    Record<rt::Ref<S::Info_Res_Vip_Cash_Bounce_Back_Pot>>(info.Info_Vip_Cash_Bounce_Back_Pot(), "bounce-back pot");
  }

  // Signs in as a guest of account "01LOBBY", as the sign-in flow does before the first lobby.
  static void SignIn(Manager_Client_Info& info) {
    auto login = rt::New<S::Response_Login>();
    login->sessionKey = "session-1";
    login->accountInfo = rt::New<S::Info_Account>();
    login->accountInfo->accountUlid = "01LOBBY";
    info.ResetLobbyInfo();
    info.Apply(login, S::LOGIN_PLATFORM_TYPE::GUEST);
  }

  rt::Ref<S::LobbyInfo> EnterLobby() {
    Connected();
    return Await(wrapper_testing::N::Wrapper_Magic_Onion_Service::Instance()->LobbyEnter(S::LOBBY_CLASSIFICATION_TYPE::CASH));
  }

  testing_support::TempDataFolder folder_;
  std::vector<std::string> lines_;
  std::shared_ptr<std::vector<std::string>> log_ = std::make_shared<std::vector<std::string>>();
  std::vector<std::shared_ptr<IObserver>> kept_;
};

TEST_F(ManagerOverLoopbackTest, ALobbyAnswerFillsTheClientDataInItsOrder) {
  Answer("ILobbyService/LobbyEnter",
         testing_support::RpcReply{0, "", eng::MessagePackSerializer::Serialize(*LobbyAnswer())});
  auto& info = Manager_Client_Info::Instance();
  SignIn(info);
  RecordEverything(info);

  const auto received = EnterLobby();
  ASSERT_NE(received, nullptr);
  info.Apply(received, S::LOBBY_CLASSIFICATION_TYPE::CASH);

  EXPECT_EQ(*log_, (std::vector<std::string>{"profile", "level", "currency", "lobby", "daily reward",
                                             "ad-view reward", "league 5", "league 6", "room results", "mission 11",
                                             "tour 21", "cashback 31", "mine 41", "withdrawal PROCESSING",
                                             "item 51"}));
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
  EXPECT_EQ(info.Info_User_Daily_Reward().ResetTimeUtc, kNow.AddSeconds(3600));
  EXPECT_EQ(info.Info_User_Ad_View_Reward().RemainCount, 2);
  EXPECT_TRUE(info.Info_User_Ad_Refund().HasAdRefund());
  EXPECT_TRUE(info.Container_League_Extension_Info()->LeagueAdRefundAvailable(5));
  ASSERT_EQ(info.Container_Notice_Info()->Notices().size(), 1u);
  EXPECT_EQ(info.Container_Notice_Info()->Notices()[0]->notice_id, 7);
  EXPECT_NE(info.Container_Lobby_Event_Mission_Info()->GetData(12), nullptr);
  EXPECT_NE(info.Container_Special_Product_Info()->GetData(81), nullptr);
  EXPECT_NE(info.Container_Special_Product_Info()->GetData(84), nullptr);  // the VIP offer
  EXPECT_NE(info.Container_Special_Bundle_Product_Info()->GetData(82), nullptr);
  EXPECT_NE(info.Container_Special_Bundle_Offer_Info()->GetData(83), nullptr);
  EXPECT_NE(info.Container_Mini_Game_Info()->GetData(S::MINIGAME_TYPE::ROULETTE), nullptr);
  EXPECT_NE(info.Container_Event_Roulette_Info()->GetData(85), nullptr);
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
  Answer("ILobbyService/LobbyEnter", testing_support::RpcReply{0, "", eng::MessagePackSerializer::Serialize(*richer)});
  info.Apply(EnterLobby(), S::LOBBY_CLASSIFICATION_TYPE::CASH);
  EXPECT_EQ(std::count(log_->begin(), log_->end(), "currency"), 0);
  EXPECT_EQ(std::count(log_->begin(), log_->end(), "profile"), 1);
  EXPECT_EQ(info.CurrencyRecord()->Gem(), 70);
}

TEST_F(ManagerOverLoopbackTest, ALightLobbyAnswerAddsOnlyItsLeaguesAndLobbyEvents) {
  Answer("ILobbyService/LobbyEnter",
         testing_support::RpcReply{0, "", eng::MessagePackSerializer::Serialize(*LobbyAnswer())});
  auto lite = rt::New<S::Lite_Lobby_Info>();
  lite->listLeagues = rt::NList<S::League>::Empty();
  lite->listLeagues.Add(League(8));
  lite->lobbyEvent = LobbyEvents();
  Answer("ILobbyService/LobbyEnter_Lite", testing_support::RpcReply{0, "", eng::MessagePackSerializer::Serialize(*lite)});
  auto& info = Manager_Client_Info::Instance();
  SignIn(info);
  info.Apply(EnterLobby(), S::LOBBY_CLASSIFICATION_TYPE::CASH);
  RecordEverything(info);

  const auto received =
      Await(wrapper_testing::N::Wrapper_Magic_Onion_Service::Instance()->LobbyEnter_Lite(S::LOBBY_CLASSIFICATION_TYPE::GEM));
  ASSERT_NE(received, nullptr);
  info.Apply(received, S::LOBBY_CLASSIFICATION_TYPE::GEM);

  EXPECT_EQ(*log_, (std::vector<std::string>{"league 8", "mission 11", "tour 21", "cashback 31"}));
  std::vector<int32_t> gem, cash;
  for (const auto& league : info.Container_League_Info()->GetLeagueList(S::LOBBY_CLASSIFICATION_TYPE::GEM)) {
    gem.push_back(league->Id());
  }
  for (const auto& league : info.LeagueContainer()->GetLeagueList(S::LOBBY_CLASSIFICATION_TYPE::CASH)) {
    cash.push_back(league->Id());
  }
  std::sort(cash.begin(), cash.end());
  EXPECT_EQ(gem, (std::vector<int32_t>{8}));
  EXPECT_EQ(cash, (std::vector<int32_t>{5, 6}));
  EXPECT_EQ(info.GetUserLevel(), 7);
  EXPECT_EQ(info.Container_Item_Info()->Count(), 1);
}

TEST_F(ManagerOverLoopbackTest, TheAttributionEventCarriesTheDeviceIdAndLogsItsOutcome) {
  struct Case {
    const char* name;
    S::ErrorCode code;
    const char* line;
  };
  for (const Case c : {Case{"accepted", S::ErrorCode::SUCCESS, "AFEventSet : k True"},
                       Case{"refused", static_cast<S::ErrorCode>(7), "AFEventSet : k False"}}) {
    SCOPED_TRACE(c.name);
    lines_.clear();
    S::Base_Response answer;
    answer.errorCode = c.code;
    Answer("IAccountService/AppsflyerEventSet",
           testing_support::RpcReply{0, "", eng::MessagePackSerializer::Serialize(answer)});
    Connected();
    const std::size_t before = server.RequestCount();
    auto task = Manager_Client_Info::Instance().AFEventSet("k", "v");
    ASSERT_TRUE(driver.TickUntilWithin([&] { return task.IsCompleted(); }, 20.0));
    task.GetResult();
    ASSERT_EQ(server.RequestCount(), before + 1);
    const auto request = server.Requests().back();
    EXPECT_EQ(request.method, "/IAccountService/AppsflyerEventSet");
    // The arguments as a three-element array of the device id, the key and the value.
    const std::vector<uint8_t> body = {0x93, 0xa5, 'a', 'f', '-', '7', '7', 0xa1, 'k', 0xa1, 'v'};
    EXPECT_EQ(request.body, body);
    EXPECT_EQ(lines_, (std::vector<std::string>{c.line}));
  }
}

}  // namespace
}  // namespace Corvel::Data
