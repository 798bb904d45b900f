// Whether a shop product shows extra information on its deposit button: the cashback ribbon of
// a personal cashback, for a plain product and for the purchasable product of a bundle offer.
#pragma once

#include <cstdint>

namespace Corvel::Shared {
struct dashboard_product;
struct dashboard_product_bundle;
}  // namespace Corvel::Shared

namespace Corvel::UI::LobbyTab::Shop {

enum class eProductExtraInfoType : int32_t {
  None = 0,
  Cashback = 1,
  VipPoint = 2,
  ExistExtraInfo = 3
};

struct Extension {
  // Cashback while the personal cashback rate of the product's id and deposit is above 0;
  // None otherwise and for no product.
  static eProductExtraInfoType GetProductExtraInfoType(
      const Shared::dashboard_product* productInfo);
  // The type of the bundle offer's first purchasable product; None for no bundle, an unknown
  // or empty offer, no purchasable element or an unknown product.
  static eProductExtraInfoType GetBundleProductExtraInfoType(
      const Shared::dashboard_product_bundle* bundleProductInfo);
};

}  // namespace Corvel::UI::LobbyTab::Shop
