#include "lobby/manager_lobby_event_popup.h"

#include <memory>
#include <string>

#include "app/services/debug_log.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "events/queue/event_records.h"
#include "events/queue/manager_event.h"
#include "data/info/product_offer_containers.h"
#include "engine/tasks/forget.h"
#include "foundation/util/foundation_ports.h"
#include "net/wrapper/wrapper_magic_onion_service.h"

namespace Corvel::Outgame::LobbyEvent {

using Data::LobbyEventPopupType;

void Manager_Lobby_Event_Popup::Popup_Reserve_Lobby_Event(Shared::LOBBY_CLASSIFICATION_TYPE) {
  auto& info = Data::Manager_Client_Info::Instance();
  if (info.Info_User_Tutorial().CanLobbyTutorial()) return;
  if (info.Info_User_Block().IsCashBan()) return;
  ReserveMission_EventPopup();
  DebugLog::Log("弹窗");
}

void Manager_Lobby_Event_Popup::ReserveMission_EventPopup() {
  const auto& missions = Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  if (!missions) return;
  const auto masters = missions->GetMasterEventList(Shared::EVENT_GOAL_TYPE::_NONE, Shared::LOBBY_CLASSIFICATION_TYPE::ALL);
  if (!masters) return;
  for (const auto& mission : *masters) {
    if (mission && CanReserveMission_EventPopup(*mission)) {
      Popup_Reserve_Lobby_EventEvent(mission->eventIndex, false, false, false);
    }
  }
}

bool Manager_Lobby_Event_Popup::CanReserveMission_EventPopup(const Shared::Mission_Event& eventMission) const {
  if (eventMission.eventType == Shared::EVENT_GOAL_TYPE::MULTI_EVENT) {
    if (eventMission.IsGrandPrizeCollected()) return false;
  } else if (eventMission.currentValue >= eventMission.targetValue && eventMission.isReceived) {
    return false;
  }
  return !IsOpenedPopup(LobbyEventPopupType::Mission_Event, eventMission.eventIndex, 0);
}

void Manager_Lobby_Event_Popup::Popup_Reserve_Lobby_EventEvent(int32_t eventIndex, bool autoClose, bool raiseEventFirst,
                                                               bool ignoreOpenedCheck) {
  auto event = std::make_shared<Event::Popup_Reserve_Lobby_Event>();
  event->Eventindex = eventIndex;
  event->AutoClose = autoClose;
  event->IgnoreOpenedCheck = ignoreOpenedCheck;
  auto* events = Event::Manager_Event::Instance();
  if (raiseEventFirst) {
    events->RaiseEventFirst(std::move(event));
  } else {
    events->RaiseEvent(std::move(event));
  }
}

void Manager_Lobby_Event_Popup::SetOpenedPopup(LobbyEventPopupType targetType, int32_t index) {
  const rt::DateTime now = Util::FoundationPorts::CurrentServerTime();
  auto& opened = _openedPopupList[targetType];
  const bool first = opened.find(index) == opened.end();
  // Each opening starts the cool time again; only the first one is reported.
  opened[index] = now;
  if (first && targetType == LobbyEventPopupType::SpecialProduct) SendReservedOpenedProductPopupLog(index);
}

void Manager_Lobby_Event_Popup::SendReservedOpenedProductPopupLog(int32_t index) {
  auto& info = Data::Manager_Client_Info::Instance();
  auto* wrapper = Client::Network::Wrapper_Magic_Onion_Service::Instance();
  if (!wrapper) return;
  const auto& products = info.Container_Special_Product_Info();
  if (products && products->GetData(index)) {
    eng::task::Forget(wrapper->ProductExposure(index));
    return;
  }
  const auto& bundles = info.Container_Special_Bundle_Offer_Info();
  const auto bundle = bundles ? bundles->GetData(index) : nullptr;
  if (!bundle) return;
  int32_t sequential = 0;
  if (bundle->bundle_type == Shared::PRODUCT_BUNDLE_TYPE::SEQUENTIAL) {
    for (const Shared::bundle_element& element : bundle->bundleElement) {
      if (element.sequential_status != Shared::PURCHASE_STATUS::PURCHASABLE) continue;
      sequential = element.product_id;
      break;
    }
  }
  eng::task::Forget(wrapper->ProductBundleExposure(index, sequential));
}

bool Manager_Lobby_Event_Popup::IsOpenedPopup(LobbyEventPopupType targetType, int32_t index, int32_t coolTimeMin) const {
  const auto kind = _openedPopupList.find(targetType);
  if (kind == _openedPopupList.end()) return false;
  const auto opened = kind->second.find(index);
  if (opened == kind->second.end()) return false;
  if (coolTimeMin == 0) return true;
  if (coolTimeMin == 1) return false;
  const double minutes = (Util::FoundationPorts::CurrentServerTime() - opened->second).TotalMinutes();
  return minutes < coolTimeMin;
}

void Manager_Lobby_Event_Popup::ClearCachedInfo() {
  _openedPopupList.clear();
  _todayOpened.clear();
}

namespace {

std::string Today() { return Util::FoundationPorts::CurrentServerTime().ToString("yyyyMMdd"); }

std::string TourKey(int32_t tourId, Shared::ENTRY_FEE_TYPE entryFeeType, int32_t popupType) {
  return "CorvelTour_" + std::to_string(tourId) + "_" + std::to_string(static_cast<int32_t>(entryFeeType)) + "_" +
         std::to_string(popupType);
}

std::string MineKey(int32_t mineIndex) { return "CashMine_" + std::to_string(mineIndex); }

}  // namespace

void Manager_Lobby_Event_Popup::SaveTodayOpenedCorvelTourPopup(int32_t tourId, Shared::ENTRY_FEE_TYPE entryFeeType,
                                                               int32_t popupType) {
  _todayOpened[TourKey(tourId, entryFeeType, popupType)] = Today();
}

bool Manager_Lobby_Event_Popup::IsTodayOpenedCorvelTourPopup(int32_t tourId, Shared::ENTRY_FEE_TYPE entryFeeType,
                                                             int32_t popupType) const {
  auto it = _todayOpened.find(TourKey(tourId, entryFeeType, popupType));
  return it != _todayOpened.end() && it->second == Today();
}

void Manager_Lobby_Event_Popup::SaveTodayOpenedCashMinePopup(int32_t mineIndex) { _todayOpened[MineKey(mineIndex)] = Today(); }

bool Manager_Lobby_Event_Popup::IsTodayOpenedCashMinePopup(int32_t mineIndex) const {
  auto it = _todayOpened.find(MineKey(mineIndex));
  return it != _todayOpened.end() && it->second == Today();
}

}  // namespace Corvel::Outgame::LobbyEvent
