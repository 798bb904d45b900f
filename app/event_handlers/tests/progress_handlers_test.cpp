// The level-up and reward handlers on the real queue: the level steps one event runs, the
// lobby tab's reaction to a new level with touch blocked meanwhile, the achievement
// completion asked of the loopback server, the compensation prizes and the tour's day-once
// popups, and owners torn down while a handler waits.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/event_handlers/level/level_up_handlers.h"
#include "app/event_handlers/rewards/reward_handlers.h"
#include "app/event_handlers/tests/handler_fixture.h"
#include "appcore/scenes/path_system_resource.h"
#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_corvel_tour_info.h"
#include "data/info_user_account.h"
#include "engine/core/scene_object.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/lobby_start_events.h"
#include "lobby/league_ui_lobby.h"
#include "lobby/league_ui_lobby_tab.h"
#include "lobby/lobby_menus.h"
#include "lobby/manager_lobby_event_popup.h"
#include "net/protocol/account_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/quest_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/tour_records.h"
#include "quests/reddot/helper_red_dot.h"
#include "testing/servers/rpc_script.h"
#include "testing/thread_gate.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/popups/popup_ui_base_event.h"
#include "ui/kit/ui_corvel.h"

namespace progress_handlers_test {

namespace Ev = Corvel::Outgame::Event;
namespace S = Corvel::Shared;
using Corvel::Data::Manager_Client_Info;
using Corvel::Lobby::Container_UI_Lobby_Tab;
using Corvel::Lobby::eLobbyTabType;
using Corvel::Lobby::League_UI_Lobby_Tab;
using Corvel::Outgame::LobbyEvent::Manager_Lobby_Event_Popup;
using handler_fixture::HandlerTest;

class Prize_Popup : public Corvel::UIKit::UICorvelPopup {};
class Tour_Popup : public eng::Cloneable<Tour_Popup, Corvel::UI::Popup::Popup_UI_Base_Event> {};
// A page that does not react to a level-up.
class Shop_Page : public eng::Cloneable<Shop_Page> {};

class ProgressHandlersTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    Template("g-tabs", "Tabs", [] {
      eng::SceneObject* tabs = Stretched("Tabs");
      tabs->AddComponent<Container_UI_Lobby_Tab>();
      Stretched("League")->SetParent(tabs);
      Stretched("Shop")->SetParent(tabs);
      return tabs;
    });
    Template("g-prize", "Prize_Popup", [] {
      eng::SceneObject* popup = Stretched("Prize_Popup");
      popup->AddComponent<Prize_Popup>();
      return popup;
    });
    Template("g-tour", "Tour_Popup", [] {
      eng::SceneObject* popup = Stretched("Tour_Popup");
      popup->AddComponent<Tour_Popup>();
      return popup;
    });
    Settings<Corvel::App::Path_System_Resource>(R"({"UICommonPrize": "g-prize"})");
  }

  // The lobby's tab container on the base layer, showing that tab.
  // With withList the league page holds its league list, as the lobby's own page does.
  Container_UI_Lobby_Tab* OpenTabs(eLobbyTabType shown, bool withList = false) {
    auto* tabs = UIManager::Instance()->Add<Container_UI_Lobby_Tab>("g-tabs");
    if (!tabs) return nullptr;
    eng::SceneObject* root = tabs->GetSceneObject();
    if (withList) {
      eng::SceneObject* list = Stretched("LeagueList");
      list->SetParent(root->Find("League"));
      list->AddComponent<Corvel::Lobby::League_UI_Lobby>();
    }
    tabs->InitTabs({eLobbyTabType::Shop, eLobbyTabType::League}, 0);
    auto* league = root->Find("League")->AddComponent<League_UI_Lobby_Tab>();
    tabs->SetTabPage(eLobbyTabType::League, league);
    // The page takes its list as the lobby's own set-up does.
    if (withList) league->Init();
    tabs->SetTabPage(eLobbyTabType::Shop, root->Find("Shop")->AddComponent<Shop_Page>());
    tabs->ShowTab(shown);
    return tabs;
  }

  static std::vector<Tour_Popup*> OpenTours() {
    std::vector<Tour_Popup*> open;
    for (Tour_Popup* popup : eng::FindObjectsByType<Tour_Popup>()) {
      if (popup->IsOpened()) open.push_back(popup);
    }
    return open;
  }
  // The league tab's light lobby record for a new level held until the test releases it: the
  // server's answer waits at a gate, and each request is counted where the server heard it.
  std::shared_ptr<testing_support::Gate> HoldLeagueRefresh() {
    auto gate = std::make_shared<testing_support::Gate>();
    gates_.push_back(gate);
    rpc_.Handle("/ILobbyService/LobbyEnter_Lite", [gate](const testing_support::RpcRequest&) {
      gate->Wait();
      return testing_support::RpcReply{
          0, "", testing_support::RpcScript::Bytes(Corvel::Shared::Lite_Lobby_Info{})};
    });
    return gate;
  }
  std::size_t LiteRequests() const {
    std::size_t count = 0;
    for (const auto& request : rpc_.Requests())
      count += request.method == "/ILobbyService/LobbyEnter_Lite" ? 1 : 0;
    return count;
  }
  void TearDown() override {
    // No server thread is left held at a gate when the server stops.
    for (const auto& gate : gates_) gate->Open();
    HandlerTest::TearDown();
  }
  std::vector<std::shared_ptr<testing_support::Gate>> gates_;

  static std::vector<Prize_Popup*> OpenPrizes() {
    std::vector<Prize_Popup*> open;
    for (Prize_Popup* popup : eng::FindObjectsByType<Prize_Popup>()) {
      if (popup->IsOpened()) open.push_back(popup);
    }
    return open;
  }
};

