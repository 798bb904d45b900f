// The bundle offers' popups on the window stack, buying free steps and choices through the
// out-game driver on the loopback game server: the steps' states from the server's statuses,
// the locked tap, the order of what follows a step's purchase (collect effect, cash-back popups,
// blocker, unlock, new layout) and its timing, the level-up check on leaving, the pick-one
// choices and their purchase, and popups closed or destroyed while their sequence runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "events/queue/lobby_start_events.h"
#include "shop/offers/popups/popup_ui_offer_bundle.h"
#include "shop/offers/popups/tests/offer_popup_fixture.h"
#include "testing/popup_recorder.h"
#include "ui/kit/manager_indicator.h"

namespace bundle_offer_popup_test {

using namespace offer_popup_fixture;
using Corvel::UI::Popup::Popup_UI_Base_Event;
using Corvel::UI::Popup::Popup_UI_Special_Pickone_Product;
using Corvel::UI::Popup::Popup_UI_Special_Sequential_Product;
using Corvel::UI::Popup::Product_UI_Popup_Pickone;
using Corvel::UI::Popup::Product_UI_Sequential;
using Status = S::PURCHASE_STATUS;

// The bundles' ids, kept apart from the children's ids (11 and up, 21 and up). In the recorded
// CardPurchase calls the bundle follows the product: "12,5,false" is child 12 of bundle 5.
constexpr int32_t kSequential = 5;
constexpr int32_t kPickOne = 8;
// Written when a reward display is asked for and the test has no fly-in window.
constexpr const char* kFlyIn = "[Collect_UI_Currency] the collect popup cannot be opened";

// A sequential popup of three steps; unlockLength < 0 gives the steps no animator.
std::function<eng::SceneObject*()> SequentialPopup(float unlockLength) {
  // The length is captured by value, so the factory can still be run after SequentialPopup has
  // returned.
  return [unlockLength] {
    eng::SceneObject* root = eng::SceneObject::Create("Sequential");
    root->AddComponent<eng::LayoutRect>();
    auto* popup = root->AddComponent<Popup_UI_Special_Sequential_Product>();
    popup->AvailableText = Text(root, "Available");
    for (int i = 0; i < 3; ++i) {
      eng::SceneObject* stepRoot = Part(root, "Step" + std::to_string(i));
      auto* step = stepRoot->AddComponent<Product_UI_Sequential>();
      step->Prize = PrizeRow(stepRoot, 3);
      step->BuyButton = ButtonPart(stepRoot, "Buy");
      step->BuyButtonText = Text(step->BuyButton->GetSceneObject(), "Label");
      step->LockedButton = ButtonPart(stepRoot, "Locked");
      step->SaleValueRoot = Part(stepRoot, "Sale");
      step->SaleValueText = Text(step->SaleValueRoot.Get(), "SaleText");
      // These names must match the states given to the animator below, since the tests read a
      // step's situation from the state its animator is in.
      step->CanNotPurchasableAnimation = "CanNot";
      step->PurchasableAnimation = "Purchasable";
      step->PurchasedAnimation = "Purchased";
      step->LockedAnimation = "Locked";
      step->UnlockAnimation = "Unlock";
      step->LockedSoundCode = "S_LOCKED";
      step->UnlockedSoundCode = "S_UNLOCK";
      step->BuyButtonStringKey = "offer_step_button";
      // Only the unlock clip varies between the templates, as its length decides how long the
      // sequence waits. A negative length leaves ProductAnimator empty.
      if (unlockLength >= 0.0f) {
        step->ProductAnimator = StatesAnimator(stepRoot, {{"CanNot", 0.1f},
                                                          {"Purchasable", 0.1f},
                                                          {"Purchased", 0.1f},
                                                          {"Locked", 0.1f},
                                                          {"Unlock", unlockLength}});
      }
      popup->ProductList.push_back(step);
    }
    return root;
  };
}

// A pick-one popup of two choices.
eng::SceneObject* PickOnePopup() {
  eng::SceneObject* root = eng::SceneObject::Create("PickOne");
  root->AddComponent<eng::LayoutRect>();
  auto* popup = root->AddComponent<Popup_UI_Special_Pickone_Product>();
  popup->AvailableText = Text(root, "Available");
  for (int i = 0; i < 2; ++i) {
    eng::SceneObject* choiceRoot = Part(root, "Choice" + std::to_string(i));
    // Unlike a step, a choice is a plain struct and not a component: it is filled here and copied
    // into the popup's list, and the copy refers to the same scene parts.
    Product_UI_Popup_Pickone choice;
    choice.SaleTagRoot = Part(choiceRoot, "Sale");
    choice.SaleValueText = Text(choice.SaleTagRoot.Get(), "SaleText");
    choice.Prize = PrizeRow(choiceRoot, 3);
    choice.BuyButton = ButtonPart(choiceRoot, "Buy");
    choice.BuyButtonText = Text(choice.BuyButton->GetSceneObject(), "Label");
    popup->PrizeList.push_back(choice);
  }
  return root;
}

// What the steps' purchase was followed by, each at the frame it was first seen.
struct Trace {
  // Two parallel lists: entry i of frames belongs to entry i of steps, so both must grow together.
  std::vector<std::string> steps;
  std::vector<int> frames;
  // Gives -1 for a step that was never seen. With steps {"collect", "blocker"} and frames {3, 5},
  // "blocker" gives 5 and "layout" gives -1. Callers check for -1 or compare two frames.
  int At(const std::string& step) const {
    const auto it = std::find(steps.begin(), steps.end(), step);
    return it == steps.end() ? -1 : frames[static_cast<std::size_t>(it - steps.begin())];
  }
};

// Adds the bundle popups to the offer fixture. A test holds a server list, opens a popup on it,
// scripts the next answers and presses a button; the helpers then run frames and read the result
// from animator states, buttons, the indicator and the log.
class BundleOfferPopupTest : public OfferPopupTest {
 protected:
  void SetUp() override {
    OfferPopupTest::SetUp();
    // Three unlock lengths for the same popup: 1.2 s is waited as 2 s, 0.4 s as 1 s, and the one
    // without an animator is not waited for.
    Template("g-seq", "UI_Special_Product_Popup_Sequential", SequentialPopup(1.2f));
    Template("g-seq-short", "UI_Special_Product_Popup_Sequential_Short", SequentialPopup(0.4f));
    Template("g-seq-plain", "UI_Special_Product_Popup_Sequential_Plain", SequentialPopup(-1.0f));
    Template("g-pick", "UI_Special_Product_Popup_PickOne", PickOnePopup);
    // The same codes as the steps' LockedSoundCode and UnlockedSoundCode, so that the tests can
    // ask whether they were played.
    for (const char* code : {"S_LOCKED", "S_UNLOCK"})
      Corvel::UIKit::Manager_Sound::Instance().AddSound(code);
  }

