#include "engine/runtime/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/runtime/decimal.h"
#include "engine/runtime/exception.h"

namespace {

// Every case is checked in the three cultures whose conventions differ the most for
// numbers: the invariant culture, en-US and de-DE.
struct Expected {
  const char* invariant;
  const char* en_us;
  const char* de_de;
};

template <class T>
struct Case {
  T value;
  const char* format;
  Expected expected;
};

template <class T>
void CheckCases(const std::vector<Case<T>>& cases) {
  auto en_us = rt::Culture::Get("en-US");
  auto de_de = rt::Culture::Get("de-DE");
  for (const auto& c : cases) {
    SCOPED_TRACE(
        std::string("format \"") + c.format + "\" value " +
        rt::ToString(c.value, std::is_floating_point_v<T> ? "R" : "", rt::Culture::Invariant()));
    EXPECT_EQ(rt::ToString(c.value, c.format, rt::Culture::Invariant()), c.expected.invariant);
    EXPECT_EQ(rt::ToString(c.value, c.format, *en_us), c.expected.en_us);
    EXPECT_EQ(rt::ToString(c.value, c.format, *de_de), c.expected.de_de);
  }
}

// Decimal has no "R"; its cases are traced with the general text.
void CheckDecimalCases(const std::vector<Case<const char*>>& cases) {
  auto en_us = rt::Culture::Get("en-US");
  auto de_de = rt::Culture::Get("de-DE");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("format \"") + c.format + "\" value " + c.value);
    rt::Decimal value = rt::Decimal::Parse(c.value);
    EXPECT_EQ(rt::ToString(value, c.format, rt::Culture::Invariant()), c.expected.invariant);
    EXPECT_EQ(rt::ToString(value, c.format, *en_us), c.expected.en_us);
    EXPECT_EQ(rt::ToString(value, c.format, *de_de), c.expected.de_de);
  }
}

TEST(NumberFormat, DoubleGeneralUsesFifteenDigitsAndRoundTripUsesShortest) {
  CheckCases<double>({
      {0.1 + 0.2, "", {"0.3", "0.3", "0,3"}},
      {0.1 + 0.2, "R", {"0.30000000000000004", "0.30000000000000004", "0,30000000000000004"}},
      {0.1 + 0.2, "G17", {"0.30000000000000004", "0.30000000000000004", "0,30000000000000004"}},
      {0.1, "G17", {"0.10000000000000001", "0.10000000000000001", "0,10000000000000001"}},
      {1.0 / 3.0, "", {"0.333333333333333", "0.333333333333333", "0,333333333333333"}},
      {1e15, "", {"1E+15", "1E+15", "1E+15"}},
      {123456789012345.0, "", {"123456789012345", "123456789012345", "123456789012345"}},
      {1e16, "R", {"1E+16", "1E+16", "1E+16"}},
      {1e20, "r", {"1E+20", "1E+20", "1E+20"}},
      // The double below 0.125 is rounded to 15 digits (0.125) first, then to 2.
      {0.12499999999999998612, "G2", {"0.13", "0.13", "0,13"}},
      {0.12499999999999998612,
       "R",
       {"0.12499999999999999", "0.12499999999999999", "0,12499999999999999"}},
      {1e-5, "", {"1E-05", "1E-05", "1E-05"}},
      {0.0001, "", {"0.0001", "0.0001", "0,0001"}},
      {-2.5, "", {"-2.5", "-2.5", "-2,5"}},
      {-0.0, "", {"0", "0", "0"}},
      {1.7976931348623157e308,
       "",
       {"1.79769313486232E+308", "1.79769313486232E+308", "1,79769313486232E+308"}},
      {1.7976931348623157e308,
       "R",
       {"1.7976931348623157E+308", "1.7976931348623157E+308", "1,7976931348623157E+308"}},
      {12345.6789, "G3", {"1.23E+04", "1.23E+04", "1,23E+04"}},
      {12345.6789, "g3", {"1.23e+04", "1.23e+04", "1,23e+04"}},
      {std::numeric_limits<double>::quiet_NaN(), "N2", {"NaN", "NaN", "NaN"}},
      {std::numeric_limits<double>::infinity(), "", {"Infinity", "Infinity", "Infinity"}},
      {-std::numeric_limits<double>::infinity(), "0.0", {"-Infinity", "-Infinity", "-Infinity"}},
  });
}

