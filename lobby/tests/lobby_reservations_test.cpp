// The lobby's popup reservation pass as the queue receives it: tour popups by the tour's state
// (the entry popup once a day), the cash mine's event or result popup (the event once a day),
// every kind of a full lobby in its order, a cash-banned player getting notices only and a due
// lobby tutorial getting nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "appcore/services/manager_time.h"
#include "data/client/info_runtime.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_cash_mine_info.h"
#include "data/info/container_corvel_tour_info.h"
#include "data/info/container_event_roulette_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "data/info/league_containers.h"
#include "data/info/notice_red_dot_containers.h"
#include "data/info/product_offer_containers.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/platform/application.h"
#include "engine/platform/stored_settings.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/event_records.h"
#include "events/queue/manager_event.h"
#include "foundation/util/foundation_ports.h"
#include "framework/core/base/debug_log.h"
#include "lobby/lobby_event_popup_ports.h"
#include "lobby/manager_lobby_event.h"
#include "lobby/manager_lobby_event_popup.h"
#include "net/protocol/event_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/shop_products.h"
#include "net/protocol/tour_records.h"
#include "net/protocol/vip_records.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace lobby_reservations_test {

namespace S = Corvel::Shared;
namespace D = Corvel::Data;
namespace Ev = Corvel::Outgame::Event;
using Corvel::Outgame::LobbyEvent::Manager_Lobby_Event_Popup;

// Fills the client's containers as a server would, runs the lobby's reservation pass and compares
// the event queue, turned into short text lines, with the expected order. Pass() empties the
// queue, runs the pass and reads the result; Queued() only reads. What was opened or saved earlier
// is not reset by Pass(), and that is how the tests show a popup coming once, once a day or after
// its cool time. All times hang on this one instant. The full-lobby fixture adds one or more of
// each kind on top of the basic one, together with a mini-game trigger and a log hook.
const rt::DateTime kNow(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc);

// Minutes the server clock has moved on from kNow.
int gMinutesLater = 0;

// Works out the time whenever it is asked, so changing gMinutesLater moves the clock already
// installed. The second getter follows the first, eight hours behind.
struct Clock final : Corvel::Util::IServerClock {
  rt::DateTime GetCurrentTime() override { return kNow.AddMinutes(gMinutesLater); }
  rt::DateTime GetCurrentTimePST() override { return GetCurrentTime().AddHours(-8); }
};

// A constant account, so that what is remembered per account carries over from one pass to the
// next within a test.
struct Account final : Corvel::Util::ISignedInAccount {
  std::string AccountUlid() override { return "01ACC"; }
};

