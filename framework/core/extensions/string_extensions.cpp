#include "framework/core/extensions/string_extensions.h"

#include "engine/runtime/number_parse.h"
#include "engine/runtime/utf16.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace KVX {
namespace string_extensions_detail {

template <class T>
T ParseOr(std::string_view s, T defaultValue) {
  T value{};
  return rt::TryParse(s, value) ? value : defaultValue;
}

constexpr char32_t kVariationSelector = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;
constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kTagCancel = 0xE007F;

bool IsRegionalIndicator(char32_t c) {
  return c >= 0x1F1E6 && c <= 0x1F1FF;
}
bool IsModifier(char32_t c) {
  return c >= 0x1F3FB && c <= 0x1F3FF;
}
bool IsTag(char32_t c) {
  return c >= 0xE0020 && c <= 0xE007E;
}
bool IsKeycapBase(char32_t c) {
  return c == '#' || c == '*' || (c >= '0' && c <= '9');
}

// Emoji added after the Unicode data of the linked ICU (Emoji 16.0 singletons).
bool IsNewerEmoji(char32_t c) {
  switch (c) {
    case 0x1FAE9:
    case 0x1FAC6:
    case 0x1FABE:
    case 0x1FADC:
    case 0x1FA89:
    case 0x1FA8F:
    case 0x1FADF:
      return true;
    default:
      return false;
  }
}

bool HasEmojiPresentation(char32_t c) {
  return IsNewerEmoji(c) || u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_EMOJI_PRESENTATION);
}
bool IsEmoji(char32_t c) {
  return IsNewerEmoji(c) || u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_EMOJI);
}

// Length (in code points) of the emoji element starting at i: a base shown as emoji (by
// default or through U+FE0F) with its longest continuation of selector, skin tone and tags.
std::size_t ElementAt(const std::vector<char32_t>& cps, std::size_t i) {
  const std::size_t n = cps.size();
  const char32_t c = cps[i];
  if (IsKeycapBase(c)) {
    std::size_t j = i + 1;
    if (j < n && cps[j] == kVariationSelector) ++j;
    return j < n && cps[j] == kKeycap ? j + 1 - i : 0;
  }
  if (IsRegionalIndicator(c)) {
    return i + 1 < n && IsRegionalIndicator(cps[i + 1]) ? 2 : 0;
  }
  const bool selected = i + 1 < n && cps[i + 1] == kVariationSelector;
  if (!(HasEmojiPresentation(c) || (selected && IsEmoji(c)))) return 0;
  std::size_t j = i + 1;
  if (j < n && cps[j] == kVariationSelector) ++j;
  if (j < n && IsModifier(cps[j])) ++j;
  std::size_t k = j;
  while (k < n && IsTag(cps[k])) ++k;
  if (k > j && k < n && cps[k] == kTagCancel) j = k + 1;
  return j - i;
}

// A whole sequence: elements joined by zero-width joiners.
std::size_t SequenceAt(const std::vector<char32_t>& cps, std::size_t i) {
  std::size_t length = ElementAt(cps, i);
  if (length == 0) return 0;
  while (i + length + 1 < cps.size() && cps[i + length] == kZeroWidthJoiner) {
    const std::size_t next = ElementAt(cps, i + length + 1);
    if (next == 0) break;
    length += 1 + next;
  }
  return length;
}

bool IsCJK(char32_t c) {
  static constexpr char32_t kRanges[][2] = {
      {0x1100, 0x11FF}, {0x2E80, 0x2FDF},   {0x3000, 0x31BF},   {0x31F0, 0x4DBF},
      {0x4E00, 0x9FFF}, {0xAC00, 0xD7AF},   {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},
      {0xFF5F, 0xFFEF}, {0x20000, 0x2A6D6}, {0x2A700, 0x2B734}, {0x2B740, 0x2B81D},
  };
  for (const auto& range : kRanges) {
    if (c >= range[0] && c <= range[1]) return true;
  }
  return false;
}

std::string FromCodePoints(const std::vector<char32_t>& cps, std::size_t begin, std::size_t end) {
  std::string out;
  for (std::size_t i = begin; i < end; ++i) rt::u16::AppendUtf8(out, cps[i]);
  return out;
}

}  // namespace string_extensions_detail

