// The driver's special-product flows over the loopback game server and the window stack: the
// free claim, the prepared card purchase with its boxes and payment popups, the offer reloads
// and the offer the player turned down.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/root/shop_flow_port_fill.h"
#include "appcore/location/tests/location_script.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "data/info/product_offer_containers.h"
#include "engine/platform/application.h"
#include "engine/platform/device_location.h"
#include "events/queue/event_catalogue.h"
#include "lobby/manager_lobby_event_popup.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/shop_products.h"
#include "outgame/tests/outgame_flow_fixture.h"
#include "services/open_url.h"
#include "shop/payment/popup_ui_shop_binding.h"
#include "shop/payment/popup_ui_shop_payment.h"
#include "shop/payment/setting_payments.h"
#include "ui/kit/manager_sound.h"

namespace product_flows_test {

using namespace outgame_flow_fixture;
using Corvel::Data::Manager_Client_Info;
using Corvel::Shop::Popup_UI_Shop_Binding;
using Corvel::Shop::Popup_UI_Shop_Payment;

// The script is told its answers under the full "Interface/Method" name, while CallsOf is asked
// with the method name alone, as in CallsOf("CardPurchase").
constexpr const char* kReady = "ICashService/Ready_Purchase";
constexpr const char* kCard = "ICashService/CardPurchase";
constexpr const char* kOffers = "IShopService/GetSpecialProductList";
constexpr const char* kDeny = "ILobbyService/ProductDenyPopUp";

// Fills in the id and the free flag and leaves the rest at its defaults. The flag picks the road
// in OpenSpecialProductPopup: a free product goes straight to CardPurchase, a paid one first asks
// Ready_Purchase.
std::shared_ptr<const S::IProductInfo> Product(int32_t id, bool free) {
  auto product = std::make_shared<S::dashboard_product>();
  product->product_id = id;
  product->is_free = free ? 1 : 0;
  return product;
}

class ProductFlowsTest : public OutgameFlowTest {
 protected:
  void SetUp() override {
    OutgameFlowTest::SetUp();
    // The shop's popups and settings, as the composition root fills them in.
    Corvel::App::RegisterShopFlowPort();
    PopupTemplate("g-pay", "Popup_UI_Shop_Payment");
    PopupTemplate("g-bind", "Popup_UI_Shop_Binding");
    PopupTemplate("g-offer", "Popup_UI_Base_Event");
    // Maps each popup class to the template registered above. "g-offer" is left out because the
    // reserved offer's test hands that name to the flow itself.
    Start(R"({"Popup_UI_Shop_Payment": "g-pay", "Popup_UI_Shop_Binding": "g-bind"})");
    // A lobby record with no contents, so no BRAINTREE_DIRECT entry from an earlier test can close
    // the direct card payment.
    Manager_Client_Info::Instance().Info_User_Lobby().Set(rt::New<S::LobbyInfo>());
    Ban(false);
    // The web view setting is static and outlives a test, so it is put back both here and in
    // TearDown; left on, it would send the card tests down the web road.
    Corvel::Shop::Setting_Payments::SetWebView(false);
    Corvel::Plugins::OpenUrl::SetDelay(0);
    // A claim that goes through reloads the offers, so that call needs an answer too. An empty
    // list is enough where only the number of calls counts.
    script_->Answer(kOffers, S::special_product_list{});
    Corvel::UIKit::Manager_Sound::Instance().AddSound("S_BONUSHIT");
  }
  void TearDown() override {
    Corvel::Shop::Setting_Payments::SetWebView(false);
    // The location provider is static as well; cleared so that a device scripted by one test does
    // not reach the next.
    eng::DeviceLocation::SetProvider(nullptr);
    OutgameFlowTest::TearDown();
  }
  // Matches the whole request text: Played("S_BONUSHIT") is true only if an entry reads exactly
  // "play S_BONUSHIT".
  static bool Played(const std::string& code) {
    for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests()) {
      if (request == "play " + code) return true;
    }
    return false;
  }
};

