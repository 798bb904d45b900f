// The match driver: deals, the human's handlers and the warnings, save and resume through the
// app's save file, the game logs and their replay, and whole matches against the bot (resumed
// from a save between turns and from one inside a turn with dice held).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/core/log.h"
#include "engine/runtime/guid.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "framework/core/util/kvx_util_files.h"
#include "games/dice/model/logic_roll_mere_game_model.h"
#include "games/dice/model/script_roll_mere_roller.h"
#include "games/dice/tests/match_test_support.h"
#include "games/rules/dice/yacht_game_log.h"
#include "games/session/common/object_continue_game.h"
#include "services/manager_advertisement.h"

namespace {

using match_test_support::MatchRun;
using Rollmere::GameType;
using Rollmere::Logic_Roll_Mere_Game;
using Rollmere::Scoring_Roll_Mere;
using T = Rollmere::Slot_Roll_Mere_ScoreType;
namespace Y = Corvel::GameLogic::Yacht;

// Compares whole recorded lines, arguments included: "ShowWarningPopup(11)" matches only that
// exact text. Tests that can't know the arguments search for a prefix with rfind(..., 0) instead.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The slot's entry set on the human's card.
void Score(Rollmere::Model_Roll_Mere_Game& model, T type, int32_t value) {
  dice_test_support::SetScore(model, type, value);
}

// Sets the human's dice to these side indices (1 to 6 on the standard table are indices 0 to 5).
void SetDice(Rollmere::Model_Roll_Mere_Game& model, std::vector<int32_t> sides, int32_t rollIndex) {
  // The loop indexes sides without a bounds check, so a caller has to pass at least five entries.
  // Index and face value differ by one: index 5 is a six.
  for (std::size_t i = 0; i < 5; ++i) model.hand.dice[i].sideIndex = sides[i];
  // rollIndex counts the rolls already made in the turn, so passing 1 puts the hand in the state
  // just after the first roll, where scoring is open and the warnings can apply.
  model.rollIndex = rollIndex;
}

// Fixture for a match that is not the first of its type. The first game of a type has no real
// opponent and runs as a tutorial, so most tests deal through DealSecondStandard to get an
// ordinary two-sided match.
class MatchTest : public MatchRun {
 protected:
  // A second standard game: the opponent plays.
  void DealSecondStandard() {
    // One standard game counts as dealt already, which makes the coming deal the second. With 0
    // here the driver would deal the first game: the human starts and the opponent has no turns to
    // play.
    statistics.numStandardGamesEverDealt = 1;
    // The overall counter is kept equal to the sum of the two per-type counters; wherever a test
    // changes one of them it updates this total too.
    statistics.numGamesEverDealt =
        statistics.numStandardGamesEverDealt + statistics.numPlusGamesEverDealt;
    // The opponent moves first in this deal, so by the time the wait below ends it has played one
    // turn: its turnIndex is 1 while the human's is still 0.
    driver->DealNextGame();
    ASSERT_TRUE(WaitForPlayerTurn());
    // The first turn of a type's second game begins with the tap-the-slots text.
    ASSERT_EQ(ui->hintBanner.text(), Loc("ROLLMERE_FTUE_TAP_SCORE_SLOTS"));
    // The text is cancelled so that later checks on the banner see what the test itself caused,
    // not a leftover from the deal.
    ui->hintBanner.CancelHintUI();
  }
};

// Equal totals are judged two ways: the driver and the statistics treat a tie as the human's win,
// while the league result is recorded as not won. Both answers have to hold for the same finished
// match.
TEST_F(MatchTest, EqualTotalsAreAWinAndATieAndALeagueLoss) {
  ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
  auto* human = driver->humanGameModel();
  auto* opponent = driver->opponentGameModel();
  for (auto* model : {human, opponent}) {
    // Writing the same 2 in each slot of both cards makes the totals equal whatever bonuses the
    // scoring adds, since both cards go through the same calculation.
    for (auto& entry : model->allScoreSlots) entry.slot.scoredValue = 2;
    // Thirteen turns played is the end of a standard match; together with the filled cards it
    // makes IsGameComplete true without a turn being played.
    model->turnIndex = 13;
  }
  ASSERT_EQ(Scoring_Roll_Mere::GetTotalScore(human), Scoring_Roll_Mere::GetTotalScore(opponent));
  EXPECT_TRUE(driver->IsPlayerWinner());
  EXPECT_TRUE(driver->IsTieGame());
  EXPECT_TRUE(driver->IsGameComplete());
  const int completed = statistics.numStandardGamesCompleted;
  // Called twice on purpose. The completed count below may rise by one only, so the second call
  // has to find the match already handled.
  driver->HandleGameComplete();
  driver->HandleGameComplete();
  EXPECT_TRUE(driver->hasLeaguesPointsBeenAwardedFromLastGame);
  EXPECT_FALSE(driver->lastLeaguesResultWasWin);
  EXPECT_EQ(driver->mostRecentLeaguesOpponentPlayedIndex, 4242);
  // Counted once, as a win (a tie is the human's).
  EXPECT_EQ(statistics.numStandardGamesCompleted, completed + 1);
  EXPECT_EQ(statistics.GetCurrentWinStreakByGameType(GameType::Standard), 1);
  EXPECT_TRUE(yacht->IsGameWon);
}

// Covers both ways a first game can end: the turns and the categories run out together, or the
// card fills while turns remain. In the second case nine categories meet twelve turns, and play
// must stop after nine.
TEST_F(MatchTest, TheFirstGameOfATypeHasNoOpponentAndEndsWithTheHumansCard) {
  struct Case {
    const char* name;
    std::vector<T> categories;
    int turns;
  };
  const Case cases[] = {
      {"thirteen categories", match_test_support::StandardCategories(), 13},
      // The default nine categories with the default twelve turns: the card fills first.
      {"nine categories, twelve turns",
       {T::Threes, T::Fours, T::Fives, T::Sixes, T::ThreeOfAKind, T::FullHouse, T::SmallStraight,
        T::Quintzo, T::Chance},
       12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rules have to be in the league configuration before DealNextGame, because the match
    // dealt below is expected to follow these categories and this turn limit.
    leagues->leaguesConfiguration->slotTypesForLeagueID.front()->scoreTypes = c.categories;
    leagues->leaguesConfiguration->slotTypesForLeagueID.front()->maxTurns = c.turns;
    statistics.numStandardGamesEverDealt = 0;
    statistics.numGamesEverDealt = statistics.numPlusGamesEverDealt;
    // The flag is still true from the previous case, and the wait for it further down would end at
    // once without this reset.
    yacht->IsGameWon = false;
    driver->DealNextGame();
    EXPECT_TRUE(driver->humanPlayerGoesFirst);
    EXPECT_TRUE(driver->IsNoOpponentDeal());
    const auto* opponent = driver->opponentGameModel();
    // An opponent model exists even in a deal without an opponent. It starts with its turns used
    // up and a total of 0, so code that asks for both models or compares turn indices needs no
    // special case.
    ASSERT_NE(opponent, nullptr);
    EXPECT_EQ(opponent->turnIndex, c.turns);
    EXPECT_EQ(Scoring_Roll_Mere::GetTotalScore(opponent), 0);
    int turns = 0;
    // The limit of 20 lies above both turn counts and keeps a match that never completes from
    // hanging the test; the count check after the loop then reports it.
    while (!driver->IsGameComplete() && turns < 20) {
      PlayHumanTurn();
      ++turns;
    }
    EXPECT_EQ(turns, static_cast<int>(c.categories.size()));
    // Filling the last slot does not finish the platform's game at once. Its IsGameWon flag turns
    // true some frames later, so the test ticks until it does.
    ASSERT_TRUE(frames->TickUntil([&] { return yacht->IsGameWon; }, 400));
    EXPECT_TRUE(driver->humanGameModel()->AreAllSlotsFilled());
    EXPECT_EQ(driver->ActiveTurnState, Logic_Roll_Mere_Game::TurnState::None);
  }
}

TEST_F(MatchTest, ScoringWithNoSlotSelectedGivesTheBestScoreHintAndAppliesNothing) {
  ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
  driver->OnRollButtonPressed();
  ASSERT_TRUE(WaitForPlayerTurn());
  // The model's full text form serves as a snapshot: comparing it before and after shows that no
  // slot, die or counter in it moved.
  const std::string before = driver->humanGameModel()->ToString();
  // Lines recorded by the deal and the roll are dropped, so a hint found below can only come from
  // the score button.
  board.clear();
  driver->OnScoreButtonPressed();
  // The hint engine's advice for scoring now: a slot, or the free roll while one remains.
  EXPECT_TRUE(std::any_of(board.begin(), board.end(), [](const std::string& line) {
    return line.rfind("HintScoreSlotIndex(", 0) == 0 || line == "IsFreeRoll(true)";
  })) << ::testing::PrintToString(board);
  EXPECT_EQ(driver->humanGameModel()->ToString(), before);
  // No score record may be written either, or a replay of the log would score a slot that the live
  // match left open.
  EXPECT_EQ(logInput->Count<Y::SureScoreSelected>(), 0);
}

// With one category open, no rolls left and the last turn running, there is a single possible
// move. The driver then makes the selection itself, and a click must not undo it.
TEST_F(MatchTest, OnTheLastTurnWithNoRollsLeftTheOpenSlotIsSelectedAndStays) {
  ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
  auto* human = driver->humanGameModel();
  // Chance is the one ordinary category left open. BonusQuintzo is left as it was too, and must
  // not be taken for the open slot.
  for (auto& entry : human->allScoreSlots) {
    if (entry.slotType != T::Chance && entry.slotType != T::BonusQuintzo)
      entry.slot.scoredValue = 1;
  }
  // Turn indices start at 0, so 12 is the last of the thirteen turns.
  human->turnIndex = 12;
  for (int roll = 0; roll < 3; ++roll) {
    driver->OnRollButtonPressed();
    ASSERT_TRUE(WaitForPlayerTurn());
  }
  const int32_t chance = Logic_Roll_Mere_Game::GetSlotIndexFromSlotType(T::Chance);
  // Nothing has been clicked so far; the selection was made by the driver once the third roll used
  // up the turn.
  EXPECT_EQ(driver->currentSelectedSlotIndex(), chance);
  const int clicks = logInput->Count<Y::ScoreSelected>();
  // Clicking the slot that is already selected keeps it selected and writes no further
  // ScoreSelected record.
  driver->OnScorecardSlotClicked(chance);
  EXPECT_EQ(driver->currentSelectedSlotIndex(), chance);
  EXPECT_EQ(logInput->Count<Y::ScoreSelected>(), clicks);
}

TEST_F(MatchTest, RollingWithEveryDieHeldShowsTheDeselectTextAndCountsNoRoll) {
  ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
  driver->OnRollButtonPressed();
  ASSERT_TRUE(WaitForPlayerTurn());
  // Each press holds one die and writes one DiceSelect record, which is why exactly five are
  // counted at the end.
  for (int die = 0; die < 5; ++die) driver->OnDicePressed(die, 0);
  const int rolls = logInput->Count<Y::DiceRoll>();
  // With all five dice held there is nothing to roll. The press has to be turned away before
  // rollIndex moves from 1 and before a DiceRoll record reaches the log.
  driver->OnRollButtonPressed();
  EXPECT_TRUE(ui->hintBanner.isShowing());
  EXPECT_EQ(ui->hintBanner.text(), Loc("ROLLMERE_HOW_TO_DESELECT_DICE_SITUATIONAL_TEXT"));
  EXPECT_EQ(driver->humanGameModel()->rollIndex, 1);
  EXPECT_EQ(logInput->Count<Y::DiceRoll>(), rolls);
  EXPECT_EQ(logInput->Count<Y::DiceSelect>(), 5);
}

TEST_F(MatchTest, AFreeRollAtTheLimitIsRefusedAndChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
  auto* human = driver->humanGameModel();
  for (int roll = 0; roll < 3; ++roll) {
    driver->OnRollButtonPressed();
    ASSERT_TRUE(WaitForPlayerTurn());
  }
  // The match is put at its free roll limit directly, with all three normal rolls used, so the
  // limit is the only thing that stands against another roll.
  human->freeRollIndex = human->gameRules()->maxFreeRolls();
  const std::string before = human->ToString();
  // Capture begins just before the press, so the error found below belongs to this press and not
  // to the setup.
  eng::LogCapture log;
  driver->OnAdRollButtonPressed();
  // A granted free roll takes effect on a later frame, not inside the press. A few frames have to
  // pass before an unchanged model proves the refusal.
  frames->Tick(3);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "user has free rolls already!"));
  EXPECT_EQ(human->ToString(), before);
}

