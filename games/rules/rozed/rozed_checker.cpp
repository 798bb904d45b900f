/*
 * Turns the daub marks on the card into claimed bingos. The constructor lists the 13 patterns
 * once, and a claim is never taken back afterwards. TryRozed makes the claims and reports them to
 * statistics, missions and the event queue, while CanRozed and IsFullHouse only read them. The
 * game and the board are held by reference and must outlive the checker.
 */
#include "games/rules/rozed/rozed_checker.h"

#include "games/rules/rozed/rozed_events.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/rules/rozed/rozed_ports.h"

namespace Corvel::GameLogic::Rozed {

namespace {
// The letters of the word a game's bingos spell, "b" to "o".
constexpr int32_t kRozedLetters = 5;
}  // namespace

RozedChecker::RozedChecker(RozedGame& game, RozedBoard& board)
    : _rozedGame(game), _rozedBoard(board) {
  // Keyed by the bingos beyond the first in one call: two at once find key 1 and 100 points, all
  // 13 find key 12 and 7800.
  const int32_t bonus[] = {100, 300, 600, 1000, 1500, 2000, 2800, 3600, 4500, 5500, 6600, 7800};
  for (int32_t i = 0; i < 12; ++i) _multibingoScoreMap[i + 1] = bonus[i];
  for (int32_t column = 0; column < 5; ++column) {
    std::vector<int32_t> cells;
    for (int32_t row = 0; row < 5; ++row) cells.push_back(column * 5 + row);
    AddPattern(cells);
  }
  for (int32_t row = 0; row < 5; ++row) {
    std::vector<int32_t> cells;
    for (int32_t column = 0; column < 5; ++column) cells.push_back(column * 5 + row);
    AddPattern(cells);
  }
  AddPattern({0, 6, 12, 18, 24});
  AddPattern({20, 16, 12, 8, 4});
  // Four corners plus the centre: cell 12 must be daubed like the others but stays out of the win
  // animation.
  AddPattern({0, 4, 12, 20, 24}, {12});
}

void RozedChecker::AddPattern(std::vector<int32_t> require, std::vector<int32_t> except) {
  _rozedPatterns.push_back(RozedPattern{false, std::move(require), std::move(except)});
}

bool RozedChecker::IsComplete(const RozedPattern& pattern) const {
  for (int32_t index : pattern.RequireIndicies) {
    if (!_rozedBoard.IsMarkByIndex(index)) return false;
  }
  return true;
}

bool RozedChecker::CanRozed() const {
  for (const auto& pattern : _rozedPatterns) {
    if (!pattern.IsMade && IsComplete(pattern)) return true;
  }
  return false;
}

// Claims every complete pattern in one call. The score is read before the first claim, so the
// single Score_On_Change at the end spans the whole call; it is raised even when k is 0.
void RozedChecker::TryRozed() {
  RozedStatistics& statistics = *_rozedGame.RozedStatistics;
  const int32_t pre = statistics.Score;
  int32_t made = 0;
  for (const auto& pattern : _rozedPatterns) made += pattern.IsMade ? 1 : 0;
  int32_t k = 0;
  for (auto& pattern : _rozedPatterns) {
    if (pattern.IsMade || !IsComplete(pattern)) continue;
    pattern.IsMade = true;
    // The game's n-th bingo reaches the n-th letter of the word, while there is one.
    if (++made <= kRozedLetters) RozedRulesPorts::LetterReached(made);
    statistics.OnRozed();
    auto event = std::make_shared<OnRozed>();
    event->Indicies = pattern.RequireIndicies;
    event->AnimExceptIndicies = pattern.ExceptIndicies;
    _rozedGame.RaiseEvent(std::move(event));
    ++k;
  }
  if (k > 0) {
    MultiRozed(k);
    auto notice = std::make_shared<OnNotice>();
    notice->Notice = OnNotice::Type::Rozed;
    _rozedGame.RaiseEvent(std::move(notice));
    statistics.Add(ResultAttrID::Bingos, k);
    _rozedGame.RozedMission->OnRozed(k);
  }
  if (!_isProceedFullHouse && IsFullHouse()) {
    _isProceedFullHouse = true;
    statistics.House_On_Full();
    _rozedGame.RozedMission->OnFullhouse();
    _rozedGame.RaiseEvent(std::make_shared<House_On_Full>());
  }
  auto change = std::make_shared<Score_On_Change>();
  change->Value = k;
  change->ChangeType = Score_On_Change::Type::Rozed;
  change->Pre = pre;
  change->Curr = statistics.Score;
  _rozedGame.RaiseEvent(std::move(change));
}

void RozedChecker::MultiRozed(int32_t k) {
  // A single bingo looks up key 0, which is not in the map, and so earns no bonus.
  const auto found = _multibingoScoreMap.find(k - 1);
  if (found == _multibingoScoreMap.end()) return;
  _rozedGame.RozedStatistics->OnMultiRozed(k - 1, found->second);
  _rozedGame.RozedMission->OnMultiRozed(k - 1);
}

// Looks at claims, not daubs: a fully daubed card is no full house until its last pattern has been
// called.
bool RozedChecker::IsFullHouse() const {
  for (const auto& pattern : _rozedPatterns) {
    if (!pattern.IsMade) return false;
  }
  return true;
}

}  // namespace Corvel::GameLogic::Rozed
