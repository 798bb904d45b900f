// The logo and lobby shells on real scenes and windows, the matching hand-over from the lobby
// to a game, and the lobby's day-change watcher on the server clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/root/game_session_port_fill.h"
#include "app/scenes/shells/context_lobby.h"
#include "app/scenes/shells/data_activity_ports.h"
#include "app/scenes/shells/game_scenes.h"
#include "app/scenes/shells/lobby_scene.h"
#include "app/scenes/shells/logo_scene.h"
#include "app/state/app_states.h"
#include "app/state/app_updater_state.h"
#include "app/state/updater_state.h"
#include "appcore/scenes/activities.h"
#include "appcore/scenes/activities_ports.h"
#include "appcore/services/manager_time.h"
#include "appcore/settings/settings_game.h"
#include "data/client/manager_client_info.h"
#include "data/info/helper_league_info.h"
#include "data/info/league_info.h"
#include "engine/core/time.h"
#include "engine/net/net_activity.h"
#include "games/session/common/context_game.h"
#include "lobby/event_lobby_time.h"
#include "lobby/lobby_activity_ports.h"
#include "lobby/lobby_menus.h"
#include "lobby/manager_seasonal_ui.h"
#include "lobby/matching_windows.h"
#include "netclient/settings/settings_network.h"
#include "netclient/weblog/wrapper_web_request.h"
#include "quests/quest/quest_ui_lobby_tab.h"
#include "quests/quest/renewal_ui_quest_list.h"
#include "scene_fixture.h"
#include "services/manager_local_notification.h"
#include "testing/servers/loopback_http_server.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/popups/window_ui_title.h"
#include "ui/kit/tests/sound_limits.h"
#include "ui/kit/windows/top_common_menu.h"

namespace {

using namespace scene_fixture;
namespace App = Corvel::App;
namespace Game = Corvel::Game;
namespace Shared = Corvel::Shared;
namespace Lobby = Corvel::Lobby;
using Corvel::UIKit::Manager_Sound;

bool Requested(const std::string& request) {
  const auto& requests = Manager_Sound::Instance().Requests();
  return std::find(requests.begin(), requests.end(), request) != requests.end();
}

// The tables the load lines name, in the order first named (a table may try several files).
std::vector<std::string> TableLoads(const eng::LogCapture& logs) {
  std::vector<std::string> tables;
  for (const auto& entry : logs.Entries()) {
    for (const char* table :
         {"Data_Constant", "SoundData", "Data_Seasonal_Define", "Data_Seasonal_Asset"}) {
      if (entry.message.find(table) == std::string::npos) continue;
      if (std::find(tables.begin(), tables.end(), table) == tables.end()) tables.push_back(table);
    }
  }
  return tables;
}

class ShellsTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Corvel::BuildScript::Settings_Game::Instance()->Code = "Rozed";
    for (const char* code :
         {"S_OUTGAME_INTRO", "M_OUTGAME_INTRO_ROZED", "M_OUTGAME_ROZED", "S_SPINNGO_OUT"}) {
      Manager_Sound::Instance().AddSound(code);
    }
    sound_limits::Allow();
    Corvel::UIKit::Window_UI_Title::SetStartTrigger([this] { ++starts_; });
    SetShell("LogoScene", [](eng::SceneObject& root) { root.AddComponent<App::LogoScene>(); });
    SetShell("LobbyScene", [](eng::SceneObject& root) {
      root.AddComponent<App::LobbyScene>()->Container_UI_Lobby_Tab = "g-LobbyTab";
    });
    SetShell("Scene_Loading",
             [](eng::SceneObject& root) { root.AddComponent<App::Scene_Loading>(); });
    SetShell("GameScene", [](eng::SceneObject& root) { root.AddComponent<App::RozedScene>(); });
  }

  static Corvel::UIKit::Window_UI_Title* Title() {
    return UIManager::Instance()->GetUIBase<Corvel::UIKit::Window_UI_Title>(eUILayer::BASE);
  }

  // A league of the category and a game-start response for it; a spin result when asked.
  static void PrepareGame(Shared::LEAGUE_CATEGORY category, bool withSpinResult) {
    auto record = std::make_shared<Shared::League>();
    record->Id = 9;
    record->Category = category;
    Corvel::Data::Manager_Client_Info::Instance().QuickMatchingLeague()->Set(
        Corvel::Data::LeagueInfo::Create(record, rt::DateTime::UtcNow()));
    auto response = std::make_shared<Shared::GameStart>();
    response->leagueId = 9;
    response->nowRoomUser = 3;
    response->maxRoomUser = 5;
    response->userProfileLists =
        rt::NList<Shared::Profile_User>(std::vector<Shared::Profile_User>(2));
    Game::Context_Game::Instance().GameStart().GameStartResponse = response;
    Game::Context_Game::Instance().SetMode(std::make_shared<Game::Match>(
        category, withSpinResult ? std::make_shared<Shared::Result_Res_Spin_And_Go>() : nullptr));
  }

  int starts_ = 0;
};

