// A deposit card's cashback: the ribbon attached to the deposit button while the product has a
// personal cashback (the button raised), gone with it when the lobby events refresh (the button
// lowered again), the cashback added to the extra rate, one registration per card, and a card
// destroyed during a refresh.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/info_ui_deposit_button_extra.h"
#include "lobby/manager_lobby_event.h"
#include "lobby/tests/deposit_extra_template.h"
#include "net/protocol/shop_products.h"
#include "net/protocol/vip_records.h"
#include "shop/tab/product_ui_shop.h"
#include "shop/tab/shop_product_extension.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace product_card_ribbon_test {

namespace S = Corvel::Shared;
using Corvel::Outgame::LobbyEvent::Manager_Lobby_Event;
using Corvel::UI::Info_UI_Deposit_Button_Extra;
using Corvel::UI::LobbyTab::Shop::eProductExtraInfoType;
using Corvel::UI::LobbyTab::Shop::Extension;
using Corvel::UI::LobbyTab::Shop::Product_UI_Shop;

// The clock and the cashback's end dates share this one instant, so a record ending at kNow plus
// one day has a day to run however long the tests take.
const rt::DateTime kNow(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc);

struct Clock final : Corvel::Util::IServerClock {
  rt::DateTime GetCurrentTime() override { return kNow; }
  // Eight hours behind the other clock: 12:00 there is 04:00 here on the same day.
  rt::DateTime GetCurrentTimePST() override { return kNow.AddHours(-8); }
};

// The amounts arrive as text and go through Decimal::Parse, so 2.5 stays an exact decimal and the
// rate worked out from it carries no binary rounding.
S::dashboard_product Product(const char* deposit, const char* bonusCash) {
  S::dashboard_product product;
  product.product_id = 3;
  product.deposit = rt::Decimal::Parse(deposit);
  product.bonus_cash = rt::Decimal::Parse(bonusCash);
  return product;
}

class ProductCardRibbonTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Clock>());
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    Template(deposit_extra_template::kGuid, deposit_extra_template::kName,
             deposit_extra_template::Build);
    Settings<Corvel::App::Path_Outgame_Prefab>(deposit_extra_template::kPaths);
    Start();
    // The cashback container belongs to a shared instance, so a record left by an earlier test is
    // dropped before this one starts.
    Cashback(nullptr);
  }
  void TearDown() override {
    // Cleared while the fixture is still up, so the record does not outlast the test in the shared
    // container.
    Cashback(nullptr);
    WindowStackTest::TearDown();
  }
  // A running personal cashback of the rate in percent; none for no rate.
  static void Cashback(const char* rate) {
    auto& cashbacks =
        *Corvel::Data::Manager_Client_Info::Instance().Container_Personal_Cashback_Info();
    if (!rate) {
      // Ending is done with a record that carries nothing but the id. It must be the same id 1
      // that the running record below is given, or the running cashback would stay. SetUp takes
      // this path too, with nothing stored.
      auto ended = std::make_shared<S::Payback_User>();
      ended->paybackId = 1;
      cashbacks.Remove(ended);
      return;
    }
    std::vector<S::Payback_User> records;
    {
      S::Payback_User record;
      record.paybackId = 1;
      record.paybackStep = 2;
      // Both ends lie a day after the fixed clock, so the cashback counts as running.
      record.endDatetime = kNow.AddDays(1);
      record.endDisplayTime = kNow.AddDays(1);
      record.rateMethod = 0;
      // The rate is in percent: "2.5" adds 2.5 points, so a card whose own extra rate is 25 shows
      // 27.5.
      record.rateFix = rt::Decimal::Parse(rate);
      records.push_back(record);
    }
    cashbacks.Apply(rt::NList<S::Payback_User>(std::move(records)));
  }
  // Builds a bare card with just the parts these tests read: a deposit button and one extra-rate
  // band. The scene object owns the card, so the returned pointer is good until that object is
  // destroyed.
  Product_UI_Shop* MakeCard() {
    eng::SceneObject* root = eng::SceneObject::Create("Card");
    auto* card = root->AddComponent<Product_UI_Shop>();
    eng::SceneObject* button = eng::SceneObject::Create("Deposit", root);
    card->ButtonDepositRect = button->AddComponent<eng::LayoutRect>();
    // The x of 7 is not zero so that a sideways move would show. The y of -92 is the resting
    // height: -82 while the ribbon is on, -92 again once it is off.
    card->ButtonDepositRect->SetAnchoredPosition(eng::Vector2(7, -92));
    Product_UI_Shop::Extra_UI_Shop_Product band;
    // The band has to take the rate both with and without the cashback. With 2.5 on a deposit of
    // 10 those are 27.5 and 25, both between 20 and 30.
    band.MinRate = 20;
    band.MaxRate = 30;
    band.Root = eng::SceneObject::Create("Extra30", root);
    band.RateText = band.Root->AddComponent<eng::Label>();
    card->ContentExtras.push_back(band);
    return card;
  }
  static eng::Vector2 ButtonAt(const Product_UI_Shop& card) {
    return card.ButtonDepositRect->AnchoredPosition();
  }
  // Other objects may listen to this shared event as well, so a test compares with a count it took
  // earlier and not with a fixed number.
  static std::size_t Listeners() {
    return Manager_Lobby_Event::Instance().OnRefreshEventInfo().Count();
  }
  // Fires the event directly, so a card's reaction can be checked on the next line without a
  // server answer.
  static void EventsRefreshed() { Manager_Lobby_Event::Instance().OnRefreshEventInfo().Invoke(); }
};

