// Starting a match from the lobby on the real queue against the loopback game server: the
// start request each league category sends, the adverts in front of a free roll, the boxes
// and popups that answer start errors, the spin-and-go slots, and what the quick matching is
// told back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/event_handlers/game/base_handler_enter_game.h"
#include "app/event_handlers/game/enter_game_handlers.h"
#include "app/event_handlers/tests/handler_fixture.h"
#include "appcore/location/manager_location.h"
#include "appcore/location/tests/location_script.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_runtime.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_containers.h"
#include "data/info/league_info.h"
#include "engine/core/log.h"
#include "events/queue/event_catalogue.h"
#include "games/session/common/context_game.h"
#include "net/protocol/account_records.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/shop_products.h"
#include "outgame/moneyshortage/popup_ui_common_charge.h"
#include "services/manager_advertisement.h"
#include "services/plugins_provider.h"
#include "shop/ads/popup_ui_waiting_advertisement.h"
#include "shop/ads/waiting_ad_port_fill.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/ui_corvel.h"

namespace enter_game_handlers_test {

namespace Ev = Corvel::Outgame::Event;
namespace S = Corvel::Shared;
using Corvel::Data::Manager_Client_Info;
using Corvel::UIKit::Manager_UI_Popup;
using handler_fixture::HandlerTest;
using QuickResult = Ev::Game_Quick_Start::HandleResult;

// An empty popup type the tests attach to their own prefab. A popup opened through a prefab key
// can then be found by type with GetUIBase and its parameters read. Both the short-fee test and
// the rakeback test use it.
class Charge_Popup : public Corvel::UIKit::UICorvelPopup {};

constexpr int kBroken = 13;  // a transport failure: no answer

// A test scripts the lobby service by method name with Answer or Broken, fills the league
// container with Hold, starts the queue, and only then raises an entry. It judges the outcome by
// the requests the server received and by the boxes and popups left open.
class EnterGameHandlersTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // An allowed device is the default, so a test about something else is not stopped by the
    // location check. The cash league test replaces the device case by case.
    location_testing::ScriptAllowedDevice();
    // The location allowance's refusals as the composition root tells them: by the kit's box.
    Corvel::Util::Location::Manager_Location::SetRefusalNotice(
        [](Corvel::Shared::ErrorCode code) { Manager_UI_Popup::GetErrorMessageBox_OK(code); });
    // The fixture keeps its own reference beside the manager's, so a test can script the next
    // advert results and read back which placements were requested.
    ads_ = std::make_shared<Corvel::Plugins::ScriptedAdvertisementPlugin>();
    Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(ads_);
  }
  void TearDown() override {
    // The manager is a singleton and lives on after the test, so it must let go of this test's
    // plugin.
    Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(nullptr);
    HandlerTest::TearDown();
  }

  // Builds a record with only the fields an entry needs to be found and routed. A test that
  // depends on more, such as PrizeCash, EntryFeeGem or Info_Free_Entry, sets it on the returned
  // record before handing it on.
  static rt::Ref<S::League> League(int32_t id, S::LEAGUE_CATEGORY category) {
    auto league = std::make_shared<S::League>();
    league->Id = id;
    league->Category = category;
    league->Capacity = 4;
    return league;
  }
  // Files every given league under the GEM classification, whatever its category. Apply takes a
  // pointer to a list it may change, hence the local copy of the const argument.
  static void Hold(const std::vector<rt::Ref<S::League>>& leagues) {
    std::vector<rt::Ref<S::League>> list = leagues;
    Manager_Client_Info::Instance().LeagueContainer()->Apply(&list,
                                                             S::LOBBY_CLASSIFICATION_TYPE::GEM);
  }
  // Makes a lobby method fail without a record. The request still counts in Sent, so a test can
  // prove that a start went out while no game follows from it.
  void Broken(const std::string& method) {
    rpc_.Handle("/ILobbyService/" + method, [](const testing_support::RpcRequest&) {
      return testing_support::RpcReply{kBroken, "broken", {}};
    });
  }
  // Scripts a lobby method's reply. A later call for the same method takes over from the earlier
  // one, which the tests use to change the server's mind halfway.
  template <class T>
  void Answer(const std::string& method, const T& record) {
    Reply("ILobbyService/" + method, record);
  }
  // Counts the requests since the start of the test, not since the last entry. Loops therefore
  // take the count before a case and compare the difference.
  std::size_t Sent(const std::string& method) const {
    return Received("ILobbyService/" + method).size();
  }
  // Raises the entry and waits until it has completed (the server is real: real time).
  bool Enter(int32_t leagueId,
             Ev::Event_Enter_Game::EntryPoint entry = Ev::Event_Enter_Game::EntryPoint::LeagueTab) {
    // Returns false if the entry is still running after 20 seconds. An entry that waits for its
    // box to be pressed cannot go through here, because nothing would press OK. Those tests raise
    // the event themselves, answer the box and then wait for completion.
    auto enter = std::make_shared<Ev::Event_Enter_Game>();
    enter->LeagueId = leagueId;
    enter->Entry = entry;
    EXPECT_TRUE(Events().RaiseEvent(enter));
    return driver_.TickUntilWithin([&] { return enter->IsComplete(); }, 20.0);
  }
  // Works for any answer record with an errorCode field. All other fields keep their defaults, so
  // a successful answer still needs its room id and the like set by the test.
  template <class T>
  static T Start(S::ErrorCode code) {
    T answer;
    answer.errorCode = code;
    return answer;
  }

  // Shared with Manager_Advertisement from SetUp until TearDown.
  std::shared_ptr<Corvel::Plugins::ScriptedAdvertisementPlugin> ads_;
};