TEST_F(ProgressHandlersTest, TwoPendingLevelsRunTwoStepsWithinOneLevelUpEvent) {
  NewItemWaiting();
  auto level = rt::New<S::InfoLevel>();
  level->level = 3;
  level->curExp = 250;
  level->maxExp = 100;
  Manager_Client_Info::Instance().Info_User_Level().Apply(level);
  // Each level is checked and claimed; the claims take the record to 4 and then 5.
  auto answer = [](int32_t reached, int32_t curExp) {
    S::Reward_Level_Up reward;
    reward.changedLevel = rt::New<S::InfoLevel>();
    reward.changedLevel->level = reached;
    reward.changedLevel->curExp = curExp;
    reward.changedLevel->maxExp = 100;
    return testing_support::RpcScript::Bytes(reward);
  };
  testing_support::RpcScript script(rpc_);
  script.AnswerSequence("ILobbyService/CheckReward_Level_Up", {answer(4, 150), answer(5, 50)});
  script.AnswerSequence("ILobbyService/GetReward_Level_Up_V3", {answer(4, 150), answer(5, 50)});
  // The level-up event's check of the lobby events, and the level's attribution record.
  script.Answer("ILobbyService/GetEventList", S::UserEvents{});
  script.Answer("IAccountService/AppsflyerEventSet", S::Base_Response{});
  StartQueue();
  auto levelUp = std::make_shared<Ev::Event_Level_Up>();
  auto next = std::make_shared<Ev::AddItems>();
  Events().RaiseEvents({levelUp, next});
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return next->IsComplete(); }, 20.0));
  EXPECT_TRUE(levelUp->IsComplete());
  // Two steps, then the next event: no third step for the 50 points left.
  EXPECT_EQ(script.CallsOf("CheckReward_Level_Up").size(), 2u);
  EXPECT_EQ(script.CallsOf("GetReward_Level_Up_V3"),
            (std::vector<std::string>{"false,false", "false,false"}));
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Level().GetLevel(), 5);
  EXPECT_TRUE(NewItemChecked());
}

