// The build information text and the build's game settings (read from a real override file
// in a temp content folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/state/build_info_data.h"
#include "appcore/settings/settings_game.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/json.h"
#include "foundation/resources/asset_bundle_data.h"
#include "foundation/save/message_pack_save.h"
#include "foundation/save/proto_save_manager.h"
#include "foundation/util/foundation_ports.h"
#include "testing/temp_data_folder.h"

namespace {

using Builder::BuildInfoData;
using Corvel::BuildScript::Settings_Game;

// One text holds all the awkward line shapes at once, so each expectation below rests on a
// different rule of the line reader. A key has to match to the letter, while its value loses the
// blanks at both ends.
TEST(BuildInfoDataTest, ReadsKeysExactlyAndValuesTrimmed) {
  const BuildInfoData info(
      "[BuildInfo]\n"
      "AppVersion: 1.4.2\n"
      "BuildNumber :77\n"                  // a blank before the colon: another key, ignored
      "BuildDate:2026-12-30 17:40:05\r\n"  // no blank after the colon; further colons kept
      "\n"
      "IsRetail: tRUE\n"
      "IsEngineDevelopment:  False  \n"
      "CompanyName: Corvel Games\n"
      "companyname: lower case is another key\n"
      "no colon on this line\n"
      "ProductName: First\n"
      "ProductName: Second\n"
      "Unknown: 1\n"
      "iPhoneBundleIdentifier:   com.corvel.game   ");
  EXPECT_EQ(info.AppVersion, "1.4.2");
  // The key on that line is read as "BuildNumber" plus a blank, which matches no field, so the 77
  // is dropped and the default stays.
  EXPECT_EQ(info.BuildNumber, "");
  // Only the first colon splits key from value, so 17:40:05 stays whole. The carriage return of
  // the line end is trimmed with the other blanks.
  EXPECT_EQ(info.BuildDate, "2026-12-30 17:40:05");
  // Flags are read without regard to letter case, unlike keys: "tRUE" counts as true.
  EXPECT_TRUE(info.IsRetail);
  EXPECT_FALSE(info.IsEngineDevelopment);
  EXPECT_EQ(info.CompanyName, "Corvel Games");
  // A repeated key overwrites the earlier value, so the last line wins.
  EXPECT_EQ(info.ProductName, "Second");
  EXPECT_EQ(info.iPhoneBundleIdentifier, "com.corvel.game");
}

TEST(BuildInfoDataTest, TheTextFormParsesBackEqual) {
  BuildInfoData info;
  info.AppVersion = "2.0.1";
  info.BuildNumber = "1042";
  info.BuildDate = "2026-12-30 08:15:00";
  info.IsRetail = true;
  // A colon inside the value checks that writing needs no escape: the reader splits at the first
  // colon and gets "Corvel: Games" back.
  info.CompanyName = "Corvel: Games";
  info.ProductName = "Dice";
  info.iPhoneBundleIdentifier = "com.corvel.dice";
  const std::string text = info.ToString();
  EXPECT_EQ(text,
            "[BuildInfo]\nAppVersion: 2.0.1\nBuildNumber: 1042\nBuildDate: 2026-12-30 "
            "08:15:00\nIsRetail: True\n"
            "IsEngineDevelopment: False\nCompanyName: Corvel: Games\nProductName: Dice\n"
            "iPhoneBundleIdentifier: com.corvel.dice\n");
  EXPECT_EQ(BuildInfoData(text), info);
  // Fields left at their defaults must survive the round trip too.
  EXPECT_EQ(BuildInfoData(BuildInfoData().ToString()), BuildInfoData());
}

TEST(BuildInfoDataTest, OtherFirstLinesAndBadFlagsAreRefused) {
  // The marker must stand at the very start in its exact letter case. A leading blank, a leading
  // line break or a marker on the second line is enough to refuse the text.
  for (const char* text : {"", "[buildinfo]\nAppVersion: 1", " [BuildInfo]\nAppVersion: 1",
                           "AppVersion: 1\n[BuildInfo]", "\n[BuildInfo]"}) {
    SCOPED_TRACE(text);
    try {
      BuildInfoData info(text);
      // Without this line a text that was wrongly accepted would leave the try block quietly and
      // the test would pass.
      ADD_FAILURE() << "accepted";
    } catch (const rt::Exception& failure) {
      EXPECT_EQ(failure.Message(), "Not a BuildInfo");
    }
  }
  BuildInfoData info;
  // Load applies the lines one by one and throws at "yes", so the object is left half filled:
  // AppVersion is set and ProductName is never reached. A caller that catches the exception can't
  // count on the old contents.
  EXPECT_THROW(info.Load("[BuildInfo]\nAppVersion: 3\nIsRetail: yes\nProductName: After"),
               rt::FormatException);
  EXPECT_EQ(info.AppVersion, "3") << "what came before the bad line is kept";
  EXPECT_EQ(info.ProductName, "");
}

// Gives each test its own data and content folders under one temp root, so a test without an
// override starts with no settings file at all.
class SettingsGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = (folder_.Path() / "data").string();
    config.content_folder = (folder_.Path() / "content").string();
    std::filesystem::create_directories(config.data_folder);
    std::filesystem::create_directories(config.content_folder);
    eng::Application::Configure(config);
  }
  // Writes the override to the place under the content folder where the settings look for it. The
  // temporary stream closes at the end of its statement, so the text is fully on disk on return,
  // and a second call replaces the first text.
  void WriteOverride(const std::string& json) {
    const auto file = folder_.Path() / "content" / "Settings" / "Settings_Game.json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
  }
  testing_support::TempDataFolder folder_;
};