TEST_F(MatchTest, AFreeRollBelowTheLimitGivesOneRollBackOnTheNextFrame) {
  ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
  // Rolled to the limit; a press the dice are not ready for yet is pressed again, as a player
  // would, so the rolls' own timing on a loaded machine cannot leave one out.
  for (int presses = 0; driver->humanGameModel()->rollIndex < 3 && presses < 12; ++presses) {
    ASSERT_TRUE(WaitForPlayerTurn());
    driver->OnRollButtonPressed();
    frames->Tick(1);
  }
  ASSERT_EQ(driver->humanGameModel()->rollIndex, 3);
  ASSERT_TRUE(WaitForPlayerTurn());
  // Stands in for the running game that is paused behind an advertisement. Only Resume is counted,
  // because the test wants to know that the game is resumed exactly once.
  struct Resumed final : Corvel::Game::IContinueGame {
    void SaveGame() override {}
    void Pause() override {}
    void Resume() override { ++resumes; }
    void TimeOut() override {}
    void Focus() override {}
    void OnHasFocus(bool) override {}
    int resumes = 0;
  };
  auto game = std::make_shared<Resumed>();
  auto* continueGame = Corvel::Game::Object_Continue_Game::Instance();
  continueGame->Attach(game);
  auto ads = std::make_shared<Corvel::Plugins::ScriptedAdvertisementPlugin>();
  // With requests held, the advertisement stays open until Release is called, which lets the test
  // look at the state in between.
  ads->holdRequests = true;
  Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(ads);
  driver->OnAdRollButtonPressed();
  // While the advertisement is due or showing a pause shows no popup, and no roll is granted.
  EXPECT_TRUE(continueGame->pendingAds());
  frames->Tick(3);
  // Exactly one placement was requested; a second entry would mean that one press asked for two
  // advertisements.
  EXPECT_EQ(ads->placementsRequested, std::vector<int32_t>{9});
  EXPECT_TRUE(continueGame->pendingAds());
  EXPECT_EQ(driver->humanGameModel()->rollIndex, 3);
  // Not shown: the roll is granted all the same.
  ASSERT_TRUE(ads->Release(false));
  frames->Tick(1);
  EXPECT_FALSE(continueGame->pendingAds());
  EXPECT_EQ(game->resumes, 1);
  // The free roll is given by stepping the counter back from 3 to 2, which opens one more normal
  // roll. freeRollIndex goes up to 1, and that is the counter held against the limit.
  EXPECT_EQ(driver->humanGameModel()->rollIndex, 2);
  EXPECT_EQ(driver->humanGameModel()->freeRollIndex, 1);
}

// Follows the order of events after a score that earns the upper bonus: the opponent's tween is
// started, the player's end-of-turn animation runs to its end, and only then does the human's next
// turn begin.
TEST_F(MatchTest, AScoreCrossingTheUpperBonusDelaysTheOpponentAndNotTheNextTurn) {
  ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
  auto* human = driver->humanGameModel();
  // These five slots add up to 3 + 6 + 9 + 12 + 15 = 45, so the 24 points scored below are what
  // carries the upper total over the bonus mark.
  Score(*human, T::Ones, 3);
  Score(*human, T::Twos, 6);
  Score(*human, T::Threes, 9);
  Score(*human, T::Fours, 12);
  Score(*human, T::Fives, 15);
  SetDice(*human, {5, 5, 5, 5, 0}, 1);  // four sixes: 24, upper total 69
  driver->OnScorecardSlotClicked(Logic_Roll_Mere_Game::GetSlotIndexFromSlotType(T::Sixes));
  board.clear();
  driver->OnScoreButtonPressed();
  // Only the start of the line is compared, since the slot, total and flags that follow depend on
  // the opponent's move.
  const auto opponentTurn = std::find_if(board.begin(), board.end(), [](const std::string& line) {
    return line.rfind("BeginOpponentTurnTween", 0) == 0;
  });
  ASSERT_NE(opponentTurn, board.end());
  // The player's end-of-turn animation (the dice tumbling into the score card, then the
  // reactions) runs to its end before the next turn; the next turn follows at once.
  bool turnDuringAnimation = false;
  // The lambda looks for the completion line before it samples IsPlayerTurn, so a turn that starts
  // in the same tick as the animation's end is not counted as too early. Once set,
  // turnDuringAnimation stays set.
  ASSERT_TRUE(frames->TickUntil([&] {
    if (Has(board, "PlayerEndTurn.Complete")) return true;
    turnDuringAnimation = turnDuringAnimation || driver->IsPlayerTurn();
    return false;
  }));
  EXPECT_FALSE(turnDuringAnimation);
  // A fifth of a second is all the next turn gets. A cooldown left running would show up in the
  // two checks that follow.
  frames->TickFor(0.2);
  EXPECT_TRUE(driver->IsPlayerTurn());
  EXPECT_FALSE(driver->HasPendingPlayerTurnCooldown());
}

TEST_F(MatchTest, RollWarningsComeOnceAfterTheFirstRollAndTheNextPressRolls) {
  ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
  auto* human = driver->humanGameModel();
  // Before the first roll of a turn nothing warns.
  EXPECT_FALSE(driver->TryShowWarningWhenRolling());
  // Setting rollIndex to 1 stands for a first roll already made; before it the driver warned about
  // nothing, as checked just above.
  SetDice(*human, {1, 1, 1, 4, 4}, 1);  // twos over fives: a full house
  driver->OnScorecardSlotClicked(Logic_Roll_Mere_Game::GetSlotIndexFromSlotType(T::FullHouse));
  // The first press is spent on the warning: the popup appears and rollIndex stays 1. The second
  // press, with the same hand and slot, goes through and makes it 2, so the player is not stopped
  // twice.
  driver->OnRollButtonPressed();
  EXPECT_TRUE(Has(board, "ShowWarningPopup(11)"));
  EXPECT_EQ(human->rollIndex, 1);
  driver->OnRollButtonPressed();
  EXPECT_EQ(human->rollIndex, 2);
}

TEST_F(MatchTest, ScoreWarningsAndTheScratchThreshold) {
  ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
  auto* human = driver->humanGameModel();
  SetDice(*human, {1, 1, 1, 4, 4}, 1);  // a full house: 25 open
  // Sides {1, 1, 1, 4, 4} show 2, 2, 2, 5 and 5. Twos would take 6 points while the open full
  // house is worth 25, and that gap is what triggers the warning.
  driver->OnScorecardSlotClicked(Logic_Roll_Mere_Game::GetSlotIndexFromSlotType(T::Twos));
  EXPECT_TRUE(driver->TryShowWarningWhenScoring());
  EXPECT_TRUE(Has(board, "ShowWarningPopup(11)"));
  // Plus: only a chosen score of 0 warns.
  human->gameType = GameType::Plus;
  // The same choice is accepted in a plus match, because Twos still brings 6 points and is not a
  // zero.
  EXPECT_FALSE(driver->ShouldShowScoringWarningForScoreSlot(T::FullHouse, 25));
  // None of the dice shows a six, so selecting Sixes would score 0, the one case that warns in a
  // plus match.
  ui->gameContainer().currentSelectedSlotIndex =
      Logic_Roll_Mere_Game::GetSlotIndexFromSlotType(T::Sixes);
  EXPECT_TRUE(driver->ShouldShowScoringWarningForScoreSlot(T::FullHouse, 25));
  // The match was dealt as a standard one and only its type field was switched, so it is put back
  // before the next part.
  human->gameType = GameType::Standard;

  struct Case {
    GameType type;
    std::vector<int32_t> sides;  // the best open slot scores exactly their threshold, or one more
    bool warns;
  };
  // Threes, threes, threes, sixes, twos: chance 17; sixes, sixes, sixes, twos, twos: 22 in the
  // three of a kind.
  const Case cases[] = {
      {GameType::Standard, {2, 2, 2, 5, 1}, false},  // three of a kind 17: not above 17
      {GameType::Standard, {2, 2, 2, 5, 2}, true},   // four of a kind 18
      {GameType::Plus, {5, 5, 5, 0, 1}, false},      // three of a kind 20: not above 20
      {GameType::Plus, {5, 5, 5, 1, 1}, true},       // 22
  };
  // Sides are one less than the values shown: {2, 2, 2, 5, 1} is 3, 3, 3, 6 and 2, or 17 points,
  // and gives no warning. Raising the last side to 2 makes it 18, which is enough to warn.
  for (const Case& c : cases) {
    human->gameType = c.type;
    SetDice(*human, c.sides, 1);
    EXPECT_EQ(
        driver->ShouldShowScratchWarning(Logic_Roll_Mere_Game::GetSlotIndexFromSlotType(T::Ones)),
        c.warns)
        << static_cast<int>(c.type) << " " << c.sides[4];
  }
}

