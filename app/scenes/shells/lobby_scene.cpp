/*
 * Puts up the lobby's windows, takes them down again, and moves on to the next scene as the app
 * state changes. LobbyScene::OnChange only picks the scene and may set needLoadingUI; the teardown
 * happens later in OnExit, which reads that flag to choose between opening the matching window and
 * stopping the music. Scene_Loading then looks that window up on the SYSTEM layer, waits out its
 * delay, plays the spin if there is one and loads the game scene. The two shells share no members,
 * only the UI manager's windows and the game context.
 */
#include "app/scenes/shells/lobby_scene.h"

#include <typeinfo>

#include "app/scenes/shells/context_lobby.h"
#include "app/scenes/shells/object_scene_scriptable.h"
#include "app/state/app_states.h"
#include "app/state/app_updater_state.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/settings/settings_game.h"
#include "data/info/league_info.h"
#include "engine/runtime/utf16.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/routine.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "framework/core/base/debug_log.h"
#include "games/session/common/context_game.h"
#include "lobby/event_lobby_time.h"
#include "lobby/lobby_menus.h"
#include "lobby/manager_seasonal_ui.h"
#include "lobby/matching_windows.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/windows/top_common_menu.h"

namespace Corvel::App {

void LobbyScene::OnEnter() {
  Base_P_2_E_Scene::OnEnter();
  AppUpdater_State::Instance()->AddAppStateChangeListener(this);
  // The result is not used: the call is there to bring the watcher into being for the lobby.
  Event_Lobby_Time::Instance();
  CreateUI();
  // The track name ends in the upper-cased game code, so a code of "abc" asks for "M_OUTGAME_ABC".
  // The player is kept because OnExit has to stop it.
  _lobbyBgmPlayer_Sound = UIKit::Manager_Sound::Instance().PlaySound(
      "M_OUTGAME_" + rt::u16::ToUpperInvariant(BuildScript::Settings_Game::Instance()->Code), 1.0f);
  _isLoadComplete = true;
  // Cleared on entry, so OnExit opens the matching window only if OnChange asked for it during
  // this stay.
  needLoadingUI = false;
}

void LobbyScene::CreateUI() {
  UIManager* manager = UIManager::Instance();
  auto paths = Path_Outgame_Prefab::Instance();
  const std::string empty;
  _container = manager->Add<Lobby::Container_UI_Lobby_Tab>(Container_UI_Lobby_Tab, eUILayer::BASE);
  manager->Add<Lobby::League_UI_LobbyMatch>(paths ? paths->League_UI_LobbyMatch : empty,
                                            eUILayer::BASE);
  _bottom = manager->Add<Lobby::Bottom_Common_Menu>(paths ? paths->Bottom_Common_Menu : empty,
                                                    eUILayer::BASE);
  _top = manager->Add<UI::Top_Common_Menu>(paths ? paths->Top_Common_Menu : empty, eUILayer::BASE);

  Lobby::Manager_In_Game_Notice::Instance().Init();
  Lobby::Manager_Seasonal_UI::Instance().OpenCommonLobby();

  Lobby::Container_UI_Lobby_Tab* container = _container.Get();
  Lobby::Bottom_Common_Menu* bottom = _bottom.Get();
  // Everything below wires these two together. If either is missing, the tabs and the victory
  // notice stay unwired, but OnEnter still carries on with the music and marks the load complete.
  if (!container || !bottom) return;
  // Installed before InitTabs so the lookup is in place when the tabs are set up. It fetches the
  // path asset on each call instead of holding on to the one above.
  Lobby::Container_UI_Lobby_Tab::SetPanelTemplates([](Lobby::eLobbyTabType type) -> std::string {
    auto templates = Path_Outgame_Prefab::Instance();
    if (!templates) return {};
    switch (type) {
      case Lobby::eLobbyTabType::Shop:
        return templates->Shop_UI_Lobby_Tab;
      case Lobby::eLobbyTabType::Result:
        return templates->Ranking_UI_Lobby_Tab;
      case Lobby::eLobbyTabType::League:
        return templates->League_UI_Lobby_Tab;
      case Lobby::eLobbyTabType::Quest:
        return templates->Quest_UI_Lobby_Tab;
      default:
        return {};
    }
  });
  container->InitTabs(bottom->TabOrder, bottom->Pagination());
  const eLobbyTabType requested = Context_Lobby::Instance().LobbyTabType;
  // Max stands for "no tab requested". A request for Quest opens Quest, while Max falls back to
  // the bar's DefaultTab. The hook set in RegisterSceneShells writes this value.
  const eLobbyTabType tab = requested == eLobbyTabType::Max ? bottom->DefaultTab : requested;
  container->SetDefaultTab(tab);
  bottom->SelectTab(tab);
  bottom->SetLobbyTabContainer(container);
  // The notice manager keeps the action and may call it after the bar is gone, so the action holds
  // a checked handle and tests it on each call.
  eng::ObjPtr<Lobby::Bottom_Common_Menu> bar = bottom;
  Lobby::Manager_In_Game_Notice::Instance().AddVictoryNoticeAction([bar](int target) {
    if (Lobby::Bottom_Common_Menu* live = bar.Get())
      live->SelectTab(static_cast<eLobbyTabType>(target));
  });
}

void LobbyScene::RemoveUI() {
  if (UIManager::IsValidInstance()) UIManager::Instance()->Clear(true, nullptr);
}

void LobbyScene::OnExit() {
  if (AppUpdater_State::IsValidInstance())
    AppUpdater_State::Instance()->RemoveAppStateChangeListener(this);
  // Must come before CreateLoadingUI, or the clear could take down the matching window that has
  // just been opened.
  RemoveUI();
  if (needLoadingUI) {
    CreateLoadingUI(Game::Context_Game::Instance().GameStartResponse());
    // Returning here leaves the music player untouched, which is what lets the track run on under
    // the matching window.
    return;
  }
  // Moving the player out empties the member, so a second exit has nothing left to stop.
  if (auto player = std::move(_lobbyBgmPlayer_Sound)) player->Stop();
}

void LobbyScene::OnChange(const std::shared_ptr<State::Base_App_State>& /*current*/,
                          const std::shared_ptr<State::Base_App_State>& next) {
  if (!next) return;
  // Compares the exact class: a state derived from AppState_Game would not match here.
  const std::type_info& type = typeid(*next);
  if (type == typeid(State::AppState_Game)) {
    DebugLog::LogWarning("Go To GameScene.");
    if (NeedScene_Loading()) {
      // Has to be set before the scene load is requested, since OnExit reads it while the lobby is
      // being left.
      needLoadingUI = true;
      LoadNextScene(SceneGuid(eSceneEntry::Loading));
    } else {
      LoadNextScene(SceneGuid(eSceneEntry::Game));
    }
  } else if (type == typeid(State::AppState_Logout) || type == typeid(State::AppState_Initialize)) {
    LoadNextScene(SceneGuid(eSceneEntry::Logo));
  }
}

void Scene_Loading::OnEnter() {
  Base_P_2_E_Scene::OnEnter();
  eng::task::StartRoutine(this, [this] { return OpenUiSequantially(); });
}

std::shared_ptr<Shared::Result_Res_Spin_And_Go> Scene_Loading::GetResult_Spin_And_Go() {
  // Null both when the current mode is not a match and when the match carries no spin result;
  // callers need not tell the two apart.
  auto match = Game::Context_Game::Instance().GetMode<Game::Match>();
  return match ? match->Result_Spin_And_Go : nullptr;
}

Lobby::Matching_UI_Common* Scene_Loading::GetMatchingUI() {
  if (!UIManager::IsValidInstance()) return nullptr;
  return UIManager::Instance()->GetUIBase<Lobby::Matching_UI_Common>(eUILayer::SYSTEM);
}

eng::task::Task<void> Scene_Loading::OpenUiSequantially() {
  // A routine of this shell: dropped, never resumed, once the shell is gone.
  float delaySeconds = DefaultDelaySeconds;
  // This is the window LobbyScene::OnExit opened. Without it the scene still waits, for the
  // default five seconds.
  if (Lobby::Matching_UI_Common* matching = GetMatchingUI()) {
    matching->StartLoading();
    delaySeconds = matching->Delay;
  }
  // Seconds become whole milliseconds with the fraction cut off: the default 5.0 gives 5000.
  co_await eng::task::DelayMs(static_cast<int>(delaySeconds * 1000.0f));
  co_await ProcSpinAndGoAnim();
  // Comes last because the load replaces this scene, and the routine goes with its shell.
  LoadNextScene(SceneGuid(eSceneEntry::Game));
}

eng::task::Task<void> Scene_Loading::ProcSpinAndGoAnim() {
  auto league = GetCurrentLeagueInfo();
  if (!league || !league->Value() || league->Category() != Shared::LEAGUE_CATEGORY::SPIN_N_GO)
    co_return;
  auto result = GetResult_Spin_And_Go();
  if (!result) co_return;
  co_await PlaySpin(std::move(result));
}

eng::task::Task<void> Scene_Loading::PlaySpin(
    std::shared_ptr<Shared::Result_Res_Spin_And_Go> result) {
  // The constant is an asset path, while Add takes a GUID, hence the lookup first.
  const std::string guid = ResourcesLoader::Instance()->GetPathToGUID(SpinWindowPath);
  auto* spin = UIManager::Instance()->Add<Lobby::Go_UI_League_Spin>(guid, eUILayer::SYSTEM);
  if (!spin) co_return;
  spin->Init(std::move(result));
  // The window is not removed here once its animation ends; it stays on the SYSTEM layer while the
  // game scene loads.
  co_await spin->AwaitAnim();
}

}  // namespace Corvel::App
