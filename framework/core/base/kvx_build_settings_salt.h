// The salt of a feature's restore links, read from a settings file shipped with the package (a
// JSON object: the build's own settings, or an app's settings such as the dice app's restore
// links). Each feature (level progression, the daily streak, the daily challenge, the dice
// statistics and league) keeps its salt in a field of its own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace KVX {

// The field's text when it is exactly `length` lowercase hexadecimal characters. A missing
// file is a warning, a missing field or a malformed value an error, each ending with
// ": {linksName} stay off."; the value itself is never written to the log.
std::optional<std::string> ReadRestoreSaltFromBuildSettings(const std::string& settingsFile,
                                                            std::string_view field,
                                                            std::size_t length,
                                                            std::string_view linksName);

}  // namespace KVX
