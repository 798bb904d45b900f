// Fills the item data's quest port from the client info manager's quest containers: the end
// of the seasonal quest that unlocks an item (by title) and the achievement sub-goal that
// grants one (by index) with its goal text.
#pragma once

#include "data/items/item_ports.h"

namespace Corvel::Quest {

class ItemQuests final : public Corvel::Item::IItemQuests {
 public:
  std::optional<rt::DateTime> SeasonalQuestEndTime(std::string_view title) override;
  std::optional<Corvel::Item::ItemAchieveGoal> AchieveSubGoal(int32_t index) override;
};

// Sets the port.
void RegisterItemQuestPorts();

}  // namespace Corvel::Quest
