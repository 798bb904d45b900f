/*
 * Runs the lobby's shop page: it loads the product list, fills cards with it, and handles
 * purchases, bonuses and promo codes. Init and each selection go through RefreshProduct, which
 * starts the asynchronous card load and then sets up the promo block, bonuses and banner strip.
 * While the tab is selected, one observer passes client data changes to it; release and
 * destruction remove that observer and cancel the refresh token. Server work runs in static
 * coroutines that hold the tab by handle, so they must test the handle after a wait before
 * touching the tab.
 */
#include "shop/tab/shop_ui_lobby_tab.h"

#include <string>
#include <utility>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/game_info.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "data/info/product_offer_containers.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/delegate.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/manager_lobby_event.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "shop/ads/popup_ui_advertisement.h"
#include "shop/payment/setting_payments.h"
#include "shop/tab/product_ui_shop.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/manager_ui_scroll_conflict.h"
#include "ui/kit/outgame_flow_port.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/reward_data.h"
#include "ui/kit/scroll_ui_move.h"

namespace Corvel::UI::LobbyTab::Shop {

namespace shop_ui_lobby_tab_detail {

using Client::Network::Block_IndicatorType;
using Client::Network::Wrapper_Magic_Onion_Service;

// The switch has no default, so a number from the server that matches no listed value falls
// through to false. ShownProducts then drops the product and logs it, which means a new product
// type stays hidden until it gets a case here.
bool KnownKind(int32_t productType) {
  using Shared::PRODUCT_TYPE;
  switch (static_cast<PRODUCT_TYPE>(productType)) {
    case PRODUCT_TYPE::NORMAL:
    case PRODUCT_TYPE::SPECIAL_OFFER:
    case PRODUCT_TYPE::BUNDLE:
    case PRODUCT_TYPE::SECRET_PACK:
    case PRODUCT_TYPE::GEM_SHORTAGE:
    case PRODUCT_TYPE::RAKE_BACK:
    case PRODUCT_TYPE::VIP_OFFER:
    case PRODUCT_TYPE::CASH_BOUNCE_BACK:
      return true;
  }
  return false;
}

void Rebuild(const eng::ObjPtr<eng::LayoutRect>& rect) {
  if (rect) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect.Get());
}

// An empty handle or an object without a LayoutRect is passed over, so callers need not check
// optional parts of the page first.
void Rebuild(const eng::ObjPtr<eng::SceneObject>& object) {
  if (!object) return;
  if (auto* rect = object->GetComponent<eng::LayoutRect>())
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

// Gives null when the service has no instance. Callers test the result, and look it up again after
// a long wait instead of keeping the pointer.
Wrapper_Magic_Onion_Service* Wrapper() {
  return Wrapper_Magic_Onion_Service::IsValidInstance() ? Wrapper_Magic_Onion_Service::Instance()
                                                        : nullptr;
}

// Both ends belong to the range: 381 and 386 match, 380 and 387 do not. A match makes
// ResetPromoCodeIfUsed empty the input; other codes leave the typed text for another try.
bool IsUsedUpPromoCode(int32_t code) {
  return code >= 381 && code <= 386;
}

// Finishes only once the box has given its result, so a caller can hold back its next step until
// then. If no box could be made it finishes at once.
eng::task::Task<void> ShowErrorBox(Shared::ErrorCode code) {
  auto* box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(code, eUILayer::SYSTEM, {}, {}, true);
  if (box) co_await box->Result();
}

}  // namespace shop_ui_lobby_tab_detail

// Holds the tab by handle: the client data may announce after the tab has gone.
class ShopTabDataObserver final : public Data::IObserverGeneric<rt::Ref<Shared::LobbyInfo>>,
                                  public Data::IObserverGeneric<rt::Ref<Shared::Reward_Daily>>,
                                  public Data::IObserverGeneric<rt::Ref<Shared::Reward_Ad_View>>,
                                  public Data::IObserverGeneric<Data::PersonalCashbackRef> {
 public:
  explicit ShopTabDataObserver(Shop_UI_Lobby_Tab* tab) : _tab(tab) {}
  void OnChanged(const rt::Ref<Shared::LobbyInfo>&) override {
    if (Shop_UI_Lobby_Tab* tab = _tab.Get()) tab->OnChangedLobbyInfo();
  }
  void OnChanged(const rt::Ref<Shared::Reward_Daily>&) override {
    if (Shop_UI_Lobby_Tab* tab = _tab.Get()) tab->OnChangedDailyReward();
  }
  void OnChanged(const rt::Ref<Shared::Reward_Ad_View>&) override {
    if (Shop_UI_Lobby_Tab* tab = _tab.Get()) tab->OnChangedAdViewReward();
  }
  // A null cashback is passed on as a null pointer; OnChangedPersonalCashback tests for it.
  void OnChanged(const Data::PersonalCashbackRef& cashback) override {
    if (Shop_UI_Lobby_Tab* tab = _tab.Get()) tab->OnChangedPersonalCashback(cashback.get());
  }

 private:
  eng::ObjPtr<Shop_UI_Lobby_Tab> _tab;
};

void Shop_UI_Lobby_Tab::Init() {
  Base_UI_Lobby_Tab::Init();
  // Despite its name, true means that an advert may be started. ShowAdPopup sets it to false for
  // the length of one advert run, and the end of that run sets it back.
  hasClickedWatchAds = true;
  if (UIKit::Manager_UI_Scroll_Conflict* conflict = _scrollConflict.Get())
    conflict->SetParentScrollRect(ParentScrollRect());
  if (auto* input = dynamic_cast<eng::InputField*>(_inputPromoCode.GetComponent())) {
    const rt::Delegate<void(const std::string&)> changed =
        rt::Bind(this, &Shop_UI_Lobby_Tab::OnValueChanged_PromoCode);
    input->OnValueChanged().RemoveListener(changed);
    input->OnValueChanged().AddListener(changed);
  }
  if (eng::Button* submit = _btnSubmitPromoCode.Get()) {
    // Drops all listeners of the button, not just this tab's, so a repeated Init cannot submit a
    // code twice per press.
    submit->OnClick().RemoveAllListeners();
    submit->OnClick().AddListener(rt::Bind(this, &Shop_UI_Lobby_Tab::OnClicked_PromotionCode));
  }
  // Fills the page before it is first shown. With false the cards take their default look, no
  // sound plays and no reward events are queued; OnSelected repeats the refresh with true.
  RefreshProduct(false);
  if (Bonus_UI_Shop* bonus = ShopBonus.Get()) bonus->SetListener(this);
}

void Shop_UI_Lobby_Tab::OnSelected(Lobby::LobbyTab::SelectType selectType) {
  const eng::ObjPtr<Shop_UI_Lobby_Tab> self(this);
  Base_UI_Lobby_Tab::OnSelected(selectType);
  // The base call may end with this tab destroyed, so the handle is tested before any member is
  // used.
  if (!self) return;
  RegisterObservers();
  RefreshProduct(true);
}

void Shop_UI_Lobby_Tab::RegisterObservers() {
  // The observer pointer doubles as the "registered" flag. Selecting the tab again while it is
  // shown, as OnReadyPurchase does after an error, therefore adds no second registration.
  if (_observer) return;
  _observer = std::make_shared<ShopTabDataObserver>(this);
  auto& data = Data::Manager_Client_Info::Instance();
  data.Info_User_Lobby().AddObserver(_observer);
  data.Info_User_Daily_Reward().AddObserver(_observer);
  data.Info_User_Ad_View_Reward().AddObserver(_observer);
  // The cashback container can be absent, unlike the three sources above, so it is tested both
  // here and on removal.
  if (const auto& cashbacks = data.Container_Personal_Cashback_Info())
    cashbacks->AddObserver(_observer);
}

void Shop_UI_Lobby_Tab::UnregisterObservers() {
  if (!_observer) return;
  // On shutdown the client data may go before the tab. Testing first avoids asking for an instance
  // that no longer exists, and the observer is dropped either way so that a later selection can
  // register anew.
  if (Data::Manager_Client_Info::IsValidInstance()) {
    auto& data = Data::Manager_Client_Info::Instance();
    data.Info_User_Lobby().RemoveObserver(_observer);
    data.Info_User_Daily_Reward().RemoveObserver(_observer);
    data.Info_User_Ad_View_Reward().RemoveObserver(_observer);
    if (const auto& cashbacks = data.Container_Personal_Cashback_Info())
      cashbacks->RemoveObserver(_observer);
  }
  _observer.reset();
}

void Shop_UI_Lobby_Tab::OnChangedLobbyInfo() {
  // Refreshing the invite row may take the tab down, hence the handle test before the promo block
  // is touched.
  const eng::ObjPtr<Shop_UI_Lobby_Tab> self(this);
  if (Bonus_UI_Shop* bonus = ShopBonus.Get()) bonus->RefreshInviteShare();
  if (self) SetActivePromoCodeRoot();
}

void Shop_UI_Lobby_Tab::OnChangedDailyReward() {
  if (Bonus_UI_Shop* bonus = ShopBonus.Get()) bonus->RefreshReward_Daily();
}

void Shop_UI_Lobby_Tab::OnChangedAdViewReward() {
  if (Bonus_UI_Shop* bonus = ShopBonus.Get()) bonus->RefreshAdReward();
}

void Shop_UI_Lobby_Tab::OnChangedPersonalCashback(
    const Data::Info_User_Personal_Cashback* cashback) {
  if (!cashback || Data::Manager_Client_Info::Instance().Info_User_Block().IsCashBan()) return;
  // Step 0 has the whole strip refreshed from cached information, since the set of banners may
  // differ. Any other step goes on to the in-place update, which needs both the strip and a
  // container entry for this paybackId.
  if (cashback->paybackStep == 0) {
    RefreshBanner(true);
    return;
  }
  // A running cashback's banner is updated in place by the strip's carousel.
  Banner_UI_Shop_Special_Product* strip = ShopSpecialProductBanner.Get();
  const auto& cashbacks = Data::Manager_Client_Info::Instance().Container_Personal_Cashback_Info();
  if (strip && cashbacks) {
    // The container is asked for its own reference because the argument is only a raw pointer,
    // while the strip is handed something it can hold.
    if (auto held = cashbacks->GetData(cashback->paybackId))
      strip->OnChangedEventInfo(std::move(held));
  }
}

void Shop_UI_Lobby_Tab::OnReleased() {
  Base_UI_Lobby_Tab::OnReleased();
  for (const eng::ObjPtr<Product_UI_Shop>& card : _listProduct) {
    if (card) card->Default();
  }
  UnregisterObservers();
  // The strip's carousel stops its per-frame updates while the tab is hidden.
  if (Banner_UI_Shop_Special_Product* strip = ShopSpecialProductBanner.Get()) strip->OnReleaseTab();
  // Jumps without animation, so the next selection starts at the top. OnReselected uses the
  // animated move because the player is looking at the page.
  ScrollToTop(false);
  // Cancels a refresh that is waiting for its frame before the sound. Resetting the pointer
  // matters as much as cancelling: RefreshToken makes a new source only when there is none, and a
  // kept one would hand later refreshes a token that is already cancelled.
  if (_cancellationTokenSource) {
    _cancellationTokenSource->Cancel();
    _cancellationTokenSource->Dispose();
    _cancellationTokenSource.reset();
  }
}

void Shop_UI_Lobby_Tab::OnReselected() {
  Base_UI_Lobby_Tab::OnReselected();
  ScrollToTop(true);
}

void Shop_UI_Lobby_Tab::OnDestroy() {
  UnregisterObservers();
  // The bonus row was given this tab as its listener in Init; clearing it keeps the row from
  // calling a destroyed tab.
  if (Bonus_UI_Shop* bonus = ShopBonus.Get()) bonus->SetListener(nullptr);
  if (_cancellationTokenSource) {
    _cancellationTokenSource->Cancel();
    _cancellationTokenSource->Dispose();
    _cancellationTokenSource.reset();
  }
  Base_UI_Lobby_Tab::OnDestroy();
}

// Refreshes share one source until OnReleased or OnDestroy cancels it, so a single cancel reaches
// all that are still waiting on it.
eng::task::CancellationToken Shop_UI_Lobby_Tab::RefreshToken() {
  if (!_cancellationTokenSource)
    _cancellationTokenSource = std::make_shared<eng::task::CancellationTokenSource>();
  return _cancellationTokenSource->Token();
}

void Shop_UI_Lobby_Tab::RefreshProduct(bool select) {
  // SetProducts gets the handle and not the bare pointer because its server request may outlast
  // the tab. InitUI does not wait for the products; the two parts fill in independently.
  const eng::ObjPtr<Shop_UI_Lobby_Tab> self(this);
  eng::task::Forget(SetProducts(self, select, RefreshToken()));
  InitUI(select);
}

eng::task::Task<void> Shop_UI_Lobby_Tab::SetProducts(eng::ObjPtr<Shop_UI_Lobby_Tab> self,
                                                     bool select,
                                                     eng::task::CancellationToken token) {
  auto* wrapper = shop_ui_lobby_tab_detail::Wrapper();
  rt::Ref<Shared::dashboard_shop_product_list> list;
  // The token is not given to this request, so hiding the tab does not stop it. The reply is still
  // stored and the cards still updated, provided the tab exists. Without a reply the present cards
  // stay and only the final layout pass runs.
  if (wrapper) list = co_await wrapper->GetProduct_ShopList();
  Shop_UI_Lobby_Tab* tab = self.Get();
  if (!tab) co_return;
  if (list) {
    if (const auto& container =
            Data::Manager_Client_Info::Instance().Container_Shop_Product_Info()) {
      // The container receives the full server list; the filter below affects only what the page
      // shows.
      container->Apply(list->shop_product_list);
    }
    const std::vector<Shared::dashboard_product> products =
        ShownProducts(list->shop_product_list.Items(), tab->_reportedProducts);
    const int32_t count = static_cast<int32_t>(products.size());
    // A shorter list discards all cards and builds them again; otherwise cards are reused by
    // position. With 5 cards and 3 products, five are destroyed and three made. With 3 cards and 5
    // products, three get new data and two are added.
    if (tab->_listProduct.size() > products.size()) {
      for (const eng::ObjPtr<Product_UI_Shop>& card : tab->_listProduct) {
        if (card) eng::DestroyImmediate(card->GetSceneObject());
      }
      tab->_listProduct.clear();
    }
    for (int32_t i = 0; i < count; ++i) {
      tab->CreateProduct(products[static_cast<std::size_t>(i)], i, count);
      // Filling a card may bring the tab down, and the next turn would use the raw tab pointer, so
      // the handle is tested after each card.
      if (!self) co_return;
    }
    shop_ui_lobby_tab_detail::Rebuild(tab->_rootProduct);
    int32_t marked = 0;
    if (!tab->_listProduct.empty()) {
      for (const eng::ObjPtr<Product_UI_Shop>& card : tab->_listProduct) {
        if (card && card->Product().banner_type > 0) ++marked;
      }
      for (const eng::ObjPtr<Product_UI_Shop>& card : tab->_listProduct) {
        if (!card) continue;
        if (select) {
          card->MostPopular(0.0f);
        } else {
          card->Default();
        }
      }
    }
    // The sound plays once however many cards are marked, and only for a tab being shown. It waits
    // one frame under the token, so a tab hidden in that time stays silent; the coroutine then
    // also skips the layout pass below.
    if (marked > 0 && select) {
      const bool canceled = co_await eng::task::SuppressCancellationThrow(
          eng::task::NextFrame(eng::FramePhase::Update, token));
      if (canceled || !self) co_return;
      UIKit::Manager_Sound::Instance().PlaySound(kSpecialOfferSound, 1.0f);
      // The pointer is fetched again after the wait, since the layout call below uses it.
      tab = self.Get();
    }
  }
  shop_ui_lobby_tab_detail::Rebuild(tab->_layoutGroup);
}

// Keeps the server's order and drops what cannot be sold. The reasons are tested in turn and the
// first match is the one logged. A limit of 0 means no limit; with a limit of 3, a product bought
// twice is shown and one bought three times is not.
std::vector<Shared::dashboard_product> Shop_UI_Lobby_Tab::ShownProducts(
    const std::vector<Shared::dashboard_product>& products, std::set<std::string>& reported) {
  std::vector<Shared::dashboard_product> shown;
  std::set<int32_t> ids;
  for (const Shared::dashboard_product& product : products) {
    const char* reason = nullptr;
    if (!shop_ui_lobby_tab_detail::KnownKind(product.product_type)) {
      reason = "of an unknown kind";
    } else if (!product.is_free && product.deposit <= rt::Decimal(0)) {
      reason = "without a price";
    } else if (product.purchase_limit_count > 0 &&
               product.purchase_count >= product.purchase_limit_count) {
      // The id is recorded only when the earlier tests pass, so a refused entry does not claim it.
      // If id 7 comes first without a price and then with one, the second entry is shown.
      reason = "bought up to its limit";
    } else if (!ids.insert(product.product_id).second) {
      reason = "listed twice";
    }
    if (!reason) {
      shown.push_back(product);
      continue;
    }
    const std::string what =
        "Shop: product " + std::to_string(product.product_id) + " " + reason + " is not shown";
    // The set belongs to the tab and outlives one refresh, so the same product and reason are
    // logged once and not on every selection. A new reason for the same product is logged again.
    if (reported.insert(what).second) eng::Log::Warning(what);
  }
  return shown;
}

void Shop_UI_Lobby_Tab::CreateProduct(const Shared::dashboard_product& product, int32_t index,
                                      int32_t count) {
  const std::size_t at = static_cast<std::size_t>(index);
  // A live card at this position takes the new data in place, which spares destroying and making
  // it on every refresh.
  if (at < _listProduct.size() && _listProduct[at]) {
    _listProduct[at]->SetData(product, this, index, count);
    return;
  }
  ResourcesLoader* loader =
      ResourcesLoader::IsValidInstance() ? ResourcesLoader::Instance() : nullptr;
  // The template is loaded first to make sure the resource exists; if it does not, the product is
  // left out without an error.
  if (!loader || _uiProduct_ShopList.empty() ||
      !loader->Load<eng::ObjectTemplate>(_uiProduct_ShopList))
    return;
  Product_UI_Shop* card =
      loader->Instantiate<Product_UI_Shop>(_uiProduct_ShopList, _rootProduct.Get());
  if (!card) return;
  card->SetData(product, this, index, count);
  _listProduct.emplace_back(card);
}

void Shop_UI_Lobby_Tab::InitUI(bool select) {
  // Runs on every refresh, so a code typed but not submitted is cleared whenever the tab is
  // selected again.
  InitPromoCodeUI();
  SetActivePromoCodeRoot();
  const eng::ObjPtr<Shop_UI_Lobby_Tab> alive(this);
  if (Bonus_UI_Shop* bonus = ShopBonus.Get()) bonus->RefreshAll();
  if (!alive) return;
  if (Certified_UI_Shop* certified = ShopCertified.Get()) certified->Refresh();
  if (_RNGRoot) _RNGRoot->SetActive(Data::Manager_Client_Info::Instance().GameInfo().IsRNG);
  const eng::ObjPtr<Shop_UI_Lobby_Tab> self(this);
  // Once the banners are in: the shop area is laid out again and, for a tab being shown, the
  // personal cash-backs' reward events are queued.
  auto settled = [self, select] {
    if (!self) return;
    self->RefreshShopArea();
    if (select) Outgame::LobbyEvent::Manager_Lobby_Event::Instance().RefreshRiseEvent();
  };
  // The strip reports through the callback when its banners are ready. Without a strip the
  // callback is run directly, as the layout pass and the reward events are needed either way.
  Banner_UI_Shop_Special_Product* strip = ShopSpecialProductBanner.Get();
  if (!strip) {
    settled();
    return;
  }
  strip->Init(this, ShopScrollRect.Get(), std::move(settled));
  // Init may run the callback and destroy the tab, so the handle comes first in the test: the
  // member is read only if the tab still lives.
  if (self && ShopSpecialProductBanner) ShopSpecialProductBanner->AddBannerListPopupListener(this);
}

void Shop_UI_Lobby_Tab::RefreshShopArea() {
  eng::task::Forget(RebuildShopAreaNextFrame(eng::ObjPtr<Shop_UI_Lobby_Tab>(this)));
}

eng::task::Task<void> Shop_UI_Lobby_Tab::RebuildShopAreaNextFrame(
    eng::ObjPtr<Shop_UI_Lobby_Tab> self) {
  // Waiting a frame lets changes made in this one settle before the area is measured. The handle
  // is tested afterwards because this wait takes no token.
  co_await eng::task::NextFrame();
  if (self) shop_ui_lobby_tab_detail::Rebuild(self->_shopArea);
}

void Shop_UI_Lobby_Tab::RefreshBanner(bool useCachedInfo) {
  Banner_UI_Shop_Special_Product* strip = ShopSpecialProductBanner.Get();
  if (!strip) return;
  const eng::ObjPtr<Shop_UI_Lobby_Tab> self(this);
  strip->Refresh(useCachedInfo, [self] {
    if (self) self->RefreshShopArea();
  });
}

void Shop_UI_Lobby_Tab::OnRefreshBanner() {
  RefreshShopArea();
}

void Shop_UI_Lobby_Tab::AddBannerListPopupListener(
    Outgame::LobbyEvent::ILobbyEventBannerListPopupListener* listener) {
  if (Banner_UI_Shop_Special_Product* strip = ShopSpecialProductBanner.Get())
    strip->AddBannerListPopupListener(listener);
}

void Shop_UI_Lobby_Tab::RemoveBannerListPopupListener(
    Outgame::LobbyEvent::ILobbyEventBannerListPopupListener* listener) {
  if (Banner_UI_Shop_Special_Product* strip = ShopSpecialProductBanner.Get())
    strip->RemoveBannerListPopupListener(listener);
}

void Shop_UI_Lobby_Tab::OnUpdate(float deltaTime) {
  Base_UI_Lobby_Tab::OnUpdate(deltaTime);
  if (Banner_UI_Shop_Special_Product* strip = ShopSpecialProductBanner.Get())
    strip->OnUpdate(deltaTime);
}

void Shop_UI_Lobby_Tab::InitPromoCodeUI() {
  _inputPromoCode.SetText("");
  if (eng::Button* submit = _btnSubmitPromoCode.Get()) submit->SetInteractable(false);
}

void Shop_UI_Lobby_Tab::SetActivePromoCodeRoot() {
  if (!_rootPromoCode) return;
  auto& info = Data::Manager_Client_Info::Instance();
  const auto& lobby = info.Info_User_Lobby().Get();
  // The block needs all three conditions: lobby information has arrived, it allows promo codes,
  // and the dashboard has not locked them. Until the information arrives the block is hidden;
  // OnChangedLobbyInfo then decides again.
  _rootPromoCode->SetActive(lobby && lobby->isPromoCode && !info.IsDashBoardLock("PROMO_CODE"));
}

void Shop_UI_Lobby_Tab::ScrollToTop(bool lerp) {
  if (UI::Component::Scroll_UI_Move* move = _moveScroll.Get()) move->MoveToTop(lerp);
}

void Shop_UI_Lobby_Tab::SetScrollEnable(bool enable) {
  if (eng::ScrollView* scroll = ShopScrollRect.Get()) scroll->SetEnabled(enable);
}

// ---- purchase ----

void Shop_UI_Lobby_Tab::OnClickProduct(const Shared::dashboard_product& product) {
  // In web view mode the outgame process handles the whole purchase, so neither the ready request
  // nor the popups below are used.
  if (Corvel::Shop::Setting_Payments::IsWebView()) {
    eng::task::Forget(
        Outgame::Process_Outgame::Instance().WebViewPurchase(product.product_id, 0, true, {}));
    return;
  }
  eng::task::Forget(OpenProduct(eng::ObjPtr<Shop_UI_Lobby_Tab>(this), product));
}

// The product is taken by value because the coroutine goes on after the click handler has returned
// and the card's own data may have changed.
eng::task::Task<void> Shop_UI_Lobby_Tab::OpenProduct(eng::ObjPtr<Shop_UI_Lobby_Tab> self,
                                                     Shared::dashboard_product product) {
  auto* wrapper = shop_ui_lobby_tab_detail::Wrapper();
  if (!wrapper) co_return;
  const rt::Ref<Shared::Ready_Purchase> ready =
      co_await wrapper->GetReady_Purchase(rt::NStr(std::to_string(product.product_id)),
                                          shop_ui_lobby_tab_detail::Block_IndicatorType::Default);
  // No answer: the wrapper has told the player; nothing is sent again and nothing opens.
  if (!ready || !self) co_return;
  OnReadyPurchase(self, product, *ready);
}

void Shop_UI_Lobby_Tab::OnReadyPurchase(eng::ObjPtr<Shop_UI_Lobby_Tab> self,
                                        const Shared::dashboard_product& product,
                                        const Shared::Ready_Purchase& ready) {
  using Shared::ErrorCode;
  Shop_UI_Lobby_Tab* tab = self.Get();
  if (!tab) return;
  // Success with a token, and with direct payment not locked, opens the saved card popup. Success
  // without a token, or no stored purchase, opens the payment popup. A purchase limit with its
  // details has its own notice; without them it falls to the general error box like other codes.
  switch (ready.errorCode) {
    case ErrorCode::SUCCESS:
      if (!std::string(ready.token).empty() &&
          !Data::Manager_Client_Info::Instance().IsDashBoardLock("BRAINTREE_DIRECT")) {
        tab->OpenSavedCardPopup(ready);
      } else {
        tab->OpenPaymentPopup(product);
      }
      return;
    case ErrorCode::NOT_FOUND_BRAINTREE_PURCHASE:
      tab->OpenPaymentPopup(product);
      return;
    case ErrorCode::CUSTOMER_PURCHASE_LIMIT:
      if (ready.purchaseLimit) {
        eng::task::Forget(ShowDepositLimit(*ready.purchaseLimit));
        return;
      }
      break;
    default:
      break;
  }
  UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(ready.errorCode, eUILayer::SYSTEM, {}, {}, true);
  // After an error the list is loaded again, since the refused product may have changed on the
  // server. The error box is not waited for.
  if (self) self->OnSelected(Lobby::LobbyTab::SelectType::Script);
}

void Shop_UI_Lobby_Tab::OpenSavedCardPopup(const Shared::Ready_Purchase& ready) {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!prefabs || !ui) return;
  int32_t productId = 0;
  try {
    // The id arrives as text. "120" gives 120, while empty, non-numeric or too large text makes
    // stoi throw and leaves 0.
    productId = std::stoi(std::string(ready.product_id));
  } catch (const std::exception&) {
    productId = 0;
  }
  UIParams params;
  params.Add(PRODUCT_ID, rt::Box(productId));
  params.Add(CARD_MASKED, rt::Box(std::string(ready.maskedNumber)));
  params.Add(CARD_TYPE, rt::Box(std::string(ready.cardType)));
  params.Add(TOKEN, rt::Box(std::string(ready.token)));
  params.Add(NEW_CASH, rt::Box(ready.newCash));
  params.Add(RESERVE_COLLECT_CURRENCY, rt::Box(true));
  const eng::ObjPtr<Shop_UI_Lobby_Tab> self(this);
  UIBase* popup = ui->Add<UIBase>(prefabs->Popup_UI_Shop_Binding, eUILayer::BASE, &params);
  if (!self) return;
  // The cast gives null both when no popup was opened and when it is of another type; in either
  // case no listener is set.
  if (auto* deposit = dynamic_cast<IShopDepositPopup*>(popup)) deposit->SetShopListener(this);
}