// A new level waits only for a lobby tab that reacts to it, by either road: the post-level
// event (its handler blocks touches meanwhile) or the after-game level step of the out-game
// flows (with no experience counter on screen it only sets the shown experience).
TEST_F(ProgressHandlersTest, ANewLevelWaitsOnlyForATabThatReactsToItByEitherRoad) {
  struct Case {
    const char* name;
    bool container;
    eLobbyTabType shown;
    bool waitsForLeagues;
  };
  const Case cases[] = {
      {"NoTabContainer", false, eLobbyTabType::League, false},
      {"ShopTab", true, eLobbyTabType::Shop, false},
      {"LeagueTab", true, eLobbyTabType::League, true},
  };
  StartQueue();
  for (const bool byEvent : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(byEvent ? "event " : "after-game step ") + c.name);
      auto refresh = HoldLeagueRefresh();
      Container_UI_Lobby_Tab* tabs = c.container ? OpenTabs(c.shown) : nullptr;
      if (c.container) {
        ASSERT_NE(tabs, nullptr);
      }
      const std::size_t before = LiteRequests();
      std::shared_ptr<Ev::Up_Post_Level> post;
      std::optional<eng::task::Task<void>> step;
      if (byEvent) {
        post = std::make_shared<Ev::Up_Post_Level>();
        Events().RaiseEvent(post);
      } else {
        auto level = rt::New<Corvel::Shared::InfoLevel>();
        level->level = 4;
        level->curExp = 30;
        level->maxExp = 100;
        step.emplace(Outgame().Up_Post_Level(level));
      }
      const auto done = [&] { return byEvent ? post->IsComplete() : step->IsCompleted(); };
      // A reacting tab asks for the light lobby record and waits for its answer.
      if (c.waitsForLeagues) {
        ASSERT_TRUE(driver_.TickUntilWithin([&] { return LiteRequests() > before; }));
      }
      driver_.Tick(5);
      EXPECT_EQ(done(), !c.waitsForLeagues);
      if (byEvent) {
        EXPECT_EQ(Corvel::UIKit::Manager_Indicator::IsShown(), c.waitsForLeagues);
      }
      EXPECT_EQ(LiteRequests() > before, c.waitsForLeagues);
      refresh->Open();
      ASSERT_TRUE(driver_.TickUntilWithin(done));
      driver_.Tick(2);
      EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown());
      if (tabs) tabs->Remove();
      driver_.Tick(2);
    }
  }
}

// The out-game league update asks the lobby's league list for a fresh list from the server;
// without the tab container, or with a league page without its list, nothing is asked.
TEST_F(ProgressHandlersTest, TheLeagueUpdateRefreshesTheLeagueTabsListFromTheServer) {
  testing_support::RpcScript script(rpc_);
  script.Answer("ILobbyService/GetLeagueList", Corvel::Shared::ListLeague{});
  StartQueue();
  struct Case {
    const char* name;
    bool container;
    bool withList;
    std::size_t asked;
  };
  const Case cases[] = {
      {"NoTabContainer", false, false, 0},
      {"LeaguePageWithoutItsList", true, false, 0},
      {"LeaguePageWithItsList", true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script.ClearCalls();
    Container_UI_Lobby_Tab* tabs =
        c.container ? OpenTabs(eLobbyTabType::League, c.withList) : nullptr;
    driver_.Tick(2);
    script.ClearCalls();
    auto update = Outgame().UpdateLeague();
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return update.IsCompleted(); }));
    // A list asked for is waited for while its answer travels; none asked, a hundred frames
    // give the flow the time to send one, and the server is heard out before the count.
    if (c.asked > 0) {
      driver_.TickUntilWithin([&] { return script.CallsOf("GetLeagueList").size() >= c.asked; });
    } else {
      driver_.Tick(100);
    }
    driver_.Tick(3);
    ASSERT_TRUE(AllCallsArrived());
    EXPECT_EQ(script.CallsOf("GetLeagueList").size(), c.asked);
    if (tabs) tabs->Remove();
    driver_.Tick(2);
  }
}

// Owners torn down while the league tab refreshes its lists for a new level: the tab's
// screen, or the manager holding the handler. The refresh still ends the event's wait.
struct PostLevelTeardown {
  const char* name;
  bool destroyManager;
};

class PostLevelTeardownTest : public ProgressHandlersTest,
                              public ::testing::WithParamInterface<PostLevelTeardown> {};

TEST_P(PostLevelTeardownTest, AnOwnerGoneWhileTheLeagueListsRefreshEndsCleanly) {
  auto refresh = HoldLeagueRefresh();
  StartQueue();
  Container_UI_Lobby_Tab* tabs = OpenTabs(eLobbyTabType::League);
  ASSERT_NE(tabs, nullptr);
  auto post = std::make_shared<Ev::Up_Post_Level>();
  auto later = std::make_shared<Ev::AddItems>();
  Events().RaiseEvents({post, later});
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return LiteRequests() == 1; }));
  driver_.Tick(3);
  ASSERT_FALSE(post->IsComplete());
  if (GetParam().destroyManager) {
    eng::DestroyImmediate(Ev::Manager_Event::Instance()->GetSceneObject());
  } else {
    eng::DestroyImmediate(tabs->GetSceneObject());
  }
  refresh->Open();
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return post->IsComplete(); }));
  if (!GetParam().destroyManager) {
    EXPECT_TRUE(driver_.TickUntilWithin([&] { return later->IsComplete(); }));
  } else {
    driver_.Tick(5);
    EXPECT_FALSE(later->IsComplete());
  }
}