// Records the keys in the order they are written.
class KeyOrderWriter final : public KVX::KVXDictionaryStorage {
 public:
  // Each override notes the key and then passes the value on to the base class, so the writer
  // still works as a storage and its values can be read back with GetString.
  void SetBool(const rt::NStr& key, bool value) override {
    keys.push_back(key.Value());
    KVXDictionaryStorage::SetBool(key, value);
  }
  void SetInt(const rt::NStr& key, int32_t value) override {
    keys.push_back(key.Value());
    KVXDictionaryStorage::SetInt(key, value);
  }
  void SetString(const rt::NStr& key, const rt::NStr& value) override {
    keys.push_back(key.Value());
    KVXDictionaryStorage::SetString(key, value);
  }
  // Grows with every save made through this writer and is never cleared, so a second save appends
  // its keys after those of the first.
  std::vector<std::string> keys;
};

// Pins the exact sequence of keys a save writes for a match. Adding, renaming or moving a key
// makes this test fail, and the list here then has to change together with the save code.
TEST_F(MatchTest, ASaveWritesTheStateThenTheDriverThenTheHintKeysInOrder) {
  ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
  KeyOrderWriter writer;
  app->SaveMyData(&writer);
  const std::vector<std::string> match = {"Model_Roll_Mere_Game_0",
                                          "Model_Roll_Mere_Game_1",
                                          "CurrentGameMode",
                                          "IsTutorialDeal",
                                          "TutorialDealIndex",
                                          "WheelSpinIndex",
                                          "WheelSpinCount",
                                          "WheelFacesToApply",
                                          "HasGameEverBeenDealt",
                                          "TutorialDrawDealIndex",
                                          "HasLeaguesPointsBeenAwardedFromLastGame",
                                          "TotalNumberOfTimesDiceRolled",
                                          "LastGameScoreInfo",
                                          "LastGameGameMode",
                                          "MostRecentLeaguesOpponentPlayedIndex",
                                          "DefaultGameMode",
                                          "PreviousGameMode",
                                          "NeverShowAreYouSureWarning",
                                          "HasBeenOnboardedForStandardGame",
                                          "HasBeenOnboardedForPlusGame",
                                          "GamesCompletedSinceLastAd",
                                          "HasSeenMultiplyScreen",
                                          "HasSeenDiceCustomizationScreen",
                                          "HasSeenPlusScreen",
                                          "HasSeenDualNumberScreen",
                                          "HasUsedDiceOrScorecardButton",
                                          "IsHandheldFTUETypeForStandard",
                                          "HandheldFTUEStepIndex",
                                          "HasCompletedHandheldFTUE",
                                          "CheckpointTurnNumbers",
                                          "PlusCheckpointTurnNumbers",
                                          "PlayerLastCheckpointScore",
                                          "OpponentLastCheckpointScore",
                                          "PlusWheelValues",
                                          "IsPendingWheelSpin",
                                          "NewlyUnlockedWheelFace",
                                          "GameDurationTimer",
                                          "HintTextShownForRound",
                                          "HasSeenAllRollsUsedHint",
                                          "HasSeenFirstJokerBonusHint",
                                          "HasSeenWildsHint",
                                          "HasSeenRedNumberHint",
                                          "NumHintsRequestedThisGame"};
  // Other parts of the app may write keys of their own before the match, so the comparison starts
  // at the first model's key. From there to the end nothing extra is allowed, which makes the hint
  // keys the last ones in the save.
  const auto first = std::find(writer.keys.begin(), writer.keys.end(), match.front());
  ASSERT_NE(first, writer.keys.end());
  EXPECT_EQ(std::vector<std::string>(first, writer.keys.end()), match);
  // The list formats: each number followed by a blank; no faces written as null.
  driver->currentCheckpointTurnNumbers = {3, 6, 9};
  // The order check had to come before this second save, which adds all keys to the writer again.
  // From here on only the stored values matter.
  app->SaveMyData(&writer);
  EXPECT_EQ(writer.GetString("CheckpointTurnNumbers").Value(), "3 6 9 ");
  EXPECT_EQ(writer.GetString("NewlyUnlockedWheelFace").Value(), "null");
  EXPECT_EQ(writer.GetString("PlusWheelValues").Value(), "{\"faces\":[]}");
}

TEST_F(MatchTest, StoredListsReadSpacesAndBadEntriesAsTheFormatSays) {
  struct Case {
    const char* stored;
    std::vector<int32_t> expected;
  };
  // This list is the fallback for a stored text without entries. Its single value differs from the
  // numbers in the other cases, so a fallback can't be mistaken for a parsed list.
  driver->defaultCheckpointTurnNumbers = {4};
  // Runs of blanks separate entries and add none of their own, while a word that is not a number
  // keeps its place as 0: "  3  x 9" gives 3, 0, 9. An empty or all-blank text counts as no list
  // and brings back the default.
  const Case cases[] = {
      {"3 6 9 ", {3, 6, 9}},
      {"  3  x 9", {3, 0, 9}},
      {"", {4}},
      {"   ", {4}},
  };
  for (const Case& c : cases) {
    KVX::KVXDictionaryStorage storage;
    storage.SetString("CheckpointTurnNumbers", std::string(c.stored));
    driver->LoadMyData(&storage);
    EXPECT_EQ(driver->currentCheckpointTurnNumbers, c.expected) << "'" << c.stored << "'";
  }
}

// A resumed match may find the opponent's turn still due. The test builds such a save by moving
// the human's turn index forward, then checks that one opponent turn is played on continuing and
// that the human's turn follows without its sound.
TEST_F(MatchTest, AResumeWithTheOpponentBehindPlaysItsTurnThenTheHumansWithoutThePrompt) {
  ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
  PlayHumanTurn();
  // Scored once each; put the opponent one turn behind the human.
  auto* opponent = driver->opponentGameModel();
  // The opponent went first and has answered the human's first score as well, so it has 2 turns to
  // the human's 1.
  ASSERT_EQ(opponent->turnIndex, 2);
  ASSERT_TRUE(WaitForPlayerTurn());
  PlayHumanTurn();  // human 2, opponent 3
  // Raising the human to 4 against the opponent's 3 puts the opponent behind, the reverse of the
  // usual state in which it is one turn ahead.
  driver->humanGameModel()->turnIndex = 4;
  for (auto& entry : driver->humanGameModel()->allScoreSlots) {
    if (entry.slotType == T::Ones || entry.slotType == T::Twos) entry.slot.scoredValue = 1;
  }
  driver->gameDurationTimer->SetTime(125.0f);
  Save();
  DropManagers();
  StartManagers();
  // Checked before the match is continued, so the 125 seconds must come from the save itself and
  // not from play after the resume.
  EXPECT_EQ(static_cast<int>(driver->gameDurationTimer->time()), 125);
  // The result is ignored: the call is made to set aside the sounds heard so far, leaving the
  // later count to cover the continued match alone.
  Played();
  board.clear();
  driver->DealContinueGame();
  // Exactly one opponent turn was made up, from 3 to 4, inside DealContinueGame and without a
  // frame being ticked.
  EXPECT_EQ(driver->opponentGameModel()->turnIndex, 4);
  EXPECT_TRUE(
      Has(board, "BeginOpponentTurnTween(" +
                     std::to_string(driver->opponentLastMove->slotIndexToScore) + ", " +
                     std::to_string(Scoring_Roll_Mere::GetTotalScore(driver->opponentGameModel())) +
                     ", true, false)"));
  EXPECT_TRUE(driver->IsPlayerTurn());
  const auto played = Played();
  EXPECT_EQ(std::count(played.begin(), played.end(), audioHooks->playerTurnPromptSound), 0);
  // A turn begun by its cooldown has the prompt.
  frames->Tick(1);
  // A cooldown of 0 starts the turn at once, and this way of starting plays the prompt, unlike the
  // resume above.
  driver->BeginPlayerTurnCooldownTimer(0.0f);
  const auto prompted = Played();
  EXPECT_EQ(std::count(prompted.begin(), prompted.end(), audioHooks->playerTurnPromptSound), 1);
  frames->TickFor(1.0);
  // The timer runs on after the resume, so only a lower bound can be checked. A value below 125
  // would mean that the stored time was lost or the timer restarted.
  EXPECT_GE(static_cast<int>(driver->gameDurationTimer->time()), 125);
}

TEST_F(MatchTest, MissingKeysGiveTheConfiguredListsAndNoMatch) {
  DropManagers();
  std::vector<int32_t> lists = {0, 3, 6, 9};
  // No match was dealt or saved in this test, so the restarted managers have no match to load.
  StartManagers();
  driver->defaultCheckpointTurnNumbers = lists;
  driver->defaultPlusCheckpointTurnNumbers = lists;
  // Loaded again by hand because the default lists were set only after StartManagers. Reading the
  // save now makes the driver fall back on these lists for the absent keys.
  driver->LoadMyData(KVX::KVXStorageManager::instance()->GetAndReloadStorageReader(
      KVX::KVXUtil::GetPersistentDataPath()));
  EXPECT_EQ(driver->currentCheckpointTurnNumbers, lists);
  EXPECT_EQ(driver->currentPlusCheckpointTurnNumbers, lists);
  EXPECT_EQ(driver->humanGameModel(), nullptr);
  EXPECT_EQ(driver->opponentGameModel(), nullptr);
  EXPECT_FALSE(driver->activeGameState()->IsValid(false));
  EXPECT_FALSE(driver->hasGameEverBeenDealt);
  // With no valid match there is nothing to resume, and the driver reports that by returning
  // false.
  EXPECT_FALSE(driver->ResumeGame());
}

