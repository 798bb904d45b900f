// Fills the item data's badge ports with the red-dot helper and its badge view: the saved
// badge time of an item, the new-item badges of an inventory slot, an item's badge path and
// the binding of a badge view.
#pragma once

#include "data/items/item_ports.h"
#include "data/items/item_view_ports.h"

namespace Corvel::RedDot {

class ItemBadges final : public Corvel::Item::IItemBadges, public Corvel::Item::IItemBadgeViews {
 public:
  rt::DateTime GetItemRedDotTime(const Data::ItemData& item) override;
  int32_t GetInventoryRedDotCount(Shared::INVENTORY inventory) override;
  void SetInventoryClear(Shared::INVENTORY inventory) override;
  std::string GetItemNewPath(int32_t itemId) override;
  // A component that is no UIRedDot is left alone.
  void SetPath(eng::Component& redDotView, const std::string& path) override;
};

// Sets both ports.
void RegisterItemBadgePorts();

}  // namespace Corvel::RedDot
