/*
 * Resolves effect templates and sound codes for currency changes, and filters out changes with
 * nothing new to show. Template look-ups for events and quests ask the matching effect port first
 * and fall back on the general settings. The collect test for event points compares the client's
 * stored mission with the one the lobby holds as last shown, and ends with the template look-up,
 * so a change without any template is refused too.
 */
#include "ui/kit/helper_currency.h"

#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "engine/runtime/utf16.h"
#include "net/protocol/event_records.h"
#include "net/protocol/quest_records.h"
#include "ui/kit/currency_effect_ports.h"

namespace Corvel::UIKit {

std::string Helper_Currency::GetResourceGuid(CurrencyEffectType type) {
  const auto settings = App::Settings_Outgame::Instance();
  if (!settings) return {};
  return settings->CurrencyEffect.GetSetting(type).PrefabGuid;
}

std::string Helper_Currency::GetEventResourceGuid(const Shared::Mission_Event* eventMission) {
  ILobbyEventCurrency* lobby = CurrencyEffectPorts::LobbyEvent();
  if (!eventMission || !lobby) return {};
  std::string guid = lobby->GetCurrencyEffectGuid(eventMission->resourceName.Value());
  // The fallback applies only when the port answers with an empty GUID; a null mission or a
  // missing port has already returned an empty string without trying the settings.
  return guid.empty() ? GetResourceGuid(CurrencyEffectType::EventPoint) : guid;
}

std::string Helper_Currency::GetEventPointSoundCode(const Shared::Mission_Event* eventMission) {
  if (!eventMission || eventMission->resourceName.Value().empty()) return {};
  // A resource name "spring" gives "S_EXP_SPRING".
  return "S_EXP_" + rt::u16::ToUpperInvariant(eventMission->resourceName.Value());
}

std::string Helper_Currency::GetQuestResourceGuid(const Shared::Seasonal_Quest* questSeasonal) {
  ISeasonalQuestCurrency* quests = CurrencyEffectPorts::SeasonalQuest();
  if (!questSeasonal || !quests) return {};
  std::string guid =
      quests->GetSeasonalEventCurrencyEffectGuid(questSeasonal->resourceName.Value());
  return guid.empty() ? GetResourceGuid(CurrencyEffectType::SeasonalQuest) : guid;
}

bool Helper_Currency::CanCollectCurrency(const CurrencyInfo& currencyInfo) {
  switch (currencyInfo.Type) {
    case CurrencyEffectType::SeasonalQuest: {
      const auto* quest = currencyInfo.ExtraData.TryGet<rt::Ref<Shared::Seasonal_Quest>>();
      // Two tests: the extra data must hold a quest reference at all, and that reference must not
      // be null.
      return quest && *quest;
    }
    case CurrencyEffectType::EventPoint: {
      const auto* mission = currencyInfo.ExtraData.TryGet<rt::Ref<Shared::Mission_Event>>();
      return mission && *mission && CanCollectEventPoint(mission->get());
    }
    default:
      return true;
  }
}

bool Helper_Currency::CanCollectEventPoint(const Shared::Mission_Event* eventMission) {
  ILobbyEventCurrency* lobby = CurrencyEffectPorts::LobbyEvent();
  if (!eventMission || !lobby || !Data::Manager_Client_Info::IsValidInstance()) return false;
  const auto& container =
      Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  if (!container) return false;
  const auto stored = container->GetData(eventMission->eventIndex);
  if (!stored) return false;
  const auto last = lobby->GetLastMission_EventInfo(eventMission->eventIndex);
  if (!last) return false;
  // Once either record has the grand prize collected, no further progress is shown, whatever the
  // values say.
  if (stored->IsGrandPrizeCollected() || last->IsGrandPrizeCollected()) return false;
  if (stored->multiRoundCurrent == last->multiRoundCurrent) {
    // Both values must match for the change to count as shown: 30 with previous 10 on both sides
    // is refused, while stored 50 with previous 30 against a last 30 with previous 10 goes on.
    if (stored->currentValue == last->currentValue && stored->prevValue == last->prevValue)
      return false;
  } else if (stored->multiRoundCurrent > last->multiRoundCurrent) {
    // If the last shown round stood at 80, a later round stored with previous value 80 is refused,
    // and one with previous value 0 goes on.
    if (stored->prevValue == last->currentValue) return false;
  }
  return !GetEventResourceGuid(eventMission).empty();
}

}  // namespace Corvel::UIKit
