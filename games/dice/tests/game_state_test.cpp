// The match's resumable state: a new deal, its queries and its save and load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/storage/kvx_dictionary_storage.h"
#include "games/dice/match/state_roll_mere_game.h"
#include "games/dice/model/logic_roll_mere_game_model.h"
#include "testing/frame_driver.h"

namespace {

using Rollmere::GameType;
using Rollmere::Model_Roll_Mere_Game;
using Rollmere::State_Roll_Mere_Game;

class GameStateTest : public ::testing::Test {
 protected:
  testing_support::FrameDriver driver;
  KVX::KVXDictionaryStorage storage;
};

TEST_F(GameStateTest, AFreshProfileLoadsNoModelsAndIsNotResumable) {
  State_Roll_Mere_Game state;
  state.LoadMyData(&storage);
  EXPECT_EQ(state.humanGameModel(), nullptr);
  EXPECT_EQ(state.opponentGameModel(), nullptr);
  EXPECT_EQ(state.gameType, GameType::Standard);
  EXPECT_EQ(state.currentWheelSpinIndex, -1);
  EXPECT_EQ(state.currentWheelSpinCount, 0);
  EXPECT_TRUE(state.currentFacesToApply.empty());
  EXPECT_FALSE(state.IsValid(false));
  EXPECT_FALSE(state.IsValid(true));
}

TEST_F(GameStateTest, ASavedMatchLoadsBackIntoAFreshState) {
  State_Roll_Mere_Game state;
  state.SetGameType(GameType::Plus);
  state.OnNewGameStarted(GameType::Plus, false, false);
  state.tutorialDealIndex = 4;
  state.currentWheelSpinIndex = 2;
  state.currentWheelSpinCount = 3;
  state.currentFacesToApply.push_back(state.humanGameModel()->currentDieFaces.at(1));
  Rollmere::Move_Roll_Mere_Game roll;
  roll.moveType = Rollmere::RollmereMoveType::Roll;
  Rollmere::Logic_Roll_Mere_Game_Model::ApplyMoveToGameModel(state.humanGameModel(), &roll, false);
  state.SaveMyData(&storage);

  State_Roll_Mere_Game loaded;
  loaded.LoadMyData(&storage);
  ASSERT_NE(loaded.humanGameModel(), nullptr);
  ASSERT_NE(loaded.opponentGameModel(), nullptr);
  EXPECT_EQ(loaded.humanGameModel()->ToString(), state.humanGameModel()->ToString());
  EXPECT_EQ(loaded.opponentGameModel()->ToString(), state.opponentGameModel()->ToString());
  EXPECT_EQ(loaded.humanGameModel()->rollIndex, 1);
  EXPECT_EQ(loaded.gameType, GameType::Plus);
  EXPECT_EQ(loaded.tutorialDealIndex, 4);
  EXPECT_EQ(loaded.currentWheelSpinIndex, 2);
  EXPECT_EQ(loaded.currentWheelSpinCount, 3);
  ASSERT_EQ(loaded.currentFacesToApply.size(), 1u);
  EXPECT_EQ(loaded.currentFacesToApply[0].ToString(), state.currentFacesToApply[0].ToString());
  EXPECT_TRUE(loaded.IsValid(false));
}

// A forfeit replaces the state by an empty one; its save must not leave the forfeited match's
// models behind for the next load to resume.
TEST_F(GameStateTest, SavingAfterAForfeitLeavesNoMatchToResume) {
  State_Roll_Mere_Game played;
  played.OnNewGameStarted(GameType::Standard, false, false);
  played.SaveMyData(&storage);
  State_Roll_Mere_Game forfeited;
  forfeited.SaveMyData(&storage);
  EXPECT_EQ(storage.GetString(State_Roll_Mere_Game::PlayerModelKey(0), "x").Value(), "");
  EXPECT_EQ(storage.GetString(State_Roll_Mere_Game::PlayerModelKey(1), "x").Value(), "");

  State_Roll_Mere_Game loaded;
  loaded.OnNewGameStarted(GameType::Standard, false, false);  // entries from before the load
  loaded.LoadMyData(&storage);
  EXPECT_EQ(loaded.humanGameModel(), nullptr);
  EXPECT_EQ(loaded.opponentGameModel(), nullptr);
  EXPECT_FALSE(loaded.IsValid(false));
}

TEST_F(GameStateTest, AnUnreadableModelOrFaceListLoadsAsMissing) {
  for (const std::string text : {"not json", "[1, 2]", "{\"faces\": 1"}) {
    KVX::KVXDictionaryStorage stored;
    State_Roll_Mere_Game state;
    state.OnNewGameStarted(GameType::Standard, false, false);
    state.SaveMyData(&stored);
    stored.SetString(State_Roll_Mere_Game::PlayerModelKey(1), text);
    stored.SetString(State_Roll_Mere_Game::WHEEL_FACES_TO_APPLY_KEY, text);
    State_Roll_Mere_Game loaded;
    loaded.LoadMyData(&stored);
    EXPECT_NE(loaded.humanGameModel(), nullptr) << text;
    EXPECT_EQ(loaded.opponentGameModel(), nullptr) << text;
    EXPECT_TRUE(loaded.currentFacesToApply.empty()) << text;
    EXPECT_FALSE(loaded.IsValid(false)) << text;
    EXPECT_TRUE(loaded.IsValid(true)) << text;
  }
}

TEST_F(GameStateTest, ATutorialDealWithoutOpponentUsesUpTheOpponentsTurns) {
  struct Case {
    bool tutorial;
    bool opponentPlays;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    State_Roll_Mere_Game state;
    state.OnNewGameStarted(GameType::Standard, c.tutorial, true);
    const Model_Roll_Mere_Game* opponent = state.opponentGameModel();
    ASSERT_NE(opponent, nullptr);
    EXPECT_EQ(opponent->IsGameOver(), !c.opponentPlays) << c.tutorial;
    if (!c.opponentPlays) {
      EXPECT_EQ(opponent->turnIndex, opponent->gameRules()->MaxTurn());
      for (const auto& entry : opponent->allScoreSlots) EXPECT_EQ(entry.slot.scoredValue, 0);
    }
    EXPECT_FALSE(state.AreAllGameModelsComplete(true));
    EXPECT_TRUE(state.IsTied());  // both totals are 0
    EXPECT_TRUE(state.IsHumanWinning());
  }
}

}  // namespace
