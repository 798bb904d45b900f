// The game model, its rule variants and its moves.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "framework/core/base/kvx_time_vals.h"
#include "games/dice/model/logic_roll_mere_game_model.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/tests/dice_hands.h"
#include "games/dice/tests/dice_test_support.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "testing/frame_driver.h"

namespace {

using Rollmere::GameType;
using Rollmere::Logic_Roll_Mere_Game_Model;
using Rollmere::Model_Roll_Mere_Game;
using Rollmere::Move_Roll_Mere_Game;
using Rollmere::RollmereMoveType;
using Rollmere::Scoring_Roll_Mere;
using T = Rollmere::Slot_Roll_Mere_ScoreType;

// The default argument is five false values, so a bare RollMove() frees all five dice. The custom
// dice list keeps its default, and a test that needs fixed dice fills it in afterwards.
Move_Roll_Mere_Game RollMove(std::array<bool, 5> hold = {}) {
  Move_Roll_Mere_Game move;
  move.moveType = RollmereMoveType::Roll;
  move.diceToHold = hold;
  return move;
}

// The slot index is looked up in the model passed in, because it depends on how that card was
// built: Chance stands at index 0 when an explicit type list begins with it. Pass the same model
// that the move will be applied to. The score itself is not filled in here.
Move_Roll_Mere_Game ScoreMove(const Model_Roll_Mere_Game& model, T type) {
  Move_Roll_Mere_Game move;
  move.moveType = RollmereMoveType::SaveScoreToSlot;
  move.slotTypeToScore = type;
  move.slotIndexToScore = model.GetIndexFromSlotType(type);
  return move;
}

// Changes the model in place. A refused move raises nothing here, so tests of refusals look at the
// model or the log afterwards.
void Apply(Model_Roll_Mere_Game& model, const Move_Roll_Mere_Game& move) {
  Logic_Roll_Mere_Game_Model::ApplyMoveToGameModel(&model, &move, false);
}

// A category closed from the start counts as filled, just like one that has been scored, so zero
// means that nothing can be scored any more.
int OpenCount(const Model_Roll_Mere_Game& model) {
  int open = 0;
  for (const auto& entry : model.allScoreSlots) open += entry.slot.IsOpen() ? 1 : 0;
  return open;
}

// GoogleTest builds a new fixture for each test, so the driver is constructed before the test body
// starts and destroyed after it ends.
class GameModelTest : public ::testing::Test {
 protected:
  // Call this before constructing the model under test: the card and the turn limit are expected
  // to reflect the configuration in force at that time.
  void ConfigureLeague(std::vector<T> types, int32_t maxTurns) {
    dice_test_support::ConfigureLeague(std::move(types), maxTurns);
  }

