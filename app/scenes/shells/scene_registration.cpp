/*
 * Hands the game, replay and title code the callbacks through which they reach the state machine,
 * the lobby context and scene loading, without depending on this layer themselves. The lambdas
 * capture nothing and look up their singletons when they run, so they see the settings and windows
 * of that moment.
 */
#include "app/scenes/shells/scene_registration.h"

#include "app/scenes/shells/base_p_2_e_scene.h"
#include "app/scenes/shells/context_lobby.h"
#include "app/scenes/shells/object_scene_scriptable.h"
#include "app/state/app_updater_state.h"
#include "appcore/scenes/scriptable_settings.h"
#include "appcore/settings/settings_game.h"
#include "foundation/ui/ui_manager.h"
#include "games/session/common/context_game.h"
#include "games/session/common/game_instances.h"
#include "games/session/common/game_settings.h"
#include "games/session/game_impl/game_impl.h"
#include "games/session/replay/replay_scene.h"
#include "games/session/solitaire/solitaire_instance.h"
#include "lobby/lobby_menus.h"
#include "ui/kit/popups/window_ui_title.h"

namespace Corvel::App {

void RegisterSceneShells() {
  RegisterScriptableSettings<Object_Scene_Scriptable>();
  RegisterScriptableSettings<Game::BubbleGameSetting>();
  RegisterScriptableSettings<Game::SolitaireGameSetting>();
  // The game code is read when the maker runs, not here, so a code changed later still gets its
  // own implementation.
  Game::Context_Game::SetGameImplMaker([] { return Factory_Game_Impl::CreateForCurrentGame(); });
  Game::Context_Game::SetLobbyTabHook([](bool keepCurrentTab) {
    // Max means "no request". With keepCurrentTab set and the bar on Quest, Quest is stored and
    // LobbyScene::CreateUI reopens it; otherwise Max is stored and the bar's default tab is used.
    eLobbyTabType tab = eLobbyTabType::Max;
    if (keepCurrentTab && UIManager::IsValidInstance()) {
      if (auto* bar = UIManager::Instance()->GetUIBase<Lobby::Bottom_Common_Menu>(eUILayer::BASE)) {
        tab = bar->CurrentTab();
      }
    }
    Context_Lobby::Instance().LobbyTabType = tab;
  });
  Game::Context_Game::SetEnterGameHook([] { AppUpdater_State::EnterGame(); });
  Game::SolitaireInstance::SetExitGameInput([] { AppUpdater_State::ExitGame(); });
  Game::RozedInstance::SetExitGameInput([] { AppUpdater_State::ExitGame(); });
  Game::RozedInstance::SetReloadGameInput([] { AppUpdater_State::ReloadGame(); });
  Game::ReplayScene::SetLoadGameSceneHook(
      [] { Base_P_2_E_Scene::LoadNextScene(SceneGuid(eSceneEntry::Game)); });
  Game::ReplayScene::SetGameCodeHook([](const std::string& code) {
    // Changes the code for the whole process: whatever reads Settings_Game afterwards sees the
    // replay's game.
    BuildScript::Settings_Game::Instance()->Code = code;
    return true;
  });
  UIKit::Window_UI_Title::SetStartTrigger([] { Initializer::InitializeOnLoad(); });
}

}  // namespace Corvel::App
