// Rich currency texts: icons from the shared sheet, font materials, separators and line
// breaks, tags around icons and amounts, localised wrapping and the bonus-cash icon.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcore/services/manager_localize.h"
#include "data/tables/localize_ports.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/json_record.h"
#include "engine/text/label.h"
#include "engine/text/text_assets.h"
#include "ui/kit/currency_amount_settings.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/player_ui_sound.h"
#include "ui/kit/settings_currency_amount.h"
#include "ui/kit/tests/editable_localize_tables.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/text_currency.h"
#include "ui/kit/text_ui_currency.h"

namespace text_currency_test {

using Corvel::Shared::ItemTypeValue;
using Corvel::Shared::REWARD_TYPE;
using Corvel::UIKit::Info_Text_Tag;
using Corvel::UIKit::Text_Currency;
using Corvel::UIKit::TextInfo;
using Corvel::UIKit::TextNumericTagInfo;

// The two tags carry the sheet's asset name and a sprite name, so they match only if SetUp
// registers the sheet under this exact name with sprites ICON and CASHICON.
const std::string kGemIcon = R"(<sprite="Noneatlas_Icon_Sprite_Asset" name=ICON>)";
const std::string kCashIcon = R"(<sprite="Noneatlas_Icon_Sprite_Asset" name=CASHICON>)";

class TextCurrencyTest : public window_stack_fixture::WindowStackTest {
 protected:
  // Start runs after the tables, the currency settings, the sheet and its map entry are in place,
  // and the amount settings go in last. Those settings name the sheet by the guid g-sheet, which
  // the map ties to the path of the asset registered as icons/sheet.
  void SetUp() override {
    WindowStackTest::SetUp();
    tables_ = std::make_shared<editable_localize_tables::Tables>();
    Corvel::LocalizePorts::SetTables(tables_);
    Corvel::Manager_Localize::Instance();  // the texts skip localisation until it exists
    rt::Culture::SetCurrent(rt::Culture::Get("en-US"));
    // A rate of 1.0 leaves cash values as they are, so a cash amount of 2 reads "$2" in the
    // expectations.
    Corvel::UIKit::Manager_Currency::Instance().SetCurrencySettings({{"en-us", 1.0f, "$", "USD"}});
    Corvel::UIKit::RegisterFoundationPorts();
    eng::AssetRegistry::RegisterBuiltIn<eng::SpriteAsset>(
        "icons/sheet",
        std::make_shared<eng::SpriteAsset>("Noneatlas_Icon_Sprite_Asset",
                                           std::vector<std::string>{"ICON", "CASHICON"}));
    map_.AddModify("g-sheet", AssetDataMP{"assets/resources/icons/sheet.asset", "", "", false});
    Start();
    // Going by the expected texts, Type 1 serves GEM, Type 2 CASH and Type 6 TICKET. The ticket
    // entry names a sprite that the sheet does not hold, and EXP has no entry at all, which gives
    // the tests both ways of lacking an icon.
    auto settings = std::make_shared<Corvel::UIKit::Settings_Currency_Amount>(
        rt::JsonDeserialize<Corvel::UIKit::Settings_Currency_Amount>(
            R"({"IconSpriteAssetGuid": "g-sheet",
          "Containers": [{"Key": "Common1", "Settings": [
            {"Type": 1, "_iconSpriteName": "ICON", "_fontName": "GemFont", "_fontMaterialName": "MAT"},
            {"Type": 2, "_iconSpriteName": "CASHICON", "_fontName": "CashFont", "_fontMaterialName": "CASHMAT"},
            {"Type": 6, "_iconSpriteName": "NOT_ON_SHEET", "_fontName": "", "_fontMaterialName": "TMAT"}]}]})"));
    Corvel::UIKit::CurrencyAmountSettings::Set(settings);
  }
  void TearDown() override {
    // The current culture outlives a test, so it is cleared here; otherwise the last culture set
    // by a test would carry over into the next one.
    rt::Culture::SetCurrent(nullptr);
    WindowStackTest::TearDown();
  }

