/*
 * Turns the list of requested attainments into counters and pattern checks, raises the counters
 * from play events, and hands them back as the game's result. The constructor fills the pattern
 * table and then gives each listed type a counter at zero, plus one parsed check per cell group
 * where the table has a text for it. From then on every count goes through Add, which drops types
 * that have no counter. The board is read only in OnEndGame, which GetMissionAttrs runs before it
 * copies the counters.
 */
#include "games/rules/rozed/rozed_mission.h"

#include <string_view>

#include "engine/core/log.h"
#include "games/rules/rozed/rozed_game.h"

namespace Corvel::GameLogic::Rozed {
namespace {

// Keeps empty parts: "a,,b" gives three parts and an empty text gives one empty part, so the
// result has at least one element and callers test the parts themselves.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    parts.emplace_back(
        text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// Accepts an optional sign followed by digits only, with no spaces. On failure it returns false
// and leaves value as it was.
bool ParseInt(std::string_view text, int32_t& value) {
  if (text.empty()) return false;
  std::size_t i = 0;
  bool negative = false;
  if (text[0] == '-' || text[0] == '+') {
    negative = text[0] == '-';
    i = 1;
  }
  if (i == text.size()) return false;
  int64_t result = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    result = result * 10 + (text[i] - '0');
    // Checked after each digit, so a long text cannot overflow the 64-bit result. The bound is one
    // above the largest int32_t to let "-2147483648" through; the same digits without the minus
    // are refused after the loop.
    if (result > 2147483648LL) return false;
  }
  if (negative) result = -result;
  if (result > 2147483647LL || result < -2147483648LL) return false;
  value = static_cast<int32_t>(result);
  return true;
}

}  // namespace

// Binds references to the game's board and variables, so both must exist before this object is
// built and must outlive it. The pattern table has to be filled before the list is read, because
// SetMissionList looks each type up in it.
RozedMission::RozedMission(RozedGame& game, const rt::NList<Attain>& missionList)
    : _rozedBoard(*game.RozedBoard), _variables(*game.GameVariables) {
  InitPatternMissionData();
  SetMissionList(missionList);
}

void RozedMission::InitPatternMissionData() {
  _patternMissionDataList.Clear();
  // Each text is a PatternCheckType name, then one or more groups of cell indexes, split by ';'.
  // Cells are numbered down the columns, five to a column: 0 to 4 are the first column, and
  // 0,5,10,15,20 the top row. PATTERN_N leaves out 12, the centre, which is marked without a daub
  // and would otherwise add one to the count on every card.
  const std::pair<Attain, const char*> patterns[] = {
      {Attain::PATTERN_B, "MarkCount;0,1,2,3,4"},
      {Attain::PATTERN_I, "MarkCount;5,6,7,8,9"},
      {Attain::PATTERN_N, "MarkCount;10,11,13,14"},
      {Attain::PATTERN_G, "MarkCount;15,16,17,18,19"},
      {Attain::PATTERN_O, "MarkCount;20,21,22,23,24"},
      {Attain::PATTERN_1CORNER, "MarkCount;0,4,20,24"},
      {Attain::PATTERN_1DIAGONAL_LINE, "AllMark;0,6,12,18,24;4,8,12,16,20"},
      {Attain::PATTERN_4CORNER, "AllMark;0,4,20,24"},
      {Attain::PATTERN_BLACKOUT,
       "AllMark;0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24"},
      {Attain::PATTERN_BOW_TIE, "AllMark;0,1,2,3,4,6,8,12,16,18,20,21,22,23,24"},
      {Attain::PATTERN_C, "AllMark;0,1,2,3,4,5,9,10,14,15,19,20,24"},
      {Attain::PATTERN_CHESS_BOARD, "AllMark;0,2,4,6,8,10,12,14,16,18,20,22,24"},
      {Attain::PATTERN_CROSS, "AllMark;1,6,10,11,12,13,14,16,21"},
      {Attain::PATTERN_SET16, "AllMark;0,1,2,3,5,6,7,8,10,11,12,13,15,16,17,18,19"},
      {Attain::PATTERN_TICTACTOE, "AllMark;1,3,5,6,7,8,9,11,13,15,16,17,18,19,21,23"},
      {Attain::PATTERN_CUPIDS_ARROW, "AllMark;0,1,2,3,4,5,6,10,12,15,18,20,24"},
      {Attain::PATTERN_FRAMED_X, "AllMark;0,1,2,3,4,5,6,8,9,10,12,14,15,16,18,19,20,21,22,23,24"},
      {Attain::PATTERN_GIN, "AllMark;5,6,7,8,9,10,11,12,13,14,15,16,17,18,19"},
      {Attain::PATTERN_H, "AllMark;0,1,2,3,4,7,12,17,20,21,22,23,24"},
      {Attain::PATTERN_HOURGLASS, "AllMark;0,4,5,6,8,9,10,12,14,15,16,18,19,20,24"},
      {Attain::PATTERN_INNER_SQUARE, "AllMark;6,7,8,11,12,13,16,17,18"},
      {Attain::PATTERN_OUTSIDE_SQUARE, "AllMark;0,1,2,3,4,5,9,10,14,15,19,20,21,22,23,24"},
      {Attain::PATTERN_PICNIC_TABLE, "AllMark;0,4,5,6,8,10,12,15,16,18,20,24"},
      {Attain::PATTERN_TWISTED_7, "AllMark;0,4,5,8,10,12,15,16,20"},
      {Attain::PATTERN_TWISTED_POSTAL, "AllMark;15,16,20,21"},
      {Attain::PATTERN_TWISTED_T, "AllMark;0,5,10,11,12,13,14,15,20"},
      {Attain::PATTERN_W, "AllMark;0,1,2,3,4,8,12,18,20,21,22,23,24"},
      {Attain::PATTERN_X, "AllMark;0,4,6,8,12,16,18,20,24"},
      {Attain::PATTERN_Z, "AllMark;0,4,5,8,9,10,12,14,15,16,19,20,24"},
  };
  for (const auto& [type, pattern] : patterns) _patternMissionDataList.Add(type, pattern);
}

