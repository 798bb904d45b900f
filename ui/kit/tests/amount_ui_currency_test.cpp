// The currency amount widget and its group: icon and amount per reward type from the display
// settings, the localised wrapping, and the copied text style.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/tables/localize_ports.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/runtime/culture.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/currency_amount_settings.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/player_ui_sound.h"
#include "ui/kit/settings_currency_amount.h"
#include "ui/kit/tests/editable_localize_tables.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace amount_ui_currency_test {

using Corvel::Shared::ItemTypeValue;
using Corvel::Shared::REWARD_TYPE;
using Corvel::UIKit::Amount_UI_Currency;
using Corvel::UIKit::Settings_Currency_Amount;

// Builds one display entry for a reward type. The two strings are asset guids, which the test's
// asset map and templates turn into the icon sprite and the label whose style is copied.
Settings_Currency_Amount::Setting Setting(REWARD_TYPE type, std::string sprite, std::string text) {
  Settings_Currency_Amount::Setting setting;
  setting.Type = type;
  setting.SpriteGuid = std::move(sprite);
  setting.TextGuid = std::move(text);
  return setting;
}

// Gives each test the same display settings: one container "Top" in which gems have an icon and a
// text template and cash has neither. The en-US culture and the dollar currency setting are fixed
// here too, so the expected texts do not depend on the machine's locale.
class AmountUICurrencyTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    tables_ = std::make_shared<editable_localize_tables::Tables>();
    Corvel::LocalizePorts::SetTables(tables_);
    rt::Culture::SetCurrent(rt::Culture::Get("en-US"));
    Corvel::UIKit::Manager_Currency::Instance().SetCurrencySettings({{"en-us", 1.0f, "$", "USD"}});
    Corvel::UIKit::RegisterFoundationPorts();

    gem_ = eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), eng::Rect(0, 0, 4, 4));
    // The sprite's built-in name and the map entry below belong together: guid g-gem-icon leads to
    // assets/resources/icons/gem.png, which is the resource "icons/gem". The first test compares
    // sprite pointers, so the lookup has to end at this very object.
    eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>("icons/gem", gem_);
    map_.AddModify("g-gem-icon", AssetDataMP{"assets/resources/icons/gem.png", "", "", false});
    Template("g-gem-text", "GemText", [] {
      eng::SceneObject* object = eng::SceneObject::Create("GemText");
      eng::Label* label = object->AddComponent<eng::Label>();
      // Font, text colour, face colour and gradient all differ from those of the labels that
      // Widget makes, so the style test can tell for each one whether it was copied.
      label->SetFont("GemFont");
      label->SetColor(eng::Color(0.1f, 0.2f, 0.3f, 1.0f));
      label->SetFaceColor(eng::Color(0.9f, 0.8f, 0.7f, 1.0f));
      label->SetEnableVertexGradient(true);
      eng::VertexGradient gradient;
      gradient.topLeft = eng::Color(1, 0, 0, 1);
      label->SetColorGradient(gradient);
      return object;
    });
    Start();
    auto settings = std::make_shared<Settings_Currency_Amount>();
    settings->Containers = {{"Top",
                             {Setting(REWARD_TYPE::GEM, "g-gem-icon", "g-gem-text"),
                              Setting(REWARD_TYPE::CASH, "", "")}}};
    Corvel::UIKit::CurrencyAmountSettings::Set(settings);
  }
  void TearDown() override {
    // The culture is static state that outlives the fixture, so the en-US set in SetUp is dropped
    // here before the base fixture shuts down.
    rt::Culture::SetCurrent(nullptr);
    WindowStackTest::TearDown();
  }

  // Makes a widget with its icon and label as child objects, so deactivating the root also hides
  // the amount. The key must match the container name in SetUp for the gem and cash entries to be
  // found, and "OwnFont" marks a label whose style has not been replaced.
  Amount_UI_Currency* Widget(const char* name) {
    eng::SceneObject* root = eng::SceneObject::Create(name);
    auto* widget = root->AddComponent<Amount_UI_Currency>();
    widget->Key = "Top";
    widget->Icon = eng::SceneObject::Create("Icon", root)->AddComponent<eng::Image>();
    widget->Text = eng::SceneObject::Create("Amount", root)->AddComponent<eng::Label>();
    widget->Text->SetFont("OwnFont");
    return widget;
  }

  std::shared_ptr<editable_localize_tables::Tables> tables_;
  std::shared_ptr<eng::Sprite> gem_;
};

