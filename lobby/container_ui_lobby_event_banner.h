// The strip of lobby event banners at the top of the league tab (and of the shop's special
// products): one banner per record, reused across rebuilds by kind and index, swiped sideways
// over a snapping page view and rolled on by itself every 4 s, states checked every 0.5 s, with
// a dot or line indicator under it. Taps and refresh requests of its banners go to its listener,
// except while a drag is under way.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "appcore/scenes/lobby_tab_type.h"
#include "data/info/lobby_event_banner.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "lobby/banner_ui_lobby_event.h"
#include "lobby/indicator_ui_lobby_event_banner.h"
#include "lobby/manager_lobby_event.h"
#include "net/protocol/shared_values.h"

namespace eng {
class ScrollView;
class SceneObject;
class SnapPageView;
}  // namespace eng

namespace Corvel::UI {

class Container_UI_Lobby_Event_Banner
    : public eng::Cloneable<Container_UI_Lobby_Event_Banner>,
      public Banner_UI_Lobby_Event::IListener,
      public Outgame::LobbyEvent::ILobbyEventBannerListPopupListener {
 public:
  using InfoRef = std::shared_ptr<Data::ILobbyEventBannerInfo>;

  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnClickOpenEventPopup(const InfoRef& bannerInfo) = 0;
    virtual void OnClickOpenBannerListPopup(const InfoRef& bannerInfo,
                                            Corvel::Lobby::eLobbyTabType parentTabType) = 0;
    virtual void OnRefresh(bool useCachedInfo) = 0;
  };

  static constexpr float UIUpdateInterval = 0.5f;
  static constexpr float UIRollingAnimationInterval = 4.0f;

  eng::ObjPtr<eng::SceneObject> RefreshRoot;
  eng::ObjPtr<eng::SceneObject> BannerRoot;
  eng::ObjPtr<eng::SnapPageView> BannerScrollSnap;
  Indicator_UI_Lobby_Event_Banner::IndicatorType IndicatorType =
      Indicator_UI_Lobby_Event_Banner::IndicatorType::Dot;
  eng::ObjPtr<eng::SceneObject> UIBannerIndicatorRoot;

  // The listener outlives the strip. Drags along the parent scroll area's direction go to it.
  void Init(IListener* listener, eng::ScrollView* parentScrollRect,
            Corvel::Lobby::eLobbyTabType parentTabType);
  void Clear();
  // Rebuilds the banners from records sorted by order (descending), then start. A missing or
  // empty list leaves the banners as they are.
  void Refresh(const std::vector<InfoRef>* eventInfos,
               Shared::LOBBY_CLASSIFICATION_TYPE lobbyClassificationType);
  void OnUpdate(float deltaTime);
  void PreventUpdate() { _canUpdate = false; }
  void OnReleaseTab() { _canUpdate = false; }
  void ResumeUpdate() { _canUpdate = true; }
  void ResetUpdateState();
  void PreventRollingAnimation();
  void ResumeRollingAnimation() { _canRollingAnimation = true; }
  // The banner of the same event takes the new record; nothing when none matches.
  void OnChangedEventInfo(const InfoRef& changeValue);
  void ShowRefreshIcon(bool visible);
  static bool IsShowEvent(const InfoRef& eventInfo);
  // Destroys every banner.
  void Release();
  Banner_UI_Lobby_Event* GetEventBannerByListIndex(int listIndex) const;
  void StopBannerScroll();
  void ResumeBannerScroll();

  void OnOpenBannerListPopup() override;
  void OnCloseBannerListPopup() override;

  // From the banners.
  void OnRefresh(bool useCachedInfo) override;
  void OnClickButton(const InfoRef& info) override;
  void OnClickImage(const InfoRef& info) override;

  int BannerCount() const { return static_cast<int>(_eventBannerList.size()); }
  int CurrentListIndex() const { return _curEventBannerListIndex; }
  int LastBannerEventIndex() const { return _lastBannerEventIndex; }
  bool CanUpdate() const { return _canUpdate; }
  bool CanRollingAnimation() const { return _canRollingAnimation; }
  bool IsDragging() const { return _isDragging; }
  Indicator_UI_Lobby_Event_Banner* BannerIndicator() const { return _bannerIndicator.Get(); }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void OnPageChanged(int page);
  void OnBeginDrag();
  void OnEndDrag();
  eng::ScrollView* ScrollArea() const;
  void SetIndicatorVisible(bool visible);
  void SortBanners();

  eng::ObjPtr<Indicator_UI_Lobby_Event_Banner> _bannerIndicator;
  IListener* _listener = nullptr;
  bool _canUpdate = false;
  bool _canRollingAnimation = true;
  bool _isDragging = false;
  int _curEventBannerListIndex = 0;
  int _lastBannerEventIndex = 0;
  float _lastUpdateTime = 0.0f;
  float _lastRollingAnimationTime = 0.0f;
  Shared::LOBBY_CLASSIFICATION_TYPE _currentLobbyClassificationType =
      Shared::LOBBY_CLASSIFICATION_TYPE::ALL;
  Corvel::Lobby::eLobbyTabType _parentTabType = Corvel::Lobby::eLobbyTabType::Max;
  std::vector<eng::ObjPtr<Banner_UI_Lobby_Event>> _eventBannerList;
  // Counts rebuilds, so that a state check stops once a banner's request rebuilt the strip.
  int _rebuilds = 0;
};

}  // namespace Corvel::UI
