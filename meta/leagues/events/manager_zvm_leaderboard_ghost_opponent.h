// The ghost opponents of the collection-streak event's leaderboard: recorded opponents whose
// score grows through the day along a stored timeline ("minute:score" pairs). At a minute of
// the day the ghost manager draws a large batch of recordings, keeps those whose timeline
// starts closest to that minute, gives each a fresh avatar, frame and name, and holds 49 of
// them; their scores at any later minute come from their timelines. The chosen ghosts are
// saved and come back after a restart.
//
// Avatars and frames come from the inventory's catalogues; whether a frame is lockable (only
// the first lockable frame, the "special" one, is ever handed to a ghost, to about 17 in 100)
// is asked through the frame-lock port the shell installs (none: no frame is lockable).
// Draws stay finite: names and frames are drawn from those still free, and when none is left
// a line is logged and one is reused.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/kvx_interfaces.h"

namespace ZVM::LeaderboardCollectionStreakEvent {

// Whether a frame id is lockable, as the player's profile knows it.
class Port_ZVM_Ghost_Frame_Locks {
 public:
  virtual ~Port_ZVM_Ghost_Frame_Locks() = default;
  virtual bool IsFrameLockable(int32_t argFrameId) = 0;
  static void Install(Port_ZVM_Ghost_Frame_Locks* port);
  // Only the installed port uninstalls itself.
  static void Uninstall(Port_ZVM_Ghost_Frame_Locks* port);
  static Port_ZVM_Ghost_Frame_Locks* Get();
};

// One recorded opponent: its text form and the minute its timeline starts.
struct Data_ZVM_Ghost_Opponent_Serialized {
  std::string opponentString;
  int32_t opponentStartTime = 0;
};

class Definitions_ZVM_Leaderboard_Ghost_Opponent {
 public:
  // Display names separated by ",".
  std::string namesListAsString;
  // The recordings' source text (kept with the asset; not read at run time).
  std::string ghostDataTextAsset;
  std::vector<Data_ZVM_Ghost_Opponent_Serialized> allGhostOpponentData;

  // Resets the names handed out, splits the names list, and draws argBatchSize recordings
  // (an index drawn again in this batch is redrawn up to 11 times). An empty recording list
  // gives none and logs an error.
  std::vector<Data_ZVM_Ghost_Opponent_Serialized> GetGhostRandomBatch(int32_t argBatchSize);
  // The name handed to this id since the last reset, else a new one drawn among the trimmed,
  // non-empty names not yet handed out; "" without any name.
  std::string GetUniqueNameForId(const std::string& argId);
  void ResetUniqueNameMappings() { nameToIdMappings.clear(); }

  std::vector<std::string> namesArray;
  std::map<std::string, std::string> nameToIdMappings;
};

class Opponent_ZVM_Leaderboard_Ghost {
 public:
  Opponent_ZVM_Leaderboard_Ghost() = default;
  // From the text form "id name avatar frame timeline"; ids that do not parse become 0.
  explicit Opponent_ZVM_Leaderboard_Ghost(const std::string& argText);
  Opponent_ZVM_Leaderboard_Ghost(std::string argId, std::string argName)
      : id(std::move(argId)), name(std::move(argName)) {}

  std::string ToString() const;
  // "minute:score" pairs in increasing minute order, joined by ",".
  std::string SerializeScoresToString() const;
  // Replaces the timeline; parts that are not two 32-bit integers around one ":" are skipped.
  void DeserializeScoresFromString(const std::string& argText);
  void ResetScores() { scoresAtTimes.clear(); }
  void AddScoreAtTime(int32_t argScore, int32_t argMinute) { scoresAtTimes[argMinute] = argScore; }
  void UpdateName(std::string argName) { name = std::move(argName); }
  void SetIds(int32_t argAvatarId, int32_t argFrameId) {
    avatarId = argAvatarId;
    frameId = argFrameId;
  }
  // The first minute of the timeline; 0 when empty.
  int32_t GetStartTime() const;
  // The score of the latest minute not after argMinute; 0 before the timeline or without one.
  int32_t GetScoreAtTime(int32_t argMinute) const;

  std::string id;
  std::string name;
  int32_t avatarId = 0;
  int32_t frameId = 0;
  std::map<int32_t, int32_t> scoresAtTimes;
};

class Manager_ZVM_Leaderboard_Ghost_Opponent : public KVX::KVXISaveable {
 public:
  static constexpr int32_t TOTAL_OPPONENTS = 49;
  static constexpr int32_t GHOST_OPPONENT_BATCH_SIZE = 2500;
  static constexpr int32_t CURRENT_DATA_MINUTES_SINCE_MIDNIGHT_DEFAULT = -1;
  static constexpr int32_t CURRENT_DATA_DAY_OF_MONTH_DEFAULT = -1;
  static constexpr float SPECIAL_FRAME_CHANCE = 0.17f;
  static constexpr const char* NO_DEFINITIONS_ERROR =
      "Error! Ghost opponent definitions not configured properly!";

  // Without definitions logs NO_DEFINITIONS_ERROR and keeps no table.
  explicit Manager_ZVM_Leaderboard_Ghost_Opponent(
      std::shared_ptr<Definitions_ZVM_Leaderboard_Ghost_Opponent> argDefinitions);

  // Replaces the table with up to 49 ghosts picked for the minute of the day.
  void PickCurrentGhostOpponents(int32_t argMinutesSinceMidnight, int32_t argBatchSize);
  // Empties the table and clears both data marks.
  void ResetCurrentGhostOpponents();
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;

  // The table in the order the ghosts were added; none without definitions.
  const std::vector<Opponent_ZVM_Leaderboard_Ghost>* currentGhostOpponents() const {
    return hasTable_ ? &currentGhostOpponents_ : nullptr;
  }
  const Opponent_ZVM_Leaderboard_Ghost* FindGhostOpponent(const std::string& argId) const;
  int32_t currentDataMinutesSinceMidnight() const { return currentDataMinutesSinceMidnight_; }
  int32_t currentDataDayOfMonth() const { return currentDataDayOfMonth_; }

  float percentageOpponentsCloserToStartTime = 0.55f;

 private:
  std::shared_ptr<Definitions_ZVM_Leaderboard_Ghost_Opponent> definitions_;
  bool hasTable_ = false;
  std::vector<Opponent_ZVM_Leaderboard_Ghost> currentGhostOpponents_;
  int32_t currentDataMinutesSinceMidnight_ = CURRENT_DATA_MINUTES_SINCE_MIDNIGHT_DEFAULT;
  int32_t currentDataDayOfMonth_ = CURRENT_DATA_DAY_OF_MONTH_DEFAULT;
};

}  // namespace ZVM::LeaderboardCollectionStreakEvent