void Shop_UI_Lobby_Tab::OpenPaymentPopup(const Shared::dashboard_product& product) {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!prefabs || !ui) return;
  const eng::ObjPtr<Shop_UI_Lobby_Tab> self(this);
  UIBase* popup = ui->Add<UIBase>(prefabs->Popup_UI_Shop_Payment, eUILayer::BASE);
  if (!self) return;
  if (auto* deposit = dynamic_cast<IShopDepositPopup*>(popup)) {
    // This popup takes its product after opening, unlike the saved card popup, which gets its
    // values as parameters while being opened.
    deposit->SetData(product);
    deposit->SetShopListener(this);
  }
}

std::string Shop_UI_Lobby_Tab::DepositLimitMessage(const Shared::Limit_Purchase& limit) {
  using Util::FoundationPorts;
  // Types 1 and 2 have their own period text; any other value uses the third.
  const char* periodKey = limit.initType == 1   ? "responsible_gaming_deposit_popup_date_type1"
                          : limit.initType == 2 ? "responsible_gaming_deposit_popup_date_type2"
                                                : "responsible_gaming_deposit_popup_date_type3";
  const std::string period = FoundationPorts::GetString(periodKey);
  return FoundationPorts::GetString("responsible_gaming_deposit_popup_text") + "\n\n" +
         FoundationPorts::GetStringFormat("responsible_gaming_deposit_popup_cash_text",
                                          limit.limitAmount, limit.availablePayment) +
         "\n" +
         FoundationPorts::GetStringFormat("responsible_gaming_deposit_popup_date_text", period);
}