TEST_F(ProductCardRibbonTest, ACashbackAddsItsRateAndTheRibbonRaisesTheButtonUntilItEnds) {
  Cashback("2.5");
  Product_UI_Shop* card = MakeCard();
  // A bonus of 2.5 on a deposit of 10 is 25 percent, and the running cashback adds 2.5 to it.
  card->SetData(Product("10", "2.5"), nullptr, 0, 1);
  EXPECT_EQ(card->ContentExtras[0].RateText->Text(), "27.5%");
  ASSERT_NE(card->DepositExtraInfo(), nullptr);
  // The ribbon hangs under the button's own object, which is the one that is raised.
  EXPECT_EQ(card->DepositExtraInfo()->GetSceneObject()->Parent(),
            card->ButtonDepositRect->GetSceneObject());
  EXPECT_EQ(ButtonAt(*card).y, -82.0f);
  EXPECT_EQ(ButtonAt(*card).x, 7.0f) << "only the height moves";
  // A second fill refreshes the same ribbon.
  const eng::ObjPtr<Info_UI_Deposit_Button_Extra> first(card->DepositExtraInfo());
  // This fill must not raise the button again: raised twice it would stand at -72, and one
  // lowering would not bring it back to -92.
  card->SetData(Product("20", "0"), nullptr, 0, 1);
  EXPECT_EQ(card->DepositExtraInfo(), first.Get());
  // The cashback ends: the next refresh of the lobby events takes the ribbon off.
  Cashback(nullptr);
  // The type follows the stored record at once, while the card learns of the change from the event
  // fired next.
  EXPECT_EQ(Extension::GetProductExtraInfoType(&card->Product()), eProductExtraInfoType::None);
  EventsRefreshed();
  EXPECT_EQ(card->DepositExtraInfo(), nullptr);
  EXPECT_EQ(ButtonAt(*card).y, -92.0f);
  // The card lets go of the ribbon at once, and two frames are allowed for the object itself to
  // go.
  driver_.Tick(2);
  EXPECT_FALSE(first) << "the ribbon is destroyed";
  // Without a cashback nothing is attached and the button stays.
  card->SetData(Product("10", "2.5"), nullptr, 0, 1);
  EXPECT_EQ(card->DepositExtraInfo(), nullptr);
  EXPECT_EQ(card->ContentExtras[0].RateText->Text(), "25%");
}

TEST_F(ProductCardRibbonTest, ACardListensOnceAndStopsWithItsObject) {
  // Taken before the card exists, so the difference is this card's own registrations.
  const std::size_t before = Listeners();
  Product_UI_Shop* card = MakeCard();
  card->SetData(Product("10", "0"), nullptr, 0, 1);
  card->SetData(Product("10", "0"), nullptr, 0, 1);
  EXPECT_EQ(Listeners(), before + 1);
  // The immediate destruction lets the count be read on the next line, with no frame in between.
  eng::DestroyImmediate(card->GetSceneObject());
  EXPECT_EQ(Listeners(), before);
}

TEST_F(ProductCardRibbonTest, ACardDestroyedByAnEarlierListenerOfTheRefreshIsSkipped) {
  Cashback("5");
  Product_UI_Shop* card = MakeCard();
  eng::ObjPtr<Product_UI_Shop> watched(card);
  // The handler keeps a checked handle, not a bare pointer, so it does nothing if the event fires
  // again after the card has gone.
  auto destroy = rt::Event<>::Handler([watched] {
    if (watched) eng::DestroyImmediate(watched->GetSceneObject());
  });
  // Added before the card is filled, so it stands ahead of the card's own handler and destroys the
  // card while the event is still going through its listeners.
  Manager_Lobby_Event::Instance().OnRefreshEventInfo() += destroy;
  card->SetData(Product("10", "0"), nullptr, 0, 1);
  // With the cashback ended, the card's handler would have a ribbon to take off if it were still
  // run on the destroyed card.
  Cashback(nullptr);
  EventsRefreshed();
  EXPECT_FALSE(watched);
  // The event outlives the test, so the handler is taken off again. Keeping it in a variable is
  // what makes that possible.
  Manager_Lobby_Event::Instance().OnRefreshEventInfo() -= destroy;
}

TEST_F(ProductCardRibbonTest, TheExtraInfoTypeIsCashbackOnlyWhileTheProductHasARate) {
  EXPECT_EQ(Extension::GetProductExtraInfoType(nullptr), eProductExtraInfoType::None);
  // The bonus cash is zero here, so the Cashback result further down comes from the stored record
  // and not from the product's own bonus.
  const S::dashboard_product product = Product("10", "0");
  EXPECT_EQ(Extension::GetProductExtraInfoType(&product), eProductExtraInfoType::None);
  Cashback("1");
  EXPECT_EQ(Extension::GetProductExtraInfoType(&product), eProductExtraInfoType::Cashback);
  EXPECT_EQ(Extension::GetBundleProductExtraInfoType(nullptr), eProductExtraInfoType::None);
  S::dashboard_product_bundle unknown;
  // No bundle of this id is set up here, so the answer is None even while a cashback of 1 percent
  // runs.
  unknown.bundle_id = 404;
  EXPECT_EQ(Extension::GetBundleProductExtraInfoType(&unknown), eProductExtraInfoType::None);
}

}  // namespace product_card_ribbon_test
