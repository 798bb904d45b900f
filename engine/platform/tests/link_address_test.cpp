#include "engine/platform/link_address.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace link_address_test {

struct Case {
  const char* url;
  // What a check reads as the host ("" when it reads none).
  const char* host;
  // Whether a fetch of it may go out (https, or http to this machine).
  bool fetchable;
};

TEST(LinkAddressTest, ACheckReadsTheHostTheRequestConnectsToOrNone) {
  const std::vector<Case> cases = {
      // Backslashes: a browser reads a slash, the HTTP stack a user name before the "@".
      {"http://127.0.0.1\\@any.host/", "", false},
      {"https://api.example.com\\@other.example/", "", false},
      {"https://api.example.com/a\\b", "", false},
      // User-info, even empty, and a port-looking user name.
      {"http://user@127.0.0.1/", "", false},
      {"https://user:secret@api.example.com/", "", false},
      {"http://127.0.0.1:8080@evil.example/", "", false},
      {"http://@127.0.0.1/", "", false},
      // Percent-encoded hosts and zones: the stack decodes them before it connects.
      {"http://%31%32%37.0.0.1/", "", false},
      {"https://ex%41mple.com/", "", false},
      {"http://[::1%25lo]/", "", false},
      // Letter case.
      {"HTTPS://API.Example.COM/Path", "api.example.com", true},
      {"http://LOCALHOST:8080/", "localhost", true},
      // A trailing dot names another host for every comparison.
      {"http://localhost./", "localhost.", false},
      {"https://example.com./", "example.com.", true},
      // IPv6 literals, without their brackets.
      {"http://[::1]:8080/x", "::1", true},
      {"http://[::ffff:127.0.0.1]/", "::ffff:127.0.0.1", false},
      // Numeric IPv4 forms read as the address the stack connects to.
      {"http://2130706433/", "127.0.0.1", true},
      {"http://0x7f.1/", "127.0.0.1", true},
      // Dotted forms the stack reads as numbers or as a name to look up: a loopback host only
      // where what the stack connects to is the 127 network's address.
      {"http://127.0.0.0001/", "127.0.0.1", true},
      {"http://127.000.000.001/", "127.0.0.1", true},
      {"http://127.0.0.0x1/", "127.0.0.1", true},
      {"http://0127.0.0.1/", "87.0.0.1", false},
      {"http://127.0.0.999/", "127.0.0.999", false},
      {"http://127.0.0.256/", "127.0.0.256", false},
      {"http://127.0.0.-1/", "127.0.0.-1", false},
      {"http://127.0.0.1e/", "127.0.0.1e", false},
      {"http://127.0.0.1./", "127.0.0.1.", false},
      {"https://127.0.0.999/", "127.0.0.999", true},
      // Ports.
      {"https://example.com:8443/x?q=1#f", "example.com", true},
      {"http://127.0.0.1:65536/", "", false},
      {"http://127.0.0.1:port/", "", false},
      // An "@" after the authority is part of the fragment or query for both readers.
      {"http://127.0.0.1#@evil.example/", "127.0.0.1", true},
      {"http://127.0.0.1?@evil.example/", "127.0.0.1", true},
      // Plain http elsewhere, links without a host, and text that is no link.
      {"http://example.com/", "example.com", false},
      {"http:///127.0.0.1/", "", false},
      {"mailto:ada@example.com", "", false},
      {"file:///etc/passwd", "", false},
      {"javascript:alert(1)", "", false},
      {"127.0.0.1/x", "", false},
      {"", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(eng::LinkHost(c.url), c.host);
    EXPECT_EQ(eng::ReadLink(c.url).has_value(), *c.host != '\0');
    EXPECT_EQ(eng::IsSecureOrLoopbackHttp(c.url), c.fetchable);
    EXPECT_EQ(eng::FetchSchemesFor(c.url), c.fetchable && eng::LinkScheme(c.url) == "http"
                                               ? std::vector<std::string>({"https", "http"})
                                               : std::vector<std::string>({"https"}));
  }
}

TEST(LinkAddressTest, ThePortIsTheOneNamedOrTheSchemesDefault) {
  EXPECT_EQ(eng::ReadLink("https://example.com/")->port, 443);
  EXPECT_EQ(eng::ReadLink("http://example.com/")->port, 80);
  EXPECT_EQ(eng::ReadLink("http://[::1]:8080")->port, 8080);
  EXPECT_EQ(eng::ReadLink("HTTPS://example.com:443/")->scheme, "https");
  EXPECT_EQ(eng::ReadLink("intent://scan#Intent;end")->port, 0);
}

TEST(LinkAddressTest, ALogShowsSchemeAndHostAndNothingOfAnUnreadableLink) {
  EXPECT_EQ(eng::LinkSchemeAndHost("https://pay.example.com/p?token=abc#k"),
            "https://pay.example.com");
  EXPECT_EQ(eng::LinkSchemeAndHost("http://[::1]:8080/x?id=1"), "http://[::1]");
  EXPECT_EQ(eng::LinkSchemeAndHost("https://ada:secret@pay.example.com/p"), "https:");
  EXPECT_EQ(eng::LinkSchemeAndHost("mailto:ada@example.com"), "mailto:");
  EXPECT_EQ(eng::LinkSchemeAndHost("no link at all"), "(no scheme)");
}

// A host as given (a configured game server's, a link's): only the plain dotted form counts,
// four numbers 0-255 without leading zeros, as every reader takes it for the same address.
TEST(LinkAddressTest, LoopbackHostsAreLocalhostThe127NetworkAndTheIpv6One) {
  for (const char* host : {"localhost", "127.0.0.1", "127.1.2.3", "127.0.0.0", "127.255.255.255",
                           "127.10.200.9", "::1"})
    EXPECT_TRUE(eng::IsLoopbackLinkHost(host)) << host;
  for (const char* host :
       {"localhost.",  "127.0.0",          "127.0.0.",     "127.0.0.1.example.com",
        "[::1]",       "::ffff:127.0.0.1", "128.0.0.1",    "",
        "127.0.0.999", "127.0.0.256",      "127.0.0.0001", "127.0.0.01",
        "127.00.0.1",  "0127.0.0.1",       "127.0.0.1234", "127.1",
        "127.0.1",     "2130706433",       "0x7f.0.0.1",   "127.0.0.0x1",
        "127.0.0.1.",  "127..0.1",         ".127.0.0.1",   "127.0.0.1 ",
        " 127.0.0.1",  "127.0.0.+1",       "127.0.0.-1",   "127.0.0.1e",
        "127.0.0.1:80"})
    EXPECT_FALSE(eng::IsLoopbackLinkHost(host)) << host;
}

}  // namespace link_address_test
