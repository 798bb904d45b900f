/*
 * Drives the marks of an inventory cell and passes clicks on to its screen. SetSlot brings the
 * marks in line with the item, while Refresh redoes just the equipped and selected ones. A click
 * asks the screen whether the item is selected; if not, Select shows the marks and then reports
 * the choice. Calls to the screen can destroy the cell, so its data is read beforehand or its
 * survival checked afterwards. The decoration cell adds preview entries, shown when their slot is
 * the item's.
 */
#include "data/items/slot_ui_inventory_item.h"

#include <string>

#include "data/items/item_view_ports.h"
#include "data/tables/item_version_data.h"
#include "engine/core/scene_object.h"

namespace Corvel::Item::UI {

namespace slot_ui_inventory_item_detail {

void Show(const eng::ObjPtr<eng::SceneObject>& object, bool shown) {
  if (eng::SceneObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace slot_ui_inventory_item_detail

namespace detail = slot_ui_inventory_item_detail;

// A new scene reference in the class needs its own line here. The link to the screen is not
// remapped.
void Slot_UI_Inventory_Item::RemapReferences(const eng::ObjectRemap& remap) {
  UIItemSlot::RemapReferences(remap);
  remap.Remap(RedDot);
  for (auto& mark : LockObjects) remap.Remap(mark);
  remap.Remap(RemainTimeRoot);
  remap.Remap(RemainTime);
  remap.Remap(SelectedRoot);
  remap.Remap(SelectedRootNew);
  remap.Remap(EquippedRoot);
}

void Slot_UI_Inventory_Item::SetSlot() {
  SetRedDot();
  SetLock();
  SetRemainTime();
  SetEquipped();
  SetSelected();
}

void Slot_UI_Inventory_Item::SetInventory(IInventory* inventory) {
  _inventory = inventory;
  auto* object = dynamic_cast<eng::Object*>(inventory);
  // The flag tells a screen that is no engine object, whose object pointer is empty from the
  // start, from one that was destroyed and left the pointer empty.
  _inventoryIsObject = object != nullptr;
  _inventoryObject = object;
}

IInventory* Slot_UI_Inventory_Item::Inventory() const {
  if (_inventoryIsObject && !_inventoryObject) return nullptr;
  return _inventory;
}

// The countdown is left alone, so a change of selection does not start it again.
void Slot_UI_Inventory_Item::Refresh() {
  SetEquipped();
  SetSelected();
}

void Slot_UI_Inventory_Item::SetRedDot() {
  eng::Component* view = RedDot.Get();
  const auto badges = ItemViewPorts::BadgeViews();
  if (view == nullptr || !badges) return;
  badges->SetPath(*view, badges->GetItemNewPath(ItemId()));
}

void Slot_UI_Inventory_Item::SetLock() {
  const bool locked = ItemHelper::IsLocked(ItemData());
  for (const auto& mark : LockObjects) detail::Show(mark, locked);
}

void Slot_UI_Inventory_Item::SetRemainTime() {
  eng::Component* timer = RemainTime.Get();
  const auto timers = ItemViewPorts::CountdownTimers();
  // The remaining time is asked for only when there is a view to show it; 0 leads to the hiding
  // branch below.
  const int32_t remain = timer != nullptr ? ItemHelper::GetUnlockRemainTime(ItemData()) : 0;
  if (timer == nullptr || remain <= 0 || !timers) {
    detail::Show(RemainTimeRoot, false);
    return;
  }
  detail::Show(RemainTimeRoot, true);
  // The cell may be gone (scrolled away and destroyed) when the time is up.
  eng::ObjPtr<Slot_UI_Inventory_Item> self(this);
  timers->StartTimer(*timer, remain, [self] {
    if (self) detail::Show(self->RemainTimeRoot, false);
  });
}

void Slot_UI_Inventory_Item::SetEquipped() {
  detail::Show(EquippedRoot, ItemHelper::IsEquippedItem(ItemId()));
}

void Slot_UI_Inventory_Item::SetSelected() {
  IInventory* inventory = Inventory();
  const bool selected = inventory != nullptr && inventory->IsSelected(ItemId());
  detail::Show(SelectedRoot, selected);
  detail::Show(SelectedRootNew, selected);
}

Shared::INVENTORY Slot_UI_Inventory_Item::SelectionSlot() const {
  // MAX stands for no slot when the cell has no item.
  return ItemData() ? ItemData()->Slot() : Shared::INVENTORY::MAX;
}

void Slot_UI_Inventory_Item::Select() {
  detail::Show(SelectedRoot, true);
  detail::Show(SelectedRootNew, true);
  // Slot and id are copied to locals first, so the report below needs nothing more from the cell.
  const Shared::INVENTORY slot = SelectionSlot();
  const int32_t itemId = ItemId();
  // The last thing done: the screen may destroy this cell (or itself) while it hears of it.
  if (IInventory* inventory = Inventory()) inventory->OnSelect(slot, itemId);
}

void Slot_UI_Inventory_Item::Deselect() {
  detail::Show(SelectedRoot, false);
  detail::Show(SelectedRootNew, false);
  const Shared::INVENTORY slot = SelectionSlot();
  const int32_t itemId = ItemId();
  if (IInventory* inventory = Inventory()) inventory->OnDeselect(slot, itemId);
}

void Slot_UI_Inventory_Item::OnPointerClick(eng::PointerEventData&) {
  IInventory* inventory = Inventory();
  if (inventory == nullptr) return;
  // Taken before the question, because afterwards the cell itself may no longer exist to be asked.
  const eng::ObjPtr<Slot_UI_Inventory_Item> self(this);
  const bool selected = inventory->IsSelected(ItemId());
  // A screen that tore the cell down while it was asked leaves nothing to select.
  if (!self || selected) return;
  Select();
}

void Slot_UI_Decoration::RemapReferences(const eng::ObjectRemap& remap) {
  Slot_UI_Inventory_Item::RemapReferences(remap);
  for (auto& entry : ItemSlots) remap.Remap(entry);
}

void Slot_UI_Decoration::SetSlot() {
  Slot_UI_Inventory_Item::SetSlot();
  const ItemHelper::ItemDataRef& item = ItemData();
  for (const auto& entry : ItemSlots) {
    UIItemSlot* slot = entry.Get();
    if (slot == nullptr) continue;
    // Without an item no entry matches, so the previews are hidden and the cell keeps its earlier
    // name.
    const bool shows = item && slot->Inventory() == item->Slot();
    if (shows) slot->Set(item);
    slot->GetSceneObject()->SetActive(shows);
  }
  if (item) GetSceneObject()->SetName(item->ToString());
}

}  // namespace Corvel::Item::UI