eng::task::Task<void> Shop_UI_Lobby_Tab::ShowDepositLimit(Shared::Limit_Purchase limit) {
  auto* box = UIKit::Manager_UI_Popup::GetMessageBox2_OkNo("No_UI_Message_Box_2_Ok",
                                                           eUILayer::SYSTEM, false);
  if (!box) co_return;
  box->SetTitleLocalizeKey("responsible_gaming_deposit_popup_title")
      .SetMessage(DepositLimitMessage(limit))
      .SetOkButtonLocalizeKey("responsible_gaming_deposit_popup_button")
      .SetNoButtonLocalizeKey("responsible_gaming_deposit_popup_help");
  const UIKit::eBox_UI_Message2_Result result = co_await box->GetResultAsync();
  // Its help button reaches customer service, as the flow driver's own notice does.
  if (result == UIKit::eBox_UI_Message2_Result::No)
    Outgame::Process_Outgame::Instance().OpenHelpCS("", "");
}

// ---- bonuses ----

void Shop_UI_Lobby_Tab::OnClickReward_Daily() {
  const rt::DateTime reset =
      Data::Manager_Client_Info::Instance().Info_User_Daily_Reward().ResetTimeUtc;
  // A reset time equal to the server's time already counts as reached. Server time is used so that
  // the device clock has no say.
  if (reset <= Util::FoundationPorts::CurrentServerTime()) {
    eng::task::Forget(Outgame::Process_Outgame::Instance().CollectTimeBonus());
    return;
  }
  UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(Shared::ErrorCode::DAILY_REWARD_NOT_YET,
                                                 eUILayer::SYSTEM, {}, {}, true);
}

