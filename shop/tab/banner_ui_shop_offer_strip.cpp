/*
 * Drives the shop's offer strip from two sources: the cached client data, which fills the
 * carousel, and a server request, which renews that data first. Init, Refresh and OnRefresh lead
 * to the same request method, where one flag keeps requests from overlapping and a queue holds the
 * completions of the latecomers. The height, the background and the carousel follow from whether
 * product banners exist. Calls into popups, listeners and completions can destroy the strip, so
 * methods take a handle to it beforehand and test that handle before using members again.
 */
#include "shop/tab/banner_ui_shop_offer_strip.h"

#include <algorithm>
#include <utility>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "data/info/product_offer_containers.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/forget.h"
#include "engine/ui/layout_rect.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_checks.h"
#include "lobby/manager_lobby_event_popup.h"
#include "net/protocol/shop_products.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"

namespace Corvel::UI::LobbyTab::Shop {

namespace banner_ui_shop_offer_strip_detail {

// Adds to the list it is given, so several sources can be gathered in one. A missing container or
// a container without a list adds nothing, and null records and banners of other types are left
// out.
void Append(Data::BannerList& banners, Data::ILobbyEventBannerInfoContainer* container) {
  if (!container) return;
  const std::unique_ptr<Data::BannerList> found =
      container->GetEventBannerInfoList(Shared::LOBBY_CLASSIFICATION_TYPE::ALL);
  if (!found) return;
  for (const auto& info : *found) {
    if (info && Util::Extension::IsProductBannerType(info->EventBannerType()))
      banners.push_back(info);
  }
}

}  // namespace banner_ui_shop_offer_strip_detail

Data::BannerList Banner_UI_Shop_Special_Product::ProductBanners() {
  namespace detail = banner_ui_shop_offer_strip_detail;
  auto& info = Data::Manager_Client_Info::Instance();
  Data::BannerList banners;
  detail::Append(banners, info.Container_Special_Product_Info().get());
  detail::Append(banners, info.Container_Special_Bundle_Offer_Info().get());
  detail::Append(banners, info.Info_User_Rakeback().get());
  detail::Append(banners, info.Container_Personal_Cashback_Info().get());
  // The order of the calls above is not the display order; the sort over the joined list settles
  // that.
  Data::Banner::SortBanners(banners);
  return banners;
}

void Banner_UI_Shop_Special_Product::Init(Listener* listener, eng::ScrollView* parentScrollRect,
                                          std::function<void()> onComplete) {
  // Later calls skip this whole block, so a different listener or scroll view passed then is
  // ignored.
  if (!_initialized) {
    _initialized = true;
    _listener = listener;
    // Instantiating the carousel can run foreign code, so the strip is watched through a handle.
    const eng::ObjPtr<Banner_UI_Shop_Special_Product> self(this);
    const auto prefabs = App::Path_Outgame_Prefab::Instance();
    ResourcesLoader* loader = ResourcesLoader::Instance();
    if (prefabs && loader && !prefabs->Container_UI_Lobby_Event_Banner.empty()) {
      _productBannerContainer = loader->Instantiate<UI::Container_UI_Lobby_Event_Banner>(
          prefabs->Container_UI_Lobby_Event_Banner, BannerContainerRoot.Get());
    }
    if (!self) return;
    if (UI::Container_UI_Lobby_Event_Banner* carousel = _productBannerContainer.Get()) {
      carousel->Init(this, parentScrollRect, Lobby::eLobbyTabType::Shop);
      // The carousel is the first to register for the list popup's opening and closing, and it
      // hears of both through NotifyListPopup.
      AddBannerListPopupListener(carousel);
    }
    if (UIManager::IsValidInstance()) {
      if (auto* menu =
              UIManager::Instance()->GetUIBase<Lobby::Bottom_Common_Menu>(eUILayer::BASE)) {
        menu->AddTabChangedListener(this);
        // Kept so that OnDestroy can take the strip out of the menu it registered with.
        _tabMenu = menu;
      }
    }
  }
  OnRequestRefreshBanner(std::move(onComplete));
}

// With cached data onComplete runs before this method returns. Otherwise it runs when the request
// ends, which may be much later.
void Banner_UI_Shop_Special_Product::Refresh(bool useCachedInfo, std::function<void()> onComplete) {
  if (!useCachedInfo) {
    OnRequestRefreshBanner(std::move(onComplete));
    return;
  }
  const eng::ObjPtr<Banner_UI_Shop_Special_Product> self(this);
  RefreshBannerContainer();
  // If the refill destroyed the strip, onComplete is dropped with it.
  if (self && onComplete) onComplete();
}

void Banner_UI_Shop_Special_Product::OnRequestRefreshBanner(std::function<void()> onComplete) {
  // For example, calls A, B and C made while A's request is out send one request, and the
  // completions then run in the order A, B, C.
  if (_requestRefresh) {
    // The running request stands for this one; its completion still runs when that ends.
    if (onComplete) _droppedCompletions.push_back(std::move(onComplete));
    return;
  }
  // The flag goes up before the coroutine starts. Without a service instance nothing is awaited,
  // so the coroutine may finish inside this call, and setting the flag afterwards would block
  // later requests for good.
  _requestRefresh = true;
  eng::task::Forget(RequestSpecialProductList(eng::ObjPtr<Banner_UI_Shop_Special_Product>(this),
                                              std::move(onComplete)));
}

// Static, with the handle and the completion passed by value: both live in the coroutine's frame,
// so resuming after the await does not depend on the strip still existing.
eng::task::Task<void> Banner_UI_Shop_Special_Product::RequestSpecialProductList(
    eng::ObjPtr<Banner_UI_Shop_Special_Product> self, std::function<void()> onComplete) {
  using Client::Network::Wrapper_Magic_Onion_Service;
  rt::Ref<Shared::special_product_list> list;
  if (Wrapper_Magic_Onion_Service::IsValidInstance()) {
    list = co_await Wrapper_Magic_Onion_Service::Instance()->GetSpecialProductList(
        Client::Network::Block_IndicatorType::None);
  }
  // A strip destroyed during the wait gets no refill, and neither its own completion nor the
  // queued ones run.
  if (!self) co_return;
  // A missing or failed reply leaves the data and the banners as they were. The completions below
  // still run, so being called does not tell them that the request succeeded.
  if (list && list->IsSuccess()) {
    Data::Manager_Client_Info::Instance().Apply(list);
    self->RefreshBannerContainer();
    if (!self) co_return;
  }
  // The callbacks move to a local list, so the loop at the end touches no member, even if a
  // completion destroys the strip or queues a new request.
  std::vector<std::function<void()>> completions;
  if (onComplete) completions.push_back(std::move(onComplete));
  for (auto& dropped : self->_droppedCompletions) completions.push_back(std::move(dropped));
  self->_droppedCompletions.clear();
  // The strip takes requests again before the completions run: one of them may ask anew.
  self->_requestRefresh = false;
  for (auto& completion : completions) completion();
}

void Banner_UI_Shop_Special_Product::RefreshBannerContainer() {
  const Data::BannerList banners = ProductBanners();
  // Without banners the carousel is not refilled, just hidden along with its root.
  if (banners.empty()) {
    SetLayout(false);
    return;
  }
  _shownBanners = banners.size();
  UI::Container_UI_Lobby_Event_Banner* carousel = _productBannerContainer.Get();
  if (!carousel) return;
  // The roots are switched on before the carousel is filled, so it is not filled under a hidden
  // parent.
  SetLayout(true);
  carousel->Refresh(&banners, Shared::LOBBY_CLASSIFICATION_TYPE::ALL);
}

// Changes the height and keeps the width. With the default values the strip goes from 150 to 600
// when banners appear and back to 150 when they are gone.
void Banner_UI_Shop_Special_Product::SetLayout(bool hasBanners) {
  if (!hasBanners) _shownBanners = 0;
  if (eng::LayoutRect* root = Root.Get()) {
    eng::Vector2 size = root->SizeDelta();
    size.y = hasBanners ? PreferredHeight : MinHeight;
    root->SetSizeDelta(size);
  }
  if (BgRoot) BgRoot->SetActive(hasBanners);
  if (BannerContainerRoot) BannerContainerRoot->SetActive(hasBanners);
}

void Banner_UI_Shop_Special_Product::AddBannerListPopupListener(ListPopupListener* listener) {
  if (!listener) return;
  // A listener is held once however often it registers, so it is told once and a single removal is
  // enough.
  if (std::find(_bannerListPopupListener.begin(), _bannerListPopupListener.end(), listener) !=
      _bannerListPopupListener.end()) {
    return;
  }
  _bannerListPopupListener.push_back(listener);
}

void Banner_UI_Shop_Special_Product::RemoveBannerListPopupListener(ListPopupListener* listener) {
  // The list holds plain pointers and owns nothing, so a listener has to leave before it is
  // destroyed. Removing one that is not listed does nothing.
  std::erase(_bannerListPopupListener, listener);
}

void Banner_UI_Shop_Special_Product::NotifyListPopup(bool opened) {
  const eng::ObjPtr<Banner_UI_Shop_Special_Product> self(this);
  // A copy: a listener may register or leave while it is told.
  const std::vector<ListPopupListener*> listeners = _bannerListPopupListener;
  for (ListPopupListener* listener : listeners) {
    if (!self) return;
    // The copy may name a listener that has left meanwhile. If A removes B while being told, B is
    // still in the copy but is skipped here. One that joins during the round is first told at the
    // next.
    if (std::find(_bannerListPopupListener.begin(), _bannerListPopupListener.end(), listener) ==
        _bannerListPopupListener.end()) {
      continue;
    }
    if (opened) {
      listener->OnOpenBannerListPopup();
    } else {
      listener->OnCloseBannerListPopup();
    }
  }
}

void Banner_UI_Shop_Special_Product::OnClickOpenBannerListPopup(const InfoRef& bannerInfo) {
  if (!bannerInfo) return;
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!prefabs || !ui) return;
  const eng::ObjPtr<Banner_UI_Shop_Special_Product> self(this);
  auto* popup = ui->Add<Popup::Popup_UI_Lobby_Event_Banner_List>(prefabs->UIShopBannerListPopup,
                                                                 eUILayer::BASE);
  if (!self) return;
  // Stored before the null test, so a failed opening also clears the handle to an earlier popup.
  _bannerListPopup = popup;
  if (!popup) return;
  const eng::ObjPtr<Popup::Popup_UI_Lobby_Event_Banner_List> shown(popup);
  NotifyListPopup(true);
  // A listener may have closed the new popup or destroyed the strip, so both are tested before
  // Init uses them.
  if (!self || !shown) return;
  popup->Init(this);
  if (!popup->GetSceneObject()->ActiveInHierarchy()) return;
  std::vector<InfoRef> banners = ProductBanners();
  // Type and index together name the banner to select, since the list mixes banners from several
  // sources.
  popup->RefreshBannerList(banners, bannerInfo->EventBannerType(), bannerInfo->Index());
}