TEST_F(EnterGameHandlersTest, EachLeagueCategorySendsItsOwnStartRequest) {
  struct Case {
    const char* name;
    S::LEAGUE_CATEGORY category;
    bool host;
    const char* method;
  };
  // FRIENDS appears twice because the category alone does not decide the request: the host starts
  // a room, the guest joins one.
  const Case cases[] = {
      {"Tutorial", S::LEAGUE_CATEGORY::LEAGUE_TUTORIAL, false, "TutorialGameStart"},
      {"Practice", S::LEAGUE_CATEGORY::PRACTICE, false, "PracticeGameStart"},
      {"FriendsHost", S::LEAGUE_CATEGORY::FRIENDS, true, "FriendGameStart"},
      {"FriendsGuest", S::LEAGUE_CATEGORY::FRIENDS, false, "FriendGameJoin"},
      {"FreeRoll", S::LEAGUE_CATEGORY::FREE_ROLL, false, "FreeRollGameStart"},
      {"Matching", S::LEAGUE_CATEGORY::BASIC, false, "Match"},
  };
  // With all of these methods failing, each entry ends after its start request and no game from
  // one case can disturb the next.
  for (const char* method : {"TutorialGameStart", "PracticeGameStart", "FriendGameStart",
                             "FriendGameJoin", "FreeRollGameStart", "Match", "GameStart"}) {
    Broken(method);
  }
  std::vector<rt::Ref<S::League>> leagues;
  // The ids follow the table's order, so Enter(100 + i) enters the league of cases[i]: the free
  // roll at index 4 has id 104. The literal 6 here and in the loop below must match the number of
  // rows.
  for (int i = 0; i < 6; ++i) leagues.push_back(League(100 + i, cases[i].category));
  Hold(leagues);
  StartQueue();
  for (int i = 0; i < 6; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    auto& battle = Manager_Client_Info::Instance().Info_User_Friend_Battle();
    // The friend battle choice outlives a case. The two rows before FriendsHost make a guest
    // choice, so the host row must set HostType explicitly, or it could send the guest's join
    // instead.
    if (c.host) {
      battle.HostType = Corvel::Data::PlayerType::Host;
      battle.PlayerCount = 4;
    } else {
      battle.SetGuestInfo("INVITE1", "path");
    }
    // Refilled for each case so the free roll finds an advert that succeeds. The other categories
    // leave it unused, as the placement check at the end shows.
    ads_->rewardedResults = {true};
    const std::size_t before = Sent(c.method);
    ASSERT_TRUE(Enter(100 + i));
    EXPECT_EQ(Sent(c.method), before + 1);
  }
  // Without a match there is no start.
  EXPECT_EQ(Sent("GameStart"), 0u);
  // Only the free roll showed an advert, for the gem placement.
  EXPECT_EQ(ads_->rewardedPlacementsRequested, std::vector<int32_t>{1});
}

// A typed code the server refuses: its error box, no game started, and the guest's choice is not
// kept (a later entry of the friends league is the host's again, with no code).
TEST_F(EnterGameHandlersTest, ARefusedJoinCodeShowsItsBoxAndKeepsNoGuestChoice) {
  Hold({League(7, S::LEAGUE_CATEGORY::FRIENDS)});
  // The code itself is well formed, so it passes the client's own check and the refusal comes from
  // the server's answer.
  Answer("FriendGameJoin", Start<S::GameStart>(S::ErrorCode::NOT_FOUND_ROOM));
  StartQueue();
  auto& battle = Manager_Client_Info::Instance().Info_User_Friend_Battle();
  // The choice has to be made before the event is raised, because the entry reads it to choose
  // between starting a room and joining one.
  battle.SetGuestInfo("MAYA42", "");
  auto enter = std::make_shared<Ev::Event_Enter_Game>();
  enter->LeagueId = 7;
  Events().RaiseEvent(enter);
  // The entry stays open behind its error box, so the order is fixed: wait for the box, press OK,
  // then wait for completion.
  ASSERT_TRUE(driver_.TickUntilWithin([] { return !Manager_UI_Popup::OpenBoxes().empty(); }, 20.0));
  EXPECT_NE(Manager_UI_Popup::OpenBoxes().front()->MessageText().find("NOT_FOUND_ROOM"),
            std::string::npos);
  Manager_UI_Popup::OpenBoxes().front()->PressOk();
  ASSERT_TRUE(Completes(enter));
  EXPECT_EQ(Sent("FriendGameJoin"), 1u);
  EXPECT_EQ(Sent("GameStart"), 0u);
  // The refusal has put the choice back to its initial state: host, with an empty code. Without
  // that, the next entry of this league would send the refused code again.
  EXPECT_TRUE(battle.IsHost());
  EXPECT_EQ(battle.InviteCode, "");
}

TEST_F(EnterGameHandlersTest, AFreeRollWhoseAdvertAndWaitingAdvertBothFailStartsNothing) {
  Broken("FreeRollGameStart");
  Hold({League(7, S::LEAGUE_CATEGORY::FREE_ROLL)});
  Template("g-wait", "Popup_UI_Waiting_Advertisement",
           [] { return eng::SceneObject::Create("Popup_UI_Waiting_Advertisement"); });
  Settings<Corvel::App::Path_Outgame_Prefab>(R"({"Popup_UI_Waiting_Advertisement": "g-wait"})");
  // The shop's waiting-advert popup, as wired at start-up.
  Corvel::UI::Popup::InstallWaitingAdPort();
  StartQueue();
  // Enters the league, answering the waiting popup when it opens.
  // The placement of each waiting popup shown (one that refuses a close until its advert has
  // failed is answered again at the next frame).
  std::vector<int32_t> placements;
  // The wait's condition runs every frame, so an open popup is met many times. Remembering the
  // instance ids records each popup's placement once, however many frames it stays open.
  std::set<int64_t> shown;
  auto enterAnswering = [&](bool watched) {
    shown.clear();  // the stack may show the same popup object again
    auto enter = std::make_shared<Ev::Event_Enter_Game>();
    enter->LeagueId = 7;
    EXPECT_TRUE(Events().RaiseEvent(enter));
    // The condition does work as well as test: it answers the popup whenever one is open, then
    // reports whether the entry has completed. The entry cannot finish without that answer.
    return driver_.TickUntilWithin(
        [&] {
          auto* popup =
              UIManager::Instance()->GetUIBase<Corvel::UI::Popup::Popup_UI_Waiting_Advertisement>(
                  eUILayer::BASE);
          if (popup && popup->IsOpened()) {
            if (shown.insert(popup->InstanceId()).second) placements.push_back(popup->Placement());
            if (watched) {
              popup->OnWatched();
            } else {
              popup->OnClickClose();
            }
          }
          return enter->IsComplete();
        },
        20.0);
  };
  // A single failed result makes the rewarded advert fail, which is what brings up the waiting
  // popup. It is set again before the second entry because each entry needs its own failure.
  ads_->rewardedResults = {false};
  eng::LogCapture logs;
  // Closing the waiting popup without watching ends the entry with no start request, and the
  // failure is left in the error log.
  ASSERT_TRUE(enterAnswering(false));
  EXPECT_EQ(Sent("FreeRollGameStart"), 0u);
  EXPECT_EQ(placements, std::vector<int32_t>{1});
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "播放广告失败"));
  // The waiting advert watched: the start goes out.
  ads_->rewardedResults = {false};
  ASSERT_TRUE(enterAnswering(true));
  EXPECT_EQ(Sent("FreeRollGameStart"), 1u);
  // The list is not cleared between the entries, so it now holds one placement from each, both the
  // same.
  EXPECT_EQ(placements, (std::vector<int32_t>{1, 1}));
}

