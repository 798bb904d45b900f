// Builds addresses from an absolute address: the same address with its query part replaced.
//
//   WithQuery("https://pay.example.com/start?old=1#top", "a=1&b=2")
//       == "https://pay.example.com/start?a=1&b=2#top"
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng::sdk {

class UriBuilder {
 public:
  UriBuilder() = delete;
  // Whether the text starts with a scheme (a letter, then letters, digits, "+", "-" or ".")
  // and a colon, followed by something.
  static bool IsAbsolute(std::string_view uri);
  // The address with its query (from "?" up to "#") replaced by query, which is written as
  // given; an empty query drops the "?". The fragment is kept. An address with an authority
  // ("scheme://host") and no path gets the path "/". None for an address that is not absolute.
  static std::optional<std::string> WithQuery(std::string_view absoluteUri, std::string_view query);
};

}  // namespace eng::sdk