TEST_F(ProductFlowsTest, AFreeClaimIsOneCardPurchaseThatAppliesReloadsAndReservesOnlyWhenAsked) {
  for (const bool reserve : {true, false}) {
    SCOPED_TRACE(reserve ? "reserved" : "not reserved");
    // The first pass leaves a Reward_Collect in the shared event queue. Without this the second
    // pass, which expects an empty queue, would find it.
    Ev::Manager_Event::Instance()->CancelAll();
    script_->ClearCalls();
    answers_.clear();
    script_->Answer(kCard, Bought());
    auto task = Outgame().OpenSpecialProductPopup(Product(42, true), 3, reserve, Record());
    ASSERT_TRUE(Run(task));
    EXPECT_TRUE(script_->CallsOf("Ready_Purchase").empty()) << "a free product is never prepared";
    // Product 42 and bundle 3 come after the empty strings. Both passes expect the same text, so
    // the choice to reserve stays in the client and is not sent.
    EXPECT_EQ(script_->CallsOf("CardPurchase"),
              std::vector<std::string>{"1,\"\",\"\",\"\",\"\",42,3,false"});
    EXPECT_EQ(script_->CallsOf("GetSpecialProductList").size(), 1u);
    EXPECT_TRUE(Played("S_BONUSHIT"));
    // 130 after the second pass too: the answer's balance replaces the held one; were it added,
    // the second claim would show 260.
    EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Gem(), 130);
    EXPECT_EQ(Queued(),
              reserve ? std::vector<std::string>{"Reward_Collect"} : std::vector<std::string>{});
    // The callback runs once and gets the answer's error code as a number, 0 for a purchase that
    // went through.
    EXPECT_EQ(answers_, std::vector<int>{0});
    EXPECT_TRUE(boxes_.empty());
  }
}

TEST_F(ProductFlowsTest, AHeldOfferIsQueuedForPaymentAndBoughtThroughTheSameRoads) {
  auto offer = std::make_shared<Corvel::Data::Info_Special_Product>();
  offer->product_id = 42;
  offer->is_free = 1;
  // Queued behind what waits, or at the head; a missing offer raises nothing.
  Ev::Manager_Event::Instance()->RaiseEvent(std::make_shared<Ev::Popup_Reserve_Recommend_Push>());
  Process_Outgame::Popup_Reserve_Special_Product_Payment(nullptr, 3, Record(), false);
  EXPECT_EQ(Queued(), std::vector<std::string>{"Popup_Reserve_Recommend_Push"});
  Process_Outgame::Popup_Reserve_Special_Product_Payment(offer, 3, Record(), false);
  // The flag true puts this one at the head. The queue goes from "other" to "other, 42/3" and then
  // to "42/4, other, 42/3"; the differing bundle ids show which call put which event where.
  Process_Outgame::Popup_Reserve_Special_Product_Payment(offer, 4, Record(), true);
  const auto payments = testing_support::QueuedEvents([](const Ev::IEvent& event) -> std::string {
    // The cast gives null for an event of another type, which is then labelled "other" and not
    // read as a payment.
    auto* payment = dynamic_cast<const Ev::Popup_Reserve_Special_Product_Payment*>(&event);
    return payment ? std::to_string(payment->ProductInfo->product_id) + "/" +
                         std::to_string(payment->BundleId)
                   : "other";
  });
  EXPECT_EQ(payments, (std::vector<std::string>{"42/4", "other", "42/3"}));
  Ev::Manager_Event::Instance()->CancelAll();
  // The held offer's purchase is the product's own: a free claim, one card purchase.
  script_->Answer(kCard, Bought());
  auto task = Outgame().OpenSpecialProductPopup(offer, 3, false, Record());
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(script_->CallsOf("CardPurchase"),
            std::vector<std::string>{"1,\"\",\"\",\"\",\"\",42,3,false"});
  EXPECT_EQ(answers_, std::vector<int>{0});
  // A missing offer buys nothing and calls nobody, on either road.
  auto none = Outgame().OpenSpecialProductPopup(
      std::shared_ptr<Corvel::Data::Info_Special_Product>(), 3, false, Record());
  ASSERT_TRUE(Run(none));
  auto noneWeb = Outgame().WebViewPurchase(std::shared_ptr<Corvel::Data::Info_Special_Product>(), 3,
                                           false, Record());
  ASSERT_TRUE(Run(noneWeb));
  // The calls were not cleared since the purchase above, so a count still at 1 means neither
  // missing offer sent anything. The same holds for the single 0 in answers_.
  EXPECT_EQ(script_->CallsOf("CardPurchase").size(), 1u);
  EXPECT_TRUE(script_->CallsOf("Ready_Paypal_Purchase").empty());
  EXPECT_EQ(answers_, std::vector<int>{0});
}

