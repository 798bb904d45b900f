// Cards, piles, boards and the deals: the classic deal of a text, the shuffle's draws, the
// league deal's foundation pre-fill and stock, the stored start board, the opening-move check
// and the pile bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/exception.h"
#include "games/rules/solitaire/tests/solitaire_fixtures.h"

namespace {

using namespace solitaire_test;
using Bytes = std::vector<uint8_t>;

// Gives the 52 names from code 51 down to 0, so the spade king comes first and the heart ace last.
std::string AllNamesReversed() {
  std::string text;
  for (int32_t code = 51; code >= 0; --code) {
    if (!text.empty()) text += ",";
    text += CardName(static_cast<CardType>(code));
  }
  return text;
}

// Pile p takes p + 1 cards, and 1 + 2 + ... + 7 = 28, so the stock must hold the remaining 24
// names, starting at index 28 of the text.
TEST(SolitaireDealTest, ClassicDealOfATextFillsThePilesAndKeepsTheRestInTextOrder) {
  const std::string text = AllNamesReversed();
  SolitaireGame game(nullptr, InitData(), text, false);
  const SolitaireBoard& board = game.SolitaireBoard;
  std::vector<std::string> names;
  // The text is parsed a second time into a flat deck, which serves as the reference for the order
  // of the cards.
  CardDeck all;
  all.SetString(text);
  for (int32_t p = 0; p < 7; ++p) {
    SCOPED_TRACE(p);
    const CardDeck& pile = board.Tableaus[static_cast<std::size_t>(p)];
    ASSERT_EQ(pile.Count(), p + 1);
    for (int32_t i = 0; i < pile.Count(); ++i) {
      // The last card in a pile is its top, and only that one may be face up and playable.
      const bool top = i == pile.Count() - 1;
      EXPECT_EQ(pile.Cards[static_cast<std::size_t>(i)].IsFaceDown(), !top);
      EXPECT_EQ(pile.Cards[static_cast<std::size_t>(i)].IsPlayable(), top);
    }
  }
  ASSERT_EQ(board.Stock.Count(), 24);
  for (int32_t i = 0; i < 24; ++i) {
    EXPECT_EQ(board.Stock.Cards[static_cast<std::size_t>(i)].Type(),
              all.Cards[static_cast<std::size_t>(28 + i)].Type());
    EXPECT_TRUE(board.Stock.Cards[static_cast<std::size_t>(i)].IsFaceDown());
  }
  // The 29th name turns first (three at a time in the tutorial).
  auto turn = std::make_shared<Stock_Touched>();
  // The turn goes through the log queue as a player's tap would, so the waste is checked only
  // after an Update of one 50 ms tick.
  game.AddGameLog(turn);
  game.Update(50);
  // An assertion rather than an expectation, because the next check indexes the waste and must not
  // run on an empty one.
  ASSERT_EQ(game.SolitaireBoard.Waste.Count(), 3);
  EXPECT_EQ(game.SolitaireBoard.Waste.Cards[0].Type(), all.Cards[28].Type());
}

// A pass over n cards makes n - 1 swaps with one draw each, so 7 passes over 52 cards need 7 * 51
// = 357 draws. No passes, a negative number of passes, or a deck of one or no cards must draw
// nothing.
TEST(SolitaireDealTest, ShuffleTakesOneValuePerSwap) {
  struct Case {
    int32_t cards;
    int32_t passes;
    int32_t draws;
  };
  for (const Case c :
       {Case{52, 7, 357}, Case{52, 0, 0}, Case{52, -1, 0}, Case{1, 7, 0}, Case{0, 7, 0}}) {
    SCOPED_TRACE(std::to_string(c.cards) + " cards, " + std::to_string(c.passes) + " passes");
    CardDeck deck = BuildFullDeck();
    deck.Cards.resize(static_cast<std::size_t>(c.cards));
    const CardDeck before = deck;
    int32_t draws = 0;
    // Stands in for the random pack: it counts its calls and returns a value from min up to but
    // not including max. The first call with 0 and 52 returns 7. An empty range would divide by
    // zero here.
    Shuffle_Deck::Shuffle(deck, c.passes, [&](int32_t min, int32_t max) {
      ++draws;
      return min + (draws * 7) % (max - min);
    });
    EXPECT_EQ(draws, c.draws);
    if (c.draws == 0) {
      // Without a draw there is no swap, so the order must be untouched.
      EXPECT_TRUE(SolitaireGame::IsSame(&deck, &before));
    }
  }
  // The engine's deal draws from its pack: 357 values for the shuffle of a classic replay.
  auto data = std::make_shared<GameData>();
  // The recorded data carries no start board, so the replay has to shuffle for itself, and the
  // pack index shows how many values that took.
  SolitaireGame replay(nullptr, InitData(), true, data);
  EXPECT_EQ(replay.Generator_Random->Index(), 357);
}

// One league setup and its result: min and max are the pairs of the league entry, stock lists
// stock sizes by rank, and expectedRank is the number of cards that each foundation starts with.
struct LeagueCase {
  const char* name;
  bool useRandom;
  LeagueRandomPair min;
  LeagueRandomPair max;
  std::vector<LeagueStockConfig> stock;
  int32_t expectedRank;
  int32_t expectedStock;
};

// The tableaus take whatever the foundations and stock leave. Rank 3 with a stock of 10 leaves 52
// - 12 - 10 = 30 cards; rank 5 without a stock entry leaves 52 - 20 - 0 = 32.
TEST(SolitaireDealTest, LeagueDealPrefillsFoundationsAndSizesTheStock) {
  const std::vector<LeagueCase> cases{
      {"rank 3, both probabilities 0 take the min pair", true, {3, 0}, {9, 0}, {{3, 10}}, 3, 10},
      {"rank 0 from an entry without random", false, {3, 0}, {9, 0}, {{0, 24}}, 0, 24},
      {"no stock entry for the rank", true, {5, 0}, {9, 0}, {{0, 24}}, 5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto inputs = std::make_shared<SolitaireDealInputs>();
    inputs->gameStart = SolitaireGameStartInfo{7, "room-1"};
    // The entry for league 6 is a decoy: choosing it instead of league 7 would not give the
    // expected ranks.
    inputs->leagueConfig = {{6, true, {9, 0}, {9, 0}}, {7, c.useRandom, c.min, c.max}};
    inputs->randomConfig = c.stock;
    SolitaireGame game(nullptr, InitData(), false, nullptr, inputs);
    const SolitaireBoard& board = game.SolitaireBoard;
    EXPECT_EQ(game.LastPrefillRank(), c.expectedRank);
    for (int32_t f = 0; f < 4; ++f) {
      const CardDeck& foundation = board.Foundations[static_cast<std::size_t>(f)];
      ASSERT_EQ(foundation.Count(), c.expectedRank);
      for (int32_t r = 0; r < c.expectedRank; ++r) {
        const Card_Playing& card = foundation.Cards[static_cast<std::size_t>(r)];
        // For example, f = 2 and r = 1 give code 27, the two of clubs.
        EXPECT_EQ(card.Code(), 13 * f + r);  // hearts, diamonds, clubs, spades from the ace up
        EXPECT_FALSE(card.IsFaceDown());
        EXPECT_TRUE(card.IsPlayable());
      }
    }
    EXPECT_EQ(board.Stock.Count(), c.expectedStock);
    int32_t tableauCards = 0;
    for (const auto& pile : board.Tableaus) {
      tableauCards += pile.Count();
      ASSERT_FALSE(pile.Empty());
      EXPECT_FALSE(pile.Top()->IsFaceDown());
      // The bound i + 1 leaves out the top card, which was checked above.
      for (int32_t i = 0; i + 1 < pile.Count(); ++i)
        EXPECT_TRUE(pile.Cards[static_cast<std::size_t>(i)].IsFaceDown());
    }
    // The three areas must add up to a full deck, so the deal neither loses nor adds a card.
    EXPECT_EQ(tableauCards + board.Stock.Count() + 4 * c.expectedRank, 52);
  }
}

// No league entry is given, so no foundation is filled: 24 cards go to the stock and the other 28
// make seven piles of four.
TEST(SolitaireDealTest, PilesOfTheLeagueDealHoldTheirFirstCardOnTop) {
  auto inputs = std::make_shared<SolitaireDealInputs>();
  inputs->gameStart = SolitaireGameStartInfo{7, "room-1"};
  inputs->randomConfig = {{0, 24}};
  // The engine and the hand-made shuffle below read the same values, so both must reach the same
  // card order.
  const std::vector<int32_t> values = CraftedPack(16807);
  SolitaireGame game(nullptr, InitData(values), false, nullptr, inputs);
  // The same shuffle by hand.
  Corvel::GameLogic::Pack_Random_Generator_Message pack(values);
  // The starting deck, the 7 passes and the order of draws must match the engine's deal, or every
  // later comparison fails.
  CardDeck deck = BuildFullDeck();
  Shuffle_Deck::Shuffle(deck, 7,
                        [&](int32_t min, int32_t max) { return pack.NextRange(min, max); });
  const SolitaireBoard& board = game.SolitaireBoard;
  // The stock takes the first 24 shuffled cards in order, so the tableau deal starts at index 24.
  for (int32_t i = 0; i < 24; ++i) {
    EXPECT_EQ(board.Stock.Cards[static_cast<std::size_t>(i)].Type(),
              deck.Cards[static_cast<std::size_t>(i)].Type());
  }
  for (int32_t p = 0; p < 7; ++p) {
    SCOPED_TRACE(p);
    const CardDeck& pile = board.Tableaus[static_cast<std::size_t>(p)];
    ASSERT_EQ(pile.Count(), 4);
    // Pile 6 is dealt first, then 5 .. 0, and round again, each card going underneath.
    EXPECT_EQ(pile.Top()->Type(), deck.Cards[static_cast<std::size_t>(24 + (6 - p))].Type());
    // The fourth round starts at 24 + 21 = 45: pile 6 has card 45 at its bottom and pile 0 has
    // card 51.
    EXPECT_EQ(pile.Cards[0].Type(), deck.Cards[static_cast<std::size_t>(24 + 21 + (6 - p))].Type());
  }
}

// A stored board is used only when its room id equals that of the game start; a replay takes the
// board from its recorded data and needs no deal inputs.
TEST(SolitaireDealTest, StoredStartBoardOfTheRoomIsDealtAndAReplayUsesItsRecordedBoard) {
  const SolitaireBoard stored = MakeBoard({{"HA"}, {"SK", "*C2,HQ"}, "D5,D6", "S7"});
  auto inputs = std::make_shared<SolitaireDealInputs>();
  inputs->gameStart = SolitaireGameStartInfo{7, "room-1"};
  inputs->storedRoomId = "room-1";
  inputs->storedBoard = stored;
  SolitaireGame game(nullptr, InitData(), false, nullptr, inputs);
  // Comparing encoded bytes covers every serialized field of the two boards at once.
  EXPECT_EQ(EncodeBoard(game.SolitaireBoard), EncodeBoard(stored));

  // Only the stored room id changes, so a different board here shows that the id decides.
  inputs->storedRoomId = "room-2";
  SolitaireGame other(nullptr, InitData(), false, nullptr, inputs);
  EXPECT_NE(EncodeBoard(other.SolitaireBoard), EncodeBoard(stored));

  auto data = std::make_shared<GameData>();
  data->GameCacheGameBoard = std::make_shared<SolitaireBoard>(stored);
  SolitaireGame replay(nullptr, InitData(), true, data, nullptr);
  EXPECT_EQ(EncodeBoard(replay.SolitaireBoard), EncodeBoard(stored));
}

TEST(SolitaireCardTest, PileBytesAreCardsCountPositionAndReadingIgnoresTheCount) {
  CardDeck deck = Pile(DeckPosition::Waste, "HA,*S10");
  // [[[0, false, true], [48, true, false]], 2, 2]
  const Bytes expected{0x93, 0x92, 0x93, 0x00, 0xC2, 0xC3, 0x93, 0x30, 0xC3, 0xC2, 0x02, 0x02};
  EXPECT_EQ(EncodeDeck(deck), expected);
  Bytes lying = expected;
  // Index 10 is the count, which now claims 7 cards while the array still holds two; the reader
  // must go by the array.
  lying[10] = 0x07;
  const CardDeck read = DecodeDeck(lying);
  EXPECT_EQ(read.Count(), 2);
  EXPECT_EQ(read.Position, DeckPosition::Waste);
  // The text form gives names only, so the star of the second card is gone.
  EXPECT_EQ(read.ToString(), "HA,S10");
}

// Decks with cards match by the cards and their order, whatever the position or the star; with no
// cards to compare, the position decides.
TEST(SolitaireCardTest, DecksMatchByContentAndEmptyOnesByPosition) {
  struct Case {
    CardDeck a;
    CardDeck b;
    bool same;
  };
  const std::vector<Case> cases{
      {CardDeck(DeckPosition::Tableaus_1), CardDeck(DeckPosition::Tableaus_1), true},
      {CardDeck(DeckPosition::Tableaus_1), CardDeck(DeckPosition::Tableaus_2), false},
      {Pile(DeckPosition::Tableaus_1, "HA,S2"), Pile(DeckPosition::Waste, "*HA,S2"), true},
      {Pile(DeckPosition::Tableaus_1, "HA,S2"), Pile(DeckPosition::Tableaus_1, "S2,HA"), false},
      {Pile(DeckPosition::Tableaus_1, "HA"), Pile(DeckPosition::Tableaus_1, "HA,S2"), false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(SolitaireGame::IsSame(&cases[i].a, &cases[i].b), cases[i].same);
  }
  // The other deck is empty, and still a null deck does not match it. The cast gives the null
  // pointer its deck type.
  EXPECT_FALSE(SolitaireGame::IsSame(static_cast<const CardDeck*>(nullptr), &cases[0].a));
}

TEST(SolitaireCardTest, NamesParseExactlyAndABadPieceKeepsTheCardsBeforeIt) {
  CardDeck deck;
  // Pieces are parsed and added one by one, so the two good names stay in the deck when X9 throws,
  // and SK is never reached.
  EXPECT_THROW(deck.SetString("HA,D10,X9,SK"), rt::ArgumentException);
  EXPECT_EQ(deck.ToString(), "HA,D10");
  EXPECT_TRUE(deck.Cards[0].IsFaceDown());
  // A name needs its suit letter, and the letter must be upper case.
  EXPECT_THROW(ParseCardName("5"), rt::ArgumentException);
  EXPECT_THROW(ParseCardName("ha"), rt::ArgumentException);
  EXPECT_EQ(GetCardRankOrder("H10"), 10);
  EXPECT_EQ(GetCardRankOrder("SK"), 13);
  // Unlike ParseCardName, these two helpers answer 0 for input they cannot place instead of
  // throwing.
  EXPECT_EQ(GetCardRankOrder("S"), 0);
  EXPECT_EQ(GetSuitIndex('C'), 2);
  EXPECT_EQ(GetSuitIndex('x'), 0);
  // The deck holds two cards, so index 2 is one past the end and gives null.
  EXPECT_EQ(deck.GetCard(2), nullptr);
}

// The opening-move check reads the tops of a pile-by-pile deal (indexes 0, 2, 5, 9, 14, 20, 27)
// and eight cards of the stock (49, 46 ... 28); every other card is a black five here.
TEST(SolitaireDealTest, TheOpeningMoveCheckLooksForAnAceOrAPlaceDownInTheOtherColour) {
  // The cards listed in a case replace the black fives at their indexes; the rest of the deck
  // stays as it is.
  struct Case {
    const char* name;
    std::vector<std::pair<int, const char*>> cards;  // index, card
    bool expected;
  };
  // An ace that is read is enough by itself. Otherwise two cards must differ in colour and lie one
  // rank apart, so a black five fits a red six but not a red seven. The runs of CK fill all eight
  // stock places that are read, which leaves the tops alone to decide those cases.
  const Case cases[] = {
      {"an ace on a top", {{9, "HA"}}, true},
      {"an ace in the stock", {{28, "SA"}}, true},
      {"one colour everywhere", {}, false},
      {"a red four in the stock under a black five", {{49, "H4"}}, true},
      {"a black five under a red six on the tops",
       {{2, "H6"},
        {49, "CK"},
        {46, "CK"},
        {43, "CK"},
        {40, "CK"},
        {37, "CK"},
        {34, "CK"},
        {31, "CK"},
        {28, "CK"}},
       true},
      {"a black five beside a red seven on the tops",
       {{2, "H7"},
        {49, "CK"},
        {46, "CK"},
        {43, "CK"},
        {40, "CK"},
        {37, "CK"},
        {34, "CK"},
        {31, "CK"},
        {28, "CK"}},
       false},
      {"colours mixed but no rank below", {{0, "H9"}}, false},
      {"a red stock beside black tops", {{49, "HK"}, {31, "DK"}}, false},
      {"an ace elsewhere is not seen", {{1, "HA"}, {50, "DA"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardDeck deck;
    // Fifty-two equal cards offer no ace and no second colour, so a case gets a move only through
    // the cards it puts in.
    for (int i = 0; i < 52; ++i) {
      Card_Playing card;
      card.CardTypeProperty = ParseCardName("C5");
      deck.Cards.push_back(card);
    }
    for (const auto& [index, name] : c.cards) {
      deck.Cards[static_cast<std::size_t>(index)].CardTypeProperty = ParseCardName(name);
    }
    EXPECT_EQ(Shuffle_Deck::CheckBlankDeck(deck), c.expected);
  }
}

}  // namespace
