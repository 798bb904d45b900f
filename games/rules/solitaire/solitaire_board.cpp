/*
 * Converts cards and piles to and from text and MessagePack, finds cards on the board, and
 * prepares decks for a deal. Nearly everything works on the card code: dividing by 13 gives the
 * suit, the remainder gives the rank, and codes below 26 are red. BuildFullDeck supplies the
 * ordered cards, Shuffle permutes a deck in place with the caller's random function, and
 * CheckBlankDeck then judges the order by the places cards would take in a deal. Lookups return
 * pointers into the piles' own vectors, so adding or removing cards can invalidate them.
 */
#include "games/rules/solitaire/solitaire_board.h"

#include <array>
#include <utility>

#include "engine/net/message_pack_resolver.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/runtime/exception.h"

namespace Corvel::GameLogic::Solitaire {
namespace {

// The index is the rank within a suit, used both to build names and to rank them. "10" is the one
// two-character rank, so card names have two or three characters.
constexpr std::array<std::string_view, 13> kRanks{"A", "2", "3",  "4", "5", "6", "7",
                                                  "8", "9", "10", "J", "Q", "K"};
// The order must match code / 13 in CardType; changing it would rename cards and alter
// GetSuitIndex.
constexpr std::string_view kSuits = "HDCS";

}  // namespace

// Code 22 gives suit 22 / 13 = 1, 'D', and rank 22 % 13 = 9, "10", so the name is "D10".
std::string CardName(CardType type) {
  const int32_t code = static_cast<int32_t>(type);
  // A code outside 0 to 51 becomes its decimal number, which ParseCardName does not accept back.
  if (code < 0 || code >= kCardCount) return std::to_string(code);
  std::string name(1, kSuits[static_cast<std::size_t>(code / 13)]);
  name += kRanks[static_cast<std::size_t>(code % 13)];
  return name;
}

// Compares against the generated names, so it accepts exactly what CardName writes for real cards;
// lower case or surrounding spaces fail.
CardType ParseCardName(std::string_view name) {
  // Exact names only: the enumeration's own parser would also take numbers and lists.
  for (int32_t code = 0; code < kCardCount; ++code) {
    const auto type = static_cast<CardType>(code);
    if (CardName(type) == name) return type;
  }
  throw rt::ArgumentException("Requested value '" + std::string(name) + "' was not found.");
}

// CardSuit starts at 1, so this is one more than the index GetSuitIndex gives for the same suit.
CardSuit Card_Playing::Suit() const {
  const int32_t code = Code();
  if (code < 13) return CardSuit::Hearts;
  if (code < 26) return CardSuit::Diamonds;
  if (code < 39) return CardSuit::Clubs;
  return CardSuit::Spades;
}

void Card_Playing::SetString(std::string_view name) {
  // Parsing comes first, so a bad name throws before any field of the card has changed.
  CardTypeProperty = ParseCardName(name);
  IsFaceDownProperty = true;
  IsPlayableProperty = false;
}

void CardDeck::SetString(std::string_view text) {
  Cards.clear();
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // For "HA,D10" the comma at 2 yields "HA" and moves start to 3; the next search finds none, so
    // "D10" is the last piece. An empty piece, as after a trailing comma, is a bad name and
    // throws.
    const std::string_view piece =
        text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
    Card_Playing card;
    card.SetString(piece);
    Cards.push_back(card);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
}

// Writes names only. Face-down and playable states are lost, and SetString sets every card face
// down and not playable.
std::string CardDeck::ToString() const {
  std::string text;
  for (std::size_t i = 0; i < Cards.size(); ++i) {
    if (i > 0) text += ",";
    text += Cards[i].ToString();
  }
  return text;
}

// With duplicates the card nearest the bottom wins.
Card_Playing* CardDeck::GetCard(CardType type) {
  for (auto& card : Cards) {
    if (card.CardTypeProperty == type) return &card;
  }
  return nullptr;
}

const Card_Playing* CardDeck::GetCard(CardType type) const {
  // The cast only reuses the search, which changes nothing, and the result is const again.
  return const_cast<CardDeck*>(this)->GetCard(type);
}

// Takes a place in the pile, not a card code; a place outside the pile gives nullptr.
Card_Playing* CardDeck::GetCard(int32_t index) {
  if (index < 0 || index >= Count()) return nullptr;
  return &Cards[static_cast<std::size_t>(index)];
}

bool CardDeck::Holds(int32_t code) const {
  return IndexOf(code) >= 0;
}

int32_t CardDeck::IndexOf(int32_t code) const {
  for (std::size_t i = 0; i < Cards.size(); ++i) {
    if (Cards[i].Code() == code) return static_cast<int32_t>(i);
  }
  return -1;
}

SolitaireBoard::SolitaireBoard() {
  // The offsets follow DeckPosition: foundations take 3 to 6 and tableaus 7 to 13.
  for (int32_t i = 0; i < 4; ++i) Foundations.emplace_back(static_cast<DeckPosition>(3 + i));
  for (int32_t i = 0; i < 7; ++i) Tableaus.emplace_back(static_cast<DeckPosition>(7 + i));
}

// Only the cards go; the piles and their positions stay, so GetDeck still finds them.
void SolitaireBoard::Clear() {
  for (auto& deck : Foundations) deck.Clear();
  for (auto& deck : Tableaus) deck.Clear();
  Stock.Clear();
  Waste.Clear();
}

void SolitaireBoard::Set(const SolitaireBoard& board) {
  // Without this check, setting a board from itself would clear the source before it was copied.
  if (&board == this) return;
  Clear();
  if (board.Foundations.size() < 4 || board.Tableaus.size() < 7) {
    throw rt::ArgumentException("A board needs 4 foundations and 7 tableaus.");
  }
  // The loops run over this board's piles, so extra piles in the source are ignored. Each pile
  // takes the source's position along with its cards.
  for (std::size_t i = 0; i < Foundations.size(); ++i) Foundations[i].Set(board.Foundations[i]);
  for (std::size_t i = 0; i < Tableaus.size(); ++i) Tableaus[i].Set(board.Tableaus[i]);
  Stock.Set(board.Stock);
  Waste.Set(board.Waste);
}

// Matches the stored Position rather than the index, so a pile whose position was changed is found
// under the new one. Null matches no standard pile and gives nullptr.
CardDeck* SolitaireBoard::GetDeck(DeckPosition position) {
  if (position == DeckPosition::Waste) return &Waste;
  if (position == DeckPosition::Stock) return &Stock;
  for (auto& deck : Foundations) {
    if (deck.Position == position) return &deck;
  }
  for (auto& deck : Tableaus) {
    if (deck.Position == position) return &deck;
  }
  return nullptr;
}

// Compares codes only, so any copy of a card finds its pile whatever its face state. The first
// pile in search order wins.
DeckPosition SolitaireBoard::GetCardPosition(const Card_Playing& card) const {
  if (Stock.Holds(card.Code())) return DeckPosition::Stock;
  if (Waste.Holds(card.Code())) return DeckPosition::Waste;
  for (const auto& deck : Foundations) {
    if (deck.Holds(card.Code())) return deck.Position;
  }
  for (const auto& deck : Tableaus) {
    if (deck.Holds(card.Code())) return deck.Position;
  }
  return DeckPosition::Null;
}

Card_Playing* SolitaireBoard::GetCard(CardType type) {
  if (auto* card = Stock.GetCard(type)) return card;
  if (auto* card = Waste.GetCard(type)) return card;
  for (auto& deck : Foundations) {
    if (auto* card = deck.GetCard(type)) return card;
  }
  for (auto& deck : Tableaus) {
    if (auto* card = deck.GetCard(type)) return card;
  }
  return nullptr;
}

// The pointers refer to this board's piles and must not outlive it.
std::vector<const CardDeck*> SolitaireBoard::AllDecks() const {
  std::vector<const CardDeck*> decks{&Stock, &Waste};
  for (const auto& deck : Foundations) decks.push_back(&deck);
  for (const auto& deck : Tableaus) decks.push_back(&deck);
  return decks;
}

void Shuffle_Deck::Shuffle(CardDeck& deck, int32_t passes, const RandomRange& random) {
  for (int32_t pass = 0; pass < passes; ++pass) {
    int32_t n = deck.Count();
    while (n >= 2) {
      const int32_t k = random(0, n);
      // Lowered before the range check, so n is now the last index still open. With three cards
      // the draws are random(0, 3), swapping with index 2, then random(0, 2), swapping with index
      // 1. A card may swap with itself.
      n = n - 1;
      // A random function outside its bounds is a programming error, not a deck to corrupt.
      if (k < 0 || k > n) throw rt::ArgumentOutOfRangeException("Shuffle index out of range.");
      std::swap(deck.Cards[static_cast<std::size_t>(k)], deck.Cards[static_cast<std::size_t>(n)]);
    }
  }
}

bool Shuffle_Deck::CheckBlankDeck(const CardDeck& deck) {
  // Last cards of seven piles of 1 to 7 cards dealt one after another: 0, 0 + 2 = 2, 2 + 3 = 5, up
  // to 27.
  constexpr std::array<int32_t, 7> kA{0, 2, 5, 9, 14, 20, 27};
  // Every third of the 24 cards left after those 28, counted from the end: 51, 50, then 49.
  constexpr std::array<int32_t, 8> kB{49, 46, 43, 40, 37, 34, 31, 28};
  std::vector<int32_t> a;
  std::vector<int32_t> b;
  for (int32_t i : kA) {
    // Places beyond a short deck are skipped instead of read.
    if (i < deck.Count()) a.push_back(deck.Cards[static_cast<std::size_t>(i)].Code());
  }
  for (int32_t i : kB) {
    if (i < deck.Count()) b.push_back(deck.Cards[static_cast<std::size_t>(i)].Code());
  }
  const auto rank = [](int32_t code) { return code % 13; };
  const auto red = [](int32_t code) { return code < 26; };
  for (int32_t code : a) {
    // An ace in either group is enough for an opening move.
    if (rank(code) == 0) return true;
  }
  for (int32_t code : b) {
    if (rank(code) == 0) return true;
  }
  // Happens only for an empty deck, and it protects the a[0] reads below.
  if (a.empty()) return false;
  bool allSame = true;
  for (int32_t code : a) allSame = allSame && red(code) == red(a[0]);
  for (int32_t code : b) allSame = allSame && red(code) == red(a[0]);
  // Both searches below need two colours, so this only spares them the work.
  if (allSame) return false;
  for (int32_t cb : b) {
    for (int32_t ca : a) {
      // A card fits on one of the other colour and one rank higher: H5 (code 4, rank 4) goes on S6
      // (code 44, rank 5), since 4 == 5 - 1.
      if (red(cb) != red(ca) && rank(cb) == rank(ca) - 1) return true;
    }
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Both orders of a pair are visited because the test only accepts the lower card as the moving
    // one.
    for (std::size_t j = 0; j < a.size(); ++j) {
      if (i != j && red(a[i]) != red(a[j]) && rank(a[i]) == rank(a[j]) - 1) return true;
    }
  }
  return false;
}

// The deck's Position stays Null. Copying the whole deck into a board pile would carry that Null
// along, and GetDeck would no longer find the pile.
CardDeck BuildFullDeck() {
  CardDeck deck;
  for (int32_t code = 0; code < kCardCount; ++code) {
    Card_Playing card;
    card.CardTypeProperty = static_cast<CardType>(code);
    card.IsFaceDownProperty = true;
    card.IsPlayableProperty = false;
    deck.Cards.push_back(card);
  }
  return deck;
}

int32_t GetCardRankOrder(std::string_view name) {
  // Returns before substr(1), which would throw on an empty name.
  if (name.empty()) return 0;
  const std::string_view rank = name.substr(1);
  for (std::size_t i = 0; i < kRanks.size(); ++i) {
    // The suit letter is not checked. "D10" leaves "10" at index 9 and gives 10, one more than
    // Card_Playing::Value().
    if (kRanks[i] == rank) return static_cast<int32_t>(i) + 1;
  }
  return 0;
}

int32_t GetSuitIndex(char c) {
  const std::size_t found = kSuits.find(c);
  // An unknown letter gives the same 0 as 'H', so the result cannot tell whether the letter was
  // valid.
  return found == std::string_view::npos ? 0 : static_cast<int32_t>(found);
}

// The layout comes from the Describe keys, so renumbering them changes the stored form.
// DecodeBoard must keep using the same options.
std::vector<uint8_t> EncodeBoard(const SolitaireBoard& board) {
  return eng::MessagePackSerializer::Serialize(board, eng::MessagePackSerializerOptions::Default());
}

SolitaireBoard DecodeBoard(std::span<const uint8_t> bytes) {
  return eng::MessagePackSerializer::Deserialize<SolitaireBoard>(
      bytes, eng::MessagePackSerializerOptions::Default());
}

std::vector<uint8_t> EncodeDeck(const CardDeck& deck) {
  return eng::MessagePackSerializer::Serialize(deck, eng::MessagePackSerializerOptions::Default());
}

// Reads what EncodeDeck writes, with the same options; the count comes from the cards.
CardDeck DecodeDeck(std::span<const uint8_t> bytes) {
  return eng::MessagePackSerializer::Deserialize<CardDeck>(
      bytes, eng::MessagePackSerializerOptions::Default());
}

}  // namespace Corvel::GameLogic::Solitaire
