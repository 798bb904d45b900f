// The region's currency: the record picked from the device culture, amounts exchanged into
// it, the region icons' suffixes, and the amount displays' look per key and reward type.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/net/message_pack_resolver.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/decimal.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/extension_format.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/player_ui_sound.h"
#include "ui/kit/settings_currency_amount.h"

namespace regional_currency_test {

using Corvel::Shared::REWARD_TYPE;
using Corvel::UIKit::Info_Currency;
using Corvel::UIKit::Manager_Currency;
using Corvel::UIKit::Settings_Currency_Amount;

// Checks how a region's currency is chosen and applied, and how amount displays find their look.
// The currency manager is a singleton that picks a record by the current culture and keeps it, so
// the tests set the culture first and then hand over the region list again to get a new choice.
// Exchange, symbols and flag icons then follow from that choice. The second half looks settings up
// by key and reward type, and loads their sprites and text templates through the resources loader
// from a package written to a temporary folder.
std::vector<Info_Currency> Regions() {
  return {{"en-us", 1.0f, "$", "USD"}, {"de-de", 0.9f, "€", "EUR"}, {"ko-kr", 1300.5f, "₩", "KRW"}};
}

// Starts every test from the same region list, and afterwards resets the culture and the list,
// since both outlive the test.
class RegionalCurrencyTest : public ::testing::Test {
 protected:
  void SetUp() override { Manager_Currency::Instance().SetCurrencySettings(Regions()); }
  void TearDown() override {
    rt::Culture::SetCurrent(nullptr);
    Manager_Currency::Instance().SetCurrencySettings(Regions());
  }
  static void UseCulture(const char* name) {
    rt::Culture::SetCurrent(rt::Culture::Get(name));
    // A confirmed region is kept, so a change of culture alone would leave the old one in use.
    // Handing the list over again, after the culture is set, makes the next confirmation choose
    // anew.
    Manager_Currency::Instance().SetCurrencySettings(Regions());
  }
};

TEST_F(RegionalCurrencyTest, TheDeviceCulturePicksItsRecordIgnoringCaseElseTheFirst) {
  struct Case {
    const char* culture;
    const char* symbol;
    const char* icon;
  };
  testing_support::FrameDriver driver;
  std::vector<std::shared_ptr<eng::Sprite>> icons;
  // The Korean flag comes first although the dollar is the first region. For "en-AU" the dollar
  // record then appears with the Korean icon, which shows that the icon is matched by name and
  // does not come from the region picked.
  for (const char* name : {"Icon_Flag_kr", "Icon_Flag_us", "Icon_Flag_de"}) {
    icons.push_back(
        eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), eng::Rect(0, 0, 4, 4)));
    icons.back()->SetName(name);
  }
  Manager_Currency::Instance().SetLanguageIcons(icons);
  auto* image = eng::SceneObject::Create("Flag")->AddComponent<eng::Image>();
  // Outside the list the first record is used, and the icon name has no suffix, so the first
  // icon of the name matches.
  for (const Case& c : {Case{"en-US", "$", "Icon_Flag_us"}, Case{"ko-KR", "₩", "Icon_Flag_kr"},
                        Case{"de-DE", "€", "Icon_Flag_de"}, Case{"en-AU", "$", "Icon_Flag_kr"},
                        Case{"fr-CA", "$", "Icon_Flag_kr"}}) {
    SCOPED_TRACE(c.culture);
    UseCulture(c.culture);
    // A new capture for each case, so the logged culture must come from this confirmation and not
    // from an earlier one.
    eng::LogCapture log;
    const Info_Currency& region = Manager_Currency::Instance().ConfirmTheRegion();
    EXPECT_EQ(region.MonetarySymbol, c.symbol);
    // The suffix for the culture is added to the given name: "ko-KR" yields "kr", and so
    // "Icon_Flag_kr".
    Manager_Currency::Instance().ChangeImageIcon(image, "Icon_Flag_");
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->Name(), c.icon);
    EXPECT_EQ(Manager_Currency::Instance().CultureInfoName(), c.culture);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, std::string("当前地区简写：") + c.culture));
  }
  // A record spelled in capitals still matches.
  rt::Culture::SetCurrent(rt::Culture::Get("en-US"));
  // The capital record stands second and has its own symbol. Had the match failed, the first
  // record would be used and the symbol would be "₩".
  Manager_Currency::Instance().SetCurrencySettings(
      {{"ko-kr", 1300.5f, "₩", "KRW"}, {"EN-US", 1.0f, "US$", "USD"}});
  EXPECT_EQ(Manager_Currency::Instance().ConfirmTheRegion().MonetarySymbol, "US$");
  // With no icon of that name the image loses its sprite; it does not keep the flag set before.
  Manager_Currency::Instance().ChangeImageIcon(image, "Icon_Missing");
  EXPECT_EQ(image->GetSprite(), nullptr);
  // The icon list belongs to the singleton and would stay for later tests.
  Manager_Currency::Instance().SetLanguageIcons({});
}

