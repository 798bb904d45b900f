/*
 * Shows the gauge of one event at a time and keeps those of other events hidden for reuse. Refresh
 * leads to SetEventGauge, which removes spent gauges, hides the current one if it belongs to
 * another event, then finds or makes the right one. _eventGaugeList holds the gauges kept and
 * _eventGauge points to the current one, so code that destroys gauges has to update both. Init
 * comes first, since it destroys existing gauges and sets the listener that taps are passed to.
 */
#include "lobby/container_ui_lobby_event_gauge.h"

#include <algorithm>
#include <utility>

#include "appcore/services/manager_time.h"
#include "engine/core/scene_object.h"
#include "foundation/resources/resources_loader.h"
#include "lobby/manager_lobby_event.h"

namespace Corvel::UI {

namespace gauge_area_detail {

// No mission, an ended event or a collected grand prize: the gauge has nothing more to show.
bool IsSpent(const Gauge_UI_Lobby_Event* gauge) {
  const Shared::Mission_Event* mission = gauge ? gauge->Mission() : nullptr;
  if (!mission) return true;
  const double left =
      (mission->eventEndTime - ::Game::Manager_Time::Instance().GetCurrentTime()).TotalSeconds();
  // An event that ends exactly now has 0 seconds left and already counts as ended.
  return left <= 0 || mission->IsGrandPrizeCollected();
}

void DetachAndDestroy(eng::SceneObject* object) {
  if (!object) return;
  object->SetParent(nullptr, false);
  eng::Destroy(object);
}

}  // namespace gauge_area_detail

void Container_UI_Lobby_Event_Gauge::Init(IListener* listener) {
  _canUpdate = false;
  Release(true);
  _lastUpdateTime = 0.0f;
  _listener = listener;
}

void Container_UI_Lobby_Event_Gauge::Clear() {
  Init(nullptr);
}

void Container_UI_Lobby_Event_Gauge::Refresh(const Shared::Mission_Event* eventMissionInfo) {
  _canUpdate = false;
  _lastUpdateTime = 0.0f;
  SetEventGauge(eventMissionInfo);
  // Ticking starts even after a null record; a gauge shown before then simply goes on.
  _canUpdate = true;
}

template <class Pred>
void Container_UI_Lobby_Event_Gauge::RemoveGauges(Pred&& pick) {
  // Gauges to keep go into a new list that replaces the old one after the loop, so the list is not
  // changed while it is walked. Dead pointers are left out, and pick is not called with null.
  std::vector<eng::ObjPtr<Gauge_UI_Lobby_Event>> kept;
  for (const auto& gauge : _eventGaugeList) {
    if (!gauge) continue;
    if (!pick(gauge.Get())) {
      kept.push_back(gauge);
      continue;
    }
    if (_eventGauge == gauge) _eventGauge = nullptr;
    gauge_area_detail::DetachAndDestroy(gauge->GetSceneObject());
  }
  _eventGaugeList = std::move(kept);
}

void Container_UI_Lobby_Event_Gauge::SetEventGauge(const Shared::Mission_Event* eventMissionInfo) {
  if (!eventMissionInfo) return;
  // Runs before the lookup, so even the gauge of the event asked for is destroyed if its stored
  // mission is spent, and a new one is made below.
  RemoveGauges(gauge_area_detail::IsSpent);
  const int32_t index = eventMissionInfo->eventIndex;
  // With event 7 shown and a record for event 9, gauge 7 is hidden but stays in the list, so a
  // later record for 7 can reuse it.
  if (Gauge_UI_Lobby_Event* current = _eventGauge.Get()) {
    const Shared::Mission_Event* shown = current->Mission();
    if (shown && shown->eventIndex != index) current->GetSceneObject()->SetActive(false);
  }
  Gauge_UI_Lobby_Event* gauge = nullptr;
  for (const auto& candidate : _eventGaugeList) {
    const Shared::Mission_Event* mission = candidate ? candidate->Mission() : nullptr;
    if (mission && mission->eventIndex == index) {
      gauge = candidate.Get();
      break;
    }
  }
  auto& events = Outgame::LobbyEvent::Manager_Lobby_Event::Instance();
  if (!gauge) {
    const std::string guid = events.GetLobbyEventGaugeGuid(eventMissionInfo->resourceName);
    ResourcesLoader* loader = ResourcesLoader::Instance();
    if (guid.empty() || !loader) return;
    gauge = loader->Instantiate<Gauge_UI_Lobby_Event>(guid, EventGaugeRoot.Get());
    if (!gauge) return;
    gauge->Init(this, UIKit::EventGaugeParentType::LobbyTab);
    _eventGaugeList.emplace_back(gauge);
  }
  gauge->GetSceneObject()->SetActive(true);
  gauge->Refresh(*eventMissionInfo, events.GetLastMission_EventValue(*eventMissionInfo));
  _eventGauge = gauge;
}

void Container_UI_Lobby_Event_Gauge::OnChangedEventInfo(const Shared::Mission_Event* changeValue) {
  Gauge_UI_Lobby_Event* current = _eventGauge.Get();
  if (!changeValue || !current) return;
  const Shared::Mission_Event* shown = current->Mission();
  if (shown && shown->eventIndex != changeValue->eventIndex) return;
  if (changeValue->IsGrandPrizeCollected()) {
    // This hides the whole area, not just the gauge. Nothing in this class turns it on again, so
    // that is up to its owner.
    GetSceneObject()->SetActive(false);
    return;
  }
  current->Refresh(
      *changeValue,
      Outgame::LobbyEvent::Manager_Lobby_Event::Instance().GetLastMission_EventValue(*changeValue));
}

void Container_UI_Lobby_Event_Gauge::OnUpdate(float deltaTime) {
  Gauge_UI_Lobby_Event* current = _eventGauge.Get();
  if (!_canUpdate || !current) return;
  if (_lastUpdateTime < UIUpdateInterval) {
    _lastUpdateTime += deltaTime;
    // The time is tested again in the same call: steps of 0.2 reach 0.6 on the third call, and the
    // gauge gets 0.6 rather than 0.5, so no time is lost.
    if (_lastUpdateTime < UIUpdateInterval) return;
  }
  const float gathered = _lastUpdateTime;
  _lastUpdateTime = 0.0f;
  // The gauge's expiry call may reach the listener, which may let this area go: nothing after.
  current->OnUpdate(gathered);
}

void Container_UI_Lobby_Event_Gauge::Release(bool destroyChild) {
  if (destroyChild) {
    if (eng::SceneObject* root = EventGaugeRoot.Get()) {
      for (eng::SceneObject* child : root->Children()) gauge_area_detail::DetachAndDestroy(child);
    }
    // The list is walked as well, because a gauge made while EventGaugeRoot was null is not among
    // the root's children.
    for (const auto& gauge : _eventGaugeList) {
      if (gauge) gauge_area_detail::DetachAndDestroy(gauge->GetSceneObject());
    }
    _eventGaugeList.clear();
  }
  _eventGauge = nullptr;
}

void Container_UI_Lobby_Event_Gauge::ForceRemoveGauge(int32_t masterEventId,
                                                      const std::string& resourceName) {
  if (_eventGaugeList.empty()) return;
  const auto same = [masterEventId](const Gauge_UI_Lobby_Event* gauge) {
    return gauge && gauge->Mission() && gauge->Mission()->eventIndex == masterEventId;
  };
  const auto found = std::find_if(_eventGaugeList.begin(), _eventGaugeList.end(),
                                  [&](const auto& gauge) { return same(gauge.Get()); });
  // A match has a live gauge and a mission, as same tests both, so it can be read here. If the
  // gauge was made for "a" and the name passed is "b", it goes, and the next SetEventGauge makes
  // one from the new template.
  if (found == _eventGaugeList.end() || (*found)->Mission()->resourceName.Value() == resourceName)
    return;
  _canUpdate = false;
  RemoveGauges(same);
  _eventGauge = nullptr;
}

void Container_UI_Lobby_Event_Gauge::OnClickOpenEventPopup(
    const Shared::Mission_Event& eventMission) {
  if (_listener) _listener->OnClickOpenEventPopup(eventMission);
}

void Container_UI_Lobby_Event_Gauge::OnRefresh(bool useCachedInfo) {
  if (_listener) _listener->OnRefresh(useCachedInfo);
}

// Gauges and listener are dropped rather than remapped, so Init and Refresh are needed before this
// area shows a gauge again.
void Container_UI_Lobby_Event_Gauge::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(EventGaugeRoot);
  _eventGauge = nullptr;
  _eventGaugeList.clear();
  _listener = nullptr;
}

}  // namespace Corvel::UI