  // Builds the server's answer from the statuses alone. The children get the ids 11, 12, 13 in the
  // order given, so step i of the popup shows product 11 + i.
  static S::special_product_list Sequential(std::vector<Status> statuses) {
    std::vector<S::bundle_element> elements;
    std::vector<S::dashboard_product> children;
    for (std::size_t i = 0; i < statuses.size(); ++i) {
      const int32_t id = 11 + static_cast<int32_t>(i);
      elements.push_back(Element(id, statuses[i]));
      S::dashboard_product child = FreeOffer(id, 30);
      // The bonus gives each child a second prize next to its gems, so the prize row has an order
      // to check.
      child.bonus_cash = rt::Decimal(5);
      children.push_back(child);
    }
    return OfferList({}, {Bundle(kSequential, S::PRODUCT_BUNDLE_TYPE::SEQUENTIAL, elements)},
                     children);
  }
  Popup_UI_Special_Sequential_Product* OpenSequential(std::vector<Status> statuses,
                                                      const char* guid = "g-seq") {
    // The list has to be held before the popup opens, because the popup looks its bundle up in it
    // while opening.
    Hold(Sequential(std::move(statuses)));
    // The result is null when the window is not a sequential popup.
    return dynamic_cast<Popup_UI_Special_Sequential_Product*>(
        Open<Popup_UI_Base_Event>(guid, kSequential));
  }
  // The index is not checked: it has to be below the number of steps in the template, and the step
  // must not have been destroyed.
  static Product_UI_Sequential& Step(Popup_UI_Special_Sequential_Product* popup, int i) {
    return *popup->ProductList[static_cast<std::size_t>(i)];
  }
  // One state name per step, in the popup's order. It reads through every step, so it cannot be
  // used once one of them has been destroyed.
  static std::vector<std::string> States(Popup_UI_Special_Sequential_Product* popup) {
    std::vector<std::string> states;
    for (const auto& step : popup->ProductList)
      states.push_back(StateOf(step->ProductAnimator.Get()));
    return states;
  }
  // In the popup's order, like States, so the two lists can be read side by side.
  static std::vector<bool> Buyable(Popup_UI_Special_Sequential_Product* popup) {
    std::vector<bool> buyable;
    for (const auto& step : popup->ProductList) buyable.push_back(step->BuyButton->Interactable());
    return buyable;
  }
  // The open cash-back collect popup (it carries the payback's id), or none.
  static UIBase* CashBackPopup() {
    for (UIBase* window : UIManager::Instance()->GetOpenedPopup()) {
      if (window->GetParam<int32_t>("PaybackId") == 1) return window;
    }
    return nullptr;
  }
  static bool CleanBlockerShown() {
    // The look is compared as well, so an indicator shown with other options does not count as the
    // purchase's blocker.
    return Corvel::UIKit::Manager_Indicator::IsShown() &&
           Corvel::UIKit::Manager_Indicator::Look() == Corvel::UIKit::IndicatorOption::Clean();
  }

