// The five-dice game's session object in the game scene. Created when the scene is entered, it
// builds the session rules from the game context's mode (a match, a continued match, a
// tutorial or a replay), connects them and its event router to the dice engine and the dice
// game screens, steps the rules' clock in 50 ms ticks (the remainder carries into the next
// frame), shows the remaining time, takes part in saving and continuing, shows the score
// popup, offers one replay of a match lost to the bot, sends the game end and returns to the
// lobby. In a replay the recorded logs drive the match on the engine's scaled clock and the
// replay controls set the pace.
//
// What the instance needs from the application above it (the five-dice implementation's game
// data, fresh initial data, the two clocks, leaving and reloading the game) comes through
// IYachtInstanceHost, which the game scene hands to Create.
//
// Ownership: the instance is an engine object of the game scene. The dice engine, the
// continue object and the router reach it through handles that check it is alive; every
// call-out (a router event, a popup button, a server answer, an advertisement) may destroy
// it, and the instance touches nothing of itself afterwards.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/runtime/life_token.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/task.h"
#include "foundation/core/singleton_mono.h"
#include "games/rules/common/game_log.h"
#include "games/rules/dice/yacht_records.h"
#include "games/session/common/game_records.h"
#include "games/session/common/game_timer.h"
#include "games/session/replay/bar_ui_replay_control.h"

namespace Corvel::GameLogic {
class Router_Game_Event;
class YachtGame;
}  // namespace Corvel::GameLogic

namespace Corvel::Game {
class IContinueGame;
}

namespace Corvel::Game::Yacht {

class YachtEventExecuter;

class IYachtInstanceHost {
 public:
  virtual ~IYachtInstanceHost() = default;
  // The game data the five-dice implementation holds (a replay's, a continued match's or a
  // game to play), none without one.
  virtual std::shared_ptr<GameLogic::Yacht::GameData> HeldGameData() = 0;
  // Fresh initial data from the game-start record.
  virtual std::shared_ptr<GameLogic::Yacht::Data_Initialize> CreateData_Initialize() = 0;
  // The play clock (real time, answering 0 while its pause is set) or the replay clock.
  virtual std::unique_ptr<ITimer> MakeTimer(bool isReplay) = 0;
  // Leaves the game for the lobby.
  virtual void ExitGame() = 0;
  // Loads the game scene again with the same context.
  virtual void ReloadGame() = 0;
};

class YachtInstance : public ::Util::Runtime::SceneSingletonMono<YachtInstance>,
                      public Bar_UI_Replay_Control::IListener {
 public:
  using LogInput = GameLogic::IGameLogInput<GameLogic::YachtGame, GameLogic::Yacht::Base_Game_Log>;

  static constexpr int32_t TickMs = 50;
  static constexpr int32_t MaxReGameTimes = 1;
  // The game data the game end carries is sent as this version.
  static constexpr int32_t GameDataVersion = 3;

  struct Assets {
    std::string continueGamePopup, replay, rules, result;
  };

  // Builds the session for the context's mode on a new object of the scene.
  static YachtInstance* Create(Assets assets, std::shared_ptr<IYachtInstanceHost> host);

  // The log input the dice engine hands its records to (this instance, through a handle).
  const std::shared_ptr<LogInput>& GameLogInput() const { return _logInput; }
  // Unless the context is a replay: appends the record to the rules' log.
  void AddLog(std::shared_ptr<GameLogic::Yacht::Base_Game_Log> log);

  void DisplayEndGameScorePop(bool isExit, bool isSkipTutorial, bool isTimeOut);
  void OnEndGame(bool isSkipTutorial, bool isTimeOut);
  // Plays the lost match again (an interstitial first).
  void ReGame();
  void BackToLobby();
  void OpenResult(bool isExit) { DisplayEndGameScorePop(isExit, false, false); }
  void SkipResult(bool isSkipTutorial) { OnEndGame(isSkipTutorial, false); }
  // The game end's record callback: this game shows no record.
  void ShowRecordScore(const std::optional<Info_World_Record>&, const Info_Personal_Record&) {}

  // The replay controls' listener.
  int32_t GetRemainTimeSec() override;
  float CurrentProgress() override;
  void OnExit() override;
  void OnBackToFront() override;
  void OnPause(bool pause, int32_t ratio) override;
  void OnChangeSpeed(int32_t ratio) override;

  // Taking part in continuing (the continue object reaches these through a handle).
  void SaveGame();
  void Pause();
  void Resume();
  void TimeOut();
  void Focus();
  void OnHasFocus(bool) {}

  // The remaining time as the countdown shows it: "mm:ss", in red from 30 s down.
  static std::string RemainTimeText(int64_t remainMs);

  const std::shared_ptr<GameLogic::YachtGame>& GetYachtGame() const { return YachtGame; }
  const std::shared_ptr<GameLogic::Yacht::GameCache>& GetGameCache() const { return GameCache; }
  const std::shared_ptr<Yacht::YachtEventExecuter>& GetYachtEventExecuter() const {
    return YachtEventExecuter;
  }
  ITimer* GameTimer() const { return _gameTimer.get(); }
  bool IsPaused() const { return _isPause; }
  const std::shared_ptr<IContinueGame>& ContinueGame() const { return _continue; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Build();
  void ConnectDiceEngine();
  void RefreshRemainTime();
  void OnDealNewGame(bool isTutorial);
  void ScheduleReminder();
  static eng::task::Task<void> ReGameRoutine(eng::ObjPtr<YachtInstance> self);

  std::shared_ptr<GameLogic::YachtGame> YachtGame;
  std::shared_ptr<GameLogic::Yacht::GameCache> GameCache;
  std::shared_ptr<Yacht::YachtEventExecuter> YachtEventExecuter;
  std::shared_ptr<GameLogic::Router_Game_Event> YachtEventRouter;
  std::shared_ptr<GameLogic::Yacht::Data_Initialize> Data_Initialize;
  std::unique_ptr<ITimer> _gameTimer;
  float _totalGameTime = 0;
  bool _isPause = false;
  bool _isTutorial = false;
  bool _isReplay = false;
  bool _isTutorialLeague = false;
  // Off while a lost match is being played again: its resume deals nothing.
  bool _dealOnResume = true;
  eng::task::CancellationTokenSource _recordCancellationTokenSource;
  Assets _assets;
  std::shared_ptr<IYachtInstanceHost> _host;
  std::shared_ptr<LogInput> _logInput;
  std::shared_ptr<IContinueGame> _continue;
  rt::LifeToken _life;
};

}  // namespace Corvel::Game::Yacht
