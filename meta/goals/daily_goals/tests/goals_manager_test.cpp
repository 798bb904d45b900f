// The goals manager: the daily deal at local midnight, skips and easing, awards with the
// bonus, what survives a restart through the real save file, and owners destroyed by the
// manager's own events.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/time_span.h"
#include "engine/runtime/time_zone_provider.h"
#include "meta/goals/daily_goals/tests/goals_manager_fixture.h"

namespace goals_manager_test {

using namespace goals_manager_fixture;
using ZVM::Goals::Dealt_ZVM_Goal_Trigger_Game;
using ZVM::Goals::Won_ZVM_Goal_Trigger_Game;

class GoalsManagerTest : public GoalsRun {
 public:
  // Marks every current goal but the given slots as achieved by a win.
  void Achieve(std::vector<int32_t> slots) {
    // Only the listed slots change: Achieve({1, 2}) sets slots 1 and 2 to Achieved and leaves slot
    // 0 as it was. The state is written straight onto the goal, so a test needs no game trigger
    // before it calls ProcessCompletedGoals.
    for (int32_t slot : slots) Slot(slot)->SetCurrentGoalState(State::Achieved);
  }
};

TEST_F(GoalsManagerTest, WithoutARefreshTimeTheFirstUpdateDealsOneGoalPerSlot) {
  int ready = 0;
  std::vector<int32_t> assigned;
  goals->onNewGoalsReady += rt::Delegate<void()>([&] { ++ready; });
  goals->onGoalAssigned +=
      rt::Delegate<void(ZVMGoal*)>([&](ZVMGoal* g) { assigned.push_back(g->goalID()); });
  // Both listeners are attached before this call because the deal and its events happen inside it.
  // Attached later, they would count nothing.
  goals->DoFirstUpdate();
  EXPECT_EQ(ready, 1);
  ASSERT_EQ(assigned.size(), 3u);
  // The vectors are compared in order, so this also fixes the event order: onGoalAssigned is
  // raised once per slot, starting at slot 0.
  EXPECT_EQ(assigned, CurrentIds());
  EXPECT_EQ(Slot(0)->difficulty(), Difficulty::Easy);
  EXPECT_EQ(Slot(1)->difficulty(), Difficulty::Medium);
  EXPECT_EQ(Slot(2)->difficulty(), Difficulty::Hard);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Slot(i)->currentGoalState(), State::InProgress);
  EXPECT_EQ(goals->GetActiveGoalAtIndex(3), nullptr) << "premium off: three slots";
  EXPECT_EQ(goals->numGoalSlots(), 3);
  EXPECT_EQ(goals->nextGoalRefreshTime(), rt::DateTime(2027, 3, 11, 0, 0, 0));
}

TEST_F(GoalsManagerTest, TheSameDayKeepsItsGoalsAndTheClockSetBackADayDealsAFreshSet) {
  goals->DoFirstUpdate();
  const auto first = CurrentIds();
  goals->RefreshGoalsIfNeeded(false);
  EXPECT_EQ(CurrentIds(), first);
  // The stored refresh time is 11 March 00:00, 25 hours after this new clock reading. A plain "has
  // the refresh time passed" check would keep the old set, so the deal must come from noticing
  // that the goals belong to another day.
  SetNow(rt::DateTime(2027, 3, 9, 23, 0, 0));
  int resets = 0;
  // Subscribed after the first deal, so the count covers only the deal caused by the clock change.
  goals->onGoalsReset += rt::Delegate<void(int32_t)>([&](int32_t) { ++resets; });
  goals->RefreshGoalsIfNeeded(false);
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(goals->nextGoalRefreshTime(), rt::DateTime(2027, 3, 10, 0, 0, 0));
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(Slot(i)->goalID(), first[i]) << "never the same goal in a slot two days running";
    // The replaced set moves to the old slots at the same index. The screen later relies on this
    // to show yesterday's goals before it flips to today's.
    EXPECT_EQ(goals->GetOldGoalAtIndex(i)->goalID(), first[i]);
  }
}

