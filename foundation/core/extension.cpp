#include "foundation/core/extension.h"

#include "engine/runtime/numeric.h"

#include <algorithm>

namespace Util::Runtime::Extension {
namespace extension_detail {

std::string Channel(float value) {
  const float clamped = std::clamp(value, 0.0f, 1.0f);
  const int byte = rt::RoundToInt(static_cast<double>(clamped) * 255.0);
  static constexpr char kHex[] = "0123456789abcdef";
  return {kHex[byte >> 4], kHex[byte & 0x0F]};
}

}  // namespace extension_detail

std::string SetTagSize(std::string_view this_, float fontSize) {
  return "<size=" + std::to_string(rt::RoundToInt(fontSize)) + ">" + std::string(this_) + "</size>";
}

std::string SetTagSizeRatio(std::string_view this_, float ratio) {
  return "<size=" + std::to_string(rt::RoundToInt(ratio)) + "%>" + std::string(this_) + "</size>";
}

std::string SetBoldTag(std::string_view this_) {
  return "<b>" + std::string(this_) + "</b>";
}

std::string SetColorTag(std::string_view this_, const eng::Color& color) {
  // NaN channels count as 0 rather than reaching the rounding.
  auto channel = [](float v) { return extension_detail::Channel(v == v ? v : 0.0f); };
  return "<color=#" + channel(color.r) + channel(color.g) + channel(color.b) + ">" +
         std::string(this_) + "</color>";
}

}  // namespace Util::Runtime::Extension
