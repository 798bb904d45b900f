// The bot's move and slot choice and its choice of dice to hold.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "games/dice/bots/smartest_roll_mere_bot.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/tests/dice_hands.h"
#include "games/dice/tests/dice_test_support.h"
#include "testing/frame_driver.h"

namespace {

using dice_hands::ModelShowing;
using dice_hands::Number;
using dice_hands::StandardModelShowing;
using dice_test_support::Bot;
using dice_test_support::OnlyOpen;
using dice_test_support::PlainRules;
using dice_test_support::SetScore;
using Rollmere::DieSymbolEnum;
using Rollmere::Face_Yacht_Die;
using Rollmere::GameType;
using Rollmere::Model_Roll_Mere_Game;
using Rollmere::RollmereMoveType;
using Rollmere::RollmereSuit;
using Rollmere::Rule_Roll_Mere_Bot;
using Rollmere::Smartest_Roll_Mere_Bot;
using T = Rollmere::Slot_Roll_Mere_ScoreType;
using Flags = std::array<bool, 5>;

Face_Yacht_Die Red(int value) {
  return Face_Yacht_Die(RollmereSuit::Red, {static_cast<DieSymbolEnum>(value)});
}
const Face_Yacht_Die kWild{DieSymbolEnum::Wild};
const Face_Yacht_Die kTimesTwo{DieSymbolEnum::MultiplyByTwo};

// Pads both lists to five with empty texts, so a case names only the dice it cares about: one "a"
// becomes a, then four blanks. A blank still has a place in the rule, with the number 0. A list
// longer than five would be cut.
Rule_Roll_Mere_Bot MakeRule(std::vector<std::string> dice, std::vector<std::string> hold) {
  dice.resize(5);
  hold.resize(5);
  return Rule_Roll_Mere_Bot(dice, hold);
}

class BotChoiceTest : public ::testing::Test {
 protected:
  testing_support::FrameDriver driver;
};

TEST_F(BotChoiceTest, TheFirstRollHoldsNothingAndTheLastRollScores) {
  auto bot = Bot(PlainRules());
  // A new game has not rolled yet, so there are no dice to choose from and the hold flags must all
  // be false.
  Model_Roll_Mere_Game fresh;
  auto move = bot.DecideNextMove(&fresh);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->moveType, RollmereMoveType::Roll);
  EXPECT_EQ(move->diceToHold, Flags{});
  for (const std::vector<int>& hand :
       {std::vector<int>{1, 3, 5, 2, 2}, {6, 6, 6, 6, 6}, {1, 2, 3, 4, 6}}) {
    Model_Roll_Mere_Game model = StandardModelShowing(hand);
    // After the third roll no roll is left, so even a hand of five sixes or one that nearly makes
    // a large straight has to be scored.
    model.rollIndex = 3;
    move = bot.DecideNextMove(&model);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->moveType, RollmereMoveType::SaveScoreToSlot);
    EXPECT_TRUE(model.IsOpenForScoring(move->slotTypeToScore));
    EXPECT_EQ(move->slotIndexToScore, model.GetIndexFromSlotType(move->slotTypeToScore));
  }
  // With no open slot there is nothing to decide, and the answer is empty; a null model gives the
  // same.
  Model_Roll_Mere_Game over;
  OnlyOpen(over, {});
  EXPECT_FALSE(bot.DecideNextMove(&over));
  EXPECT_FALSE(bot.DecideNextMove(nullptr));
}

