/*
 * Supplies the steps of settings loading that do not depend on the settings type. Reading returns
 * JSON or an error text as a value, so it can run off the frame thread and the error is logged
 * afterwards.
 */
#include "engine/assets/settings_asset.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng::settings_asset_detail {

std::string OverrideFile(const std::string& path) {
  const std::string& content = Application::streamingAssetsPath();
  if (content.empty()) return {};
  return (std::filesystem::path(content) / (path + ".json")).string();
}

Override ReadOverride(const std::string& file) {
  Override read;
  std::error_code ec;
  // With the error_code overload a failed lookup returns false instead of throwing. A missing file
  // or a directory therefore leaves both members empty, which means defaults without an error.
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return read;
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  rt::JsonParseError error;
  read.json = rt::Json::TryParse(text.str(), &error);
  if (!read.json) {
    read.error = "Settings override '" + file + "' is not valid JSON (line " +
                 std::to_string(error.line) + "); the defaults are used";
  }
  return read;
}

void LogOverrideError(const Override& read) {
  if (!read.error.empty()) Log::Error(read.error);
}

std::optional<std::optional<rt::Json>> ParseBytes(const AssetSource& source) {
  // Unparsable bytes arrive as an empty inner optional, for which MakeSettings returns the
  // defaults.
  return std::optional<std::optional<rt::Json>>(
      std::in_place, rt::Json::TryParse(std::string_view(
                         reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size())));
}

void LogMappingFailure(const std::string& path, const std::exception& failure) {
  Log::Error("Settings '" + path + "': " + failure.what() + "; the defaults are used");
}

}  // namespace eng::settings_asset_detail