TEST_F(EnterGameHandlersTest, AnUnknownLeagueShowsTheLeagueNotFoundBoxAndStartsNothing) {
  StartQueue();
  auto enter = std::make_shared<Ev::Event_Enter_Game>();
  // No league is held at all in this test, so any id would be unknown.
  enter->LeagueId = 4242;
  Events().RaiseEvent(enter);
  // Thirty frames are enough here because the box does not depend on a server answer. The tests
  // that do wait for the server use real seconds.
  ASSERT_TRUE(driver_.TickUntil([] { return !Manager_UI_Popup::OpenBoxes().empty(); }, 30));
  // The box holds the entry open: it completes only once OK has been pressed.
  EXPECT_FALSE(enter->IsComplete());
  auto box = Manager_UI_Popup::OpenBoxes().front();
  box->PressOk();
  ASSERT_TRUE(Completes(enter));
  // Stronger than checking for a start: an unknown league is turned down before anything at all is
  // asked of the server.
  EXPECT_TRUE(rpc_.Requests().empty());
}

TEST_F(EnterGameHandlersTest, AShortFeeOpensTheChargePopupAndOtherMatchErrorsTheErrorBox) {
  Template("g-charge", "Charge_Popup", [] {
    eng::SceneObject* popup = Stretched("Charge_Popup");
    popup->AddComponent<Charge_Popup>();
    return popup;
  });
  // The settings map the popup's key to the template above, so opening the charge popup creates an
  // object that carries the test's Charge_Popup.
  Settings<Corvel::App::Path_Outgame_Prefab>(R"({"Popup_UI_Common_Charge": "g-charge"})");
  Answer("Match", Start<S::MatchInfo>(S::ErrorCode::NOT_ENOUGH_ENTRY_FEE));
  // The wallet refresh is asked for but fails, which shows that the popup does not depend on its
  // result.
  Broken("GetMyWallet");
  Hold({League(9, S::LEAGUE_CATEGORY::BASIC)});
  StartQueue();
  // The popup names the control the entry came from.
  using Entry = Ev::Event_Enter_Game::EntryPoint;
  for (const auto& [entry, name] :
       {std::pair{Entry::LeagueTab, "LeagueTab"}, std::pair{Entry::PlayAgain, "PlayAgain"},
        std::pair{Entry::MoneyShortage, "MoneyShortage"}}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Enter(9, entry));
    // The entry may complete before the popup is up, so the popup has its own wait after Enter
    // returns.
    ASSERT_TRUE(driver_.TickUntilWithin(
        [] { return UIManager::Instance()->GetUIBase<Charge_Popup>(eUILayer::BASE) != nullptr; },
        20.0));
    auto* charge = UIManager::Instance()->GetUIBase<Charge_Popup>(eUILayer::BASE);
    EXPECT_EQ(charge->GetParam<std::string>("EntryPoint"), name);
    EXPECT_EQ(charge->GetParam<std::shared_ptr<Corvel::Data::LeagueInfo>>("LeagueInfo")->Id(), 9);
    EXPECT_TRUE(Manager_UI_Popup::OpenBoxes().empty());
    // The count grows over the three rounds, so only a lower bound holds in each of them.
    EXPECT_GE(Sent("GetMyWallet"), 1u);
    // The popup must be gone before the next round, or the next lookup could find this one with
    // the previous entry point. Removal takes effect over the following frames, hence the wait.
    charge->Remove();
    ASSERT_TRUE(driver_.TickUntil(
        [] { return UIManager::Instance()->GetUIBase<Charge_Popup>(eUILayer::BASE) == nullptr; },
        30));
  }

  // Same league, different answer: only the error code now decides between the charge popup and
  // the error box.
  Answer("Match", Start<S::MatchInfo>(S::ErrorCode::INVALID_PARAM));
  auto enter = std::make_shared<Ev::Event_Enter_Game>();
  enter->LeagueId = 9;
  Events().RaiseEvent(enter);
  ASSERT_TRUE(driver_.TickUntilWithin([] { return !Manager_UI_Popup::OpenBoxes().empty(); }, 20.0));
  Manager_UI_Popup::OpenBoxes().front()->PressOk();
  ASSERT_TRUE(Completes(enter));
  EXPECT_EQ(Sent("GameStart"), 0u);
}

TEST_F(EnterGameHandlersTest, AShortFeeWhileAChargePopupIsOpenRefreshesThatPopupForTheNewLeague) {
  using Corvel::Outgame::MoneyShortage::Popup_UI_Common_Charge;
  Template("g-charge", "Popup_UI_Common_Charge", [] {
    eng::SceneObject* popup = Stretched("Popup_UI_Common_Charge");
    // The real popup component is needed here, because the test reads the league it shows and
    // expects it to change in place.
    popup->AddComponent<Popup_UI_Common_Charge>();
    return popup;
  });
  Settings<Corvel::App::Path_Outgame_Prefab>(R"({"Popup_UI_Common_Charge": "g-charge"})");
  Answer("Match", Start<S::MatchInfo>(S::ErrorCode::NOT_ENOUGH_ENTRY_FEE));
  Broken("GetMyWallet");
  Hold({League(9, S::LEAGUE_CATEGORY::BASIC), League(11, S::LEAGUE_CATEGORY::BASIC)});
  StartQueue();
  ASSERT_TRUE(Enter(9));
  // Looks the popup up afresh on each call, while the pointer kept in first lets the test tell a
  // refreshed popup from a new one.
  auto shown = [] {
    return UIManager::Instance()->GetUIBase<Popup_UI_Common_Charge>(eUILayer::BASE);
  };
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return shown() != nullptr; }, 20.0));
  Popup_UI_Common_Charge* first = shown();
  ASSERT_NE(first->League(), nullptr);
  EXPECT_EQ(first->League()->Id(), 9);
  // The second short entry, from the popup's own league row: the same popup, the new league.
  ASSERT_TRUE(Enter(11));
  // The second entry completes before the popup is sure to show the new league, so the test waits
  // for the id to change from 9 to 11.
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] { return first->League() && first->League()->Id() == 11; }, 20.0));
  EXPECT_EQ(shown(), first);
  int charges = 0;
  // GetUIBase returns a single window, so a second charge popup in the stack could go unnoticed.
  // Going through all opened popups and counting those of this type rules that out.
  for (UIBase* window : UIManager::Instance()->GetOpenedPopup())
    charges += dynamic_cast<Popup_UI_Common_Charge*>(window) ? 1 : 0;
  EXPECT_EQ(charges, 1);
  first->Remove();
}

