// The cashback ribbon on buy buttons and the rakeback pig, from their templates: the amount the
// running personal cashback returns (at least a cent), where the ribbon goes on a button, its
// height and fonts by where the button sits, the bundle product whose cashback it shows, and the
// pig's two lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "data/info/product_offer_containers.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/info_ui_deposit_button_extra.h"
#include "net/protocol/shop_products.h"
#include "net/protocol/vip_records.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace deposit_extra_test {

namespace UI = Corvel::UI;
namespace D = Corvel::Data;
namespace S = Corvel::Shared;
using Extra = UI::Info_UI_Deposit_Button_Extra;
using Parent = Extra::ParentType;

// Dates in these tests are counted from this moment, so a record ending at kNow.AddDays(1) is
// still running whenever the clock is read.
const rt::DateTime kNow(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc);

// The server clock stands still, so a cashback cannot run out while a test works. PST is taken as
// a fixed eight hours behind, here 04:00 on the same day.
struct Clock final : Corvel::Util::IServerClock {
  rt::DateTime GetCurrentTime() override { return kNow; }
  rt::DateTime GetCurrentTimePST() override { return kNow.AddHours(-8); }
};

// Sets just the id, by which a bundle element names its product, and the deposit, from which the
// cashback is worked out. The other fields keep their defaults.
S::dashboard_product Product(int32_t id, int deposit) {
  S::dashboard_product product;
  product.product_id = id;
  product.deposit = rt::Decimal(deposit);
  return product;
}

// The button has no parent, and its anchors and pivot are centred, so size is its own width and
// height. With scaled it gets a child named Btn_Scale, the place where the ribbon is then
// attached. That child is given no layout, so the size the ribbon's root takes has to come from
// the button handed to Init.
eng::LayoutRect* Button(const std::string& name, eng::Vector2 size, bool scaled) {
  eng::SceneObject* button = eng::SceneObject::Create(name);
  auto* rect = button->AddComponent<eng::LayoutRect>();
  rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  if (scaled) eng::SceneObject::Create("Btn_Scale", button)->AddComponent<eng::LayoutRect>();
  return rect;
}

