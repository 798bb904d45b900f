/*
 * Stores each view port in a static of its own, one per instantiation of Slot, so setting one
 * leaves the other alone.
 */
#include "data/items/item_view_ports.h"

#include "engine/runtime/static_reset.h"

namespace Corvel::Item {

namespace item_view_ports_detail {

template <class Port>
std::shared_ptr<Port>& Slot() {
  static std::shared_ptr<Port> port;
  // The static initializer runs once per port type, so each slot registers one callback, and that
  // callback empties only its own slot.
  static const bool registered = rt::StaticReset::Register([] { Slot<Port>().reset(); });
  (void)registered;
  return port;
}

}  // namespace item_view_ports_detail

void ItemViewPorts::SetBadgeViews(std::shared_ptr<IItemBadgeViews> port) {
  item_view_ports_detail::Slot<IItemBadgeViews>() = std::move(port);
}
std::shared_ptr<IItemBadgeViews> ItemViewPorts::BadgeViews() {
  return item_view_ports_detail::Slot<IItemBadgeViews>();
}
void ItemViewPorts::SetCountdownTimers(std::shared_ptr<ICountdownTimers> port) {
  item_view_ports_detail::Slot<ICountdownTimers>() = std::move(port);
}
std::shared_ptr<ICountdownTimers> ItemViewPorts::CountdownTimers() {
  return item_view_ports_detail::Slot<ICountdownTimers>();
}

}  // namespace Corvel::Item
