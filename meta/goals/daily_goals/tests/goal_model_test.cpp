// Goals and their counting stats: evaluation on game events, progress figures, the goal text,
// and what a goal saves through the app's real save file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "meta/goals/daily_goals/int_zvm_goal_stat.h"
#include "meta/goals/daily_goals/library_zvm_goal.h"
#include "meta/goals/daily_goals/tests/goals_test_support.h"
#include "meta/progression/goals/zvm_goal.h"

namespace goal_model_test {

using namespace goals_test_support;
using ZVM::Goals::Count_ZVM_Goal_Stat_Win;
using ZVM::Goals::Dealt_ZVM_Goal_Trigger_Game;
using ZVM::Goals::Library_ZVM_Goal;
using ZVM::Goals::Lost_ZVM_Goal_Trigger_Game;
using ZVM::Goals::Undos_ZVM_Goal_Stat;
using ZVM::Goals::Won_ZVM_Goal_Trigger_Game;

// Supplies the undo count that the base class asks for through GetNumUndos, so a test sets it
// directly. Clone copies the whole object, so the count, the comparison and the flags all carry
// over to the copy.
class UndoStat : public Undos_ZVM_Goal_Stat {
 public:
  std::shared_ptr<Base_ZVM_Goal_Stat> Clone() const override {
    return std::make_shared<UndoStat>(*this);
  }
  int32_t GetNumUndos() const override { return undos; }
  int32_t undos = 0;
};

class GoalModelTest : public localization_test_support::LocalizationRun {
 protected:
  // Builds an in-progress goal with one scripted stat per answer, named by position: {true, false}
  // gives s0 answering true and s1 answering false. The stats write their calls to the shared log,
  // so call order can be checked across stats.
  std::shared_ptr<TestGoal> Scripted(std::vector<bool> answers) {
    auto goal = std::make_shared<TestGoal>();
    goal->name = "Scripted";
    for (std::size_t i = 0; i < answers.size(); ++i) {
      auto stat = std::make_shared<ScriptedStat>("s" + std::to_string(i), log);
      stat->answer = answers[i];
      goal->stats.push_back(stat);
    }
    // The state is set and the record cleared before the listener is added, so states holds just
    // the changes a test makes itself. The listener captures the fixture, so a goal from here must
    // not raise changes after the fixture is gone.
    goal->SetCurrentGoalState(State::InProgress);
    states.clear();
    goal->onGoalStateChanged += rt::Delegate<void(ZVMGoal*)>(
        [this](ZVMGoal* g) { states.push_back(g->currentGoalState()); });
    return goal;
  }