void Banner_UI_Shop_Special_Product::OnClickOpenBannerListPopup(const InfoRef& bannerInfo,
                                                                Lobby::eLobbyTabType) {
  OnClickOpenBannerListPopup(bannerInfo);
}

void Banner_UI_Shop_Special_Product::OnRefresh(bool) {
  // Always from the server, whatever the banner asked for.
  const eng::ObjPtr<Banner_UI_Shop_Special_Product> self(this);
  // The lambda holds a handle because the request may outlive the strip. If a request is already
  // running, this completion joins its queue and the listener is told when that one ends.
  OnRequestRefreshBanner([self] {
    if (self && self->_listener) self->_listener->OnRefreshBanner();
  });
}

void Banner_UI_Shop_Special_Product::OnChangedEventInfo(const InfoRef& bannerInfo) {
  if (UI::Container_UI_Lobby_Event_Banner* carousel = _productBannerContainer.Get())
    carousel->OnChangedEventInfo(bannerInfo);
}

void Banner_UI_Shop_Special_Product::OnReleaseTab() {
  if (UI::Container_UI_Lobby_Event_Banner* carousel = _productBannerContainer.Get())
    carousel->OnReleaseTab();
}

void Banner_UI_Shop_Special_Product::OnClickOpenEventPopup(const InfoRef& bannerInfo) {
  Outgame::LobbyEvent::Manager_Lobby_Event_Popup::Instance().OpenBannerPopup(bannerInfo);
}