TEST(NumberFormat, FloatGeneralUsesSevenDigits) {
  CheckCases<float>({
      {123456.78f, "", {"123456.8", "123456.8", "123456,8"}},
      {7.50f, "", {"7.5", "7.5", "7,5"}},
      {0.1f, "", {"0.1", "0.1", "0,1"}},
      {0.1f + 0.2f, "", {"0.3", "0.3", "0,3"}},
      {16777216.0f, "", {"1.677722E+07", "1.677722E+07", "1,677722E+07"}},
      {0.1f, "R", {"0.1", "0.1", "0,1"}},
      {16777216.0f, "R", {"16777216", "16777216", "16777216"}},
      {1.1f, "F2", {"1.10", "1.10", "1,10"}},
      // Seven digits first, then the fixed format: the last digits are lost.
      {123456.78f, "F2", {"123456.80", "123456.80", "123456,80"}},
      {123456.78f, "N2", {"123,456.80", "123,456.80", "123.456,80"}},
      // A float widened to double would print 0.449999988079071.
      {0.45f, "P0", {"45 %", "45%", "45 %"}},
      {0.45f, "G9", {"0.449999988", "0.449999988", "0,449999988"}},
  });
}

TEST(NumberFormat, FixedAndNumberRoundTheDigitTextHalfAwayFromZero) {
  CheckCases<double>({
      {1.005, "F2", {"1.01", "1.01", "1,01"}},
      {2.5, "F0", {"3", "3", "3"}},
      {-2.5, "F0", {"-3", "-3", "-3"}},
      {0.5, "N0", {"1", "1", "1"}},
      {-0.001, "F2", {"0.00", "0.00", "0,00"}},
      {1e20,
       "F2",
       {"100000000000000000000.00", "100000000000000000000.00", "100000000000000000000,00"}},
      {0.1, "F20", {"0.10000000000000000000", "0.10000000000000000000", "0,10000000000000000000"}},
      {1234567.891, "N2", {"1,234,567.89", "1,234,567.89", "1.234.567,89"}},
      {1234567.891, "N", {"1,234,567.89", "1,234,567.89", "1.234.567,89"}},
      {1234567.891, "F", {"1234567.89", "1234567.89", "1234567,89"}},
      {-1234.5, "N0", {"-1,235", "-1,235", "-1.235"}},
      {999.995, "N2", {"1,000.00", "1,000.00", "1.000,00"}},
  });
}

TEST(NumberFormat, CurrencyPercentAndExponentUseTheCulturePatterns) {
  CheckCases<double>({
      {1234.5, "C", {"\u00A41,234.50", "$1,234.50", "1.234,50 €"}},
      {-1234.5, "C", {"(\u00A41,234.50)", "($1,234.50)", "-1.234,50 €"}},
      {1234.567, "C0", {"\u00A41,235", "$1,235", "1.235 €"}},
      {0.25, "P", {"25.00 %", "25.00%", "25,00 %"}},
      {-0.125, "P1", {"-12.5 %", "-12.5%", "-12,5 %"}},
      {12345.6789, "E", {"1.234568E+004", "1.234568E+004", "1,234568E+004"}},
      {12345.6789, "e2", {"1.23e+004", "1.23e+004", "1,23e+004"}},
      {-0.00012, "E0", {"-1E-004", "-1E-004", "-1E-004"}},
  });
}

TEST(NumberFormat, CustomPatterns) {
  CheckCases<double>({
      {1234.5678, "#,##0.00", {"1,234.57", "1,234.57", "1.234,57"}},
      {1234.5678, "#,##0", {"1,235", "1,235", "1.235"}},
      {0.5, "#.##", {".5", ".5", ",5"}},
      {3.0, "#.##", {"3", "3", "3"}},
      {0.0, "#.##", {"", "", ""}},
      {3.14159, "0.0", {"3.1", "3.1", "3,1"}},
      {12.34, "0.#", {"12.3", "12.3", "12,3"}},
      {12.0, "0.#", {"12", "12", "12"}},
      {0.25, "0%", {"25%", "25%", "25%"}},
      {0.0123, "0.0\u2030", {"12.3\u2030", "12.3\u2030", "12,3\u2030"}},
      {-1234.5, "#,##0.00;(#,##0.00)", {"(1,234.50)", "(1,234.50)", "(1.234,50)"}},
      {1234.5, "#,##0.00;(#,##0.00)", {"1,234.50", "1,234.50", "1.234,50"}},
      {0.0, "#,##0.00;(#,##0.00);Zero", {"Zero", "Zero", "Zero"}},
      // Rounds to zero, so the zero section is taken.
      {-0.001, "0.00;(0.00);Zero", {"Zero", "Zero", "Zero"}},
      // An empty negative section means the first one with a minus sign.
      {-5.0, "0.0;;Zero", {"-5.0", "-5.0", "-5,0"}},
      {12.0, "0 'kg'", {"12 kg", "12 kg", "12 kg"}},
      {12.0, "0 \"m;s\"", {"12 m;s", "12 m;s", "12 m;s"}},
      {12.0, "\\#0", {"#12", "#12", "#12"}},
      {12345.0, "0.00E+00", {"1.23E+04", "1.23E+04", "1,23E+04"}},
      {0.00012345, "0.0e0", {"1.2e-4", "1.2e-4", "1,2e-4"}},
      {1234567890.0, "#,##0,,", {"1,235", "1,235", "1.235"}},
      {123456789.0, "#,#", {"123,456,789", "123,456,789", "123.456.789"}},
      {-7.0, "00", {"-07", "-07", "-07"}},
  });
}