TEST_F(ShellsTest, TheFirstLogoEntrySetsUpTheStartUpDataAndALaterOneSkipsIt) {
  eng::LogCapture logs;
  Start("LogoScene");
  EXPECT_EQ(eng::Time::TargetFrameRate(), 60);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "Settings_Game.Instance.Code Rozed"));
  EXPECT_EQ(TableLoads(logs),
            (std::vector<std::string>{"Data_Constant", "SoundData", "Data_Seasonal_Define",
                                      "Data_Seasonal_Asset"}));
  EXPECT_TRUE(Lobby::Manager_Seasonal_UI::Instance().IsInitialized());
  EXPECT_TRUE(App::LogoScene::isVisited);

  // Out to the lobby and back: the second entry loads no table.
  auto* logo = Shell<App::LogoScene>("LogoScene");
  App::Base_P_2_E_Scene::LoadNextScene("s-lobby");
  ASSERT_TRUE(TickUntilScene("LobbyScene"));
  EXPECT_EQ(logo != nullptr, true);
  eng::LogCapture second;
  App::Base_P_2_E_Scene::LoadNextScene("s-logo");
  ASSERT_TRUE(TickUntilScene("LogoScene"));
  EXPECT_TRUE(second.Contains(eng::LogLevel::Info, "Settings_Game.Instance.Code Rozed"));
  EXPECT_TRUE(TableLoads(second).empty());
}

// The seasonal skins follow the state machine from the first logo entry on: entering a
// tutorial game holds them back, leaving it lets them through again, and the logo scene that
// registered the listener may be gone meanwhile.
TEST_F(ShellsTest, TheSeasonalSkinsAreHeldBackInATutorialGameAndReturnWhenItIsLeft) {
  // The lobby asks the game context about the game through the port start-up fills.
  App::RegisterGameSessionPort();
  Start("LogoScene");
  App::Updater_State* updater = App::AppUpdater_State::Instance()->StateUpdater();
  ASSERT_NE(updater, nullptr);
  updater->Update();  // the queued listeners join
  App::Base_P_2_E_Scene::LoadNextScene("s-lobby");
  ASSERT_TRUE(TickUntilScene("LobbyScene"));
  Lobby::Manager_Seasonal_UI& seasonal = Lobby::Manager_Seasonal_UI::Instance();

  struct Case {
    bool tutorial;
    bool activeInGame;
    const char* line;
  };
  for (const Case& c : {Case{true, false, "[Manager_Seasonal_UI] SetActive (False)"},
                        Case{false, true, "[Manager_Seasonal_UI] SetActive (True)"}}) {
    SCOPED_TRACE(c.line);
    if (c.tutorial) {
      Game::Context_Game::Instance().SetMode(Game::Tutorial::CreateTutorial(false));
    } else {
      Game::Context_Game::Instance().SetMode(nullptr);
    }
    eng::LogCapture logs;
    auto game = std::make_shared<App::State::AppState_Game>(*updater);
    updater->ChangeState(updater->CurrentState(), game);
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, c.line));
    EXPECT_EQ(seasonal.IsActivated(), c.activeInGame);
    // Back out of the game: looks are allowed again.
    updater->ChangeState(game, std::make_shared<App::State::AppState_LoadLobby>(*updater, true));
    EXPECT_TRUE(seasonal.IsActivated());
  }
}

