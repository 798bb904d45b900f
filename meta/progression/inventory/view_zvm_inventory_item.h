// A small view of one inventory item: icon, name, count ("∞" for unlimited) and an optional
// timer of the time left, for screens and the effects that start or end at it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class CanvasGroup;
class Image;
class Label;
class LayoutRect;
class SceneObject;
class Sprite;
}  // namespace eng

namespace ZVM::Progression::Inventory {

class View_ZVM_Inventory_Item : public eng::Cloneable<View_ZVM_Inventory_Item> {
 public:
  static constexpr const char* INFINITE_COUNT_TEXT = "\xE2\x88\x9E";

  void SetAlpha(float alpha);
  void SetItemName(const std::string& name);
  // None shows no icon.
  void SetItemImage(std::shared_ptr<eng::Sprite> sprite);
  // A negative count is unlimited.
  void SetItemCount(int32_t count);
  void SetTimerVisible(bool visible);
  // The time text of the minutes in the current culture: "m:ss" under an hour, else "h:mm:ss".
  void SetTimerDuration(int32_t minutes);
  eng::LayoutRect* GetItemContainerRectTransform() const { return itemContainer.Get(); }
  eng::Image* GetItemImage() const { return itemImage.Get(); }
  eng::LayoutRect* GetItemImageRectTransform() const;
  virtual void OnBeginCollectAnimation() {}
  void RemapReferences(const eng::ObjectRemap& remap) override;

  eng::ObjPtr<eng::CanvasGroup> itemCanvasGroup;
  eng::ObjPtr<eng::LayoutRect> itemContainer;
  eng::ObjPtr<eng::Label> itemNameLabel;
  eng::ObjPtr<eng::Label> itemCountLabel;
  eng::ObjPtr<eng::Image> itemImage;
  eng::ObjPtr<eng::SceneObject> timerContainer;
  eng::ObjPtr<eng::Label> timerText;
};

}  // namespace ZVM::Progression::Inventory
