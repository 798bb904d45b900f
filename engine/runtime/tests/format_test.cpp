#include "engine/runtime/format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/decimal.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/static_reset.h"

namespace format_test_types {

RT_ENUM(Suit, int32_t, (Spade, 1)(Heart, 2))

// A value of the client's own with a culture-aware text, found by argument-dependent lookup.
struct Gems {
  int64_t count;
};
std::string ToString(const Gems& gems, std::string_view format, const rt::Culture& culture) {
  return rt::ToString(gems.count, format.empty() ? "N0" : format, culture) + " gems";
}

// An object that is not formattable: its ToString() is used and the format ignored.
struct Player {
  std::string name;
  std::string ToString() const { return "Player(" + name + ")"; }
};

}  // namespace format_test_types

namespace {

TEST(Format, PlaceholdersInTheThreeCultures) {
  struct Row {
    const char* invariant;
    const char* en_us;
    const char* de_de;
  };
  auto check = [](const auto& format_in, Row row) {
    EXPECT_EQ(format_in(rt::Culture::Invariant()), row.invariant);
    EXPECT_EQ(format_in(*rt::Culture::Get("en-US")), row.en_us);
    EXPECT_EQ(format_in(*rt::Culture::Get("de-DE")), row.de_de);
  };
  {
    SCOPED_TRACE("general");
    check([](const rt::Culture& c) { return rt::Format(c, "{0}", 12.5); },
          {"12.5", "12.5", "12,5"});
  }
  {
    SCOPED_TRACE("number with format");
    check([](const rt::Culture& c) { return rt::Format(c, "{0:N2}", 1234567.891); },
          {"1,234,567.89", "1,234,567.89", "1.234.567,89"});
  }
  {
    SCOPED_TRACE("alignment with format, two arguments");
    check([](const rt::Culture& c) { return rt::Format(c, "[{1,5:F1}|{0,-8}]", "ab", 3.14159); },
          {"[  3.1|ab      ]", "[  3.1|ab      ]", "[  3,1|ab      ]"});
  }
  {
    SCOPED_TRACE("grouped count");
    check([](const rt::Culture& c) { return rt::Format(c, "{0:#,##0}", int64_t{-1234567}); },
          {"-1,234,567", "-1,234,567", "-1.234.567"});
  }
  {
    SCOPED_TRACE("clock digits");
    check([](const rt::Culture& c) { return rt::Format(c, "{0:00}:{1:00}", 5, 7); },
          {"05:07", "05:07", "05:07"});
  }
  {
    SCOPED_TRACE("percent text");
    check([](const rt::Culture& c) { return rt::Format(c, "{0:0.#}%", 12.34); },
          {"12.3%", "12.3%", "12,3%"});
  }
  {
    SCOPED_TRACE("currency and decimal");
    check(
        [](const rt::Culture& c) {
          return rt::Format(c, "{0:C} {1}", 1234.5, rt::Decimal::Parse("12.50"));
        },
        {"\u00A41,234.50 12.50", "$1,234.50 12.50", "1.234,50 € 12,50"});
  }
  {
    SCOPED_TRACE("repeated and reordered");
    check([](const rt::Culture& c) { return rt::Format(c, "{1}_{0}_{1}", 1, 2.5); },
          {"2.5_1_2.5", "2.5_1_2.5", "2,5_1_2,5"});
  }
}

TEST(Format, BracesSpacesAndTexts) {
  const auto& c = rt::Culture::Invariant();
  EXPECT_EQ(rt::Format(c, "{{0}} {{{0}}}", 7), "{0} {7}");
  EXPECT_EQ(rt::Format(c, "}}{{"), "}{");
  EXPECT_EQ(rt::Format(c, "{0 , 4 }|{0 ,-4}|", 1), "   1|1   |");
  EXPECT_EQ(rt::Format(c, "{0:0}}}", 1), "1}");  // "}}" inside the format is a brace
  EXPECT_EQ(rt::Format(c, "no placeholders"), "no placeholders");
  std::string owned = "owned";
  std::string_view view = "view";
  const char* pointer = "pointer";
  const char* null_text = nullptr;
  EXPECT_EQ(rt::Format(c, "{0} {1} {2} {3}[{4}] {5} {6}", "literal", owned, view, pointer,
                       null_text, true, 'c'),
            "literal owned view pointer[] True c");
}

TEST(Format, ArgumentsUseTheirOwnToString) {
  auto de_de = rt::Culture::Get("de-DE");
  EXPECT_EQ(rt::Format(*de_de, "{0} / {0:N1}", format_test_types::Gems{12345}),
            "12.345 gems / 12.345,0 gems");
  EXPECT_EQ(rt::Format(*de_de, "{0:N2}!", format_test_types::Player{"ann"}), "Player(ann)!");
}

TEST(Format, NullableValuesAndTexts) {
  auto de_de = rt::Culture::Get("de-DE");
  std::optional<double> some = 2.5;
  std::optional<double> none;
  EXPECT_EQ(rt::Format(*de_de, "[{0:F2}][{1}]", some, none), "[2,50][]");
  EXPECT_EQ(rt::Format(*de_de, "[{0}][{1,3}]", rt::NStr("x"), rt::NStr()), "[x][   ]");
}

TEST(Format, NamedEnumsPrintTheirNames) {
  using format_test_types::Suit;
  EXPECT_EQ(rt::Format(rt::Culture::Invariant(), "{0} {1} {0:D} {1:X} {2}", Suit::Spade,
                       Suit::Heart, static_cast<Suit>(7)),
            "Spade Heart 1 00000002 7");
}

TEST(Format, AlignmentCountsUtf16Units) {
  const auto& c = rt::Culture::Invariant();
  EXPECT_EQ(rt::Format(c, "[{0,3}]", "\u00E9"), "[  \u00E9]");         // one unit
  EXPECT_EQ(rt::Format(c, "[{0,3}]", "\U0001F600"), "[ \U0001F600]");  // a surrogate pair
  EXPECT_EQ(rt::Format(c, "[{0,-3}]", "\u4E2D\u6587"), "[\u4E2D\u6587 ]");
  EXPECT_EQ(rt::Format(c, "[{0,2}]", "long"), "[long]");
}

TEST(Format, MalformedPatternsThrowTheManagedMessages) {
  const std::string bad_format = "Input string was not in a correct format.";
  const std::string bad_index =
      "Index (zero based) must be greater than or equal to zero and less than the size of the "
      "argument list.";
  struct Row {
    const char* pattern;
    const std::string& message;
  };
  const Row rows[] = {
      {"{", bad_format},     {"}", bad_format},         {"a } b", bad_format},
      {"{0", bad_format},    {"{0}}", bad_format},      {"{a}", bad_format},
      {"{ 0}", bad_format},  {"{-1}", bad_format},      {"{0,}", bad_format},
      {"{0,-}", bad_format}, {"{0,a}", bad_format},     {"{0:N2", bad_format},
      {"{0:{}", bad_format}, {"{0 x}", bad_format},     {"{2}", bad_index},
      {"{1}{0}", bad_index}, {"{99999999}", bad_index},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.pattern);
    try {
      rt::Format(rt::Culture::Invariant(), row.pattern, 1);
      ADD_FAILURE() << "no exception";
    } catch (const rt::FormatException& e) {
      EXPECT_EQ(e.Message(), row.message);
    }
  }
}

TEST(Format, FailureLeavesTheTextProducedBefore) {
  std::string out;
  EXPECT_THROW(rt::FormatTo(out, rt::Culture::Invariant(), "a{0}b{1}c{5}d", 1, 2),
               rt::FormatException);
  EXPECT_EQ(out, "a1b2c");
  out.clear();
  EXPECT_THROW(rt::FormatTo(out, rt::Culture::Invariant(), "x{0:N1}y}z", 2.25),
               rt::FormatException);
  EXPECT_EQ(out, "x2.3y");
}

TEST(Format, WithoutCultureUsesTheCurrentOneUntilReset) {
  EXPECT_EQ(rt::Format("{0}", 1.5), "1.5");
  rt::Culture::SetCurrent(rt::Culture::Get("de-DE"));
  EXPECT_EQ(rt::Format("{0:N1}", 1234.5), "1.234,5");
  rt::StaticReset::ResetAll();
  EXPECT_TRUE(rt::Culture::Current().IsInvariant());
  EXPECT_EQ(rt::Format("{0:N1}", 1234.5), "1,234.5");
}

}  // namespace
