/*
 * Shows one item, a slot's default look or its empty look, as either a display object or a
 * picture. The id and info forms of Set end in the catalogue entry form; that one, SetDefault and
 * SetEmpty each release the old content, store the id, ask for an object and look for a picture
 * only when there is none. Show hands the outcome to SetObject and SetSprite, which switch the
 * root and the icon.
 */
#include "data/items/ui_item_base.h"

#include <vector>

#include "data/info/item_info.h"
#include "data/tables/item_version_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"

namespace Corvel::Item::UI {

void UIItemBase::Set(int32_t itemId) {
  Set(ItemHelper::GetItemData(itemId));
}

void UIItemBase::Set(const std::shared_ptr<Data::ItemInfo>& info) {
  Set(info ? ItemHelper::GetItemData(info->Id()) : nullptr);
}

void UIItemBase::Set(const ItemHelper::ItemDataRef& item) {
  // Release must come before the new object is fetched. It gives back every child of the root, so
  // run later it would also take the object just placed there.
  Release();
  _itemId = item ? item->Id() : 0;
  eng::SceneObject* object = item ? GetItemObject(item) : nullptr;
  // Without an item both arguments are null, which hides the root and the icon alike.
  Show(object, object == nullptr && item ? GetItemSprite(item) : nullptr);
}

void UIItemBase::SetDefault(Shared::INVENTORY slot) {
  Release();
  // The id stays 0 for a default look, so ItemId() does not name the default item on show.
  _itemId = 0;
  eng::SceneObject* object = ItemHelper::GetDefaultItemObject(slot, nullptr);
  Show(object, object == nullptr ? GetDefaultItemSprite(slot) : nullptr);
}

void UIItemBase::SetEmpty(Shared::INVENTORY slot) {
  Release();
  _itemId = 0;
  eng::SceneObject* object = ItemHelper::GetEmptyItemObject(slot, nullptr);
  Show(object, object == nullptr ? GetEmptyItemSprite(slot) : nullptr);
}

void UIItemBase::Show(eng::SceneObject* object, const std::shared_ptr<eng::Sprite>& picture) {
  SetObject(object);
  // An object wins over a picture: passing null here turns the icon off.
  SetSprite(object != nullptr ? nullptr : picture);
}

void UIItemBase::Release() {
  if (eng::Image* icon = ItemIcon.Get()) {
    icon->SetSprite(nullptr);
    icon->SetEnabled(false);
  }
  eng::SceneObject* root = ItemObjectRoot.Get();
  if (root == nullptr) return;
  // Objects of a tree that is being destroyed go with it: their components have already
  // been told, so they cannot wait in the pool.
  if (root->IsBeingDestroyed()) return;
  // A copy of the list keeps the walk steady if giving an object back removes it from the root's
  // children.
  std::vector<eng::SceneObject*> children = root->Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) ItemHelper::ReleaseItemObject(*it);
}

void UIItemBase::SetObject(eng::SceneObject* object) {
  eng::SceneObject* root = ItemObjectRoot.Get();
  if (object == nullptr) {
    if (root != nullptr) root->SetActive(false);
    return;
  }
  if (root != nullptr) object->SetParent(root, false);
  // A pooled object may still carry the position and scale of its last place, so both are set anew
  // under this root.
  object->GetTransform()->SetLocalPosition(eng::Vector3(0, 0, 0));
  object->GetTransform()->SetLocalScale(eng::Vector3(1, 1, 1));
  _itemInstantiateObject = object;
  // An earlier call without an object may have hidden the root; without this the new object would
  // stay invisible.
  if (root != nullptr) root->SetActive(true);
}

void UIItemBase::SetSprite(const std::shared_ptr<eng::Sprite>& picture) {
  eng::Image* icon = ItemIcon.Get();
  if (icon == nullptr) return;
  icon->SetSprite(picture);
  icon->SetEnabled(picture != nullptr);
  // The icon usually sits on a child; on the view's own object only the component is switched.
  if (icon->GetSceneObject() != GetSceneObject())
    icon->GetSceneObject()->SetActive(picture != nullptr);
}

eng::SceneObject* UIItemBase::GetItemObject(const ItemHelper::ItemDataRef& item) const {
  return item ? ItemHelper::GetItemObject(item, ItemObjectRoot.Get()) : nullptr;
}
std::shared_ptr<eng::Sprite> UIItemBase::GetItemSprite(const ItemHelper::ItemDataRef& item) const {
  return item ? ItemHelper::GetItemSprite(item) : nullptr;
}
eng::SceneObject* UIItemBase::GetDefaultItemObject(Shared::INVENTORY slot) const {
  return ItemHelper::GetDefaultItemObject(slot, ItemObjectRoot.Get());
}
std::shared_ptr<eng::Sprite> UIItemBase::GetDefaultItemSprite(Shared::INVENTORY slot) const {
  return ItemHelper::GetDefaultItemSprite(slot, ItemObjectRoot.Get());
}
eng::SceneObject* UIItemBase::GetEmptyItemObject(Shared::INVENTORY slot) const {
  return ItemHelper::GetEmptyItemObject(slot, ItemObjectRoot.Get());
}
std::shared_ptr<eng::Sprite> UIItemBase::GetEmptyItemSprite(Shared::INVENTORY slot) const {
  return ItemHelper::GetEmptyItemSprite(slot, ItemObjectRoot.Get());
}

void UIItemBase::OnDestroy() {
  Release();
}

// After cloning, these pointers must lead to the copy's own icon, root and object, or the copy
// would draw into the view it was made from.
void UIItemBase::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(ItemIcon);
  remap.Remap(ItemObjectRoot);
  remap.Remap(_itemInstantiateObject);
}

}  // namespace Corvel::Item::UI
