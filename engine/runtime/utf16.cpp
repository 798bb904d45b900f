#include "engine/runtime/utf16.h"

#include "engine/runtime/exception.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace rt::u16 {
namespace utf16_detail {

// Length of the longest valid prefix of a UTF-8 sequence starting at s[pos] (the maximal
// subpart of the Unicode standard), and whether the whole sequence is valid.
struct Decoded {
  char32_t code_point;
  std::size_t length;
};

Decoded Decode(std::string_view s, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char lead = byte(pos);
  if (lead < 0x80) return {lead, 1};
  std::size_t needed;
  char32_t value;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    needed = 1;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    needed = 2;
    value = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no encoded surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    needed = 3;
    value = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {kReplacementCharacter, 1};
  }
  std::size_t i = 1;
  for (; i <= needed; ++i) {
    if (pos + i >= s.size()) return {kReplacementCharacter, i};
    unsigned char b = byte(pos + i);
    if (b < low || b > high) return {kReplacementCharacter, i};
    low = 0x80;
    high = 0xBF;
    value = (value << 6) | (b & 0x3F);
  }
  return {value, i};
}

void AppendUnits(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

std::size_t UnitCount(char32_t cp) {
  return cp >= 0x10000 ? 2 : 1;
}

}  // namespace utf16_detail

