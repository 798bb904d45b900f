/*
 * Decides whether a deposit button carries extra information by asking the personal cashback
 * container for a rate. A bundle is first reduced to one of its products, which then goes through
 * the same test as a plain product. Data that cannot be found at any step gives None.
 */
#include "shop/tab/shop_product_extension.h"

#include "data/client/manager_client_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "data/info/product_offer_containers.h"
#include "net/protocol/shop_products.h"

namespace Corvel::UI::LobbyTab::Shop {

eProductExtraInfoType Extension::GetProductExtraInfoType(
    const Shared::dashboard_product* productInfo) {
  if (!productInfo) return eProductExtraInfoType::None;
  const auto& cashbacks = Data::Manager_Client_Info::Instance().Container_Personal_Cashback_Info();
  if (cashbacks &&
      cashbacks->GetCashbackRate(productInfo->product_id, productInfo->deposit) > rt::Decimal(0)) {
    return eProductExtraInfoType::Cashback;
  }
  return eProductExtraInfoType::None;
}

eProductExtraInfoType Extension::GetBundleProductExtraInfoType(
    const Shared::dashboard_product_bundle* bundleProductInfo) {
  if (!bundleProductInfo) return eProductExtraInfoType::None;
  auto& client = Data::Manager_Client_Info::Instance();
  const auto& offers = client.Container_Special_Bundle_Offer_Info();
  const auto& products = client.Container_Special_Bundle_Product_Info();
  if (!offers || !products) return eProductExtraInfoType::None;
  const auto offer = offers->GetData(bundleProductInfo->bundle_id);
  if (!offer || offer->bundleElement.IsNull() || offer->bundleElement.empty())
    return eProductExtraInfoType::None;
  // The first purchasable element settles the answer, even when its product is unknown or has no
  // cashback. If the first element is not purchasable and the next two are, the second decides and
  // the third is not looked at.
  for (const auto& element : offer->bundleElement) {
    if (element.sequential_status != Shared::PURCHASE_STATUS::PURCHASABLE) continue;
    const auto product = products->GetData(element.product_id);
    return product ? GetProductExtraInfoType(product.get()) : eProductExtraInfoType::None;
  }
  return eProductExtraInfoType::None;
}

}  // namespace Corvel::UI::LobbyTab::Shop