TEST_F(BotChoiceTest, SlotChoiceTable) {
  struct Case {
    const char* name;
    GameType type;
    std::vector<int> hand;
    std::vector<T> open;
    std::vector<std::pair<T, int32_t>> scores;  // recorded scores of closed slots
    int32_t sacrificeOrder;                     // order of the sacrifice candidate, 0 for none
    T sacrifice;
    T expected;
  };
  // Every upper slot but sixes is recorded, 98 points in all (3 + 6 + 9 + 12 + 15 + 21 + 32),
  // leaving sixes as the one upper slot still to fill.
  const std::vector<std::pair<T, int32_t>> highUpper = {
      {T::Ones, 3},   {T::Twos, 6},    {T::Threes, 9}, {T::Fours, 12},
      {T::Fives, 15}, {T::Sevens, 21}, {T::Eights, 32}};
  // Only 30 points, with fives and eights closed and given no score here, which puts the bonus out
  // of reach in the case that uses it.
  const std::vector<std::pair<T, int32_t>> lowUpper = {
      {T::Ones, 3}, {T::Twos, 6}, {T::Threes, 9}, {T::Fours, 12}};
  // The two plus cases share the hand 6, 1, 2, 3, 5, which holds a single six: with 98 points
  // recorded, those 6 points are refused and chance is given up instead; with 30 recorded, the
  // sixes are taken. In the cases where nothing scores, 1, 1, 2, 2, 3 has no five and no four
  // equal dice, so a positive order on four of a kind is what moves the choice from fives to it.
  const Case cases[] = {
      {"three of a kind before chance",
       GameType::Standard,
       {6, 6, 6, 2, 1},
       {T::ThreeOfAKind, T::Chance},
       {},
       0,
       T::Invalid,
       T::ThreeOfAKind},
      {"nothing scores: the sacrifice order decides",
       GameType::Standard,
       {1, 1, 2, 2, 3},
       {T::Fives, T::FourOfAKind},
       {},
       1,
       T::FourOfAKind,
       T::FourOfAKind},
      {"nothing scores, no orders: the upper slot",
       GameType::Standard,
       {1, 1, 2, 2, 3},
       {T::Fives, T::FourOfAKind},
       {},
       0,
       T::Invalid,
       T::Fives},
      {"nothing scores, no orders, no upper slot: the lower slot",
       GameType::Standard,
       {1, 1, 2, 2, 3},
       {T::FourOfAKind},
       {},
       0,
       T::Invalid,
       T::FourOfAKind},
      {"plus: a short upper slot while the bonus is reachable is sacrificed",
       GameType::Plus,
       {6, 1, 2, 3, 5},
       {T::Sixes, T::Chance},
       highUpper,
       1,
       T::Chance,
       T::Chance},
      {"plus: the same hand without a reachable bonus takes the upper slot",
       GameType::Plus,
       {6, 1, 2, 3, 5},
       {T::Sixes, T::Sevens, T::Chance},
       lowUpper,
       1,
       T::Chance,
       T::Sixes},
      {"a large straight first",
       GameType::Standard,
       {1, 2, 3, 4, 5},
       {T::SmallStraight, T::LargeStraight, T::Chance},
       {},
       0,
       T::Invalid,
       T::LargeStraight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto rules = PlainRules();
    // Only these two slots are wired to the rules; a case with another sacrifice slot needs a line
    // of its own, or its order is ignored. Invalid matches neither, so the plain rules stay.
    if (c.sacrifice == T::FourOfAKind) rules.fourOfAKindSacrificeOrder = c.sacrificeOrder;
    if (c.sacrifice == T::Chance) rules.chanceSacrificeOrder = c.sacrificeOrder;
    auto bot = Bot(rules);
    Model_Roll_Mere_Game model =
        c.type == GameType::Plus
            ? ModelShowing({Number(c.hand[0]), Number(c.hand[1]), Number(c.hand[2]),
                            Number(c.hand[3]), Number(c.hand[4])},
                           GameType::Plus)
            : StandardModelShowing(c.hand);
    OnlyOpen(model, c.open);
    for (const auto& [type, value] : c.scores) SetScore(model, type, value);
    EXPECT_EQ(bot.DecideBestSlotToScoreIn(model), c.expected);
  }
}

TEST_F(BotChoiceTest, AScoreMoveCarriesTheScoreOfItsSlot) {
  auto bot = Bot(PlainRules());
  Model_Roll_Mere_Game model = StandardModelShowing({6, 6, 6, 2, 1});
  OnlyOpen(model, {T::ThreeOfAKind, T::Chance});
  model.rollIndex = 3;
  const auto move = bot.DecideNextMove(&model);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->slotTypeToScore, T::ThreeOfAKind);
  // A three of a kind scores the whole hand: 6 + 6 + 6 + 2 + 1 = 21.
  EXPECT_EQ(move->scoreToSave, 21);
  EXPECT_EQ(move->scoredHand.GetSortedDiceValues(), model.hand.GetSortedDiceValues());
}