TEST_F(ShellsTest, StartUpRegistrationOpensTheTitleWhoseIntroStartsTheStateMachineAfterASecond) {
  eng::LogCapture logs;
  Start("LogoScene");
  // Something already stands on the base layer: the title goes beneath it.
  auto* other = UIManager::Instance()->Add<Corvel::UIKit::UICorvel>("g-Board");
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(driver_.TickUntil([] { return Title() != nullptr; }, 30));
  Corvel::UIKit::Window_UI_Title* title = Title();
  EXPECT_LT(title->GetSceneObject()->SiblingIndex(), other->GetSceneObject()->SiblingIndex());
  EXPECT_EQ(title->LoadingKey(), "Intro_Initialize");
  EXPECT_TRUE(Requested("play S_OUTGAME_INTRO"));
  EXPECT_TRUE(Requested("play M_OUTGAME_INTRO_ROZED"));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "### AddEvent:App_Start"));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "### AddEvent:App_Tracking"));
  EXPECT_EQ(Corvel::Plugins::Manager_Local_Notification::Instance().AuthorizationRequests(), 1);
  int events = 0;
  for (const auto& entry : logs.Entries())
    events += entry.message == "### AddEvent:App_Start" ? 1 : 0;
  EXPECT_EQ(events, 1);

  driver_.TickFor(0.9);
  EXPECT_EQ(starts_, 0);
  EXPECT_FALSE(title->IntroPlayed());
  driver_.TickFor(0.2);
  EXPECT_EQ(starts_, 1);
  driver_.TickFor(2.0);
  EXPECT_EQ(starts_, 1);

  // Leaving the logo takes the title down and stops the intro music.
  App::Base_P_2_E_Scene::LoadNextScene("s-lobby");
  ASSERT_TRUE(TickUntilScene("LobbyScene"));
  EXPECT_TRUE(Requested("stop M_OUTGAME_INTRO_ROZED"));
}

// The registration starts the attribution plug-in before it reports "App_Start"; this
// platform's plug-in refuses, so the start is logged as failed and no invitation link is set.
TEST_F(ShellsTest, StartUpRegistrationStartsTheAttributionPluginBeforeAppStart) {
  eng::LogCapture logs;
  Start("LogoScene");
  ASSERT_TRUE(driver_.TickUntil([] { return Title() != nullptr; }, 30));
  std::vector<std::string> order;
  for (const auto& entry : logs.Entries()) {
    if (entry.message == "Appsflyer Initialize Failed!" ||
        entry.message == "Appsflyer Initialize Success!" ||
        entry.message == "### AddEvent:App_Start")
      order.push_back(entry.message);
  }
  EXPECT_EQ(order,
            (std::vector<std::string>{"Appsflyer Initialize Failed!", "### AddEvent:App_Start"}));
}

TEST_F(ShellsTest, TheTitleShowsTheEnteredStatesLoadingKeyOrItsClassName) {
  Start("LogoScene");
  ASSERT_TRUE(driver_.TickUntil([] { return Title() != nullptr; }, 30));
  App::Updater_State updater;
  auto* logo = Shell<App::LogoScene>("LogoScene");
  logo->OnChange(nullptr, std::make_shared<App::State::AppState_Patch>(updater));
  EXPECT_EQ(Title()->LoadingKey(), "Intro_Patch");
  // The patch state's download start and stop reach the title's bar.
  logo->StartDownload();
  EXPECT_TRUE(Title()->IsDownloading());
  logo->StopDownload();
  EXPECT_FALSE(Title()->IsDownloading());
  logo->OnChange(nullptr, std::make_shared<App::State::AppState_Logout>(updater, false));
  // A state without a loading key shows its class name as plain text.
  EXPECT_EQ(Title()->LoadingKey(), "");
  EXPECT_EQ(Title()->LoadingText(), "AppState_Logout");
}

