#include "engine/sdk/uri_builder.h"

#include <cctype>

namespace eng::sdk {

namespace uri_builder_detail {

// The length of the scheme and its colon, or 0.
std::size_t SchemeLength(std::string_view uri) {
  if (uri.empty() || !std::isalpha(static_cast<unsigned char>(uri[0]))) return 0;
  for (std::size_t i = 1; i < uri.size(); ++i) {
    const auto c = static_cast<unsigned char>(uri[i]);
    if (c == ':') return i + 1;
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return 0;
  }
  return 0;
}

}  // namespace uri_builder_detail

bool UriBuilder::IsAbsolute(std::string_view uri) {
  const std::size_t scheme = uri_builder_detail::SchemeLength(uri);
  return scheme > 0 && scheme < uri.size();
}

std::optional<std::string> UriBuilder::WithQuery(std::string_view absoluteUri,
                                                 std::string_view query) {
  if (!IsAbsolute(absoluteUri)) return std::nullopt;
  const std::size_t hash = absoluteUri.find('#');
  const std::string_view fragment =
      hash == std::string_view::npos ? std::string_view() : absoluteUri.substr(hash);
  std::string_view head =
      absoluteUri.substr(0, hash == std::string_view::npos ? absoluteUri.size() : hash);
  if (const std::size_t question = head.find('?'); question != std::string_view::npos)
    head = head.substr(0, question);
  std::string out(head);
  const std::size_t scheme = uri_builder_detail::SchemeLength(absoluteUri);
  if (head.substr(scheme).starts_with("//") && head.find('/', scheme + 2) == std::string_view::npos)
    out += '/';
  if (!query.empty()) {
    out += '?';
    out += query;
  }
  out += fragment;
  return out;
}

}  // namespace eng::sdk
