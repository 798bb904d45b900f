// The popups of one special offer on the window stack, buying through the out-game driver on
// the loopback game server: the prizes, sale badge, limit line and price label they show, the
// timer of a gem-shortage offer, the cashback ribbon after the lobby events' refresh, the
// purchase result the opener awaits, the secret pack's confirmation and the VIP offer's badge.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/info/product_offer_containers.h"
#include "engine/core/log.h"
#include "engine/ui/ui_picture.h"
#include "events/popups/multi_event_themes.h"
#include "shop/offers/popups/offer_popup_templates.h"
#include "shop/offers/popups/popup_ui_offer_product.h"
#include "shop/offers/popups/tests/offer_popup_fixture.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"

namespace special_product_popup_test {

using namespace offer_popup_fixture;
using Corvel::UI::Popup::Component_UI_Special_Product_Prize;
using Corvel::UI::Popup::Popup_UI_Base_Event;
using Corvel::UI::Popup::Popup_UI_Special_Product;
using Corvel::UI::Popup::Popup_UI_Special_Product_Common;
using Corvel::UI::Popup::Popup_UI_Special_Product_Secret_Pack;
using Corvel::UI::Popup::Popup_UI_Special_VIP_Product;
using Corvel::UI::Popup::Prize_UI_Special_Product;

// The common popup's children; the buy button sits at (5, -92) without a ribbon.
template <class T>
std::function<eng::SceneObject*()> CommonPopup(const char* name) {
  // The tree is built when the template runs this function, not here. The name is captured as a
  // pointer and must outlive the function, which the string literals passed by the callers do.
  return [name] {
    eng::SceneObject* root = eng::SceneObject::Create(name);
    root->AddComponent<eng::LayoutRect>();
    auto* popup = root->AddComponent<T>();
    popup->SaleValueRoot = Part(root, "Sale");
    popup->SaleValueText = Text(popup->SaleValueRoot.Get(), "SaleText");
    // Five entries are enough for one of each prize: cash, bonus, gems, experience and tickets.
    popup->Prize = PrizeRow(root, 5);
    popup->AvailableText = Text(root, "Available");
    popup->BuyButton = ButtonPart(root, "Buy");
    // The template keyword is needed because the popup's type depends on T. Without it the
    // compiler would read the angle bracket as a comparison.
    popup->BuyButtonRect =
        popup->BuyButton->GetSceneObject()->template GetComponent<eng::LayoutRect>();
    popup->BuyButtonRect->SetAnchoredPosition(eng::Vector2(5, -92));
    popup->BuyButtonText = Text(popup->BuyButton->GetSceneObject(), "Label");
    // The two heights differ by 10 units, so a test can tell from the button's position whether
    // the ribbon is on. The first must equal the y set above, or the button would appear to move
    // without a ribbon.
    popup->BaseButtonPosY = -92.0f;
    popup->EnableCashbackButtonPosY = -82.0f;
    popup->RemainTimeRoot = Part(root, "Timer");
    popup->RemainTimeText = Text(popup->RemainTimeRoot.Get(), "TimerText");
    popup->UseTimeLimitAlarmAnimation = true;
    // The alarm needs a state of its own beside Idle, as the timer test recognises it by the
    // state's name.
    popup->TimeLimitAlarmAnim = StatesAnimator(popup->RemainTimeRoot.Get(), {{"Alarm", 0.1f}});
    popup->TermsLinkText = Text(root, "Terms");
    return root;
  };
}

// The older popup with prepared layouts of 1, 3, 3 and 5 slots.
std::function<eng::SceneObject*()> OlderPopup(const char* name, bool vip) {
  // Both parameters are captured by value because the builder runs after this function has
  // returned.
  return [name, vip] {
    eng::SceneObject* root = eng::SceneObject::Create(name);
    root->AddComponent<eng::LayoutRect>();
    // The VIP popup is handled through its base type, so both kinds share the wiring below. Only
    // the component that is added differs.
    Popup_UI_Special_Product* popup = vip ? root->AddComponent<Popup_UI_Special_VIP_Product>()
                                          : root->AddComponent<Popup_UI_Special_Product>();
    popup->BuyButton = ButtonPart(root, "Buy");
    popup->BuyButtonText = Text(popup->BuyButton->GetSceneObject(), "Label");
    int layoutIndex = 0;
    // Two layouts have three slots on purpose: an offer with three prizes must show both of them,
    // not just the first match.
    for (int slots : {1, 3, 3, 5}) {
      eng::SceneObject* layoutRoot = Part(root, "Layout" + std::to_string(layoutIndex++));
      Prize_UI_Special_Product layout;
      layout.Root = layoutRoot->GetComponent<eng::LayoutRect>();
      for (int s = 0; s < slots; ++s) {
        eng::SceneObject* slotRoot = Part(layoutRoot, "Slot" + std::to_string(s));
        // Each slot carries all five kinds of prize. The popup chooses which one to switch on, so
        // a test can check both the chosen kind and the hidden ones.
        auto* slot = slotRoot->AddComponent<Component_UI_Special_Product_Prize>();
        slot->CashRoot = Part(slotRoot, "Cash");
        slot->CashText = Text(slot->CashRoot.Get(), "Text");
        slot->BonusCashRoot = Part(slotRoot, "Bonus");
        slot->BonusCashText = Text(slot->BonusCashRoot.Get(), "Text");
        slot->GemRoot = Part(slotRoot, "Gem");
        slot->GemText = Text(slot->GemRoot.Get(), "Text");
        slot->ExpRoot = Part(slotRoot, "Exp");
        slot->ExpText = Text(slot->ExpRoot.Get(), "Text");
        slot->TicketRoot = Part(slotRoot, "Ticket");
        slot->TicketText = Text(slot->TicketRoot.Get(), "Text");
        layout.PrizeComponentList.push_back(slot);
      }
      // The layout is added only after its slots, because push_back stores a copy and slots added
      // to the local afterwards would be lost.
      popup->PrizeList.push_back(layout);
    }
    return root;
  };
}

// Registers hand-built popups, whose fields the tests read directly, and the shipped ones, which
// are checked through their picture and button names. The helpers open a popup on an offer and
// close it again, so several cases can run in one test.
class SpecialProductPopupTest : public OfferPopupTest {
 protected:
  void SetUp() override {
    OfferPopupTest::SetUp();
    Template("g-common", "UI_Special_Product_Popup_Offer",
             CommonPopup<Popup_UI_Special_Product_Common>("Common"));
    Template("g-secret", "UI_Special_Product_Popup_Secret",
             CommonPopup<Popup_UI_Special_Product_Secret_Pack>("Secret"));
    Template("g-older", "UI_Special_Product_Popup_Older", OlderPopup("Older", false));
    Template("g-vip", "UI_Special_Product_Popup_Vip", OlderPopup("Vip", true));
    // The popups as the client ships them.
    namespace Shipped = Corvel::UI::Popup::Templates;
    Template("g-shipped-offer", "Shipped_Offer", &Shipped::SpecialProductPopup);
    Template("g-shipped-classic", "Shipped_Classic",
             [] { return Shipped::ClassicProductPopup(false); });
    Template("g-shipped-vip", "Shipped_Vip", [] { return Shipped::ClassicProductPopup(true); });
    Template("g-shipped-secret", "Shipped_Secret", &Shipped::SecretPackPopup);
    // Comes after the registrations, since this starts the loaders that serve the templates.
    StartPopups();
  }

