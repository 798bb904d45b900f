#include "engine/runtime/version.h"

#include <charconv>
#include <limits>

namespace rt {

std::optional<Version> Version::Parse(std::string_view text) {
  std::array<int, 4> parts{0, 0, -1, -1};
  std::size_t count = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = text.find('.', start);
    const std::string_view piece =
        text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (count == parts.size() || piece.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (error != std::errc() || end != piece.data() + piece.size() || value < 0)
      return std::nullopt;
    parts[count++] = value;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (count < 2) return std::nullopt;
  Version version;
  version.parts_ = parts;
  return version;
}

std::string Version::ToString() const {
  std::string text = std::to_string(parts_[0]) + "." + std::to_string(parts_[1]);
  for (std::size_t i = 2; i < parts_.size() && parts_[i] >= 0; ++i)
    text += "." + std::to_string(parts_[i]);
  return text;
}

}  // namespace rt