TEST_F(BotChoiceTest, ScratchOrdersOfZeroNeverScratch) {
  auto bot = Bot(PlainRules());
  for (const std::vector<T>& open :
       {std::vector<T>{T::Ones}, {T::Ones, T::Chance, T::Quintzo}, {}}) {
    Model_Roll_Mere_Game model = StandardModelShowing({1, 2, 4, 4, 6});
    OnlyOpen(model, open);
    EXPECT_EQ(bot.DecideBestSlotToScratchIn(model), T::Invalid);
  }
  // The lowest positive order among the open slots wins.
  auto rules = PlainRules();
  // The order -1 is lower than 1 and 3 but must not win: only positive orders take part. With
  // quintzo open its 1 beats the 3 of ones; once quintzo is closed, ones win although chance is
  // open too.
  rules.onesScratchOrder = 3;
  rules.quintzoScratchOrder = 1;
  rules.chanceScratchOrder = -1;
  auto ordered = Bot(rules);
  Model_Roll_Mere_Game model = StandardModelShowing({1, 2, 4, 4, 6});
  OnlyOpen(model, {T::Ones, T::Quintzo, T::Chance});
  EXPECT_EQ(ordered.DecideBestSlotToScratchIn(model), T::Quintzo);
  OnlyOpen(model, {T::Ones, T::Chance});
  EXPECT_EQ(ordered.DecideBestSlotToScratchIn(model), T::Ones);
}

TEST_F(BotChoiceTest, ASmallStraightWaitsForTheLargeOneOrPlusPoints) {
  struct Case {
    const char* name;
    bool largeOpen;
    bool plusFaceOnTable;
    RollmereMoveType expected;
  };
  // The dice are the same in all cases, 1, 2, 3, 4, 6: a small straight that a 5 in place of the 6
  // would turn into a large one. Rolling on is expected only while the large slot is open or a
  // plus face is on the table.
  const Case cases[] = {
      {"large straight open", true, false, RollmereMoveType::Roll},
      {"a plus face on the dice", false, true, RollmereMoveType::Roll},
      {"neither", false, false, RollmereMoveType::SaveScoreToSlot},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto bot = Bot(PlainRules());
    Model_Roll_Mere_Game model =
        ModelShowing({Number(1), Number(2), Number(3), Number(4), Number(6)}, GameType::Standard);
    // Adds the face to the table alone; no die is turned to it, so the hand stays the same as in
    // the other cases.
    if (c.plusFaceOnTable) model.currentDieFaces.push_back(Face_Yacht_Die{DieSymbolEnum::PlusOne});
    std::vector<T> open = {T::SmallStraight, T::Chance};
    if (c.largeOpen) open.push_back(T::LargeStraight);
    OnlyOpen(model, open);
    const auto move = bot.DecideNextMove(&model);
    ASSERT_TRUE(move);
    // The slot choice is the same in all three cases. The wait shows only in the move from
    // DecideNextMove, so the two calls are checked apart.
    EXPECT_EQ(bot.DecideBestSlotToScoreIn(model), T::SmallStraight);
    EXPECT_EQ(move->moveType, c.expected);
  }
}

