// The experience a finished dice match earns through the dice app's progression manager.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "games/dice/app/manager_roll_mere_progression.h"
#include "games/dice/app/port_roll_mere_game_logic.h"
#include "testing/frame_driver.h"

namespace {

using Rollmere::GameType;
using Rollmere::Manager_Roll_Mere_Progression;

// A match that has ended, won or not.
class EndedMatch final : public Rollmere::Port_Roll_Mere_Game_Logic {
 public:
  // Registers itself as the current driver, which is how the progression manager learns who won.
  // The destructor empties the port without checking the holder, so two of these must not overlap.
  explicit EndedMatch(bool won) : won_(won) { SetCurrent(this); }
  ~EndedMatch() override { SetCurrent(nullptr); }
  Rollmere::State_Roll_Mere_Game* activeGameState() override { return nullptr; }
  bool IsGameInProgress() override { return false; }
  bool IsPlayerWinner() override { return won_; }
  void AttemptToShowAd(bool, std::function<void()>, std::function<void()>) override {}
  void OnNewDealAdShown() override {}
  void OnNewDealAdFailed() override {}
  void SetLeaguesDealNextGameClicked(bool) override {}

 private:
  bool won_;
};

class DiceProgressionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    progression =
        eng::SceneObject::Create("Progression")->AddComponent<Manager_Roll_Mere_Progression>();
    progression->levelData = std::make_shared<ZVM::Progression::Data_ZVM_Progression_Level>();
    progression->levelData->ClearLevelData(3);
    progression->levelData->AddNewLevel(1, 100);
    progression->levelData->AddNewLevel(2, 250);
    progression->titles = std::make_shared<ZVM::Progression::Data_ZVM_Progression_Title>();
    // The level is set last, once the level table and the titles are in place.
    progression->SetPlayerLevel(1);
  }

  testing_support::FrameDriver driver;
  Manager_Roll_Mere_Progression* progression = nullptr;
};

TEST_F(DiceProgressionTest, WinsLossesAndTheBonusThresholdOfEachGameType) {
  // NoDriver leaves the port empty, a third state next to won and lost, and it earns the same 100
  // as a loss.
  enum class Ended { Won, Lost, NoDriver };
  struct Case {
    std::string name;
    Ended ended;
    GameType type;
    int32_t score;
    uint32_t xp;
  };
  const std::vector<Case> cases{
      {"standard win at the threshold", Ended::Won, GameType::Standard, 300, 150},
      {"standard win past the threshold", Ended::Won, GameType::Standard, 301, 200},
      {"plus win under the threshold", Ended::Won, GameType::Plus, 400, 150},
      {"plus win at the threshold", Ended::Won, GameType::Plus, 500, 150},
      {"plus win past the threshold", Ended::Won, GameType::Plus, 501, 200},
      {"a loss whatever the score", Ended::Lost, GameType::Standard, 1000, 100},
      {"no match driver", Ended::NoDriver, GameType::Plus, 900, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lives for one pass of the loop, so the port is empty again before the next case. The case
    // without a driver depends on that.
    std::unique_ptr<EndedMatch> match;
    if (c.ended != Ended::NoDriver) match = std::make_unique<EndedMatch>(c.ended == Ended::Won);
    // Level, experience and queue start afresh for each case. Without this the second case would
    // read 150 + 200 = 350 experience and find two grants queued.
    progression->SetPlayerLevel(1);
    progression->SetExpForCurrentPlayerLevel(0);
    progression->ClearProgressionDeltaQueue();
    const auto result = progression->AddExpForGameWon(c.score, c.type);
    // A loss gives 100, a win 150, and a win above the threshold 200. The threshold itself doesn't
    // count as above: 300 in Standard gives 150, 301 gives 200.
    EXPECT_EQ(result.baseExpAdded, c.xp);
    // The extra 50 for a high score is part of the base amount, so no separate bonus is listed and
    // the total equals the base.
    EXPECT_FALSE(result.bonusesApplied.has_value());
    EXPECT_EQ(result.GetTotalExpApplied(), c.xp);
    EXPECT_EQ(progression->exp, c.xp);
    // The grant waits for the result flow's steps.
    ASSERT_EQ(progression->progressionDeltaQueue.size(), 1u);
    EXPECT_EQ(progression->progressionDeltaQueue.front().expAdded, c.xp);
  }
  EXPECT_EQ(progression->GetBonusScoreThreshold(GameType::Plus), 500);
  EXPECT_EQ(progression->GetBonusScoreThreshold(GameType::Standard), 300);
}

TEST_F(DiceProgressionTest, TheDiceManagerIsFoundOnlyWhenItIsTheProgressionManager) {
  EXPECT_EQ(Manager_Roll_Mere_Progression::gameInstance(), progression);
  // The dice manager has to go before the base one is made. The lookup then meets a progression
  // manager of the base type and answers null.
  eng::DestroyImmediate(progression);
  eng::SceneObject::Create("Base")->AddComponent<ZVM::Progression::Manager_ZVM_Progression>();
  EXPECT_EQ(Manager_Roll_Mere_Progression::gameInstance(), nullptr);
}

TEST_F(DiceProgressionTest, UnlockedTitlesCountEachTitlesLevel) {
  // The titles unlock at levels 1 and 4 and repeat every 4 levels. At level 9 the first has come
  // at 1, 5 and 9 and the second at 4 and 8, five in all.
  progression->titles->AddNewTitle(1, 1, "A_F", "A_M");
  progression->titles->AddNewTitle(2, 4, "B_F", "B_M");
  struct Case {
    uint32_t level;
    uint32_t count;
  };
  // Cycle 4: at 3 one title; at 4 both once; at 9 the first three times and the second twice.
  for (const Case& c : std::vector<Case>{{0, 0}, {3, 1}, {4, 2}, {9, 5}}) {
    SCOPED_TRACE(c.level);
    progression->SetPlayerLevel(c.level);
    EXPECT_EQ(progression->GetNumUnlockedTitles(), c.count);
  }
}

}  // namespace