  // Opens the steps bought, buyable and locked, buys the second (the server answering the
  // third as buyable) and runs until the third plays its unlock; none when it never does.
  Popup_UI_Special_Sequential_Product* BuyTheSecondStepUntilTheThirdUnlocks() {
    Popup_UI_Special_Sequential_Product* popup =
        OpenSequential({Status::PURCHASED, Status::PURCHASABLE, Status::CANNOT_PURCHASABLE});
    // Both answers are scripted before the press, as the press sets off the purchase and then the
    // new list without another chance to step in.
    script_->Answer(kCard, Bought());
    script_->Answer(kOffers,
                    Sequential({Status::PURCHASED, Status::PURCHASED, Status::PURCHASABLE}));
    Step(popup, 1).BuyButton->Press();
    const bool unlocking =
        RunUntil([&] { return StateOf(Step(popup, 2).ProductAnimator.Get()) == "Unlock"; });
    // Running out of frames gives null, so callers assert on the result before they go on with the
    // popup.
    return unlocking ? popup : nullptr;
  }

  // Presses the step's buy button with the server answering the purchase and then the list
  // with the new statuses, and follows what happens until the steps are laid out anew
  // (the step `newTarget` becoming buyable, or every step bought when it is -1) or the
  // popup is gone.
  Trace BuyStep(Popup_UI_Special_Sequential_Product* popup, int step, std::vector<Status> after,
                int newTarget) {
    // Scripted first for the same reason as above: the purchase and the list request follow from
    // the single press.
    script_->Answer(kCard, Bought());
    script_->Answer(kOffers, Sequential(std::move(after)));
    // Starts before the press, so that no message of the sequence is missed.
    eng::LogCapture logs;
    // The popup may close itself during the sequence, so each frame goes through this handle and
    // not through the raw pointer.
    const eng::ObjPtr<Popup_UI_Special_Sequential_Product> held(popup);
    Trace trace;
    auto note = [&trace](const std::string& name, int frame) {
      // The conditions are tested again each frame and a log entry stays in the capture, so only
      // the first sighting is kept. Steps first seen in the same frame get the same number.
      if (std::find(trace.steps.begin(), trace.steps.end(), name) == trace.steps.end()) {
        trace.steps.push_back(name);
        trace.frames.push_back(frame);
      }
    };
    Step(popup, step).BuyButton->Press();
    int frame = 0;
    RunUntil([&] {
      ++frame;
      // Log, cash-back popup and blocker are looked at before the popup's handle is tested,
      // because they can still change after the popup has gone.
      for (const auto& entry : logs.Entries()) {
        if (entry.message.find(kFlyIn) != std::string::npos) note("collect", frame);
      }
      if (CashBackPopup() != nullptr) note("cash-back", frame);
      if (CleanBlockerShown()) note("blocker", frame);
      // The run ends here when the popup is gone; the trace then has no "layout" unless it was
      // noted earlier.
      if (!held) return true;
      for (int i = 0; i < 3; ++i) {
        if (StateOf(Step(held.Get(), i).ProductAnimator.Get()) == "Unlock")
          note("unlock " + std::to_string(i), frame);
      }
      // With a target, its button turning interactable shows the new layout. After the last step
      // no button does, so three "Purchased" states are looked for instead.
      const bool laidOut = newTarget >= 0
                               ? Step(held.Get(), newTarget).BuyButton->Interactable()
                               : States(held.Get()) == std::vector<std::string>(3, "Purchased");
      // The list must have been requested too, otherwise a condition that already held before the
      // purchase would pass for the new layout.
      if (laidOut && !script_->CallsOf("GetSpecialProductList").empty()) note("layout", frame);
      // Waits for the blocker to go as well, so the caller gets the popup back with its sequence
      // over.
      return laidOut && !CleanBlockerShown() && trace.At("layout") >= 0;
    });
    return trace;
  }
};

TEST_F(BundleOfferPopupTest, TheStepsShowTheServersStatusesAndALockedTapPlaysItsSoundAndState) {
  StartPopups();
  // The source of the 1% expected below: the step is free, so its bonus of 5 adds no share and the
  // cashback rate of 1 stands alone.
  Cashback("1");
  Popup_UI_Special_Sequential_Product* popup =
      OpenSequential({Status::PURCHASED, Status::PURCHASABLE, Status::CANNOT_PURCHASABLE});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(States(popup), (std::vector<std::string>{"Purchased", "Purchasable", "CanNot"}));
  // Only the target can be pressed. It is the second step, index 1, hence product 12 below.
  EXPECT_EQ(Buyable(popup), (std::vector<bool>{false, true, false}));
  // Bought steps show no badge; the others their bonus share and cashback (free: only the rate).
  EXPECT_FALSE(Step(popup, 0).SaleValueRoot->ActiveSelf());
  EXPECT_TRUE(Step(popup, 1).SaleValueRoot->ActiveSelf());
  EXPECT_EQ(Step(popup, 1).SaleValueText->Text(), "1%");
  EXPECT_TRUE(Step(popup, 2).SaleValueRoot->ActiveSelf());
  EXPECT_EQ(Step(popup, 1).BuyButtonText->Text(), "Free");
  EXPECT_EQ(popup->TargetProductInfo()->product_id, 12);
  EXPECT_EQ(Granted(*Step(popup, 1).Prize), (std::vector<std::string>{"Bonus", "+Gems"}));
  // The ribbon over each step's button is not expanded.
  ASSERT_NE(Step(popup, 1).DepositExtraInfo(), nullptr);

  // Checked before the press, so that the sound found afterwards must come from the tap.
  EXPECT_FALSE(Played("S_LOCKED"));
  Step(popup, 2).LockedButton->Press();
  EXPECT_TRUE(Played("S_LOCKED"));
  EXPECT_EQ(StateOf(Step(popup, 2).ProductAnimator.Get()), "Locked");
  Step(popup, 0).LockedButton->Press();
  EXPECT_EQ(StateOf(Step(popup, 0).ProductAnimator.Get()), "Purchased")
      << "a bought step has no locked tap";
}

TEST_F(BundleOfferPopupTest,
       AfterAStepIsBoughtTheCollectCashBackBlockerUnlockAndNewLayoutFollowInOrder) {
  // The cash-back popup is made available here, and the purchase answered with a cashback opens
  // it; without both, the sequence would not stop at this point.
  StartPopups("g-cash-back");
  Popup_UI_Special_Sequential_Product* popup =
      OpenSequential({Status::PURCHASED, Status::PURCHASABLE, Status::CANNOT_PURCHASABLE});
  const eng::ObjPtr<Popup_UI_Special_Sequential_Product> held(popup);
  script_->Answer(kCard, BoughtWithCashback());
  script_->Answer(kOffers, Sequential({Status::PURCHASED, Status::PURCHASED, Status::PURCHASABLE}));
  eng::LogCapture logs;
  Step(popup, 1).BuyButton->Press();
  // The collect effect has been asked for when the cash-back popup opens; nothing else yet.
  ASSERT_TRUE(RunUntil([&] { return CashBackPopup() != nullptr; }));
  EXPECT_TRUE(std::any_of(
      logs.Entries().begin(), logs.Entries().end(),
      [](const eng::LogEntry& entry) { return entry.message.find(kFlyIn) != std::string::npos; }));
  EXPECT_FALSE(CleanBlockerShown());
  // The steps still show the statuses from before the purchase, as the new layout comes last.
  EXPECT_EQ(States(popup), (std::vector<std::string>{"Purchased", "Purchasable", "CanNot"}));
  // Letting some frames pass shows that the sequence is held by the open popup and not merely slow
  // to reach the blocker.
  Settle(5);
  EXPECT_FALSE(CleanBlockerShown()) << "the blocker waits for the cash-back popups";
  // Removing the popup is what lets the sequence go on.
  CashBackPopup()->Remove();
  // Then, behind the blocker, the third step's unlock and, 2000 ms of game time later (a 1.2 s
  // clip; 20 frames of 0.1 s) and one frame more, the new layout.
  int frame = 0, unlockAt = -1, layoutAt = -1;
  bool blockedDuringUnlock = false;
  ASSERT_TRUE(RunUntil([&] {
    ++frame;
    // Ends the run if the popup disappears; the assertion on IsOpen then fails, before the popup
    // is used again.
    if (!held) return true;
    if (unlockAt < 0 && StateOf(Step(popup, 2).ProductAnimator.Get()) == "Unlock") {
      // Both frames are taken at the first sighting, and the blocker is sampled in the very frame
      // the unlock is first seen.
      unlockAt = frame;
      blockedDuringUnlock = CleanBlockerShown();
    }
    if (layoutAt < 0 && Step(popup, 2).BuyButton->Interactable()) layoutAt = frame;
    return layoutAt >= 0 && !CleanBlockerShown();
  }));
  ASSERT_TRUE(IsOpen(held)) << "the popup stays open";
  ASSERT_GE(unlockAt, 0);
  EXPECT_TRUE(blockedDuringUnlock);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "Disabler_Add_Touch : OnPurchase, Clean"));
  EXPECT_TRUE(Played("S_UNLOCK"));
  // 2000 ms in frames of 0.1 s are 20 frames; the upper limit leaves a few more for the steps
  // around the wait.
  EXPECT_GE(layoutAt - unlockAt, 20);
  EXPECT_LE(layoutAt - unlockAt, 25);
  EXPECT_EQ(Buyable(popup), (std::vector<bool>{false, false, true}));
  // The target has moved from the second step to the third, index 2, so its product is 13, while
  // PurchasedProduct keeps the 12 that was bought.
  EXPECT_EQ(popup->TargetProductInfo()->product_id, 13);
  ASSERT_NE(popup->PurchasedProduct, nullptr);
  EXPECT_EQ(popup->PurchasedProduct->ProductID(), 12);
  EXPECT_EQ(script_->CallsOf("CardPurchase"),
            std::vector<std::string>{"1,\"\",\"\",\"\",\"\",12,5,false"});
  // The popup plays the collect effect itself: nothing is queued for it.
  EXPECT_TRUE(Queued().empty());
}