void RozedMission::SetMissionList(const rt::NList<Attain>& missionList) {
  if (missionList.IsNull()) return;
  for (Attain type : missionList) {
    // Every listed type gets a counter, pattern or not, so a type that never happens is still
    // reported, with 0.
    SetMissionAttr(type);
    SetPatternMissionInfo(type);
  }
}

void RozedMission::SetMissionAttr(Attain type) {
  if (!_missionAttrs.ContainsKey(type)) _missionAttrs.Add(type, 0);
}

std::string RozedMission::GetPatternMissionData(Attain type) const {
  if (_patternMissionDataList.Count() == 0) {
    eng::Log::Info("[RozedMission] PatternDataList is Empty");
    return {};
  }
  const std::string* pattern = _patternMissionDataList.Find(type);
  if (pattern == nullptr) {
    eng::Log::Info("[RozedMission] Failed To Get PatternData : " + rt::ToString(type));
    return {};
  }
  return *pattern;
}

void RozedMission::SetPatternMissionInfo(Attain type) {
  const std::string pattern = GetPatternMissionData(type);
  // Types counted from play events have no pattern text and end here with just their counter.
  if (pattern.empty()) return;
  const std::vector<std::string> parts = Split(pattern, ';');
  if (parts.size() < 2) return;
  PatternCheckType checkType = PatternCheckType::None;
  // The first part must match an enumerator's name, so renaming MarkCount or AllMark means
  // changing the table texts too.
  if (!rt::TryParse(parts[0], checkType)) return;
  // Every group becomes a check of its own. PATTERN_1DIAGONAL_LINE splits into "AllMark" and two
  // groups, so it yields two entries of the same type and can count 0, 1 or 2.
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (parts[i].empty()) continue;
    const std::vector<std::string> texts = Split(parts[i], ',');
    if (!texts.empty()) AddPatternMissionInfo(type, checkType, texts);
  }
}

void RozedMission::AddPatternMissionInfo(Attain type, PatternCheckType checkType,
                                         const std::vector<std::string>& texts) {
  RozedPatternMissionInfo info;
  info.Type = type;
  info.PatternCheckType = checkType;
  for (const std::string& text : texts) {
    int32_t index = 0;
    if (ParseInt(text, index)) info.RequireIndicies.push_back(index);
  }
  _patternMissionInfoList.push_back(std::move(info));
}

void RozedMission::Add(Attain type, int32_t count) {
  int32_t* value = _missionAttrs.Find(type);
  // The filter for unlisted types: callers report every event and need not know which attributes
  // were asked for.
  if (value == nullptr) return;
  *value += count;
  eng::Log::Info("[RozedMission] AttrId : " + rt::ToString(type) +
                 ", Count : " + std::to_string(*value));
}

void RozedMission::OnMark(int32_t score) {
  // The higher grade is tested first, since a score that reaches it also passes the lower one. A
  // mark therefore counts under one grade and once more under SUPER_FAST_OR_BETTER; a score below
  // both leaves before that.
  if (score >= _variables.GradeAmazing()) {
    Add(Attain::PERFECT_SPEED, 1);
  } else if (score >= _variables.GradeGreat()) {
    Add(Attain::SUPER_FAST, 1);
  } else {
    return;
  }
  Add(Attain::SUPER_FAST_OR_BETTER, 1);
}

void RozedMission::OnUseItem(ItemType type) {
  if (type != ItemType::None) Add(Attain::USED_ITEM_COUNT, 1);
}

void RozedMission::OnEndGame() {
  for (const auto& info : _patternMissionInfoList) {
    // MarkCount adds the number of marked cells, so three marked corners give PATTERN_1CORNER 3.
    // AllMark adds 1 for a complete group and nothing for a partial one.
    if (info.PatternCheckType == PatternCheckType::MarkCount) {
      int32_t marked = 0;
      for (int32_t index : info.RequireIndicies) marked += _rozedBoard.IsMarkByIndex(index) ? 1 : 0;
      if (marked > 0) Add(info.Type, marked);
    } else if (info.PatternCheckType == PatternCheckType::AllMark) {
      bool all = true;
      for (int32_t index : info.RequireIndicies) all = all && _rozedBoard.IsMarkByIndex(index);
      if (all) Add(info.Type, 1);
    }
  }
}

RozedMission::MissionAttrs RozedMission::GetMissionAttrs() {
  // Must come before the copy, or the pattern types would be returned without their end-of-game
  // counts.
  OnEndGame();
  MissionAttrs attrs;
  for (const auto& [type, count] : _missionAttrs) {
    eng::Log::Info("[RozedMission] MissionAttr " + rt::ToString(type) + " : " +
                   std::to_string(count));
    attrs.Add(type, count);
  }
  return attrs;
}

}  // namespace Corvel::GameLogic::Rozed
