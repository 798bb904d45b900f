/*
 * Keeps the state of an event that repeats in fixed cycles: its dates, the objects collected
 * against milestone tiers, the rewards still owed and the rewards tied to leaderboard ranks. The
 * state checks compare against latestDateTimeEver rather than the clock, so
 * UpdateLatestDateTimeEver has to run before RefreshEventIfNeeded and before those checks. A
 * refresh then moves refreshDate and the current event's start, on which the checks rest.
 * Collection and rank queries go to two optional definitions and give neutral answers without
 * them. Both definitions must be in place before loading, because stored tiers are read into them.
 */
#include "meta/leagues/events/manager_zvm_leaderboard_collection_streak_event.h"

#include <string>
#include <utility>

#include "engine/runtime/static_reset.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/storage/kvx_storage_interfaces.h"

namespace ZVM::LeaderboardCollectionStreakEvent {

namespace {

using Manager = Manager_ZVM_Leaderboard_Collection_Streak_Event;
using ZVM::CollectionEvents::Definition_ZVM_Collection_Event_Tier;
using ZVM::CollectionEvents::TierList;
using ZVM::CollectionEvents::TierPtr;

// Shared by all instances of the manager; while it is empty, GetTimeLeftString answers an empty
// string.
Manager::TimerFormatter g_timer_formatter;
// The registered reset drops the formatter, so a callback set before a static reset does not
// outlive it.
const bool g_streak_registered = rt::StaticReset::Register([] { g_timer_formatter = nullptr; });

// Has to stay above the keys below: they are built from it during static initialisation, which
// runs in order of definition within this file. Changing it, or any key, makes values already
// stored under the old names unreachable.
const std::string kPrefix = Manager::KEY_PREFIX;
// The four templated keys carry 0 in their first place.
const std::string kTiersCount = kPrefix + "0TiersCount";
// The tier's index is appended directly, so the third tier is stored under the prefix followed by
// 0Tier2.
const std::string kTier = kPrefix + "0Tier";
const std::string kRankRewardsCount = kPrefix + "0RankRewardsCount";
const std::string kRankReward = kPrefix + "0RankReward";
const std::string kLastClaimed = kPrefix + "LastClaimedRewardsDate";
const std::string kCurrentStart = kPrefix + "CurrentEventStartDate";
const std::string kRefreshDate = kPrefix + "RefreshDate";
const std::string kLatest = kPrefix + "LatestDateTimeEver";
const std::string kSeen = kPrefix + "HighestNumberObjectsSeen";
const std::string kClaimed = kPrefix + "NumMilestoneRewardsClaimed";
const std::string kCollected = kPrefix + "ObjectsCollected";
const std::string kSeenScreen = kPrefix + "HasSeenEventScreenForCurrentEvent";
const std::string kUnclaimed = kPrefix + "UnclaimedRewardsForCurrentEvent_";
const std::string kUnclaimedCount = kPrefix + "UnclaimedRewardsCountForCurrentEvent";

// Adds the refresh hour to whatever time of day the date already carries; it does not set the
// hour.
rt::DateTime PlusDays(rt::DateTime date, int32_t days) {
  return date.AddDays(days).AddHours(Manager::EVENT_REFRESH_HOUR);
}

}  // namespace

// --- Rank rewards ---

void Definition_ZVM_Leaderboard_Event_Rank_Reward_Tier::SaveMyData(
    KVX::KVXIStorageWriter* argWriter) {
  // The rank and rewards written are the default fields, and the count goes with them because
  // loading relies on it to know how many numbered rewards to read.
  argWriter->SetInt("LowestRankForReward", defaultMinRankForReward);
  argWriter->SetInt("RewardsCount", static_cast<int32_t>(defaultRewards.size()));
  for (size_t i = 0; i < defaultRewards.size(); ++i) {
    argWriter->SaveMyDataWithPrefix(&defaultRewards[i], "Reward" + std::to_string(i));
  }
}

// Appends to defaultRewards without clearing it, so it must run on a freshly made tier; loading
// twice into the same one would double its rewards. The manager's LoadMyData makes a new tier for
// each stored index.
void Definition_ZVM_Leaderboard_Event_Rank_Reward_Tier::LoadMyData(
    KVX::KVXIStorageReader* argReader) {
  defaultMinRankForReward = argReader->GetInt("LowestRankForReward", 0);
  const int32_t count = argReader->GetInt("RewardsCount", 0);
  for (int32_t i = 0; i < count; ++i) {
    RewardItem reward;
    argReader->LoadMyDataWithPrefix(&reward, "Reward" + std::to_string(i));
    defaultRewards.push_back(reward);
  }
}

void Definition_ZVM_Leaderboard_Event_Reward::SetDefaultTiers(RankTierList argTiers) {
  // Compares the pointers, not the contents, and has to do so before the defaults are replaced. If
  // the defaults are in use, the new ones take over; tiers set by SetTiers stay in force.
  const bool usingDefault = rankRewardTiers == _defaultRankRewardTiers;
  _defaultRankRewardTiers = std::make_shared<RankTierList>(std::move(argTiers));
  if (usingDefault) rankRewardTiers = _defaultRankRewardTiers;
}

void Definition_ZVM_Leaderboard_Event_Reward::SetTiers(std::shared_ptr<RankTierList> argTiers) {
  // A null list becomes an empty one, because the lookups below dereference rankRewardTiers
  // without a check.
  rankRewardTiers = argTiers ? std::move(argTiers) : std::make_shared<RankTierList>();
}

// Answers the first tier whose lowest rewarded rank is not above argRank in standing, so the tiers
// must be ordered from best rank to worst. With lowest ranks 1, 3 and 10, rank 2 gets the tier of
// 3, rank 10 the last one, and rank 11 gets null.
RankTierPtr Definition_ZVM_Leaderboard_Event_Reward::GetRankRewardTierFromRank(
    int32_t argRank) const {
  for (const RankTierPtr& tier : *rankRewardTiers) {
    if (tier && tier->minRankForReward() >= argRank) return tier;
  }
  return nullptr;
}

// Relies on the same order: the last tier reaches furthest down, so tiers of 1, 3 and 10 give 10.
// The answer is 0 when there are no tiers or the last entry is null.
int32_t Definition_ZVM_Leaderboard_Event_Reward::GetMinimumRankToQualifyForAnyReward() const {
  if (rankRewardTiers->empty() || !rankRewardTiers->back()) return 0;
  return rankRewardTiers->back()->minRankForReward();
}

// --- Schedule ---

void Manager::SetTimerFormatter(TimerFormatter formatter) {
  (void)g_streak_registered;
  g_timer_formatter = std::move(formatter);
}

// The stored time only moves forward. If the clock is set back from day 12 to day 9, the event
// still sees day 12 until the clock passes it again.
void Manager::UpdateLatestDateTimeEver() {
  const rt::DateTime now = KVX::KVXDateTime::Now();
  if (now > latestDateTimeEver) latestDateTimeEver = now;
}

// Integer division drops the days already spent in the cycle: with a cycle of 10 days, day 23
// gives 23 / 10 * 10 = 20. Multiplying first would cancel the rounding. Division truncates towards
// zero, so a date less than one cycle before the first start also maps to that start.
rt::DateTime Manager::GetCycleStartDate(rt::DateTime argDate) {
  const int32_t days = (argDate - EVENT_CYCLE_START_DATE()).Days();
  return EVENT_CYCLE_START_DATE().AddDays(days / CYCLE_LENGTH_DAYS * CYCLE_LENGTH_DAYS);
}

// Covers only the days filled by consecutive events; whatever remains of the cycle length is a
// pause without an event.
rt::DateTime Manager::GetCycleEndDate(rt::DateTime argDate) {
  return GetCycleStartDate(argDate).AddDays(EVENT_LENGTH_DAYS * NUM_CONSECUTIVE_EVENTS_PER_CYCLE);
}

bool Manager::IsEventActiveForDate(rt::DateTime argDate) {
  // Needed because GetCycleStartDate maps dates shortly before the first cycle onto its start,
  // which would make them look active.
  if (argDate < EVENT_CYCLE_START_DATE()) return false;
  return argDate < GetCycleEndDate(argDate);
}

// Walks the event windows of the cycle, each including its start and excluding its end. With a
// refresh hour of 0, events of 2 days and a cycle starting on day 20, day 23 falls in the window
// from 22 to 24 and gives 22. A date in no window gets the cycle's start.
rt::DateTime Manager::GetEventStartDateInCycle(rt::DateTime argDate) {
  const rt::DateTime cycleStart = GetCycleStartDate(argDate);
  const rt::DateTime cycleEnd = GetCycleEndDate(argDate);
  for (rt::DateTime day = cycleStart.AddHours(EVENT_REFRESH_HOUR); day < cycleEnd;
       day = PlusDays(day, EVENT_LENGTH_DAYS)) {
    if (day <= argDate && argDate < PlusDays(day, EVENT_LENGTH_DAYS)) return day;
  }
  return cycleStart;
}

rt::DateTime Manager::GetEventEndDateInCycle(rt::DateTime argDate) {
  return PlusDays(GetEventStartDateInCycle(argDate), EVENT_LENGTH_DAYS);
}

// Finds the next moment the schedule changes. Take 2-day events, three in a row, a 10-day cycle
// and a refresh hour of 0: day 3 gives 4, the start of the next event; day 5, in the last event,
// gives 6, where the pause begins; day 8, in the pause, gives 10, the next cycle.
rt::DateTime Manager::GetEventRefreshDate(rt::DateTime argNow) {
  const rt::DateTime cycleStart = GetCycleStartDate(argNow);
  if (IsEventActiveForDate(argNow)) {
    for (int32_t day = 1; day < NUM_CONSECUTIVE_EVENTS_PER_CYCLE; ++day) {
      const rt::DateTime next = cycleStart.AddDays(day * EVENT_LENGTH_DAYS);
      if (next > argNow) return next.AddHours(EVENT_REFRESH_HOUR);
    }
  }
  rt::DateTime refresh = cycleStart.AddDays(EVENT_LENGTH_DAYS * NUM_CONSECUTIVE_EVENTS_PER_CYCLE);
  if (argNow > refresh) refresh = GetCycleStartDate(argNow).AddDays(CYCLE_LENGTH_DAYS);
  return refresh.AddHours(EVENT_REFRESH_HOUR);
}

// Does nothing until latestDateTimeEver reaches refreshDate, unless forced. HandleEventRefresh
// runs first, while the dates still describe the event being left.
void Manager::RefreshEventIfNeeded(bool argForceRefresh) {
  if (!argForceRefresh && latestDateTimeEver < refreshDate) return;
  // HandleEventRefresh may destroy this manager; the pointer then reads as null, and the check
  // after the call keeps OnEventRefresh from touching a dead object.
  const eng::ObjPtr<eng::Component> self(this);
  HandleEventRefresh();
  if (!self) return;
  OnEventRefresh();
}

void Manager::OnEventRefresh() {
  // Must come first: when no event is running, the start computed below is taken from this new
  // date, so it points at the coming event.
  refreshDate = GetNextRefreshDate();
  const bool active = IsEventActiveForDate(latestDateTimeEver);
  currentEventStartDateInCycle =
      GetEventStartDateInCycle(active ? latestDateTimeEver : refreshDate);
  // MinValue marks a save that has never recorded a claim. The first cycle's start replaces it,
  // and HasEventJustEnded treats dates up to that start as no claim yet.
  if (lastClaimedRewardsDate == rt::DateTime::MinValue())
    lastClaimedRewardsDate = EVENT_CYCLE_START_DATE();
  if (!active) {
    if (Manager_ZVM_Leaderboard_Ghost_Opponent* ghosts = GetGhostOpponentManager())
      ghosts->ResetCurrentGhostOpponents();
  }
}

// Both ends are excluded: at the exact start time the event does not count as active yet, and at
// the end time it no longer does.
bool Manager::IsEventCurrentlyActive() {
  return currentEventStartDateInCycle < latestDateTimeEver &&
         latestDateTimeEver < GetEventEndDateInCycle(currentEventStartDateInCycle);
}

// True while an ended event still waits for its claim. A player who has never claimed and is not
// enrolled has nothing to wait for.
bool Manager::HasEventJustEnded() {
  if (lastClaimedRewardsDate <= EVENT_CYCLE_START_DATE() && !IsEnrolledInCurrentEvent())
    return false;
  if (IsEventCurrentlyActive()) return false;
  // The claim is recorded as the start date of the event it belongs to, not as the time of
  // claiming; only an exact match with the current start ends the waiting state.
  return lastClaimedRewardsDate != currentEventStartDateInCycle;
}

// An event still running or still waiting for its claim holds the next one back, even when
// refreshDate has passed.
bool Manager::IsNextEventReady() {
  if (IsEventCurrentlyActive() || HasEventJustEnded()) return false;
  return latestDateTimeEver >= refreshDate;
}

std::string Manager::GetTimeLeftString() {
  // Measured from latestDateTimeEver, so the countdown advances only when UpdateLatestDateTimeEver
  // has run.
  const rt::TimeSpan left = GetEventEndDateInCycle(latestDateTimeEver) - latestDateTimeEver;
  return g_timer_formatter ? g_timer_formatter(left) : std::string();
}

// --- Collection progress ---

int32_t Manager::GetCurrentCollectionEventTierIndex() {
  return collectionEventDefinition ? collectionEventDefinition->GetTierIndexForNumObjectsCollected(
                                         totalObjectsCollectedForCurrentEvent)
                                   : -1;
}

// The same lookup as for the collected total, but on the total last shown to the player; the gap
// between the two indices is what GetUnclaimedButCompletedCollectionEventTiers pays.
int32_t Manager::GetLatestCollectionTierSeenTierIndex() {
  return collectionEventDefinition ? collectionEventDefinition->GetTierIndexForNumObjectsCollected(
                                         highestNumberOfObjectsSeenForCurrentEvent)
                                   : -1;
}

int32_t Manager::GetNumberOfObjectsCollectedForCurrentCollectionEventTier() {
  return collectionEventDefinition
             ? collectionEventDefinition->GetProgressInCurrentTierForTotalObjectsCollected(
                   totalObjectsCollectedForCurrentEvent)
             : 0;
}

int32_t Manager::GetNumberOfObjectsToCollectForCurrentCollectionEventTier() {
  const TierPtr tier = GetCurrentCollectionEventTierInProgress();
  return tier ? tier->objectToCollectGoal() : 0;
}

TierPtr Manager::GetCurrentCollectionEventTierInProgress() {
  return collectionEventDefinition ? collectionEventDefinition->GetTierForNumObjectsCollected(
                                         totalObjectsCollectedForCurrentEvent)
                                   : nullptr;
}

int32_t Manager::GetNumberOfCollectionEventTiersForCurrentEvent() {
  return collectionEventDefinition ? collectionEventDefinition->GetNumberOfEventTiers() : 0;
}

int32_t Manager::GetNumberOfObjectsNeededToCompleteCurrentCollectionEvent() {
  return collectionEventDefinition ? collectionEventDefinition->GetNumObjectsNeededToCompleteEvent()
                                   : 0;
}

TierList Manager::GetCollectionEventTiersForObjectsCollected(int32_t argInitial, int32_t argFinal) {
  return collectionEventDefinition
             ? collectionEventDefinition->GetTiersForObjectsCollected(argInitial, argFinal, true)
             : TierList{};
}

// Reached at exactly the needed total. A definition that needs 0 objects counts as completed from
// the start.
bool Manager::HasCompletedCurrentCollectionEvent() {
  return collectionEventDefinition &&
         totalObjectsCollectedForCurrentEvent >=
             GetNumberOfObjectsNeededToCompleteCurrentCollectionEvent();
}

// Also discards rewards not yet handed out, so take them with
// SyncAndClearUnclaimedCollectionEventRewards before calling this.
void Manager::ResetCollectionEventData() {
  totalObjectsCollectedForCurrentEvent = 0;
  highestNumberOfObjectsSeenForCurrentEvent = 0;
  numMilestoneRewardsClaimed = 0;
  unclaimedCollectionEventRewardsForCurrentEvent = {};
}

// Lists the tiers finished since the last shown total. The tier in progress at that total is
// included, the one in progress now is not: shown index 0 and current index 2 give tiers 0 and 1.
// With three tiers, a completed event and a shown total inside tier 2, the range is 2 to 3 and
// gives just the last tier.
TierList Manager::GetUnclaimedButCompletedCollectionEventTiers() {
  TierList tiers;
  if (!collectionEventDefinition || collectionEventDefinition->GetNumberOfEventTiers() == 0)
    return tiers;
  const int32_t count = collectionEventDefinition->GetNumberOfEventTiers();
  int32_t from = GetLatestCollectionTierSeenTierIndex();
  int32_t to = GetCurrentCollectionEventTierIndex();
  if (HasCompletedCurrentCollectionEvent()) {
    // Ending at the tier count includes the last tier, whatever index the lookup gives for a total
    // at or past the final goal.
    to = count;
    // Only a shown total that itself completed the event has nothing left to pay; one inside
    // the last tier still owes that tier.
    if (highestNumberOfObjectsSeenForCurrentEvent >=
        GetNumberOfObjectsNeededToCompleteCurrentCollectionEvent()) {
      from = count;
    }
  }
  // The index can be -1, so the start is clamped to the first tier.
  for (int32_t i = std::max(from, 0); i < to; ++i)
    tiers.push_back(collectionEventDefinition->GetTierForTierIndex(i));
  return tiers;
}

void Manager::AddUnclaimedRewardsFromCollectionEventTier(const TierPtr& argTier) {
  if (!argTier) return;
  for (const RewardItem& reward : argTier->tierRewards())
    unclaimedCollectionEventRewardsForCurrentEvent.push_back(reward);
}

// Adds the newly finished tiers to the rewards already owed, then hands all of them over as clones
// before the list is emptied. The shown total is not moved here, so the caller has to raise it, or
// the next call collects the same tiers again.
std::vector<RewardItem> Manager::SyncAndClearUnclaimedCollectionEventRewards() {
  for (const TierPtr& tier : GetUnclaimedButCompletedCollectionEventTiers())
    AddUnclaimedRewardsFromCollectionEventTier(tier);
  std::vector<RewardItem> clones = CloneUnclaimedCollectionEventRewards();
  unclaimedCollectionEventRewardsForCurrentEvent = {};
  return clones;
}

std::vector<RewardItem> Manager::CloneUnclaimedCollectionEventRewards() const {
  std::vector<RewardItem> clones;
  for (const RewardItem& reward : unclaimedCollectionEventRewardsForCurrentEvent)
    clones.push_back(reward.Clone());
  return clones;
}

// --- Ranks and opponents ---

RankTierPtr Manager::GetLeaderboardEventRankRewardTierForRank(int32_t argRank) {
  return leaderboardEventRewardDefinition
             ? leaderboardEventRewardDefinition->GetRankRewardTierFromRank(argRank)
             : nullptr;
}

// A tier may exist for the rank and yet hold no rewards; that also answers false.
bool Manager::DoesLeaderboardRankHaveRewards(int32_t argRank) {
  const RankTierPtr tier = GetLeaderboardEventRankRewardTierForRank(argRank);
  return tier != nullptr && !tier->rewards().empty();
}

void Manager::LoadGhostOpponentManager() {
  // Made on first need and then kept, so later calls get the same object with its loaded state.
  if (!ghostOpponentManager_)
    ghostOpponentManager_ =
        std::make_unique<Manager_ZVM_Leaderboard_Ghost_Opponent>(ghostOpponentDefinitions);
}

Manager_ZVM_Leaderboard_Ghost_Opponent* Manager::GetGhostOpponentManager() {
  LoadGhostOpponentManager();
  return ghostOpponentManager_.get();
}

// --- Storage ---

void Manager::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  // The ghosts' keys go under the event's prefix, beside its own.
  if (ghostOpponentManager_) argWriter->SaveMyDataWithPrefix(ghostOpponentManager_.get(), kPrefix);
  if (collectionEventDefinition) {
    const TierList& tiers = collectionEventDefinition->tiers();
    argWriter->SetInt(kTiersCount, static_cast<int32_t>(tiers.size()));
    for (size_t i = 0; i < tiers.size(); ++i) {
      // A null tier writes nothing but keeps its index, so the tiers after it stay under the right
      // keys.
      if (tiers[i]) argWriter->SaveMyDataWithPrefix(tiers[i].get(), kTier + std::to_string(i));
    }
  }
  if (leaderboardEventRewardDefinition) {
    const RankTierList& tiers = leaderboardEventRewardDefinition->tiers();
    argWriter->SetInt(kRankRewardsCount, static_cast<int32_t>(tiers.size()));
    for (size_t i = 0; i < tiers.size(); ++i) {
      if (tiers[i])
        argWriter->SaveMyDataWithPrefix(tiers[i].get(), kRankReward + std::to_string(i));
    }
  }
  argWriter->SetDateTime(kLastClaimed, lastClaimedRewardsDate);
  argWriter->SetDateTime(kCurrentStart, currentEventStartDateInCycle);
  argWriter->SetDateTime(kRefreshDate, refreshDate);
  argWriter->SetDateTime(kLatest, latestDateTimeEver);
  argWriter->SetInt(kSeen, highestNumberOfObjectsSeenForCurrentEvent);
  argWriter->SetInt(kClaimed, numMilestoneRewardsClaimed);
  argWriter->SetInt(kCollected, totalObjectsCollectedForCurrentEvent);
  argWriter->SetBool(kSeenScreen, hasSeenEventScreenForCurrentEvent);
  for (size_t i = 0; i < unclaimedCollectionEventRewardsForCurrentEvent.size(); ++i) {
    argWriter->SaveMyDataWithPrefix(&unclaimedCollectionEventRewardsForCurrentEvent[i],
                                    kUnclaimed + std::to_string(i));
  }
  // The count limits what loading reads, so entries left in storage by a longer earlier list are
  // ignored.
  argWriter->SetInt(kUnclaimedCount,
                    static_cast<int32_t>(unclaimedCollectionEventRewardsForCurrentEvent.size()));
}

