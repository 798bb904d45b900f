// The localisation tests' set-up: a temporary data folder with a package folder, the
// supported languages English ("en-US") and German ("de-DE") in the settings file, a currency
// region of exchange rate 2, and localisation tables written as real JSON files: basic
// copies listed in the package's built-in map and read from disk when loaded, and bundle
// copies packed into a bundle file in the bundle cache with its manifest.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "data/tables/container_localize.h"
#include "data/tables/localize_ports.h"
#include "engine/assets/asset_registry.h"
#include "engine/assets/bundle_format.h"
#include "engine/assets/text_asset.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "foundation/core/md5_util.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/resources/resources_message_pack_resolver.h"
#include "foundation/save/message_pack_save.h"
#include "foundation/util/foundation_ports.h"
#include "net/wire/message_pack_initializer.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"
#include "ui/kit/manager_currency.h"

namespace localize_fixture {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

inline Bytes BytesOf(std::string_view text) {
  return {text.begin(), text.end()};
}

inline void WriteFile(const fs::path& path, std::string_view text) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

inline std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A table's JSON from key and text pairs.
inline std::string Table(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string json = "[";
  for (const auto& [key, text] : entries) {
    if (json.size() > 1) json += ",";
    json += R"({"LocalizeKey":")" + key + R"(","value":")" + text + R"("})";
  }
  return json + "]";
}

class LocalizeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = DataFolder().string();
    config.content_folder = PackageFolder().string();
    fs::create_directories(DataFolder() / "LOCAL_DATA");
    fs::create_directories(PackageFolder());
    eng::Application::Configure(config);
    eng::Application::SetVersion("1.0.0");
    MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Resources,
                                        &ResourcesMessagePackResolver::Instance());
    MessagePackInitializer::RegisterResolvers();
    WriteFile(PackageFolder() / "Settings/Settings_Localize.json",
              R"({"_localizeInfos": [
                   {"SystemLanguage": 10, "CultureInfoName": "en-US", "Language": "English"},
                   {"SystemLanguage": 15, "CultureInfoName": "de-DE", "Language": "Deutsch"}]})");
    Corvel::Data::RegisterLocalizePorts();
    Corvel::UIKit::Manager_Currency::Instance().SetCurrencySettings({{"", 2.0f, "$", "USD"}});
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
  }

  fs::path DataFolder() const { return folder_.Path() / "data"; }
  fs::path PackageFolder() const { return folder_.Path() / "package"; }

  // A basic copy: a file in the package, listed in the built-in map, read when loaded.
  void WriteBasic(const std::string& language, const std::string& table, const std::string& json) {
    // Maps list paths without their extension.
    const std::string stem = table.substr(0, table.find('.'));
    const std::string stored = "assets/tabledata/resources/localizebasic/" + language + "/" + stem;
    const fs::path file = PackageFolder() / "tables" / language / table;
    WriteFile(file, json);
    const std::string builtIn = "localizebasic/" + language + "/" + stem;
    eng::AssetRegistry::RegisterBuiltInFactory<eng::TextAsset>(builtIn, [file, table] {
      return std::make_shared<eng::TextAsset>(table, BytesOf(ReadText(file)));
    });
    builtInMap_.AddModify("g-basic-" + language + "-" + table, AssetDataMP{stored, "", "", false});
  }
  // A bundle copy, packed into the localisation bundle by Start.
  void WriteBundled(const std::string& language, const std::string& table,
                    const std::string& json) {
    const std::string guid = "g-bundle-" + language + "-" + table;
    bundleEntries_.push_back({guid, "Text", BytesOf(json)});
    bundleMap_.AddModify(guid, AssetDataMP{"Assets/TableData/Data_Bundle/Localize/" + language +
                                               "/" + table.substr(0, table.find('.')),
                                           "", "localize.bundle", false});
  }

  // Writes the built-in map, the bundle and its manifest, and starts the loaders.
  void Start() {
    const Bytes map = eng::MessagePackSerializer::Serialize(
        builtInMap_, eng::MessagePackSerializerOptions::Default());
    WriteFile(PackageFolder() / "asset-guid-to-path-resources-mp.data",
              std::string(map.begin(), map.end()));
    if (!bundleEntries_.empty()) {
      const Bytes bundle = eng::BundleFormat::Write("localize.bundle", {}, bundleEntries_);
      const fs::path file = DataFolder() / "bundles" / "localize.bundle";
      WriteFile(file, std::string(bundle.begin(), bundle.end()));
      AssetBundleMPManifest manifest;
      for (const auto& [guid, data] : bundleMap_.GUIDToPaths)
        manifest.BundleGUIDToPath.AddModify(guid, data);
      AssetBundleDataMP record;
      record.FileName = "localize.bundle";
      std::string md5 = Util::Runtime::MD5Util::GetMD5HashFromFile(file.string());
      for (char& c : md5) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      record.MD5 = md5;
      record.FileSize = static_cast<int64_t>(bundle.size());
      manifest.Datas.Add("localize.bundle", record);
      auto& store = Save_Message_Pack_LocalManager::Instance();
      store.Save("assetbundledata-mp.data", manifest, true, false);
      store.Save("AssetCacheData_MP.bytes", manifest, true, false);
      eng::StoredSettings::Shared().SetString("BUILD_VERSION", "1.0.0");
      AssetBundleManager::Instance()->Initialized();
    }
    ResourcesLoader::Instance()->Initialized();
  }

  Corvel::Data::Container_Localize& Store() { return Corvel::Data::Container_Localize::Instance(); }
  // The store's text of key in the current language; "<none>" when it has none.
  std::string Text(std::string_view key) {
    std::optional<std::string> text;
    const bool found = Store().Get(key, text);
    return found ? *text : "<none>";
  }

  testing_support::FrameDriver driver_;
  testing_support::TempDataFolder folder_;
  AssetGUIDToPathMP builtInMap_;
  AssetGUIDToPathMP bundleMap_;
  std::vector<eng::BundleSource> bundleEntries_;
};

}  // namespace localize_fixture