TEST_F(ProductFlowsTest, ABannedPlayersFreeClaimSendsNothingAndCallsNothing) {
  Ban(true);
  auto task = Outgame().RequestFreeProduct(42, 3, true, Record());
  ASSERT_TRUE(Run(task));
  // The ban is met before the first request, so not even the offers are reloaded. The callback
  // stays silent as well: a caller cannot count on it to learn that the flow has ended.
  EXPECT_TRUE(script_->Calls().empty());
  EXPECT_TRUE(answers_.empty());
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].titleKey, "cashban_popup_title");
}

TEST_F(ProductFlowsTest, ARefusedFreeClaimShowsItsBoxAndStillCallsBack) {
  struct Case {
    const char* name;
    S::ErrorCode code;
    bool reloads;
    // Empty where the text of the box is not compared; the box itself is still required.
    std::string message;
  };
  const std::vector<Case> cases = {
      {"limit used up", S::ErrorCode::EXCEEDED_PURCHASE_LIMIT, true, ""},
      {"frozen card", S::ErrorCode::NOT_FOUND_BRAINTREE_BADREQUEST, false,
       "<error_popup_frozencard_text>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script_->ClearCalls();
    answers_.clear();
    boxes_.clear();
    script_->Answer(kCard, Bought(c.code));
    auto task = Outgame().RequestFreeProduct(42, 3, true, Record());
    ASSERT_TRUE(Run(task));
    // Only the used-up limit reloads the offers after a refusal; the frozen card leaves the held
    // list as it is.
    EXPECT_EQ(script_->CallsOf("GetSpecialProductList").size(), c.reloads ? 1u : 0u);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].layer, eUILayer::SYSTEM);
    if (!c.message.empty()) {
      EXPECT_EQ(boxes_[0].message, c.message);
    }
    // A refusal reaches the callback with its own code, so the caller must look at the number and
    // not take the call itself for success.
    EXPECT_EQ(answers_, std::vector<int>{static_cast<int>(c.code)});
    EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Gem(), 0) << "nothing applied";
  }
  // No answer: no callback.
  answers_.clear();
  // No answer at all differs from a refusal: there is no code to pass on, so the callback is not
  // run.
  script_->None(kCard);
  auto lost = Outgame().RequestFreeProduct(42, 3, true, Record());
  ASSERT_TRUE(Run(lost));
  EXPECT_TRUE(answers_.empty());
}

