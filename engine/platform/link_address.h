// The parts of a link that decide where it goes, for the checks made before a link is opened
// or fetched and for the logs: a link's path, query and fragment carry invitation codes,
// device ids and e-mail addresses, so a log shows its scheme and host only.
//
// A link is read once, by the parser the HTTP stack reads it with for the request itself
// (libcurl's URL parser), so the host a check approves is the host the request connects to.
// Where that reading and a browser's may part, the link is not read at all: a link with
// user-info ("user@", "user:password@"), a backslash anywhere (a browser takes it for a
// slash, the HTTP stack for a character of the user name), a percent sign in its authority
// (an encoded host or zone) or other than two slashes after its scheme names no host, so
// it passes no check and no fetch of it goes out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A "scheme://host" link as the HTTP stack reads it.
struct LinkAddress {
  // Lower case ("https").
  std::string scheme;
  // Lower case, without IPv6 brackets ("api.example.com", "127.0.0.1", "::1"); numeric IPv4
  // forms are the dotted address the stack connects to ("http://2130706433/" is 127.0.0.1).
  // A trailing dot stays: "localhost." is not "localhost".
  std::string host;
  // The port named, else the scheme's default; 0 for a scheme without one ("intent").
  int port = 0;
};

// The link's address, or none: a link without "scheme://" and a host, one the stack refuses,
// and one whose user-info, backslash or encoding would make two readers disagree.
std::optional<LinkAddress> ReadLink(std::string_view url);
// The scheme in lower case ("https", "mailto", "intent"); empty when the link has none.
std::string LinkScheme(std::string_view url);
// The host of ReadLink; empty when the link names none ("mailto:", "javascript:",
// "file:///...") or cannot be read.
std::string LinkHost(std::string_view url);
// "scheme://host" or "scheme:" (no host read), as a log may show the link; "(no scheme)" for
// a link without one.
std::string LinkSchemeAndHost(std::string_view url);
// Whether a host is this machine: "localhost", "::1", or a dotted IPv4 address of four numbers
// 0-255 in 127.0.0.0/8, written without leading zeros. No other form counts ("127.0.0.999",
// "127.0.0.01", "127.1", "2130706433" are names or forms another reader may take otherwise):
// plain text to a loopback host never leaves the device.
bool IsLoopbackLinkHost(std::string_view host);
// Whether a fetch of url may go out: https, or plain http to a loopback host.
bool IsSecureOrLoopbackHttp(std::string_view url);
// The schemes a fetch of url may use, for the address and its redirects (HttpRequest's
// allowed_schemes): "https", and "http" too when url is plain http to a loopback host, as the
// game channel allows. Never "file:", "ftp:" or the HTTP stack's other defaults.
std::vector<std::string> FetchSchemesFor(std::string_view url);

}  // namespace eng
