// The mission attributes a Rozed game reports: counted during play (fast daubs, bingos, items)
// and, at the end, checked on the final card (pattern missions). Only the listed ones count.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/dictionary.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/nullable.h"
#include "games/rules/rozed/rozed_define.h"
#include "net/protocol/game_room_records.h"

namespace Corvel::GameLogic {
class RozedGame;
}

namespace Corvel::GameLogic::Rozed {

class RozedBoard;

RT_ENUM(PatternCheckType, int32_t, (None, 0)(MarkCount, 1)(AllMark, 2))

struct RozedPatternMissionInfo {
  Corvel::Shared::QUEST_GAME_ATTAIN Type = Corvel::Shared::QUEST_GAME_ATTAIN::_NONE;
  Rozed::PatternCheckType PatternCheckType = Rozed::PatternCheckType::None;
  std::vector<int32_t> RequireIndicies;
};

class RozedMission {
 public:
  using Attain = Corvel::Shared::QUEST_GAME_ATTAIN;
  using MissionAttrs = rt::Dictionary<Attain, int32_t>;

  RozedMission(RozedGame& game, const rt::NList<Attain>& missionList);

  void InitPatternMissionData();
  void SetMissionList(const rt::NList<Attain>& missionList);
  void SetMissionAttr(Attain type);
  void SetPatternMissionInfo(Attain type);
  // Empty (and a log line) for a type without a pattern.
  std::string GetPatternMissionData(Attain type) const;
  void AddPatternMissionInfo(Attain type, PatternCheckType checkType,
                             const std::vector<std::string>& texts);
  void Add(Attain type, int32_t count);
  void OnMark(int32_t score);
  void OnUseItem(ItemType type);
  void OnRozed(int32_t count) { Add(Attain::ROZED, count); }
  void OnMultiRozed(int32_t count) { Add(Attain::MULTI_ROZED, count); }
  void OnFullhouse() { Add(Attain::FULL_HOUSE, 1); }
  void OnEndGame();
  // Runs the pattern checks (again on every call) and copies the counts.
  MissionAttrs GetMissionAttrs();

 private:
  RozedBoard& _rozedBoard;
  const IGameVariables& _variables;
  MissionAttrs _missionAttrs;
  std::vector<RozedPatternMissionInfo> _patternMissionInfoList;
  rt::Dictionary<Attain, std::string> _patternMissionDataList;
};

}  // namespace Corvel::GameLogic::Rozed
