/*
 * Fills one row of the charge popup by passing the product kept by the base row to a card and,
 * when set, to a prize row. The row names itself as the card's listener, so a press comes back to
 * OnClickProduct, which forwards the stored shared product and not the reference it was given.
 */
#include "shop/tab/component_ui_charge_shop_sub.h"

#include <utility>

#include "engine/core/time.h"
#include "net/protocol/shop_products.h"
#include "shop/tab/product_ui_shop.h"
#include "ui/kit/widgets/prize_ui_offer_product_common.h"

namespace Corvel::UI::LobbyTab::Shop {

void Component_UI_Charge_Shop_Sub::SetData(
    std::shared_ptr<Shared::dashboard_product> product,
    std::weak_ptr<Outgame::MoneyShortage::IChargeProductListener> listener, int index, int count) {
  Component_UI_Charge_Shop_Row::SetData(std::move(product), std::move(listener), index, count);
  // Both pointers were moved into the base call, so from here on the product is read through
  // _product.
  if (!_product) return;
  if (!ProductRow) ProductRow = GetComponent<Product_UI_Shop>();
  if (Product_UI_Shop* row = ProductRow.Get()) row->SetData(*_product, this, index, count);
  if (Popup::Prize_UI_Special_Product_Common* prize = ProductPrize.Get())
    prize->SetPrizeInfo(*_product);
  // The card must be filled first, because the delayed mark reads the banner type from the card's
  // own product.
  if (_product->banner_type > 0) {
    if (Product_UI_Shop* row = ProductRow.Get()) row->MostPopular(eng::Time::DeltaTime());
  }
}

void Component_UI_Charge_Shop_Sub::OnClickProduct(const Shared::dashboard_product&) {
  // Held across the call: the popup may give this row back to its pool or close inside it.
  const std::shared_ptr<Shared::dashboard_product> product = _product;
  const std::shared_ptr<Outgame::MoneyShortage::IChargeProductListener> listener = _listener.lock();
  if (product && listener) listener->OnClickProduct(product);
}

void Component_UI_Charge_Shop_Sub::RemapReferences(const eng::ObjectRemap& remap) {
  Component_UI_Charge_Shop_Row::RemapReferences(remap);
  remap.Remap(ProductRow);
  remap.Remap(ProductPrize);
}

}  // namespace Corvel::UI::LobbyTab::Shop
