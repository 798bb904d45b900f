// The parts of a link that decide where it goes, for the checks made before a link is opened
// or fetched and for the logs: a link's path, query and fragment carry invitation codes,
// device ids and e-mail addresses, so a log shows its scheme and host only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The scheme in lower case ("https", "mailto", "intent"); empty when the link has none.
std::string LinkScheme(std::string_view url);
// The host of the link's authority ("//host"), without user, port or brackets, in lower case;
// empty when the link names none ("mailto:", "javascript:", "file:///...").
std::string LinkHost(std::string_view url);
// "scheme://host" or "scheme:" (no host), as a log may show the link; "(no scheme)" for a
// link without one.
std::string LinkSchemeAndHost(std::string_view url);
// Whether a host is this machine ("localhost", 127.0.0.0/8, "::1"): plain text to it never
// leaves the device.
bool IsLoopbackLinkHost(std::string_view host);
// Whether a fetch of url may go out: https, or plain http to a loopback host.
bool IsSecureOrLoopbackHttp(std::string_view url);
// The schemes a fetch of url may use, for the address and its redirects (HttpRequest's
// allowed_schemes): "https", and "http" too when url is plain http to a loopback host, as the
// game channel allows. Never "file:", "ftp:" or the HTTP stack's other defaults.
std::vector<std::string> FetchSchemesFor(std::string_view url);

}  // namespace eng
