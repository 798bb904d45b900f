// The base of every scene shell: the one object of each scene that the scene loader enters and
// leaves. It tells the seasonal skins of the scene change, loads the next scene, decides
// whether a game needs the matching scene, opens the matching window for the way from the
// lobby to a game, and takes that window (and the spin-and-go window over it) down in the game.
//
// The shells that follow the state machine register as change listeners on entry and remove
// themselves on exit; the state machine never calls a destroyed listener.
#pragma once

#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "foundation/resources/scene_management.h"
#include "net/protocol/game_room_records.h"

namespace Corvel::Data {
class LeagueInfo;
}
namespace Corvel::Lobby {
class Matching_UI_Common;
}

namespace Corvel::App {

class Base_P_2_E_Scene : public SceneBase {
 public:
  static constexpr const char* MatchingWindowPath =
      "Assets/Bundles/Common/Prefab_Bundle/Matching_UI_Common";
  static constexpr const char* SpinWindowPath =
      "Assets/Bundles/Common/Prefab_Bundle/Go_UI_League_Spin";

  // Set by the lobby when it leaves for a game that shows the matching screen.
  bool needLoadingUI = false;
  // True once the matching screen inherited from the previous scene has been taken down.
  bool isReleasedLoadingUI = false;

  // Tells the seasonal skins that the scene changed; every derived OnEnter calls it first.
  void OnEnter() override;

  // Loads the scene in single mode with no callbacks and no gate; a failure ends there.
  static void LoadNextScene(const std::string& sceneGuid);

  // The league of the current game-start response; none without a response or league.
  static std::shared_ptr<Data::LeagueInfo> GetCurrentLeagueInfo();
  // False without a response or a known league; else true unless the league is a free roll,
  // a friends' game or a practice.
  static bool CheckLeagueCategory(const Shared::GameStart* gameStart);
  // False in a replay or tutorial; else CheckLeagueCategory of the current response.
  static bool NeedScene_Loading();
  // Opens the matching window on the system layer with the response's room; none without a
  // response or the asset.
  static Lobby::Matching_UI_Common* CreateLoadingUI(
      const std::shared_ptr<Shared::GameStart>& gameStart);

  // Takes the matching window down, and the spin window after releaseDelayMs; then sets
  // isReleasedLoadingUI. Run it as a routine of this shell (it ends with the shell).
  eng::task::Task<void> WaitReleaseLoadingUI(int releaseDelayMs);
};

}  // namespace Corvel::App