TEST_F(GoalsManagerTest, MidnightDuringPlayDealsAFreshSetWithinTenSeconds) {
  SetNow(rt::DateTime(2027, 3, 10, 23, 58, 0));
  goals->DoFirstUpdate();
  Play(1.0);
  const auto first = CurrentIds();
  // With the first second of play this makes 31 of the 120 seconds left before midnight, so the
  // set must still be the same.
  Play(30.0);
  EXPECT_EQ(CurrentIds(), first) << "still before midnight";
  // The countdown read at the last sync still has a minute and a half to go: the clock jumps.
  SetNow(rt::DateTime(2027, 3, 11, 0, 0, 1));
  // Slightly more than the ten seconds between checks, so one check falls inside this stretch
  // wherever the earlier 31 seconds left the interval.
  Play(10.5);
  EXPECT_NE(CurrentIds(), first);
  EXPECT_EQ(goals->nextGoalRefreshTime(), rt::DateTime(2027, 3, 12, 0, 0, 0));
}

TEST_F(GoalsManagerTest, ATimeZoneChangeAcrossTheGoalDayDealsAFreshSetAtTheNextCheck) {
  struct Case {
    const char* name;
    int hoursOffset;
    bool fresh;
  };
  for (const Case& c : {Case{"east, past local midnight", 3, true},
                        Case{"west, the day before", -5, true}, Case{"no change", 0, false}}) {
    SCOPED_TRACE(c.name);
    // The previous case leaves its custom zone in place. Each case has to deal in UTC first, or
    // the goal day would already be counted in the shifted zone.
    rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc());
    goals = MakeManager();
    SetNow(rt::DateTime(2027, 3, 11, 1, 0, 0));  // UTC, one hour into the goal day
    goals->DoFirstUpdate();
    const auto first = CurrentIds();
    // Going west needs only the zone: 01:00 UTC on 11 March is 20:00 on 10 March at five hours
    // behind, which is the day before the goal day.
    if (c.hoursOffset != 0) {
      rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::CreateCustomTimeZone(
          "Test", rt::TimeSpan::FromHours(c.hoursOffset), "Test", "Test"));
    }
    // Going east needs the clock moved too, because 01:00 UTC is only 04:00 on the same day at
    // three hours ahead. At 22:00 UTC the goal day is still running in UTC, so only the zone can
    // make the set stale.
    if (c.hoursOffset > 0) SetNow(rt::DateTime(2027, 3, 11, 22, 0, 0));  // 01:00 next day locally
    goals->RefreshGoalsIfNeeded(false);
    EXPECT_EQ(CurrentIds() != first, c.fresh);
  }
  // The local zone is set through a static call and outlives this test, so it is put back for the
  // tests that run afterwards and expect midnight in UTC.
  rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc());
}

TEST_F(GoalsManagerTest, HardSkipsDealMediumThenEasyAndTheNextDayHardAgain) {
  goals->DoFirstUpdate();
  std::vector<Difficulty> eased;
  goals->onGoalEased += rt::Delegate<void(Difficulty)>([&](Difficulty d) { eased.push_back(d); });
  std::vector<Difficulty> dealt;
  std::vector<bool> easedFlags;
  for (int skip = 0; skip < 4; ++skip) {
    goals->SkipGoalAtIndex(2);
    dealt.push_back(Slot(2)->difficulty());
    easedFlags.push_back(Slot(2)->isEased);
  }
  // Starting from Hard, skips one to three each deal Medium and the fourth deals Easy. A single
  // step down is not enough to reach Easy; the slot stays at Medium for three deals.
  EXPECT_EQ(dealt, (std::vector<Difficulty>{Difficulty::Medium, Difficulty::Medium,
                                            Difficulty::Medium, Difficulty::Easy}));
  EXPECT_EQ(easedFlags, (std::vector<bool>{true, true, true, true}));
  // onGoalEased carries the difficulty of the replacement, not of the skipped goal, and is raised
  // on each of the four skips, including those from Medium to Medium.
  EXPECT_EQ(eased, dealt);
  EXPECT_TRUE(goals->hasEverSkippedGoal);
  // Easing belongs to one day's set. The new deal goes back to the slot's own difficulty and
  // clears isEased.
  SetNow(rt::DateTime(2027, 3, 11, 9, 0, 0));
  goals->RefreshGoalsIfNeeded(false);
  EXPECT_EQ(Slot(2)->difficulty(), Difficulty::Hard);
  EXPECT_FALSE(Slot(2)->isEased);
}