TEST_F(EnterGameHandlersTest, ASpinAndGoMatchSetsItsSlotsNextOpeningAtEightUtc) {
  struct Case {
    const char* name;
    int hour, minute;
    rt::DateTime expected;
  };
  // The opening is the next eight o'clock strictly after the current time. At 7:59 on 2 May it is
  // 8:00 the same day; at exactly 8:00 it is already 8:00 on 3 May.
  const Case cases[] = {
      {"BeforeEight", 7, 59, rt::DateTime(2026, 5, 2, 8, 0, 0)},
      {"AtEight", 8, 0, rt::DateTime(2026, 5, 3, 8, 0, 0)},
  };
  S::MatchInfo matched = Start<S::MatchInfo>(S::ErrorCode::SUCCESS);
  // A successful answer needs a room id to count as a match that can be played.
  matched.roomId = rt::NStr("room-spin");
  Answer("Match", matched);
  StartQueue();
  S::Info_Account account;
  account.accountUlid = rt::NStr("01HSPIN");
  auto& local = Manager_Client_Info::Instance().Info_User_Local();
  local.ApplyInfo_Account(account);
  // The league is wrapped directly instead of being held, because the test calls TryMatchGame
  // itself and no event has to look it up.
  auto league = Corvel::Data::LeagueInfo::Create(
      League(Corvel::Data::Info_User_Local::RozedLeagueSpinGoTwoDollars,
             S::LEAGUE_CATEGORY::SPIN_N_GO),
      rt::DateTime(2026, 5, 2));
  // Runs across both cases: the battle count adds up to 1 and then 2, while the next opening is
  // replaced by each match.
  int count = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the first argument differs between the cases, so the clock's hour and minute alone
    // decide the expected day.
    Corvel::App::Manager_Time::Instance().SetTimeStamp(
        rt::DateTime(2026, 5, 2, c.hour, c.minute, 0), rt::DateTime(2026, 5, 2, 1, 0, 0));
    // Called outside the queue, the match is a task that moves on only while the driver ticks.
    auto match =
        Ev::EnterGameCore::TryMatchGame(league, Ev::Event_Enter_Game::EntryPoint::LeagueTab);
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return match.IsCompleted(); }, 20.0));
    ASSERT_NE(match.GetResult(), nullptr);
    EXPECT_EQ(local.LeagueSpinGoNextOpenTimeID1001016(), c.expected);
    EXPECT_EQ(local.LeagueSpinGoBattleCountID1001016(), ++count);
  }
}

