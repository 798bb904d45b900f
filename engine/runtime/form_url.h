// Escaping text for a form field sent as "application/x-www-form-urlencoded" (the form
// encoding of HTML): ASCII letters, digits and "*", "-", ".", "_" stay, a blank becomes "+",
// and every other byte of the text's UTF-8 form becomes "%" and two upper-case hex digits.
// So "a b&c" is "a+b%26c" and "é" is "%C3%A9".
#pragma once

#include <string>
#include <string_view>

namespace rt {

class FormUrl {
 public:
  FormUrl() = delete;
  static std::string Escape(std::string_view text);
  // Reverses Escape: "+" is a blank, "%" with two hex digits a byte; a "%" not followed by
  // two hex digits stays as it is.
  static std::string Unescape(std::string_view text);
};

}  // namespace rt
