// The client info manager fed by the game server over a real gRPC channel to a loopback
// server: a lobby answer sent as "/ILobbyService/LobbyEnter" fills the records in their
// order, and the attribution event goes out with the attribution device id.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/services/debug_log.h"
#include "data/client/manager_client_info.h"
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

template <class T, class Holder>
void Record(const std::shared_ptr<Holder>& holder, const std::shared_ptr<std::vector<std::string>>& log,
            std::string name, std::function<std::string(const T&)> describe = nullptr) {
  auto observer = std::make_shared<Recording<T>>(log, std::move(name), std::move(describe));
  holder->AddObserver(observer);
  // The observers are held weakly; the holder keeps them alive for the test.
  static std::vector<std::shared_ptr<IObserver>> kept;
  kept.push_back(observer);
}

template <class T>
std::string KeyOf(const std::shared_ptr<T>& value) {
  return std::to_string(value->DataKey());
}

rt::Ref<S::LobbyInfo> LobbyAnswer() {
  auto lobby = rt::New<S::LobbyInfo>();
  lobby->userInfo = rt::New<S::UserInfo>();
  lobby->userInfo->accountUlid = "01LOBBY";
  lobby->userInfo->nickname = "ann";
  lobby->userInfo->level = 7;
  lobby->userInfo->maxExp = 100;
  lobby->userInfo->gem = 40;
  lobby->listLeagues = rt::NList<S::League>::Empty();
  for (int32_t id : {5, 6}) {
    S::League league;
    league.Id = id;
    league.Category = S::LEAGUE_CATEGORY::BASIC;
    league.Capacity = 2;
    lobby->listLeagues.Add(league);
  }
  lobby->roomResults = rt::New<S::List_Game_Room_Result_Info>();
  lobby->roomResults->gameRoomResultInfoList = rt::NList<S::Info_Game_Room_Result>::Empty();
  S::Info_Game_Room_Result room;
  room.room_id = "room-9";
  room.gameRoomStatus = S::GameRoomStatus::COLLECT;
  lobby->roomResults->gameRoomResultInfoList.Add(room);
  lobby->lobbyEvent = rt::New<S::LobbyEvent>();
  lobby->lobbyEvent->eventList = rt::NList<S::Mission_Event>::Empty();
  S::Mission_Event master;
  master.eventIndex = 11;
  master.eventEndTime = kNow.AddDays(1);
  lobby->lobbyEvent->eventList.Add(master);
  S::Mission_Event round = master;
  round.eventIndex = 12;
  round.masterEvent = 11;
  lobby->lobbyEvent->eventList.Add(round);
  lobby->lobbyEvent->corvelTourList = rt::NList<S::dashboard_corvel_tour>::Empty();
  S::dashboard_corvel_tour tour;
  tour.corvel_tour_id = 21;
  lobby->lobbyEvent->corvelTourList.Add(tour);
  lobby->lobbyEvent->personalPayback = rt::NList<S::Payback_User>::Empty();
  S::Payback_User payback;
  payback.paybackId = 31;
  lobby->lobbyEvent->personalPayback.Add(payback);
  lobby->infoCashMine = rt::New<S::CashMine>();
  lobby->infoCashMine->infoMines = rt::NList<S::Info_Cash_Mine>::Empty();
  S::Info_Cash_Mine mine;
  mine.mineIdx = 41;
  lobby->infoCashMine->infoMines.Add(mine);
  lobby->userItems = rt::NList<S::UserItem>::Empty();
  S::UserItem item;
  item.itemId = 51;
  item.itemCount = 1;
  lobby->userItems.Add(item);
  lobby->cashBounceBackPotInfo = rt::New<S::Info_Res_Vip_Cash_Bounce_Back_Pot>();
  return lobby;
}

class ManagerOverLoopbackTest : public wrapper_testing::WrapperFixture {
 protected:
  ManagerOverLoopbackTest() {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Clock>());
    // The manager answers the wrapper's client-data questions and takes the common data.
    RegisterNetworkPorts();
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

  testing_support::TempDataFolder folder_;
  std::vector<std::string> lines_;
};

TEST_F(ManagerOverLoopbackTest, ALobbyAnswerFillsTheClientDataInItsOrder) {
  const auto sent = LobbyAnswer();
  Answer("ILobbyService/LobbyEnter", testing_support::RpcReply{0, "", eng::MessagePackSerializer::Serialize(*sent)});
  auto& info = Manager_Client_Info::Instance();
  auto log = std::make_shared<std::vector<std::string>>();
  Record<rt::Ref<S::Response_Login>>(info.Info_User_Account(), log, "account");
  Record<rt::Ref<S::Profile_User>>(info.ProfileRecord(), log, "profile");
  Record<rt::Ref<S::InfoLevel>>(info.LevelRecord(), log, "level");
  Record<rt::Ref<S::Currency_Info>>(info.CurrencyRecord(), log, "currency");
  Record<LeagueInfoRef>(info.LeagueContainer(), log, "league",
                        [](const LeagueInfoRef& league) { return std::to_string(league->Id()); });
  Record<rt::Ref<S::List_Game_Room_Result_Info>>(info.Container_Game_Room_Result_Info(), log, "room results");
  Record<std::shared_ptr<Info_Lobby_Event_Mission>>(info.Container_Lobby_Event_Mission_Info(), log, "mission",
                                                    KeyOf<Info_Lobby_Event_Mission>);
  Record<std::shared_ptr<Info_Corvel_Tour>>(info.Container_Corvel_Tour_Info(), log, "tour", KeyOf<Info_Corvel_Tour>);
  Record<std::shared_ptr<Info_User_Personal_Cashback>>(info.Container_Personal_Cashback_Info(), log, "cashback",
                                                       KeyOf<Info_User_Personal_Cashback>);
  Record<std::shared_ptr<Info_Cash_Mine_Event>>(info.Container_Cash_Mine_Info(), log, "mine",
                                                KeyOf<Info_Cash_Mine_Event>);
  Record<ItemInfoRef>(info.Container_Item_Info(), log, "item",
                      [](const ItemInfoRef& item) { return std::to_string(item->Id()); });

  Connected();
  const auto received = Await(wrapper_testing::N::Wrapper_Magic_Onion_Service::Instance()->LobbyEnter(S::LOBBY_CLASSIFICATION_TYPE::CASH));
  ASSERT_NE(received, nullptr);
  info.Apply(received, S::LOBBY_CLASSIFICATION_TYPE::CASH);

  EXPECT_EQ(*log, (std::vector<std::string>{"profile", "level", "currency", "league 5", "league 6", "room results",
                                            "mission 11", "tour 21", "cashback 31", "mine 41", "item 51"}));
  // Held without a word: the account id, the round of event 11 and the bounce-back pot.
  EXPECT_EQ(info.Info_User_Account()->accountUlid, "01LOBBY");
  EXPECT_NE(info.Container_Lobby_Event_Mission_Info()->GetData(12), nullptr);
  EXPECT_NE(info.Info_Vip_Cash_Bounce_Back_Pot().Get(), nullptr);
  EXPECT_EQ(info.GetUserLevel(), 7);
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
