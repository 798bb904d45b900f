// The settings assets on the real resources loader: the packed resource map written to the
// package folder, and each asset's JSON override beside it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "appcore/scenes/scriptable_settings.h"
#include "appcore/scenes/settings_assets.h"
#include "appcore/scenes/settings_outgame.h"
#include "appcore/services/manager_localize.h"
#include "appcore/services/setting_velmora.h"
#include "appcore/settings/sprite_settings.h"
#include "data/client/client_ports.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "foundation/resources/asset_guid_to_path.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/resources/resources_message_pack_resolver.h"
#include "foundation/util/foundation_ports.h"
#include "net/wire/message_pack_initializer.h"
#include "testing/temp_data_folder.h"

namespace {

namespace App = Corvel::App;
namespace fs = std::filesystem;

// Builds a package folder the way the resources loader reads it. A test packs the assets it needs,
// starts the loader, and then asks a type for its Instance; a Pack after StartLoader would miss
// the map file already written. Types left unpacked are absent from the map, which some tests rely
// on.
class SettingsAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = (folder_.Path() / "data").string();
    config.content_folder = Package().string();
    fs::create_directories(config.data_folder);
    fs::create_directories(Package());
    eng::Application::Configure(config);
    MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Resources,
                                        &ResourcesMessagePackResolver::Instance());
    MessagePackInitializer::RegisterResolvers();
    App::RegisterSettingsAssets();
  }

  fs::path Package() const { return folder_.Path() / "package"; }

  // Lists the type's asset in the packed resource map, with the JSON override given.
  template <class T>
  void Pack(const std::string& json = "") {
    const std::string packed = App::PackedResourcePath<T>();
    // For Settings_Misc this lists `g-Settings_Misc` at
    // `assets/resources/common/scriptableobject/settings_misc`. The override, if given, goes to
    // the same packed path in the package folder with `.json` added, without the
    // `assets/resources/` prefix.
    map_.AddModify("g-" + T::AssetName(), AssetDataMP{"assets/resources/" + packed, "", "", false});
    // Without JSON the asset is still listed and loads with its defaults.
    if (!json.empty()) {
      fs::create_directories((Package() / packed).parent_path());
      std::ofstream(Package() / (packed + ".json")) << json;
    }
  }

  void StartLoader() {
    const auto bytes =
        eng::MessagePackSerializer::Serialize(map_, eng::MessagePackSerializerOptions::Default());
    std::ofstream out(Package() / "asset-guid-to-path-resources-mp.data", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closed explicitly because the stream is still in scope: the bytes must be in the file before
    // Initialized reads the map.
    out.close();
    ResourcesLoader::Instance()->Initialized();
  }

  testing_support::TempDataFolder folder_;
  AssetGUIDToPathMP map_;
};

