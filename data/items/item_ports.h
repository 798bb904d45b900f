// What the item lookups ask of the badge service above the data model, as a port that the
// application (or a test) fills at start-up. The data model never includes its headers.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/runtime/date_time.h"
#include "net/protocol/account_records.h"

namespace Corvel::Data {
class ItemData;
}

namespace Corvel::Item {

class IItemBadges {
 public:
  virtual ~IItemBadges() = default;
  // The time saved with the item's new-item badge; the badge service's default time when the
  // item has no saved badge.
  virtual rt::DateTime GetItemRedDotTime(const Data::ItemData& item) = 0;
  // The number of lit new-item badges under the inventory's badge root.
  virtual int32_t GetInventoryRedDotCount(Shared::INVENTORY inventory) = 0;
  // Switches them all off and forgets their saved data.
  virtual void SetInventoryClear(Shared::INVENTORY inventory) = 0;
};

// The slot. Empty after start-up and after rt::StaticReset.
class ItemPorts {
 public:
  ItemPorts() = delete;
  static void SetBadges(std::shared_ptr<IItemBadges> port);
  // None while the badge service does not exist.
  static std::shared_ptr<IItemBadges> Badges();
};

}  // namespace Corvel::Item
