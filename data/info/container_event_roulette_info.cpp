/*
 * Decides from the server clock which held roulette events still give a lobby banner; the clock is
 * read anew for each event.
 */
#include "data/info/container_event_roulette_info.h"

#include "foundation/util/foundation_ports.h"

namespace Corvel::Data {

bool Info_Event_Roulette::IsComplete() const {
  // The end time itself already counts as complete, so an event leaves the banner list at that
  // moment.
  return !(Corvel::Util::FoundationPorts::CurrentServerTime() < Value()->eventEndTime);
}

std::unique_ptr<BannerList> Container_Event_Roulette_Info::GetEventBannerInfoList(
    Shared::LOBBY_CLASSIFICATION_TYPE) {
  auto list = std::make_unique<BannerList>();
  for (const auto& event : GetValueList()) {
    if (event && !event->IsComplete()) list->push_back(event);
  }
  return list;
}

// The containers' template members, compiled here once for every user.
template class Container_Base_Data<int32_t, Info_Event_Roulette>;
template class Container_Base_Info<int32_t, Info_Event_Roulette>;

}  // namespace Corvel::Data
