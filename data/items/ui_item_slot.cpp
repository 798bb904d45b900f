/*
 * Turns an id, a catalogue entry or a user's item record into the same three fields and then calls
 * SetFill. The catalogue entry alone decides there: present, the item is shown; absent, UseDefault
 * chooses between the default and the empty look.
 */
#include "data/items/ui_item_slot.h"

#include "data/info/item_info.h"
#include "data/items/ui_item_base.h"
#include "data/tables/item_version_data.h"

namespace Corvel::Item::UI {

void UIItemSlot::Set(int32_t itemId) {
  _itemId = itemId;
  _itemData = ItemHelper::GetItemData(itemId);
  _userItemInfo = ItemHelper::GetUserItemInfo(itemId);
  SetFill();
}

void UIItemSlot::Set(const ItemHelper::ItemDataRef& item) {
  _itemId = item ? item->Id() : 0;
  _itemData = item;
  _userItemInfo = ItemHelper::GetUserItemInfo(_itemId);
  SetFill();
}

void UIItemSlot::Set(const std::shared_ptr<Data::ItemInfo>& info) {
  _itemId = info ? info->Id() : 0;
  _itemData = info ? ItemHelper::GetItemData(_itemId) : nullptr;
  _userItemInfo = info;
  SetFill();
}

void UIItemSlot::SetFill() {
  if (_itemData) {
    SetItem();
  } else if (UseDefault) {
    SetDefault();
  } else {
    SetEmpty();
  }
  SetSlot();
}

void UIItemSlot::SetItem() {
  if (UIItemBase* view = Item.Get()) view->Set(_itemData);
}

// Unlike SetEmpty, this keeps the stored id and user record, so ItemId() can be non-zero while the
// default look is showing.
void UIItemSlot::SetDefault() {
  if (UIItemBase* view = Item.Get()) view->SetDefault(inventory);
}

void UIItemSlot::SetEmpty() {
  _itemId = 0;
  _itemData = nullptr;
  _userItemInfo = nullptr;
  if (UIItemBase* view = Item.Get()) view->SetEmpty(inventory);
}

void UIItemSlot::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Item);
}

}  // namespace Corvel::Item::UI
