// A deposit card as the player sees it: the picture by position, the bonus slots and plus
// marks, the extra-rate badge of the band the rate falls in, the most-popular animator value
// and the press that reaches the tab only when there is one.
#include "shop/tab/product_ui_shop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/fx/particle_system.h"
#include "engine/text/label.h"
#include "foundation/util/foundation_ports.h"
#include "shop/tab/shop_tab_templates.h"
#include "testing/frame_driver.h"
#include "ui/kit/amount_ui_currency.h"

namespace product_card_test {

namespace S = Corvel::Shared;
using Corvel::UI::LobbyTab::Shop::ILobbyTab_Shop;
using Corvel::UI::LobbyTab::Shop::Product_UI_Shop;

// Stands in for the shop tab and keeps the ids pressed in order, so a test sees both which product
// arrived and how often.
struct Tab final : ILobbyTab_Shop {
  std::vector<int32_t> pressed;
  void OnClickProduct(const S::dashboard_product& product) override {
    pressed.push_back(product.product_id);
  }
  void RefreshProduct() override {}
};

// The banner type is fixed at 2, the value the most-popular test later reads back from the
// animator. Gems and tickets default to none, which gives a bare product when the bonus cash is
// zero too.
S::dashboard_product Product(double deposit, double bonusCash, int32_t gems = 0,
                             int32_t tickets = 0) {
  S::dashboard_product product;
  product.product_id = 3;
  product.deposit = rt::Decimal(deposit);
  product.bonus_cash = rt::Decimal(bonusCash);
  product.bonus_reward_gem = gems;
  product.bonus_reward_ticket = tickets;
  product.banner_type = 2;
  return product;
}

// The two clocks return constants eight hours apart, so nothing on a card depends on the day the
// tests run.
struct FixedClock final : Corvel::Util::IServerClock {
  rt::DateTime GetCurrentTime() override { return rt::DateTime(2026, 12, 30, 10, 0, 0); }
  rt::DateTime GetCurrentTimePST() override { return rt::DateTime(2026, 12, 30, 2, 0, 0); }
};

// The conversion hands the value back unchanged, so a shown amount equals the product's own
// number.
struct Dollars final : Corvel::Util::ICurrencyExchange {
  std::string MonetarySymbol() override { return "$"; }
  rt::Decimal ExchangeRateConversion(const rt::Decimal& value) override { return value; }
};

class ProductCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<FixedClock>());
    Corvel::Util::FoundationPorts::SetCurrencyExchange(std::make_shared<Dollars>());
  }
  Product_UI_Shop* MakeCard() {
    eng::SceneObject* root = eng::SceneObject::Create("Card");
    // The animator is added before the card. The card's animator field is not assigned in this
    // helper although the tests read it, so the card has to find the component on its own object.
    root->AddComponent<eng::Animator>();
    auto* card = root->AddComponent<Product_UI_Shop>();
    card->BonusRoot_Currency = eng::SceneObject::Create("Bonus", root);
    // Slot and plus mark of the same number belong together. Three of each is why the strings from
    // Slots and Plus have three characters.
    for (int i = 0; i < 3; ++i) {
      eng::SceneObject* slot =
          eng::SceneObject::Create("Slot" + std::to_string(i), card->BonusRoot_Currency.Get());
      auto* amount = slot->AddComponent<Corvel::UIKit::Amount_UI_Currency>();
      amount->Text = eng::SceneObject::Create("Text", slot)->AddComponent<eng::Label>();
      card->BonusCurrencyAmounts.emplace_back(amount);
      card->PlusObjects.emplace_back(
          eng::SceneObject::Create("Plus" + std::to_string(i), card->BonusRoot_Currency.Get()));
    }
    // The gap from 10 to 20 is deliberate: a rate of 15 must find no badge. The upper bound names
    // the object, giving Extra10 and Extra30.
    for (auto [min, max] : {std::pair{0, 10}, std::pair{20, 30}}) {
      Product_UI_Shop::Extra_UI_Shop_Product extra;
      extra.MinRate = min;
      extra.MaxRate = max;
      extra.Root = eng::SceneObject::Create("Extra" + std::to_string(max), root);
      extra.RateText = extra.Root->AddComponent<eng::Label>();
      card->ContentExtras.push_back(extra);
    }
    return card;
  }
  // One character per plus mark, in list order. ActiveSelf reads the mark's own switch, so "---"
  // means that the marks themselves were turned off, not merely their parent.
  static std::string Plus(const Product_UI_Shop& card) {
    std::string shown;
    for (std::size_t i = 0; i < card.PlusObjects.size(); ++i)
      shown += card.PlusObjects[i]->ActiveSelf() ? "+" : "-";
    return shown;
  }
  // Read the same way as the plus marks: "++-" is two filled slots and a hidden third.
  static std::string Slots(const Product_UI_Shop& card) {
    std::string shown;
    for (const auto& slot : card.BonusCurrencyAmounts)
      shown += slot->GetSceneObject()->ActiveSelf() ? "+" : "-";
    return shown;
  }
  // The rate texts of the badges shown.
  static std::vector<std::string> Badges(const Product_UI_Shop& card) {
    // Collecting the texts of the active badges checks two things in one comparison, how many are
    // shown and what they say. An empty list means no badge.
    std::vector<std::string> shown;
    for (const auto& extra : card.ContentExtras) {
      if (extra.Root->ActiveSelf()) shown.push_back(extra.RateText->Text());
    }
    return shown;
  }

  testing_support::FrameDriver driver_;
};

