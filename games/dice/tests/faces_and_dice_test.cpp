// Faces, dice and the hand, as the board and scoring read them.
#include <gtest/gtest.h>

#include <vector>

#include "games/dice/model/definitions_roll_mere_face.h"
#include "games/dice/model/hand_roll_mere.h"
#include "games/dice/model/move_roll_mere_game.h"
#include "games/dice/tests/dice_hands.h"

namespace {

using dice_hands::Number;
using Rollmere::DieSymbolEnum;
using Rollmere::Extensions_Die_Symbol_Enum;
using Rollmere::Face_Yacht_Die;
using Rollmere::RollmereSuit;
using Rollmere::YachtDie;

// No suit is given, so this wild is black, which matters for the flush count in the hand test.
const Face_Yacht_Die kWild{DieSymbolEnum::Wild};
const Face_Yacht_Die kTwoFive{DieSymbolEnum::Two, DieSymbolEnum::Five};

TEST(FacesAndDiceTest, ADieWithoutAValidSideShowsAnEmptyFace) {
  // The dice reach the table through a lambda that captures it by reference, so the table has to
  // outlive them.
  const std::vector<Face_Yacht_Die> table = {Number(1), Number(2)};
  YachtDie unrolled;
  unrolled.funcGetCurrentFaces = [&] { return &table; };
  // Three ways to have no valid side: a die never rolled, an index of 2 on a table of two faces,
  // and a valid index without a function that supplies the faces.
  YachtDie beyond = unrolled;
  beyond.sideIndex = 2;
  YachtDie unbound;
  unbound.sideIndex = 0;
  for (const YachtDie* die : {&unrolled, &beyond, &unbound}) {
    EXPECT_TRUE(die->GetCurrentFace().values.empty());
    EXPECT_EQ(die->GetCurrentFace().suit, RollmereSuit::Black);
    EXPECT_FALSE(die->HasValue());
    EXPECT_FALSE(die->IsWild());
    EXPECT_TRUE(die->GetAllCurrentValues().empty());
    EXPECT_EQ(die->GetPlusDiceValues(), 0);
  }
  YachtDie shown = unrolled;
  shown.sideIndex = 1;
  EXPECT_EQ(shown.GetCurrentFace(), Number(2));
  // The override wins over the table, where side 1 is still a plain 2.
  shown.SetOverrideFace(kWild);
  EXPECT_TRUE(shown.IsWild());
}

TEST(FacesAndDiceTest, EquivalenceOfFacesAndValues) {
  // No face but a wild may match 0 or 9, values just outside the numbers 1 to 8. A wild matches
  // the listed faces from both directions, the empty one and the modifiers included.
  for (const Face_Yacht_Die& face :
       {Number(1), Number(8), kTwoFive, Face_Yacht_Die{}, Face_Yacht_Die{DieSymbolEnum::PlusTwo},
        Face_Yacht_Die{DieSymbolEnum::MultiplyByTwo}}) {
    EXPECT_FALSE(face.IsEquivalentTo(0)) << face.ToString();
    EXPECT_FALSE(face.IsEquivalentTo(9)) << face.ToString();
    EXPECT_TRUE(kWild.IsEquivalentTo(face));
    EXPECT_TRUE(face.IsEquivalentTo(kWild));
  }
  // A wild does not check the range of the value it is compared with.
  EXPECT_TRUE(kWild.IsEquivalentTo(0));
  EXPECT_TRUE(kWild.IsEquivalentTo(9));
  EXPECT_TRUE(kTwoFive.IsEquivalentTo(2));
  EXPECT_TRUE(kTwoFive.IsEquivalentTo(5));
  EXPECT_FALSE(kTwoFive.IsEquivalentTo(3));
  // One shared number is enough: 2|5 matches 5 but not 3.
  EXPECT_TRUE(kTwoFive.IsEquivalentTo(Number(5)));
  EXPECT_FALSE(kTwoFive.IsEquivalentTo(Number(3)));
  EXPECT_TRUE(kTwoFive.IsSpecialSymbol());
  EXPECT_FALSE(Number(3).IsSpecialSymbol());
  // A face without symbols counts as special too, since it is not a single plain number.
  EXPECT_TRUE(Face_Yacht_Die{}.IsSpecialSymbol());
  EXPECT_EQ(kTwoFive.ToString(), "2|5");

  const std::vector<Face_Yacht_Die> table = {kTwoFive};
  YachtDie die;
  die.funcGetCurrentFaces = [&] { return &table; };
  die.sideIndex = 0;
  EXPECT_EQ(die.GetAllCurrentValues(), (std::vector<int32_t>{2, 5}));
}

TEST(FacesAndDiceTest, SymbolTexts) {
  using S = DieSymbolEnum;
  const std::vector<std::pair<S, const char*>> texts = {{S::One, "1"},
                                                        {S::Eight, "8"},
                                                        {S::PlusOne, "+1"},
                                                        {S::PlusFour, "+4"},
                                                        {S::MultiplyByTwo, "x2"},
                                                        {S::Wild, "W"},
                                                        {S::Invalid, "Invalid"},
                                                        {static_cast<S>(9), "Invalid"}};
  // The cast value 9 shows that a number with no text of its own falls back to the same word as
  // Invalid.
  for (const auto& [symbol, text] : texts) {
    EXPECT_EQ(Extensions_Die_Symbol_Enum::ToSymbolString(symbol), text);
  }
}

TEST(FacesAndDiceTest, HandValuesWithDualWildAndUnrolledDice) {
  const std::vector<Face_Yacht_Die> table = {kTwoFive, Number(3), kWild, Number(6)};
  Rollmere::Hand_Roll_Mere hand;
  // The fourth die is unrolled. A dual face adds both of its numbers while the wild and the
  // unrolled die add none, so the values are 2 and 5, then 3, then 6.
  const std::vector<int32_t> sides = {0, 1, 2, -1, 3};
  for (std::size_t i = 0; i < 5; ++i) {
    hand.dice[i].funcGetCurrentFaces = [&] { return &table; };
    hand.dice[i].sideIndex = sides[i];
  }
  EXPECT_EQ(hand.GetDiceValues(), (std::vector<int32_t>{2, 5, 3, 6}));
  EXPECT_EQ(hand.GetSortedDiceValues(), (std::vector<int32_t>{2, 3, 5, 6}));
  EXPECT_EQ(hand.GetHighestDieValue(), 6);
  EXPECT_FALSE(hand.IsValid());
  EXPECT_EQ(hand.ToString(), "DiceHand: [2|5][3][W][][6]");

  // The held wild counts for any value.
  Rollmere::Move_Roll_Mere_Game move;
  // Holds the 3 and the wild. For value 4 the wild alone counts, giving 1; for value 3 both count,
  // giving 2. The list of held values leaves the wild out, as it has no number of its own.
  move.diceToHold = {false, true, true, false, false};
  hand.SetHeld(move);
  EXPECT_EQ(hand.GetNumHeldDiceMatchingValue(4), 1);
  EXPECT_EQ(hand.GetNumHeldDiceMatchingValue(3), 2);
  EXPECT_EQ(hand.GetHeldDiceValues(), (std::vector<int32_t>{3}));
  EXPECT_FALSE(hand.AllDiceAreHeld());
  // A black wild counts as red for the flushes.
  EXPECT_EQ(hand.GetNumDiceCurrentlyMatchingColor(RollmereSuit::Red), 1);

  // The unrolled die was what made the hand invalid; giving it a side is enough to change that.
  hand.dice[3].sideIndex = 1;
  EXPECT_TRUE(hand.IsValid());
  const Rollmere::Hand_Roll_Mere copy(hand);
  EXPECT_EQ(copy.GetDiceSideIndexes(), hand.GetDiceSideIndexes());
  EXPECT_EQ(copy.GetDiceValues(), hand.GetDiceValues());
}

TEST(FacesAndDiceTest, DiceReadFromText) {
  // Text counts sides from 1 and the index from 0, so "4" becomes 3. An unreadable character gives
  // -2, which stays distinct from the -1 of an unrolled die.
  EXPECT_EQ(YachtDie("4").sideIndex, 3);
  EXPECT_EQ(YachtDie("x").sideIndex, -2);
  Rollmere::Hand_Roll_Mere hand;
  // Four characters for five dice: the question mark gives -2 and the last die, which has no
  // character, stays at -1.
  hand.SetFromString("16?2");
  EXPECT_EQ(hand.GetDiceSideIndexes(), (std::vector<int32_t>{0, 5, -2, 1, -1}));
}

TEST(FacesAndDiceTest, StraightPositionsPreferPlainDiceOverWilds) {
  const std::vector<Face_Yacht_Die> table = {Number(3), kTwoFive, kWild};
  auto die = [&](int32_t side) {
    YachtDie made;
    made.funcGetCurrentFaces = [&] { return &table; };
    made.sideIndex = side;
    return made;
  };
  const YachtDie plain = die(0);
  const YachtDie dual = die(1);
  const YachtDie wild = die(2);
  // The order runs from no die through plain and dual to wild, and equal arguments compare as 0,
  // as a sort needs.
  EXPECT_LT(YachtDie::CompareByScoreUtility(nullptr, &plain), 0);
  EXPECT_EQ(YachtDie::CompareByScoreUtility(nullptr, nullptr), 0);
  EXPECT_EQ(YachtDie::CompareByScoreUtility(&wild, &wild), 0);
  EXPECT_GT(YachtDie::CompareByScoreUtility(&wild, &dual), 0);
  EXPECT_LT(YachtDie::CompareByScoreUtility(&plain, &dual), 0);
}

TEST(FacesAndDiceTest, FaceArtFindsSpritesRegardlessOfSymbolOrder) {
  Rollmere::Definitions_Roll_Mere_Face art;
  auto sprite = [](const char* name) {
    auto texture = std::make_shared<eng::Texture2D>(4, 4);
    auto made = eng::Sprite::Create(texture, eng::Rect(0, 0, 4, 4));
    made->SetName(name);
    return made;
  };
  art.defaultSprite = sprite("default");
  // The single Two comes first in the list, so a lookup that accepted a partly matching entry
  // would return the wrong sprite for the dual face.
  art.faceSpriteDefinitions = {{{DieSymbolEnum::Two}, sprite("two")},
                               {{DieSymbolEnum::Two, DieSymbolEnum::Five}, sprite("two-five")}};
  const Face_Yacht_Die fiveTwo{DieSymbolEnum::Five, DieSymbolEnum::Two};
  EXPECT_EQ(art.GetSpriteForFace(&fiveTwo)->Name(), "two-five");
  const Face_Yacht_Die two = Number(2);
  EXPECT_EQ(art.GetSpriteForFace(&two)->Name(), "two");
  const Face_Yacht_Die empty;
  EXPECT_EQ(art.GetSpriteForFace(&empty)->Name(), "default");
  EXPECT_EQ(art.GetSpriteForFace(nullptr)->Name(), "default");
  // A symbol without a definition gets the default sprite, as an empty face and a null pointer do.
  const Face_Yacht_Die unknown{DieSymbolEnum::Seven};
  EXPECT_EQ(art.GetSpriteForFace(&unknown)->Name(), "default");

  const Face_Yacht_Die red(RollmereSuit::Red, {DieSymbolEnum::One});
  EXPECT_EQ(art.GetColorForFace(&red), art.redSuitColor);
  // An empty face still has the black suit and so gets its colour; the default colour is for a
  // null pointer.
  EXPECT_EQ(art.GetColorForFace(&empty), art.blackSuitColor);
  EXPECT_EQ(art.GetColorForFace(nullptr), art.defaultColor);
  EXPECT_EQ(art.GetColorForSuit(RollmereSuit::Invalid), (eng::Color{1, 0, 1, 1}));
}

}  // namespace
