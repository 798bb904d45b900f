// The salt of a goal feature's restore links, read from the build's settings file (a JSON
// object shipped with the package, never part of the sources). The daily streak and the
// daily challenge each keep their salt in a field of their own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ZVM::Goals {

// The field's text when it is exactly `length` lowercase hexadecimal characters. A missing
// file is a warning, a missing field or a malformed value an error, each ending with
// ": {linksName} stay off."; the value itself is never written to the log.
std::optional<std::string> ReadRestoreSaltFromBuildSettings(const std::string& settingsFile, std::string_view field,
                                                            std::size_t length, std::string_view linksName);

}  // namespace ZVM::Goals
