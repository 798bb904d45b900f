// The offers' prize row: the entries in the prize order with their plus signs, titles and
// icons, leftovers of a larger offer hidden, prizes beyond the last entry dropped, and the
// opening state by the number of prizes played once the row is laid out at the end of the
// frame; a row destroyed before then is left alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/info/product_offer_containers.h"
#include "data/tables/localize_ports.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/runtime/culture.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/util/extension_format.h"
#include "net/protocol/shop_products.h"
#include "testing/animator_states.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/currency_amount_settings.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/settings_currency_amount.h"
#include "ui/kit/tests/editable_localize_tables.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/widgets/prize_ui_offer_product_common.h"

namespace prize_row_test {

namespace S = Corvel::Shared;
using Corvel::UI::Popup::Prize_UI_Special_Product_Common;
using S::REWARD_TYPE;

// Fills prize rows from offers built out of plain numbers and checks what the entries show and
// which opening state the animator reaches. The fixture sets up the texts, the dollar region and
// an icon setting for gems; a helper builds a row with its animator, and another turns the row's
// entries into short strings for comparison. Setting an offer changes the entries at once, while
// the opening state is played at the end of the frame, so the state checks need a driver tick in
// between.
S::dashboard_product Offer(int deposit, int bonus, int gem, int exp, int expPercent, int ticket) {
  S::dashboard_product product;
  product.product_id = 31;
  product.deposit = rt::Decimal(deposit);
  product.bonus_cash = rt::Decimal(bonus);
  product.bonus_reward_gem = gem;
  product.bonus_reward_exp = exp;
  product.bonus_reward_expper = expPercent;
  product.bonus_reward_ticket = ticket;
  return product;
}

// Holds the shared set-up for the row tests. Texts, culture, regions and currency looks are all
// set through static or singleton calls, so they are in place before a row is given its offer.
class PrizeRowTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    tables_ = std::make_shared<editable_localize_tables::Tables>();
    tables_->texts = {{"offer_global_cash", "Cash"},
                      {"offer_global_bonuscash", "Bonus"},
                      {"offer_global_gem", "Gems"},
                      {"offer_global_xp", "XP"},
                      {"offer_global_ticket", "Tickets"}};
    Corvel::LocalizePorts::SetTables(tables_);
    rt::Culture::SetCurrent(rt::Culture::Get("en-US"));
    Corvel::UIKit::Manager_Currency::Instance().SetCurrencySettings({{"en-us", 1.0f, "$", "USD"}});
    Corvel::UIKit::RegisterFoundationPorts();
    auto gem = eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), eng::Rect(0, 0, 4, 4));
    // The sprite is registered under the path the map gives for the guid, less the resources
    // folder and the extension: "assets/resources/icons/gem.png" becomes "icons/gem". The two must
    // agree for the icon to be found.
    eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>("icons/gem", gem);
    map_.AddModify("g-gem-icon", AssetDataMP{"assets/resources/icons/gem.png", "", "", false});
    Start();
    Corvel::UIKit::Settings_Currency_Amount::Setting gemSetting;
    // Gems are the one reward type with a look in the "Offer" container. That is why the expected
    // entries carry "(icon)" for gems and for no other prize.
    gemSetting.Type = REWARD_TYPE::GEM;
    gemSetting.SpriteGuid = "g-gem-icon";
    auto settings = std::make_shared<Corvel::UIKit::Settings_Currency_Amount>();
    settings->Containers = {{"Offer", {gemSetting}}};
    Corvel::UIKit::CurrencyAmountSettings::Set(settings);
  }
  void TearDown() override {
    // The settings and the culture are global and would otherwise carry over into the next test.
    Corvel::UIKit::CurrencyAmountSettings::Set(nullptr);
    rt::Culture::SetCurrent(nullptr);
    WindowStackTest::TearDown();
  }

  // A row of `entries` entries with an animator whose default state is "Idle".
  static Prize_UI_Special_Product_Common* Row(int entries) {
    eng::SceneObject* root = eng::SceneObject::Create("Prize");
    auto* row = root->AddComponent<Prize_UI_Special_Product_Common>();
    row->Root = root->AddComponent<eng::LayoutRect>();
    row->Anim = root->AddComponent<eng::Animator>();
    // The four states loop, so a state that was played stays current and can be read after the
    // tick.
    row->Anim->SetRuntimeAnimatorController(
        testing_support::LoopingStates("Prize", {"Idle", "Open2", "Open3", "Open5"}));
    row->Prize2OpenAnimKey = "Open2";
    row->Prize3OpenAnimKey = "Open3";
    // No state is called "None"; with this key a row of four prizes is expected to stay in "Idle".
    // One prize has no key at all.
    row->Prize4OpenAnimKey = "None";
    row->Prize5OpenAnimKey = "Open5";
    for (int i = 0; i < entries; ++i) {
      eng::SceneObject* entry = eng::SceneObject::Create("Entry" + std::to_string(i), root);
      Corvel::UI::Popup::Currency_UI_Special_Product_Comon_Prize prize;
      prize.IconRoot = eng::SceneObject::Create("IconRoot", entry);
      prize.PlusRoot = eng::SceneObject::Create("Plus", entry);
      prize.CurrencyTitle = eng::SceneObject::Create("Title", entry)->AddComponent<eng::Label>();
      eng::SceneObject* amount = eng::SceneObject::Create("Amount", entry);
      auto* widget = amount->AddComponent<Corvel::UIKit::Amount_UI_Currency>();
      // Must equal the container key in the fixture's settings, or the widget finds no look for
      // its reward type.
      widget->Key = "Offer";
      widget->Icon = eng::SceneObject::Create("Icon", amount)->AddComponent<eng::Image>();
      widget->Text = eng::SceneObject::Create("Text", amount)->AddComponent<eng::Label>();
      // A font and colour picked to stand out, so the title test can tell a copied look from a
      // label's defaults.
      widget->Text->SetFont("AmountFont");
      widget->Text->SetColor(eng::Color(0.2f, 0.4f, 0.6f, 1.0f));
      prize.CurrencyAmount = widget;
      row->PrizeCurrencyList.push_back(prize);
    }
    return row;
  }

  // What each shown entry says: "+" when its plus sign shows, the title, the amount, and "(icon)"
  // when its icon holder shows; hidden entries give "-".
  static std::vector<std::string> Entries(const Prize_UI_Special_Product_Common& row) {
    std::vector<std::string> lines;
    for (const auto& entry : row.PrizeCurrencyList) {
      // The amount's own object decides whether an entry counts as hidden. The other parts are
      // then checked too: an icon holder, plus sign or title left showing gives a different
      // string, so a half-hidden entry fails the comparison.
      if (!entry.CurrencyAmount->GetSceneObject()->ActiveSelf()) {
        const bool anyShown = entry.IconRoot->ActiveSelf() || entry.PlusRoot->ActiveSelf() ||
                              entry.CurrencyTitle->GetSceneObject()->ActiveSelf();
        lines.push_back(anyShown ? "- but parts show" : "-");
        continue;
      }
      std::string line = entry.PlusRoot->ActiveSelf() ? "+" : "";
      line += entry.CurrencyTitle->Text() + " " + entry.CurrencyAmount->AmountText()->Text();
      if (entry.IconRoot->ActiveSelf()) line += " (icon)";
      lines.push_back(line);
    }
    return lines;
  }

  static std::string Amount(int value, REWARD_TYPE type) {
    // The expected amount comes from the foundation's own formatter. The tests therefore check
    // which value and reward type reach an entry, and not how the text is spelled.
    return Corvel::Util::Extension::ToText_Currency(rt::Decimal(value), type, true, false);
  }

  static std::string State(const Prize_UI_Special_Product_Common& row) {
    return row.Anim->GetCurrentAnimatorStateInfo(0).name;
  }

  std::shared_ptr<editable_localize_tables::Tables> tables_;
};

