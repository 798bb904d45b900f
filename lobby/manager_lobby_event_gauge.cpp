// The lobby event area's multi-round event gauge and the record changes it follows while the
// league tab is selected; the asset keys of banners and gauges, kept until the next Init.
#include <memory>
#include <string>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_personal_cashback.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_cash_mine_info.h"
#include "data/info/container_corvel_tour_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/named_enum.h"
#include "engine/ui/layout_rect.h"
#include "foundation/resources/resources_loader.h"
#include "lobby/container_ui_lobby_event_banner.h"
#include "lobby/container_ui_lobby_event_gauge.h"
#include "lobby/helper_lobby_event_resource.h"
#include "lobby/manager_lobby_event.h"
#include "lobby/manager_lobby_event_popup.h"

namespace Corvel::Outgame::LobbyEvent {

// The gauge area's listener: a tap opens the event's popup, a refresh request goes to the area.
class Manager_Lobby_Event::GaugeRelay final : public Gauge_UI_Lobby_Event::IListener {
 public:
  // The owner is held as a plain pointer, so the relay must not be called after its manager is
  // gone.
  explicit GaugeRelay(Manager_Lobby_Event* owner) : _owner(owner) {}
  void OnClickOpenEventPopup(const Shared::Mission_Event& eventMission) override {
    Manager_Lobby_Event_Popup::Instance().OpenEventPopup(&eventMission);
  }
  void OnRefresh(bool useCachedInfo) override { _owner->OnRequestRefresh(useCachedInfo); }

