// The shop page of the lobby's tab container: the deposit products as cards, the purchase
// start and the promo-code field.
//
// A purchase asks the game server to prepare it (Ready_Purchase, under the wrapper's default
// indicator, which is the only guard against a second press); the answer's saved-card token
// opens the saved-card deposit popup, otherwise the payment-method popup opens, a purchase
// limit opens the deposit-limit notice and any other refusal shows its code's box and fetches
// the list again. The tab itself never grants anything: the deposit popups apply only a
// confirmed deposit. The token and the masked card number pass through the tab only as the
// popup's parameters and are never logged. With the web-view payment setting the whole
// purchase goes to the out-game flow driver and nothing is sent from here.
//
// The tab may be destroyed while any of its server calls or waits is out, or from inside a
// card's press; its routines hold a handle, never the tab itself, and end when it is gone.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/task.h"
#include "lobby/lobby_menus.h"
#include "net/protocol/cash_records.h"
#include "shop/tab/banner_ui_shop_offer_strip.h"
#include "shop/tab/bonus_ui_shop.h"
#include "shop/tab/lobby_tab_shop.h"
#include "ui/kit/windows/field_ui_input.h"

namespace eng {
class Button;
class LayoutRect;
class ScrollView;
class SceneObject;
}  // namespace eng

namespace Corvel::Data {
class Info_User_Personal_Cashback;
}

namespace Corvel::UI::Component {
class Scroll_UI_Move;
}

namespace Corvel::UIKit {
class Manager_UI_Scroll_Conflict;
}

