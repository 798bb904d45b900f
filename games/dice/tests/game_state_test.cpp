// The match's resumable state: a new deal, its queries and its save and load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <functional>

#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/storage/kvx_storage_manager.h"
#include "games/dice/match/state_roll_mere_game.h"
#include "games/dice/model/logic_roll_mere_game_model.h"
#include "games/dice/tests/dice_test_support.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

using Rollmere::GameType;
using Rollmere::Model_Roll_Mere_Game;
using Rollmere::State_Roll_Mere_Game;

using StateApp = dice_test_support::TestAppManager;

// Each test deals or fills a match state, saves it into a temporary data folder and loads it into
// a second state for comparison. Save and Load install a hook on the app manager and then start
// its own save or load pass, which hands the hook a writer or reader, so the state goes through
// the app's storage and not through a direct copy. The hook must have run by the time the pass
// returns, because the checks follow at once. SetUp has to come first, as the app that carries the
// hooks is created there.
class GameStateTest : public ::testing::Test {
 protected:
  // The temporary folder is configured before the storage manager is added, so no component here
  // is created while another data folder is set.
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    auto* root = eng::SceneObject::Create("App");
    root->AddComponent<KVX::KVXStorageManager>();
    app = root->AddComponent<StateApp>();
  }

  // The optional callback gets the same writer once the state has written its own entries, so it
  // can replace one of them. The hook holds the state by reference and stays installed, so a later
  // save pass needs that state alive or a new hook.
  void Save(const State_Roll_Mere_Game& state,
            std::function<void(KVX::KVXIStorageWriter*)> after = {}) {
    app->save = [&state, after](KVX::KVXIStorageWriter* writer) {
      state.SaveMyData(writer);
      if (after) after(writer);
    };
    app->SaveApplicationState(true, true, true);
  }
  void Load(State_Roll_Mere_Game& state) {
    app->load = [&state](KVX::KVXIStorageReader* reader) { state.LoadMyData(reader); };
    app->LoadApplicationState();
  }
  // Reads one raw entry without going through a state. The local and the reader's fallback are
  // both "x", so a result of "x" means that the key gave no value or that the hook did not run.
  std::string StoredString(const std::string& key) {
    std::string value = "x";
    app->load = [&](KVX::KVXIStorageReader* reader) {
      value = reader->GetString(key, "x").Value();
    };
    app->LoadApplicationState();
    return value;
  }

  testing_support::TempDataFolder folder;
  testing_support::FrameDriver driver;
  StateApp* app = nullptr;
};

TEST_F(GameStateTest, AFreshProfileLoadsNoModelsAndIsNotResumable) {
  State_Roll_Mere_Game state;
  Load(state);
  // With nothing stored, both models stay null and the state is not valid even for the lenient
  // argument, unlike the unreadable-model test below, where the human's model is still there.
  EXPECT_EQ(state.humanGameModel(), nullptr);
  EXPECT_EQ(state.opponentGameModel(), nullptr);
  EXPECT_EQ(state.gameType, GameType::Standard);
  EXPECT_EQ(state.currentWheelSpinIndex, -1);
  EXPECT_EQ(state.currentWheelSpinCount, 0);
  EXPECT_TRUE(state.currentFacesToApply.empty());
  EXPECT_FALSE(state.IsValid(false));
  EXPECT_FALSE(state.IsValid(true));
}

// The match's seed seeds both cards: the human's from the seed, the opponent's from another mixed
// from it; the same seed deals the same first rolls again.
TEST_F(GameStateTest, AMatchSeedSeedsBothCardsSoThatTheMatchReplays) {
  // Plays one complete deal for a seed and returns the two cards' seeds with the dice of their
  // first rolls, the human's dice first. The state is local, so two calls share nothing but the
  // seed.
  const auto firstRolls = [](int32_t seed) {
    State_Roll_Mere_Game state;
    state.OnNewGameStarted(GameType::Standard, false, false);
    state.SeedMatch(seed);
    std::vector<int32_t> seeds{state.humanGameModel()->randomSeed,
                               state.opponentGameModel()->randomSeed};
    std::vector<int32_t> rolls;
    for (Rollmere::Model_Roll_Mere_Game* model :
         {state.humanGameModel(), state.opponentGameModel()}) {
      Rollmere::Move_Roll_Mere_Game roll;
      roll.moveType = Rollmere::RollmereMoveType::Roll;
      Rollmere::Logic_Roll_Mere_Game_Model::ApplyMoveToGameModel(model, &roll, false);
      for (int32_t value : model->hand.GetDiceValues()) rolls.push_back(value);
    }
    return std::make_pair(seeds, rolls);
  };
  const auto dealt = firstRolls(90210);
  EXPECT_EQ(dealt.first[0], 90210);
  EXPECT_NE(dealt.first[1], 90210);
  EXPECT_EQ(firstRolls(90210), dealt);
  // Only the rolls are compared here. The seeds differ in any case for 90210 and 90211 and would
  // make the check pass without saying anything about the dice.
  EXPECT_NE(firstRolls(90211).second, dealt.second);
}

