// What the game screens ask of the application's state machine, which sits above the games:
// leaving the game for the lobby and starting the game over. The composition root fills the
// port at start-up; without it the requests do nothing, as the state machine does before it
// has a state.
#pragma once

#include <memory>

namespace Corvel::Game {

class IAppFlow {
 public:
  virtual ~IAppFlow() = default;
  // Passed to the current application state.
  virtual void ExitGame() = 0;
  virtual void ReloadGame() = 0;
};

class AppFlowPort {
 public:
  AppFlowPort() = delete;
  static void Set(std::shared_ptr<IAppFlow> port);
  static void ExitGame();
  static void ReloadGame();
};

}  // namespace Corvel::Game
