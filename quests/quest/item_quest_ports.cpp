/*
 * Answers the item data's questions about quests by looking them up in the client info manager's
 * containers on each call, and registers that source with the item port.
 */
#include "quests/quest/item_quest_ports.h"

#include <memory>

#include "data/client/manager_client_info.h"
#include "data/info/quest_containers.h"
#include "engine/runtime/named_enum.h"
#include "quests/quest/extension.h"

namespace Corvel::Quest {

std::optional<rt::DateTime> ItemQuests::SeasonalQuestEndTime(std::string_view title) {
  // The containers of the moment: a reset gives new ones.
  const auto quests = Data::Manager_Client_Info::Instance().Container_Quest_Seasonal_Mission_Info();
  const auto quest = quests->GetDataByTitle(title);
  if (!quest) return std::nullopt;
  return quest->EndTime();
}

// An unknown index gives no goal at all. A known one returns its type name with the full
// GetDescText sentence, repeat phrase included.
std::optional<Corvel::Item::ItemAchieveGoal> ItemQuests::AchieveSubGoal(int32_t index) {
  const auto quests = Data::Manager_Client_Info::Instance().Container_Quest_Achieve_Mission_Info();
  const auto sub = quests->GetQuestSub(index);
  if (!sub) return std::nullopt;
  return Corvel::Item::ItemAchieveGoal{rt::ToString(sub->goalType), Extension::GetDescText(*sub)};
}

void RegisterItemQuestPorts() {
  Corvel::Item::ItemPorts::SetQuests(std::make_shared<ItemQuests>());
}

}  // namespace Corvel::Quest