void Banner_UI_Shop_Special_Product::OnClose() {
  NotifyListPopup(false);
}

// Any tab change closes the popup, whichever tab it leads to.
void Banner_UI_Shop_Special_Product::OnTabChanged(Lobby::eLobbyTabType tabType) {
  (void)tabType;
  Popup::Popup_UI_Lobby_Event_Banner_List* popup = _bannerListPopup.Get();
  if (popup && popup->GetSceneObject()->ActiveInHierarchy()) popup->Remove();
}

void Banner_UI_Shop_Special_Product::OnUpdate(float deltaTime) {
  const eng::ObjPtr<Banner_UI_Shop_Special_Product> self(this);
  UI::Container_UI_Lobby_Event_Banner* carousel = _productBannerContainer.Get();
  if (carousel && carousel->GetSceneObject()->ActiveInHierarchy()) carousel->OnUpdate(deltaTime);
  // The carousel's update may have destroyed the strip, so the popup handle is not read before
  // this test.
  if (!self) return;
  Popup::Popup_UI_Lobby_Event_Banner_List* popup = _bannerListPopup.Get();
  if (popup && popup->GetSceneObject()->ActiveInHierarchy()) popup->OnUpdate(deltaTime);
}

void Banner_UI_Shop_Special_Product::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Root);
  remap.Remap(BgRoot);
  remap.Remap(BannerContainerRoot);
  // A copy makes its own carousel at its first start.
  _productBannerContainer = nullptr;
  // The copy has not registered with the menu, so it must not keep a handle that would make
  // OnDestroy unregister it.
  _tabMenu = nullptr;
}

void Banner_UI_Shop_Special_Product::OnDestroy() {
  // The menu was given this strip's plain pointer, so it must drop it before the strip is gone. If
  // the menu went first, the handle is null and there is nothing to undo.
  if (Lobby::Bottom_Common_Menu* menu = _tabMenu.Get()) menu->RemoveTabChangedListener(this);
  _tabMenu = nullptr;
}

}  // namespace Corvel::UI::LobbyTab::Shop