TEST_F(RegionalCurrencyTest, AnEmptyRegionListGivesTheBuiltInDollarRegionAndAnError) {
  // A German culture, so the dollar record that follows cannot come from a match with the device.
  rt::Culture::SetCurrent(rt::Culture::Get("de-DE"));
  Manager_Currency::Instance().SetCurrencySettings({});
  eng::LogCapture log;
  const Info_Currency& region = Manager_Currency::Instance().ConfirmTheRegion();
  EXPECT_EQ(region.CultureInfoName, "en-us");
  EXPECT_EQ(region.ExchangeRate, 1.0f);
  EXPECT_EQ(region.MonetarySymbol, "$");
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u);
  // The built-in rate of 1 leaves the amount as it is, but the flooring to cents still applies:
  // 12.345 becomes 12.34.
  EXPECT_EQ(Manager_Currency::Instance().ExchangeRateConversion(rt::Decimal::Parse("12.345")),
            rt::Decimal::Parse("12.34"));
  Manager_Currency::Instance().ConfirmTheRegion();
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u) << "the stand-in is kept like a picked region";
}

TEST_F(RegionalCurrencyTest, AmountsAreFlooredToCentsAtTheRate) {
  UseCulture("en-US");
  Corvel::UIKit::RegisterFoundationPorts();
  Manager_Currency& currency = Manager_Currency::Instance();
  struct Case {
    float value;
    float expected;
  };
  // Flooring goes toward negative infinity, not toward zero: 0.019 is 1.9 cents and gives 0.01,
  // while -0.001 is -0.1 cents and gives -0.01. A tiny debt thus becomes a whole cent.
  for (const Case& c :
       {Case{12.345f, 12.34f}, Case{0.019f, 0.01f}, Case{-0.001f, -0.01f}, Case{5.0f, 5.0f}}) {
    SCOPED_TRACE(c.value);
    EXPECT_FLOAT_EQ(currency.ExchangeRateConversion(c.value), c.expected);
  }
  // The single-precision form loses cents of large amounts; the decimal form the cash texts
  // use keeps them.
  EXPECT_FLOAT_EQ(currency.ExchangeRateConversion(9999999.99f), 10000000.0f);
  for (const char* amount : {"123456.78", "9999999.99"}) {
    SCOPED_TRACE(amount);
    EXPECT_EQ(currency.ExchangeRateConversion(rt::Decimal::Parse(amount)),
              rt::Decimal::Parse(amount));
  }
  EXPECT_EQ(Corvel::Util::Extension::ToCashText(rt::Decimal::Parse("123456.78"), true),
            "$123456.78");

  UseCulture("de-DE");
  // At 0.9 the 5 becomes 4.5 exactly. The -0.01 becomes -0.009, which floors back to -0.01.
  EXPECT_EQ(currency.ExchangeRateConversion(rt::Decimal::Parse("5")), rt::Decimal::Parse("4.5"));
  EXPECT_EQ(currency.ExchangeRateConversion(rt::Decimal::Parse("-0.01")),
            rt::Decimal::Parse("-0.01"));
}

