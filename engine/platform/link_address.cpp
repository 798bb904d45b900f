#include "engine/platform/link_address.h"

#include <cctype>

namespace eng {

namespace link_address_detail {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

// Length of the scheme before ':', or npos when the text does not start with one.
std::size_t SchemeLength(std::string_view url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::string_view::npos;
  if (!std::isalpha(static_cast<unsigned char>(url[0]))) return std::string_view::npos;
  for (std::size_t i = 1; i < colon; ++i) {
    const unsigned char ch = static_cast<unsigned char>(url[i]);
    if (!std::isalnum(ch) && ch != '+' && ch != '-' && ch != '.') return std::string_view::npos;
  }
  return colon;
}

}  // namespace link_address_detail

std::string LinkScheme(std::string_view url) {
  const std::size_t length = link_address_detail::SchemeLength(url);
  return length == std::string_view::npos ? std::string()
                                          : link_address_detail::Lower(url.substr(0, length));
}

std::string LinkHost(std::string_view url) {
  const std::size_t length = link_address_detail::SchemeLength(url);
  if (length == std::string_view::npos) return {};
  std::string_view rest = url.substr(length + 1);
  if (!rest.starts_with("//")) return {};
  rest.remove_prefix(2);
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#\\"));
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
    authority.remove_prefix(at + 1);
  if (authority.starts_with('[')) {
    const std::size_t close = authority.find(']');
    return close == std::string_view::npos
               ? std::string()
               : link_address_detail::Lower(authority.substr(1, close - 1));
  }
  return link_address_detail::Lower(authority.substr(0, authority.find(':')));
}

std::string LinkSchemeAndHost(std::string_view url) {
  const std::string scheme = LinkScheme(url);
  if (scheme.empty()) return "(no scheme)";
  const std::string host = LinkHost(url);
  return host.empty() ? scheme + ":" : scheme + "://" + host;
}

bool IsLoopbackLinkHost(std::string_view host) {
  if (host == "localhost" || host == "::1") return true;
  if (!host.starts_with("127.")) return false;
  int dots = 0;
  bool digit = false;
  for (char ch : host.substr(4)) {
    if (ch == '.') {
      if (!digit) return false;
      ++dots;
      digit = false;
    } else if (ch >= '0' && ch <= '9') {
      digit = true;
    } else {
      return false;
    }
  }
  return dots == 2 && digit;
}

bool IsSecureOrLoopbackHttp(std::string_view url) {
  const std::string scheme = LinkScheme(url);
  const std::string host = LinkHost(url);
  if (host.empty()) return false;
  return scheme == "https" || (scheme == "http" && IsLoopbackLinkHost(host));
}

std::vector<std::string> FetchSchemesFor(std::string_view url) {
  if (LinkScheme(url) == "http" && IsLoopbackLinkHost(LinkHost(url))) return {"https", "http"};
  return {"https"};
}

}  // namespace eng
