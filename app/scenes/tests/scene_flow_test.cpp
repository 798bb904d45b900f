// The shells follow the state machine from scene to scene: real scenes loaded through the
// scene controller from the packed resource map, real windows on the window stack, and the
// matching and spin windows loaded from a bundle on disk.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/login/screens/process_login_screens.h"
#include "account/login/screens/tests/login_screen_window.h"
#include "app/scenes/shells/context_lobby.h"
#include "app/scenes/shells/game_scenes.h"
#include "app/scenes/shells/lobby_scene.h"
#include "app/scenes/shells/logo_scene.h"
#include "app/state/app_states.h"
#include "app/state/updater_state.h"
#include "data/client/manager_client_info.h"
#include "data/info/helper_league_info.h"
#include "data/info/league_info.h"
#include "games/session/common/context_game.h"
#include "lobby/lobby_menus.h"
#include "lobby/matching_windows.h"
#include "scene_fixture.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/popups/window_ui_title.h"

namespace {

using namespace scene_fixture;
namespace App = Corvel::App;
namespace State = Corvel::App::State;
namespace Game = Corvel::Game;
namespace Shared = Corvel::Shared;

// Calls OnChange on the logo, lobby and game shells with hand-made states and checks which scene
// is active some frames later. MakeState turns a StateKind into a state object, and StartGameIn
// fills the client info and the game context that decide the lobby's way into a game.
// SceneFlowTest supplies the shells, and the two parameterised tests take their start, input and
// expected scene from tables. Start has to run before a shell is fetched, because a shell exists
// only inside a loaded scene.
enum class StateKind { Lobby, Game, Logout, Initialize, Login };
enum class ModeKind { Match, Replay, Tutorial };

std::shared_ptr<State::Base_App_State> MakeState(App::Updater_State& updater, StateKind kind) {
  switch (kind) {
    case StateKind::Lobby:
      return std::make_shared<State::AppState_Lobby>(updater);
    case StateKind::Game:
      return std::make_shared<State::AppState_Game>(updater);
    case StateKind::Logout:
      return std::make_shared<State::AppState_Logout>(updater, true);
    case StateKind::Initialize:
      return std::make_shared<State::AppState_Initialize>(updater);
    case StateKind::Login:
      // The Login kind is represented by AppState_Patch, so the LogoIgnoresLogin row passes that
      // state to the shell.
      return std::make_shared<State::AppState_Patch>(updater);
  }
  // Reached only for a value outside the enum. With no default label in the switch, compilers can
  // warn when a new StateKind has no case.
  return nullptr;
}

// Puts a league of the category in the client info and a game-start response for it in the
// game context (leagueId 0: a response naming no known league).
void StartGameIn(std::optional<Shared::LEAGUE_CATEGORY> category, ModeKind mode, int nowUsers = 3,
                 int maxUsers = 5) {
  auto response = std::make_shared<Shared::GameStart>();
  // The id 77 has to match the record below, as it ties the response to the league in the client
  // info. Without a category the id is 0 and no league is set.
  response->leagueId = category ? 77 : 0;
  response->nowRoomUser = nowUsers;
  response->maxRoomUser = maxUsers;
  response->userProfileLists =
      rt::NList<Shared::Profile_User>(std::vector<Shared::Profile_User>(2));
  if (category) {
    auto record = std::make_shared<Shared::League>();
    record->Id = 77;
    record->Category = *category;
    Corvel::Data::Manager_Client_Info::Instance().QuickMatchingLeague()->Set(
        Corvel::Data::LeagueInfo::Create(record, rt::DateTime::UtcNow()));
  }
  Game::Context_Game& context = Game::Context_Game::Instance();
  context.GameStart().GameStartResponse = response;
  switch (mode) {
    case ModeKind::Match:
      // A missing category still gives a BASIC match. The Basic and UnknownLeague rows thus share
      // the same mode and differ only in the league data, yet one expects Scene_Loading and the
      // other GameScene.
      context.SetMode(std::make_shared<Game::Match>(
          category.value_or(Shared::LEAGUE_CATEGORY::BASIC), nullptr));
      break;
    case ModeKind::Replay:
      context.SetMode(std::make_shared<Game::Replay>());
      break;
    case ModeKind::Tutorial:
      context.SetMode(Game::Tutorial::CreateTutorial(false));
      break;
  }
}

class SceneFlowTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The intro's start trigger would run the whole state machine; here it is only counted.
    Corvel::UIKit::Window_UI_Title::SetStartTrigger([this] { ++starts_; });
    SetShell("LogoScene", [](eng::SceneObject& root) { root.AddComponent<App::LogoScene>(); });
    SetShell("LobbyScene", [](eng::SceneObject& root) {
      // Names a template that SceneTest::SetUp registers. The path settings there do not list it,
      // so the shell gets the GUID through this field.
      root.AddComponent<App::LobbyScene>()->Container_UI_Lobby_Tab = "g-LobbyTab";
    });
    SetShell("Scene_Loading",
             [](eng::SceneObject& root) { root.AddComponent<App::Scene_Loading>(); });
    SetShell("GameScene", [](eng::SceneObject& root) { root.AddComponent<App::RozedScene>(); });
  }

  // Passed by reference to each state MakeState builds, so it is a fixture member and lives as
  // long as the test.
  App::Updater_State updater_;
  int starts_ = 0;
};

