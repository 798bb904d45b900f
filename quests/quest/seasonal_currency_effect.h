// The fly effect template of a seasonal quest's points, by the quest's resource name, for the
// kit's currency effects: "UI_Quest_Event_Point_Effect_{0}" in the common prefab bundle, else
// the default "Seasonal" one; results (empty ones too) are cached until Clear.
// RegisterSeasonalQuestCurrencyPorts fills the kit's port at start-up.
#pragma once

#include <map>
#include <string>

#include "ui/kit/currency_effect_ports.h"

namespace Corvel::Quest {

class SeasonalQuestCurrencyEffects final : public UIKit::ISeasonalQuestCurrency {
 public:
  static constexpr const char* PrefabFolder = "Assets/Bundles/Common/Prefab_Bundle";
  static constexpr const char* CurrencyEffectName = "UI_Quest_Event_Point_Effect_{0}";
  static constexpr const char* DefaultResourceName = "Seasonal";

  std::string GetSeasonalEventCurrencyEffectGuid(const std::string& resourceName) override;
  void Clear() { _cache.clear(); }

 private:
  std::map<std::string, std::string> _cache;
};

void RegisterSeasonalQuestCurrencyPorts();

}  // namespace Corvel::Quest
