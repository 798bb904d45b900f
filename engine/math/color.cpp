#include "engine/math/color.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace eng {
namespace color_detail {

uint8_t ToByte(float channel) {
  return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct NamedColor {
  const char* name;
  Color32 value;
};

constexpr NamedColor kNamed[] = {
    {"red", {255, 0, 0, 255}},           {"cyan", {0, 255, 255, 255}},
    {"blue", {0, 0, 255, 255}},          {"darkblue", {0, 0, 160, 255}},
    {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},      {"lime", {0, 255, 0, 255}},
    {"fuchsia", {255, 0, 255, 255}},     {"white", {255, 255, 255, 255}},
    {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},      {"black", {0, 0, 0, 255}},
    {"orange", {255, 165, 0, 255}},      {"brown", {165, 42, 42, 255}},
    {"maroon", {128, 0, 0, 255}},        {"green", {0, 128, 0, 255}},
    {"olive", {128, 128, 0, 255}},       {"navy", {0, 0, 128, 255}},
    {"teal", {0, 128, 128, 255}},        {"aqua", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
};

}  // namespace color_detail

Color::Color(const Color32& c)
    : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

Color32::Color32(const Color& c)
    : r(color_detail::ToByte(c.r)),
      g(color_detail::ToByte(c.g)),
      b(color_detail::ToByte(c.b)),
      a(color_detail::ToByte(c.a)) {}

Color32 Color32::Lerp(const Color32& x, const Color32& y, float t) {
  t = Mathf::Clamp01(t);
  auto mix = [t](uint8_t p, uint8_t q) {
    return static_cast<uint8_t>(static_cast<float>(p) + (static_cast<float>(q) - p) * t);
  };
  return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
}

void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
  float max = Mathf::Max(c.r, Mathf::Max(c.g, c.b));
  float min = Mathf::Min(c.r, Mathf::Min(c.g, c.b));
  float delta = max - min;
  v = max;
  if (max <= 0.0f || delta <= 0.0f) {
    h = 0.0f;
    s = 0.0f;
    return;
  }
  s = delta / max;
  float hue;
  if (c.r >= max) {
    hue = (c.g - c.b) / delta;
  } else if (c.g >= max) {
    hue = 2.0f + (c.b - c.r) / delta;
  } else {
    hue = 4.0f + (c.r - c.g) / delta;
  }
  hue /= 6.0f;
  if (hue < 0.0f) hue += 1.0f;
  h = hue;
}

Color Color::HSVToRGB(float h, float s, float v) {
  if (s <= 0.0f) return {v, v, v, 1.0f};
  float scaled = Mathf::Repeat(h, 1.0f) * 6.0f;
  int sector = static_cast<int>(std::floor(scaled)) % 6;
  float f = scaled - std::floor(scaled);
  float p = v * (1.0f - s);
  float q = v * (1.0f - s * f);
  float t = v * (1.0f - s * (1.0f - f));
  switch (sector) {
    case 0:
      return {v, t, p, 1.0f};
    case 1:
      return {q, v, p, 1.0f};
    case 2:
      return {p, v, t, 1.0f};
    case 3:
      return {p, q, v, 1.0f};
    case 4:
      return {t, p, v, 1.0f};
    default:
      return {v, p, q, 1.0f};
  }
}

std::optional<Color> ColorUtility::ParseHtmlString(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text[0] == '#') {
    std::string_view hex = text.substr(1);
    int digits[8];
    for (std::size_t i = 0; i < hex.size(); ++i) {
      if (i >= 8) return std::nullopt;
      digits[i] = color_detail::HexDigit(hex[i]);
      if (digits[i] < 0) return std::nullopt;
    }
    Color32 c{0, 0, 0, 255};
    uint8_t* channels[4] = {&c.r, &c.g, &c.b, &c.a};
    if (hex.size() == 3 || hex.size() == 4) {
      for (std::size_t i = 0; i < hex.size(); ++i)
        *channels[i] = static_cast<uint8_t>(digits[i] * 17);
    } else if (hex.size() == 6 || hex.size() == 8) {
      for (std::size_t i = 0; i < hex.size() / 2; ++i)
        *channels[i] = static_cast<uint8_t>(digits[2 * i] * 16 + digits[2 * i + 1]);
    } else {
      return std::nullopt;
    }
    return Color(c);
  }
  std::string lower;
  for (char ch : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (const auto& named : color_detail::kNamed) {
    if (lower == named.name) return Color(named.value);
  }
  return std::nullopt;
}

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
  auto parsed = ParseHtmlString(text);
  if (!parsed) return false;
  color = *parsed;
  return true;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
  Color32 c(color);
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", c.r, c.g, c.b);
  return buffer;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
  Color32 c(color);
  char buffer[10];
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
  return buffer;
}

}  // namespace eng