TEST_F(GoalsManagerTest, ASkippedGoalStaysOutWhileAmongTheLastThreeSkipped) {
  library->_allGoals.clear();
  // Five easy templates are enough to keep three out and still have two to choose from. With only
  // three, the exclusion would leave nothing to deal into slot 0.
  for (int32_t id = 1; id <= 5; ++id) library->_allGoals.push_back(Template(id, Difficulty::Easy));
  // One Medium and one Hard template fill slots 1 and 2, which this test does not skip.
  for (int32_t id : {11, 21})
    library->_allGoals.push_back(Template(id, id == 11 ? Difficulty::Medium : Difficulty::Hard));
  goals->DoFirstUpdate();
  std::vector<int32_t> shown{Slot(0)->goalID()};
  for (int skip = 0; skip < 4; ++skip) {
    goals->SkipGoalAtIndex(0);
    // Stops the test if the slot was left empty, since the next line dereferences it.
    ASSERT_NE(Slot(0), nullptr);
    shown.push_back(Slot(0)->goalID());
  }
  // Each replacement is none of the three skipped before it and not the one it replaces.
  for (std::size_t i = 1; i < shown.size(); ++i) {
    // The window is capped by the number of earlier deals. Deal 1 is compared with deal 0 only,
    // while deal 4 is compared with deals 3, 2 and 1 and may bring deal 0 back.
    for (std::size_t back = 1; back <= std::min<std::size_t>(3, i); ++back) {
      EXPECT_NE(shown[i], shown[i - back]) << "deal " << i;
    }
  }
  EXPECT_EQ(std::set<int32_t>(shown.begin(), shown.begin() + 4).size(), 4u);
}

TEST_F(GoalsManagerTest, AwardsQueueADeltaPerGoalAndTheBonusOnceAllThreeAreDone) {
  goals->DoFirstUpdate();
  // Slot 0 was paid and shown earlier. It must not be paid again, yet it still counts as one of
  // the three goals the bonus needs.
  Slot(0)->SetCurrentGoalState(State::AwardedAndSeen);
  Achieve({1, 2});
  int bonuses = 0;
  goals->onBonusCompleted += rt::Delegate<void()>([&] { ++bonuses; });
  const uint32_t before = progression->GetTotalPlayerExp();
  goals->ProcessCompletedGoals();
  // Two newly achieved goals and the bonus make three deltas, queued in that order.
  ASSERT_EQ(goals->goalsProgressionDeltas.size(), 3u);
  std::vector<uint32_t> added;
  for (const auto& d : goals->goalsProgressionDeltas) added.push_back(d.expAdded);
  EXPECT_EQ(added, (std::vector<uint32_t>{uint32_t(Slot(1)->xpAwarded()),
                                          uint32_t(Slot(2)->xpAwarded()), 300u}));
  EXPECT_EQ(bonuses, 1);
  // The experience reaches the progression manager inside ProcessCompletedGoals. The queued deltas
  // are only a record for the screen to animate, so losing one does not lose the player's
  // experience.
  EXPECT_EQ(progression->GetTotalPlayerExp() - before, added[0] + added[1] + 300u);
  EXPECT_EQ(Slot(1)->currentGoalState(), State::Awarded);
  EXPECT_EQ(goals->numMediumGoalsWon, 1);
  EXPECT_EQ(goals->numHardGoalsWon, 1);
  EXPECT_EQ(goals->numTimesBonusEarned, 1);
  EXPECT_EQ(goals->totalXPEarnedFromGoals, Slot(1)->xpAwarded() + Slot(2)->xpAwarded() + 300);
  // The goals are now Awarded and the bonus is paid, so a repeated call must add neither a delta
  // nor another bonus.
  goals->ProcessCompletedGoals();
  EXPECT_EQ(bonuses, 1) << "once per set";
  EXPECT_EQ(goals->goalsProgressionDeltas.size(), 3u);
}