// The start-up reports reach the log server: "App_Start" once, at once and without a key,
// then "App_Tracking" once the key has come back.
TEST_F(ShellsTest, StartUpRegistrationReportsAppStartOnceToTheLogServer) {
  namespace N = Corvel::Client::Network;
  testing_support::LoopbackHttpServer http;
  http.Handle("POST", "/init", [](const testing_support::HttpServerRequest&) {
    testing_support::HttpServerReply reply;
    reply.content_type = "application/json";
    reply.body = R"({"log_key":"K7"})";
    return reply;
  });
  N::Settings_Network::Instance()->_initLogDataUrl = http.BaseUrl() + "/init";
  // The reports of one start-up tag, as the server read them.
  const auto sent = [&http](const std::string& tag) {
    std::vector<N::Body_Init_Log_Request> bodies;
    for (const auto& request : http.Requests()) {
      if (request.path != "/init") continue;
      N::Body_Init_Log_Request body;
      FromJson(rt::Json::Parse(request.body), body);
      if (body.status == tag) bodies.push_back(body);
    }
    return bodies;
  };
  Start("LogoScene");
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return sent("App_Tracking").size() == 1; }));
  const auto appStart = sent("App_Start");
  ASSERT_EQ(appStart.size(), 1u);
  EXPECT_EQ(appStart[0].log_key, "");
  EXPECT_EQ(sent("App_Tracking")[0].log_key, "K7");
  // Nothing more goes out later: a second of frames, and whatever was sent has come back.
  driver_.TickFor(1.0);
  EXPECT_TRUE(driver_.TickUntilSteady([] { return eng::NetActivity::InFlight() == 0; }));
  EXPECT_EQ(sent("App_Start").size(), 1u);
  EXPECT_EQ(sent("App_Tracking").size(), 1u);
  // The client's kept-alive connections close before the server stops.
  eng::DestroyImmediate(N::Wrapper_Web_Request::Instance()->GetSceneObject());
  driver_.Tick(2);
}

// The activities on the real lobby, through the ports the lobby and the client data fill.
TEST_F(ShellsTest, ActivitiesMoveTheOpenLobbysBarThroughThePortsOfTheLobbyAndTheData) {
  Corvel::Lobby::RegisterLobbyActivityPorts();
  Corvel::Data::RegisterDataActivityPorts();
  auto& ports = App::ActivityPorts::Current();
  // Without a lobby the bar reads as on the league tab.
  EXPECT_EQ(ports.currentLobbyTab(), Lobby::eLobbyTabType::League);
  EXPECT_EQ(ports.storedLeagueType(), App::ActivityLeagueType::Cash);
  EXPECT_FALSE(ports.isMember());

  Start("LobbyScene");
  auto* lobby = Shell<App::LobbyScene>("LobbyScene");
  ASSERT_NE(lobby, nullptr);
  auto* bar = lobby->Bottom_Common_Menu();
  ASSERT_NE(bar, nullptr);
  auto* activities = App::Manager_Activity::Instance();
  ASSERT_TRUE(activities->Run("MoveTab", "quest"));
  ASSERT_TRUE(driver_.TickUntil(
      [&] { return !activities->CurrentActivity() && !activities->PendingActivity(); }, 30));
  EXPECT_EQ(bar->CurrentTab(), Lobby::eLobbyTabType::Quest);
  EXPECT_EQ(lobby->uiLobbyTabContainer()->CurrentTab(), Lobby::eLobbyTabType::Quest);
  EXPECT_EQ(ports.currentLobbyTab(), Lobby::eLobbyTabType::Quest);

  // No league tab page is open: the move to the gem list ends once the bar is on the league tab.
  ASSERT_TRUE(activities->Run("Tab_Move_League", "Gem"));
  ASSERT_TRUE(driver_.TickUntil(
      [&] { return !activities->CurrentActivity() && !activities->PendingActivity(); }, 30));
  EXPECT_EQ(bar->CurrentTab(), Lobby::eLobbyTabType::League);
  // The touch blocker the activities held is gone with them.
  EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown());
}

