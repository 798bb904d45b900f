// Deterministic text measures, the same on every machine: a glyph advances factor × size
// (full-width scripts and emoji twice the factor), a line is line factor × size high. Fonts
// are known by name with their own factors; an unknown name falls back along the label's
// fallback list, then to the default font (advance 0.5, line 1.2).
#pragma once

#include <string>
#include <string_view>

namespace eng {

struct FontFactors {
  float advance = 0.5f;
  float line_height = 1.2f;
};

class TextMetrics {
 public:
  static constexpr std::string_view kDefaultFont = "Default";

  static void RegisterFont(std::string name, FontFactors factors);
  static bool HasFont(std::string_view name);
  // The factors of the font, or of the default font when it is not registered.
  static FontFactors Factors(std::string_view name);

  static float Advance(char32_t code_point, const FontFactors& font, float size);
  static float LineHeight(const FontFactors& font, float size) { return font.line_height * size; }
};

}  // namespace eng