TEST_F(GoalsManagerTest, TheThirdGoalOnALaterCallBringsTheBonusThen) {
  goals->DoFirstUpdate();
  // Two of three goals are done, so the first call pays both without the bonus. The bonus check
  // has to count goals awarded by an earlier call when slot 2 follows.
  Achieve({0, 1});
  goals->ProcessCompletedGoals();
  EXPECT_EQ(goals->numTimesBonusEarned, 0);
  Achieve({2});
  goals->ProcessCompletedGoals();
  EXPECT_EQ(goals->numTimesBonusEarned, 1);
  EXPECT_EQ(goals->goalsProgressionDeltas.back().expAdded, 300u);
}

TEST_F(GoalsManagerTest, ThePremiumGoalIsAwardedWithItsBonusXpAndNeverBringsTheDailyBonus) {
  goals = MakeManager(true);
  goals->DoFirstUpdate();
  ASSERT_NE(goals->GetActiveGoalAtIndex(3), nullptr);
  auto premium = goals->GetActiveGoalAtIndex(3);
  EXPECT_TRUE(premium->isPremiumGoal);
  // The three daily goals are already finished, which is the state in which a newly paid goal
  // could wrongly set off the bonus. The premium goal in slot 3 must not do so.
  for (int i = 0; i < 3; ++i) Slot(i)->SetCurrentGoalState(State::AwardedAndSeen);
  premium->SetCurrentGoalState(State::Achieved);
  goals->ProcessCompletedGoals();
  ASSERT_EQ(goals->goalsProgressionDeltas.size(), 1u);
  // The premium goal's own reward and its premium bonus are added into a single delta rather than
  // queued as two.
  EXPECT_EQ(goals->goalsProgressionDeltas.front().expAdded,
            uint32_t(premium->xpAwarded() + premium->premiumXpBonus()));
  EXPECT_EQ(goals->numTimesBonusEarned, 0);
  EXPECT_EQ(goals->numPremiumGoalsWon, 1);
  EXPECT_EQ(premium->currentGoalState(), State::Awarded);
}

TEST_F(GoalsManagerTest, WithoutAProgressionManagerAwardsQueueNoDelta) {
  // Destroyed before anything is awarded. The goals must still move to Awarded and the bonus
  // counter must still rise; only the deltas, which describe progression, are missing.
  eng::DestroyImmediate(progression->GetSceneObject());
  goals->DoFirstUpdate();
  Achieve({0, 1, 2});
  goals->ProcessCompletedGoals();
  EXPECT_TRUE(goals->goalsProgressionDeltas.empty());
  EXPECT_EQ(Slot(0)->currentGoalState(), State::Awarded);
  EXPECT_EQ(goals->numTimesBonusEarned, 1);
}

TEST_F(GoalsManagerTest, GamesWonAchieveGoalsAndRaiseTheAchievedEventOnce) {
  goals->DoFirstUpdate();
  std::vector<int32_t> achieved;
  goals->onGoalWasAchieved +=
      rt::Delegate<void(ZVMGoal*)>([&](ZVMGoal* g) { achieved.push_back(g->goalID()); });
  Dealt_ZVM_Goal_Trigger_Game dealt;
  Won_ZVM_Goal_Trigger_Game won;
  goals->EvaluateGoals(&dealt);
  goals->EvaluateGoals(&won);
  EXPECT_EQ(achieved, CurrentIds()) << "every template asks for one win";
  // The goals are already Achieved, so the same trigger must not raise onGoalWasAchieved for them
  // again.
  goals->EvaluateGoals(&won);
  EXPECT_EQ(achieved.size(), 3u);
}

