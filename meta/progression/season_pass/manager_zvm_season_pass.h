// The one owner of the season pass: the current season's progress, the archive of ended
// seasons, the key arithmetic that unlocks tiers and bonus-bank steps, reward claims, the
// paid track's activation and its carry-over into the next season, the end of a season by the
// local clock and the start of the next, and what the screen last showed.
//
// The manager is abstract: the game supplies the season active now.
//
//   class GamePass : public Manager_ZVM_Season_Pass {
//     std::unique_ptr<Data_ZVM_Season_Pass> CreateNewDataForActivePass() override { ... }
//   };
//   pass->AddKeys(3);                                   // unlocks what the keys cover
//   pass->ClaimReward(1, ZVMSeasonPassRewardType::Free); // the items go to the inventory
//
// A season ends at the first end check (every frame) at or after its endDate by the device's
// local clock; a clock set back afterwards does not reopen it. Claims of the previous season
// are paid once: its bank is emptied and the app state saved when they are paid. Hooks (the
// game's overrides, the host port) may destroy the manager: it stops where it is.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/life_token.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "meta/progression/season_pass/data_zvm_season_pass.h"

namespace ZVM::Progression::SeasonPass {

class Manager_ZVM_Season_Pass : public KVX::KVXSingletonManagerBehaviour<Manager_ZVM_Season_Pass> {
 public:
  static constexpr std::string_view KEY_CURRENT = "currSeasonPassData_";
  static constexpr std::string_view KEY_LAST_VIEWED_TIER = "lastViewedTierIndex";
  static constexpr std::string_view KEY_LAST_VIEWED_BANK_TIER = "lastViewedBonusBankTierIndex";
  static constexpr std::string_view KEY_LAST_VIEWED_KEYS = "lastViewedKeyIndex";
  static constexpr std::string_view KEY_LAST_VIEWED_BANK_AMOUNT = "lastViewedBonusBankAmount";
  static constexpr std::string_view KEY_PENDING_ROLLOVER = "pendingRollover";
  static constexpr std::string_view KEY_SEEN_UNLOCK = "hasSeenPassUnlockAnimation";
  static constexpr std::string_view KEY_AUTO_UNLOCK = "autoUnlockPaidRewardsForNextPass";
  // "seasonPassArchive{0}_" with the entry's number.
  static std::string ArchiveKeyPrefix(int32_t index);
  static constexpr int32_t MAX_ARCHIVE_ENTRIES_READ = 1000;
  static constexpr int32_t MAX_PROMOTIONS_PER_CHECK = 500;

  // Game hooks.
  virtual bool IsFeatureAvailable() { return true; }
  virtual std::unique_ptr<Data_ZVM_Season_Pass> CreateNewDataForActivePass() = 0;
  virtual void ReportRewardClaimedAnalytics(const std::vector<Data_ZVM_Reward_Item>& claimedRewards,
                                            bool premiumSource, int32_t tierIndex) {
    (void)claimedRewards;
    (void)premiumSource;
    (void)tierIndex;
  }
  virtual void OnCurrPassStarted(Data_ZVM_Season_Pass& season);
  virtual void EndCurrentPassAndAttemptToStartNewOne();
  // Receives the ended season: archives it, then takes back the frames its paid track lent.
  virtual void OnPassEnded(std::unique_ptr<Data_ZVM_Season_Pass> season);
  virtual void AddPassDataToArchive(std::unique_ptr<Data_ZVM_Season_Pass> passData);
  virtual bool ShouldShowRolloverSequence() const { return pendingRollover; }
  virtual std::vector<Data_ZVM_Reward_Item> GetRewardItemsForTier(
      int32_t tierIndex, ZVMSeasonPassRewardType rewardType) const;
  virtual void AddKeys(int32_t numKeys);
  virtual void SetKeys(int32_t numKeys);
  virtual void OnSeasonPassActivated(Data_ZVM_Season_Pass& season);
  virtual bool ShouldAutoUnlockPaidRewardsForNextPass() const;
  virtual int32_t GetChestIDForTier(int32_t tierIndex, ZVMSeasonPassRewardType rewardType) const;

  // Progress and claims.
  bool ClaimReward(int32_t tierIndex, ZVMSeasonPassRewardType rewardType);
  std::vector<Data_ZVM_Reward_Item> ClaimAndGetRewardsForPreviousPass();
  void UnlockPaidRewardsInCurrentPass(std::optional<std::string> transactionID);
  void OnSeasonPassScreenOpened();
  void OnPremiumUnlockAnimationPlayed() { hasSeenPassUnlockAnimation = true; }
  void ClearRolloverSequence() { pendingRollover = false; }
  void AttemptToStartNewPass();
  void AttemptToEndCurrPass();

