// A reward as features hand it to the inventory: an item, a count, and whether the count is
// minutes of unlimited use. Made through SetItemID, a reward under a timed id is stored as
// its base item with the minutes flag; an id that does not resolve keeps the id and loses
// the flag. Saved under "ItemID", "Count" and "CountIsTimeMinutes".
//
//   Data_ZVM_Reward_Item coins(coinItemID, 25, false);
//   inventory->AddRewards({coins});
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/kvx_interfaces.h"
#include "meta/progression/inventory/base_zvm_inventory_item_info.h"

namespace ZVM::Progression::Inventory {

class Data_ZVM_Reward_Item : public KVX::KVXISaveable {
 public:
  static constexpr std::string_view KEY_ITEM_ID = "ItemID";
  static constexpr std::string_view KEY_COUNT = "Count";
  static constexpr std::string_view KEY_COUNT_IS_TIME_MINUTES = "CountIsTimeMinutes";

  Data_ZVM_Reward_Item() = default;
  // Sets the flag, then the id through SetItemID, then the count.
  Data_ZVM_Reward_Item(int32_t argItemID, int32_t argCount, bool argCountIsTimeMinutes);
  Data_ZVM_Reward_Item(const Data_ZVM_Reward_Item&) = default;
  Data_ZVM_Reward_Item& operator=(const Data_ZVM_Reward_Item&) = default;

  // Orders by item id only.
  virtual int CompareTo(const Data_ZVM_Reward_Item& other) const;
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  // Stores the three values as read (no id mapping).
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;
  // A new record through the three-value constructor (so through SetItemID).
  virtual Data_ZVM_Reward_Item Clone() const;
  // "(5, 2, False)".
  virtual std::string ToString() const;

  void SetItemID(int32_t id);
  std::shared_ptr<const Base_ZVM_Inventory_Item_Info> itemInfo() const;
  // The timed id of the record when the count is minutes, else the item id.
  int32_t GetItemIDForIsTimed() const;
  bool IsValid() const { return itemID >= 0 && count > 0; }
  // "INVALID" for an id that does not resolve.
  std::string GetEnglishItemName() const;
  // Records of the same item and flag summed, in first-appearance order; the input is kept.
  static std::vector<Data_ZVM_Reward_Item> CombineLikeItems(
      const std::vector<Data_ZVM_Reward_Item>& items);

  int32_t itemID = INVALID_ITEM_ID;
  int32_t count = 0;
  bool countIsTimeMinutes = false;
};

inline bool operator<(const Data_ZVM_Reward_Item& a, const Data_ZVM_Reward_Item& b) {
  return a.CompareTo(b) < 0;
}

}  // namespace ZVM::Progression::Inventory