TEST_F(GoalsManagerTest, DealingFromAGoalSurvivesItsOwnDealNoticeOnly) {
  goals->DoFirstUpdate();
  goals->DealGameForGoal(Slot(0));
  EXPECT_EQ(goals->deals, 1);
  // The first notice is the one caused by DealGameForGoal itself and keeps the goal deal in
  // progress. The second one means the player dealt another game, which ends it.
  goals->GameDealt();
  EXPECT_TRUE(goals->IsGoalsDealInProgress());
  goals->GameDealt();
  EXPECT_FALSE(goals->IsGoalsDealInProgress());
  goals->DealGameForGoal(Slot(0));
  // A win ends the goal deal directly, even though the deal's own notice has not arrived.
  goals->GameWon();
  EXPECT_FALSE(goals->IsGoalsDealInProgress());
}

TEST_F(GoalsManagerTest, ARestartResumesTheDaysGoalsTheirStateAndTheCounters) {
  goals->DoFirstUpdate();
  // Taken before the skip so that the goal that left slot 1 can be recognised in skippedGoals
  // after the restart.
  const auto ids = CurrentIds();
  Slot(0)->SetCurrentGoalState(State::AwardedAndSeen);
  goals->SkipGoalAtIndex(1);
  const auto afterSkip = CurrentIds();
  goals->SetGoalAnimationsEnabled(false);
  goals->hasEverShownGoalsTutorial = true;
  SaveAndRestart();
  EXPECT_EQ(CurrentIds(), afterSkip);
  EXPECT_EQ(Slot(0)->currentGoalState(), State::AwardedAndSeen);
  EXPECT_EQ(goals->numMediumGoalsSkipped, 1);
  EXPECT_TRUE(goals->hasEverSkippedGoal);
  EXPECT_FALSE(goals->goalAnimationsEnabled);
  EXPECT_TRUE(goals->hasEverShownGoalsTutorial);
  EXPECT_EQ(goals->skippedGoals[0], ids[1]);
  goals->DoFirstUpdate();
  EXPECT_EQ(CurrentIds(), afterSkip) << "the same day deals nothing new";
}

TEST_F(GoalsManagerTest, ASaveCutOffMidwayLeavesThePreviousSaveLoadable) {
  goals->DoFirstUpdate();
  Slot(0)->SetCurrentGoalState(State::AwardedAndSeen);
  const auto first = CurrentIds();
  // This writes the complete save that the test must get back later.
  SaveAndRestart();
  ASSERT_EQ(CurrentIds(), first);
  const std::string firstFile = eng::StoredSettings::Shared().GetString("KVX_LastSaveFile");
  // The second save differs from the first in this flag and in slot 1, so the checks at the end
  // can tell which of the two files was loaded.
  goals->hasEverSkippedGoal = true;
  goals->SkipGoalAtIndex(1);
  ASSERT_NE(CurrentIds(), first);
  // The save and restart are done by hand from here, because the file has to be cut between
  // writing and loading. The lambda holds its own pointer since `goals` is reassigned below.
  TestGoals* old = goals;
  app->save = [old](KVX::KVXIStorageWriter* writer) { old->SaveMyData(writer); };
  app->SaveApplicationState(true, true, true);
  // The hook holds a raw pointer to a manager that is destroyed below, so it is cleared as soon as
  // the save is done.
  app->save = nullptr;
  const std::string secondFile = eng::StoredSettings::Shared().GetString("KVX_LastSaveFile");
  ASSERT_NE(secondFile, firstFile) << "the saves alternate between two files";
  // The newer save ends halfway through, as when the device died while writing it.
  const auto size = std::filesystem::file_size(secondFile);
  ASSERT_GT(size, 2u);
  std::filesystem::resize_file(secondFile, size / 2);
  eng::DestroyImmediate(old->GetSceneObject());
  goals = MakeManager();
  TestGoals* fresh = goals;
  app->load = [fresh](KVX::KVXIStorageReader* reader) { fresh->LoadMyData(reader); };
  app->LoadApplicationState();
  app->load = nullptr;
  EXPECT_EQ(CurrentIds(), first) << "the previous save's goals";
  EXPECT_EQ(Slot(0)->currentGoalState(), State::AwardedAndSeen);
  // The cut file was written with this flag true. False shows that nothing from it leaked into the
  // loaded state.
  EXPECT_FALSE(goals->hasEverSkippedGoal);
  goals->DoFirstUpdate();
  EXPECT_EQ(CurrentIds(), first) << "and the same day deals nothing new";
}

