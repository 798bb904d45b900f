// One Solitaire game while the Solitaire scene is loaded: builds the game's router and the
// rules engine for the mode the game context is in (a match, possibly continued, a replay or
// the scripted tutorial), opens the board screen, advances the rules in fixed 50 ms steps,
// passes the board's logs on, saves the game for continuing it, sends the game end and shows
// the result. It is the board's game object, the replay bar's listener and the continue-game
// object's game.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/life_token.h"
#include "engine/tasks/cancellation_token_source.h"
#include "games/rules/common/game_log.h"
#include "games/rules/solitaire/solitaire_game_log.h"
#include "games/session/common/game_instances.h"
#include "games/session/common/game_timer.h"
#include "games/session/common/object_continue_game.h"
#include "games/session/replay/bar_ui_replay_control.h"
#include "games/session/solitaire/solitaire_render.h"

namespace Corvel::App {
class UISolitaireResult;
}  // namespace Corvel::App
namespace Corvel::GameLogic {
class Router_Game_Event;
class SolitaireGame;
}  // namespace Corvel::GameLogic
namespace Corvel::GameLogic::Solitaire {
struct GameCache;
}

namespace Corvel::Game {

struct Info_World_Record;
struct Info_Personal_Record;

class SolitaireInstance : public Base_Game_Instance,
                          public ISolitaireGameObject,
                          public GameLogic::IGameLogInput<GameLogic::SolitaireGame,
                                                          GameLogic::Solitaire::Base_Game_Log>,
                          public Bar_UI_Replay_Control::IListener {
 public:
  struct Assets {
    std::string board, continueGamePopup, replay, rules, result, tutorialDeck;
  };
  static constexpr int32_t StepMs = 50;

  ~SolitaireInstance() override;

  // Made on an object of its own, which goes with the scene.
  static SolitaireInstance* Create(Assets assets);
  // The instance of the loaded scene, or null.
  static SolitaireInstance* Current();
  const Assets& GetAssets() const { return _assets; }

  static void SetExitGameInput(std::function<void()> exitGame);
  // Cancels the record wait, tells the context the player goes back to the lobby, and asks the
  // state machine to leave the game.
  void BackToLobby() override;
  // The result popup's OK: the current instance's BackToLobby (the exit input alone without
  // an instance).
  static void BackToLobbyFromResult();
  // Whether the player chose to go back to the lobby since the last game start.
  static bool IsBackToLobby();

  // ---- the game ----
  const std::shared_ptr<GameLogic::SolitaireGame>& SolitaireGame() const { return _game; }
  const std::shared_ptr<GameLogic::Solitaire::GameCache>& GameCache() const { return _gameCache; }
  GameLogic::Router_Game_Event* SolitaireEventRouter() const { return _router.get(); }
  SolitaireRender* Render() const { return _render.Get(); }
  bool IsPaused() const { return _isPause; }
  GameLogic::IGameLogInput<GameLogic::SolitaireGame, GameLogic::Solitaire::Base_Game_Log>*
  GameLogInput() {
    return this;
  }
  void AddLog(std::shared_ptr<GameLogic::Solitaire::Base_Game_Log> log) override;
  void EndGameTutorial(bool isSkip);
  void SkipResult(bool isSkip);
  void ShowRecordScore(const std::optional<Info_World_Record>& world,
                       const Info_Personal_Record& personal);
  App::UISolitaireResult* ResultPopup() const;

  // ---- the board's calls ----
  void OpenResult() override;
  bool IsResultOpen() const override;
  void OnEndGame(bool isSkipTutorial) override;
  void OpenRules() override;
  void EndTutorial() override;
  void PauseForContinue() override;
  GameLogic::IGameEventListener* EventRouter() override;

  // ---- continue-game operations ----
  void SaveGame();
  void Pause();
  void Resume();
  void TimeOut();
  void Focus();
  void OnHasFocus(bool) {}

  // ---- replay bar ----
  int32_t GetRemainTimeSec() override;
  float CurrentProgress() override;
  void OnExit() override;
  void OnBackToFront() override;
  void OnPause(bool pause, int32_t ratio) override;
  void OnChangeSpeed(int32_t ratio) override;
  // Seconds left as the bar shows them: (total − played) / 1000, truncated.
  static int32_t RemainTimeSec(float totalGameTimeMs, int32_t timeMs, int32_t limitTimeMs);

  // The clock the steps are taken from (tests advance real time through it).
  Game::ITimer* Timer() const { return _gameTimer.get(); }

 protected:
  void Update() override;

 private:
  void Build();
  // The start board stored for the room of the game start, none in the tutorial.
  std::shared_ptr<GameLogic::Solitaire::SolitaireBoard> StoredStartBoard() const;
  std::shared_ptr<Shared::GameData> SharedGameData(bool isContinue) const;
  eng::task::Task<void> WaitAndShowRecords(std::optional<Info_World_Record> world,
                                           Info_Personal_Record personal,
                                           eng::task::CancellationToken token);

  Assets _assets;
  std::shared_ptr<GameLogic::Router_Game_Event> _router;
  std::shared_ptr<GameLogic::SolitaireGame> _game;
  std::shared_ptr<GameLogic::Solitaire::GameCache> _gameCache;
  std::unique_ptr<Game::ITimer> _gameTimer;
  std::shared_ptr<IContinueGame> _continueAdapter;
  eng::ObjPtr<SolitaireRender> _render;
  eng::ObjPtr<UIBase> _resultPopup;
  float _totalGameTime = 0.0f;
  bool _isPause = false;
  bool _isTutorial = false;
  bool _isReplay = false;
  bool _isTutorialLeague = false;
  bool _ended = false;
  eng::task::CancellationTokenSource _recordCancellationTokenSource;
  rt::LifeToken _life;
};

}  // namespace Corvel::Game