TEST_F(GameStateTest, ASavedMatchLoadsBackIntoAFreshState) {
  State_Roll_Mere_Game state;
  state.SetGameType(GameType::Plus);
  state.OnNewGameStarted(GameType::Plus, false, false);
  state.tutorialDealIndex = 4;
  // Index 2, count 3 and one face differ from the -1, 0 and none that a fresh profile loads, so a
  // field skipped by the save or the load shows up below.
  state.currentWheelSpinIndex = 2;
  state.currentWheelSpinCount = 3;
  state.currentFacesToApply.push_back(state.humanGameModel()->currentDieFaces.at(1));
  Rollmere::Move_Roll_Mere_Game roll;
  roll.moveType = Rollmere::RollmereMoveType::Roll;
  // Only the human's card rolls. Were the two models loaded the wrong way round, the roll index of
  // 1 expected below would be missing from the human's.
  Rollmere::Logic_Roll_Mere_Game_Model::ApplyMoveToGameModel(state.humanGameModel(), &roll, false);
  Save(state);

  State_Roll_Mere_Game loaded;
  Load(loaded);
  ASSERT_NE(loaded.humanGameModel(), nullptr);
  ASSERT_NE(loaded.opponentGameModel(), nullptr);
  EXPECT_EQ(loaded.humanGameModel()->ToString(), state.humanGameModel()->ToString());
  EXPECT_EQ(loaded.opponentGameModel()->ToString(), state.opponentGameModel()->ToString());
  EXPECT_EQ(loaded.humanGameModel()->rollIndex, 1);
  EXPECT_EQ(loaded.gameType, GameType::Plus);
  EXPECT_EQ(loaded.tutorialDealIndex, 4);
  EXPECT_EQ(loaded.currentWheelSpinIndex, 2);
  EXPECT_EQ(loaded.currentWheelSpinCount, 3);
  // An assertion and not an expectation, since the next line indexes the first face and must not
  // run on an empty list.
  ASSERT_EQ(loaded.currentFacesToApply.size(), 1u);
  EXPECT_EQ(loaded.currentFacesToApply[0].ToString(), state.currentFacesToApply[0].ToString());
  EXPECT_TRUE(loaded.IsValid(false));
}

// A forfeit replaces the state by an empty one; its save must not leave the forfeited match's
// models behind for the next load to resume.
TEST_F(GameStateTest, SavingAfterAForfeitLeavesNoMatchToResume) {
  State_Roll_Mere_Game played;
  played.OnNewGameStarted(GameType::Standard, false, false);
  Save(played);
  State_Roll_Mere_Game forfeited;
  // This state was never dealt, so it has no models; its save goes over the entries that the
  // played match has just left in the same folder.
  Save(forfeited);
  EXPECT_EQ(StoredString(State_Roll_Mere_Game::PlayerModelKey(0)), "");
  EXPECT_EQ(StoredString(State_Roll_Mere_Game::PlayerModelKey(1)), "");

  State_Roll_Mere_Game loaded;
  loaded.OnNewGameStarted(GameType::Standard, false, false);  // entries from before the load
  Load(loaded);
  // Both models existed before the load, so null here shows that loading clears what storage no
  // longer gives, rather than leaving the old entries in place.
  EXPECT_EQ(loaded.humanGameModel(), nullptr);
  EXPECT_EQ(loaded.opponentGameModel(), nullptr);
  EXPECT_FALSE(loaded.IsValid(false));
}

TEST_F(GameStateTest, AnUnreadableModelOrFaceListLoadsAsMissing) {
  // Three ways to be unreadable: text that is no JSON, valid JSON of the wrong kind (an array),
  // and an object cut off before its closing brace.
  for (const std::string text : {"not json", "[1, 2]", "{\"faces\": 1"}) {
    State_Roll_Mere_Game state;
    state.OnNewGameStarted(GameType::Standard, false, false);
    // The bad text replaces the opponent's model and the face list after the state has saved
    // itself, so the human's model remains readable next to them.
    Save(state, [text](KVX::KVXIStorageWriter* writer) {
      writer->SetString(State_Roll_Mere_Game::PlayerModelKey(1), text);
      writer->SetString(State_Roll_Mere_Game::WHEEL_FACES_TO_APPLY_KEY, text);
    });
    State_Roll_Mere_Game loaded;
    Load(loaded);
    EXPECT_NE(loaded.humanGameModel(), nullptr) << text;
    EXPECT_EQ(loaded.opponentGameModel(), nullptr) << text;
    EXPECT_TRUE(loaded.currentFacesToApply.empty()) << text;
    // The argument decides whether a missing opponent is excused: with the human's model alone,
    // false gives invalid and true gives valid.
    EXPECT_FALSE(loaded.IsValid(false)) << text;
    EXPECT_TRUE(loaded.IsValid(true)) << text;
  }
}

TEST_F(GameStateTest, ATutorialDealWithoutOpponentUsesUpTheOpponentsTurns) {
  struct Case {
    bool tutorial;
    bool opponentPlays;
  };
  // The last argument of the deal is true in both cases, so the different outcome comes from the
  // tutorial flag.
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    State_Roll_Mere_Game state;
    state.OnNewGameStarted(GameType::Standard, c.tutorial, true);
    const Model_Roll_Mere_Game* opponent = state.opponentGameModel();
    ASSERT_NE(opponent, nullptr);
    EXPECT_EQ(opponent->IsGameOver(), !c.opponentPlays) << c.tutorial;
    if (!c.opponentPlays) {
      // The opponent's game is over because its turn index already stands at the rules' maximum
      // and its slots are filled with 0, so it adds nothing to the comparison of totals.
      EXPECT_EQ(opponent->turnIndex, opponent->gameRules()->MaxTurn());
      for (const auto& entry : opponent->allScoreSlots) EXPECT_EQ(entry.slot.scoredValue, 0);
    }
    // The human's card is still unplayed, which keeps the match incomplete even when the opponent
    // has finished. At 0 to 0 the match is tied and the human still counts as winning, so that
    // query includes a tie.
    EXPECT_FALSE(state.AreAllGameModelsComplete(true));
    EXPECT_TRUE(state.IsTied());  // both totals are 0
    EXPECT_TRUE(state.IsHumanWinning());
  }
}

}  // namespace
