/*
 * Holds the badge and quest ports in one function-local static, built on first use.
 */
#include "data/items/item_ports.h"

#include "engine/runtime/static_reset.h"

namespace Corvel::Item {
namespace {

struct Slots {
  std::shared_ptr<IItemBadges> badges;
  std::shared_ptr<IItemQuests> quests;
};

Slots& Get() {
  static Slots slots;
  // Registered once, on the first access; the callback assigns fresh Slots and so releases both
  // ports. Callers that already copied a shared_ptr keep theirs alive.
  static const bool registered = rt::StaticReset::Register([] { slots = Slots{}; });
  (void)registered;
  return slots;
}

}  // namespace

void ItemPorts::SetBadges(std::shared_ptr<IItemBadges> port) {
  Get().badges = std::move(port);
}
std::shared_ptr<IItemBadges> ItemPorts::Badges() {
  return Get().badges;
}
void ItemPorts::SetQuests(std::shared_ptr<IItemQuests> port) {
  Get().quests = std::move(port);
}
std::shared_ptr<IItemQuests> ItemPorts::Quests() {
  return Get().quests;
}

}  // namespace Corvel::Item
