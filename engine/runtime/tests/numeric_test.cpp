#include "engine/runtime/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/runtime/exception.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(NumericTest, RoundHalfEvenGoesToTheEvenNeighbour) {
  struct Case {
    double value;
    double expected;
  };
  const Case cases[] = {{2.5, 2},
                        {3.5, 4},
                        {-2.5, -2},
                        {-3.5, -4},
                        {0.5, 0},
                        {1.5, 2},
                        {2.4, 2},
                        {2.6, 3},
                        {-2.6, -3},
                        {1e300, 1e300},
                        {4503599627370497.0, 4503599627370497.0},
                        {0.49999999999999994, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(rt::RoundHalfEven(c.value), c.expected);
  }
  EXPECT_TRUE(std::signbit(rt::RoundHalfEven(-0.4)));
  EXPECT_TRUE(std::isnan(rt::RoundHalfEven(kNaN)));
  EXPECT_EQ(rt::RoundHalfEven(-kInfinity), -kInfinity);
  EXPECT_EQ(rt::RoundHalfEven(2.5f), 2.0f);
}

TEST(NumericTest, MathRoundToDigits) {
  struct Case {
    double value;
    int digits;
    rt::MidpointRounding mode;
    double expected;
  };
  using M = rt::MidpointRounding;
  const Case cases[] = {
      {2.345, 2, M::ToEven, 2.35},  // 2.345 * 100 is 234.50000000000003 in binary
      {2.5, 0, M::ToEven, 2},
      {0.125, 2, M::ToEven, 0.12},
      {0.125, 2, M::AwayFromZero, 0.13},
      {-0.125, 2, M::AwayFromZero, -0.13},
      {1.005, 2, M::AwayFromZero, 1.0},  // 100.49999999999999 after scaling
      {1.5, 0, M::AwayFromZero, 2},
      {-1.5, 0, M::AwayFromZero, -2},
      {1.19, 1, M::ToZero, 1.1},
      {-1.11, 1, M::ToNegativeInfinity, -1.2},
      {1.11, 1, M::ToPositiveInfinity, 1.2},
      {12345678901234567.0, 2, M::ToEven, 12345678901234567.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " to " << c.digits);
    EXPECT_EQ(rt::Round(c.value, c.digits, c.mode), c.expected);
  }
  EXPECT_EQ(rt::Round(3.14159, 3), 3.142);
  EXPECT_EQ(rt::Round(2.5, rt::MidpointRounding::AwayFromZero), 3);
  EXPECT_THROW(rt::Round(1.0, 16), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(rt::Round(1.0, -1), rt::ArgumentOutOfRangeException);
  EXPECT_TRUE(std::isnan(rt::Round(kNaN, 2)));
}

TEST(NumericTest, FloatToIntegerHelpers) {
  EXPECT_EQ(rt::TruncateToInt32(2.9), 2);
  EXPECT_EQ(rt::TruncateToInt32(-2.9), -2);
  EXPECT_EQ(rt::TruncateToInt32(-2147483648.9), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(rt::TruncateToInt32(2147483647.9), 2147483647);
  for (double outside : {2147483648.0, -2147483649.0, kNaN, kInfinity, -kInfinity}) {
    SCOPED_TRACE(outside);
    EXPECT_EQ(rt::TruncateToInt32(outside), std::numeric_limits<int32_t>::min());
    EXPECT_THROW(rt::CheckedToInt32(outside), rt::OverflowException);
  }
  EXPECT_EQ(rt::TruncateToInt64(9.3e18), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(rt::TruncateToInt64(-9223372036854775808.0), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(rt::TruncateToInt64(1e18), 1000000000000000000);
  EXPECT_THROW(rt::CheckedToInt64(9223372036854775808.0), rt::OverflowException);
  EXPECT_EQ(rt::CheckedToInt32(-7.9), -7);

  EXPECT_EQ(rt::SaturatingToInt32(3e9), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(rt::SaturatingToInt32(-3e9), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(rt::SaturatingToInt32(kNaN), 0);
  EXPECT_EQ(rt::SaturatingToInt32(-5.7), -5);
  EXPECT_EQ(rt::SaturatingToInt64(1e300), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(rt::SaturatingToUInt32(-1.5), 0u);
  EXPECT_EQ(rt::SaturatingToUInt32(5e9), 4294967295u);
  EXPECT_EQ(rt::SaturatingToByte(255.9), 255);
  EXPECT_EQ(rt::SaturatingToByte(300), 255);

  EXPECT_EQ(rt::RoundToInt(2.5), 2);
  EXPECT_EQ(rt::RoundToInt(3.5), 4);
  EXPECT_EQ(rt::RoundToInt(-2.5), -2);
  EXPECT_EQ(rt::RoundToInt(-2.6), -3);
  EXPECT_EQ(rt::FloorToInt(-0.5), -1);
  EXPECT_EQ(rt::CeilToInt(-0.5), 0);
  EXPECT_EQ(rt::CeilToInt(1.01), 2);
}

TEST(NumericTest, ConvertToInt32RoundsHalfToEvenAndChecksRange) {
  struct Case {
    double value;
    int32_t expected;
  };
  const Case cases[] = {{2.5, 2},
                        {3.5, 4},
                        {-2.5, -2},
                        {-3.5, -4},
                        {2.51, 3},
                        {-0.5, 0},
                        {2147483647.4, 2147483647},
                        {-2147483648.5, std::numeric_limits<int32_t>::min()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(rt::Convert::ToInt32(c.value), c.expected);
  }
  for (double outside : {2147483647.5, -2147483648.6, kNaN, kInfinity}) {
    SCOPED_TRACE(outside);
    try {
      rt::Convert::ToInt32(outside);
      ADD_FAILURE() << "no overflow";
    } catch (const rt::OverflowException& failure) {
      EXPECT_STREQ(failure.what(), "Value was either too large or too small for an Int32.");
    }
  }
  EXPECT_EQ(rt::Convert::ToInt32(0.5f), 0);
  EXPECT_EQ(rt::Convert::ToInt32(1.5f), 2);
  EXPECT_EQ(rt::Convert::ToInt32(int64_t{-5}), -5);
  EXPECT_THROW(rt::Convert::ToInt32(int64_t{1} << 31), rt::OverflowException);
  EXPECT_EQ(rt::Convert::ToInt64(2.5), 2);
  EXPECT_EQ(rt::Convert::ToInt64(-1e18), -1000000000000000000);
  EXPECT_THROW(rt::Convert::ToInt64(9.3e18), rt::OverflowException);
  EXPECT_THROW(rt::Convert::ToInt64(kNaN), rt::OverflowException);
}

}  // namespace