  // Settings and state.
  Definition_ZVM_Season_Pass& passDefinition() { return _passDefinition; }
  const Definition_ZVM_Season_Pass& GetSeasonPassDefinition() const { return _passDefinition; }
  Data_ZVM_Season_Pass* GetCurrentPassData() const { return currSeasonPassData.get(); }
  Data_ZVM_Season_Pass* GetMostRecentArchivedPassData() const {
    return seasonPassArchive.empty() ? nullptr : seasonPassArchive.back().get();
  }

  // Queries (empty answers without a current season unless said otherwise).
  bool IsSeasonPassInProgress() const { return currSeasonPassData != nullptr; }
  bool IsCurrentPassActivated() const;
  bool WillNextPassAutoActivate() const { return autoUnlockPaidRewardsForNextPass; }
  TierPtr GetCurrentPassTierData(int32_t tierIndex) const;
  int32_t GetNumTiersInDefinition() const { return _passDefinition.GetTierCount(); }
  int32_t GetHighestTierIndexInCurrentPass() const;
  int32_t GetHighestUnlockedTierIndex() const;
  int32_t GetTierIndexInCurrentPass() const;
  bool HasCurrentPassUnlockedHighestTier() const;
  bool IsPassComplete() const;
  int32_t GetCostForTierIndex(int32_t tierIndex) const;
  int32_t GetCostForCurrentTier() const;
  int32_t GetCostForNextTier() const;
  int32_t GetBonusBankKeysPerTier() const;
  int32_t GetBonusBankNumTiers() const;
  int32_t GetBonusBankRewardAmountPerTier() const;
  int32_t GetBonusBankMaxAmount() const {
    return GetBonusBankNumTiers() * GetBonusBankRewardAmountPerTier();
  }
  int32_t GetMaximumKeyCountForCurrentPass() const;
  float GetCurrentTierProgress() const;
  int32_t GetNumberOfUnlockedRewardsUpToTierIndex(int32_t argTierIndex) const;
  int32_t GetNumberOfUnlockedRewards() const;
  int32_t GetNumberOfUnlockedAndUnclaimedRewardsUpToTierIndex(int32_t argTierIndex) const;
  int32_t GetNumberOfUnlockedAndUnclaimedRewards() const;
  int32_t GetNumUnclaimedTiers() const;
  bool AreFreeRewardsUnclaimedForTierIndex(int32_t argTierIndex) const;
  bool ArePaidRewardsUnclaimedForTierIndex(int32_t argTierIndex) const;
  int32_t GetMaxTierWithClaimedRewards() const;
  // "{0}d{1}h" with a day or more left, else "HH:mm:ss"; empty without a season.
  std::string GetTimeRemainingString() const;
  void CalculatePreviousTierStateBeforeKeysAwarded(int32_t argNumKeys, int32_t& prevTierIndex,
                                                   int32_t& prevTierProgress,
                                                   int32_t& prevTierCost) const;

  // Life cycle.
  void DoUpdate(KVX::KVXTimeVals argTimeVals) override;
  void DoFirstUpdate() override;
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;

  int32_t lastViewedTierIndex = 0;
  int32_t lastViewedBonusBankTierIndex = 0;
  int32_t lastViewedKeyAmount = 0;
  int32_t lastViewedBonusBankAmount = 0;
  bool pendingRollover = false;
  bool hasSeenPassUnlockAnimation = false;
  std::unique_ptr<Data_ZVM_Season_Pass> currSeasonPassData;
  int32_t autoActivationTimeWindowHours = -1;
  int32_t autoActivationMaxTiersCompleted = -1;
  std::string seasonPassProductShortID;
  bool autoUnlockPaidRewardsForNextPass = false;
  std::vector<std::unique_ptr<Data_ZVM_Season_Pass>> seasonPassArchive;

 protected:
  void UpdateCurrentSeasonPassDefinitionData();
  void CheckForNewTier();
  // The tier's rewards from the season's table, or the asset's when the season has none.
  std::vector<Data_ZVM_Reward_Item> RewardsFromTable(int32_t tierIndex,
                                                     ZVMSeasonPassRewardType rewardType) const;

  Definition_ZVM_Season_Pass _passDefinition;
  rt::LifeToken life_;
};

}  // namespace ZVM::Progression::SeasonPass
