// The currency effects as the client ships them: the content's out-game settings and resource
// map with the registered icons, fly windows and display settings. A collect of each currency
// opens that currency's fly window, whose amount shows the currency's icon and whose copies fly
// with it into the counter, counting it up to the result without an error; the VIP exchange's
// gem window flies gems out; an amount widget shows each currency's icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/assets/object_template.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/json.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/popups/currency_effect_templates.h"
#include "ui/kit/tests/currency_collect_fixture.h"

namespace currency_effect_templates_test {

namespace fs = std::filesystem;
namespace T = Corvel::UI::Templates;
using Corvel::Shared::REWARD_TYPE;
using Corvel::UIKit::Collect_UI_Currency;
using Corvel::UIKit::CurrencyInfo;

std::string ContentText(const std::string& file) {
  std::ifstream in(fs::path(CORVEL_CONTENT_DIR) / file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string SpriteName(const eng::Image* image) {
  return image && image->GetSprite() ? image->GetSprite()->Name() : std::string("(none)");
}

class ShippedCurrencyEffectsTest : public currency_collect_fixture::CurrencyCollectTest {
 protected:
  void SetUp() override {
    CurrencyCollectTest::SetUp();
    T::RegisterCurrencyEffects();
    // The shipped map's entries of the currency effects.
    const rt::Json map = rt::Json::Parse(ContentText("resource_map.json"));
    for (const rt::JsonMember& entry : map.AsObject()) {
      if (entry.name.rfind("currency-", 0) == 0)
        map_.AddModify(entry.name, AssetDataMP{entry.value.AsString(), "", "", false});
    }
    Start();
  }
  std::string OutgameJson() override {
    return ContentText("common/scriptableobject/settings_outgame.json");
  }
};

TEST_F(ShippedCurrencyEffectsTest,
       EachCurrencyFliesItsIconFromItsOwnWindowIntoTheCounterUpToTheResult) {
  for (const T::CurrencyLook& look : T::CurrencyLooks()) {
    SCOPED_TRACE(look.Name);
    const std::string name = look.Name;
    Counter(look.Kind, name);
    eng::LogCapture log;
    eng::task::Task<void> done =
        Collect_UI_Currency::Add(CurrencyInfo::Create(look.Kind, 30, 50, {}, look.Reward));
    Corvel::UIKit::Effect_UI_Currency* window = FlyingWindow();
    ASSERT_NE(window, nullptr) << "the fly window opened";
    EXPECT_EQ(SpriteName(window->_uiCurrencyAmount->IconImage()), "Icon_Currency_" + name);
    EXPECT_TRUE(window->_uiCurrencyAmount->IconImage()->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(window->_uiCurrencyAmount->AmountText()->Text(),
              look.Reward == REWARD_TYPE::CASH ? "$30" : "30");
    const int copies = window->CopyCount();
    EXPECT_GE(copies, 1);
    // The copies in the air are the currency's icon.
    driver_.TickFor(0.3);
    int flying = 0;
    for (eng::Image* image : window->GetSceneObject()->GetComponentsInChildren<eng::Image>()) {
      if (image->GetSceneObject()->Name().rfind("Icon_" + name, 0) != 0) continue;
      ++flying;
      EXPECT_EQ(SpriteName(image), "Icon_Currency_" + name);
    }
    EXPECT_GT(flying, 0) << "copies fly";
    driver_.TickFor(6.0);
    ASSERT_TRUE(done.IsCompleted());
    const std::vector<std::string> lines = LinesOf(name + " ");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), name + " set 20");
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [&](const std::string& l) { return l.rfind(name + " update ", 0) == 0; }),
        copies + 1)
        << "one count-up per landed copy, then the result at the window's exit";
    EXPECT_EQ(lines.back(), name + " result 50");
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u) << "no error";
    driver_.Tick(2);
    journal_.lines.clear();
  }
}

