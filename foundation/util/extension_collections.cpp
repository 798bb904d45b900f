#include "foundation/util/extension_collections.h"

#include "engine/runtime/utf16.h"

namespace Corvel::Util::Extension {
namespace extension_collections_cpp_detail {

// String.Trim: white space of the managed definition at both ends.
std::string_view Trim(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t pos = begin;
    if (!rt::u16::IsWhiteSpace(rt::u16::NextCodePoint(text, pos))) break;
    begin = pos;
  }
  std::size_t end = text.size();
  while (end > begin) {
    std::size_t start = end - 1;
    while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    std::size_t pos = start;
    if (!rt::u16::IsWhiteSpace(rt::u16::NextCodePoint(text, pos))) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace extension_collections_cpp_detail

rt::Dictionary<std::string, std::string> ConvertStringToDictionary(std::string_view dictString) {
  namespace detail = extension_collections_cpp_detail;
  rt::Dictionary<std::string, std::string> result;
  if (dictString.empty()) return result;
  for (std::string_view piece : detail::Split(dictString, ',')) {
    const std::vector<std::string_view> parts = detail::Split(detail::Trim(piece), '=');
    if (parts.size() < 2) {
      throw rt::IndexOutOfRangeException("Index was outside the bounds of the array.");
    }
    result.Add(std::string(parts[0]), std::string(parts[1]));
  }
  return result;
}

bool ContainsIgnoreCase(std::string_view target, std::string_view word) {
  const std::string_view trimmed = extension_collections_cpp_detail::Trim(word);
  if (trimmed.empty()) return true;
  // Simple upper-case mapping per code point, as the ordinal ignore-case comparison does.
  return rt::u16::ToUpperInvariant(target).find(rt::u16::ToUpperInvariant(trimmed)) !=
         std::string::npos;
}

}  // namespace Corvel::Util::Extension
