#include "engine/runtime/version.h"

#include <gtest/gtest.h>

#include <string>

namespace version_test {

TEST(VersionTest, ParsesTwoToFourPartsAndRejectsTheRest) {
  struct Case {
    const char* text;
    bool valid;
    const char* roundTrip;
  };
  for (const Case& c :
       {Case{"0.0", true, "0.0"}, Case{"1.2.3.4", true, "1.2.3.4"}, Case{"10.02", true, "10.2"},
        Case{"1", false, ""}, Case{"1.2.3.4.5", false, ""}, Case{"1..2", false, ""},
        Case{"1.-2", false, ""}, Case{"a.b", false, ""}, Case{"", false, ""},
        Case{"1.2 ", false, ""}, Case{"1.99999999999", false, ""}}) {
    SCOPED_TRACE(c.text);
    const auto version = rt::Version::Parse(c.text);
    ASSERT_EQ(version.has_value(), c.valid);
    if (c.valid) {
      EXPECT_EQ(version->ToString(), c.roundTrip);
    }
  }
}

TEST(VersionTest, ComparesPartByPartWithMissingPartsLowest) {
  EXPECT_LT(rt::Version(1, 0), rt::Version(1, 0, 0));
  EXPECT_LT(rt::Version(1, 9, 9, 9), rt::Version(2, 0));
  EXPECT_LT(rt::Version(0, 0), rt::Version(3, 0));
  EXPECT_EQ(*rt::Version::Parse("4.1"), rt::Version(4, 1));
  EXPECT_GT(rt::Version(1, 10), rt::Version(1, 9));
}

}  // namespace version_test