// Every kind the shipped settings list names a fly template that the resource map places and the
// client registers there: the currencies', the event points' and the seasonal quest's (game
// experience lands as experience).
TEST_F(ShippedCurrencyEffectsTest, EveryKindTheShippedSettingsListNamesATemplateTheClientShips) {
  const rt::Json settings = rt::Json::Parse(OutgameJson());
  const rt::Json map = rt::Json::Parse(ContentText("resource_map.json"));
  const rt::Json* kinds = settings.Find("CurrencyEffect")->Find("Settings");
  ASSERT_NE(kinds, nullptr);
  std::vector<std::string> named;
  for (const rt::Json& kind : kinds->AsArray()) {
    const std::string guid = kind.Find("PrefabGuid")->AsString();
    SCOPED_TRACE(kind.Find("Type")->ToString() + " " + guid);
    ASSERT_FALSE(guid.empty());
    const rt::Json* path = map.Find(guid);
    ASSERT_NE(path, nullptr) << "the resource map places it";
    const std::string prefix = "assets/resources/";
    ASSERT_EQ(path->AsString().rfind(prefix, 0), 0u);
    EXPECT_NE(eng::AssetRegistry::LoadBuiltIn<eng::ObjectTemplate>(
                  path->AsString().substr(prefix.size())),
              nullptr)
        << "the client registers it";
    named.push_back(guid);
  }
  for (const T::CurrencyLook& look : T::PointLooks()) {
    EXPECT_NE(std::find(named.begin(), named.end(), T::FlyWindowGuid(look)), named.end())
        << look.Name;
  }
}

// An advertisement-doubled collect: the shipped window shows the doubled amount over the base
// one, plays its advertisement animation, whose end flies the base amount into the counter and
// closes the window; the collect after it still flies.
TEST_F(ShippedCurrencyEffectsTest,
       AnAdvertisementCollectFliesAfterItsAnimationAndTheNextStillRuns) {
  currency_collect_fixture::LoggingTarget* gems =
      Counter(Corvel::App::CurrencyEffectType::Gem, "Gem");
  ASSERT_NE(gems, nullptr);
  Corvel::UIKit::Effect_UI_Currency::AdsReward = true;
  Corvel::UIKit::Effect_UI_Currency::AdsRewardMultiple = 2;
  eng::LogCapture log;
  eng::task::Task<void> doubled = Collect_UI_Currency::Add(
      CurrencyInfo::Create(Corvel::App::CurrencyEffectType::Gem, 40, 60, {}, REWARD_TYPE::GEM));
  Corvel::UIKit::Effect_UI_Currency* window = FlyingWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->_adsText->AmountText()->Text(), "40") << "the doubled amount first";
  EXPECT_EQ(window->_uiCurrencyAmount->AmountText()->Text(), "20");
  driver_.TickFor(0.5);
  EXPECT_TRUE(LinesOf("Gem update").empty()) << "no copy lands while the animation plays";
  driver_.TickFor(6.0);
  ASSERT_TRUE(doubled.IsCompleted()) << "the window flew and closed";
  EXPECT_FALSE(LinesOf("Gem update").empty()) << "copies landed";
  EXPECT_EQ(LinesOf("Gem ").back(), "Gem result 60");
  EXPECT_EQ(FlyingWindow(), nullptr) << "the window closed";
  driver_.Tick(2);
  journal_.lines.clear();

  eng::task::Task<void> next = Collect_UI_Currency::Add(
      CurrencyInfo::Create(Corvel::App::CurrencyEffectType::Gem, 10, 70, {}, REWARD_TYPE::GEM));
  ASSERT_NE(FlyingWindow(), nullptr) << "the next collect opens its window";
  driver_.TickFor(6.0);
  ASSERT_TRUE(next.IsCompleted());
  EXPECT_EQ(LinesOf("Gem ").back(), "Gem result 70");
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0u) << "the shipped window has its animation";
}

TEST_F(ShippedCurrencyEffectsTest, AnAmountWidgetShowsEachCurrencysIconAndHidesItForAnItem) {
  eng::SceneObject* object = eng::SceneObject::Create("Amount");
  auto* amount = object->AddComponent<Corvel::UIKit::Amount_UI_Currency>();
  amount->Icon = eng::SceneObject::Create("Icon", object)->AddComponent<eng::Image>();
  amount->Text = eng::SceneObject::Create("Text", object)->AddComponent<eng::Label>();
  struct Case {
    REWARD_TYPE type;
    std::string icon;  // "" when hidden
  };
  const Case cases[] = {{REWARD_TYPE::GEM, "Icon_Currency_Gem"},
                        {REWARD_TYPE::CASH, "Icon_Currency_Cash"},
                        {REWARD_TYPE::REAL_CASH, "Icon_Currency_Cash"},
                        {REWARD_TYPE::TICKET, "Icon_Currency_Ticket"},
                        {REWARD_TYPE::VIP_POINT, "Icon_Currency_VipPoint"},
                        {REWARD_TYPE::ITEM, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    amount->Set(c.type, 12);
    EXPECT_EQ(amount->Icon->GetSceneObject()->ActiveSelf(), !c.icon.empty());
    if (!c.icon.empty()) {
      EXPECT_EQ(SpriteName(amount->Icon.Get()), c.icon);
    }
  }
  eng::DestroyImmediate(object);
}

}  // namespace currency_effect_templates_test
