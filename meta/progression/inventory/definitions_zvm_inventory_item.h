// The game's item definitions: plain items (registered by a game that overrides
// InitializeItemInfoTable or through AddItemInfo), bundles, and the avatar and frame lists
// (in index order; not part of the id lookup). One set is installed process-wide
// (SetCachedInstance; the inventory manager installs its own when it is created), and reward
// records resolve their ids through it. The maps build on first use. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta/progression/inventory/base_zvm_inventory_item_info.h"

namespace ZVM::Progression::Inventory {

class Data_ZVM_Reward_Item;

class Definitions_ZVM_Inventory_Item {
 public:
  using ItemInfo = std::shared_ptr<const Base_ZVM_Inventory_Item_Info>;

  virtual ~Definitions_ZVM_Inventory_Item() = default;

  static const std::shared_ptr<Definitions_ZVM_Inventory_Item>& instance();
  static void SetCachedInstance(std::shared_ptr<Definitions_ZVM_Inventory_Item> definitions);

  // The record of a base id, then of a timed id, then of a bundle id; null when none.
  ItemInfo GetItemInfoForID(int32_t id);
  // Whether the id means minutes: its record can be time-based and the id is its timed id,
  // or it is a bundle whose members are all timed (an empty bundle counts as timed).
  bool IsItemIDTimed(int32_t id);
  // The record's name; "" for an id that does not resolve.
  std::string GetItemNameForItemID(int32_t id);
  // 99 for an id that does not resolve, 999 for a timed id, else the record's maximum.
  int32_t GetMaxCountForItemID(int32_t id);
  // The plain items' ids.
  std::vector<int32_t> GetAllItemIDs();
  const std::vector<ItemInfo>& GetAvatarInfos() const { return avatarInfos; }
  const std::vector<ItemInfo>& GetFrameInfos() const { return frameInfos; }
  // Members that together make up bundles replaced by the bundles (plain and timed).
  std::vector<Data_ZVM_Reward_Item> GetPackedRewards(
      const std::vector<Data_ZVM_Reward_Item>& rewards);

  const std::map<int32_t, ItemInfo>& itemInfoTable();
  const std::map<int32_t, ItemInfo>& timeIDItemInfoTable();
  // Bundles by id; bundleOrder() lists them in table order.
  const std::map<int32_t, std::shared_ptr<const Info_ZVM_Multiple_Items_Item>>&
  multiItemInfoTable();
  const std::vector<std::shared_ptr<const Info_ZVM_Multiple_Items_Item>>& bundleOrder();

  // Registers (or replaces) a plain item under its id.
  void AddItemInfo(ItemInfo info);

  // Authored.
  std::vector<std::shared_ptr<const Info_ZVM_Multiple_Items_Item>> multiItemInfos;
  std::vector<ItemInfo> avatarInfos;
  std::vector<ItemInfo> frameInfos;

 protected:
  // Fills the plain item table; empty here.
  virtual void InitializeItemInfoTable() { _itemInfoTable.emplace(); }

  std::optional<std::map<int32_t, ItemInfo>> _itemInfoTable;

 private:
  bool IsItemIDTimed(int32_t id, int depth);
  void BuildMultiItemTable();

  std::optional<std::map<int32_t, ItemInfo>> _timeIDItemInfoTable;
  std::optional<std::map<int32_t, std::shared_ptr<const Info_ZVM_Multiple_Items_Item>>>
      _multiItemInfoTable;
  std::vector<std::shared_ptr<const Info_ZVM_Multiple_Items_Item>> _bundleOrder;
};

}  // namespace ZVM::Progression::Inventory