TEST_F(ProductCardTest, TheShippedCardsHideTheirMostPopularLabelWhenFilled) {
  namespace T = Corvel::UI::LobbyTab::Shop::Templates;
  // Both shipped builders have the same signature, so one loop covers the card and the row.
  for (eng::SceneObject* (*build)() : {&T::ProductCard, &T::ChargeShopRow}) {
    auto* card = build()->GetComponent<Product_UI_Shop>();
    SCOPED_TRACE(card->GetSceneObject()->Name());
    ASSERT_NE(card->goMostPopularLabel.Get(), nullptr);
    // The label has to be on before the fill, otherwise finding it off afterwards would prove
    // nothing about SetData.
    ASSERT_TRUE(card->goMostPopularLabel->ActiveSelf());
    card->SetData(Product(10, 0), nullptr, 0, 1);
    EXPECT_FALSE(card->goMostPopularLabel->ActiveSelf());
  }
}

// Positions count from 0 and pictures from 1: position 5 gives picture 06, and position 9 stays at
// 06 because the number is capped there.
TEST_F(ProductCardTest, ThePictureFollowsThePositionUpToTheSixth) {
  Product_UI_Shop* card = MakeCard();
  for (auto [index, picture] :
       {std::pair{0, "Shop_icon_Money_01"}, std::pair{1, "Shop_icon_Money_02"},
        std::pair{5, "Shop_icon_Money_06"}, std::pair{9, "Shop_icon_Money_06"}}) {
    card->SetData(Product(10, 0), nullptr, index, 10);
    EXPECT_EQ(card->ShownImage(), picture) << index;
  }
}

TEST_F(ProductCardTest, BonusesFillTheSlotsInTheirOrderAndABareProductHidesTheBlock) {
  Product_UI_Shop* card = MakeCard();
  // With no bonus cash the gems move up to slot 0 and the tickets to slot 1, leaving slot 2
  // unfilled.
  card->SetData(Product(10, 0, 5, 2), nullptr, 0, 1);
  EXPECT_TRUE(card->BonusRoot_Currency->ActiveSelf());
  EXPECT_EQ(card->BonusCurrencyAmounts[0]->Text->Text(), "5")
      << "gems first when there is no bonus cash";
  EXPECT_EQ(card->BonusCurrencyAmounts[1]->Text->Text(), "2") << "then tickets";
  EXPECT_EQ(Plus(*card), "++-");
  EXPECT_EQ(Slots(*card), "++-") << "the unfilled slot is hidden";
  // The same card is filled again with a bare product, so what the first fill turned on has to be
  // turned off.
  card->SetData(Product(10, 0), nullptr, 0, 1);
  EXPECT_FALSE(card->BonusRoot_Currency->ActiveSelf());
  EXPECT_EQ(Plus(*card), "---");
  EXPECT_EQ(Slots(*card), "---");
  card->SetData(Product(10, 0, 5, 2), nullptr, 0, 1);
  EXPECT_EQ(Slots(*card), "++-") << "a later product shows its slots again";
}

// The rate is the bonus as a percentage of the deposit with its fraction cut off. A band takes
// rates above its minimum and up to and including its maximum.
TEST_F(ProductCardTest, TheExtraRateIsTruncatedAndShownOnlyByTheBadgeOfItsBand) {
  struct Case {
    double deposit, bonus;
    std::vector<std::string> badges;
  };
  const std::vector<Case> cases = {
      {10, 0.99, {"9%"}},  // 9.9 truncated to 9
      {1, 5, {}},          // a price of 1 gives 0, which no band 0 < rate <= 10 takes
      {10, 2.5, {"25%"}},  // 25 in 20 < rate <= 30
      {10, 1.5, {}},       // 15 falls between the bands
  };
  // One card serves all the cases, so a fill must also switch off the badge left by the one
  // before: "9%" has to be gone in the second case.
  Product_UI_Shop* card = MakeCard();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.deposit) + " + " + std::to_string(c.bonus));
    card->SetData(Product(c.deposit, c.bonus), nullptr, 0, 1);
    EXPECT_EQ(Badges(*card), c.badges);
  }
}