INSTANTIATE_TEST_SUITE_P(Owners, PostLevelTeardownTest,
                         ::testing::Values(PostLevelTeardown{"TabDestroyed", false},
                                           PostLevelTeardown{"ManagerDestroyed", true}),
                         [](const ::testing::TestParamInfo<PostLevelTeardown>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(ProgressHandlersTest, AnAchievementIsCompletedOnlyWithFinishedSubQuests) {
  struct Case {
    const char* name;
    bool subFinished;
  };
  const Case cases[] = {{"NoFinishedSubQuest", false}, {"AFinishedSubQuest", true}};
  StartQueue();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Manager_Client_Info::Instance().Apply(std::vector<S::RedDotInfo>{
        {S::RedDotType::ACHIEVE_COMPLETE, 1}, {S::RedDotType::VIP_UNLOCK, 1}});
    S::LobbyQuest answer;
    S::Mission_Quest daily;
    daily.questIndex = 4;
    daily.questType = S::QUEST_TYPE::DAILY;
    S::Mission_Quest achieve;
    achieve.questIndex = 77;
    achieve.questType = S::QUEST_TYPE::ACHIEVE;
    S::QuestSubs sub;
    sub.questIndex = 77;
    sub.subIndex = 1;
    sub.targetValue = 5;
    sub.currentValue = c.subFinished ? 5 : 4;
    achieve.lstSubs = {sub};
    answer.listMission_Quest = {daily, achieve};
    Reply("ILobbyService/GetLobbyAchieve", answer);
    S::Complete_Lobby_Quest collected;
    collected.questIdx = 77;
    collected.subIdx = -1;
    Reply("ILobbyService/Complete_Lobby_Quest_V2", collected);
    const std::size_t before = Received("ILobbyService/Complete_Lobby_Quest_V2").size();
    auto complete = std::make_shared<Ev::Complete_Achieve>();
    Events().RaiseEvent(complete);
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return complete->IsComplete(); }));
    const auto sent = Received("ILobbyService/Complete_Lobby_Quest_V2");
    EXPECT_EQ(sent.size() > before, c.subFinished);
    if (c.subFinished) {
      // Every finished sub quest of achievement 77 at once, without an advert.
      EXPECT_EQ(testing_support::RpcScript::Render(sent.back()), "[77,-1,false]");
    }
    EXPECT_EQ(Corvel::RedDot::Helper_Red_Dot::IsEnabledRedDot(S::RedDotType::ACHIEVE_COMPLETE),
              !c.subFinished);
    EXPECT_TRUE(Corvel::RedDot::Helper_Red_Dot::IsEnabledRedDot(S::RedDotType::VIP_UNLOCK));
  }
  EXPECT_EQ(Received("ILobbyService/GetLobbyAchieve").size(), 2u);
}