// A cash league is entered only where the device's location allows it: without a location
// service or with the permission refused the player sees the location box and no start is
// sent; at an allowed place the start goes to the server.
TEST_F(EnterGameHandlersTest, ACashLeagueIsEnteredOnlyWhereTheDevicesLocationAllowsIt) {
  using Status = eng::DeviceLocationReading::Status;
  // The allowed case needs only to show that the request goes out, so the failing answer ends it
  // there without a game.
  Broken("Match");
  auto league = League(300, S::LEAGUE_CATEGORY::BASIC);
  // The cash prize is what puts this league under the location check. Its category is the same
  // BASIC that other tests enter.
  league->PrizeCash = rt::Decimal(5);
  Hold({league});
  StartQueue();
  struct Case {
    const char* name;
    // Held as a function so the device is set when its case runs. Setting it while the table is
    // built would leave the last row's device for all of them.
    std::function<void()> device;
    bool started;
  };
  const Case cases[] = {
      {"no location service", [] { eng::DeviceLocation::SetProvider(nullptr); }, false},
      {"permission refused",
       [] { location_testing::ScriptDeviceWithoutReading(Status::PermissionDenied); }, false},
      {"no fix", [] { location_testing::ScriptDeviceWithoutReading(Status::Unavailable); }, false},
      {"an allowed place", [] { location_testing::ScriptAllowedDevice(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.device();
    const std::size_t before = Sent("Match");
    ASSERT_TRUE(Enter(300));
    // A few more frames give a late request or box time to appear, which matters most in the cases
    // that expect no request.
    driver_.Tick(5);
    EXPECT_EQ(Sent("Match"), before + (c.started ? 1 : 0));
    bool locationBox = false;
    // Every open box is searched for the location error's name, so a box that the failing match
    // request might bring up does not count as a refusal by location.
    for (auto* box : Manager_UI_Popup::OpenBoxes()) {
      locationBox =
          locationBox || box->MessageText().find("GEO_NOT_CERTIFICATED") != std::string::npos;
    }
    EXPECT_EQ(locationBox, !c.started) << "the location box";
    // Boxes left open would be counted in the next case. The frames after each press let the
    // closed box leave the list before the front is read again.
    while (!Manager_UI_Popup::OpenBoxes().empty()) {
      Manager_UI_Popup::OpenBoxes().front()->PressOk();
      driver_.Tick(3);
    }
  }
}

TEST_F(EnterGameHandlersTest, ALocationCheckPointFollowsTheLeaguesContents) {
  using C = Corvel::Data::AllowLocationContentsType;
  using G = S::GPS_CERT_LOCATION;
  struct Case {
    C contents;
    G expected;
  };
  // Four kinds of contents lead to three check points: CashSpinGo and SpinGo share one, while the
  // gem spin-and-go has its own.
  for (const Case c : {Case{C::CashSpinGo, G::CASH_SPINNGO}, Case{C::SpinGo, G::CASH_SPINNGO},
                       Case{C::GemSpinGo, G::GEM_SPINNGO}, Case{C::Cash, G::ENTER_LEAGUE}}) {
    EXPECT_EQ(Ev::EnterGameCore::GetEnterGameGpsCertLocation(c.contents), c.expected);
  }
  // The capture starts after the valid kinds, so the error found in it can only come from None,
  // which yields _none and a log line instead of a thrown error.
  eng::LogCapture logs;
  EXPECT_EQ(Ev::EnterGameCore::GetEnterGameGpsCertLocation(C::None), G::_none);
  EXPECT_TRUE(
      logs.Contains(eng::LogLevel::Error, "GetEnterGameGpsCertLocation : Invalid Contents Type"));
}

// Raises Game_Quick_Start directly, without the entry and matching before it, and records what its
// callback is told. Tests compare told_ with the requests sent, since a silent failure shows
// nowhere else.
class QuickStartTest : public EnterGameHandlersTest {
 protected:
  // Builds the event without raising it, so a test can still replace its callback. An id of 0
  // means that no advert was watched beforehand. The callback writes into the fixture, so the
  // event must not call back after the test has ended.
  std::shared_ptr<Ev::Game_Quick_Start> QuickStart(rt::Ref<S::League> league,
                                                   int64_t preShownAdsId = 0) {
    auto quick = std::make_shared<Ev::Game_Quick_Start>();
    quick->League = std::move(league);
    quick->RoomId = "room-q";
    quick->PreShownAdsId = preShownAdsId;
    quick->CompleteCallback = [this](Ev::Game_Quick_Start::CallbackParam param) {
      told_.push_back(param);
    };
    return quick;
  }
  // Waits for completion and for the callback, since the event is already complete when the
  // callback runs. told_ must be empty beforehand: an answer left from an earlier run would
  // satisfy half of the condition at once.
  bool Run(const std::shared_ptr<Ev::Game_Quick_Start>& quick) {
    EXPECT_TRUE(Events().RaiseEvent(quick));
    return driver_.TickUntilWithin([&] { return quick->IsComplete() && !told_.empty(); }, 20.0);
  }
  // In the order of the calls, so its size also shows that a quick start has reported exactly
  // once.
  std::vector<Ev::Game_Quick_Start::CallbackParam> told_;
};

TEST_F(QuickStartTest, ARoomGoneOrJoinedIsToldBackSilently) {
  StartQueue();
  for (const S::ErrorCode code : {S::ErrorCode::NOT_FOUND_ROOM, S::ErrorCode::ALREADY_IN_THIS_ROOM,
                                  S::ErrorCode::FAILED_TO_ENTER_ROOM_ROLLBACK}) {
    SCOPED_TRACE(rt::ToString(code));
    // Without this, Run would see the previous code's answer and the size check below would count
    // two.
    told_.clear();
    Answer("GameQuickStart", Start<S::GameStart>(code));
    ASSERT_TRUE(Run(QuickStart(League(3, S::LEAGUE_CATEGORY::BASIC))));
    ASSERT_EQ(told_.size(), 1u);
    EXPECT_EQ(told_[0].HandleResult, QuickResult::ReqGameStartFailed);
    EXPECT_EQ(told_[0].ErrorCode, code);
    EXPECT_TRUE(Manager_UI_Popup::OpenBoxes().empty());
  }
  EXPECT_EQ(Sent("GetMyWallet"), 0u) << "no refresh of the lists and the wallet";
}

// A started game is handed to the game context, with the tutorial step of the answer, the
// start check of its room and the analytics' game start; the matching is told the success.
TEST_F(QuickStartTest, AStartedGameIsHandedOverAndItsRoomChecked) {
  S::GameStart started = Start<S::GameStart>(S::ErrorCode::SUCCESS);
  // Differs on purpose from the "room-q" the quick start asks for: the context must take the room
  // from the server's answer.
  started.roomId = rt::NStr("room-started");
  started.currentTutorialStep = S::TutorialStep::T2_END;
  Answer("GameQuickStart", started);
  Answer("GameStartCheck", Start<S::Base_Response>(S::ErrorCode::SUCCESS));
  StartQueue();
  eng::LogCapture logs;
  ASSERT_TRUE(Run(QuickStart(League(3, S::LEAGUE_CATEGORY::BASIC))));
  EXPECT_EQ(told_[0].HandleResult, QuickResult::Success);
  EXPECT_EQ(told_[0].ErrorCode, S::ErrorCode::SUCCESS);
  EXPECT_EQ(Corvel::Game::Context_Game::Instance().RoomId(), "room-started");
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Tutorial().Get(), S::TutorialStep::T2_END);
  // The room check may go out after the matching has been told of the success, so it has its own
  // wait.
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return Sent("GameStartCheck") == 1; }, 20.0));
  // The analytics manager's game start: the league's kind, its id and the count of games.
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "[Analytics] level_start level_type="));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, " level_id=3 game_times="));
}

TEST_F(QuickStartTest, AnOutOfRangeRoomShowsTheMatchingGuideWithoutARefresh) {
  Answer("GameQuickStart", Start<S::GameStart>(S::ErrorCode::OUT_OF_RANGE_ENTER_ROOM_ELO));
  StartQueue();
  auto quick = QuickStart(League(3, S::LEAGUE_CATEGORY::BASIC));
  // Raised by hand because Run would wait for a callback that comes only after the box has been
  // answered.
  Events().RaiseEvent(quick);
  ASSERT_TRUE(driver_.TickUntilWithin([] { return !Manager_UI_Popup::OpenBoxes().empty(); }, 20.0));
  auto box = Manager_UI_Popup::OpenBoxes().front();
  EXPECT_EQ(box->MessageText(), "<lobby_league_MatchingGuide_Fail>");
  // The matching hears nothing while the guide is open. Pressing OK releases the callback, which
  // still carries the server's code.
  EXPECT_TRUE(told_.empty());
  box->PressOk();
  ASSERT_TRUE(driver_.TickUntil([&] { return !told_.empty(); }, 30));
  EXPECT_EQ(told_[0].ErrorCode, S::ErrorCode::OUT_OF_RANGE_ENTER_ROOM_ELO);
  EXPECT_EQ(Sent("GetMyWallet"), 0u);
}

