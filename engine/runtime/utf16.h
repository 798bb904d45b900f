// UTF-16 semantics over the project's UTF-8 strings. The client's logic counts, cuts, pads
// and reverses strings in UTF-16 code units (the managed runtime's char), and its codecs
// write UTF-16LE; these helpers give the same results without storing UTF-16 text.
//
// Where an operation would leave half of a surrogate pair on its own (a cut through a pair,
// a reversal), the lone half cannot be written in UTF-8 and becomes U+FFFD. Invalid UTF-8
// input decodes to U+FFFD per bad byte sequence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt::u16 {

inline constexpr char16_t kReplacementCharacter = 0xFFFD;

// UTF-8 <-> UTF-16. Lone surrogates in UTF-16 input become U+FFFD in UTF-8.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
std::string ToUtf8(char16_t unit);

// The UTF-16LE bytes of the text (no byte-order mark), and back. An odd trailing byte
// decodes to U+FFFD, as the managed UnicodeEncoding does.
std::vector<std::uint8_t> ToUtf16LeBytes(std::string_view utf8);
std::string FromUtf16LeBytes(const std::uint8_t* bytes, std::size_t count);
std::string FromUtf16LeBytes(const std::vector<std::uint8_t>& bytes);

// The managed string.Length: the number of UTF-16 code units.
std::size_t Length(std::string_view utf8);
// The managed s[index]; throws rt::IndexOutOfRangeException outside 0..Length-1.
char16_t CodeUnitAt(std::string_view utf8, std::size_t index);

// The managed Substring; throws rt::ArgumentOutOfRangeException when start or
// start + length lies beyond the text.
std::string Substring(std::string_view utf8, std::size_t start);
std::string Substring(std::string_view utf8, std::size_t start, std::size_t length);

// Ordinal IndexOf in code units; -1 when absent. An empty value is found at startIndex.
// Throws rt::ArgumentOutOfRangeException when startIndex > Length.
std::ptrdiff_t IndexOf(std::string_view utf8, std::string_view value, std::size_t startIndex = 0);
std::ptrdiff_t IndexOf(std::string_view utf8, char16_t value, std::size_t startIndex = 0);
std::ptrdiff_t LastIndexOf(std::string_view utf8, std::string_view value);

// PadLeft/PadRight to totalWidth code units; texts already as wide are returned unchanged.
std::string PadLeft(std::string_view utf8, std::size_t totalWidth, char16_t padding = u' ');
std::string PadRight(std::string_view utf8, std::size_t totalWidth, char16_t padding = u' ');

// Reverses the code units (Array.Reverse over ToCharArray): a surrogate pair comes out as
// two lone halves, each U+FFFD.
std::string Reverse(std::string_view utf8);

// Code points of the text in order; each malformed UTF-8 sequence gives one U+FFFD.
std::vector<char32_t> CodePoints(std::string_view utf8);
// Decodes the code point starting at byte `pos` and moves `pos` past it.
char32_t NextCodePoint(std::string_view utf8, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t code_point);

inline bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
inline bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}
inline bool IsSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

// The managed char classification for one code unit (a surrogate half is none of these).
bool IsWhiteSpace(char32_t c);  // Char.IsWhiteSpace: Zs, Zl, Zp, U+0009-U+000D, U+0085
bool IsDigit(char32_t c);       // Char.IsDigit: decimal digit numbers (Nd) of any script
bool IsLetter(char32_t c);      // Char.IsLetter: Lu, Ll, Lt, Lm, Lo
bool IsLetterOrDigit(char32_t c);
bool IsUpper(char32_t c);
bool IsLower(char32_t c);

// Invariant simple case mapping, one code point to one (ToUpperInvariant keeps "ß").
char32_t ToUpperInvariant(char32_t c);
char32_t ToLowerInvariant(char32_t c);
std::string ToUpperInvariant(std::string_view utf8);
std::string ToLowerInvariant(std::string_view utf8);
// TextInfo.ToTitleCase with invariant casing: in each run of letters the first becomes upper
// case and the others lower case; a run written all in upper case (an acronym) is kept.
std::string ToTitleCaseInvariant(std::string_view utf8);

}  // namespace rt::u16