  // The offer is put into the client data before the popup opens, because the popup receives only
  // the product id and looks the offer up there. The result is null if nothing opened or if the
  // template holds another type, such as the older popup.
  static Popup_UI_Special_Product_Common* OpenCommon(const S::dashboard_product& offer,
                                                     const char* guid = "g-common") {
    Hold(OfferList({offer}));
    return dynamic_cast<Popup_UI_Special_Product_Common*>(
        Open<Popup_UI_Base_Event>(guid, offer.product_id));
  }
  // Lets the removal finish before returning, so the next case does not open its popup over one
  // that is still closing.
  void Close(Popup_UI_Base_Event* popup) {
    popup->Remove();
    Settle(3);
  }
  // An empty handle counts as hidden, so a part that was never wired fails an expectation of being
  // shown instead of crashing.
  static bool Shown(const eng::ObjPtr<eng::SceneObject>& object) {
    return object && object->ActiveSelf();
  }
  static bool Shown(const eng::ObjPtr<eng::Label>& label) {
    return label && label->GetSceneObject()->ActiveSelf();
  }
};

TEST_F(SpecialProductPopupTest, TheCommonPopupShowsThePrizesSaleLimitAndPriceOfTheOffer) {
  struct Case {
    const char* name;
    S::dashboard_product offer;
    std::vector<std::string> granted;
    const char* sale;   // nullptr: the badge is hidden
    const char* limit;  // nullptr: the line is hidden
    bool buyable;
    const char* label;
  };
  // The limit line shows what is left, not what was bought: 3 allowed minus 3 bought gives "0/3
  // left" and a disabled button, while 3 minus 2 gives "1/3 left" and an enabled one.
  S::dashboard_product soldOut = Offer(7, "10");
  soldOut.purchase_limit_count = 3;
  soldOut.purchase_count = 3;
  S::dashboard_product oneLeft = Offer(7, "10");
  oneLeft.purchase_limit_count = 3;
  oneLeft.purchase_count = 2;
  // Separates the free flag from the price: with a deposit of 5 the label must stay "Buy $5".
  S::dashboard_product paidFreeFlag = Offer(7, "5");
  paidFreeFlag.is_free = 1;
  // The sale badge is the bonus as a share of the deposit with its decimals dropped: 3.333 of 10
  // is 33.33 and reads "33%", and 1 of 200 is 0.5 and reads "0%". The second badge is still shown,
  // so visibility follows the bonus and not the printed number. A zero price without the free flag
  // reads "Buy $0", not "Free".
  const std::vector<Case> cases = {
      {"five prizes in their order, each after the first led by a plus",
       Offer(7, "10", "3.333", 50, 0, 10, 2),
       {"Cash", "+Bonus", "+Gems", "+XP", "+Tickets"},
       "33%",
       nullptr,
       true,
       "Buy $10"},
      {"points and percentage give one experience prize",
       Offer(7, "10", "0", 0, 300, 10),
       {"Cash", "+XP"},
       nullptr,
       nullptr,
       true,
       "Buy $10"},
      {"a percentage alone is titled as experience",
       Offer(7, "0", "0", 0, 0, 10),
       {"XP"},
       nullptr,
       nullptr,
       true,
       "Buy $0"},
      {"half a percent shows the badge with 0%",
       Offer(7, "200", "1"),
       {"Cash", "+Bonus"},
       "0%",
       nullptr,
       true,
       "Buy $200"},
      {"sold out", soldOut, {"Cash"}, nullptr, "0/3 left", false, "Buy $10"},
      {"one left", oneLeft, {"Cash"}, nullptr, "1/3 left", true, "Buy $10"},
      {"free", FreeOffer(7), {"Gems"}, nullptr, nullptr, true, "Free"},
      {"the free flag with a price is not free",
       paidFreeFlag,
       {"Cash"},
       nullptr,
       nullptr,
       true,
       "Buy $5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Popup_UI_Special_Product_Common* popup = OpenCommon(c.offer);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Granted(*popup->Prize), c.granted);
    EXPECT_EQ(Shown(popup->SaleValueRoot), c.sale != nullptr);
    // The text is compared only when the badge should be visible, as the wording of a hidden label
    // has no meaning here. The limit line is treated the same way.
    if (c.sale) {
      EXPECT_EQ(popup->SaleValueText->Text(), c.sale);
    }
    EXPECT_EQ(Shown(popup->AvailableText), c.limit != nullptr);
    if (c.limit) {
      EXPECT_EQ(popup->AvailableText->Text(), c.limit);
    }
    EXPECT_EQ(popup->BuyButton->Interactable(), c.buyable);
    EXPECT_EQ(popup->BuyButtonText->Text(), c.label);
    // Each case opens the same template with the same id, so the popup has to be gone before the
    // next offer is held.
    Close(popup);
  }
}

// The bonus gives 2.5 of 10, which is 25 percent, and the cashback adds 2.5, making 27.5. The
// expected "27%" shows that the sum is cut and not rounded, since rounding would give 28.
TEST_F(SpecialProductPopupTest, APersonalCashbackAddsItsRateToTheSaleBadge) {
  Cashback("2.5");
  Popup_UI_Special_Product_Common* popup = OpenCommon(Offer(7, "10", "2.5"));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->SaleValueText->Text(), "27%");
  Close(popup);
  // Removes the cashback, so neither source is left. With a zero deposit there is also no share to
  // compute, and the badge must stay hidden.
  Cashback(nullptr);
  popup = OpenCommon(Offer(7, "0"));
  EXPECT_FALSE(Shown(popup->SaleValueRoot)) << "no deposit and no cashback";
}

// Ten minutes are 600 seconds, and the two cases lie on either side: 700 seconds left stays in
// Idle, 590 seconds left plays Alarm.
TEST_F(SpecialProductPopupTest, AGemShortageOfferHidesTheTimerAndTheAlarmStartsBelowTenMinutes) {
  S::dashboard_product shortage = Offer(7, "10");
  // Only the product type changes. The offer still ends in three days, so the hidden timer is due
  // to the type and not to a missing end time.
  shortage.product_type = static_cast<int32_t>(S::PRODUCT_TYPE::GEM_SHORTAGE);
  Popup_UI_Special_Product_Common* popup = OpenCommon(shortage);
  EXPECT_FALSE(Shown(popup->RemainTimeRoot));
  EXPECT_FALSE(popup->IsExistRemainTime());
  EXPECT_TRUE(popup->IsGemShortageProductBanner());
  Close(popup);

  struct Case {
    int seconds;
    const char* state;
  };
  for (const Case& c : {Case{700, "Idle"}, Case{590, "Alarm"}}) {
    SCOPED_TRACE(c.seconds);
    S::dashboard_product offer = Offer(7, "10");
    offer.event_end_time = kNow.AddSeconds(c.seconds);
    popup = OpenCommon(offer);
    EXPECT_TRUE(Shown(popup->RemainTimeRoot));
    // The animator's state is read after a frame has run, not straight after opening.
    Frame();
    EXPECT_EQ(StateOf(popup->TimeLimitAlarmAnim.Get()), c.state);
    Close(popup);
  }
}

// The data holds offer 7 while the popup is asked for 99. Both popup families must close
// themselves without a server call.
TEST_F(SpecialProductPopupTest,
       AnOfferTheClientDataDoesNotHoldClosesThePopupAndItsWaitYieldsFalse) {
  Hold(OfferList({Offer(7, "10")}));
  for (const char* guid : {"g-common", "g-older"}) {
    SCOPED_TRACE(guid);
    // The popup may be destroyed while it closes itself, so it is kept as a handle that becomes
    // empty. A raw pointer would dangle after Settle.
    const eng::ObjPtr<Popup_UI_Base_Event> popup(Open<Popup_UI_Base_Event>(guid, 99));
    Settle(3);
    EXPECT_FALSE(IsOpen(popup));
    if (popup) {
      // Here the wait is requested only after the popup has closed. It must still complete with
      // false, or an opener that awaits late would hang.
      auto wait = popup->WaitForPurchasedResult();
      ASSERT_TRUE(Run(wait));
      EXPECT_FALSE(wait.GetResult());
    }
  }
  EXPECT_TRUE(script_->Calls().empty());
}

TEST_F(SpecialProductPopupTest, ASuccessfulPurchaseClosesThePopupAndTheOpenersWaitYieldsTrue) {
  // The purchase flow reads the offers again after buying, so the list is scripted along with the
  // purchase's answer.
  script_->Answer(kOffers, OfferList({FreeOffer(7)}));
  script_->Answer(kCard, Bought());
  const eng::ObjPtr<Popup_UI_Special_Product_Common> popup(OpenCommon(FreeOffer(7)));
  // Taken before the press, as an opener would do, so the wait is already pending when the
  // purchase ends.
  auto wait = popup->WaitForPurchasedResult();
  popup->BuyButton->Press();
  ASSERT_TRUE(Run(wait));
  EXPECT_TRUE(wait.GetResult());
  EXPECT_FALSE(IsOpen(popup));
  // The 7 near the end is the product id. The test of the shipped popups buys offer 8 and sees 8
  // in the same place.
  EXPECT_EQ(script_->CallsOf("CardPurchase"),
            std::vector<std::string>{"1,\"\",\"\",\"\",\"\",7,0,false"});
  // The purchase flow queues the collect effect (the offer asks it to) and re-reads the offers.
  EXPECT_EQ(Queued(), std::vector<std::string>{"Reward_Collect"});
  EXPECT_EQ(script_->CallsOf("GetSpecialProductList").size(), 1u);
}

// Covers a server that refuses and one that does not answer. In both cases the player keeps the
// popup, and the wait stays pending until the popup is closed, then yields false.
TEST_F(SpecialProductPopupTest, AFailedOrLostPurchaseLeavesThePopupOpenAndTheWaitFalseAtItsClose) {
  struct Case {
    const char* name;
    bool lost;
  };
  for (const Case& c : {Case{"refused", false}, Case{"no answer", true}}) {
    SCOPED_TRACE(c.name);
    // Clears the calls of the previous case, so the count of one at the end of the loop belongs to
    // this case alone.
    script_->ClearCalls();
    if (c.lost) {
      script_->None(kCard);
    } else {
      script_->Answer(kCard, Bought(S::ErrorCode::UNKNOWN));
    }
    const eng::ObjPtr<Popup_UI_Special_Product_Common> popup(OpenCommon(FreeOffer(7)));
    auto wait = popup->WaitForPurchasedResult();
    popup->BuyButton->Press();
    // Waits until the request has gone out, then lets more time pass so that the answer can arrive
    // and a repeated request would show up in the count.
    ASSERT_TRUE(RunUntil([&] { return !script_->CallsOf("CardPurchase").empty(); }));
    Settle(30);
    EXPECT_TRUE(IsOpen(popup));
    // A failure must not complete the wait, because the player may still buy from the open popup.
    EXPECT_FALSE(wait.IsCompleted());
    EXPECT_EQ(popup->PurchasedProduct, nullptr);
    // Closing is what ends the wait here. No purchase was recorded, so the result is false.
    popup->Remove();
    ASSERT_TRUE(Run(wait));
    EXPECT_FALSE(wait.GetResult());
    EXPECT_EQ(script_->CallsOf("CardPurchase").size(), 1u) << "a purchase is never sent twice";
  }
}

TEST_F(SpecialProductPopupTest,
       TheRibbonFollowsThePersonalCashbackAfterEachRefreshOfTheLobbyEvents) {
  // Counted before opening, so the later checks measure this popup's own registration: one more
  // while it is open, the same number again once it is closed.
  const std::size_t before = RefreshListeners();
  Popup_UI_Special_Product_Common* popup = OpenCommon(Offer(7, "10"));
  EXPECT_EQ(popup->DepositExtraInfo(), nullptr);
  EXPECT_EQ(RefreshListeners(), before + 1);
  Cashback("2.5");
  // The new cashback reaches the popup through this event, which is why it is raised after each
  // change of the data.
  EventsRefreshed();
  ASSERT_NE(popup->DepositExtraInfo(), nullptr);
  EXPECT_EQ(popup->DepositExtraInfo()->GetSceneObject()->Parent(),
            popup->BuyButtonRect->GetSceneObject());
  // The ribbon moves the button from -92 to -82. Only y changes, and x keeps its 5.
  EXPECT_EQ(popup->BuyButtonRect->AnchoredPosition(), eng::Vector2(5, -82));
  // A second refresh with unchanged data must reuse or replace the ribbon. A stacked one would
  // make three children instead of two.
  EventsRefreshed();
  EXPECT_EQ(popup->BuyButtonRect->GetSceneObject()->ChildCount(), 2) << "the label and one ribbon";
  Cashback(nullptr);
  EventsRefreshed();
  EXPECT_EQ(popup->DepositExtraInfo(), nullptr);
  EXPECT_EQ(popup->BuyButtonRect->AnchoredPosition(), eng::Vector2(5, -92));
  Close(popup);
  EXPECT_EQ(RefreshListeners(), before) << "a closed popup stops listening";
}

// Each shipped popup lays the offer out (its prizes, price and limit) and its buy button buys it
// and closes it; its close button closes it without a purchase (the secret pack's asks first).
TEST_F(SpecialProductPopupTest, TheShippedPopupsShowTheOfferAndTheirButtonsBuyOrCloseIt) {
  for (const char* guid :
       {"g-shipped-offer", "g-shipped-classic", "g-shipped-vip", "g-shipped-secret"}) {
    SCOPED_TRACE(guid);
    // A bonus of 2 on a deposit of 10 gives the "20%" looked for below, next to the cash, bonus
    // and gem amounts.
    Hold(OfferList({Offer(7, "10", "2", 50)}));
    const eng::ObjPtr<Popup_UI_Base_Event> popup(Open<Popup_UI_Base_Event>(guid, 7));
    ASSERT_TRUE(IsOpen(popup));
    eng::SceneObject* root = popup->GetSceneObject();
    // The shipped trees are built elsewhere, so they are checked through a text picture of their
    // contents, which is also printed when a piece is missing.
    const std::string picture = eng::UiPicture::Of(*root);
    for (const char* text : {"\"$10\"", "\"$2\"", "\"50\"", "\"20%\"",
                             "[Button_Offer_Buy] \"Buy $10\"", "[Button_Offer_Close]"}) {
      EXPECT_NE(picture.find(text), std::string::npos) << text << "\n" << picture;
    }
    const bool secret = std::string(guid) == "g-shipped-secret";
    // The secret pack's question must stay open for the test to answer it by hand. For the other
    // popups the automatic answers stay on.
    answerBoxes_ = !secret;
    root->Find("Button_Offer_Close")->GetComponent<eng::Button>()->Press();
    Settle(3);
    EXPECT_EQ(IsOpen(popup), secret) << "the secret pack asks first";
    if (secret) {
      const auto open = Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
      ASSERT_EQ(open.size(), 1u);
      open[0]->PressNo();
      ASSERT_TRUE(RunUntil([] { return Corvel::UIKit::Manager_UI_Popup::OpenBoxes().empty(); }));
      EXPECT_TRUE(IsOpen(popup)) << "No keeps the pack";
      // Removing the popup directly skips the question that the close button would ask again.
      popup->Remove();
      Settle(3);
    }
  }
  // The loop ends with the secret pack, which left the automatic answers off, so they are switched
  // on again before the purchase.
  answerBoxes_ = true;
  // A new id makes the purchase below distinguishable from the offer 7 that the loop displayed.
  script_->Answer(kOffers, OfferList({FreeOffer(8)}));
  script_->Answer(kCard, Bought());
  Hold(OfferList({FreeOffer(8)}));
  const eng::ObjPtr<Popup_UI_Base_Event> popup(Open<Popup_UI_Base_Event>("g-shipped-offer", 8));
  ASSERT_TRUE(IsOpen(popup));
  auto wait = popup->WaitForPurchasedResult();
  popup->GetSceneObject()->Find("Button_Offer_Buy")->GetComponent<eng::Button>()->Press();
  ASSERT_TRUE(Run(wait));
  EXPECT_TRUE(wait.GetResult());
  EXPECT_EQ(script_->CallsOf("CardPurchase"),
            std::vector<std::string>{"1,\"\",\"\",\"\",\"\",8,0,false"});
}

// Cash, gems and tickets make three prizes, so of the layouts with 1, 3, 3 and 5 slots only those
// at index 1 and 2 match. The one with five slots stays hidden although the prizes would fit.
TEST_F(SpecialProductPopupTest, TheOlderPopupShowsOnlyTheLayoutsWithAsManySlotsAsPrizes) {
  Hold(OfferList({Offer(7, "10", "0", 50, 0, 0, 2)}));
  auto* popup = dynamic_cast<Popup_UI_Special_Product*>(Open<Popup_UI_Base_Event>("g-older", 7));
  ASSERT_NE(popup, nullptr);
  std::vector<bool> visible;
  for (const Prize_UI_Special_Product& layout : popup->PrizeList)
    visible.push_back(layout.Root->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(visible, (std::vector<bool>{false, true, true, false}));
  // Both visible layouts must be filled alike. The slots follow the order cash, gems, tickets
  // without gaps for the missing bonus and experience, and slot 1 must not show cash as well.
  for (int shown : {1, 2}) {
    const auto& slots = popup->PrizeList[static_cast<std::size_t>(shown)].PrizeComponentList;
    EXPECT_TRUE(slots[0]->CashRoot->ActiveSelf());
    EXPECT_TRUE(slots[1]->GemRoot->ActiveSelf());
    EXPECT_FALSE(slots[1]->CashRoot->ActiveSelf());
    EXPECT_TRUE(slots[2]->TicketRoot->ActiveSelf());
  }
  EXPECT_EQ(popup->BuyButtonText->Text(), "Buy $10");
}

TEST_F(SpecialProductPopupTest, TheSecretPacksCloseAsksAndOnlyItsOkTurnsTheOfferDown) {
  // The boxes must stay open until the test presses a button, so automatic answers are off.
  answerBoxes_ = false;
  auto* popup =
      dynamic_cast<Popup_UI_Special_Product_Secret_Pack*>(OpenCommon(Offer(7, "10"), "g-secret"));
  ASSERT_NE(popup, nullptr);
  // OK destroys the popup, so from here on it is reached through a handle that can be checked
  // afterwards.
  const eng::ObjPtr<Popup_UI_Special_Product_Secret_Pack> held(popup);
  // No comes first because it leaves the popup open and the offer in place, so the same popup can
  // then be closed with OK.
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "No");
    // The recorded boxes add up over the rounds. Clearing them lets each round expect exactly one,
    // at index 0.
    boxes_.clear();
    held->OnClickClose();
    Settle(2);
    const auto open = Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
    ASSERT_EQ(open.size(), 1u);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].titleKey, "System_Data_Title");
    EXPECT_EQ(boxes_[0].layer, eUILayer::SYSTEM);
    if (ok) {
      open[0]->PressOk();
    } else {
      open[0]->PressNo();
    }
    ASSERT_TRUE(RunUntil([] { return Corvel::UIKit::Manager_UI_Popup::OpenBoxes().empty(); }));
    Settle(5);
    EXPECT_EQ(IsOpen(held), !ok);
    // Turning the offer down also removes it from the client data, while No must leave it there.
    EXPECT_EQ(
        Manager_Client_Info::Instance().Container_Special_Product_Info()->GetData(7) != nullptr,
        !ok);
    if (ok) {
      ASSERT_TRUE(RunUntil([&] { return !script_->CallsOf("ProductDenyPopUp").empty(); }));
      EXPECT_EQ(script_->CallsOf("ProductDenyPopUp"), std::vector<std::string>{"7"});
    } else {
      // Holds only because No is the first round: no earlier decline can be in the recorded calls.
      EXPECT_TRUE(script_->CallsOf("ProductDenyPopUp").empty());
    }
  }
}

