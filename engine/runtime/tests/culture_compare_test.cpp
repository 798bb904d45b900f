// Culture-aware and case-ignoring comparisons: the collator's order differs from the bytes'
// and from one language to another; case alone does not separate ordinal-ignore-case texts.
#include "engine/runtime/culture_compare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace culture_compare_test {

std::vector<std::string> Sorted(std::vector<std::string> names, const rt::Culture& culture) {
  std::stable_sort(names.begin(), names.end(), [&](const std::string& x, const std::string& y) {
    return rt::CompareCulture(x, y, culture) < 0;
  });
  return names;
}

TEST(CultureCompareTest, EachCultureSortsByItsOwnLanguage) {
  const std::vector<std::string> names = {"Zambia", "\xC3\x85land", "andorra", "Austria"};
  struct Case {
    const char* culture;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {"en-US", {"\xC3\x85land", "andorra", "Austria", "Zambia"}},
      {"sv-SE", {"andorra", "Austria", "Zambia", "\xC3\x85land"}},  // Å is the letter after Z
      {"", {"\xC3\x85land", "andorra", "Austria", "Zambia"}},       // the invariant root order
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.culture);
    const auto culture = std::string(c.culture).empty() ? std::shared_ptr<const rt::Culture>()
                                                        : rt::Culture::Get(c.culture);
    EXPECT_EQ(Sorted(names, culture ? *culture : rt::Culture::Invariant()), c.order);
  }
  EXPECT_EQ(rt::CompareCulture("b", "b", rt::Culture::Invariant()), 0);
  // The bytes alone put every lower-case and accented letter after "Z".
  EXPECT_GT(std::string("andorra").compare("Zambia"), 0);
}

TEST(CultureCompareTest, TheCaseIgnoringOrdinalComparisonLooksOnlyAtTheUpperCasedUnits) {
  EXPECT_EQ(rt::CompareOrdinalIgnoreCase("canada", "CANADA"), 0);
  EXPECT_LT(rt::CompareOrdinalIgnoreCase("c", "Canada"), 0);
  EXPECT_GT(rt::CompareOrdinalIgnoreCase("Z", "canada"), 0);
  EXPECT_LT(rt::CompareOrdinalIgnoreCase("", "a"), 0);
}

TEST(CultureCompareTest, StartsAndEndsWithFollowTheCollatorAndWholeCodePoints) {
  const auto english = rt::Culture::Get("en-US");
  ASSERT_NE(english, nullptr);
  struct Case {
    const char* text;
    const char* value;
    bool starts;
    bool ends;
  };
  const Case cases[] = {
      {"badge", "bad", true, false},
      {"mybad", "bad", false, true},
      {"bad", "bad", true, true},
      {"ba", "bad", false, false},
      {"badge", "", true, true},
      {"", "bad", false, false},
      {"bad\xC2\xAD"
       "ge",
       "badg", true, false},                      // the soft hyphen is ignored by the collator
      {"\xC3\xA9t\xC3\xA9", "et", false, false},  // accents count
      {"caf\xC3\xA9", "caf\xC3\xA9", true, true},
      {"BADGE", "bad", false, false},  // case counts too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.value);
    EXPECT_EQ(rt::StartsWithCulture(c.text, c.value, *english), c.starts);
    EXPECT_EQ(rt::EndsWithCulture(c.text, c.value, *english), c.ends);
  }
}

}  // namespace culture_compare_test
