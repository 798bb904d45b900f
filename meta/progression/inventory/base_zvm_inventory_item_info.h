// The item vocabulary of the meta-game: item ids (INVALID_ITEM_ID, -1, is no item; every id
// of 0 or more is a candidate), the record the game authors for each kind of item, and the
// bundle, a virtual item whose grant grants each of its members instead. An item that can be
// handed out as minutes of unlimited use also has a timed id: a grant under it means that
// many minutes of the base item.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/services/localization/loc_string.h"

namespace eng {
class Sprite;
}

namespace ZVM::Progression::Inventory {

inline constexpr int32_t INVALID_ITEM_ID = -1;

// Marks an authored int field (or list of ints) as item ids for the editor; no run-time
// behaviour.
struct ZVMItemIDAttribute {};

class Base_ZVM_Inventory_Item_Info {
 public:
  virtual ~Base_ZVM_Inventory_Item_Info() = default;

  virtual bool shouldShowCount() const { return true; }
  // The English name; else the purchase-analytics name, the remote-config name, and last the
  // id in decimal.
  virtual std::string GetEnglishDisplayName() const;
  virtual int32_t GetItemCategoryID() const = 0;
  virtual int32_t GetMaximumCount() const { return 99; }
  virtual int32_t GetMinimumCount() const { return 0; }
  virtual float GetItemCoinValue() const { return 0.0f; }
  virtual float GetTimedItemCoinValue() const { return 0.0f; }

  // The name in the current language and in English.
  std::string itemName() const;
  std::string englishItemName() const;

  // The base id.
  int32_t itemID = 0;
  KVX::Localization::LocString itemNameLocString;
  std::string itemNameForIapAnalytics;
  std::string itemNameForRemoteConfig;
  // INVALID_ITEM_ID: the item has no timed id.
  int32_t remoteConfigTimedItemID = INVALID_ITEM_ID;
  bool canBeTimeBased = false;
  // Authored; nothing here reads it.
  int32_t timeBasedDuration = 0;
  std::shared_ptr<eng::Sprite> inventoryItemSprite;
};

// A bundle: granting it grants each member.
class Info_ZVM_Multiple_Items_Item : public Base_ZVM_Inventory_Item_Info {
 public:
  static constexpr int32_t ITEM_CATEGORY_ID = 9000;

  // How deep bundles may nest in bundles: a bundle that lists itself, or a cycle of bundles,
  // ends there rather than recursing for ever.
  static constexpr int MAX_BUNDLE_DEPTH = 8;

  int32_t GetItemCategoryID() const override { return ITEM_CATEGORY_ID; }
  // The smallest maximum among the members that resolve; int max when none do. A member
  // bundle deeper than MAX_BUNDLE_DEPTH (a bundle in a cycle of bundles) is logged and
  // counts as none.
  int32_t GetMaximumCount() const override;
  // The members' records through the installed definitions, in member order; a member that
  // does not resolve is logged and skipped.
  std::vector<std::shared_ptr<const Base_ZVM_Inventory_Item_Info>> GetItemInfos() const;

  // The member ids, in authored order.
  std::vector<int32_t> itemIDs;

 private:
  int32_t GetMaximumCount(int depth) const;
};

}  // namespace ZVM::Progression::Inventory
