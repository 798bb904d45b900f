// Text operations of the framework: safe parsing of stored texts (current culture), list
// membership, emoji and CJK filtering, and searching and cutting in UTF-16 code units as the
// managed strings count them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/nullable.h"

namespace KVX::StringExtensions {

// The parsed value, or defaultValue when the text is not a number in range.
int32_t ToInt32(std::string_view s, int32_t defaultValue);
int64_t ToLong(std::string_view s, int64_t defaultValue);
float ToFloat(std::string_view s, float defaultValue);
double ToDouble(std::string_view s, double defaultValue);

// Some entry equals the text exactly (two absent texts are equal); false for no entries.
bool MatchesAny(const rt::NStr& argString, const std::vector<rt::NStr>& argStringsToCheck);
bool Contains(const std::vector<rt::NStr>& argStrings, const rt::NStr& argStringToCheck);

// Removes every emoji sequence of the recommended set for general interchange (keycaps,
// single emoji with an optional U+FE0F, skin-tone modifiers, zero-width-joiner sequences,
// flags and subdivision-flag tag sequences), each sequence as a whole.
std::string RemoveEmojis(std::string_view text);
// Removes every character of the CJK ranges (Hangul, radicals, kana, bopomofo, ideographs
// and their extensions A to D, compatibility ideographs and forms, half- and full-width forms).
std::string RemoveCJKCharacters(std::string_view text);
// The UTF-16 code units in reverse order.
std::string Reverse(std::string_view text);
// Start positions (UTF-16 units) of the non-overlapping occurrences of value, left to right;
// none for an empty value.
std::vector<int32_t> AllIndicesOf(std::string_view inputString, std::string_view value);
// Unchanged when not longer than maxLength; otherwise cut so that, with the append text, it is
// exactly maxLength units long (maxLength is at least the append text's length).
std::string Truncate(const rt::NStr& argString, int maxLength,
                     const rt::NStr& truncationAppendString);

}  // namespace KVX::StringExtensions

namespace KVX::StringBuilderExtensions {

// A builder is a std::string holding UTF-8.
template <class... Texts>
std::string& Append(std::string& sb, const Texts&... strings) {
  (sb.append(std::string_view(strings)), ...);
  return sb;
}
// Append, then one line feed (not the platform's line ending).
template <class... Texts>
std::string& AppendLine(std::string& sb, const Texts&... strings) {
  Append(sb, strings...);
  sb += '\n';
  return sb;
}
// The position (UTF-16 units) of the first whole occurrence at or after startIndex, or -1;
// -1 too for an empty builder or text to find, or a start at or past the end. With
// ignoreCase, characters match when their lower-case forms are equal.
int IndexOf(std::string_view sb, std::string_view toFind, int startIndex, bool ignoreCase);

}  // namespace KVX::StringBuilderExtensions
