/*
 * Checks a reached level or a purchase against the lists in the settings asset. A hit goes to
 * Send, which writes the log line. The check keeps no record of earlier hits.
 */
#include "services/attribution_milestones.h"

#include <sstream>

#include "appcore/scenes/scriptable_settings.h"
#include "engine/runtime/json_record.h"
#include "framework/core/base/debug_log.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Plugins {

namespace attribution_milestones {

// The double's shortest decimal form; a whole number has no fraction part.
std::string Text(double value) {
  std::ostringstream out;
  // Fifteen digits print 1234567 in full, where the default six would give 1.23457e+06, and still
  // show 49.99 without binary noise.
  out.precision(15);
  out << value;
  return out.str();
}

}  // namespace attribution_milestones

RT_JSON_DEFINE(Data_AF_Event_Log)

void RegisterAttributionMilestonesAssets() {
  App::RegisterScriptableSettings<Data_AF_Event_Log>();
}

void AFEventLog::SendLevel(const Shared::InfoLevel* infoLevel) {
  if (!infoLevel) return;
  const auto asset = Data_AF_Event_Log::Instance();
  if (!asset || !asset->Levels.Contains(infoLevel->level)) return;
  Send(EVENT_LEVEL, "af_level", std::to_string(infoLevel->level));
}

void AFEventLog::SendPurchase(const rt::Decimal& purchasedValue,
                              const rt::Decimal& accumulatedValue) {
  const auto asset = Data_AF_Event_Log::Instance();
  if (!asset) return;
  // Equal amounts mean nothing was spent before, so the totals list is not consulted even if a
  // total was crossed.
  if (purchasedValue == accumulatedValue) {
    Send(EVENT_FIRST_PURCHASE, "", "");
    return;
  }
  const double milestone =
      asset->TotalPurchases.GetMaxLessThan(rt::Decimal::ToDouble(accumulatedValue), true);
  const double previous = rt::Decimal::ToDouble(accumulatedValue - purchasedValue);
  // With totals 10, 50 and 100, a purchase of 45 ending at 65 finds 50, above the previous 20, and
  // records it; a purchase of 5 ending at 65 finds 50 again, below 60, and records nothing.
  if (milestone > previous)
    Send(EVENT_TOTAL_PURCHASE, "af_revenue", attribution_milestones::Text(milestone));
}

void AFEventLog::Send(const std::string& eventName, const std::string& key,
                      const std::string& value) {
  DebugLog::Log("# AF EVENT " + eventName + ", " + key + ", " + value);
}

}  // namespace Corvel::Plugins
