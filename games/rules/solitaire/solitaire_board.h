// The Solitaire cards, piles and board: a card is one code (13 x suit + rank), a pile knows its
// place on the board, and the board holds four foundations, seven tableaus, a stock and a
// waste. Everything is plain data, copied deeply and written as MessagePack arrays; cards are
// matched by code and piles by content, never by identity.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/named_enum.h"

namespace Corvel::GameLogic::Solitaire {

RT_ENUM(CardType, int32_t,
        (HA, 0)(H2, 1)(H3, 2)(H4, 3)(H5, 4)(H6, 5)(H7, 6)(H8, 7)(H9, 8)(H10, 9)(HJ, 10)(HQ, 11)(
            HK, 12)(DA, 13)(D2, 14)(D3, 15)(D4, 16)(D5, 17)(D6, 18)(D7, 19)(D8, 20)(D9, 21)(
            D10, 22)(DJ, 23)(DQ, 24)(DK, 25)(CA, 26)(C2, 27)(C3, 28)(C4, 29)(C5, 30)(C6, 31)(
            C7, 32)(C8, 33)(C9, 34)(C10, 35)(CJ, 36)(CQ, 37)(CK, 38)(SA, 39)(S2, 40)(S3, 41)(
            S4, 42)(S5, 43)(S6, 44)(S7, 45)(S8, 46)(S9, 47)(S10, 48)(SJ, 49)(SQ, 50)(SK, 51))

RT_ENUM(CardSuit, int32_t, (Hearts, 1)(Diamonds, 2)(Clubs, 3)(Spades, 4))
RT_ENUM(CardColor, int32_t, (Black, 0)(Red, 1))

RT_ENUM(DeckPosition, int32_t,
        (Null, 0)(Stock, 1)(Waste, 2)(Foundation_1, 3)(Foundation_2, 4)(Foundation_3, 5)(
            Foundation_4, 6)(Tableaus_1, 7)(Tableaus_2, 8)(Tableaus_3, 9)(Tableaus_4, 10)(
            Tableaus_5, 11)(Tableaus_6, 12)(Tableaus_7, 13))

inline constexpr int32_t kCardCount = 52;

// The exact name of a code ("HA" .. "SK"); throws rt::ArgumentException for anything else.
CardType ParseCardName(std::string_view name);
std::string CardName(CardType type);

class Card_Playing {
 public:
  CardType CardTypeProperty = CardType::SA;
  bool IsFaceDownProperty = false;
  bool IsPlayableProperty = false;

  CardType Type() const { return CardTypeProperty; }
  int32_t Code() const { return static_cast<int32_t>(CardTypeProperty); }
  bool IsFaceDown() const { return IsFaceDownProperty; }
  bool IsPlayable() const { return IsPlayableProperty; }
  // 0 for an ace, 12 for a king.
  int32_t Value() const { return Code() % 13; }
  CardSuit Suit() const;
  CardColor Colour() const { return Code() < 26 ? CardColor::Red : CardColor::Black; }

  void Set(const Card_Playing& card) { *this = card; }
  // Face down and not playable; an unknown name throws rt::ArgumentException.
  void SetString(std::string_view name);
  std::string ToString() const { return CardName(CardTypeProperty); }

  template <class V>
  static void Describe(V& v) {
    using R = Card_Playing;
    v.Type(rt::RecordType("Corvel.GameLogic.Solitaire.Card_Playing"));
    v.Member(rt::Field("CardTypeProperty", &R::CardTypeProperty).Key(0));
    v.Member(rt::Field("IsFaceDownProperty", &R::IsFaceDownProperty).Key(1));
    v.Member(rt::Field("IsPlayableProperty", &R::IsPlayableProperty).Key(2));
  }
};

class CardDeck {
 public:
  // Index 0 is the bottom card, the last one the top card.
  std::vector<Card_Playing> Cards;
  DeckPosition Position = DeckPosition::Null;

  CardDeck() = default;
  explicit CardDeck(DeckPosition position) : Position(position) {}

