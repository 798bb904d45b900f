// Deposit cards as cells of an infinite list: the feeder adds one cell per product with the
// product and the tab, each drawn cell shows its product with the picture of its position, and
// a press reaches the tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/ui/infinity_scroll_view.h"
#include "foundation/util/foundation_ports.h"
#include "net/protocol/shop_products.h"
#include "shop/tab/controller_ui_shop_infinity_product.h"
#include "shop/tab/product_ui_shop.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace product_infinity_list_test {

namespace S = Corvel::Shared;
using Corvel::UI::LobbyTab::Shop::Controller_UI_Shop_Infinity_Product;
using Corvel::UI::LobbyTab::Shop::ILobbyTab_Shop;
using Corvel::UI::LobbyTab::Shop::Product_UI_Shop;

// Constant times eight hours apart, 12:00 and 04:00, keep the cards independent of the real date.
struct Clock final : Corvel::Util::IServerClock {
  rt::DateTime GetCurrentTime() override {
    return rt::DateTime(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc);
  }
  rt::DateTime GetCurrentTimePST() override {
    return rt::DateTime(2026, 12, 30, 4, 0, 0, rt::DateTimeKind::Utc);
  }
};

// Records the pressed ids in order. RefreshProduct is empty because these tests look at presses
// alone.
struct Tab final : ILobbyTab_Shop {
  std::vector<int32_t> pressed;
  void OnClickProduct(const S::dashboard_product& product) override {
    pressed.push_back(product.product_id);
  }
  void RefreshProduct() override {}
};

// The id is the one field that differs between products, so a cell can be matched to its product
// by it.
S::dashboard_product Product(int32_t id) {
  S::dashboard_product product;
  product.product_id = id;
  product.deposit = rt::Decimal(10);
  return product;
}

class ProductInfinityListTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    // The name must match the one MakeList's template gives, as the builder is looked up by it
    // when a cell is needed. The 200 x 100 rectangle is the cell's size.
    eng::TemplateRegistry::Register("ProductCell", [] {
      eng::SceneObject* cell = eng::SceneObject::Create("ProductCell");
      cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({200, 100});
      cell->AddComponent<Product_UI_Shop>();
      return cell;
    });
    Start();
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Clock>());
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
  }
  // Builds the list as one object with rectangle, scroll view, infinite view and controller. The
  // controller goes on last, when the view it feeds is already there. A height of 1000 leaves room
  // for three cells of 100, so none of them is left undrawn.
  Controller_UI_Shop_Infinity_Product* MakeList() {
    eng::SceneObject* object = eng::SceneObject::Create("List");
    object->AddComponent<eng::LayoutRect>()->SetSizeDelta({200, 1000});
    object->AddComponent<eng::ScrollView>();
    auto* view = object->AddComponent<InfinityScrollView>();
    view->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
    view->m_Prefabs = {
        std::make_shared<eng::ObjectTemplate>("Assets/UI/ProductCell.prefab", "ProductCell")};
    return object->AddComponent<Controller_UI_Shop_Infinity_Product>();
  }
  static std::vector<Product_UI_Shop*> Drawn() {
    std::vector<Product_UI_Shop*> cards;
    for (auto* card : eng::FindObjectsByType<Product_UI_Shop>()) {
      // Cards without a product and cards inside an inactive object are passed over, so a spare
      // cell is not counted as drawn.
      if (card->HasProduct() && card->GetSceneObject()->ActiveInHierarchy()) cards.push_back(card);
    }
    // The search promises no particular order, so the cards are put in list order before a test
    // addresses them by position.
    std::sort(cards.begin(), cards.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
    return cards;
  }
};