TEST_F(ProductFlowsTest, APreparedPurchaseOpensTheCardEntryOrTheSavedCardByTheAnswer) {
  struct Case {
    const char* name;
    S::ErrorCode code;
    const char* token;
    bool directLock;
    const char* opened;  // "" for none
  };
  // The saved card opens only when three things hold: the code is SUCCESS, the token is not empty
  // and direct payment is not locked. "tok_9" with the lock on, or with
  // NOT_FOUND_BRAINTREE_PURCHASE, still leads to the card entry. The last two rows open no window,
  // only a box.
  const std::vector<Case> cases = {
      {"saved card", S::ErrorCode::SUCCESS, "tok_9", false, "Popup_UI_Shop_Binding"},
      {"no saved card", S::ErrorCode::SUCCESS, "", false, "Popup_UI_Shop_Payment"},
      {"direct payment locked", S::ErrorCode::SUCCESS, "tok_9", true, "Popup_UI_Shop_Payment"},
      {"no card payment yet", S::ErrorCode::NOT_FOUND_BRAINTREE_PURCHASE, "tok_9", false,
       "Popup_UI_Shop_Payment"},
      {"limit without details", S::ErrorCode::CUSTOMER_PURCHASE_LIMIT, "tok_9", false, ""},
      {"other refusal", S::ErrorCode::NOT_FOUND_PRODUCT_ID, "tok_9", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script_->ClearCalls();
    boxes_.clear();
    // A fresh recorder for each row; otherwise the windows opened by earlier rows would still be
    // in OpenedClasses.
    popups_ = testing_support::PopupRecorder();
    auto lobby = rt::New<S::LobbyInfo>();
    if (c.directLock) {
      S::Contents lock;
      lock.key = rt::NStr(std::string("BRAINTREE_DIRECT"));
      // The lock is an entry that is present and switched off. The first row has no such entry and
      // gets the saved card, so a missing entry does not lock.
      lock.is_on = 0;
      lobby->contents = rt::NList<S::Contents>(std::vector<S::Contents>{lock});
    }
    Manager_Client_Info::Instance().Info_User_Lobby().Set(lobby);
    S::Ready_Purchase ready;
    ready.errorCode = c.code;
    ready.product_id = rt::NStr(std::string("42"));
    ready.token = rt::NStr(std::string(c.token));
    ready.maskedNumber = rt::NStr(std::string("**** 4242"));
    ready.cardType = rt::NStr(std::string("visa"));
    ready.newCash = rt::Decimal::Parse("12.5");
    script_->Answer(kReady, ready);
    std::vector<std::string> params;
    Popup_UI_Shop_Payment* payment = nullptr;
    popups_.SetScript("Popup_UI_Shop_Payment", [&](UIBase& window) {
      payment = dynamic_cast<Popup_UI_Shop_Payment*>(&window);
      // A failed ASSERT inside the lambda returns from the lambda only, which is enough to keep
      // the lines below from using a null pointer; the test body goes on.
      ASSERT_NE(payment, nullptr);
      EXPECT_EQ(payment->Product()->ProductID(), 42);
      EXPECT_EQ(payment->BundleId(), 3);
      EXPECT_TRUE(payment->ReserveCollectCurrency());
      EXPECT_TRUE(static_cast<bool>(payment->OnComplete()));
      window.Remove();
    });
    popups_.SetScript("Popup_UI_Shop_Binding", [&](UIBase& window) {
      auto* binding = dynamic_cast<Popup_UI_Shop_Binding*>(&window);
      ASSERT_NE(binding, nullptr);
      EXPECT_EQ(binding->ProductId(), 42);
      EXPECT_TRUE(binding->IsToken());
      // The recorded parameters show this one only as "<value>", so the amount is compared here,
      // on the window itself.
      EXPECT_EQ(binding->GetParam<rt::Decimal>("NEW_CASH"), rt::Decimal::Parse("12.5"));
      EXPECT_TRUE(static_cast<bool>(binding->OnComplete()));
      window.Remove();
    });
    auto task = Outgame().OpenSpecialProductPopup(Product(42, false), 3, true, Record());
    ASSERT_TRUE(Run(task));
    // The id is a number in the product but travels as text in this call, hence the inner quotes;
    // CardPurchase sends it bare.
    EXPECT_EQ(script_->CallsOf("Ready_Purchase"), std::vector<std::string>{"\"42\""});
    EXPECT_TRUE(script_->CallsOf("CardPurchase").empty());
    const std::vector<std::string> opened = popups_.OpenedClasses();
    if (std::string(c.opened).empty()) {
      EXPECT_TRUE(opened.empty());
      ASSERT_EQ(boxes_.size(), 1u);
      EXPECT_EQ(boxes_[0].layer, eUILayer::SYSTEM);
    } else {
      EXPECT_EQ(opened, std::vector<std::string>{c.opened});
      EXPECT_TRUE(boxes_.empty());
    }
    if (std::string(c.opened) == "Popup_UI_Shop_Binding") {
      // Compares names, values and order of the whole list, so a parameter added to the binding
      // popup or moved must be changed here too.
      EXPECT_EQ(popups_.Opened()[0].params,
                (std::vector<std::string>{
                    "PRODUCT_ID=42", "BUNDLE_ID=3", "CARD_MASKED=\"**** 4242\"",
                    "CARD_TYPE=\"visa\"", "TOKEN=\"tok_9\"", "NEW_CASH=<value>",
                    "PURCHASE_COMPLETE_CALLBACK=<value>", "RESERVE_COLLECT_CURRENCY=true"}));
    }
  }
  // answers_ is not cleared between the rows, so this one check covers the whole table, the two
  // refusals included.
  EXPECT_TRUE(answers_.empty()) << "the payment popups call back, not the flow";
}

TEST_F(ProductFlowsTest, TheDepositLimitExplainsItselfAndItsHelpButtonOpensTheSupportMail) {
  for (const bool help : {false, true}) {
    SCOPED_TRACE(help ? "help" : "ok");
    eng::Application::ClearOpenedURLs();
    S::Ready_Purchase ready;
    ready.errorCode = S::ErrorCode::CUSTOMER_PURCHASE_LIMIT;
    // These details decide which box is shown. The same code without them is the "limit without
    // details" row of the test above, which gets a box on the SYSTEM layer.
    ready.purchaseLimit = rt::New<S::Limit_Purchase>();
    ready.purchaseLimit->limitAmount = rt::Decimal(500);
    ready.purchaseLimit->availablePayment = rt::Decimal::Parse("120.5");
    ready.purchaseLimit->initType = 3;
    script_->Answer(kReady, ready);
    // Keeps the fixture from answering the box, so that it stays open to be read and pressed here.
    answerBoxes_ = false;
    auto task = Outgame().OpenSpecialProductPopup(Product(42, false), 3, false, Record());
    // The flow waits on the box until a button is pressed, so the task can only be run to its end
    // after the press below.
    ASSERT_TRUE(RunUntil([] { return !Corvel::UIKit::Manager_UI_Popup::OpenBoxes().empty(); }));
    auto* box = Corvel::UIKit::Manager_UI_Popup::OpenBoxes().front();
    EXPECT_EQ(box->TitleKey(), "responsible_gaming_deposit_popup_title");
    EXPECT_EQ(
        box->MessageText(),
        "<responsible_gaming_deposit_popup_text>\n\n<responsible_gaming_deposit_popup_cash_text>\n"
        "<responsible_gaming_deposit_popup_date_text>");
    EXPECT_FALSE(box->UseClose());
    if (help) {
      // The No button stands for help in this box; OK merely closes it.
      box->PressNo();
    } else {
      box->PressOk();
    }
    ASSERT_TRUE(Run(task));
    const auto& opened = eng::Application::openedURLs();
    // Checked both ways: help must end in a mailto link and OK must not. The test for an empty
    // list comes first because back() on an empty list is undefined; rfind from position 0 is a
    // test of the prefix.
    EXPECT_EQ(!opened.empty() && opened.back().rfind("mailto:", 0) == 0, help);
  }
}

TEST_F(ProductFlowsTest, WithTheWebViewSettingNoCardPopupOpens) {
  // A phone at a place that allows the deposit.
  location_testing::ScriptAllowedDevice();
  Corvel::Shop::Setting_Payments::SetWebView(true);
  // This call hands back no task to wait for, so the test runs until the web road's request is
  // seen.
  Outgame().OpenSpecialProductPaymentPopup(Product(42, false), 3, true, Record());
  ASSERT_TRUE(RunUntil([this] { return !script_->CallsOf("Ready_Paypal_Purchase").empty(); }));
  // Lets whatever is still under way finish first; a card popup that came late would otherwise
  // slip past the two checks below.
  Settle();
  EXPECT_TRUE(script_->CallsOf("Ready_Purchase").empty());
  EXPECT_TRUE(popups_.Opened().empty());
}

TEST_F(ProductFlowsTest, ADeniedOfferGoesAtOnceWhateverTheServerAnswers) {
  auto product = std::make_shared<S::dashboard_product>();
  product->product_id = 9;
  Manager_Client_Info::Instance().Container_Special_Product_Info()->Apply(product);
  ASSERT_NE(Manager_Client_Info::Instance().Container_Special_Product_Info()->GetData(9), nullptr);
  script_->Code<S::Base_Response>(kDeny, S::ErrorCode::INVALID_PARAM);
  Process_Outgame::ProductDenyPopUp(9);
  // Looked at before anything else is run: the offer is dropped within the call itself, not when
  // the answer comes.
  EXPECT_EQ(Manager_Client_Info::Instance().Container_Special_Product_Info()->GetData(9), nullptr);
  ASSERT_TRUE(RunUntil([this] { return !script_->CallsOf("ProductDenyPopUp").empty(); }));
  Settle(5);
  EXPECT_EQ(script_->CallsOf("ProductDenyPopUp"), std::vector<std::string>{"9"});
  // Looked at again once the refusal has arrived: INVALID_PARAM neither brings the offer back nor
  // raises a box.
  EXPECT_EQ(Manager_Client_Info::Instance().Container_Special_Product_Info()->GetData(9), nullptr);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(ProductFlowsTest, TheOfferReloadAppliesOnlyASuccessAndNeedsNoOpenLobby) {
  S::special_product_list list;
  S::dashboard_product offer;
  offer.product_id = 5;
  list.special_offer_list =
      rt::NList<S::dashboard_product>(std::vector<S::dashboard_product>{offer});
  script_->Answer(kOffers, list);
  auto task = Process_Outgame::RefreshSpecialOffer();
  ASSERT_TRUE(Run(task));
  EXPECT_NE(Manager_Client_Info::Instance().Container_Special_Product_Info()->GetData(5), nullptr);
  script_->Code<S::special_product_list>(kOffers, S::ErrorCode::INVALID_PARAM);
  auto refused = Process_Outgame::RefreshProduct_Shop();
  ASSERT_TRUE(Run(refused));
  // Offer 5 came with the first, successful reload. The refused one leaves the held list untouched
  // instead of emptying it, and does so without a box.
  EXPECT_NE(Manager_Client_Info::Instance().Container_Special_Product_Info()->GetData(5), nullptr);
  EXPECT_TRUE(boxes_.empty());
  // Without a lobby there is no shop banner to refresh.
  Process_Outgame::RefreshShopTabBanner(true);
}

TEST_F(ProductFlowsTest, AReservedOfferPopupIsRecordedAsOpenedAndAwaited) {
  using Corvel::Outgame::LobbyEvent::Manager_Lobby_Event_Popup;
  auto none = Outgame().OpenReservedSpecialProductPopup(7, "");
  // An empty template name ends the flow at once, and the offer is not marked as opened.
  EXPECT_TRUE(none.IsCompleted());
  EXPECT_FALSE(Manager_Lobby_Event_Popup::Instance().IsOpenedPopup(
      Corvel::Data::LobbyEventPopupType::SpecialProduct, 7, 0));
  auto task = Outgame().OpenReservedSpecialProductPopup(7, "g-offer");
  ASSERT_TRUE(RunUntil([this] { return !popups_.Opened().empty(); }));
  // Marked while the window is still up, under the offer's index 7, so the record does not wait
  // for the player to close it.
  EXPECT_TRUE(Manager_Lobby_Event_Popup::Instance().IsOpenedPopup(
      Corvel::Data::LobbyEventPopupType::SpecialProduct, 7, 0));
  EXPECT_EQ(popups_.Opened()[0].guid, "g-offer");
  EXPECT_EQ(popups_.Opened()[0].params, std::vector<std::string>{"EventIndex=7"});
  EXPECT_FALSE(task.IsCompleted());
  // Closing the window is what ends the wait: the task was still open on the line above and
  // completes after this.
  popups_.Opened()[0].window->Remove();
  ASSERT_TRUE(Run(task));
}

}  // namespace product_flows_test
