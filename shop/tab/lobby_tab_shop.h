// What the shop tab offers its product cards and the deposit popups it opens, and what those
// popups take from the tab: the product pressed, the tab to refresh after a completed deposit.
#pragma once

#include "net/protocol/shop_products.h"

namespace Corvel::UI::LobbyTab::Shop {

class ILobbyTab_Shop {
 public:
  virtual ~ILobbyTab_Shop() = default;
  // A card was pressed: starts the purchase of its product.
  virtual void OnClickProduct(const Shared::dashboard_product& product) = 0;
  // A deposit completed: the list is fetched again, with the most-popular marks.
  virtual void RefreshProduct() = 0;
  // The offer strip refreshed from the client data (true) or the server.
  virtual void RefreshBanner(bool /*useCachedInfo*/) {}
};

// Implemented by the deposit popups the tab opens (saved card, payment method): the tab
// becomes their listener, and the payment-method popup is given the product.
class IShopDepositPopup {
 public:
  virtual ~IShopDepositPopup() = default;
  virtual void SetShopListener(ILobbyTab_Shop* listener) = 0;
  virtual void SetData(const Shared::IProductInfo& product) = 0;
};

}  // namespace Corvel::UI::LobbyTab::Shop