TEST_F(SettingsAssetsTest, EachTypeLoadsFromTheCommonFoldersByItsName) {
  struct Case {
    std::string bundle;
    std::string resources;
    std::string packed;
    const char* name;
  };
  // Each type gives a bundle path, a resources path and a packed path, built from static
  // functions, so no loader is started. The first two keep the case of the asset name, while the
  // packed path is relative to the resources folder and wholly lower case.
  const Case cases[] = {
      {App::Object_Setting_Scriptable::GetBundleDataRoot() + "/" +
           App::Object_Setting_Scriptable::AssetName(),
       App::Object_Setting_Scriptable::GetResourcesRoot() + "/" +
           App::Object_Setting_Scriptable::AssetName(),
       App::PackedResourcePath<App::Object_Setting_Scriptable>(), "Object_Setting_Scriptable"},
      {App::Path_Outgame_Prefab::GetBundleDataRoot() + "/" + App::Path_Outgame_Prefab::AssetName(),
       App::Path_Outgame_Prefab::GetResourcesRoot() + "/" + App::Path_Outgame_Prefab::AssetName(),
       App::PackedResourcePath<App::Path_Outgame_Prefab>(), "Path_Outgame_Prefab"},
      {App::Path_System_Resource::GetBundleDataRoot() + "/" +
           App::Path_System_Resource::AssetName(),
       App::Path_System_Resource::GetResourcesRoot() + "/" + App::Path_System_Resource::AssetName(),
       App::PackedResourcePath<App::Path_System_Resource>(), "Path_System_Resource"},
      {App::Resources_Outgame::GetBundleDataRoot() + "/" + App::Resources_Outgame::AssetName(),
       App::Resources_Outgame::GetResourcesRoot() + "/" + App::Resources_Outgame::AssetName(),
       App::PackedResourcePath<App::Resources_Outgame>(), "Resources_Outgame"},
      {App::Settings_Outgame::GetBundleDataRoot() + "/" + App::Settings_Outgame::AssetName(),
       App::Settings_Outgame::GetResourcesRoot() + "/" + App::Settings_Outgame::AssetName(),
       App::PackedResourcePath<App::Settings_Outgame>(), "Settings_Outgame"},
      {App::Settings_Misc::GetBundleDataRoot() + "/" + App::Settings_Misc::AssetName(),
       App::Settings_Misc::GetResourcesRoot() + "/" + App::Settings_Misc::AssetName(),
       App::PackedResourcePath<App::Settings_Misc>(), "Settings_Misc"},
  };
  for (const Case& c : cases) {
    const std::string name = c.name;
    std::string lower = name;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(c.bundle, "Assets/Bundles/Common/ScriptableObject_bundle/" + name);
    EXPECT_EQ(c.resources, "Assets/Resources/Common/ScriptableObject/" + name);
    EXPECT_EQ(c.packed, "common/scriptableobject/" + lower);
  }
}

TEST_F(SettingsAssetsTest, GeneralSettingsKeepTheirDefaultsWhereTheAssetIsSilent) {
  // Two fields are given and the rest keep the values of the class. IsValid is false until the
  // first Instance call loads the asset, and asking IsValid does not itself load it.
  Pack<App::Object_Setting_Scriptable>(R"({"DeepLink_Key": "dl", "OpenUrl_DelaySec": 0.25})");
  StartLoader();
  EXPECT_FALSE(App::Object_Setting_Scriptable::IsValid());
  const auto settings = App::Object_Setting_Scriptable::Instance();
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(App::Object_Setting_Scriptable::IsValid());
  EXPECT_EQ(settings->DeepLink_Key, "dl");
  EXPECT_FLOAT_EQ(settings->OpenUrl_DelaySec, 0.25f);
  EXPECT_FLOAT_EQ(settings->ReuseUI_ExpireTimeSec, 600.0f);
  EXPECT_EQ(settings->currencyCody, "USD");
  EXPECT_EQ(settings->OneLink_Path_Key, "path");
  EXPECT_EQ(settings->Invite_Messenger_Package_Name, "com.facebook.orca");
  EXPECT_EQ(settings->Invite_Messenger_Share_Url_Format, "fb-messenger://share?link={0}");
  EXPECT_EQ(settings->Store_Url_Android, "");
  // A new object still has 1.5, which shows that the 0.25 above came from the file and did not
  // alter the default.
  EXPECT_FLOAT_EQ(App::Object_Setting_Scriptable().OpenUrl_DelaySec, 1.5f);
}

TEST_F(SettingsAssetsTest, AnAssetMissingFromTheMapLoadsNothingAndStaysInvalid) {
  Pack<App::Settings_Misc>();
  StartLoader();
  // The asset is not in the map, so Instance gives null rather than an object of defaults. Callers
  // have to check, as SpriteTablesPort does.
  EXPECT_EQ(App::Settings_Outgame::Instance(), nullptr);
  EXPECT_FALSE(App::Settings_Outgame::IsValid());
  ASSERT_NE(App::Settings_Misc::Instance(), nullptr);  // listed without an override: the defaults
  EXPECT_FLOAT_EQ(App::Settings_Misc::Instance()->SendColor.g, 1.0f);
}

