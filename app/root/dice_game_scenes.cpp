#include "app/root/dice_game_scenes.h"

#include <string>

#include "appcore/services/dice_game_over_platform.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_builder.h"
#include "foundation/ui/ui_manager.h"
#include "games/dice/app/screen_roll_mere_loading.h"
#include "games/dice/match/world_roll_mere_match.h"
#include "games/dice/screens/manager_roll_mere_ui.h"

namespace Corvel::App {

Scene_Roll_Mere_Game::Scene_Roll_Mere_Game() = default;
Scene_Roll_Mere_Game::~Scene_Roll_Mere_Game() {
  if (world_) world_->Drop();
}

void Scene_Roll_Mere_Game::Compose() {
  if (world_) return;
  // The platform's input event system goes with the platform UI it belongs to: the game's
  // screens take their touches through one of their own.
  eng::SceneObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  Rollmere::World_Roll_Mere_Match::Options options;
  // The board's screens the match opens after its end go to the log, as in a platform match.
  options.boardRecorder = [](const std::string& line) {
    if (line.find("Results") != std::string::npos)
      eng::Log::Info("game: the dice screens: " + line);
  };
  options.composeApp = true;
  world_ = std::make_unique<Rollmere::World_Roll_Mere_Match>(
      Rollmere::World_Roll_Mere_Match::Build(options));
  // Leaving the game goes back to the platform: it may end this scene, so nothing of the
  // shell is held across it.
  if (Rollmere::Manager_Roll_Mere_UI* ui = world_->ui.Get())
    ui->exitGameAction = [] { CloseDiceGameOverPlatform(); };
  eng::Log::Info("game: the dice game opens over the platform");
}

void Scene_Roll_Mere_Game::OnDestroy() {
  if (!world_) return;
  // The world goes first, so that no manager outlives the others it steps.
  const std::unique_ptr<Rollmere::World_Roll_Mere_Match> world = std::move(world_);
  world->Drop();
  // A game ended another way than its exit (its scene taken down by a scene change) leaves the
  // platform UI shown, not hidden behind a game that is gone.
  if (UIManager::IsValidInstance()) UIManager::Instance()->SetActive(true);
  eng::Log::Info("game: the dice game is closed");
}

namespace dice_game_scenes_detail {

void BuildLoadingScene() {
  eng::SceneObject* root = eng::SceneObject::Create(kDiceLoadingScene);
  // The loading visuals, which the screen removes once the game shows; the controller stays for
  // the next opening.
  eng::SceneObject* visuals = eng::UiBuilder::Stretched(root, "LoadingVisuals");
  auto* screen = root->AddComponent<Rollmere::Screen_Roll_Mere_Loading>();
  screen->sceneRootObject = visuals;
  screen->sceneNameToLoad = kDiceGameScene;
}

void BuildGameScene() {
  eng::SceneObject* root = eng::SceneObject::Create(kDiceGameScene);
  root->AddComponent<Scene_Roll_Mere_Game>()->Compose();
}

}  // namespace dice_game_scenes_detail

void RegisterDiceGameScenes() {
  eng::SceneLoader::RegisterScene(kDiceLoadingScene, &dice_game_scenes_detail::BuildLoadingScene);
  eng::SceneLoader::RegisterScene(kDiceGameScene, &dice_game_scenes_detail::BuildGameScene);
}

void LoadDiceLoadingScene() {
  if (eng::SceneManager::GetSceneByName(kDiceLoadingScene).IsValid()) return;
  eng::SceneLoader::LoadSceneAsync(kDiceLoadingScene, eng::LoadSceneMode::Additive);
}

}  // namespace Corvel::App
