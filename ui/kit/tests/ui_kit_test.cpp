/*
 * Drives the currency, sound and image helpers through their public calls and checks the state
 * they leave in process-wide managers. Cash texts go from the current culture to a currency record
 * kept by the currency manager, and then to an exchanged, formatted amount. Sounds go from a
 * button press or a running count to the sound manager, whose request log the tests read from a
 * remembered position. Because those managers outlive a test, the fixture installs fresh currency
 * records first and clears the culture afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/decimal.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/extension_image.h"
#include "testing/frame_driver.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/meta_corvel_image.h"
#include "ui/kit/player_ui_sound.h"
#include "ui/kit/tests/sound_limits.h"

namespace {

using Corvel::UIKit::Manager_Currency;
using Corvel::UIKit::Manager_Sound;
using Corvel::UIKit::Player_UI_Sound;
namespace Ext = Corvel::Util::Extension;

class UiKitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Installing records also drops the region an earlier test settled on, so each test starts
    // with an unresolved region and these two currencies.
    Manager_Currency::Instance().SetCurrencySettings(
        {{"en-US", 1.0f, "$", "USD"}, {"ko-KR", 1300.5f, "₩", "KRW"}});
    Corvel::UIKit::RegisterFoundationPorts();
    sound_limits::Allow();
  }
  // The current culture is shared by the process; without this reset a test ending in ko-KR would
  // hand that culture to the next one.
  void TearDown() override { rt::Culture::SetCurrent(nullptr); }
};

TEST_F(UiKitTest, TheRegionFollowsTheCurrentCultureAndIsKept) {
  rt::Culture::SetCurrent(rt::Culture::Get("ko-KR"));
  EXPECT_EQ(Manager_Currency::Instance().ConfirmTheRegion().MonetarySymbol, "₩");
  // Changing the culture alone does not resolve the region again; the won record stays until new
  // settings arrive.
  rt::Culture::SetCurrent(rt::Culture::Get("en-US"));
  EXPECT_EQ(Manager_Currency::Instance().ConfirmTheRegion().MonetarySymbol, "₩");  // cached
  // The euro record comes first on purpose: getting USD proves that a culture match was found, not
  // that the first record was taken as the fallback.
  Manager_Currency::Instance().SetCurrencySettings(
      {{"fr-FR", 0.9f, "€", "EUR"}, {"EN-us", 1.0f, "$", "USD"}});
  EXPECT_EQ(Manager_Currency::Instance().ConfirmTheRegion().CurrencyAbbreviation,
            "USD");  // case ignored
  // No record matches de-DE, and the culture is set before the settings so that the next lookup
  // sees it.
  rt::Culture::SetCurrent(rt::Culture::Get("de-DE"));
  Manager_Currency::Instance().SetCurrencySettings({{"fr-FR", 0.9f, "€", "EUR"}});
  EXPECT_EQ(Manager_Currency::Instance().ConfirmTheRegion().MonetarySymbol,
            "€");  // the first record
  Manager_Currency::Instance().SetCurrencySettings({});
  EXPECT_EQ(Manager_Currency::Instance().ConfirmTheRegion().MonetarySymbol,
            "$");  // the built-in region
}

TEST_F(UiKitTest, CashTextsExchangeInDecimal) {
  rt::Culture::SetCurrent(rt::Culture::Get("en-US"));
  EXPECT_EQ(Ext::ToCashText(rt::Decimal::Parse("123456.78"), true), "$123456.78");
  // 12345678 divided by a million is 12.345678; rounding would give 12.35, so 12.34 shows that the
  // further digits are cut off.
  EXPECT_EQ(Ext::ToCashText(rt::Decimal::Parse("12345678"), true), "$12.34M");
  // The single-precision form the Part describes loses the cents of such amounts.
  EXPECT_FLOAT_EQ(Manager_Currency::Instance().ExchangeRateConversion(123456.78f), 123456.78f);
  // Near 123456 a float moves in steps of 1/128, so the closest value to 123456.78 is
  // 123456.78125. The float comparison above tolerates that; the decimal one does not.
  EXPECT_NE(rt::Decimal(Manager_Currency::Instance().ExchangeRateConversion(123456.78f)),
            rt::Decimal::Parse("123456.78"));
  rt::Culture::SetCurrent(rt::Culture::Get("ko-KR"));
  // The dollar texts above have already fixed the region, so the settings are installed again to
  // make the won record take effect.
  Manager_Currency::Instance().SetCurrencySettings({{"ko-KR", 1300.5f, "₩", "KRW"}});
  EXPECT_EQ(Ext::ToCashText(rt::Decimal::Parse("2.01"), true), "₩2614");  // 2614.005 floored
}

TEST_F(UiKitTest, AButtonSoundPlaysAfterTheActionAndOnlyKnownCodes) {
  testing_support::FrameDriver driver;
  Manager_Sound::Instance().AddSound("UI_BUTTON_POSITIVE");
  eng::SceneObject* object = eng::SceneObject::Create("Button");
  auto* button = object->AddComponent<eng::Button>();
  object->AddComponent<Player_UI_Sound>();
  driver.Tick();  // the sound registers itself when it starts
  const std::vector<std::string>& log = Manager_Sound::Instance().Requests();
  // The log is shared and keeps growing, so the test remembers a position and looks only at what
  // follows it.
  const std::size_t before = log.size();
  std::vector<std::size_t> playsSeenByAction;
  Ext::SetOnClickListener(button, [&] { playsSeenByAction.push_back(log.size() - before); });
  Ext::SetOnClickListener(button, [&] { playsSeenByAction.push_back(log.size() - before); });
  button->Press();
  // Two listeners were set but there is one entry, so the second replaced the first. Its value 0
  // means no play had been logged when the action ran.
  EXPECT_EQ(playsSeenByAction, std::vector<std::size_t>{0});  // the action ran first, once
  EXPECT_EQ(std::vector<std::string>(log.begin() + before, log.end()),
            std::vector<std::string>{"play UI_BUTTON_POSITIVE"});  // then one sound

  auto* other = eng::SceneObject::Create("Other")->AddComponent<Player_UI_Sound>();
  other->SoundCode = "UNKNOWN";
  other->PlaySound();
  // Still one entry past the start, the button's own: a code that was not added leaves no trace in
  // the log.
  EXPECT_EQ(log.size(), before + 1);
  auto player = Manager_Sound::Instance().PlaySound("UI_BUTTON_POSITIVE", 1.0f);
  ASSERT_NE(player, nullptr);
  player->Stop();
  player->Stop();
  EXPECT_EQ(log.back(), "stop UI_BUTTON_POSITIVE");
  // The three entries are the button's play, the direct play and one stop; the second Stop on the
  // same player logs nothing.
  EXPECT_EQ(log.size(), before + 3);
}

TEST_F(UiKitTest, CountsAndOtherFoundationSoundsGoThroughTheManager) {
  testing_support::FrameDriver driver{0.1};
  Manager_Sound::Instance().AddSound("COUNT");
  auto* label = eng::SceneObject::Create("Score")->AddComponent<eng::Label>();
  const std::size_t before = Manager_Sound::Instance().Requests().size();
  Ext::CountUp(label, 0, 50, 0.5f, "COUNT");
  // Ten frames of 0.1 s make one second, twice the 0.5 s count, so both the final number and the
  // stop request have arrived.
  driver.Tick(10);
  const auto& log = Manager_Sound::Instance().Requests();
  EXPECT_EQ(std::vector<std::string>(log.begin() + static_cast<std::ptrdiff_t>(before), log.end()),
            (std::vector<std::string>{"play COUNT", "stop COUNT"}));
  EXPECT_EQ(label->Text(), "50");
}

// The icon table port hands out one table; copies of a template keep their image's table.
class OneTable : public Corvel::Util::ISpritePathTable {
 public:
  std::string GetGUID(std::string_view) const override { return ""; }
};
class OneTableSource : public Corvel::Util::ISpriteTables {
 public:
  std::shared_ptr<Corvel::Util::ISpritePathTable> LoadCommonIconTable() override { return table; }
  // One shared instance is handed out on every load, which lets the test compare table pointers.
  std::shared_ptr<Corvel::Util::ISpritePathTable> table = std::make_shared<OneTable>();
};

TEST_F(UiKitTest, AnImagesSpriteTableIsFoundAndKeptByCopies) {
  testing_support::FrameDriver driver;
  auto source = std::make_shared<OneTableSource>();
  Corvel::Util::FoundationPorts::SetSpriteTables(source);
  eng::TemplateRegistry::Register("Icon", [] {
    eng::SceneObject* icon = eng::SceneObject::Create("Icon");
    icon->AddComponent<eng::Image>();
    icon->AddComponent<Corvel::UIKit::Meta_Corvel_Image>();
    return icon;
  });
  eng::SceneObject* original = eng::Instantiate("Icon");
  ASSERT_NE(original, nullptr);
  auto* image = original->GetComponent<eng::Image>();
  Ext::SetSprite(image, Corvel::Shared::REWARD_TYPE::ITEM,
                 "");  // loads the table, keeps the sprite
  auto* meta = original->GetComponent<Corvel::UIKit::Meta_Corvel_Image>();
  EXPECT_EQ(meta->scriptableObject, source->table);
  eng::SceneObject* copy = eng::Instantiate(original);
  // Checked before any sprite is set on the copy, so the table came over with the copying and not
  // from another load.
  EXPECT_EQ(copy->GetComponent<Corvel::UIKit::Meta_Corvel_Image>()->scriptableObject,
            source->table);
  Ext::SetSprite(copy->GetComponent<eng::Image>(), "Common_Icon_Gem");  // no GUID: unchanged
  EXPECT_EQ(copy->GetComponent<eng::Image>()->GetSprite(), nullptr);
}

}  // namespace
