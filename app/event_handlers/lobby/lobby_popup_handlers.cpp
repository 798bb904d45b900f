/*
 * Each handler here follows one shape: Handle, the entry for a queued event, starts the static
 * HandleAsync as a coroutine that owns both the handler and the event. The coroutine checks the
 * event's data, awaits a popup, a driver flow or a server call, and ends with SetComplete on every
 * normal path, including those where nothing was shown. Shared state lives outside the handlers:
 * the popup manager remembers what was already opened, and the client info manager holds the
 * mission data and takes the server's answers. RegisterLobbyPopupHandlers must run first, since it
 * ties each event class name to a factory for its handler.
 */
#include "app/event_handlers/lobby/lobby_popup_handlers.h"

#include <exception>
#include <string>
#include <utility>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "engine/core/log.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "foundation/ui/ui_manager.h"
#include "games/minigames/roulette_ui_gemto_cash.h"
#include "lobby/manager_lobby_event.h"
#include "lobby/manager_lobby_event_popup.h"
#include "net/protocol/event_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "shop/payment/setting_payments.h"
#include "ui/kit/currency_gauge_targets.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/outgame_driver_port.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Outgame::Event {

namespace {

using Data::LobbyEventPopupType;
using LobbyEvent::Manager_Lobby_Event_Popup;
using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;

// Gives the coroutine a strong reference of the handler's own type, as shared_from_this yields the
// base type. The handler must already be owned by a shared_ptr, which the make_shared factories at
// the end ensure; calling this from a constructor or on a stack object would fail.
template <class H>
std::shared_ptr<H> SelfOf(H* handler) {
  return std::static_pointer_cast<H>(handler->shared_from_this());
}

// Looked up at each use rather than kept, so no handler holds a driver reference across a wait.
UIKit::IOutgameDriver& Outgame() {
  return UIKit::OutgameDriverPort::Get();
}

// Returns null while the mission container is absent, so callers have to test the result before
// reading any field. Index 0 gets no special treatment here and goes to the container's lookup
// like any other.
std::shared_ptr<Data::Info_Lobby_Event_Mission> FindMission(int32_t eventIndex) {
  const auto& missions = Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  return missions ? missions->GetData(eventIndex) : nullptr;
}

// Adds the popup from the template path on the base layer and waits until it has closed;
// any failure is logged with the event's path.
eng::task::Task<void> OpenPathPopup(std::string path, UIParams params, std::string prefabPath) {
  // The parameters are taken by value because the coroutine outlives the caller's full expression;
  // references to temporaries would dangle after the first suspension. The UI gets the address of
  // this frame's params, which stays valid until the popup has closed.
  std::string failure;
  try {
    // A missing UI manager and a popup that could not be added both end as a null popup, and the
    // throw sends them down the same logging path as a failure during the wait. Nothing leaves
    // this coroutine as a std::exception, so the calling handler goes on to complete its event.
    UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
    auto* popup = ui ? ui->Add<UIKit::UICorvelPopup>(path, eUILayer::BASE, &params) : nullptr;
    if (!popup) throw std::runtime_error("the popup cannot be opened");
    co_await popup->Await();
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (!failure.empty()) eng::Log::Error("[LobbyOpenEventPopupHandler] OpenFail = " + prefabPath);
}

}  // namespace

void Handler_Popup_Reserve_Special_Product::Handle(
    const std::shared_ptr<Popup_Reserve_Special_Product>& target) {
  RunHandleAsync(target, HandleAsync(SelfOf(this), target));
}

eng::task::Task<void> Handler_Popup_Reserve_Special_Product::HandleAsync(
    std::shared_ptr<Handler_Popup_Reserve_Special_Product> self,
    std::shared_ptr<Popup_Reserve_Special_Product> target) {
  // Product 0 means there is nothing to open. Otherwise IgnoreOpenedCheck wins over the opened
  // record: with it set, the manager is not even asked; without it, a product the manager reports
  // as opened, given the event's CoolTime, is skipped.
  if (target->ProductId != 0 &&
      (target->IgnoreOpenedCheck ||
       !Manager_Lobby_Event_Popup::Instance().IsOpenedPopup(LobbyEventPopupType::SpecialProduct,
                                                            target->ProductId, target->CoolTime))) {
    co_await Outgame().OpenReservedSpecialProductPopup(target->ProductId, target->Guid);
  }
  // Outside the condition, so a skipped popup also completes the event and the queue can move on.
  self->SetComplete(target);
}

void Handler_Popup_Reserve_Lobby_Event::Handle(
    const std::shared_ptr<Popup_Reserve_Lobby_Event>& target) {
  RunHandleAsync(target, HandleAsync(SelfOf(this), target));
}

eng::task::Task<void> Handler_Popup_Reserve_Lobby_Event::HandleAsync(
    std::shared_ptr<Handler_Popup_Reserve_Lobby_Event> self,
    std::shared_ptr<Popup_Reserve_Lobby_Event> target) {
  // The same gate as for special products, but under the Mission_Event type and with a cool time
  // of 0. The popup type is part of the lookup, so mission event 5 and special product 5 are asked
  // about separately.
  if (target->Eventindex != 0 && (target->IgnoreOpenedCheck ||
                                  !Manager_Lobby_Event_Popup::Instance().IsOpenedPopup(
                                      LobbyEventPopupType::Mission_Event, target->Eventindex, 0))) {
    co_await Outgame().OpenReservedLobbyEventPopup(target->Eventindex, target->AutoClose);
  }
  self->SetComplete(target);
}

void Handler_Popup_Reserve_Event_Roulette::Handle(
    const std::shared_ptr<Popup_Reserve_Event_Roulette>& target) {
  RunHandleAsync(target, HandleAsync(SelfOf(this), target));
}

eng::task::Task<void> Handler_Popup_Reserve_Event_Roulette::HandleAsync(
    std::shared_ptr<Handler_Popup_Reserve_Event_Roulette> self,
    std::shared_ptr<Popup_Reserve_Event_Roulette> target) {
  auto& popups = Manager_Lobby_Event_Popup::Instance();
  // There is no override flag for the roulette: once its index is recorded as opened, further
  // events for it open nothing.
  if (target->Eventindex != 0 &&
      !popups.IsOpenedPopup(LobbyEventPopupType::EventRoulette, target->Eventindex, 0)) {
    // Recorded before the opening, not after the close, so a second event for the same index is
    // already turned away while this roulette is showing. The record also stands when Open returns
    // null, in which case there is nothing to wait for.
    popups.SetOpenedPopup(LobbyEventPopupType::EventRoulette, target->Eventindex);
    if (auto* roulette = MiniGame::Roulette_UI_Gemto_Cash::Open(target->Eventindex))
      co_await roulette->Await();
  }
  self->SetComplete(target);
}

void Handler_Popup_Reserve_Corvel_Tour_Leaderboard::Handle(
    const std::shared_ptr<Popup_Reserve_Corvel_Tour_Leaderboard>& target) {
  RunHandleAsync(target, HandleAsync(SelfOf(this), target));
}

eng::task::Task<void> Handler_Popup_Reserve_Corvel_Tour_Leaderboard::HandleAsync(
    std::shared_ptr<Handler_Popup_Reserve_Corvel_Tour_Leaderboard> self,
    std::shared_ptr<Popup_Reserve_Corvel_Tour_Leaderboard> target) {
  // Nothing is asked of the opened record here; any index other than 0 opens the leaderboard, and
  // the event stays open until the driver's flow ends.
  if (target->EventIndex != 0)
    co_await Outgame().OpenCorvelTourLeaderboardPopup(target->EventIndex, target->Guid);
  self->SetComplete(target);
}

// Static, so the leaderboard holds a plain function pointer and its callback does not depend on
// this handler still existing. The callback returns void and cannot wait, hence the reload runs as
// a forgotten task; a failed collection leaves the results as they are.
void Handler_Popup_Reserve_Leaderboard::OnCollect(bool success) {
  if (success) eng::task::Forget(Outgame().GetList_Game_Room_Result_Info(nullptr));
}

void Handler_Popup_Reserve_Leaderboard::Handle(
    const std::shared_ptr<Popup_Reserve_Leaderboard>& target) {
  RunHandleAsync(target, HandleAsync(SelfOf(this), target));
}

eng::task::Task<void> Handler_Popup_Reserve_Leaderboard::HandleAsync(
    std::shared_ptr<Handler_Popup_Reserve_Leaderboard> self,
    std::shared_ptr<Popup_Reserve_Leaderboard> target) {
  // The detail takes precedence: an event that carries both a detail and a room id opens from the
  // detail. The room id is the fallback, and an event with neither goes straight to completion.
  if (target->Detail_Game_Room_Result) {
    co_await UIKit::OutgameDriverPort::Get().OpenLeaderboard(
        target->Detail_Game_Room_Result, target->HideCloseButton, &OnCollect, nullptr, true);
  } else if (!target->RoomId.empty()) {
    co_await UIKit::OutgameDriverPort::Get().OpenLeaderboard(
        target->RoomId, target->HideCloseButton, &OnCollect, nullptr,
        Client::Network::Block_IndicatorType::Default, false);
  }
  self->SetComplete(target);
}

void Handler_Complete_Lobby_Multi_Event::Handle(
    const std::shared_ptr<Complete_Lobby_Multi_Event>& target) {
  RunHandleAsync(target, HandleAsync(SelfOf(this), target));
}

eng::task::Task<void> Handler_Complete_Lobby_Multi_Event::HandleAsync(
    std::shared_ptr<Handler_Complete_Lobby_Multi_Event> self,
    std::shared_ptr<Complete_Lobby_Multi_Event> target) {
  // The driver's flow is awaited inside the handler, so the event, and with it the touch blocking
  // of the base class, lasts as long as the flow does.
  if (target->EventIndex != 0)
    co_await Outgame().Complete_Lobby_Multi_EventProcess(target->EventIndex, true);
  self->SetComplete(target);
}

void Handler_Point_Reserve_Collect_Multi_Event::Handle(
    const std::shared_ptr<Point_Reserve_Collect_Multi_Event>& target) {
  RunHandleAsync(target, HandleAsync(SelfOf(this), target));
}

eng::task::Task<void> Handler_Point_Reserve_Collect_Multi_Event::HandleAsync(
    std::shared_ptr<Handler_Point_Reserve_Collect_Multi_Event> self,
    std::shared_ptr<Point_Reserve_Collect_Multi_Event> target) {
  // The mission is looked up when the event is handled, not when it was queued, so the checks see
  // the values of this moment.
  auto mission = FindMission(target->EventIndex);
  // All three conditions are needed: a known mission, a grand prize still to be won, and some
  // points to collect. A mission with currentValue 0 completes without troubling the driver.
  if (mission && !mission->IsGrandPrizeCollected() && mission->currentValue != 0) {
    co_await Outgame().CollectMultiEventPoint(target->EventIndex);
  }
  self->SetComplete(target);
}

void Handler_Popup_Reserve_Multi_Event_Complete_Round::Handle(
    const std::shared_ptr<Popup_Reserve_Multi_Event_Complete_Round>& target) {
  RunHandleAsync(target, HandleAsync(SelfOf(this), target));
}

eng::task::Task<void> Handler_Popup_Reserve_Multi_Event_Complete_Round::HandleAsync(
    std::shared_ptr<Handler_Popup_Reserve_Multi_Event_Complete_Round> self,
    std::shared_ptr<Popup_Reserve_Multi_Event_Complete_Round> target) {
  auto mission = FindMission(target->EventIndex);
  // Only a multi-event mission has this popup; for an unknown index or another goal type the event
  // completes silently. The resource name comes from the mission, since the event itself carries
  // just the index.
  if (mission && mission->eventType == Shared::EVENT_GOAL_TYPE::MULTI_EVENT) {
    co_await Outgame().OpenMultiEventCompleteRoundPopup(mission->resourceName.Value(),
                                                        target->EventIndex);
  }
  self->SetComplete(target);
}

void Handler_Gauge_Increase_Lobby_Tab_Event::Handle(
    const std::shared_ptr<Gauge_Increase_Lobby_Tab_Event>& target) {
  RunHandleAsync(target, HandleAsync(SelfOf(this), target));
}

eng::task::Task<void> Handler_Gauge_Increase_Lobby_Tab_Event::HandleAsync(
    std::shared_ptr<Handler_Gauge_Increase_Lobby_Tab_Event> self,
    std::shared_ptr<Gauge_Increase_Lobby_Tab_Event> target) {
  // Three outcomes follow. No mission or a value of 0 ends at once; a collected grand prize
  // reloads the event list instead of filling the gauge; anything else plays the gauge and
  // reserves the round's completion. Each early return needs its own SetComplete, because it
  // leaves before the one at the end.
  auto mission = FindMission(target->EventIndex);
  if (!mission || mission->currentValue == 0) {
    self->SetComplete(target);
    co_return;
  }
  if (mission->IsGrandPrizeCollected()) {
    eng::task::Task<bool> fetched = Outgame().GetLobbyEventListAsync();
    if (co_await fetched) {
      // Done only after a successful fetch, and in this order: the lobby's events are refreshed
      // first, then the mission popups are reserved. If the fetch reports false, both are skipped
      // and the event still completes.
      LobbyEvent::Manager_Lobby_Event::Instance().Refresh(true, nullptr);
      Manager_Lobby_Event_Popup::Instance().ReserveMission_EventPopup();
    }
    self->SetComplete(target);
    co_return;
  }
  // The lobby's event point display fills up to the mission's value, every event point
  // display learns it, and the round's completion follows next.
  co_await UIKit::Event_UI_Currency_Target::IncreaseEventPoint(mission);
  // Sent after the fill has been awaited, and it carries the mission's total rather than a
  // difference: a mission at 30 that gained 10 reports 30.
  UIKit::Target_UI_Currency::NotifyUpdateResultValueBeforeComplete(
      UIKit::CurrencyEffectType::EventPoint, rt::Decimal(mission->currentValue), rt::Box());
  UIKit::OutgameDriverPort::Get().ReserveComplete_Lobby_Multi_EventProcess(target->EventIndex);
  self->SetComplete(target);
}

void Handler_Popup_Lobby_Notice::Handle(const std::shared_ptr<Popup_Lobby_Notice>& target) {
  RunHandleAsync(target, HandleAsync(SelfOf(this), target));
}

eng::task::Task<void> Handler_Popup_Lobby_Notice::HandleAsync(
    std::shared_ptr<Handler_Popup_Lobby_Notice> self, std::shared_ptr<Popup_Lobby_Notice> target) {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  // Without the prefab table the path stays empty, and then no popup is tried and no error logged.
  // The event's own PrefabPath does not choose the template; it only appears in the log line of a
  // failed opening.
  const std::string path = prefabs ? prefabs->Popup_UI_Notice : std::string();
  if (!path.empty()) co_await OpenPathPopup(path, target->Param, target->PrefabPath);
  self->SetComplete(target);
}

void Handler_Popup_Lobby_Mini_Game::Handle(const std::shared_ptr<Popup_Lobby_Mini_Game>& target) {
  RunHandleAsync(target, HandleAsync(SelfOf(this), target));
}

eng::task::Task<void> Handler_Popup_Lobby_Mini_Game::HandleAsync(
    std::shared_ptr<Handler_Popup_Lobby_Mini_Game> self,
    std::shared_ptr<Popup_Lobby_Mini_Game> target) {
  // Same course as the lobby notice, with the mini-game template.
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  const std::string path = prefabs ? prefabs->Popup_UI_MiniGamePopup : std::string();
  if (!path.empty()) co_await OpenPathPopup(path, target->Param, target->PrefabPath);
  self->SetComplete(target);
}

void Handler_Info_Get_Notice::Handle(const std::shared_ptr<Info_Get_Notice>& target) {
  RunHandleAsync(target, HandleAsync(SelfOf(this), target));
}

eng::task::Task<void> Handler_Info_Get_Notice::HandleAsync(
    std::shared_ptr<Handler_Info_Get_Notice> self, std::shared_ptr<Info_Get_Notice> target) {
  try {
    // With no valid service wrapper the request is skipped and the event completes.
    Wrapper* wrapper = Wrapper::IsValidInstance() ? Wrapper::Instance() : nullptr;
    if (wrapper) {
      auto response = co_await wrapper->Info_Get_Notice();
      std::function<void(bool)> onComplete = target->OnComplete;
      // The callback hears about success only. A null response, an error code or an exception
      // leaves it uncalled, so its owner must not wait for a false.
      if (response && response->errorCode == Shared::ErrorCode::SUCCESS && onComplete)
        onComplete(true);
    }
  } catch (const std::exception&) {
    // The notice is optional: a failed request only leaves it out.
  }
  self->SetComplete(target);
}

void Handler_Event_Refresh_Lobby::Handle(const std::shared_ptr<Event_Refresh_Lobby>& target) {
  RunHandleAsync(target, HandleAsync(SelfOf(this), target));
}

eng::task::Task<void> Handler_Event_Refresh_Lobby::HandleAsync(
    std::shared_ptr<Handler_Event_Refresh_Lobby> self,
    std::shared_ptr<Event_Refresh_Lobby> target) {
  Wrapper* wrapper = Wrapper::IsValidInstance() ? Wrapper::Instance() : nullptr;
  if (wrapper) {
    auto response = co_await wrapper->GetLobbyEvent();
    // The client data changes only on a successful response; otherwise the lobby keeps what it
    // had.
    if (response && response->errorCode == Shared::ErrorCode::SUCCESS) {
      Data::Manager_Client_Info::Instance().Apply(response);
    }
  }
  // Unlike the notice request, this callback runs after a refused or skipped refresh too, so it
  // signals that the attempt is over, not that new data arrived. On success the data has already
  // been applied by the time it runs.
  std::function<void()> onComplete = target->OnComplete;
  if (onComplete) onComplete();
  self->SetComplete(target);
}

void Handler_Event_Open_Popup::Handle(const std::shared_ptr<Event_Open_Popup>& target) {
  RunHandleAsync(target, HandleAsync(SelfOf(this), target));
}

eng::task::Task<void> Handler_Event_Open_Popup::HandleAsync(
    std::shared_ptr<Handler_Event_Open_Popup> self, std::shared_ptr<Event_Open_Popup> target) {
  std::function<eng::ObjPtr<UIKit::UICorvelPopup>()> creator = target->Creator;
  // The creator runs here, when the event's turn comes, so the popup is built at that moment and
  // not when the event was queued. A missing creator and one that returns nothing both give a null
  // popup; the warning below tells them apart.
  eng::ObjPtr<UIKit::UICorvelPopup> popup = creator ? creator() : nullptr;
  if (UIKit::UICorvelPopup* opened = popup.Get()) {
    co_await opened->Await();
  } else {
    eng::Log::Warning(creator ? "[Handler_Event_Open_Popup] the creator opened no popup"
                              : "[Handler_Event_Open_Popup] no creator");
  }
  self->SetComplete(target);
}

void Handler_Event_Message_Box_Popup_OK::Handle(
    const std::shared_ptr<Event_Message_Box_Popup_OK>& target) {
  RunHandleAsync(target, HandleAsync(SelfOf(this), target));
}

eng::task::Task<void> Handler_Event_Message_Box_Popup_OK::HandleAsync(
    std::shared_ptr<Handler_Event_Message_Box_Popup_OK> self,
    std::shared_ptr<Event_Message_Box_Popup_OK> target) {
  auto box = UIKit::Manager_UI_Popup::GetMessageBox2_Ok(true, UIKit::TipType::None);
  if (box) {
    box->SetTitle(target->Title).SetMessage(target->Message);
    // The answer is not used; the wait just holds the event open until the box has given its
    // result.
    co_await box->Result();
  }
  self->SetComplete(target);
}

void Handler_Popup_Reserve_Special_Product_Payment::Handle(
    const std::shared_ptr<Popup_Reserve_Special_Product_Payment>& target) {
  RunHandleAsync(target, HandleAsync(SelfOf(this), target));
}

eng::task::Task<void> Handler_Popup_Reserve_Special_Product_Payment::HandleAsync(
    std::shared_ptr<Handler_Popup_Reserve_Special_Product_Payment> self,
    std::shared_ptr<Popup_Reserve_Special_Product_Payment> target) {
  // The payment setting picks the route, and both routes get the same product, bundle and
  // callback. OnComplete is handed on to the driver and never called here, so its timing is the
  // driver's.
  if (Shop::Setting_Payments::IsWebView()) {
    co_await Outgame().WebViewPurchase(target->ProductInfo, target->BundleId, true,
                                       target->OnComplete);
  } else {
    co_await Outgame().OpenSpecialProductPopup(target->ProductInfo, target->BundleId, true,
                                               target->OnComplete);
  }
  self->SetComplete(target);
}

void RegisterLobbyPopupHandlers() {
  // Puts "Handler_" in front of the last part of the class name: "A.B.Event_Open_Popup" becomes
  // "A.B.Handler_Event_Open_Popup". The split relies on the name containing a dot.
  const auto add = [](const char* eventClass, Manager_Event::HandlerFactory factory) {
    std::string name = eventClass;
    const auto dot = name.rfind('.');
    Manager_Event::RegisterHandlerClass(name.substr(0, dot) + ".Handler_" + name.substr(dot + 1),
                                        std::move(factory));
  };
// Each factory call makes a new handler under shared ownership, which SelfOf depends on. The macro
// exists because the handler type and the event's kClassName must be given together; a mismatched
// pair would register a handler under another event's name.
#define CORVEL_REGISTER(Handler, EventClass) \
  add(EventClass::kClassName, [] { return std::make_shared<Handler>(); });
  CORVEL_REGISTER(Handler_Popup_Reserve_Special_Product, Popup_Reserve_Special_Product)
  CORVEL_REGISTER(Handler_Popup_Reserve_Lobby_Event, Popup_Reserve_Lobby_Event)
  CORVEL_REGISTER(Handler_Popup_Reserve_Event_Roulette, Popup_Reserve_Event_Roulette)
  CORVEL_REGISTER(Handler_Popup_Reserve_Corvel_Tour_Leaderboard,
                  Popup_Reserve_Corvel_Tour_Leaderboard)
  CORVEL_REGISTER(Handler_Popup_Reserve_Leaderboard, Popup_Reserve_Leaderboard)
  CORVEL_REGISTER(Handler_Complete_Lobby_Multi_Event, Complete_Lobby_Multi_Event)
  CORVEL_REGISTER(Handler_Point_Reserve_Collect_Multi_Event, Point_Reserve_Collect_Multi_Event)
  CORVEL_REGISTER(Handler_Popup_Reserve_Multi_Event_Complete_Round,
                  Popup_Reserve_Multi_Event_Complete_Round)
  CORVEL_REGISTER(Handler_Gauge_Increase_Lobby_Tab_Event, Gauge_Increase_Lobby_Tab_Event)
  CORVEL_REGISTER(Handler_Popup_Lobby_Notice, Popup_Lobby_Notice)
  CORVEL_REGISTER(Handler_Popup_Lobby_Mini_Game, Popup_Lobby_Mini_Game)
  CORVEL_REGISTER(Handler_Info_Get_Notice, Info_Get_Notice)
  CORVEL_REGISTER(Handler_Event_Refresh_Lobby, Event_Refresh_Lobby)
  CORVEL_REGISTER(Handler_Event_Open_Popup, Event_Open_Popup)
  CORVEL_REGISTER(Handler_Event_Message_Box_Popup_OK, Event_Message_Box_Popup_OK)
  CORVEL_REGISTER(Handler_Popup_Reserve_Special_Product_Payment,
                  Popup_Reserve_Special_Product_Payment)
#undef CORVEL_REGISTER
}

}  // namespace Corvel::Outgame::Event
