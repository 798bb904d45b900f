// The goal library: the filter, the weighted pick, runtime copies, lookup by name, and the
// starter lists with their saved indexes.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "meta/goals/daily_goals/library_zvm_goal.h"
#include "meta/goals/daily_goals/tests/goals_test_support.h"
#include "testing/frame_driver.h"

namespace goal_library_test {

using namespace goals_test_support;
using ZVM::Goals::Controller_ZVM_Starter_Goals;
using ZVM::Goals::Library_ZVM_Goal;
using ZVM::Goals::Library_ZVM_Starter_Goal;

// Gives each test its own library with a fixed seed, so random draws repeat from run to run, and
// captures the log so that Errors can pick out the error-level messages.
class GoalLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override { library.SetRandomSeed(7); }
  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const auto& entry : capture.Entries()) {
      if (entry.level == eng::LogLevel::Error) out.push_back(entry.message);
    }
    return out;
  }

  // Tallies the goals drawn by name, with a null result counted under "none". Games won and XP are
  // both passed as 0, so templates used with it must be available to a new player.
  std::map<std::string, int> Draws(Difficulty difficulty, int count,
                                   const std::vector<int32_t>* excluded = nullptr) {
    std::map<std::string, int> seen;
    for (int i = 0; i < count; ++i) {
      auto goal = library.CreateRandomGoal(difficulty, 0, 0, excluded, false);
      seen[goal ? goal->name : "none"]++;
    }
    return seen;
  }

  // Members are built in this order and destroyed in reverse, so the driver exists before the
  // library and outlives it.
  testing_support::FrameDriver driver;
  Library_ZVM_Goal library;
  eng::LogCapture capture;
};