TEST_F(BundleOfferPopupTest,
       BuyingTheLastStepUnlocksNothingAndLeavesThePopupOpenUntilItsCloseQueuesTheLevelUp) {
  StartPopups();
  Popup_UI_Special_Sequential_Product* popup =
      OpenSequential({Status::PURCHASED, Status::PURCHASED, Status::PURCHASABLE});
  const eng::ObjPtr<Popup_UI_Special_Sequential_Product> held(popup);
  // No step becomes buyable after the last one, so -1 asks the helper to wait until every step is
  // bought.
  const Trace trace =
      BuyStep(popup, 2, {Status::PURCHASED, Status::PURCHASED, Status::PURCHASED}, -1);
  EXPECT_EQ(trace.At("unlock 2"), -1);
  EXPECT_FALSE(Played("S_UNLOCK"));
  ASSERT_TRUE(IsOpen(held));
  // The purchase is on record, yet nothing is queued as long as the popup is open.
  EXPECT_TRUE(popup->IsPurchased());
  EXPECT_TRUE(Queued().empty());
  // Raised before the popup closes and still listed second below: the level-up check goes ahead of
  // an event that was already waiting.
  Ev::Manager_Event::Instance()->RaiseEvent(std::make_shared<Ev::Reward_Attendance>());
  popup->Remove();
  Settle(3);
  EXPECT_EQ(Queued(), (std::vector<std::string>{"Event_Level_Up", "Reward_Attendance"}));
}

