// The payment method popup: what a deposit product adds to the player's cash, the terms the
// player must accept, and the methods: a card (typed in the card entry popup above it),
// PayPal, Venmo, Google Pay and Apple Pay (hidden always). The method buttons stay unusable
// until the terms toggle is on. A wallet method hands the product to the payment gateway; the
// nonce it answers is sent with PaymentPurchase, a cancel returns to the popup.
//
// Opened by the shop tab (shop form of SetData, then SetListner) and by the out-game
// driver's special-offer purchase (special-offer form), which awaits its close. Opening writes
// PURCHASE_POPUP and starts the payment-process status; every exit writes
// PURCHASE_POPUP_CLOSE and ends it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/runtime/decimal.h"
#include "engine/tasks/task.h"
#include "net/protocol/cash_records.h"
#include "shop/payment/shop_deposit.h"
#include "shop/tab/lobby_tab_shop.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/ui_text.h"

namespace Corvel::UIKit {
class Disabler_Touch;
}  // namespace Corvel::UIKit

namespace eng {
class Button;
class Toggle;
}  // namespace eng

namespace Corvel::Shop {

class Popup_UI_Shop_Payment : public eng::Cloneable<Popup_UI_Shop_Payment, UIKit::UICorvelPopup>,
                              public UI::LobbyTab::Shop::IShopDepositPopup {
 public:
  // Set on the view; each may be absent.
  UI::UIText textCash;
  UI::UIText textBonusCash;
  UI::UIText textNewBalance;
  eng::ObjPtr<eng::Button> buttonCard;
  eng::ObjPtr<eng::Button> buttonPaypal;
  eng::ObjPtr<eng::Button> buttonApplePay;
  eng::ObjPtr<eng::Button> buttonVenmo;
  // A Google Pay control, when the view has one: it follows the terms toggle and is never hidden.
  eng::ObjPtr<eng::Button> buttonGooglePay;
  eng::ObjPtr<eng::Toggle> toggleTermsAndConditions;
  std::string helpCategoryKey;
  std::string helpQuestionKey;

  bool IsBackButton() const override { return true; }
  // The method buttons unusable, the terms toggle off, the link handler registered, the
  // locked methods hidden.
  void OnEnter() override;
  // PURCHASE_POPUP_CLOSE written (not awaited) and the payment-process status ended.
  void OnExit() override;
  // Closes, then the base's handling (its sound); false.
  bool OnBackButton() override;

  // Shop form: no bundle, no callback, the collect effect on.
  void SetData(std::shared_ptr<const Shared::IProductInfo> product);
  // Special-offer form.
  void SetData(std::shared_ptr<const Shared::IProductInfo> product, int32_t bundleId,
               bool reserveCollectCurrency, PurchaseComplete onComplete);
  // As the shop form; the ready-purchase answer is not used.
  void SetData(std::shared_ptr<const Shared::IProductInfo> product,
               const Shared::Ready_Purchase& purchaseReady);
  // The shop tab's form: the product's values are kept.
  void SetData(const Shared::IProductInfo& product) override;
  void SetListner(ILobbyTab_Shop* listner) { _listner = ShopListenerRef(listner); }
  void SetShopListener(ILobbyTab_Shop* listener) override { SetListner(listener); }

  void SetText(const rt::Decimal& product_cash, const rt::Decimal& product_bonusCash);
  void UpdateOnOffButtons();
  void OnClickTermsAndConditionsToggle(bool enable);
  void OnClicked_TextLink(UI::Component::eTextLinkType type);
  void OnClickBonusCashInfo();

  void OnClickCard();
  void OnClickPaypal() { OnPayment(Shared::PURCHASE_TYPE::PAYPAL); }
  void OnClickApplePay() { OnPayment(Shared::PURCHASE_TYPE::APPLE); }
  void OnClickGooglePay() { OnPayment(Shared::PURCHASE_TYPE::GOOGLE); }
  void OnClickVenmo() { OnPayment(Shared::PURCHASE_TYPE::VENMO); }
  void OnPayment(Shared::PURCHASE_TYPE purchaseType);
  // The wallet's answer (its payment-method JSON, with the nonce): at the end of the frame
  // the touch blocker goes and the popup closes; the purchase is sent and its answer handled
  // on its own.
  void PaymentPurchase(Shared::PURCHASE_TYPE type, std::string json);

  const std::shared_ptr<const Shared::IProductInfo>& Product() const { return _product; }
  int32_t BundleId() const { return _bundleId; }
  bool ReserveCollectCurrency() const { return _reserveCollectCurrency; }
  const PurchaseComplete& OnComplete() const { return _onPurchaseComplete; }
  ILobbyTab_Shop* Listner() const { return _listner.Get(); }
  // The "OnPayment" touch blocker held while a wallet hands over (0: none).
  const std::shared_ptr<UIKit::Disabler_Touch>& TouchBlocker() const { return _td; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> CardMethod(eng::ObjPtr<Popup_UI_Shop_Payment> self);
  static eng::task::Task<void> WalletMethod(eng::ObjPtr<Popup_UI_Shop_Payment> self,
                                            Shared::PURCHASE_TYPE type);
  static eng::task::Task<void> WalletCompletion(eng::ObjPtr<Popup_UI_Shop_Payment> self,
                                                Shared::PURCHASE_TYPE type, std::string json);
  void Fill(std::shared_ptr<const Shared::IProductInfo> product, int32_t bundleId,
            bool reserveCollectCurrency, PurchaseComplete onComplete, bool specialOffer);
  int32_t ProductId() const;
  void RemoveTouchBlocker();

  std::shared_ptr<const Shared::IProductInfo> _product;
  std::shared_ptr<UIKit::Disabler_Touch> _td;
  ShopListenerRef _listner;
  int32_t _bundleId = 0;
  bool _reserveCollectCurrency = false;
  PurchaseComplete _onPurchaseComplete;
};

}  // namespace Corvel::Shop
