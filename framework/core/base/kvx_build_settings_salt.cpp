#include "framework/core/base/kvx_build_settings_salt.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/runtime/json.h"
#include "framework/core/base/kvx_logger.h"

namespace KVX {

std::optional<std::string> ReadRestoreSaltFromBuildSettings(const std::string& settingsFile,
                                                            std::string_view field,
                                                            std::size_t length,
                                                            std::string_view linksName) {
  std::ifstream file(settingsFile, std::ios::binary);
  if (!file) {
    // Development builds may ship without the file.
    KVXLogger::LogWarning("No restore-link settings at " + settingsFile + ": " +
                          std::string(linksName) + " stay off.");
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  const std::optional<rt::Json> settings = rt::Json::TryParse(text.str());
  const rt::Json* value = settings && settings->IsObject() ? settings->Find(field) : nullptr;
  const std::string* salt = value != nullptr ? value->TryGetString() : nullptr;
  const bool wellFormed = salt != nullptr && salt->size() == length &&
                          std::all_of(salt->begin(), salt->end(), [](char c) {
                            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                          });
  if (!wellFormed) {
    KVXLogger::LogErrorFormat(
        "The restore-link settings {0} hold no {1} of {2} lowercase hexadecimal characters: {3} "
        "stay off.",
        settingsFile, std::string(field), std::to_string(length), std::string(linksName));
    return std::nullopt;
  }
  return *salt;
}

}  // namespace KVX
