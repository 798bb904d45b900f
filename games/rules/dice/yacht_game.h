// The five-dice session rules around one match of the dice engine: the six-minute game clock,
// the end of the match and its reason, the score reported to the server, the ordered game log,
// the mission progress and the state saved to continue. Events go to the listener (the game's
// router) at the end of each update step; without a listener they stay queued.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/runtime/life_token.h"
#include "games/rules/common/game_event.h"
#include "games/rules/dice/yacht_mission.h"
#include "games/rules/dice/yacht_records.h"

namespace Corvel::GameLogic {

class YachtGame {
 public:
  using GameEndType = YachtGameEndType;
  using GameLog = Yacht::Base_Game_Log;

  // A saved game data that is a save to continue (not in a replay) restores the match;
  // otherwise a new match takes the profile's avatar items. forSave builds the match only to
  // produce save data: no listener is kept and no event raised.
  YachtGame(std::shared_ptr<IGameEventListener> listener,
            std::shared_ptr<Yacht::Data_Initialize> initData, bool isReplay,
            std::shared_ptr<Yacht::GameData> gameData, bool forSave, bool isTutorial);
  YachtGame(const YachtGame&) = delete;
  YachtGame& operator=(const YachtGame&) = delete;

  // One step of t milliseconds: time over when the clock has passed the limit, the due logs,
  // the clock, the cache, then the queued events. The listener may destroy this game.
  void Update(int32_t t);

  void OnEvent(std::shared_ptr<IGameEvent> gameEvent) {
    GameEventQueue.push_back(std::move(gameEvent));
  }
  void AddGameLog(std::shared_ptr<GameLog> log) { GameLogList.push_back(std::move(log)); }
  void AddGameLog(const std::vector<std::shared_ptr<GameLog>>& logs);

  const std::vector<std::shared_ptr<GameLog>>& GetLogs() const { return GameLogList; }
  const std::shared_ptr<Yacht::Data_Initialize>& GetInitData() const { return Data_Initialize; }
  const std::shared_ptr<Yacht::GameCache>& GetGameCache() const { return GameCache; }
  const std::shared_ptr<IGameEventListener>& GetGameEventListener() const {
    return GameEventListener;
  }
  Yacht::YachtMission& GetYachtMission() { return *YachtMission; }
  const Yacht::YachtMission& GetYachtMission() const { return *YachtMission; }

  void Proceed(GameLog& log);
  void UpdateCache(const YachtGame& game) { GameCache->Assign(game); }

  bool IsEnd() const {
    return IsGameWon || IsGameOver || IsRoomExpired || GameTimeMs > LimitTimeMs;
  }
  bool IsTimeOut() const { return GameTimeMs > LimitTimeMs; }

  // Playing the match again: a fresh clock, log, cache (keeping the avatar map) and missions,
  // one more replay count; no event (the instance deals the new match).
  void ProcReGame();
  void ContinueGame();
  void CreateNewGame();
  void EndGameIfNeed();
  void TimeOver();
  void SkipGame();
  void ExitGame();
  void OnGameComplete(int32_t score);
  // The match's end is kept (score, reason, the cache saved to continue) before the listener
  // is told: the clock stops, no time-out can take the win, and a session that ends before
  // OnGameComplete raises the win again when it continues.
  void RecordGameComplete();
  void SetTimeBonus();
  void UpdateTimeBonus();

  // Called by the dice engine.
  void OnBonus();
  void OnScoreToSave(int32_t score, std::string_view slotTypeName);
  // Four or more dice of a value, at most three of them held, count four-of-a-kind of it.
  void OnRollDice(const std::vector<Yacht::YachtRollInfo>& before,
                  const std::vector<Yacht::YachtRollInfo>& after);
  void Log(std::string_view) {}

  bool IsGameWon = false;
  bool IsGameOver = false;
  bool IsRoomExpired = false;
  int32_t TimeBonus = 0;
  int32_t LimitTimeMs = 0;
  int32_t GameTimeMs = 0;
  int32_t ReGameTims = 0;
  GameEndType GameEndReson = GameEndType::None;
  std::shared_ptr<Yacht::YachtGameScore> ScoreInfo;
  std::deque<std::shared_ptr<IGameEvent>> GameEventQueue;
  std::vector<std::shared_ptr<GameLog>> GameLogList;
  std::shared_ptr<IGameEventListener> GameEventListener;
  std::shared_ptr<Yacht::Data_Initialize> Data_Initialize;
  std::shared_ptr<Yacht::GameCache> GameCache;
  bool IsTutorial = false;
  bool IsReplay = false;
  int32_t LogStartIndex = 0;
  std::unique_ptr<Yacht::YachtMission> YachtMission;
  // The league tier whose bot parameters the opponent takes.
  int32_t BotSeed = 0;

 private:
  rt::LifeToken life_;
};

}  // namespace Corvel::GameLogic
