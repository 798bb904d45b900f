// The saved-card popup: the masked card and its brand icon, the product from the shop list
// (not asked again for the same product), the token deposit's records and request, a typed
// card's number without dashes, the revenue from the product's deposit, the card change's
// checks, the other method, and the card data gone at every exit.
#include <gtest/gtest.h>

#include <functional>

#include "appcore/location/tests/location_script.h"
#include "data/client/info_user_withdraw.h"
#include "data/info/product_offer_containers.h"
#include "engine/runtime/date_time.h"
#include "engine/sdk/payment_gateway_sdk.h"
#include "engine/ui/selectable.h"
#include "shop/payment/tests/deposit_popup_fixture.h"

namespace binding_popup_test {

using namespace deposit_popup_fixture;
using Binding = Popup_UI_Shop_Binding;

// Adds opening and closing of the saved-card popup to the shared deposit fixture, whose scripted
// server, shop tab, recorded boxes and recorded answers the tests below read.
class BindingPopupTest : public DepositPopupTest {
 protected:
  Binding* OpenShown(UIParams params) {
    Binding* popup = OpenBinding(std::move(params));
    EXPECT_NE(popup, nullptr);
    // Opening is complete only when the product has arrived, from the shop list or from the
    // special offers. A product neither of them knows would run into the 5.0 limit, so such a test
    // calls OpenBinding itself.
    EXPECT_TRUE(
        RunUntil([popup] { return popup && (popup->Product() || popup->SpecialProduct()); }, 5.0));
    return popup;
  }
  void Close(Binding* popup) {
    // A null or already closed popup is accepted, so a test can call this whatever state it ended
    // in.
    if (popup && popup->IsOpened()) popup->Remove();
    Settle(3);
  }
};

// The shipped popup's close control closes it and ends the payment status; the back key keeps
// it open.
TEST_F(BindingPopupTest, TheCloseControlClosesThePopupAndTheBackKeyDoesNot) {
  Binding* popup = OpenShown(BindingParams("tok"));
  ASSERT_NE(popup, nullptr);
  popup->OnBackButton();
  Settle(3);
  EXPECT_TRUE(popup->IsOpened()) << "the back key only plays its sound";
  eng::SceneObject* close = popup->GetSceneObject()->FindChild("Button_Close");
  ASSERT_NE(close, nullptr);
  // Pressing the real button also tests the template's listener, which a direct call to the
  // handler would miss.
  close->GetComponent<eng::Button>()->Press();
  Settle(3);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_FALSE(IsOpen<Binding>());
  EXPECT_FALSE(Manager_Client_Info::Instance().Status_Payment_Process().IsPaymentProcess());
}

TEST_F(BindingPopupTest, TheSavedCardShowsMaskedWithItsBrandIcon) {
  struct Case {
    const char* brand;
    const char* icon;
  };
  // The brand must match exactly: "Visa" and "13" give icon 2, but "visa", an empty brand, two
  // brands together and "99" all fall back to icon 3, which MasterCard also has.
  const std::vector<Case> cases = {{"AmericanExpress", "Common_Card_Icon_4"},
                                   {"Visa", "Common_Card_Icon_2"},
                                   {"13", "Common_Card_Icon_2"},
                                   {"MasterCard", "Common_Card_Icon_3"},
                                   {"visa", "Common_Card_Icon_3"},
                                   {"", "Common_Card_Icon_3"},
                                   {"Visa,AmericanExpress", "Common_Card_Icon_3"},
                                   {"99", "Common_Card_Icon_3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.brand);
    Binding* popup = OpenShown(BindingParams("tok", c.brand));
    EXPECT_EQ(popup->textCardNumber.text(), "**** 1111");
    EXPECT_EQ(icons_->asked.back(), c.icon);
    EXPECT_EQ(popup->textCash.text(), "$10");
    EXPECT_EQ(popup->textBonusCash.text(), "$2");
    // The $10 deposit and the $2 bonus on top of $5 already held make $17.
    EXPECT_EQ(popup->textNewBalance.text(), "$17");
    EXPECT_EQ(Manager_Client_Info::Instance().Status_Payment_Process().ProductId, 42);
    // Closed in each pass, so the next brand is read by a fresh showing and the end of the payment
    // status is checked every time.
    Close(popup);
    EXPECT_FALSE(Manager_Client_Info::Instance().Status_Payment_Process().IsPaymentProcess());
  }
}

TEST_F(BindingPopupTest, ASecondShowingForTheSameProductAsksForNoList) {
  Binding* popup = OpenShown(BindingParams("tok"));
  Close(popup);
  EXPECT_EQ(script_->CallsOf("GetProduct_ShopList").size(), 1u);
  popup = OpenShown(BindingParams("tok"));
  // Gives a needless second request time to show up before the count is compared with 1 again.
  Settle(5);
  EXPECT_EQ(script_->CallsOf("GetProduct_ShopList").size(), 1u);
  EXPECT_EQ(popup->textCash.text(), "$10");
  Close(popup);
  // Another product asks again; one the list lacks falls back on the special offers.
  auto special =
      std::make_shared<Corvel::Data::Info_Special_Product>(*Offer(77, S::PRODUCT_TYPE::BUNDLE));
  // Product 42 deposits $10, so the "$20" expected below can only come from this offer.
  special->deposit = rt::Decimal(20);
  Manager_Client_Info::Instance().Container_Special_Bundle_Product_Info()->Apply(
      rt::Ref<S::dashboard_product>(special));
  UIParams params = BindingParams("tok", "Visa", 77);
  params.Set(Binding::PARAM_BUNDLE_ID, rt::Box(int32_t{5}));
  popup = OpenShown(std::move(params));
  // One request for product 42 and one for 77, which is not the product already held.
  EXPECT_EQ(script_->CallsOf("GetProduct_ShopList").size(), 2u);
  EXPECT_EQ(popup->textCash.text(), "$20");
  EXPECT_EQ(Manager_Client_Info::Instance().Status_Payment_Process().ProductId, 5)
      << "a bundle's product pays under its bundle";
  Close(popup);
}

TEST_F(BindingPopupTest, ADepositWritesItsRecordsAndSendsTheSavedOrTypedCard) {
  struct Case {
    const char* name;
    std::string token;
    std::string number;
    std::string request;
    int purchaseType;
  };
  // The expected request lists the purchase type, number, expiry, security code, token, product,
  // bundle and save flag. A saved token goes as type 2 with empty card fields; a typed card goes
  // as type 1 with an empty token and the dashes taken out of its number.
  const std::vector<Case> cases = {
      {"saved token", "tok_SECRET_77", "", "2,\"\",\"\",\"\",\"tok_SECRET_77\",42,0,false", 2},
      {"typed card", "", "4111-1111-1111-1111",
       "1,\"4111111111111111\",\"1230\",\"321\",\"\",42,0,true", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case's success changes the balance and leaves events and answers behind, so each
    // case starts again from 100 gems.
    SetCurrency(100, rt::Decimal(5), 0);
    Ev::Manager_Event::Instance()->CancelAll();
    answers_.clear();
    UIParams params = BindingParams(c.token);
    if (!c.number.empty()) {
      params.Set(Binding::PARAM_CARD_NUMBER, rt::Box(c.number));
      params.Set(Binding::PARAM_EXP_DATE, rt::Box(std::string("1230")));
      params.Set(Binding::PARAM_CVV, rt::Box(std::string("321")));
      params.Set(Binding::PARAM_SAVE_CARDINFO, rt::Box(true));
    }
    Binding* popup = OpenShown(std::move(params));
    // Opened only to show that a success closes it along with the requester.
    auto* payment = OpenPayment(Offer(42), 0);
    Settle(3);
    // Drops the calls made while opening, so that the first record below is the click.
    script_->ClearCalls();
    eng::LogCapture log;
    popup->OnClickDeposit();
    ASSERT_TRUE(RunUntil([&] { return !answers_.empty(); }));
    // HandleAnswer calls back before it removes the requester, so the closing needs some more time
    // after the answer is seen.
    Settle(20);
    EXPECT_EQ(script_->CallsOf("CardPurchase"), std::vector<std::string>{c.request});
    const std::string type = std::to_string(c.purchaseType);
    const std::vector<std::string> logs = Logs();
    // An assertion rather than an expectation, because the next lines index into the records.
    ASSERT_GE(logs.size(), 3u);
    EXPECT_EQ(logs[0], "\"\",42,1,1,0,\"\"") << "the click is written as a card";
    EXPECT_EQ(logs[1], "\"\",42,4," + type + ",0,\"\"");
    // Searched for anywhere in the list, since other records may stand before it. It carries "K1",
    // while the click and start records have an empty key.
    EXPECT_NE(std::find(logs.begin(), logs.end(), "\"K1\",42,5," + type + ",0,\"\""), logs.end());
    EXPECT_EQ(answers_, std::vector<int>{0});
    // 100 gems before the deposit plus 30 from the scripted answer.
    EXPECT_EQ(Gems(), 130);
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_FALSE(payment->IsOpened()) << "a success closes the payment popup";
    EXPECT_EQ(tab_->refreshes, 1);
    // The revenue is the product's deposit, not the balance after it ("NEW_CASH" 25).
    EXPECT_TRUE(LogHolds(log, "\"af_revenue\":10"));
    EXPECT_TRUE(LogHolds(
        log, c.token.empty() ? "#Purchase: card, product 42" : "#Purchase: token, product 42"));
    // The prefix is enough to find the token in full or cut short after it. Both the log and the
    // files are searched for the token and for the card number.
    EXPECT_FALSE(LogHolds(log, "tok_SECRET"));
    EXPECT_FALSE(LogHolds(log, "4111111111111111"));
    EXPECT_FALSE(AnyFileHolds("tok_SECRET"));
    EXPECT_FALSE(AnyFileHolds("4111111111111111"));
    EXPECT_EQ(popup->textCardNumber.text(), "") << "the card line goes with the popup";
    EXPECT_FALSE(popup->IsToken());
    // The tab is shared by both cases, so its count has to start at 0 for the second.
    tab_->refreshes = 0;
  }
}

TEST_F(BindingPopupTest, ARefusedOrBannedDepositChangesNothing) {
  Binding* popup = OpenShown(BindingParams("tok"));
  Ban(true);
  script_->ClearCalls();
  popup->OnClickDeposit();
  ASSERT_TRUE(RunUntil([&] { return !boxes_.empty(); }));
  Settle(5);
  EXPECT_TRUE(script_->CallsOf("CardPurchase").empty());
  // Only the click record may exist: a ban stops the deposit before a start record or a purchase
  // goes out.
  EXPECT_EQ(Logs(), std::vector<std::string>{"\"\",42,1,1,0,\"\""})
      << "no start before the checks pass";
  Ban(false);
  boxes_.clear();
  script_->Answer(kCard, Bought(S::ErrorCode::NOT_FOUND_BRAINTREE_BADREQUEST));
  popup->OnClickDeposit();
  ASSERT_TRUE(RunUntil([&] { return !answers_.empty(); }));
  Settle(5);
  // The refused answer still reaches the callback, with its error code 252.
  EXPECT_EQ(answers_, std::vector<int>{252});
  EXPECT_EQ(BoxMessages(), std::vector<std::string>{"<error_popup_frozencard_text>"});
  // A refusal skips Apply, so the gems stay at 100.
  EXPECT_EQ(Gems(), 100);
  EXPECT_FALSE(popup->IsOpened()) << "its own answer closes it, whatever it is";
}

TEST_F(BindingPopupTest, ACardChangeRunsTheChecksFirstOrClosesUnderAnOpenCardEntry) {
  // Banned: the card entry popup never opens.
  Binding* popup = OpenShown(BindingParams("tok"));
  Ban(true);
  popup->OnClickModify();
  Settle(10);
  EXPECT_EQ(Open<Popup_UI_Shop_Card_Info>(), nullptr);
  // The box tells the player of the ban; the card entry stays closed and the saved-card popup
  // stays open.
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_TRUE(popup->IsOpened());
  // Allowed: the card entry opens above with the popup's product and listener.
  Ban(false);
  popup->OnClickModify();
  ASSERT_TRUE(RunUntil([] { return IsOpen<Popup_UI_Shop_Card_Info>(); }, 5.0));
  auto* card = Open<Popup_UI_Shop_Card_Info>();
  EXPECT_EQ(card->ProductId(), 42);
  EXPECT_EQ(card->Listner(), tab_);
  EXPECT_TRUE(popup->IsOpened());
  // With a card entry open, a change closes this popup and opens nothing more.
  popup->OnClickModify();
  Settle(5);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_FALSE(Manager_Client_Info::Instance().Status_Payment_Process().IsPaymentProcess());
  int cardEntries = 0;
  // Open yields a single popup and could hide a second card entry, so all open windows are
  // counted.
  for (UIBase* window : UIManager::Instance()->GetOpenedPopup()) {
    if (dynamic_cast<Popup_UI_Shop_Card_Info*>(window)) ++cardEntries;
  }
  EXPECT_EQ(cardEntries, 1);
}

TEST_F(BindingPopupTest, ACardTypedAfterACardChangeIsTheOneDepositAndTheSavedCardPopupGoesFirst) {
  Binding* popup = OpenShown(BindingParams("tok_SECRET_77"));
  popup->OnClickModify();
  ASSERT_TRUE(RunUntil([] { return IsOpen<Popup_UI_Shop_Card_Info>(); }, 5.0));
  auto* card = Open<Popup_UI_Shop_Card_Info>();
  // The expiry is built from the current month, so the card is valid whenever the test runs: March
  // 2027 would give "0327". Both parts are padded to two digits.
  const rt::DateTime today = rt::DateTime::Now();
  std::string expiry = (today.Month() < 10 ? "0" : "") + std::to_string(today.Month());
  expiry += (today.Year() % 100 < 10 ? "0" : "") + std::to_string(today.Year() % 100);
  Type(card->_CardNumber, "4111111111111111");
  Type(card->_ExpDate, expiry);
  Type(card->_CVV, "987");
  script_->ClearCalls();
  card->OnClickDeposit();
  // Checked with no settling in between, so the closing has to happen within the click itself.
  EXPECT_FALSE(popup->IsOpened())
      << "the saved-card popup closes once the typed card passes its tests";
  popup->OnClickDeposit();  // nothing of the closed popup is sent
  ASSERT_TRUE(RunUntil([&] { return !answers_.empty(); }));
  Settle(10);
  // Exactly one request, with the typed card and an empty token, proves that the click on the
  // closed popup sent nothing.
  EXPECT_EQ(
      script_->CallsOf("CardPurchase"),
      std::vector<std::string>{"1,\"4111111111111111\",\"" + expiry + "\",\"987\",\"\",42,0,true"});
  EXPECT_EQ(answers_, std::vector<int>{0});
  EXPECT_FALSE(card->IsOpened());
}

TEST_F(BindingPopupTest, AnotherMethodOpensThePaymentPopupOnlyForAKnownProduct) {
  Binding* popup = OpenShown(BindingParams("tok"));
  popup->OnClickPaymentPopup();
  auto* payment = Open<Popup_UI_Shop_Payment>();
  ASSERT_NE(payment, nullptr);
  EXPECT_EQ(payment->Product()->ProductID(), 42);
  EXPECT_EQ(payment->Listner(), tab_);
  EXPECT_TRUE(popup->IsOpened());
  // Closed before the saved-card popup, so the later check that no payment popup is open starts
  // from none.
  payment->Remove();
  Close(popup);
  // A product neither the list nor the offers know: the amounts stay empty and nothing opens.
  Binding* unknown = OpenBinding(BindingParams("tok", "Visa", 555));
  // The first request was for product 42 and the second is for 555. The test waits for the request
  // because no product will ever arrive to wait for.
  ASSERT_TRUE(RunUntil([&] { return script_->CallsOf("GetProduct_ShopList").size() == 2; }));
  Settle(5);
  EXPECT_EQ(unknown->textCash.text(), "");
  // Without a product the payment status is never started, so there is nothing for the exit to
  // end.
  EXPECT_FALSE(Manager_Client_Info::Instance().Status_Payment_Process().IsPaymentProcess());
  unknown->OnClickPaymentPopup();
  EXPECT_FALSE(IsOpen<Popup_UI_Shop_Payment>());
  Close(unknown);
}

TEST_F(BindingPopupTest, APopupClosedOrDestroyedWhileItsListIsOutStartsNothing) {
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "closed");
    script_->ClearCalls();
    // The two passes use different products, 44 and 43, so neither can be served by a list already
    // held and each really has a request out.
    Binding* popup = OpenBinding(BindingParams("tok", "Visa", destroy ? 43 : 44));
    // A tracked pointer to the object; the raw popup pointer must not be used after the
    // destruction below.
    eng::ObjPtr<eng::SceneObject> object(popup->GetSceneObject());
    if (destroy) {
      eng::DestroyImmediate(object.Get());
    } else {
      popup->Remove();
    }
    // The request must have gone out, and its answer gets time to land on a popup that is closed
    // or destroyed. The status staying off shows that the late answer was dropped.
    ASSERT_TRUE(RunUntil([&] { return !script_->CallsOf("GetProduct_ShopList").empty(); }));
    Settle(10);
    EXPECT_FALSE(Manager_Client_Info::Instance().Status_Payment_Process().IsPaymentProcess());
  }
}

TEST_F(BindingPopupTest, ARefusedLocationStopsEveryDepositRoadBeforeItsStartAndSendsNoPurchase) {
  using PT = S::PURCHASE_TYPE;
  struct Case {
    const char* name;
    PT checked;  // the purchase kind of the road
    // Opens its own popup, taps the method and returns the popup as the common base, so one loop
    // can check every road.
    std::function<Corvel::UIKit::UICorvelPopup*()> tap;
  };
  // The four roads differ in popup and purchase type but must all stop at the same place. The
  // payment popup's roads switch the terms on first, because its methods are unusable until then.
  const std::vector<Case> cases = {
      {"saved card deposit", PT::TOKEN,
       [this] {
         Binding* popup = OpenShown(BindingParams("tok"));
         popup->OnClickDeposit();
         return static_cast<Corvel::UIKit::UICorvelPopup*>(popup);
       }},
      {"saved card change", PT::CARD,
       [this] {
         Binding* popup = OpenShown(BindingParams("tok"));
         popup->OnClickModify();
         return static_cast<Corvel::UIKit::UICorvelPopup*>(popup);
       }},
      {"card method", PT::CARD,
       [this] {
         auto* popup = OpenPayment(Offer(42));
         popup->toggleTermsAndConditions->SetIsOn(true);
         popup->OnClickCard();
         return static_cast<Corvel::UIKit::UICorvelPopup*>(popup);
       }},
      {"wallet method", PT::PAYPAL,
       [this] {
         auto* popup = OpenPayment(Offer(42));
         popup->toggleTermsAndConditions->SetIsOn(true);
         popup->OnClickPaypal();
         return static_cast<Corvel::UIKit::UICorvelPopup*>(popup);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Scripted before the tap, and anew in each case, so the count of device requests starts from
    // zero for each road.
    const std::shared_ptr<int> asked = location_testing::ScriptDeviceWithoutReading(
        eng::DeviceLocationReading::Status::PermissionDenied);
    Settle(2);
    script_->ClearCalls();
    boxes_.clear();
    Corvel::UIKit::UICorvelPopup* popup = c.tap();
    Settle(10);
    EXPECT_EQ(*asked, 1) << "the device is asked once, after the cash check";
    // An assertion, because the next line reads the first box.
    ASSERT_EQ(boxes_.size(), 1u) << "the player is told why";
    EXPECT_EQ(boxes_[0].titleKey, "error_popup_title");
    EXPECT_TRUE(script_->CallsOf("CardPurchase").empty());
    EXPECT_TRUE(script_->CallsOf("PaymentPurchase").empty());
    EXPECT_TRUE(eng::sdk::PaymentGatewaySdk::Calls().empty()) << "no wallet is handed over";
    // A click record is allowed here. ",42,4," matches product 42 followed by record type 4, the
    // start, which must not be written before the location is allowed.
    for (const std::string& log : Logs())
      EXPECT_EQ(log.find(",42,4,"), std::string::npos) << "no start: " << log;
    EXPECT_EQ(Open<Popup_UI_Shop_Card_Info>(), nullptr) << "no card entry opens";
    EXPECT_TRUE(popup->IsOpened()) << "the player stays where the tap was";
    EXPECT_TRUE(answers_.empty()) << "nobody is called back";
    EXPECT_EQ(Gems(), 100);
    // Puts the allowed location back before closing, so the refusal does not reach whatever runs
    // next.
    location_testing::ScriptAllowedDevice();
    popup->Remove();
    Settle(3);
    boxes_.clear();
  }
}

}  // namespace binding_popup_test