// A rank of 0 stands for a player who has not entered, and ranks up to lastRewardRank earn a
// reward. The start lies two days back in either case, so only the end, an hour ago or a day
// ahead, decides whether the tour is running.
S::dashboard_corvel_tour Tour(int32_t id, S::ENTRY_FEE_TYPE type, int32_t rank, bool ended,
                              int32_t lastRewardRank = 3) {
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
  // The data folder is set first, so that the lists of popups opened today go to this test's
  // temporary folder.
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Clock>());
    Corvel::Util::FoundationPorts::SetSignedInAccount(std::make_shared<Account>());
    // A global, so minutes added by an earlier test would still count without this.
    gMinutesLater = 0;
    ::Game::Manager_Time::Instance().SetTimeStamp(kNow, kNow.AddHours(-8));
    auto* events = Ev::Manager_Event::Instance();
    // Events may be raised but are not handled: the pass can fill the queue and nothing takes the
    // events out before the test reads them.
    events->SetCanRaiseEvent(true);
    events->StopHandleEvent();
  }

  // What the pass queued, one line per tour or mine event.
  static std::vector<std::string> Pass() {
    // Without this the lines would mix with those of an earlier pass, and a kind the queue holds
    // only once could be refused because of an old entry.
    Ev::Manager_Event::Instance()->CancelAll();
    Manager_Lobby_Event_Popup::Instance().Popup_Reserve_Lobby_Event(
        S::LOBBY_CLASSIFICATION_TYPE::ALL);
    return Queued();
  }
  // Turns each stored event into a line without removing it. The first matching cast wins, and an
  // event of a kind not listed here gives no line at all, so a newly reserved kind needs a branch
  // of its own before a test can see it.
  static std::vector<std::string> Queued() {
    auto* events = Ev::Manager_Event::Instance();
    std::vector<std::string> lines;
    for (const auto& event : events->Stored()) {
      if (auto* tour = dynamic_cast<Ev::Popup_Reserve_Corvel_Tour*>(event.get())) {
        std::string line = "tour " + std::to_string(tour->TourId) + " " +
                           std::string(rt::ToString(tour->EntryFeeType)) + " " +
                           std::to_string(tour->PopupType);
        int32_t index = 0;
        // The index comes from the event's parameters and not from a field; a missing key shows as
        // 0 instead of failing the read.
        if (tour->Param.ContainsKey("EventIndex"))
          index = tour->Param.Get("EventIndex").Get<int32_t>();
        line += " index " + std::to_string(index);
        // "checked" marks an event that will still be held against the popups already opened when
        // its turn comes.
        if (!tour->IgnoreOpenedCheck) line += " checked";
        lines.push_back(line);
      } else if (auto* mine = dynamic_cast<Ev::Popup_Reserve_Cash_Mine_Event*>(event.get())) {
        lines.push_back("mine " + std::to_string(mine->MineIndex));
      } else if (auto* result = dynamic_cast<Ev::Popup_Reserve_Cash_Mine_Result*>(event.get())) {
        lines.push_back("mine result " + std::to_string(result->MineIndex));
      } else if (auto* cashback = dynamic_cast<Ev::Back_Personal_Cash*>(event.get())) {
        lines.push_back("cashback " + std::to_string(cashback->payBackId) +
                        (cashback->SkipShortCut ? " skip" : ""));
      } else if (auto* rise = dynamic_cast<Ev::Reward_Personal_Cash_Back*>(event.get())) {
        lines.push_back("cashback reward " + std::to_string(rise->payBackId));
      } else if (auto* notice = dynamic_cast<Ev::Popup_Lobby_Notice*>(event.get())) {
        // The value must be read as the type it was stored as, here a notice reference.
        const auto data = notice->Param.Get("NOTICE_DATA").Get<D::NoticeRef>();
        lines.push_back("notice " + std::to_string(data->notice_id) + " " + notice->PrefabPath);
      } else if (auto* mission = dynamic_cast<Ev::Popup_Reserve_Lobby_Event*>(event.get())) {
        lines.push_back("mission " + std::to_string(mission->Eventindex));
      } else if (auto* product = dynamic_cast<Ev::Popup_Reserve_Special_Product*>(event.get())) {
        lines.push_back("product " + std::to_string(product->ProductId) + " cool " +
                        std::to_string(product->CoolTime) +
                        (product->IgnoreOpenedCheck ? "" : " checked"));
      } else if (auto* vip = dynamic_cast<Ev::Event_Vip_Cash_Bounce_Back*>(event.get())) {
        // The suffix makes a bounce-back without its pot visible in the comparison, where the bare
        // name would hide it.
        lines.push_back(std::string("vip bounce-back") + (vip->Info ? "" : " empty"));
      } else if (auto* roulette = dynamic_cast<Ev::Popup_Reserve_Event_Roulette*>(event.get())) {
        lines.push_back("roulette " + std::to_string(roulette->Eventindex));
      } else if (dynamic_cast<Ev::Popup_Lobby_Mini_Game*>(event.get())) {
        lines.push_back("mini-game");
      } else if (auto* board =
                     dynamic_cast<Ev::Popup_Reserve_Corvel_Tour_Leaderboard*>(event.get())) {
        lines.push_back("tour leaderboard " + std::to_string(board->EventIndex));
      }
    }
    return lines;
  }

  static void Tours(const std::vector<S::dashboard_corvel_tour>& tours) {
    auto& container = D::Manager_Client_Info::Instance().Container_Corvel_Tour_Info();
    // Cleared first, so that the tours given are the only ones and none from an earlier call
    // remain.
    container->Clear();
    const rt::NList<S::dashboard_corvel_tour> list(tours);
    container->Apply(&list);
  }

  // Replaces the single mine. Complete and received are set apart because the result popup belongs
  // to the state between them; ended moves the end to an hour ago.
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

  // The folder is a member, so it already exists when SetUp asks for its path and lasts as long as
  // the test.
  testing_support::FrameDriver driver_;
  testing_support::TempDataFolder folder_;
};

