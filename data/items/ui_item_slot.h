// A view bound to one inventory slot: it shows the item it is set to, and without one the
// slot's default look (UseDefault) or its empty look. SetSlot runs after every fill, for the
// cells that add marks.
#pragma once

#include <cstdint>
#include <memory>

#include "data/items/item_helper.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "net/protocol/account_records.h"

namespace Corvel::Data {
class ItemInfo;
}

namespace Corvel::Item::UI {

class UIItemBase;

class UIItemSlot : public eng::Cloneable<UIItemSlot> {
 public:
  void Set(int32_t itemId);
  void Set(const ItemHelper::ItemDataRef& item);
  void Set(const std::shared_ptr<Data::ItemInfo>& info);
  void SetFill();
  void SetItem();
  void SetDefault();
  // Forgets the item, then shows the slot's empty look.
  void SetEmpty();
  virtual void SetSlot() {}

  int32_t ItemId() const { return _itemId; }
  const ItemHelper::ItemDataRef& ItemData() const { return _itemData; }
  const std::shared_ptr<Data::ItemInfo>& UserItemInfo() const { return _userItemInfo; }
  Shared::INVENTORY Inventory() const { return inventory; }

  eng::ObjPtr<UIItemBase> Item;
  Shared::INVENTORY inventory = Shared::INVENTORY::AVATAR;
  bool UseDefault = false;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  int32_t _itemId = 0;
  ItemHelper::ItemDataRef _itemData;
  std::shared_ptr<Data::ItemInfo> _userItemInfo;
};

// The slot of an item the player wears, as the profile screens show it.
class Slot_UI_Equipped_Item : public eng::Cloneable<Slot_UI_Equipped_Item, UIItemSlot> {};

}  // namespace Corvel::Item::UI