TEST_F(RegionalCurrencyTest, RegionSuffixesFollowTheTable) {
  struct Case {
    const char* culture;
    const char* suffix;
  };
  // The suffix is looked up and not cut from the name: "en-au" has a region part but no entry, so
  // it gives an empty string. "PT-PT" shows that case does not matter.
  for (const Case& c : {Case{"de-ch", "ch"}, Case{"pt-br", "br"}, Case{"PT-PT", "pt"},
                        Case{"zh-tw", "tw"}, Case{"en-au", ""}, Case{"", ""}}) {
    SCOPED_TRACE(c.culture);
    EXPECT_EQ(Manager_Currency::RegionSuffix(c.culture), c.suffix);
  }
}

TEST_F(RegionalCurrencyTest, DebugSetRegionIsStoredButTheChoiceIgnoresIt) {
  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  // The stored settings are written below the data folder, so the test points it at a temporary
  // one before anything is saved.
  config.data_folder = folder.Path().string();
  eng::Application::Configure(config);
  UseCulture("en-US");
  Manager_Currency::DebugSetRegion("ko-kr");
  EXPECT_EQ(eng::StoredSettings::Shared().GetString("LocalSaveRegionalKey"), "ko-kr");
  EXPECT_TRUE(std::filesystem::exists(eng::StoredSettings::Shared().FilePath())) << "saved";
  // The device is American and the stored key Korean; the dollar shows that the culture decides.
  EXPECT_EQ(Manager_Currency::Instance().ConfirmTheRegion().MonetarySymbol, "$");
}

// --- the amount displays' look ---

Settings_Currency_Amount::Setting MakeSetting(REWARD_TYPE type, std::string spriteGuid = "",
                                              std::string textGuid = "") {
  Settings_Currency_Amount::Setting setting;
  setting.Type = type;
  setting.SpriteGuid = std::move(spriteGuid);
  setting.TextGuid = std::move(textGuid);
  return setting;
}

TEST(SettingsCurrencyAmountTest, ASettingIsFoundByTypeThenByFamily) {
  Settings_Currency_Amount settings;
  // Two containers share the key "Top", and the ticket setting sits in the second. As the first
  // container of a key is used, a ticket under "Top" finds nothing.
  settings.Containers = {
      {"Top",
       {MakeSetting(REWARD_TYPE::GEM, "gem"), MakeSetting(REWARD_TYPE::CASH, "cash"),
        MakeSetting(REWARD_TYPE::EXP_PER, "exp-per")}},
      {"Top", {MakeSetting(REWARD_TYPE::TICKET, "second")}},
      {"Shop",
       {MakeSetting(REWARD_TYPE::REAL_CASH, "real"), MakeSetting(REWARD_TYPE::CASH, "cash-shop")}}};
  ASSERT_NE(settings.GetContainer("Top"), nullptr);
  EXPECT_EQ(settings.GetContainer("Top"), &settings.Containers[0])
      << "the first container of the key";
  EXPECT_EQ(settings.GetContainer("top"), nullptr) << "keys compare exactly";
  struct Case {
    const char* key;
    REWARD_TYPE type;
    const char* spriteGuid;  // nullptr: no setting
  };
  // An exact type wins over list order: cash in "Shop" gives "cash-shop" although "real" stands
  // before it. Without an exact match the first setting of the same family is taken, so a cash
  // return in "Shop" gives "real". Points and percentage form a family too: EXP under "Top" finds
  // the EXP_PER setting.
  for (const Case& c :
       {Case{"Top", REWARD_TYPE::CASH, "cash"}, Case{"Top", REWARD_TYPE::REAL_CASH, "cash"},
        Case{"Top", REWARD_TYPE::CASH_RETURN, "cash"}, Case{"Top", REWARD_TYPE::EXP, "exp-per"},
        Case{"Top", REWARD_TYPE::TICKET, nullptr}, Case{"Top", REWARD_TYPE::ITEM, nullptr},
        Case{"Shop", REWARD_TYPE::CASH, "cash-shop"},
        Case{"Shop", REWARD_TYPE::CASH_RETURN, "real"}, Case{"Shop", REWARD_TYPE::GEM, nullptr},
        Case{"None", REWARD_TYPE::CASH, nullptr}}) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(static_cast<int>(c.type)));
    const Settings_Currency_Amount::Setting* setting = settings.GetSetting(c.key, c.type);
    if (!c.spriteGuid) {
      EXPECT_EQ(setting, nullptr);
    } else {
      ASSERT_NE(setting, nullptr);
      EXPECT_EQ(setting->SpriteGuid, c.spriteGuid);
    }
  }
}

