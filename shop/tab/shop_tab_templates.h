// The shop tab's object templates as the client ships them: the tab's page (its scroller, the
// product cards' root and the promo-code block) and a product card (the deposit amount, the
// deposit button with its price, two bonus amounts with their plus signs and the extra-rate
// badge). Each builder makes a fresh, not yet initialised tree; whoever registers it decides its
// resource path and GUID (the composition root from the content's resource map, tests from
// their own map).
#pragma once

#include <string>

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::LobbyTab::Shop::Templates {

// The resource names (below "UI/Prefabs/") the client registers these templates under.
inline constexpr const char* ShopTabName = "Shop_UI_Lobby_Tab";
inline constexpr const char* ProductCardName = "Product_UI_Shop";
// The name of the charge popup's shop row (the content's common prefab bundle holds it).
inline constexpr const char* ChargeShopRowName = "UI_Charge_Shop_SubComponent";

// The page: a Shop_UI_Lobby_Tab over its parent, a vertical scroller whose content stacks the
// product cards ("Products", made from cardGuid) above the free-bonus row ("Bonus_UI_Shop": the
// buttons "Button_Shop_Bonus_Daily", "Button_Shop_Bonus_Ad" and "Button_Shop_Bonus_Invite") and
// the promo-code block ("PromoCode": the input "Input_PromoCode" and the button
// "Button_PromoCode").
eng::SceneObject* ShopTab(const std::string& cardGuid);
// A card of 900 by 240: the deposit amount ("Amount"), the deposit button ("Button_Deposit",
// its text the price; a press starts the card's purchase), the bonus row ("Bonus": two amounts,
// each after a plus sign) and the extra-rate badge ("Extra", over 0 up to 1000 percent).
eng::SceneObject* ProductCard();
// The charge popup's shop row: a product card whose press goes to the charge popup with the
// card's product.
eng::SceneObject* ChargeShopRow();

}  // namespace Corvel::UI::LobbyTab::Shop::Templates