TEST_F(QuickStartTest, AFailedSpinAndGoResultIsToldWithoutAdAndSendsNoStart) {
  // For a spin-and-go the result is fetched before the start. Its failure ends the quick start
  // there, with a result of its own, so the matching can tell it from a refused start.
  Answer("GetLeagueResult_Spin_And_Go",
         Start<S::Result_Res_Spin_And_Go>(S::ErrorCode::INVALID_PARAM));
  StartQueue();
  // A gem spin-and-go: no cash check; its location check reads the (allowed) device.
  auto league = League(5, S::LEAGUE_CATEGORY::SPIN_N_GO);
  auto quick = QuickStart(league);
  Events().RaiseEvent(quick);
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return !told_.empty(); }, 20.0));
  EXPECT_EQ(told_[0].HandleResult, QuickResult::ReqSpinAndGoFailed);
  EXPECT_EQ(told_[0].ErrorCode, S::ErrorCode::INVALID_PARAM);
  EXPECT_EQ(told_[0].AdsId, 0);
  EXPECT_EQ(Sent("GameQuickStart"), 0u);
}

TEST_F(QuickStartTest, AFreeEntryWithAWatchedAdvertStartsByThatAdvertAndReportsIt) {
  // A missing room is told back without a box, so the run ends right after the start request and
  // only the choice of request is under test.
  Answer("GameQuickStartByAds", Start<S::GameStart>(S::ErrorCode::NOT_FOUND_ROOM));
  StartQueue();
  auto league = League(6, S::LEAGUE_CATEGORY::FREE_ENTRY);
  // League() does not fill this record, so it has to be created before its daily count can be set.
  league->Info_Free_Entry = std::make_shared<S::Info_Free_Entry>();
  league->Info_Free_Entry->adsEntryDaily = 3;
  ASSERT_TRUE(Run(QuickStart(league, 8801)));
  EXPECT_EQ(Sent("GameQuickStartByAds"), 1u);
  // Advert 8801 was watched before the quick start, so no second one may be requested.
  EXPECT_TRUE(ads_->rewardedPlacementsRequested.empty());
  EXPECT_EQ(Sent("AdsForFreeEntryLeague"), 0u) << "no ticket asked for";
  EXPECT_EQ(told_[0].HandleResult, QuickResult::ReqGameStartFailed);
  // The advert's id comes back even though the start failed, so the matching still knows which
  // advert was used.
  EXPECT_EQ(told_[0].AdsId, 8801);
}

TEST_F(QuickStartTest, NoStartAnswerIsToldAsUnknownAndACallbackMayQuickStartAgain) {
  Broken("GameQuickStart");
  StartQueue();
  // Empty until the first callback runs, which limits the test to one restart. The second quick
  // start keeps the callback from QuickStart, which only records.
  std::shared_ptr<Ev::Game_Quick_Start> again;
  auto quick = QuickStart(League(3, S::LEAGUE_CATEGORY::BASIC));
  quick->CompleteCallback = [&](Ev::Game_Quick_Start::CallbackParam param) {
    told_.push_back(param);
    if (!again) {
      again = QuickStart(League(3, S::LEAGUE_CATEGORY::BASIC));
      EXPECT_TRUE(Events().RaiseEvent(again));  // accepted: the first is already complete
    }
  };
  Events().RaiseEvent(quick);
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return told_.size() >= 2; }, 20.0));
  EXPECT_EQ(told_[0].HandleResult, QuickResult::ReqGameStartFailed);
  // A transport failure brings no error code from the server, so UNKNOWN is reported in its place.
  EXPECT_EQ(told_[0].ErrorCode, S::ErrorCode::UNKNOWN);
  EXPECT_EQ(Sent("GameQuickStart"), 2u);  // one each, nothing re-sent
}