class DepositExtraTest : public window_stack_fixture::WindowStackTest {
 protected:
  // The ports, the templates and the path setting are in place before Start, and the tests attach
  // and instantiate after it.
  void SetUp() override {
    WindowStackTest::SetUp();
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Clock>());
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    Template("g-extra", "Info_UI_Deposit_Button_Extra", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Extra");
      auto* rect = root->AddComponent<eng::LayoutRect>();
      // The root starts at 10 by 10 and the ribbon below at a height of 10. No test expects these
      // values, so the sizes checked later must have been set by Init.
      rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
      auto* extra = root->AddComponent<Extra>();
      extra->Root = rect;
      eng::SceneObject* ribbon = eng::SceneObject::Create("Ribbon", root);
      extra->CashbackRibbon = ribbon->AddComponent<eng::LayoutRect>();
      extra->CashbackRibbon->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 10});
      extra->CashbackLabelText =
          eng::SceneObject::Create("Label", ribbon)->AddComponent<eng::Label>();
      extra->CashbackValueText =
          eng::SceneObject::Create("Value", ribbon)->AddComponent<eng::Label>();
      // Neither starting size occurs in the settings below, which makes it visible whether Init
      // has set the fonts.
      extra->CashbackLabelText->SetFontSize(11);
      extra->CashbackValueText->SetFontSize(12);
      // Popups get auto sizing with a base, a least and a greatest size for each text. The second
      // entry serves the parents that have none of their own: a SpecialProductBanner finds no
      // match here, so its label is set at 18 and its value at 22.
      Extra::Setting_UI_Cashback_Font_Size popup;
      popup.ParentType = Parent::SpecialProductPopup;
      popup.UseAutoSize = true;
      popup.BaseLabelFontSize = 30;
      popup.MinLabelFontSize = 20;
      popup.MaxLabelFontSize = 40;
      popup.BaseValueFontSize = 36;
      popup.MinValueFontSize = 24;
      popup.MaxValueFontSize = 48;
      Extra::Setting_UI_Cashback_Font_Size fallback;
      fallback.ParentType = Parent::Default;
      fallback.BaseLabelFontSize = 18;
      fallback.BaseValueFontSize = 22;
      extra->CashbackFontSizeSettingList = {popup, fallback};
      // The value text hangs under the Vip root, so switching that root off hides the number with
      // it.
      extra->VipPointRoot = eng::SceneObject::Create("Vip", root);
      extra->VipPointValueText = eng::SceneObject::Create("VipText", extra->VipPointRoot.Get())
                                     ->AddComponent<eng::Label>();
      return root;
    });
    Template("g-pig", "UIPiggy", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Pig");
      root->AddComponent<eng::LayoutRect>();
      auto* pig = root->AddComponent<UI::UIPiggy>();
      pig->Desc1 = eng::SceneObject::Create("Desc1", root)->AddComponent<eng::Label>();
      pig->Desc2 = eng::SceneObject::Create("Desc2", root)->AddComponent<eng::Label>();
      return root;
    });
    // Attach passes no key, so the guid of the ribbon's template has to come from this setting.
    Settings<Corvel::App::Path_Outgame_Prefab>(R"({"Info_UI_Deposit_Button_Extra": "g-extra"})");
    Start();
  }

  // A running personal cashback returning rate percent of each purchase.
  static void RunningCashback(int rate) {
    // A rateFix of 5 stands for five percent, so a deposit of 10 returns 0.50. The end lies a day
    // after the clock's time, which keeps the offer running.
    S::Payback_User record;
    record.paybackId = 1;
    record.paybackStep = 2;
    record.endDatetime = kNow.AddDays(1);
    record.endDisplayTime = kNow.AddDays(1);
    record.rateMethod = 0;
    record.rateFix = rt::Decimal(rate);
    // The id stays 1, so a second call within a test replaces the earlier rate. The test that
    // walks through several rates depends on this.
    D::Manager_Client_Info::Instance().Container_Personal_Cashback_Info()->Apply(
        rt::NList<S::Payback_User>(std::vector<S::Payback_User>{record}));
  }

  static Extra* Attach(eng::LayoutRect* button) {
    return Extra::AttachDepositButtonExtraInfo(button->GetSceneObject());
  }
};

TEST_F(DepositExtraTest, TheRibbonShowsTheCashbackOfThePurchaseAndAtLeastACent) {
  struct Case {
    int rate;
    int deposit;
    std::string text;
  };
  // 5% of 10 is 0.50 and 10% of 25 is 2.50. A rate of 0 gives nothing, which is raised to the
  // least amount shown, 0.01.
  for (const Case& c : {Case{5, 10, "$0.50"}, Case{0, 10, "$0.01"}, Case{10, 25, "$2.50"}}) {
    RunningCashback(c.rate);
    // A new button for each case keeps the ribbon of the case before out of this one.
    Extra* extra = Attach(Button("Buy", {300, 100}, false));
    ASSERT_NE(extra, nullptr);
    // The button is passed as an object here and as a rect in the tests below. The ribbon's parent
    // is the button itself, since this one has no Btn_Scale.
    extra->Init(extra->GetSceneObject()->GetTransform()->Parent()->GetSceneObject(),
                Product(7, c.deposit), Parent::NormalProductList, false);
    EXPECT_EQ(extra->CashbackValueText->Text(), c.text) << "rate " << c.rate;
  }
}