TEST_F(LobbyReservationsTest, ATourGetsItsPopupByStateAndTheEntryPopupOnceADay) {
  // Tour 7 is running and not entered, which gives the entry popup, 3. Tour 8 has ended with rank
  // 2, within the 3 rewarded ranks, which gives the last ranking, 4.
  Tours({Tour(7, S::ENTRY_FEE_TYPE::GEM, 0, false), Tour(8, S::ENTRY_FEE_TYPE::CASH, 2, true)});
  EXPECT_EQ(Pass(), (std::vector<std::string>{"tour 7 GEM 3 index 7 checked",
                                              "tour 8 CASH 4 index 8 checked"}));
  Manager_Lobby_Event_Popup::Instance().SaveTodayOpenedCorvelTourPopup(7, S::ENTRY_FEE_TYPE::GEM,
                                                                       3);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"tour 8 CASH 4 index 8 checked"}))
      << "today's list holds 7|GEM|Entry";
  // Saved just like the entry popup above, yet the tour is queued again: the pass itself applies
  // today's list to the entry popup and leaves the last ranking to a later check.
  Manager_Lobby_Event_Popup::Instance().SaveTodayOpenedCorvelTourPopup(8, S::ENTRY_FEE_TYPE::CASH,
                                                                       4);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"tour 8 CASH 4 index 8 checked"}))
      << "the last ranking is checked against the list by its handler only";

  // Rank 4 lies outside the 3 rewarded ranks, so the same ended tour now gets popup 1.
  Tours({Tour(8, S::ENTRY_FEE_TYPE::CASH, 4, true)});
  EXPECT_EQ(Pass(), (std::vector<std::string>{"tour 8 CASH 1 index 8 checked"}))
      << "ranked below the rewards";
  Tours({Tour(8, S::ENTRY_FEE_TYPE::CASH, 2, false), Tour(9, S::ENTRY_FEE_TYPE::GEM, 0, true)});
  EXPECT_TRUE(Pass().empty()) << "a running entered tour and an ended unentered one get nothing";
}

TEST_F(LobbyReservationsTest, TheMineGetsItsEventWhileRunningOnceADayAndItsResultWhenComplete) {
  Mine(3, false, false);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"mine 3"}));
  // Stands in for the popup having been shown: the pass only queues, so without this the mine
  // would come again.
  Manager_Lobby_Event_Popup::Instance().SaveTodayOpenedCashMinePopup(3);
  EXPECT_TRUE(Pass().empty()) << "today's list holds CashMine|3";
  // The same mine is still on today's list, but that list holds back the event popup only, and the
  // result goes through.
  Mine(3, true, false);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"mine result 3"}));
  // A new index, so that the empty result comes from the mine's end and not from today's list.
  Mine(4, false, false, true);
  EXPECT_TRUE(Pass().empty()) << "ended without completing";
  Mine(5, true, true);
  EXPECT_TRUE(Pass().empty()) << "received";
}

TEST_F(LobbyReservationsTest, ACashBannedPlayerGetsNoTourOrMinePopup) {
  Tours({Tour(7, S::ENTRY_FEE_TYPE::GEM, 0, false)});
  Mine(3, false, false);
  auto block = std::make_shared<S::BlockInfo>();
  // The block type under which the pass treats the player as cash-banned.
  block->blockType = 3;
  D::Manager_Client_Info::Instance().Info_User_Block().Set(block);
  EXPECT_TRUE(Pass().empty());
  // Lifting the block does two things: it shows that the same data yields both popups, so the
  // block alone held them back, and it leaves the shared client info clean for later tests.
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
  // Both offers are valid, so it is the queue, holding one event of this kind at a time, that
  // decides that just the first gets in.
  D::Manager_Client_Info::Instance().Container_Personal_Cashback_Info()->Apply(
      rt::NList<S::Payback_User>(std::vector<S::Payback_User>{offer(4), offer(5)}));
  EXPECT_EQ(Pass(), (std::vector<std::string>{"cashback 4 skip"}))
      << "the queue refuses the second";
  // Marking offer 4 as opened makes the pass skip it, and offer 5 takes the free place.
  Manager_Lobby_Event_Popup::Instance().SetOpenedPopup(D::LobbyEventPopupType::Back_Personal_Cash,
                                                       4);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"cashback 5 skip"}))
      << "the next pass brings the other";

  // The reward goes another way, through RefreshRiseEvent and not through the pass, so the queue
  // is emptied here and read with Queued().
  Ev::Manager_Event::Instance()->CancelAll();
  Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance().RefreshRiseEvent();
  EXPECT_EQ(Queued(), (std::vector<std::string>{"cashback reward 4"}));
  auto block = std::make_shared<S::BlockInfo>();
  block->blockType = 3;
  D::Manager_Client_Info::Instance().Info_User_Block().Set(block);
  // The reward queued above would still be listed without this, and the empty result could not be
  // told apart from it.
  Ev::Manager_Event::Instance()->CancelAll();
  Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance().RefreshRiseEvent();
  EXPECT_TRUE(Queued().empty()) << "a cash-banned player";
  D::Manager_Client_Info::Instance().Info_User_Block().Set(nullptr);
}

