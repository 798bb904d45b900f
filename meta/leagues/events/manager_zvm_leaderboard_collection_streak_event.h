// The weekend leaderboard collection-streak event: on Friday, Saturday and Sunday of every week
// (each from 00:00 to the next 00:00 of the device's clock) the player collects event objects,
// climbs the milestone tiers of a collection event and is ranked against ghost opponents;
// ranks earn rewards by rank tier. The manager owns the schedule, the player's progress and
// unclaimed milestone rewards, the rank-reward table and the ghost-opponent manager, and saves
// it all under keys starting "LeaderboardCollectionStreakEvent". Its notion of now is the
// latest time it has ever seen, so a clock set back does not move the event back.
//
// The game's hooks keep the event off here (IsFeatureEnabled and CanCollectEventItem answer
// false, GetEventObjectSprite none) until a game's subclass answers them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_span.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "meta/leagues/events/definition_zvm_collection_event.h"
#include "meta/leagues/events/manager_zvm_leaderboard_ghost_opponent.h"
#include "meta/leagues/leagues/base_zvm_leaderboard_entry.h"

namespace ZVM::LeaderboardCollectionStreakEvent {

using RewardItem = ZVM::Progression::Inventory::Data_ZVM_Reward_Item;

// One rank tier: the largest rank number that still earns it, and its rewards.
class Definition_ZVM_Leaderboard_Event_Rank_Reward_Tier : public KVX::KVXISaveable {
 public:
  Definition_ZVM_Leaderboard_Event_Rank_Reward_Tier() = default;
  Definition_ZVM_Leaderboard_Event_Rank_Reward_Tier(int32_t argMinRank,
                                                    std::vector<RewardItem> argRewards)
      : defaultMinRankForReward(argMinRank), defaultRewards(std::move(argRewards)) {}
  int32_t minRankForReward() const { return defaultMinRankForReward; }
  const std::vector<RewardItem>& rewards() const { return defaultRewards; }
  // A rank from 1 to 99 and at least one reward.
  bool IsValid() const {
    return defaultMinRankForReward >= 1 && defaultMinRankForReward <= 99 && !defaultRewards.empty();
  }
  // "LowestRankForReward", "RewardsCount", "Reward{0}"; loading appends the rewards.
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;

  int32_t defaultMinRankForReward = 0;
  std::vector<RewardItem> defaultRewards;
};

using RankTierPtr = std::shared_ptr<Definition_ZVM_Leaderboard_Event_Rank_Reward_Tier>;
using RankTierList = std::vector<RankTierPtr>;

// The rank-reward table, by increasing lowest rewarded rank.
class Definition_ZVM_Leaderboard_Event_Reward {
 public:
  Definition_ZVM_Leaderboard_Event_Reward()
      : _defaultRankRewardTiers(std::make_shared<RankTierList>()),
        rankRewardTiers(_defaultRankRewardTiers) {}
  void SetDefaultTiers(RankTierList argTiers);
  void SetTiers(std::shared_ptr<RankTierList> argTiers);
  void SetTiersToDefault() { rankRewardTiers = _defaultRankRewardTiers; }
  const RankTierList& tiers() const { return *rankRewardTiers; }
  int32_t GetNumberOfRankRewardTiers() const {
    return static_cast<int32_t>(rankRewardTiers->size());
  }
  // The first tier whose lowest rewarded rank is at least argRank; none past the last.
  RankTierPtr GetRankRewardTierFromRank(int32_t argRank) const;
  // The last tier's lowest rewarded rank; 0 without tiers.
  int32_t GetMinimumRankToQualifyForAnyReward() const;