TEST_F(DepositExtraTest, TheRibbonSitsUnderTheButtonsScaledPartSizedAndSetInFontsByWhereItIs) {
  RunningCashback(5);
  eng::LayoutRect* scaled = Button("Scaled", {300, 100}, true);
  Extra* inner = Attach(scaled);
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->GetSceneObject()->GetTransform()->Parent()->GetSceneObject()->Name(),
            "Btn_Scale");
  eng::LayoutRect* plain = Button("Plain", {240, 80}, false);
  Extra* outer = Attach(plain);
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(outer->GetSceneObject()->GetTransform()->Parent()->GetSceneObject(),
            plain->GetSceneObject());
  // Without a button there is nothing to attach to, and the caller gets null back.
  EXPECT_EQ(Extra::AttachDepositButtonExtraInfo(nullptr), nullptr);

  inner->Init(scaled, Product(7, 10), Parent::SpecialProductPopup, true);
  // The root grows from 10 by 10 to the size of the button, although its parent is Btn_Scale.
  EXPECT_FLOAT_EQ(inner->Root->Size().x, 300.0f);
  EXPECT_FLOAT_EQ(inner->Root->Size().y, 100.0f);
  // The ribbon is 2 lower than its button: 100 gives 98 here, and 80 gives 78 for the plain button
  // below.
  EXPECT_FLOAT_EQ(inner->CashbackRibbon->Size().y, 98.0f);
  EXPECT_FLOAT_EQ(inner->CashbackRibbon->Size().x, 120.0f) << "the ribbon keeps its width";
  EXPECT_TRUE(inner->CashbackValueText->EnableAutoSizing());
  EXPECT_FLOAT_EQ(inner->CashbackLabelText->FontSize(), 30.0f);
  EXPECT_FLOAT_EQ(inner->CashbackValueText->FontSizeMax(), 48.0f);
  EXPECT_FLOAT_EQ(inner->CashbackValueText->FontSizeMin(), 24.0f);

  outer->Init(plain, Product(7, 10), Parent::SpecialProductBanner, false);
  EXPECT_FLOAT_EQ(outer->CashbackRibbon->Size().y, 78.0f);
  EXPECT_FLOAT_EQ(outer->CashbackLabelText->FontSize(), 18.0f)
      << "no entry for banners: the default one";
  EXPECT_FLOAT_EQ(outer->CashbackValueText->FontSize(), 22.0f);
  EXPECT_FALSE(outer->CashbackValueText->EnableAutoSizing());

  // The Init above left the value at 22, so it is put back to 12 first; otherwise an untouched
  // font could not be told from the default entry's.
  outer->CashbackFontSizeSettingList.clear();
  outer->CashbackValueText->SetFontSize(12);
  outer->Init(plain, Product(7, 10), Parent::SpecialProductBanner, false);
  EXPECT_FLOAT_EQ(outer->CashbackValueText->FontSize(), 12.0f) << "without settings the fonts stay";

  // No points hides the whole root, and a later amount has to bring it back.
  outer->SetVipPoint(0);
  EXPECT_FALSE(outer->VipPointRoot->ActiveSelf());
  outer->SetVipPoint(25);
  EXPECT_TRUE(outer->VipPointRoot->ActiveSelf());
  EXPECT_EQ(outer->VipPointValueText->Text(), "25");
}

