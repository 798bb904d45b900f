/*
 * Pushes an item's name, image, count and timer into the widgets of one inventory entry. Each
 * widget is optional: a setter whose widget is absent does nothing, so layouts may leave parts
 * out.
 */
#include "meta/progression/inventory/view_zvm_inventory_item.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/runtime/culture.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/util/kvx_util_date_time.h"
#include "framework/services/localization/kvx_localization.h"

namespace ZVM::Progression::Inventory {

void View_ZVM_Inventory_Item::SetAlpha(float alpha) {
  if (itemCanvasGroup) itemCanvasGroup->SetAlpha(alpha);
}

void View_ZVM_Inventory_Item::SetItemName(const std::string& name) {
  if (itemNameLabel) itemNameLabel->SetText(name);
}

void View_ZVM_Inventory_Item::SetItemImage(std::shared_ptr<eng::Sprite> sprite) {
  if (!itemImage) return;
  // Has to come before the move below, which empties the pointer. Without a sprite the image
  // object is hidden.
  itemImage->GetSceneObject()->SetActive(sprite != nullptr);
  itemImage->SetSprite(std::move(sprite));
}

void View_ZVM_Inventory_Item::SetItemCount(int32_t count) {
  // A negative count stands for unlimited and shows the infinite text instead of a number.
  if (itemCountLabel)
    itemCountLabel->SetText(count < 0 ? std::string(INFINITE_COUNT_TEXT) : std::to_string(count));
}

void View_ZVM_Inventory_Item::SetTimerVisible(bool visible) {
  if (timerContainer) timerContainer->SetActive(visible);
}

void View_ZVM_Inventory_Item::SetTimerDuration(int32_t minutes) {
  if (!timerText) return;
  const std::shared_ptr<const rt::Culture> culture =
      KVX::Localization::KVXLocalization::currentCulture();
  // The formatter is given seconds, so 90 minutes go in as 5400. Without a current culture the
  // invariant one is used.
  timerText->SetText(KVX::KVXUtil::GetUserFriendlyTimeString(
      minutes * 60, culture ? *culture : rt::Culture::Invariant()));
}

eng::LayoutRect* View_ZVM_Inventory_Item::GetItemImageRectTransform() const {
  return itemImage ? itemImage->GetLayoutRect() : nullptr;
}

// A new reference field needs its own line here, or it keeps pointing at the object it held before
// the remap.
void View_ZVM_Inventory_Item::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(itemCanvasGroup);
  remap.Remap(itemContainer);
  remap.Remap(itemNameLabel);
  remap.Remap(itemCountLabel);
  remap.Remap(itemImage);
  remap.Remap(timerContainer);
  remap.Remap(timerText);
}

}  // namespace ZVM::Progression::Inventory
