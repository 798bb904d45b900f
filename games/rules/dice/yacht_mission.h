// The mission progress of one five-dice match: counts of the quest attainments the server
// asked to track (full house scored, four of a kind rolled, upper bonus reached). Kinds that
// are not tracked are never counted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "games/rules/dice/yacht_records.h"

namespace Corvel::GameLogic::Yacht {

class YachtMission {
 public:
  // Every kind of the list (may be absent) is tracked from 0.
  explicit YachtMission(const rt::NList<Corvel::Shared::QUEST_GAME_ATTAIN>& missionList);

  // Tracks each kind not tracked yet, from 0.
  void SetMissionList(const rt::NList<Corvel::Shared::QUEST_GAME_ATTAIN>& missionList);
  void SetMissionAttr(Corvel::Shared::QUEST_GAME_ATTAIN kind);
  // Adds saved counts onto the tracked kinds; the others are dropped.
  void SetMissionAttrs(const std::optional<MissionCounts>& counts);
  // Adds to a tracked kind (logged); nothing for another kind.
  void Add(Corvel::Shared::QUEST_GAME_ATTAIN kind, int32_t count);
  // A copy of the counts, each logged.
  MissionCounts GetMissionAttrs() const;

  // A positive score saved into a slot counts "PENTROLL_" + the slot type name in upper case,
  // when that names a kind.
  void OnScoreToSave(int32_t score, std::string_view slotTypeName);
  // Four or more dice newly showing the face value count "PENTROLL_FOUR_SAME_" + the value.
  void OnFourSameDice(int32_t faceValue);
  void OnGameBonus();
  void OnGameOver(int64_t) {}
  void OnGameWin(int64_t) {}

 private:
  void AddByName(const std::string& name, int32_t count);

  MissionCounts _missionAttrs;
};

}  // namespace Corvel::GameLogic::Yacht