TEST_F(GoalsManagerTest, AGoalAwardedAtExitIsSeenAfterTheNextFirstUpdate) {
  goals->DoFirstUpdate();
  Achieve({0});
  goals->ProcessCompletedGoals();
  SaveAndRestart();
  EXPECT_EQ(Slot(0)->currentGoalState(), State::Awarded);
  EXPECT_TRUE(goals->goalsProgressionDeltas.empty()) << "the deltas are not saved";
  // The restart dropped the delta, so no animation is left to mark this goal as seen. The first
  // update moves it from Awarded to AwardedAndSeen instead.
  goals->DoFirstUpdate();
  EXPECT_EQ(Slot(0)->currentGoalState(), State::AwardedAndSeen);
}

TEST_F(GoalsManagerTest, UnknownSavedTemplatesAreRolledAgainOrEmptyTheOldSlots) {
  goals->DoFirstUpdate();
  // Moving to the next day fills the old slots, so one old and one current template can be removed
  // in the same save.
  SetNow(rt::DateTime(2027, 3, 11, 9, 0, 0));
  goals->RefreshGoalsIfNeeded(false);
  ASSERT_TRUE(goals->hasOldGoals());
  const std::string oldName = goals->GetOldGoalAtIndex(1)->name;
  const std::string currentName = Slot(0)->name;
  // Templates are removed after dealing, as if the library had changed between two runs. The names
  // were copied first because the goals themselves go away with the restart.
  std::erase_if(library->_allGoals,
                [&](const auto& g) { return g->name == oldName || g->name == currentName; });
  SaveAndRestart();
  EXPECT_FALSE(goals->hasOldGoals()) << "an unknown old template empties every old slot";
  // A current slot is treated differently from the old ones: it is filled again with another goal
  // of the same difficulty, starting from InProgress.
  ASSERT_NE(Slot(0), nullptr);
  EXPECT_NE(Slot(0)->name, currentName);
  EXPECT_EQ(Slot(0)->currentGoalState(), State::InProgress);
  EXPECT_EQ(Slot(0)->difficulty(), Difficulty::Easy);
}

TEST_F(GoalsManagerTest, AnEmptyOldSlotIsLoggedAndTheOthersSaved) {
  goals->DoFirstUpdate();
  SetNow(rt::DateTime(2027, 3, 11, 9, 0, 0));
  goals->RefreshGoalsIfNeeded(false);
  const std::string kept = goals->GetOldGoalAtIndex(2)->name;
  goals->oldGoals[1].reset();
  // The capture has to exist before the save, because the message is logged while the old slots
  // are being written.
  eng::LogCapture logs;
  SaveAndRestart();
  EXPECT_TRUE(
      logs.Contains(eng::LogLevel::Error, "GoalManager - SaveMyData() - OldGoal[1] is null"));
  // The null entry must not shift the ones after it: the goal from old slot 2 has to come back at
  // index 2.
  ASSERT_NE(goals->GetOldGoalAtIndex(2), nullptr);
  EXPECT_EQ(goals->GetOldGoalAtIndex(2)->name, kept);
}

