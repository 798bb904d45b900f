// The Solitaire log records, one per player action, written as a MessagePack union
// ([tag, record], nil for no log). The piles and card inside a log are snapshots taken when it
// was made; the engine matches them against its live board by content.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/ref.h"
#include "games/rules/common/game_log.h"
#include "games/rules/solitaire/solitaire_board.h"

namespace Corvel::GameLogic {
class SolitaireGame;
}

namespace Corvel::GameLogic::Solitaire {

class DropCard;
class Stock_Touched;
class Card_Touched;
class Undo_Touched;
class ExitGame;

// The family base; the union codec builds it for an unknown tag, and its action does nothing.
class Base_Game_Log : public TimedGameLog<SolitaireGame> {
 public:
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.GameLogic.Solitaire.Base_Game_Log"));
    v.Member(rt::Field<Base_Game_Log, int64_t>("TimeMs", &Base_Game_Log::m_TimeMs).Key(0));
    v.Member(rt::Field<Base_Game_Log, bool>("Proceed", &Base_Game_Log::m_Proceed).Key(1));
    v.Union(rt::Case<DropCard>(0));
    v.Union(rt::Case<Stock_Touched>(1));
    v.Union(rt::Case<Card_Touched>(2));
    v.Union(rt::Case<Undo_Touched>(3));
    v.Union(rt::Case<ExitGame>(4));
  }
};

// A drop of a card (with the cards above it) from one pile onto another.
class DropCard : public Base_Game_Log {
 public:
  rt::Ref<CardDeck> From;
  rt::Ref<CardDeck> To;
  rt::Ref<Card_Playing> Card;

  void Action(SolitaireGame& game) override;

  template <class V>
  static void Describe(V& v) {
    using R = DropCard;
    v.Type(rt::RecordType("Corvel.GameLogic.Solitaire.DropCard").Base<Base_Game_Log>());
    v.Member(rt::Field("From", &R::From).Key(2));
    v.Member(rt::Field("To", &R::To).Key(3));
    v.Member(rt::Field("Card", &R::Card).Key(4));
  }
};

class Stock_Touched : public Base_Game_Log {
 public:
  void Action(SolitaireGame& game) override;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.GameLogic.Solitaire.Stock_Touched").Base<Base_Game_Log>());
  }
};

// A tap on a playable card: to a foundation when it can go there, else to a tableau.
class Card_Touched : public Base_Game_Log {
 public:
  rt::Ref<Card_Playing> Card;

  void Action(SolitaireGame& game) override;

  template <class V>
  static void Describe(V& v) {
    using R = Card_Touched;
    v.Type(rt::RecordType("Corvel.GameLogic.Solitaire.Card_Touched").Base<Base_Game_Log>());
    v.Member(rt::Field("Card", &R::Card).Key(2));
  }
};

class Undo_Touched : public Base_Game_Log {
 public:
  void Action(SolitaireGame& game) override;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.GameLogic.Solitaire.Undo_Touched").Base<Base_Game_Log>());
  }
};

class ExitGame : public Base_Game_Log {
 public:
  // The tutorial was skipped rather than the game left.
  bool IsSkip = false;

  void Action(SolitaireGame& game) override;

  template <class V>
  static void Describe(V& v) {
    using R = ExitGame;
    v.Type(rt::RecordType("Corvel.GameLogic.Solitaire.ExitGame").Base<Base_Game_Log>());
    v.Member(rt::Field("IsSkip", &R::IsSkip).Key(2));
  }
};

std::vector<uint8_t> EncodeGameLog(const std::shared_ptr<Base_Game_Log>& log);
// Empty for nil or an unknown tag; eng::MessagePackException for anything that is not
// [tag, record].
std::shared_ptr<Base_Game_Log> DecodeGameLog(std::span<const uint8_t> bytes);

}  // namespace Corvel::GameLogic::Solitaire
