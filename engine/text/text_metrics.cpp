#include "engine/text/text_metrics.h"

#include <map>

#include "engine/runtime/static_reset.h"

namespace eng {

namespace text_metrics_detail {

std::map<std::string, FontFactors, std::less<>>& Fonts() {
  static std::map<std::string, FontFactors, std::less<>> fonts;
  static const bool registered = rt::StaticReset::Register([] { fonts.clear(); });
  (void)registered;
  return fonts;
}

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0x1F300 && c <= 0x1FAFF);
}

}  // namespace text_metrics_detail

void TextMetrics::RegisterFont(std::string name, FontFactors factors) {
  text_metrics_detail::Fonts()[std::move(name)] = factors;
}

bool TextMetrics::HasFont(std::string_view name) {
  if (name == kDefaultFont) return true;
  const auto& fonts = text_metrics_detail::Fonts();
  return fonts.find(name) != fonts.end();
}

FontFactors TextMetrics::Factors(std::string_view name) {
  const auto& fonts = text_metrics_detail::Fonts();
  auto it = fonts.find(name);
  return it != fonts.end() ? it->second : FontFactors{};
}

float TextMetrics::Advance(char32_t code_point, const FontFactors& font, float size) {
  float factor = text_metrics_detail::IsWide(code_point) ? font.advance * 2.0f : font.advance;
  return factor * size;
}

}  // namespace eng