TEST_F(SettingsAssetsTest, OutgamePathGroupsReadTheirEntries) {
  // The JSON names differ from the accessors: `achievement`, `m_Decoration` and `m_Account` are
  // read through Achievement(), Decoration() and Account(), the first of which returns the unlock
  // GUID itself instead of the group. Entries left out of a group stay empty.
  Pack<App::Path_Outgame_Prefab>(
      R"({"Popup_UI_Common_Charge": "g-charge",)"
      R"( "UIGameGuides": [{"TitleLocalizeKey": "guide_title", "ContentRoot": "g-root"}],)"
      R"( "achievement": {"Achievement_UIUnlock": "g-unlock"},)"
      R"( "m_Decoration": {"Popup_UI_Common_Decoration_Select": "g-deco"},)"
      R"( "m_Account": {"Common_Notification_Permission_Popup": "g-perm"},)"
      R"( "EventRozedBall": {"Main": "g-ball"}})");
  StartLoader();
  const auto paths = App::Path_Outgame_Prefab::Instance();
  ASSERT_NE(paths, nullptr);
  EXPECT_EQ(paths->Popup_UI_Common_Charge, "g-charge");
  ASSERT_EQ(paths->UIGameGuides.size(), 1u);
  EXPECT_EQ(paths->UIGameGuides[0].ContentRoot, "g-root");
  EXPECT_EQ(paths->Achievement(), "g-unlock");
  EXPECT_EQ(paths->Decoration().Popup_UI_Common_Decoration_Select, "g-deco");
  EXPECT_EQ(paths->Account().Common_Notification_Permission_Popup, "g-perm");
  EXPECT_EQ(paths->Account().Popup_UI_Common_Sign_In, "");
  EXPECT_EQ(paths->EventRozedBall.Main, "g-ball");
}

TEST_F(SettingsAssetsTest, TheCommonIconTableIsNamedByTheOutgamePaths) {
  App::RegisterSpriteSettings();
  Pack<App::Path_Outgame_Prefab>(R"({"CommonIconSpriteScriptableObject": "g-icons"})");
  StartLoader();
  EXPECT_EQ(App::Path_Outgame_Prefab::Instance()->CommonIconSpriteScriptableObject, "g-icons");
  // The table itself is not packed: the foundation gets none.
  App::RegisterFoundationPorts();
  // The path settings give a non-empty GUID, so LoadCommonIconTable gets past its first check and
  // asks the loader, which finds no `g-icons` in the map.
  EXPECT_EQ(Corvel::Util::FoundationPorts::LoadCommonIconTable(), nullptr);
}

TEST_F(SettingsAssetsTest, TheLogColoursComeFromTheMiscSettings) {
  Pack<App::Settings_Misc>(
      R"({"SendColor": {"r": 1, "g": 0.5, "b": 0}, "FocusFrameColor": {"r": 0.25},)"
      R"( "FocusDefine_Colors": [{"Id": 3, "FocusFrameColor": {"g": 0.75}},)"
      R"(   {"Id": 3, "FocusFrameColor": {"g": 0.1}}]})");
  StartLoader();
  const auto misc = App::Settings_Misc::Instance();
  ASSERT_NE(misc, nullptr);
  EXPECT_FLOAT_EQ(misc->SendColor.r, 1.0f);
  EXPECT_FLOAT_EQ(misc->SendColor.g, 0.5f);
  EXPECT_FLOAT_EQ(misc->SendColor.a, 1.0f);  // left out: the default
  struct Case {
    int32_t id;
    float g;
    float r;
  };
  // Id 3 is listed twice and the first entry wins, giving 0.75 and not 0.1. Ids 4 and 0 are not
  // listed and get the general FocusFrameColor. The defaults differ too: an unset red in a list
  // entry is 0, while an unset green in the general colour is 1.
  for (const Case& c : {Case{3, 0.75f, 0.0f}, Case{4, 1.0f, 0.25f}, Case{0, 1.0f, 0.25f}}) {
    EXPECT_FLOAT_EQ(misc->GetFrameColor(c.id).g, c.g) << c.id;
    EXPECT_FLOAT_EQ(misc->GetFrameColor(c.id).r, c.r) << c.id;
  }
}

