// Owners destroyed from inside their own call-outs: a shell torn down by a state-change
// listener or by what its own listener call closes, a popup destroyed or removed by the code
// awaiting its close, a day watcher or a widget destroyed by the observer or callback it
// tells, a scene left while its sequence waits. Run under
// AddressSanitizer these catch any use of the owner after it is gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/login/screens/process_login_screens.h"
#include "account/login/screens/tests/login_screen_window.h"
#include "app/scenes/shells/game_scenes.h"
#include "app/scenes/shells/lobby_scene.h"
#include "app/scenes/shells/logo_scene.h"
#include "app/state/app_states.h"
#include "app/state/updater_state.h"
#include "appcore/services/manager_time.h"
#include "engine/tasks/forget.h"
#include "games/session/widgets/game_widgets.h"
#include "lobby/event_lobby_time.h"
#include "lobby/matching_windows.h"
#include "scene_fixture.h"
#include "ui/kit/popups/window_ui_title.h"
#include "ui/kit/ui_corvel.h"

namespace {

using namespace scene_fixture;
namespace App = Corvel::App;
namespace State = Corvel::App::State;
namespace Game = Corvel::Game;
using Corvel::UIKit::UICorvelPopup;

// A listener that runs a hook when told of a change.
class HookListener : public Corvel::App::IAppStateChangeListener {
 public:
  std::function<void()> hook;
  void OnChange(const std::shared_ptr<State::Base_App_State>&,
                const std::shared_ptr<State::Base_App_State>&) override {
    if (hook) hook();
  }
};

// A sign-in screen that runs a hook when it closes.
class ClosingScreen : public Corvel::Account::Login_Screen_Window {
 public:
  std::function<void()> onExit;
  void OnExit() override {
    auto hook = onExit;
    Login_Screen_Window::OnExit();
    if (hook) hook();
  }
};

class OwnersTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Corvel::UIKit::Window_UI_Title::SetStartTrigger([this] { ++starts_; });
    SetShell("LogoScene", [](eng::SceneObject& root) { root.AddComponent<App::LogoScene>(); });
    SetShell("LobbyScene", [](eng::SceneObject& root) {
      root.AddComponent<App::LobbyScene>()->Container_UI_Lobby_Tab = "g-LobbyTab";
    });
    SetShell("Scene_Loading",
             [](eng::SceneObject& root) { root.AddComponent<App::Scene_Loading>(); });
    SetShell("GameScene", [](eng::SceneObject& root) { root.AddComponent<App::RozedScene>(); });
  }
  int starts_ = 0;
};

struct KillCase {
  const char* name;
  const char* scene;
  bool destroyUpdater;  // the earlier listener also destroys the updater
};

class ShellKilledTest : public OwnersTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(ShellKilledTest, AShellDestroyedByAnEarlierListenerIsNotCalled) {
  const KillCase& c = GetParam();
  Start(c.scene);
  auto updater = std::make_unique<App::Updater_State>();
  HookListener killer;
  eng::ObjPtr<eng::SceneObject> root = eng::SceneObject::FindInWorld(c.scene);
  killer.hook = [&] {
    eng::DestroyImmediate(root);
    if (c.destroyUpdater) updater.reset();
  };
  auto* shell =
      dynamic_cast<Corvel::App::IAppStateChangeListener*>(Shell<App::Base_P_2_E_Scene>(c.scene));
  ASSERT_NE(shell, nullptr);
  updater->AddAppStateChangeListener(&killer);
  updater->AddAppStateChangeListener(shell);
  updater->Update();
  App::Updater_State* raw = updater.get();
  raw->ChangeState(nullptr, std::make_shared<State::AppState_Logout>(*raw, true));
  EXPECT_EQ(root.Get(), nullptr);
  driver_.Tick(10);
  // The destroyed shell loaded nothing.
  EXPECT_NE(ActiveScene(), "LogoScene");
}

