#include "engine/runtime/uri.h"

#include <gtest/gtest.h>

#include <string>

namespace uri_test {

using rt::Uri;

TEST(UriTest, DataEscapingKeepsOnlyTheUnreservedCharacters) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  for (const Case& c :
       {Case{"", ""}, Case{"AZaz09-._~", "AZaz09-._~"}, Case{"a b", "a%20b"},
        Case{"(Sorted by newest first):\n\n", "%28Sorted%20by%20newest%20first%29%3A%0A%0A"},
        Case{"x=1&y=2?#/", "x%3D1%26y%3D2%3F%23%2F"}, Case{"!*'()", "%21%2A%27%28%29"},
        Case{"100%", "100%25"}, Case{"caf\xC3\xA9", "caf%C3%A9"},
        Case{"\xF0\x9F\x8E\xB2", "%F0%9F%8E%B2"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Uri::EscapeDataString(c.text), c.escaped);
    EXPECT_EQ(Uri::UnescapeDataString(c.escaped), c.text);
  }
}

TEST(UriTest, AStrayPercentIsKeptWhenUnescaping) {
  EXPECT_EQ(Uri::UnescapeDataString("50%"), "50%");
  EXPECT_EQ(Uri::UnescapeDataString("%4"), "%4");
  EXPECT_EQ(Uri::UnescapeDataString("%zz%41"), "%zzA");
}

}  // namespace uri_test
