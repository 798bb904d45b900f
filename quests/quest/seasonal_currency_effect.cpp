/*
 * Asks the lobby quest manager for an effect only on the first request for a resource name and
 * answers repeats from the map, so a template that changes later goes unnoticed until the cache is
 * cleared.
 */
#include "quests/quest/seasonal_currency_effect.h"

#include <memory>

#include "quests/quest/manager_lobby_quest_mission.h"

namespace Corvel::Quest {

std::string SeasonalQuestCurrencyEffects::GetSeasonalEventCurrencyEffectGuid(
    const std::string& resourceName) {
  const std::string key = resourceName + "_CurrencyEffect";
  auto cached = _cache.find(key);
  if (cached != _cache.end()) return cached->second;
  std::string guid =
      Outgame::Manager_Lobby_Quest_Mission::Instance().GetSeasonalEventCurrencyEffectGuid(
          resourceName);
  _cache[key] = guid;
  return guid;
}

void RegisterSeasonalQuestCurrencyPorts() {
  UIKit::CurrencyEffectPorts::SetSeasonalQuest(std::make_shared<SeasonalQuestCurrencyEffects>());
}

}  // namespace Corvel::Quest