 private:
  std::shared_ptr<RankTierList> _defaultRankRewardTiers;
  std::shared_ptr<RankTierList> rankRewardTiers;
};

// A row of the event's leaderboard.
class Player_ZVM_Leaderboard_Collection_Streak_Event
    : public ZVM::Leagues::Base_ZVM_Leaderboard_Entry {
 public:
  using Base_ZVM_Leaderboard_Entry::Base_ZVM_Leaderboard_Entry;
};

class Manager_ZVM_Leaderboard_Collection_Streak_Event
    : public KVX::KVXSingletonManagerBehaviour<Manager_ZVM_Leaderboard_Collection_Streak_Event> {
 public:
  static constexpr int32_t CYCLE_LENGTH_DAYS = 7;
  static constexpr int32_t EVENT_LENGTH_DAYS = 1;
  static constexpr int32_t NUM_CONSECUTIVE_EVENTS_PER_CYCLE = 3;
  static constexpr int32_t EVENT_REFRESH_HOUR = 0;
  static constexpr const char* KEY_PREFIX = "LeaderboardCollectionStreakEvent";
  // 1970-01-02 00:00, a Friday: the origin of every cycle.
  static rt::DateTime EVENT_CYCLE_START_DATE() { return rt::DateTime(1970, 1, 2); }

  // The countdown formatter of the standard shell (its event timer text); none: "".
  using TimerFormatter = std::function<std::string(const rt::TimeSpan&)>;
  static void SetTimerFormatter(TimerFormatter formatter);

  // Editor assets.
  std::shared_ptr<Definitions_ZVM_Leaderboard_Ghost_Opponent> ghostOpponentDefinitions;
  std::shared_ptr<ZVM::CollectionEvents::Definition_ZVM_Collection_Event> collectionEventDefinition;
  std::shared_ptr<Definition_ZVM_Leaderboard_Event_Reward> leaderboardEventRewardDefinition;

  // Game hooks.
  virtual std::shared_ptr<eng::Sprite> GetEventObjectSprite() { return nullptr; }
  virtual bool IsFeatureEnabled() { return false; }
  virtual bool IsEnrolledInCurrentEvent() { return totalObjectsCollectedForCurrentEvent > 0; }
  virtual bool CanCollectEventItem() { return false; }
  virtual void OnEventItemCollected(int32_t argCount) {
    totalObjectsCollectedForCurrentEvent += argCount;
  }
  virtual void HandleEventRefresh() {}
  virtual void OnEventRefresh();
  virtual bool HasEventJustEnded();
  virtual bool IsEventCurrentlyActive();
  virtual rt::DateTime GetNextRefreshDate() { return GetEventRefreshDate(latestDateTimeEver); }
  virtual bool IsEventActiveForDate(rt::DateTime argDate);
  virtual std::string GetTimeLeftString();

  // Schedule.
  void RefreshEventIfNeeded(bool argForceRefresh);
  bool IsNextEventReady();
  void UpdateClaimRewardsDateForLastEventEnded() {
    lastClaimedRewardsDate = currentEventStartDateInCycle;
  }
  rt::DateTime GetEventStartDateInCycle(rt::DateTime argDate);
  rt::DateTime GetEventEndDateInCycle(rt::DateTime argDate);
  rt::DateTime GetCycleStartDate(rt::DateTime argDate);
  rt::DateTime GetCycleEndDate(rt::DateTime argDate);
  rt::DateTime GetEventRefreshDate(rt::DateTime argNow);
  rt::DateTime GetLatestDateTimeEver() const { return latestDateTimeEver; }
  rt::DateTime GetCurrentEventStartDate() const { return currentEventStartDateInCycle; }
  rt::DateTime GetCurrentEventEndDate() {
    return GetEventEndDateInCycle(currentEventStartDateInCycle);
  }
  rt::DateTime GetEventStartDate() { return GetCycleStartDate(latestDateTimeEver); }
  rt::DateTime GetEventEndDate() { return GetCycleEndDate(latestDateTimeEver); }

  // Collection progress (total: objects collected; seen: the total already shown).
  int32_t GetCurrentCollectionEventTierIndex();
  int32_t GetLatestCollectionTierSeenTierIndex();
  int32_t GetNumberOfObjectsCollectedForCurrentCollectionEventTier();
  int32_t GetNumberOfObjectsToCollectForCurrentCollectionEventTier();
  ZVM::CollectionEvents::TierPtr GetCurrentCollectionEventTierInProgress();
  int32_t GetNumberOfCollectionEventTiersForCurrentEvent();
  int32_t GetNumberOfObjectsNeededToCompleteCurrentCollectionEvent();
  ZVM::CollectionEvents::TierList GetCollectionEventTiersForObjectsCollected(int32_t argInitial,
                                                                             int32_t argFinal);
  bool HasCompletedCurrentCollectionEvent();
  void SyncHighestNumberOfObjectsSeenCollected() {
    highestNumberOfObjectsSeenForCurrentEvent = totalObjectsCollectedForCurrentEvent;
  }
  bool NeedsToAwardCollectionEventProgress() {
    return highestNumberOfObjectsSeenForCurrentEvent < totalObjectsCollectedForCurrentEvent;
  }
  void ResetCollectionEventData();
  void ClearUnclaimedCollectionEventRewards() {
    unclaimedCollectionEventRewardsForCurrentEvent.clear();
  }
  int32_t GetNumberOfUnclaimedMilestoneRewards() {
    return static_cast<int32_t>(GetUnclaimedButCompletedCollectionEventTiers().size());
  }
  // The tiers completed since the total last shown; on a completed event up to the last,
  // and none once the shown total itself completed the event.
  ZVM::CollectionEvents::TierList GetUnclaimedButCompletedCollectionEventTiers();
  void AddUnclaimedRewardsFromCollectionEventTier(const ZVM::CollectionEvents::TierPtr& argTier);
  // Adds the rewards of every unclaimed-but-completed tier, answers clones of all unclaimed
  // rewards and empties the list (seen stays; the caller syncs it).
  std::vector<RewardItem> SyncAndClearUnclaimedCollectionEventRewards();
  std::vector<RewardItem> CloneUnclaimedCollectionEventRewards() const;
  void IncrementNumMilestoneRewardsClaimed(int32_t argAmount) {
    numMilestoneRewardsClaimed += argAmount;
  }

  // Ranks and opponents.
  std::shared_ptr<Definition_ZVM_Leaderboard_Event_Reward> GetLeaderboardEventRewardDefinition() {
    return leaderboardEventRewardDefinition;
  }
  RankTierPtr GetLeaderboardEventRankRewardTierForRank(int32_t argRank);
  bool DoesLeaderboardRankHaveRewards(int32_t argRank);
  void LoadGhostOpponentManager();
  Manager_ZVM_Leaderboard_Ghost_Opponent* GetGhostOpponentManager();

  void DoFirstUpdate() override { UpdateLatestDateTimeEver(); }
  void DoUpdate(KVX::KVXTimeVals) override { UpdateLatestDateTimeEver(); }
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;

  rt::DateTime refreshDate;
  rt::DateTime latestDateTimeEver;
  rt::DateTime currentEventStartDateInCycle;
  rt::DateTime lastClaimedRewardsDate;
  int32_t totalObjectsCollectedForCurrentEvent = 0;
  int32_t highestNumberOfObjectsSeenForCurrentEvent = 0;
  int32_t numMilestoneRewardsClaimed = 0;
  bool hasSeenEventScreenForCurrentEvent = false;
  std::vector<RewardItem> unclaimedCollectionEventRewardsForCurrentEvent;
  int32_t unclaimedCollectionEventRewardsCountForCurrentEvent = 0;

 protected:
  void UpdateLatestDateTimeEver();

 private:
  std::unique_ptr<Manager_ZVM_Leaderboard_Ghost_Opponent> ghostOpponentManager_;
};

}  // namespace ZVM::LeaderboardCollectionStreakEvent
