// A collection event's row of tiers: each tier asks for a number of further objects and pays a
// list of reward items when completed. The definition answers the counting questions: the
// tier a running total falls in, the progress inside it, the totals that complete a tier or
// the whole row, and the tiers a jump from one total to another completes (once, or round
// again for a repeating event). The editor's tiers can be swapped for tiers loaded from a
// save; each tier saves and loads itself under its owner's prefix ("ObjectToCollectGoal",
// "RewardsCount", "Reward{0}").
//
//   definition.GetTiersForObjectsCollected(4, 15, true);   // tiers 0 and 1 with goals 5, 10
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/kvx_interfaces.h"
#include "meta/progression/inventory/data_zvm_reward_item.h"

namespace ZVM::CollectionEvents {

using RewardItem = ZVM::Progression::Inventory::Data_ZVM_Reward_Item;

class Definition_ZVM_Collection_Event_Tier : public KVX::KVXISaveable {
 public:
  static constexpr const char* KEY_GOAL = "ObjectToCollectGoal";
  static constexpr const char* KEY_REWARDS_COUNT = "RewardsCount";
  static constexpr const char* KEY_REWARD_FORMAT = "Reward{0}";

  Definition_ZVM_Collection_Event_Tier() = default;
  Definition_ZVM_Collection_Event_Tier(int32_t argGoal, std::vector<RewardItem> argRewards)
      : defaultObjectToCollectGoal(argGoal), defaultTierRewards(std::move(argRewards)) {}

  int32_t objectToCollectGoal() const { return defaultObjectToCollectGoal; }
  const std::vector<RewardItem>& tierRewards() const { return defaultTierRewards; }
  // A goal of at least 1 and at least one reward.
  bool isValid() const { return defaultObjectToCollectGoal >= 1 && !defaultTierRewards.empty(); }

  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  // Replaces the goal and the rewards with the stored ones.
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;

  // Objects needed to pass this tier, counted from the end of the previous one.
  int32_t defaultObjectToCollectGoal = 0;
  std::vector<RewardItem> defaultTierRewards;
};

using TierPtr = std::shared_ptr<Definition_ZVM_Collection_Event_Tier>;
using TierList = std::vector<TierPtr>;

class Definition_ZVM_Collection_Event {
 public:
  Definition_ZVM_Collection_Event()
      : _defaultEventTiers(std::make_shared<TierList>()), eventTiers(_defaultEventTiers) {}

  // The editor's tiers; in use until SetTiers.
  const std::shared_ptr<TierList>& defaultEventTiers() const { return _defaultEventTiers; }
  void SetDefaultTiers(TierList argTiers);
  // Uses the given list itself.
  void SetTiers(std::shared_ptr<TierList> argTiers);
  void SetTiersToDefault() { eventTiers = _defaultEventTiers; }
  const TierList& tiers() const { return *eventTiers; }

  int32_t GetNumberOfEventTiers() const { return static_cast<int32_t>(eventTiers->size()); }
  // None outside the list.
  TierPtr GetTierForTierIndex(int32_t argIndex) const;
  // The running total that completes the tier (goals of tiers 0 to argIndex; the index is
  // clamped to the list).
  int32_t GetNumberOfObjectsToCollectForTierIndex(int32_t argIndex) const;
  // The same for a tier by reference (its first position); 0 for a tier not in the list.
  int32_t CalculateTotalObjectsToCollectToCompleteTier(const TierPtr& argTier) const;
  int32_t GetNumObjectsNeededToCompleteEvent() const;
  // The first tier whose running total passes argTotal; the last at or past the end; -1
  // without tiers.
  int32_t GetTierIndexForNumObjectsCollected(int32_t argTotal) const;
  TierPtr GetTierForNumObjectsCollected(int32_t argTotal) const;
  // argTotal less the running total before the current tier; past the end it is measured in
  // the last tier and may exceed its goal.
  int32_t GetProgressInCurrentTierForTotalObjectsCollected(int32_t argTotal) const;
  // The tiers completed going from argInitialTotal to argFinalTotal, in order; a repeating
  // event goes round the row again with what is left.
  TierList GetTiersForObjectsCollected(int32_t argInitialTotal, int32_t argFinalTotal,
                                       bool argIsOneTimeCompletionEvent) const;

 private:
  std::shared_ptr<TierList> _defaultEventTiers;
  std::shared_ptr<TierList> eventTiers;
};

}  // namespace ZVM::CollectionEvents