 private:
  Manager_Lobby_Event* _owner;
};

// Hears the four record kinds the area follows and hands each to the area.
class Manager_Lobby_Event::RecordObserver final
    : public Data::IObserverGeneric<std::shared_ptr<Data::Info_Lobby_Event_Mission>>,
      public Data::IObserverGeneric<std::shared_ptr<Data::Info_Corvel_Tour>>,
      public Data::IObserverGeneric<std::shared_ptr<Data::Info_User_Personal_Cashback>>,
      public Data::IObserverGeneric<std::shared_ptr<Data::Info_Cash_Mine_Event>> {
 public:
  explicit RecordObserver(Manager_Lobby_Event* owner) : _owner(owner) {}
  void OnChanged(const std::shared_ptr<Data::Info_Lobby_Event_Mission>& mission) override {
    _owner->OnChangedMission(mission);
  }
  void OnChanged(const std::shared_ptr<Data::Info_Corvel_Tour>& tour) override {
    _owner->OnChangedBanner(tour);
  }
  void OnChanged(const std::shared_ptr<Data::Info_User_Personal_Cashback>& cashback) override {
    // The null check belongs here because paybackStep is read from the record before the handler
    // gets a chance to test it.
    if (cashback) _owner->OnChangedCashback(cashback, cashback->paybackStep);
  }
  void OnChanged(const std::shared_ptr<Data::Info_Cash_Mine_Event>& mine) override {
    // A mine counts as finished once it is both complete and received; a complete mine with its
    // prize still waiting stays an ordinary banner change.
    if (mine) _owner->OnChangedCashMine(mine, mine->isComplete && mine->isReceived);
  }

 private:
  Manager_Lobby_Event* _owner;
};

namespace manager_lobby_event_gauge {

bool IsBan() {
  return Data::Manager_Client_Info::Instance().Info_User_Block().IsCashBan();
}

// The four observed containers, in the order they are joined.
std::vector<Data::IObserable*> ObservedContainers() {
  // OnSelected and OnReleased both walk this list, so a container added here is joined and left
  // alike. An entry may be null, which both callers test for.
  auto& client = Data::Manager_Client_Info::Instance();
  return {client.Container_Lobby_Event_Mission_Info().get(),
          client.Container_Corvel_Tour_Info().get(),
          client.Container_Personal_Cashback_Info().get(), client.Container_Cash_Mine_Info().get()};
}

// Looks the key up and runs compute on a miss. An empty result is stored like any other, so a name
// without an asset is not looked up again while the map keeps its entry.
std::string Cached(std::map<std::string, std::string>& cache, const std::string& key,
                   const std::function<std::string()>& compute) {
  auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  return cache[key] = compute();
}

// The event bundle's key, else the built-in screen template of that name.
std::string BundleOrBuiltIn(const std::string& bundleGuid, const std::string& builtInName) {
  // A key from the event bundle wins over the built-in template. With no bundle key and no loader
  // the answer is an empty string.
  if (!bundleGuid.empty()) return bundleGuid;
  ResourcesLoader* loader = ResourcesLoader::Instance();
  return loader ? loader->GetPathToGUID("Assets/Resources/UI/Prefabs/" + builtInName)
                : std::string();
}

}  // namespace manager_lobby_event_gauge

std::string Manager_Lobby_Event::GetLobbyEventBannerGuid(Data::LobbyEventBannerType type,
                                                         const std::string& resourceName) {
  if (resourceName.empty()) return std::string();
  auto& self = Instance();
  // The type is part of the cache key because the bundle lookup depends on it: two banner types
  // sharing a resource name must not receive each other's asset.
  const std::string key = std::string(rt::ToString(type)) + "_" + resourceName;
  return manager_lobby_event_gauge::Cached(self._eventBannerResourceGuidDic, key, [&] {
    return manager_lobby_event_gauge::BundleOrBuiltIn(
        Helper_Lobby_Event_Resource::GetBannerGuid(type, resourceName),
        "UI_Lobby_Event_Banner_" + resourceName);
  });
}

std::string Manager_Lobby_Event::GetLobbyEventGaugeGuid(const std::string& resourceName) {
  if (resourceName.empty()) return std::string();
  // The resource name alone is the cache key, as no type takes part in this lookup. The lambda
  // runs inside Cached, so the references it captures are still alive.
  return manager_lobby_event_gauge::Cached(_eventGaugeResourceGuidDic, resourceName, [&] {
    const std::string name =
        rt::Format(Helper_Lobby_Event_Resource::BaseGaugePrefabName, resourceName);
    return manager_lobby_event_gauge::BundleOrBuiltIn(
        Helper_Lobby_Event_Resource::GetGaugeGuid(resourceName), name);
  });
}

void Manager_Lobby_Event::ReleaseEventUi() {
  // This has to come first: it tells the strip and the gauge area that the tab is being released,
  // through the two pointers cleared below.
  OnReleased();
  // The list is let go here without Close(), unlike in RemoveBannerListPopup.
  _uiBannerListPopup.reset();
  // Letting the relay go runs its destructor, which takes it off the bottom bar's listeners.
  _tabChangeRelay.reset();
  _eventBannerContainer = nullptr;
  _eventGaugeContainer = nullptr;
  _bannerListListeners.clear();
  _refreshListener = nullptr;
  _onRefreshEventInfo.Clear();
  _onRefreshEventLeagueInfo.Clear();
}

UI::Container_UI_Lobby_Event_Gauge* Manager_Lobby_Event::EventGaugeContainer() const {
  return _eventGaugeContainer.Get();
}

// Null while there is no area, or while the area has no gauge to give; callers have to test the
// result.
Gauge_UI_Lobby_Event* Manager_Lobby_Event::GetGauge_UI_Lobby_Event() const {
  UI::Container_UI_Lobby_Event_Gauge* area = _eventGaugeContainer.Get();
  return area ? area->EventGauge() : nullptr;
}

void Manager_Lobby_Event::InitGaugeContainer(eng::LayoutRect* parentTm) {
  // Cleared before anything can fail, so every early return below leaves the manager without an
  // area and the other methods then skip their gauge work.
  _eventGaugeContainer = nullptr;
  // Made once and used again by later calls. The area receives a bare pointer to it, so the
  // manager has to keep the relay for as long as the area may call back.
  if (!_gaugeRelay) _gaugeRelay = std::make_shared<GaugeRelay>(this);
  const auto paths = App::Path_Outgame_Prefab::Instance();
  ResourcesLoader* loader = ResourcesLoader::Instance();
  if (!parentTm || !paths || !loader || paths->Container_UI_Lobby_Event_Gauge.empty()) return;
  auto* area = loader->Instantiate<UI::Container_UI_Lobby_Event_Gauge>(
      paths->Container_UI_Lobby_Event_Gauge, parentTm->GetSceneObject());
  if (!area) return;
  // Starts hidden; RefreshEventGaugeContainer turns it on.
  area->GetSceneObject()->SetActive(false);
  area->Init(_gaugeRelay.get());
  _eventGaugeContainer = area;
}

// Shows the first multi-round event of the current lobby whose grand prize is still open. With the
// list null, collected, A, B it shows A and leaves B out. A ban hides the area and releases its
// content.
void Manager_Lobby_Event::RefreshEventGaugeContainer(bool isBan) {
  UI::Container_UI_Lobby_Event_Gauge* area = _eventGaugeContainer.Get();
  if (!area) return;
  // Switched on before the search, so Refresh works on an active object; the last line switches it
  // off again if no event was found.
  area->GetSceneObject()->SetActive(!isBan);
  if (isBan) {
    area->Release(true);
    return;
  }
  const auto& missions = Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  const auto masters = missions ? missions->GetMasterEventList(Shared::EVENT_GOAL_TYPE::MULTI_EVENT,
                                                               _currentLobbyClassificationType)
                                : nullptr;
  if (masters) {
    for (const auto& master : *masters) {
      if (!master || master->IsGrandPrizeCollected()) continue;
      area->Refresh(master.get());
      return;
    }
  }
  area->GetSceneObject()->SetActive(false);
}

void Manager_Lobby_Event::OnSelected() {
  // One observer serves all the containers and is kept between selections, because OnReleased must
  // hand back the same object that was added.
  if (!_recordObserver) _recordObserver = std::make_shared<RecordObserver>(this);
  for (Data::IObserable* container : manager_lobby_event_gauge::ObservedContainers()) {
    if (container) container->AddObserver(_recordObserver);
  }
}

void Manager_Lobby_Event::OnReleased() {
  // There is no observer before the first selection, so a release at that point has nothing to
  // remove. The strip and the area are told in either case.
  if (_recordObserver) {
    for (Data::IObserable* container : manager_lobby_event_gauge::ObservedContainers()) {
      if (container) container->RemoveObserver(_recordObserver);
    }
  }
  if (auto* strip = _eventBannerContainer.Get()) strip->OnReleaseTab();
  if (auto* area = _eventGaugeContainer.Get()) area->OnReleaseTab();
}

void Manager_Lobby_Event::OnChangedMission(
    const std::shared_ptr<Data::Info_Lobby_Event_Mission>& mission) {
  if (!mission || manager_lobby_event_gauge::IsBan()) return;
  const auto lobby = mission->classification;
  // A multi-round event for every lobby or for the current one belongs to the gauge, and the
  // leagues are rebuilt with it. Anything else goes to the banner strip: while the cash lobby is
  // current, a multi-round event of the gem lobby takes that path.
  if (mission->eventType == Shared::EVENT_GOAL_TYPE::MULTI_EVENT &&
      (lobby == Shared::LOBBY_CLASSIFICATION_TYPE::ALL ||
       lobby == _currentLobbyClassificationType)) {
    if (auto* area = _eventGaugeContainer.Get()) area->OnChangedEventInfo(mission.get());
    RefreshEventLeagueInfo(true);
    return;
  }
  OnChangedBanner(mission);
}

void Manager_Lobby_Event::OnChangedBanner(
    const std::shared_ptr<Data::ILobbyEventBannerInfo>& banner) {
  if (!banner || manager_lobby_event_gauge::IsBan()) return;
  if (auto* strip = _eventBannerContainer.Get()) strip->OnChangedEventInfo(banner);
}

// Step 0 rebuilds the strip and refreshes the open list with no banner selected. For another step,
// the list is refreshed with this banner selected and the strip updates the one banner.
void Manager_Lobby_Event::OnChangedCashback(
    const std::shared_ptr<Data::ILobbyEventBannerInfo>& banner, int32_t paybackStep) {
  if (!banner || manager_lobby_event_gauge::IsBan()) return;
  // A finished offer leaves the strip: rebuilt whole.
  if (paybackStep == 0) {
    RefreshEventBannerContainer(false);
    RefreshEventBannerListPopup(Data::LobbyEventBannerType::None, 0);
    return;
  }
  RefreshEventBannerListPopup(banner->EventBannerType(), banner->Index());
  OnChangedBanner(banner);
}

void Manager_Lobby_Event::OnChangedCashMine(
    const std::shared_ptr<Data::ILobbyEventBannerInfo>& banner, bool completeAndReceived) {
  if (!banner || manager_lobby_event_gauge::IsBan()) return;
  // Follows the same two paths as the cashback handler, with the finished state already worked out
  // by the observer.
  if (completeAndReceived) {
    RefreshEventBannerContainer(false);
    RefreshEventBannerListPopup(Data::LobbyEventBannerType::None, 0);
    return;
  }
  RefreshEventBannerListPopup(banner->EventBannerType(), banner->Index());
  OnChangedBanner(banner);
}

void Manager_Lobby_Event::ForceRemoveGauge(int32_t masterEventId, const std::string& resourceName) {
  if (auto* area = _eventGaugeContainer.Get()) area->ForceRemoveGauge(masterEventId, resourceName);
}

void Manager_Lobby_Event::ForceRefreshDevTest(int32_t curValue) {
  RefreshEventUi();
  RefreshEventLeagueInfo(true);
  // Asked for after the refresh, which may have changed the gauge, and the test value is written
  // last, onto whatever gauge is there by then.
  if (Gauge_UI_Lobby_Event* gauge = GetGauge_UI_Lobby_Event())
    gauge->UpdateEventPoint(rt::Decimal(curValue));
}

}  // namespace Corvel::Outgame::LobbyEvent