  // Shared with LocalizePorts, so a test that edits the texts here changes what the localisation
  // reads.
  std::shared_ptr<editable_localize_tables::Tables> tables_;
};

// The icon stands outside the material tag, which wraps the amount alone. 1500 is shortened to
// 1.50K, while 3 and 40 are short enough to stay whole.
TEST_F(TextCurrencyTest, OneGemAmountIsItsIconThenTheShortAmountInTheMaterial) {
  EXPECT_EQ(Text_Currency::Create(REWARD_TYPE::GEM, rt::Decimal(1500), nullptr, nullptr, nullptr),
            kGemIcon + "<material=MAT>1.50K</material>");
  // No icon on the sheet: no sprite tag; no setting at all: the amount alone.
  EXPECT_EQ(Text_Currency::Create(REWARD_TYPE::TICKET, rt::Decimal(3), nullptr, nullptr, nullptr),
            "<material=TMAT>3</material>");
  EXPECT_EQ(Text_Currency::Create(REWARD_TYPE::EXP, rt::Decimal(40), nullptr, nullptr, nullptr),
            "40");
  // The variable gives the null a type, so the call resolves to the overload that takes a pointer
  // to an item. A null item yields an empty text.
  const ItemTypeValue* none = nullptr;
  EXPECT_EQ(Text_Currency::Create(none, nullptr, nullptr, nullptr), "");
}

TEST_F(TextCurrencyTest, AmountsWrapAfterTheLineCountWithTheSeparatorStartingTheNextLine) {
  auto info = TextInfo::Create();
  // Icons and materials are off so that the expected text shows nothing but amounts, separators
  // and breaks. With a limit of 2 the break follows the second amount, and the separator keeps its
  // leading space on the new line.
  info->SetUseIcon(false).SetUseFontMaterial(false).SetMaxHorizontalCount(2);
  const std::vector<ItemTypeValue> amounts = {
      {REWARD_TYPE::GEM, 1}, {REWARD_TYPE::GEM, 2}, {REWARD_TYPE::GEM, 3}};
  EXPECT_EQ(Text_Currency::Create(amounts, info, nullptr, nullptr), "1 + 2\n + 3");
  // A limit of 0 means no wrapping. The same info is reused, so the icon and material switches
  // stay off.
  info->SetMaxHorizontalCount(0).SetPlusText(" & ");
  EXPECT_EQ(Text_Currency::Create(amounts, info, nullptr, nullptr), "1 & 2 & 3");
}

TEST_F(TextCurrencyTest, TagsNestTheOffsetOutsideTheSizeAndReadTheSameInEveryCulture) {
  auto info = TextInfo::Create();
  info->SetUseFontMaterial(false);
  // The flag beside each number picks the relative unit: 80 with true becomes size=80%, and 0.1
  // with false becomes a bare voffset=0.1.
  auto amountTags =
      Info_Text_Tag::Create(TextNumericTagInfo(80, true), TextNumericTagInfo(0.1f, false));
  // A size of 0 writes no size tag, so the icon is wrapped in its offset alone, here -0.25em.
  auto iconTags = Info_Text_Tag::Create(0, true, -0.25f, true);
  info->SetSpacing(TextNumericTagInfo(0.5f, true));
  // German and French write a decimal comma, but a tag needs a point. The text must therefore come
  // out identical in each of the three cultures.
  for (const char* culture : {"en-US", "de-DE", "fr-FR"}) {
    SCOPED_TRACE(culture);
    rt::Culture::SetCurrent(rt::Culture::Get(culture));
    std::string text =
        Text_Currency::Create(REWARD_TYPE::GEM, rt::Decimal(7), info, amountTags, iconTags);
    EXPECT_EQ(text, "<voffset=-0.25em>" + kGemIcon +
                        "</voffset><space=0.5em><voffset=0.1><size=80%>7</size></voffset>");
  }
}

TEST_F(TextCurrencyTest, TheMaterialNeedsTheSettingsFontUnlessTheCheckIsIgnored) {
  struct Case {
    const char* font;
    bool ignore;
    bool material;
  };
  // GemFont is the font of the gem setting. Another font or an empty name drops the material tag,
  // and ignoring the check brings it back even for OtherFont.
  for (const Case& c : {Case{"OtherFont", false, false}, Case{"GemFont", false, true},
                        Case{"", false, false}, Case{"OtherFont", true, true}}) {
    SCOPED_TRACE(std::string(c.font) + (c.ignore ? " ignored" : ""));
    auto info = TextInfo::Create();
    info->SetUseIcon(false).SetIgnoreCheckMaterial(c.ignore).SetFontForCheckMaterial(c.font);
    EXPECT_EQ(Text_Currency::Create(REWARD_TYPE::GEM, rt::Decimal(5), info, nullptr, nullptr),
              c.material ? "<material=MAT>5</material>" : "5");
  }
}

TEST_F(TextCurrencyTest, TheBonusIconEndsEveryCashAmountInsideItsWrapping) {
  // The amount format wraps each amount with its icon, and the total format wraps the joined
  // result once. The braces mark where the inner text goes.
  tables_->texts["amount_fmt"] = "[{0}]";
  tables_->texts["total_fmt"] = "Win {0}!";
  auto info = TextInfo::Create();
  info->SetUseFontMaterial(false).SetCurrencyLocalizeKey("amount_fmt").SetLocalizeKey("total_fmt");
  Corvel::UIKit::Cash_Currency_Text_With_Bonus bonus(info, nullptr, nullptr, nullptr,
                                                     TextNumericTagInfo(2, false));
  std::string text =
      bonus.Create(std::vector<ItemTypeValue>{{REWARD_TYPE::GEM, 3}, {REWARD_TYPE::CASH, 2}});
  // The bonus icon follows only the cash amount and falls inside its brackets. The bare 2 passed
  // to the constructor becomes the space=2 in front of it.
  EXPECT_EQ(text, "Win [" + kGemIcon + "3] + [" + kCashIcon +
                      "$2<space=2><sprite name=Cash_Common_Icon_Bonus>]!");
  EXPECT_EQ(bonus.Apply(), text) << "Apply keeps the builder";
}

TEST_F(TextCurrencyTest, TheComponentWritesIntoItsTextAndComposesAcrossCalls) {
  eng::SceneObject* object = eng::SceneObject::Create("Reward");
  eng::Label* label = object->AddComponent<eng::Label>();
  label->SetFont("GemFont");
  // Rich text is turned off before the component is added, so the later check proves that the
  // component turns it on.
  label->SetRichText(false);
  auto* text = object->AddComponent<Corvel::UIKit::Text_UI_Currency>();
  ASSERT_EQ(text->Text(), label);
  EXPECT_TRUE(label->RichText());
  ASSERT_NE(label->GetSpriteAsset(), nullptr);
  EXPECT_EQ(label->GetSpriteAsset()->Name(), "Noneatlas_Icon_Sprite_Asset");
  text->TextInfo->SetUseIcon(false);
  text->Set(REWARD_TYPE::GEM, rt::Decimal(9));
  EXPECT_EQ(label->Text(), "<material=MAT>9</material>")
      << "the text's own font passes the material check";
  // Init begins a new list: the 9 shown so far is absent from the text that Apply writes later.
  text->Init();
  text->Append(REWARD_TYPE::GEM, rt::Decimal(1));
  text->Append(REWARD_TYPE::EXP, rt::Decimal(2));
  EXPECT_EQ(label->Text(), "<material=MAT>9</material>") << "appending writes nothing yet";
  text->Apply();
  EXPECT_EQ(label->Text(), "<material=MAT>1</material> + 2");
  // A child is added so that Clear has something to remove besides the text. The child count is
  // read after a tick, once the frame has run.
  eng::SceneObject::Create("Child", object);
  text->Clear();
  EXPECT_EQ(label->Text(), "");
  driver_.Tick();
  EXPECT_EQ(object->GetTransform()->ChildCount(), 0);

  auto* bare = eng::SceneObject::Create("Bare")->AddComponent<Corvel::UIKit::Text_UI_Currency>();
  bare->Set(REWARD_TYPE::GEM, rt::Decimal(9));  // no text component: nothing
  EXPECT_EQ(bare->Text(), nullptr);
}

}  // namespace text_currency_test