TEST_F(PrizeRowTest, EntriesFollowThePrizeOrderAndEachAfterTheFirstIsLedByAPlus) {
  struct Case {
    const char* name;
    S::dashboard_product offer;
    int32_t prizes;
    std::vector<std::string> entries;
  };
  // The numbers are deposit, bonus cash, gems, points, percentage and tickets, and the entries
  // follow in that order with zeros skipped. Offer(10, 0, 50, 0, 0, 2) thus gives cash, gems,
  // tickets and one hidden entry. Points and percentage share a single XP entry, so 300 points
  // with 20 percent count as one prize.
  const std::vector<Case> cases = {
      {"cash, gems and tickets",
       Offer(10, 0, 50, 0, 0, 2),
       3,
       {"Cash " + Amount(10, REWARD_TYPE::REAL_CASH),
        "+Gems " + Amount(50, REWARD_TYPE::GEM) + " (icon)",
        "+Tickets " + Amount(2, REWARD_TYPE::TICKET), "-"}},
      {"bonus cash first has no plus; a percentage without points",
       Offer(0, 5, 0, 0, 20, 0),
       2,
       {"Bonus " + Amount(5, REWARD_TYPE::CASH), "+XP " + Amount(20, REWARD_TYPE::EXP_PER), "-",
        "-"}},
      {"points win over the percentage",
       Offer(0, 0, 0, 300, 20, 0),
       1,
       {"XP " + Amount(300, REWARD_TYPE::EXP), "-", "-", "-"}},
      {"five prizes on four entries drop the last",
       Offer(10, 5, 50, 300, 0, 2),
       5,
       {"Cash " + Amount(10, REWARD_TYPE::REAL_CASH), "+Bonus " + Amount(5, REWARD_TYPE::CASH),
        "+Gems " + Amount(50, REWARD_TYPE::GEM) + " (icon)",
        "+XP " + Amount(300, REWARD_TYPE::EXP)}},
      {"nothing granted", Offer(0, 0, 0, 0, 0, 0), 0, {"-", "-", "-", "-"}},
  };
  // One row for every case: each offer hides what the one before left.
  Prize_UI_Special_Product_Common* row = Row(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    row->SetPrizeInfo(c.offer);
    EXPECT_EQ(Entries(*row), c.entries);
    // This counts the prizes of the offer and not the entries filled: the case with five prizes on
    // four entries still expects 5.
    EXPECT_EQ(row->ShownPrizeCount(), c.prizes);
    EXPECT_EQ(Prize_UI_Special_Product_Common::GetProductPrizeCount(c.offer), c.prizes);
  }
  // The last offer granted nothing and the count is still 4, so this is the number of entries the
  // row has, whatever the offer.
  EXPECT_EQ(row->PrizeCount(), 4);
}

