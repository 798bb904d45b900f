#include "engine/runtime/format.h"

#include "engine/runtime/exception.h"

namespace rt {
namespace format_detail {

[[noreturn]] void FormatError() {
  throw FormatException("Input string was not in a correct format.");
}

// Length in UTF-16 code units, which is what the managed alignment pads to.
std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;  // continuation byte
    units += (c >= 0xF0) ? 2 : 1;
  }
  return units;
}

// Reads "ddd" with the managed limit on its value; pos stays on the first other character.
// Running off the end of the pattern is a format error.
int ReadNumber(std::string_view pattern, std::size_t& pos) {
  int value = 0;
  char ch = pattern[pos];
  do {
    value = value * 10 + (ch - '0');
    ++pos;
    if (pos == pattern.size()) FormatError();
    ch = pattern[pos];
  } while (ch >= '0' && ch <= '9' && value < 1000000);
  return value;
}

}  // namespace format_detail

void FormatListTo(std::string& out, const Culture& culture, std::string_view pattern,
                  const FormatArg* args, std::size_t count) {
  using format_detail::FormatError;
  const std::size_t len = pattern.size();
  std::size_t pos = 0;
  std::string item_format;
  std::string item;
  while (true) {
    char ch = '\0';
    while (pos < len) {
      ch = pattern[pos++];
      if (ch == '}') {
        if (pos < len && pattern[pos] == '}') {
          ++pos;
        } else {
          FormatError();
        }
      } else if (ch == '{') {
        if (pos < len && pattern[pos] == '{') {
          ++pos;
        } else {
          --pos;
          break;
        }
      }
      out += ch;
    }
    if (pos == len) break;

    ++pos;  // past '{'
    if (pos == len || pattern[pos] < '0' || pattern[pos] > '9') FormatError();
    int index = format_detail::ReadNumber(pattern, pos);
    if (index < 0 || static_cast<std::size_t>(index) >= count) {
      throw FormatException(
          "Index (zero based) must be greater than or equal to zero and less than the size of "
          "the argument list.");
    }
    while (pos < len && (ch = pattern[pos]) == ' ') ++pos;

    bool left_justify = false;
    int width = 0;
    if (ch == ',') {
      ++pos;
      while (pos < len && pattern[pos] == ' ') ++pos;
      if (pos == len) FormatError();
      ch = pattern[pos];
      if (ch == '-') {
        left_justify = true;
        ++pos;
        if (pos == len) FormatError();
        ch = pattern[pos];
      }
      if (ch < '0' || ch > '9') FormatError();
      width = format_detail::ReadNumber(pattern, pos);
    }
    while (pos < len && (ch = pattern[pos]) == ' ') ++pos;

    item_format.clear();
    if (ch == ':') {
      ++pos;
      while (true) {
        if (pos == len) FormatError();
        ch = pattern[pos++];
        if (ch == '{') {
          if (pos < len && pattern[pos] == '{') {
            ++pos;
          } else {
            FormatError();
          }
        } else if (ch == '}') {
          if (pos < len && pattern[pos] == '}') {
            ++pos;
          } else {
            --pos;
            break;
          }
        }
        item_format += ch;
      }
    }
    if (pos == len || pattern[pos] != '}') FormatError();
    ++pos;

    item.clear();
    args[index].Write(item_format, culture, item);
    std::size_t length = format_detail::Utf16Length(item);
    std::size_t pad =
        static_cast<std::size_t>(width) > length ? static_cast<std::size_t>(width) - length : 0;
    if (!left_justify) out.append(pad, ' ');
    out += item;
    if (left_justify) out.append(pad, ' ');
  }
}

}  // namespace rt
