// The framework's networking manager; so far only its URL encoding, which request texts
// and the framework core's placeholder filling use.
#pragma once

#include <string>

#include "engine/runtime/nullable.h"

namespace KVX {

class KVXNetworkingManager {
 public:
  // Maximum length the platform's data-string escaper takes in one call; longer texts are
  // encoded in pieces of one less than this.
  static constexpr std::size_t MAX_ESCAPE_LENGTH = 32767;

  // "" for a null or empty text; otherwise the text percent-encoded as a URI data string
  // (RFC 3986): letters, digits and "-", ".", "_", "~" kept, every other byte of the UTF-8
  // text as %XX with upper-case hexadecimal digits.
  static std::string UrlEncode(const rt::NStr& text);
};

}  // namespace KVX
