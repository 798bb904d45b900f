#include "shop/tab/shop_tab_templates.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "shop/tab/product_ui_shop.h"
#include "shop/tab/shop_ui_lobby_tab.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::UI::LobbyTab::Shop::Templates {

namespace shop_tab_templates_detail {

eng::LayoutRect* Stretched(const std::string& name, eng::SceneObject* parent) {
  auto* rect = eng::SceneObject::Create(name, parent)->AddComponent<eng::LayoutRect>();
  rect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return rect;
}

eng::LayoutRect* Sized(const std::string& name, eng::SceneObject* parent, eng::Vector2 at,
                       eng::Vector2 size) {
  auto* rect = eng::SceneObject::Create(name, parent)->AddComponent<eng::LayoutRect>();
  rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
  return rect;
}

eng::Label* Text(const std::string& name, eng::SceneObject* parent) {
  return Stretched(name, parent)->GetSceneObject()->AddComponent<eng::Label>();
}

UIKit::Amount_UI_Currency* Amount(const std::string& name, eng::SceneObject* parent,
                                  eng::Vector2 at) {
  eng::SceneObject* root = Sized(name, parent, at, {300, 80})->GetSceneObject();
  auto* amount = root->AddComponent<UIKit::Amount_UI_Currency>();
  amount->Icon =
      Sized("Icon", root, {-120, 0}, {60, 60})->GetSceneObject()->AddComponent<eng::Image>();
  amount->Text = Text("Text", root);
  return amount;
}

}  // namespace shop_tab_templates_detail

namespace detail = shop_tab_templates_detail;

eng::SceneObject* ShopTab(const std::string& cardGuid) {
  eng::SceneObject* page = detail::Stretched(ShopTabName, nullptr)->GetSceneObject();
  auto* tab = page->AddComponent<Shop_UI_Lobby_Tab>();
  tab->_shopArea = page->GetComponent<eng::LayoutRect>();
  tab->_uiProduct_ShopList = cardGuid;

  eng::LayoutRect* view = detail::Stretched("Scroll", page);
  view->GetSceneObject()->AddComponent<eng::Image>();
  auto* scroll = view->GetSceneObject()->AddComponent<eng::ScrollView>();
  scroll->SetHorizontal(false);
  auto* content =
      eng::SceneObject::Create("Content", view->GetSceneObject())->AddComponent<eng::LayoutRect>();
  content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000});
  content->GetSceneObject()->AddComponent<eng::VerticalLayoutGroup>();
  scroll->SetContent(content);
  tab->ShopScrollRect = scroll;
  tab->_layoutGroup = content;

  eng::SceneObject* products =
      detail::Stretched("Products", content->GetSceneObject())->GetSceneObject();
  products->AddComponent<eng::VerticalLayoutGroup>();
  tab->_rootProduct = products;

  eng::SceneObject* promo =
      detail::Sized("PromoCode", content->GetSceneObject(), {0, 0}, {900, 160})->GetSceneObject();
  tab->_rootPromoCode = promo;
  eng::SceneObject* input =
      detail::Sized("Input_PromoCode", promo, {-150, 0}, {560, 120})->GetSceneObject();
  input->AddComponent<eng::Image>();
  tab->_inputPromoCode.SetComponent(input->AddComponent<eng::InputField>());
  eng::SceneObject* submit =
      detail::Sized("Button_PromoCode", promo, {330, 0}, {220, 120})->GetSceneObject();
  submit->AddComponent<eng::Image>();
  tab->_btnSubmitPromoCode = submit->AddComponent<eng::Button>();
  return page;
}

eng::SceneObject* ProductCard() {
  eng::SceneObject* root = eng::SceneObject::Create(ProductCardName);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0},
                                                   {900, 240});
  root->AddComponent<eng::Image>();
  auto* card = root->AddComponent<Product_UI_Shop>();
  card->animator = root->AddComponent<eng::Animator>();
  card->imgProduct = detail::Sized("Picture", root, {-360, 0}, {160, 160})
                         ->GetSceneObject()
                         ->AddComponent<eng::Image>();
  card->DepositCurrencyAmount = detail::Amount("Amount", root, {-100, 50});

  eng::LayoutRect* button =
      detail::Sized("Button_Deposit", root, {300, card->BaseButtonPosY}, {260, 110});
  button->GetSceneObject()->AddComponent<eng::Image>();
  card->ButtonDeposit = button->GetSceneObject()->AddComponent<eng::Button>();
  // A press hands the card's product to the tab, while the card lives.
  const eng::ObjPtr<Product_UI_Shop> pressed(card);
  card->ButtonDeposit->OnClick().AddListener([pressed] {
    if (Product_UI_Shop* live = pressed.Get()) live->OnClick();
  });
  card->ButtonDepositRect = button;
  card->ButtonDepositText = detail::Text("Text", button->GetSceneObject());

  eng::SceneObject* bonus = detail::Sized("Bonus", root, {-100, -50}, {500, 80})->GetSceneObject();
  card->BonusRoot_Currency = bonus;
  for (int i = 0; i < 2; ++i) {
    const std::string slot = std::to_string(i + 1);
    card->PlusObjects.emplace_back(
        detail::Sized("Plus" + slot, bonus, {-240.0f + 250.0f * i, 0}, {30, 30})->GetSceneObject());
    card->BonusCurrencyAmounts.emplace_back(
        detail::Amount("Bonus" + slot, bonus, {-80.0f + 250.0f * i, 0}));
  }

  Product_UI_Shop::Extra_UI_Shop_Product extra;
  extra.MinRate = 0;
  extra.MaxRate = 1000;
  extra.Root = detail::Sized("Extra", root, {380, 90}, {120, 60})->GetSceneObject();
  extra.RateText = detail::Text("Text", extra.Root.Get());
  card->ContentExtras.push_back(extra);
  return root;
}

}  // namespace Corvel::UI::LobbyTab::Shop::Templates
