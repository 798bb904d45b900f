// Escaping text for use inside a URI, as RFC 3986 defines it for data: the unreserved
// characters (letters A-Z and a-z, digits, "-", ".", "_", "~") stay, every other byte of the
// text's UTF-8 form becomes "%" and two upper-case hex digits. So a space is "%20", "/" is
// "%2F" and "é" is "%C3%A9". Unescaping reverses it; a "%" not followed by two hex digits
// stays as it is.
#pragma once

#include <string>
#include <string_view>

namespace rt {

class Uri {
 public:
  Uri() = delete;
  static std::string EscapeDataString(std::string_view text);
  static std::string UnescapeDataString(std::string_view text);
  static bool IsUnreserved(char c);
};

}  // namespace rt