// Gives the loader tests a package folder of their own inside a temporary data folder. The folder
// is created and configured before the test body runs, but the map is written later, so a test can
// also look at the time before the loader is ready.
class SettingsCurrencyAmountLoadTest : public ::testing::Test {
 protected:
  SettingsCurrencyAmountLoadTest() {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    config.content_folder = Package().string();
    std::filesystem::create_directories(Package());
    eng::Application::Configure(config);
  }
  std::filesystem::path Package() const { return folder_.Path() / "package"; }

  // The resources loader's packed map naming the coin sprite and the cash text template.
  void InstallLoader() {
    AssetGUIDToPathMP map;
    map.AddModify("g-coin", AssetDataMP{"assets/resources/icons/coin.png", "", "", false});
    map.AddModify("g-text", AssetDataMP{"assets/resources/texts/cash_text.prefab", "", "", false});
    const std::vector<uint8_t> bytes =
        eng::MessagePackSerializer::Serialize(map, eng::MessagePackSerializerOptions::Default());
    std::ofstream out(Package() / std::string(ResourcesLoader::RESOURCES_GUID_TO_ASSET),
                      std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes; the loader must find the whole map in the file when it
    // is initialized on the next line.
    out.close();
    ResourcesLoader::Instance()->Initialized();
  }

  // Members are destroyed in reverse order, so the driver goes before the folder is cleared away.
  testing_support::TempDataFolder folder_;
  testing_support::FrameDriver driver_;
};

TEST_F(SettingsCurrencyAmountLoadTest, SpritesAndTextsLoadOnceThroughTheResourcesLoader) {
  auto coin = eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), eng::Rect(0, 0, 4, 4));
  eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>("icons/coin", coin);
  int built = 0;
  // The counter shows how often the template is built, which tells a kept text from one loaded
  // again.
  eng::AssetRegistry::RegisterTemplate("texts/cash_text", [&built] {
    ++built;
    eng::SceneObject* object = eng::SceneObject::Create("CashText");
    object->AddComponent<eng::Label>()->SetText("template");
    return object;
  });
  Settings_Currency_Amount settings;
  settings.Containers = {{"Top",
                          {MakeSetting(REWARD_TYPE::CASH, "g-coin", "g-text"),
                           MakeSetting(REWARD_TYPE::GEM, "g-missing", "g-missing")}}};
  // This miss must not be remembered: once the loader is installed, the same cash setting yields
  // the coin.
  EXPECT_EQ(settings.GetSprite("Top", REWARD_TYPE::CASH), nullptr) << "no resources loader yet";
  EXPECT_EQ(settings.GetIconSpriteAsset(), nullptr);

  InstallLoader();
  EXPECT_EQ(settings.GetSprite("Top", REWARD_TYPE::REAL_CASH), coin);
  // With the sprite gone from the registry, a second load could not find it, so the next result
  // must be the kept one.
  eng::AssetRegistry::Unregister("icons/coin");
  EXPECT_EQ(settings.GetSprite("Top", REWARD_TYPE::CASH), coin) << "kept after the first load";
  eng::Label* text = settings.GetText("Top", REWARD_TYPE::CASH);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Text(), "template");
  // A cash return has no setting of its own and falls back to the cash one. It therefore shares
  // the label already loaded, and the template is built once.
  EXPECT_EQ(settings.GetText("Top", REWARD_TYPE::CASH_RETURN), text);
  EXPECT_EQ(built, 1);
  // Gems have a setting whose guid is not in the map, and tickets have no setting at all; both end
  // in null.
  EXPECT_EQ(settings.GetSprite("Top", REWARD_TYPE::GEM), nullptr);
  EXPECT_EQ(settings.GetText("Top", REWARD_TYPE::GEM), nullptr) << "a template that does not load";
  EXPECT_EQ(settings.GetText("Top", REWARD_TYPE::TICKET), nullptr);
}

}  // namespace regional_currency_test
