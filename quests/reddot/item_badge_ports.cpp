/*
 * Answers the item code's badge questions by passing them to the Helper_Red_Dot singleton. Where
 * no helper exists the answers fall back to DefaultTime, a count of 0 or doing nothing, so callers
 * need no check of their own. The item path comes from a static function and works without a
 * helper.
 */
#include "quests/reddot/item_badge_ports.h"

#include <memory>

#include "quests/reddot/helper_red_dot.h"
#include "quests/reddot/ui_red_dot.h"

namespace Corvel::RedDot {

rt::DateTime ItemBadges::GetItemRedDotTime(const Data::ItemData& item) {
  Helper_Red_Dot* helper = Helper_Red_Dot::Instance();
  return helper != nullptr ? helper->GetItemRedDotTime(&item) : Helper_Red_Dot::DefaultTime;
}

int32_t ItemBadges::GetInventoryRedDotCount(Shared::INVENTORY inventory) {
  Helper_Red_Dot* helper = Helper_Red_Dot::Instance();
  return helper != nullptr ? helper->GetInventoryRedDotCount(inventory) : 0;
}

void ItemBadges::SetInventoryClear(Shared::INVENTORY inventory) {
  if (Helper_Red_Dot* helper = Helper_Red_Dot::Instance()) helper->SetInventoryClear(inventory);
}

std::string ItemBadges::GetItemNewPath(int32_t itemId) {
  return Helper_Red_Dot::GetItemNewPath(itemId);
}

void ItemBadges::SetPath(eng::Component& redDotView, const std::string& path) {
  if (auto* view = dynamic_cast<UIRedDot*>(&redDotView)) view->SetPath(path);
}

// One object implements both interfaces, so the two ports share ownership of the same ItemBadges.
void RegisterItemBadgePorts() {
  auto badges = std::make_shared<ItemBadges>();
  Corvel::Item::ItemPorts::SetBadges(badges);
  Corvel::Item::ItemViewPorts::SetBadgeViews(badges);
}

}  // namespace Corvel::RedDot
