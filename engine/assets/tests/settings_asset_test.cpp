#include "engine/assets/settings_asset.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_bundle.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"
#include "testing/temp_data_folder.h"

#include <filesystem>
#include <fstream>

namespace settings_asset_test {

struct NetworkSettings {
  std::string Host = "127.0.0.1";
  int32_t Port = 7001;
  double Timeout = 10.0;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Test.NetworkSettings"));
    v.Member(rt::Field("Host", &NetworkSettings::Host));
    v.Member(rt::Field("Port", &NetworkSettings::Port));
    v.Member(rt::Field("Timeout", &NetworkSettings::Timeout));
  }
};

RT_JSON_DECLARE(NetworkSettings)
RT_JSON_DEFINE(NetworkSettings)

}  // namespace settings_asset_test

namespace {

using settings_asset_test::NetworkSettings;

class SettingsAssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = (folder_.Path() / "data").string();
    config.content_folder = (folder_.Path() / "content").string();
    std::filesystem::create_directories(config.content_folder + "/Settings");
    eng::Application::Configure(config);
  }
  void WriteOverride(const std::string& text) {
    std::ofstream(folder_.Path() / "content/Settings/Network.json") << text;
  }

  testing_support::TempDataFolder folder_;
};

TEST_F(SettingsAssetTest, DefaultsWithoutAnOverrideFile) {
  eng::RegisterSettingsAsset<NetworkSettings>("Settings/Network");
  std::shared_ptr<NetworkSettings> settings =
      eng::AssetRegistry::LoadBuiltIn<NetworkSettings>("Settings/Network");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->Host, "127.0.0.1");
  EXPECT_EQ(settings->Port, 7001);
}

TEST_F(SettingsAssetTest, OverrideReplacesOnlyTheMembersItNames) {
  WriteOverride(R"({"port": 9000, "Unknown": true})");
  eng::RegisterSettingsAsset<NetworkSettings>("Settings/Network");
  std::shared_ptr<NetworkSettings> settings =
      eng::AssetRegistry::LoadBuiltIn<NetworkSettings>("Settings/Network");
  EXPECT_EQ(settings->Port, 9000);
  EXPECT_EQ(settings->Host, "127.0.0.1");
  EXPECT_EQ(settings->Timeout, 10.0);
}

TEST_F(SettingsAssetTest, BrokenOverridesFallBackToTheDefaults) {
  const char* files[] = {"{not json", R"({"Port": "many"})", R"({"Port": null})"};
  for (const char* file : files) {
    SCOPED_TRACE(file);
    WriteOverride(file);
    eng::RegisterSettingsAsset<NetworkSettings>("Settings/Network");
    std::shared_ptr<NetworkSettings> settings =
        eng::AssetRegistry::LoadBuiltIn<NetworkSettings>("Settings/Network");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->Port, 7001);
  }
}

TEST_F(SettingsAssetTest, FileIsReadAgainOnlyAfterTheUnusedObjectWasUnloaded) {
  eng::RegisterSettingsAsset<NetworkSettings>("Settings/Network");
  EXPECT_EQ(eng::AssetRegistry::LoadBuiltIn<NetworkSettings>("Settings/Network")->Port, 7001);
  WriteOverride(R"({"Port": 1})");
  EXPECT_EQ(eng::AssetRegistry::LoadBuiltIn<NetworkSettings>("Settings/Network")->Port, 7001);
  eng::AssetRegistry::UnloadUnusedAssets();
  EXPECT_EQ(eng::AssetRegistry::LoadBuiltIn<NetworkSettings>("Settings/Network")->Port, 1);
}

TEST_F(SettingsAssetTest, BundlesLoadTheSameStructFromSettingsEntries) {
  eng::RegisterSettingsAsset<NetworkSettings>("Settings/Network");
  std::string json = R"({"Host": "example.org"})";
  std::vector<uint8_t> file = eng::BundleFormat::Write(
      "settings", {},
      {{"Settings/Network", "Settings", std::vector<uint8_t>(json.begin(), json.end())}});
  std::filesystem::path path = folder_.Path() / "settings.bundle";
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  std::shared_ptr<eng::AssetBundle> bundle = eng::AssetBundle::LoadFromFile(path.string());
  ASSERT_TRUE(bundle);
  eng::AssetRef<NetworkSettings> settings = bundle->LoadAsset<NetworkSettings>("Settings/Network");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->Host, "example.org");
  EXPECT_EQ(settings->Port, 7001);
}

}  // namespace
