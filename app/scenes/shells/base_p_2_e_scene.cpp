/*
 * Carries the steps the scene shells share: announcing a scene change, loading the next scene,
 * judging the league and handling the matching window between lobby and game. The league questions
 * are answered from the game-start response held by the game context. CreateLoadingUI puts the
 * window on the system layer, and WaitReleaseLoadingUI later looks there for it, so both must use
 * the same layer.
 */
#include "app/scenes/shells/base_p_2_e_scene.h"

#include "data/info/helper_league_info.h"
#include "data/info/league_info.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/routine.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "games/session/common/context_game.h"
#include "lobby/manager_seasonal_ui.h"
#include "lobby/matching_windows.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::App {

void Base_P_2_E_Scene::OnEnter() {
  Lobby::Manager_Seasonal_UI::Instance().OnSceneChanged();
}

void Base_P_2_E_Scene::LoadNextScene(const std::string& sceneGuid) {
  // Detached: the shell asking is often left (and destroyed) by this very load.
  eng::task::Forget(eng::task::StartDetached(
      [&] { return SceneManagement::Instance()->LoadAsyncScene(sceneGuid); }));
}

std::shared_ptr<Data::LeagueInfo> Base_P_2_E_Scene::GetCurrentLeagueInfo() {
  const auto& response = Game::Context_Game::Instance().GameStartResponse();
  if (!response) return nullptr;
  return Data::Helper_League_Info::GetLeagueInfo(response->leagueId);
}

bool Base_P_2_E_Scene::CheckLeagueCategory(const Shared::GameStart* gameStart) {
  if (!gameStart) return false;
  auto league = Data::Helper_League_Info::GetLeagueInfo(gameStart->leagueId);
  // The lookup can give no league at all, or a league object without a record behind it; both
  // count as unknown, before the category is read.
  if (!league || !league->Value()) return false;
  switch (league->Category()) {
    case Shared::LEAGUE_CATEGORY::FREE_ROLL:
    case Shared::LEAGUE_CATEGORY::FRIENDS:
    case Shared::LEAGUE_CATEGORY::PRACTICE:
      return false;
    // Exclusion is by name, so a category added later gets the matching scene unless it is listed
    // above.
    default:
      return true;
  }
}

bool Base_P_2_E_Scene::NeedScene_Loading() {
  Game::Context_Game& context = Game::Context_Game::Instance();
  // The mode is tested before the response, so a replay or tutorial gets no matching scene even
  // when its response names a league that would qualify.
  if (context.IsReplay() || context.IsTutorial()) return false;
  return CheckLeagueCategory(context.GameStartResponse().get());
}

Lobby::Matching_UI_Common* Base_P_2_E_Scene::CreateLoadingUI(
    const std::shared_ptr<Shared::GameStart>& gameStart) {
  // Built by copy: the profile records copy but do not assign.
  auto data =
      gameStart
          ? std::make_shared<Lobby::Matching_UI_Common::EnterData>(
                Lobby::Matching_UI_Common::EnterData{gameStart->nowRoomUser, gameStart->maxRoomUser,
                                                     gameStart->userProfileLists})
          : std::make_shared<Lobby::Matching_UI_Common::EnterData>();
  const std::string guid = ResourcesLoader::Instance()->GetPathToGUID(MatchingWindowPath);
  // The lambda holds its own share of the data, so the data lives as long as the window setup
  // needs it. Without a response it is an empty EnterData, not a null one.
  return UIManager::Instance()->AddWithParam<Lobby::Matching_UI_Common>(
      guid, [data](UIParams& params) { params.Set("EnterData", data); }, eUILayer::SYSTEM);
}

eng::task::Task<void> Base_P_2_E_Scene::WaitReleaseLoadingUI(int releaseDelayMs) {
  // Runs as a routine of this shell: it is dropped, never resumed, once the shell is gone.
  isReleasedLoadingUI = false;
  UIManager* manager = UIManager::Instance();
  if (auto* matching = manager->GetUIBase<Lobby::Matching_UI_Common>(eUILayer::SYSTEM))
    manager->Remove(matching);
  // With no spin window there is nothing to wait for: the flag is set in the same run and the
  // delay is skipped, so a delay of 3000 costs no time here.
  if (!manager->GetUIBase<Lobby::Go_UI_League_Spin>(eUILayer::SYSTEM)) {
    isReleasedLoadingUI = true;
    co_return;
  }
  co_await eng::task::DelayMs(releaseDelayMs);
  UIKit::Manager_Sound::Instance().PlaySound("S_SPINNGO_OUT", 1.0f);
  // The window is looked up again because it may have been closed during the delay; a pointer kept
  // from before the wait could be stale.
  if (auto* spin = UIManager::Instance()->GetUIBase<Lobby::Go_UI_League_Spin>(eUILayer::SYSTEM)) {
    // The closing task is taken while the window is still open, before Remove starts taking it
    // down. Awaiting it afterwards holds the flag back until the window has finished closing.
    eng::task::Task<void> closed = spin->Await();
    spin->Remove();
    co_await closed;
  }
  // Reached whether or not the spin window was still there, so code waiting on the flag is
  // released either way.
  isReleasedLoadingUI = true;
}

}  // namespace Corvel::App