// The mission-category activity on the real lobby whose tab container holds the quest tab page.
TEST_F(ShellsTest, AMissionCategoryActivitySwitchesTheQuestListOfTheLobbysQuestTab) {
  Corvel::Lobby::RegisterLobbyActivityPorts();
  auto* activities = App::Manager_Activity::Instance();
  // Without a lobby the activity ends at once and nothing is there to switch.
  ASSERT_TRUE(activities->Run("Tab_Change_Mission_Category", "WEEKLY"));
  ASSERT_TRUE(driver_.TickUntil(
      [&] { return !activities->CurrentActivity() && !activities->PendingActivity(); }, 30));

  Start("LobbyScene");
  auto* lobby = Shell<App::LobbyScene>("LobbyScene");
  ASSERT_NE(lobby, nullptr);
  auto* container = lobby->uiLobbyTabContainer();
  ASSERT_NE(container, nullptr);
  eng::SceneObject* page =
      eng::SceneObject::Create("Quest_UI_Lobby_Tab", container->GetSceneObject());
  auto* tab = page->AddComponent<Corvel::Quest::Quest_UI_Lobby_Tab>();
  auto* list = eng::SceneObject::Create("Renewal_UI_Quest_List", page)
                   ->AddComponent<Corvel::Quest::Renewal_UI_Quest_List>();
  tab->Init();
  ASSERT_EQ(tab->UiQuestListRenewal(), list);
  ASSERT_EQ(Corvel::Quest::Quest_UI_Lobby_Tab::GetLobbyQuestTab(), tab);
  EXPECT_EQ(tab->RequestedMissionCategory(), Shared::QUEST_TYPE::_NONE);

  struct Step {
    const char* value;
    Shared::QUEST_TYPE shown;
  };
  // Each value selects its category; an unknown one falls back to the daily missions.
  for (const Step& step :
       {Step{"WEEKLY", Shared::QUEST_TYPE::WEEKLY}, Step{"ACHIEVE", Shared::QUEST_TYPE::ACHIEVE},
        Step{"nowhere", Shared::QUEST_TYPE::DAILY},
        Step{"SEASONAL", Shared::QUEST_TYPE::SEASONAL}}) {
    SCOPED_TRACE(step.value);
    ASSERT_TRUE(activities->Run("Tab_Change_Mission_Category", step.value));
    ASSERT_TRUE(driver_.TickUntil(
        [&] { return !activities->CurrentActivity() && !activities->PendingActivity(); }, 30));
    EXPECT_EQ(tab->RequestedMissionCategory(), step.shown);
  }

  // A closed quest page is not the lobby's quest tab: its list keeps its category.
  page->SetActive(false);
  EXPECT_EQ(Corvel::Quest::Quest_UI_Lobby_Tab::GetLobbyQuestTab(), nullptr);
  ASSERT_TRUE(activities->Run("Tab_Change_Mission_Category", "WEEKLY"));
  ASSERT_TRUE(driver_.TickUntil(
      [&] { return !activities->CurrentActivity() && !activities->PendingActivity(); }, 30));
  EXPECT_EQ(tab->RequestedMissionCategory(), Shared::QUEST_TYPE::SEASONAL);
}

struct TabCase {
  const char* name;
  Lobby::eLobbyTabType requested;
  Lobby::eLobbyTabType shown;
};

class LobbyTabTest : public ShellsTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(LobbyTabTest, TheLobbyBuildsItsFrameInOrderOnTheRequestedTab) {
  App::Context_Lobby::Instance().LobbyTabType = GetParam().requested;
  Start("LobbyScene");
  auto* lobby = Shell<App::LobbyScene>("LobbyScene");
  ASSERT_NE(lobby, nullptr);
  EXPECT_TRUE(lobby->IsLoadComplete());
  EXPECT_FALSE(lobby->needLoadingUI);
  ASSERT_EQ(UIManager::Instance()->GetUIStackCount(eUILayer::BASE), 4);
  auto* container = lobby->uiLobbyTabContainer();
  auto* bottom = lobby->Bottom_Common_Menu();
  auto* top = lobby->Top_Common_Menu();
  auto* match = UIManager::Instance()->GetUIBase<Lobby::League_UI_LobbyMatch>(eUILayer::BASE);
  ASSERT_TRUE(container && bottom && top && match);
  EXPECT_LT(container->GetSceneObject()->SiblingIndex(), match->GetSceneObject()->SiblingIndex());
  EXPECT_LT(match->GetSceneObject()->SiblingIndex(), bottom->GetSceneObject()->SiblingIndex());
  EXPECT_LT(bottom->GetSceneObject()->SiblingIndex(), top->GetSceneObject()->SiblingIndex());
  EXPECT_EQ(container->Tabs(), bottom->TabOrder);
  EXPECT_EQ(bottom->CurrentTab(), GetParam().shown);
  EXPECT_EQ(container->CurrentTab(), GetParam().shown);
  EXPECT_EQ(container->DefaultTab(), GetParam().shown);
  EXPECT_TRUE(Requested("play M_OUTGAME_ROZED"));
  EXPECT_EQ(Lobby::Manager_In_Game_Notice::Instance().Inits(), 1);
  // The victory notice moves the bar (and its container) to its tab.
  EXPECT_TRUE(Lobby::Manager_In_Game_Notice::Instance().MoveToTab(
      static_cast<int>(Lobby::eLobbyTabType::Quest)));
  EXPECT_EQ(container->CurrentTab(), Lobby::eLobbyTabType::Quest);
}

