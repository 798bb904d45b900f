// The weekend collection-streak event on a fixed local clock: the weekly schedule and its
// refresh dates, a clock set back, the first refresh of a fresh save, rank-reward tiers,
// unclaimed milestone tiers (including a total shown inside the last tier), and the stored
// keys. The event's subclass switches it on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/runtime/date_time.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "meta/leagues/events/manager_zvm_leaderboard_collection_streak_event.h"
#include "testing/frame_driver.h"

namespace collection_streak_event_test {

using ZVM::CollectionEvents::Definition_ZVM_Collection_Event;
using ZVM::CollectionEvents::Definition_ZVM_Collection_Event_Tier;
using ZVM::CollectionEvents::TierList;
using ZVM::LeaderboardCollectionStreakEvent::Definition_ZVM_Leaderboard_Event_Rank_Reward_Tier;
using ZVM::LeaderboardCollectionStreakEvent::Definition_ZVM_Leaderboard_Event_Reward;
using ZVM::LeaderboardCollectionStreakEvent::Definitions_ZVM_Leaderboard_Ghost_Opponent;
using ZVM::LeaderboardCollectionStreakEvent::Manager_ZVM_Leaderboard_Collection_Streak_Event;
using ZVM::LeaderboardCollectionStreakEvent::RewardItem;

// Both switches answer yes whatever the state, so the results in these tests depend on the clock
// and the event's data alone.
class Streak : public Manager_ZVM_Leaderboard_Collection_Streak_Event {
 public:
  bool IsFeatureEnabled() override { return true; }
  bool CanCollectEventItem() override { return true; }
};

// 2026-06-19 is a Friday.
rt::DateTime Day(int day, int hour = 0, int minute = 0) {
  // No time zone kind is given here; the value is a plain calendar time, and the hour defaults to
  // midnight, where the event's days begin and end.
  return rt::DateTime(2026, 6, day, hour, minute, 0);
}
// SpecifyKind relabels the time without shifting it, so the pinned clock shows the same day and
// hour that the test wrote.
void SetNow(rt::DateTime local) {
  rt::DateTime::SetFixedNow(rt::DateTime::SpecifyKind(local, rt::DateTimeKind::Utc));
}

RewardItem Reward(int32_t id, int32_t count) {
  RewardItem reward;
  reward.itemID = id;
  reward.count = count;
  return reward;
}

// Sets up an event with two milestone tiers and three rank tiers. The clock is pinned to Monday 15
// June, noon, before the component is created, so the event starts out between two weekends.
struct Fixture {
  Fixture() {
    SetNow(Day(15, 12));
    streak = eng::SceneObject::Create("Streak")->AddComponent<Streak>();
    streak->ghostOpponentDefinitions =
        std::make_shared<Definitions_ZVM_Leaderboard_Ghost_Opponent>();
    streak->collectionEventDefinition = std::make_shared<Definition_ZVM_Collection_Event>();
    // Goals of 5 and 5 put the milestones at totals 5 and 10. The second tier has two rewards,
    // which the payout and the stored counts rely on.
    streak->collectionEventDefinition->SetDefaultTiers(
        {std::make_shared<Definition_ZVM_Collection_Event_Tier>(
             5, std::vector<RewardItem>{Reward(11, 1)}),
         std::make_shared<Definition_ZVM_Collection_Event_Tier>(
             5, std::vector<RewardItem>{Reward(12, 2), Reward(13, 3)})});
    streak->leaderboardEventRewardDefinition =
        std::make_shared<Definition_ZVM_Leaderboard_Event_Reward>();
    Definition_ZVM_Leaderboard_Event_Reward& ranks = *streak->leaderboardEventRewardDefinition;
    // Each tier names the lowest rank it still covers: the first covers rank 1, the second ranks 2
    // to 3, the third ranks 4 to 10. The third has no rewards, to keep a rank inside a range apart
    // from a rank that pays.
    ranks.SetDefaultTiers({std::make_shared<Definition_ZVM_Leaderboard_Event_Rank_Reward_Tier>(
                               1, std::vector<RewardItem>{Reward(21, 1)}),
                           std::make_shared<Definition_ZVM_Leaderboard_Event_Rank_Reward_Tier>(
                               3, std::vector<RewardItem>{Reward(22, 1)}),
                           std::make_shared<Definition_ZVM_Leaderboard_Event_Rank_Reward_Tier>(
                               10, std::vector<RewardItem>{})});
  }
  // The pinned clock is static and would otherwise carry over into the next test.
  ~Fixture() { rt::DateTime::SetClock(nullptr); }
  // The clock moves, then a frame's update and a refresh when one is due.
  void At(rt::DateTime local) {
    SetNow(local);
    streak->DoUpdate(KVX::KVXTimeVals());
    streak->RefreshEventIfNeeded(false);
  }
  testing_support::FrameDriver driver;
  Streak* streak = nullptr;
};

TEST(CollectionStreakEventTest, TheWeekRunsFridayToSundayWithRefreshesAtMidnight) {
  Fixture f;
  struct Case {
    const char* name;
    rt::DateTime now;
    bool activeForDate;
    rt::DateTime refresh;
  };
  // During the weekend the refresh is the next midnight, and after it the next Friday, 26 June.
  // Monday 00:00 is the boundary: the event is already over, but the refresh date is still that
  // very moment.
  const Case cases[] = {
      {"Friday 00:00", Day(19), true, Day(20)},
      {"Saturday 15:00", Day(20, 15), true, Day(21)},
      {"Sunday 12:00", Day(21, 12), true, Day(22)},
      {"Monday 00:00: its own moment", Day(22), false, Day(22)},
      {"Tuesday 08:00", Day(23, 8), false, Day(26)},
      {"Thursday 23:59", Day(25, 23, 59), false, Day(26)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The clock stays on 15 June throughout, so these answers come from the date passed in.
    EXPECT_EQ(f.streak->IsEventActiveForDate(c.now), c.activeForDate);
    EXPECT_EQ(f.streak->GetEventRefreshDate(c.now), c.refresh);
  }
  // Wednesday 24 June still belongs to the cycle that began on the Friday before, and the cycle
  // ends at Monday's midnight, right after Sunday.
  EXPECT_EQ(f.streak->GetCycleStartDate(Day(24)), Day(19));
  EXPECT_EQ(f.streak->GetCycleEndDate(Day(24)), Day(22));
  // Inside a cycle each day is an event of its own: Saturday 05:00 falls in the one from
  // Saturday's midnight to Sunday's.
  EXPECT_EQ(f.streak->GetEventStartDateInCycle(Day(20, 5)), Day(20));
  EXPECT_EQ(f.streak->GetEventEndDateInCycle(Day(20, 5)), Day(21));
  EXPECT_FALSE(f.streak->IsEventActiveForDate(rt::DateTime(1970, 1, 1)))
      << "before the first cycle";
}

TEST(CollectionStreakEventTest, AFreshSaveRefreshesAtOnceAndFridayStartsJustAfterMidnight) {
  Fixture f;
  KVX::KVXDictionaryStorage storage;
  f.streak->LoadMyData(&storage);
  // With no saved date the refresh lies near the start of the calendar, so it is overdue at any
  // real time and the first check refreshes at once.
  EXPECT_EQ(f.streak->refreshDate, rt::DateTime::MinValue().AddSeconds(2));
  EXPECT_FALSE(f.streak->HasEventJustEnded());

  // Monday 15 June, noon: no event; the next is Friday.
  f.streak->DoFirstUpdate();
  f.streak->RefreshEventIfNeeded(false);
  EXPECT_EQ(f.streak->refreshDate, Day(19));
  // Between weekends the current start date is already that of the coming event, so it does not
  // tell whether an event is running; IsEventCurrentlyActive does.
  EXPECT_EQ(f.streak->GetCurrentEventStartDate(), Day(19));
  EXPECT_EQ(f.streak->lastClaimedRewardsDate,
            Manager_ZVM_Leaderboard_Collection_Streak_Event::EVENT_CYCLE_START_DATE());
  EXPECT_FALSE(f.streak->IsEventCurrentlyActive());
  EXPECT_FALSE(f.streak->HasEventJustEnded()) << "nothing collected";
  EXPECT_FALSE(f.streak->IsNextEventReady());

  // Friday's midnight is the stored refresh date itself, and reaching it is enough: the refresh
  // runs and the date moves on to Saturday.
  f.At(Day(19));
  EXPECT_EQ(f.streak->GetCurrentEventStartDate(), Day(19));
  EXPECT_EQ(f.streak->refreshDate, Day(20));
  EXPECT_FALSE(f.streak->IsEventCurrentlyActive()) << "the instant of midnight is not yet inside";
  // One minute later the event is active, so the start is exclusive for IsEventCurrentlyActive
  // although the refresh has already happened at the start.
  f.At(Day(19, 0, 1));
  EXPECT_TRUE(f.streak->IsEventCurrentlyActive());

  // Saturday starts; the clock set back a day leaves the event on Saturday.
  f.streak->OnEventItemCollected(4);
  f.At(Day(20, 9));
  EXPECT_EQ(f.streak->GetCurrentEventStartDate(), Day(20));
  EXPECT_TRUE(f.streak->HasEventJustEnded() == false) << "still active";
  // The event goes by the latest time it has ever seen. The clock now says Friday 09:00, but the
  // latest time stays Saturday 09:00, so Friday's event is not opened a second time.
  f.At(Day(19, 9));
  EXPECT_EQ(f.streak->GetLatestDateTimeEver(), Day(20, 9));
  EXPECT_EQ(f.streak->GetCurrentEventStartDate(), Day(20));
  EXPECT_TRUE(f.streak->IsEventCurrentlyActive());

  // Sunday: Saturday's run ended with the player enrolled until it is claimed.
  f.At(Day(21, 0, 1));
  EXPECT_EQ(f.streak->GetCurrentEventStartDate(), Day(21));
  // Monday 00:01 is past the last day of the weekend, so nothing is active. Unlike on the fresh
  // save, items have been collected by now, so the event counts as just ended and the next one is
  // not ready.
  f.At(Day(22, 0, 1));
  EXPECT_FALSE(f.streak->IsEventCurrentlyActive());
  EXPECT_TRUE(f.streak->HasEventJustEnded());
  EXPECT_FALSE(f.streak->IsNextEventReady());
}

TEST(CollectionStreakEventTest, RankTiersCoverTheirRanges) {
  Fixture f;
  struct Case {
    int32_t rank;
    int tier;  // -1: none
  };
  const auto& tiers = f.streak->leaderboardEventRewardDefinition->tiers();
  // The ranks sit on both sides of each boundary: 1 and 2, 3 and 4, 10 and 11. Rank 11 lies below
  // the last tier and gets none.
  for (const Case& c :
       {Case{1, 0}, Case{2, 1}, Case{3, 1}, Case{4, 2}, Case{10, 2}, Case{11, -1}}) {
    SCOPED_TRACE(c.rank);
    // The pointers are compared, so the result must be the definition's own tier. The index is
    // cast only after -1 has been ruled out.
    EXPECT_EQ(f.streak->GetLeaderboardEventRankRewardTierForRank(c.rank),
              c.tier < 0 ? nullptr : tiers[static_cast<size_t>(c.tier)]);
  }
  // This answer comes from the ranges and not from the rewards: it is 10 although ranks 4 to 10
  // pay nothing.
  EXPECT_EQ(f.streak->leaderboardEventRewardDefinition->GetMinimumRankToQualifyForAnyReward(), 10);
  EXPECT_TRUE(f.streak->DoesLeaderboardRankHaveRewards(3));
  EXPECT_FALSE(f.streak->DoesLeaderboardRankHaveRewards(7)) << "the third tier has no rewards";
  EXPECT_FALSE(f.streak->DoesLeaderboardRankHaveRewards(11));
  EXPECT_TRUE(tiers[0]->IsValid());
  EXPECT_FALSE(tiers[2]->IsValid());
  // A reward alone does not make a tier valid: a lowest rank of 100 is refused, so the rank is
  // bounded as well.
  EXPECT_FALSE(Definition_ZVM_Leaderboard_Event_Rank_Reward_Tier(100, {Reward(1, 1)}).IsValid());
}

TEST(CollectionStreakEventTest, UnclaimedMilestonesIncludeTheLastTierStillOwed) {
  Fixture f;
  struct Case {
    const char* name;
    int32_t seen, total;
    std::vector<int> tiers;
  };
  // The milestones lie at 5 and 10, and a tier is owed when its milestone lies above the total
  // already seen and at or below the new total. Seen 6 with a total of 15 passes 10 and owes the
  // second tier; seen 5 with a total of 9 passes nothing, as 5 was seen and 10 is not reached.
  const Case cases[] = {
      {"seen 0, total 7", 0, 7, {0}},
      {"seen 0, total 15: complete", 0, 15, {0, 1}},
      {"seen 6 inside the last tier, total 15", 6, 15, {1}},
      {"seen 15, total 15", 15, 15, {}},
      {"seen 5, total 9", 5, 9, {}},
  };
  const TierList& tiers = f.streak->collectionEventDefinition->tiers();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset comes first because the collected amount is added to the running total; from 0,
    // collecting c.total gives exactly that total. The seen value is set after it so that the
    // reset does not clear it.
    f.streak->ResetCollectionEventData();
    f.streak->highestNumberOfObjectsSeenForCurrentEvent = c.seen;
    f.streak->OnEventItemCollected(c.total);
    TierList expected;
    for (int i : c.tiers) expected.push_back(tiers[static_cast<size_t>(i)]);
    // The tiers must be the definition's own objects and in row order, as the lists of pointers
    // are compared element by element.
    EXPECT_EQ(f.streak->GetUnclaimedButCompletedCollectionEventTiers(), expected);
    EXPECT_EQ(f.streak->GetNumberOfUnclaimedMilestoneRewards(),
              static_cast<int32_t>(c.tiers.size()));
  }

  // Paying out: the last tier's rewards come as copies and the list empties.
  f.streak->ResetCollectionEventData();
  // Seen 6 and a total of 15 leave just the second tier to pay: two of item 12 and three of item
  // 13.
  f.streak->highestNumberOfObjectsSeenForCurrentEvent = 6;
  f.streak->OnEventItemCollected(15);
  const std::vector<RewardItem> paid = f.streak->SyncAndClearUnclaimedCollectionEventRewards();
  ASSERT_EQ(paid.size(), 2u);
  EXPECT_EQ(paid[0].itemID, 12);
  EXPECT_EQ(paid[1].count, 3);
  EXPECT_TRUE(f.streak->unclaimedCollectionEventRewardsForCurrentEvent.empty());
  // Paying out does not move the seen total: it is still 6 against 15, so progress is still
  // reported as owed.
  EXPECT_TRUE(f.streak->NeedsToAwardCollectionEventProgress()) << "seen is the caller's to sync";
  // A caller has to follow the payout with this call, which brings the seen total up to the
  // collected one.
  f.streak->SyncHighestNumberOfObjectsSeenCollected();
  EXPECT_FALSE(f.streak->NeedsToAwardCollectionEventProgress());
}

TEST(CollectionStreakEventTest, EverythingIsStoredUnderTheEventsKeysAndComesBack) {
  Fixture f;
  f.streak->DoFirstUpdate();
  // The refresh is forced, so it runs whether or not it is due; from Monday it sets the next date
  // to Friday 19 June, which the reloaded event has to show again.
  f.streak->RefreshEventIfNeeded(true);
  f.streak->OnEventItemCollected(7);
  f.streak->IncrementNumMilestoneRewardsClaimed(1);
  // The second reward is an empty one, with item -1 and count 0. Both are written, which the
  // stored count of 2 shows, and the empty one is dropped on loading.
  f.streak->unclaimedCollectionEventRewardsForCurrentEvent = {Reward(11, 1), Reward(-1, 0)};
  f.streak->GetGhostOpponentManager();
  KVX::KVXDictionaryStorage storage;
  f.streak->SaveMyData(&storage);
  // rfind with position 0 matches at the start of the key alone, so this is a prefix test. It goes
  // through the whole storage, so a key written without the event's prefix fails here.
  for (const auto& [key, value] : storage.dictionary) {
    EXPECT_EQ(key.Value().rfind("LeaderboardCollectionStreakEvent", 0), 0u) << key.Value();
  }
  // The key is the event's prefix, then 0, then the tier's part. Tiers, too, are numbered from 0,
  // so Tier1 is the second one, with its two rewards.
  EXPECT_EQ(storage.GetInt("LeaderboardCollectionStreakEvent0TiersCount", -1), 2);
  EXPECT_EQ(storage.GetInt("LeaderboardCollectionStreakEvent0Tier1RewardsCount", -1), 2);
  EXPECT_EQ(storage.GetInt("LeaderboardCollectionStreakEvent0RankRewardsCount", -1), 3);
  EXPECT_EQ(storage.GetInt("LeaderboardCollectionStreakEvent0RankReward1LowestRankForReward", -1),
            3);
  EXPECT_EQ(storage.GetInt("LeaderboardCollectionStreakEventObjectsCollected", -1), 7);
  EXPECT_EQ(
      storage.GetInt("LeaderboardCollectionStreakEventUnclaimedRewardsCountForCurrentEvent", -1),
      2);

  // The first event is gone before the second is made, so the values below have to come from the
  // storage. f.streak must not be used from here on; the fixture's destructor resets the clock and
  // leaves that pointer alone.
  eng::DestroyImmediate(f.streak->GetSceneObject());
  auto* reloaded = eng::SceneObject::Create("Again")->AddComponent<Streak>();
  // Both definitions are new and get no default tiers, so the counts after loading show that the
  // tiers themselves were saved.
  reloaded->collectionEventDefinition = std::make_shared<Definition_ZVM_Collection_Event>();
  reloaded->leaderboardEventRewardDefinition =
      std::make_shared<Definition_ZVM_Leaderboard_Event_Reward>();
  reloaded->LoadMyData(&storage);
  EXPECT_EQ(reloaded->GetNumberOfCollectionEventTiersForCurrentEvent(), 2) << "tiers from the save";
  EXPECT_EQ(reloaded->GetNumberOfObjectsNeededToCompleteCurrentCollectionEvent(), 10);
  EXPECT_EQ(reloaded->leaderboardEventRewardDefinition->GetMinimumRankToQualifyForAnyReward(), 10);
  EXPECT_EQ(reloaded->totalObjectsCollectedForCurrentEvent, 7);
  EXPECT_EQ(reloaded->numMilestoneRewardsClaimed, 1);
  EXPECT_EQ(reloaded->refreshDate, Day(19));
  // The assertion guards the access to the first element below.
  ASSERT_EQ(reloaded->unclaimedCollectionEventRewardsForCurrentEvent.size(), 1u)
      << "the invalid reward is dropped";
  EXPECT_EQ(reloaded->unclaimedCollectionEventRewardsForCurrentEvent[0].itemID, 11);
}

// A game's refresh hook that takes the event away: the refresh stops there (ASan).
class DestroyingStreak : public Streak {
 public:
  // Destroys the event's own object while RefreshEventIfNeeded is still running on it. After the
  // hook returns, the refresh has to notice this and must not touch its members again.
  void HandleEventRefresh() override { eng::DestroyImmediate(GetSceneObject()); }
};

TEST(CollectionStreakEventTest, ARefreshHookThatDestroysTheEventStopsTheRefresh) {
  testing_support::FrameDriver driver;
  // Saturday 09:00 lies inside an event, and no Fixture is used here, so this test pins the clock
  // itself and has to reset it at the end.
  SetNow(Day(20, 9));
  auto* streak = eng::SceneObject::Create("Streak")->AddComponent<DestroyingStreak>();
  const eng::ObjPtr<DestroyingStreak> alive(streak);
  // After this call the plain pointer dangles, so the check below goes through the ObjPtr, which
  // turns false when its object is destroyed.
  streak->RefreshEventIfNeeded(true);
  EXPECT_FALSE(alive);
  rt::DateTime::SetClock(nullptr);
}

}  // namespace collection_streak_event_test
