// The lobby event area's banner strip: the banners gathered from every source of the client
// data, the strip made under the league tab's event node, and its taps and refresh requests.
#include <algorithm>
#include <memory>
#include <utility>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_cash_mine_info.h"
#include "data/info/container_corvel_tour_info.h"
#include "data/info/container_event_roulette_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "data/info/product_offer_containers.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "events/queue/event_records.h"
#include "events/queue/manager_event.h"
#include "foundation/resources/resources_loader.h"
#include "lobby/container_ui_lobby_event_banner.h"
#include "lobby/container_ui_lobby_event_gauge.h"
#include "lobby/lobby_event_popup_ports.h"
#include "lobby/manager_lobby_event.h"
#include "lobby/manager_lobby_event_popup.h"

namespace Corvel::Outgame::LobbyEvent {

// The strip's listener: hands its taps and refresh requests to the event area.
class Manager_Lobby_Event::BannerStripRelay final
    : public UI::Container_UI_Lobby_Event_Banner::IListener {
 public:
  using InfoRef = UI::Container_UI_Lobby_Event_Banner::InfoRef;
  // The owner holds this relay and the relay points back without owning, so the two do not keep
  // each other alive.
  explicit BannerStripRelay(Manager_Lobby_Event* owner) : _owner(owner) {}
  // Banner taps open their popups through the popup registry's banner dispatch.
  void OnClickOpenEventPopup(const InfoRef& info) override {
    Manager_Lobby_Event_Popup::Instance().OpenBannerPopup(info);
  }
  void OnClickOpenBannerListPopup(const InfoRef& info, Lobby::eLobbyTabType) override {
    _owner->OnClickOpenBannerListPopup(info);
  }
  // Goes through OnRequestRefresh and not Refresh, so the strip cannot start a second refresh
  // while one is under way.
  void OnRefresh(bool useCachedInfo) override { _owner->OnRequestRefresh(useCachedInfo); }

 private:
  Manager_Lobby_Event* _owner;
};

namespace banner_sources_detail {

using Lobby = Shared::LOBBY_CLASSIFICATION_TYPE;
using Source = std::pair<Data::LobbyEventBannerType, Data::ILobbyEventBannerInfoContainer*>;

// Gathered anew for each call, since these are borrowed pointers into the client data and must not
// be stored. A container that is not there yet gives a null entry, which Collect skips.
std::vector<Source> BannerSources() {
  auto& client = Data::Manager_Client_Info::Instance();
  return {
      {Data::LobbyEventBannerType::Mission_Event,
       client.Container_Lobby_Event_Mission_Info().get()},
      {Data::LobbyEventBannerType::CorvelTour, client.Container_Corvel_Tour_Info().get()},
      {Data::LobbyEventBannerType::SpecialProduct, client.Container_Special_Product_Info().get()},
      {Data::LobbyEventBannerType::BundleOffer, client.Container_Special_Bundle_Offer_Info().get()},
      {Data::LobbyEventBannerType::Rakeback, client.Info_User_Rakeback().get()},
      {Data::LobbyEventBannerType::Back_Personal_Cash,
       client.Container_Personal_Cashback_Info().get()},
      {Data::LobbyEventBannerType::EventRoulette, client.Container_Event_Roulette_Info().get()},
      {Data::LobbyEventBannerType::CashMine, client.Container_Cash_Mine_Info().get()},
  };
}

// Joins the lists of the admitted sources and sorts the result. Sources that give two banners,
// none and three make one list of five; when no source gives a banner the result is null and not
// an empty list, so callers must test it.
std::unique_ptr<Data::BannerList> Collect(const std::vector<Source>& sources, Lobby classification,
                                          const Manager_Lobby_Event::BannerTypeChecker& checker) {
  std::unique_ptr<Data::BannerList> result;
  for (const auto& [type, source] : sources) {
    // The checker is asked before the source, so a kind it turns down never has its list built.
    if (!source || (checker && !checker(type))) continue;
    auto list = source->GetEventBannerInfoList(classification);
    if (!list || list->empty()) continue;
    if (!result) result = std::make_unique<Data::BannerList>();
    result->insert(result->end(), list->begin(), list->end());
  }
  // Sorted only once everything is joined, because the order runs across the sources: a bundle
  // offer may come before a mission.
  if (result) Data::Banner::SortBanners(*result);
  return result;
}

}  // namespace banner_sources_detail

std::unique_ptr<Data::BannerList> Manager_Lobby_Event::GetAllEventBannerInfoList(
    Shared::LOBBY_CLASSIFICATION_TYPE lobbyClassification, const BannerTypeChecker& checker) {
  return banner_sources_detail::Collect(banner_sources_detail::BannerSources(), lobbyClassification,
                                        checker);
}

std::unique_ptr<Data::SpecialProductList> Manager_Lobby_Event::GetAllInfo_Special_ProductList() {
  auto& client = Data::Manager_Client_Info::Instance();
  const std::vector<Data::ILobbyContainer_Special_Product_Info*> sources{
      client.Container_Special_Product_Info().get(),
      client.Container_Special_Bundle_Offer_Info().get()};
  std::unique_ptr<Data::SpecialProductList> result;
  for (Data::ILobbyContainer_Special_Product_Info* source : sources) {
    auto list = source ? source->GetInfo_Special_ProductList() : nullptr;
    if (!list || list->empty()) continue;
    if (!result) result = std::make_unique<Data::SpecialProductList>();
    result->insert(result->end(), list->begin(), list->end());
  }
  if (result) {
    // Orders 1, 3 and 3, the last two starting at 12:00 and 10:00, come out as the 3 from 10:00,
    // the 3 from 12:00, then the 1. The stable sort keeps special products ahead of bundle offers
    // when both keys are equal. Each entry is read here, so the sources must not list a null one.
    std::stable_sort(result->begin(), result->end(), [](const auto& a, const auto& b) {
      if (a->Order() != b->Order()) return a->Order() > b->Order();
      return a->StartTime() < b->StartTime();
    });
  }
  return result;
}

UI::Container_UI_Lobby_Event_Banner* Manager_Lobby_Event::EventBannerContainer() const {
  return _eventBannerContainer.Get();
}

void Manager_Lobby_Event::InitBannerContainer(eng::LayoutRect* parentTm,
                                              eng::ScrollView* parentScrollRect) {
  // The listener list does not own the strip, so the old one is taken off while its pointer is
  // still at hand.
  if (auto* old = _eventBannerContainer.Get()) RemoveBannerListPopupListener(old);
  _eventBannerContainer = nullptr;
  // Made once and reused by later calls; it has to outlive the strip's use of it, as the strip
  // gets only a plain pointer.
  if (!_bannerStripRelay) _bannerStripRelay = std::make_shared<BannerStripRelay>(this);
  const auto paths = App::Path_Outgame_Prefab::Instance();
  ResourcesLoader* loader = ResourcesLoader::Instance();
  // When something is missing the area simply has no strip: RefreshEventBannerContainer and
  // OnUpdate both test for it and do nothing.
  if (!parentTm || !paths || !loader || paths->Container_UI_Lobby_Event_Banner.empty()) return;
  auto* strip = loader->Instantiate<UI::Container_UI_Lobby_Event_Banner>(
      paths->Container_UI_Lobby_Event_Banner, parentTm->GetSceneObject());
  if (!strip) return;
  strip->Init(_bannerStripRelay.get(), parentScrollRect, Lobby::eLobbyTabType::League);
  strip->GetSceneObject()->SetAsFirstSibling();
  _eventBannerContainer = strip;
  // The strip is itself told when the banner list opens and closes. This pairs with the removal at
  // the top of the method, so repeated Init calls leave one strip registered.
  AddBannerListPopupListener(strip);
}

// Chooses between three outcomes: a banned player or an empty list hides and empties the strip, a
// list in which no banner is to be shown hides it but still fills it, and otherwise it is shown
// and filled.
void Manager_Lobby_Event::RefreshEventBannerContainer(bool isBan) {
  UI::Container_UI_Lobby_Event_Banner* strip = _eventBannerContainer.Get();
  if (!strip) return;
  strip->GetSceneObject()->SetActive(!isBan);
  if (isBan) {
    strip->Release();
    return;
  }
  const auto list = GetAllEventBannerInfoList(_currentLobbyClassificationType, nullptr);
  if (!list || list->empty()) {
    strip->GetSceneObject()->SetActive(false);
    strip->Release();
    return;
  }
  bool anyShown = false;
  // One banner that may be shown is enough; once it is found the rest are not asked.
  for (const auto& info : *list)
    anyShown = anyShown || UI::Container_UI_Lobby_Event_Banner::IsShowEvent(info);
  strip->GetSceneObject()->SetActive(anyShown);
  // The list is freed when this method returns, so the strip must take what it needs during the
  // call.
  strip->Refresh(list.get(), _currentLobbyClassificationType);
}

void Manager_Lobby_Event::RefreshEventUi() {
  ++_uiRefreshCount;
  // The ban is read once and handed to both containers, so the strip and the gauge agree within
  // one rebuild.
  const bool isBan = Data::Manager_Client_Info::Instance().Info_User_Block().IsCashBan();
  RefreshEventBannerContainer(isBan);
  RefreshEventGaugeContainer(isBan);
  RefreshEventBannerListPopup(Data::LobbyEventBannerType::None, 0);
  // Announced on every rebuild, so a subscriber of OnRefreshEventLeagueInfo must not rebuild the
  // area in turn, or it would end up back here.
  RefreshEventLeagueInfo(true);
}

void Manager_Lobby_Event::RefreshRiseEvent() {
  auto& client = Data::Manager_Client_Info::Instance();
  const auto& cashbacks = client.Container_Personal_Cashback_Info();
  // For a banned player, or before the cash-back data is there, nothing is queued; events already
  // waiting are left alone.
  if (client.Info_User_Block().IsCashBan() || !cashbacks) return;
  std::vector<std::shared_ptr<Event::IEvent>> events;
  for (const auto& cashback : cashbacks->GetValueList()) {
    if (!cashback) continue;
    auto event = std::make_shared<Event::Reward_Personal_Cash_Back>();
    event->payBackId = cashback->paybackId;
    events.push_back(std::move(event));
  }
  // Null records were skipped above, so a list that is not empty may still yield no event; the
  // queue is then not touched.
  if (events.empty()) return;
  // The event is unique in its queue: in effect the first record's event waits there.
  Event::Manager_Event::Instance()->RaiseEvents(events);
}

void Manager_Lobby_Event::OnUpdate(float deltaTime) {
  UI::Container_UI_Lobby_Event_Banner* strip = _eventBannerContainer.Get();
  // The whole hierarchy counts, so a strip under a hidden parent gets no time either, and the time
  // that passes meanwhile is not made up later.
  if (strip && strip->GetSceneObject()->ActiveInHierarchy()) strip->OnUpdate(deltaTime);
  // The strip's update may have let the area go (a refresh that closed the lobby).
  UI::Container_UI_Lobby_Event_Gauge* area = _eventGaugeContainer.Get();
  if (area && area->GetSceneObject()->ActiveInHierarchy()) area->OnUpdate(deltaTime);
}

}  // namespace Corvel::Outgame::LobbyEvent