void Shop_UI_Lobby_Tab::OnClickAdReward(int32_t placement) {
  const auto& adView = Data::Manager_Client_Info::Instance().Info_User_Ad_View_Reward();
  const rt::Ref<Shared::Reward_Ad_View>& reply = adView.Get();
  // Without a stored reply nothing tells how many views remain: no advert starts.
  if (!reply || (reply->adViewRemainCount < 1 &&
                 Util::FoundationPorts::CurrentServerTime() < adView.ResetTimeUtc)) {
    UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(Shared::ErrorCode::AD_VIEW_NO_MORE,
                                                   eUILayer::SYSTEM, {}, {}, true);
    return;
  }
  ShowAdPopup(placement);
}

void Shop_UI_Lobby_Tab::ShowAdPopup(int32_t placement) {
  // Further presses are ignored until the running advert has ended, so one run cannot start a
  // second.
  if (!hasClickedWatchAds) return;
  hasClickedWatchAds = false;
  StartWaitingAdPopup(placement);
}

void Shop_UI_Lobby_Tab::OnShowWaitingAdPopup(int32_t placement) {
  // This path neither tests nor changes hasClickedWatchAds; the callbacks of the run it starts set
  // it to true.
  const eng::ObjPtr<Shop_UI_Lobby_Tab> self(this);
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (auto* offer = ui ? ui->GetUIBase<UI::Popup::Popup_UI_Advertisement>(eUILayer::BASE) : nullptr)
    offer->Remove();
  // The offer's close may take the shop down with it.
  if (self) StartWaitingAdPopup(placement);
}

