// One bare e-mail address (RFC 5322): local part, "@", domain. The local part is a
// dot-atom ("first.last+tag") or a quoted string ("\"john doe\""); the domain is a dot-atom
// ("mail.example.com") or a bracketed literal ("[192.0.2.1]"). Characters from U+0080 on count
// as atom characters (internationalised addresses). No display name, no angle brackets, no
// comments and no surrounding white space: a text with any of them is not one address.
#pragma once

#include <string>
#include <string_view>

namespace rt {

struct MailAddress {
  std::string localPart;
  std::string domain;

  // localPart + "@" + domain, as written.
  std::string Address() const { return localPart + "@" + domain; }

  // False (result untouched) when the whole text is not exactly one bare address.
  static bool TryParse(std::string_view text, MailAddress& result);
};

}  // namespace rt
