// The match driver's progression steps for a won game's experience, and a driver destroyed
// from inside those steps while its end-of-match queue plays them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "games/dice/app/manager_roll_mere_progression.h"
#include "games/dice/tests/match_test_support.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/progression/levels/sequence_zvm_experience_animation.h"

namespace {

using ZVM::Progression::Manager_ZVM_Progression;
using ZVM::Progression::Result_ZVM_Game_Won_Exp;
using ZVM::Progression::Animations::ClipType;
using ZVM::Progression::Animations::Sequence_ZVM_Experience_Animation;
using ZVM::Progression::Animations::Sequence_ZVM_Level_Up_Animation;

// The base fixture supplies the driver, ui, frames, statistics and board used below. This class
// adds only a progression manager, which lives on a scene object of its own and so outlives the
// driver or the UI manager when a test destroys one of them.
class ProgressionSequencesTest : public match_test_support::MatchRun {
 protected:
  // Builds a manager at level 1 whose next level costs 300. The number beside a level is the price
  // of reaching it: 150 exceeds level 1's 100 and still brings no level-up, while exactly 300
  // reaches level 2. Passing false skips DoFirstUpdate and leaves the manager uninitialized, a
  // state in which the driver must offer no steps.
  Manager_ZVM_Progression* MakeProgression(bool firstUpdate) {
    auto* manager =
        eng::SceneObject::Create("Progression")->AddComponent<Manager_ZVM_Progression>();
    manager->levelData = std::make_shared<ZVM::Progression::Data_ZVM_Progression_Level>();
    manager->levelData->ClearLevelData(3);
    manager->levelData->AddNewLevel(1, 100);
    manager->levelData->AddNewLevel(2, 300);
    manager->titles = std::make_shared<ZVM::Progression::Data_ZVM_Progression_Title>();
    manager->SetPlayerLevel(1);
    if (firstUpdate) manager->DoFirstUpdate();
    return manager;
  }
};

TEST_F(ProgressionSequencesTest, TheExperienceStepAndALevelUpStepOnlyWhenTheGrantReachesALevel) {
  // The first three setups must each give an empty list, so the driver needs an initialized
  // manager and a result together. The other three differ in whether the grant reaches 300 and
  // whether it carries a bonus.
  enum class Setup { Disabled, NoManager, NoResult, NoLevelUp, LevelUp, BonusLevelUp };
  struct Case {
    std::string name;
    Setup setup;
    std::size_t count;
  };
  const std::vector<Case> cases{
      {"progression not initialized", Setup::Disabled, 0},
      {"no progression manager", Setup::NoManager, 0},
      {"no result", Setup::NoResult, 0},
      {"a grant inside the level", Setup::NoLevelUp, 1},
      {"a grant that reaches level 2", Setup::LevelUp, 2},
      {"a bonus grant that reaches level 2", Setup::BonusLevelUp, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Manager_ZVM_Progression* progression = nullptr;
    // Stays null for NoManager; the Disabled row gets a manager that never had its first update.
    if (c.setup != Setup::NoManager) progression = MakeProgression(c.setup != Setup::Disabled);
    std::optional<Result_ZVM_Game_Won_Exp> result;
    if (c.setup != Setup::NoResult) {
      result.emplace(c.setup == Setup::NoLevelUp ? 150u : 300u);
      // The bonus has to be added before the total is read below, so that the manager and the
      // experience step work from the same sum.
      if (c.setup == Setup::BonusLevelUp)
        result->AddBonus(Result_ZVM_Game_Won_Exp::BonusType::PerfectGame, 25);
      // The grant goes in before the steps are requested, because the level-up step depends on
      // what the manager recorded, not on the result alone.
      if (progression) progression->AddExpToPlayer(result->GetTotalExpApplied(), true);
    }
    const auto steps = driver->GetProgressionSequences(result);
    ASSERT_EQ(steps.size(), c.count);
    if (c.count > 0) {
      const auto* experience =
          dynamic_cast<const Sequence_ZVM_Experience_Animation*>(steps[0].get());
      ASSERT_NE(experience, nullptr);
      EXPECT_EQ(experience->xpEarned, result->GetTotalExpApplied());
      EXPECT_EQ(experience->clipType,
                c.setup == Setup::BonusLevelUp ? ClipType::BonusLong : ClipType::Standard);
      // The experience step hides the progression UI only when it is the sole step. With a
      // level-up behind it the UI has to stay for the next step.
      EXPECT_EQ(experience->shouldHideProgressionUIAtEnd, c.count == 1);
      ASSERT_TRUE(experience->result.has_value());
      EXPECT_EQ(experience->result->GetTotalExpApplied(), result->GetTotalExpApplied());
    }
    if (c.count > 1) {
      const auto* levelUp = dynamic_cast<const Sequence_ZVM_Level_Up_Animation*>(steps[1].get());
      ASSERT_NE(levelUp, nullptr);
      EXPECT_EQ(levelUp->newLevel, 2u);
    }
    // The manager is never handed to the driver, so one left over from this row could be found in
    // the next and spoil the NoManager case.
    if (progression) eng::DestroyImmediate(progression);
  }
}

// A completed match grants its experience at once and shows it after the screens' own end of
// the match steps; the results screen opens when the steps are over. A replay grants nothing.
TEST_F(ProgressionSequencesTest,
       ACompletedMatchGrantsItsExperienceAndPlaysItsStepsBeforeTheResults) {
  // This test runs the game's own manager type, so it repeats the setup that MakeProgression does
  // for the base type.
  auto* progression = eng::SceneObject::Create("Progression")
                          ->AddComponent<Rollmere::Manager_Roll_Mere_Progression>();
  progression->levelData = std::make_shared<ZVM::Progression::Data_ZVM_Progression_Level>();
  progression->levelData->ClearLevelData(3);
  progression->levelData->AddNewLevel(1, 100);
  // Priced below the 150 that the win grants, so one match is enough to level up: 150 - 120 leaves
  // 30 in level 2.
  progression->levelData->AddNewLevel(2, 120);
  progression->titles = std::make_shared<ZVM::Progression::Data_ZVM_Progression_Title>();
  progression->SetPlayerLevel(1);
  progression->DoFirstUpdate();
  statistics.numStandardGamesEverDealt = 1;
  statistics.numGamesEverDealt =
      statistics.numStandardGamesEverDealt + statistics.numPlusGamesEverDealt;
  driver->DealNextGame();
  ASSERT_TRUE(WaitForPlayerTurn());
  ui->hintBanner.CancelHintUI();
  // Both sides get the same value in every slot. The assertion after the loop confirms that this
  // finished state counts as a win for the player before any experience is checked.
  for (auto* model : {driver->humanGameModel(), driver->opponentGameModel()}) {
    for (auto& entry : model->allScoreSlots) entry.slot.scoredValue = 2;
    model->turnIndex = 13;
  }
  ASSERT_TRUE(driver->IsPlayerWinner());
  // Drops what the deal and the turn wrote, so the searches below find only entries made by the
  // completion.
  board.clear();
  driver->HandleGameComplete();
  // The second call must not grant again; another 150 would move the exp away from the 30 expected
  // below.
  driver->HandleGameComplete();
  // A win under the standard threshold: 150, which crosses level 2 (120).
  EXPECT_EQ(progression->playerLevel, 2u);
  EXPECT_EQ(progression->exp, 30u);
  EXPECT_TRUE(driver->IsEndOfGameSequencePlaying());
  EXPECT_NE(std::find(board.begin(), board.end(), "ShowExperienceHeader(+150, , 0)"), board.end());
  // Long enough for the experience step to end and the level-up dialog to open. The queue then
  // waits for Done, which is why the results screen must still be absent.
  frames->TickFor(3.0);
  ASSERT_TRUE(ui->IsLevelUpDialogOpen());
  EXPECT_EQ(std::find(board.begin(), board.end(), "OpenGameResultsScreen"), board.end());
  ui->PressLevelUpDone();
  frames->TickFor(0.2);
  EXPECT_FALSE(driver->IsEndOfGameSequencePlaying());
  EXPECT_NE(std::find(board.begin(), board.end(), "OpenGameResultsScreen"), board.end());
  EXPECT_TRUE(ui->hudButtonsInteractable);
  EXPECT_TRUE(progression->progressionDeltaQueue.empty());
}

// The steps play in the driver's own end-of-match queue; the driver or the UI manager is
// destroyed from inside a step's completion or the level-up dialog's Done (ASan).
TEST_F(ProgressionSequencesTest, DestroyingTheDriverOrTheUIManagerFromInsideTheStepsIsSafe) {
  struct Case {
    std::string name;
    bool destroyDriver;
    bool atLevelUpDone;
  };
  const std::vector<Case> cases{
      {"the experience step's end destroys the driver", true, false},
      {"the experience step's end destroys the UI manager", false, false},
      {"the level-up's Done destroys the driver", true, true},
      {"the level-up's Done destroys the UI manager", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier row may have destroyed the driver or the UI manager, so each row starts from a
    // fresh set.
    DropManagers();
    StartManagers();
    Manager_ZVM_Progression* progression = MakeProgression(true);
    progression->titleGender = KVX::KVXGender::Male;
    // 300 reaches level 2 and gives two steps, the last being the level-up; 50 stays inside level
    // 1 and gives the experience step alone. Either way the last step is the one to wrap.
    Result_ZVM_Game_Won_Exp result(c.atLevelUpDone ? 300u : 50u);
    progression->AddExpToPlayer(result.GetTotalExpApplied(), true);
    auto steps = driver->GetProgressionSequences(result);
    ASSERT_EQ(steps.size(), c.atLevelUpDone ? 2u : 1u);
    bool destroyed = false;
    // Captures the row and the flag by reference, which holds because every tick that can call it
    // runs within this loop pass.
    auto destroy = [&] {
      destroyed = true;
      if (c.destroyDriver) {
        eng::DestroyImmediate(driver);
      } else {
        eng::DestroyImmediate(ui);
      }
    };
    // The last step's completion is where the owner goes.
    auto last = steps.back();
    // Stands in for the last step: it plays the original, destroys the owner, then still calls
    // finish. That order makes the queue's own callback run after the driver holding the queue is
    // gone.
    auto wrapped = std::make_shared<KVX::KVXSequenceableAction>(
        [last, destroy](std::function<void()> finish) {
          last->StartSequence([finish, destroy] {
            destroy();
            finish();
          });
        },
        nullptr, false, false);
    steps.back() = wrapped;
    driver->endOfGameSequenceQueue.Enqueue(steps);
    driver->endOfGameSequenceQueue.BeginSequences();
    // The test lets go of its references so that they don't keep the steps alive once the owner is
    // destroyed.
    steps.clear();
    last.reset();
    wrapped.reset();
    frames->TickFor(3.0);
    if (c.atLevelUpDone) {
      // Nothing may be destroyed before Done is pressed, so the UI manager has to be alive with
      // its dialog open here.
      ASSERT_TRUE(ui.IsAlive());
      ASSERT_TRUE(ui->IsLevelUpDialogOpen());
      ui->PressLevelUpDone();
    }
    frames->TickFor(0.5);
    EXPECT_TRUE(destroyed);
    EXPECT_NE(driver.IsAlive(), c.destroyDriver);
    EXPECT_TRUE(progression->progressionDeltaQueue.empty());
    eng::DestroyImmediate(progression);
  }
}

}  // namespace
