// The charge popup's shop-product row as the player meets it in the popup: the deposit card
// filled with the product's price, bonuses and prize row at the popup's product scale, the
// most-popular mark of a bannered product, a tap that starts the product's purchase on the
// game server, and a row whose listener destroys or releases it inside the tap.
#include "shop/tab/component_ui_charge_shop_sub.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/info/product_offer_containers.h"
#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "outgame/tests/charge_popup_fixture.h"
#include "shop/tab/product_ui_shop.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/widgets/prize_ui_offer_product_common.h"

namespace charge_shop_row_test {

using namespace charge_popup_fixture;
using Corvel::UI::LobbyTab::Shop::Component_UI_Charge_Shop_Sub;
using Corvel::UI::LobbyTab::Shop::Product_UI_Shop;
using Corvel::UI::Popup::Prize_UI_Special_Product_Common;

// The shop product the cash-shop key offers in these tests.
inline std::shared_ptr<Corvel::Data::Info_Shop_Product> offered;

// The cash-shop supplier with the product the test gives; its row is the built-in template
// "ChargeShopRow".
class GivenShopProduct final : public Product_Shop {
 public:
  std::string PrefabPath() const override { return "Assets/Resources/UI/Prefabs/ChargeShopRow"; }
  bool IsLocked() const override { return false; }

 protected:
  std::shared_ptr<Corvel::Data::Info_Shop_Product> FindProduct_Shop() override { return offered; }
};

Corvel::UIKit::Amount_UI_Currency* Amount(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  auto* amount = object->AddComponent<Corvel::UIKit::Amount_UI_Currency>();
  amount->Icon = eng::SceneObject::Create("Icon", object)->AddComponent<eng::Image>();
  amount->Text = eng::SceneObject::Create("Text", object)->AddComponent<eng::Label>();
  return amount;
}

// A row of the shipped shape: the deposit card with its price, two bonus slots and the
// most-popular animator, and a prize row of three entries.
eng::SceneObject* ShopRowTemplate() {
  eng::SceneObject* root = eng::SceneObject::Create("ChargeShopRow");
  root->AddComponent<eng::LayoutRect>();
  root->AddComponent<eng::Animator>();
  auto* card = root->AddComponent<Product_UI_Shop>();
  card->DepositCurrencyAmount = Amount(root, "Deposit");
  card->ButtonDepositText =
      eng::SceneObject::Create("DepositText", root)->AddComponent<eng::Label>();
  card->BonusRoot_Currency = eng::SceneObject::Create("Bonus", root);
  for (int i = 0; i < 2; ++i) {
    card->BonusCurrencyAmounts.emplace_back(Amount(card->BonusRoot_Currency.Get(), "Slot"));
    card->PlusObjects.emplace_back(
        eng::SceneObject::Create("Plus", card->BonusRoot_Currency.Get()));
  }
  auto* prize =
      eng::SceneObject::Create("Prize", root)->AddComponent<Prize_UI_Special_Product_Common>();
  prize->Root = prize->GetSceneObject()->AddComponent<eng::LayoutRect>();
  for (int i = 0; i < 3; ++i) {
    eng::SceneObject* entry = eng::SceneObject::Create("Entry", prize->GetSceneObject());
    Corvel::UI::Popup::Currency_UI_Special_Product_Comon_Prize slot;
    slot.IconRoot = eng::SceneObject::Create("IconRoot", entry);
    slot.PlusRoot = eng::SceneObject::Create("Plus", entry);
    slot.CurrencyAmount = Amount(entry, "Amount");
    prize->PrizeCurrencyList.push_back(slot);
  }
  auto* row = root->AddComponent<Component_UI_Charge_Shop_Sub>();
  row->ProductRow = card;
  row->ProductPrize = prize;
  return root;
}

class ChargeShopRowTest : public ChargePopupTest {
 protected:
  void SetUp() override {
    cashKeys_ = {"Product_Cash_Shop"};
    ChargePopupTest::SetUp();
    Corvel::Supplier_MoneyFieldAttribute::AttachFactory(
        "Product_Cash_Shop", [] { return std::make_shared<GivenShopProduct>(); });
    S::dashboard_product product;
    product.product_id = 42;
    product.deposit = rt::Decimal(10);
    product.bonus_cash = rt::Decimal(2);
    product.bonus_reward_gem = 50;
    product.banner_type = 2;
    offered = std::make_shared<Corvel::Data::Info_Shop_Product>(product);
  }
  void MoreTemplates() override { Template("g-shop-row", "ChargeShopRow", ShopRowTemplate); }
  void TearDown() override {
    offered.reset();
    ChargePopupTest::TearDown();
  }
  static Component_UI_Charge_Shop_Sub* ShopRow(const Popup_UI_Common_Charge& popup) {
    for (const auto& row : popup.Rows()) {
      if (auto* shop = dynamic_cast<Component_UI_Charge_Shop_Sub*>(row.component.Get()))
        return shop;
    }
    return nullptr;
  }
  // The texts of the shown prize entries, "+" before those led by a plus sign.
  static std::vector<std::string> Prizes(const Prize_UI_Special_Product_Common& prize) {
    std::vector<std::string> shown;
    for (const auto& entry : prize.PrizeCurrencyList) {
      if (!entry.CurrencyAmount->GetSceneObject()->ActiveSelf()) continue;
      shown.push_back((entry.PlusRoot->ActiveSelf() ? "+" : "") +
                      entry.CurrencyAmount->AmountText()->Text());
    }
    return shown;
  }
};

TEST_F(ChargeShopRowTest, TheRowShowsTheProductAndATapStartsItsPurchaseOnTheServer) {
  Popup_UI_Common_Charge* popup = Open(1);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->ShowsCashGroups());
  Component_UI_Charge_Shop_Sub* row = ShopRow(*popup);
  ASSERT_NE(row, nullptr) << "the cash group shows the product row";
  Product_UI_Shop* card = row->ProductRow.Get();
  EXPECT_EQ(row->Product()->product_id, 42);
  EXPECT_EQ(card->ButtonDepositText->Text(), "$10");
  EXPECT_EQ(card->DepositCurrencyAmount->AmountText()->Text(), "$10");
  EXPECT_EQ(Prizes(*row->ProductPrize), (std::vector<std::string>{"$10", "+$2", "+50"}));
  EXPECT_EQ(row->GetSceneObject()->GetTransform()->LocalScale().x, popup->ProductScale.x);
  Settle(3);
  EXPECT_EQ(card->animator->GetInteger(card->animMostPopular), 2)
      << "the most-popular mark of banner type 2";

