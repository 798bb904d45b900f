#include "lobby/lobby_currency_effects.h"

#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "foundation/resources/resources_loader.h"
#include "lobby/manager_lobby_event.h"
#include "ui/kit/target_ui_currency.h"

namespace Corvel::Outgame::LobbyEvent {

namespace lobby_currency_effects {

eng::task::Task<void> CompleteAfter(double seconds, eng::ObjPtr<Gauge_UI_Lobby_Event> gauge,
                                    std::function<void()> onComplete) {
  co_await eng::task::Delay(seconds);
  if (gauge && onComplete) onComplete();
}

}  // namespace lobby_currency_effects

void Gauge_UI_Lobby_Event::Refresh(const Shared::Mission_Event& mission, int32_t lastValue) {
  _mission = mission;
  _point = lastValue;
}

void Gauge_UI_Lobby_Event::UpdateEventPoint(const rt::Decimal& value) { _point = rt::Decimal::ToInt32(value); }

void Gauge_UI_Lobby_Event::IncreaseEventPoint(int32_t value, std::function<void()> onComplete) {
  if (!_mission) {
    if (onComplete) onComplete();
    return;
  }
  _point = value;
  eng::task::Forget(lobby_currency_effects::CompleteAfter(IncreaseSeconds, eng::ObjPtr<Gauge_UI_Lobby_Event>(this),
                                                          std::move(onComplete)));
}

UIKit::Target_UI_Currency* Gauge_UI_Lobby_Event::CurrencyTarget() {
  return GetSceneObject() ? GetSceneObject()->GetComponent<UIKit::Target_UI_Currency>() : nullptr;
}

std::string LobbyEventCurrencyPort::GetCurrencyEffectGuid(const std::string& resourceName) {
  return Helper_Lobby_Event_Resource::GetCurrencyEffectGuid(resourceName);
}

std::string LobbyEventCurrencyPort::GetLobbyEventGaugeGuid(const std::string& resourceName) {
  return Helper_Lobby_Event_Resource::GetGaugeGuid(resourceName);
}

std::shared_ptr<const Shared::Mission_Event> LobbyEventCurrencyPort::GetLastMission_EventInfo(int32_t eventIndex) {
  return Manager_Lobby_Event::Instance().GetLastMission_EventInfo(eventIndex);
}

int32_t LobbyEventCurrencyPort::GetLastMission_EventValue(const Shared::Mission_Event& mission) {
  return Manager_Lobby_Event::Instance().GetLastMission_EventValue(mission);
}

void RegisterLobbyCurrencyPorts() {
  UIKit::CurrencyEffectPorts::SetLobbyEvent(std::make_shared<LobbyEventCurrencyPort>());
}

}  // namespace Corvel::Outgame::LobbyEvent
