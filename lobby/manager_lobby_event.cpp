/*
 * Drives the refresh of the lobby's event area and remembers what the player last saw of its
 * multi-round events. Init builds the area under the league tab; after that a refresh either
 * redraws from the client data or goes through the tab's listener to the server.
 * Event_Refresh_Lobby applies the answer before it redraws, then waits for a quiet lobby before it
 * reserves popups. _requestRefresh is set for that whole stretch and holds back the views' own
 * requests, and the shared _alive flag tells the waits when the manager is gone.
 */
#include "lobby/manager_lobby_event.h"

#include <algorithm>
#include <optional>

#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/foundation_ports.h"
#include "services/manager_local_notification.h"

namespace Corvel::Outgame::LobbyEvent {

void Manager_Lobby_Event::ClearCachedInfo() {
  _eventGaugeResourceGuidDic.clear();
  _eventBannerResourceGuidDic.clear();
  _lastMission_EventInfos.clear();
  _eventLeagueRewardInfos.clear();
  _eventLeagueCategoryInfos.clear();
}

void Manager_Lobby_Event::SetLastMission_EventInfo(const Shared::Mission_Event* eventMission) {
  if (!eventMission) return;
  // A copy is kept, so later changes to the caller's record do not move the value last seen.
  _lastMission_EventInfos[eventMission->eventIndex] =
      std::make_shared<const Shared::Mission_Event>(*eventMission);
}

std::shared_ptr<const Shared::Mission_Event> Manager_Lobby_Event::GetLastMission_EventInfo(
    int32_t eventIndex) const {
  auto it = _lastMission_EventInfos.find(eventIndex);
  return it != _lastMission_EventInfos.end() ? it->second : nullptr;
}

int32_t Manager_Lobby_Event::GetLastMission_EventValue(const Shared::Mission_Event& cur) {
  const auto last = GetLastMission_EventInfo(cur.eventIndex);
  if (!last) {
    // Only this first call stores anything. Later calls just compare, so the start value follows
    // new progress only after SetLastMission_EventInfo has been called again.
    SetLastMission_EventInfo(&cur);
    return std::min(cur.currentValue, cur.targetValue);
  }
  // A later round starts from empty: last seen in round 1 at 8, now in round 2 at 3, the gauge
  // starts at 0.
  if (last->multiRoundCurrent < cur.multiRoundCurrent) return 0;
  if (last->multiRoundCurrent > cur.multiRoundCurrent)
    return std::min(cur.prevValue, cur.targetValue);
  // The same record seen again starts at its current value, so nothing moves. Without this check,
  // a record going from 3 to 5 would fall through to the last line and start at 3 again.
  if (last->prevValue == cur.prevValue && last->currentValue == cur.currentValue) {
    return std::min(last->currentValue, cur.targetValue);
  }
  if (last->currentValue == cur.prevValue) return std::min(cur.prevValue, cur.targetValue);
  // Progress was missed in between: last seen at 3, with a record now going from 5 to 8, the gauge
  // starts at 3 and covers the whole gap.
  if (last->currentValue < cur.prevValue) return std::min(last->currentValue, last->targetValue);
  return std::min(cur.prevValue, cur.targetValue);
}

void Manager_Lobby_Event::ReserveEarnCorvelPointNotice(int32_t earnValue) {
  using Type = Data::Data_Local_Notification::eNotificationType;
  // The amount only decides whether there is a notice; it does not appear in the text.
  if (earnValue < 1) return;
  const auto& table = Data::Manager_Table_Data::Instance().Container_Local_Notification();
  const auto row =
      table ? table->GetRandomNotificationData(Type::QKTour, Util::FoundationPorts::GameCode())
            : nullptr;
  if (!row) return;
  auto& notifications = Plugins::Manager_Local_Notification::Instance();
  if (!notifications.IsInitialized()) {
    eng::Log::Warning(
        "Manager_Lobby_Event.ReserveEarnCorvelPointNotice: local notifications are not "
        "initialised");
    return;
  }
  // The type serves as the id, so notices of one type share a single slot and the pending one is
  // cancelled first. This happens before the Enable check, so drawing a disabled row still removes
  // the old notice and schedules none.
  const auto id = static_cast<int32_t>(row->NotificationType);
  if (notifications.ContainNotification(id)) notifications.CancelNotification(id);
  if (!row->Enable) return;
  std::optional<double> delay;
  if (auto interval = row->GetIntervalTime()) delay = interval->TotalSeconds();
  notifications.SendNotification(id, Util::FoundationPorts::GetString(row->TITLE),
                                 Util::FoundationPorts::GetString(row->SHORT_MSG), delay,
                                 row->Repeat);
}

void Manager_Lobby_Event::AddBannerListPopupListener(ILobbyEventBannerListPopupListener* listener) {
  if (!listener) return;
  if (std::find(_bannerListListeners.begin(), _bannerListListeners.end(), listener) ==
      _bannerListListeners.end()) {
    _bannerListListeners.push_back(listener);
  }
}

void Manager_Lobby_Event::RemoveBannerListPopupListener(
    ILobbyEventBannerListPopupListener* listener) {
  std::erase(_bannerListListeners, listener);
}

void Manager_Lobby_Event::NotifyBannerListPopup(bool opened) {
  // The loop runs over a copy because a listener may add or remove listeners while it is told; one
  // added meanwhile first hears the next change.
  const auto listeners = _bannerListListeners;
  for (ILobbyEventBannerListPopupListener* listener : listeners) {
    // One removed by an earlier listener hears nothing.
    if (std::find(_bannerListListeners.begin(), _bannerListListeners.end(), listener) ==
        _bannerListListeners.end()) {
      continue;
    }
    if (opened) {
      listener->OnOpenBannerListPopup();
    } else {
      listener->OnCloseBannerListPopup();
    }
  }
}

void Manager_Lobby_Event::Refresh(bool useCached, std::function<void()> onComplete) {
  ++_refreshCount;
  if (useCached) {
    RefreshEventUi();
    return;
  }
  // Without a tab to refresh through, the caller's wait still ends.
  if (_refreshListener) {
    _refreshListener->Refresh(this, std::move(onComplete));
  } else if (onComplete) {
    onComplete();
  }
}

void Manager_Lobby_Event::OnRequestRefresh(bool useCached) {
  // Cached requests are dropped too, and the mark stays set through the popup waits, not just the
  // server call.
  if (_requestRefresh) return;
  Refresh(useCached, nullptr);
}

}  // namespace Corvel::Outgame::LobbyEvent

