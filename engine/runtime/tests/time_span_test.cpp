#include "engine/runtime/time_span.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/runtime/culture.h"
#include "engine/runtime/exception.h"

namespace {

constexpr std::int64_t kSecond = rt::TimeSpan::TicksPerSecond;
constexpr std::int64_t kMs = rt::TimeSpan::TicksPerMillisecond;

TEST(TimeSpanTest, ComponentsCarryTheSign) {
  rt::TimeSpan span(-1, -2, -3, -4, -5);
  EXPECT_EQ(span.Days(), -1);
  EXPECT_EQ(span.Hours(), -2);
  EXPECT_EQ(span.Minutes(), -3);
  EXPECT_EQ(span.Seconds(), -4);
  EXPECT_EQ(span.Milliseconds(), -5);
  EXPECT_EQ(rt::TimeSpan(26, 0, 0).Days(), 1);
  EXPECT_EQ(rt::TimeSpan(26, 0, 0).Hours(), 2);
  EXPECT_EQ(rt::TimeSpan(0, 0, 90).Ticks(), 90 * kSecond);
}

TEST(TimeSpanTest, ConstructorsRejectSpansBeyondTheRange) {
  EXPECT_THROW(rt::TimeSpan(10'675'200, 0, 0, 0), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(rt::TimeSpan(std::numeric_limits<int>::max(), 0, 0),
               rt::ArgumentOutOfRangeException);
  EXPECT_NO_THROW(rt::TimeSpan(10'675'199, 0, 0, 0));
}

// The older runtime rounds the double factories to whole milliseconds, half away from zero.
TEST(TimeSpanTest, DoubleFactoriesRoundToMilliseconds) {
  struct Case {
    const char* name;
    rt::TimeSpan span;
    std::int64_t ticks;
  } cases[] = {
      {"FromSeconds(0.0015)", rt::TimeSpan::FromSeconds(0.0015), 2 * kMs},
      {"FromSeconds(-0.0015)", rt::TimeSpan::FromSeconds(-0.0015), -2 * kMs},
      {"FromSeconds(0.00025)", rt::TimeSpan::FromSeconds(0.00025), 0},
      {"FromSeconds(90.0004)", rt::TimeSpan::FromSeconds(90.0004), 90 * kSecond},
      {"FromSeconds(10.2)", rt::TimeSpan::FromSeconds(10.2), 102 * kSecond / 10},
      {"FromMilliseconds(0.5)", rt::TimeSpan::FromMilliseconds(0.5), kMs},
      {"FromMilliseconds(-0.5)", rt::TimeSpan::FromMilliseconds(-0.5), -kMs},
      {"FromMilliseconds(1.4)", rt::TimeSpan::FromMilliseconds(1.4), kMs},
      {"FromDays(1.5)", rt::TimeSpan::FromDays(1.5), 36 * rt::TimeSpan::TicksPerHour},
      {"FromHours(-0.25)", rt::TimeSpan::FromHours(-0.25), -15 * rt::TimeSpan::TicksPerMinute},
      {"FromMinutes(1e-6)", rt::TimeSpan::FromMinutes(1e-6), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.span.Ticks(), c.ticks);
  }
  EXPECT_THROW(rt::TimeSpan::FromSeconds(std::nan("")), rt::ArgumentException);
  EXPECT_THROW(rt::TimeSpan::FromSeconds(1e300), rt::OverflowException);
  EXPECT_THROW(rt::TimeSpan::FromDays(10'675'200), rt::OverflowException);
}

// Totals multiply by the reciprocal constants: the last bit differs from a division.
TEST(TimeSpanTest, TotalsMatchTheOlderRuntimeBitForBit) {
  EXPECT_EQ(rt::TimeSpan(13).TotalSeconds(), 1.2999999999999998e-06);
  EXPECT_EQ(rt::TimeSpan(3'000'009).TotalDays(), 3.4722326388888887e-06);
  EXPECT_EQ(rt::TimeSpan(0, 0, 10).TotalSeconds(), 10.0);
  EXPECT_EQ(rt::TimeSpan(1, 30, 0).TotalHours(), 1.5);
  EXPECT_EQ(rt::TimeSpan(-90 * kSecond).TotalMinutes(), -1.5);
  EXPECT_EQ(rt::TimeSpan::MaxValue().TotalMilliseconds(), 922'337'203'685'477.0);
  EXPECT_EQ(rt::TimeSpan::MinValue().TotalMilliseconds(), -922'337'203'685'477.0);
}

TEST(TimeSpanTest, ArithmeticOverflowsAsTheManagedRuntime) {
  EXPECT_THROW(rt::TimeSpan::MaxValue() + rt::TimeSpan(1), rt::OverflowException);
  EXPECT_THROW(rt::TimeSpan::MinValue() - rt::TimeSpan(1), rt::OverflowException);
  EXPECT_THROW(rt::TimeSpan::MinValue().Negate(), rt::OverflowException);
  EXPECT_THROW(rt::TimeSpan::MinValue().Duration(), rt::OverflowException);
  EXPECT_EQ(rt::TimeSpan(-5).Duration(), rt::TimeSpan(5));
  EXPECT_EQ(-rt::TimeSpan(5), rt::TimeSpan(-5));
  EXPECT_EQ(rt::TimeSpan(3) - rt::TimeSpan(5), rt::TimeSpan(-2));
  EXPECT_LT(rt::TimeSpan(-1), rt::TimeSpan::Zero());
  EXPECT_EQ(rt::TimeSpan::Compare(rt::TimeSpan(2), rt::TimeSpan(1)), 1);
}

struct FormatCase {
  rt::TimeSpan span;
  const char* format;
  const char* culture;
  const char* text;
};

TEST(TimeSpanTest, FormatsStandardAndCustomPatterns) {
  const rt::TimeSpan one_two_three_four(1, 2, 3, 4);
  const rt::TimeSpan minus_one_and_half(-15'000'000);
  const FormatCase cases[] = {
      {one_two_three_four, "c", "", "1.02:03:04"},
      {one_two_three_four, "", "", "1.02:03:04"},
      {minus_one_and_half, "c", "", "-00:00:01.5000000"},
      {rt::TimeSpan::Zero(), "c", "", "00:00:00"},
      {rt::TimeSpan::MaxValue(), "c", "", "10675199.02:48:05.4775807"},
      {rt::TimeSpan::MinValue(), "c", "", "-10675199.02:48:05.4775808"},
      {one_two_three_four, "g", "", "1:2:03:04"},
      {minus_one_and_half, "g", "", "-0:00:01.5"},
      {minus_one_and_half, "g", "de-DE", "-0:00:01,5"},
      {rt::TimeSpan::Zero(), "g", "en-US", "0:00:00"},
      {one_two_three_four, "G", "", "1:02:03:04.0000000"},
      {rt::TimeSpan::Zero(), "G", "de-DE", "0:00:00:00,0000000"},
      {rt::TimeSpan(0, 5, 7), "mm\\:ss", "", "05:07"},
      {rt::TimeSpan(0, 0, 3661), "hh\\:mm\\:ss", "", "01:01:01"},
      {rt::TimeSpan(-1, 0, 0), "hh\\:mm\\:ss", "", "01:00:00"},  // custom patterns drop the sign
      {rt::TimeSpan(1, 2, 3, 4), "%d", "", "1"},
      {rt::TimeSpan(1, 2, 3, 4), "d\\.hh", "", "1.02"},
      {rt::TimeSpan(1, 2, 3, 4), "dddd", "", "0001"},
      {rt::TimeSpan(15'000'000), "ss\\.fff", "", "01.500"},
      {rt::TimeSpan(15'000'000), "ss\\.FFF", "", "01.5"},
      {rt::TimeSpan(10'000'000), "ss\\.FFF", "", "01."},
      {rt::TimeSpan(0, 2, 0, 0), "'T'hh", "", "T02"},
      {rt::TimeSpan(0, 2, 30, 0), "h\\h\\ m\\m", "", "2h 30m"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " / " + c.culture);
    EXPECT_EQ(rt::ToString(c.span, c.format, *rt::Culture::Get(c.culture)), c.text);
  }
}

TEST(TimeSpanTest, MemberToStringUsesTheCurrentCulture) {
  rt::Culture::SetCurrent(rt::Culture::Get("de-DE"));
  EXPECT_EQ(rt::TimeSpan(15'000'000).ToString("g"), "0:00:01,5");
  EXPECT_EQ(rt::TimeSpan(15'000'000).ToString(), "00:00:01.5000000");
}

TEST(TimeSpanTest, BadPatternsRaiseFormatErrors) {
  const char* patterns[] = {"x",    "hhh", "mm:ss", "ffffffff", "ddddddddd", "'abc",
                            "hh\\", "%",   "%%",    "mm ss",    "h\\h m"};
  for (const char* pattern : patterns) {
    SCOPED_TRACE(pattern);
    EXPECT_THROW(rt::ToString(rt::TimeSpan(1), pattern, rt::Culture::Invariant()),
                 rt::FormatException);
  }
}

TEST(TimeSpanTest, ParsesTheGeneralForms) {
  struct Case {
    const char* text;
    std::int64_t ticks;
  } cases[] = {
      {"1", rt::TimeSpan::TicksPerDay},
      {"1:2", rt::TimeSpan(1, 2, 0).Ticks()},
      {"1:2:3", rt::TimeSpan(1, 2, 3).Ticks()},
      {"1.2:3", rt::TimeSpan(1, 2, 3, 0).Ticks()},
      {"1.02:03:04", rt::TimeSpan(1, 2, 3, 4).Ticks()},
      {"1.02:03:04.5", rt::TimeSpan(1, 2, 3, 4).Ticks() + 5'000'000},
      {"-00:00:01.5", -15'000'000},
      {"  12:30  ", rt::TimeSpan(12, 30, 0).Ticks()},
      {"1:2:3:4", rt::TimeSpan(1, 2, 3, 4).Ticks()},
      {"00:00:00.0000001", 1},
      {"10675199.02:48:05.4775807", INT64_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(rt::TimeSpan::Parse(c.text, rt::Culture::Invariant()).Ticks(), c.ticks);
  }
  EXPECT_EQ(rt::TimeSpan::Parse("1:02:03,5", *rt::Culture::Get("de-DE")).Ticks(),
            rt::TimeSpan(1, 2, 3).Ticks() + 5'000'000);
}

// The managed runtime's documented example, parsed in en-US.
TEST(TimeSpanTest, DocumentedParseExamples) {
  struct Case {
    const char* text;
    const char* result;  // "c" text, or "Format"/"Overflow"
  } cases[] = {
      {"6", "6.00:00:00"},
      {"6:12", "06:12:00"},
      {"00:26:30", "00:26:30"},
      {"6:12:14", "06:12:14"},
      {"6:12:14:45", "6.12:14:45"},
      {"6.12:14:45", "6.12:14:45"},
      {"6:12:14:45.3448", "6.12:14:45.3448000"},
      {"6:12:14:45,3448", "Format"},
      {"6:34:14:45", "Overflow"},
  };
  const rt::Culture& en = *rt::Culture::Get("en-US");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string outcome;
    try {
      outcome = rt::ToString(rt::TimeSpan::Parse(c.text, en), "c", en);
    } catch (const rt::OverflowException&) {
      outcome = "Overflow";
    } catch (const rt::FormatException&) {
      outcome = "Format";
    }
    EXPECT_EQ(outcome, c.result);
  }
}

TEST(TimeSpanTest, ParseFailuresTellFormatFromOverflow) {
  const char* overflows[] = {"24:00", "00:60", "00:00:60", "00:00:00.12345678", "10675200"};
  for (const char* text : overflows) {
    SCOPED_TRACE(text);
    EXPECT_THROW(rt::TimeSpan::Parse(text, rt::Culture::Invariant()), rt::OverflowException);
  }
  const char* malformed[] = {"", "abc", "1:", ":1", "1.2", "1::2", "1:2:3:4:5", "1 2", "--1"};
  for (const char* text : malformed) {
    SCOPED_TRACE(text);
    EXPECT_THROW(rt::TimeSpan::Parse(text, rt::Culture::Invariant()), rt::FormatException);
    rt::TimeSpan result(42);
    EXPECT_FALSE(rt::TimeSpan::TryParse(text, rt::Culture::Invariant(), result));
    EXPECT_EQ(result, rt::TimeSpan::Zero());
  }
}

TEST(TimeSpanTest, ParseExactReadsCustomPatterns) {
  const rt::Culture& invariant = rt::Culture::Invariant();
  EXPECT_EQ(rt::TimeSpan::ParseExact("05:07", "mm\\:ss", invariant), rt::TimeSpan(0, 5, 7));
  EXPECT_EQ(rt::TimeSpan::ParseExact("01:01:01", "hh\\:mm\\:ss", invariant),
            rt::TimeSpan(0, 0, 3661));
  EXPECT_EQ(rt::TimeSpan::ParseExact("3", "%d", invariant), rt::TimeSpan(3, 0, 0, 0));
  EXPECT_EQ(rt::TimeSpan::ParseExact("2.5", "%s\\.F", invariant).Ticks(), 25'000'000);
  EXPECT_EQ(rt::TimeSpan::ParseExact("05:07", "c", invariant), rt::TimeSpan(5, 7, 0));
  EXPECT_EQ(rt::TimeSpan::ParseExact("1:02:03:04,5", "g", *rt::Culture::Get("de-DE")).Ticks(),
            rt::TimeSpan(1, 2, 3, 4).Ticks() + 5'000'000);

  EXPECT_THROW(rt::TimeSpan::ParseExact("1:1", "mm\\:ss", invariant), rt::FormatException);
  EXPECT_THROW(rt::TimeSpan::ParseExact("05:07 ", "mm\\:ss", invariant), rt::FormatException);
  EXPECT_THROW(rt::TimeSpan::ParseExact("61:00", "mm\\:ss", invariant), rt::OverflowException);
  rt::TimeSpan result;
  EXPECT_FALSE(rt::TimeSpan::TryParseExact("05-07", "mm\\:ss", invariant, result));
  EXPECT_TRUE(rt::TimeSpan::TryParseExact("05:07", "mm\\:ss", invariant, result));
  EXPECT_EQ(result, rt::TimeSpan(0, 5, 7));
}

TEST(TimeSpanTest, RoundTripsThroughTheConstantForm) {
  const std::int64_t samples[] = {0,
                                  1,
                                  -1,
                                  15'000'000,
                                  -rt::TimeSpan::TicksPerDay * 3 - 7,
                                  INT64_MAX,
                                  rt::TimeSpan(23, 59, 59).Ticks()};
  for (std::int64_t ticks : samples) {
    SCOPED_TRACE(ticks);
    rt::TimeSpan span(ticks);
    EXPECT_EQ(rt::TimeSpan::Parse(rt::ToString(span, "c", rt::Culture::Invariant()),
                                  rt::Culture::Invariant()),
              span);
  }
}

}  // namespace
