/*
 * Keeps the running score and, beside it, a breakdown by kind of scoring. Each scoring event works
 * out its plain points, passes them through the active modifier where one applies, adds the result
 * to Score and records the plain part under its own kind and the extra under DoubleScore.
 * Penalties lower Score but are recorded as positive amounts.
 */
#include "games/rules/rozed/rozed_statistics.h"

#include <algorithm>

#include "games/rules/rozed/rozed_game.h"

namespace Corvel::GameLogic::Rozed {

RozedStatistics::RozedStatistics(RozedGame& game)
    : _rozedGame(game), _variables(*game.GameVariables) {}

void RozedStatistics::Set(ResultAttrID attr, int32_t value) {
  ResultAttrs[attr] = value;
}

void RozedStatistics::Add(ResultAttrID attr, int32_t count) {
  if (int32_t* value = ResultAttrs.Find(attr)) {
    *value += count;
  } else {
    ResultAttrs.Add(attr, count);
  }
}

int32_t RozedStatistics::Get(ResultAttrID attr) const {
  return ResultAttrs.GetValueOrDefault(attr, 0);
}

void RozedStatistics::Add(StatisticsType type, int32_t count, int32_t value) {
  Info_Statistics* info = Statistics.Find(type);
  if (info == nullptr) {
    Statistics.Add(type, Info_Statistics{});
    info = Statistics.Find(type);
  }
  info->Count += count;
  info->Score += value;
}

rt::Dictionary<int32_t, int32_t> RozedStatistics::GetResultAttrs() const {
  rt::Dictionary<int32_t, int32_t> attrs;
  for (const auto& [attr, value] : ResultAttrs) attrs.Add(static_cast<int32_t>(attr), value);
  return attrs;
}

// Holds at most one modifier, which is why the other methods look only at the front. The pointer
// is stored without ownership, so a modifier must be removed before it is destroyed. When false is
// returned, m itself was not stored.
bool RozedStatistics::AddScoreModifier(IScoreModifier* m) {
  if (!_scoreModifiers.empty()) {
    _scoreModifiers.front()->AddModifierDurationMs(m->GetModifierDurationMs());
    return false;
  }
  _scoreModifiers.push_back(m);
  return true;
}

void RozedStatistics::RemoveScoreModifier(const IScoreModifier* m) {
  const auto found = std::find(_scoreModifiers.begin(), _scoreModifiers.end(), m);
  if (found != _scoreModifiers.end()) _scoreModifiers.erase(found);
}

int32_t RozedStatistics::ModScore(int32_t s) const {
  return _scoreModifiers.empty() ? s : _scoreModifiers.front()->Modify(s);
}

// s is the plain score and t the modified one. If 140 became 280, Daubs gets 140 and DoubleScore
// the other 140; equal values record nothing.
void RozedStatistics::AddDoubled(int32_t s, int32_t t) {
  if (t != s) Add(StatisticsType::DoubleScore, 1, t - s);
}

void RozedStatistics::OnMark(int32_t s, bool applyModifier) {
  const int32_t t = applyModifier ? ModScore(s) : s;
  Score += t;
  Add(StatisticsType::Daubs, 1, s);
  AddDoubled(s, t);
}

void RozedStatistics::Deduct(int32_t most) {
  // Takes no more than the score holds, so a positive score stops at zero, and records what was
  // really taken: 30 points against a penalty of 50 lose and record 30.
  const int32_t d = std::min(Score, most);
  Score -= d;
  if (d != 0) Add(StatisticsType::Penalties, 1, d);
}

void RozedStatistics::OnMiss() {
  Deduct(_variables.DecScoreMiss());
}

void RozedStatistics::NoRozed() {
  Deduct(_variables.DecScoreNoRozed());
}

void RozedStatistics::OnRozed() {
  const int32_t s = _variables.IncScoreRozed();
  const int32_t t = ModScore(s);
  Score += t;
  Add(StatisticsType::Bingos, 1, s);
  AddDoubled(s, t);
}

void RozedStatistics::OnMultiRozed(int32_t count, int32_t score) {
  // The multi-bingo points are added as given, without the modifier.
  Score += score;
  Add(StatisticsType::MultiBingos, count, score);
}

void RozedStatistics::House_On_Full() {
  const int32_t s = _variables.IncFullHouse();
  const int32_t t = ModScore(s);
  Score += t;
  Add(StatisticsType::FullHouse, 1, s);
  if (_variables.IsExistTimeBonus()) {
    const auto [seconds, bonus] = GetFullHouseTimeBonus();
    Score += bonus;
    // The bonus also bypasses the modifier, and its Count holds seconds, not occurrences.
    Add(StatisticsType::FullHouseTimeBonus, seconds, bonus);
  }
  AddDoubled(s, t);
}

std::pair<int32_t, int32_t> RozedStatistics::GetFullHouseTimeBonus() const {
  const int32_t remain =
      _rozedGame.LimitTimeMs - _rozedGame.GameTimeMs - _variables.GameTimeEndingMs();
  if (remain < 1) return {0, 0};
  // Seconds are cut to whole ones, but points are worked out from the milliseconds: at 100 points
  // a second, 1499 ms gives 1 second and 149 points. The 64-bit product keeps the multiplication
  // from overflowing.
  return {remain / 1000,
          static_cast<int32_t>(static_cast<int64_t>(remain) * _variables.TimeBonusPerSec() / 1000)};
}

}  // namespace Corvel::GameLogic::Rozed