struct FlowCase {
  const char* name;
  const char* from;
  StateKind state;
  const char* to;  // the active scene afterwards
  // The expected text, or an empty string when no warning containing "Go To" may appear at all.
  const char* warning;
};

class ShellFlowTest : public SceneFlowTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(ShellFlowTest, TheShellLoadsTheSceneOfTheStateEntered) {
  const FlowCase& c = GetParam();
  Start(c.from);
  ASSERT_EQ(ActiveScene(), c.from);
  auto* shell =
      dynamic_cast<Corvel::App::IAppStateChangeListener*>(Shell<App::Base_P_2_E_Scene>(c.from));
  ASSERT_NE(shell, nullptr);
  // Capturing begins after Start, so messages logged while the first scene was set up do not
  // count.
  eng::LogCapture logs;
  shell->OnChange(nullptr, MakeState(updater_, c.state));
  driver_.Tick(10);
  EXPECT_EQ(ActiveScene(), c.to);
  // A scene change does not imply a warning: LogoToLobby expects "Go To LobbyScene.", while
  // LobbyToLogoOnLogout changes scene and must log no "Go To".
  if (*c.warning) {
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, c.warning));
  } else {
    EXPECT_FALSE(logs.Contains(eng::LogLevel::Warning, "Go To"));
  }
}

// Entering Game from GameScene has no row, because from and to would be equal and a reload would
// look like staying. The re-entry test below tells the two apart by following the shell object.
INSTANTIATE_TEST_SUITE_P(
    Shells, ShellFlowTest,
    ::testing::Values(
        FlowCase{"LogoToLobby", "LogoScene", StateKind::Lobby, "LobbyScene", "Go To LobbyScene."},
        FlowCase{"LogoToGame", "LogoScene", StateKind::Game, "GameScene", "Go To GameScene."},
        FlowCase{"LogoIgnoresLogin", "LogoScene", StateKind::Login, "LogoScene", ""},
        FlowCase{"LogoStaysOnLogout", "LogoScene", StateKind::Logout, "LogoScene", ""},
        FlowCase{"LobbyToLogoOnLogout", "LobbyScene", StateKind::Logout, "LogoScene", ""},
        FlowCase{"LobbyToLogoOnInitialize", "LobbyScene", StateKind::Initialize, "LogoScene", ""},
        FlowCase{"LobbyIgnoresLobby", "LobbyScene", StateKind::Lobby, "LobbyScene", ""},
        FlowCase{"GameToLobby", "GameScene", StateKind::Lobby, "LobbyScene", ""},
        FlowCase{"GameToLogoOnLogout", "GameScene", StateKind::Logout, "LogoScene", ""},
        FlowCase{"GameToLogoOnInitialize", "GameScene", StateKind::Initialize, "LogoScene", ""}),
    [](const ::testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

struct LeagueCase {
  const char* name;
  // Empty for a response that names no known league; see StartGameIn.
  std::optional<Shared::LEAGUE_CATEGORY> category;
  ModeKind mode;
  const char* to;
};

class LobbyToGameTest : public SceneFlowTest, public ::testing::WithParamInterface<LeagueCase> {};

TEST_P(LobbyToGameTest, OnlyLeaguesWithAMatchingScreenGoThroughTheMatchingScene) {
  const LeagueCase& c = GetParam();
  Start("LobbyScene");
  // Has to come before OnChange, since the lobby makes its choice inside that call: needLoadingUI
  // is checked below without a tick in between.
  StartGameIn(c.category, c.mode);
  auto* lobby = Shell<App::LobbyScene>("LobbyScene");
  ASSERT_NE(lobby, nullptr);
  eng::LogCapture logs;
  lobby->OnChange(nullptr, MakeState(updater_, StateKind::Game));
  const bool viaMatching = std::string(c.to) == "Scene_Loading";
  EXPECT_EQ(lobby->needLoadingUI, viaMatching);
  // The warning names GameScene in each row, even where the scene reached is Scene_Loading.
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, "Go To GameScene."));
  driver_.Tick(10);
  EXPECT_EQ(ActiveScene(), c.to);
  // The matching window came along to the matching scene, and only there.
  EXPECT_EQ(App::Scene_Loading::GetMatchingUI() != nullptr, viaMatching);
}