INSTANTIATE_TEST_SUITE_P(Tabs, LobbyTabTest,
                         ::testing::Values(TabCase{"NoneRequested", Lobby::eLobbyTabType::Max,
                                                   Lobby::eLobbyTabType::Result},
                                           TabCase{"League", Lobby::eLobbyTabType::League,
                                                   Lobby::eLobbyTabType::League}),
                         [](const ::testing::TestParamInfo<TabCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(ShellsTest, TheLobbyHandsTheMatchingWindowToTheMatchingSceneWithTheRoomAndKeepsTheMusic) {
  Start("LobbyScene");
  PrepareGame(Shared::LEAGUE_CATEGORY::BASIC, false);
  App::Updater_State updater;
  Shell<App::LobbyScene>("LobbyScene")
      ->OnChange(nullptr, std::make_shared<App::State::AppState_Game>(updater));
  ASSERT_TRUE(TickUntilScene("Scene_Loading"));
  auto* matching = App::Scene_Loading::GetMatchingUI();
  ASSERT_NE(matching, nullptr);
  EXPECT_EQ(matching->Layer, eUILayer::SYSTEM);
  ASSERT_TRUE(matching->Data());
  EXPECT_EQ(matching->Data()->Curr, 3);
  EXPECT_EQ(matching->Data()->Max, 5);
  EXPECT_EQ(matching->Data()->Profile_UserLists.size(), 2u);
  EXPECT_TRUE(matching->IsLoading());
  EXPECT_FALSE(Requested("stop M_OUTGAME_ROZED"));
  // The lobby's windows are gone.
  EXPECT_EQ(UIManager::Instance()->GetUIStackCount(eUILayer::BASE), 0);

  // After the window's delay the game scene takes it down at once (no spin window).
  driver_.TickFor(matching->Delay - 0.1);
  EXPECT_EQ(ActiveScene(), "Scene_Loading");
  ASSERT_TRUE(TickUntilScene("GameScene", 30));
  auto* game = Shell<App::RozedScene>("GameScene");
  ASSERT_NE(game, nullptr);
  EXPECT_NE(eng::SceneObject::FindInWorld("RozedInstance"), nullptr);
  EXPECT_EQ(App::Scene_Loading::GetMatchingUI(), nullptr);
  EXPECT_TRUE(game->isReleasedLoadingUI);
  EXPECT_TRUE(game->CanUpdate());
}

TEST_F(ShellsTest, WithoutAMatchingWindowTheMatchingSceneWaitsFiveSeconds) {
  Start("Scene_Loading");
  driver_.TickFor(4.9);
  EXPECT_EQ(ActiveScene(), "Scene_Loading");
  driver_.TickFor(0.2);
  EXPECT_TRUE(TickUntilScene("GameScene", 10));
}

struct SpinCase {
  const char* name;
  bool withResult;
};

class SpinHandOverTest : public ShellsTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(SpinHandOverTest,
       ASpinAndGoMatchShowsTheRouletteOnlyWithAResultAndTheGameTakesItDownAfterTheDelay) {
  Start("LobbyScene");
  PrepareGame(Shared::LEAGUE_CATEGORY::SPIN_N_GO, GetParam().withResult);
  App::Updater_State updater;
  Shell<App::LobbyScene>("LobbyScene")
      ->OnChange(nullptr, std::make_shared<App::State::AppState_Game>(updater));
  ASSERT_TRUE(TickUntilScene("Scene_Loading"));
  driver_.TickFor(App::Scene_Loading::GetMatchingUI()->Delay + 0.05);
  auto* spin = UIManager::Instance()->GetUIBase<Lobby::Go_UI_League_Spin>(eUILayer::SYSTEM);
  EXPECT_EQ(spin != nullptr, GetParam().withResult);
  if (!GetParam().withResult) {
    ASSERT_TRUE(TickUntilScene("GameScene", 10));
    EXPECT_TRUE(Shell<App::RozedScene>("GameScene")->isReleasedLoadingUI);
    EXPECT_FALSE(Requested("play S_SPINNGO_OUT"));
    return;
  }
  EXPECT_EQ(spin->Result(),
            Game::Context_Game::Instance().GetMode<Game::Match>()->Result_Spin_And_Go);
  // The roulette plays before the game scene loads.
  driver_.TickFor(spin->ReelingDuration + spin->HitIdleDuration - 0.1);
  EXPECT_EQ(ActiveScene(), "Scene_Loading");
  ASSERT_TRUE(TickUntilScene("GameScene", 30));
  auto* game = Shell<App::RozedScene>("GameScene");
  EXPECT_EQ(App::Scene_Loading::GetMatchingUI(), nullptr);
  EXPECT_NE(UIManager::Instance()->GetUIBase<Lobby::Go_UI_League_Spin>(eUILayer::SYSTEM), nullptr);
  EXPECT_FALSE(game->CanUpdate());
  driver_.TickFor(0.45);
  EXPECT_FALSE(game->isReleasedLoadingUI);
  EXPECT_FALSE(Requested("play S_SPINNGO_OUT"));
  driver_.TickFor(0.1);
  EXPECT_TRUE(Requested("play S_SPINNGO_OUT"));
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Lobby::Go_UI_League_Spin>(eUILayer::SYSTEM), nullptr);
  EXPECT_TRUE(game->isReleasedLoadingUI);
  EXPECT_TRUE(game->CanUpdate());
}

INSTANTIATE_TEST_SUITE_P(Spin, SpinHandOverTest,
                         ::testing::Values(SpinCase{"WithResult", true},
                                           SpinCase{"WithoutResult", false}),
                         [](const ::testing::TestParamInfo<SpinCase>& info) {
                           return std::string(info.param.name);
                         });

// Records the day changes it is told of.
class DayObserver : public Corvel::Data::IObserverGeneric<App::OnChangeDays> {
 public:
  std::vector<std::pair<rt::DateTime, rt::DateTime>> changes;
  std::function<void()> onChanged;
  void OnChanged(const App::OnChangeDays& change) override {
    changes.emplace_back(change.PrePstDays, change.CurrenctPstDays);
    if (onChanged) onChanged();
  }
};

struct DayCase {
  const char* name;
  double hoursMoved;  // server clock moved by this while the application was paused
  int notices;
  int dayShift;  // the watcher's day afterwards, from the first day
};

class DayChangeTest : public ShellsTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayChangeTest, TheWatcherTellsOneChangeFromTheOldDayToTheNew) {
  const rt::DateTime pst(2026, 3, 10, 22, 0, 0);
  ::Game::Manager_Time::Instance().SetTimeStamp(pst.AddHours(8), pst);
  Start("LobbyScene");
  driver_.Tick(2);
  App::Event_Lobby_Time& watcher = *App::Event_Lobby_Time::Instance();
  const rt::DateTime firstDay = watcher.LastTimePstDay();
  ASSERT_EQ(firstDay, rt::DateTime(2026, 3, 10));
  auto observer = std::make_shared<DayObserver>();
  auto other = std::make_shared<Corvel::Data::IObserver>();
  watcher.AddObserver(observer);
  watcher.AddObserver(observer);  // once only
  watcher.AddObserver(other);     // not a day observer: skipped

