#include "engine/runtime/string_comparer.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace rt::string_comparer_detail {

// The next code point of text from offset, upper-cased; malformed bytes stand for themselves
// (as U+FFFD would make distinct malformed keys collide).
UChar32 NextUpper(std::string_view text, int32_t& offset) {
  const auto byte = static_cast<unsigned char>(text[offset]);
  if (byte < 0x80) {
    ++offset;
    return byte >= 'a' && byte <= 'z' ? byte - ('a' - 'A') : byte;
  }
  UChar32 c;
  const int32_t start = offset;
  U8_NEXT(text.data(), offset, static_cast<int32_t>(text.size()), c);
  if (c < 0) return 0x110000 + static_cast<unsigned char>(text[start]);
  return u_toupper(c);
}

}  // namespace rt::string_comparer_detail

namespace rt {

std::size_t OrdinalIgnoreCaseComparer::Hash(std::string_view text) const noexcept {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a over the upper-cased code points
  for (int32_t i = 0; i < static_cast<int32_t>(text.size());) {
    h ^= static_cast<std::uint64_t>(string_comparer_detail::NextUpper(text, i));
    h *= 1099511628211ull;
  }
  return static_cast<std::size_t>(h);
}

bool OrdinalIgnoreCaseComparer::Equals(std::string_view a, std::string_view b) const noexcept {
  int32_t i = 0, j = 0;
  const auto a_size = static_cast<int32_t>(a.size());
  const auto b_size = static_cast<int32_t>(b.size());
  while (i < a_size && j < b_size) {
    if (string_comparer_detail::NextUpper(a, i) != string_comparer_detail::NextUpper(b, j)) {
      return false;
    }
  }
  return i == a_size && j == b_size;
}

}  // namespace rt