// --- the league tab's element ---

#include <exception>
#include <string>
#include <vector>

#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "engine/tasks/frame_waits.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/manager_lobby_event_popup.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "ui/kit/manager_indicator.h"

namespace Corvel::Outgame::LobbyEvent {

void Manager_Lobby_Event::Init(eng::LayoutRect* parentTm, eng::ScrollView* parentScrollRect) {
  _showsBannerRefreshIcon = false;
  // Asset ids are looked up afresh for the new area, while the remembered mission records stay, so
  // gauges still start from the value last seen.
  _eventGaugeResourceGuidDic.clear();
  _eventBannerResourceGuidDic.clear();
  AddTabChangedListener();
  InitBannerContainer(parentTm, parentScrollRect);
  InitGaugeContainer(parentTm);
  // The leagues are worked out quietly here; RefreshEventUi is what announces them.
  RefreshEventLeagueInfo(false);
}

void Manager_Lobby_Event::SetLeagueType(Data::LeagueType leagueType) {
  _currentLobbyClassificationType = leagueType == Data::LeagueType::Gem
                                        ? Shared::LOBBY_CLASSIFICATION_TYPE::GEM
                                        : Shared::LOBBY_CLASSIFICATION_TYPE::CASH;
}

namespace manager_lobby_event {

// A busy indicator on its own does not count as a popup, but an indicator together with a popup
// does. Without a UI manager the answer is true, so the wait does not hang on it.
bool NoPopupOpen() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return true;
  const std::vector<UIBase*> popups = ui->GetOpenedPopup();
  if (popups.empty()) return true;
  return popups.size() == 1 && dynamic_cast<UIKit::Indicator_UI*>(popups.front()) != nullptr;
}

bool CanRaise() {
  auto* events = Event::Manager_Event::Instance();
  return events && events->CanRaiseEvent(Event::EventType::Default);
}

// The predicate holds the flag and not the manager, and turns true once the manager is gone. The
// wait then ends, so the caller must test the flag again before touching any member.
std::function<bool()> RaiseAllowed(std::shared_ptr<bool> alive) {
  return [alive] { return !*alive || CanRaise(); };
}

std::function<bool()> PopupsClosed(std::shared_ptr<bool> alive) {
  return [alive] { return !*alive || NoPopupOpen(); };
}

}  // namespace manager_lobby_event

eng::task::Task<void> Manager_Lobby_Event::RefreshTask() {
  return Event_Refresh_Lobby();
}

eng::task::Task<void> Manager_Lobby_Event::Event_Refresh_Lobby() {
  // The singleton lives for the run; a reset one (tests) is told nothing after a wait.
  const std::shared_ptr<bool> alive = _alive;
  Manager_Lobby_Event* self = this;
  _requestRefresh = true;
  auto& payment = Data::Manager_Client_Info::Instance().Status_Payment_Process();
  // Read before the server call, so a purchase that finishes while the answer is on its way still
  // takes the purchase road below.
  const bool paying = payment.IsPaymentProcess();
  const int32_t productId = payment.ProductId;
  auto* wrapper = Client::Network::Wrapper_Magic_Onion_Service::Instance();
  rt::Ref<Shared::LobbyEvent> response;
  if (wrapper) response = co_await wrapper->GetLobbyEvent();
  if (!*alive) co_return;
  if (!response || response->errorCode != Shared::ErrorCode::SUCCESS) {
    self->_requestRefresh = false;
    co_return;
  }
  // Must come before RefreshEventUi, which draws from the client data.
  Data::Manager_Client_Info::Instance().Apply(response);
  self->_showsBannerRefreshIcon = false;
  self->RefreshEventUi();
  if (paying) {
    Manager_Lobby_Event_Popup::Instance().SetOpenedPopup(Data::LobbyEventPopupType::SpecialProduct,
                                                         productId);
    self->_requestRefresh = false;
    co_return;
  }
  co_await eng::task::WaitUntil(manager_lobby_event::RaiseAllowed(alive));
  if (!*alive) co_return;
  co_await eng::task::WaitUntil(manager_lobby_event::PopupsClosed(alive));
  if (!*alive) co_return;
  // A failure in here is only logged, so that the request mark is still cleared below; left set,
  // it would make OnRequestRefresh ignore the views.
  try {
    Manager_Lobby_Event_Popup::Instance().Popup_Reserve_Lobby_Event(
        self->_currentLobbyClassificationType);
    self->_onRefreshEventInfo.Invoke();
  } catch (const std::exception& failure) {
    eng::Log::Warning(std::string("Manager_Lobby_Event.Event_Refresh_Lobby: ") + failure.what());
  }
  // Tested once more because a subscriber just called may have reset the manager.
  if (*alive) self->_requestRefresh = false;
}

}  // namespace Corvel::Outgame::LobbyEvent
