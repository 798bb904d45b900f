#include "engine/runtime/numeric.h"

#include "engine/runtime/exception.h"

#include <cmath>
#include <limits>

namespace rt {

namespace numeric_detail {

constexpr const char* kArithmeticOverflowText = "Arithmetic operation resulted in an overflow.";
constexpr const char* kInt32OverflowText = "Value was either too large or too small for an Int32.";

constexpr double kRoundPower10[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Beyond this magnitude Math.Round(value, digits) leaves the value alone.
constexpr double kRoundLimit = 1e16;

// True when the value truncated toward zero lies in [min, max] of the integer type; the
// bounds are exact doubles (-2^31 and 2^31, -2^63 and 2^63).
template <class Integer>
bool TruncatedFits(double value) {
  constexpr double kLow = static_cast<double>(std::numeric_limits<Integer>::min());
  constexpr double kHighExclusive = -kLow;
  return value > kLow - 1.0 && value < kHighExclusive;
}

template <>
bool TruncatedFits<int64_t>(double value) {
  // -2^63 - 1 is not a double; -2^63 itself truncates into range.
  return value >= -9223372036854775808.0 && value < 9223372036854775808.0;
}

template <class Integer>
Integer Saturate(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kLow = static_cast<double>(std::numeric_limits<Integer>::min());
  constexpr double kHigh = static_cast<double>(std::numeric_limits<Integer>::max());
  if (value <= kLow) return std::numeric_limits<Integer>::min();
  if (value >= kHigh) return std::numeric_limits<Integer>::max();
  return static_cast<Integer>(value);
}

}  // namespace numeric_detail

double RoundHalfEven(double value) {
  // Past 2^52 every double is already whole; NaN and infinities fall through unchanged.
  if (!(std::fabs(value) < 4503599627370496.0)) return value;
  double floor = std::floor(value);
  double difference = value - floor;
  double result = floor;
  if (difference > 0.5 || (difference == 0.5 && std::fmod(floor, 2.0) != 0.0)) result += 1.0;
  // Math.Round(-0.4) is -0.
  return result == 0.0 ? std::copysign(0.0, value) : result;
}

float RoundHalfEven(float value) {
  return static_cast<float>(RoundHalfEven(static_cast<double>(value)));
}

double Round(double value, int digits) {
  return Round(value, digits, MidpointRounding::ToEven);
}

double Round(double value, MidpointRounding mode) {
  return Round(value, 0, mode);
}

double Round(double value, int digits, MidpointRounding mode) {
  if (digits < 0 || digits > 15) {
    throw ArgumentOutOfRangeException("Rounding digits must be between 0 and 15, inclusive.");
  }
  if (static_cast<int32_t>(mode) < 0 || mode > MidpointRounding::ToPositiveInfinity) {
    throw ArgumentException("The value '" + std::to_string(static_cast<int32_t>(mode)) +
                            "' is not valid for this usage of the type MidpointRounding.");
  }
  if (!(std::fabs(value) < numeric_detail::kRoundLimit)) return value;
  double power = numeric_detail::kRoundPower10[digits];
  value *= power;
  switch (mode) {
    case MidpointRounding::ToEven:
      value = RoundHalfEven(value);
      break;
    case MidpointRounding::AwayFromZero: {
      // The older runtime's way: split off the fraction and step away from zero.
      double whole;
      double fraction = std::modf(value, &whole);
      if (std::fabs(fraction) >= 0.5) whole += fraction > 0 ? 1.0 : -1.0;
      value = whole;
      break;
    }
    case MidpointRounding::ToZero:
      value = std::trunc(value);
      break;
    case MidpointRounding::ToNegativeInfinity:
      value = std::floor(value);
      break;
    case MidpointRounding::ToPositiveInfinity:
      value = std::ceil(value);
      break;
  }
  return value / power;
}

int32_t TruncateToInt32(double value) {
  if (!numeric_detail::TruncatedFits<int32_t>(value)) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

int64_t TruncateToInt64(double value) {
  if (!numeric_detail::TruncatedFits<int64_t>(value)) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

int32_t CheckedToInt32(double value) {
  if (!numeric_detail::TruncatedFits<int32_t>(value)) {
    throw OverflowException(numeric_detail::kArithmeticOverflowText);
  }
  return static_cast<int32_t>(value);
}

int64_t CheckedToInt64(double value) {
  if (!numeric_detail::TruncatedFits<int64_t>(value)) {
    throw OverflowException(numeric_detail::kArithmeticOverflowText);
  }
  return static_cast<int64_t>(value);
}

int32_t SaturatingToInt32(double value) {
  return numeric_detail::Saturate<int32_t>(value);
}

int64_t SaturatingToInt64(double value) {
  return numeric_detail::Saturate<int64_t>(value);
}

uint32_t SaturatingToUInt32(double value) {
  return numeric_detail::Saturate<uint32_t>(value);
}

uint8_t SaturatingToByte(double value) {
  return numeric_detail::Saturate<uint8_t>(value);
}

int32_t RoundToInt(double value) {
  return TruncateToInt32(RoundHalfEven(value));
}

int32_t FloorToInt(double value) {
  return TruncateToInt32(std::floor(value));
}

int32_t CeilToInt(double value) {
  return TruncateToInt32(std::ceil(value));
}

namespace Convert {

int32_t ToInt32(double value) {
  // The managed code: truncate, then step by the fraction's size, halves to even.
  if (value >= 0) {
    if (value < 2147483647.5) {
      int32_t result = static_cast<int32_t>(value);
      double difference = value - result;
      if (difference > 0.5 || (difference == 0.5 && (result & 1) != 0)) ++result;
      return result;
    }
  } else if (value >= -2147483648.5) {
    int32_t result = static_cast<int32_t>(value);
    double difference = value - result;
    if (difference < -0.5 || (difference == -0.5 && (result & 1) != 0)) --result;
    return result;
  }
  throw OverflowException(numeric_detail::kInt32OverflowText);
}

int32_t ToInt32(float value) {
  return ToInt32(static_cast<double>(value));
}

int32_t ToInt32(int64_t value) {
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    throw OverflowException(numeric_detail::kInt32OverflowText);
  }
  return static_cast<int32_t>(value);
}

// checked((long)Math.Round(value)) in the managed code, hence the generic message.
int64_t ToInt64(double value) {
  return CheckedToInt64(RoundHalfEven(value));
}

int64_t ToInt64(float value) {
  return ToInt64(static_cast<double>(value));
}

}  // namespace Convert

}  // namespace rt
