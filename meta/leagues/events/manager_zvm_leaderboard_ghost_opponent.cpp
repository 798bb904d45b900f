/*
 * Fills an event's leaderboard with opponents replayed from recorded scores. A random batch of
 * recordings is drawn from the definitions, ordered by how close each one's start lies to a given
 * minute of the day, and parsed from text into opponents holding a minute-to-score map. The
 * manager then gives each opponent a random avatar, frame and name and keeps the list until the
 * next pick, load or reset. Drawing a batch also resets the name mappings, so names are handed out
 * after the draw. Saving writes the finished opponents, and loading picks anew from the saved
 * minute when fewer than a full set can be read back.
 */
#include "meta/leagues/events/manager_zvm_leaderboard_ghost_opponent.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <set>
#include <utility>

#include "engine/core/random.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "meta/progression/inventory/manager_zvm_inventory.h"

namespace ZVM::LeaderboardCollectionStreakEvent {

namespace {

// Borrowed pointer to the installed port; while it is null, IsFrameLockable answers false for each
// frame.
Port_ZVM_Ghost_Frame_Locks* g_frame_locks = nullptr;
const bool g_ghost_registered = rt::StaticReset::Register([] { g_frame_locks = nullptr; });

// Keeps empty parts: "a,,b" gives "a", "" and "b", and an empty text gives one empty part, so the
// result has at least one element.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

std::string Trim(const std::string& text) {
  const auto space = [](unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  size_t begin = 0, end = text.size();
  while (begin < end && space(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && space(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

// Accepts a number only if it fills the whole trimmed text: " +12 " gives 12, while "12a", an
// empty text or a value beyond 32 bits gives nullopt.
std::optional<int32_t> ParseInt32(const std::string& text) {
  const std::string trimmed = Trim(text);
  int32_t value = 0;
  const char* begin = trimmed.data();
  const char* end = trimmed.data() + trimmed.size();
  // std::from_chars takes a leading minus but rejects a plus, so the plus is stepped over first.
  if (begin != end && *begin == '+') ++begin;
  const auto [stop, error] = std::from_chars(begin, end, value);
  if (trimmed.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

bool IsFrameLockable(int32_t frameId) {
  Port_ZVM_Ghost_Frame_Locks* locks = Port_ZVM_Ghost_Frame_Locks::Get();
  return locks != nullptr && locks->IsFrameLockable(frameId);
}

}  // namespace

// Stores the raw pointer without taking ownership; the port must stay alive until it is
// uninstalled or replaced.
void Port_ZVM_Ghost_Frame_Locks::Install(Port_ZVM_Ghost_Frame_Locks* port) {
  (void)g_ghost_registered;
  g_frame_locks = port;
}
// Clears the slot only if it still holds this port, so a late uninstall of an old port leaves its
// successor in place.
void Port_ZVM_Ghost_Frame_Locks::Uninstall(Port_ZVM_Ghost_Frame_Locks* port) {
  if (g_frame_locks == port) g_frame_locks = nullptr;
}
Port_ZVM_Ghost_Frame_Locks* Port_ZVM_Ghost_Frame_Locks::Get() {
  return g_frame_locks;
}

// --- Definitions ---

std::vector<Data_ZVM_Ghost_Opponent_Serialized>
Definitions_ZVM_Leaderboard_Ghost_Opponent::GetGhostRandomBatch(int32_t argBatchSize) {
  // Name mappings last for one batch: names given for the previous batch become free again, and
  // the list is split afresh for GetUniqueNameForId.
  ResetUniqueNameMappings();
  namesArray = Split(namesListAsString, ',');
  std::vector<Data_ZVM_Ghost_Opponent_Serialized> batch;
  const int32_t count = static_cast<int32_t>(allGhostOpponentData.size());
  if (count == 0) {
    if (argBatchSize > 0)
      KVX::KVXLogger::LogError("Ghost opponent batch requested without any recorded opponents.");
    return batch;
  }
  std::set<int32_t> drawn;
  for (int32_t i = 0; i < argBatchSize; ++i) {
    int32_t index = eng::Random::Range(0, count);
    // At most 11 redraws avoid a repeat, after which the repeat is accepted. This bounds the loop
    // when the batch is larger than the table: with one recording and a batch of 3, that recording
    // is returned three times.
    for (int32_t redraw = 0; redraw < 11 && drawn.contains(index); ++redraw)
      index = eng::Random::Range(0, count);
    batch.push_back(allGhostOpponentData[static_cast<size_t>(index)]);
    drawn.insert(index);
  }
  return batch;
}

// Answers the same name for an id until the mappings are reset. A new id gets a random name not
// yet handed out; once all are taken, names repeat. Without a usable name it answers an empty
// string and records no mapping.
std::string Definitions_ZVM_Leaderboard_Ghost_Opponent::GetUniqueNameForId(
    const std::string& argId) {
  const auto known = nameToIdMappings.find(argId);
  if (known != nameToIdMappings.end()) return known->second;
  std::set<std::string> handedOut;
  // The map is keyed by id, so the names in use are gathered into a set for the lookup below.
  for (const auto& [id, name] : nameToIdMappings) handedOut.insert(name);
  std::vector<std::string> usable, free;
  for (const std::string& entry : namesArray) {
    std::string name = Trim(entry);
    if (name.empty()) continue;
    usable.push_back(name);
    if (!handedOut.contains(name)) free.push_back(std::move(name));
  }
  if (usable.empty()) return {};
  if (free.empty()) {
    KVX::KVXLogger::Log("Every ghost opponent name is handed out; one is used again.");
    free = usable;
  }
  std::string name =
      free[static_cast<size_t>(eng::Random::Range(0, static_cast<int32_t>(free.size())))];
  nameToIdMappings[argId] = name;
  return name;
}

// --- Opponent ---

Opponent_ZVM_Leaderboard_Ghost::Opponent_ZVM_Leaderboard_Ghost(const std::string& argText) {
  const std::vector<std::string> parts = Split(argText, ' ');
  const auto part = [&parts](size_t i) { return i < parts.size() ? parts[i] : std::string(); };
  id = part(0);
  name = part(1);
  avatarId = ParseInt32(part(2)).value_or(0);
  frameId = ParseInt32(part(3)).value_or(0);
  DeserializeScoresFromString(part(4));
}

std::string Opponent_ZVM_Leaderboard_Ghost::ToString() const {
  return id + " " + name + " " + std::to_string(avatarId) + " " + std::to_string(frameId) + " " +
         SerializeScoresToString();
}

// Writes "minute:score" pairs joined by commas, such as "10:5,30:8", the form
// DeserializeScoresFromString reads.
std::string Opponent_ZVM_Leaderboard_Ghost::SerializeScoresToString() const {
  std::string text;
  for (const auto& [minute, score] : scoresAtTimes) {
    if (!text.empty()) text += ",";
    text += std::to_string(minute) + ":" + std::to_string(score);
  }
  return text;
}

// Replaces the scores held so far. A malformed pair is dropped without losing the others:
// "10:5,x:3,30:8" yields the scores for minutes 10 and 30.
void Opponent_ZVM_Leaderboard_Ghost::DeserializeScoresFromString(const std::string& argText) {
  scoresAtTimes.clear();
  if (argText.empty()) return;
  for (const std::string& pair : Split(argText, ',')) {
    const std::vector<std::string> pieces = Split(pair, ':');
    if (pieces.size() != 2) continue;
    const std::optional<int32_t> minute = ParseInt32(pieces[0]);
    const std::optional<int32_t> score = ParseInt32(pieces[1]);
    // The text has the minute first, but AddScoreAtTime takes the score first.
    if (minute && score) AddScoreAtTime(*score, *minute);
  }
}

int32_t Opponent_ZVM_Leaderboard_Ghost::GetStartTime() const {
  return scoresAtTimes.empty() ? 0 : scoresAtTimes.begin()->first;
}

// A score holds from its minute until the next recorded one. With 10:5 and 30:8, minute 9 gives 0,
// minute 29 gives 5 and minute 30 gives 8.
int32_t Opponent_ZVM_Leaderboard_Ghost::GetScoreAtTime(int32_t argMinute) const {
  auto after = scoresAtTimes.upper_bound(argMinute);
  if (after == scoresAtTimes.begin()) return 0;
  return std::prev(after)->second;
}

// --- Manager ---

Manager_ZVM_Leaderboard_Ghost_Opponent::Manager_ZVM_Leaderboard_Ghost_Opponent(
    std::shared_ptr<Definitions_ZVM_Leaderboard_Ghost_Opponent> argDefinitions)
    : definitions_(std::move(argDefinitions)) {
  // Without definitions hasTable_ is not set, which makes picking do nothing and limits saving and
  // loading to the day and minute.
  if (!definitions_) {
    KVX::KVXLogger::LogError(NO_DEFINITIONS_ERROR);
    return;
  }
  hasTable_ = true;
}

// The pointer refers into currentGhostOpponents_, so it must not be kept across a pick, load or
// reset.
const Opponent_ZVM_Leaderboard_Ghost* Manager_ZVM_Leaderboard_Ghost_Opponent::FindGhostOpponent(
    const std::string& argId) const {
  for (const Opponent_ZVM_Leaderboard_Ghost& ghost : currentGhostOpponents_) {
    if (ghost.id == argId) return &ghost;
  }
  return nullptr;
}

void Manager_ZVM_Leaderboard_Ghost_Opponent::PickCurrentGhostOpponents(
    int32_t argMinutesSinceMidnight, int32_t argBatchSize) {
  if (!hasTable_) return;
  currentGhostOpponents_.clear();
  const std::vector<Data_ZVM_Ghost_Opponent_Serialized> batch =
      definitions_->GetGhostRandomBatch(GHOST_OPPONENT_BATCH_SIZE);

  // The batch's first recordings by their start's distance from the minute; a distance taken
  // already moves to the next free one, so earlier recordings win ties.
  const size_t take =
      std::min(batch.size(),
               static_cast<size_t>(
                   static_cast<int32_t>(percentageOpponentsCloserToStartTime * argBatchSize) + 50));
  // The map's key order seats the closest starts first. Distances 5, 5 and 6, in batch order,
  // become keys 5, 6 and 7, so no recording is lost to an equal key.
  std::map<int32_t, std::string> byDistance;
  for (size_t i = 0; i < take; ++i) {
    int32_t distance = std::abs(batch[i].opponentStartTime - argMinutesSinceMidnight);
    while (byDistance.contains(distance)) ++distance;
    byDistance.emplace(distance, batch[i].opponentString);
  }

  auto* inventory = ZVM::Progression::Inventory::Manager_ZVM_Inventory::instance().Get();
  const int32_t numAvatars = inventory != nullptr ? inventory->GetNumAvatars() : 0;
  const int32_t numFrames = inventory != nullptr ? inventory->GetNumFrames() : 0;
  const auto avatarAt = [inventory](int32_t i) {
    return inventory != nullptr ? inventory->GetAvatarIdAtIndex(i) : 0;
  };
  const auto frameAt = [inventory](int32_t i) {
    return inventory != nullptr ? inventory->GetFrameIdAtIndex(i) : 0;
  };
  // The first lockable frame in inventory order becomes the special one; -1 means there is none.
  // The remaining frames that are not lockable form the pool for ordinary opponents.
  int32_t specialFrame = -1;
  std::vector<int32_t> plainFrames;
  for (int32_t i = 0; i < numFrames; ++i) {
    const int32_t frame = frameAt(i);
    if (!IsFrameLockable(frame)) {
      plainFrames.push_back(frame);
    } else if (specialFrame == -1) {
      specialFrame = frame;
    }
  }
  bool reportedNoPlainFrame = false;

  for (const auto& [distance, text] : byDistance) {
    if (static_cast<int32_t>(currentGhostOpponents_.size()) >= TOTAL_OPPONENTS) break;
    Opponent_ZVM_Leaderboard_Ghost ghost(text);
    if (FindGhostOpponent(ghost.id) != nullptr) continue;  // one recording drawn twice
    const int32_t avatar = avatarAt(eng::Random::Range(0, numAvatars));
    int32_t frame = frameAt(eng::Random::Range(0, numFrames));
    // The special frame replaces the drawn one at SPECIAL_FRAME_CHANCE. Otherwise a lockable draw
    // is swapped for a plain frame, so that lockable frames appear through this roll alone as long
    // as a plain one exists.
    if (specialFrame != -1 && eng::Random::Value() <= SPECIAL_FRAME_CHANCE) {
      frame = specialFrame;
    } else if (IsFrameLockable(frame)) {
      if (!plainFrames.empty()) {
        frame = plainFrames[static_cast<size_t>(
            eng::Random::Range(0, static_cast<int32_t>(plainFrames.size())))];
      } else if (!reportedNoPlainFrame) {
        reportedNoPlainFrame = true;
        KVX::KVXLogger::Log("Every frame is lockable; ghost opponents keep the frame drawn.");
      }
    }
    ghost.SetIds(avatar, frame);
    // The name from the list replaces the one parsed from the recording.
    ghost.UpdateName(definitions_->GetUniqueNameForId(ghost.id));
    currentGhostOpponents_.push_back(std::move(ghost));
  }
  // The minute is kept so that LoadMyData can repeat the pick for the same time of day.
  currentDataMinutesSinceMidnight_ = argMinutesSinceMidnight;
  currentDataDayOfMonth_ = KVX::KVXDateTime::Now().Day();
}

void Manager_ZVM_Leaderboard_Ghost_Opponent::ResetCurrentGhostOpponents() {
  currentGhostOpponents_.clear();
  currentDataMinutesSinceMidnight_ = CURRENT_DATA_MINUTES_SINCE_MIDNIGHT_DEFAULT;
  currentDataDayOfMonth_ = CURRENT_DATA_DAY_OF_MONTH_DEFAULT;
}

// Opponents are saved under keys numbered from 0 without a count; loading finds the end at the
// first entry lacking an id, name or scores.
void Manager_ZVM_Leaderboard_Ghost_Opponent::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  argWriter->SetInt("currentDataDayOfMonth", currentDataDayOfMonth_);
  argWriter->SetInt("currentDataMinutesSinceMidnight", currentDataMinutesSinceMidnight_);
  if (!hasTable_) return;
  for (size_t i = 0; i < currentGhostOpponents_.size(); ++i) {
    const Opponent_ZVM_Leaderboard_Ghost& ghost = currentGhostOpponents_[i];
    const std::string n = std::to_string(i);
    argWriter->SetString("currentGhostOpponentId_" + n, ghost.id);
    argWriter->SetString("currentGhostOpponentName_" + n, ghost.name);
    argWriter->SetInt("currentGhostOpponentAvatarId_" + n, ghost.avatarId);
    argWriter->SetInt("currentGhostOpponentFrameId_" + n, ghost.frameId);
    argWriter->SetString("currentGhostOpponentScores_" + n, ghost.SerializeScoresToString());
  }
}

void Manager_ZVM_Leaderboard_Ghost_Opponent::LoadMyData(KVX::KVXIStorageReader* argReader) {
  currentGhostOpponents_.clear();
  currentDataDayOfMonth_ =
      argReader->GetInt("currentDataDayOfMonth", CURRENT_DATA_DAY_OF_MONTH_DEFAULT);
  currentDataMinutesSinceMidnight_ = argReader->GetInt("currentDataMinutesSinceMidnight",
                                                       CURRENT_DATA_MINUTES_SINCE_MIDNIGHT_DEFAULT);
  if (!hasTable_) return;
  for (int32_t i = 0; i < TOTAL_OPPONENTS; ++i) {
    const std::string n = std::to_string(i);
    const std::string id = argReader->GetString("currentGhostOpponentId_" + n);
    const std::string name = argReader->GetString("currentGhostOpponentName_" + n);
    const int32_t avatar = argReader->GetInt("currentGhostOpponentAvatarId_" + n, 0);
    const int32_t frame = argReader->GetInt("currentGhostOpponentFrameId_" + n, 0);
    const std::string scores = argReader->GetString("currentGhostOpponentScores_" + n);
    if (id.empty() || name.empty() || scores.empty()) break;
    Opponent_ZVM_Leaderboard_Ghost ghost(id, name);
    ghost.SetIds(avatar, frame);
    ghost.DeserializeScoresFromString(scores);
    currentGhostOpponents_.push_back(std::move(ghost));
  }
  // A full set is taken as saved. A shorter one is replaced entirely by a new pick for the saved
  // minute, which also stamps today's day of the month. If the minute is still the default, no
  // pick is made and the opponents read so far stay.
  if (static_cast<int32_t>(currentGhostOpponents_.size()) == TOTAL_OPPONENTS) return;
  if (currentDataMinutesSinceMidnight_ != CURRENT_DATA_MINUTES_SINCE_MIDNIGHT_DEFAULT) {
    PickCurrentGhostOpponents(currentDataMinutesSinceMidnight_, GHOST_OPPONENT_BATCH_SIZE);
  }
}

}  // namespace ZVM::LeaderboardCollectionStreakEvent
