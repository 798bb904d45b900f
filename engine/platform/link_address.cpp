#include "engine/platform/link_address.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>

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

struct UrlFree {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct TextFree {
  void operator()(char* text) const { curl_free(text); }
};
using Text = std::unique_ptr<char, TextFree>;

// One part of the parsed link; none when the link lacks it.
std::optional<std::string> Part(CURLU* url, CURLUPart part, unsigned int flags = 0) {
  char* raw = nullptr;
  if (curl_url_get(url, part, &raw, flags) != CURLUE_OK || raw == nullptr) return std::nullopt;
  const Text text(raw);
  return std::string(text.get());
}

}  // namespace link_address_detail

std::optional<LinkAddress> ReadLink(std::string_view url) {
  using namespace link_address_detail;
  const std::size_t length = SchemeLength(url);
  if (length == std::string_view::npos) return std::nullopt;
  const std::string_view rest = url.substr(length + 1);
  // Exactly two slashes: the stack skips a third one, a browser may read it otherwise.
  if (!rest.starts_with("//") || rest.starts_with("///")) return std::nullopt;
  if (url.find('\\') != std::string_view::npos) return std::nullopt;
  const std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
  // The stack decodes an encoded host (and an IPv6 zone) before it connects; a check reading
  // the text as written would judge another host.
  if (authority.find('%') != std::string_view::npos) return std::nullopt;
  const std::unique_ptr<CURLU, UrlFree> parsed(curl_url());
  if (!parsed) return std::nullopt;
  // The flags the stack parses a request's URL with, less the scheme guess: a link must name
  // its scheme.
  const std::string text(url);
  if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) !=
      CURLUE_OK)
    return std::nullopt;
  // User-info, even empty ("http://@host/"), is where the two readings part.
  if (Part(parsed.get(), CURLUPART_USER) || Part(parsed.get(), CURLUPART_PASSWORD) ||
      Part(parsed.get(), CURLUPART_OPTIONS))
    return std::nullopt;
  const std::optional<std::string> scheme = Part(parsed.get(), CURLUPART_SCHEME);
  std::optional<std::string> host = Part(parsed.get(), CURLUPART_HOST);
  if (!scheme || !host || host->empty()) return std::nullopt;
  if (host->size() > 2 && host->front() == '[' && host->back() == ']')
    *host = host->substr(1, host->size() - 2);
  LinkAddress address;
  address.scheme = Lower(*scheme);
  address.host = Lower(*host);
  if (const std::optional<std::string> port =
          Part(parsed.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT)) {
    address.port = std::stoi(*port);
  }
  return address;
}

std::string LinkScheme(std::string_view url) {
  const std::size_t length = link_address_detail::SchemeLength(url);
  return length == std::string_view::npos ? std::string()
                                          : link_address_detail::Lower(url.substr(0, length));
}

std::string LinkHost(std::string_view url) {
  const std::optional<LinkAddress> address = ReadLink(url);
  return address ? address->host : std::string();
}

std::string LinkSchemeAndHost(std::string_view url) {
  const std::string scheme = LinkScheme(url);
  if (scheme.empty()) return "(no scheme)";
  const std::string host = LinkHost(url);
  if (host.empty()) return scheme + ":";
  return scheme + "://" + (host.find(':') != std::string::npos ? "[" + host + "]" : host);
}

bool IsLoopbackLinkHost(std::string_view host) {
  if (host == "localhost" || host == "::1") return true;
  // Four numbers 0-255 between three dots, each "0" or a run of digits not starting with 0.
  int numbers[4] = {};
  std::size_t at = 0;
  for (int part = 0; part < 4; ++part) {
    if (part > 0) {
      if (at >= host.size() || host[at] != '.') return false;
      ++at;
    }
    const std::size_t start = at;
    int value = 0;
    while (at < host.size() && host[at] >= '0' && host[at] <= '9' && at - start < 3) {
      value = value * 10 + (host[at] - '0');
      ++at;
    }
    const std::size_t length = at - start;
    if (length == 0 || (length > 1 && host[start] == '0') || value > 255) return false;
    numbers[part] = value;
  }
  return at == host.size() && numbers[0] == 127;
}

bool IsSecureOrLoopbackHttp(std::string_view url) {
  const std::optional<LinkAddress> address = ReadLink(url);
  if (!address) return false;
  return address->scheme == "https" ||
         (address->scheme == "http" && IsLoopbackLinkHost(address->host));
}

std::vector<std::string> FetchSchemesFor(std::string_view url) {
  const std::optional<LinkAddress> address = ReadLink(url);
  if (address && address->scheme == "http" && IsLoopbackLinkHost(address->host))
    return {"https", "http"};
  return {"https"};
}

}  // namespace eng