namespace StringExtensions {

int32_t ToInt32(std::string_view s, int32_t defaultValue) {
  return string_extensions_detail::ParseOr(s, defaultValue);
}
int64_t ToLong(std::string_view s, int64_t defaultValue) {
  return string_extensions_detail::ParseOr(s, defaultValue);
}
float ToFloat(std::string_view s, float defaultValue) {
  return string_extensions_detail::ParseOr(s, defaultValue);
}
double ToDouble(std::string_view s, double defaultValue) {
  return string_extensions_detail::ParseOr(s, defaultValue);
}

bool MatchesAny(const rt::NStr& argString, const std::vector<rt::NStr>& argStringsToCheck) {
  return std::any_of(argStringsToCheck.begin(), argStringsToCheck.end(),
                     [&](const rt::NStr& entry) { return entry == argString; });
}

bool Contains(const std::vector<rt::NStr>& argStrings, const rt::NStr& argStringToCheck) {
  return MatchesAny(argStringToCheck, argStrings);
}

std::string RemoveEmojis(std::string_view text) {
  const std::vector<char32_t> cps = rt::u16::CodePoints(text);
  std::string out;
  for (std::size_t i = 0; i < cps.size();) {
    const std::size_t length = string_extensions_detail::SequenceAt(cps, i);
    if (length > 0) {
      i += length;
    } else {
      rt::u16::AppendUtf8(out, cps[i]);
      ++i;
    }
  }
  return out;
}

std::string RemoveCJKCharacters(std::string_view text) {
  std::string out;
  for (char32_t c : rt::u16::CodePoints(text)) {
    if (!string_extensions_detail::IsCJK(c)) rt::u16::AppendUtf8(out, c);
  }
  return out;
}

std::string Reverse(std::string_view text) {
  return rt::u16::Reverse(text);
}

std::vector<int32_t> AllIndicesOf(std::string_view inputString, std::string_view value) {
  std::vector<int32_t> indices;
  if (value.empty()) return indices;
  const std::u16string haystack = rt::u16::ToUtf16(inputString);
  const std::u16string needle = rt::u16::ToUtf16(value);
  for (std::size_t at = haystack.find(needle); at != std::u16string::npos;
       at = haystack.find(needle, at + needle.size())) {
    indices.push_back(static_cast<int32_t>(at));
  }
  return indices;
}

std::string Truncate(const rt::NStr& argString, int maxLength,
                     const rt::NStr& truncationAppendString) {
  if (argString.IsNullOrEmpty()) return argString.Value();
  const std::u16string text = rt::u16::ToUtf16(argString.Value());
  if (static_cast<int>(text.size()) <= maxLength) return argString.Value();
  const std::u16string append = rt::u16::ToUtf16(truncationAppendString.Value());
  const int keep = std::max(0, maxLength - static_cast<int>(append.size()));
  return rt::u16::ToUtf8(text.substr(0, static_cast<std::size_t>(keep)) + append);
}

}  // namespace StringExtensions

namespace StringBuilderExtensions {

int IndexOf(std::string_view sb, std::string_view toFind, int startIndex, bool ignoreCase) {
  const std::u16string text = rt::u16::ToUtf16(sb);
  const std::u16string find = rt::u16::ToUtf16(toFind);
  if (text.empty() || find.empty() || startIndex < 0 ||
      startIndex >= static_cast<int>(text.size())) {
    return -1;
  }
  auto same = [ignoreCase](char16_t a, char16_t b) {
    if (a == b) return true;
    return ignoreCase && rt::u16::ToLowerInvariant(a) == rt::u16::ToLowerInvariant(b);
  };
  const std::size_t last = text.size() < find.size() ? 0 : text.size() - find.size();
  for (std::size_t at = static_cast<std::size_t>(startIndex);
       at <= last && text.size() >= find.size(); ++at) {
    std::size_t k = 0;
    while (k < find.size() && same(text[at + k], find[k])) ++k;
    if (k == find.size()) return static_cast<int>(at);
  }
  return -1;
}

}  // namespace StringBuilderExtensions

}  // namespace KVX