  const rt::DateTime moved = pst.AddHours(GetParam().hoursMoved);
  eng::LogCapture logs;
  ::Game::Manager_Time::Instance().SetTimeStamp(moved.AddHours(8), moved);
  driver_.TickFor(1.5);
  ASSERT_EQ(observer->changes.size(), static_cast<std::size_t>(GetParam().notices));
  const rt::DateTime expectedDay = firstDay.AddDays(GetParam().dayShift);
  if (GetParam().notices == 1) {
    EXPECT_EQ(observer->changes[0].first, firstDay);
    EXPECT_EQ(observer->changes[0].second, expectedDay);
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "OnChangeDays::" + firstDay.ToString() + "->" +
                                                       expectedDay.ToString()));
  } else {
    EXPECT_FALSE(logs.Contains(eng::LogLevel::Info, "OnChangeDays::"));
  }
  EXPECT_EQ(watcher.LastTimePstDay(), expectedDay);
  // Nothing more without a further change.
  driver_.TickFor(2.0);
  EXPECT_EQ(observer->changes.size(), static_cast<std::size_t>(GetParam().notices));
}

INSTANTIATE_TEST_SUITE_P(Days, DayChangeTest,
                         ::testing::Values(DayCase{"TwoDaysMissedInAPause", 40.0, 1, 2},
                                           DayCase{"SameDay", 1.0, 0, 0},
                                           DayCase{"ClockMovedBackADay", -24.0, 0, -1}),
                         [](const ::testing::TestParamInfo<DayCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
