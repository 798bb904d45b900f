/*
 * Copies what the purchase flows hand over into the fields of the two card popups, through SetData
 * for one and through named parameters on entry for the other.
 */
#include "shop/payment/shop_payment_popups.h"

#include <utility>

namespace Corvel::Shop {

void Popup_UI_Shop_Payment::SetData(std::shared_ptr<const Shared::IProductInfo> productInfo, int32_t bundleId,
                                    bool reserveCollectCurrency, PurchaseComplete onComplete) {
  _productInfo = std::move(productInfo);
  _bundleId = bundleId;
  _reserveCollectCurrency = reserveCollectCurrency;
  _onComplete = std::move(onComplete);
}

void Popup_UI_Shop_Binding::OnEnter() {
  // The base enters first; all eight fields are then read again, so no value of an earlier showing
  // remains.
  UICorvelPopup::OnEnter();
  _productId = GetParam<int32_t>(PARAM_PRODUCT_ID);
  _bundleId = GetParam<int32_t>(PARAM_BUNDLE_ID);
  _cardMasked = GetParam<std::string>(PARAM_CARD_MASKED);
  _cardType = GetParam<std::string>(PARAM_CARD_TYPE);
  _token = GetParam<std::string>(PARAM_TOKEN);
  _newCash = GetParam<rt::Decimal>(PARAM_NEW_CASH);
  _onComplete = GetParam<PurchaseComplete>(PARAM_PURCHASE_COMPLETE_CALLBACK);
  _reserveCollectCurrency = GetParam<bool>(PARAM_RESERVE_COLLECT_CURRENCY);
}

}  // namespace Corvel::Shop
