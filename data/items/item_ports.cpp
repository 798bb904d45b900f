#include "data/items/item_ports.h"

#include "engine/runtime/static_reset.h"

namespace Corvel::Item {
namespace {

std::shared_ptr<IItemBadges>& BadgeSlot() {
  static std::shared_ptr<IItemBadges> port;
  static const bool registered = rt::StaticReset::Register([] { BadgeSlot().reset(); });
  (void)registered;
  return port;
}

}  // namespace

void ItemPorts::SetBadges(std::shared_ptr<IItemBadges> port) { BadgeSlot() = std::move(port); }
std::shared_ptr<IItemBadges> ItemPorts::Badges() { return BadgeSlot(); }

}  // namespace Corvel::Item
