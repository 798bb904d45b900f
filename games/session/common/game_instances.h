// The game clients' instances as the game scenes start them (the five-dice game and Solitaire
// have folders of their own): each is made on an object of the game scene (and goes with it)
// and holds what its scene handed over.
//
// The state machine sits above this library: its owner installs the exit-game input
// (SetExitGameInput) that BackToLobby calls, and the reload input (SetReloadGameInput) that a
// Rozed replay restarts with. The Rozed game itself (its match and replay drivers) lives in the
// Rozed session library, which installs its maker with SetDriverMaker.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "games/session/common/context_game.h"

namespace Corvel::GameLogic {
class Router_Game_Event;
namespace Rozed {
class Base_Game_Log;
}
}  // namespace Corvel::GameLogic

namespace Corvel::Game {

// The Rozed client's update gate: the game advances only while CanUpdate answers true.
class IUpdateChecker {
 public:
  virtual ~IUpdateChecker() = default;
  virtual bool CanUpdate() = 0;
};

class Base_Game_Instance : public eng::Behaviour {
 public:
  // The mode the game was started in.
  eGameModeType Mode = eGameModeType::Match;
};

// The per-scene owner of one Rozed game: its event router, and the driver (a match or a
// replay) that it advances once a frame while its gate allows.
class RozedInstance : public Base_Game_Instance {
 public:
  class IDriver {
   public:
    virtual ~IDriver() = default;
    virtual void Update() = 0;
    virtual void AddLog(std::shared_ptr<GameLogic::Rozed::Base_Game_Log> log) = 0;
  };
  // Makes and starts the driver for the context's mode on the instance (its router is set).
  using DriverMaker = std::function<std::shared_ptr<IDriver>(RozedInstance& instance)>;
  static void SetDriverMaker(DriverMaker maker);
  static void SetReloadGameInput(std::function<void()> reloadGame);
  // The state machine's exit-game input that BackToLobby calls.
  static void SetExitGameInput(std::function<void()> exitGame);

  // A new router, then the driver for the context's mode, gated by updateChecker.
  static RozedInstance* Create(IUpdateChecker* updateChecker);
  // The gate, or nullptr once the object that implements it is gone.
  IUpdateChecker* UpdateChecker() const;
  // Whether the game may advance now: always without a gate, never once its gate is gone.
  bool CanAdvance() const;
  const std::shared_ptr<IDriver>& Driver() const { return _gameBase; }

  // Hands a log to the driver (tutorial commands).
  void AddLog(std::shared_ptr<GameLogic::Rozed::Base_Game_Log> log);
  // Reserves a replay's end event, then asks the state machine to leave the game.
  static void BackToLobby();
  // The driver's listener: a restart reloads the game scene; leaving goes back to the lobby.
  static void OnBackToFront();
  static void OnBackToLobby() { BackToLobby(); }

  std::shared_ptr<GameLogic::Router_Game_Event> RozedEventRouter;

 protected:
  void Update() override;

 private:
  IUpdateChecker* _updateChecker = nullptr;
  // The gate's own object when it is one (a scene's shell): the gate may go before the game.
  eng::ObjPtr<eng::Object> _updateCheckerObject;
  bool _updateCheckerIsObject = false;
  std::shared_ptr<IDriver> _gameBase;
};

}  // namespace Corvel::Game
