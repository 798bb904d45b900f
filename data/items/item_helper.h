// The static questions that item screens ask: the catalogue record of an item id, the user's
// own copy of it, whether it is locked, how long until a seasonal unlock ends, the order of
// an inventory tab, the localized texts of an item's unlock condition, and the clearing of an
// inventory's new-item badges. Lookups never fail: unknown ids give none, 0 or MAX; missing
// managers give none or empty records.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/items/profile_data.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/ref.h"
#include "net/protocol/account_records.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Data {
class ItemData;
class ItemInfo;
}  // namespace Corvel::Data

namespace Corvel::Item {

class ItemHelper {
 public:
  using ItemDataRef = std::shared_ptr<Data::ItemData>;

  ItemHelper() = delete;

  // Catalogue lookups; none (or an empty list) while the version data does not exist.
  static ItemDataRef GetItemData(int32_t itemId);
  static ItemDataRef GetDefaultItem(Shared::INVENTORY slot);
  // The slot's active records; empty when the slot has none.
  static std::vector<ItemDataRef> GetAllItems(Shared::INVENTORY slot);
  // Those of them that are default items.
  static std::vector<ItemDataRef> GetDefaultItems(Shared::INVENTORY slot);
  // The slot's active records in inventory order (SortInventoryComparison).
  static std::vector<ItemDataRef> GetInventoryItems(Shared::INVENTORY slot);

  // The user's own copy; none while the client info manager does not exist.
  static std::shared_ptr<Data::ItemInfo> GetUserItemInfo(int32_t itemId);
  static bool ExistItem(int32_t itemId);
  static bool HasItem(int32_t itemId);
  // The signed-in user's profile wears the item in some slot.
  static bool IsEquippedItem(int32_t itemId);
  // The signed-in user's worn set; an empty map, no picture and no address while the client
  // info manager does not exist.
  static ProfileData GetProfile_UserData();

  // Not a default item and the user owns no copy of it; false for none.
  static bool IsLocked(const ItemDataRef& item);
  static bool IsLocked(int32_t itemId);
  // Seconds (rounded up) to the end of the seasonal quest that unlocks a locked item; 0 when
  // the item is not locked or no such quest is known.
  static int32_t GetUnlockRemainTime(const ItemDataRef& item);
  // The time the item's new-item badge was saved; the minimum date without a badge service.
  static rt::DateTime GetCollectTime(const ItemDataRef& item);

  // The item's slot; MAX for an unknown item.
  static Shared::INVENTORY GetInventory(int32_t itemId);
  // MAX unless the reward is an ITEM reward; then the slot of the item it names.
  static Shared::INVENTORY GetItemInventoryType(const Shared::ItemTypeValue* reward);
  // One default avatar picked uniformly at random; 0 when there is none.
  static int32_t GetDefaultRandomAvatar();

  // Localized texts of the item's first unlock condition; "" for an unknown item or while
  // the localization service does not exist.
  static std::string GetUnlockConditionTitle(int32_t itemId);
  static std::string GetUnlockConditionDescription(int32_t itemId);
  // The text of "item_type_" + the slot name in small letters.
  static std::string GetItemInventoryTypeText(Shared::INVENTORY slot);

  // Clears the inventory's new-item badges when any is lit (an inventory tab was opened,
  // changed or left).
  static void VisitInventory(Shared::INVENTORY slot);

  // Negative when x comes first in an inventory tab, positive when y does, 0 when equal.
  static int SortInventoryComparison(const ItemDataRef& x, const ItemDataRef& y);

  // display lookups
};

}  // namespace Corvel::Item