TEST(NumberFormat, Integers) {
  CheckCases<int32_t>({
      {0, "", {"0", "0", "0"}},
      {-42, "", {"-42", "-42", "-42"}},
      {1234567, "#,##0", {"1,234,567", "1,234,567", "1.234.567"}},
      {-1234567, "N0", {"-1,234,567", "-1,234,567", "-1.234.567"}},
      {1234567, "N", {"1,234,567.00", "1,234,567.00", "1.234.567,00"}},
      {255, "X", {"FF", "FF", "FF"}},
      {255, "x4", {"00ff", "00ff", "00ff"}},
      {-1, "X", {"FFFFFFFF", "FFFFFFFF", "FFFFFFFF"}},
      {-42, "D5", {"-00042", "-00042", "-00042"}},
      {7, "D2", {"07", "07", "07"}},
      {1234, "G2", {"1.2E+03", "1.2E+03", "1,2E+03"}},
      {5, "00", {"05", "05", "05"}},
      {42, "C0", {"\u00A442", "$42", "42 €"}},
      {25, "P0", {"2,500 %", "2,500%", "2.500 %"}},
      {123456, "E2", {"1.23E+005", "1.23E+005", "1,23E+005"}},
      {1500, "0,.0", {"1.5", "1.5", "1,5"}},
  });
  CheckCases<int64_t>({
      {std::numeric_limits<int64_t>::min(),
       "",
       {"-9223372036854775808", "-9223372036854775808", "-9223372036854775808"}},
      {-1, "X", {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF"}},
      {10000000000LL, "#,##0", {"10,000,000,000", "10,000,000,000", "10.000.000.000"}},
  });
  CheckCases<uint64_t>({
      {std::numeric_limits<uint64_t>::max(),
       "N0",
       {"18,446,744,073,709,551,615", "18,446,744,073,709,551,615", "18.446.744.073.709.551.615"}},
  });
  CheckCases<int16_t>({{-1, "X", {"FFFF", "FFFF", "FFFF"}}});
  CheckCases<uint8_t>({{200, "", {"200", "200", "200"}}});
}

TEST(NumberFormat, DecimalKeepsItsScaleAndRoundsHalfAwayFromZero) {
  CheckDecimalCases({
      {"12.50", "", {"12.50", "12.50", "12,50"}},
      {"12.50", "G", {"12.50", "12.50", "12,50"}},
      {"-12.50", "", {"-12.50", "-12.50", "-12,50"}},
      {"0.00", "", {"0.00", "0.00", "0,00"}},
      {"100", "", {"100", "100", "100"}},
      {"1234567.125", "N2", {"1,234,567.13", "1,234,567.13", "1.234.567,13"}},
      {"2.345", "F2", {"2.35", "2.35", "2,35"}},
      {"-2.345", "F2", {"-2.35", "-2.35", "-2,35"}},
      {"2.5", "F0", {"3", "3", "3"}},
      {"0.004", "F2", {"0.00", "0.00", "0,00"}},
      {"1234.5", "C", {"\u00A41,234.50", "$1,234.50", "1.234,50 €"}},
      {"0.125", "P1", {"12.5 %", "12.5%", "12,5 %"}},
      {"123456", "G3", {"1.23E+05", "1.23E+05", "1,23E+05"}},
      {"12.50", "G5", {"12.5", "12.5", "12,5"}},
      {"12.50", "0.0", {"12.5", "12.5", "12,5"}},
      {"12345678901234567890.123456789",
       "",
       {"12345678901234567890.123456789", "12345678901234567890.123456789",
        "12345678901234567890,123456789"}},
      {"1234.5", "#,##0.00", {"1,234.50", "1,234.50", "1.234,50"}},
  });
}

TEST(NumberFormat, OtherValueKinds) {
  auto de_de = rt::Culture::Get("de-DE");
  EXPECT_EQ(rt::ToString(true, "N2", *de_de), "True");
  EXPECT_EQ(rt::ToString(false, "", rt::Culture::Invariant()), "False");
  EXPECT_EQ(rt::ToString("text", "N2", *de_de), "text");
  EXPECT_EQ(rt::ToString(std::string("text"), "", *de_de), "text");
  EXPECT_EQ(rt::ToString('x', "", *de_de), "x");
  EXPECT_EQ(rt::ToString(static_cast<const char*>(nullptr), "", *de_de), "");
}

TEST(NumberFormat, UnsupportedStandardFormatsThrow) {
  const auto& invariant = rt::Culture::Invariant();
  for (const char* format : {"D", "X2", "Q"}) {
    SCOPED_TRACE(format);
    EXPECT_THROW(rt::ToString(1.5, format, invariant), rt::FormatException);
  }
  EXPECT_THROW(rt::ToString(15, "R", invariant), rt::FormatException);
  EXPECT_THROW(rt::ToString(15, "Q", invariant), rt::FormatException);
  EXPECT_THROW(rt::ToString(rt::Decimal(15), "X", invariant), rt::FormatException);
  try {
    rt::ToString(1.5, "D", invariant);
    FAIL() << "no exception";
  } catch (const rt::FormatException& e) {
    EXPECT_EQ(e.Message(), "Format specifier was invalid.");
  }
  // Three precision digits make a custom pattern, as in the older runtime: "N" and "1"
  // are literal text, "00" two digit placeholders.
  EXPECT_EQ(rt::ToString(5, "N100", invariant), "N105");
}

TEST(NumberFormat, ToStringWithoutCultureUsesTheCurrentCulture) {
  EXPECT_EQ(rt::ToString(1.5), "1.5");
  rt::Culture::SetCurrent(rt::Culture::Get("de-DE"));
  EXPECT_EQ(rt::ToString(1.5), "1,5");
  EXPECT_EQ(rt::ToString(1234.5, "N1"), "1.234,5");
  EXPECT_EQ(rt::ToString(rt::Decimal::Parse("12.50")), "12,50");
  EXPECT_EQ(rt::ToString(1.5, rt::Culture::Invariant()), "1.5");
}

TEST(NumberFormat, CurrencyOfTheShippedCultures) {
  struct Row {
    const char* culture;
    double value;
    const char* expected;
  };
  const Row rows[] = {
      {"ja-JP", 1234.5, "\u00A51,235"},       {"ja-JP", -1234.5, "-\u00A51,235"},
      {"ko-KR", -1234.0, "-\u20A91,234"},     {"zh-CN", -1234.5, "\u00A5-1,234.50"},
      {"zh-HK", 1234.5, "HK$1,234.50"},       {"pt-BR", 1234.5, "R$ 1.234,50"},
      {"pt-BR", -1234.5, "-R$ 1.234,50"},     {"fr-FR", 1234.5, "1\u00A0234,50 \u20AC"},
      {"es-ES", -1234.5, "-1.234,50 \u20AC"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.culture) + " " + std::to_string(row.value));
    EXPECT_EQ(rt::ToString(row.value, "C", *rt::Culture::Get(row.culture)), row.expected);
  }
}

TEST(NumberFormat, GroupSizesOfTheCultureApply) {
  // Indian grouping: 3 then 2.
  auto hi_in = rt::Culture::Get("hi-IN");
  EXPECT_EQ(rt::ToString(123456789, "N0", *hi_in), "12,34,56,789");
  EXPECT_EQ(rt::ToString(123456789, "#,##0", *hi_in), "12,34,56,789");
  // fr-FR groups with a no-break space, as the older runtime does.
  auto fr_fr = rt::Culture::Get("fr-FR");
  EXPECT_EQ(rt::ToString(1234567.891, "N2", *fr_fr), "1\u00A0234\u00A0567,89");
}

}  // namespace
