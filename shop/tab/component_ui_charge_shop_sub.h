// The shop-product row of the charge popup: a shop deposit card on the same object shows the
// product (price, bonuses, picture, extra-rate badge), an optional prize row lays out what the
// product grants, and a product marked with a banner type plays the card's most-popular
// animation. A press on the card reaches the charge popup with the product.
//
//   row->SetData(product, popupListener, 0, 0);   // the card and the prize row filled
//   card->OnClick();                                // popupListener->OnClickProduct(product)
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "outgame/moneyshortage/component_ui_charge_sub.h"
#include "shop/tab/lobby_tab_shop.h"

namespace Corvel::UI::Popup {
class Prize_UI_Special_Product_Common;
}

namespace Corvel::UI::LobbyTab::Shop {

class Product_UI_Shop;

class Component_UI_Charge_Shop_Sub
    : public eng::Cloneable<Component_UI_Charge_Shop_Sub,
                            Outgame::MoneyShortage::Component_UI_Charge_Shop_Row>,
      public ILobbyTab_Shop {
 public:
  // Set on the template: the deposit card the row shows (taken from the row's object when
  // unset) and the optional prize row.
  eng::ObjPtr<Product_UI_Shop> ProductRow;
  eng::ObjPtr<Popup::Prize_UI_Special_Product_Common> ProductPrize;

  void SetData(std::shared_ptr<Shared::dashboard_product> product,
               std::weak_ptr<Outgame::MoneyShortage::IChargeProductListener> listener, int index,
               int count) override;

  // ILobbyTab_Shop, as the card's listener: a press goes to the charge popup with the row's
  // product; the popup has no list to refresh.
  void OnClickProduct(const Shared::dashboard_product& product) override;
  void RefreshProduct() override {}

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace Corvel::UI::LobbyTab::Shop