TEST_F(PrizeRowTest, TheTitleIsDrawnLikeItsAmount) {
  Prize_UI_Special_Product_Common* row = Row(1);
  Corvel::Data::Info_Special_Product offer;
  // Assigning through the base reference fills the product fields and leaves the rest of the
  // special product at its defaults.
  static_cast<S::dashboard_product&>(offer) = Offer(0, 0, 50, 0, 0, 0);
  row->SetPrizeInfo(offer);
  const auto& entry = row->PrizeCurrencyList[0];
  EXPECT_EQ(entry.CurrencyTitle->Text(), "Gems");
  // Font and colour were set on the amount's text alone, so finding them on the title means the
  // row copied them over.
  EXPECT_EQ(entry.CurrencyTitle->Font(), "AmountFont");
  EXPECT_EQ(entry.CurrencyTitle->GetColor(), eng::Color(0.2f, 0.4f, 0.6f, 1.0f));
}

TEST_F(PrizeRowTest, TheRowOpensByItsPrizeCountOnceLaidOutAtTheEndOfTheFrame) {
  struct Case {
    const char* name;
    S::dashboard_product offer;
    std::string state;
  };
  // The state follows the number of prizes, not their kinds: 10 and 5 make two and play "Open2",
  // and gems on top make three and play "Open3". Each row has five entries, so no prize is dropped
  // here.
  const std::vector<Case> cases = {
      {"two", Offer(10, 5, 0, 0, 0, 0), "Open2"},
      {"three", Offer(10, 5, 50, 0, 0, 0), "Open3"},
      {"four plays nothing for \"None\"", Offer(10, 5, 50, 300, 0, 0), "Idle"},
      {"five", Offer(10, 5, 50, 300, 0, 2), "Open5"},
      {"one has no state", Offer(10, 0, 0, 0, 0, 0), "Idle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new row for each case starts its animator in "Idle"; a reused one would still be in the
    // state of the case before.
    Prize_UI_Special_Product_Common* row = Row(5);
    row->SetPrizeInfo(c.offer);
    EXPECT_EQ(State(*row), "Idle") << "not before the end of the frame";
    driver_.Tick();
    EXPECT_EQ(State(*row), c.state);
  }
  Prize_UI_Special_Product_Common* row = Row(5);
  row->SetPrizeInfo(Offer(10, 5, 50, 0, 0, 0));
  driver_.Tick();
  // Moves the animator to a state that neither offer asks for. If the second offer played nothing,
  // the row would stay in "Open5" and the check for "Open2" would fail.
  row->Anim->Play("Open5");
  row->SetPrizeInfo(Offer(10, 5, 0, 0, 0, 0));
  driver_.Tick();
  EXPECT_EQ(State(*row), "Open2") << "a new offer opens the row anew";
}

// The end-of-frame step holds only a handle: a row or animator gone by then is not touched.
TEST_F(PrizeRowTest, ARowDestroyedBeforeTheEndOfTheFrameIsLeftAlone) {
  // The pending step depends on two objects, the row and its animator, and either may go first.
  // With the animator alone destroyed, the row lives on and must keep its entries.
  for (bool animatorOnly : {false, true}) {
    SCOPED_TRACE(animatorOnly ? "animator destroyed" : "row destroyed");
    Prize_UI_Special_Product_Common* row = Row(3);
    row->SetPrizeInfo(Offer(10, 5, 50, 0, 0, 0));
    // Taken before anything is destroyed, to compare with the surviving row after the tick.
    const std::vector<std::string> shown = Entries(*row);
    // Capturing starts after the row is set up, so the counts below cover just the destruction and
    // the tick.
    eng::LogCapture log;
    eng::ObjPtr<Prize_UI_Special_Product_Common> alive(row);
    if (animatorOnly) {
      eng::DestroyImmediate(row->Anim.Get());
    } else {
      eng::DestroyImmediate(row->GetSceneObject());
    }
    driver_.Tick();
    EXPECT_EQ(alive.IsAlive(), animatorOnly);
    if (alive) {
      EXPECT_EQ(Entries(*alive), shown) << "the row still shows its prizes";
      EXPECT_EQ(alive->ShownPrizeCount(), 3);
    }
    EXPECT_EQ(log.Count(eng::LogLevel::Error) + log.Count(eng::LogLevel::Exception), 0u)
        << "the end-of-frame step touched nothing gone";
  }
}

TEST_F(PrizeRowTest, SetVisibleShowsAndHidesTheRoot) {
  Prize_UI_Special_Product_Common* row = Row(1);
  // The row's root is the rectangle on its own object, so the row's object shows whether the root
  // was switched.
  row->SetVisible(false);
  EXPECT_FALSE(row->GetSceneObject()->ActiveSelf());
  row->SetVisible(true);
  EXPECT_TRUE(row->GetSceneObject()->ActiveSelf());
}

}  // namespace prize_row_test