void Manager::LoadMyData(KVX::KVXIStorageReader* argReader) {
  // Unlike saving, which skips ghosts that were never made, loading needs the object to exist to
  // read into.
  LoadGhostOpponentManager();
  argReader->LoadMyDataWithPrefix(ghostOpponentManager_.get(), kPrefix);

  if (collectionEventDefinition) {
    const int32_t count = argReader->GetInt(kTiersCount, 0);
    // No stored tiers, as on a first start, means the definition's own defaults apply instead of
    // an empty event.
    if (count < 1) {
      collectionEventDefinition->SetTiersToDefault();
    } else {
      auto tiers = std::make_shared<TierList>();
      for (int32_t i = 0; i < count; ++i) {
        auto tier = std::make_shared<Definition_ZVM_Collection_Event_Tier>();
        argReader->LoadMyDataWithPrefix(tier.get(), kTier + std::to_string(i));
        tiers->push_back(std::move(tier));
      }
      collectionEventDefinition->SetTiers(std::move(tiers));
    }
  }
  if (leaderboardEventRewardDefinition) {
    const int32_t count = argReader->GetInt(kRankRewardsCount, 0);
    if (count < 1) {
      leaderboardEventRewardDefinition->SetTiersToDefault();
    } else {
      auto tiers = std::make_shared<RankTierList>();
      for (int32_t i = 0; i < count; ++i) {
        auto tier = std::make_shared<Definition_ZVM_Leaderboard_Event_Rank_Reward_Tier>();
        argReader->LoadMyDataWithPrefix(tier.get(), kRankReward + std::to_string(i));
        tiers->push_back(std::move(tier));
      }
      leaderboardEventRewardDefinition->SetTiers(std::move(tiers));
    }
  }
  lastClaimedRewardsDate = argReader->GetDateTime(kLastClaimed, rt::DateTime::MinValue());
  currentEventStartDateInCycle = argReader->GetDateTime(kCurrentStart, rt::DateTime::MinValue());
  // Two seconds above the default of latestDateTimeEver, so with an empty store
  // RefreshEventIfNeeded stays idle until the clock has been read once; after that the current
  // time is far past this date and the first refresh runs.
  refreshDate = argReader->GetDateTime(kRefreshDate, rt::DateTime::MinValue().AddSeconds(2));
  latestDateTimeEver = argReader->GetDateTime(kLatest, rt::DateTime::MinValue());
  highestNumberOfObjectsSeenForCurrentEvent = argReader->GetInt(kSeen, 0);
  numMilestoneRewardsClaimed = argReader->GetInt(kClaimed, 0);
  totalObjectsCollectedForCurrentEvent = argReader->GetInt(kCollected, 0);
  hasSeenEventScreenForCurrentEvent = argReader->GetBool(kSeenScreen, false);
  unclaimedCollectionEventRewardsCountForCurrentEvent = argReader->GetInt(kUnclaimedCount, 0);
  // Without the clear, loading again would append the stored rewards to those already held.
  unclaimedCollectionEventRewardsForCurrentEvent.clear();
  for (int32_t i = 0; i < unclaimedCollectionEventRewardsCountForCurrentEvent; ++i) {
    RewardItem reward;
    argReader->LoadMyDataWithPrefix(&reward, kUnclaimed + std::to_string(i));
    // Rewards that do not load as valid are dropped, so the list can end up shorter than the
    // stored count.
    if (reward.IsValid()) unclaimedCollectionEventRewardsForCurrentEvent.push_back(reward);
  }
}

}  // namespace ZVM::LeaderboardCollectionStreakEvent
