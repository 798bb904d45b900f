// The player's inventory: a count per item clamped to the item's limits with lifetime earned
// and spent totals, periods of unlimited use per item, reward lists granted with bundles
// unpacked and minutes turned into unlimited time, the coin balance (item 1) with its spend
// path, and the avatar and frame lists. It installs its item definitions process-wide when
// it is created, so reward records can be built from then on.
//
//   auto* inventory = Manager_ZVM_Inventory::instance().Get();
//   inventory->AddRewards({Data_ZVM_Reward_Item(bundleId, 2, false)});   // each member +2
//   if (inventory->TrySpendCoins(30)) ...
//
// Time is the app manager's date-time for the frame (local). Only ids of the definitions'
// plain item table are saved; every other id (bundles, timed ids and, without plain items,
// the coin too) lives in memory and starts from its default count at every launch.
// Main thread only; no events: OnCountForItemIDChanged and OnCoinsSpent are the hooks.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/runtime/date_time.h"
#include "engine/runtime/time_span.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "meta/progression/inventory/base_zvm_inventory_item_info.h"
#include "meta/progression/inventory/data_zvm_reward_item.h"
#include "meta/progression/inventory/definitions_zvm_inventory_item.h"
#include "meta/progression/inventory/parameters_zvm_economy.h"

namespace ZVM::Progression::Inventory {

class Manager_ZVM_Inventory : public KVX::KVXSingletonManagerBehaviour<Manager_ZVM_Inventory> {
 public:
  static constexpr std::string_view KEY_COUNT = "ITEM_COUNT_";
  static constexpr std::string_view KEY_LIMITED_TIME_DATE = "ITEM_LIMITED_TIME_DATE_";
  static constexpr std::string_view KEY_LIMITED_TIME_TOTAL_DURATION =
      "ITEM_LIMITED_TIME_TOTAL_DURATION_";
  static constexpr std::string_view KEY_EARNED_COUNT = "ITEM_EARNED_COUNT_";
  static constexpr std::string_view KEY_SPENT_COUNT = "ITEM_SPENT_COUNT_";

  Manager_ZVM_Inventory();
  ~Manager_ZVM_Inventory() override;

  const std::shared_ptr<Definitions_ZVM_Inventory_Item>& inventoryItemDefinitions() const {
    return _inventoryItemDefinitions;
  }
  // Replaces the definitions (and the installed ones when this manager installed its own).
  void SetInventoryItemDefinitions(std::shared_ptr<Definitions_ZVM_Inventory_Item> definitions);
  Parameters_ZVM_Economy& economyParameters() { return *_economyParameters; }
  void SetEconomyParameters(std::shared_ptr<Parameters_ZVM_Economy> parameters);

  virtual int32_t defaultItemCount() const { return 0; }
  virtual int32_t defaultStartingCoinCount() const { return 0; }
  virtual int32_t coinItemID() const { return 1; }

  // Counts.
  int32_t GetCountForItemID(int32_t id);
  // Stores the value clamped to the item's limits, books the difference as earned or spent
  // and, when the count changed, calls OnCountForItemIDChanged with the requested value.
  void SetCountForItemID(int32_t id, int32_t value);
  // Minutes when countIsTime; otherwise a change, ignored while the item is unlimited unless
  // it is positive or forced.
  void AddCountForItemID(int32_t id, int32_t value, bool countIsTime, bool forceDecrement);
  int32_t GetMinCountForItemID(int32_t id);
  // The record's maximum; int max for an id that does not resolve.
  int32_t GetMaxCountForItemID(int32_t id);
  virtual int32_t GetDefaultCountForItemID(int32_t id) const;
  std::vector<int32_t> GetAllItemIDs();

  // Unlimited-use periods (an end at or before now, or the epoch, is no period).
  void SetLimitedTimeForInfiniteItem(int32_t id, int32_t numMinutes);
  virtual bool IsItemInfinite(int32_t id);
  rt::DateTime GetEndDateForLimitedTimeItem(int32_t id);
  rt::TimeSpan GetRemainingTimeForLimitedTimeItem(int32_t id);
  // -1 with a logged error when no period was recorded.
  int32_t GetTotalMinutesDurationForUnlimitedItem(int32_t id);
  void ClearOutExpiredInfiniteItems();

  // Rewards. A null list logs an error and grants nothing.
  virtual void AddRewards(const std::vector<Data_ZVM_Reward_Item>* rewards);
  void AddRewards(const std::vector<Data_ZVM_Reward_Item>& rewards) { AddRewards(&rewards); }
  virtual std::vector<Data_ZVM_Reward_Item> GetUnpackedRewards(
      const std::vector<Data_ZVM_Reward_Item>* rewards);

  // Coins.
  int32_t GetCurrentCoinCount() { return GetCountForItemID(coinItemID()); }
  void AddCoins(int32_t n) { AddCountForItemID(coinItemID(), n, false, false); }
  void SetCoinCount(int32_t n) { SetCountForItemID(coinItemID(), n); }
  bool CanSpendCoins(int32_t amount) { return GetCurrentCoinCount() >= amount; }
  // Only a positive amount the balance covers; books it as spent and calls OnCoinsSpent.
  bool TrySpendCoins(int32_t amount);
  int32_t GetLifetimeCoinsEarned() const;
  int32_t GetLifetimeCoinsSpent() const;

  // Avatars and frames, in authored order; an index outside the list gives id 0.
  int32_t GetNumAvatars() const;
  int32_t GetNumFrames() const;
  const std::vector<Definitions_ZVM_Inventory_Item::ItemInfo>& GetAvatars() const;
  const std::vector<Definitions_ZVM_Inventory_Item::ItemInfo>& GetFrames() const;
  int32_t GetAvatarIdAtIndex(int32_t index) const;
  int32_t GetFrameIdAtIndex(int32_t index) const;
  Definitions_ZVM_Inventory_Item::ItemInfo GetAvatarItemInfo(int32_t id) const;
  Definitions_ZVM_Inventory_Item::ItemInfo GetFrameItemInfo(int32_t id) const;

  // The record of an id: an avatar, a frame, or an item of the definitions; null when none.
  Definitions_ZVM_Inventory_Item::ItemInfo GetItemInformation(int32_t itemID) const;
  // Registers (or replaces) a plain item of the definitions under its id.
  void AddItemInformation(Definitions_ZVM_Inventory_Item::ItemInfo info);

  // The frame's date-time: the app manager's for the frame, or the local now without one.
  rt::DateTime currentDateTime() const;

  void DoUpdate(KVX::KVXTimeVals argTimeVals) override;
  void DoFirstUpdate() override {}
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;

  std::map<int32_t, int32_t> inventoryItemCountDict;
  std::map<int32_t, rt::DateTime> inventoryItemLimitedTimeDateDict;
  std::map<int32_t, int32_t> inventoryItemLimitedTimeTotalDurationDict;
  std::map<int32_t, int32_t> inventoryItemEarnedCountDict;
  std::map<int32_t, int32_t> inventoryItemSpentCountDict;

 protected:
  void OnCreate() override;
  virtual void OnCountForItemIDChanged(int32_t id, int32_t requestedCount) {
    (void)id;
    (void)requestedCount;
  }
  virtual void OnCoinsSpent(int32_t amount) { (void)amount; }

 private:
  rt::DateTime& EndDate(int32_t id);

  std::shared_ptr<Definitions_ZVM_Inventory_Item> _inventoryItemDefinitions;
  std::shared_ptr<Parameters_ZVM_Economy> _economyParameters;
};

}  // namespace ZVM::Progression::Inventory
