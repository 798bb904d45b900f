#include "quests/quest/seasonal_currency_effect.h"

#include <memory>

#include "engine/runtime/format.h"
#include "foundation/resources/resources_loader.h"

namespace Corvel::Quest {

namespace seasonal_currency_effect {

std::string GuidOf(const std::string& resourceName) {
  if (!ResourcesLoader::IsValidInstance()) return {};
  const std::string path = std::string(SeasonalQuestCurrencyEffects::PrefabFolder) + "/" +
                           rt::Format(SeasonalQuestCurrencyEffects::CurrencyEffectName, resourceName);
  return ResourcesLoader::Instance()->GetPathToGUID(path);
}

}  // namespace seasonal_currency_effect

std::string SeasonalQuestCurrencyEffects::GetSeasonalEventCurrencyEffectGuid(const std::string& resourceName) {
  const std::string key = resourceName + "_CurrencyEffect";
  auto cached = _cache.find(key);
  if (cached != _cache.end()) return cached->second;
  std::string guid = seasonal_currency_effect::GuidOf(resourceName);
  if (guid.empty()) guid = seasonal_currency_effect::GuidOf(DefaultResourceName);
  _cache[key] = guid;
  return guid;
}

void RegisterSeasonalQuestCurrencyPorts() {
  UIKit::CurrencyEffectPorts::SetSeasonalQuest(std::make_shared<SeasonalQuestCurrencyEffects>());
}

}  // namespace Corvel::Quest
