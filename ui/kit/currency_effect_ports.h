// What the currency records and the collect effect ask of the libraries above the kit, filled
// at start-up: the lobby's event resources and the missions it showed last, the seasonal
// quests' effect templates, and the VIP exchange effect popup. An empty slot reads as "that
// manager has no instance yet".
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"

namespace Corvel::Shared {
struct Mission_Event;
}  // namespace Corvel::Shared

namespace Corvel::UIKit {

class UICorvelPopup;

class ILobbyEventCurrency {
 public:
  virtual ~ILobbyEventCurrency() = default;
  // The fly effect template of an event's points, by the event's resource name ("" for none).
  virtual std::string GetCurrencyEffectGuid(const std::string& resourceName) = 0;
  // The gauge template of an event, by its resource name ("" for none).
  virtual std::string GetLobbyEventGaugeGuid(const std::string& resourceName) = 0;
  // The event's record as the lobby showed it last, or none.
  virtual std::shared_ptr<const Shared::Mission_Event> GetLastMission_EventInfo(
      int32_t eventIndex) = 0;
  // The value an event gauge starts from for the record.
  virtual int32_t GetLastMission_EventValue(const Shared::Mission_Event& mission) = 0;
};

class ISeasonalQuestCurrency {
 public:
  virtual ~ISeasonalQuestCurrency() = default;
  // The fly effect template of a seasonal quest's points, by its resource name ("" for none).
  virtual std::string GetSeasonalEventCurrencyEffectGuid(const std::string& resourceName) = 0;
};

class IVipExchangeEffect {
 public:
  virtual ~IVipExchangeEffect() = default;
  // Opens the exchange effect popup from its template on the base layer; none when it
  // cannot be opened.
  virtual eng::ObjPtr<UICorvelPopup> Open(const std::string& guid) = 0;
};

class CurrencyEffectPorts {
 public:
  static void SetLobbyEvent(std::shared_ptr<ILobbyEventCurrency> port);
  static ILobbyEventCurrency* LobbyEvent();
  static void SetSeasonalQuest(std::shared_ptr<ISeasonalQuestCurrency> port);
  static ISeasonalQuestCurrency* SeasonalQuest();
  static void SetVipExchangeEffect(std::shared_ptr<IVipExchangeEffect> port);
  static IVipExchangeEffect* VipExchangeEffect();
};

}  // namespace Corvel::UIKit
