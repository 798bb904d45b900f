// The payment method popup over the loopback game server: what opening and closing write, the
// terms toggle and the locked methods, the payment-process status, the card method's checks,
// and the wallet hand-over to the payment gateway (nonce, cancel, failure, not supported),
// with the nonce kept out of every log line.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/client/info_user_withdraw.h"
#include "engine/platform/application.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/text_utility.h"
#include "services/open_url.h"
#include "shop/payment/shop_payment_templates.h"
#include "shop/payment/tests/deposit_popup_fixture.h"
#include "testing/ui_driver.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace payment_popup_test {

using namespace deposit_popup_fixture;
using Gateway = eng::sdk::PaymentGatewaySdk;

// Runs the popup against scripted server and gateway answers and judges it by what it leaves
// behind: the records sent, the wallet balance, the boxes shown, the queued events and whether it
// is still open. Tests with several cases loop over a table inside one fixture, so the server
// calls, boxes, answers, currency and queued events outlive a round. A round therefore resets
// whichever of them its checks count. A new check on a shared list needs its own reset, or a
// comparison with the count taken before the action.
class PaymentPopupTest : public DepositPopupTest {
 protected:
  // The order is card, PayPal, Venmo, Google Pay, and the expected vectors rely on it. This reads
  // only whether a control accepts presses, not whether it shows, so a method hidden by a lock
  // still reports true once the terms are accepted.
  static std::vector<bool> Usable(Popup_UI_Shop_Payment* popup) {
    return {popup->buttonCard->Interactable(), popup->buttonPaypal->Interactable(),
            popup->buttonVenmo->Interactable(), popup->buttonGooglePay->Interactable()};
  }
};

// Both ways of handing over a product are covered: the offer form with a bundle id of 9, and the
// shop form with the product alone. Each must write one record on opening and one on closing, and
// closing must clear the payment status.
TEST_F(PaymentPopupTest, OpeningAndClosingWriteTheirRecordsOnlyAndTheStatusFollowsTheProduct) {
  struct Case {
    const char* name;
    S::PRODUCT_TYPE type;
    bool shopForm;
    int32_t statusId;
  };
  // Only the offer form with type BUNDLE puts the bundle id into the status, so the second row
  // expects 9. The third row has the same type but comes from the shop without a bundle id, and
  // expects product 42.
  const std::vector<Case> cases = {{"special offer", S::PRODUCT_TYPE::SPECIAL_OFFER, false, 42},
                                   {"bundle offer", S::PRODUCT_TYPE::BUNDLE, false, 9},
                                   {"shop product", S::PRODUCT_TYPE::BUNDLE, true, 42}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The waits below look for exactly one and then two records, so those of the previous case
    // must be gone first.
    script_->ClearCalls();
    auto* popup = UIManager::Instance()->Add<Popup_UI_Shop_Payment>("g-pay", eUILayer::BASE);
    ASSERT_NE(popup, nullptr);
    if (c.shopForm) {
      popup->SetData(*Offer(42, c.type));
    } else {
      popup->SetData(Offer(42, c.type), 9, true, Record());
    }
    auto& status = Manager_Client_Info::Instance().Status_Payment_Process();
    EXPECT_TRUE(status.IsPaymentProcess());
    EXPECT_EQ(status.ProductId, c.statusId);
    // Deposit 10 and bonus 2 on a balance of 5.
    EXPECT_EQ(popup->textCash.text(), "$10");
    EXPECT_EQ(popup->textBonusCash.text(), "$2");
    // The new balance counts the bonus as well: 5 + 10 + 2 = 17.
    EXPECT_EQ(popup->textNewBalance.text(), "$17");
    // The opening record reaches the server before the closing one is written: two calls in
    // flight at once may arrive in either order.
    ASSERT_TRUE(RunUntil([&] { return Logs().size() == 1; }));
    Settle(3);
    popup->OnBackButton();
    ASSERT_TRUE(RunUntil([&] { return Logs().size() == 2; }));
    Settle(3);
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_FALSE(status.IsPaymentProcess());
    EXPECT_EQ(status.ProductId, 0);
    // The second field is the product and the third tells opening (0) from closing (6). The
    // product stays 42 for the bundle offer too, although its status held 9. The fourth field is 0
    // because no method was tapped.
    EXPECT_EQ(Logs(), (std::vector<std::string>{"\"\",42,0,0,0,\"\"", "\"\",42,6,0,0,\"\""}));
  }
}