TEST_F(MatchTest, DecliningTheSkipOfferKeepsTheTutorialGameAndWritesNothing) {
  statistics.numStandardGamesEverDealt = 0;
  statistics.numGamesEverDealt = statistics.numPlusGamesEverDealt;
  driver->DealNextGame();
  ASSERT_TRUE(WaitForPlayerTurn());
  // Turn index 5 is where the tutorial offers to be skipped; beginning a turn there again brings
  // the offer back, which the second half of the test relies on.
  driver->humanGameModel()->turnIndex = 5;
  driver->BeginPlayerTurn(true);
  ASSERT_TRUE(ui->IsSkipTutorialPopupOpen());
  // Only the change in this number matters: declining must add no record, and accepting must add
  // exactly one, an ExitGame with IsSkip set.
  const auto records = logInput->logs.size();
  ui->AnswerSkipTutorial(false);
  EXPECT_EQ(logInput->logs.size(), records);
  EXPECT_TRUE(driver->IsGameInProgress());
  driver->BeginPlayerTurn(true);
  ui->AnswerSkipTutorial(true);
  ASSERT_EQ(logInput->logs.size(), records + 1);
  auto* exit = dynamic_cast<Y::ExitGame*>(logInput->logs.back().get());
  ASSERT_NE(exit, nullptr);
  EXPECT_TRUE(exit->IsSkip);
}

// Fixture for a match being replayed. The deal and the first roll run live, and the replay flag is
// set after them, so each test starts in the middle of a turn with dice on the table and rollIndex
// at 1.
class ReplayGuardTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
    driver->OnRollButtonPressed();
    ASSERT_TRUE(WaitForPlayerTurn());
    yacht->IsReplay = true;
  }
};

TEST_F(ReplayGuardTest, AFreeRollPressDuringAReplayChangesNothing) {
  auto* human = driver->humanGameModel();
  // All rolls are used, the point where a live press would start a free roll. During a replay the
  // same press must leave the model as it is, even after several frames.
  human->rollIndex = 3;
  const std::string before = human->ToString();
  driver->OnAdRollButtonPressed();
  frames->Tick(3);
  EXPECT_EQ(human->ToString(), before);
}

// A replayed score move scores as the live one: the score button's sound with it.
TEST_F(ReplayGuardTest, AReplayedScorePlaysTheScoreButtonsSound) {
  int32_t best = 0;
  // The helper returns the slot to score and writes its points to best.
  const int32_t slot = BestOpenSlot(&best);
  ASSERT_GE(slot, 0);
  // A best score of 0 would play the other button sound, so the test needs a hand that scores
  // something.
  ASSERT_GT(best, 0);
  // Sounds from the deal and the roll are taken out first, so the counts below belong to the
  // replayed score alone.
  Played();
  auto sure = std::make_shared<Y::SureScoreSelected>();
  sure->SureSelectIndex = slot;
  sure->Action(*yacht);
  const Rollmere::Model_Roll_Mere_Game* human = driver->humanGameModel();
  // A slot index is not used directly as a position in allScoreSlots; it is turned into its slot
  // type first, and the type gives the position.
  const auto at = human->GetIndexFromSlotType(driver->GetSlotTypeFromSlotIndex(slot));
  EXPECT_EQ(human->allScoreSlots[static_cast<std::size_t>(at)].slot.scoredValue, best)
      << "the replayed move scored";
  const std::vector<Rollmere::HookPtr> played = Played();
  EXPECT_EQ(std::count(played.begin(), played.end(), audioHooks->scoreButtonScoreSound), 1);
  EXPECT_EQ(std::count(played.begin(), played.end(), audioHooks->scoreButtonNoScoreSound), 0);
}

// Feeds the driver records with values no live match could produce. Each one has to be dropped
// before it touches the model or the selection, and each has to leave an error in the log.
TEST_F(ReplayGuardTest, RecordsTheGameCouldNotHaveWrittenAreIgnoredAndLogged) {
  auto* human = driver->humanGameModel();
  // Fills the slot that index 0 refers to, which the case of scoring in a filled slot needs.
  Score(*human, T::Ones, 2);
  struct Case {
    const char* name;
    std::shared_ptr<Y::Base_Game_Log> record;
  };
  auto roll = [](std::vector<int32_t> values, std::vector<bool> helds, int32_t rollIndex) {
    auto log = std::make_shared<Y::DiceRoll>();
    log->DiceValues = std::move(values);
    log->DiceHelds = std::move(helds);
    log->rollIndex = rollIndex;
    return log;
  };
  auto select = [](int32_t die) {
    auto log = std::make_shared<Y::DiceSelect>();
    log->SelectedDice = die;
    return log;
  };
  auto click = [](int32_t slot) {
    auto log = std::make_shared<Y::ScoreSelected>();
    log->Category = slot;
    return log;
  };
  auto sure = [](int32_t slot) {
    auto log = std::make_shared<Y::SureScoreSelected>();
    log->SureSelectIndex = slot;
    return log;
  };
  const std::vector<bool> five(5, false);
  // The indices sit just outside the accepted ranges: dice end at 4, slots at 16, sides at 5 and
  // roll indices at 3. Each roll row changes one field of a roll with five sides, five flags and
  // roll index 2, so a single check must catch it.
  const Case cases[] = {
      {"die index past the hand", select(5)},
      {"negative die index", select(-1)},
      {"slot index past the card", click(17)},
      {"negative slot index", sure(-1)},
      {"score in a filled slot", sure(0)},
      {"score past the card", sure(17)},
      {"four side indices", roll({0, 1, 2, 3}, five, 2)},
      {"a side index outside the face table", roll({0, 1, 2, 3, 6}, five, 2)},
      {"a negative side index", roll({0, 1, 2, 3, -1}, five, 2)},
      {"four held flags", roll({0, 1, 2, 3, 4}, {false, false, false, false}, 2)},
      {"roll index past the turn's rolls", roll({0, 1, 2, 3, 4}, five, 4)},
      {"negative roll index", roll({0, 1, 2, 3, 4}, five, -1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Snapshots are taken anew for each case, so a record that slips through is reported under its
    // own name and does not upset the cases after it.
    const std::string before = human->ToString();
    const int32_t selected = driver->currentSelectedSlotIndex();
    // One capture per case: an error logged for an earlier record can't satisfy the check for this
    // one.
    eng::LogCapture log;
    c.record->Action(*yacht);
    frames->Tick(2);
    EXPECT_EQ(human->ToString(), before);
    EXPECT_EQ(driver->currentSelectedSlotIndex(), selected);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Ignoring a replayed"));
  }
}

// ---- whole matches ----

struct MatchResult {
  // One value per entry of allScoreSlots, in that order, so two cards can be compared slot by
  // slot.
  std::vector<int32_t> humanCard;
  int32_t humanTotal = 0;
};

// Fixture for matches played to the end. Its helpers play the human in a repeatable way, either
// without holding dice or by a fixed holding rule, so two runs from the same seed can be compared
// roll by roll and slot by slot.
class WholeMatchTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    // A warning uses up the press that causes it. Helpers that press roll and score by themselves
    // would stall or lose moves if the warnings were shown.
    driver->neverShowAreYouSureWarnings = true;
  }

  std::vector<int32_t> HumanCard() const {
    std::vector<int32_t> card;
    for (const auto& entry : driver->humanGameModel()->allScoreSlots)
      card.push_back(entry.slot.scoredValue);
    return card;
  }

  // Plays human turns until the match ends; after `stopAfter` scores returns early.
  void PlayOn(int stopAfter = 100) {
    // Starts from the turns already played, so stopAfter is a total for the match and not a number
    // of further turns. After a resume at turn 6, PlayOn(6) would play nothing; the default of 100
    // is never reached.
    int scores = driver->humanGameModel()->turnIndex;
    while (!driver->IsGameComplete() && scores < stopAfter) {
      PlayHumanTurn();
      ++scores;
    }
  }

  // `rolls`: the roll records the match wrote (three a turn for the human who holds nothing).
  void ExpectFinished(int32_t completes, int rolls = 13 * 3) {
    ASSERT_TRUE(frames->TickUntil([&] { return yacht->IsGameWon; }, 600));
    // Time goes on after the win so that a completion handled twice would still be recorded before
    // the count of exactly one is checked.
    frames->TickFor(8.0);
    for (auto* model : {driver->humanGameModel(), driver->opponentGameModel()}) {
      EXPECT_EQ(model->turnIndex, 13);
      EXPECT_TRUE(driver->GetEmptySlotIndices(model == driver->humanGameModel() ? 0 : 1).empty());
    }
    EXPECT_EQ(statistics.numStandardGamesCompleted, completes);
    EXPECT_EQ(std::count(board.begin(), board.end(), "HandleGameComplete"), 1);
    // Counts the whole log, which is kept when the managers are restarted. Scores made before a
    // save and after the resume therefore add up to 13, and the opponent's moves are not among
    // them.
    EXPECT_EQ(logInput->Count<Y::SureScoreSelected>(), 13);
    EXPECT_EQ(logInput->Count<Y::DiceRoll>(), rolls);
  }

  MatchResult Result() const {
    return {HumanCard(), Scoring_Roll_Mere::GetTotalScore(driver->humanGameModel())};
  }

  // A fresh install: the saved data deleted, the records and the board cleared, every manager
  // and the platform's game made anew.
  void FreshInstall() {
    // The saved data has to be gone before StartManagers runs, or the new driver would load the
    // previous match from it.
    app->DeleteLocalData(true);
    DropManagers();
    logInput->logs.clear();
    board.clear();
    // The statistics object lives longer than the managers, so its count is reset here; otherwise
    // the second run would finish with 2 completed games.
    statistics.numStandardGamesCompleted = 0;
    // The previous platform game has been won already. Waiting for IsGameWon only means something
    // on a new one, which must exist before the managers start.
    yacht = match_test_support::NewYachtGame(false);
    StartManagers();
    // The driver was made anew, so the setting from SetUp has to be given again.
    driver->neverShowAreYouSureWarnings = true;
  }

  // Holds the dice that show the hand's most frequent value (the higher value on ties) and lets
  // the others go, tapping each die whose hold changes; false when all five show it.
  bool HoldTheMostFrequentValue() {
    auto& dice = driver->humanGameModel()->hand.dice;
    std::map<int32_t, int> counts;
    // The map counts dice by value. For 2, 2, 5, 5, 6 it holds 2 twice, 5 twice and 6 once, and
    // the comparison below settles the tie in favour of 5.
    for (const auto& die : dice) ++counts[Scoring_Roll_Mere::GetHighestValue(die)];
    const auto most =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
          return a.second < b.second || (a.second == b.second && a.first < b.first);
        });
    // Returns before any die is tapped: holding all five would make the next roll press a refused
    // one.
    if (most->second == static_cast<int>(dice.size())) return false;
    for (int32_t i = 0; i < static_cast<int32_t>(dice.size()); ++i) {
      const bool hold =
          Scoring_Roll_Mere::GetHighestValue(dice[static_cast<std::size_t>(i)]) == most->first;
      // A tap switches a die between held and free, so only dice in the wrong state are tapped.
      // Tapping a die that is already right would undo its hold.
      if (dice[static_cast<std::size_t>(i)].held != hold) driver->OnDicePressed(i, 0);
    }
    return true;
  }

  // Rolls on from where the human's turn stands until `rolls` rolls of the turn are made,
  // holding the most frequent value after each roll that leaves one; stops at five alike.
  void RollHoldingUpTo(int32_t rolls) {
    ASSERT_TRUE(WaitForPlayerTurn());
    auto* human = driver->humanGameModel();
    // The argument is the number of rolls for the whole turn, not how many to add. A turn resumed
    // at rollIndex 2 gets one more roll when 3 is passed.
    while (human->rollIndex < rolls) {
      // Before the first roll there is no hand to choose from. The holding is done just ahead of
      // the next roll, so after the last roll the dice keep their earlier holds, and a call with 1
      // returns with nothing chosen yet.
      if (human->rollIndex > 0 && !HoldTheMostFrequentValue()) return;
      driver->OnRollButtonPressed();
      ASSERT_TRUE(WaitForPlayerTurn());
    }
  }

  // The holding human: each turn rolls three times, keeping the most frequent value, then
  // scores the open slot that scores most; until the match ends or `stopAfter` scores.
  void PlayHoldingOn(int stopAfter = 100) {
    int scores = driver->humanGameModel()->turnIndex;
    while (!driver->IsGameComplete() && scores < stopAfter) {
      RollHoldingUpTo(driver->humanGameModel()->gameRules()->maxRolls());
      // A failed ASSERT inside a helper only returns from that helper. Without this check the loop
      // would go on pressing buttons in a match that is already stuck.
      if (HasFatalFailure()) return;
      ScoreBestOpenSlot();
      if (HasFatalFailure()) return;
      ++scores;
    }
  }

  // Each roll record as its dice, holds and roll index.
  std::vector<std::string> Rolls() const {
    std::vector<std::string> rolls;
    for (const auto& log : logInput->logs) {
      // The log mixes all kinds of records; those that are not rolls fail the cast and are
      // skipped.
      const auto* roll = dynamic_cast<const Y::DiceRoll*>(log.get());
      if (!roll) continue;
      std::string text;
      for (std::size_t i = 0; i < roll->DiceValues.size(); ++i) {
        // Gives one line per roll. Sides 0, 3, 5, 1, 4 with the first die held and roll index 2
        // become "0h 3 5 1 4 #2". DiceHelds is read at the same positions, so it must be as long
        // as DiceValues.
        text += std::to_string(roll->DiceValues[i]) + (roll->DiceHelds[i] ? "h " : " ");
      }
      rolls.push_back(text + "#" + std::to_string(roll->rollIndex));
    }
    return rolls;
  }
};

