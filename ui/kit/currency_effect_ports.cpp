/*
 * Stores three ports in one function-local struct that the setters and getters reach through a
 * single accessor. The first access also registers a callback that replaces the struct with an
 * empty one, releasing the three ports together.
 */
#include "ui/kit/currency_effect_ports.h"

#include <utility>

#include "engine/runtime/static_reset.h"

namespace Corvel::UIKit {

namespace currency_effect_ports {

struct Slots {
  std::shared_ptr<ILobbyEventCurrency> lobbyEvent;
  std::shared_ptr<ISeasonalQuestCurrency> seasonalQuest;
  std::shared_ptr<IVipExchangeEffect> vipExchangeEffect;
};

Slots& Get() {
  static Slots slots;
  static const bool registered = rt::StaticReset::Register([] { slots = Slots(); });
  (void)registered;
  return slots;
}

}  // namespace currency_effect_ports

void CurrencyEffectPorts::SetLobbyEvent(std::shared_ptr<ILobbyEventCurrency> port) {
  currency_effect_ports::Get().lobbyEvent = std::move(port);
}
// The slot keeps ownership: fetch the pointer anew for each use, since replacing or resetting the
// port can end its life.
ILobbyEventCurrency* CurrencyEffectPorts::LobbyEvent() {
  return currency_effect_ports::Get().lobbyEvent.get();
}

void CurrencyEffectPorts::SetSeasonalQuest(std::shared_ptr<ISeasonalQuestCurrency> port) {
  currency_effect_ports::Get().seasonalQuest = std::move(port);
}
ISeasonalQuestCurrency* CurrencyEffectPorts::SeasonalQuest() {
  return currency_effect_ports::Get().seasonalQuest.get();
}

void CurrencyEffectPorts::SetVipExchangeEffect(std::shared_ptr<IVipExchangeEffect> port) {
  currency_effect_ports::Get().vipExchangeEffect = std::move(port);
}
IVipExchangeEffect* CurrencyEffectPorts::VipExchangeEffect() {
  return currency_effect_ports::Get().vipExchangeEffect.get();
}

}  // namespace Corvel::UIKit
