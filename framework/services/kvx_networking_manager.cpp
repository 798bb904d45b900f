#include "framework/services/kvx_networking_manager.h"

#include <string_view>

namespace KVX {

namespace kvx_networking_manager_detail {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

void Escape(std::string_view piece, std::string& out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char ch : piece) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
}

// Piece boundaries must not split a UTF-8 sequence, or the escaped bytes would still be
// the same but a code point would straddle two calls of a real escaper; keep them whole.
std::size_t PieceEnd(std::string_view text, std::size_t start, std::size_t maxLength) {
  std::size_t end = start + maxLength;
  if (end >= text.size()) return text.size();
  while (end > start && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return end == start ? start + maxLength : end;
}

}  // namespace kvx_networking_manager_detail

std::string KVXNetworkingManager::UrlEncode(const rt::NStr& text) {
  if (text.IsNullOrEmpty()) return std::string();
  const std::string_view value = text.Value();
  std::string out;
  out.reserve(value.size() * 3 / 2);
  if (value.size() < MAX_ESCAPE_LENGTH) {
    kvx_networking_manager_detail::Escape(value, out);
    return out;
  }
  for (std::size_t start = 0; start < value.size();) {
    const std::size_t end =
        kvx_networking_manager_detail::PieceEnd(value, start, MAX_ESCAPE_LENGTH - 1);
    kvx_networking_manager_detail::Escape(value.substr(start, end - start), out);
    start = end;
  }
  return out;
}

}  // namespace KVX