// The category alone does not decide: BASIC goes to Scene_Loading as a Match, but straight to
// GameScene as a Replay or a Tutorial.
INSTANTIATE_TEST_SUITE_P(
    Leagues, LobbyToGameTest,
    ::testing::Values(
        LeagueCase{"Basic", Shared::LEAGUE_CATEGORY::BASIC, ModeKind::Match, "Scene_Loading"},
        LeagueCase{"SpinAndGo", Shared::LEAGUE_CATEGORY::SPIN_N_GO, ModeKind::Match,
                   "Scene_Loading"},
        LeagueCase{"FreeRoll", Shared::LEAGUE_CATEGORY::FREE_ROLL, ModeKind::Match, "GameScene"},
        LeagueCase{"Friends", Shared::LEAGUE_CATEGORY::FRIENDS, ModeKind::Match, "GameScene"},
        LeagueCase{"Practice", Shared::LEAGUE_CATEGORY::PRACTICE, ModeKind::Match, "GameScene"},
        LeagueCase{"ReplayOfBasic", Shared::LEAGUE_CATEGORY::BASIC, ModeKind::Replay, "GameScene"},
        LeagueCase{"TutorialInBasic", Shared::LEAGUE_CATEGORY::BASIC, ModeKind::Tutorial,
                   "GameScene"},
        LeagueCase{"UnknownLeague", std::nullopt, ModeKind::Match, "GameScene"}),
    [](const ::testing::TestParamInfo<LeagueCase>& info) { return std::string(info.param.name); });

TEST_F(SceneFlowTest, AGameShellReenteringTheGameStateLoadsTheGameSceneAgain) {
  Start("GameScene");
  // Held through ObjPtr because the reload destroys this shell. The handle then reads as null,
  // where a raw pointer would dangle.
  eng::ObjPtr<App::RozedScene> first = Shell<App::RozedScene>("GameScene");
  ASSERT_TRUE(first.Get());
  first->OnChange(nullptr, MakeState(updater_, StateKind::Game));
  driver_.Tick(10);
  // This is the proof of the reload, as the active scene has the same name before and after.
  EXPECT_EQ(first.Get(), nullptr);
  auto* second = Shell<App::RozedScene>("GameScene");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(ActiveScene(), "GameScene");
}

TEST_F(SceneFlowTest, TheLogoClosesTheSignInScreensOnLogoutInTheirOrderAndStays) {
  Start("LogoScene");
  Corvel::Account::UsePlainLoginScreens();
  using Corvel::Account::eLoginScreen;
  using Corvel::Account::Login_Screen_Window;
  // The windows share one class, so the kind comes from the Screen value set after Add and not
  // from the template. "g-Board" serves as the FindPassword screen this way.
  std::vector<std::pair<const char*, eLoginScreen>> opened = {
      {"g-SignIn", eLoginScreen::SignIn},
      {"g-Terms", eLoginScreen::Terms},
      {"g-Board", eLoginScreen::FindPassword}};
  for (const auto& [guid, screen] : opened) {
    auto* window = UIManager::Instance()->Add<Login_Screen_Window>(guid);
    ASSERT_NE(window, nullptr);
    window->Screen = screen;
  }
  auto* logo = Shell<App::LogoScene>("LogoScene");
  logo->OnChange(nullptr, MakeState(updater_, StateKind::Logout));
  // No frame runs between OnChange and this check, so the screens must be closed within the call
  // itself.
  EXPECT_TRUE(UIManager::Instance()->GetOpenedPopup().empty());
  // Order check through a second round with the kinds reversed.
  for (auto it = opened.rbegin(); it != opened.rend(); ++it) {
    UIManager::Instance()->Add<Login_Screen_Window>(it->first)->Screen = it->second;
  }
  // The expected order, Terms, SignIn, FindPassword, matches neither the first opening order
  // (SignIn, Terms, FindPassword) nor the reversed one used here. It therefore belongs to ClearUI
  // and does not follow the window stack.
  EXPECT_EQ(Corvel::Account::Process_Login_Screens::ClearUI(),
            (std::vector<eLoginScreen>{eLoginScreen::Terms, eLoginScreen::SignIn,
                                       eLoginScreen::FindPassword}));
  // Gives a scene load time to show itself, so that staying on the logo means more than not having
  // left yet.
  driver_.Tick(10);
  EXPECT_EQ(ActiveScene(), "LogoScene");
}

}  // namespace
