// The cells of the avatar and decoration selection screens: an item slot with lock, timer,
// badge, equipped and selected marks, selected by a click and reporting to the screen it
// belongs to (IInventory). The screen may destroy the cell, or itself, from inside OnSelect.
#pragma once

#include <cstdint>
#include <vector>

#include "data/items/ui_item_slot.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_event_data.h"
#include "net/protocol/account_records.h"

namespace eng {
class SceneObject;
}

namespace Corvel::Item::UI {

class IInventory {
 public:
  virtual ~IInventory() = default;
  virtual void OnSelect(Shared::INVENTORY slot, int32_t itemId) = 0;
  virtual void OnDeselect(Shared::INVENTORY slot, int32_t itemId) = 0;
  virtual bool IsSelected(int32_t itemId) = 0;
  virtual void OnClickGallery() = 0;
  virtual bool IsGallerySelected() = 0;
};

class IInventorySlot {
 public:
  virtual ~IInventorySlot() = default;
  virtual void Select() = 0;
  virtual void Deselect() = 0;
};

class Slot_UI_Inventory_Item : public eng::Cloneable<Slot_UI_Inventory_Item, UIItemSlot>,
                               public IInventorySlot,
                               public eng::IPointerClickHandler {
 public:
  void SetSlot() override;
  // The screen the cell reports to; none detaches it. A screen that is an engine object is
  // forgotten once it is destroyed.
  void SetInventory(IInventory* inventory);
  IInventory* Inventory() const;
  void Refresh();
  void Select() override;
  void Deselect() override;
  void OnPointerClick(eng::PointerEventData& data) override;

  void SetRedDot();
  void SetLock();
  void SetRemainTime();
  void SetEquipped();
  void SetSelected();

  // The badge view (the badge service's component) and the count-down timer view (the UI
  // kit's), reached through the item view ports.
  eng::ObjPtr<eng::Component> RedDot;
  std::vector<eng::ObjPtr<eng::SceneObject>> LockObjects;
  eng::ObjPtr<eng::SceneObject> RemainTimeRoot;
  eng::ObjPtr<eng::Component> RemainTime;
  eng::ObjPtr<eng::SceneObject> SelectedRoot;
  eng::ObjPtr<eng::SceneObject> SelectedRootNew;
  eng::ObjPtr<eng::SceneObject> EquippedRoot;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  Shared::INVENTORY SelectionSlot() const;

  IInventory* _inventory = nullptr;
  eng::ObjPtr<eng::Object> _inventoryObject;
  bool _inventoryIsObject = false;
};

// A decoration cell: besides its own marks it previews the item in the entry of ItemSlots
// whose slot is the item's, and takes the item's name ("Item_{slot}_{id}").
class Slot_UI_Decoration : public eng::Cloneable<Slot_UI_Decoration, Slot_UI_Inventory_Item> {
 public:
  void SetSlot() override;

  std::vector<eng::ObjPtr<UIItemSlot>> ItemSlots;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// Marks the root of an inventory screen; it has no behaviour of its own.
class Inventory_UI : public eng::Cloneable<Inventory_UI> {};

}  // namespace Corvel::Item::UI