// Two separate states are checked: locks decide whether a control shows, and the terms toggle
// decides whether it can be pressed.
TEST_F(PaymentPopupTest, TheMethodsWaitForTheTermsAndLockedOnesAreHidden) {
  struct Case {
    const char* name;
    std::vector<std::string> locks;
    bool card, paypal, venmo;
  };
  const std::vector<Case> cases = {
      {"nothing locked", {}, true, true, true},
      {"direct card locked", {"BRAINTREE_DIRECT"}, false, true, true},
      {"PayPal locked", {"PAYPAL"}, true, false, true},
      {"Venmo locked", {"VENMO"}, true, true, false},
      {"Apple Pay switched on changes nothing", {"APPLEPAY"}, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each call has to replace the earlier locks rather than add to them: the PayPal row expects
    // the card control back after the row that locked it.
    Lock(c.locks);
    auto* popup = OpenPayment(Offer(42));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->buttonCard->GetSceneObject()->ActiveSelf(), c.card);
    EXPECT_EQ(popup->buttonPaypal->GetSceneObject()->ActiveSelf(), c.paypal);
    EXPECT_EQ(popup->buttonVenmo->GetSceneObject()->ActiveSelf(), c.venmo);
    EXPECT_FALSE(popup->buttonApplePay->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(popup->buttonGooglePay->GetSceneObject()->ActiveSelf())
        << "a Google Pay control is never hidden";
    EXPECT_FALSE(popup->toggleTermsAndConditions->IsOn());
    // A new popup starts with the terms not accepted, so no earlier acceptance carries over from
    // the previous row.
    EXPECT_EQ(Usable(popup), (std::vector<bool>{false, false, false, false}));
    popup->toggleTermsAndConditions->SetIsOn(true);
    EXPECT_EQ(Usable(popup), (std::vector<bool>{true, true, true, true}));
    // Withdrawing the acceptance must disable the methods again; the toggle is not a one-time
    // gate.
    popup->toggleTermsAndConditions->SetIsOn(false);
    EXPECT_EQ(Usable(popup), (std::vector<bool>{false, false, false, false}));
    popup->Remove();
    Settle(2);
  }
}

// The banned round must stop before the card entry exists. The allowed round checks that product,
// bundle id and shop tab are handed on unchanged, since the card entry popup makes its own
// purchase from them.
TEST_F(PaymentPopupTest, TheCardMethodChecksCashUseFirstThenOpensTheCardEntryAboveIt) {
  for (const bool banned : {true, false}) {
    SCOPED_TRACE(banned ? "banned" : "allowed");
    Ban(banned);
    auto* popup = OpenPayment(Offer(42), 3);
    popup->SetListner(tab_);
    popup->OnClickCard();
    Settle(10);
    auto* card = Open<Popup_UI_Shop_Card_Info>();
    if (banned) {
      EXPECT_EQ(card, nullptr);
      EXPECT_EQ(boxes_.size(), 1u) << "the cash-ban popup";
    } else {
      ASSERT_NE(card, nullptr);
      EXPECT_EQ(card->ProductId(), 42);
      EXPECT_EQ(card->BundleId(), 3);
      EXPECT_TRUE(card->ReserveCollectCurrency());
      EXPECT_EQ(card->Listner(), tab_);
      EXPECT_TRUE(popup->IsOpened()) << "the payment popup stays below";
      card->Remove();
    }
    popup->Remove();
    Settle(3);
    boxes_.clear();
  }
  // Calls are not cleared between the rounds, so this covers both: opening the card entry must not
  // send a card purchase by itself.
  EXPECT_TRUE(script_->CallsOf("CardPurchase").empty());
}

TEST_F(PaymentPopupTest, AWalletTapWhoseCashCheckFailsWritesTheClickOnly) {
  Ban(true);
  auto* popup = OpenPayment(Offer(42));
  // The popup's own opening log reaches the server first, so the tap's is the only one after.
  ASSERT_TRUE(RunUntil([&] { return Logs().size() == 1; }));
  Settle(3);
  script_->ClearCalls();
  popup->OnClickPaypal();
  // The refusal box marks the end of the failed check, and waiting for it keeps the checks below
  // from passing merely because nothing has happened yet.
  ASSERT_TRUE(RunUntil([&] { return !boxes_.empty(); }));
  Settle(5);
  // The third field is 1 for the click and the fourth is 3 for PayPal. A checkout that really
  // starts would add a second record with type 4, as the Venmo test below expects.
  EXPECT_EQ(Logs(), std::vector<std::string>{"\"\",42,1,3,0,\"\""});
  EXPECT_TRUE(Gateway::Calls().empty());
  // A touch blocker left behind would keep the player from using the popup, which stays open after
  // the refusal.
  EXPECT_EQ(popup->TouchBlocker(), nullptr);
}

// The gateway's outcome decides whether a purchase is sent, and the server's answer decides
// whether it is granted. A refused purchase therefore differs from a failed checkout: the popup
// closes and the caller gets the error code, while a failed checkout keeps the popup and calls
// nobody back.
TEST_F(PaymentPopupTest, TheWalletsAnswerDecidesWhetherAnythingIsSentGrantedOrCalledBack) {
  struct Case {
    const char* name;
    Gateway::Outcome outcome;
    bool sent;
    bool popupOpen;
    const char* box;  // "" for none
    S::ErrorCode answer = S::ErrorCode::SUCCESS;
  };
  const std::vector<Case> cases = {
      {"nonce", Gateway::Outcome::Nonce, true, false, ""},
      {"nonce refused", Gateway::Outcome::Nonce, true, false, "<EXCEEDED_PURCHASE_LIMIT>",
       S::ErrorCode::EXCEEDED_PURCHASE_LIMIT},
      {"cancel", Gateway::Outcome::Cancel, false, true, ""},
      {"failure", Gateway::Outcome::Failure, false, true, "<Unknown_Error>"},
      {"not supported", Gateway::Outcome::NotSupported, false, true, "<Unknown_Error>"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A granted round leaves 130 gems, so the balance goes back to 100 before each row for the
    // comparisons below to hold.
    SetCurrency(100, rt::Decimal(5), 0);
    script_->ClearCalls();
    boxes_.clear();
    answers_.clear();
    script_->Answer(kWallet, Bought(c.answer));
    switch (c.outcome) {
      case Gateway::Outcome::Nonce:
        Gateway::ScriptNonce(Gateway::Method::Venmo, "n0nce-SECRET-77", "dev-data");
        break;
      case Gateway::Outcome::Cancel:
        Gateway::ScriptCancel(Gateway::Method::Venmo);
        break;
      case Gateway::Outcome::Failure:
        Gateway::ScriptFailure(Gateway::Method::Venmo, "declined");
        break;
      case Gateway::Outcome::NotSupported:
        Gateway::ScriptNotSupported(Gateway::Method::Venmo);
        break;
    }
    auto* popup = OpenPayment(Offer(42), 3);
    // The popup's own opening log reaches the server first, so the tap's are the only ones after.
    ASSERT_TRUE(RunUntil([&] { return Logs().size() == 1; }));
    Settle(3);
    // Dropping the opening record makes the click the first entry, which the checks by index
    // further down depend on.
    script_->ClearCalls();
    // Capturing starts before the tap and ends with the round, so the search for the nonce covers
    // the whole checkout and no other row's lines.
    eng::LogCapture log;
    popup->OnClickVenmo();
    const size_t checkouts = Gateway::Calls().size();
    ASSERT_TRUE(RunUntil([&] {
      // A sent purchase ends with its answer and the offers' re-read reaching the server.
      return Gateway::Calls().size() > checkouts && popup->TouchBlocker() == nullptr &&
             (!c.sent || (!answers_.empty() && !script_->CallsOf("GetSpecialProductList").empty()));
    }));
    Settle(10);
    EXPECT_EQ(Gateway::Calls().back().method, Gateway::Method::Venmo);
    // The gateway is asked for the deposit of 10 alone; the bonus of 2 is not charged.
    EXPECT_EQ(Gateway::Calls().back().amount, "10");
    EXPECT_EQ(Gateway::Calls().back().currencyCode, "USD");
    const std::vector<std::string> sent = script_->CallsOf("PaymentPurchase");
    const bool granted = c.sent && c.answer == S::ErrorCode::SUCCESS;
    if (c.sent) {
      ASSERT_EQ(sent.size(), 1u);
      // The leading 6 is Venmo, the same number as in the purchase records. The nonce and device
      // data are passed on as the gateway gave them, and 42 and 3 are the product and bundle id
      // the popup was opened with.
      EXPECT_EQ(sent[0], "6,\"n0nce-SECRET-77\",\"dev-data\",\"\",42,3");
      EXPECT_EQ(Gems(), granted ? 130 : 100);
      EXPECT_EQ(answers_, std::vector<int>{static_cast<int>(c.answer)});
      EXPECT_EQ(Queued(),
                granted ? std::vector<std::string>{"Reward_Collect"} : std::vector<std::string>{});
      // The offers are read again after a refusal too, not only after a grant.
      EXPECT_EQ(script_->CallsOf("GetSpecialProductList").size(), 1u) << "the offers re-read";
    } else {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(Gems(), 100);
      EXPECT_TRUE(answers_.empty());
    }
    EXPECT_EQ(popup->IsOpened(), c.popupOpen);
    EXPECT_EQ(BoxMessages(), std::string(c.box).empty() ? std::vector<std::string>{}
                                                        : std::vector<std::string>{c.box});
    // Click and start, then the close when the popup went.
    const std::vector<std::string> logs = Logs();
    ASSERT_GE(logs.size(), 2u);
    EXPECT_EQ(logs[0], "\"\",42,1,6,0,\"\"");
    EXPECT_EQ(logs[1], "\"\",42,4,6,0,\"\"");
    EXPECT_EQ(logs.size(), c.popupOpen ? 2u : 3u);
    EXPECT_FALSE(LogHolds(log, "n0nce")) << "no nonce in a log line";
    // A granted row leaves its reward collect queued. Without this the next row would find it in
    // the queue and fail its own comparison.
    Ev::Manager_Event::Instance()->CancelAll();
    if (popup->IsOpened()) popup->Remove();
    Settle(3);
  }
  // Checked once after all rows, so it covers the granted and the refused nonce alike.
  EXPECT_FALSE(AnyFileHolds("n0nce-SECRET"));
}

// The server answers a purchase it already took a second time: once after the first answer was
// lost on the way and the player paid again, once as the answer to a second checkout. The
// answer carries the wallet after the purchase, so the wallet shows the purchase once (30 gems
// on 100, not 60), whatever the number of answers.
TEST_F(PaymentPopupTest, APurchaseAnsweredTwiceIsGrantedOnce) {
  struct Case {
    const char* name;
    bool firstLost;
  };
  const std::vector<Case> cases = {{"first answer lost, paid again", true},
                                   {"same answer twice", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set once per case and not per round, so a reward added twice would show as 160 instead of
    // 130.
    SetCurrency(100, rt::Decimal(5), 0);
    script_->ClearCalls();
    answers_.clear();
    // Built once and returned as the same bytes each time, which makes the second answer a true
    // repeat of the first.
    const std::vector<uint8_t> bought = testing_support::RpcScript::Bytes(Bought());
    const bool firstLost = c.firstLost;
    auto calls = std::make_shared<std::atomic<int>>(0);
    script_->Compute(kWallet, [bought, firstLost, calls](const testing_support::RpcRequest&) {
      testing_support::RpcReply reply;
      // The counter moves only in the lost case: the first call sees 0 and gets no answer, the
      // second sees 1 and gets the purchase. The lambda holds its values by copy because the
      // script may call it after this scope's locals have changed.
      if (firstLost && (*calls)++ == 0) {
        reply.status_code = testing_support::RpcScript::kNoAnswerStatus;
        reply.message = "lost";
        return reply;
      }
      reply.body = bought;
      return reply;
    });
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      Gateway::ScriptNonce(Gateway::Method::Venmo, "n0nce-" + std::to_string(round), "dev-data");
      auto* popup = OpenPayment(Offer(42), 3);
      Settle(3);
      const size_t sent = script_->CallsOf("PaymentPurchase").size();
      popup->OnClickVenmo();
      // A lost answer never reaches the list, so the lost case counts one extra. Round 0 then
      // passes with 0 + 1 >= 1 and round 1 needs 1 + 1 >= 2, while the other case needs a real
      // answer in each round.
      ASSERT_TRUE(RunUntil([&] {
        return script_->CallsOf("PaymentPurchase").size() > sent &&
               popup->TouchBlocker() == nullptr &&
               answers_.size() + (c.firstLost ? 1u : 0u) >= static_cast<size_t>(round + 1);
      }));
      Settle(10);
      if (popup->IsOpened()) popup->Remove();
      Settle(3);
    }
    EXPECT_EQ(script_->CallsOf("PaymentPurchase").size(), 2u);
    EXPECT_EQ(Gems(), 130) << "the balance the answer carries, not a second 30 on it";
    EXPECT_EQ(answers_.size(), c.firstLost ? 1u : 2u);
    // The lost answer showed nothing: the one that came shows its reward's collect once.
    if (c.firstLost) {
      EXPECT_EQ(Queued(), std::vector<std::string>{"Reward_Collect"});
    }
    Ev::Manager_Event::Instance()->CancelAll();
    Settle(3);
  }
}

TEST_F(PaymentPopupTest, TheLinksOpenSupportTermsOrPolicyAndTheBonusExplainsItself) {
  using Corvel::UI::Component::eTextLinkType;
  Corvel::Plugins::OpenUrl::SetDelay(0);
  Corvel::UIKit::Manager_Sound::Instance().AddSound("UI_BUTTON_POSITIVE");
  auto* popup = OpenPayment(Offer(42));
  struct Case {
    eTextLinkType link;
    const char* opened;  // how the opened address starts, "" for none
  };
  const std::vector<Case> cases = {
      {eTextLinkType::OpenSupport, "mailto:"},
      {eTextLinkType::OpenTermsAndConditions, "Terms_and_Conditions.html"},
      {eTextLinkType::OpenPrivacyPolicy, "Privacy_Policy.html"},
      {eTextLinkType::OpenHelp, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opened);
    eng::Application::ClearOpenedURLs();
    // The play count keeps growing over the rows, so each row compares with the count before its
    // own tap.
    const int plays = Plays("UI_BUTTON_POSITIVE");
    popup->OnClicked_TextLink(c.link);
    Settle(3);
    // The help link opens no address but must still play the button sound.
    EXPECT_EQ(Plays("UI_BUTTON_POSITIVE") - plays, 1);
    const auto& opened = eng::Application::openedURLs();
    if (std::string(c.opened).empty()) {
      EXPECT_TRUE(opened.empty());
    } else {
      ASSERT_EQ(opened.size(), 1u);
      EXPECT_NE(opened[0].find(c.opened), std::string::npos) << opened[0];
    }
  }
  answerBoxes_ = false;
  popup->OnClickBonusCashInfo();
  Settle(2);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].titleKey, "shop_bonuscash_popup_title");
  EXPECT_EQ(boxes_[0].message, "<shop_bonuscash_popup_text>");
  EXPECT_TRUE(boxes_[0].closeButton);
  EXPECT_EQ(boxes_[0].layer, eUILayer::SYSTEM);
}

