#include "engine/assets/settings_asset.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng::settings_asset_detail {

std::optional<rt::Json> ReadOverride(const std::string& path) {
  const std::string& content = Application::streamingAssetsPath();
  if (content.empty()) return std::nullopt;
  const std::filesystem::path file = std::filesystem::path(content) / (path + ".json");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  rt::JsonParseError error;
  std::optional<rt::Json> json = rt::Json::TryParse(text.str(), &error);
  if (!json) {
    Log::Error("Settings override '" + file.string() + "' is not valid JSON (line " +
               std::to_string(error.line) + "); the defaults are used");
  }
  return json;
}

std::optional<rt::Json> ParseBytes(const AssetSource& source) {
  return rt::Json::TryParse(
      std::string_view(reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size()));
}

void LogMappingFailure(const std::string& path, const std::exception& failure) {
  Log::Error("Settings '" + path + "': " + failure.what() + "; the defaults are used");
}

}  // namespace eng::settings_asset_detail
