// The dice app's player statistics: per game type (Standard, Plus) the games dealt, won, lost
// and completed, high and average score, current and longest winning streak, five-of-a-kind
// and upper-bonus counts and wins without hints, kept as framework statistics records; plus
// plain counters that drive the first-game decisions of the match driver, and a restore of
// the Plus progress from a launch link ("sert" level, "serth" hash).
//
// The restore hash is the MD5 of the level text followed by a salt that is a setting of the
// app (SetRestoreMd5Salt); until it is set, every restore fails as a mismatch.
// One object for the run (instance()); main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/services/statistics/kvx_statistics.h"
#include "games/dice/model/rules_roll_mere_game.h"
#include "meta/shell/listview/list_view_entry_models.h"

namespace Rollmere {

class State_Roll_Mere_Game;

struct Data_Roll_Mere_Game_Won {
  const State_Roll_Mere_Game* gameState = nullptr;
  int32_t numHintsUsed = 0;
};

class Statistics_Roll_Mere : public KVX::Statistics::KVXStatistics {
 public:
  static constexpr std::string_view STAT_GAMES_DEALT = "gamesDealt";
  static constexpr std::string_view STAT_WINS = "wins";
  static constexpr std::string_view STAT_LOSES = "loses";
  static constexpr std::string_view STAT_GAME_AVERAGE_SCORE = "gameAverageScore";
  static constexpr std::string_view STAT_GAME_HIGH_SCORE = "gameHighScore";
  static constexpr std::string_view STAT_CURRENT_WIN_STREAK = "currentWinStreak";
  static constexpr std::string_view STAT_LONGEST_WIN_STREAK = "longestWinStreak";
  static constexpr std::string_view STAT_GAMES_COMPLETED = "gamesCompleted";
  static constexpr std::string_view STAT_QUINTZO_COUNT = "quintzoCount";
  static constexpr std::string_view STAT_UPPER_BONUS_COUNT = "upperBonusCount";
  static constexpr std::string_view STAT_WINS_NO_HINT = "statWinsNoHint";
  static constexpr std::string_view STAT_HIGHEST_LEAGUES_RATING = "highestLeaguesRating";

  static constexpr std::string_view KEY_GAMES_DEALT_EVER = "Statistics_GamesDealtEver";
  static constexpr std::string_view KEY_PLUS_GAMES_DEALT_EVER = "Statistics_PlusGamesDealtEver";
  static constexpr std::string_view KEY_STANDARD_GAMES_DEALT_EVER =
      "Statistics_StandardGamesDealtEver";
  static constexpr std::string_view KEY_WINS_EVER = "Statistics_WinsEver";
  static constexpr std::string_view KEY_STANDARD_GAMES_COMPLETED =
      "Statistics_StandardGamesCompleted";
  static constexpr std::string_view KEY_PLUS_GAMES_COMPLETED = "Statistics_PlusGamesCompleted";
  static constexpr std::string_view KEY_HEADER_DRAW_COLLAPSED = "StatisticsHeaderDrawCollapsed";
  static constexpr std::string_view KEY_HEADER_LEAGUES_COLLAPSED =
      "StatisticsHeaderLeaguesCollapsed";
  static constexpr std::string_view KEY_HEADER_LEVELS_COLLAPSED = "StatisticsHeaderLevelsCollapsed";

  static constexpr std::string_view RESTORE_LEVEL_PARAM = "sert";
  static constexpr std::string_view RESTORE_HASH_PARAM = "serth";
  static constexpr std::string_view INVALID_KEY = "INVALID_KEY";

  // The single object, created with all its records on first use.
  static Statistics_Roll_Mere& instance();
  static std::unique_ptr<Statistics_Roll_Mere> CreateStatistics();

  // The salt of the restore hash (11 characters in the shipped configuration); none until
  // set. rt::StaticReset clears it.
  static const std::optional<std::string>& restoreMd5Salt();
  static void SetRestoreMd5Salt(std::optional<std::string> salt);

  // Record keys: the name itself, or "{type}_{name}".
  static std::string GetGlobalStatKey(std::string_view name) { return std::string(name); }
  static std::string GetGameTypeStatKey(GameType type, std::string_view name);

  void UpdateGameStartStatistics(GameType type);
  void CleanGameStartStatistics(GameType type);
  // Counts the type's first, opponent-less game as dealt when it is not yet: the next deal of
  // the type is played against an opponent.
  void PassFirstGameStatistics(GameType type);
  // The type of these four is that of the driver's active game state (Standard without one).
  void UpdateGameLostStatistics();
  void UpdateQuintzoStatistics();
  void UpdateUpperBonusStatistics();
  void UpdateGameWonStatistics();
  void UpdateGameWonStatistics(const Data_Roll_Mere_Game_Won& data);
  // The match driver calls this once when a match ends by completion.
  void UpdateGameCompleteStatistics();
  void UpdateGameCompleteStatistics(const State_Roll_Mere_Game& gameState);

  int32_t GetCurrentWinStreakByGameType(GameType type) const;
  int32_t GetLongestWinStreakByGameType(GameType type) const;
  int32_t GetNumberOfGamesCompletedByGameType(GameType type) const;
  int32_t GetNumberOfGamesWonNoHintByGameType(GameType type) const;
  int32_t GetNumberOfCumulativeQuintzosByGameType(GameType type) const;
  int32_t GetNumberOfCumulativeUpperBonusesByGameType(GameType type) const;
  int32_t GetTotalWinsByGameType(GameType type) const;
  int32_t GetTotalLossesByGameType(GameType type) const;
  int32_t GetGamesDealtByGameType(GameType type) const;
  int32_t GetHighScoreByGameType(GameType type) const;
  const KVX::Statistics::KVXAverageRecord* GetAverageScoreByGameType(GameType type) const;

  static std::string GetGameTypeLocKey(GameType type);
  bool IsGameTypeHeaderCollapsed(GameType) const { return isDrawGameModeHeaderCollapsed; }
  // The entries of the statistics menu: the leagues' highest rating, then per game type a
  // collapsible header and its stats, then the levelling header and stats. Values are computed
  // when the list view shows them, so the list must not outlive this object.
  ZVM::Shell::ListViewEntries GetListViewEntriesForStatisticsMenu();

  // "{value} ({percent})" in the localization's culture.
  static std::string FormatStatValueStringWithPercent(int32_t value, int32_t denominator);

  void SaveMyData(KVX::KVXIStorageWriter* writer) override;
  void LoadMyData(KVX::KVXIStorageReader* reader) override;

  void AttemptRestoreFromUrl(const std::string& launchUrl);
  void AttemptProgressionRestore(const std::string& levelText, const std::string& hashText);

  int32_t numGamesEverDealt = 0;
  int32_t numGamesEverWon = 0;
  int32_t numStandardGamesCompleted = 0;
  int32_t numPlusGamesEverDealt = 0;
  int32_t numStandardGamesEverDealt = 0;
  int32_t numPlusGamesCompleted = 0;
  bool isDrawGameModeHeaderCollapsed = false;
  bool isLeaguesHeaderCollapsed = false;
  bool isLevelsHeaderCollapsed = false;
  bool hasBeenLoaded = false;
  std::string wheelProgressRestoreCode;
  std::string wheelProgressRestoreHash;

 private:
  explicit Statistics_Roll_Mere(std::vector<std::unique_ptr<KVX::Statistics::KVXRecord>> records);
  int32_t IntValue(GameType type, std::string_view name) const;
  void UpdateWinRecords(GameType type);
  void UpdateScoreRecords(GameType type, int32_t score);
};

}  // namespace Rollmere
