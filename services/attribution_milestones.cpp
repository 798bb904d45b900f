#include "services/attribution_milestones.h"

#include <sstream>

#include "engine/runtime/static_reset.h"
#include "framework/core/base/debug_log.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Plugins {

namespace attribution_milestones {

std::shared_ptr<Data_AF_Event_Log>& Asset() {
  static std::shared_ptr<Data_AF_Event_Log> asset;
  static const bool registered = rt::StaticReset::Register([] { asset.reset(); });
  (void)registered;
  return asset;
}

// The double's shortest decimal form; a whole number has no fraction part.
std::string Text(double value) {
  std::ostringstream out;
  out.precision(15);
  out << value;
  return out.str();
}

}  // namespace attribution_milestones

std::shared_ptr<Data_AF_Event_Log> Data_AF_Event_Log::Instance() {
  return attribution_milestones::Asset();
}

void Data_AF_Event_Log::SetInstance(std::shared_ptr<Data_AF_Event_Log> asset) {
  attribution_milestones::Asset() = std::move(asset);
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
  if (purchasedValue == accumulatedValue) {
    Send(EVENT_FIRST_PURCHASE, "", "");
    return;
  }
  const double milestone =
      asset->TotalPurchases.GetMaxLessThan(rt::Decimal::ToDouble(accumulatedValue), true);
  const double previous = rt::Decimal::ToDouble(accumulatedValue - purchasedValue);
  if (milestone > previous)
    Send(EVENT_TOTAL_PURCHASE, "af_revenue", attribution_milestones::Text(milestone));
}

void AFEventLog::Send(const std::string& eventName, const std::string& key,
                      const std::string& value) {
  DebugLog::Log("# AF EVENT " + eventName + ", " + key + ", " + value);
}

}  // namespace Corvel::Plugins