// The app opened through an invitation link: the friends league is entered as the link's
// guest, once per link in a run; one's own, an empty or a used code enters nothing.
TEST_F(EnterGameHandlersTest, AnInvitationLinkEntersTheFriendsLeagueOnceAsItsGuest) {
  auto attribution = std::make_shared<Corvel::Plugins::ScriptedAttributionPlugin>();
  Corvel::Plugins::PluginsProvider::Instance()->SetAttributionPlugin(attribution);
  auto lobby = std::make_shared<S::LobbyInfo>();
  lobby->inviteInfo = std::make_shared<S::InviteInfo>();
  lobby->inviteInfo->myInviteCode = rt::NStr("MINE");
  Manager_Client_Info::Instance().Info_User_Lobby().Apply(lobby);
  struct Case {
    const char* name;
    const char* code;
    bool friendsLeague;
    bool enters;
  };
  // The order of the rows matters. THEIRS comes first without a friends league, which must not use
  // the link up; it then enters once, and only after that does the same link count as used.
  const Case cases[] = {
      {"NoFriendsLeague", "THEIRS", false, false},
      {"OwnCode", "MINE", true, false},
      {"EmptyCode", "", true, false},
      {"TheirCode", "THEIRS", true, true},
      {"SameLinkAgain", "THEIRS", true, false},
  };
  StartQueue();
  // Handling is stopped here and again after each invitation. The entry raised by the invitation
  // then stays in the queue unhandled, where Stored() can show it, and no join request is sent.
  Events().StopHandleEvent();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Events().Init();
    Events().SetCanRaiseEvent(true);
    Events().StartHandleEvent();
    // The container is never empty: without a friends league it holds a BASIC one, so the lookup
    // fails on the category and not for want of leagues.
    Hold(c.friendsLeague ? std::vector<rt::Ref<S::League>>{League(61, S::LEAGUE_CATEGORY::FRIENDS)}
                         : std::vector<rt::Ref<S::League>>{League(62, S::LEAGUE_CATEGORY::BASIC)});
    attribution->deepLink = {{"", c.code}, {"path", "room/61"}};
    auto invited = std::make_shared<Ev::Room_Enter_Invited>();
    eng::LogCapture logs;
    Events().RaiseEvent(invited);
    ASSERT_TRUE(driver_.TickUntil([&] { return invited->IsComplete(); }, 30));
    Events().StopHandleEvent();
    // The debug trail gives the link's lengths and how its code compared, never a code: the
    // link's and one's own are the players'.
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "# Room_Enter_Invited HandleAsync : code of " +
                                                       std::to_string(std::string(c.code).size()) +
                                                       " characters, path of 7 characters"));
    // The comparison is expected only when the handler gets that far: not without a friends
    // league, and not for a link already used.
    if (c.friendsLeague && std::string(c.name) != "SameLinkAgain") {
      const std::string compared = std::string(c.code).empty()     ? "none"
                                   : std::string(c.code) == "MINE" ? "one's own"
                                                                   : "another's";
      EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "# inviteCode : " + compared));
    }
    // NoFriendsLeague logs this line too, although it raises no entry, so the line alone does not
    // prove that a game is entered.
    EXPECT_EQ(logs.Contains(eng::LogLevel::Info, "# Enter Invited Room"),
              c.enters || std::string(c.name) == "NoFriendsLeague");
    for (const auto& entry : logs.Entries()) {
      // Searching for an empty string succeeds at position 0 of any message, so the empty code has
      // to be left out of this check.
      if (!std::string(c.code).empty()) {
        EXPECT_EQ(entry.message.find(c.code), std::string::npos) << entry.message;
      }
      EXPECT_EQ(entry.message.find("MINE"), std::string::npos) << entry.message;
    }
    const auto stored = Events().Stored();
    ASSERT_EQ(stored.size(), c.enters ? 1u : 0u);
    if (c.enters) {
      auto* enter = dynamic_cast<Ev::Event_Enter_Game*>(stored.front().get());
      ASSERT_NE(enter, nullptr);
      EXPECT_EQ(enter->LeagueId, 61);
      EXPECT_EQ(enter->Entry, Ev::Event_Enter_Game::EntryPoint::InvitedRoom);
      const auto& battle = Manager_Client_Info::Instance().Info_User_Friend_Battle();
      // The guest choice is already in place while the entry is still waiting, so the entry will
      // find it when it runs and join instead of hosting.
      EXPECT_FALSE(battle.IsHost());
      EXPECT_EQ(battle.InviteCode, "THEIRS");
    }
  }
  // The provider is shared by the whole run and would otherwise keep this test's plugin.
  Corvel::Plugins::PluginsProvider::Instance()->SetAttributionPlugin(nullptr);
}

TEST_F(EnterGameHandlersTest, AShortFeeIsCollectedFromPendingRewardsOnlyWhenTheyCoverIt) {
  struct Case {
    const char* name;
    int64_t pendingGems;
    bool collects;
  };
  // Against a fee of 100 gems, 40 pending gems fall short and stay uncollected, while 150 cover it
  // and are collected.
  const Case cases[] = {{"RewardsShort", 40, false}, {"RewardsCover", 150, true}};
  StartQueue();
  auto record = League(30, S::LEAGUE_CATEGORY::BASIC);
  record->EntryFeeGem = 100;
  auto league = Corvel::Data::LeagueInfo::Create(record, rt::DateTime(2026, 5, 2));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    S::Collect pending;
    pending.changedCurrency = std::make_shared<S::Currency_Info>();
    pending.changedCurrency->gem = c.pendingGems;
    Answer("PreCollectAll", pending);
    // The collection is answered in both cases, so the difference in requests comes from the
    // decision and not from a missing reply.
    Answer("CollectAll", S::Collect{});
    const std::size_t before = Sent("CollectAll");
    auto check = Ev::EnterGameCore::CheckCurrency(league);
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return check.IsCompleted(); }, 20.0));
    // The start goes on either way: a fee still short comes back as the start's 607 or 608.
    EXPECT_TRUE(check.GetResult());
    EXPECT_EQ(Sent("CollectAll") - before, c.collects ? 1u : 0u) << "the pending rewards are swept";
  }
}

TEST_F(EnterGameHandlersTest, TheRakebackPopupOpensOnlyForALargerAccumulation) {
  Template("g-rakeback", "Charge_Popup", [] {
    eng::SceneObject* popup = Stretched("Charge_Popup");
    popup->AddComponent<Charge_Popup>();
    return popup;
  });
  // The rakeback popup's key leads to a template with the same empty popup type, so its opening
  // can be seen without its content.
  Settings<Corvel::App::Path_Outgame_Prefab>(R"({"UIRakebackAccumPopup": "g-rakeback"})");
  StartQueue();
  auto stored = std::make_shared<S::rakeback_product>();
  stored->accum_cur = rt::Decimal(5);
  Manager_Client_Info::Instance().Info_User_Rakeback()->Apply(stored);
  // The stored accumulation is 5. An equal 5 opens nothing and the task is done at once; 7 is
  // larger, so the popup opens and the task waits for it to close.
  for (const int accumulated : {5, 7}) {
    SCOPED_TRACE(accumulated);
    auto product = std::make_shared<S::rakeback_product>();
    product->accum_cur = rt::Decimal(accumulated);
    auto shown = Ev::EnterGameCore::AwaitRakebackCollect(product);
    driver_.Tick(5);
    auto* popup = UIManager::Instance()->GetUIBase<Charge_Popup>(eUILayer::BASE);
    EXPECT_EQ(popup != nullptr, accumulated > 5);
    EXPECT_EQ(shown.IsCompleted(), popup == nullptr);
    if (popup) {
      // Closing the popup is what lets the task complete.
      popup->Remove();
      ASSERT_TRUE(driver_.TickUntil([&] { return shown.IsCompleted(); }, 30));
    }
  }
}