TEST_F(GoalsManagerTest, TheCloudMergeTakesOnlyTheTutorialFlag) {
  KVX::KVXDictionaryStorage cloud;
  cloud.SetBool("HasEverShownGoalsTutorial", true);
  // This key and the win counter hold values that differ from the local ones, so taking either
  // from the cloud would show in the checks below.
  cloud.SetBool("Manager_ZVM_Goals.GoalNotificationsEnabled", true);
  cloud.SetInt("numEasyGoalsWon", 9);
  goals->MergeNewDataFromCloud(&cloud, nullptr);
  EXPECT_TRUE(goals->hasEverShownGoalsTutorial);
  EXPECT_FALSE(goals->goalNotificationsEnabled);
  EXPECT_EQ(goals->numEasyGoalsWon, 0);
  // This storage never had the key set. A missing flag must leave the local true alone.
  KVX::KVXDictionaryStorage unset;
  goals->hasEverShownGoalsTutorial = true;
  goals->MergeNewDataFromCloud(&unset, nullptr);
  EXPECT_TRUE(goals->hasEverShownGoalsTutorial) << "a cloud copy never clears it";
}

TEST_F(GoalsManagerTest, StarterGoalsAreDealtInOrderForThreeDaysThenTheLibrary) {
  auto starters = library->starterGoals;
  for (int32_t i = 0; i < 3; ++i) {
    starters->easyGoals.push_back(Template(100 + i, Difficulty::Easy));
    starters->mediumGoals.push_back(Template(110 + i, Difficulty::Medium));
    starters->hardGoals.push_back(Template(120 + i, Difficulty::Hard));
  }
  // The library is handed over again after its starter lists are filled and before the first deal,
  // which has to draw from them.
  goals->SetGoalLibrary(library);
  std::vector<std::vector<int32_t>> days;
  goals->DoFirstUpdate();
  days.push_back(CurrentIds());
  for (int day = 11; day <= 13; ++day) {
    SetNow(rt::DateTime(2027, 3, day, 9, 0, 0));
    goals->RefreshGoalsIfNeeded(false);
    days.push_back(CurrentIds());
  }
  // Day n takes entry n of each list: ids 100, 110 and 120 first, then 101, 111 and 121. Starter
  // ids begin at 100, so the day a goal comes from can be read from its id.
  EXPECT_EQ(days[0], (std::vector<int32_t>{100, 110, 120}));
  EXPECT_EQ(days[1], (std::vector<int32_t>{101, 111, 121}));
  EXPECT_EQ(days[2], (std::vector<int32_t>{102, 112, 122}));
  for (int32_t id : days[3]) EXPECT_LT(id, 100) << "day four deals from the library";
}

TEST_F(GoalsManagerTest, BadgeFollowsOldGoalsTheTutorialAndTheAnimationSetting) {
  goals->DoFirstUpdate();
  goals->isNewGoalsToastQueued = false;
  goals->UpdateGoalsButtonBadgeIfNeeded();
  EXPECT_TRUE(goals->badged) << "the tutorial was never shown";
  goals->OnGoalsTutorialWasShown();
  goals->UpdateGoalsButtonBadgeIfNeeded();
  EXPECT_FALSE(goals->badged);
  SetNow(rt::DateTime(2027, 3, 11, 9, 0, 0));
  goals->RefreshGoalsIfNeeded(false);
  goals->isNewGoalsToastQueued = false;
  goals->UpdateGoalsButtonBadgeIfNeeded();
  EXPECT_TRUE(goals->badged) << "yesterday's goals wait to be shown";
  // No explicit badge update follows, so the setter has to refresh the badge itself.
  goals->SetGoalAnimationsEnabled(false);
  EXPECT_FALSE(goals->badged) << "animations off hide the badge";
}

