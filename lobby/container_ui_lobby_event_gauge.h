// The league tab's multi-round event gauge area, under the banner strip: at most one gauge is
// shown, the one of the event the event area hands it. Gauges are made from each event's own
// template, kept per event index across refreshes (another event's gauge stays hidden), and
// dropped once their event has ended or its grand prize is collected. The shown gauge's expiry
// is checked every half second; its taps and refresh requests go to the listener.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "lobby/lobby_currency_effects.h"
#include "net/protocol/event_records.h"

namespace eng {
class SceneObject;
}

namespace Corvel::UI {

using Gauge_UI_Lobby_Event = Outgame::LobbyEvent::Gauge_UI_Lobby_Event;

class Container_UI_Lobby_Event_Gauge : public eng::Cloneable<Container_UI_Lobby_Event_Gauge>,
                                       public Gauge_UI_Lobby_Event::IListener {
 public:
  using IListener = Gauge_UI_Lobby_Event::IListener;
  static constexpr float UIUpdateInterval = 0.5f;

  // Set in the template: the parent of the gauges.
  eng::ObjPtr<eng::SceneObject> EventGaugeRoot;

  // Destroys every gauge, stops the ticking and keeps the listener (not owned, may be none).
  void Init(IListener* listener);
  // As Init, without a listener.
  void Clear();
  // Shows that event's gauge and starts the ticking.
  void Refresh(const Shared::Mission_Event* eventMissionInfo);
  // Shows that event's gauge: spent gauges go first, another event's gauge is hidden, a gauge is
  // made from the event's template when it has none (none shown without a template).
  void SetEventGauge(const Shared::Mission_Event* eventMissionInfo);
  // A changed record of the shown gauge's event: redraws it, or hides the whole area once its
  // grand prize is collected. Records of other events are ignored.
  void OnChangedEventInfo(const Shared::Mission_Event* changeValue);
  // Hands the shown gauge the time gathered every half second.
  void OnUpdate(float deltaTime);
  void PreventUpdate() { _canUpdate = false; }
  void OnReleaseTab() { _canUpdate = false; }
  void ResumeUpdate() { _canUpdate = true; }
  void ResetUpdateState() { _lastUpdateTime = 0.0f; }
  // Forgets the shown gauge; with destroyChild every gauge under the root is destroyed too.
  void Release(bool destroyChild);
  // Drops the event's gauges when its template changed (nothing when it has none or its
  // resource name is the same) and stops the ticking.
  void ForceRemoveGauge(int32_t masterEventId, const std::string& resourceName);

  Gauge_UI_Lobby_Event* EventGauge() const { return _eventGauge.Get(); }
  int32_t GaugeCount() const { return static_cast<int32_t>(_eventGaugeList.size()); }
  bool CanUpdate() const { return _canUpdate; }

  // From the gauges: passed on to the listener.
  void OnClickOpenEventPopup(const Shared::Mission_Event& eventMission) override;
  void OnRefresh(bool useCachedInfo) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  // Destroys and forgets the gauges the predicate picks.
  template <class Pred>
  void RemoveGauges(Pred&& pick);

  eng::ObjPtr<Gauge_UI_Lobby_Event> _eventGauge;
  bool _canUpdate = false;
  float _lastUpdateTime = 0.0f;
  IListener* _listener = nullptr;
  std::vector<eng::ObjPtr<Gauge_UI_Lobby_Event>> _eventGaugeList;
};

}  // namespace Corvel::UI
