#include "engine/runtime/form_url.h"

#include <gtest/gtest.h>

#include <string>

namespace form_url_test {

struct Case {
  std::string text;
  std::string escaped;
};

TEST(FormUrlTest, EscapesAsAFormFieldDoes) {
  const Case cases[] = {
      {"", ""},
      {"Hi there", "Hi+there"},
      {"a b&c=d", "a+b%26c%3Dd"},
      {"keep*-._AZaz09", "keep*-._AZaz09"},
      {"~!'()", "%7E%21%27%28%29"},
      {"line\nbreak", "line%0Abreak"},
      {"50%+1", "50%25%2B1"},
      {"\xC3\xA9", "%C3%A9"},
      {"User ID : 7", "User+ID+%3A+7"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rt::FormUrl::Escape(c.text), c.escaped) << c.text;
    EXPECT_EQ(rt::FormUrl::Unescape(c.escaped), c.text) << c.escaped;
  }
}

TEST(FormUrlTest, UnescapeKeepsAPercentWithoutTwoHexDigits) {
  EXPECT_EQ(rt::FormUrl::Unescape("100%"), "100%");
  EXPECT_EQ(rt::FormUrl::Unescape("%4"), "%4");
  EXPECT_EQ(rt::FormUrl::Unescape("%zz+%41"), "%zz A");
}

}  // namespace form_url_test