TEST_F(AmountUICurrencyTest, TheIconShowsOnlyWithASpriteAndTheAmountAlways) {
  Amount_UI_Currency* widget = Widget("Amount");
  widget->Set(REWARD_TYPE::GEM, rt::Decimal(1500));
  EXPECT_TRUE(widget->IconImage()->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(widget->IconImage()->GetSprite(), gem_);
  // Without naturalAmount, thousands are shortened to two decimals: 1500 / 1000 gives 1.50 and the
  // suffix K.
  EXPECT_EQ(widget->AmountText()->Text(), "1.50K");

  // The same widget is reused while its gem icon is still showing, so this also proves that Set
  // switches an icon off and does not merely leave it hidden. The dollar sign comes from the
  // currency settings given in SetUp, and 12.5 is padded to $12.50.
  widget->Set(REWARD_TYPE::CASH, rt::Decimal::Parse("12.5"));
  EXPECT_FALSE(widget->IconImage()->GetSceneObject()->ActiveSelf()) << "cash has no sprite";
  EXPECT_EQ(widget->AmountText()->Text(), "$12.50");

  widget->Init();
  EXPECT_EQ(widget->AmountText()->Text(), "");
  EXPECT_FALSE(widget->IconImage()->GetSceneObject()->ActiveSelf());
  // The cast makes the argument a reward pointer, so the call goes to the overload that takes a
  // whole reward.
  widget->Set(static_cast<const ItemTypeValue*>(nullptr));
  EXPECT_EQ(widget->AmountText()->Text(), "") << "a null reward changes nothing";

  // No expectation follows: the test passes when Set returns normally with neither an icon nor a
  // label to write to.
  widget->Icon = nullptr;
  widget->Text = nullptr;
  widget->Set(REWARD_TYPE::GEM, rt::Decimal(3));  // missing parts skip their steps
}

TEST_F(AmountUICurrencyTest, DisablingTheCurrencyHidesTheAmountAndEnablingShowsIt) {
  Amount_UI_Currency* widget = Widget("Amount");
  widget->Set(REWARD_TYPE::GEM, rt::Decimal(7));
  // The widget's root is what gets deactivated. The label is hidden only through its parent, hence
  // the ActiveInHierarchy check, and it keeps its text, so enabling shows 7 again without another
  // Set.
  widget->SetCurrencyEnable(false);
  EXPECT_FALSE(widget->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(widget->AmountText()->GetSceneObject()->ActiveInHierarchy());
  widget->SetCurrencyEnable(true);
  EXPECT_TRUE(widget->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(widget->AmountText()->GetSceneObject()->ActiveInHierarchy());
  EXPECT_EQ(widget->AmountText()->Text(), "7");
}

TEST_F(AmountUICurrencyTest, TheFormatKeyWrapsTheAmount) {
  // The widget holds only the key; the pattern comes from the localisation tables, and {0} is
  // replaced by the amount already formatted. With naturalAmount the number stays 1500 instead of
  // 1.50K, which gives "+1500 today".
  tables_->texts["reward_amount_fmt"] = "+{0} today";
  Amount_UI_Currency* widget = Widget("Amount");
  widget->FormatLocalizeKey = "reward_amount_fmt";
  widget->naturalAmount = true;
  widget->Set(REWARD_TYPE::GEM, rt::Decimal(1500));
  EXPECT_EQ(widget->AmountText()->Text(), "+1500 today");
}

TEST_F(AmountUICurrencyTest, ApplyFontCopiesTheTemplatesStyleUnlessTheTextKeepsItsColours) {
  struct Case {
    bool applyFont;
    bool isTextColor;
    bool copied;
  };
  // The style is copied only when ApplyFont is set and isTextColor is not. The trace prints both
  // flags as digits, so a failure under "11" belongs to the case where the text keeps its own
  // colours.
  for (const Case& c :
       {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
    SCOPED_TRACE(std::to_string(c.applyFont) + std::to_string(c.isTextColor));
    Amount_UI_Currency* widget = Widget("Styled");
    widget->ApplyFont = c.applyFont;
    widget->isTextColor = c.isTextColor;
    widget->Set(REWARD_TYPE::GEM, rt::Decimal(5));
    eng::Label* text = widget->AmountText();
    EXPECT_EQ(text->Font(), c.copied ? "GemFont" : "OwnFont");
    EXPECT_EQ(text->EnableVertexGradient(), c.copied);
    // Green is the telling channel here: the template's top left corner is pure red with green 0,
    // while a label left alone has 1.
    EXPECT_FLOAT_EQ(text->ColorGradient().topLeft.g, c.copied ? 0.0f : 1.0f);
    // The template's text colour has red 0.1 and its face colour 0.9, so mixing up the two colours
    // while copying would fail one of these checks.
    EXPECT_FLOAT_EQ(text->GetColor().r, c.copied ? 0.1f : 1.0f);
    EXPECT_FLOAT_EQ(text->FaceColor().r, c.copied ? 0.9f : 1.0f);
  }
}

TEST_F(AmountUICurrencyTest, AGroupShowsOnlyTheWidgetOfTheRewardsType) {
  eng::SceneObject* root = eng::SceneObject::Create("Group");
  auto* group = root->AddComponent<Corvel::UIKit::Group_UI_Currency_Amount>();
  Amount_UI_Currency* cash = Widget("Cash");
  Amount_UI_Currency* gem = Widget("Gem");
  // The ticket entry has no widget, so Set must cope with a null in the list. The hidden cash
  // widget is not given the amount either: its text stays empty below.
  group->uICurrencyAmounts = {
      {REWARD_TYPE::CASH, cash}, {REWARD_TYPE::GEM, gem}, {REWARD_TYPE::TICKET, nullptr}};
  const ItemTypeValue gems(REWARD_TYPE::GEM, rt::Decimal(40));
  group->Set(&gems);
  EXPECT_FALSE(cash->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(gem->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(gem->AmountText()->Text(), "40");
  EXPECT_EQ(cash->AmountText()->Text(), "");
  group->Set(nullptr);
  EXPECT_TRUE(gem->GetSceneObject()->ActiveSelf()) << "a null reward changes nothing";
}

}  // namespace amount_ui_currency_test