TEST_F(BundleOfferPopupTest,
       ClosingWithoutAPurchaseOrAfterAFailedOneRaisesNothingAndChangesNothing) {
  StartPopups();
  // The server refuses the purchase, so the sequence after it must not start.
  script_->Answer(kCard, Bought(S::ErrorCode::UNKNOWN));
  Popup_UI_Special_Sequential_Product* popup =
      OpenSequential({Status::PURCHASED, Status::PURCHASABLE, Status::CANNOT_PURCHASABLE});
  const eng::ObjPtr<Popup_UI_Special_Sequential_Product> held(popup);
  // Taken before the purchase, so the same wait spans the failure and the close; it must still be
  // pending after the first and yield false after the second.
  auto wait = popup->WaitForPurchasedResult();
  Step(popup, 1).BuyButton->Press();
  ASSERT_TRUE(RunUntil([&] { return !script_->CallsOf("CardPurchase").empty(); }));
  // Time for a wrongly started sequence to show itself; the states compared below must be the ones
  // from the opening.
  Settle(30);
  ASSERT_TRUE(IsOpen(held));
  EXPECT_EQ(States(popup), (std::vector<std::string>{"Purchased", "Purchasable", "CanNot"}));
  EXPECT_FALSE(popup->IsPurchased());
  popup->Remove();
  ASSERT_TRUE(Run(wait));
  EXPECT_FALSE(wait.GetResult());
  EXPECT_TRUE(Queued().empty());
}