  int32_t Count() const { return static_cast<int32_t>(Cards.size()); }
  bool Empty() const { return Cards.empty(); }
  void Clear() { Cards.clear(); }
  void Set(DeckPosition position) { Position = position; }
  // The source's cards (copied) and its position.
  void Set(const CardDeck& deck) { *this = deck; }
  // Removes every card, then one face-down card per ","-separated name; a bad name throws
  // rt::ArgumentException and the cards before it stay.
  void SetString(std::string_view text);
  std::string ToString() const;

  Card_Playing* GetCard(CardType type);
  const Card_Playing* GetCard(CardType type) const;
  Card_Playing* GetCard(int32_t index);
  // The top card, or nullptr for an empty deck.
  const Card_Playing* Top() const { return Cards.empty() ? nullptr : &Cards.back(); }
  Card_Playing* Top() { return Cards.empty() ? nullptr : &Cards.back(); }
  bool Holds(int32_t code) const;
  // The first index holding the code, or -1.
  int32_t IndexOf(int32_t code) const;

  template <class V>
  static void Describe(V& v) {
    using R = CardDeck;
    v.Type(rt::RecordType("Corvel.GameLogic.Solitaire.CardDeck"));
    v.Member(rt::Field("Cards", &R::Cards).Key(0));
    // Written for readers that want it; a read takes the count from the cards.
    v.Member(rt::Property("Count", &R::Count).Key(1));
    v.Member(rt::Field("Position", &R::Position).Key(2));
  }
};

class SolitaireBoard {
 public:
  std::vector<CardDeck> Foundations;
  std::vector<CardDeck> Tableaus;
  CardDeck Stock{DeckPosition::Stock};
  CardDeck Waste{DeckPosition::Waste};

  SolitaireBoard();

  void Clear();
  // A deep copy of the source's piles; a source with fewer than 4 foundations or 7 tableaus
  // throws rt::ArgumentException and leaves this board cleared.
  void Set(const SolitaireBoard& board);
  CardDeck* GetDeck(DeckPosition position);
  DeckPosition GetCardPosition(const Card_Playing& card) const;
  Card_Playing* GetCard(CardType type);
  // Every pile in the order stock, waste, foundations, tableaus.
  std::vector<const CardDeck*> AllDecks() const;

  template <class V>
  static void Describe(V& v) {
    using R = SolitaireBoard;
    v.Type(rt::RecordType("Corvel.GameLogic.Solitaire.SolitaireBoard"));
    v.Member(rt::Field("Foundations", &R::Foundations).Key(0));
    v.Member(rt::Field("Tableaus", &R::Tableaus).Key(1));
    v.Member(rt::Field("Stock", &R::Stock).Key(2));
    v.Member(rt::Field("Waste", &R::Waste).Key(3));
  }
};

class Shuffle_Deck {
 public:
  Shuffle_Deck() = delete;
  using RandomRange = std::function<int32_t(int32_t, int32_t)>;

  // P passes (none for P <= 0); each pass swaps k = r(0, n) with n - 1 while n >= 2.
  static void Shuffle(CardDeck& deck, int32_t passes, const RandomRange& random);
  // A quick test for an opening move on a deck laid out for a pile-by-pile deal.
  static bool CheckBlankDeck(const CardDeck& deck);
};

// The 52 cards in code order, face down and not playable.
CardDeck BuildFullDeck();
// The rank order of a card name: A 1, 2..10, J 11, Q 12, K 13, anything else 0.
int32_t GetCardRankOrder(std::string_view name);
// H 0, D 1, C 2, S 3, anything else 0.
int32_t GetSuitIndex(char c);

std::vector<uint8_t> EncodeBoard(const SolitaireBoard& board);
SolitaireBoard DecodeBoard(std::span<const uint8_t> bytes);
std::vector<uint8_t> EncodeDeck(const CardDeck& deck);
CardDeck DecodeDeck(std::span<const uint8_t> bytes);

}  // namespace Corvel::GameLogic::Solitaire
