/*
 * Splits a text at its last "@" and checks each side byte by byte. TryParse tries each side as a
 * dot-atom first, then in its second form: a quoted string for the local part, a bracketed literal
 * for the domain. The checkers are pure predicates over views of the caller's text, and strings
 * are built only once both sides have passed.
 */
#include "engine/runtime/mail_address.h"

#include <cstddef>
#include <string_view>

namespace rt {

namespace mail_address_detail {

// Takes an unsigned byte so that the 0x80 test works where char is signed. Each byte of a
// multi-byte UTF-8 character passes by itself; whether the sequence is well formed is not checked.
bool IsAtomChar(unsigned char c) {
  if (c >= 0x80) return true;
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'*+-/=?^_`{|}~").find(static_cast<char>(c)) !=
         std::string_view::npos;
}

// 1*atext *("." 1*atext)
bool IsDotAtom(std::string_view text) {
  if (text.empty() || text.front() == '.' || text.back() == '.') return false;
  bool lastDot = false;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '.') {
      if (lastDot) return false;
      lastDot = true;
      continue;
    }
    if (!IsAtomChar(c)) return false;
    lastDot = false;
  }
  return true;
}

// DQUOTE *(qtext / quoted-pair) DQUOTE, printable characters and spaces inside.
bool IsQuotedString(std::string_view text) {
  // The size test keeps a lone quote from counting as both the opening and the closing one.
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\\') {
      // A backslash right before the last quote would escape it and leave the string open: in "a\"
      // (four characters) i is 2, and 2 + 2 >= 4 rejects it.
      if (i + 2 >= text.size()) return false;
      ++i;
      continue;
    }
    if (c == '"' || c < 0x20 || c == 0x7f) return false;
  }
  return true;
}

// "[" *dtext "]", dtext being printable characters other than "[", "]" and "\".
bool IsDomainLiteral(std::string_view text) {
  if (text.size() < 2 || text.front() != '[' || text.back() != ']') return false;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c <= 0x20 || c == 0x7f || c == '[' || c == ']' || c == '\\') return false;
  }
  return true;
}

}  // namespace mail_address_detail

bool MailAddress::TryParse(std::string_view text, MailAddress& result) {
  using namespace mail_address_detail;
  // The local part may hold "@" only inside quotes: the domain starts after the last one.
  const std::size_t at = text.rfind('@');
  if (at == std::string_view::npos) return false;
  const std::string_view local = text.substr(0, at);
  const std::string_view domain = text.substr(at + 1);
  if (!(IsDotAtom(local) || IsQuotedString(local))) return false;
  if (!(IsDotAtom(domain) || IsDomainLiteral(domain))) return false;
  result.localPart = std::string(local);
  result.domain = std::string(domain);
  return true;
}

}  // namespace rt