// A link's fields are anybody's text: a link whose code is no room code the server issues, or
// whose path is not a path (a new line that would forge a log line, spaces, a flood of
// characters, a segment that climbs or stays, an escape), shows the error box, enters no game,
// keeps no guest choice, is not visited, and reaches the log only as its lengths.
TEST_F(EnterGameHandlersTest, AnInvitationLinkWithAFieldThatIsNoWellFormedValueEntersNothing) {
  auto attribution = std::make_shared<Corvel::Plugins::ScriptedAttributionPlugin>();
  Corvel::Plugins::PluginsProvider::Instance()->SetAttributionPlugin(attribution);
  Hold({League(61, S::LEAGUE_CATEGORY::FRIENDS)});
  StartQueue();
  Events().StopHandleEvent();
  // Made of letters only, so no single character gives a reason to refuse it and only its length
  // is left.
  const std::string flood(100000, 'A');
  struct Case {
    std::string code;
    std::string path;
  };
  // Each row spoils one field and keeps the other well formed, so a refusal can be put down to
  // that field: the first four have a bad code, the others a bad path.
  for (const Case& c :
       {Case{"x\n[error] forged", "room/61"}, Case{"      ", "room/61"}, Case{"ROZ-7QK", "room/61"},
        Case{flood, "room/61"}, Case{"THEIRS", "room/61\n[error] forged"},
        Case{"THEIRS", "room 61"}, Case{"THEIRS", flood}, Case{"THEIRS", "../room/61"},
        Case{"THEIRS", "room/../../61"}, Case{"THEIRS", "room/./61"}, Case{"THEIRS", ".."},
        Case{"THEIRS", "room%0A61"}, Case{"THEIRS", "room/%2e%2e/61"}}) {
    // The trace names a case by its lengths, because the text itself may be 100000 characters long
    // or contain line breaks.
    SCOPED_TRACE(std::to_string(c.code.size()) + " / " + std::to_string(c.path.size()));
    Events().Init();
    Events().SetCanRaiseEvent(true);
    Events().StartHandleEvent();
    attribution->deepLink = {{"", c.code}, {"path", c.path}};
    auto invited = std::make_shared<Ev::Room_Enter_Invited>();
    eng::LogCapture logs;
    Events().RaiseEvent(invited);
    ASSERT_TRUE(driver_.TickUntil([&] { return invited->IsComplete(); }, 30));
    Events().StopHandleEvent();
    EXPECT_TRUE(Events().Stored().empty());
    EXPECT_TRUE(Manager_Client_Info::Instance().Info_User_Friend_Battle().IsHost());
    EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Friend_Battle().ExtCode, "");
    // The visited key joins code and path with an underscore, as in "ROZ-7QK_room/61". It must
    // still be open to a visit, so a refused link does not use it up.
    EXPECT_TRUE(Manager_Client_Info::Instance().Info_Runtime_Static().CanVisitDeepLinkCode(
        "", c.code + "_" + c.path));
    // Exactly one box per link. The press and the frames below clear it, so the next case starts
    // from none.
    ASSERT_EQ(Manager_UI_Popup::OpenBoxes().size(), 1u);
    EXPECT_NE(Manager_UI_Popup::OpenBoxes().front()->MessageText().find(
                  Ev::Handler_Room_Enter_Invited::InvalidLinkCodeTextKey),
              std::string::npos);
    Manager_UI_Popup::OpenBoxes().front()->PressOk();
    driver_.Tick(3);
    EXPECT_TRUE(logs.Contains(
        eng::LogLevel::Info, "# InviteGameLink refused : code of " + std::to_string(c.code.size()) +
                                 " characters, path of " + std::to_string(c.path.size()) +
                                 " characters"));
    for (const auto& entry : logs.Entries()) {
      EXPECT_EQ(entry.message.find(c.code), std::string::npos) << entry.message.substr(0, 80);
      EXPECT_EQ(entry.message.find(c.path), std::string::npos) << entry.message.substr(0, 80);
      // A search for the whole field would miss a message that carries only the part after its
      // line break, so the forged text is looked for on its own.
      EXPECT_EQ(entry.message.find("forged"), std::string::npos) << entry.message;
    }
  }
  EXPECT_EQ(Sent("FriendGameJoin"), 0u);
  Corvel::Plugins::PluginsProvider::Instance()->SetAttributionPlugin(nullptr);
}

// A guest choice that is no room code (left by an older build, say) is never sent.
TEST_F(EnterGameHandlersTest, AStoredJoinCodeThatIsNoRoomCodeIsNotSent) {
  Hold({League(7, S::LEAGUE_CATEGORY::FRIENDS)});
  StartQueue();
  // The space is what makes this code malformed; "MAYA42" without it is sent in the refused-code
  // test.
  Manager_Client_Info::Instance().Info_User_Friend_Battle().SetGuestInfo("MAYA 42", "");
  auto enter = std::make_shared<Ev::Event_Enter_Game>();
  enter->LeagueId = 7;
  Events().RaiseEvent(enter);
  // The entry completes without the test pressing any box, unlike a code that the server refuses.
  ASSERT_TRUE(Completes(enter));
  EXPECT_EQ(Sent("FriendGameJoin"), 0u);
  EXPECT_EQ(Sent("GameStart"), 0u);
}

TEST(InviteCodeFormTest, RoomCodesAreOneToSixteenAsciiLettersAndDigits) {
  using Corvel::Data::Info_User_Friend_Battle;
  struct Case {
    std::string code;
    bool wellFormed;
  };
  // The length limit is tried on both sides, with 16 and 17 digits. Lower case is accepted. The
  // last code is only five bytes long, so it fails not by length but by its two bytes outside
  // ASCII.
  for (const Case& c : {Case{"ROZ7QK", true}, Case{"maya42", true}, Case{"A", true},
                        Case{std::string(16, '9'), true}, Case{std::string(17, '9'), false},
                        Case{"", false}, Case{"   ", false}, Case{"MAYA 42", false},
                        Case{"x\n", false}, Case{"ROZ-7QK", false}, Case{"CAF\xc3\x89", false}}) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Info_User_Friend_Battle::IsWellFormedInviteCode(c.code), c.wellFormed);
  }
}

TEST_F(EnterGameHandlersTest, AnInviteCodeIsValidOnlyWhenGivenAndNotOnesOwn) {
  // The second argument is the player's own code. An empty code is refused although it differs
  // from that one, so being different is not enough.
  EXPECT_FALSE(Ev::Handler_Room_Enter_Invited::IsValidInviteCode("", "MINE"));
  EXPECT_FALSE(Ev::Handler_Room_Enter_Invited::IsValidInviteCode("MINE", "MINE"));
  EXPECT_TRUE(Ev::Handler_Room_Enter_Invited::IsValidInviteCode("THEIRS", "MINE"));
}

}  // namespace enter_game_handlers_test
