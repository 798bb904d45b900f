// The card payment popups the out-game purchase flows open: the card-entry popup, given the
// product and the purchase's settings through SetData, and the saved-card popup, given them
// as parameters ("PRODUCT_ID", "BUNDLE_ID", "CARD_MASKED", "CARD_TYPE", "TOKEN", "NEW_CASH",
// "PURCHASE_COMPLETE_CALLBACK", "RESERVE_COLLECT_CURRENCY"). Each closes by its close button
// or the back key; the purchase itself is made by the shop's payment screens.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/decimal.h"
#include "engine/runtime/ref.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Shared {
class IProductInfo;
struct Reward_Product;
}  // namespace Corvel::Shared

namespace Corvel::Shop {

using PurchaseComplete = std::function<void(rt::Ref<Shared::Reward_Product>)>;

class Popup_UI_Shop_Payment : public UIKit::UICorvelPopup {
 public:
  void SetData(std::shared_ptr<const Shared::IProductInfo> productInfo, int32_t bundleId, bool reserveCollectCurrency,
               PurchaseComplete onComplete);
  const std::shared_ptr<const Shared::IProductInfo>& ProductInfo() const { return _productInfo; }
  int32_t BundleId() const { return _bundleId; }
  bool ReserveCollectCurrency() const { return _reserveCollectCurrency; }
  const PurchaseComplete& OnComplete() const { return _onComplete; }

  void OnClickClose() { Remove(); }
  bool OnBackButton() override {
    OnClickClose();
    return true;
  }

 private:
  std::shared_ptr<const Shared::IProductInfo> _productInfo;
  int32_t _bundleId = 0;
  bool _reserveCollectCurrency = false;
  PurchaseComplete _onComplete;
};

class Popup_UI_Shop_Binding : public UIKit::UICorvelPopup {
 public:
  static constexpr const char* PARAM_PRODUCT_ID = "PRODUCT_ID";
  static constexpr const char* PARAM_BUNDLE_ID = "BUNDLE_ID";
  static constexpr const char* PARAM_CARD_MASKED = "CARD_MASKED";
  static constexpr const char* PARAM_CARD_TYPE = "CARD_TYPE";
  static constexpr const char* PARAM_TOKEN = "TOKEN";
  static constexpr const char* PARAM_NEW_CASH = "NEW_CASH";
  static constexpr const char* PARAM_PURCHASE_COMPLETE_CALLBACK = "PURCHASE_COMPLETE_CALLBACK";
  static constexpr const char* PARAM_RESERVE_COLLECT_CURRENCY = "RESERVE_COLLECT_CURRENCY";

  void OnEnter() override;
  int32_t ProductId() const { return _productId; }
  int32_t BundleId() const { return _bundleId; }
  const std::string& CardMasked() const { return _cardMasked; }
  const std::string& CardType() const { return _cardType; }
  // The saved payment method's token; never shown or logged.
  const std::string& Token() const { return _token; }
  const rt::Decimal& NewCash() const { return _newCash; }
  const PurchaseComplete& OnComplete() const { return _onComplete; }
  bool ReserveCollectCurrency() const { return _reserveCollectCurrency; }

  void OnClickClose() { Remove(); }
  bool OnBackButton() override {
    OnClickClose();
    return true;
  }

 private:
  int32_t _productId = 0;
  int32_t _bundleId = 0;
  std::string _cardMasked;
  std::string _cardType;
  std::string _token;
  rt::Decimal _newCash;
  PurchaseComplete _onComplete;
  bool _reserveCollectCurrency = false;
};

}  // namespace Corvel::Shop