void Shop_UI_Lobby_Tab::StartWaitingAdPopup(int32_t placement) {
  const eng::ObjPtr<Shop_UI_Lobby_Tab> self(this);
  // The first callback collects the reward, the second only allows a new advert. Both hold the tab
  // by handle because they can run long after it has gone.
  eng::task::Forget(Outgame::Process_Outgame::Instance().ShowWaitingAdPopup(
      placement, [self] { eng::task::Forget(OnRetryAdViewSuccess(self)); },
      [self] {
        if (self) self->hasClickedWatchAds = true;
      }));
}

eng::task::Task<void> Shop_UI_Lobby_Tab::OnRetryAdViewSuccess(eng::ObjPtr<Shop_UI_Lobby_Tab> self) {
  // The reward is collected even if the tab has gone. The flag is set back only afterwards, so no
  // new advert starts from ShowAdPopup while the collection is running.
  co_await Outgame::Process_Outgame::Instance().CollectAdReward();
  if (self) self->hasClickedWatchAds = true;
}

void Shop_UI_Lobby_Tab::OnClickInviteShare() {
  eng::task::Forget(Outgame::Process_Outgame::Instance().OpenInvitePopup());
}

// ---- promo code ----

void Shop_UI_Lobby_Tab::OnValueChanged_PromoCode(const std::string& text) {
  if (eng::Button* submit = _btnSubmitPromoCode.Get()) {
    submit->SetInteractable(_inputPromoCode.GetComponent() != nullptr && !text.empty());
  }
}

