// The mail-address reader: a table of addresses it takes and texts it refuses.
#include "engine/runtime/mail_address.h"

#include <gtest/gtest.h>

namespace mail_address_test {

TEST(MailAddressTest, TakesExactlyOneBareAddress) {
  struct Case {
    const char* text;
    bool ok;
    const char* local;
    const char* domain;
  };
  const Case cases[] = {
      {"a@b.co", true, "a", "b.co"},
      {"first.last+tag@mail.example.com", true, "first.last+tag", "mail.example.com"},
      {"o'hara_99@x", true, "o'hara_99", "x"},
      {"\"john doe\"@example.com", true, "\"john doe\"", "example.com"},
      {"\"a@b\"@example.com", true, "\"a@b\"", "example.com"},
      {"user@[192.0.2.1]", true, "user", "[192.0.2.1]"},
      {"jos\xC3\xA9@exemple.fr", true, "jos\xC3\xA9", "exemple.fr"},
      {"Name <a@b.co>", false, "", ""},
      {"<a@b.co>", false, "", ""},
      {"a@b.co ", false, "", ""},
      {" a@b.co", false, "", ""},
      {"", false, "", ""},
      {"a", false, "", ""},
      {"@b.co", false, "", ""},
      {"a@", false, "", ""},
      {".a@b.co", false, "", ""},
      {"a..b@b.co", false, "", ""},
      {"a@b..co", false, "", ""},
      {"a@b.co.", false, "", ""},
      {"a b@c.co", false, "", ""},
      {"a@b@c.co", false, "", ""},
      {"a@b.co, c@d.co", false, "", ""},
      {"a(comment)@b.co", false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    rt::MailAddress parsed;
    parsed.localPart = "kept";
    EXPECT_EQ(rt::MailAddress::TryParse(c.text, parsed), c.ok);
    if (c.ok) {
      EXPECT_EQ(parsed.localPart, c.local);
      EXPECT_EQ(parsed.domain, c.domain);
      EXPECT_EQ(parsed.Address(), c.text);
    } else {
      EXPECT_EQ(parsed.localPart, "kept");
    }
  }
}

}  // namespace mail_address_test