TEST_F(ProductInfinityListTest, EachProductGetsACellWithItsTabAndThePictureOfItsPosition) {
  Tab tab;
  Controller_UI_Shop_Infinity_Product* list = MakeList();
  list->Set({Product(1), Product(2)}, &tab);
  // Add is not given a tab. The press on the third card below shows that its product still gets
  // the one handed to Set.
  list->Add({Product(3)});
  ASSERT_EQ(list->DataList().size(), 3u);
  // The data list is complete before this call, and the cells follow from the reload and the
  // frames after it.
  list->ReLoadData(true);
  driver_.Tick(3);
  const std::vector<Product_UI_Shop*> cards = Drawn();
  ASSERT_EQ(cards.size(), 3u);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // Ids start at 1 and positions at 0, so the card at position 2 shows product 3.
    EXPECT_EQ(cards[i]->Product().product_id, static_cast<int32_t>(i) + 1);
    EXPECT_EQ(cards[i]->ShownImage(), Product_UI_Shop::ProductImageName(static_cast<int32_t>(i)));
  }
  cards[2]->OnClick();
  EXPECT_EQ(tab.pressed, std::vector<int32_t>{3});
  // Cleared and destroyed: no cell is left.
  list->Clear(true);
  // The cells are given two frames to go before they are looked for again.
  driver_.Tick(2);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(ProductInfinityListTest, ACellWithoutAProductStaysEmpty) {
  eng::SceneObject* object = eng::SceneObject::Create("Cell");
  auto* card = object->AddComponent<Product_UI_Shop>();
  card->SetData(CellDatas{});
  // A boxed number is not a product, so the cell has to ignore it and not read it as one.
  card->SetData(CellDatas{rt::Box(7)});
  EXPECT_FALSE(card->HasProduct());
  // A product on its own is enough to fill the cell, as the tab is an optional second value.
  card->SetData(CellDatas{rt::Box(Product(4))});
  EXPECT_TRUE(card->HasProduct());
  card->OnClick();  // no tab: nothing happens
  eng::DestroyImmediate(object);
}

// Cells measure themselves as laid out (here a fitted height of 160), except the last, which
// takes the template's own rectangle (200 x 100).
TEST_F(ProductInfinityListTest, TheLastCellTakesTheTemplatesRectangleAndTheOthersTheirLaidOutOne) {
  eng::TemplateRegistry::Register("FittedProductCell", [] {
    eng::SceneObject* cell = eng::SceneObject::Create("FittedProductCell");
    cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({200, 100});
    cell->AddComponent<eng::VerticalLayoutGroup>();
    // The fitter takes its height from the body's preferred 160, while the template's own
    // rectangle stays at 100. The two numbers differ so that a measured height tells which source
    // it came from.
    cell->AddComponent<eng::ContentSizeFitter>()->SetVerticalFit(
        eng::ContentSizeFitter::FitMode::PreferredSize);
    eng::SceneObject* body = eng::SceneObject::Create("Body", cell);
    body->AddComponent<eng::LayoutRect>();
    body->AddComponent<eng::LayoutElement>()->SetPreferredHeight(160);
    cell->AddComponent<Product_UI_Shop>();
    return cell;
  });
  Tab tab;
  Controller_UI_Shop_Infinity_Product* list = MakeList();
  auto* view = list->GetComponent<InfinityScrollView>();
  view->m_Prefabs = {std::make_shared<eng::ObjectTemplate>("Assets/UI/FittedProductCell.prefab",
                                                           "FittedProductCell")};
  // Read from the template before any cell is laid out, so the fitter has not yet changed the
  // height.
  EXPECT_EQ(Controller_UI_Shop_Infinity_Product::TemplateRect(view->m_Prefabs.front()).height,
            100.0f);
  // Three products give heights of 160, 160 and 100. With one product the sole cell is also the
  // last, which leaves just 100. The same list is used for both, so Set must replace the earlier
  // products.
  for (std::size_t count : {3u, 1u}) {
    SCOPED_TRACE(count);
    std::vector<S::dashboard_product> products;
    for (std::size_t i = 0; i < count; ++i)
      products.push_back(Product(static_cast<int32_t>(i) + 1));
    list->Set(products, &tab);
    list->ReLoadData(true);
    driver_.Tick(2);
    std::vector<float> heights;
    // These are the sizes the view keeps for its cells, which it uses for placing them, not the
    // rectangles of the drawn objects.
    for (const auto& cell : view->CellArray()) heights.push_back(cell.rect.height);
    std::vector<float> expected(count, 160.0f);
    expected.back() = 100.0f;
    EXPECT_EQ(heights, expected);
    EXPECT_EQ(view->CellArray().back().rect.width, 200.0f);
  }
}

}  // namespace product_infinity_list_test