// Each row changes one plain easy template and asks for an easy goal with the row's games, XP and
// premium flag. A new gate in the filter needs a row on each side of its limit.
TEST_F(GoalLibraryTest, TheFilterTable) {
  struct Case {
    const char* name;
    std::function<void(TestGoal&)> change;
    bool premium;
    int32_t games;
    uint32_t xp;
    bool passes;
  };
  const std::vector<Case> cases{
      {"plain easy goal", [](TestGoal&) {}, false, 0, 0, true},
      {"other difficulty", [](TestGoal& g) { g._difficulty = Difficulty::Hard; }, false, 0, 0,
       false},
      {"premium asks only canBePremiumGoal",
       [](TestGoal& g) {
         // The request is still for Easy, so a Hard goal getting through shows that a premium deal
         // ignores the difficulty.
         g._difficulty = Difficulty::Hard;
         g._canBePremiumGoal = true;
       },
       true, 0, 0, true},
      {"premium refused", [](TestGoal&) {}, true, 0, 0, false},
      {"too few games", [](TestGoal& g) { g._gamesUntilAvailable = 5; }, false, 4, 0, false},
      {"enough games", [](TestGoal& g) { g._gamesUntilAvailable = 5; }, false, 5, 0, true},
      {"xp below the window",
       [](TestGoal& g) {
         g._minExpRequired = 100;
         g._maxExpRequired = 200;
       },
       false, 0, 99, false},
      {"xp inside the window",
       [](TestGoal& g) {
         // 200 is the maximum itself, so the upper edge belongs to the window; the rows with 99
         // and 201 lie just outside it.
         g._minExpRequired = 100;
         g._maxExpRequired = 200;
       },
       false, 0, 200, true},
      {"xp above the window",
       [](TestGoal& g) {
         g._minExpRequired = 100;
         g._maxExpRequired = 200;
       },
       false, 0, 201, false},
      {"no upper bound opens the gate",
       [](TestGoal& g) {
         // A maximum of 0 switches off the whole window, the minimum included: 5 XP passes
         // although 100 is set as the minimum.
         g._minExpRequired = 100;
         g._maxExpRequired = 0;
       },
       false, 0, 5, true},
      {"a stat refuses",
       [](TestGoal& g) {
         auto stat =
             std::make_shared<ScriptedStat>("x", std::make_shared<std::vector<std::string>>());
         // The template is otherwise the plain easy goal that passes in the first row, so the
         // refusal can come only from this stat.
         stat->allowed = false;
         g.stats.push_back(stat);
       },
       false, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto goal = Template(1, Difficulty::Easy);
    c.change(*goal);
    // With a single goal in the library the random pick has no influence: a null result means that
    // the filter refused it.
    library._allGoals = {goal};
    auto dealt = library.CreateRandomGoal(Difficulty::Easy, c.games, c.xp, nullptr, c.premium);
    EXPECT_EQ(dealt != nullptr, c.passes);
  }
}

TEST_F(GoalLibraryTest, WeightZeroIsNeverTakenUnlessEveryWeightIsZero) {
  library._allGoals = {Template(1, Difficulty::Easy, 1, 0), Template(2, Difficulty::Easy, 1, 100),
                       Template(3, Difficulty::Easy, 1, 100)};
  auto seen = Draws(Difficulty::Easy, 200);
  EXPECT_EQ(seen.count("Goal1"), 0u);
  // Equal weights should give about 100 of the 200 draws to each goal; the bound of 50 leaves a
  // wide margin, so the test checks that both are drawn, not the exact share.
  EXPECT_GT(seen["Goal2"], 50);
  EXPECT_GT(seen["Goal3"], 50);

  library._allGoals = {Template(1, Difficulty::Easy, 1, 0), Template(2, Difficulty::Easy, 1, 0)};
  // When the weights add up to 0 the pick does not fail but settles on the first goal listed, 20
  // times out of 20.
  EXPECT_EQ(Draws(Difficulty::Easy, 20), (std::map<std::string, int>{{"Goal1", 20}}));
}

TEST_F(GoalLibraryTest, AnExcludedGoalIsNeverTakenEvenAlone) {
  library._allGoals = {Template(1, Difficulty::Easy), Template(2, Difficulty::Easy)};
  const std::vector<int32_t> excluded{2};
  EXPECT_EQ(Draws(Difficulty::Easy, 30, &excluded), (std::map<std::string, int>{{"Goal1", 30}}));
  // Unlike a zero weight, exclusion has no fallback: once the only goal is excluded, each draw
  // returns null.
  library._allGoals = {Template(2, Difficulty::Easy)};
  EXPECT_EQ(Draws(Difficulty::Easy, 5, &excluded), (std::map<std::string, int>{{"none", 5}}));
}

TEST_F(GoalLibraryTest, TheSameSeedDrawsTheSameGoals) {
  for (int i = 1; i <= 6; ++i) library._allGoals.push_back(Template(i, Difficulty::Easy));
  std::vector<std::string> first, second;
  library.SetRandomSeed(42);
  for (int i = 0; i < 10; ++i)
    first.push_back(library.CreateRandomGoal(Difficulty::Easy, 0, 0, nullptr, false)->name);
  // Seeding again rewinds the sequence; without this the second ten draws would continue where the
  // first ten stopped.
  library.SetRandomSeed(42);
  for (int i = 0; i < 10; ++i)
    second.push_back(library.CreateRandomGoal(Difficulty::Easy, 0, 0, nullptr, false)->name);
  EXPECT_EQ(first, second);
}

TEST_F(GoalLibraryTest, RuntimeCopiesCarryTheTemplateNameAndCopiedStatsAndLeaveTheTemplateAlone) {
  auto goalTemplate = Template(1, Difficulty::Easy, 3);
  // The marker stands in the middle here to show that it is removed wherever it occurs, not just
  // at the end.
  goalTemplate->name = "Win(Clone)Three";
  goalTemplate->stats[0]->name = "Wins(Clone)";
  // An empty entry at index 1, behind the template's own stat: the copy drops it and the error
  // reports that index.
  goalTemplate->stats.push_back(nullptr);
  auto copy = Library_ZVM_Goal::CreateRuntimeGoalFromTemplate(*goalTemplate);
  EXPECT_EQ(copy->name, "WinThree");
  ASSERT_EQ(copy->stats.size(), 1u);
  EXPECT_EQ(copy->stats[0]->name, "Wins");
  // The copy must own its stat objects; with shared ones, progress on a dealt goal would be
  // written into the template.
  EXPECT_NE(copy->stats[0], goalTemplate->stats[0]);
  EXPECT_TRUE(copy->RuntimeInstance());
  EXPECT_TRUE(copy->stats[0]->RuntimeInstance());
  EXPECT_FALSE(goalTemplate->RuntimeInstance());
  // The empty entry is left out of the copy only; the template still holds both.
  EXPECT_EQ(goalTemplate->stats.size(), 2u);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0],
            "Goal Stat MISSING! stat[1] on goal \"WinThree\" - please make sure the object is "
            "configured correctly and "
            "is not missing any references.");
}

