// The dice game opened over the platform: two scenes the client registers.
//
// - The dice game's loading scene, loaded beside the lobby once the lobby's scene is built: the
//   dice app's loading screen (its controller, the shared instance the quest tab's dice button
//   and the debug options open and close the game with) and the loading visuals it removes once
//   the game shows.
// - The dice game's main scene, which the loading screen loads beside the lobby when the game
//   opens and unloads when it is removed: a shell that composes the whole dice app (its app
//   manager, the screens, the match driver) with an input event system of its own, as the
//   platform's is hidden with the platform UI, and installs the way back to the lobby as the
//   dice UI's exit (the information panel's close button, the settings popup's end of game).
//   Destroyed with its scene, the shell drops the dice app and shows the platform UI again (the
//   scene may go another way than the exit: a scene change takes it down with the lobby).
#pragma once

#include <memory>

#include "engine/core/component.h"

namespace Rollmere {
struct World_Roll_Mere_Match;
}

namespace Corvel::App {

inline constexpr const char* kDiceLoadingScene = "RollMereLoadingScene";
inline constexpr const char* kDiceGameScene = "RollMereGameScene";

class Scene_Roll_Mere_Game : public eng::Behaviour {
 public:
  Scene_Roll_Mere_Game();
  ~Scene_Roll_Mere_Game() override;

  // Composes the dice app in the scene being built.
  void Compose();
  Rollmere::World_Roll_Mere_Match* world() const { return world_.get(); }

 protected:
  void OnDestroy() override;

 private:
  std::unique_ptr<Rollmere::World_Roll_Mere_Match> world_;
};

// Registers both scenes.
void RegisterDiceGameScenes();
// Loads the loading scene beside the current scenes (the lobby's), unless it is there already.
void LoadDiceLoadingScene();

}  // namespace Corvel::App
