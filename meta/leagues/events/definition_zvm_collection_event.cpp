/*
 * Stores the goal and rewards of each tier, and turns a running count of collected objects into
 * tiers. Goals are per tier, so a tier's threshold is the sum of the goals up to and including it,
 * recomputed on every call. The index lookup finds the tier in progress, and the progress and
 * completed-tier queries build on it and on those sums. All lookups read the active tier list,
 * which is either the default list or a replacement.
 */
#include "meta/leagues/events/definition_zvm_collection_event.h"

#include <string>
#include <utility>

#include "framework/core/storage/kvx_storage_interfaces.h"

namespace ZVM::CollectionEvents {

namespace {
// Saving and loading both build their keys here, so changing the format would leave stored rewards
// unread.
std::string RewardPrefix(int32_t index) {
  return "Reward" + std::to_string(index);
}
}  // namespace

void Definition_ZVM_Collection_Event_Tier::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  argWriter->SetInt(KEY_GOAL, defaultObjectToCollectGoal);
  argWriter->SetInt(KEY_REWARDS_COUNT, static_cast<int32_t>(defaultTierRewards.size()));
  for (size_t i = 0; i < defaultTierRewards.size(); ++i) {
    argWriter->SaveMyDataWithPrefix(&defaultTierRewards[i], RewardPrefix(static_cast<int32_t>(i)));
  }
}

void Definition_ZVM_Collection_Event_Tier::LoadMyData(KVX::KVXIStorageReader* argReader) {
  defaultObjectToCollectGoal = argReader->GetInt(KEY_GOAL, 0);
  const int32_t count = argReader->GetInt(KEY_REWARDS_COUNT, 0);
  // Loading replaces the rewards already held; a missing count reads as 0 and leaves the list
  // empty.
  defaultTierRewards.clear();
  for (int32_t i = 0; i < count; ++i) {
    RewardItem reward;
    argReader->LoadMyDataWithPrefix(&reward, RewardPrefix(i));
    defaultTierRewards.push_back(reward);
  }
}

void Definition_ZVM_Collection_Event::SetDefaultTiers(TierList argTiers) {
  // Compared by pointer, not content, and before the default is replaced: an active list set
  // separately stays in force.
  const bool usingDefault = eventTiers == _defaultEventTiers;
  _defaultEventTiers = std::make_shared<TierList>(std::move(argTiers));
  if (usingDefault) eventTiers = _defaultEventTiers;
}

void Definition_ZVM_Collection_Event::SetTiers(std::shared_ptr<TierList> argTiers) {
  // Null becomes an empty list because the lookups dereference eventTiers unchecked.
  eventTiers = argTiers ? std::move(argTiers) : std::make_shared<TierList>();
}

TierPtr Definition_ZVM_Collection_Event::GetTierForTierIndex(int32_t argIndex) const {
  if (argIndex < 0 || argIndex >= GetNumberOfEventTiers()) return nullptr;
  return (*eventTiers)[static_cast<size_t>(argIndex)];
}

int32_t Definition_ZVM_Collection_Event::GetNumberOfObjectsToCollectForTierIndex(
    int32_t argIndex) const {
  int32_t total = 0;
  // With goals 10, 20, 30, index 1 gives 30; index -1 gives 0, and an index past the end gives the
  // full 60.
  for (int32_t i = 0; i <= argIndex && i < GetNumberOfEventTiers(); ++i) {
    const TierPtr& tier = (*eventTiers)[static_cast<size_t>(i)];
    if (tier) total += tier->objectToCollectGoal();
  }
  return total;
}

int32_t Definition_ZVM_Collection_Event::CalculateTotalObjectsToCollectToCompleteTier(
    const TierPtr& argTier) const {
  for (int32_t i = 0; i < GetNumberOfEventTiers(); ++i) {
    // Matches the same tier object; an equal copy is not found and yields 0.
    if ((*eventTiers)[static_cast<size_t>(i)] == argTier)
      return GetNumberOfObjectsToCollectForTierIndex(i);
  }
  return 0;
}

int32_t Definition_ZVM_Collection_Event::GetNumObjectsNeededToCompleteEvent() const {
  return GetNumberOfObjectsToCollectForTierIndex(GetNumberOfEventTiers() - 1);
}

int32_t Definition_ZVM_Collection_Event::GetTierIndexForNumObjectsCollected(
    int32_t argTotal) const {
  int32_t running = 0;
  for (int32_t i = 0; i < GetNumberOfEventTiers(); ++i) {
    const TierPtr& tier = (*eventTiers)[static_cast<size_t>(i)];
    if (tier) running += tier->objectToCollectGoal();
    // Strictly greater, so reaching a goal exactly moves on: with goals 10, 20, 30, a total of 10
    // gives index 1. From 60 up the last index is returned, and -1 when there are no tiers.
    if (running > argTotal) return i;
  }
  return GetNumberOfEventTiers() - 1;
}

TierPtr Definition_ZVM_Collection_Event::GetTierForNumObjectsCollected(int32_t argTotal) const {
  return GetTierForTierIndex(GetTierIndexForNumObjectsCollected(argTotal));
}

int32_t Definition_ZVM_Collection_Event::GetProgressInCurrentTierForTotalObjectsCollected(
    int32_t argTotal) const {
  const int32_t index = GetTierIndexForNumObjectsCollected(argTotal);
  // With goals 10, 20, 30, a total of 15 is 5 into tier 1.
  return argTotal - (index > 0 ? GetNumberOfObjectsToCollectForTierIndex(index - 1) : 0);
}

TierList Definition_ZVM_Collection_Event::GetTiersForObjectsCollected(
    int32_t argInitialTotal, int32_t argFinalTotal, bool argIsOneTimeCompletionEvent) const {
  TierList completed;
  const int32_t count = GetNumberOfEventTiers();
  int32_t index = GetTierIndexForNumObjectsCollected(argInitialTotal);
  if (index < 0) return completed;
  const int32_t fullTotal = GetNumObjectsNeededToCompleteEvent();
  int32_t finalTotal = argFinalTotal;
  while (true) {
    while (index < count && finalTotal >= GetNumberOfObjectsToCollectForTierIndex(index)) {
      completed.push_back((*eventTiers)[static_cast<size_t>(index)]);
      ++index;
    }
    // A row whose goals add up to nothing would go round for ever: once is enough.
    if (index < count || argIsOneTimeCompletionEvent || fullTotal <= 0) break;
    // A repeatable event starts another round with what is left: with goals 10, 20, 30, going from
    // 5 to 75 completes all three tiers, then 15 remains and completes the first again.
    finalTotal -= fullTotal;
    index = 0;
  }
  return completed;
}

}  // namespace ZVM::CollectionEvents
