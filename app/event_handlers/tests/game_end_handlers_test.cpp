// Coming back to the lobby on the real queue: what a finished game or a replay lines up in
// the queue and in which order, and the lobby entry's scripted tutorials with the withdraw
// panel, the top menu and the tutorial step reported to the loopback game server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/event_handlers/game/game_end_handlers.h"
#include "app/event_handlers/tests/handler_fixture.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_cash_mine_info.h"
#include "data/info/league_containers.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/event_end_game.h"
#include "events/queue/lobby_start_events.h"
#include "lobby/lobby_menus.h"
#include "net/protocol/account_records.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/vip_records.h"
#include "testing/servers/rpc_script.h"
#include "ui/kit/windows/top_common_menu.h"

namespace game_end_handlers_test {

namespace Ev = Corvel::Outgame::Event;
namespace S = Corvel::Shared;
using Corvel::Data::Manager_Client_Info;
using handler_fixture::HandlerTest;

// One line per stored event: its class and what tells it apart.
std::string Describe(const std::shared_ptr<Ev::IEvent>& event) {
  // Keeps what follows the last dot. For a name without a dot, rfind gives npos, and adding 1
  // wraps to 0, so the whole name is kept.
  const std::string name = event->ClassName().substr(event->ClassName().rfind('.') + 1);
  // A finished game's board prints as "Popup_Reserve_Leaderboard(, shown, detail)", with no room
  // id because the result itself is attached. A replay's board has the room id and no detail.
  if (auto* board = dynamic_cast<Ev::Popup_Reserve_Leaderboard*>(event.get())) {
    return name + "(" + board->RoomId + (board->HideCloseButton ? ", hidden" : ", shown") +
           (board->Detail_Game_Room_Result ? ", detail)" : ")");
  }
  if (auto* collect = dynamic_cast<Ev::Exp_Collect_Game*>(event.get())) {
    return name + (collect->Info_Game_EndLevel
                       ? "(level " + std::to_string(collect->Info_Game_EndLevel->level) + ")"
                       : "()");
  }
  if (auto* tip = dynamic_cast<Ev::WinnersTip*>(event.get())) return name + "(" + tip->RoomId + ")";
  if (auto* mine = dynamic_cast<Ev::Popup_Open_Cash_Mine_Leaderboard*>(event.get())) {
    return name + "(" + std::to_string(mine->MineIndex) + ")";
  }
  if (auto* enter = dynamic_cast<Ev::Event_Enter_Game*>(event.get())) {
    return name + "(" + std::to_string(enter->LeagueId) + ", " +
           Ev::Event_Enter_Game::EntryPointName(enter->Entry) + ")";
  }
  // Events with no branch above give their bare name, so two of the same class look alike in an
  // expected list.
  return name;
}

// The tests compare the queue's content as text: HandleAlone runs one event and freezes the queue,
// then StoredLines describes what is left in it, in stored order.
class GameEndHandlersTest : public HandlerTest {
 protected:
  std::vector<std::string> StoredLines() const {
    std::vector<std::string> lines;
    for (const auto& event : Events().Stored()) lines.push_back(Describe(event));
    return lines;
  }
  // Handles the event alone and stops the queue, so what it lined up stays stored.
  void HandleAlone(const std::shared_ptr<Ev::IEvent>& event,
                   const std::vector<std::shared_ptr<Ev::IEvent>>& older) {
    // The tested event goes in first so that it is handled first. The older ones are stored before
    // the tick, so their place in the result shows which new events were put ahead of them and
    // which behind.
    Events().RaiseEvent(event);
    Events().RaiseEvents(older);
    // A single frame is all the event gets, so this helper suits only events that complete at
    // once. One that waits for something fails the assertion below.
    driver_.Tick(1);
    Events().StopHandleEvent();
    ASSERT_TRUE(event->IsComplete());
  }
  static std::shared_ptr<S::GameEnd> GameEnd(S::LEAGUE_CATEGORY category,
                                             S::TUTORIAL_TYPE tutorial) {
    auto end = std::make_shared<S::GameEnd>();
    // The results held by the client in the ordering test use the same room id, and the winners'
    // tip and the room notice are expected with it.
    end->roomId = rt::NStr("room-9");
    end->category = static_cast<int32_t>(category);
    end->tutorialType = tutorial;
    end->changedLevel = std::make_shared<S::InfoLevel>();
    // Comes back in the expected lists as "Exp_Collect_Game(level 7)".
    end->changedLevel->level = 7;
    // Pairs of a mine's index and the pickaxes gained there. Mine 4 gained 0, and the expected
    // lists have popups for mines 3 and 5 only.
    end->mineGainPickax = rt::NList<std::tuple<int32_t, int32_t>>{
        std::tuple{3, 2}, std::tuple{4, 0}, std::tuple{5, 1}};
    return end;
  }
  // Stands for an event that was already waiting. No handler tested here lines up this class, so
  // its line marks the old end of the queue.
  static std::shared_ptr<Ev::IEvent> Older() {
    auto older = std::make_shared<Ev::Popup_Reserve_Corvel_Tour_Leaderboard>();
    older->EventIndex = 1;
    return older;
  }
  // The table holds constants as text, so the number is converted first. The record goes into the
  // shared table that the handlers read.
  static void Constant(const std::string& key, int32_t value) {
    auto record = std::make_shared<Corvel::Data::Data_Constant>();
    record->Key = key;
    record->Value = rt::NStr(std::to_string(value));
    Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data()->AddData(record);
  }
  // Sets the player's step directly on the client, with no request to the server.
  static void Step(S::TutorialStep step) {
    Manager_Client_Info::Instance().Info_User_Tutorial().Set(step);
  }
};

TEST_F(GameEndHandlersTest, AFinishedGameLinesUpItsPopupsInTheirOrder) {
  struct Case {
    const char* name;
    S::LEAGUE_CATEGORY category;
    S::TUTORIAL_TYPE tutorial;
    bool guide;
    std::vector<std::string> stored;
  };
  const std::vector<std::string> mines = {"Popup_Open_Cash_Mine_Leaderboard(3)",
                                          "Popup_Open_Cash_Mine_Leaderboard(5)"};
  // In each list the guide, the leaderboard and the collection stand ahead of the older event,
  // while the tip and the mines follow it. Practice leaves out the guide although its flag is set,
  // and also the leaderboard and the tip.
  const Case cases[] = {
      {"WithTheGuide",
       S::LEAGUE_CATEGORY::BASIC,
       S::TUTORIAL_TYPE::NONE,
       true,
       {"Event_Open_Popup", "Popup_Reserve_Leaderboard(, shown, detail)",
        "Exp_Collect_Game(level 7)", "Popup_Reserve_Corvel_Tour_Leaderboard", "WinnersTip(room-9)",
        mines[0], mines[1]}},
      {"ATutorialGameHidesTheCloseButton",
       S::LEAGUE_CATEGORY::LEAGUE_TUTORIAL,
       S::TUTORIAL_TYPE::T2,
       false,
       {"Popup_Reserve_Leaderboard(, hidden, detail)", "Exp_Collect_Game(level 7)",
        "Popup_Reserve_Corvel_Tour_Leaderboard", "WinnersTip(room-9)", mines[0], mines[1]}},
      {"PracticeGetsNoLeaderboardTipOrGuide",
       S::LEAGUE_CATEGORY::PRACTICE,
       S::TUTORIAL_TYPE::NONE,
       true,
       {"Exp_Collect_Game(level 7)", "Popup_Reserve_Corvel_Tour_Leaderboard", mines[0], mines[1]}},
  };
  // Records the calls as well as answering them, which is how the notices are counted at the end.
  testing_support::RpcScript script(rpc_);
  script.Answer("ILobbyService/Result_Game_RoomNoticeCompleted", S::Base_Response{});
  StartQueue();
  // The finished room is the newest decided one of the held results: it gets the tip.
  auto page = rt::New<S::List_Game_Room_Result_Info>();
  S::Info_Game_Room_Result lost;
  lost.room_id = rt::NStr("room-9");
  lost.gameRoomStatus = S::GameRoomStatus::CLOSE;
  page->gameRoomResultInfoList = rt::NList<S::Info_Game_Room_Result>({lost});
  Manager_Client_Info::Instance().Apply(page);
  // The mines the game dug in are running.
  for (int32_t mine : {3, 5}) {
    S::Info_Cash_Mine running;
    running.mineIdx = mine;
    Manager_Client_Info::Instance().Container_Cash_Mine_Info()->Apply(running);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before left the queue stopped with its events still stored. Init clears them, and
    // raising and handling have to be switched on again before the next event.
    Events().Init();
    Events().SetCanRaiseEvent(true);
    Events().StartHandleEvent();
    auto end = std::make_shared<Ev::Event_End_Game>();
    end->GameEnd = GameEnd(c.category, c.tutorial);
    end->ShowGuidePopup = c.guide;
    HandleAlone(end, {Older()});
    EXPECT_EQ(StoredLines(), c.stored);
  }
  // Every finished game tells the server its room's notice was seen, without waiting for it.
  EXPECT_TRUE(driver_.TickUntilWithin(
      [&] { return script.CallsOf("Result_Game_RoomNoticeCompleted").size() >= 3; }, 20.0));
  // One call for each of the three cases, so practice reports its room too, although it lines up
  // no leaderboard.
  EXPECT_EQ(script.CallsOf("Result_Game_RoomNoticeCompleted"),
            std::vector<std::string>(3, "\"room-9\""));
}

TEST_F(GameEndHandlersTest, AReplayReturnReservesItsRoomsLeaderboardBeforeTheCollection) {
  // No answers are scripted: the script is here only to show that no call was made.
  testing_support::RpcScript script(rpc_);
  StartQueue();
  auto replay = std::make_shared<Ev::Event_End_Game>();
  // With no GameEnd set, the room id alone leads to the leaderboard, and the collection has no
  // level to show, hence its empty brackets.
  replay->ReplayRoomId = "room-replayed";
  HandleAlone(replay, {Older()});
  EXPECT_EQ(StoredLines(), (std::vector<std::string>{
                               "Popup_Reserve_Leaderboard(room-replayed, shown)",
                               "Exp_Collect_Game()", "Popup_Reserve_Corvel_Tour_Leaderboard"}));
  Events().Init();
  Events().SetCanRaiseEvent(true);
  Events().StartHandleEvent();
  // Neither a finished game nor a replayed room is set, so the event completes and lines up
  // nothing, not even the collection.
  auto bare = std::make_shared<Ev::Event_End_Game>();
  HandleAlone(bare, {});
  EXPECT_TRUE(StoredLines().empty());
  // The notice is sent without the event waiting for it, so a few more frames are given before its
  // absence is checked.
  driver_.Tick(5);
  EXPECT_TRUE(script.Calls().empty()) << "no room notice without a finished game";
}

TEST_F(GameEndHandlersTest, AFinishedLobbyTutorialOrASkippedOneEntersTheTutorialLeague) {
  // The constant gives the tutorial's index, and no tutorial rows are added for 900.
  Constant(Corvel::Data::Info_User_Tutorial::TutorialIndex_League, 900);
  Step(S::TutorialStep::T1_COMPLETED);
  std::vector<rt::Ref<S::League>> leagues;
  auto tutorial = std::make_shared<S::League>();
  // The league is found by its category, and its id comes back in the expected
  // "Event_Enter_Game(77, LeagueTab)".
  tutorial->Id = 77;
  tutorial->Category = S::LEAGUE_CATEGORY::LEAGUE_TUTORIAL;
  leagues.push_back(tutorial);
  Manager_Client_Info::Instance().LeagueContainer()->Apply(&leagues,
                                                           S::LOBBY_CLASSIFICATION_TYPE::CASH);
  // Checks the setup before the queue starts: without a lobby tutorial due, a missing
  // Event_Enter_Game below would say nothing about the handler.
  ASSERT_TRUE(Manager_Client_Info::Instance().Info_User_Tutorial().CanLobbyTutorial());
  StartQueue();
  // The tutorial has no rows here: it ends at once, as a skipped one does.
  auto enter = std::make_shared<Ev::Event_Enter_Lobby>();
  HandleAlone(enter, {Older()});
  // The entry into the tutorial league is stored behind the older event, so what was already
  // waiting comes first.
  EXPECT_EQ(StoredLines(), (std::vector<std::string>{"Popup_Reserve_Corvel_Tour_Leaderboard",
                                                     "Event_Enter_Game(77, LeagueTab)"}));
}

// The mission tutorial after the withdraw panel: it waits for the panel to be closed once
// only while the top menu that leads there is shown; otherwise it starts at once. Its end
// reports the mission-tab step to the server, whose answer becomes the player's step.
TEST_F(GameEndHandlersTest, TheMissionTutorialWaitsForTheWithdrawPanelOnlyWithTheTopMenuShown) {
  struct Case {
    const char* name;
    bool panelClosedOnce;
    bool topMenu;
    bool waits;
  };
  // The entry waits only when the panel has not been closed yet and the menu is there. In the
  // second case the panel is still unclosed, but with no menu the entry completes at once.
  const Case cases[] = {
      {"PanelAlreadyClosed", true, true, false},
      {"NoTopMenu", false, false, false},
      {"TopMenuShown", false, true, true},
  };
  Template("g-top", "Top_Common_Menu", [] {
    eng::SceneObject* menu = Stretched("Top_Common_Menu");
    auto* bar = menu->AddComponent<Corvel::UI::Top_Common_Menu>();
    bar->WithDrawPanelMask = eng::SceneObject::Create("WithDrawPanelMask", menu);
    // Starts inactive, so finding it active later shows that the handler switched it on.
    bar->WithDrawPanelMask->SetActive(false);
    return menu;
  });
  S::Update_Res_Tutorial answer;
  // Differs from the T2_END that each case starts from, so the last wait of a case can only end
  // once this answer has been applied.
  answer.currentTutorialStep = S::TutorialStep::MISSION_TAB_TUTORIAL;
  Reply("ILobbyService/TutorialStepUpdate", answer);
  Constant(Corvel::Data::Info_User_Tutorial::TutorialIndex_Mission, 901);
  StartQueue();
  S::Info_Account account;
  account.accountUlid = rt::NStr("01HMISSION");
  auto& local = Manager_Client_Info::Instance().Info_User_Local();
  local.ApplyInfo_Account(account);
  // Received requests add up over the test, so the first case waits for one report, the second for
  // two and the third for three.
  std::size_t reported = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to be set for each case, because the one before ended at the mission-tab step, where no
    // tutorial is due.
    Step(S::TutorialStep::T2_END);
    local.SetIsFirstOpenwithDrawPanel(c.panelClosedOnce);
    Corvel::UI::Top_Common_Menu* menu =
        c.topMenu ? UIManager::Instance()->Add<Corvel::UI::Top_Common_Menu>("g-top") : nullptr;
    if (c.topMenu) {
      ASSERT_NE(menu, nullptr);
    }
    auto enter = std::make_shared<Ev::Event_Enter_Lobby>();
    Events().RaiseEvent(enter);
    driver_.Tick(5);
    // Five frames are enough for an entry that does not wait. One that waits must still be open
    // here, or it did not hold for the panel.
    EXPECT_EQ(enter->IsComplete(), !c.waits);
    // The top menu leads the player to the withdraw panel while the tutorial waits for it.
    if (menu) {
      EXPECT_EQ(menu->WithDrawPanelMask->ActiveSelf(), c.waits);
    }
    if (c.waits) {
      // Plays the player closing the panel. The flag is the only thing changed, so the waiting
      // event has to pick it up from there.
      local.SetIsFirstOpenwithDrawPanel(true);
      ASSERT_TRUE(Completes(enter));
    }
    ++reported;
    ASSERT_TRUE(driver_.TickUntilWithin(
        [&] { return Received("ILobbyService/TutorialStepUpdate").size() >= reported; }));
    // The event is already complete by now, while the server's answer still has to arrive and be
    // applied, so the step is waited for separately.
    ASSERT_TRUE(driver_.TickUntilWithin([] {
      return Manager_Client_Info::Instance().Info_User_Tutorial().Get() ==
             S::TutorialStep::MISSION_TAB_TUTORIAL;
    }));
    // A menu left over would make the next case, which expects none, wait for the panel.
    if (menu) menu->Remove();
    driver_.Tick(2);
  }
}

TEST_F(GameEndHandlersTest, ALobbyEntryWithNoTutorialDueCompletesAtOnce) {
  Step(S::TutorialStep::MISSION_TAB_TUTORIAL);
  StartQueue();
  auto enter = std::make_shared<Ev::Event_Enter_Lobby>();
  // Completion within HandleAlone's single frame is the main check; the two below show that
  // nothing was lined up or reported.
  HandleAlone(enter, {});
  EXPECT_TRUE(StoredLines().empty());
  EXPECT_TRUE(Received("ILobbyService/TutorialStepUpdate").empty());
}

}  // namespace game_end_handlers_test