TEST_F(DepositExtraTest, ABundleShowsThePickOneProductReturningMostOrTheFirstPurchasable) {
  RunningCashback(5);
  auto& client = D::Manager_Client_Info::Instance();
  // Product 9 is left out on purpose, as the first bundle lists it all the same.
  client.Container_Special_Bundle_Product_Info()->Apply(
      rt::NList<S::dashboard_product>(std::vector<S::dashboard_product>{
          Product(1, 10), Product(2, 30), Product(3, 30), Product(4, 100)}));
  auto element = [](int32_t id, S::PURCHASE_STATUS status) {
    S::bundle_element e;
    e.product_id = id;
    e.sequential_status = status;
    return e;
  };
  S::dashboard_product_bundle pick;
  pick.bundle_id = 50;
  pick.bundle_type = S::PRODUCT_BUNDLE_TYPE::PICKONE;
  // Product 9 is unknown and product 4 already bought, which leaves deposits of 10, 30 and 30. The
  // best returns 5% of 30, or 1.50; had product 4 counted, the text would be $5.00.
  pick.bundleElement = std::vector<S::bundle_element>{
      element(1, S::PURCHASE_STATUS::PURCHASABLE), element(9, S::PURCHASE_STATUS::PURCHASABLE),
      element(2, S::PURCHASE_STATUS::PURCHASABLE), element(3, S::PURCHASE_STATUS::PURCHASABLE),
      element(4, S::PURCHASE_STATUS::PURCHASED)};
  S::dashboard_product_bundle sequence = pick;
  sequence.bundle_id = 51;
  sequence.bundle_type = S::PRODUCT_BUNDLE_TYPE::SEQUENTIAL;
  // The order of the elements decides here: 4 is bought, so 3 is next and gives 1.50, while taking
  // 1 would give 0.50.
  sequence.bundleElement = std::vector<S::bundle_element>{
      element(4, S::PURCHASE_STATUS::PURCHASED), element(3, S::PURCHASE_STATUS::PURCHASABLE),
      element(1, S::PURCHASE_STATUS::PURCHASABLE)};
  S::dashboard_product_bundle none = pick;
  none.bundle_id = 52;
  none.bundleElement = std::vector<S::bundle_element>{element(4, S::PURCHASE_STATUS::PURCHASED)};
  client.Container_Special_Bundle_Offer_Info()->Apply(rt::NList<S::dashboard_product_bundle>(
      std::vector<S::dashboard_product_bundle>{pick, sequence, none}));

  eng::LayoutRect* button = Button("Buy", {300, 100}, false);
  Extra* extra = Attach(button);
  ASSERT_NE(extra, nullptr);
  extra->Init(button, pick, Parent::SpecialProductPopup, false);
  EXPECT_EQ(extra->CashbackValueText->Text(), "$1.50");
  extra->RefreshBundleProduct(sequence);
  EXPECT_EQ(extra->CashbackValueText->Text(), "$1.50") << "the first purchasable: product 3";
  // A text no cashback could produce shows that the two refreshes below write nothing.
  extra->CashbackValueText->SetText("kept");
  extra->RefreshBundleProduct(none);
  EXPECT_EQ(extra->CashbackValueText->Text(), "kept") << "nothing purchasable leaves the text";
  // Its elements are those of the first bundle and would give $1.50. The text stays because the id
  // 99 is not among the bundles applied above.
  S::dashboard_product_bundle unknown = pick;
  unknown.bundle_id = 99;
  extra->RefreshBundleProduct(unknown);
  EXPECT_EQ(extra->CashbackValueText->Text(), "kept");
}

TEST_F(DepositExtraTest, ThePigShowsItsPercentageAndTheDepositUnlessFree) {
  auto* pig = ResourcesLoader::Instance()->Instantiate<UI::UIPiggy>("g-pig");
  S::rakeback_product rakeback;
  rakeback.accum_percentage = rt::Decimal(15);
  rakeback.deposit = rt::Decimal(5);
  rakeback.is_free = 0;
  pig->Init(&rakeback);
  // The expected text is the text key followed by its arguments, each closed by a comma.
  EXPECT_EQ(pig->Desc1->Text(), "@offer_rakeback_text_01,15,");
  EXPECT_EQ(pig->Desc2->Text(), "@offer_rakeback_text_02,$5,");
  // The same record is shown again as free: the second line is emptied, not left with the old
  // deposit.
  rakeback.is_free = 1;
  pig->Init(&rakeback);
  EXPECT_EQ(pig->Desc2->Text(), "");
  pig->Desc1->SetText("kept");
  // A null record returns before either line is touched.
  pig->Init(nullptr);
  EXPECT_EQ(pig->Desc1->Text(), "kept");
}

}  // namespace deposit_extra_test
