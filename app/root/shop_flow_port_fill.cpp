/*
 * Answers the out-game flows' shop and tutorial questions by forwarding them to the payment
 * settings, the window stack, the shop tab and the tutorial manager. The two card flows are
 * coroutines that open a popup on the base layer and stay suspended until it closes. Their bool
 * tells only whether the popup opened; the purchase itself is reported through the callback given
 * to the popup. The object keeps no state between calls.
 */
#include "app/root/shop_flow_port_fill.h"

#include <memory>
#include <string>
#include <utility>

#include "appcore/scenes/path_outgame_prefab.h"
#include "foundation/ui/ui_manager.h"
#include "games/session/tutorial/manager_tutorial.h"
#include "lobby/lobby_menus.h"
#include "outgame/shop_flow_port.h"
#include "shop/ads/waiting_ad_port_fill.h"
#include "shop/payment/popup_ui_shop_binding.h"
#include "shop/payment/popup_ui_shop_payment.h"
#include "shop/payment/setting_payments.h"
#include "shop/tab/lobby_tab_shop.h"

namespace Corvel::App {

namespace {

// Reads one GUID through a pointer to member, so both card flows share the null check. Without
// loaded settings the GUID is empty.
std::string PrefabGuid(std::string Path_Outgame_Prefab::*field) {
  const auto prefabs = Path_Outgame_Prefab::Instance();
  return prefabs ? (*prefabs).*field : std::string();
}

class ShopFlows final : public Outgame::IShopFlowPort {
 public:
  bool IsWebViewPayment() override { return Shop::Setting_Payments::IsWebView(); }

  std::string PaymentUrl() override { return Shop::Setting_Payments::Url(); }

  // Answers true once the popup has closed, even if nothing was bought. When it could not open,
  // the answer is false and onComplete is not called here, so the caller must handle that case.
  eng::task::Task<bool> OpenCardPayment(std::shared_ptr<const Shared::IProductInfo> product,
                                        int32_t bundleId, bool reserveCollectCurrency,
                                        PurchaseComplete onComplete) override {
    auto* popup = UIManager::Instance()->Add<Shop::Popup_UI_Shop_Payment>(
        PrefabGuid(&Path_Outgame_Prefab::Popup_UI_Shop_Payment), eUILayer::BASE);
    if (!popup) co_return false;
    popup->SetData(std::move(product), bundleId, reserveCollectCurrency, std::move(onComplete));
    co_await popup->Await();
    co_return true;
  }

  // Unlike the card-entry popup, which gets its data after opening, this one receives everything
  // as parameters while it is being added. The purchase is taken by value, so it lives in the
  // coroutine's frame.
  eng::task::Task<bool> OpenSavedCardPayment(Outgame::SavedCardPurchase purchase,
                                             PurchaseComplete onComplete) override {
    using Binding = Shop::Popup_UI_Shop_Binding;
    UIParams params;
    params.Set(Binding::PARAM_PRODUCT_ID, rt::Box(purchase.productId));
    params.Set(Binding::PARAM_BUNDLE_ID, rt::Box(purchase.bundleId));
    params.Set(Binding::PARAM_CARD_MASKED, rt::Box(purchase.maskedNumber));
    params.Set(Binding::PARAM_CARD_TYPE, rt::Box(purchase.cardType));
    params.Set(Binding::PARAM_TOKEN, rt::Box(purchase.token));
    params.Set(Binding::PARAM_NEW_CASH, rt::Box(purchase.newCash));
    // Wrapped in the shop's own callback type before boxing, because a box is read back by the
    // type it holds.
    params.Set(Binding::PARAM_PURCHASE_COMPLETE_CALLBACK,
               rt::Box(Shop::PurchaseComplete(std::move(onComplete))));
    params.Set(Binding::PARAM_RESERVE_COLLECT_CURRENCY, rt::Box(purchase.reserveCollectCurrency));
    auto* popup = UIManager::Instance()->Add<Binding>(
        PrefabGuid(&Path_Outgame_Prefab::Popup_UI_Shop_Binding), eUILayer::BASE, &params);
    if (!popup) co_return false;
    co_await popup->Await();
    co_return true;
  }

  void RefreshShopTabBanner(Lobby::LobbyTab::ILobbyTab& shopTab, bool useCachedInfo) override {
    // A lobby built without the shop's own tab has no offer banner to reload.
    if (auto* shop = dynamic_cast<UI::LobbyTab::Shop::ILobbyTab_Shop*>(&shopTab)) {
      shop->RefreshBanner(useCachedInfo);
    }
  }

  bool IsTutorialProgressing() override {
    // The validity check must come first: without a tutorial manager the answer is false and
    // Instance() is never dereferenced.
    return Data::Manager_Tutorial::IsValidInstance() &&
           Data::Manager_Tutorial::Instance()->IsProgressing();
  }
};

}  // namespace

void RegisterShopFlowPort() {
  Outgame::ShopFlowPort::Set(std::make_shared<ShopFlows>());
  UI::Popup::InstallWaitingAdPort();
}

}  // namespace Corvel::App
