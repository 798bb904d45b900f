// The look-ups that turn a currency change into a fly effect (template GUIDs, sound codes)
// and the tests whether an event-point or seasonal-quest change is worth showing. An empty
// string means "none".
#pragma once

#include <string>

#include "engine/runtime/ref.h"
#include "ui/kit/currency_info.h"

namespace Corvel::Shared {
struct Mission_Event;
struct Seasonal_Quest;
}  // namespace Corvel::Shared

namespace Corvel::UIKit {

class Helper_Currency {
 public:
  // The kind's template in the out-game currency-effect settings; "" without the settings.
  static std::string GetResourceGuid(CurrencyEffectType type);
  // The event's own template, from its resource name (the lobby's look-up); for an event whose
  // theme ships none, the event points' template of the settings.
  static std::string GetEventResourceGuid(const Shared::Mission_Event* eventMission);
  // "S_EXP_" and the event's resource name in capitals; "" without a mission or name.
  static std::string GetEventPointSoundCode(const Shared::Mission_Event* eventMission);
  // The quest's own template, from its resource name (the seasonal quests' look-up); for a
  // quest whose theme ships none, the seasonal points' template of the settings.
  static std::string GetQuestResourceGuid(const Shared::Seasonal_Quest* questSeasonal);
  // A seasonal-quest change needs its quest; an event-point change needs its mission with
  // progress the lobby has not shown; anything else is shown.
  static bool CanCollectCurrency(const CurrencyInfo& currencyInfo);
  // Whether the lobby has not yet shown the mission's progress: the stored mission against
  // the one the lobby showed last (same round: a value moved; a new round: it did not start
  // where the last one ended), and the event has a fly effect template.
  static bool CanCollectEventPoint(const Shared::Mission_Event* eventMission);
};

}  // namespace Corvel::UIKit
