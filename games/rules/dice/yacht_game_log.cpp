/*
 * Applies recorded player actions to a match and turns the records into bytes and back. The four
 * dice and score actions get their engine from ReplayEngine, which gives null outside a replay, so
 * they do nothing in play. ExitGame needs no engine here and acts on the game itself.
 */
#include "games/rules/dice/yacht_game_log.h"

#include <algorithm>

#include "engine/net/message_pack_resolver.h"
#include "engine/net/message_pack_serializer.h"
#include "games/rules/dice/yacht_game.h"
#include "games/rules/dice/yacht_ports.h"

namespace Corvel::GameLogic::Yacht {
namespace {

// The dice engine when the game is a replay; nothing in play or while no engine runs.
std::shared_ptr<IYachtDiceEngine> ReplayEngine(const YachtGame& game) {
  if (!game.IsReplay) return nullptr;
  return YachtPorts::DiceEngine();
}

constexpr int32_t kPlayer = 0;

}  // namespace

void DiceRoll::Action(YachtGame& game) {
  const auto engine = ReplayEngine(game);
  if (!engine || !engine->HasPlayerGameModel()) return;
  // The engine is asked before any of the calls below, so a refused roll sends it no move, index
  // or held flags.
  if (!engine->AcceptsReplayedRoll(DiceValues, DiceHelds, rollIndex)) return;
  YachtRollMove move;
  move.moveType = 1;
  // The hand also bounds the flag loop at the end: five dice and three logged flags set dice 0 to
  // 2.
  move.diceToHold = engine->GetPlayerHand();
  move.allowMulligans = true;
  move.mulliganPercentage = mulliganPercentage;
  move.mulliganRolls = mulliganRolls;
  move.customDiceValues = DiceValues;
  engine->ApplyMoveToGameModel(move);
  engine->SetPlayerRollIndex(rollIndex);
  engine->ReplayRoll();
  // A log with fewer held flags than the hand has dice sets those it has.
  const std::size_t dice = std::min(move.diceToHold.size(), DiceHelds.size());
  for (std::size_t i = 0; i < dice; ++i) {
    engine->SetDiceHeld(kPlayer, static_cast<int32_t>(i), DiceHelds[i]);
  }
}

void DiceSelect::Action(YachtGame& game) {
  if (const auto engine = ReplayEngine(game)) engine->ReplayDice(SelectedDice, kPlayer);
}

void ScoreSelected::Action(YachtGame& game) {
  if (const auto engine = ReplayEngine(game)) engine->ReplayScoreSlot(Category);
}

void SureScoreSelected::Action(YachtGame& game) {
  if (const auto engine = ReplayEngine(game)) engine->ReplayScoreSlotSure(SureSelectIndex);
}

void ExitGame::Action(YachtGame& game) {
  if (IsSkip) {
    game.SkipGame();
  } else {
    game.ExitGame();
  }
}

std::vector<uint8_t> EncodeGameLog(const std::shared_ptr<Base_Game_Log>& log) {
  // Serialized through the base pointer, so that the union tag goes in front of the record and
  // DecodeGameLog can pick the class.
  return eng::MessagePackSerializer::Serialize(log, eng::MessagePackSerializerOptions::Default());
}

std::shared_ptr<Base_Game_Log> DecodeGameLog(std::span<const uint8_t> bytes) {
  return eng::MessagePackSerializer::Deserialize<std::shared_ptr<Base_Game_Log>>(
      bytes, eng::MessagePackSerializerOptions::Default());
}

}  // namespace Corvel::GameLogic::Yacht