// The shipped popup's sentences, tapped on their links while it is open: the terms and the
// privacy policy open their pages, the support link the customer-service mail.
TEST_F(PaymentPopupTest, TheShippedPopupsLinksOpenTheTermsThePolicyAndTheSupportMail) {
  namespace T = Corvel::Shop::Templates;
  Corvel::Plugins::OpenUrl::SetDelay(0);
  auto* popup = OpenPayment(Offer(42));
  ASSERT_NE(popup, nullptr);
  Settle(3);
  testing_support::UiDriver ui(driver_);
  struct Case {
    const char* text;
    const char* link;
    const char* opened;  // how the opened address starts
  };
  // The first two rows use the same label, which holds two links; the link id decides which part
  // of the text is tapped.
  const std::vector<Case> cases = {
      {T::PaymentTermsLinksName, "OpenTermsAndConditions", "Terms_and_Conditions.html"},
      {T::PaymentTermsLinksName, "OpenPrivacyPolicy", "Privacy_Policy.html"},
      {T::PaymentSupportLinkName, "OpenSupport", "mailto:"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    // The wait below ends at the first opened address, so one left from the previous row would end
    // it too early.
    eng::Application::ClearOpenedURLs();
    eng::SceneObject* object = ui.Find(c.text);
    ASSERT_NE(object, nullptr) << ui.Dump();
    const eng::Label* label = object->GetComponent<eng::Label>();
    ASSERT_NE(label, nullptr);
    // The point comes from where the link is drawn, and is empty when the link is not showing.
    // Tapping there sends the press through the label itself instead of calling the popup's
    // handler directly.
    const std::optional<eng::Vector2> point = eng::TextUtility::LinkScreenPoint(
        *label, c.link, eng::RectUtility::EventCameraFor(*eng::LayoutRect::Of(object)));
    ASSERT_TRUE(point) << "the link shows";
    ui.TapAt(*point);
    ASSERT_TRUE(RunUntil([] { return !eng::Application::openedURLs().empty(); }));
    const auto& opened = eng::Application::openedURLs();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find(c.opened), std::string::npos) << opened[0];
  }
  EXPECT_TRUE(popup->IsOpened());
}

