// Roller scripts and scripted bot turns, visual scoring and the face wheel.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "games/dice/bots/assets_roll_mere_bots.h"
#include "games/dice/bots/logic_roll_mere_visual_scoring.h"
#include "games/dice/bots/progression_roll_mere_wheel.h"
#include "games/dice/bots/view_roll_mere_wheel.h"
#include "games/dice/model/logic_roll_mere_game_model.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/model/script_roll_mere_roller.h"
#include "games/dice/tests/dice_hands.h"
#include "games/dice/tests/dice_test_support.h"

namespace {

using dice_hands::ModelShowing;
using dice_hands::Number;
using Rollmere::Data_Roll_Mere_Wheel;
using Rollmere::DieSymbolEnum;
using Rollmere::Face_Yacht_Die;
using Rollmere::GameType;
using Rollmere::Logic_Roll_Mere_Game_Model;
using Rollmere::Logic_Roll_Mere_Visual_Scoring;
using Rollmere::Model_Roll_Mere_Game;
using Rollmere::Move_Roll_Mere_Game;
using Rollmere::Progression_Roll_Mere_Wheel;
using Rollmere::RollmereMoveType;
using Rollmere::Script_Roll_Mere_Roller;
using T = Rollmere::Slot_Roll_Mere_ScoreType;
using Flags = std::vector<bool>;

// Exercises the parts of the dice game that feed or present a bot's turn. Roller scripts turn roll
// texts into side indices, which the game runner consumes as the dice of a bot's rolls. Visual
// scoring takes a finished scoring move and tells which dice counted and how the collapsed wilds
// look. The wheel tests generate wheels from a progression of unlock levels, draw faces from them
// and write the faces to labels. Random results are checked through counts, fixed seeds or a
// comparison of two equally seeded models.
const Face_Yacht_Die kWild{DieSymbolEnum::Wild};
const Face_Yacht_Die kTimesTwo{DieSymbolEnum::MultiplyByTwo};
const Face_Yacht_Die kPlusTwo{DieSymbolEnum::PlusTwo};

// Takes the face by value, so the shared constants keep their own suit when they are recoloured.
Face_Yacht_Die Red(Face_Yacht_Die face) {
  face.suit = Rollmere::RollmereSuit::Red;
  return face;
}

// Used by the tests that load authored assets or compare localized text; the plain tests create
// their own FrameDriver instead.
class ContentTest : public localization_test_support::LocalizationRun {};

// ---- roller scripts ----

TEST(ScriptedRollsTest, RollTextsGiveSideIndices) {
  testing_support::FrameDriver driver;
  Script_Roll_Mere_Roller script;
  // The texts hold die values and the result holds side indices, one lower: "1 2 3 4 5" becomes 0
  // to 4.
  script.turn1.roll1 = "1 2 3 4 5";
  // Repeated spaces count as one separator, and a token that is not a number becomes -1 but keeps
  // its position.
  script.turn1.roll2 = "2  x 6";
  script.turn1.roll3 = "4 4";
  script.turn13.roll1 = "6 6 6 6 6";
  // Turn indices count from 0, so this closes the script after the twelfth turn even though turn13
  // has a text.
  script.maxTurnIndex = 11;
  // Starts with a stray entry to show that a successful call replaces the contents instead of
  // appending.
  std::vector<int32_t> indices{9};
  EXPECT_TRUE(script.TryGetDiceIndicesFromValues(0, 0, indices));
  EXPECT_EQ(indices, (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(script.TryGetDiceIndicesFromValues(0, 1, indices));
  EXPECT_EQ(indices, (std::vector<int32_t>{1, -1, 5}));
  EXPECT_TRUE(script.TryGetDiceIndicesFromValues(0, 2, indices));
  EXPECT_EQ(indices.size(), 2u);
  eng::LogCapture log;
  // Index 12 names a real turn that lies past maxTurnIndex: the call returns false and empties the
  // list but logs nothing. Indices 13 and -1 name no turn at all and are logged as errors.
  EXPECT_FALSE(script.TryGetDiceIndicesFromValues(12, 0, indices));
  EXPECT_TRUE(indices.empty());
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
  EXPECT_FALSE(script.TryGetDiceIndicesFromValues(13, 0, indices));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Invalid turn index: 13"));
  EXPECT_FALSE(script.TryGetDiceIndicesFromValues(-1, 0, indices));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Invalid turn index: -1"));
  // A turn has three rolls, so 2 is the last valid roll index.
  EXPECT_FALSE(script.TryGetDiceIndicesFromValues(0, 3, indices));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Invalid roll index: 3"));
}

TEST(ScriptedRollsTest, FewerThanFiveNumbersLeaveTheRollRandom) {
  testing_support::FrameDriver driver;
  Script_Roll_Mere_Roller script;
  script.turn1.roll1 = "4 4";
  std::vector<int32_t> indices;
  // A short text still parses successfully; whether there are enough numbers to use is decided
  // when the move is applied.
  ASSERT_TRUE(script.TryGetDiceIndicesFromValues(0, 0, indices));
  Model_Roll_Mere_Game scripted;
  scripted.SetRandomSeed(99);
  // The copy must be taken after seeding, so that both models hold the same random state and any
  // difference in the dice can come only from the custom values.
  Model_Roll_Mere_Game plain = scripted;
  Move_Roll_Mere_Game roll;
  roll.moveType = RollmereMoveType::Roll;
  Logic_Roll_Mere_Game_Model::ApplyMoveToGameModel(&plain, &roll, false);
  // The same move object is reused: it was applied to the plain model without custom values and
  // now carries two of them, which must change nothing.
  roll.customDiceValues = indices;
  Logic_Roll_Mere_Game_Model::ApplyMoveToGameModel(&scripted, &roll, false);
  EXPECT_EQ(scripted.hand.GetDiceSideIndexes(), plain.hand.GetDiceSideIndexes());
}

TEST_F(ContentTest, ABotTurnTakesTheScriptedRollsInOrder) {
  const auto script = Rollmere::Assets_Roll_Mere_Bots::LoadRollerScript(
      Rollmere::Assets_Roll_Mere_Bots::FIRST_GAME_ROLLER_PATH);
  const auto hint = Rollmere::Assets_Roll_Mere_Bots::LoadBotParameters(
      Rollmere::Assets_Roll_Mere_Bots::HINT_BOT_PATH);
  ASSERT_TRUE(script);
  Rollmere::Smartest_Roll_Mere_Bot bot(3, "bot", hint->botParams);
  std::vector<std::vector<int32_t>> rolls;
  for (int roll = 0; roll < 3; ++roll) {
    std::vector<int32_t> indices;
    // Keeps complete rolls only, since a text with fewer than five numbers does not fix the dice.
    // Two of the three rolls of this script qualify.
    if (script->TryGetDiceIndicesFromValues(0, roll, indices) && indices.size() == 5)
      rolls.push_back(indices);
  }
  ASSERT_EQ(rolls.size(), 2u);
  // The runner removes the rolls it uses from the list it is given, so the expected values have to
  // be copied beforehand.
  const auto scripted = rolls;
  Model_Roll_Mere_Game model;
  const auto moves = Logic_Roll_Mere_Game_Model::RunGameUntilScoreSaved(model, bot, false, &rolls);
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back().moveType, RollmereMoveType::SaveScoreToSlot);
  std::size_t next = 0;
  for (const Move_Roll_Mere_Game& move : moves) {
    // A roll with all dice held throws nothing and uses up no scripted entry, so it is left out of
    // the matching.
    if (move.moveType != RollmereMoveType::Roll || move.AreAllDiceHeld()) continue;
    if (next < scripted.size()) {
      EXPECT_EQ(move.customDiceValues, scripted[next]);
      ++next;
    } else {
      // Once the script has run out, a roll must not carry a full set of custom values.
      EXPECT_NE(move.customDiceValues.size(), 5u);
    }
  }
  // Without this the test would also pass if the bot had scored before using both scripted rolls.
  EXPECT_EQ(next, scripted.size());
  EXPECT_TRUE(rolls.empty());
  // The first scripted roll is 6, 6, 2, 6, 1.
  EXPECT_EQ(moves[0].customDiceValues, (std::vector<int32_t>{5, 5, 1, 5, 0}));
  // Saving the score ends the turn, so the model already stands at the second one.
  EXPECT_EQ(model.turnIndex, 1);
}

TEST(ScriptedRollsTest, ABotThatNeverScoresIsStoppedAsARunaway) {
  testing_support::FrameDriver driver;
  // Overrides the decision to ask for another roll whatever the model looks like, so the loop can
  // never end through a saved score.
  class Stubborn final : public Rollmere::Smartest_Roll_Mere_Bot {
   public:
    using Smartest_Roll_Mere_Bot::Smartest_Roll_Mere_Bot;
    std::optional<Move_Roll_Mere_Game> DecideNextMove(const Model_Roll_Mere_Game*) override {
      Move_Roll_Mere_Game move;
      move.moveType = RollmereMoveType::Roll;
      return move;
    }
  };
  Stubborn bot(1, "x", dice_test_support::Params(dice_test_support::PlainRules()));
  Model_Roll_Mere_Game model;
  eng::LogCapture log;
  const auto moves = Logic_Roll_Mere_Game_Model::RunGameUntilScoreSaved(model, bot, false, nullptr);
  // The runner gives up after ten moves and returns them instead of looping forever.
  EXPECT_EQ(moves.size(), 10u);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Runaway while loop in game runner, model: "));
  // The roll index stops at 3 although ten roll moves were made.
  EXPECT_EQ(model.rollIndex, 3);
}

// ---- visual scoring ----

TEST(VisualScoringTest, ScoringDiceTable) {
  testing_support::FrameDriver driver;
  struct Case {
    const char* name;
    std::vector<Face_Yacht_Die> hand;
    T slot;
    Flags expected;
  };
  // The flags follow the order of the dice in the hand. In a straight just one die per value is
  // marked, so in 2,3,4,5,5 the second five stays unmarked.
  const Case cases[] = {
      {"a small straight with a repeated five",
       {Number(2), Number(3), Number(4), Number(5), Number(5)},
       T::SmallStraight,
       {true, true, true, true, false}},
      {"a wild standing for 4 in a straight",
       {Number(2), Number(3), kWild, Number(5), Number(5)},
       T::SmallStraight,
       {true, true, true, true, false}},
      // The wild stands for 4 and the first start (1) already makes the straight.
      {"a wild in a straight from 1",
       {Number(2), Number(3), kWild, Number(5), Number(1)},
       T::SmallStraight,
       {true, true, true, false, true}},
      {"a large flush with a plus die",
       {Red(Number(2)), Red(Number(3)), Red(kPlusTwo), Red(Number(5)), Red(Number(8))},
       T::LargeFlush,
       {true, true, true, true, true}},
      {"sixes with a wild and a multiplier",
       {Number(6), Number(6), Number(2), kWild, kTimesTwo},
       T::Sixes,
       {true, true, false, true, true}},
      {"three of a kind: every die",
       {Number(6), Number(6), Number(6), Number(2), Number(1)},
       T::ThreeOfAKind,
       {true, true, true, true, true}},
      {"a full house: every die",
       {Number(6), Number(6), Number(6), Number(2), Number(2)},
       T::FullHouse,
       {true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model_Roll_Mere_Game model = ModelShowing(c.hand, GameType::Plus);
    Move_Roll_Mere_Game move;
    move.moveType = RollmereMoveType::SaveScoreToSlot;
    move.slotTypeToScore = c.slot;
    Rollmere::HandValues values;
    // The visual scoring receives the move alone, so everything the scorer found out, including
    // what the wilds became, has to be copied into it along with the hand.
    move.scoreToSave = Rollmere::Scoring_Roll_Mere::GetScore(&model, c.slot, values);
    move.collapsedWildValues = values.collapsedWildValues;
    move.meetsHandRequirements = values.meetsHandRequirements;
    move.sumOfPlusDice = values.sumOfPlusDice;
    move.scoredHand = model.hand;
    // A zero score clears every flag, so the comparison below is meaningful only for a hand that
    // scored.
    EXPECT_GT(move.scoreToSave, 0);
    EXPECT_EQ(Logic_Roll_Mere_Visual_Scoring::GetScoringDice(move), c.expected);
    // A scratch of the same hand marks no die.
    move.scoreToSave = 0;
    EXPECT_EQ(Logic_Roll_Mere_Visual_Scoring::GetScoringDice(move), Flags(5, false));
  }
}

TEST(VisualScoringTest, CollapsedWildsShowRedValuesOnACopy) {
  testing_support::FrameDriver driver;
  Model_Roll_Mere_Game model =
      ModelShowing({Number(2), kWild, Number(4), kWild, Number(1)}, GameType::Plus);
  // One symbol for two wilds: symbols are handed out in die order, so the wild at position 1
  // becomes a red 4 and the one at position 3 stays wild.
  const auto copy = Logic_Roll_Mere_Visual_Scoring::GetNewHandWithWildsCollapsed(
      model.hand, {DieSymbolEnum::Four});
  EXPECT_EQ(copy.dice[1].GetCurrentFace(), Red(Number(4)));
  EXPECT_TRUE(copy.dice[3].IsWild());
  EXPECT_TRUE(model.hand.dice[1].IsWild());
  Move_Roll_Mere_Game move;
  // The score must be above 0, otherwise the move counts as a scratch and the invalid slot would
  // not be what is tested. The fallback for such a slot marks all five dice.
  move.scoreToSave = 5;
  move.slotTypeToScore = T::Total;
  move.scoredHand = model.hand;
  eng::LogCapture log;
  EXPECT_EQ(Logic_Roll_Mere_Visual_Scoring::GetScoringDice(move), Flags(5, true));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "Attempting to check which dice score in an invalid slot: Total"));
  // A wild scored in a straight carries the value it stood for: the copy shows it as a red 4.
  Model_Roll_Mere_Game straight =
      ModelShowing({Number(2), Number(3), kWild, Number(5), Number(5)}, GameType::Plus);
  Rollmere::HandValues values;
  // The wild fills the gap between 3 and 5, giving the run 2 to 5.
  EXPECT_EQ(Rollmere::Scoring_Roll_Mere::GetScore(&straight, T::SmallStraight, values), 30);
  const auto shown = Logic_Roll_Mere_Visual_Scoring::GetNewHandWithWildsCollapsed(
      straight.hand, values.collapsedWildValues);
  EXPECT_EQ(shown.dice[2].GetCurrentFace(), Red(Number(4)));
}

// ---- the face wheel ----

Rollmere::WheelItem Item(Face_Yacht_Die face, int32_t level) {
  return {face, level, ""};
}

// Level 0 unlocks three number faces and two special ones, level 2 adds the wild and the plus
// four, and level 4 adds the number 4. The ratio asks for two standard and three special faces
// from level 0 on.
Progression_Roll_Mere_Wheel SmallProgression() {
  Progression_Roll_Mere_Wheel progression;
  progression.standardItems = {Item(Number(1), 0), Item(Number(2), 0), Item(Number(3), 0),
                               Item(Number(4), 4)};
  progression.specialItems = {Item(kPlusTwo, 0), Item(kTimesTwo, 0), Item(kWild, 2),
                              Item(Face_Yacht_Die{DieSymbolEnum::PlusFour}, 2)};
  progression.wheelRatioItems = {{2, 3, 0, ""}};
  return progression;
}

int CountSpecial(const Data_Roll_Mere_Wheel& wheel) {
  return static_cast<int>(
      std::count_if(wheel.faces.begin(), wheel.faces.end(),
                    [](const Face_Yacht_Die& f) { return f.IsSpecialSymbol(); }));
}

TEST(FaceWheelTest, NewlyUnlockedFacesAreOnTheWheelWithOthersUpToTheSpecialCount) {
  testing_support::FrameDriver driver;
  const Progression_Roll_Mere_Wheel progression = SmallProgression();
  // Generation is random, so it is repeated to make a lucky pass less likely.
  for (int run = 0; run < 5; ++run) {
    const Data_Roll_Mere_Wheel wheel = progression.GenerateWheel(2);
    ASSERT_EQ(wheel.faces.size(), 5u);
    // Both faces unlocked at level 2 are guaranteed places, and the third special is drawn from
    // the two unlocked earlier.
    EXPECT_EQ(CountSpecial(wheel), 3);
    EXPECT_EQ(std::count(wheel.faces.begin(), wheel.faces.end(), kWild), 1);
    EXPECT_EQ(
        std::count(wheel.faces.begin(), wheel.faces.end(), Face_Yacht_Die{DieSymbolEnum::PlusFour}),
        1);
  }
  // A special count below the newly unlocked faces still adds them all.
  Progression_Roll_Mere_Wheel fewer = SmallProgression();
  fewer.wheelRatioItems = {{2, 1, 0, ""}};
  // One special face is asked for, but both newly unlocked ones go in, so the count is exceeded.
  EXPECT_EQ(CountSpecial(fewer.GenerateWheel(2)), 2);
}

TEST(FaceWheelTest, AWheelTakesNoMoreStandardFacesThanAreUnlocked) {
  testing_support::FrameDriver driver;
  Progression_Roll_Mere_Wheel progression = SmallProgression();
  // Asks for nine of each kind, while level 0 offers three standard and two special faces, so the
  // wheel ends up with five instead of repeating any.
  progression.wheelRatioItems = {{9, 9, 0, ""}};
  const Data_Roll_Mere_Wheel wheel = progression.GenerateWheel(0);
  EXPECT_EQ(wheel.faces.size(), 5u);
  EXPECT_EQ(CountSpecial(wheel), 2);
  // A progression without items gives an empty wheel rather than failing.
  EXPECT_TRUE(Progression_Roll_Mere_Wheel().GenerateWheel(3).faces.empty());
}

TEST(FaceWheelTest, CountsNeighboursAndRandomFaces) {
  testing_support::FrameDriver driver;
  Progression_Roll_Mere_Wheel progression = SmallProgression();
  // Two entries share level 3, and the first of them decides the counts.
  progression.wheelRatioItems = {{6, 1, 0, ""}, {5, 2, 3, ""}, {4, 4, 3, ""}, {1, 1, 9, "late"}};
  // A named unlock level takes precedence over the number in the entry: "late" starts at 20
  // instead of 9, which is why level 12 still gives 5 and 2.
  progression.unlockLevelLookup["late"] = 20;
  int32_t standard = 0;
  int32_t special = 0;
  const std::vector<std::tuple<int32_t, int32_t, int32_t>> counts = {
      {0, 6, 1}, {2, 6, 1}, {3, 5, 2}, {12, 5, 2}, {20, 1, 1}};
  for (const auto& [level, n, m] : counts) {
    progression.GetCountForLevel(level, standard, special);
    EXPECT_EQ(standard, n) << level;
    EXPECT_EQ(special, m) << level;
  }
  Data_Roll_Mere_Wheel wheel;
  // The wheel is a ring: the wild at the first position and the times two at the last one touch.
  wheel.faces = {kWild, Number(1), Number(2), kTimesTwo};
  EXPECT_TRUE(Progression_Roll_Mere_Wheel::CheckForNeighboringSpecialFaces(wheel));
  wheel.faces = {kWild, Number(1), kTimesTwo, Number(2)};
  EXPECT_FALSE(Progression_Roll_Mere_Wheel::CheckForNeighboringSpecialFaces(wheel));
  // A lone special face does not count as its own neighbour.
  wheel.faces = {kWild};
  EXPECT_FALSE(Progression_Roll_Mere_Wheel::CheckForNeighboringSpecialFaces(wheel));
  // A seed whose first draw is the last position.
  wheel.faces = {Number(1), Number(2), Number(3), Number(4)};
  int32_t seed = 0;
  while (rt::Random(seed).Next(0, 4) != 3) ++seed;
  // Built again from the seed that was found, so its first draw is the same 3.
  rt::Random generator(seed);
  const auto faces = wheel.GetRandomFaces(generator);
  ASSERT_TRUE(faces);
  EXPECT_EQ(faces->first, Number(4));
  // The second face is the one after the drawn position, and after position 3 it wraps round to
  // position 0.
  EXPECT_EQ(faces->second, Number(1));
  // A wheel without faces gives none and draws nothing.
  Data_Roll_Mere_Wheel empty;
  rt::Random untouched(seed);
  EXPECT_FALSE(empty.GetRandomFaces(untouched));
  // Still the first number of this seed, which proves that the empty wheel left the generator
  // where it was.
  EXPECT_EQ(untouched.Next(0, 4), 3);
}

TEST_F(ContentTest, LevelsUntilTheNextUnlockAndItsText) {
  const Progression_Roll_Mere_Wheel progression = SmallProgression();
  // From level 1 the next unlock is at level 2, and from level 3 it is the number 4 at level 4.
  // The text follows the count, with "game" for 1 and "games" for 2.
  EXPECT_EQ(progression.GetLevelsUntilNextUnlock(1), 1);
  EXPECT_EQ(progression.GetLevelsUntilNextUnlockString(1), "Next unlock in 1 game");
  EXPECT_EQ(progression.GetLevelsUntilNextUnlock(0), 2);
  EXPECT_EQ(progression.GetLevelsUntilNextUnlockString(0), "Next unlock in 2 games");
  EXPECT_EQ(progression.GetLevelsUntilNextUnlock(3), 1);
  // Level 4 is the last unlock, so -1 stands for nothing more to come.
  EXPECT_EQ(progression.GetLevelsUntilNextUnlock(4), -1);
  const auto authored = Rollmere::Assets_Roll_Mere_Bots::LoadWheelProgression();
  ASSERT_TRUE(authored);
  EXPECT_FALSE(authored->standardItems.empty());
  EXPECT_FALSE(authored->specialItems.empty());
  // The first-time wheel is not random: it shows the authored faces in their authored order.
  EXPECT_EQ(authored->GenerateFTUEWheel().faces, authored->ftueWheel);
  EXPECT_FALSE(authored->ftueScriptedSpinIndices.empty());
  EXPECT_FALSE(authored->GenerateWheel(0).faces.empty());
}

TEST(FaceWheelTest, AnEmptyWheelGivesAWholeGameNoFaces) {
  testing_support::FrameDriver driver;
  auto bot = dice_test_support::Bot(dice_test_support::PlainRules());
  const Progression_Roll_Mere_Wheel emptyProgression;
  Model_Roll_Mere_Game model(GameType::Plus, false, std::nullopt);
  model.SetRandomSeed(5);
  // Copied before the run, because the runner works on the model itself.
  const auto faces = model.currentDieFaces;
  // The turns at which a wheel is due; with an empty progression they pass without changing a die,
  // and the game still plays to its end.
  const std::vector<int32_t> checkpoints = {0, 3, 6};
  Logic_Roll_Mere_Game_Model::RunGameUntilGameIsOver(1, model, bot, &checkpoints, &emptyProgression,
                                                     0, 100.0f, false);
  EXPECT_TRUE(model.IsGameOver());
  EXPECT_EQ(model.currentDieFaces, faces);
}

TEST(FaceWheelTest, WheelTextsFillTheLabelsInPositionOrder) {
  testing_support::FrameDriver driver;
  auto* wheel = eng::SceneObject::Create("Wheel")->AddComponent<Rollmere::Wheel_Roll_Mere>();
  std::vector<eng::Label*> labels;
  for (int i = 0; i < 4; ++i) {
    labels.push_back(eng::SceneObject::Create("Label")->AddComponent<eng::Label>());
    labels.back()->SetText("old");
    wheel->wheelTexts.emplace_back(labels.back());
  }
  // The wheel keeps its entry for the destroyed label, so the later labels do not move up:
  // position 3 still receives the fourth face, "x2".
  eng::DestroyImmediate(labels[2]->GetSceneObject());
  // More faces than labels, and a destroyed label: both skipped.
  wheel->SetWheelTexts({Number(6), Face_Yacht_Die{DieSymbolEnum::Two, DieSymbolEnum::Five}, kWild,
                        kTimesTwo, kPlusTwo});
  EXPECT_EQ(labels[0]->Text(), "6");
  // A face with two numbers shows both, separated by a bar.
  EXPECT_EQ(labels[1]->Text(), "2|5");
  EXPECT_EQ(labels[3]->Text(), "x2");
  // Fewer faces than labels leave the rest as they were.
  wheel->SetWheelTexts({kPlusTwo});
  EXPECT_EQ(labels[0]->Text(), "+2");
  // Labels beyond the given faces are not cleared, so a shorter list leaves older texts standing.
  EXPECT_EQ(labels[1]->Text(), "2|5");
}

}  // namespace