TEST_F(SettingsAssetsTest, ServiceKeysLoadWithoutReachingTheLog) {
  // Capturing begins before the asset is packed and loaded, so entries written during the load are
  // included. Both test keys contain the word `secret`, which lets one search find either of them.
  eng::LogCapture log;
  Pack<App::Settings_Outgame>(
      R"({"Location": {"Reverse_Geocode_API_Key": "geo-secret-1"},)"
      R"( "Braintree": {"tokenizationKeys": "tok-secret-2", "merchantId": "m"}})");
  StartLoader();
  const auto outgame = App::Settings_Outgame::Instance();
  ASSERT_NE(outgame, nullptr);
  EXPECT_EQ(outgame->Location.Reverse_Geocode_API_Key, "geo-secret-1");
  EXPECT_EQ(outgame->Braintree.tokenizationKeys, "tok-secret-2");
  outgame->CurrencyEffect.GetSetting(App::CurrencyEffectType::Gem);
  for (const eng::LogEntry& entry : log.Entries()) {
    EXPECT_EQ(entry.message.find("secret"), std::string::npos) << entry.message;
  }
}

// The shipped content as the client reads it: the service keys are left to the deployment.
TEST(ShippedSettings, ServiceKeysAreEmptyInTheShippedContent) {
  const char* source = std::getenv("CORVEL_SOURCE_DIR");
  // __FILE__ can be relative to the build's working directory, so CORVEL_SOURCE_DIR, when set,
  // takes precedence.
  const fs::path content =
      source ? fs::path(source) / "content" : fs::path(__FILE__).parent_path() / "../../content";
  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  config.data_folder = (folder.Path() / "data").string();
  config.content_folder = content.string();
  eng::Application::Configure(config);
  App::RegisterSettingsAssets();
  // Without these checks an absent file could pass for one with empty keys.
  ASSERT_TRUE(fs::exists(content / (App::PackedResourcePath<App::Settings_Outgame>() + ".json")));
  ASSERT_TRUE(fs::exists(content / "Settings/Setting_Velmora.json"));
  const auto outgame = eng::AssetRegistry::LoadBuiltIn<App::Settings_Outgame>(
      App::PackedResourcePath<App::Settings_Outgame>());
  ASSERT_NE(outgame, nullptr);
  EXPECT_EQ(outgame->Location.Reverse_Geocode_API_Key, "");
  EXPECT_EQ(outgame->Braintree.tokenizationKeys, "");
  EXPECT_EQ(outgame->Braintree.sandboxTokenizationKeys, "");
  EXPECT_EQ(outgame->Braintree.currencyCode, "USD");  // read from the file, not a default
  const auto keys = Corvel::Setting_Velmora::Instance();
  EXPECT_EQ(keys->AndroidAppKey, "");
  EXPECT_EQ(keys->IOSAppKey, "");
}

TEST(CurrencyEffects, TheIconCountScalesWithTheAmountWithinItsBounds) {
  struct Case {
    App::CurrencyEffectCountInfo info;
    const char* amount;
    int32_t count;
  };
  // The expected counts follow from the amount divided by the third number, times the fourth,
  // floored, then held between the first two. A third number of zero skips the division: 3.9 x 2 =
  // 7.8 gives 7.
  const App::CurrencyEffectCountInfo perTwo{1, 10, 0.0f, 2};
  // With a divisor, 2.25 / 0.5 = 4.5 gives 4, and 25 / 10 x 3 = 7.5 gives 7; flooring before the
  // multiplication would give 6. A product of 0 or -10 is lifted to perTwo's minimum of 1, and one
  // too large for the count ends at the maximum instead of wrapping.
  const Case cases[] = {
      {perTwo, "3", 6},
      {perTwo, "0", 1},
      {perTwo, "100", 10},
      {perTwo, "3.9", 7},  // floored
      {perTwo, "-5", 1},
      {{0, 50, 0.5f, 1}, "2.25", 4},
      {{0, 50, 10.0f, 3}, "25", 7},
      {{2, 9, 1.0f, 1}, "79228162514264337593543950335", 9},  // overflows the count
      {{0, 9, 0.0f, 0}, "5", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.info.GetCount(rt::Decimal::Parse(c.amount)), c.count) << c.amount;
}

TEST(CurrencyEffects, AMissingEffectTypeIsLoggedAndGivesAnEmptySetting) {
  eng::LogCapture log;
  App::CurrencyEffectSettings settings;
  App::CurrencyEffectSetting gem;
  gem.Type = App::CurrencyEffectType::Gem;
  gem.SoundCode = "S_GEM";
  gem.CountInfo = {1, 5, 1.0f, 1};
  // A duplicate of the same type with another sound, so the lookup shows which one is taken: the
  // first in the list, without a log entry.
  App::CurrencyEffectSetting secondGem = gem;
  secondGem.SoundCode = "S_GEM_2";
  settings.Settings = {gem, secondGem};
  EXPECT_EQ(settings.GetSetting(App::CurrencyEffectType::Gem).SoundCode, "S_GEM");
  EXPECT_TRUE(log.Entries().empty());

  // The caller gets a usable setting of its own and needs no null check. Its maximum is 0, which
  // holds the count at 0 even for an amount of 100.
  const App::CurrencyEffectSetting missing = settings.GetSetting(App::CurrencyEffectType::CashMine);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "Add Currency Settings CashMine Type in Settings_Outgame."));
  EXPECT_EQ(missing.Type, App::CurrencyEffectType::None);
  EXPECT_EQ(missing.SoundCode, "");
  EXPECT_EQ(missing.CountInfo.Max, 0);
  EXPECT_EQ(missing.CountInfo.GetCount(rt::Decimal(100)), 0);
}

