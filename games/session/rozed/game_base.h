// The driver of one Rozed game on screen, a live match (MatchGame) or a replay (ReplayGame):
// it owns the rules engine, the clock that drives it in fixed 50 ms steps and the board screen
// it opens, and it is the gate through which the board's logs reach the rules.
//
// A driver is shared (its owner is the scene's RozedInstance). The board reaches it through
// weak references only, and every call-out that may leave the scene (the end, the lobby) is
// made with the driver held, so a driver released meanwhile is not touched afterwards.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "engine/runtime/ref.h"
#include "games/rules/common/game_log.h"
#include "games/session/common/game_instances.h"
#include "games/session/common/game_timer.h"

namespace Corvel::GameLogic {
class RozedGame;
class Router_Game_Event;
namespace Rozed {
class Base_Game_Log;
struct GameCache;
struct Initializer;
}  // namespace Rozed
}  // namespace Corvel::GameLogic

namespace Corvel::Shared {
struct GameData;
}

namespace Corvel::App {
class RozedGameImpl;
}  // namespace Corvel::App

namespace Corvel::Game::Rozed {

namespace UI {
class UI_Rozed_Gameboard;
}

using Log = GameLogic::Rozed::Base_Game_Log;
using ILogInput = GameLogic::IGameLogInput<GameLogic::RozedGame, Log>;

class GameBase : public RozedInstance::IDriver,
                 public ILogInput,
                 public std::enable_shared_from_this<GameBase> {
 public:
  class IListener {
   public:
    virtual ~IListener() = default;
    // Reload the game scene (the replay starts again).
    virtual void OnBackToFront() = 0;
    virtual void OnBackToLobby() = 0;
  };

  static constexpr int32_t StepMs = 50;

  GameBase();
  ~GameBase() override;

  // The log gate: dropped before the clock runs, in a replay, after the end, and while the
  // rules are paused unless it ends the pause.
  void AddLog(std::shared_ptr<Log> log) override;
  virtual bool IsReplay() const = 0;
  virtual void Create(std::shared_ptr<GameLogic::Router_Game_Event> router,
                      std::shared_ptr<IListener> listener) = 0;
  void Update() override = 0;

  // The context's Rozed game implementation, or none.
  static std::shared_ptr<App::RozedGameImpl> GetGameImpl();
  // Opens the board on the base layer with the "Version" parameter and wires it to this driver.
  UI::UI_Rozed_Gameboard* CreateRozedGameboard(
      const std::shared_ptr<GameLogic::Router_Game_Event>& router,
      const std::shared_ptr<GameLogic::Rozed::GameCache>& cache, int32_t version);
  // The end of a live game: the game end goes to the server; nothing in a replay.
  void OnEndGame(bool isTutorialSkip);
  // The rules' game data as the shared record (the context's game type, version 5).
  rt::Ref<Shared::GameData> CreateGameData() const;
  // Whether the game end asks for the item guide popup.
  bool ShowItemGuide() const;
  // Advances the rules in whole 50 ms steps while the clock has them; the rest carries over.
  void UpdateGame();
  void ReleaseGame();

  GameLogic::RozedGame* RozedGame() const { return _rozedGame.get(); }
  UI::UI_Rozed_Gameboard* Gameboard() const { return _rozedGameboard.Get(); }
  const std::shared_ptr<GameLogic::Rozed::GameCache>& GameCache() const { return _gameCache; }
  Game::ITimer* Timer() const { return _gameTimer.get(); }
  bool IsUpdateReady() const { return _isUpdateReady; }

 protected:
  // Builds an engine from the initializer with the router, the cache and its missions.
  std::unique_ptr<GameLogic::RozedGame> BuildGame(
      const std::shared_ptr<GameLogic::Router_Game_Event>& router,
      const rt::Ref<GameLogic::Rozed::Initializer>& initializer);

  std::unique_ptr<Game::ITimer> _gameTimer;
  std::unique_ptr<GameLogic::RozedGame> _rozedGame;
  eng::ObjPtr<UI::UI_Rozed_Gameboard> _rozedGameboard;
  std::shared_ptr<GameLogic::Rozed::GameCache> _gameCache;
  bool _isUpdateReady = false;
  std::shared_ptr<IListener> _listener;
};

}  // namespace Corvel::Game::Rozed
