/*
 * Registers factories that read the key catalogue and the language tables from the content folder.
 * Registration touches no file: each factory opens its own when the store calls it, and gives null
 * when the file cannot be opened. A table goes from file bytes through rt::Json::Parse to
 * LocalizationLanguageAsset::FromJson, and failures in those two steps are logged with the file's
 * name.
 */
#include "framework/services/localization/localization_assets.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "engine/assets/asset_registry.h"
#include "engine/assets/text_asset.h"
#include "engine/platform/application.h"
#include "engine/runtime/json.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/localization_language_asset.h"

namespace KVX::Localization {

namespace localization_assets_detail {

// An empty folder gives an empty path, not "/" + relative, which would point at the root of the
// file system. ReadFile takes the empty path as "no file".
std::string ContentFile(const std::string& relative) {
  const std::string& folder = eng::Application::streamingAssetsPath();
  return folder.empty() ? std::string() : folder + "/" + relative;
}

std::optional<std::string> ReadFile(const std::string& path) {
  if (path.empty()) return std::nullopt;
  // Binary mode keeps the bytes as stored; text mode would translate line ends on some platforms.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace localization_assets_detail

void RegisterLocalizationAssets() {
  using namespace localization_assets_detail;
  eng::AssetRegistry::RegisterBuiltInFactory<eng::TextAsset>(
      std::string(LocKeyCatalogue::ASSET_PATH), []() -> std::shared_ptr<eng::TextAsset> {
        std::optional<std::string> text =
            ReadFile(ContentFile(std::string(LocKeyCatalogue::ASSET_PATH) + ".txt"));
        if (!text) return nullptr;
        return std::make_shared<eng::TextAsset>(std::string(LocKeyCatalogue::ASSET_PATH),
                                                std::vector<uint8_t>(text->begin(), text->end()));
      });
  // A code listed here needs no file behind it: its factory then gives null without logging, as
  // for an absent language.
  for (const char* code :
       {"EN", "DE", "ES", "FR", "IT", "PT-BR", "RU", "KO", "JA", "ZH-HANS", "ZH-HANT"}) {
    // The lambda copies only the pointer in `code`; that holds after the loop because it points at
    // a string literal, which lives as long as the program.
    eng::AssetRegistry::RegisterBuiltInFactory<LocalizationLanguageAsset>(
        code, [code]() -> std::shared_ptr<LocalizationLanguageAsset> {
          const std::string file = ContentFile(std::string("Localization/") + code + ".json");
          std::optional<std::string> text = ReadFile(file);
          if (!text) return nullptr;
          // Two failures are told apart in the log: text that makes the parser throw lands in the
          // catch, while JSON of the wrong shape comes back as null.
          try {
            std::shared_ptr<LocalizationLanguageAsset> asset =
                LocalizationLanguageAsset::FromJson(rt::Json::Parse(*text));
            if (!asset) KVXLogger::LogError("The localization table " + file + " is not a table");
            return asset;
          } catch (const std::exception& failure) {
            KVXLogger::LogError("The localization table " + file +
                                " does not read: " + failure.what());
            return nullptr;
          }
        });
  }
}

}  // namespace KVX::Localization
