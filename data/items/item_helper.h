// The static questions that item screens ask: the catalogue record of an item id, the user's
// own copy of it, whether it is locked, how long until a seasonal unlock ends, the order of
// an inventory tab, the localized texts of an item's unlock condition, and the clearing of an
// inventory's new-item badges. Lookups never fail: unknown ids give none, 0 or MAX; missing
// managers give none or empty records.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/items/profile_data.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/ref.h"
#include "net/protocol/account_records.h"
#include "net/protocol/shared_values.h"

namespace eng {
class SceneObject;
class Sprite;
}  // namespace eng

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
  // Asset paths of display objects and pictures: {0} the slot name, {1} the id, "Default" or
  // "Empty".
  static constexpr std::string_view PrefabPath =
      "Assets/Bundles/Common/Prefab_Bundle/Item/{0}_Bundle/{1}";
  static constexpr std::string_view SpritePath =
      "Assets/Bundles/Common/Texture_Bundle/Item/{0}_Bundle/{1}";
  static constexpr std::string_view DefaultResourceName = "Default";
  static constexpr std::string_view EmptyResourceName = "Empty";
  static std::string GetItemObjectResourcePath(const ItemDataRef& item);
  static std::string GetDefaultItemObjectResourcePath(Shared::INVENTORY slot);
  static std::string GetEmptyItemObjectResourcePath(Shared::INVENTORY slot);
  static std::string GetItemSpriteResourcePath(const ItemDataRef& item);
  static std::string GetDefaultItemSpriteResourcePath(Shared::INVENTORY slot);
  static std::string GetEmptyItemSpriteResourcePath(Shared::INVENTORY slot);
  // A display object under parent, taken from the pool of its name or made from its asset;
  // none without the resources loader or an asset.
  static eng::SceneObject* GetItemObject(int32_t itemId, eng::SceneObject* parent);
  static eng::SceneObject* GetItemObject(const ItemDataRef& item, eng::SceneObject* parent);
  static eng::SceneObject* GetDefaultItemObject(Shared::INVENTORY slot, eng::SceneObject* parent);
  static eng::SceneObject* GetEmptyItemObject(Shared::INVENTORY slot, eng::SceneObject* parent);
  static eng::SceneObject* GetItemObject(const std::string& path, const std::string& name,
                                         eng::SceneObject* parent);
  // A picture, or none without the resources loader, a path or an asset.
  static std::shared_ptr<eng::Sprite> GetItemSprite(int32_t itemId);
  static std::shared_ptr<eng::Sprite> GetItemSprite(const ItemDataRef& item);
  static std::shared_ptr<eng::Sprite> GetDefaultItemSprite(Shared::INVENTORY slot,
                                                           eng::SceneObject* parent);
  static std::shared_ptr<eng::Sprite> GetEmptyItemSprite(Shared::INVENTORY slot,
                                                         eng::SceneObject* parent);
  static std::shared_ptr<eng::Sprite> GetItemSprite(const std::string& path);
  static std::shared_ptr<eng::Sprite> GetStringItemSpricte(const std::string& a,
                                                           const std::string& b);
  // Gives a display object back to the pool of its name (destroyed once the pool is gone).
  static void ReleaseItemObject(eng::SceneObject* object);
};

}  // namespace Corvel::Item
