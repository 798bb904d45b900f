// The scan of the runs' logs and data folders for what a road typed: each form of a leak is
// found, the screen's lines are left out, and a short secret needs to stand as a number of its
// own (in a log) or as a value (in a file).
#include "e2e/testing/secret_scan.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "testing/temp_data_folder.h"

namespace secret_scan_test {

using e2e::secret_scan_detail::Find;

TEST(SecretScanTest, EachFormOfASecretIsFoundAndUnrelatedTextIsNot) {
  struct Case {
    const char* secret;
    std::string text;
    bool asValue;
    bool found;
  };
  const std::vector<Case> cases = {
      // The card number as typed, spaced, dashed, in hex and base64 at each alignment.
      {"4111111111111111", "card=4111111111111111;", false, true},
      {"4111111111111111", "card 4111 1111 1111 1111 ok", false, true},
      {"4111111111111111", "4111-1111-1111-1111", false, true},
      {"4111111111111111", "bytes 34313131313131313131313131313131", false, true},
      {"4111111111111111", "body NDExMTExMTExMTExMTExMQ==", false, true},
      {"4111111111111111", "prefixed eDQxMTExMTExMTExMTExMTE=", false, true},
      {"4111111111111111", "ending 1111, 16 digits", false, false},
      // A password JSON-escaped, URL-encoded, in URL-safe base64.
      {"Velvet#Fox42", "p=Velvet%23Fox42", false, true},
      {"Velvet#Fox42", "p=Velvet%23fox42", false, false},
      {"Say \"hi\"/now", "{\"p\":\"Say \\\"hi\\\"\\/now\"}", false, true},
      {"Velvet#Fox42", "x:VmVsdmV0I0ZveDQy", false, true},
      // An e-mail address URL-encoded.
      {"ada@example.com", "to=ada%40example.com", false, true},
      {"ada@example.com", "to=ada%40example.org", false, false},
      // A short code: as a number of its own in a log, as a value in a file.
      {"737", "cvv 737 typed", false, true},
      {"737", "took 17370 ms", false, false},
      {"737", "v7.3.7x", false, false},
      {"737",
       "bin \x01\x02"
       "737\x03",
       true, false},
      {"737", "{\"cvv\":\"737\"}", true, true},
      {"737", "cvv=737&x", true, true},
      {"737", "cvv: 737,", true, true},
      {"1230", "expiry 12/30.", false, true},
      {"1230", "at 12:30:00", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.secret) + " in " + c.text);
    EXPECT_EQ(Find(c.text, c.secret, c.asValue) != std::string::npos, c.found);
  }
}

TEST(SecretScanTest, TheScreensLinesAreLeftOutAndADataFileIsRead) {
  testing_support::TempDataFolder folder;
  const std::vector<e2e::Secret> secrets{{"the e-mail address", "player@example.com"}};
  const std::string screen =
      "| [Text_Email] \"player@example.com\"\n"
      "client: box \"done\": Sent to player@example.com\n";
  e2e::ExpectNoSecrets(screen, folder.Path(), secrets);
  EXPECT_NONFATAL_FAILURE(
      e2e::ExpectNoSecrets(screen + "[Login] as player@example.com\n", folder.Path(), secrets),
      "the e-mail address is in the client's log");
  std::ofstream(folder.Path() / "prefs.json") << R"({"mail":"player%40example.com"})";
  EXPECT_NONFATAL_FAILURE(e2e::ExpectNoSecrets(screen, folder.Path(), secrets),
                          "the e-mail address is in");
}

}  // namespace secret_scan_test