char32_t NextCodePoint(std::string_view utf8, std::size_t& pos) {
  utf16_detail::Decoded d = utf16_detail::Decode(utf8, pos);
  pos += d.length;
  return d.code_point;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCharacter;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    utf16_detail::AppendUnits(out, NextCodePoint(utf8, pos));
  }
  return out;
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char16_t c = utf16[i];
    if (IsHighSurrogate(c) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
      AppendUtf8(out, 0x10000 + ((char32_t(c) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
      ++i;
    } else {
      AppendUtf8(out, c);  // a lone surrogate becomes U+FFFD there
    }
  }
  return out;
}

std::string ToUtf8(char16_t unit) {
  return ToUtf8(std::u16string_view(&unit, 1));
}

std::vector<std::uint8_t> ToUtf16LeBytes(std::string_view utf8) {
  std::u16string units = ToUtf16(utf8);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(units.size() * 2);
  for (char16_t c : units) {
    bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  return bytes;
}

std::string FromUtf16LeBytes(const std::uint8_t* bytes, std::size_t count) {
  std::u16string units;
  units.reserve(count / 2 + 1);
  for (std::size_t i = 0; i + 1 < count; i += 2) {
    units.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
  }
  if (count % 2 != 0) units.push_back(kReplacementCharacter);
  return ToUtf8(units);
}

std::string FromUtf16LeBytes(const std::vector<std::uint8_t>& bytes) {
  return FromUtf16LeBytes(bytes.data(), bytes.size());
}

std::size_t Length(std::string_view utf8) {
  std::size_t units = 0;
  for (std::size_t pos = 0; pos < utf8.size();) {
    units += utf16_detail::UnitCount(NextCodePoint(utf8, pos));
  }
  return units;
}

char16_t CodeUnitAt(std::string_view utf8, std::size_t index) {
  std::u16string units = ToUtf16(utf8);
  if (index >= units.size()) {
    throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  }
  return units[index];
}

std::string Substring(std::string_view utf8, std::size_t start) {
  std::u16string units = ToUtf16(utf8);
  if (start > units.size()) {
    throw ArgumentOutOfRangeException(
        "startIndex cannot be larger than length of string. (Parameter 'startIndex')");
  }
  return ToUtf8(std::u16string_view(units).substr(start));
}

std::string Substring(std::string_view utf8, std::size_t start, std::size_t length) {
  std::u16string units = ToUtf16(utf8);
  if (start > units.size()) {
    throw ArgumentOutOfRangeException(
        "startIndex cannot be larger than length of string. (Parameter 'startIndex')");
  }
  if (length > units.size() - start) {
    throw ArgumentOutOfRangeException(
        "Index and length must refer to a location within the string. (Parameter 'length')");
  }
  return ToUtf8(std::u16string_view(units).substr(start, length));
}

std::ptrdiff_t IndexOf(std::string_view utf8, std::string_view value, std::size_t startIndex) {
  std::u16string units = ToUtf16(utf8);
  if (startIndex > units.size()) {
    throw ArgumentOutOfRangeException(
        "Index was out of range. Must be non-negative and less than the size of the "
        "collection. (Parameter 'startIndex')");
  }
  std::size_t found = units.find(ToUtf16(value), startIndex);
  return found == std::u16string::npos ? -1 : static_cast<std::ptrdiff_t>(found);
}

std::ptrdiff_t IndexOf(std::string_view utf8, char16_t value, std::size_t startIndex) {
  std::u16string units = ToUtf16(utf8);
  if (startIndex > units.size()) {
    throw ArgumentOutOfRangeException(
        "Index was out of range. Must be non-negative and less than the size of the "
        "collection. (Parameter 'startIndex')");
  }
  std::size_t found = units.find(value, startIndex);
  return found == std::u16string::npos ? -1 : static_cast<std::ptrdiff_t>(found);
}

std::ptrdiff_t LastIndexOf(std::string_view utf8, std::string_view value) {
  std::u16string units = ToUtf16(utf8);
  std::size_t found = units.rfind(ToUtf16(value));
  return found == std::u16string::npos ? -1 : static_cast<std::ptrdiff_t>(found);
}

std::string PadLeft(std::string_view utf8, std::size_t totalWidth, char16_t padding) {
  std::size_t length = Length(utf8);
  if (length >= totalWidth) return std::string(utf8);
  std::u16string pad(totalWidth - length, padding);
  return ToUtf8(pad) + std::string(utf8);
}

std::string PadRight(std::string_view utf8, std::size_t totalWidth, char16_t padding) {
  std::size_t length = Length(utf8);
  if (length >= totalWidth) return std::string(utf8);
  std::u16string pad(totalWidth - length, padding);
  return std::string(utf8) + ToUtf8(pad);
}

std::string Reverse(std::string_view utf8) {
  std::u16string units = ToUtf16(utf8);
  std::reverse(units.begin(), units.end());
  return ToUtf8(units);
}

std::vector<char32_t> CodePoints(std::string_view utf8) {
  std::vector<char32_t> points;
  for (std::size_t pos = 0; pos < utf8.size();) points.push_back(NextCodePoint(utf8, pos));
  return points;
}

bool IsWhiteSpace(char32_t c) {
  if (c <= 0xFF) return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0;
  return c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

bool IsDigit(char32_t c) {
  if (c < 0x80) return c >= '0' && c <= '9';
  return u_charType(static_cast<UChar32>(c)) == U_DECIMAL_DIGIT_NUMBER;
}

bool IsLetter(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return u_isalpha(static_cast<UChar32>(c)) != 0;
}

bool IsLetterOrDigit(char32_t c) {
  return IsLetter(c) || IsDigit(c);
}

bool IsUpper(char32_t c) {
  return u_charType(static_cast<UChar32>(c)) == U_UPPERCASE_LETTER;
}

bool IsLower(char32_t c) {
  return u_charType(static_cast<UChar32>(c)) == U_LOWERCASE_LETTER;
}

char32_t ToUpperInvariant(char32_t c) {
  return static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
}

char32_t ToLowerInvariant(char32_t c) {
  return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

std::string ToUpperInvariant(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    AppendUtf8(out, ToUpperInvariant(NextCodePoint(utf8, pos)));
  }
  return out;
}

std::string ToLowerInvariant(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    AppendUtf8(out, ToLowerInvariant(NextCodePoint(utf8, pos)));
  }
  return out;
}

std::string ToTitleCaseInvariant(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    std::size_t end = pos;
    if (!IsLetter(NextCodePoint(utf8, end))) {
      out.append(utf8.substr(pos, end - pos));
      pos = end;
      continue;
    }
    // One run of letters: [pos, end).
    bool all_upper = true;
    for (std::size_t at = pos; at < utf8.size();) {
      std::size_t next = at;
      const char32_t c = NextCodePoint(utf8, next);
      if (!IsLetter(c)) break;
      all_upper = all_upper && !IsLower(c);
      end = next;
      at = next;
    }
    if (all_upper) {
      out.append(utf8.substr(pos, end - pos));
    } else {
      bool first = true;
      while (pos < end) {
        const char32_t c = NextCodePoint(utf8, pos);
        AppendUtf8(out, first ? ToUpperInvariant(c) : ToLowerInvariant(c));
        first = false;
      }
    }
    pos = end;
  }
  return out;
}

}  // namespace rt::u16
