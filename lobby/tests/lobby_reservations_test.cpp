// The lobby's popup reservation pass as the queue receives it: tour popups by the tour's state
// (the entry popup once a day), the cash mine's event or result popup (the event once a day),
// and a cash-banned player getting none of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/services/manager_time.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_cash_mine_info.h"
#include "data/info/container_corvel_tour_info.h"
#include "engine/platform/application.h"
#include "engine/platform/stored_settings.h"
#include "data/info/container_personal_cashback_info.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/event_records.h"
#include "lobby/manager_lobby_event.h"
#include "events/queue/manager_event.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/manager_lobby_event_popup.h"
#include "net/protocol/tour_records.h"
#include "net/protocol/vip_records.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace lobby_reservations_test {

namespace S = Corvel::Shared;
namespace D = Corvel::Data;
namespace Ev = Corvel::Outgame::Event;
using Corvel::Outgame::LobbyEvent::Manager_Lobby_Event_Popup;

const rt::DateTime kNow(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc);

struct Clock final : Corvel::Util::IServerClock {
  rt::DateTime GetCurrentTime() override { return kNow; }
  rt::DateTime GetCurrentTimePST() override { return kNow.AddHours(-8); }
};

struct Account final : Corvel::Util::ISignedInAccount {
  std::string AccountUlid() override { return "01ACC"; }
};

S::dashboard_corvel_tour Tour(int32_t id, S::ENTRY_FEE_TYPE type, int32_t rank, bool ended, int32_t lastRewardRank = 3) {
  S::dashboard_corvel_tour tour;
  tour.corvel_tour_id = id;
  tour.type = type;
  tour.rank = rank;
  tour.last_reward_rank = lastRewardRank;
  tour.start_datetime = kNow.AddDays(-2);
  tour.end_datetime = ended ? kNow.AddHours(-1) : kNow.AddDays(1);
  return tour;
}

class LobbyReservationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Clock>());
    Corvel::Util::FoundationPorts::SetSignedInAccount(std::make_shared<Account>());
    ::Game::Manager_Time::Instance().SetTimeStamp(kNow, kNow.AddHours(-8));
    auto* events = Ev::Manager_Event::Instance();
    events->SetCanRaiseEvent(true);
    events->StopHandleEvent();
  }

  // What the pass queued, one line per tour or mine event.
  static std::vector<std::string> Pass() {
    Ev::Manager_Event::Instance()->CancelAll();
    Manager_Lobby_Event_Popup::Instance().Popup_Reserve_Lobby_Event(S::LOBBY_CLASSIFICATION_TYPE::ALL);
    return Queued();
  }
  static std::vector<std::string> Queued() {
    auto* events = Ev::Manager_Event::Instance();
    std::vector<std::string> lines;
    for (const auto& event : events->Stored()) {
      if (auto* tour = dynamic_cast<Ev::Popup_Reserve_Corvel_Tour*>(event.get())) {
        std::string line = "tour " + std::to_string(tour->TourId) + " " + std::string(rt::ToString(tour->EntryFeeType)) +
                           " " + std::to_string(tour->PopupType);
        int32_t index = 0;
        if (tour->Param.ContainsKey("EventIndex")) index = tour->Param.Get("EventIndex").Get<int32_t>();
        line += " index " + std::to_string(index);
        if (!tour->IgnoreOpenedCheck) line += " checked";
        lines.push_back(line);
      } else if (auto* mine = dynamic_cast<Ev::Popup_Reserve_Cash_Mine_Event*>(event.get())) {
        lines.push_back("mine " + std::to_string(mine->MineIndex));
      } else if (auto* result = dynamic_cast<Ev::Popup_Reserve_Cash_Mine_Result*>(event.get())) {
        lines.push_back("mine result " + std::to_string(result->MineIndex));
      } else if (auto* cashback = dynamic_cast<Ev::Back_Personal_Cash*>(event.get())) {
        lines.push_back("cashback " + std::to_string(cashback->payBackId) + (cashback->SkipShortCut ? " skip" : ""));
      } else if (auto* rise = dynamic_cast<Ev::Reward_Personal_Cash_Back*>(event.get())) {
        lines.push_back("cashback reward " + std::to_string(rise->payBackId));
      }
    }
    return lines;
  }

  static void Tours(const std::vector<S::dashboard_corvel_tour>& tours) {
    auto& container = D::Manager_Client_Info::Instance().Container_Corvel_Tour_Info();
    container->Clear();
    const rt::NList<S::dashboard_corvel_tour> list(tours);
    container->Apply(&list);
  }

  static void Mine(int32_t index, bool complete, bool received, bool ended = false) {
    S::Info_Cash_Mine mine;
    mine.mineIdx = index;
    mine.isComplete = complete;
    mine.isReceived = received;
    mine.eventEndDate = ended ? kNow.AddHours(-1) : kNow.AddHours(5);
    auto& container = D::Manager_Client_Info::Instance().Container_Cash_Mine_Info();
    container->Clear();
    container->Apply(mine);
  }

  testing_support::FrameDriver driver_;
  testing_support::TempDataFolder folder_;
};