  testing_support::FrameDriver driver;
};

TEST_F(GameModelTest, ANewStandardGameClosesTheCategoriesOutsideTheLeague) {
  Model_Roll_Mere_Game model;
  ASSERT_EQ(model.allScoreSlots.size(), 18u);
  // Entry i holds type i + 1. Other tests rely on this when they index the card directly, for
  // example index 5 for Sixes.
  for (std::size_t i = 0; i < 18; ++i)
    EXPECT_EQ(static_cast<int>(model.allScoreSlots[i].slotType), static_cast<int>(i) + 1);
  const std::set<T> closed = {T::Ones,       T::Twos,        T::Sevens,
                              T::Eights,     T::FourOfAKind, T::LargeStraight,
                              T::SmallFlush, T::LargeFlush,  T::BonusQuintzo};
  for (const auto& entry : model.allScoreSlots) {
    // An open slot holds -1 and a closed one holds 0, so a category outside the league looks like
    // one that was scored with nothing.
    EXPECT_EQ(entry.slot.scoredValue, closed.count(entry.slotType) ? 0 : -1) << entry.ToString();
  }
  EXPECT_EQ(OpenCount(model), 9);
  EXPECT_EQ(model.gameRules()->MaxTurn(), 12);
  EXPECT_EQ(model.currentDieFaces.size(), 6u);
  EXPECT_TRUE(model.IsValid());
  // Nine of the 18 categories are closed, which leaves nine to score. The game therefore ends on a
  // full card at turn 9, although the turn limit is 12.
  for (int turn = 0; turn < 9; ++turn) {
    EXPECT_FALSE(model.IsGameOver());
    Apply(model, RollMove());
    for (const auto& entry : model.allScoreSlots) {
      if (entry.slot.IsOpen()) {
        Apply(model, ScoreMove(model, entry.slotType));
        // One score ends the turn. Without the break the loop would go on to the next open
        // category and try to score that in the same turn as well.
        break;
      }
    }
  }
  EXPECT_TRUE(model.IsGameOver());
  EXPECT_EQ(model.turnIndex, 9);
}

// A game is complete as soon as it is over: with the nine default categories the card fills
// at turn 9, three turns before the limit of 12; with a league of 13 categories and 13 turns
// the last score completes it.
TEST_F(GameModelTest, AGameIsCompleteWhenItsCardFillsOrItsTurnsRunOut) {
  // A null model counts as not complete. The temporary model that supplies the rules lives until
  // the end of the full expression, so the reference stays usable during the call.
  EXPECT_FALSE(
      Logic_Roll_Mere_Game_Model::IsGameComplete(nullptr, *Model_Roll_Mere_Game().gameRules()));
  struct Case {
    bool league;
    int scores;
  };
  // The case without a league has to run first, because the loop does nothing to take a league
  // configuration back once it is set.
  for (const Case c : {Case{false, 9}, Case{true, 13}}) {
    if (c.league) {
      ConfigureLeague(
          {T::Ones, T::Twos, T::Threes, T::Fours, T::Fives, T::Sixes, T::ThreeOfAKind,
           T::FourOfAKind, T::FullHouse, T::SmallStraight, T::LargeStraight, T::Quintzo, T::Chance},
          13);
    }
    Model_Roll_Mere_Game model(GameType::Standard, false, std::nullopt);
    const auto rules = model.gameRules();
    for (int turn = 0; turn < c.scores; ++turn) {
      // Checked before every turn, so completion must not be reported early: in the league case
      // the game still has to be incomplete after 12 scores.
      EXPECT_FALSE(Logic_Roll_Mere_Game_Model::IsGameComplete(&model, *rules))
          << c.league << " turn " << turn;
      Apply(model, RollMove());
      for (const auto& entry : model.allScoreSlots) {
        if (entry.slot.IsOpen()) {
          Apply(model, ScoreMove(model, entry.slotType));
          break;
        }
      }
    }
    EXPECT_EQ(model.turnIndex, c.scores);
    // In the league case the 13th score fills the last open slot and also uses up the 13 turns, so
    // both ways of ending coincide there.
    EXPECT_EQ(OpenCount(model), 0);
    EXPECT_TRUE(Logic_Roll_Mere_Game_Model::IsGameComplete(&model, *rules)) << c.league;
  }
}

TEST_F(GameModelTest, ALeagueConfigurationGivesTheCategoriesAndTheTurnLimit) {
  ConfigureLeague(
      {T::Ones, T::Twos, T::Threes, T::Fours, T::Fives, T::Sixes, T::ThreeOfAKind, T::FourOfAKind,
       T::FullHouse, T::SmallStraight, T::LargeStraight, T::Quintzo, T::Chance},
      13);
  Model_Roll_Mere_Game model;
  // The other five of the 18 categories (Sevens, Eights, both flushes and BonusQuintzo) start
  // closed, and a closed category reads as a score of 0.
  EXPECT_EQ(OpenCount(model), 13);
  EXPECT_EQ(model.GetScore(T::BonusQuintzo), 0);
  EXPECT_EQ(model.GetScore(T::Sevens), 0);
  EXPECT_EQ(model.gameRules()->MaxTurn(), 13);
  EXPECT_TRUE(Model_Roll_Mere_Game::IsPlusModeOnlySlotType(T::SmallFlush));
  EXPECT_FALSE(Model_Roll_Mere_Game::IsPlusModeOnlySlotType(T::Ones));
}

// An explicit list replaces the usual 18-entry card and keeps its own order: Chance comes first
// here although its type value is higher than that of Ones. The die still takes its face count
// from the game type, eight for Plus against six for Standard.
TEST_F(GameModelTest, AnExplicitTypeListMakesOneOpenEntryPerType) {
  const Model_Roll_Mere_Game model(GameType::Plus, false,
                                   std::vector<T>{T::Chance, T::Ones, T::BonusQuintzo});
  ASSERT_EQ(model.allScoreSlots.size(), 3u);
  EXPECT_EQ(model.allScoreSlots[0].slotType, T::Chance);
  EXPECT_TRUE(model.allScoreSlots[0].slot.IsOpen());
  EXPECT_EQ(model.GetScore(T::BonusQuintzo), 0);
  EXPECT_EQ(model.currentDieFaces.size(), 8u);
}

TEST_F(GameModelTest, AFurtherFiveOfAKindEarnsTheBonusWhenRolled) {
  // Each pair is the score already in Quintzo and the bonus that a further five of a kind should
  // earn. A Quintzo slot filled with 0 earns nothing, so being filled is not enough.
  for (const auto& [quintzo, bonus] : {std::pair{50, 100}, std::pair{0, 0}}) {
    SCOPED_TRACE(quintzo);
    Model_Roll_Mere_Game model;
    dice_hands::SetQuintzo(model, quintzo);
    Move_Roll_Mere_Game roll = RollMove();
    // Custom values are zero-based side indexes, not pips: side 4 shows a five, so the hand is
    // worth 5 x 5 = 25 in Fives.
    roll.customDiceValues = {4, 4, 4, 4, 4};
    Apply(model, roll);
    // The bonus is entered by the roll itself, before any score move is made.
    EXPECT_EQ(model.GetScore(T::BonusQuintzo), bonus);
    EXPECT_EQ(model.numBonusQuintzos, bonus > 0 ? 1 : 0);
    EXPECT_EQ(model.IsWaitingForPlayerToScoreJokerBonus(), bonus > 0);
    Apply(model, ScoreMove(model, T::Fives));
    EXPECT_EQ(model.GetScore(T::Fives), 25);
    // The bonus gets its own entry ahead of the category scored in that turn, so the order list
    // can be longer than the number of turns played.
    const std::vector<T> order =
        bonus > 0 ? std::vector<T>{T::BonusQuintzo, T::Fives} : std::vector<T>{T::Fives};
    EXPECT_EQ(model.scoredSlotsOrder, order);
    EXPECT_EQ(model.GetScore(T::BonusQuintzo), bonus);
    // With 50 in Quintzo the total is 50 + 25 + 100 = 175; with 0 it is just the 25.
    EXPECT_EQ(Scoring_Roll_Mere::GetTotalScore(&model), quintzo + 25 + bonus);
    EXPECT_EQ(model.DidScoreQuintzoOnTurnIndex(0), bonus > 0);
    // Only the Fives score uses up a turn; the bonus entry does not. Scoring also returns all five
    // dice to side -1, the unrolled state.
    EXPECT_EQ(model.turnIndex, 1);
    EXPECT_EQ(model.hand.GetDiceSideIndexes(), std::vector<int32_t>(5, -1));
  }
}

TEST_F(GameModelTest, RollsFollowTheStateAndSeed) {
  Model_Roll_Mere_Game first;
  first.SetRandomSeed(20240611);
  // Copied after seeding and before the first roll, so both models roll from the same seed and the
  // same position in the game.
  Model_Roll_Mere_Game second = first;
  Apply(first, RollMove());
  // The default six-entry custom list is not used: the dice are random sides.
  Apply(second, RollMove());
  EXPECT_EQ(first.hand.GetDiceSideIndexes(), second.hand.GetDiceSideIndexes());
  EXPECT_TRUE(second.IsValid());
  for (int32_t side : first.hand.GetDiceSideIndexes()) {
    EXPECT_GE(side, 0);
    EXPECT_LT(side, 6);
  }
  // Another seed rolls other dice.
  Model_Roll_Mere_Game other;
  other.SetRandomSeed(20240612);
  Apply(other, RollMove());
  // Both seeds are fixed, so this inequality gives the same result on every run and does not
  // depend on luck.
  EXPECT_NE(other.hand.GetDiceSideIndexes(), first.hand.GetDiceSideIndexes());
}

TEST_F(GameModelTest, EveryNewModelHasAFreshSeed) {
  std::set<int32_t> seeds;
  // The set drops duplicates, so a single repeated seed would leave fewer than 20 entries.
  for (int i = 0; i < 20; ++i) seeds.insert(Model_Roll_Mere_Game().GetRandomSeed());
  EXPECT_EQ(seeds.size(), 20u);
}

TEST_F(GameModelTest, QueriesForBotsAndHints) {
  using dice_hands::Number;
  using Rollmere::DieSymbolEnum;
  const Rollmere::Face_Yacht_Die wild{DieSymbolEnum::Wild};
  Model_Roll_Mere_Game model =
      dice_hands::ModelShowing({Number(3), Number(3), Number(5), wild, Number(6)}, GameType::Plus);
  // Pairs are value and count, sorted by count and then by value, both descending. The wild adds
  // one to every value from 1 to 8: the two threes become 3, the single five and six become 2, and
  // values missing from the hand get 1.
  const std::vector<std::pair<int32_t, int32_t>> counts = {{3, 3}, {6, 2}, {5, 2}, {8, 1},
                                                           {7, 1}, {4, 1}, {2, 1}, {1, 1}};
  EXPECT_EQ(model.GetNumDiceMatchingAllNumericValues(), counts);
  // Sevens and Eights are closed in a game without a league configuration.
  EXPECT_EQ(model.GetHighestValueDieInHandWithoutScore(), 6);
  // Index 5 is Sixes. Once it is filled, the six in the hand no longer qualifies and the five is
  // the next highest with an open category.
  model.allScoreSlots[5].slot.scoredValue = 18;
  EXPECT_EQ(model.GetHighestValueDieInHandWithoutScore(), 5);

  // Four entries cover three turns, because BonusQuintzo shares a turn with the entry after it:
  // turn 0 is Chance, turn 1 is the bonus with Fives, and turn 2 is Quintzo. Using the turn number
  // as an index into this list would give the wrong entry from turn 2 on.
  model.scoredSlotsOrder = {T::Chance, T::BonusQuintzo, T::Fives, T::Quintzo};
  model.turnIndex = 3;
  EXPECT_FALSE(model.DidScoreQuintzoOnTurnIndex(0));
  EXPECT_TRUE(model.DidScoreQuintzoOnTurnIndex(1));
  EXPECT_TRUE(model.DidScoreQuintzoOnTurnIndex(2));
  EXPECT_EQ(model.GetNumTurnsSinceLastQuintzo(), 2);
  model.scoredSlotsOrder = {T::Chance};
  // -1 means that the list holds no five of a kind at all, which keeps it apart from a real count
  // of turns.
  EXPECT_EQ(model.GetNumTurnsSinceLastQuintzo(), -1);
}

TEST_F(GameModelTest, HandPotentialCountsTheUpperBonusItWouldEarn) {
  Model_Roll_Mere_Game model = dice_hands::StandardModelShowing({6, 6, 6, 6, 6});
  // Sixes 30, three of a kind 30, five of a kind 50, chance 30; closed categories left out.
  EXPECT_EQ(Logic_Roll_Mere_Game_Model::EvaluateHandPotential(model), 140);
  // Threes, Fours and Fives now hold 9 + 12 + 15 = 36. The 30 that this hand would add in Sixes
  // brings the upper section to 66, enough for the bonus of 35, while 30 alone was not. Filling
  // these slots takes nothing off the 140, since a hand of sixes scores nothing in them.
  model.allScoreSlots[2].slot.scoredValue = 9;
  model.allScoreSlots[3].slot.scoredValue = 12;
  model.allScoreSlots[4].slot.scoredValue = 15;
  EXPECT_EQ(Logic_Roll_Mere_Game_Model::EvaluateHandPotential(model), 140 + 35);
}

TEST_F(GameModelTest, FacesCompareByDesirability) {
  using dice_hands::Number;
  using Rollmere::DieSymbolEnum;
  const Model_Roll_Mere_Game model;
  const Rollmere::Face_Yacht_Die wild{DieSymbolEnum::Wild};
  const Rollmere::Face_Yacht_Die timesTwo{DieSymbolEnum::MultiplyByTwo};
  const Rollmere::Face_Yacht_Die dual{DieSymbolEnum::Two, DieSymbolEnum::Five};
  const Rollmere::Face_Yacht_Die one = Number(1), two = Number(2), three = Number(3),
                                 six = Number(6);
  // Takes pointers because a missing face is a legal input that ranks below a real one. The checks
  // use only the sign of the result, so its size is not part of the contract.
  auto compare = [&](const Rollmere::Face_Yacht_Die* a, const Rollmere::Face_Yacht_Die* b) {
    return Logic_Roll_Mere_Game_Model::CompareFacesByDesirability(model, a, b);
  };
  EXPECT_EQ(compare(nullptr, nullptr), 0);
  EXPECT_LT(compare(nullptr, &six), 0);
  EXPECT_GT(compare(&wild, &six), 0);
  EXPECT_GT(compare(&timesTwo, &six), 0);
  // A dual face outranks a plain six even though both of its numbers, 2 and 5, are lower.
  EXPECT_GT(compare(&dual, &six), 0);
  // 6: 6 x (open Sixes + open three of a kind) + 2 x (one equal table face) = 14; 3 gives 8.
  EXPECT_GT(compare(&six, &three), 0);
  // Ones and Twos are closed: 1 gives 3, 2 gives 4.
  EXPECT_LT(compare(&one, &two), 0);
  EXPECT_EQ(compare(&six, &six), 0);
}

TEST_F(GameModelTest, RollingWithEveryDieHeldOnlyCountsTheRoll) {
  Model_Roll_Mere_Game model;
  model.SetRandomSeed(7);
  Apply(model, RollMove());
  const std::vector<int32_t> sides = model.hand.GetDiceSideIndexes();
  Apply(model, RollMove({true, true, true, true, true}));
  // The roll is spent even though no die moves: the count goes from 1 to 2 while the sides stay as
  // they were.
  EXPECT_EQ(model.rollIndex, 2);
  EXPECT_EQ(model.hand.GetDiceSideIndexes(), sides);
  EXPECT_TRUE(model.hand.AllDiceAreHeld());
}

TEST_F(GameModelTest, AFourthRollInATurnChangesNothing) {
  // Set up before the moves are applied, so that an error logged by any of them would be counted.
  eng::LogCapture log;
  Model_Roll_Mere_Game model;
  for (int i = 0; i < 3; ++i) Apply(model, RollMove());
  const std::vector<int32_t> sides = model.hand.GetDiceSideIndexes();
  Apply(model, RollMove());
  // A turn allows three rolls. The refused fourth must leave both the counter and the dice alone,
  // otherwise the hand waiting to be scored would change.
  EXPECT_EQ(model.rollIndex, 3);
  EXPECT_EQ(model.hand.GetDiceSideIndexes(), sides);
  EXPECT_TRUE(model.IsWaitingForPlayerToScore());
  // Without a match driver the refusal is silent.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
}

TEST_F(GameModelTest, MovesDescribeThemselves) {
  Model_Roll_Mere_Game model = dice_hands::ModelShowing(
      {dice_hands::Number(6), dice_hands::Number(6),
       Rollmere::Face_Yacht_Die{Rollmere::DieSymbolEnum::Wild}, dice_hands::Number(6),
       Rollmere::Face_Yacht_Die{Rollmere::DieSymbolEnum::Two, Rollmere::DieSymbolEnum::Five}},
      GameType::Plus);
  Move_Roll_Mere_Game score = ScoreMove(model, T::Sixes);
  // The wild counts as a six and the 2|5 face adds nothing, so four sixes give 24. A score move
  // does not work this out when printed; the test has to supply both the score and the hand.
  score.scoreToSave = Scoring_Roll_Mere::GetScore(&model, T::Sixes);
  score.scoredHand = model.hand;
  EXPECT_EQ(score.ToString(),
            "[Move_Roll_Mere_Game] Score slot: Sixes, score = 24, hand = 6, 6, Un-collapsed Wild, "
            "6, 2|5");
  // Giving the wild a chosen value changes only how it is printed: the third die now reads 6,
  // while the dual face keeps both numbers.
  score.collapsedWildValues = {Rollmere::DieSymbolEnum::Six};
  EXPECT_EQ(score.ToString(),
            "[Move_Roll_Mere_Game] Score slot: Sixes, score = 24, hand = 6, 6, 6, 6, 2|5");
  // One character per die in hand order, H for held and a dash for free.
  EXPECT_EQ(RollMove({true, false, true, false, false}).ToString(),
            "[Move_Roll_Mere_Game] Hold: H-H--");
  EXPECT_EQ(Move_Roll_Mere_Game().ToString(), "[Move_Roll_Mere_Game] is invalid type");
}

TEST_F(GameModelTest, InvalidMovesAreLoggedAndChangeNothing) {
  eng::LogCapture log;
  Model_Roll_Mere_Game model;
  Logic_Roll_Mere_Game_Model::ApplyMoveToGameModel(&model, nullptr, false);
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error, "Attempting to apply a null move to the game model"));
  // A default-constructed move has the type Invalid, so it gets past the null check and is refused
  // for its type instead.
  const Move_Roll_Mere_Game invalid;
  Logic_Roll_Mere_Game_Model::ApplyMoveToGameModel(&model, &invalid, false);
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error, "Attempting to apply an invalid move type: Invalid"));
  EXPECT_EQ(model.rollIndex, 0);
  EXPECT_EQ(model.turnIndex, 0);
}

