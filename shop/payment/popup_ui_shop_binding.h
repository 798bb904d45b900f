// The saved-card deposit popup: a one-tap deposit with the card the game server keeps for the
// player, shown only masked as the server gives it, with its brand icon; or a card change (the
// card entry popup) or another method (the payment method popup) above it.
//
// Opened by the shop tab and the out-game driver's special-offer purchase with the parameters
// "PRODUCT_ID" ... "RESERVE_COLLECT_CURRENCY" (the PARAM_ fields). Its product comes from a
// fresh shop list (not asked again for the same product while the popup keeps it), else from
// the special products; the payment-process status starts once the product is known and ends
// at every exit. The saved card's token and any card data it was given are cleared at every
// exit; a deposit and a card change run the cash-use and location steps first.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/runtime/decimal.h"
#include "engine/tasks/task.h"
#include "net/protocol/cash_records.h"
#include "net/wire/secret_text.h"
#include "shop/payment/shop_deposit.h"
#include "shop/tab/lobby_tab_shop.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/ui_text.h"

namespace eng {
class Image;
}  // namespace eng

namespace Corvel::Shared {
struct dashboard_product;
}  // namespace Corvel::Shared

namespace Corvel::Shop {

class Popup_UI_Shop_Binding : public eng::Cloneable<Popup_UI_Shop_Binding, UIKit::UICorvelPopup>,
                              public UI::LobbyTab::Shop::IShopDepositPopup {
 public:
  static constexpr const char* PARAM_PRODUCT_ID = "PRODUCT_ID";
  static constexpr const char* PARAM_BUNDLE_ID = "BUNDLE_ID";
  static constexpr const char* PARAM_CARD_MASKED = "CARD_MASKED";
  static constexpr const char* PARAM_CARD_TYPE = "CARD_TYPE";
  static constexpr const char* PARAM_NEW_CASH = "NEW_CASH";
  static constexpr const char* PARAM_CVV = "CVV";
  static constexpr const char* PARAM_EXP_DATE = "EXP_DATE";
  static constexpr const char* PARAM_CARD_NUMBER = "CARD_NUMBER";
  static constexpr const char* PARAM_TOKEN = "TOKEN";
  static constexpr const char* PARAM_SAVE_CARDINFO = "SAVE_CARDINFO";
  static constexpr const char* PARAM_PURCHASE_COMPLETE_CALLBACK = "PURCHASE_COMPLETE_CALLBACK";
  static constexpr const char* PARAM_RESERVE_COLLECT_CURRENCY = "RESERVE_COLLECT_CURRENCY";

  // Set on the view; each may be absent.
  UI::UIText textCash;
  UI::UIText textBonusCash;
  UI::UIText textNewBalance;
  eng::ObjPtr<eng::Image> _CardCompany;
  UI::UIText textCardNumber;

  // Reads the parameters and starts SetData.
  void OnEnter() override;
  // The card data and the typed texts cleared, the payment-process status ended.
  void OnExit() override;
  // The amount texts emptied and the callback dropped, then closed; the status ended.
  void Remove() override;
  using UIKit::UICorvelPopup::Remove;

  void SetListner(ILobbyTab_Shop* listner) { _listner = ShopListenerRef(listner); }
  void SetShopListener(ILobbyTab_Shop* listener) override { SetListner(listener); }
  // The saved-card popup reads its product from its parameters; a product handed over by the
  // shop tab changes nothing.
  void SetData(const Shared::IProductInfo& /*product*/) override {}

  // Fills the popup; returns at once and runs on.
  void SetData(int32_t productId, int32_t bundleId, std::string maskedNumber,
               Shared::CREDITCARD_TYPE brand);
  void SetCashText(const rt::Decimal& cash, const rt::Decimal& bonus, const rt::Decimal& deposit);
  void SetCardInfo(const std::string& maskedNumber, Shared::CREDITCARD_TYPE brand);
  void OnClickDeposit();
  void OnClickModify();
  void OnClickPaymentPopup();
  void OnClickBonusCashHelp();
  void SendTransactionEvent();

  // The first product of that id in a fresh shop list (applied to the client data), or none.
  static eng::task::Task<rt::Ref<Shared::dashboard_product>> GetProduct(int32_t productId);
  // The rakeback offer, the bundle's product, the special product or the bounce-back pot's
  // product of that id, first found; none without.
  static std::shared_ptr<const Shared::IProductInfo> GetInfo_Special_Product(int32_t bundleId,
                                                                             int32_t productId);
  // A member name of CREDITCARD_TYPE (letter case counts) or a member's number; else Unknown.
  static Shared::CREDITCARD_TYPE ParseCardType(const std::string& text);
  static const char* CardIconName(Shared::CREDITCARD_TYPE brand);

  int32_t ProductId() const { return _product_id; }
  int32_t BundleId() const { return _bundle_id; }
  bool IsToken() const { return isToken; }
  const std::shared_ptr<const Shared::IProductInfo>& Product() const { return _Product; }
  const std::shared_ptr<const Shared::IProductInfo>& SpecialProduct() const {
    return _SpecialProduct;
  }
  const PurchaseComplete& OnComplete() const { return _onPurchaseComplete; }
  bool ReserveCollectCurrency() const { return _reserveCollectCurrency; }
  ILobbyTab_Shop* Listner() const { return _listner.Get(); }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> Fill(eng::ObjPtr<Popup_UI_Shop_Binding> self, int32_t productId,
                                    int32_t bundleId, std::string maskedNumber,
                                    Shared::CREDITCARD_TYPE brand);
  static eng::task::Task<void> RunDeposit(eng::ObjPtr<Popup_UI_Shop_Binding> self);
  static eng::task::Task<void> Modify(eng::ObjPtr<Popup_UI_Shop_Binding> self);
  // The deposit of the known product: the shop's, else the special one's, else 0.
  rt::Decimal Revenue() const;
  void ClearTexts();
  void ClearCardData();
  void EndPayment();

  int32_t _product_id = 0;
  int32_t _bundle_id = 0;
  Corvel::Wire::SecretText _cardNumber;
  Corvel::Wire::SecretText _expDate;
  Corvel::Wire::SecretText _cvv;
  Corvel::Wire::SecretText _token;
  bool isToken = false;
  bool isSaveCard = false;
  std::shared_ptr<const Shared::IProductInfo> _Product;
  std::shared_ptr<const Shared::IProductInfo> _SpecialProduct;
  PurchaseComplete _onPurchaseComplete;
  bool _reserveCollectCurrency = false;
  ShopListenerRef _listner;
  bool _depositRunning = false;
};

}  // namespace Corvel::Shop