// Nothing is pressed here: opening the popup is enough to send the call. Its argument is 50, not
// the offer's id 7.
TEST_F(SpecialProductPopupTest, TheVipOfferClearsItsBadgeWhenShown) {
  Hold(OfferList({Offer(7, "10")}));
  ASSERT_NE(dynamic_cast<Popup_UI_Special_VIP_Product*>(Open<Popup_UI_Base_Event>("g-vip", 7)),
            nullptr);
  ASSERT_TRUE(RunUntil([&] { return !script_->CallsOf("ClearReddot").empty(); }));
  EXPECT_EQ(script_->CallsOf("ClearReddot"), std::vector<std::string>{"50"});
}

// The popup is held by handle in every call-out: destroyed by an earlier listener of the same
// refresh, or while its purchase is out, it is left alone.
TEST_F(SpecialProductPopupTest, APopupDestroyedInsideACallOutIsLeftAlone) {
  {
    // Listed before the popup's own registration, so it runs first in the refresh.
    auto held = std::make_shared<eng::ObjPtr<Popup_UI_Special_Product_Common>>();
    // A reference, so that the handler is added to the shared event itself and can be taken off it
    // again.
    auto& refreshed =
        Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance().OnRefreshEventInfo();
    // The handler is registered before the popup exists, so it captures a shared slot that is
    // filled after opening. It is kept in a named variable because the same handler is needed
    // again to unregister it.
    const rt::Event<>::Handler destroyer([held] {
      if (*held) eng::DestroyImmediate((*held)->GetSceneObject());
    });
    refreshed += destroyer;
    *held = OpenCommon(Offer(7, "10"));
    // With a cashback present, the refresh would have a ribbon to add to the button, so the
    // popup's own listener has real work that must not touch the destroyed objects.
    Cashback("2.5");
    refreshed.Invoke();
    // The event belongs to a manager that outlives this block, so the handler is removed before
    // the later blocks run.
    refreshed -= destroyer;
    EXPECT_FALSE(*held);
  }
  {
    // The secret pack destroyed while its question is open: the answer declines nothing.
    answerBoxes_ = false;
    // Offer 9 gives this block its own product, apart from the 7 used above and the 8 used below.
    auto* pack =
        dynamic_cast<Popup_UI_Special_Product_Secret_Pack*>(OpenCommon(Offer(9, "10"), "g-secret"));
    ASSERT_NE(pack, nullptr);
    const eng::ObjPtr<Popup_UI_Special_Product_Secret_Pack> held(pack);
    pack->OnClickClose();
    Settle(2);
    const auto open = Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
    ASSERT_EQ(open.size(), 1u);
    // The box outlives its popup here. Pressing OK afterwards runs the continuation of the
    // question with the popup already gone.
    eng::DestroyImmediate(pack->GetSceneObject());
    open[0]->PressOk();
    Settle(5);
    EXPECT_FALSE(held);
    EXPECT_TRUE(script_->CallsOf("ProductDenyPopUp").empty());
    answerBoxes_ = true;
  }
  {
    // The purchase goes on without its popup, so both its answer and the list it reads afterwards
    // have to be scripted.
    script_->Answer(kOffers, OfferList({FreeOffer(8)}));
    script_->Answer(kCard, Bought());
    Popup_UI_Special_Product_Common* popup = OpenCommon(FreeOffer(8));
    const eng::ObjPtr<Popup_UI_Special_Product_Common> held(popup);
    popup->BuyButton->Press();
    // Destroyed right after the press, before the test lets any further time pass, so the rest of
    // the purchase runs without the popup.
    eng::DestroyImmediate(popup->GetSceneObject());
    // Reading the offers again is a late step of the purchase flow. Waiting for it shows that the
    // flow ran on past the point where it would have used the popup.
    ASSERT_TRUE(RunUntil([&] { return !script_->CallsOf("GetSpecialProductList").empty(); }));
    Settle(5);
    EXPECT_FALSE(held);
  }
}

}  // namespace special_product_popup_test
