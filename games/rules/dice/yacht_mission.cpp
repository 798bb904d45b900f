/*
 * Counts how often each tracked kind was reached. The constructor enters the listed kinds at 0,
 * and later changes go through Add, which skips a kind that was not entered. Slot names and dice
 * values are turned into member names and looked up by AddByName, while the bonus goes to Add
 * directly.
 */
#include "games/rules/dice/yacht_mission.h"

#include <string>

#include "engine/core/log.h"
#include "engine/runtime/named_enum.h"

namespace Corvel::GameLogic::Yacht {
namespace {

using Corvel::Shared::QUEST_GAME_ATTAIN;

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace

YachtMission::YachtMission(const rt::NList<QUEST_GAME_ATTAIN>& missionList) {
  SetMissionList(missionList);
}

void YachtMission::SetMissionList(const rt::NList<QUEST_GAME_ATTAIN>& missionList) {
  for (QUEST_GAME_ATTAIN kind : missionList) SetMissionAttr(kind);
}

void YachtMission::SetMissionAttr(QUEST_GAME_ATTAIN kind) {
  // A kind listed twice keeps its one entry, and a count already there is not reset.
  if (!_missionAttrs.ContainsKey(kind)) _missionAttrs.Add(kind, 0);
}

void YachtMission::SetMissionAttrs(const std::optional<MissionCounts>& counts) {
  if (!counts) return;
  // Adds to the present counts rather than replacing them, so a saved 2 applied twice would give
  // 4.
  for (const auto& [kind, count] : *counts) Add(kind, count);
}

void YachtMission::Add(QUEST_GAME_ATTAIN kind, int32_t count) {
  int32_t* tracked = _missionAttrs.Find(kind);
  if (tracked == nullptr) return;
  *tracked += count;
  eng::Log::Info("[YachtMission] AttrId : " + rt::ToString(kind) +
                 ", Count : " + std::to_string(*tracked));
}

MissionCounts YachtMission::GetMissionAttrs() const {
  MissionCounts copy;
  for (const auto& [kind, count] : _missionAttrs) {
    eng::Log::Info("[YachtMission] MissionAttr " + rt::ToString(kind) + " : " +
                   std::to_string(count));
    copy.Add(kind, count);
  }
  return copy;
}

void YachtMission::AddByName(const std::string& name, int32_t count) {
  // An exact member name only: the enumeration's parser would also take numbers and lists.
  const auto names = rt::GetNames<QUEST_GAME_ATTAIN>();
  const auto values = rt::GetValues<QUEST_GAME_ATTAIN>();
  for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
    if (names[i] == name) {
      Add(values[i], count);
      return;
    }
  }
}

void YachtMission::OnScoreToSave(int32_t score, std::string_view slotTypeName) {
  if (score <= 0) return;
  // FullHouse becomes PENTROLL_FULLHOUSE and gains 1, however high the score; a name with no
  // member changes nothing.
  AddByName("PENTROLL_" + Upper(slotTypeName), 1);
}

void YachtMission::OnFourSameDice(int32_t faceValue) {
  // A value of 6 gives PENTROLL_FOUR_SAME_6, which counts if that kind is tracked.
  AddByName(Upper("PENTROLL_FOUR_SAME_" + std::to_string(faceValue)), 1);
}

void YachtMission::OnGameBonus() {
  Add(QUEST_GAME_ATTAIN::PENTROLL_BONUS, 1);
}

}  // namespace Corvel::GameLogic::Yacht
