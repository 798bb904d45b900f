// The lobby's event area as far as it reaches beyond its views: the multi-round events as the
// player last saw them (the value a gauge starts from), and the earned tour-point notice.
// What it remembers lives until ClearCachedInfo (logout, another account).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/info/lobby_event_banner.h"
#include "data/info/product_offer_containers.h"
#include "data/lobby_event_banner_type.h"
#include "engine/core/object.h"
#include "engine/runtime/event.h"
#include "engine/tasks/task.h"
#include "foundation/core/singleton.h"
#include "lobby/league_tab_element.h"
#include "lobby/lobby_event_league_info.h"
#include "lobby/lobby_tab_listeners.h"
#include "net/protocol/event_records.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Data {
class LeagueInfo;
class Info_Lobby_Event_Mission;
}  // namespace Corvel::Data

namespace Corvel::UI {
class Container_UI_Lobby_Event_Banner;
class Container_UI_Lobby_Event_Gauge;
}  // namespace Corvel::UI

namespace eng {
class LayoutRect;
class ScrollView;
}  // namespace eng

namespace Corvel::Outgame::LobbyEvent {

class Gauge_UI_Lobby_Event;
class ILobbyEventBannerList;

// Told when the event banner list opens and closes (the tab container stops paging meanwhile).
class ILobbyEventBannerListPopupListener {
 public:
  virtual ~ILobbyEventBannerListPopupListener() = default;
  virtual void OnOpenBannerListPopup() = 0;
  virtual void OnCloseBannerListPopup() = 0;
};

class Manager_Lobby_Event : public ::Util::Runtime::Singleton<Manager_Lobby_Event>,
                            public Corvel::Lobby::ILeagueTabElement,
                            public Corvel::Lobby::ILobbyTabOnSelectedListener,
                            public Corvel::Lobby::ILobbyTabOnReleasedListener {
 public:
  // Forgets the remembered multi-round events.
  void ClearCachedInfo();
  // Lets go of the event area's views, its banner-list listeners and the subscribers of both
  // events; stops observing the client data.
  void ReleaseEventUi();

  // The banner list's listeners: added once each, not owned; a listener must remove itself
  // before it goes.
  void AddBannerListPopupListener(ILobbyEventBannerListPopupListener* listener);
  void RemoveBannerListPopupListener(ILobbyEventBannerListPopupListener* listener);
  // Tells the listeners, in the order they were added, that the banner list opened or closed.
  void NotifyBannerListPopup(bool opened);

  // Refreshes the lobby's event area: from the client data in hand when useCached (onComplete is
  // not called then), otherwise through the league tab, which runs the server refresh once at a
  // time and then calls onComplete. Counts the requests.
  void Refresh(bool useCached, std::function<void()> onComplete);
  int32_t RefreshCount() const { return _refreshCount; }
  // A refresh the area's views ask for; dropped while a server refresh is under way.
  void OnRequestRefresh(bool useCached);
  // Rebuilds the area from the client data, without a server call (the event leagues too,
  // announced).
  void RefreshEventUi();
  // The server refresh: the lobby events ("GetLobbyEvent") applied and drawn, then, once the
  // queue may raise events and no popup is open, the lobby popups reserved and OnRefreshEventInfo
  // raised. During a purchase only the product being bought is marked opened. Ends (clearing
  // the request mark) on every road, also on a failed answer.
  eng::task::Task<void> Event_Refresh_Lobby();
  // Raised after a server refresh has applied its data and reserved the lobby popups.
  rt::Event<>& OnRefreshEventInfo() { return _onRefreshEventInfo; }

  // Remembers the record under its event index, replacing an earlier one; nothing for none.
  void SetLastMission_EventInfo(const Shared::Mission_Event* eventMission);
  // The remembered record of that event, or none.
  std::shared_ptr<const Shared::Mission_Event> GetLastMission_EventInfo(int32_t eventIndex) const;
  // The value a gauge starts from for the current record, measured against the record last
  // remembered for its event; the first call for an event remembers the current record.
  int32_t GetLastMission_EventValue(const Shared::Mission_Event& curMission_Event);

  // Replaces the scheduled earned tour-point notice with one picked for this game from the
  // notification table, when that entry is enabled. Nothing for a value below 1 or when no
  // entry fits; nothing either while local notifications are not initialised.
  void ReserveEarnCorvelPointNotice(int32_t earnValue);

 public:
  // The asset id of a banner's template: the event bundle's banner of that kind and resource
  // name, else "UI_Lobby_Event_Banner_{resource name}" among the built-in screen templates;
  // empty when there is none. Kept per kind and name, a missing one too, until Init or
  // ClearCachedInfo.
  static std::string GetLobbyEventBannerGuid(Data::LobbyEventBannerType type,
                                             const std::string& resourceName);
  // The same for a multi-round event's gauge ("UI_LobbyEvent_MultiEvent_Gauge_{resource name}").
  std::string GetLobbyEventGaugeGuid(const std::string& resourceName);

 private:
  friend class ::Util::Runtime::Singleton<Manager_Lobby_Event>;
  Manager_Lobby_Event() = default;

  std::map<int32_t, std::shared_ptr<const Shared::Mission_Event>> _lastMission_EventInfos;
  std::map<std::string, std::string> _eventGaugeResourceGuidDic;
  std::map<std::string, std::string> _eventBannerResourceGuidDic;

 public:
  // The league tab's event area: built under the tab's league node (no views are made yet).
  void Init(eng::LayoutRect* parentTm, eng::ScrollView* parentScrollRect);
  // As one of the league tab's elements.
  // Each frame: the banner strip, while it exists and is active.
  void OnUpdate(float deltaTime) override;
  void SetLeagueType(Data::LeagueType leagueType) override;
  void SetRefreshListener(Corvel::Lobby::ILeagueTabRefreshListener* listener) override {
    _refreshListener = listener;
  }
  // The cash-back reward events, then the area rebuilt.
  void RefreshUI() override {
    RefreshRiseEvent();
    RefreshEventUi();
  }
  // The lobby events from the server ("GetLobbyEvent"), applied to the client data on success.
  eng::task::Task<void> RefreshTask() override;
  // Shows the banner strip's refresh mark until the next rebuild.
  void ReadyToResume() override { _showsBannerRefreshIcon = true; }
  bool IsRefreshing() const override { return _isRefreshing; }
  void SetIsRefreshing(bool isRefreshing) override { _isRefreshing = isRefreshing; }
  // While the league tab is selected the area follows changed missions, tours, cash-back offers
  // and mines of the client data; on release it stops and its views stop ticking.
  void OnSelected() override;
  void OnReleased() override;
  Shared::LOBBY_CLASSIFICATION_TYPE CurrentLobbyClassificationType() const {
    return _currentLobbyClassificationType;
  }
  bool ShowsBannerRefreshIcon() const { return _showsBannerRefreshIcon; }
  int32_t UiRefreshCount() const { return _uiRefreshCount; }
  bool IsRequestRefresh() const { return _requestRefresh; }
  void StartRequestRefresh() { _requestRefresh = true; }
  void EndRequestRefresh() { _requestRefresh = false; }

 private:
  Corvel::Lobby::ILeagueTabRefreshListener* _refreshListener = nullptr;
  Shared::LOBBY_CLASSIFICATION_TYPE _currentLobbyClassificationType =
      Shared::LOBBY_CLASSIFICATION_TYPE::ALL;
  bool _isRefreshing = false;
  bool _requestRefresh = false;
  bool _showsBannerRefreshIcon = false;
  int32_t _uiRefreshCount = 0;
  rt::Event<> _onRefreshEventInfo;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

 public:
  ~Manager_Lobby_Event() { *_alive = false; }
  std::vector<ILobbyEventBannerListPopupListener*> _bannerListListeners;
  int32_t _refreshCount = 0;

  // --- the leagues of the running multi-round events ---
 public:
  // Rebuilds which leagues take part from the running multi-round events (the first event
  // listed wins a league named by id, the last one a lobby's categories); raises
  // OnRefreshEventLeagueInfo when announceToObservers.
  void RefreshEventLeagueInfo(bool announceToObservers);
  // What applies to the league: its own record, else its lobby's category record when the
  // league's category takes part; none otherwise.
  const ILobbyEventLeagueInfo* GetEventLeagueRewardInfo(const Data::LeagueInfo* leagueInfo) const;
  bool IsEventLeague(const Data::LeagueInfo* leagueInfo) const {
    return GetEventLeagueRewardInfo(leagueInfo) != nullptr;
  }
  // At least one piece, the first a whole number other than 0.
  static bool IsValidLeagueIdList(const std::vector<std::string>& parsedLeagueIdList);
  rt::Event<>& OnRefreshEventLeagueInfo() { return _onRefreshEventLeagueInfo; }

 private:
  void SetEventLeagueRewardInfo(const std::vector<std::string>& leagueIds,
                                const rt::NList<Shared::ItemTypeValue>& rewards,
                                int32_t masterEventIndex, const std::string& resourceName,
                                bool showRewardAmount);
  void SetEventLeagueCategoryInfo(Shared::LOBBY_CLASSIFICATION_TYPE classification,
                                  std::vector<Shared::LEAGUE_CATEGORY> categories,
                                  int32_t masterEventIndex, const std::string& resourceName);

  std::map<int32_t, Info_Lobby_Event_League_Reward> _eventLeagueRewardInfos;
  std::map<Shared::LOBBY_CLASSIFICATION_TYPE, Info_Lobby_Event_League_Category>
      _eventLeagueCategoryInfos;
  rt::Event<> _onRefreshEventLeagueInfo;

  // --- the banner strip ---
 public:
  using BannerTypeChecker = std::function<bool(Data::LobbyEventBannerType)>;
  // Every banner of that lobby from the client data, asked in source order (missions, tours,
  // special products, bundles, rakeback, personal cashback, roulettes, cash mines), sorted by
  // order (descending), then start; checker, when given, limits the kinds asked. None when no
  // source has one.
  static std::unique_ptr<Data::BannerList> GetAllEventBannerInfoList(
      Shared::LOBBY_CLASSIFICATION_TYPE lobbyClassification, const BannerTypeChecker& checker);
  // The special products and bundle offers, sorted the same way; none when there is none.
  static std::unique_ptr<Data::SpecialProductList> GetAllInfo_Special_ProductList();
  // Shows and rebuilds the banner strip; a cash-banned player's strip is hidden and emptied,
  // and so is one with nothing to show.
  void RefreshEventBannerContainer(bool isBan);
  UI::Container_UI_Lobby_Event_Banner* EventBannerContainer() const;
  // Queues a personal cash-back reward event per offer, in store order (the queue keeps one);
  // nothing for a cash-banned player.
  void RefreshRiseEvent();
  // Makes the strip under parentTm (its first child) from the template setting; drags along
  // the lobby's list go to parentScrollRect.
  void InitBannerContainer(eng::LayoutRect* parentTm, eng::ScrollView* parentScrollRect);

 private:
  class BannerStripRelay;
  std::shared_ptr<BannerStripRelay> _bannerStripRelay;
  eng::ObjPtr<UI::Container_UI_Lobby_Event_Banner> _eventBannerContainer;

  // --- the multi-round event gauge and the record changes ---
 public:
  UI::Container_UI_Lobby_Event_Gauge* EventGaugeContainer() const;
  // The gauge shown, or none.
  Gauge_UI_Lobby_Event* GetGauge_UI_Lobby_Event() const;
  // Makes the gauge area under parentTm, hidden, from the template setting.
  void InitGaugeContainer(eng::LayoutRect* parentTm);
  // Shows the gauge of the first running multi-round event of the lobby (larger order first)
  // whose grand prize is not collected; hides the area without one. A cash-banned player's
  // area is hidden and its gauges destroyed.
  void RefreshEventGaugeContainer(bool isBan);
  // A changed record of the client data (nothing for none or a cash-banned player).
  void OnChangedMission(const std::shared_ptr<Data::Info_Lobby_Event_Mission>& mission);
  void OnChangedCashback(const std::shared_ptr<Data::ILobbyEventBannerInfo>& banner,
                         int32_t paybackStep);
  void OnChangedBanner(const std::shared_ptr<Data::ILobbyEventBannerInfo>& banner);
  void OnChangedCashMine(const std::shared_ptr<Data::ILobbyEventBannerInfo>& banner,
                         bool completeAndReceived);
  // Developer options: drops the event's gauges when its template changed; rebuilds the area
  // and puts the shown gauge at that value.
  void ForceRemoveGauge(int32_t masterEventId, const std::string& resourceName);
  void ForceRefreshDevTest(int32_t curValue);

 private:
  class GaugeRelay;
  class RecordObserver;
  std::shared_ptr<GaugeRelay> _gaugeRelay;
  std::shared_ptr<RecordObserver> _recordObserver;
  eng::ObjPtr<UI::Container_UI_Lobby_Event_Gauge> _eventGaugeContainer;

  // --- the banner list popup ---
 public:
  // Opens the list of every banner with the tapped one first and tells the banner-list
  // listeners; nothing for no banner or when the list cannot be opened.
  void OnClickOpenBannerListPopup(const std::shared_ptr<Data::ILobbyEventBannerInfo>& bannerInfo);
  // Rebuilds the open list (when active) with that banner selected.
  void RefreshEventBannerListPopup(Data::LobbyEventBannerType selectedType, int32_t selectedIndex);
  // Closes the open list.
  void RemoveBannerListPopup();
  ILobbyEventBannerList* BannerListPopup() const { return _uiBannerListPopup.get(); }
  // Joins the open bottom bar's tab changes: a tab change closes the list.
  void AddTabChangedListener();

 private:
  class TabChangeRelay;
  std::shared_ptr<ILobbyEventBannerList> _uiBannerListPopup;
  std::shared_ptr<TabChangeRelay> _tabChangeRelay;
};

}  // namespace Corvel::Outgame::LobbyEvent