// Plays one seeded match three ways: without a break, with a save and restart after six scores,
// and as a replay of the recorded moves. All three must end in the same human card and total.
TEST_F(WholeMatchTest, StraightThroughSavedAndResumedAndReplayed) {
  // Run A: straight through.
  rt::Guid::SeedNewGuids(20260101);
  // The seed is set just before the deal, so everything drawn for the match after this point can
  // be repeated by the second run.
  ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
  EXPECT_EQ(driver->opponentGameModel()->turnIndex, 1);
  EXPECT_EQ(driver->humanGameModel()->rollIndex, 0);
  PlayOn();
  ExpectFinished(1);
  EXPECT_EQ(statistics.GetHighScoreByGameType(GameType::Standard),
            Scoring_Roll_Mere::GetTotalScore(driver->humanGameModel()));
  const MatchResult runA = Result();
  EXPECT_GT(runA.humanTotal, 0);

  // Run B, on a fresh install: the same seeds; saved after the sixth score, every manager
  // dropped and made anew.
  FreshInstall();
  rt::Guid::SeedNewGuids(20260101);
  ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
  PlayOn(6);
  ASSERT_EQ(driver->humanGameModel()->turnIndex, 6);
  // The opponent moved first and has answered all six scores, so it is one turn ahead when the
  // match is saved.
  ASSERT_EQ(driver->opponentGameModel()->turnIndex, 7);
  Save();
  DropManagers();
  StartManagers();
  driver->DealContinueGame();
  // The opponent has no turn due here, so continuing hands the turn straight to the human with no
  // cooldown waiting.
  EXPECT_EQ(driver->ActiveTurnState, Logic_Roll_Mere_Game::TurnState::PlayerActiveTurn);
  EXPECT_FALSE(driver->HasPendingPlayerTurnCooldown());
  PlayOn();
  ExpectFinished(1);
  const MatchResult runB = Result();
  // The slots scored after the resume can only match if the save also carries on the sequence of
  // rolls; a sequence started again at the restart would part from run A at the seventh turn.
  EXPECT_EQ(runB.humanCard, runA.humanCard);
  EXPECT_EQ(runB.humanTotal, runA.humanTotal);

  // The replay of run B's log into a fresh deal, on a fresh install.
  const auto recorded = logInput->logs;
  app->DeleteLocalData(true);
  DropManagers();
  logInput->logs.clear();
  board.clear();
  yacht = match_test_support::NewYachtGame(true);
  StartManagers();
  // The seed is not set again before this deal. The human's card therefore has to come from the
  // dice stored in the records and not from a repeated sequence of rolls.
  ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
  const auto events = yacht->GameEventQueue.size();
  for (const auto& record : recorded) {
    // Records are applied one at a time, each waiting for the human's turn to be ready. Applied in
    // a rush, a roll could arrive while the dice or the opponent are still busy.
    record->Action(*yacht);
    ASSERT_TRUE(WaitForPlayerTurn());
  }
  ASSERT_TRUE(frames->TickUntil(
      [&] { return driver->IsGameComplete() || driver->humanGameModel()->turnIndex == 13; }, 400));
  frames->TickFor(4.0);
  EXPECT_EQ(HumanCard(), runA.humanCard);
  EXPECT_EQ(Scoring_Roll_Mere::GetTotalScore(driver->humanGameModel()), runA.humanTotal);
  EXPECT_TRUE(logInput->logs.empty());
  // The match reaches its end on the board, but a replay must not report a win to the platform
  // game or add to its event queue.
  EXPECT_FALSE(yacht->IsGameWon);
  EXPECT_EQ(yacht->GameEventQueue.size(), events);
}

// Saves at the hardest point of a turn to restore: dice held, one roll made and two left. The
// resumed match must give the same rolls, holds and card as the match played without a break.
TEST_F(WholeMatchTest, ASaveMidTurnWithDiceHeldAndRollsLeftResumesToTheStraightThroughCard) {
  // Run A: straight through, the human holding dice.
  rt::Guid::SeedNewGuids(20260207);
  ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
  PlayHoldingOn();
  ASSERT_FALSE(HasFatalFailure());
  // The number of rolls is not fixed at 39 here, since five alike ends a turn's rolling early. Run
  // A's own list supplies the count and later serves as the reference for run B.
  const std::vector<std::string> rollsA = Rolls();
  ExpectFinished(1, static_cast<int>(rollsA.size()));
  const MatchResult runA = Result();
  EXPECT_GT(logInput->Count<Y::DiceSelect>(), 0) << "the human held dice";
  EXPECT_GT(runA.humanTotal, 0);

  // Run B, on a fresh install with the same seeds: saved inside the human's seventh turn,
  // after its first roll, with dice held and two rolls left; every manager dropped and made
  // anew from the file.
  FreshInstall();
  rt::Guid::SeedNewGuids(20260207);
  ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
  PlayHoldingOn(6);
  ASSERT_FALSE(HasFatalFailure());
  // Makes the first roll of the seventh turn and stops there. The dice are held in the next step,
  // before the save.
  RollHoldingUpTo(1);
  ASSERT_TRUE(HoldTheMostFrequentValue()) << "the seed's seventh turn starts without five alike";
  auto* human = driver->humanGameModel();
  ASSERT_EQ(human->turnIndex, 6);
  ASSERT_EQ(driver->opponentGameModel()->turnIndex, 7);
  ASSERT_EQ(human->rollIndex, 1);
  ASSERT_EQ(driver->GetPlayerRollsRemaining(), 2);
  // The hand is copied as text and as plain lists, because the human pointer refers to a model
  // that goes away with the managers. After the restart the pointer is fetched again.
  const std::string hand = human->hand.ToString();
  std::vector<bool> held;
  std::vector<int32_t> sides;
  for (const auto& die : human->hand.dice) {
    held.push_back(die.held);
    sides.push_back(die.sideIndex);
  }
  const auto heldCount = std::count(held.begin(), held.end(), true);
  // At least one die held and one free are needed; otherwise the next roll could not show both
  // that held dice stay and that the roll is still allowed.
  ASSERT_GT(heldCount, 0);
  ASSERT_LT(heldCount, 5);
  Save();
  DropManagers();
  StartManagers();
  driver->DealContinueGame();
  human = driver->humanGameModel();
  ASSERT_NE(human, nullptr);
  EXPECT_EQ(driver->ActiveTurnState, Logic_Roll_Mere_Game::TurnState::PlayerActiveTurn);
  EXPECT_EQ(human->turnIndex, 6);
  EXPECT_EQ(human->rollIndex, 1);
  EXPECT_EQ(driver->GetPlayerRollsRemaining(), 2);
  EXPECT_EQ(human->hand.ToString(), hand);
  for (std::size_t i = 0; i < held.size(); ++i) {
    EXPECT_EQ(human->hand.dice[i].held, held[i]) << "die " << i;
    EXPECT_EQ(human->hand.dice[i].sideIndex, sides[i]) << "die " << i;
    // The hold is asked of the driver as well as read from the model, as the two answers have to
    // agree after loading. Player 0 is the human.
    EXPECT_EQ(driver->IsDiceHeld(0, static_cast<int32_t>(i)), held[i]) << "die " << i;
  }
  // The turn goes on from its second roll, the held dice staying where they lie.
  driver->OnRollButtonPressed();
  ASSERT_TRUE(WaitForPlayerTurn());
  EXPECT_EQ(human->rollIndex, 2);
  for (std::size_t i = 0; i < held.size(); ++i) {
    if (held[i]) {
      EXPECT_EQ(human->hand.dice[i].sideIndex, sides[i]) << "held die " << i;
    }
  }
  // Goes on to the turn's full number of rolls from rollIndex 2, with the same holding rule that
  // run A followed.
  RollHoldingUpTo(human->gameRules()->maxRolls());
  ASSERT_FALSE(HasFatalFailure());
  ScoreBestOpenSlot();
  // The count of scores starts from the model's turnIndex, so this picks up after the seventh
  // score and plays to the end.
  PlayHoldingOn();
  ASSERT_FALSE(HasFatalFailure());
  ExpectFinished(1, static_cast<int>(rollsA.size()));
  const MatchResult runB = Result();
  // The log covers both halves of run B, so one comparison checks the rolls before the save and
  // those after the resume, with their holds and roll indices.
  EXPECT_EQ(Rolls(), rollsA) << "every roll, before and after the resume, as in run A";
  EXPECT_EQ(runB.humanCard, runA.humanCard);
  EXPECT_EQ(runB.humanTotal, runA.humanTotal);
  EXPECT_EQ(statistics.GetHighScoreByGameType(GameType::Standard), runA.humanTotal);
}