TEST_F(LobbyReservationsTest, ATourGetsItsPopupByStateAndTheEntryPopupOnceADay) {
  Tours({Tour(7, S::ENTRY_FEE_TYPE::GEM, 0, false), Tour(8, S::ENTRY_FEE_TYPE::CASH, 2, true)});
  EXPECT_EQ(Pass(), (std::vector<std::string>{"tour 7 GEM 3 index 7 checked", "tour 8 CASH 4 index 8 checked"}));
  Manager_Lobby_Event_Popup::Instance().SaveTodayOpenedCorvelTourPopup(7, S::ENTRY_FEE_TYPE::GEM, 3);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"tour 8 CASH 4 index 8 checked"})) << "today's list holds 7|GEM|Entry";
  Manager_Lobby_Event_Popup::Instance().SaveTodayOpenedCorvelTourPopup(8, S::ENTRY_FEE_TYPE::CASH, 4);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"tour 8 CASH 4 index 8 checked"}))
      << "the last ranking is checked against the list by its handler only";

  Tours({Tour(8, S::ENTRY_FEE_TYPE::CASH, 4, true)});
  EXPECT_EQ(Pass(), (std::vector<std::string>{"tour 8 CASH 1 index 8 checked"})) << "ranked below the rewards";
  Tours({Tour(8, S::ENTRY_FEE_TYPE::CASH, 2, false), Tour(9, S::ENTRY_FEE_TYPE::GEM, 0, true)});
  EXPECT_TRUE(Pass().empty()) << "a running entered tour and an ended unentered one get nothing";
}

TEST_F(LobbyReservationsTest, TheMineGetsItsEventWhileRunningOnceADayAndItsResultWhenComplete) {
  Mine(3, false, false);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"mine 3"}));
  Manager_Lobby_Event_Popup::Instance().SaveTodayOpenedCashMinePopup(3);
  EXPECT_TRUE(Pass().empty()) << "today's list holds CashMine|3";
  Mine(3, true, false);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"mine result 3"}));
  Mine(4, false, false, true);
  EXPECT_TRUE(Pass().empty()) << "ended without completing";
  Mine(5, true, true);
  EXPECT_TRUE(Pass().empty()) << "received";
}

TEST_F(LobbyReservationsTest, ACashBannedPlayerGetsNoTourOrMinePopup) {
  Tours({Tour(7, S::ENTRY_FEE_TYPE::GEM, 0, false)});
  Mine(3, false, false);
  auto block = std::make_shared<S::BlockInfo>();
  block->blockType = 3;
  D::Manager_Client_Info::Instance().Info_User_Block().Set(block);
  EXPECT_TRUE(Pass().empty());
  D::Manager_Client_Info::Instance().Info_User_Block().Set(nullptr);
  EXPECT_EQ(Pass().size(), 2u);
}

TEST_F(LobbyReservationsTest, TwoCashbackOffersQueueOnePopupAndOneRewardEvent) {
  auto offer = [](int32_t id) {
    S::Payback_User record;
    record.paybackId = id;
    record.paybackStep = 2;
    record.endDatetime = kNow.AddDays(1);
    return record;
  };
  D::Manager_Client_Info::Instance().Container_Personal_Cashback_Info()->Apply(
      rt::NList<S::Payback_User>(std::vector<S::Payback_User>{offer(4), offer(5)}));
  EXPECT_EQ(Pass(), (std::vector<std::string>{"cashback 4 skip"})) << "the queue refuses the second";
  Manager_Lobby_Event_Popup::Instance().SetOpenedPopup(D::LobbyEventPopupType::Back_Personal_Cash, 4);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"cashback 5 skip"})) << "the next pass brings the other";

  Ev::Manager_Event::Instance()->CancelAll();
  Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance().RefreshRiseEvent();
  EXPECT_EQ(Queued(), (std::vector<std::string>{"cashback reward 4"}));
  auto block = std::make_shared<S::BlockInfo>();
  block->blockType = 3;
  D::Manager_Client_Info::Instance().Info_User_Block().Set(block);
  Ev::Manager_Event::Instance()->CancelAll();
  Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance().RefreshRiseEvent();
  EXPECT_TRUE(Queued().empty()) << "a cash-banned player";
  D::Manager_Client_Info::Instance().Info_User_Block().Set(nullptr);
}

}  // namespace lobby_reservations_test
