// The records of the season pass: the two reward tracks, a tier (its key cost and the rewards
// of both tracks), a season's tier table, the settings asset that carries the one table every
// season uses, and the progress of one season with its claim and promotion rules and its save
// form (one JSON text under "serializedData").
//
//   Data_ZVM_Season_Pass season(start, end);
//   season.AddKeys(6);
//   while (season.PromoteToNextTier(cost, highestTierIndex)) ...
//   season.ClaimReward(1, ZVMSeasonPassRewardType::Free);
//
// Dates are local date-times written as text without a zone, so a season ends by the
// device's local clock. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/date_time.h"
#include "framework/core/kvx_interfaces.h"
#include "meta/progression/inventory/data_zvm_reward_item.h"

namespace ZVM::Progression::SeasonPass {

using ZVM::Progression::Inventory::Data_ZVM_Reward_Item;

enum class ZVMSeasonPassRewardType : int32_t { Free = 0, Paid = 1 };
// "Free" or "Paid"; the number for any other value.
std::string ToString(ZVMSeasonPassRewardType type);

class Data_ZVM_Season_Pass_Tier {
 public:
  int32_t cost() const { return _cost; }
  const std::vector<Data_ZVM_Reward_Item>& freeRewardItems() const { return _freeRewardItems; }
  const std::vector<Data_ZVM_Reward_Item>& paidRewardItems() const { return _paidRewardItems; }
  const std::vector<Data_ZVM_Reward_Item>& RewardItems(ZVMSeasonPassRewardType type) const {
    return type == ZVMSeasonPassRewardType::Paid ? _paidRewardItems : _freeRewardItems;
  }
  void SetCost(int32_t argCost) { _cost = argCost; }

  int32_t _cost = 0;
  std::vector<Data_ZVM_Reward_Item> _freeRewardItems;
  std::vector<Data_ZVM_Reward_Item> _paidRewardItems;
};

using TierPtr = std::shared_ptr<Data_ZVM_Season_Pass_Tier>;

class Data_ZVM_Season_Pass_Definition {
 public:
  // Tiers in order; an entry may be none (a table filled past the asset's end).
  std::vector<TierPtr> tierList;
  int32_t bonusBankKeysPerTier = 0;
  int32_t bonusBankNumTiers = 0;
  int32_t bonusBankRewardAmountPerTier = 0;
  // Shared with the asset once filled from it.
  std::shared_ptr<std::vector<int32_t>> unlockRewardTimedProfileFrameIds =
      std::make_shared<std::vector<int32_t>>();

  const std::vector<int32_t>& frameIds() const;
  // The JSON text of the table; throws rt::Exception when a member cannot be written.
  std::string ToJson() const;
  // Replaces this table from a JSON text; throws rt::Exception on any malformed part.
  void FromJson(std::string_view text);
};

// The settings asset holding the table every season uses.
class Definition_ZVM_Season_Pass {
 public:
  Data_ZVM_Season_Pass_Definition& allTiersData() { return _allTiersData; }
  const Data_ZVM_Season_Pass_Definition& allTiersData() const { return _allTiersData; }

  // None with the error "Attempting to get tier data with invalid index: {0}" out of range.
  TierPtr GetTierData(int32_t tierIndex) const;
  int32_t GetTierCount() const { return static_cast<int32_t>(_allTiersData.tierList.size()); }
  int32_t GetBonusBankNumTiers() const { return _allTiersData.bonusBankNumTiers; }
  int32_t GetBonusBankRewardAmountPerTier() const {
    return _allTiersData.bonusBankRewardAmountPerTier;
  }
  int32_t GetBonusBankKeysPerTier() const { return _allTiersData.bonusBankKeysPerTier; }
  const std::vector<int32_t>& GetUnlockRewardTimedProfileFrameIds() const {
    return _allTiersData.frameIds();
  }
  // Empties the target's tiers, appends the asset's tier records 0..highestTierInCurrentPass
  // (the same records; none after its error for an index out of range), copies the bonus-bank
  // numbers and shares the frame ids.
  void PopulateDefinitionData(Data_ZVM_Season_Pass_Definition& definitionData,
                              int32_t highestTierInCurrentPass) const;

  Data_ZVM_Season_Pass_Definition _allTiersData;
};

class Data_ZVM_Season_Pass : public KVX::KVXISaveable {
 public:
  static constexpr std::string_view KEY_SERIALIZED_DATA = "serializedData";
  static constexpr std::string_view LOG_TAG = "Data_ZVM_Season_Pass";

  Data_ZVM_Season_Pass() = default;
  Data_ZVM_Season_Pass(rt::DateTime argStartDate, rt::DateTime argEndDate)
      : startDate(argStartDate), endDate(argEndDate) {}

  void AddKeys(int32_t numKeys);
  // Only raises: a value at or below the total changes nothing.
  void SetKeys(int32_t numKeys);
  bool HasClaimedReward(int32_t tierIndex, ZVMSeasonPassRewardType rewardType) const;
  bool ClaimReward(int32_t tierIndex, ZVMSeasonPassRewardType rewardType);
  bool PromoteToNextTier(int32_t nextTierCost, int32_t highestTierIndex);
  void CheckIfReachedBonusBank(int32_t highestTierIndex);
  void UnlockPaidRewards(std::optional<std::string> transactionID);
  void AddToBonusBankAmount(int32_t amount);
  int32_t GetLowestUnclaimedTierIndex() const;
  // True when a free claim lies above the index; otherwise whether the paid track is active.
  bool HasClaimedAnyRewardsPastTier(int32_t tierIndex) const;
  bool IsValid() const { return startDate.Ticks() != 0; }

  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;
  virtual std::string ToString() const;

  // The JSON object text of the record (what "serializedData" holds); throws on failure.
  std::string ToJson() const;
  // Fills the record from the text; false (record untouched) for a text that isn't a JSON
  // object. Parse failures are logged.
  bool FromJson(std::string_view text);

  // "0 3 7 " for {0, 3, 7}; pieces that aren't whole numbers read as 0.
  static std::string SerializeTierSet(const std::set<int32_t>& tiers);
  static std::set<int32_t> DeserializeTierSet(std::string_view text);
  // The local date and time as text ("yyyy-MM-ddTHH:mm:ss"), and back.
  static std::string DateToText(rt::DateTime value);
  static std::optional<rt::DateTime> TextToDate(std::string_view text);

  bool paidRewardsUnlocked = false;
  std::optional<std::string> activationTransactionID;
  rt::DateTime startDate;
  rt::DateTime endDate;
  int32_t highestTierIndexUnlocked = 0;
  int32_t numKeysEarnedTotal = 0;
  int32_t numKeysEarnedToNextTier = 0;
  std::set<int32_t> freeRewardTiersClaimed;
  std::set<int32_t> paidRewardTiersClaimed;
  bool hasReachedBonusBank = false;
  int32_t highestBonusBankTierIndexUnlocked = 0;
  int32_t bonusBankAmount = 0;
  Data_ZVM_Season_Pass_Definition definitionData;

 private:
  std::string BuildJson(bool forLog) const;
};

}  // namespace ZVM::Progression::SeasonPass