TEST_F(WholeMatchTest, ANewDealOverAMatchInProgressHasAnOpponentThatTakesItsTurns) {
  // The match in progress is forfeited by the new deal; its opponent is the only bot the
  // league knows, so the next game has to play against it again.
  for (const bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "managers restarted from the saved match" : "same managers");
    // The second round must not inherit the match left over from the first, so it starts from
    // deleted data and new managers.
    if (restart) {
      app->DeleteLocalData(true);
      DropManagers();
      StartManagers();
      driver->neverShowAreYouSureWarnings = true;
    }
    ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
    PlayOn(3);
    ASSERT_EQ(driver->humanGameModel()->turnIndex, 3);
    if (restart) {
      Save();
      DropManagers();
      StartManagers();
      driver->neverShowAreYouSureWarnings = true;
      // The match has been read back from the save, so the deal below replaces a loaded match and
      // not an empty state.
      ASSERT_TRUE(driver->IsGameInProgress());
    }
    driver->DealNextGame();
    ASSERT_NE(bots->currOpponentBot, nullptr);
    EXPECT_EQ(bots->currOpponentBot->uniqueID,
              Rollmere::Manager_Roll_Mere_Bot::OPPONENT_BOT_UNIQUE_ID);
    // Exactly one participant has to be active: the forfeited match must neither use up the
    // opponent nor leave it listed twice.
    ASSERT_EQ(leagues->GetActiveOpponentParticipants().size(), 1u);
    EXPECT_EQ(leagues->GetActiveOpponentParticipants()[0].uniqueId, 4242);
    EXPECT_EQ(driver->humanGameModel()->turnIndex, 0);
    ASSERT_TRUE(WaitForPlayerTurn());
    ui->hintBanner.CancelHintUI();
    PlayOn(2);
    ASSERT_TRUE(WaitForPlayerTurn());
    EXPECT_EQ(driver->humanGameModel()->turnIndex, 2);
    // The human starts at 0 in the new match and plays two turns. The opponent opens and answers
    // both, which makes 3.
    EXPECT_EQ(driver->opponentGameModel()->turnIndex, 3)
        << "the opponent goes first and plays each of its turns";
  }
}

// ---- owners destroyed from inside ----

TEST_F(MatchTest, DestroyingTheDriverFromInsideItsCallbacksIsSafe) {
  struct Case {
    const char* name;
    // Brings the match to the chosen moment and also triggers the destruction, so nothing more
    // than ticking is left to do after it returns.
    std::function<void(MatchTest&)> arm;
  };
  const Case cases[] = {
      {"the platform's completion destroys the driver",
       [](MatchTest& t) {
         t.board.clear();
         t.ui->SetRecorder([&t](const std::string& line) {
           // Runs while HandleGameComplete is still on the stack, so the rest of that method has
           // to cope with its driver having been destroyed.
           if (line == "HandleGameComplete") eng::DestroyImmediate(t.driver);
         });
         for (auto* model : {t.driver->humanGameModel(), t.driver->opponentGameModel()}) {
           for (auto& entry : model->allScoreSlots) entry.slot.scoredValue = 1;
           model->turnIndex = 13;
         }
         t.driver->HandleGameComplete();
       }},
      {"the roll sequence's start destroys the driver",
       [](MatchTest& t) {
         t.ui->SetRecorder([&t](const std::string& line) {
           if (line == "PlayerRoll.Began") eng::DestroyImmediate(t.driver);
         });
         t.driver->OnRollButtonPressed();
       }},
      {"an unload while the cooldown and the animations wait",
       [](MatchTest& t) {
         t.driver->OnRollButtonPressed();
         eng::DestroyImmediate(t.driver);
       }},
      {"an unload while the free roll's advertisement shows",
       [](MatchTest& t) {
         for (int roll = 0; roll < 3; ++roll) {
           t.driver->OnRollButtonPressed();
           ASSERT_TRUE(t.WaitForPlayerTurn());
         }
         auto ads = std::make_shared<Corvel::Plugins::ScriptedAdvertisementPlugin>();
         ads->holdRequests = true;
         Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(ads);
         t.driver->OnAdRollButtonPressed();
         t.frames->Tick(3);
         eng::DestroyImmediate(t.driver);
         // The driver is gone before the advertisement ends. The request is still open, so Release
         // reports success and its answer arrives with no driver left to receive it.
         t.frames->Tick(1);
         EXPECT_TRUE(ads->Release(true));
       }},
      {"the banner's fade-out destroys the UI manager that holds it",
       [](MatchTest& t) {
         // The three times add up to one second, and 1.5 seconds of ticking carry the banner past
         // its fade-out. The callback then destroys the UI manager that owns the very banner
         // calling it.
         t.ui->hintBanner.ShowBannerWithText("text", 0.25f, 0.5f, 0.25f,
                                             [&t] { eng::DestroyImmediate(t.ui); });
         t.frames->TickFor(1.5);
         EXPECT_FALSE(t.ui.IsAlive());
       }},
      {"an unload of the board while its animations wait",
       [](MatchTest& t) {
         t.driver->OnRollButtonPressed();
         eng::DestroyImmediate(t.ui);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case leaves a destroyed manager behind, so the next one begins with a full new set and
    // a new deal.
    DropManagers();
    StartManagers();
    ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
    c.arm(*this);
    // Six seconds let leftover timers and animations come due after the destruction, where a
    // callback still tied to the destroyed object would show itself.
    frames->TickFor(6.0);
  }
}

}  // namespace

namespace {

// Follows a forfeit through the league, the statistics, the board and the save. Once the match is
// given up, neither a second forfeit nor a restart may find it again.
TEST_F(MatchTest, AForfeitClosesTheLeagueGameCountsALossAndLeavesNothingToResume) {
  ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
  driver->OnRollButtonPressed();
  ASSERT_TRUE(WaitForPlayerTurn());
  const int losses = statistics.GetTotalLossesByGameType(GameType::Standard);
  EXPECT_TRUE(driver->ForfeitGame());
  // The first call has closed the match, so the second has nothing to give up: it returns false
  // and the losses go up by one, not two.
  EXPECT_FALSE(driver->ForfeitGame());
  EXPECT_TRUE(leagues->forfeitLastGame);
  EXPECT_EQ(statistics.GetTotalLossesByGameType(GameType::Standard), losses + 1);
  EXPECT_EQ(driver->ActiveTurnState, Logic_Roll_Mere_Game::TurnState::None);
  EXPECT_TRUE(Has(board, "ShowEmptyBoard"));
  // The save is made after the forfeit, and the restarted driver has no human model, so the
  // given-up match is not brought back from the file.
  Save();
  DropManagers();
  StartManagers();
  EXPECT_EQ(driver->humanGameModel(), nullptr);
  // Continuing deals a new match instead of the forfeited one.
  driver->DealContinueGame();
  ASSERT_NE(driver->humanGameModel(), nullptr);
  EXPECT_EQ(driver->humanGameModel()->turnIndex, 0);
}

}  // namespace

namespace {

// Two faces count as equal when their values and suit agree, which lets copies held by the wheel,
// the dice and the lists be compared without being the same object.
bool SameFace(const Rollmere::Face_Yacht_Die& a, const Rollmere::Face_Yacht_Die& b) {
  return a.values == b.values && a.suit == b.suit;
}

// Fixture for plus matches, which stop at set turns for a wheel spin. It supplies the wheel and
// the checkpoint turns and stands in for the wheel page and the customization screen.
class PlusCheckpointTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    Configure();
  }
  // Sets values on the current driver only, so it has to be called again after the managers are
  // restarted.
  void Configure() {
    driver->wheelProgression = Rollmere::Assets_Roll_Mere_Bots::LoadWheelProgression();
    driver->defaultPlusCheckpointTurnNumbers = {0, 3, 6, 9};
    driver->currentPlusCheckpointTurnNumbers = {0, 3, 6, 9};
    driver->neverShowAreYouSureWarnings = true;
  }
  // A plus match that is not the type's first (dealtBefore plus games dealt before it).
  void DealPlus(int32_t dealtBefore = 1) {
    // With the default of 1 this is the second plus game; 0 makes it the first, which has its own
    // script and wheel texts. Two earlier standard games keep the first-game rules of the standard
    // type out of play.
    statistics.numPlusGamesEverDealt = dealtBefore;
    statistics.numStandardGamesEverDealt = 2;
    statistics.numGamesEverDealt = 2 + dealtBefore;
    // The type is chosen before the deal, because DealNextGame takes the match type from the
    // active state.
    driver->activeGameState()->SetGameType(GameType::Plus);
    driver->DealNextGame();
  }
  // The wheel page's spin and collect, and the customization screen placing the face.
  int32_t SpinAndCollect() {
    const int32_t index = driver->GetWheelSpinValue();
    driver->ApplySpinResults(index);
    const auto [player, opponent] = driver->GetDieFacesFromSpin(index);
    const auto n = driver->currentWheelFaces.size();
    EXPECT_EQ(player.size(), 1u);
    EXPECT_EQ(opponent.size(), 1u);
    // The size checks above do not stop the function, and reading the first entry of an empty list
    // would be invalid, so it returns here.
    if (player.empty() || opponent.empty()) return index;
    // The player gets the face the wheel stopped on and the opponent the one after it. The
    // remainder wraps at the end: on a wheel of n faces, index n - 1 gives the opponent face 0.
    EXPECT_TRUE(SameFace(player[0], driver->currentWheelFaces[static_cast<std::size_t>(index)]));
    EXPECT_TRUE(SameFace(opponent[0],
                         driver->currentWheelFaces[(static_cast<std::size_t>(index) + 1) % n]));
    driver->OnWheelResultsKeep(player, opponent);
    const auto& opponentFaces = driver->opponentGameModel()->currentDieFaces;
    EXPECT_TRUE(std::any_of(opponentFaces.begin(), opponentFaces.end(),
                            [&](const auto& face) { return SameFace(face, opponent[0]); }));
    // Keeping the result ends the spin, so no index is left waiting. The opponent's dice already
    // carry their face, while the human's stays in currentFacesToApply until it is placed on a
    // die.
    EXPECT_EQ(driver->activeGameState()->currentWheelSpinIndex, -1);
    EXPECT_EQ(driver->activeGameState()->currentFacesToApply.size(), 1u);
    // Does the customization screen's part: the face goes onto the die and the waiting list is
    // emptied. Left in the list, it would make the size check fail at the next spin.
    driver->humanGameModel()->currentDieFaces[0] = player[0];
    driver->activeGameState()->currentFacesToApply.clear();
    return index;
  }
  // At a checkpoint the human's turn does not come until the wheel is dismissed, so waiting for
  // the turn alone would run into the limit. Completion ends the wait too, after the last turn.
  bool WaitForTurnOrCheckpoint() {
    return frames->TickUntil(
        [this] {
          return driver->IsPlayerTurn() || driver->checkpointPending || driver->IsGameComplete();
        },
        2000);
  }
};

