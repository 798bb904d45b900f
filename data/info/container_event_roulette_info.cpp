#include "data/info/container_event_roulette_info.h"

#include "foundation/util/foundation_ports.h"

namespace Corvel::Data {

bool Info_Event_Roulette::IsComplete() const {
  return !(Corvel::Util::FoundationPorts::CurrentServerTime() < Value()->eventEndTime);
}

std::unique_ptr<BannerList> Container_Event_Roulette_Info::GetEventBannerInfoList(Shared::LOBBY_CLASSIFICATION_TYPE) {
  auto list = std::make_unique<BannerList>();
  for (const auto& event : GetValueList()) {
    if (event && !event->IsComplete()) list->push_back(event);
  }
  return list;
}

}  // namespace Corvel::Data