  script_->ClearCalls();
  card->OnClick();
  ASSERT_TRUE(RunUntil([&] { return !script_->CallsOf("Ready_Purchase").empty(); }, 5.0));
  EXPECT_EQ(script_->CallsOf("Ready_Purchase"), std::vector<std::string>{"\"42\""})
      << "the product's purchase is readied";
  EXPECT_EQ(Logs("moneyshortage_do_action"),
            std::vector<std::string>{"moneyshortage_do_action|Product_Cash_Shop|42|-|-"});
}

TEST_F(ChargeShopRowTest, ARowDestroyedOrGivenBackInsideItsTapIsLeftAlone) {
  // Hears the row's tap and ends the row inside it.
  struct Ending final : IChargeProductListener {
    std::function<void()> end;
    std::vector<int32_t> heard;
    void OnClickProduct(const std::shared_ptr<S::dashboard_product>& product) override {
      heard.push_back(product->product_id);
      if (end) end();
    }
  };
  struct Case {
    const char* name;
    bool destroy;       // the row's object destroyed, else the whole popup removed
    bool listenerGone;  // the listener released before the tap
  };
  const Case cases[] = {{"row destroyed inside", true, false},
                        {"popup destroyed inside", false, false},
                        {"listener gone", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Popup_UI_Common_Charge* popup = Open(1);
    ASSERT_NE(popup, nullptr);
    Component_UI_Charge_Shop_Sub* row = ShopRow(*popup);
    ASSERT_NE(row, nullptr);
    eng::ObjPtr<Component_UI_Charge_Shop_Sub> held(row);
    eng::ObjPtr<Popup_UI_Common_Charge> heldPopup(popup);
    auto listener = std::make_shared<Ending>();
    listener->end = [&] {
      if (c.destroy) {
        eng::DestroyImmediate(held->GetSceneObject());
      } else {
        UIManager::Instance()->Remove(heldPopup.Get(), true);
      }
    };
    row->SetData(row->Product(), listener, 0, 0);
    if (c.listenerGone) listener.reset();
    eng::ObjPtr<Product_UI_Shop> card(row->ProductRow.Get());
    card->OnClick();
    Frame();
    if (c.listenerGone) {
      EXPECT_TRUE(static_cast<bool>(held)) << "nobody heard the tap, the row stays";
      eng::DestroyImmediate(held->GetSceneObject());
    } else {
      EXPECT_EQ(listener->heard, std::vector<int32_t>{42});
      if (c.destroy) {
        EXPECT_FALSE(static_cast<bool>(held));
      } else {
        EXPECT_FALSE(static_cast<bool>(heldPopup));
        EXPECT_TRUE(!held || !held->GetSceneObject()->ActiveSelf())
            << "its row went back to the pool";
      }
    }
    if (heldPopup) UIManager::Instance()->Remove(heldPopup.Get(), true);
    Settle(2);
  }
}

}  // namespace charge_shop_row_test