TEST_F(ProgressHandlersTest,
       CompensationsOfOnePaymentIndexOpenTheirPrizesInListOrderWithinOneEvent) {
  auto login = rt::New<S::Response_Login>();
  login->operatorPayments = rt::NList<S::Payment_Operator>::Empty();
  for (auto [index, message] : std::vector<std::pair<int32_t, std::string>>{
           {5, "Ada, your 1.50 is back"}, {6, "other"}, {5, "Ada, one more"}}) {
    S::Payment_Operator payment;
    payment.payIdx = index;
    payment.msg = rt::NStr(message);
    S::ItemTypeValue reward;
    reward.type = S::REWARD_TYPE::GEM;
    reward.amount = index;
    payment.rewards = {reward};
    login->operatorPayments.Add(payment);
  }
  Manager_Client_Info::Instance().Info_User_Account()->Apply(login);
  eng::LogCapture log;
  StartQueue();
  auto unknown = std::make_shared<Ev::Compancation>();
  unknown->payIdx = 9;
  Events().RaiseEvent(unknown);
  ASSERT_TRUE(Completes(unknown));
  EXPECT_TRUE(OpenPrizes().empty());

  auto compensation = std::make_shared<Ev::Compancation>();
  compensation->payIdx = 5;
  Events().RaiseEvent(compensation);
  std::vector<std::string> shown;
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(driver_.TickUntil([] { return OpenPrizes().size() == 1; }, 30));
    Prize_Popup* prize = OpenPrizes().front();
    EXPECT_EQ(prize->GetParam<int32_t>("PARAM_PAYIDX"), 5);
    shown.push_back(prize->GetParam<std::string>("PARAM_MSG"));
    auto rewards =
        prize->GetParam<std::shared_ptr<const std::vector<S::ItemTypeValue>>>("PARAM_REWARDS");
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->size(), 1u);
    EXPECT_FALSE(compensation->IsComplete());
    prize->Remove();
  }
  ASSERT_TRUE(Completes(compensation));
  EXPECT_EQ(shown, (std::vector<std::string>{"Ada, your 1.50 is back", "Ada, one more"}));
  // The operator's words are logged by their length only.
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info,
                           "[Handler_Compancation] payment 5: operator message of 22 characters"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info,
                           "[Handler_Compancation] payment 5: operator message of 13 characters"));
  for (const auto& entry : log.Entries())
    EXPECT_EQ(entry.message.find("Ada"), std::string::npos) << entry.message;
}

TEST_F(ProgressHandlersTest, ATourPopupShowsOncePerDayAndKindUnlessTheCheckIsIgnored) {
  S::dashboard_corvel_tour tour;
  tour.corvel_tour_id = 31;
  Manager_Client_Info::Instance().Container_Corvel_Tour_Info()->Apply(tour);
  struct Case {
    const char* name;
    int32_t tourId;
    int32_t popupType;
    bool ignore;
    const char* guid;
    bool shows;
  };
  const Case cases[] = {
      {"First", 31, 1, false, "g-tour", true},
      {"SameKindAgain", 31, 1, false, "g-tour", false},
      {"OtherPopupKind", 31, 2, false, "g-tour", true},
      {"IgnoringTheCheck", 31, 1, true, "g-tour", true},
      {"NoTour", 0, 3, true, "g-tour", false},
      {"UnknownTour", 32, 3, true, "g-tour", false},
      {"NoTemplate", 31, 3, false, "", false},
  };
  StartQueue();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto reserve = std::make_shared<Ev::Popup_Reserve_Corvel_Tour>();
    reserve->TourId = c.tourId;
    reserve->EntryFeeType = S::ENTRY_FEE_TYPE::CASH;
    reserve->PopupType = c.popupType;
    reserve->IgnoreOpenedCheck = c.ignore;
    reserve->Guid = c.guid;
    Events().RaiseEvent(reserve);
    driver_.Tick(5);
    EXPECT_EQ(OpenTours().size(), c.shows ? 1u : 0u);
    EXPECT_EQ(reserve->IsComplete(), !c.shows);
    if (c.shows) {
      EXPECT_TRUE(Manager_Lobby_Event_Popup::Instance().IsTodayOpenedCorvelTourPopup(
          31, S::ENTRY_FEE_TYPE::CASH, c.popupType));
      OpenTours().front()->Remove();
      ASSERT_TRUE(Completes(reserve));
    }
  }
  EXPECT_FALSE(Manager_Lobby_Event_Popup::Instance().IsTodayOpenedCorvelTourPopup(
      31, S::ENTRY_FEE_TYPE::CASH, 3));
}

TEST_F(ProgressHandlersTest, NothingToUnlockAndNoQuestTabCompleteAtOnce) {
  StartQueue();
  auto items = std::make_shared<Ev::AddItems>();
  auto gauge = std::make_shared<Ev::Gauge_Increase_Normal_Quest>();
  gauge->QuestMainIndex = 3;
  Events().RaiseEvents({items, gauge});
  ASSERT_TRUE(Completes(gauge, 4));
  EXPECT_TRUE(NewItemChecked()) << "nothing was waiting to be shown";
  EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown());
}

}  // namespace progress_handlers_test
