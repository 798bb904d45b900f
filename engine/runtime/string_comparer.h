// String comparers for rt::Dictionary and rt::HashSet keys: StringComparer.Ordinal and
// StringComparer.OrdinalIgnoreCase (code points compared after simple upper-case mapping).
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace rt {

struct OrdinalComparer {
  std::size_t Hash(std::string_view text) const noexcept {
    return std::hash<std::string_view>{}(text);
  }
  bool Equals(std::string_view a, std::string_view b) const noexcept { return a == b; }
};

struct OrdinalIgnoreCaseComparer {
  std::size_t Hash(std::string_view text) const noexcept;
  bool Equals(std::string_view a, std::string_view b) const noexcept;
};

}  // namespace rt