// Owners destroyed from inside the manager's own events.
TEST_F(GoalsManagerTest, ListenersThatDestroyTheManagerStopItSafely) {
  // `subscribe` attaches the kill callback to one event and `act` makes the manager raise it. The
  // manager is therefore destroyed while its own method is still on the stack, and must not touch
  // its members afterwards.
  struct Case {
    const char* name;
    std::function<void(TestGoals*, std::function<void()>)> subscribe;
    std::function<void(GoalsManagerTest*)> act;
  };
  const std::vector<Case> cases{
      {"new goals ready",
       [](TestGoals* g, std::function<void()> kill) {
         // `kill` is captured by value because the parameter is gone once `subscribe` returns,
         // while the event fires later.
         g->onNewGoalsReady += rt::Delegate<void()>([kill] { kill(); });
       },
       [](GoalsManagerTest* t) { t->goals->DoFirstUpdate(); }},
      {"goal assigned",
       [](TestGoals* g, std::function<void()> kill) {
         g->onGoalAssigned += rt::Delegate<void(ZVMGoal*)>([kill](ZVMGoal*) { kill(); });
       },
       [](GoalsManagerTest* t) { t->goals->DoFirstUpdate(); }},
      {"goals reset",
       [](TestGoals* g, std::function<void()> kill) {
         g->onGoalsReset += rt::Delegate<void(int32_t)>([kill](int32_t) { kill(); });
       },
       [](GoalsManagerTest* t) { t->goals->DoFirstUpdate(); }},
      {"goal achieved",
       [](TestGoals* g, std::function<void()> kill) {
         g->onGoalWasAchieved += rt::Delegate<void(ZVMGoal*)>([kill](ZVMGoal*) { kill(); });
       },
       [](GoalsManagerTest* t) {
         Won_ZVM_Goal_Trigger_Game won;
         t->goals->EvaluateGoals(&won);
       }},
      {"goal replaced",
       [](TestGoals* g, std::function<void()> kill) {
         g->onGoalReplaced += rt::Delegate<void(ZVMGoal*)>([kill](ZVMGoal*) { kill(); });
       },
       [](GoalsManagerTest* t) { t->goals->SkipGoalAtIndex(2); }},
      {"goal eased",
       [](TestGoals* g, std::function<void()> kill) {
         g->onGoalEased += rt::Delegate<void(Difficulty)>([kill](Difficulty) { kill(); });
       },
       [](GoalsManagerTest* t) { t->goals->SkipGoalAtIndex(2); }},
      {"bonus",
       [](TestGoals* g, std::function<void()> kill) {
         g->onBonusCompleted += rt::Delegate<void()>([kill] { kill(); });
       },
       [](GoalsManagerTest* t) {
         for (int i = 0; i < 3; ++i) t->Slot(i)->SetCurrentGoalState(State::Achieved);
         t->goals->ProcessCompletedGoals();
       }},
      {"animations toggled",
       [](TestGoals* g, std::function<void()> kill) {
         g->animationsToggled += rt::Delegate<void(bool)>([kill](bool) { kill(); });
       },
       [](GoalsManagerTest* t) { t->goals->SetGoalAnimationsEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    goals = MakeManager();
    eng::ObjPtr<TestGoals> alive(goals);
    // These three cases act through DoFirstUpdate. Preparing them would deal the day's goals
    // before the listener exists, and the second update on the same day would raise nothing.
    const bool prepared = std::string(c.name) != "new goals ready" &&
                          std::string(c.name) != "goal assigned" &&
                          std::string(c.name) != "goals reset";
    if (prepared) goals->DoFirstUpdate();
    int heard = 0;
    c.subscribe(goals, [&] {
      ++heard;
      // The handle becomes null once the object is destroyed, so a further notice from the same
      // deal cannot destroy it twice. This is also why the count below is a minimum and not
      // exactly one.
      if (alive) eng::DestroyImmediate(alive->GetSceneObject());
    });
    c.act(this);
    EXPECT_GE(heard, 1);
    EXPECT_FALSE(alive);
    // The raw pointer now refers to a destroyed object, so it is cleared before the next case or
    // the teardown can use it.
    goals = nullptr;
  }
}

}  // namespace goals_manager_test