TEST_F(GoalLibraryTest, NamesAreFoundInTheLibraryThenInTheStarterLists) {
  library._allGoals = {Template(1, Difficulty::Easy)};
  // The empty first entry makes the lookup step over a gap before it reaches Goal9.
  library.starterGoals->hardGoals = {nullptr, Template(9, Difficulty::Hard)};
  EXPECT_EQ(library.CreateGoalInstanceForName("Goal1")->goalID(), 1);
  auto starter = library.CreateGoalInstanceForName("Goal9");
  ASSERT_NE(starter, nullptr);
  EXPECT_TRUE(starter->RuntimeInstance());
  EXPECT_EQ(library.CreateGoalInstanceForName("Missing"), nullptr);
}

TEST_F(GoalLibraryTest, StarterListsDealInOrderAndEmptyEntriesLog) {
  auto starters = std::make_shared<Library_ZVM_Starter_Goal>();
  // One goal followed by a gap, so the second easy request meets the empty entry and the third is
  // past the end.
  starters->easyGoals = {Template(1, Difficulty::Easy), nullptr};
  starters->mediumGoals = {Template(3, Difficulty::Medium), Template(4, Difficulty::Medium)};
  starters->hardGoals = {Template(5, Difficulty::Hard), Template(6, Difficulty::Hard)};
  Controller_ZVM_Starter_Goals controller(starters);
  EXPECT_EQ(controller.GetNextGoal(Difficulty::Easy)->goalID(), 1);
  EXPECT_EQ(controller.GetNextGoal(Difficulty::Easy), nullptr);
  // Were the index to stay on the gap, the easy list would be stuck there and log the same error
  // at each request.
  EXPECT_EQ(controller.nextEasyGoal, 2) << "an empty entry still advances";
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0],
            "Starter Goal is missing for Easy Goals at Element 1 - please make sure the starter "
            "goal list is "
            "configured correctly and is not missing any references.");
  EXPECT_EQ(controller.GetNextGoal(Difficulty::Easy), nullptr);
  EXPECT_EQ(controller.nextEasyGoal, 2) << "past the end nothing advances";
  // The easy list is used up, but the medium and hard lists have not been touched.
  EXPECT_TRUE(controller.HasAnyRemainingGoals());
  // Any has no starter list of its own, so it reports nothing available even while other lists
  // still have goals.
  EXPECT_FALSE(controller.HasMoreGoalsAvailableForDifficulty(Difficulty::Any));

  KVX::KVXDictionaryStorage storage;
  // The prefix is joined to the controller's own key names. The full keys are spelled out below
  // because a renamed key would make existing saves lose their place.
  storage.SaveMyDataWithPrefix(&controller, "Manager_ZVM_Goals.StarterGoals.");
  EXPECT_EQ(storage.GetInt("Manager_ZVM_Goals.StarterGoals.NextEasyGoalIndex"), 2);
  EXPECT_EQ(storage.GetInt("Manager_ZVM_Goals.StarterGoals.NextMediumGoalIndex"), 0);
  // Checks for the key and not its value, since an index still at 0 has to be written too.
  EXPECT_TRUE(storage.HasKey("Manager_ZVM_Goals.StarterGoals.NextHardGoalIndex"));
  // A new controller over the same lists starts from the beginning, so the 2 read back can come
  // only from the storage.
  Controller_ZVM_Starter_Goals reloaded(starters);
  storage.LoadMyDataWithPrefix(&reloaded, "Manager_ZVM_Goals.StarterGoals.");
  EXPECT_EQ(reloaded.nextEasyGoal, 2);
}

}  // namespace goal_library_test
