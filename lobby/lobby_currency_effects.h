// What the kit's currency effects ask of the lobby: the event templates by resource name (the
// point fly effect, the event gauge), the missions the lobby showed last, and the event gauge
// the event counters fill. RegisterLobbyCurrencyPorts fills the kit's port at start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "lobby/helper_lobby_event_resource.h"
#include "net/protocol/event_records.h"
#include "ui/kit/currency_effect_ports.h"
#include "ui/kit/currency_gauge_ports.h"

namespace Corvel::Outgame::LobbyEvent {

// The lobby's event gauge as far as the currency counters drive it: points shown at once or
// filled over one second, after which the completion runs (at once without a mission).
class Gauge_UI_Lobby_Event : public eng::Cloneable<Gauge_UI_Lobby_Event>, public UIKit::IGauge_UI_Lobby_Event {
 public:
  static constexpr double IncreaseSeconds = 1.0;

  void Init(UIKit::EventGaugeParentType parentType) override { _parentType = parentType; }
  void Refresh(const Shared::Mission_Event& mission, int32_t lastValue) override;
  void UpdateEventPoint(const rt::Decimal& value) override;
  void IncreaseEventPoint(int32_t value, std::function<void()> onComplete) override;
  const Shared::Mission_Event* Mission() const override { return _mission ? &*_mission : nullptr; }
  UIKit::Target_UI_Currency* CurrencyTarget() override;

  UIKit::EventGaugeParentType ParentType() const { return _parentType; }
  int32_t ShownPoint() const { return _point; }

 private:
  std::optional<Shared::Mission_Event> _mission;
  UIKit::EventGaugeParentType _parentType = UIKit::EventGaugeParentType::LobbyTab;
  int32_t _point = 0;
};

class LobbyEventCurrencyPort final : public UIKit::ILobbyEventCurrency {
 public:
  std::string GetCurrencyEffectGuid(const std::string& resourceName) override;
  std::string GetLobbyEventGaugeGuid(const std::string& resourceName) override;
  std::shared_ptr<const Shared::Mission_Event> GetLastMission_EventInfo(int32_t eventIndex) override;
  int32_t GetLastMission_EventValue(const Shared::Mission_Event& mission) override;
};

void RegisterLobbyCurrencyPorts();

}  // namespace Corvel::Outgame::LobbyEvent
