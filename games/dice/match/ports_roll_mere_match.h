// What the match driver asks of the dice app's statistics, hints and league managers. The
// dice app fills these slots with its managers when it starts; while a slot is empty the
// driver goes on without it (no game was ever dealt, no hint is shown, no league result is
// applied).
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/storage/kvx_storage_interfaces.h"
#include "games/dice/model/rules_roll_mere_game.h"

namespace Rollmere {

class Base_Roll_Mere_Bot;

class IStatistics_Roll_Mere_Match {
 public:
  virtual ~IStatistics_Roll_Mere_Match() = default;
  // The games of that type ever dealt, the one being played included.
  virtual int32_t GetNumGamesEverDealt(GameType gameType) const = 0;
  // A new game of that type is dealt: its dealt count grows.
  virtual void UpdateGameStartStatistics(GameType gameType) = 0;
  // The dealt count of that type back to 0 (a tutorial deal asked for by the platform).
  virtual void CleanGameStartStatistics(GameType gameType) = 0;
  // A match ended with both cards complete; called once per match.
  virtual void UpdateGameCompleteStatistics(GameType gameType, bool isWin, int32_t humanTotal) = 0;
  // The plus games completed: the face wheel's level.
  virtual int32_t GetNumPlusGamesCompleted() const = 0;
  // A forfeited match in which the human had moved.
  virtual void UpdateGameLostStatistics(GameType gameType) = 0;
};

class IHints_Roll_Mere_Match {
 public:
  virtual ~IHints_Roll_Mere_Match() = default;
  virtual void SetHintBot(Base_Roll_Mere_Bot* bot) = 0;
  virtual void DoUpdate(float deltaGameTime) = 0;
  virtual void HandleNewGameStarted() = 0;
  virtual void ScheduleAutoHints() = 0;
  // Clears the situational hints, then every hint.
  virtual void EndAllHints() = 0;
  virtual void ClearSituationalHints() = 0;
  // The score button was pressed with no slot selected.
  virtual void PerformBestScoreHint() = 0;
  virtual void ShowSituationalHint(const std::string& locKey) = 0;
  virtual bool hasSeenScoreJokerBonusHint() const = 0;
  virtual void SaveMyData(KVX::KVXIStorageWriter* writer) = 0;
  virtual void LoadMyData(KVX::KVXIStorageReader* reader) = 0;
};

class ILeagues_Roll_Mere_Match {
 public:
  virtual ~ILeagues_Roll_Mere_Match() = default;
  virtual void SetUpLeaguesPlayers(int32_t count) = 0;
  virtual void ForfeitLeagueGame() = 0;
  virtual void HandleGameCompleted() = 0;
  virtual void OnLeaguesGameWon() = 0;
  virtual void OnLeaguesGameLost() = 0;
};

class IAudio_Roll_Mere_Match {
 public:
  virtual ~IAudio_Roll_Mere_Match() = default;
  // Plays the dice sound hook of that name (playerTurnPromptSound, scoreButtonScoreSound, ...).
  virtual void Play(const std::string& hookName) = 0;
};

struct Ports_Roll_Mere_Match {
  IStatistics_Roll_Mere_Match* statistics = nullptr;
  IHints_Roll_Mere_Match* hints = nullptr;
  ILeagues_Roll_Mere_Match* leagues = nullptr;
  IAudio_Roll_Mere_Match* audio = nullptr;
};

}  // namespace Rollmere