TEST_F(BotChoiceTest, PatternMatchTable) {
  struct Case {
    const char* name;
    std::vector<Face_Yacht_Die> hand;
    std::vector<T> open;
    Rule_Roll_Mere_Bot rule;
    bool matches;
    Flags flags;
  };
  // Letters stand for groups of dice. A single a aims at an open upper slot if there is one: with
  // twos open, both twos are held though the pattern names one. Without a target it takes the
  // highest die, and 5 passes where 4 does not. For a, a, a and r, r the count has to be exact: a
  // wild beside three fives or a third red die breaks the match. A wild can complete r, r but is
  // not held with it. Numbers mark one die each, so the spare 4 stays free.
  const Case cases[] = {
      {"one a, no open target, highest 5",
       {Number(5), Number(2), Number(3), Number(1), Number(2)},
       {T::Chance},
       MakeRule({"a"}, {"h"}),
       true,
       {true, false, false, false, false}},
      {"one a, no open target, highest 4",
       {Number(4), Number(2), Number(3), Number(1), Number(2)},
       {T::Chance},
       MakeRule({"a"}, {"h"}),
       false,
       {}},
      {"one a aims at the open upper slot",
       {Number(4), Number(2), Number(3), Number(1), Number(2)},
       {T::Twos},
       MakeRule({"a"}, {"h"}),
       true,
       {false, true, false, false, true}},
      {"three a on three fives and a wild",
       {Number(5), Number(5), Number(5), kWild, Number(2)},
       {T::Chance},
       MakeRule({"a", "a", "a"}, {"h", "h", "h"}),
       false,
       {}},
      {"three a on three fives",
       {Number(5), Number(5), Number(5), Number(1), Number(2)},
       {T::Chance},
       MakeRule({"a", "a", "a"}, {"h", "h", "h"}),
       true,
       {true, true, true, false, false}},
      {"two pair without wilds",
       {Number(2), Number(2), Number(3), Number(3), Number(1)},
       {T::Chance},
       MakeRule({"a", "a", "b", "b"}, {"h", "h", "h", "h"}),
       true,
       {true, true, true, true, false}},
      {"a second pair made by a wild",
       {Number(1), Number(2), Number(3), Number(4), kWild},
       {T::Chance},
       MakeRule({"a", "a", "b", "b"}, {"h", "h", "h", "h"}),
       false,
       {}},
      {"two r on two red dice",
       {Red(2), Red(5), Number(3), Number(4), Number(1)},
       {T::Chance},
       MakeRule({"r", "r"}, {"h", "h"}),
       true,
       {true, true, false, false, false}},
      {"two r on a red die and a wild",
       {Red(2), Number(3), kWild, Number(4), Number(1)},
       {T::Chance},
       MakeRule({"r", "r"}, {"h", "h"}),
       true,
       {true, false, false, false, false}},
      {"two r on three red dice",
       {Red(2), Red(3), Red(6), Number(4), Number(1)},
       {T::Chance},
       MakeRule({"r", "r"}, {"h", "h"}),
       false,
       {}},
      {"explicit values present",
       {Number(2), Number(5), Number(3), Number(4), Number(4)},
       {T::Chance},
       MakeRule({"2", "3", "4", "5"}, {"h", "h", "h", "h"}),
       true,
       {true, true, true, true, false}},
      {"explicit values missing",
       {Number(2), Number(6), Number(3), Number(4), Number(4)},
       {T::Chance},
       MakeRule({"2", "3", "4", "5"}, {"h", "h", "h", "h"}),
       false,
       {}},
      {"two s on two times-two faces and a wild",
       {kTimesTwo, Number(6), kTimesTwo, kWild, Number(4)},
       {T::Chance},
       MakeRule({"s", "s", "s"}, {"h", "h", "h"}),
       true,
       {true, false, true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model_Roll_Mere_Game model = ModelShowing(c.hand, GameType::Plus);
    OnlyOpen(model, c.open);
    Flags flags{};
    EXPECT_EQ(Smartest_Roll_Mere_Bot::IsRuleValidForCurrHand(c.rule, model, flags), c.matches);
    // A rule that does not match makes no promise about the flags, so they are compared only after
    // a match.
    if (c.matches) {
      EXPECT_EQ(flags, c.flags);
    }
  }
}

// The explicit values of a rule: a rule of one value asks only that the hand shows it (even
// the 0 of a rule without numbers); otherwise every value but 0 must show.
TEST_F(BotChoiceTest, ExplicitValuesOfOneValueAskForItAndOfMoreForEveryOneButZero) {
  struct Case {
    const char* name;
    std::vector<int> hand;
    Rule_Roll_Mere_Bot rule;
    bool same;
  };
  // Letters and blanks read as 0. Five times 6 is one distinct value, and a single six satisfies
  // it; a, a gives only 0, which no die shows, so it fails; 6 with four blanks gives 6 and 0, and
  // the 0 is dropped. The straight leaves 2, 3, 4 and 5 once its blank is dropped, so a missing 5
  // is enough to fail.
  const Case cases[] = {
      {"five sixes asked, one shows",
       {6, 1, 2, 3, 4},
       MakeRule({"6", "6", "6", "6", "6"}, {}),
       true},
      {"five sixes asked, none shows",
       {5, 1, 2, 3, 4},
       MakeRule({"6", "6", "6", "6", "6"}, {}),
       false},
      {"no numbers: 0 is asked and never shows", {6, 1, 2, 3, 4}, MakeRule({"a", "a"}, {}), false},
      {"one six and blanks: the blanks' 0 is dropped", {6, 1, 2, 3, 4}, MakeRule({"6"}, {}), true},
      {"a straight, all show", {2, 3, 4, 5, 5}, MakeRule({"2", "3", "4", "5"}, {}), true},
      {"a straight, the 5 is missing", {2, 3, 4, 6, 6}, MakeRule({"2", "3", "4", "5"}, {}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Model_Roll_Mere_Game model = dice_hands::StandardModelShowing(c.hand);
    EXPECT_EQ(Smartest_Roll_Mere_Bot::AreDiceValuesSameAsRules(model, c.rule), c.same);
  }
}

TEST_F(BotChoiceTest, DiceToHoldTable) {
  struct Case {
    const char* name;
    std::vector<Face_Yacht_Die> hand;
    std::vector<bool> heldOnTable;
    std::vector<T> open;
    Rule_Roll_Mere_Bot rule;
    Flags expected;
  };
  Rule_Roll_Mere_Bot threeKind = MakeRule({"a", "a", "a"}, {"h", "h", "h"});
  threeKind.applyFor3OfAKind = true;
  Rule_Roll_Mere_Bot straight = MakeRule({"1", "2", "3", "4"}, {"h", "h", "h", "h"});
  straight.applyForSmallStraight = true;
  Rule_Roll_Mere_Bot highStraight = MakeRule({"3", "4", "5", "6"}, {"h", "h", "h", "h"});
  highStraight.applyForSmallStraight = true;
  Rule_Roll_Mere_Bot pairKind = MakeRule({"a", "a"}, {"h", "h"});
  pairKind.applyFor3OfAKind = true;
  Rule_Roll_Mere_Bot singleKind = MakeRule({"a"}, {"h"});
  singleKind.applyFor3OfAKind = true;
  // Aims at a full house without a "b": its target falls back to chance.
  Rule_Roll_Mere_Bot tripleHouse = MakeRule({"a", "a", "a"}, {"h", "h", "h"});
  tripleHouse.applyForFullHouse = true;
  // What varies in the first five cases is whether the times-two die joins the kept dice. Two twos
  // and a multiplier score nothing as three of a kind, so the multiplier is rolled again; beside a
  // single kept five it stays, although the slot also scores 0. Three twos do score, so it stays
  // there too. In the straight case the four numbers are kept and the multiplier goes.
  const Case cases[] = {
      {"a multiplier is kept for chance, which the hand scores",
       {Number(2), Number(2), Number(2), kTimesTwo, Number(1)},
       {},
       {T::FullHouse, T::Chance},
       tripleHouse,
       {true, true, true, true, false}},
      {"a multiplier is not kept for a slot scoring 0 beside two kept dice",
       {Number(2), Number(2), Number(5), kTimesTwo, Number(1)},
       {},
       {T::ThreeOfAKind},
       pairKind,
       {true, true, false, false, false}},
      {"a multiplier is kept for a slot scoring 0 beside one kept die",
       {Number(5), Number(2), Number(3), kTimesTwo, Number(1)},
       {},
       {T::ThreeOfAKind},
       singleKind,
       {true, false, false, true, false}},
      {"a multiplier is kept for a slot it doubles",
       {Number(2), Number(2), Number(2), kTimesTwo, Number(1)},
       {},
       {T::ThreeOfAKind, T::SmallStraight},
       threeKind,
       {true, true, true, true, false}},
      {"a multiplier is not kept for a straight",
       {Number(1), Number(2), Number(3), Number(4), kTimesTwo},
       {},
       {T::SmallStraight},
       straight,
       {true, true, true, true, false}},
      // Equal dice show the same side of the table.
      {"a die already held is kept instead of an equal one",
       {Number(3), Number(4), Number(5), Number(6), Number(6)},
       {false, false, false, false, true},
       {T::SmallStraight},
       highStraight,
       {true, true, true, false, true}},
      {"no valid rule holds nothing",
       {Number(1), Number(1), Number(2), Number(2), Number(5)},
       {},
       {T::LargeStraight},
       threeKind,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto rules = PlainRules();
    rules.rules = {c.rule};
    auto bot = Bot(rules);
    Model_Roll_Mere_Game model = ModelShowing(c.hand, GameType::Plus);
    // The held case is the only one with a list. Its last two dice both show 6, and the shared
    // sideIndex makes them the same side too; the held last die must then be kept and die 3 left
    // free.
    if (!c.heldOnTable.empty()) model.hand.dice[4].sideIndex = model.hand.dice[3].sideIndex;
    for (std::size_t i = 0; i < c.heldOnTable.size(); ++i)
      model.hand.dice[i].held = c.heldOnTable[i];
    OnlyOpen(model, c.open);
    EXPECT_EQ(bot.DecideDiceToHold(model, *bot.parameters, T::Chance), c.expected);
  }
}

TEST_F(BotChoiceTest, EqualPrioritiesKeepTheEarlierRuleUnlessOnlyTheLaterAimsAtAnOpenUpperSlot) {
  Rule_Roll_Mere_Bot pairA = MakeRule({"a", "a"}, {"h", "h"});
  pairA.applyForAInUpperSection = true;
  pairA.priority = 5;
  Rule_Roll_Mere_Bot pairB = MakeRule({"b", "b"}, {"h", "h"});
  pairB.applyForBInUpperSection = true;
  pairB.priority = 5;
  // Copied after the flags are set, so it differs from pairB in priority alone; the lower number
  // wins.
  Rule_Roll_Mere_Bot better = pairB;
  better.priority = 4;
  struct Case {
    const char* name;
    std::vector<T> open;
    // Pointers, as the result is compared by address: pairA and pairB tie on priority, and the
    // address tells which one was chosen. With no rules the answer is null.
    std::vector<Rule_Roll_Mere_Bot*> rules;
    const Rule_Roll_Mere_Bot* expected;
  };
  // The hand 5, 5, 2, 2, 1: "aa" aims at the fives, "bb" at the twos.
  const Case cases[] = {
      {"both aim at open slots: the earlier", {T::Fives, T::Twos}, {&pairA, &pairB}, &pairA},
      {"only the later aims at an open slot", {T::Twos}, {&pairA, &pairB}, &pairB},
      {"only the earlier aims at an open slot", {T::Fives}, {&pairA, &pairB}, &pairA},
      {"a lower priority wins", {T::Fives, T::Twos}, {&pairA, &better}, &better},
      {"no rules", {T::Fives}, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model_Roll_Mere_Game model = StandardModelShowing({5, 5, 2, 2, 1});
    OnlyOpen(model, c.open);
    EXPECT_EQ(Smartest_Roll_Mere_Bot::DecideBestRuleToUse(model, c.rules), c.expected);
  }
}

TEST_F(BotChoiceTest, RuleTextsAndCounts) {
  // The text keeps the case of the letters and prints a blank as a dash, while the counts treat A
  // and a alike.
  Rule_Roll_Mere_Bot rule = MakeRule({"A", "a", "b", "", "7"}, {"H", "h", "", "h", ""});
  EXPECT_EQ(rule.ToString(), "BotRule: Dice=[Aab-7] Hold=[Hh-h-]");
  EXPECT_EQ(rule.GetNumAs(), 2);
  EXPECT_EQ(rule.GetNumAsHeld(), 2);
  EXPECT_EQ(rule.GetNumBsHeld(), 0);
  EXPECT_EQ(rule.GetIntDiceValues(), (std::vector<int32_t>{0, 0, 0, 0, 7}));
  // Index 3 is listed although its die is blank: the list follows the hold texts alone.
  EXPECT_EQ(rule.GetDiceToHoldIndicesList(), (std::vector<int>{0, 1, 3}));
  // A rule without texts passes all three pattern checks, so a true result does not show that the
  // rule holds any numbers, colours or symbols.
  const Rule_Roll_Mere_Bot empty;
  EXPECT_TRUE(empty.IsPattern_DiceExplicit());
  EXPECT_TRUE(empty.IsPattern_DiceColors());
  EXPECT_TRUE(empty.IsPattern_DiceSymbols());
  Rollmere::Definition_Roll_Mere_Bot_Rules definition;
  // Out of range values are limited when read: 1.5 becomes 1.0, and 0 rolls become 1.
  definition.mulliganPercentage = 1.5f;
  definition.mulliganRolls = 0;
  EXPECT_EQ(definition.GetMulliganPercentage(), 1.0f);
  EXPECT_EQ(definition.GetMulliganRolls(), 1);
}

}  // namespace