// The three spellings differ only in their leading folders and in the extension, which
// ResourcesPath leaves out.
TEST_F(SettingsGameTest, PathsNameTheBuiltInAsset) {
  EXPECT_EQ(Settings_Game::FullPath(), "Resources/Settings/Settings_Game.asset");
  EXPECT_EQ(Settings_Game::AssetFullPath(), "Assets/Resources/Settings/Settings_Game.asset");
  EXPECT_EQ(Settings_Game::ResourcesPath(), "Settings/Settings_Game");
}

TEST_F(SettingsGameTest, WithoutTheAssetInstanceGivesEmptySettingsAndNullableNone) {
  // This has to be asked first: Instance() creates and caches the empty settings, after which
  // NullableInstance() returns that same object instead of null.
  EXPECT_EQ(Settings_Game::NullableInstance(), nullptr);
  auto settings = Settings_Game::Instance();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->Code, "");
  EXPECT_EQ(Settings_Game::Instance(), settings) << "the empty settings are cached";
  EXPECT_EQ(Settings_Game::NullableInstance(), settings);
}

TEST_F(SettingsGameTest, TheShippedSettingsAreReadOnceAndAnswerTheFoundationsGameCode) {
  // The file must exist before the first read, because whatever that read finds is cached.
  WriteOverride(R"({"Code": "Pentroll", "BuildVersion": "1.4.2"})");
  Corvel::BuildScript::RegisterGameSettings();
  Corvel::Util::FoundationPorts::SetGameSettings(
      std::make_shared<Corvel::BuildScript::GameSettingsPort>());
  auto settings = Settings_Game::NullableInstance();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->Code, "Pentroll");
  EXPECT_EQ(settings->BuildVersion, "1.4.2");
  // GameCode() gets its answer through the port set above, so this checks the whole way from the
  // file to the foundation code.
  EXPECT_EQ(Corvel::Util::FoundationPorts::GameCode(), "Pentroll");
  // Cached: a later change of the file is not read.
  WriteOverride(R"({"Code": "Rozed"})");
  EXPECT_EQ(Settings_Game::Instance()->Code, "Pentroll");
}

TEST_F(SettingsGameTest, ABrokenOverrideKeepsTheEmptyDefaults) {
  WriteOverride("{not json");
  Corvel::BuildScript::RegisterGameSettings();
  // The capture starts before Instance(), which is where the file is read, so the single parse
  // error is counted.
  eng::LogCapture log;
  auto settings = Settings_Game::Instance();
  EXPECT_EQ(settings->Code, "");
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u);
}

// The platform's encrypted local save files take their key text from the build's settings; every
// build ships the key its earlier files were written with.
TEST_F(SettingsGameTest, TheLocalSaveKeyOfTheSettingsEncryptsTheLocalSaveFiles) {
  WriteOverride(R"({"Code": "Rozed", "LocalSaveKey": "K9"})");
  Corvel::BuildScript::RegisterGameSettings();
  // The key has to be applied before the save below, since the file is encrypted as it is written.
  Corvel::BuildScript::ApplyLocalSaveKey();
  AssetBundleData cache;
  cache.BundleDatas.Add("lobby", BundleData{});
  auto& store = LocalSaveManager::Instance();
  ASSERT_TRUE(store.Save("cache.bytes", cache, true, true));
  const std::string path = store.PathOf("cache.bytes", true);
  // The file is loaded by path with the key spelled out. Reading it back through the same store
  // would only show that the store agrees with itself.
  EXPECT_TRUE(ProtoSaveManager::LoadPath<AssetBundleData>(path, "K9").has_value());
  {
    eng::LogCapture log;  // another key does not read it
    EXPECT_FALSE(ProtoSaveManager::LoadPath<AssetBundleData>(path, "DRUM_PEXOT").has_value());
  }
  // The stores are shared through Instance(), so the test's key is replaced here lest it carry
  // over into later tests of the same process.
  LocalSaveManager::Instance().SetEncryptKey("");
  ::Save_Message_Pack_LocalManager::Instance().SetEncryptKey("");

  // Without the variable the files are looked for from the working directory, so the test then has
  // to run from the source root.
  const char* source = std::getenv("CORVEL_SOURCE_DIR");
  const std::filesystem::path settings =
      std::filesystem::path(source ? source : ".") / "content" / "Settings";
  std::vector<std::filesystem::path> shipped{settings / "Settings_Game.json"};
  for (const char* game : {"Bubble", "Rozed", "Solitaire", "Yacht"})
    shipped.push_back(settings / "Games" / game / "Settings_Game.json");
  for (const auto& file : shipped) {
    std::ifstream in(file);
    // A missing file reads as empty text, which is not valid JSON, so the check below fails and
    // names the path.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto json = rt::Json::TryParse(text);
    ASSERT_TRUE(json.has_value()) << file;
    ASSERT_TRUE(json->Contains("LocalSaveKey")) << file;
    // The load with another key failed above; in the same way a changed value here would leave
    // files already written by that game unreadable.
    EXPECT_EQ((*json)["LocalSaveKey"].AsString(), "DRUM_PEXOT") << file;
  }
}

}  // namespace