void Shop_UI_Lobby_Tab::OnClicked_PromotionCode() {
  if (!_inputPromoCode.GetComponent()) return;
  const std::string code = _inputPromoCode.GetText();
  if (code.empty()) return;
  const auto& lobby = Data::Manager_Client_Info::Instance().Info_User_Lobby().Get();
  // The player's own invite code is refused here without asking the server. The comparison is
  // exact, so a different case or an added space goes on to the server.
  if (lobby && lobby->inviteInfo && std::string(lobby->inviteInfo->myInviteCode) == code) {
    UIKit::Manager_UI_Popup::GetErrorMessageBox_OK("error_popup_ownpromocode_text");
    return;
  }
  eng::task::Forget(SubmitPromoCodeProcess(eng::ObjPtr<Shop_UI_Lobby_Tab>(this), code));
}

void Shop_UI_Lobby_Tab::ResetPromoCodeIfUsed(int32_t errorCode) {
  if (shop_ui_lobby_tab_detail::IsUsedUpPromoCode(errorCode)) InitPromoCodeUI();
}

// Checks the code, lets the player settle whether the rewards can be taken, then uses the code. No
// answer at either request ends the process with the input kept. The tab is needed only to reset
// the input, so the rewards are still applied if it closes meanwhile.
eng::task::Task<void> Shop_UI_Lobby_Tab::SubmitPromoCodeProcess(eng::ObjPtr<Shop_UI_Lobby_Tab> self,
                                                                std::string code) {
  auto* wrapper = shop_ui_lobby_tab_detail::Wrapper();
  if (!wrapper) co_return;
  const rt::Ref<Shared::Reward_Promo> check = co_await wrapper->CheckPromoCode(rt::NStr(code));
  if (!check) co_return;
  if (!check->IsSuccess()) {
    const Shared::ErrorCode refused = check->errorCode;
    co_await shop_ui_lobby_tab_detail::ShowErrorBox(refused);
    if (self) self->ResetPromoCodeIfUsed(static_cast<int32_t>(refused));
    co_return;
  }
  std::vector<Shared::ItemTypeValue> rewards = check->rewards.Items();
  // False from the process means the player gives the rewards up. The code is still sent as used,
  // with that flag, and the block that applies rewards is skipped.
  const bool giveUp = !(co_await UIKit::OutgameFlowPort::CanGetRewardProcess(std::move(rewards)));
  wrapper = shop_ui_lobby_tab_detail::Wrapper();
  if (!wrapper) co_return;
  const rt::Ref<Shared::Reward_Promo> used = co_await wrapper->UsePromoCode(rt::NStr(code), giveUp);
  if (!used) co_return;
  if (!used->IsSuccess()) {
    const Shared::ErrorCode refused = used->errorCode;
    co_await shop_ui_lobby_tab_detail::ShowErrorBox(refused);
    if (self) self->ResetPromoCodeIfUsed(static_cast<int32_t>(refused));
    co_return;
  }
  if (!giveUp) {
    UIKit::Manager_Sound::Instance().PlaySound("S_BONUSHIT", 1.0f);
    // The client data takes the new state before the collect display is reserved from the same
    // reply.
    Data::Manager_Client_Info::Instance().Apply(used);
    UIKit::OutgameFlowPort::ReserveCollectCurrencyProcess(UIKit::RewardData::Create(
        used->rewards, used->changedCurrency, used->changedLevel, used->changedItem));
  }
  if (self) self->InitPromoCodeUI();
}

void Shop_UI_Lobby_Tab::OnClicked_FanPage() {
  Outgame::Process_Outgame::OpenFanPagePopup();
}

void Shop_UI_Lobby_Tab::RemapReferences(const eng::ObjectRemap& remap) {
  // Covers the references set up with the page. The product cards are not among them, as
  // SetProducts makes them at run time.
  Base_UI_Lobby_Tab::RemapReferences(remap);
  remap.Remap(_scrollConflict);
  remap.Remap(_shopArea);
  remap.Remap(_layoutGroup);
  remap.Remap(_moveScroll);
  remap.Remap(ShopScrollRect);
  remap.Remap(ShopBonus);
  remap.Remap(ShopCertified);
  remap.Remap(_rootProduct);
  remap.Remap(ShopSpecialProductBanner);
  remap.Remap(_RNGRoot);
  remap.Remap(_rootPromoCode);
  _inputPromoCode.Remap(remap);
  remap.Remap(_btnSubmitPromoCode);
}

}  // namespace Corvel::UI::LobbyTab::Shop
