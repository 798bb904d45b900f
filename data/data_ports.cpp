#include "data/data_ports.h"

#include "engine/runtime/static_reset.h"

namespace Corvel::Data {
namespace {

struct Slots {
  std::shared_ptr<ILeagueSettings> leagueSettings;
  std::shared_ptr<ILocationAllowance> locationAllowance;
};

Slots& Get() {
  static Slots slots;
  static const bool registered = rt::StaticReset::Register([] { slots = Slots{}; });
  (void)registered;
  return slots;
}

}  // namespace

void DataPorts::SetLeagueSettings(std::shared_ptr<ILeagueSettings> port) { Get().leagueSettings = std::move(port); }
void DataPorts::SetLocationAllowance(std::shared_ptr<ILocationAllowance> port) {
  Get().locationAllowance = std::move(port);
}

std::optional<std::vector<LeagueGroup>> DataPorts::LeagueGroupOrder() {
  // A copy of the slot: the port may be replaced while it answers.
  const std::shared_ptr<ILeagueSettings> port = Get().leagueSettings;
  if (!port) return std::nullopt;
  return port->GroupOrder();
}

bool DataPorts::CanUseLocationCheckContentsUI(AllowLocationContentsType contentsType, bool allowUnknown) {
  const std::shared_ptr<ILocationAllowance> port = Get().locationAllowance;
  if (!port) return allowUnknown;
  return port->CanUseLocationCheckContentsUI(contentsType, allowUnknown);
}

}  // namespace Corvel::Data
