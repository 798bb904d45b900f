// The game scene's shells: the base that takes the matching screen down, sets the time scale
// and follows the state machine out of the game, and one shell per game that starts the
// game's client instance.
#pragma once

#include <memory>
#include <string>

#include "app/scenes/shells/base_p_2_e_scene.h"
#include "app/state/app_state_listeners.h"
#include "engine/core/object.h"
#include "foundation/ui/ui_base.h"
#include "games/session/common/game_instances.h"
#include "games/session/solitaire/solitaire_instance.h"

namespace Rollmere {
struct World_Roll_Mere_Match;
}

namespace Corvel::App {

class Base_Game_Scene : public Base_P_2_E_Scene, public IAppStateChangeListener {
 public:
  static constexpr int DefaultLoadingReleaseDelayMs = 500;

  void OnEnter() override;
  // The derived exits run this, then clear every window and destroy pooled ones.
  void OnExit() override;
  void OnChange(const std::shared_ptr<State::Base_App_State>& current,
                const std::shared_ptr<State::Base_App_State>& next) override;

 protected:
  // Base exit, then every window of every layer cleared and pooled ones destroyed.
  void ExitAndClear();
  // The game cannot run (what names why): logged as an error, then the error box, whose OK
  // (or close) leaves the game for the lobby. Once per shell.
  void FailToLobby(const std::string& what);
  // Whether the game context holds an implementation; fails to the lobby when it does not.
  bool HasGameImpl();

 private:
  bool _failed = false;
};

class RozedScene : public Base_Game_Scene, public Game::IUpdateChecker {
 public:
  void OnEnter() override;
  void OnExit() override { ExitAndClear(); }
  // The game waits while the matching or spin window is still being taken down.
  bool CanUpdate() override { return isReleasedLoadingUI; }
};

class BubbleScene : public Base_Game_Scene {
 public:
  void OnEnter() override;
  void OnExit() override { ExitAndClear(); }
  UIBase* bubbleMainGame() const { return _bubbleMainGame.Get(); }

 private:
  eng::ObjPtr<UIBase> _bubbleMainGame;
};

class SolitaireScene : public Base_Game_Scene {
 public:
  std::string gameBoardObject, tutorialDeck, tutorialGameDeck, replayObject, rulesObject,
      resultObject, continueGamePopup;

  void OnEnter() override;
  void OnExit() override { ExitAndClear(); }
};

// The five-dice shell composes the match world (the dice screens' managers and match driver),
// gives the driver its first update once the world's app manager has run its first frames, then
// starts the session on it; leaving drops the world.
class YachtScene : public Base_Game_Scene {
 public:
  YachtScene();
  ~YachtScene() override;
  std::string replayObject, rulesObject, resultObject, continueGamePopup;

  void OnEnter() override;
  void OnExit() override;

 protected:
  void Update() override;

 private:
  void StartSession();

  std::unique_ptr<Rollmere::World_Roll_Mere_Match> _world;
  int _framesToSession = -1;
};

}  // namespace Corvel::App