namespace Corvel::UI::LobbyTab::Shop {

class Product_UI_Shop;
class ShopTabDataObserver;

class Shop_UI_Lobby_Tab : public eng::Cloneable<Shop_UI_Lobby_Tab, Lobby::Base_UI_Lobby_Tab>,
                          public ILobbyTab_Shop,
                          public Banner_UI_Shop_Special_Product::Listener,
                          public Bonus_UI_Shop::Listener,
                          public Outgame::LobbyEvent::ILobbyEventBannerListPopupListener,
                          public Lobby::ILobbyTabBannerList {
 public:
  // The sound of a list that holds a most-popular product, when the tab is selected.
  static constexpr const char* kSpecialOfferSound = "S_STORE_SPOFFER";

  // Set on the template; any may be absent.
  eng::ObjPtr<eng::LayoutRect> _shopArea;
  eng::ObjPtr<eng::LayoutRect> _layoutGroup;
  eng::ObjPtr<UI::Component::Scroll_UI_Move> _moveScroll;
  eng::ObjPtr<eng::ScrollView> ShopScrollRect;
  eng::ObjPtr<Bonus_UI_Shop> ShopBonus;
  // Passes drags between the tab's scroller and the lobby's page scroller.
  eng::ObjPtr<UIKit::Manager_UI_Scroll_Conflict> _scrollConflict;
  std::string _uiProduct_ShopList;
  eng::ObjPtr<eng::SceneObject> _rootProduct;
  eng::ObjPtr<Banner_UI_Shop_Special_Product> ShopSpecialProductBanner;
  eng::ObjPtr<Certified_UI_Shop> ShopCertified;
  eng::ObjPtr<eng::SceneObject> _RNGRoot;
  eng::ObjPtr<eng::SceneObject> _rootPromoCode;
  Corvel::UI::Field_UI_Input _inputPromoCode;
  eng::ObjPtr<eng::Button> _btnSubmitPromoCode;

  void Init() override;
  void OnSelected(Lobby::LobbyTab::SelectType selectType) override;
  void OnReleased() override;
  void OnReselected() override;
  void OnUpdate(float deltaTime) override;

  // Client-data changes while the tab is shown: the lobby record refreshes the bonus row's
  // invite button and decides the promo block again, a daily or ad-view record its button; a
  // personal cashback that ended (step 0) refreshes the strip from the client data and a running
  // one updates its banner in the strip's carousel, except for an account barred from cash.
  void OnChangedLobbyInfo();
  void OnChangedDailyReward();
  void OnChangedAdViewReward();
  void OnChangedPersonalCashback(const Data::Info_User_Personal_Cashback* cashback);

  // Starts the list refresh and the block set-up, waiting for neither.
  void RefreshProduct(bool select);
  // ILobbyTab_Shop.
  void RefreshProduct() override { RefreshProduct(true); }
  void OnClickProduct(const Shared::dashboard_product& product) override;

  // The strip refreshed from the client data (true) or the server, then the shop area's
  // layout rebuilt a frame later.
  void RefreshBanner(bool useCachedInfo) override;
  void OnRefreshBanner() override;
  // The strip's list popup is heard by the listener too (the lobby's tab container).
  void AddBannerListPopupListener(
      Outgame::LobbyEvent::ILobbyEventBannerListPopupListener* listener) override;
  void RemoveBannerListPopupListener(
      Outgame::LobbyEvent::ILobbyEventBannerListPopupListener* listener) override;
  // The strip's list popup: the tab's scroller is off while it is open.
  void OnOpenBannerListPopup() override { SetScrollEnable(false); }
  void OnCloseBannerListPopup() override { SetScrollEnable(true); }

  void ScrollToTop(bool lerp);
  void SetScrollEnable(bool enable);
  void OnPauseScroll() { SetScrollEnable(false); }
  void OnResumeScroll() { SetScrollEnable(true); }

  // The fan-page popup, through the out-game flow driver.
  void OnClicked_FanPage();
  // The promo-code field and its submit button.
  void OnClicked_PromotionCode();
  void OnValueChanged_PromoCode(const std::string& text);
  // Clears the promo block for the codes that used the typed code up (381 to 386).
  void ResetPromoCodeIfUsed(int32_t errorCode);

  const std::vector<eng::ObjPtr<Product_UI_Shop>>& Cards() const { return _listProduct; }

  // The bonus row's buttons: the daily time bonus once its reset time has come (else the box
  // of 310), the rewarded advert while views remain or the reset time has passed (else the
  // box of 311; without a stored ad-view reply, too), one advert flow at a time, and the
  // invite share.
  void OnClickReward_Daily() override;
  void OnClickAdReward(int32_t placement) override;
  // An open ad offer popup closes and the waiting advert of the placement starts instead.
  void OnShowWaitingAdPopup(int32_t placement);
  void OnClickInviteShare() override;
  bool HasClickedWatchAds() const { return hasClickedWatchAds; }

  // The parameter keys of the saved-card deposit popup, in the order they are added.
  static constexpr const char* PRODUCT_ID = "PRODUCT_ID";
  static constexpr const char* CARD_MASKED = "CARD_MASKED";
  static constexpr const char* CARD_TYPE = "CARD_TYPE";
  static constexpr const char* TOKEN = "TOKEN";
  static constexpr const char* NEW_CASH = "NEW_CASH";
  static constexpr const char* RESERVE_COLLECT_CURRENCY = "RESERVE_COLLECT_CURRENCY";

  // The deposit-limit message of a refused purchase.
  static std::string DepositLimitMessage(const Shared::Limit_Purchase& limit);

  // The products of a shop answer the tab shows, in order: a product of a kind this client does
  // not know, one without a price, one bought up to its purchase limit and a second listing of
  // an id are left out, each with a warning the first time reported (which remembers it) sees
  // that product left out for that reason.
  static std::vector<Shared::dashboard_product> ShownProducts(
      const std::vector<Shared::dashboard_product>& products, std::set<std::string>& reported);

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> SetProducts(eng::ObjPtr<Shop_UI_Lobby_Tab> self, bool select,
                                           eng::task::CancellationToken token);
  static eng::task::Task<void> OpenProduct(eng::ObjPtr<Shop_UI_Lobby_Tab> self,
                                           Shared::dashboard_product product);
  static eng::task::Task<void> ShowDepositLimit(Shared::Limit_Purchase limit);
  static eng::task::Task<void> SubmitPromoCodeProcess(eng::ObjPtr<Shop_UI_Lobby_Tab> self,
                                                      std::string code);
  // Applies a ready answer: the saved-card popup, the payment popup, the limit notice or the
  // code's box.
  static void OnReadyPurchase(eng::ObjPtr<Shop_UI_Lobby_Tab> self,
                              const Shared::dashboard_product& product,
                              const Shared::Ready_Purchase& ready);
  void OpenSavedCardPopup(const Shared::Ready_Purchase& ready);
  void OpenPaymentPopup(const Shared::dashboard_product& product);
  void CreateProduct(const Shared::dashboard_product& product, int32_t index, int32_t count);
  void ShowAdPopup(int32_t placement);
  // Starts the waiting advert of the placement whatever ad flow runs.
  void StartWaitingAdPopup(int32_t placement);
  static eng::task::Task<void> OnRetryAdViewSuccess(eng::ObjPtr<Shop_UI_Lobby_Tab> self);
  // The blocks under the product list; select: the tab is being shown.
  void InitUI(bool select);
  void RefreshShopArea();
  static eng::task::Task<void> RebuildShopAreaNextFrame(eng::ObjPtr<Shop_UI_Lobby_Tab> self);
  void InitPromoCodeUI();
  void SetActivePromoCodeRoot();
  eng::task::CancellationToken RefreshToken();

  // Created on first use; cancelled and dropped when the tab is released.
  std::shared_ptr<eng::task::CancellationTokenSource> _cancellationTokenSource;
  std::vector<eng::ObjPtr<Product_UI_Shop>> _listProduct;
  // The products already reported as left out, with the reason.
  std::set<std::string> _reportedProducts;
  void RegisterObservers();
  void UnregisterObservers();
  std::shared_ptr<ShopTabDataObserver> _observer;
  // True while no advert flow of this tab runs.
  bool hasClickedWatchAds = true;
};

}  // namespace Corvel::UI::LobbyTab::Shop
