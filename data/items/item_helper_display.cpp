// ItemHelper's display lookups: where an item's display object and picture are found, and
// the pool that keeps display objects for reuse.
#include <exception>

#include "data/items/item_helper.h"
#include "data/items/item_object_pool.h"
#include "data/items/ui_item_base.h"
#include "data/items/ui_item_slot.h"
#include "data/tables/item_version_data.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/format.h"
#include "engine/runtime/named_enum.h"
#include "engine/ui/image.h"
#include "foundation/resources/resources_loader.h"

namespace Corvel::Item {

namespace item_helper_display_detail {

std::string Name(Shared::INVENTORY slot, std::string_view what) {
  return rt::Format("{0}_{1}", rt::ToString(slot), std::string(what));
}
// This name is the pool key as well as the object's name, so it must identify the asset: slot
// AVATAR with id 7 gives "AVATAR_7". The slot keeps its own spelling here, unlike in the
// localization keys.
std::string Name(const Data::ItemData& item) {
  return rt::Format("{0}_{1}", rt::ToString(item.Slot()), item.Id());
}
std::string PathOf(std::string_view pattern, Shared::INVENTORY slot, std::string_view what) {
  return rt::Format(pattern, rt::ToString(slot), std::string(what));
}
// With PrefabPath, slot AVATAR and id 7, the result is
// "Assets/Bundles/Common/Prefab_Bundle/Item/AVATAR_Bundle/7".
std::string PathOf(std::string_view pattern, const Data::ItemData& item) {
  return rt::Format(pattern, rt::ToString(item.Slot()), item.Id());
}

}  // namespace item_helper_display_detail

namespace detail = item_helper_display_detail;

std::string ItemHelper::GetItemObjectResourcePath(const ItemDataRef& item) {
  return item ? detail::PathOf(PrefabPath, *item) : std::string();
}
std::string ItemHelper::GetDefaultItemObjectResourcePath(Shared::INVENTORY slot) {
  return detail::PathOf(PrefabPath, slot, DefaultResourceName);
}
std::string ItemHelper::GetEmptyItemObjectResourcePath(Shared::INVENTORY slot) {
  return detail::PathOf(PrefabPath, slot, EmptyResourceName);
}
std::string ItemHelper::GetItemSpriteResourcePath(const ItemDataRef& item) {
  return item ? detail::PathOf(SpritePath, *item) : std::string();
}
std::string ItemHelper::GetDefaultItemSpriteResourcePath(Shared::INVENTORY slot) {
  return detail::PathOf(SpritePath, slot, DefaultResourceName);
}
std::string ItemHelper::GetEmptyItemSpriteResourcePath(Shared::INVENTORY slot) {
  return detail::PathOf(SpritePath, slot, EmptyResourceName);
}

eng::SceneObject* ItemHelper::GetItemObject(int32_t itemId, eng::SceneObject* parent) {
  return GetItemObject(GetItemData(itemId), parent);
}
eng::SceneObject* ItemHelper::GetItemObject(const ItemDataRef& item, eng::SceneObject* parent) {
  if (!item) return nullptr;
  return GetItemObject(GetItemObjectResourcePath(item), detail::Name(*item), parent);
}
// Path and name are built from the same slot and the same resource name. They have to stay paired,
// since a pooled object is found by name alone and its path is not compared.
eng::SceneObject* ItemHelper::GetDefaultItemObject(Shared::INVENTORY slot,
                                                   eng::SceneObject* parent) {
  return GetItemObject(GetDefaultItemObjectResourcePath(slot),
                       detail::Name(slot, DefaultResourceName), parent);
}
eng::SceneObject* ItemHelper::GetEmptyItemObject(Shared::INVENTORY slot, eng::SceneObject* parent) {
  return GetItemObject(GetEmptyItemObjectResourcePath(slot), detail::Name(slot, EmptyResourceName),
                       parent);
}

// Tries the pool first and loads only when no idle object waits under the name, so a reused object
// needs neither a path nor an asset lookup. The loader check comes before both: without a loader
// even an idle object is not handed out. A scene without a pool goes straight to loading.
eng::SceneObject* ItemHelper::GetItemObject(const std::string& path, const std::string& name,
                                            eng::SceneObject* parent) {
  if (!ResourcesLoader::IsValidInstance()) return nullptr;
  ItemObjectPool* pool = ItemObjectPool::Instance();
  if (eng::SceneObject* idle = pool != nullptr ? pool->Take(name) : nullptr) {
    idle->SetName(name);
    idle->SetParent(parent, false);
    // The last holder may have moved or scaled the object, so both values are put back before it
    // is handed out again.
    idle->GetTransform()->SetLocalPosition(eng::Vector3(0, 0, 0));
    idle->GetTransform()->SetLocalScale(eng::Vector3(1, 1, 1));
    return idle;
  }
  if (path.empty()) return nullptr;
  ResourcesLoader* loader = ResourcesLoader::Instance();
  const std::string guid = loader->GetPathToGUID(path);
  if (guid.empty()) return nullptr;
  eng::SceneObject* made = nullptr;
  // A failed load is logged and becomes none, so callers have to expect a null object even for an
  // item the catalogue knows.
  try {
    made = loader->Instantiate<eng::SceneObject>(guid, parent);
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
    return nullptr;
  }
  // ReleaseItemObject files an object under the name it carries, so a new object must get its pool
  // name now; otherwise a later request for this name would not find it.
  if (made != nullptr) made->SetName(name);
  return made;
}

std::shared_ptr<eng::Sprite> ItemHelper::GetItemSprite(int32_t itemId) {
  return GetItemSprite(GetItemData(itemId));
}
std::shared_ptr<eng::Sprite> ItemHelper::GetItemSprite(const ItemDataRef& item) {
  return item ? GetItemSprite(GetItemSpriteResourcePath(item)) : nullptr;
}
std::shared_ptr<eng::Sprite> ItemHelper::GetDefaultItemSprite(Shared::INVENTORY slot,
                                                              eng::SceneObject*) {
  return GetItemSprite(GetDefaultItemSpriteResourcePath(slot));
}
std::shared_ptr<eng::Sprite> ItemHelper::GetEmptyItemSprite(Shared::INVENTORY slot,
                                                            eng::SceneObject*) {
  return GetItemSprite(GetEmptyItemSpriteResourcePath(slot));
}

// The path is first translated to a GUID, which is what the loader takes; a path without one ends
// here as none. A load that throws is logged and gives none too.
std::shared_ptr<eng::Sprite> ItemHelper::GetItemSprite(const std::string& path) {
  if (!ResourcesLoader::IsValidInstance() || path.empty()) return nullptr;
  ResourcesLoader* loader = ResourcesLoader::Instance();
  const std::string guid = loader->GetPathToGUID(path);
  if (guid.empty()) return nullptr;
  try {
    return loader->Load<eng::Sprite>(guid);
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
    return nullptr;
  }
}

std::shared_ptr<eng::Sprite> ItemHelper::GetStringItemSpricte(const std::string& a,
                                                              const std::string& b) {
  // Joins folder and file with exactly one slash between them when the file has no leading one:
  // "Icons" and "gold" give "Icons/gold", and so do "Icons/" and "gold". A second part that starts
  // with a slash is taken as a full path, and the first part is ignored.
  if (a.empty() || b.starts_with('/')) return GetItemSprite(b);
  return GetItemSprite(a.ends_with('/') ? a + b : a + "/" + b);
}

// The caller gives the object up here and must drop its pointer: the object is either destroyed or
// waits in the pool, where the next request for its name can hand it to someone else. Renaming an
// object before its release files it under the new name.
void ItemHelper::ReleaseItemObject(eng::SceneObject* object) {
  if (object == nullptr) {
    eng::Log::Error("ReleaseItemObject obj is null");
    return;
  }
  ItemObjectPool* pool = ItemObjectPool::Instance();
  if (pool == nullptr) {
    eng::Destroy(object);
    return;
  }
  pool->Give(object);
}

}  // namespace Corvel::Item