TEST_F(PaymentPopupTest, APopupDestroyedWhileItsWalletAnswersEndsQuietly) {
  Gateway::ScriptNonce(Gateway::Method::PayPal, "nonce-1");
  auto* popup = OpenPayment(Offer(42));
  eng::ObjPtr<eng::SceneObject> object(popup->GetSceneObject());
  popup->OnClickPaypal();
  // The blocker shows that the checkout is under way. Destroying the popup any earlier would not
  // test an answer that arrives for a popup already gone.
  ASSERT_TRUE(RunUntil([&] { return popup->TouchBlocker() != nullptr; }));
  // From here on the popup pointer must not be used, so the checks look only at the server calls
  // and the answers.
  eng::DestroyImmediate(object.Get());
  Settle(10);
  EXPECT_TRUE(script_->CallsOf("PaymentPurchase").empty())
      << "no purchase for a popup gone before the nonce";
  EXPECT_TRUE(answers_.empty());
}

// The shipped popup as a player uses it: the terms toggle turned on, then the PayPal button
// pressed. A paid checkout sends the purchase and the wallet takes the answer's reward, with the
// popup gone; a checkout the player cancels or the gateway refuses sends nothing, leaves the
// wallet as it was and keeps the popup, a refusal behind the failure box. Pressed again after
// the purchase went, the gone popup's button sends nothing more.
TEST_F(PaymentPopupTest, TheShippedPopupsTermsAndPayPalButtonBuyOnlyWhatTheGatewayPaid) {
  struct Case {
    const char* name;
    Gateway::Outcome outcome;
    int64_t gems;
    bool popupOpen;
    std::vector<std::string> boxes;
  };
  const std::vector<Case> cases = {
      {"paid", Gateway::Outcome::Nonce, 130, false, {}},
      {"cancelled", Gateway::Outcome::Cancel, 100, true, {}},
      {"refused", Gateway::Outcome::Failure, 100, true, {"<Unknown_Error>"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCurrency(100, rt::Decimal(5), 0);
    boxes_.clear();
    if (c.outcome == Gateway::Outcome::Nonce)
      Gateway::ScriptNonce(Gateway::Method::PayPal, "nonce-7");
    if (c.outcome == Gateway::Outcome::Cancel) Gateway::ScriptCancel(Gateway::Method::PayPal);
    if (c.outcome == Gateway::Outcome::Failure)
      Gateway::ScriptFailure(Gateway::Method::PayPal, "declined");
    auto* popup = UIManager::Instance()->Add<Popup_UI_Shop_Payment>("g-pay", eUILayer::BASE);
    ASSERT_NE(popup, nullptr);
    const S::dashboard_product product = ShopProduct(42, "10", "2");
    popup->SetData(product);
    Settle(3);
    script_->ClearCalls();
    eng::Button* paypal = popup->buttonPaypal.Get();
    ASSERT_NE(paypal, nullptr);
    ASSERT_EQ(paypal->GetSceneObject()->Name(), "Button_PayPal");
    EXPECT_FALSE(paypal->Interactable()) << "no method before the terms";
    popup->toggleTermsAndConditions->SetIsOn(true);
    EXPECT_TRUE(paypal->Interactable());
    // The popup may take its button with it after a paid checkout. This pointer can be asked
    // whether the button still exists, which the raw one cannot.
    const eng::ObjPtr<eng::Button> held(paypal);
    // Taken before the press and compared for growth, since earlier rows may have left checkouts
    // in the list.
    const size_t checkouts = Gateway::Calls().size();
    paypal->Press();
    ASSERT_TRUE(RunUntil([&] {
      return Gateway::Calls().size() > checkouts && popup->TouchBlocker() == nullptr &&
             (c.outcome != Gateway::Outcome::Nonce ||
              !script_->CallsOf("GetSpecialProductList").empty());
    }));
    Settle(10);
    EXPECT_EQ(script_->CallsOf("PaymentPurchase").size(),
              c.outcome == Gateway::Outcome::Nonce ? 1u : 0u);
    EXPECT_EQ(Gems(), c.gems);
    EXPECT_EQ(popup->IsOpened(), c.popupOpen);
    EXPECT_EQ(BoxMessages(), c.boxes);
    // In the cancelled and refused rows the button is still live, so this press may start another
    // checkout. The boxes are compared before it for that reason, and the purchase count must stay
    // at 0 there and at 1 in the paid row.
    if (eng::Button* again = held.Get()) again->Press();
    Settle(10);
    EXPECT_EQ(script_->CallsOf("PaymentPurchase").size(),
              c.outcome == Gateway::Outcome::Nonce ? 1u : 0u)
        << "one purchase a payment";
    Ev::Manager_Event::Instance()->CancelAll();
    if (popup->IsOpened()) popup->Remove();
    Settle(3);
  }
}

}  // namespace payment_popup_test
