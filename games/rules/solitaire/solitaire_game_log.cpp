/*
 * Applies recorded player actions to the engine, which holds the move rules, and codes logs as
 * bytes. Moves and stock turns mark the game dirty here, while undo and exit leave everything to
 * the engine call.
 */
#include "games/rules/solitaire/solitaire_game_log.h"

#include "engine/net/message_pack_resolver.h"
#include "engine/net/message_pack_serializer.h"
#include "games/rules/solitaire/solitaire_game.h"

namespace Corvel::GameLogic::Solitaire {

void DropCard::Action(SolitaireGame& game) {
  // A log that lacks one of its three parts does nothing and raises no Failed_Input.
  if (!From || !To || !Card) return;
  if (game.MoveCard(game.SolitaireBoard, *From, *To, *Card, false)) game.SetDirty();
}

void Stock_Touched::Action(SolitaireGame& game) {
  game.TurnStock();
  game.SetDirty();
}

void Card_Touched::Action(SolitaireGame& game) {
  // The foundation is tried first and a success there skips the tableaus, so one tap makes at most
  // one move.
  if (Card && (game.TryMoveCardToFoundation(*Card) || game.TryMoveCardToTableaus(Card.get()))) {
    game.SetDirty();
    return;
  }
  auto failed = std::make_shared<Failed_Input>();
  if (Card) failed->Card = *Card;
  game.OnEvent(std::move(failed));
}

void Undo_Touched::Action(SolitaireGame& game) {
  game.UnDo();
}

void ExitGame::Action(SolitaireGame& game) {
  if (IsSkip) {
    game.SkipGame();
  } else {
    game.ExitGame();
  }
}

// Serializing through the base pointer selects the union format: a DropCard goes out as [0,
// record].
std::vector<uint8_t> EncodeGameLog(const std::shared_ptr<Base_Game_Log>& log) {
  return eng::MessagePackSerializer::Serialize(log, eng::MessagePackSerializerOptions::Default());
}

std::shared_ptr<Base_Game_Log> DecodeGameLog(std::span<const uint8_t> bytes) {
  return eng::MessagePackSerializer::Deserialize<std::shared_ptr<Base_Game_Log>>(
      bytes, eng::MessagePackSerializerOptions::Default());
}

}  // namespace Corvel::GameLogic::Solitaire