INSTANTIATE_TEST_SUITE_P(Kills, ShellKilledTest,
                         ::testing::Values(KillCase{"Lobby", "LobbyScene", false},
                                           KillCase{"Game", "GameScene", false},
                                           KillCase{"LobbyAndUpdater", "LobbyScene", true}),
                         [](const ::testing::TestParamInfo<KillCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(OwnersTest, TheLogoDestroyedByAScreenItClosesOnLogoutTouchesNothingAfter) {
  Start("LogoScene");
  ASSERT_TRUE(driver_.TickUntil(
      [] {
        return UIManager::Instance()->GetUIBase<Corvel::UIKit::Window_UI_Title>(eUILayer::BASE) !=
               nullptr;
      },
      30));
  Corvel::Account::UsePlainLoginScreens();
  auto* screen = UIManager::Instance()->Add<ClosingScreen>("g-SignIn");
  ASSERT_NE(screen, nullptr);
  screen->Screen = Corvel::Account::eLoginScreen::SignIn;
  eng::ObjPtr<eng::SceneObject> logoRoot = eng::SceneObject::FindInWorld("LogoScene");
  screen->onExit = [logoRoot] { eng::DestroyImmediate(logoRoot); };
  App::Updater_State updater;
  auto* logo = Shell<App::LogoScene>("LogoScene");
  logo->OnChange(nullptr, std::make_shared<State::AppState_Logout>(updater, true));
  EXPECT_EQ(logoRoot.Get(), nullptr);
  EXPECT_TRUE(UIManager::Instance()->GetOpenedPopup().empty());
  driver_.Tick(5);
}

eng::task::Task<void> AwaitThen(UICorvelPopup* popup, std::function<void()> then, int* resumed) {
  co_await popup->Await();
  ++*resumed;
  then();
}

struct TeardownCase {
  const char* name;
  std::function<void(UICorvelPopup*)> teardown;
};

class PopupTeardownTest : public OwnersTest, public ::testing::WithParamInterface<TeardownCase> {};

TEST_P(PopupTeardownTest, APopupTornDownByTheCodeAwaitingItsCloseEndsCleanly) {
  Start("GameScene");
  auto* popup = UIManager::Instance()->Add<UICorvelPopup>("g-Terms");
  ASSERT_NE(popup, nullptr);
  int resumed = 0;
  const auto teardown = GetParam().teardown;
  auto waiting = AwaitThen(
      popup, [popup, teardown] { teardown(popup); }, &resumed);
  EXPECT_EQ(resumed, 0);
  popup->Remove();
  EXPECT_EQ(resumed, 0) << "at the first frame check after the close";
  driver_.Tick();
  EXPECT_EQ(resumed, 1);
  EXPECT_TRUE(waiting.IsCompleted());
  driver_.Tick(3);
}

INSTANTIATE_TEST_SUITE_P(
    Teardowns, PopupTeardownTest,
    ::testing::Values(
        TeardownCase{"RemovedAgain", [](UICorvelPopup* p) { p->Remove(); }},
        TeardownCase{"Destroyed",
                     [](UICorvelPopup* p) { eng::DestroyImmediate(p->GetSceneObject()); }},
        TeardownCase{"StackCleared",
                     [](UICorvelPopup*) { UIManager::Instance()->Clear(true, nullptr); }},
        TeardownCase{
            "StackDestroyed",
            [](UICorvelPopup*) { eng::DestroyImmediate(UIManager::Instance()->GetSceneObject()); }},
        TeardownCase{"Reopened",
                     [](UICorvelPopup*) { UIManager::Instance()->Add<UICorvelPopup>("g-Terms"); }}),
    [](const ::testing::TestParamInfo<TeardownCase>& info) {
      return std::string(info.param.name);
    });

TEST_F(OwnersTest, APopupDestroyedWithoutACloseEndsItsWait) {
  Start("GameScene");
  auto* popup = UIManager::Instance()->Add<UICorvelPopup>("g-Terms");
  ASSERT_NE(popup, nullptr);
  int resumed = 0;
  auto waiting = AwaitThen(
      popup, [] {}, &resumed);
  eng::DestroyImmediate(popup->GetSceneObject());
  driver_.Tick();
  EXPECT_EQ(resumed, 1);
  EXPECT_TRUE(waiting.IsCompleted());
}

class DestroyingDayObserver : public Corvel::Data::IObserverGeneric<App::OnChangeDays> {
 public:
  std::function<void()> onChanged;
  int told = 0;
  void OnChanged(const App::OnChangeDays&) override {
    ++told;
    auto hook = onChanged;
    if (hook) hook();
  }
};

TEST_F(OwnersTest, TheDayWatcherDestroyedByAnObserverItTellsStopsThere) {
  const rt::DateTime pst(2026, 3, 10, 23, 0, 0);
  ::Game::Manager_Time::Instance().SetTimeStamp(pst.AddHours(8), pst);
  Start("LobbyScene");
  driver_.Tick(2);
  App::Event_Lobby_Time* watcher = App::Event_Lobby_Time::Instance();
  eng::ObjPtr<eng::SceneObject> object = watcher->GetSceneObject();
  auto first = std::make_shared<DestroyingDayObserver>();
  auto second = std::make_shared<DestroyingDayObserver>();
  watcher->AddObserver(first);
  watcher->AddObserver(second);  // told first (newest first): it destroys the watcher
  second->onChanged = [object] { eng::DestroyImmediate(object); };
  first->onChanged = [&second] { second.reset(); };
  const rt::DateTime next = pst.AddHours(2);
  ::Game::Manager_Time::Instance().SetTimeStamp(next.AddHours(8), next);
  driver_.TickFor(1.5);
  EXPECT_EQ(object.Get(), nullptr);
  EXPECT_EQ(first->told, 1);
}

TEST_F(OwnersTest, AWidgetDestroyedByItsEndCallbackAndAnIntroTriggerDestroyingTheTitle) {
  Start("GameScene");
  auto* score = eng::SceneObject::Create("Score")->AddComponent<App::UI_Rozed_Score>();
  int ended = 0;
  score->EndCallback = [&ended](App::UI_Rozed_Score* widget) {
    ++ended;
    eng::DestroyImmediate(widget->GetSceneObject());
  };
  score->OnEndAnimation();
  EXPECT_EQ(ended, 1);

  auto* title = UIManager::Instance()->Add<Corvel::UIKit::Window_UI_Title>("g-Title");
  ASSERT_NE(title, nullptr);
  eng::ObjPtr<Corvel::UIKit::Window_UI_Title> held = title;
  Corvel::UIKit::Window_UI_Title::SetStartTrigger([held, this] {
    ++starts_;
    eng::DestroyImmediate(held->GetSceneObject());
  });
  driver_.TickFor(1.2);
  EXPECT_EQ(starts_, 1);
  EXPECT_EQ(held.Get(), nullptr);
}

TEST_F(OwnersTest, TheMatchingSceneLeftDuringItsWaitLoadsNoGame) {
  Start("Scene_Loading");
  driver_.TickFor(1.0);
  App::Base_P_2_E_Scene::LoadNextScene("s-lobby");
  ASSERT_TRUE(TickUntilScene("LobbyScene"));
  driver_.TickFor(5.0);
  EXPECT_EQ(ActiveScene(), "LobbyScene");
}

TEST_F(OwnersTest, AGameShellLeftWhileItsSpinWindowIsTakenDownDoesNotResume) {
  Start("Scene_Loading");
  ASSERT_NE(UIManager::Instance()->Add<Corvel::Lobby::Go_UI_League_Spin>(
                ResourcesLoader::Instance()->GetPathToGUID(App::Base_P_2_E_Scene::SpinWindowPath),
                eUILayer::SYSTEM),
            nullptr);
  App::Base_P_2_E_Scene::LoadNextScene("s-game");
  ASSERT_TRUE(TickUntilScene("GameScene"));
  eng::ObjPtr<App::RozedScene> game = Shell<App::RozedScene>("GameScene");
  ASSERT_TRUE(game.Get());
  EXPECT_FALSE(game->isReleasedLoadingUI);
  App::Base_P_2_E_Scene::LoadNextScene("s-lobby");
  ASSERT_TRUE(TickUntilScene("LobbyScene"));
  EXPECT_EQ(game.Get(), nullptr);
  driver_.TickFor(1.0);
  EXPECT_EQ(ActiveScene(), "LobbyScene");
}

}  // namespace