// Every kind the pass reserves, as a full lobby holds them.
class FullLobbyReservationsTest : public LobbyReservationsTest {
 protected:
  void SetUp() override {
    // The basic set-up comes first: the clock, the account and the stopped queue have to be there
    // before the data goes in.
    LobbyReservationsTest::SetUp();
    auto& client = D::Manager_Client_Info::Instance();
    S::NoticeList notices;
    std::vector<S::Notice> listed;
    for (int32_t id : {11, 12}) {
      S::Notice notice;
      notice.notice_id = id;
      listed.push_back(notice);
    }
    notices.noticeList = rt::NList<S::Notice>(listed);
    client.Container_Notice_Info()->Apply(notices);
    Tours({Tour(7, S::ENTRY_FEE_TYPE::GEM, 0, false)});
    Mine(3, false, false);
    S::Mission_Event mission;
    mission.eventIndex = 21;
    mission.eventType = S::EVENT_GOAL_TYPE::PLAY;
    mission.eventStartTime = kNow.AddHours(-1);
    mission.eventEndTime = kNow.AddDays(1);
    mission.targetValue = 10;
    const rt::NList<S::Mission_Event> missions(std::vector<S::Mission_Event>{mission});
    client.Container_Lobby_Event_Mission_Info()->Apply(&missions);
    client.Container_Special_Product_Info()->Apply(
        rt::NList<S::dashboard_product>(std::vector<S::dashboard_product>{
            // Listed out of order on purpose: 31 has order 5 and 32 has order 9, and the expected
            // lines put 32 first. Product 33 is sold out and must not appear.
            Product(31, 0, 5), Product(32, 30, 9), Product(33, 1, 1, true)}));
    S::Payback_User offer;
    offer.paybackId = 4;
    offer.paybackStep = 2;
    offer.endDatetime = kNow.AddDays(1);
    client.Container_Personal_Cashback_Info()->Apply(
        rt::NList<S::Payback_User>(std::vector<S::Payback_User>{offer}));
    // The content of the pot does not matter here, only that there is one; a test hands in another
    // to stand for a new pot.
    client.Info_Vip_Cash_Bounce_Back_Pot().Apply(
        std::make_shared<S::Info_Res_Vip_Cash_Bounce_Back_Pot>());
    auto roulettes = std::make_shared<S::UserEvents>();
    std::vector<S::Roulette_Event_Mission> wheels;
    // Two wheels, so that a test can mark one as opened and still see the other reserved.
    for (int32_t id : {41, 42}) {
      S::Roulette_Event_Mission wheel;
      wheel.eventIndex = id;
      wheel.eventStartTime = kNow.AddHours(-1);
      wheel.eventEndTime = kNow.AddDays(1);
      wheels.push_back(wheel);
    }
    roulettes->eventRouletteList = wheels;
    client.Container_Event_Roulette_Info()->Apply(roulettes, roulettes->eventRouletteList);
    // The flag is read each time the pass asks, so a test can switch the mini-game off between two
    // passes.
    Corvel::Outgame::LobbyEvent::LobbyEventPopupPorts::SetMiniGameTrigger(
        [this] { return miniGameDue_; });
    // Collects the log lines for PassEndLogged(). The hook writes into this fixture, so TearDown
    // has to remove it before the fixture goes.
    Corvel::DebugLog::CallbackLog() = [this](std::string_view text) { logged_.emplace_back(text); };
  }
  void TearDown() override {
    Corvel::DebugLog::CallbackLog() = nullptr;
    // The tutorial step lives in the shared client info, and a due tutorial left there would stop
    // the passes of later tests.
    D::Manager_Client_Info::Instance().Info_User_Tutorial().Set(S::TutorialStep::NONE);
  }
  // Looks for the exact line the pass logs at its end. The collected lines are not cleared between
  // passes, so true means that some pass of this test got that far, not necessarily the last one.
  bool PassEndLogged() const {
    return std::find(logged_.begin(), logged_.end(), "弹窗") != logged_.end();
  }