TEST_F(PlusCheckpointTest, APlusMatchSpinsAtTheStartAndAfterTurnsThreeSixAndNineThenEnds) {
  DealPlus();
  ASSERT_FALSE(driver->currentWheelFaces.empty());
  // A checkpoint at turn 0 holds back even the opening move, which is why the opponent's turnIndex
  // is still 0.
  EXPECT_TRUE(driver->IsWaitingForWheelSpin());
  EXPECT_EQ(driver->opponentGameModel()->turnIndex, 0);
  std::vector<int32_t> spunAfter;
  SpinAndCollect();
  spunAfter.push_back(driver->humanGameModel()->turnIndex);
  driver->OnCheckpointDismissed();
  EXPECT_EQ(driver->ActiveTurnState, Logic_Roll_Mere_Game::TurnState::Dealing);
  ASSERT_TRUE(frames->TickUntil([&] { return driver->opponentGameModel()->turnIndex == 1; }, 20));
  EXPECT_FALSE(driver->IsWaitingForWheelSpin());
  while (!driver->IsGameComplete()) {
    ASSERT_TRUE(WaitForTurnOrCheckpoint());
    if (driver->checkpointPending) {
      // The opponent waits at the checkpoint.
      EXPECT_EQ(driver->opponentGameModel()->turnIndex, driver->humanGameModel()->turnIndex);
      EXPECT_EQ(driver->ActiveTurnState, Logic_Roll_Mere_Game::TurnState::None);
      EXPECT_TRUE(driver->isPendingWheelSpin);
      EXPECT_TRUE(driver->IsWaitingForWheelSpin());
      SpinAndCollect();
      spunAfter.push_back(driver->humanGameModel()->turnIndex);
      // Noted before the dismissal, which sets the held-back turn going; the wait below then looks
      // for exactly one more.
      const int32_t opponentTurn = driver->opponentGameModel()->turnIndex;
      driver->OnCheckpointDismissed();
      EXPECT_FALSE(driver->isPendingWheelSpin);
      // The opponent's shortened turn follows the dismissal.
      ASSERT_TRUE(frames->TickUntil(
          [&] { return driver->opponentGameModel()->turnIndex == opponentTurn + 1; }, 20));
      // Back to waiting: the human's turn is not ready yet, only the opponent's has been played.
      continue;
    }
    if (driver->IsGameComplete()) break;
    PlayHumanTurn();
  }
  ASSERT_TRUE(frames->TickUntil([&] { return yacht->IsGameWon; }, 600));
  // The list holds the human's turn index at each spin, so it shows both how many spins there were
  // and that none came at a wrong turn.
  EXPECT_EQ(spunAfter, (std::vector<int32_t>{0, 3, 6, 9}));
  EXPECT_EQ(driver->activeGameState()->currentWheelSpinCount, 4);
  EXPECT_EQ(driver->humanGameModel()->turnIndex, 13);
  EXPECT_EQ(driver->opponentGameModel()->turnIndex, 13);
  EXPECT_EQ(std::count(board.begin(), board.end(), "HandleGameComplete"), 1);
  EXPECT_EQ(statistics.numPlusGamesCompleted, 1);
}

// The spin has been made but its face not yet taken when the match is saved. After the restart the
// wheel must open on the same result and not offer another spin.
TEST_F(PlusCheckpointTest, ASaveWhileASpinWaitsToBeCollectedResumesIntoTheWheel) {
  DealPlus();
  SpinAndCollect();
  driver->OnCheckpointDismissed();
  // Three turns lead to the checkpoint at turn 3; the spin at turn 0 has been collected and
  // dismissed before them.
  for (int turn = 0; turn < 3; ++turn) {
    ASSERT_TRUE(WaitForTurnOrCheckpoint());
    PlayHumanTurn();
  }
  ASSERT_TRUE(WaitForTurnOrCheckpoint());
  ASSERT_TRUE(driver->checkpointPending);
  const int32_t index = driver->GetWheelSpinValue();
  // The result is applied but OnWheelResultsKeep is not called, which leaves the spin index set
  // and the face uncollected in the save.
  driver->ApplySpinResults(index);
  const auto wheel = driver->currentWheelFaces;
  Save();
  DropManagers();
  StartManagers();
  Configure();
  // Configure has just written its own checkpoint list over the driver's, so the save is read once
  // more, with the wheel data now in place.
  driver->LoadMyData(KVX::KVXStorageManager::instance()->GetAndReloadStorageReader(
      KVX::KVXUtil::GetPersistentDataPath()));
  ASSERT_EQ(driver->currentWheelFaces.size(), wheel.size());
  for (std::size_t i = 0; i < wheel.size(); ++i)
    EXPECT_TRUE(SameFace(driver->currentWheelFaces[i], wheel[i])) << i;
  board.clear();
  driver->DealContinueGame();
  EXPECT_TRUE(Has(board, "ShowWheelPopup"));
  EXPECT_TRUE(Has(board, "SetWheelAlreadySpun(" + std::to_string(index) + ")"));
  // Two spins in all: the one at the start and the one waiting. Showing the wheel again must not
  // count the second one twice.
  EXPECT_EQ(driver->activeGameState()->currentWheelSpinCount, 2);
}

TEST_F(PlusCheckpointTest, AStoredListWithoutTurnZeroExpectsOneMoreSpinFromTurnOne) {
  struct Case {
    int32_t dealtBefore;            // 0: the plus first game
    std::vector<int32_t> expected;  // spins expected at turn indices 0 to 4
  };
  const Case cases[] = {{1, {0, 1, 1, 2, 2}}, {0, {0, 0, 0, 1, 1}}};
  for (const Case& c : cases) {
    DealPlus(c.dealtBefore);
    // Out of order and without a 0. A list without turn 0 still owes the opening spin, which is
    // expected from turn 1 on, except in the first plus game, where only the listed turns count.
    driver->currentPlusCheckpointTurnNumbers = {9, 3, 6};
    std::vector<int32_t> expected;
    for (int32_t t = 0; t <= 4; ++t)
      expected.push_back(driver->GetExpectedSpinCountForTurnIndex(t));
    EXPECT_EQ(expected, c.expected) << c.dealtBefore;
    // The list in force stays sorted.
    EXPECT_EQ(driver->currentPlusCheckpointTurnNumbers, (std::vector<int32_t>{3, 6, 9}));
  }
  // With no checkpoint ahead the turns till the next spin are the negative turn index.
  DealPlus();
  // Turn 10 lies past the last checkpoint at 9, and all four spins have been made, so no spin is
  // ahead.
  driver->humanGameModel()->turnIndex = 10;
  driver->activeGameState()->currentWheelSpinCount = 4;
  EXPECT_EQ(driver->GetTurnsTillNextWheelspin(), -10);
}

}  // namespace

