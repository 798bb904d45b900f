/*
 * Turns an item id into a base item plus a minutes flag, saves and loads the raw values, and
 * merges like records. SetItemID does the mapping through the installed definitions, and
 * GetItemIDForIsTimed goes back the other way. Definitions are looked up at call time, so results
 * follow whichever set is installed then.
 */
#include "meta/progression/inventory/data_zvm_reward_item.h"

#include <string>

#include "framework/core/storage/kvx_storage_interfaces.h"
#include "meta/progression/inventory/definitions_zvm_inventory_item.h"

namespace ZVM::Progression::Inventory {

namespace data_zvm_reward_item {

rt::NStr Key(std::string_view key) {
  return rt::NStr(std::string(key));
}

}  // namespace data_zvm_reward_item

Data_ZVM_Reward_Item::Data_ZVM_Reward_Item(int32_t argItemID, int32_t argCount,
                                           bool argCountIsTimeMinutes)
    : countIsTimeMinutes(argCountIsTimeMinutes) {
  // The flag is set in the initializer list because SetItemID reads it and may clear it; assigning
  // it afterwards would undo that result.
  SetItemID(argItemID);
  count = argCount;
}

// Records with equal ids but different counts or flags compare as 0, so an ordered set using
// operator< keeps just one of them.
int Data_ZVM_Reward_Item::CompareTo(const Data_ZVM_Reward_Item& other) const {
  return itemID < other.itemID ? -1 : (itemID > other.itemID ? 1 : 0);
}

void Data_ZVM_Reward_Item::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  argWriter->SetInt(data_zvm_reward_item::Key(KEY_ITEM_ID), itemID);
  argWriter->SetInt(data_zvm_reward_item::Key(KEY_COUNT), count);
  argWriter->SetBool(data_zvm_reward_item::Key(KEY_COUNT_IS_TIME_MINUTES), countIsTimeMinutes);
}

void Data_ZVM_Reward_Item::LoadMyData(KVX::KVXIStorageReader* argReader) {
  itemID = argReader->GetInt(data_zvm_reward_item::Key(KEY_ITEM_ID), 0);
  count = argReader->GetInt(data_zvm_reward_item::Key(KEY_COUNT), 0);
  countIsTimeMinutes =
      argReader->GetBool(data_zvm_reward_item::Key(KEY_COUNT_IS_TIME_MINUTES), false);
}

// Unlike the copy constructor, this resolves the id again: a flagged record whose non-negative id
// does not resolve comes back with the flag off.
Data_ZVM_Reward_Item Data_ZVM_Reward_Item::Clone() const {
  return Data_ZVM_Reward_Item(itemID, count, countIsTimeMinutes);
}

std::string Data_ZVM_Reward_Item::ToString() const {
  return "(" + std::to_string(itemID) + ", " + std::to_string(count) + ", " +
         (countIsTimeMinutes ? "True" : "False") + ")";
}

void Data_ZVM_Reward_Item::SetItemID(int32_t id) {
  // Negative ids skip the lookup and leave the flag as it was.
  if (id < 0) {
    itemID = id;
    return;
  }
  const auto& definitions = Definitions_ZVM_Inventory_Item::instance();
  const auto info = definitions ? definitions->GetItemInfoForID(id) : nullptr;
  if (info == nullptr) {
    countIsTimeMinutes = false;
    itemID = id;
    return;
  }
  // If 1005 is the timed id of item 5, the record ends as id 5 with the flag on. A resolved id can
  // raise the flag but not lower it.
  countIsTimeMinutes = countIsTimeMinutes || definitions->IsItemIDTimed(id);
  itemID = info->itemID;
}

std::shared_ptr<const Base_ZVM_Inventory_Item_Info> Data_ZVM_Reward_Item::itemInfo() const {
  const auto& definitions = Definitions_ZVM_Inventory_Item::instance();
  return definitions ? definitions->GetItemInfoForID(itemID) : nullptr;
}

int32_t Data_ZVM_Reward_Item::GetItemIDForIsTimed() const {
  if (!countIsTimeMinutes) return itemID;
  const auto info = itemInfo();
  return info != nullptr ? info->remoteConfigTimedItemID : itemID;
}

std::string Data_ZVM_Reward_Item::GetEnglishItemName() const {
  const auto info = itemInfo();
  return info != nullptr ? info->GetEnglishDisplayName() : std::string("INVALID");
}

std::vector<Data_ZVM_Reward_Item> Data_ZVM_Reward_Item::CombineLikeItems(
    const std::vector<Data_ZVM_Reward_Item>& items) {
  std::vector<Data_ZVM_Reward_Item> combined;
  for (const Data_ZVM_Reward_Item& item : items) {
    bool merged = false;
    for (Data_ZVM_Reward_Item& kept : combined) {
      // (5, 2, False), (5, 3, False), (5, 10, True) become (5, 5, False), (5, 10, True): minutes
      // and pieces are never added together.
      if (kept.itemID == item.itemID && kept.countIsTimeMinutes == item.countIsTimeMinutes) {
        kept.count += item.count;
        merged = true;
        break;
      }
    }
    if (!merged) combined.push_back(item.Clone());
  }
  return combined;
}

}  // namespace ZVM::Progression::Inventory