TEST_F(GameModelTest, ValidityRejectsAnUnrolledDieAfterARoll) {
  Model_Roll_Mere_Game model;
  model.SetRandomSeed(3);
  Apply(model, RollMove());
  EXPECT_TRUE(model.IsValid());
  // Side -1 is acceptable in a new model, which counts as valid, but not once a roll has been
  // made.
  model.hand.dice[2].sideIndex = -1;
  EXPECT_FALSE(model.IsValid());
  // Sides run from 0 to 5 on a six-faced die, so 6 is the first index past the end. Setting 5
  // afterwards makes the model valid again, so that the next check sees only its own fault.
  model.hand.dice[2].sideIndex = 6;
  EXPECT_FALSE(model.IsValid());
  model.hand.dice[2].sideIndex = 5;
  EXPECT_TRUE(model.IsValid());
  model.hand.dice[2].funcGetCurrentFaces = nullptr;
  EXPECT_FALSE(model.IsValid());
  // Restores the face lookup cleared above, so that the last check fails because of the order
  // list: it names Chance as scored although no turn has been completed.
  model.BindDiceToFaceTable();
  model.scoredSlotsOrder.push_back(T::Chance);
  EXPECT_FALSE(model.IsValid());
}

TEST_F(GameModelTest, PlusRulesAndTheirFaces) {
  const auto plus = Rollmere::Sets_Roll_Mere_Rule::GetRulesForGameType(GameType::Plus);
  // A value outside the known game types falls back to the Standard rules instead of giving null.
  const auto other = Rollmere::Sets_Roll_Mere_Rule::GetRulesForGameType(static_cast<GameType>(7));
  EXPECT_EQ(plus->gameType(), GameType::Plus);
  EXPECT_EQ(other->gameType(), GameType::Standard);
  // maxTurns() and MaxTurn() are different values. The first is 17 here, as many as the Plus
  // categories counted below; the second is 12, the same limit as in a standard game without a
  // league.
  EXPECT_EQ(plus->maxTurns(), 17);
  EXPECT_EQ(plus->MaxTurn(), 12);
  const Model_Roll_Mere_Game plusGame(GameType::Plus, false, std::nullopt);
  EXPECT_EQ(plusGame.gameRules()->MaxTurn(), 12);

  const auto faces = Rollmere::Rules_Plus_Mode::allPossibleFaces();
  // Fourteen single faces come first, at indexes 0 to 13. The 28 pairs of two different numbers
  // from 1 to 8 (8 x 7 / 2) follow at 14 to 41, which makes 42.
  ASSERT_EQ(faces.size(), 42u);
  EXPECT_EQ(faces[8].ToString(), "+1");
  EXPECT_EQ(faces[12].ToString(), "W");
  EXPECT_EQ(faces[13].ToString(), "x2");
  EXPECT_EQ(faces[14].ToString(), "1|2");
  EXPECT_EQ(faces[41].ToString(), "7|8");
  rt::Random generator(5);
  const auto drawn = Rollmere::Rules_Plus_Mode::GetRandomFace(generator);
  EXPECT_NE(std::find(faces.begin(), faces.end(), drawn), faces.end());

  const auto standardTypes = other->GetScoreSlotTypes();
  const auto plusTypes = plus->GetScoreSlotTypes();
  // BonusQuintzo is one of the 14 standard types, but the 17 Plus types leave it out.
  EXPECT_EQ(standardTypes.size(), 14u);
  EXPECT_EQ(plusTypes.size(), 17u);
  EXPECT_NE(std::find(standardTypes.begin(), standardTypes.end(), T::BonusQuintzo),
            standardTypes.end());
  EXPECT_EQ(std::find(plusTypes.begin(), plusTypes.end(), T::BonusQuintzo), plusTypes.end());
  EXPECT_EQ(Rollmere::Rules_Roll_Mere_Game::allPossibleFaces().size(), 6u);
}

