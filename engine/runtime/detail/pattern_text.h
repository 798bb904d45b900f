// Pieces shared by the custom date-time and time-span patterns: runs of one pattern letter
// and quoted literals.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/runtime/exception.h"

namespace rt::pattern_text {

// How often format[pos] repeats from pos on.
inline std::size_t RepeatCount(std::string_view format, std::size_t pos) {
  std::size_t end = pos;
  while (end < format.size() && format[end] == format[pos]) ++end;
  return end - pos;
}

// The text of a quoted literal starting at format[pos] (the quote), with "\" escapes inside,
// appended to out. Returns the number of pattern characters consumed.
inline std::size_t QuotedLiteral(std::string_view format, std::size_t pos, std::string& out) {
  char quote = format[pos];
  std::size_t i = pos + 1;
  while (i < format.size()) {
    char c = format[i++];
    if (c == quote) return i - pos;
    if (c == '\\') {
      if (i >= format.size()) throw FormatException("Input string was not in a correct format.");
      out.push_back(format[i++]);
    } else {
      out.push_back(c);
    }
  }
  throw FormatException(std::string("Cannot find a matching quote character for the character '") +
                        quote + "'.");
}

}  // namespace rt::pattern_text
