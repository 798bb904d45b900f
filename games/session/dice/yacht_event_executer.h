// Turns the five-dice rules' end and continue events into the instance's actions: a won match
// opens the score popup, a lost or left one too (a tutorial ends without it), a restored
// match pauses behind the continue popup. The exit button of the game screens lands here too.
//
// The router's callbacks are owned by this object; each call holds it alive, and the
// instance is reached through its handle, so an action that ends the instance or this object
// stops the call there.
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "games/session/dice/yacht_instance.h"

namespace Corvel::GameLogic {
class Router_Game_Event;
class YachtGame;
}  // namespace Corvel::GameLogic

namespace Corvel::Game::Yacht {

class YachtEventExecuter : public std::enable_shared_from_this<YachtEventExecuter> {
 public:
  // Registers the won, game-over and continue callbacks, owned by this object.
  void SetEventRouter(::Corvel::GameLogic::Router_Game_Event& router);
  void SetGameLogic(std::shared_ptr<::Corvel::GameLogic::YachtGame> game) {
    GameLogic = std::move(game);
  }
  void SetGameObj(YachtInstance* instance) { GameObj = eng::ObjPtr<YachtInstance>(instance); }
  void SetGameLogInput(std::shared_ptr<YachtInstance::LogInput> input) {
    GameLogInput = std::move(input);
  }
  void SetGameCache(std::shared_ptr<::Corvel::GameLogic::Yacht::GameCache> cache) {
    GameCache = std::move(cache);
  }
  void SetGameRePlay(bool isReplay) { IsReplay = isReplay; }
  void SetParams(bool isTutorial) { IsTutorial = isTutorial; }

  // The exit button: the application's state saved at once, then an exit record (a skip in a
  // tutorial), which the rules apply at their next tick.
  void OnClickExit();

  void OnWonGame(const ::Corvel::GameLogic::Yacht::WonGame& gameEvent);
  void OnGameOver(const ::Corvel::GameLogic::Yacht::GameOver& gameEvent);
  void OnContinueGame(const ::Corvel::GameLogic::Yacht::ContinueGame& gameEvent);

  std::shared_ptr<::Corvel::GameLogic::YachtGame> GameLogic;
  eng::ObjPtr<YachtInstance> GameObj;
  std::shared_ptr<YachtInstance::LogInput> GameLogInput;
  std::shared_ptr<::Corvel::GameLogic::Yacht::GameCache> GameCache;
  bool IsReplay = false;
  bool IsTutorial = false;
};

}  // namespace Corvel::Game::Yacht
