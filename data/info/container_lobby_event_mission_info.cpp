/*
 * Stores the server's lobby events, master and sub events in one container, and filters them into
 * event lists and lobby banners. A masterEvent of 0 marks a master; a sub event carries the index
 * of its master there. Applying stores both kinds but announces masters alone. The getters for
 * masters and banners drop events without time left, and all three return null instead of an empty
 * list.
 */
#include "data/info/container_lobby_event_mission_info.h"

#include <algorithm>

#include "foundation/util/foundation_ports.h"

namespace Corvel::Data {

using Shared::EVENT_GOAL_TYPE;

namespace {

// No time left on the server clock, read afresh for each event.
bool EventHasNoTimeLeft(const Info_Lobby_Event_Mission& event) {
  // An event ending exactly now has no time left.
  return (event.eventEndTime - Corvel::Util::FoundationPorts::CurrentServerTime()).TotalSeconds() <=
         0;
}

}  // namespace

void Container_Lobby_Event_Mission_Info::Apply(const rt::NList<Shared::Mission_Event>* events) {
  // The store is not emptied first: events missing from the new list stay held, and one with a
  // known key is replaced.
  if (!events) return;
  const std::shared_ptr<bool> alive = AliveToken();
  for (const Shared::Mission_Event& event : *events) {
    Apply(event);
    if (!*alive) return;
  }
}

void Container_Lobby_Event_Mission_Info::Apply(const Shared::Mission_Event& event) {
  Container_Base_Info::Apply(std::make_shared<Info_Lobby_Event_Mission>(event));
}

void Container_Lobby_Event_Mission_Info::OnChanged(const int32_t&, const LobbyEventMissionRef&,
                                                   const LobbyEventMissionRef& current) {
  // An event with masterEvent 12, say, is stored silently; screens fetch it through
  // GetSubEventList(12).
  if (current && current->masterEvent == 0) AnnounceToObservers(current);
}

std::unique_ptr<LobbyEventMissionList> Container_Lobby_Event_Mission_Info::GetMasterEventList(
    EVENT_GOAL_TYPE eventType, Shared::LOBBY_CLASSIFICATION_TYPE classification) const {
  auto list = std::make_unique<LobbyEventMissionList>();
  for (const LobbyEventMissionRef& event : GetValueList()) {
    if (event->masterEvent > 0) continue;
    if (!Banner::MatchesClassification(classification, event->classification)) continue;
    if (EventHasNoTimeLeft(*event)) continue;
    // _NONE as the requested type lets every type through.
    if (eventType != EVENT_GOAL_TYPE::_NONE && event->eventType != eventType) continue;
    list->push_back(event);
  }
  if (list->empty()) return nullptr;
  std::sort(list->begin(), list->end(),
            [](const LobbyEventMissionRef& a, const LobbyEventMissionRef& b) {
              // The higher order comes first, so 5 stands before 2; equal orders go by the earlier
              // start.
              if (a->order != b->order) return a->order > b->order;
              return a->eventStartTime < b->eventStartTime;
            });
  return list;
}

std::unique_ptr<LobbyEventMissionList> Container_Lobby_Event_Mission_Info::GetSubEventList(
    int32_t masterEventIndex) const {
  auto list = std::make_unique<LobbyEventMissionList>();
  for (const LobbyEventMissionRef& event : GetValueList()) {
    // There is no time check here, so sub events that have ended are returned too.
    if (event->masterEvent == masterEventIndex) list->push_back(event);
  }
  if (list->empty()) return nullptr;
  return list;
}

std::unique_ptr<BannerList> Container_Lobby_Event_Mission_Info::GetEventBannerInfoList(
    Shared::LOBBY_CLASSIFICATION_TYPE classification) {
  auto list = std::make_unique<BannerList>();
  for (const LobbyEventMissionRef& event : GetValueList()) {
    if (event->masterEvent > 0) continue;
    if (!Banner::MatchesClassification(classification, event->classification)) continue;
    // Events of this type get no banner, though GetMasterEventList can still return them.
    if (event->eventType == EVENT_GOAL_TYPE::MULTI_EVENT) continue;
    if (EventHasNoTimeLeft(*event)) continue;
    // All three must hold: a completed event whose reward is not yet received keeps its banner
    // even with hideCompletion set to 1.
    if (event->hideCompletion == 1 && event->IsComplete() && event->isReceived) continue;
    list->push_back(event);
  }
  if (list->empty()) return nullptr;
  Banner::SortBanners(*list);
  return list;
}

// The containers' template members, compiled here once for every user.
template class Container_Base_Data<int32_t, Info_Lobby_Event_Mission>;
template class Container_Base_Info<int32_t, Info_Lobby_Event_Mission>;

}  // namespace Corvel::Data