  // Sold out means one purchase against a limit of one. Otherwise the limit and the count are both
  // 0, and the product still counts as available.
  static S::dashboard_product Product(int32_t id, int32_t coolTime, int32_t order,
                                      bool soldOut = false) {
    S::dashboard_product product;
    product.product_id = id;
    product.product_type = static_cast<int32_t>(S::PRODUCT_TYPE::SPECIAL_OFFER);
    product.order = order;
    product.event_start_time = kNow.AddHours(-1);
    product.event_end_time = kNow.AddDays(1);
    product.popup_cooltime_min = coolTime;
    product.purchase_limit_count = soldOut ? 1 : 0;
    product.purchase_count = soldOut ? 1 : 0;
    product.image_name = rt::NStr("Offer");
    return product;
  }

  bool miniGameDue_ = true;
  std::vector<std::string> logged_;
};

TEST_F(FullLobbyReservationsTest, ThePassQueuesEveryKindInItsOrderAndLogsTheEnd) {
  // Asked of the helper instead of written out, because the path depends on the game code in use.
  const std::string notice =
      Corvel::Outgame::LobbyEvent::Helper_Lobby_Event_Resource::GetNoticePopup();
  EXPECT_EQ(Pass(),
            (std::vector<std::string>{
                "notice 11 " + notice, "notice 12 " + notice, "tour 7 GEM 3 index 7 checked",
                "mine 3", "mission 21", "product 32 cool 30 checked", "product 31 cool 0 checked",
                "cashback 4 skip", "vip bounce-back", "roulette 41", "roulette 42", "mini-game"}))
      << "offers by order, the sold-out one left out";
  EXPECT_TRUE(PassEndLogged());
  miniGameDue_ = false;
  // The mark falls on one wheel only, so the next pass must drop 41 and keep 42.
  Manager_Lobby_Event_Popup::Instance().SetOpenedPopup(D::LobbyEventPopupType::EventRoulette, 41);
  // Tour, mine, mission, products and cashback are all back because queueing does not count as
  // opening: nothing was saved or marked for them after the first pass.
  EXPECT_EQ(Pass(),
            (std::vector<std::string>{"tour 7 GEM 3 index 7 checked", "mine 3", "mission 21",
                                      "product 32 cool 30 checked", "product 31 cool 0 checked",
                                      "cashback 4 skip", "roulette 42"}))
      << "notices once per account in a run, the bounce-back once per pot, an opened roulette not "
         "again, "
         "the mini-game when due";
  // A new record is applied, even though its content is the same. The bounce-back is remembered
  // against the pot, so this makes it due again.
  D::Manager_Client_Info::Instance().Info_Vip_Cash_Bounce_Back_Pot().Apply(
      std::make_shared<S::Info_Res_Vip_Cash_Bounce_Back_Pot>());
  const auto again = Pass();
  // The mini-game is still off, so the pass ends with the bounce-back and the one wheel left, and
  // comparing the last two lines is enough.
  EXPECT_EQ(std::vector<std::string>(again.end() - 2, again.end()),
            (std::vector<std::string>{"vip bounce-back", "roulette 42"}))
      << "a new pot is reserved again";
}

TEST_F(FullLobbyReservationsTest, ACashBannedPlayerGetsTheNoticesOnly) {
  auto block = std::make_shared<S::BlockInfo>();
  block->blockType = 3;
  D::Manager_Client_Info::Instance().Info_User_Block().Set(block);
  const std::string notice =
      Corvel::Outgame::LobbyEvent::Helper_Lobby_Event_Resource::GetNoticePopup();
  // The containers are full, so the two lines show that the block removes every other kind while
  // the notices come before it takes effect.
  EXPECT_EQ(Pass(), (std::vector<std::string>{"notice 11 " + notice, "notice 12 " + notice}));
  D::Manager_Client_Info::Instance().Info_User_Block().Set(nullptr);
  // The tour is first because the notices were already given out during the blocked pass; they do
  // not come a second time once the block is lifted.
  EXPECT_EQ(Pass().front(), "tour 7 GEM 3 index 7 checked") << "the notices came already";
}

