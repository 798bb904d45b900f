// The reservation steps of notices, offers, the VIP bounce-back and the mini-game offer, and
// what the lobby's banners and gauge open when tapped.
#include <memory>
#include <string>

#include "data/client/info_runtime.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_corvel_tour_info.h"
#include "data/info/notice_red_dot_containers.h"
#include "data/lobby_event_banner_type.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "foundation/util/extension_checks.h"
#include "lobby/helper_lobby_event_resource.h"
#include "lobby/lobby_event_popup_ports.h"
#include "lobby/manager_corvel_tour.h"
#include "lobby/manager_lobby_event.h"
#include "lobby/manager_lobby_event_popup.h"

namespace Corvel::Outgame::LobbyEvent {

namespace lobby_event_popup_open {

// Without an event manager the event is dropped and the caller is not told, so a mark that a
// caller sets around this call stays set although nothing was queued.
void Raise(std::shared_ptr<Event::IEvent> event, bool first) {
  auto* events = Event::Manager_Event::Instance();
  if (!events) return;
  if (first) {
    events->RaiseEventFirst(std::move(event));
  } else {
    events->RaiseEvent(std::move(event));
  }
}

}  // namespace lobby_event_popup_open

void Manager_Lobby_Event_Popup::ReserveNoticePopup() {
  auto& client = Data::Manager_Client_Info::Instance();
  auto& runtime = client.Info_Runtime_Static();
  if (runtime.FirstNotice()) return;
  const auto& notices = client.Container_Notice_Info();
  if (notices) {
    const std::string path = Helper_Lobby_Event_Resource::GetNoticePopup();
    // Each notice gets its own event, so a list of three makes three events, queued in list order
    // with the same prefab path.
    for (const Data::NoticeRef& notice : notices->GetNoticeList(true)) {
      if (!notice) continue;
      auto event = std::make_shared<Event::Popup_Lobby_Notice>();
      event->PrefabPath = path;
      event->Param.Add("NOTICE_DATA", rt::Box(notice));
      lobby_event_popup_open::Raise(std::move(event), false);
    }
  }
  // Set whatever the list held: with no container or an empty list the flag is set as well, and
  // later calls return at the first check until it is reset.
  runtime.ApplyFirstNotice(true);
}

// Reserving records nothing as opened; that is left to SetOpenedPopup, so a second call made
// before then passes the same checks again.
void Manager_Lobby_Event_Popup::Popup_Reserve_Special_Product() {
  const auto products = Manager_Lobby_Event::GetAllInfo_Special_ProductList();
  if (!products) return;
  for (const auto& product : *products) {
    if (!product || product->IsSoldOut()) continue;
    // With a cool time of 30, an offer opened 10 minutes ago is skipped, while one opened 45
    // minutes ago is queued again.
    if (IsOpenedPopup(Data::LobbyEventPopupType::SpecialProduct, product->ProductId(),
                      product->PopupCoolTime()))
      continue;
    Popup_Reserve_Special_ProductEvent(product->ProductId(), product->ResourceName(),
                                       product->PopupCoolTime(), false, false);
  }
}

// Makes no opened check itself: a caller that wants one makes it first, as
// Popup_Reserve_Special_Product does. The cool time and ignoreOpenedCheck only travel with the
// event.
void Manager_Lobby_Event_Popup::Popup_Reserve_Special_ProductEvent(int32_t productId,
                                                                   const std::string& resourceName,
                                                                   int32_t coolTime,
                                                                   bool raiseEventFirst,
                                                                   bool ignoreOpenedCheck) {
  auto event = std::make_shared<Event::Popup_Reserve_Special_Product>();
  event->ProductId = productId;
  event->Guid = Helper_Lobby_Event_Resource::GetSpecialProductPopupGuid(resourceName);
  event->CoolTime = coolTime;
  event->IgnoreOpenedCheck = ignoreOpenedCheck;
  lobby_event_popup_open::Raise(std::move(event), raiseEventFirst);
}

void Manager_Lobby_Event_Popup::ReserveVipCashBounceBack() {
  auto& pot = Data::Manager_Client_Info::Instance().Info_Vip_Cash_Bounce_Back_Pot();
  if (pot.IsReservedEvent) return;
  // Marked before the pot is looked at, so a call that finds it empty has marked it too.
  pot.SetReserved();
  if (!pot.Get()) return;
  auto event = std::make_shared<Event::Event_Vip_Cash_Bounce_Back>();
  event->Info = pot.Get();
  lobby_event_popup_open::Raise(std::move(event), false);
}

void Manager_Lobby_Event_Popup::Popup_Reserve_Event_Mini_Game() {
  if (!LobbyEventPopupPorts::TakeMiniGameTrigger()) return;
  lobby_event_popup_open::Raise(std::make_shared<Event::Popup_Lobby_Mini_Game>(), false);
}

// The head of the queue puts the leaderboard before lobby popups still waiting there, so a tap on
// a tour is answered ahead of them. No opened check is made, and each call raises another event.
void Manager_Lobby_Event_Popup::Popup_Reserve_Corvel_Tour_Leaderboard(int32_t tourId) {
  auto event = std::make_shared<Event::Popup_Reserve_Corvel_Tour_Leaderboard>();
  event->EventIndex = tourId;
  event->Guid =
      Helper_Lobby_Event_Resource::GetCorvelTourPopupGuid(CorvelTourPopupType::Leaderboard);
  lobby_event_popup_open::Raise(std::move(event), true);
}

void Manager_Lobby_Event_Popup::OpenBannerPopup(
    const std::shared_ptr<Data::ILobbyEventBannerInfo>& bannerInfo) {
  if (!bannerInfo) return;
  using Type = Data::LobbyEventBannerType;
  const Type type = bannerInfo->EventBannerType();
  // Offers are sorted out before the switch, so a type that counts as a product never reaches the
  // cases below.
  if (Util::Extension::IsProductBannerType(type)) {
    OpenSpecialProductPopup(bannerInfo->Index(), bannerInfo->ResourceName());
    return;
  }
  switch (type) {
    case Type::CorvelTour:
      OpenCorvelTourLeaderboardPopup(bannerInfo->Index());
      return;
    case Type::EventRoulette:
      LobbyEventPopupPorts::OpenRoulette(bannerInfo->Index());
      return;
    case Type::CashMine:
      LobbyEventPopupPorts::OpenCashMine(bannerInfo->Index());
      return;
    default:
      break;
  }
  // The remaining banners are told apart by the object's class, not by the type value. One that is
  // no Mission_Event gives null here, and the tap opens nothing.
  if (const auto* mission = dynamic_cast<const Shared::Mission_Event*>(bannerInfo.get()))
    OpenEventPopup(mission);
}

void Manager_Lobby_Event_Popup::OpenEventPopup(const Shared::Mission_Event* eventMission) {
  if (!eventMission) return;
  LobbyEventPopupPorts::OpenPopup(LobbyEventPopupClass::BaseEvent,
                                  Helper_Lobby_Event_Resource::GetMission_EventPopupGuid(
                                      eventMission->eventType, eventMission->resourceName),
                                  MakeBaseEventPopupParam(eventMission->eventIndex));
}

// The product id travels under the same key as a mission's index: product 12 gives {"EventIndex":
// 12}.
void Manager_Lobby_Event_Popup::OpenSpecialProductPopup(int32_t productId,
                                                        const std::string& resourceName) {
  LobbyEventPopupPorts::OpenPopup(
      LobbyEventPopupClass::BaseEvent,
      Helper_Lobby_Event_Resource::GetSpecialProductPopupGuid(resourceName),
      MakeBaseEventPopupParam(productId));
}

void Manager_Lobby_Event_Popup::OpenCorvelTourLeaderboardPopup(int32_t tourId) {
  const auto& tours = Data::Manager_Client_Info::Instance().Container_Corvel_Tour_Info();
  const auto tour = tours ? tours->GetData(tourId) : nullptr;
  // A missing container or an unknown id is folded into None, so GetCorvelTourState is never
  // handed a null tour.
  const Lobby::CorvelTourState state =
      tour ? Lobby::Manager_Corvel_Tour::GetCorvelTourState(tour.get())
           : Lobby::CorvelTourState::None;
  switch (state) {
    case Lobby::CorvelTourState::None:
      return;
    case Lobby::CorvelTourState::NotParticipate:
      LobbyEventPopupPorts::OpenPopup(
          LobbyEventPopupClass::TourEntry,
          Helper_Lobby_Event_Resource::GetCorvelTourPopupGuid(CorvelTourPopupType::Entry),
          MakeBaseEventPopupParam(tourId));
      return;
    // Takes every state but the two above, so a state added to the enum leads to the leaderboard
    // unless it gets its own case.
    default:
      Popup_Reserve_Corvel_Tour_Leaderboard(tourId);
      return;
  }
}

}  // namespace Corvel::Outgame::LobbyEvent