TEST_F(ProductCardTest,
       TheMostPopularValueIsWrittenAfterItsDelayOnlyOnAnActiveCardAndDefaultClearsIt) {
  Product_UI_Shop* card = MakeCard();
  card->SetData(Product(10, 0), nullptr, 0, 1);
  // The value is written half a second from now. The first ticks stay short of that, and the 0.6
  // seconds after them pass it.
  card->MostPopular(0.5f);
  driver_.Tick(10);
  EXPECT_EQ(card->animator->GetInteger(card->animMostPopular), 0) << "still waiting";
  driver_.TickFor(0.6);
  EXPECT_EQ(card->animator->GetInteger(card->animMostPopular), 2) << "the banner type";
  card->Default();
  EXPECT_EQ(card->animator->GetInteger(card->animMostPopular), 0);

  card->MostPopular(0.2f);
  // Default comes before the 0.2 seconds are up. Without cancelling the wait, the value 2 would be
  // written during the half second that follows.
  card->Default();
  driver_.TickFor(0.5);
  EXPECT_EQ(card->animator->GetInteger(card->animMostPopular), 0) << "a reset stops a waiting mark";

  card->GetSceneObject()->SetActive(false);
  card->MostPopular(0.0f);
  // Switched on again before ticking, so a mark that had merely been held back while the card was
  // off would show up now.
  card->GetSceneObject()->SetActive(true);
  driver_.Tick(3);
  EXPECT_EQ(card->animator->GetInteger(card->animMostPopular), 0)
      << "an inactive card starts nothing";
}

TEST_F(ProductCardTest, APressReachesTheTabOnlyWhenThereIsOne) {
  Product_UI_Shop* card = MakeCard();
  card->SetData(Product(10, 0), nullptr, 0, 1);
  // The fill was given no tab, so this press must pass without reaching for one.
  card->OnClick();
  // The card is given the tab's address, so the tab has to outlive the presses that use it.
  Tab tab;
  card->SetListner(&tab);
  card->OnClick();
  EXPECT_EQ(tab.pressed, std::vector<int32_t>{3});
  // The null tab passed here replaces the one set earlier, so the next press adds nothing to the
  // list.
  card->SetData(Product(10, 0), nullptr, 0, 1);
  card->OnClick();
  EXPECT_EQ(tab.pressed.size(), 1u) << "a fill without a tab forgets it";
}

// The card destroyed while its most-popular wait runs.
TEST_F(ProductCardTest, ACardDestroyedDuringItsMostPopularWaitEndsIt) {
  Product_UI_Shop* card = MakeCard();
  card->SetData(Product(10, 0), nullptr, 0, 1);
  // The wait of 0.2 seconds is still running when the card goes. The ticks then pass its end,
  // where a wait that had carried on would reach for a destroyed card.
  card->MostPopular(0.2f);
  const eng::ObjPtr<Product_UI_Shop> handle(card);
  eng::DestroyImmediate(card->GetSceneObject());
  driver_.TickFor(0.5);
  EXPECT_FALSE(handle);
}

}  // namespace product_card_test

namespace product_card_test {

// The card's animation starts the most-popular effect through its clip event: the effect is
// shown and played again from its start.
TEST_F(ProductCardTest, TheMostPopularEffectIsShownAndRestartedByTheCardsAnimation) {
  Product_UI_Shop* card = MakeCard();
  card->SetData(Product(10, 0), nullptr, 0, 1);
  card->StartMostPopularEffect();  // no effect: nothing happens
  eng::SceneObject* fx = eng::SceneObject::Create("Effect", card->GetSceneObject());
  auto* effect = fx->AddComponent<eng::ParticleSystem>();
  // Five seconds is longer than the whole test plays, so the effect cannot have stopped or wrapped
  // round by itself and a smaller time means a restart.
  effect->Main().duration = 5.0f;
  // Off at first, so finding it on afterwards is the work of the call.
  fx->SetActive(false);
  card->effectMostPopular = effect;
  card->StartMostPopularEffect();
  EXPECT_TRUE(fx->ActiveSelf());
  EXPECT_TRUE(effect->IsPlaying());
  driver_.TickFor(1.0);
  const float playedFor = effect->Time();
  // Makes sure there is enough played time for the later comparison to tell a restart from an
  // effect that simply went on.
  ASSERT_GT(playedFor, 0.5f);

  auto controller = std::make_shared<eng::AnimatorController>("Card");
  controller->AddState("Idle", std::make_shared<eng::AnimationClip>("Idle"), true);
  auto popular = std::make_shared<eng::AnimationClip>("Popular");
  // The curve stays at 0 and moves nothing. It gives the clip a length of half a second, so that
  // the event at 0.05 falls inside it.
  popular->SetCurve("", eng::AnimatedProperty::LocalPositionZ,
                    eng::AnimationCurve::Linear(0, 0, 0.5f, 0));
  // The event finds the card's method by this text, so renaming the method means changing it here
  // and in the clips that use it.
  popular->AddEvent({0.05f, "StartMostPopularEffect", ""});
  controller->AddState("Popular", popular);
  card->animator->SetRuntimeAnimatorController(controller);
  card->animator->Play("Popular");
  // A tenth of a second passes the event at 0.05, so the restarted effect has played well under
  // the half second it was known to have passed before.
  driver_.TickFor(0.1);
  EXPECT_TRUE(effect->IsPlaying());
  EXPECT_LT(effect->Time(), playedFor) << "played again from its start";
  EXPECT_EQ(card->animOpenSoundCode, "S_STORE_DISCOUNT");
}

}  // namespace product_card_test