TEST_F(SettingsAssetsTest, CurrencyRegionsLoadFromTheirBuiltInSettings) {
  eng::AssetRegistry::Unregister("Settings/Settings_Currency");  // not shipped
  // NullableInstance reports null when nothing can be loaded, where Instance makes an empty
  // object. It is asked first, because an object made by Instance may then be returned by
  // NullableInstance too, as the mediation settings at the end show.
  EXPECT_EQ(App::Settings_Currency::NullableInstance(), nullptr);
  const auto empty = App::Settings_Currency::Instance();
  EXPECT_TRUE(empty->info_Currency.empty());
  // Drops the empty instance, which could otherwise be returned again once the file exists. SetUp
  // is run again to restore the configuration and registrations before the file is written.
  rt::StaticReset::ResetAll();
  SetUp();
  fs::create_directories(Package() / "Settings");
  std::ofstream(Package() / "Settings/Settings_Currency.json")
      << R"({"info_Currency": [{"CultureInfoName": "en-US", "ExchangeRate": 1, "MonetarySymbol": "$"},)"
      << R"( {"CultureInfoName": "de-DE", "ExchangeRate": 2, "MonetarySymbol": "€", "CurrencyAbbreviation": "EUR"}]})";
  const auto loaded = App::Settings_Currency::Instance();
  ASSERT_EQ(loaded->info_Currency.size(), 2u);
  EXPECT_EQ(loaded->info_Currency[1].CultureInfoName, "de-DE");
  EXPECT_FLOAT_EQ(loaded->info_Currency[1].ExchangeRate, 2.0f);
  EXPECT_EQ(loaded->info_Currency[1].CurrencyAbbreviation, "EUR");
  EXPECT_EQ(loaded->info_Currency[0].CurrencyAbbreviation, "");
  EXPECT_EQ(App::Settings_Currency::NullableInstance(), loaded);

  EXPECT_EQ(App::Settings_AdvertisingMediation::NullableInstance(), nullptr);
  const auto mediation = App::Settings_AdvertisingMediation::Instance();
  EXPECT_EQ(App::Settings_AdvertisingMediation::NullableInstance(), mediation);
}

}  // namespace

TEST_F(SettingsAssetsTest, TheLeagueGroupOrderReachesTheDataModel) {
  Corvel::Data::ClientPorts::SetLeagueSettings(std::make_shared<App::LeagueSettingsPort>());
  // The group order accepts numbers and names side by side: 4 is read as Versus and `Practice` by
  // its name, and the list order is kept. The port was installed before the asset was packed, so
  // it has to look up the settings when LeagueGroupOrder is called, not when it is made.
  Pack<App::Settings_Outgame>(R"({"League": {"GroupOrder": [4, "Practice"]}})");
  StartLoader();
  EXPECT_EQ(Corvel::Data::ClientPorts::LeagueGroupOrder(),
            (std::vector<Corvel::Data::LeagueGroup>{Corvel::Data::LeagueGroup::Versus,
                                                    Corvel::Data::LeagueGroup::Practice}));
}
