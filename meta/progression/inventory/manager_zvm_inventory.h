// The player's inventory as the profile meets it, least so far: the item information the
// game registers (avatars, frames, boosters), looked up by item id. Counts, charges and the
// inventory's own screens come with the inventory itself.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_singleton_behaviour.h"

namespace eng {
class Sprite;
}

namespace ZVM::Progression::Inventory {

// What the inventory knows of one kind of item.
class Base_ZVM_Inventory_Item_Info {
 public:
  virtual ~Base_ZVM_Inventory_Item_Info() = default;
  virtual int32_t GetItemCategoryID() const = 0;
  virtual int32_t GetMaximumCount() const = 0;

  int32_t itemID = 0;
  std::shared_ptr<eng::Sprite> inventoryItemSprite;
};

class Manager_ZVM_Inventory : public KVX::KVXSingletonManagerBehaviour<Manager_ZVM_Inventory> {
 public:
  // The information registered for itemID, or none.
  std::shared_ptr<const Base_ZVM_Inventory_Item_Info> GetItemInformation(int32_t itemID) const {
    const auto it = items_.find(itemID);
    return it == items_.end() ? nullptr : it->second;
  }
  // Registers (or replaces) the information under its itemID.
  void AddItemInformation(std::shared_ptr<const Base_ZVM_Inventory_Item_Info> info) {
    if (info != nullptr) items_[info->itemID] = std::move(info);
  }

  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  void SaveMyData(KVX::KVXIStorageWriter*) override {}
  void LoadMyData(KVX::KVXIStorageReader*) override {}

 private:
  std::map<int32_t, std::shared_ptr<const Base_ZVM_Inventory_Item_Info>> items_;
};

}  // namespace ZVM::Progression::Inventory