// While the lobby tutorial is due the pass reserves nothing at all, not even the notices, and
// logs no end; once it is done the whole pass comes.
TEST_F(FullLobbyReservationsTest, ADueLobbyTutorialReservesNothing) {
  // Several things together make the tutorial due: a constant under the tutorial league's key, a
  // league of the tutorial category, and a first step that is completed.
  auto record = std::make_shared<D::Data_Constant>();
  record->Key = D::Info_User_Tutorial::TutorialIndex_League;
  record->Value = rt::NStr("900");
  D::Manager_Table_Data::Instance().Container_Constant_Data()->AddData(record);
  auto tutorialLeague = std::make_shared<S::League>();
  tutorialLeague->Id = 77;
  tutorialLeague->Category = S::LEAGUE_CATEGORY::LEAGUE_TUTORIAL;
  std::vector<rt::Ref<S::League>> leagues{tutorialLeague};
  auto& client = D::Manager_Client_Info::Instance();
  client.LeagueContainer()->Apply(&leagues, S::LOBBY_CLASSIFICATION_TYPE::CASH);
  client.Info_User_Tutorial().Set(S::TutorialStep::T1_COMPLETED);
  // Checks the preparation itself. If the tutorial were not due, the empty pass expected below
  // would fail for a reason that has nothing to do with the pass.
  ASSERT_TRUE(client.Info_User_Tutorial().CanLobbyTutorial());
  EXPECT_TRUE(Pass().empty());
  EXPECT_FALSE(PassEndLogged()) << "the pass stopped before its end";

  // Only the tutorial step changes, so the difference between the two passes comes from it alone.
  client.Info_User_Tutorial().Set(S::TutorialStep::T2_END);
  const auto lines = Pass();
  ASSERT_FALSE(lines.empty());
  // A match at position 0, so only the start of the line is compared and the prefab path after it
  // is left open.
  EXPECT_EQ(lines.front().rfind("notice 11", 0), 0u)
      << "the notices were kept for after the tutorial";
  EXPECT_EQ(lines.back(), "mini-game");
  EXPECT_TRUE(PassEndLogged());
}

// Cool time 0: once until logout; 30: again once 30 minutes have passed since the last opening,
// each opening counting anew.
TEST_F(FullLobbyReservationsTest, AnOfferComesBackByItsCoolTimeCountedFromItsLastOpening) {
  auto& popups = Manager_Lobby_Event_Popup::Instance();
  // Runs a whole pass each time and keeps the product lines, so the other kinds in the lobby do
  // not disturb the comparison.
  auto products = [] {
    std::vector<std::string> kept;
    for (const auto& line : Pass()) {
      if (line.rfind("product", 0) == 0) kept.push_back(line);
    }
    return kept;
  };
  // Both offers are opened at minute 0, so neither may come before some time has passed.
  popups.SetOpenedPopup(D::LobbyEventPopupType::SpecialProduct, 31);
  popups.SetOpenedPopup(D::LobbyEventPopupType::SpecialProduct, 32);
  EXPECT_TRUE(products().empty());
  gMinutesLater = 30;
  // Exactly 30 minutes later the offer with a cool time of 30 is free again, while the one with 0
  // stays away however long it takes.
  EXPECT_EQ(products(), std::vector<std::string>{"product 32 cool 30 checked"});
  popups.SetOpenedPopup(D::LobbyEventPopupType::SpecialProduct, 32);
  // Counted from the second opening: minute 45 is 15 minutes after it and too early, minute 60 is
  // 30 minutes after it and due. Counting from the first opening would already have let the offer
  // through at 45.
  gMinutesLater = 45;
  EXPECT_TRUE(products().empty()) << "opened again at 30 minutes";
  gMinutesLater = 60;
  EXPECT_EQ(products(), std::vector<std::string>{"product 32 cool 30 checked"});
  popups.ClearCachedInfo();
  EXPECT_EQ(products().size(), 2u) << "logout forgets the openings";
}

}  // namespace lobby_reservations_test
