// What the match driver asks of the hint engine, which it owns once that exists. While the
// slot is empty the driver goes on without hints (situational texts go to the UI manager's
// banner).
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/storage/kvx_storage_interfaces.h"
#include "games/dice/model/rules_roll_mere_game.h"

namespace Rollmere {

class Base_Roll_Mere_Bot;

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

struct Ports_Roll_Mere_Match {
  IHints_Roll_Mere_Match* hints = nullptr;
};

}  // namespace Rollmere
