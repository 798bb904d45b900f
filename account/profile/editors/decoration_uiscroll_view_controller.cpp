/*
 * Feeds the decoration list and draws its cells. Set stores the items and the listener, AddChild
 * turns them into boxed cell data, and the cells unpack that data in SetData by position. An item
 * cell expects the item at 0 and the listener at 1, while the gallery cell expects the listener at
 * 0, so AddChild and the SetData methods must change together. The avatar preview at the end
 * stands apart from the list and shows a lock by ownership.
 */
#include "account/profile/editors/decoration_uiscroll_view_controller.h"

#include <utility>

#include "data/items/item_helper.h"
#include "data/items/slot_ui_inventory_item.h"
#include "data/tables/item_version_data.h"
#include "engine/core/scene_object.h"

namespace Corvel::UI::Decoration {

namespace decoration_list {

// A position past the end or a value boxed as another type gives an empty T instead of failing.
// Asking for element 1 of the gallery cell's single-value data, for example, gives an empty
// InventoryRef.
template <class T>
T Element(const CellDatas& datas, std::size_t at) {
  if (at >= datas.size()) return T{};
  const T* value = datas[at].TryGet<T>();
  return value ? *value : T{};
}

}  // namespace decoration_list

void Decoration_UIScrollViewController::Set(std::vector<ItemRef> dataList, InventoryRef inventory,
                                            bool useLoadGallery) {
  _dataList = std::move(dataList);
  _inventory = std::move(inventory);
  _useLoadGallery = useLoadGallery;
}

void Decoration_UIScrollViewController::Clear(bool destroy) {
  if (InfinityScrollView* view = ScrollView()) view->ChildClear(destroy);
}

void Decoration_UIScrollViewController::AddChild() {
  InfinityScrollView* view = ScrollView();
  if (!view || view->m_Prefabs.empty()) return;
  // Adding a child may run code that destroys the view, so it is tested after each call before
  // being used again.
  const eng::ObjPtr<InfinityScrollView> alive(view);
  // The gallery cell needs a second template; with one template the flag is ignored. Three items
  // make four children with the gallery in front, or three without it.
  if (_useLoadGallery && view->m_Prefabs.size() > 1) {
    view->AddChild(view->m_Prefabs[1], eng::Rect(), CellDatas{rt::Box(_inventory)});
    if (!alive) return;
  }
  // The loop runs on copies, so a Set called while a cell is being built cannot invalidate the
  // iteration.
  const std::vector<ItemRef> items = _dataList;
  const InventoryRef inventory = _inventory;
  for (const ItemRef& item : items) {
    view->AddChild(view->m_Prefabs[0], eng::Rect(), CellDatas{rt::Box(item), rt::Box(inventory)});
    if (!alive) return;
  }
}

void Decoration_UIScrollViewController::Refresh() {
  InfinityScrollView* view = ScrollView();
  if (!view) return;
  // This is a copy of the drawn cells, so a cell's Refresh may change the view's own collection
  // during the loop.
  const auto drawn = view->DrawObject();
  for (const auto& [index, cell] : drawn) {
    if (auto* decoration = dynamic_cast<IDecorationCell*>(cell.Get())) decoration->Refresh();
  }
}

eng::Component* Decoration_UIScrollViewController::GetGalleryCell() const {
  InfinityScrollView* view = ScrollView();
  if (!view) return nullptr;
  // The search covers the drawn objects, so the result is null when the gallery cell is not among
  // them.
  for (const auto& [index, cell] : view->DrawObject()) {
    if (auto* gallery = dynamic_cast<Cell_UI_Load_Gallery*>(cell.Get())) return gallery;
  }
  return nullptr;
}

void Cell_UI_Decoration::SetData(const CellDatas& datas) {
  if (!ItemSlot) return;
  if (const auto item = decoration_list::Element<ItemRef>(datas, 0)) ItemSlot->Set(item);
  ItemSlot->SetInventory(decoration_list::Element<InventoryRef>(datas, 1).Get());
}

void Cell_UI_Decoration::Refresh() {
  if (ItemSlot) ItemSlot->Refresh();
}

void Cell_UI_Decoration::RemapReferences(const eng::ObjectRemap& remap) {
  InfinityCell::RemapReferences(remap);
  remap.Remap(ItemSlot);
}

void Cell_UI_Load_Gallery::SetData(const CellDatas& datas) {
  _inventory = decoration_list::Element<InventoryRef>(datas, 0);
  Refresh();
}

void Cell_UI_Load_Gallery::Refresh() {
  Item::UI::IInventory* inventory = _inventory.Get();
  if (SelectedRoot) SelectedRoot->SetActive(inventory && inventory->IsGallerySelected());
}

void Cell_UI_Load_Gallery::OnPointerClick(eng::PointerEventData& /*data*/) {
  if (Item::UI::IInventory* inventory = _inventory.Get()) inventory->OnClickGallery();
}

void Cell_UI_Load_Gallery::RemapReferences(const eng::ObjectRemap& remap) {
  InfinityCell::RemapReferences(remap);
  remap.Remap(SelectedRoot);
  remap.Remap(TooltipRoot);
}

void Avatar_UI_Decoration::OnUpdated() {
  ::Corvel::Account::UIAvatar::OnUpdated();
  if (!LockRoot) return;
  bool locked = false;
  // One worn item that is not owned is enough to lock the preview. With ids 0, 12 (owned) and 40
  // (not owned), the 0 is skipped, 12 passes and 40 sets the lock.
  for (const auto& slot : Equipments) {
    if (!slot) continue;
    const int32_t id = ShownProfile().GetItem(slot->Inventory());
    if (id > 0 && !Item::ItemHelper::HasItem(id)) locked = true;
  }
  LockRoot->SetActive(locked);
}

void Avatar_UI_Decoration::RemapReferences(const eng::ObjectRemap& remap) {
  ::Corvel::Account::UIAvatar::RemapReferences(remap);
  remap.Remap(LockRoot);
}

}  // namespace Corvel::UI::Decoration
