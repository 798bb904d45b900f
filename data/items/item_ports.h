// What the item lookups ask of the badge service and of the quests, as ports that the
// application (or a test) fills at start-up. The data model never includes the badge
// service's headers; the quest answers come from the quest containers and the quest texts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

// An achievement sub-goal as the unlock texts show it.
struct ItemAchieveGoal {
  // The goal type's member name, as the quest records spell it.
  std::string goalTypeName;
  // The sub-goal's own localized description.
  std::string descText;
};

class IItemQuests {
 public:
  virtual ~IItemQuests() = default;
  // The end (server clock) of the seasonal quest with that title; none when there is none.
  virtual std::optional<rt::DateTime> SeasonalQuestEndTime(std::string_view title) = 0;
  // The sub-goal of the achievement quests with that index; none when there is none.
  virtual std::optional<ItemAchieveGoal> AchieveSubGoal(int32_t index) = 0;
};

// The slots. Empty after start-up and after rt::StaticReset; while a slot is empty its
// questions answer none.
class ItemPorts {
 public:
  ItemPorts() = delete;
  static void SetBadges(std::shared_ptr<IItemBadges> port);
  static std::shared_ptr<IItemBadges> Badges();
  static void SetQuests(std::shared_ptr<IItemQuests> port);
  static std::shared_ptr<IItemQuests> Quests();
};

}  // namespace Corvel::Item
