// The item list of the avatar and decoration selection popups on the recycling list: an
// optional leading gallery cell (template 1) and one item cell (template 0) per item, both
// reporting to the popup's inventory listener; and the avatar preview that marks an item the
// player does not own.
#pragma once

#include <memory>
#include <vector>

#include "account/profile/ui_avatar.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/ui/infinity_scroll_view.h"

namespace Corvel::Data {
class ItemData;
}
namespace Corvel::Item::UI {
class IInventory;
class Slot_UI_Inventory_Item;
}  // namespace Corvel::Item::UI

namespace Corvel::UI::Decoration {

using ItemRef = std::shared_ptr<Data::ItemData>;
// The listener as cell data: the popup (an engine object) and its inventory interface.
struct InventoryRef {
  eng::ObjPtr<eng::Object> owner;
  Item::UI::IInventory* inventory = nullptr;
  Item::UI::IInventory* Get() const { return owner ? inventory : nullptr; }
};

class IDecorationCell {
 public:
  virtual ~IDecorationCell() = default;
  virtual void Refresh() = 0;
};

class Decoration_UIScrollViewController
    : public eng::Cloneable<Decoration_UIScrollViewController, InfinityScrollViewController> {
 public:
  // Stores the list; the next reload builds it.
  void Set(std::vector<ItemRef> dataList, InventoryRef inventory, bool useLoadGallery);
  void Clear(bool destroy);
  void AddChild() override;
  void Refresh();
  eng::Component* GetGalleryCell() const;
  const std::vector<ItemRef>& DataList() const { return _dataList; }

 private:
  std::vector<ItemRef> _dataList;
  InventoryRef _inventory;
  bool _useLoadGallery = false;
};

class Cell_UI_Decoration : public eng::Cloneable<Cell_UI_Decoration, InfinityCell>,
                           public IDecorationCell {
 public:
  void SetData(const CellDatas& datas) override;
  void Refresh() override;

  eng::ObjPtr<Item::UI::Slot_UI_Inventory_Item> ItemSlot;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Cell_UI_Load_Gallery : public eng::Cloneable<Cell_UI_Load_Gallery, InfinityCell>,
                             public IDecorationCell,
                             public eng::IPointerClickHandler {
 public:
  void SetData(const CellDatas& datas) override;
  void Refresh() override;
  void OnPointerClick(eng::PointerEventData& data) override;

  eng::ObjPtr<eng::SceneObject> SelectedRoot;
  eng::ObjPtr<eng::SceneObject> TooltipRoot;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  InventoryRef _inventory;
};

class Avatar_UI_Decoration
    : public eng::Cloneable<Avatar_UI_Decoration, ::Corvel::Account::UIAvatar> {
 public:
  // Shown while the preview wears an item the player does not own.
  void OnUpdated() override;

  eng::ObjPtr<eng::SceneObject> LockRoot;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace Corvel::UI::Decoration