namespace {

// Fixture for the tutorial matches. Whether a deal is the first of its type follows from the
// counters alone, so the helper sets all three before dealing.
class FirstGamesTest : public MatchTest {
 protected:
  void DealStandard(int32_t standardBefore, int32_t plusBefore) {
    statistics.numStandardGamesEverDealt = standardBefore;
    statistics.numPlusGamesEverDealt = plusBefore;
    statistics.numGamesEverDealt = standardBefore + plusBefore;
    driver->activeGameState()->SetGameType(GameType::Standard);
    driver->DealNextGame();
    ASSERT_TRUE(WaitForPlayerTurn());
  }
};

TEST_F(FirstGamesTest, TheSkipOfferComesAtTheTutorialsTurnAndNeverInThePlusFirstGame) {
  struct Case {
    bool handheld;
    int32_t plusBefore;  // 0 with a standard first game: exactly one plus game dealt is the plus
                         // first game
    int32_t turn;
    bool offered;
  };
  // The offer belongs to one turn index, 5 normally and 6 with the handheld flag, and beginning a
  // turn at the other one offers nothing. The last row repeats the first with a plus game counted
  // and has to lose the offer.
  const Case cases[] = {
      {false, 0, 5, true}, {false, 0, 6, false}, {true, 0, 6, true},
      {true, 0, 5, false}, {false, 1, 5, false},
  };
  for (const Case& c : cases) {
    driver->handheldFTUETypeForStandard = c.handheld;
    DealStandard(0, 0);
    // Changed only after the deal, so the match itself is still the standard first game and just
    // the driver's later decision sees the plus count.
    statistics.numPlusGamesEverDealt = c.plusBefore;
    // Any offer still open is answered before the turn under test begins, so the popup seen below
    // can only come from that turn. Declining keeps the match going.
    ui->AnswerSkipTutorial(false);
    driver->humanGameModel()->turnIndex = c.turn;
    driver->BeginPlayerTurn(true);
    EXPECT_EQ(ui->IsSkipTutorialPopupOpen(), c.offered)
        << c.handheld << " " << c.plusBefore << " " << c.turn;
    ui->AnswerSkipTutorial(false);
  }
}

// The first game has its own guidance and no text at the start of the turn; the text about the
// score slots is kept for the second game of the type.
TEST_F(FirstGamesTest, TheTapTheSlotsTextStartsTheSecondGameNotTheFirst) {
  DealStandard(0, 0);
  EXPECT_NE(ui->hintBanner.text(), Loc("ROLLMERE_FTUE_TAP_SCORE_SLOTS"));
  std::string key;
  EXPECT_FALSE(driver->TryGetTurnBeganHintText(key));
  DealStandard(1, 0);
  EXPECT_EQ(ui->hintBanner.text(), Loc("ROLLMERE_FTUE_TAP_SCORE_SLOTS"));
}

TEST_F(FirstGamesTest, FirstGamesRollTheirScriptsAndThePlusScriptStopsAfterTurnThree) {
  driver->ftueRollerScript = Rollmere::Assets_Roll_Mere_Bots::LoadRollerScript(
      Rollmere::Assets_Roll_Mere_Bots::FIRST_GAME_ROLLER_PATH);
  // A plus script of the test's own with rolls authored for every turn.
  auto plusScript = std::make_shared<Rollmere::Script_Roll_Mere_Roller>();
  for (auto* turn : {&plusScript->turn1, &plusScript->turn2, &plusScript->turn3, &plusScript->turn4,
                     &plusScript->turn5, &plusScript->turn6}) {
    // Each turn is given a roll, so when the driver stops using the script after turn index 3 the
    // reason is its own limit and not an empty turn.
    turn->roll1 = "1 2 3 4 5";
  }
  driver->ftuePlusRollerScript = plusScript;
  ASSERT_TRUE(driver->ftueRollerScript);
  DealStandard(0, 0);
  std::vector<int32_t> expected;
  ASSERT_TRUE(driver->ftueRollerScript->TryGetDiceIndicesFromValues(0, 0, expected));
  driver->OnRollButtonPressed();
  std::vector<int32_t> rolled;
  for (const auto& die : driver->humanGameModel()->hand.dice) rolled.push_back(die.sideIndex);
  EXPECT_EQ(rolled, expected);
  // The record has to hold the scripted sides, or a replay of the log would show other dice than
  // the player saw.
  auto* roll = dynamic_cast<Y::DiceRoll*>(logInput->logs.back().get());
  ASSERT_NE(roll, nullptr);
  EXPECT_EQ(roll->DiceValues, expected);

  statistics.numPlusGamesEverDealt = 0;
  statistics.numStandardGamesEverDealt = 2;
  statistics.numGamesEverDealt = 2;
  driver->activeGameState()->SetGameType(GameType::Plus);
  driver->DealNextGame();
  ASSERT_TRUE(driver->IsFTUEPlusDeal());
  std::vector<int32_t> values;
  // Both turns have an authored roll, as the assertion proves. The driver still takes it only for
  // turn index 3 and falls back to ordinary rolls at 4.
  for (int32_t turn : {3, 4}) {
    std::vector<int32_t> authored;
    ASSERT_TRUE(driver->ftuePlusRollerScript->TryGetDiceIndicesFromValues(turn, 0, authored))
        << turn;
    driver->humanGameModel()->turnIndex = turn;
    EXPECT_EQ(driver->TryGetScriptedRollsIfAny(values), turn <= 3) << turn;
  }
}

}  // namespace

namespace {

// The platform game counts a category toward its missions only when it scores points, so filling a
// slot with 0 must leave its count alone.
TEST_F(MatchTest, ScoresAboveZeroReachThePlatformGameAndZerosDoNot) {
  using Q = Corvel::Shared::QUEST_GAME_ATTAIN;
  auto init = std::make_shared<Y::Data_Initialize>();
  init->ReplayTimeMs = 360000;
  init->Version = 1;
  // The two kinds under test are listed as missions, so each has an entry that can be looked up
  // even while its count is 0.
  init->MissionList =
      rt::NList<Q>(std::vector<Q>{Q::PENTROLL_FULLHOUSE, Q::PENTROLL_SMALLSTRAIGHT});
  yacht =
      std::make_shared<Corvel::GameLogic::YachtGame>(nullptr, init, false, nullptr, false, false);
  // The new game is handed to the driver before the deal, so the scores of this match reach it and
  // not the one from the fixture's setup.
  driver->SetYachtGame(yacht);
  ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
  struct Case {
    T slot;
    std::vector<int32_t> sides;
    Q kind;
    int32_t count;
  };
  // Values 2, 2, 2, 5 and 5 make a full house worth 25 points and count once. Five ones placed in
  // the small straight score 0, and that count stays 0.
  const Case cases[] = {
      {T::FullHouse, {1, 1, 1, 4, 4}, Q::PENTROLL_FULLHOUSE, 1},          // 25 points
      {T::SmallStraight, {0, 0, 0, 0, 0}, Q::PENTROLL_SMALLSTRAIGHT, 0},  // scratched
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(WaitForPlayerTurn());
    SetDice(*driver->humanGameModel(), c.sides, 1);
    driver->OnScorecardSlotClicked(Logic_Roll_Mere_Game::GetSlotIndexFromSlotType(c.slot));
    driver->OnScoreButtonPressed();
    // Starts at -1 so that a lookup that finds nothing can't pass for a count of 0.
    int32_t counted = -1;
    ASSERT_TRUE(yacht->GetYachtMission().GetMissionAttrs().TryGetValue(c.kind, counted));
    EXPECT_EQ(counted, c.count) << static_cast<int>(c.slot);
  }
}

}  // namespace

namespace {

TEST_F(PlusCheckpointTest, ShareGivesBothPlayersBothFacesAndThePlusFirstGameHasItsWheelTexts) {
  DealPlus();
  const int32_t index = driver->GetWheelSpinValue();
  driver->ApplySpinResults(index);
  const auto [player, opponent] = driver->GetDieFacesFromSpin(index);
  ASSERT_EQ(player.size(), 1u);
  int completions = 0;
  // The callback has run by the time the call returns, exactly once; no frame is ticked before the
  // check.
  driver->OnCollectAndShareRVAwarded(player, opponent, [&] { ++completions; });
  EXPECT_EQ(completions, 1);
  const auto& toApply = driver->activeGameState()->currentFacesToApply;
  // Sharing gives both players both faces, each with their own first: the human's list is player
  // then opponent, the opponent's the other way round. The human's faces wait to be placed, the
  // opponent's are applied at once.
  ASSERT_EQ(toApply.size(), 2u);
  EXPECT_TRUE(SameFace(toApply[0], player[0]));
  EXPECT_TRUE(SameFace(toApply[1], opponent[0]));
  const auto& opponentFaces = driver->opponentGameModel()->allFacesApplied;
  ASSERT_EQ(opponentFaces.size(), 2u);
  EXPECT_TRUE(SameFace(opponentFaces[0], opponent[0]));
  EXPECT_TRUE(SameFace(opponentFaces[1], player[0]));
  const auto played = Played();
  EXPECT_EQ(std::count(played.begin(), played.end(), audioHooks->wheelSpinShareSoundRV), 1);

  struct Case {
    int32_t spins;
    bool waiting;  // a spin waits to be collected
    const char* collect;
    const char* customization;
  };
  // The text depends on the number of spins made and, for collecting, on a spin still waiting.
  // With two spins the slider text shows either way, but the collect text only while the spin is
  // uncollected; after the fourth there is none.
  const Case cases[] = {
      {1, true, "ROLLMERE_PLUS_FTUE_WILDS", nullptr},
      {2, true, "ROLLMERE_PLUS_FTUE_COLLECT_EIGHT", "ROLLMERE_PLUS_FTUE_SLIDER"},
      {2, false, nullptr, "ROLLMERE_PLUS_FTUE_SLIDER"},
      {3, true, nullptr, "ROLLMERE_PLUS_FTUE_RED_DICE"},
      {4, false, nullptr, nullptr},
  };
  DealPlus(0);  // the plus first game
  for (const Case& c : cases) {
    driver->activeGameState()->currentWheelSpinCount = c.spins;
    // A spin index of 0 or more means a result waits to be collected, and -1 means none does.
    driver->activeGameState()->currentWheelSpinIndex = c.waiting ? 0 : -1;
    std::string key;
    EXPECT_EQ(driver->TryGetWheelCollectHintText(key), c.collect != nullptr) << c.spins;
    if (c.collect) {
      EXPECT_EQ(key, c.collect);
    }
    // Emptied so that the text left by the first call can't satisfy the check of the second.
    key.clear();
    EXPECT_EQ(driver->TryGetCustomizationHintText(key), c.customization != nullptr) << c.spins;
    if (c.customization) {
      EXPECT_EQ(key, c.customization);
    }
  }
  // Outside the plus first game there are none.
  DealPlus(1);
  // The same spin state gave the wilds text in the first plus game, so only the number of plus
  // games dealt before can account for its absence here.
  driver->activeGameState()->currentWheelSpinCount = 1;
  driver->activeGameState()->currentWheelSpinIndex = 0;
  std::string key;
  EXPECT_FALSE(driver->TryGetWheelCollectHintText(key));
  EXPECT_FALSE(driver->TryGetCustomizationHintText(key));
}

}  // namespace