  // Shared by every scripted goal of one test. A test that builds a second goal has to clear it
  // first, whereas states is cleared by Scripted.
  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
  std::vector<State> states;
  Dealt_ZVM_Goal_Trigger_Game dealt;
  Won_ZVM_Goal_Trigger_Game won;
  Lost_ZVM_Goal_Trigger_Game lost;
};

TEST_F(GoalModelTest, SettingTheCurrentStateAgainRaisesNothing) {
  auto goal = Scripted({false});
  goal->SetCurrentGoalState(State::InProgress);
  EXPECT_TRUE(states.empty());
  goal->SetCurrentGoalState(State::Awarded);
  EXPECT_EQ(states, std::vector<State>{State::Awarded});
}

TEST_F(GoalModelTest, GameOverOnlyGoalsIgnoreOtherEventsButCountTheDealtGame) {
  auto goal = Scripted({true});
  // The stat would answer true, so an empty log shows that it was not asked at all, rather than
  // asked and refused.
  goal->_onlyEvaluateOnGameOver = true;
  goal->Evaluate(nullptr);
  goal->Evaluate(&dealt);
  EXPECT_TRUE(log->empty());
  EXPECT_EQ(goal->currentGoalState(), State::InProgress);
  // The count starts at 1, for the game in which the goal began. The null event adds nothing and
  // the dealt game makes it 2, although neither reached the stats.
  EXPECT_EQ(goal->numGamesStartedWhileInProgress, 2);
  goal->Evaluate(&won);
  EXPECT_EQ(goal->currentGoalState(), State::Achieved);
}

TEST_F(GoalModelTest, DealtGamesCountWhileInProgressOrAchievedOnly) {
  struct Case {
    State state;
    int32_t count;
  };
  // Each count starts at 1, so 2 means that the dealt game was counted and 1 that it was ignored.
  // The stat answers false, which keeps Evaluate from moving the goal to Achieved and blurring the
  // state under test.
  for (const Case& c : std::vector<Case>{{State::New, 1},
                                         {State::InProgress, 2},
                                         {State::Achieved, 2},
                                         {State::Awarded, 1},
                                         {State::AwardedAndSeen, 1}}) {
    auto goal = Scripted({false});
    goal->SetCurrentGoalState(c.state);
    goal->Evaluate(&dealt);
    EXPECT_EQ(goal->numGamesStartedWhileInProgress, c.count) << ZVM::Goals::GoalStateName(c.state);
  }
}

TEST_F(GoalModelTest, TheFirstUnsatisfiedStatStopsTheWalk) {
  auto goal = Scripted({false, true});
  goal->Evaluate(&dealt);
  // s1 would answer true, but s0 has already failed the goal, so s1 is not asked. Stats therefore
  // cannot rely on Evaluate being called for each event when they stand behind another one.
  EXPECT_EQ(*log, std::vector<std::string>{"s0.Evaluate"});
}

TEST_F(GoalModelTest, AchievedOnAWinSkipsGameOverHandlingAndALossHandsItToEveryStat) {
  auto goal = Scripted({true, true});
  goal->Evaluate(&won);
  EXPECT_EQ(*log, (std::vector<std::string>{"s0.Evaluate", "s1.Evaluate"}));
  EXPECT_EQ(states, std::vector<State>{State::Achieved});

  // Needed because the second goal writes to the same log; otherwise the calls of the won game
  // would stand before those of the lost one.
  log->clear();
  auto losing = Scripted({true, false});
  losing->Evaluate(&lost);
  // The walk ends unsatisfied at s1, and only then does game-over handling start. It reaches s0
  // too, although s0 had answered true, so a satisfied stat must also cope with the end of a game
  // that did not achieve the goal.
  EXPECT_EQ(*log, (std::vector<std::string>{"s0.Evaluate", "s1.Evaluate", "s0.HandleGameOver",
                                            "s1.HandleGameOver"}));
  EXPECT_EQ(losing->currentGoalState(), State::InProgress);
}

TEST_F(GoalModelTest, ProgressFiguresWithoutAndWithAProgressStat) {
  struct Case {
    const char* name;
    bool progressStat;
    bool statsAchieved;
    State state;
    bool always;
    int32_t cur;
    int32_t max;
  };
  // Without a progress stat the goal counts as one step: 0 of 1, or 1 of 1 once the stats or the
  // state say achieved. With one, the stored 1 of 3 shows until the goal is awarded, when it reads
  // 3 of 3 unless the caller passes true to get the counted value.
  const std::vector<Case> cases{
      {"no progress stat, in progress", false, false, State::InProgress, false, 0, 1},
      {"no progress stat, all stats achieved", false, true, State::InProgress, false, 1, 1},
      {"no progress stat, achieved", false, false, State::Achieved, false, 1, 1},
      {"progress stat, in progress", true, false, State::InProgress, false, 1, 3},
      {"progress stat, awarded shows full", true, false, State::Awarded, false, 3, 3},
      {"progress stat, awarded asked for the value", true, false, State::Awarded, true, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto goal = Scripted({c.statsAchieved});
    if (c.progressStat) {
      auto wins = WinStat(3, true);
      wins->storedValue = 1;
      // Replaces the scripted stat, so statsAchieved has no effect in the cases with a progress
      // stat.
      goal->stats = {wins};
    }
    goal->SetCurrentGoalState(c.state);
    EXPECT_EQ(goal->GetProgressCurValue(c.always), c.cur);
    EXPECT_EQ(goal->GetProgressMaxValue(), c.max);
  }
}

TEST_F(GoalModelTest, SavingWritesTheGoalKeysAndOnlyStatsThatKeepData) {
  auto goal = Library_ZVM_Goal::CreateRuntimeGoalFromTemplate(*Template(1, Difficulty::Easy, 3));
  auto plain = std::make_shared<ScriptedStat>("plain", log);
  // Appended after the template's own counter, so it sits at index 1. Stat keys are built from the
  // index, which is why the checks below look for STAT1.
  goal->stats.push_back(plain);
  goal->SetCurrentGoalState(State::Achieved);
  goal->isEased = true;
  goal->isPremiumGoal = true;
  goal->numGamesStartedWhileInProgress = 4;
  auto wins = std::dynamic_pointer_cast<Count_ZVM_Goal_Stat_Win>(goal->stats[0]);
  wins->storedValue = 2;
  wins->SetPendingValue(1);

  KVX::KVXDictionaryStorage storage;
  storage.SaveMyDataWithPrefix(goal.get(), "G.");
  // The state is saved as a number, 2 for Achieved. Renumbering the states would change what an
  // existing save means.
  EXPECT_EQ(storage.GetInt("G.Status"), 2);
  EXPECT_TRUE(storage.GetBool("G.GoalEased"));
  EXPECT_TRUE(storage.GetBool("G.IsPremiumGoal"));
  EXPECT_EQ(storage.GetInt("G.NumGamesStartedWhileInProg"), 4);
  EXPECT_EQ(storage.GetInt("G.STAT0.StoredValue"), 2);
  EXPECT_EQ(storage.GetInt("G.STAT0.PendingMax"), 1);
  EXPECT_FALSE(storage.HasKey("G.STAT1.StoredValue"));
  EXPECT_FALSE(storage.HasKey("G.STAT1.PendingMax"));

  // The goal is rebuilt from the same template before loading, because the save holds state and
  // counters by stat position, not the stats themselves. A different stat order would read another
  // stat's numbers.
  auto loaded = Library_ZVM_Goal::CreateRuntimeGoalFromTemplate(*Template(1, Difficulty::Easy, 3));
  storage.LoadMyDataWithPrefix(loaded.get(), "G.");
  EXPECT_EQ(loaded->currentGoalState(), State::Achieved);
  EXPECT_TRUE(loaded->isEased);
  EXPECT_EQ(loaded->numGamesStartedWhileInProgress, 4);
  // Passing true asks for the counted value: stored 2 plus pending 1 gives 3, so both halves of
  // the counter survived the round trip.
  EXPECT_EQ(loaded->GetProgressCurValue(true), 3);

  KVX::KVXDictionaryStorage empty;
  auto defaults =
      Library_ZVM_Goal::CreateRuntimeGoalFromTemplate(*Template(1, Difficulty::Easy, 3));
  // With no keys at all, loading falls back to an in-progress goal with one started game, the same
  // count a new goal starts with.
  empty.LoadMyDataWithPrefix(defaults.get(), "G.");
  EXPECT_EQ(defaults->currentGoalState(), State::InProgress) << "Status defaults to in progress";
  EXPECT_EQ(defaults->numGamesStartedWhileInProgress, 1);
}

TEST_F(GoalModelTest, ATemplateNeitherLoadsNorSaves) {
  auto goalTemplate = Template(1, Difficulty::Easy);
  KVX::KVXDictionaryStorage storage;
  // Written without a prefix because LoadMyData is called directly below, also without one. The
  // key is therefore there to be read, and the state staying New shows that the template ignored
  // it.
  storage.SetInt("Status", 3);
  storage.SaveMyDataWithPrefix(goalTemplate.get(), "T.");
  EXPECT_FALSE(storage.HasKey("T.Status"));
  goalTemplate->LoadMyData(&storage);
  EXPECT_EQ(goalTemplate->currentGoalState(), State::New);
}

TEST_F(GoalModelTest, AStateChangeListenerMayDropTheLastOwnerOfTheGoal) {
  std::shared_ptr<ZVMGoal> owner =
      Library_ZVM_Goal::CreateRuntimeGoalFromTemplate(*Template(1, Difficulty::Easy));
  owner->SetCurrentGoalState(State::InProgress);
  std::weak_ptr<ZVMGoal> weak = owner;
  int heard = 0;
  // Added after the goal is in progress, so that first change is not heard and the count covers
  // just the one from the win.
  owner->onGoalStateChanged += rt::Delegate<void(ZVMGoal*)>([&](ZVMGoal*) {
    ++heard;
    owner.reset();
  });
  // The pointer returned by lock() lives to the end of this statement and keeps the goal alive
  // while Evaluate returns. After it the goal must be gone, which shows that nothing else still
  // holds it.
  weak.lock()->Evaluate(&won);
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(weak.expired());
}

class WinCounterTest : public GoalModelTest {};

TEST_F(WinCounterTest, OnlyAWonGameCountsAndLeavesTheCountersOtherwiseUntouched) {
  auto stat = WinStat(3, true);
  // Stored 1 and pending 1 make 2 of 3, so a win that were wrongly added on top would reach the
  // target and turn the answers below to true.
  stat->storedValue = 1;
  stat->SetPendingMaxValue(1);
  EXPECT_FALSE(stat->Evaluate(&dealt));
  EXPECT_FALSE(stat->Evaluate(nullptr));
  EXPECT_FALSE(stat->Evaluate(&lost));
  EXPECT_EQ(stat->pendingMaxValue(), 1);
  EXPECT_EQ(stat->storedValue, 1);
  EXPECT_FALSE(stat->Evaluate(&won));
  EXPECT_FALSE(stat->Evaluate(&won));
  EXPECT_EQ(stat->pendingMaxValue(), 1) << "two wins in one game count once";
  // Dealing a new game clears the pending value, which is what lets the next win count again after
  // repeated wins in one game were held at 1.
  stat->EvaluateGameDealt();
  EXPECT_EQ(stat->pendingMaxValue(), 0);
}

TEST_F(WinCounterTest, AProgressiveGoalBanksUnfinishedGamesAndAnotherStartsAgain) {
  for (bool progressive : {true, false}) {
    SCOPED_TRACE(progressive ? "progressive" : "one game");
    auto goalTemplate = Template(1, Difficulty::Easy, 2);
    goalTemplate->stats = {WinStat(2, progressive), std::make_shared<ScriptedStat>("never", log)};
    auto goal = Library_ZVM_Goal::CreateRuntimeGoalFromTemplate(*goalTemplate);
    auto wins = std::dynamic_pointer_cast<Count_ZVM_Goal_Stat_Win>(goal->stats[0]);
    goal->SetCurrentGoalState(State::InProgress);
    goal->Evaluate(&dealt);
    // Set by hand because a lost game does not raise the win counter. On the loss the progressive
    // counter keeps this 1 in its total, while the other one drops back to 0.
    wins->SetPendingValue(1);
    goal->Evaluate(&lost);
    EXPECT_EQ(wins->GetTotalTrackedValues(), progressive ? 1 : 0);
  }
}

TEST_F(WinCounterTest, ThreeWonGamesAchieveAWinThreeGamesGoal) {
  auto goal = Library_ZVM_Goal::CreateRuntimeGoalFromTemplate(*Template(1, Difficulty::Easy, 3));
  goal->SetCurrentGoalState(State::InProgress);
  std::vector<State> seen;
  for (int game = 0; game < 3; ++game) {
    // The deal between the wins matters: it starts a new game for the counter. Three won events in
    // a row without it would count as one win.
    goal->Evaluate(&dealt);
    goal->Evaluate(&won);
    seen.push_back(goal->currentGoalState());
  }
  EXPECT_EQ(seen, (std::vector<State>{State::InProgress, State::InProgress, State::Achieved}));
  EXPECT_EQ(goal->GetProgressCurValue(false), 3);
}

TEST_F(WinCounterTest, TheLatestUndoCountStandsOnlyWhenTheMaximumIsIgnored) {
  for (bool ignoreMax : {true, false}) {
    UndoStat stat;
    stat._ignoreMaxValue = ignoreMax;
    // The target is at most 2 undos. With 3 both variants fail. With 1, ignoring the maximum takes
    // the latest count and 1 <= 2 passes, while keeping it holds the earlier 3 and still fails.
    stat.backingLogicalOp.logicOp = KVX::KVXLogicOperatorInt::LogicalOperators::LessThanOrEqual;
    stat.backingLogicalOp.storedRhs = 2;
    stat.undos = 3;
    EXPECT_FALSE(stat.Evaluate(nullptr));
    stat.undos = 1;
    EXPECT_EQ(stat.Evaluate(nullptr), ignoreMax);
    EXPECT_EQ(stat.pendingMaxValue(), ignoreMax ? 1 : 3);
  }
}

TEST_F(WinCounterTest, TheTargetShowsGroupedInEnglishOrAsAWrittenOutWord) {
  auto goalTemplate = Template(1, Difficulty::Easy, 1000);
  goalTemplate->displayFormatString =
      KVX::Localization::LocString(KVX::Localization::LocKeyFromName("ZVM_TOP_NUM"));
  auto goal = Library_ZVM_Goal::CreateRuntimeGoalFromTemplate(*goalTemplate);
  EXPECT_EQ(goal->GetGoalDisplayDescription(false), "Top 1,000");
  auto wins = std::dynamic_pointer_cast<Count_ZVM_Goal_Stat_Win>(goal->stats[0]);
  // Changed on the live goal after its text was already asked for once. The second text shows the
  // new number, so the description has to be built on each call and not kept.
  wins->backingLogicalOp.storedRhs = 3;
  wins->useWrittenOutNumber = true;
  EXPECT_EQ(goal->GetGoalDisplayDescription(false), "Top three");
}

TEST_F(WinCounterTest, UndoCountersMayLeaveTheTextAlone) {
  UndoStat stat;
  stat.backingLogicalOp.storedRhs = 2;
  std::vector<std::string> params;
  stat.GetDescriptionFormatParams(params);
  EXPECT_EQ(params, std::vector<std::string>{"2"});
  stat.ignoreDescriptionFormatParameter = true;
  // Emptied so that the check below sees what the two calls add. The one flag has to silence both
  // the player's text and the editor's.
  params.clear();
  stat.GetDescriptionFormatParams(params);
  stat.GetStringEditorDisplayParameters(params);
  EXPECT_TRUE(params.empty());
}

}  // namespace goal_model_test
