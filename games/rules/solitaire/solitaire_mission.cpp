/*
 * Keeps a count for each tracked mission kind and fills the counts from the engine's board and
 * counters when a game ends. SetMissionAttr decides which kinds exist, and later changes go
 * through Add, which ignores the rest. The kinds must therefore be listed before saved counts are
 * restored or results are added.
 */
#include "games/rules/solitaire/solitaire_mission.h"

#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/runtime/named_enum.h"
#include "games/rules/solitaire/solitaire_game.h"

namespace Corvel::GameLogic::Solitaire {

using Corvel::Shared::QUEST_GAME_ATTAIN;

SolitarieMission::SolitarieMission(const SolitaireGame& game, const rt::NList<Kind>& missionList)
    : _game(game) {
  SetMissionList(missionList);
}

void SolitarieMission::SetMissionList(const rt::NList<Kind>& missionList) {
  for (Kind kind : missionList) SetMissionAttr(kind);
}

void SolitarieMission::SetMissionAttr(Kind kind) {
  // The check keeps the running count when a kind is listed twice.
  if (!_missionAttrs.ContainsKey(kind)) _missionAttrs.Add(kind, 0);
}

void SolitarieMission::Add(Kind kind, int32_t amount) {
  int32_t* tracked = _missionAttrs.Find(kind);
  if (tracked == nullptr) return;
  // Summed in 64 bits so the clamp sees the true value: 2147483647 + 1 gives 2147483648 and is
  // stored as 2147483647.
  const int64_t sum = static_cast<int64_t>(*tracked) + amount;
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  *tracked = static_cast<int32_t>(sum > kMax ? kMax : (sum < kMin ? kMin : sum));
  eng::Log::Info("[SolitarieMission] AttrId : " + rt::ToString(kind) +
                 ", Count : " + std::to_string(*tracked));
}

void SolitarieMission::SetMissionAttrs(const std::optional<MissionCounts>& counts) {
  if (!counts) return;
  // Restored counts are added, not assigned, so a second call with the same counts adds them
  // again.
  for (const auto& [kind, count] : *counts) Add(kind, count);
}

MissionCounts SolitarieMission::GetMissionAttrs() const {
  MissionCounts copy;
  for (const auto& [kind, count] : _missionAttrs) {
    eng::Log::Info("[SolitarieMission] MissionAttr " + rt::ToString(kind) + " : " +
                   std::to_string(count));
    copy.Add(kind, count);
  }
  return copy;
}

void SolitarieMission::OnGameWin(int32_t gameTimeMs) {
  Add(QUEST_GAME_ATTAIN::DECK_CLEAR, 1);
  // Whole seconds, rounded down: 61999 ms adds 61.
  Add(QUEST_GAME_ATTAIN::DECK_CLEAR_TIME, gameTimeMs / 1000);
  Add(QUEST_GAME_ATTAIN::UNDO_USE_COUNT, _game.GameUseUnDo);
  ProcCardUp();
  ProcReload();
}

void SolitarieMission::OnGameOver() {
  ProcCardUp();
  ProcReload();
}

void SolitarieMission::ProcCardUp() {
  for (const auto& foundation : _game.SolitaireBoard.Foundations) {
    if (foundation.Empty()) continue;
    // The bottom card names the suit for the whole pile, as codes run 13 to a suit: 27 lies in 26
    // to 38 and counts as clover.
    const int32_t code = foundation.Cards.front().Code();
    const Kind kind = code < 13   ? QUEST_GAME_ATTAIN::HEART_PILE_UP
                      : code < 26 ? QUEST_GAME_ATTAIN::DIAMON_PILE_UP
                      : code < 39 ? QUEST_GAME_ATTAIN::CLOVER_PILE_UP
                                  : QUEST_GAME_ATTAIN::SPADE_PILE_UP;
    Add(kind, foundation.Count());
  }
}

void SolitarieMission::ProcReload() {
  const auto& board = _game.SolitaireBoard;
  // With cards left in the stock or waste, the largest possible count is added instead of the real
  // one; the clamp in Add keeps it from overflowing.
  const bool cardsLeft = !board.Stock.Empty() || !board.Waste.Empty();
  Add(QUEST_GAME_ATTAIN::RELOAD_COUNT,
      cardsLeft ? std::numeric_limits<int32_t>::max() : _game.GameUseReload);
}

}  // namespace Corvel::GameLogic::Solitaire
