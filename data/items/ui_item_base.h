// The view of one item: its display object placed under ItemObjectRoot when the item has
// one, else its picture in ItemIcon. A view gives every display object back to the pool
// before it takes a new one, and when it is destroyed.
#pragma once

#include <cstdint>
#include <memory>

#include "data/items/item_helper.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "net/protocol/account_records.h"

namespace eng {
class Image;
class SceneObject;
class Sprite;
}  // namespace eng

namespace Corvel::Data {
class ItemInfo;
}

namespace Corvel::Item::UI {

class UIItemBase : public eng::Cloneable<UIItemBase> {
 public:
  void Set(int32_t itemId);
  void Set(const std::shared_ptr<Data::ItemInfo>& info);
  void Set(const ItemHelper::ItemDataRef& item);
  void SetDefault(Shared::INVENTORY slot);
  void SetEmpty(Shared::INVENTORY slot);
  // The icon loses its picture and is disabled; every object under ItemObjectRoot goes back.
  void Release();
  // Places a present object under ItemObjectRoot and shows the root; none hides the root.
  void SetObject(eng::SceneObject* object);
  // Nothing without ItemIcon; a picture shows in the icon, none hides it.
  void SetSprite(const std::shared_ptr<eng::Sprite>& picture);

  eng::SceneObject* GetItemObject(const ItemHelper::ItemDataRef& item) const;
  std::shared_ptr<eng::Sprite> GetItemSprite(const ItemHelper::ItemDataRef& item) const;
  eng::SceneObject* GetDefaultItemObject(Shared::INVENTORY slot) const;
  std::shared_ptr<eng::Sprite> GetDefaultItemSprite(Shared::INVENTORY slot) const;
  eng::SceneObject* GetEmptyItemObject(Shared::INVENTORY slot) const;
  std::shared_ptr<eng::Sprite> GetEmptyItemSprite(Shared::INVENTORY slot) const;

  eng::SceneObject* ItemInstantiateObject() const { return _itemInstantiateObject.Get(); }
  int32_t ItemId() const { return _itemId; }

  eng::ObjPtr<eng::Image> ItemIcon;
  eng::ObjPtr<eng::SceneObject> ItemObjectRoot;

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void Show(eng::SceneObject* object, const std::shared_ptr<eng::Sprite>& picture);

  eng::ObjPtr<eng::SceneObject> _itemInstantiateObject;
  int32_t _itemId = 0;
};

}  // namespace Corvel::Item::UI
