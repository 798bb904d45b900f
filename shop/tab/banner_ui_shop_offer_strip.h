// The special-offer strip at the top of the shop tab: fetches the special-product list, grows
// to its full height while the client data holds product banners (special offers, bundle
// offers, the rakeback offer, a personal cashback) and collapses without them, and opens the
// list popup of those banners, telling its listeners when that popup opens and closes.
//
// One special-product request at a time: a refresh asked for while one runs sends nothing,
// and its completion runs when the running request ends, after the running one's.
//
// The strip may be destroyed while its request is out or from inside a completion or a
// listener it calls; the request holds a handle, never the strip.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/info/lobby_event_banner.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "lobby/container_ui_lobby_event_banner.h"
#include "lobby/lobby_menus.h"
#include "lobby/manager_lobby_event.h"
#include "lobby/popup_ui_lobby_event_banner_list.h"

namespace eng {
class LayoutRect;
class SceneObject;
class ScrollView;
}  // namespace eng

namespace Corvel::UI::LobbyTab::Shop {

class Banner_UI_Shop_Special_Product : public eng::Cloneable<Banner_UI_Shop_Special_Product>,
                                       public UI::Container_UI_Lobby_Event_Banner::IListener,
                                       public Popup::Popup_UI_Lobby_Event_Banner_List::IListener,
                                       public Lobby::ILobbyTabChangedListener {
 public:
  using InfoRef = std::shared_ptr<Data::ILobbyEventBannerInfo>;
  using ListPopupListener = Outgame::LobbyEvent::ILobbyEventBannerListPopupListener;

  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnRefreshBanner() = 0;
  };

  // Set on the template; any may be absent.
  eng::ObjPtr<eng::LayoutRect> Root;
  eng::ObjPtr<eng::SceneObject> BgRoot;
  eng::ObjPtr<eng::SceneObject> BannerContainerRoot;
  float MinHeight = 150.0f;
  float PreferredHeight = 600.0f;

  // The first call keeps the listener, makes the banner carousel under BannerContainerRoot
  // (which stops rolling while the list popup is open) and listens to the lobby's tab changes
  // when the bottom menu is open; every call asks the server.
  void Init(Listener* listener, eng::ScrollView* parentScrollRect,
            std::function<void()> onComplete);
  // From the client data at once (then onComplete), or from the server.
  void Refresh(bool useCachedInfo, std::function<void()> onComplete);
  void OnRequestRefreshBanner(std::function<void()> onComplete);
  bool IsRequestRefresh() const { return _requestRefresh; }

  // The product banners the client data holds, for the whole lobby.
  static Data::BannerList ProductBanners();
  // Shown (and counted) after the last fill.
  std::size_t ShownBannerCount() const { return _shownBanners; }

  void AddBannerListPopupListener(ListPopupListener* listener);
  void RemoveBannerListPopupListener(ListPopupListener* listener);
  // A banner's picture: opens the list popup of the product banners with it selected.
  void OnClickOpenBannerListPopup(const InfoRef& bannerInfo);
  Popup::Popup_UI_Lobby_Event_Banner_List* BannerListPopup() const {
    return _bannerListPopup.Get();
  }

  // The carousel's calls: a banner's picture opens the list popup; a banner's request for new
  // data always goes to the server, then the shop tab is told.
  void OnClickOpenBannerListPopup(const InfoRef& bannerInfo,
                                  Lobby::eLobbyTabType parentTabType) override;
  void OnRefresh(bool useCachedInfo) override;
  // The carousel's banner of that event takes the new record.
  void OnChangedEventInfo(const InfoRef& bannerInfo);
  void OnReleaseTab();
  UI::Container_UI_Lobby_Event_Banner* BannerContainer() const {
    return _productBannerContainer.Get();
  }

  // The list popup's and the carousel's banner button: the lobby event popups open that
  // banner's popup (an offer's by its picture's name, with its id); nothing without a banner.
  void OnClickOpenEventPopup(const InfoRef& bannerInfo) override;
  void OnClose() override;
  // Another lobby tab closes the list popup.
  void OnTabChanged(Lobby::eLobbyTabType tabType) override;
  void OnUpdate(float deltaTime);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  void OnDestroy() override;

 private:
  static eng::task::Task<void> RequestSpecialProductList(
      eng::ObjPtr<Banner_UI_Shop_Special_Product> self, std::function<void()> onComplete);
  void RefreshBannerContainer();
  void SetLayout(bool hasBanners);
  void NotifyListPopup(bool opened);

  bool _initialized = false;
  bool _requestRefresh = false;
  Listener* _listener = nullptr;
  std::size_t _shownBanners = 0;
  // Completions of refreshes asked for while a request ran.
  std::vector<std::function<void()>> _droppedCompletions;
  eng::ObjPtr<UI::Container_UI_Lobby_Event_Banner> _productBannerContainer;
  // The bottom menu told of this strip, which leaves it with its object.
  eng::ObjPtr<Lobby::Bottom_Common_Menu> _tabMenu;
  eng::ObjPtr<Popup::Popup_UI_Lobby_Event_Banner_List> _bannerListPopup;
  std::vector<ListPopupListener*> _bannerListPopupListener;
};

}  // namespace Corvel::UI::LobbyTab::Shop