TEST_F(GameModelTest, CopiesSeeTheirOwnFacesAndKeptHandsOutliveTheirModel) {
  // Held by pointer so that the model can be destroyed in the middle of the test while a copied
  // hand lives on.
  auto model = std::make_unique<Model_Roll_Mere_Game>(GameType::Plus, false, std::nullopt);
  Move_Roll_Mere_Game roll = RollMove();
  roll.customDiceValues = {0, 1, 2, 3, 4};
  Apply(*model, roll);
  Model_Roll_Mere_Game copy = *model;
  // Die 0 lies on side 0, so it shows whatever that entry of its model's table holds. The copy's
  // dice must therefore look at the copy's table; if they still read the original's, this change
  // would not reach them.
  copy.currentDieFaces[0] = Rollmere::Face_Yacht_Die{Rollmere::DieSymbolEnum::Wild};
  EXPECT_TRUE(copy.hand.dice[0].IsWild());
  EXPECT_FALSE(model->hand.dice[0].IsWild());
  EXPECT_TRUE(copy.IsValid());

  // A score move keeps a copy of the scored hand, which may outlive the model.
  Move_Roll_Mere_Game score = ScoreMove(*model, T::Chance);
  score.scoredHand = model->hand;
  EXPECT_EQ(score.scoredHand.GetDiceValues(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  // A hand stores side indexes and looks up its faces through the model. Once the model is gone
  // the lookup must yield no faces, so the values are empty and the text shows five empty
  // brackets.
  model.reset();
  EXPECT_TRUE(score.scoredHand.GetDiceValues().empty());
  EXPECT_EQ(score.scoredHand.ToString(), "DiceHand: [][][][][]");
}

// Rolls once per turn and scores the first open slot, until the game is over; gives every
// roll's dice.
std::vector<std::vector<int32_t>> PlayToTheEnd(Model_Roll_Mere_Game& model) {
  std::vector<std::vector<int32_t>> rolls;
  // The loop ends because each pass fills a slot and moves the turn on. The dice have to be
  // recorded before the score is applied, as scoring resets every side to -1.
  while (!model.IsGameOver()) {
    Apply(model, RollMove());
    rolls.push_back(model.hand.GetDiceSideIndexes());
    for (const auto& entry : model.allScoreSlots) {
      if (entry.slot.IsOpen()) {
        Apply(model, ScoreMove(model, entry.slotType));
        break;
      }
    }
  }
  return rolls;
}

TEST_F(GameModelTest, AGamePlayedToItsEndIsTheSameForTheSameSeed) {
  Model_Roll_Mere_Game first;
  first.SetRandomSeed(424242);
  Model_Roll_Mere_Game second;
  second.SetRandomSeed(424242);
  const auto firstRolls = PlayToTheEnd(first);
  const auto secondRolls = PlayToTheEnd(second);
  EXPECT_EQ(firstRolls.size(), 9u);
  EXPECT_EQ(first.turnIndex, 9);
  EXPECT_TRUE(first.AreAllSlotsFilled());
  int32_t sum = 0;
  // This sum works only on a full card, since each open slot would contribute -1. The upper
  // section bonus is stored in no slot and is added separately.
  for (const auto& entry : first.allScoreSlots) sum += entry.slot.scoredValue;
  EXPECT_EQ(Scoring_Roll_Mere::GetTotalScore(&first),
            sum + Scoring_Roll_Mere::GetUpperSectionBonusScore(&first));
  EXPECT_EQ(firstRolls, secondRolls);
  EXPECT_EQ(Scoring_Roll_Mere::GetTotalScore(&first), Scoring_Roll_Mere::GetTotalScore(&second));
  EXPECT_EQ(first.scoredSlotsOrder, second.scoredSlotsOrder);
  EXPECT_TRUE(first.IsValid());
}

// Two positions with the same seed would repeat the same dice within a game. The seeds tried
// include zero, a negative number and both ends of the int32_t range, where careless arithmetic
// would overflow or change sign.
TEST_F(GameModelTest, NoTwoRollPositionsOfAGameShareASeed) {
  for (int32_t randomSeed : {0, -5, 123456789, std::numeric_limits<int32_t>::max(),
                             std::numeric_limits<int32_t>::min()}) {
    Model_Roll_Mere_Game model;
    model.SetRandomSeed(randomSeed);
    std::set<int32_t> seeds;
    std::size_t positions = 0;
    // The loops cover 13 turns, 4 roll counts, 4 free roll counts and 2 streams, which is 416
    // seeds for each attempt number. The fields are set directly because playing would not reach
    // every combination.
    for (int32_t turn = 0; turn <= 12; ++turn) {
      for (int32_t roll = 0; roll <= 3; ++roll) {
        for (int32_t free = 0; free <= 3; ++free) {
          model.turnIndex = turn;
          model.rollIndex = roll;
          model.freeRollIndex = free;
          for (int attempt = 0; attempt < Logic_Roll_Mere_Game_Model::MAX_ROLL_ATTEMPTS;
               ++attempt) {
            for (auto stream : {Logic_Roll_Mere_Game_Model::RollStream::Dice,
                                Logic_Roll_Mere_Game_Model::RollStream::MulliganChance}) {
              const int32_t seed = Logic_Roll_Mere_Game_Model::GetRollSeed(model, attempt, stream);
              // Non-negative, so the generator's folding of signs cannot join two seeds.
              EXPECT_GE(seed, 0);
              seeds.insert(seed);
              ++positions;
            }
          }
        }
      }
    }
    // Each derived seed must be new, so the set has to be as large as the number of positions
    // visited. The set is rebuilt for each game seed; seeds of different games may coincide.
    EXPECT_EQ(seeds.size(), positions) << randomSeed;
  }
}

TEST_F(GameModelTest, AFreeRollDoesNotRepeatTheNextTurnsDice) {
  Model_Roll_Mere_Game model;
  model.SetRandomSeed(99);
  for (int i = 0; i < 3; ++i) Apply(model, RollMove());
  // A free roll granted at the last roll: one roll back, one free roll more.
  --model.rollIndex;
  // The extra roll then starts from roll 2 with free roll 1, a position of its own. With the roll
  // counter alone turned back, it would have the seed of the third roll again.
  ++model.freeRollIndex;
  Apply(model, RollMove());
  const std::vector<int32_t> freeRoll = model.hand.GetDiceSideIndexes();
  Apply(model, ScoreMove(model, T::Chance));
  Apply(model, RollMove());
  EXPECT_NE(model.hand.GetDiceSideIndexes(), freeRoll);
}

TEST_F(GameModelTest, AMulliganWithFewerThanOneCandidateIsAPlainRoll) {
  for (int32_t candidates : {0, -3}) {
    SCOPED_TRACE(candidates);
    Model_Roll_Mere_Game plain;
    plain.SetRandomSeed(555);
    Apply(plain, RollMove());
    Apply(plain, RollMove());
    // Copied after two rolls, so that both models make their last roll of the turn from the same
    // state and differ only in the move.
    Model_Roll_Mere_Game mulligan = plain;
    Apply(plain, RollMove());
    Move_Roll_Mere_Game last = RollMove();
    last.allowMulligans = true;
    last.mulliganPercentage = 1.0f;
    last.mulliganRolls = candidates;
    Apply(mulligan, last);
    EXPECT_EQ(mulligan.hand.GetDiceSideIndexes(), plain.hand.GetDiceSideIndexes());
    EXPECT_TRUE(mulligan.IsValid());
  }
}

TEST_F(GameModelTest, AMulliganKeepsTheCandidateOfHighestPotential) {
  Model_Roll_Mere_Game model;
  model.SetRandomSeed(31337);
  model.rollIndex = 2;
  rt::Random generator(8);
  rt::Random replay(8);
  // Both generators start from the same seed, so the loop below draws the same five candidates
  // that the mulligan chose from. One generator must run through all five rolls; a new one for
  // each would repeat the first candidate.
  Logic_Roll_Mere_Game_Model::ApplyMulligan(model, 5, generator);
  const int32_t kept = Logic_Roll_Mere_Game_Model::EvaluateHandPotential(model);
  // Starting from the kept hand does no harm: no die is held, so each roll replaces all five.
  Model_Roll_Mere_Game candidate = model;
  int32_t best = -1;
  for (int i = 0; i < 5; ++i) {
    Logic_Roll_Mere_Game_Model::RollDice(candidate, replay);
    best = std::max(best, Logic_Roll_Mere_Game_Model::EvaluateHandPotential(candidate));
  }
  // Only the potentials are compared, so when two candidates tie, either of them may be the one
  // kept.
  EXPECT_EQ(kept, best);
}

}  // namespace