TEST_F(BundleOfferPopupTest, OfTwoBuyableStepsTheLastIsTheTargetAndTheUnlockPlaysOnTheFirst) {
  StartPopups();
  Popup_UI_Special_Sequential_Product* popup =
      OpenSequential({Status::PURCHASABLE, Status::PURCHASABLE, Status::CANNOT_PURCHASABLE});
  // The first step is as purchasable as the second by its status and state, yet its button is off:
  // only one step is the target.
  EXPECT_EQ(Buyable(popup), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(States(popup), (std::vector<std::string>{"Purchasable", "Purchasable", "CanNot"}));
  EXPECT_EQ(popup->TargetProductInfo()->product_id, 12);
  // With the second step bought, the first is the one still purchasable, so index 0 is awaited as
  // the new target. Its status has not changed, but it gets the unlock all the same, as the step
  // that now becomes buyable.
  const Trace trace =
      BuyStep(popup, 1, {Status::PURCHASABLE, Status::PURCHASED, Status::CANNOT_PURCHASABLE}, 0);
  EXPECT_EQ(script_->CallsOf("CardPurchase"),
            std::vector<std::string>{"1,\"\",\"\",\"\",\"\",12,5,false"});
  EXPECT_GE(trace.At("unlock 0"), 0);
  EXPECT_EQ(trace.At("unlock 1"), -1);
  EXPECT_EQ(Buyable(popup), (std::vector<bool>{true, false, false}));
}

TEST_F(BundleOfferPopupTest,
       TheUnlockWaitsItsClipRoundedUpToWholeSecondsAndAStepWithoutAnimatorNotAtAll) {
  StartPopups();
  struct Case {
    const char* guid;
    int minFrames, maxFrames;
  };
  // In frames of 0.1 s, give or take the frames the loopback answers take (more on a loaded
  // machine): 1000 ms against none.
  for (const Case& c : {Case{"g-seq-short", 9, 18}, Case{"g-seq-plain", 0, 8}}) {
    SCOPED_TRACE(c.guid);
    // Drops the calls of the previous round; otherwise its list request would let BuyStep take a
    // layout for the new one too early.
    script_->ClearCalls();
    Popup_UI_Special_Sequential_Product* popup = OpenSequential(
        {Status::PURCHASED, Status::PURCHASABLE, Status::CANNOT_PURCHASABLE}, c.guid);
    const Trace trace =
        BuyStep(popup, 1, {Status::PURCHASED, Status::PURCHASED, Status::PURCHASABLE}, 2);
    ASSERT_GE(trace.At("layout"), 0);
    // The unlock's wait lies between these two, so their distance measures it without the purchase
    // and the effects before it.
    const int waited = trace.At("layout") - trace.At("blocker");
    EXPECT_GE(waited, c.minFrames);
    EXPECT_LE(waited, c.maxFrames);
    popup->Remove();
    Settle(3);
    // Closing after a purchase queues an event, which must not be carried into the next round.
    Ev::Manager_Event::Instance()->CancelAll();
  }
}

TEST_F(BundleOfferPopupTest, APopupGoneWhenTheSequenceEndsIsLeftAlone) {
  StartPopups();
  // Withdrawn after its last step: the popup closes itself and its wait yields true.
  {
    Popup_UI_Special_Sequential_Product* popup =
        OpenSequential({Status::PURCHASED, Status::PURCHASED, Status::PURCHASABLE});
    const eng::ObjPtr<Popup_UI_Special_Sequential_Product> held(popup);
    auto wait = popup->WaitForPurchasedResult();
    script_->Answer(kCard, Bought());
    // The new list no longer contains the bundle, so there is nothing left to lay the popup out
    // with.
    script_->Answer(kOffers, OfferList({}));
    Step(popup, 2).BuyButton->Press();
    ASSERT_TRUE(Run(wait));
    EXPECT_TRUE(wait.GetResult());
    EXPECT_FALSE(IsOpen(held));
    Settle(3);
    EXPECT_FALSE(CleanBlockerShown());
    EXPECT_EQ(Queued(), std::vector<std::string>{"Event_Level_Up"});
    // Empties the queue for the next block, which makes a purchase of its own.
    Ev::Manager_Event::Instance()->CancelAll();
  }
  // The unlocking step destroyed while its unlock waits: the others are laid out anew.
  {
    Popup_UI_Special_Sequential_Product* popup = BuyTheSecondStepUntilTheThirdUnlocks();
    ASSERT_NE(popup, nullptr);
    const eng::ObjPtr<Popup_UI_Special_Sequential_Product> held(popup);
    // The popup's list still has three entries, the last now pointing at a destroyed step, when
    // the sequence wakes from its wait.
    eng::DestroyImmediate(Step(popup, 2).GetSceneObject());
    // The blocker going away marks the end of the sequence, with or without the step it was
    // waiting for.
    ASSERT_TRUE(RunUntil([&] { return !CleanBlockerShown(); }));
    Settle(3);
    ASSERT_TRUE(IsOpen(held));
    EXPECT_EQ(StateOf(Step(popup, 1).ProductAnimator.Get()), "Purchased") << "laid out anew";
    // Not given back to the pool with a step missing.
    eng::DestroyImmediate(popup->GetSceneObject());
    Settle(3);
    Ev::Manager_Event::Instance()->CancelAll();
  }
  // Destroyed while the unlock waits: the sequence ends and the blocker goes.
  {
    Popup_UI_Special_Sequential_Product* popup = BuyTheSecondStepUntilTheThirdUnlocks();
    ASSERT_NE(popup, nullptr);
    const eng::ObjPtr<Popup_UI_Special_Sequential_Product> held(popup);
    eng::DestroyImmediate(popup->GetSceneObject());
    // 30 frames outlast the 20 of the unlock's wait, so a sequence that wrongly went on would have
    // woken on the destroyed popup by now.
    Settle(30);
    EXPECT_FALSE(held);
    EXPECT_FALSE(CleanBlockerShown());
  }
}

TEST_F(BundleOfferPopupTest,
       ClosingWhileTheCashBackPopupsShowLetsThemFinishAndLaysNothingOutAgain) {
  StartPopups("g-cash-back");
  // Counted before the popup opens, so that coming back to this number means that each step has
  // stopped listening.
  const std::size_t before = RefreshListeners();
  Popup_UI_Special_Sequential_Product* popup =
      OpenSequential({Status::PURCHASED, Status::PURCHASABLE, Status::CANNOT_PURCHASABLE});
  const eng::ObjPtr<Popup_UI_Special_Sequential_Product> held(popup);
  script_->Answer(kCard, BoughtWithCashback());
  script_->Answer(kOffers, Sequential({Status::PURCHASED, Status::PURCHASED, Status::PURCHASABLE}));
  Step(popup, 1).BuyButton->Press();
  ASSERT_TRUE(RunUntil([&] { return CashBackPopup() != nullptr; }));
  // Closes the popup in the middle of the sequence, while the cash-back popup still holds it.
  popup->Remove();
  Settle(3);
  EXPECT_EQ(RefreshListeners(), before) << "no step listens once the popup has closed";
  CashBackPopup()->Remove();
  // 40 frames are twice the unlock's wait of 20: long enough for an unlock and a new layout to
  // appear if the sequence still made them.
  Settle(40);
  EXPECT_FALSE(CleanBlockerShown());
  EXPECT_FALSE(Played("S_UNLOCK"));
  EXPECT_EQ(RefreshListeners(), before);
  // The purchase went through before the close, so leaving still queues the level-up check, once.
  EXPECT_EQ(Queued(), std::vector<std::string>{"Event_Level_Up"});
}

TEST_F(BundleOfferPopupTest,
       APickOneChoiceShowsItsChildAndBuyingItSendsTheChildWithTheBundleAndCloses) {
  StartPopups();
  // A price of 10 with a bonus of 5 gives the 50% badge expected below; the free choice has no
  // share and shows 0% while there is no cashback.
  S::dashboard_product paid = Offer(21, "10", "5");
  S::dashboard_product free = FreeOffer(22);
  S::dashboard_product third = Offer(23, "20");
  Hold(OfferList(
      {},
      {Bundle(kPickOne, S::PRODUCT_BUNDLE_TYPE::PICKONE,
              {Element(21, Status::NONE), Element(22, Status::NONE), Element(23, Status::NONE)})},
      {paid, free, third}));
  const std::size_t before = RefreshListeners();
  auto* popup = dynamic_cast<Popup_UI_Special_Pickone_Product*>(
      Open<Popup_UI_Base_Event>("g-pick", kPickOne));
  ASSERT_NE(popup, nullptr);
  const eng::ObjPtr<Popup_UI_Special_Pickone_Product> held(popup);
  // Three elements on two choices: the first two are shown.
  ASSERT_EQ(popup->PrizeList.size(), 2u);
  EXPECT_EQ(popup->PrizeList[0].ProductInfo()->product_id, 21);
  EXPECT_EQ(popup->PrizeList[1].ProductInfo()->product_id, 22);
  // The third element has no choice to go to, so asking for index 2 gives null.
  EXPECT_EQ(popup->GetProductComponent(2), nullptr);
  EXPECT_EQ(popup->PrizeList[0].SaleValueText->Text(), "50%");
  EXPECT_EQ(popup->PrizeList[0].BuyButtonText->Text(), "Buy $10");
  EXPECT_EQ(Granted(*popup->PrizeList[0].Prize), (std::vector<std::string>{"Cash", "+Bonus"}));
  EXPECT_EQ(popup->PrizeList[1].BuyButtonText->Text(), "Free");
  EXPECT_EQ(popup->PrizeList[1].SaleValueText->Text(), "0%");
  // Each of the two choices listens for itself, which is why the count grows by two for one popup.
  EXPECT_EQ(RefreshListeners(), before + 2);

  // A personal cashback that starts gives both choices their ribbon at the next refresh.
  Cashback("2");
  // The new cashback alone does not touch the open popup; the refresh makes the choices look at it
  // again.
  EventsRefreshed();
  EXPECT_NE(popup->PrizeList[0].DepositExtraInfo(), nullptr);
  EXPECT_NE(popup->PrizeList[1].DepositExtraInfo(), nullptr);

  // A refused purchase changes nothing; a successful one closes with the child bought.
  auto wait = popup->WaitForPurchasedResult();
  script_->Answer(kCard, Bought(S::ErrorCode::UNKNOWN));
  popup->PrizeList[1].BuyButton->Press();
  ASSERT_TRUE(RunUntil([&] { return !script_->CallsOf("CardPurchase").empty(); }));
  Settle(20);
  ASSERT_TRUE(IsOpen(held));
  // Forgets the refused purchase, so that the list compared below holds just the successful one.
  script_->ClearCalls();
  script_->Answer(kCard, Bought());
  popup->PrizeList[1].BuyButton->Press();
  ASSERT_TRUE(Run(wait));
  EXPECT_TRUE(wait.GetResult());
  EXPECT_FALSE(IsOpen(held));
  // The child 22 goes out with its bundle 8.
  EXPECT_EQ(script_->CallsOf("CardPurchase"),
            std::vector<std::string>{"1,\"\",\"\",\"\",\"\",22,8,false"});
  // Closing need not destroy the popup object, so its product is checked only if the handle still
  // resolves.
  if (held) {
    EXPECT_EQ(held->PurchasedProduct->ProductID(), 22);
  }
  // Here the collect effect is queued, unlike for the sequential popup, which stays open and plays
  // it itself.
  EXPECT_EQ(Queued(), std::vector<std::string>{"Reward_Collect"});
  EXPECT_EQ(RefreshListeners(), before) << "the choices stop listening when the popup closes";
}

TEST_F(BundleOfferPopupTest, AMissingBundleClosesEitherPopupAtOnce) {
  StartPopups();
  // The held list has no bundles, so the id 77 can be found by neither popup.
  Hold(OfferList({}));
  for (const char* guid : {"g-pick", "g-seq"}) {
    SCOPED_TRACE(guid);
    // Held by handle, as the popup may already have closed by the time it is looked at.
    const eng::ObjPtr<Popup_UI_Base_Event> popup(Open<Popup_UI_Base_Event>(guid, 77));
    Settle(3);
    EXPECT_FALSE(IsOpen(popup));
  }
}

// A choice and a step listen to the lobby events' refresh through their popup's or their own
// handle: destroyed by an earlier listener of the same refresh, they are left alone.
TEST_F(BundleOfferPopupTest, AChoiceOrStepDestroyedInsideTheRefreshIsLeftAlone) {
  StartPopups();
  Hold(OfferList({},
                 {Bundle(kPickOne, S::PRODUCT_BUNDLE_TYPE::PICKONE, {Element(21, Status::NONE)})},
                 {Offer(21, "10")}));
  auto& refreshed =
      Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance().OnRefreshEventInfo();
  // Shared with the handler, so the test can point the same handler at another object later on.
  auto target = std::make_shared<eng::ObjPtr<eng::SceneObject>>();
  // Added before either popup opens, so in a refresh it runs ahead of their listeners and destroys
  // the target just before its turn comes. Once the target is gone, the handler does nothing.
  const rt::Event<>::Handler destroyer([target] {
    if (*target) eng::DestroyImmediate(target->Get());
  });
  refreshed += destroyer;
  auto* pick = Open<Popup_UI_Base_Event>("g-pick", kPickOne);
  ASSERT_NE(pick, nullptr);
  *target = pick->GetSceneObject();
  // Changes the cashback, so the refresh would have work to do on the choice if it were still
  // there.
  Cashback("2");
  refreshed.Invoke();
  EXPECT_FALSE(*target);

  Popup_UI_Special_Sequential_Product* popup =
      OpenSequential({Status::PURCHASED, Status::PURCHASABLE, Status::CANNOT_PURCHASABLE});
  *target = Step(popup, 1).GetSceneObject();
  // The second refresh changes the cashback again, this time with one step destroyed and its two
  // neighbours still listening.
  Cashback(nullptr);
  refreshed.Invoke();
  EXPECT_FALSE(*target);
  // The event belongs to a manager that outlives the test, so the handler has to be taken off
  // again.
  refreshed -= destroyer;
  // The neighbour of the destroyed step still has its product after the refresh.
  EXPECT_NE(Step(popup, 2).ProductInfo(), nullptr);
}

}  // namespace bundle_offer_popup_test
