// The managed runtime's exact decimal number (System.Decimal): a 96-bit unsigned integer
// magnitude, a sign and a power-of-ten scale of 0..28; value = ±magnitude / 10^scale.
// Amounts of money travel and are shown in it, so results must match the managed type
// digit for digit, trailing zeros (the scale) included:
// - addition and subtraction keep the larger scale (1.10 + 2.205 = 3.305, 1.0 + 1 = 2.0);
//   multiplication adds the scales (1.5 * 2.00 = 3.000);
// - a result that needs more than 96 bits or a scale above 28 is rounded half to even to
//   the largest scale that fits; when even scale 0 does not fit, rt::OverflowException
//   ("Value was either too large or too small for a Decimal.");
// - division gives the exact quotient when it has no more digits than the natural scale
//   (dividend scale - divisor scale) allows, otherwise 28-29 significant digits rounded
//   half to even with trailing zeros removed (1 / 3 = 0.3333333333333333333333333333,
//   10 / 4 = 2.5); dividing by zero throws rt::DivideByZeroException;
// - comparison and equality look at the value only (1.0 == 1.00), and the hash agrees.
// Negative zero exists (-1 + 1 and Truncate(-0.5) keep the sign bit, as in the managed
// type); IsNegative() reports the bit, and every text prints such a zero without a sign.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/runtime/numeric.h"

namespace rt {

class Decimal {
 public:
  static constexpr int kMaxScale = 28;

  constexpr Decimal() = default;

  // Integers convert implicitly, as in C#, with scale 0.
  template <class Integer>
  requires(std::is_integral_v<Integer> && !std::is_same_v<Integer, bool>) constexpr Decimal(
      Integer value) {  // NOLINT(google-explicit-constructor)
    if constexpr (std::is_signed_v<Integer>) {
      negative_ = value < 0;
      low64_ = negative_ ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    } else {
      low64_ = static_cast<uint64_t>(value);
    }
  }

  // new decimal(float): the value rounded to 7 significant digits, trailing zeros
  // dropped (0.1f gives 0.1). new decimal(double): 15 significant digits (1.0 / 3.0 gives
  // 0.333333333333333). Values below 1e-28 in magnitude give zero; NaN, infinities and
  // values beyond MaxValue throw rt::OverflowException.
  explicit Decimal(float value);
  explicit Decimal(double value);

  // new decimal(lo, mid, hi, isNegative, scale): the 96-bit magnitude in three 32-bit
  // words. A scale above 28 throws rt::ArgumentOutOfRangeException.
  Decimal(int32_t lo, int32_t mid, int32_t hi, bool isNegative, uint8_t scale);

  static const Decimal Zero;
  static const Decimal One;
  static const Decimal MinusOne;
  static const Decimal MaxValue;  // 79228162514264337593543950335
  static const Decimal MinValue;  // -79228162514264337593543950335

  // decimal.Parse / TryParse with the invariant culture. The default style is
  // NumberStyles::Number, as decimal.Parse(string) uses: white space around, a leading or
  // trailing sign, one decimal point ".", thousands separators "," in the integer part;
  // no exponent. NumberStyles::Float (and Any) also allow an exponent ("1.5e3" is 1500,
  // "1e-2" is 0.01). The scale is the number of digits written after the point, so
  // "12.50" keeps scale 2 and "0.00" is zero with scale 2; more than 29 significant
  // digits are rounded half to even. Parse throws rt::FormatException ("Input string was
  // not in a correct format.") for bad text and rt::OverflowException beyond MaxValue;
  // TryParse returns false for both. AllowHexSpecifier throws rt::ArgumentException.
  static Decimal Parse(std::string_view text, NumberStyles styles = NumberStyles::Number);
  static bool TryParse(std::string_view text, Decimal& result,
                       NumberStyles styles = NumberStyles::Number);
  // The text ToString gives, and only that form: an optional "-", digits, and optionally a
  // "." with digits ("12.50", "-0.5"); at most 19 digits in all and a non-zero value when
  // negative. Gives the same value, scale and sign as TryParse, without its general
  // scanner; returns false (result untouched) for any other text, which TryParse may
  // still accept.
  static bool TryParseCanonical(std::string_view text, Decimal& result);

  // Accessors for the formatters and the wire codec.
  bool IsNegative() const { return negative_; }  // the sign bit; true for negative zero
  bool IsZero() const { return low64_ == 0 && high_ == 0; }
  int Scale() const { return scale_; }
  uint32_t Low() const { return static_cast<uint32_t>(low64_); }
  uint32_t Mid() const { return static_cast<uint32_t>(low64_ >> 32); }
  uint32_t High() const { return high_; }
  uint64_t Low64() const { return low64_; }
  // The magnitude as an unsigned integer in decimal digits, without sign or point:
  // 12.50 gives "1250", zero gives "0".
  std::string DigitString() const;
  // Invariant general text keeping the scale: "12.50", "-0.5", "0.00"; zero, negative
  // or not, has no sign. Never uses an exponent.
  std::string ToString() const;
  // The longest text ToString gives ("-0.0000000000000000000000000001" and the 29-digit
  // values with a point need 31 characters).
  static constexpr std::size_t kMaxTextLength = 32;
  // Writes ToString's text into out (room for kMaxTextLength characters) without
  // allocating; returns its length.
  std::size_t FormatTo(char* out) const;

  // Arithmetic; see the file comment for scales, rounding and failures.
  static Decimal Add(const Decimal& a, const Decimal& b);
  static Decimal Subtract(const Decimal& a, const Decimal& b);
  static Decimal Multiply(const Decimal& a, const Decimal& b);
  static Decimal Divide(const Decimal& a, const Decimal& b);
  // The exact remainder of truncated division, with the sign of a and the larger scale
  // (5.5 % 2 = 1.5, -7 % 3 = -1); |a| < |b| gives a unchanged.
  static Decimal Remainder(const Decimal& a, const Decimal& b);
  static Decimal Negate(const Decimal& value);

  // Rounding to whole numbers gives scale 0; Round(d, n) rounds to n places and gives
  // scale n, unless d already has n places or fewer (then d is returned unchanged).
  // n outside 0..28 throws rt::ArgumentOutOfRangeException.
  static Decimal Floor(const Decimal& value);
  static Decimal Ceiling(const Decimal& value);
  static Decimal Truncate(const Decimal& value);
  static Decimal Round(const Decimal& value);                // half to even
  static Decimal Round(const Decimal& value, int decimals);  // half to even
  static Decimal Round(const Decimal& value, MidpointRounding mode);
  static Decimal Round(const Decimal& value, int decimals, MidpointRounding mode);
  static Decimal Abs(const Decimal& value);
  static Decimal Max(const Decimal& a, const Decimal& b);  // a when equal
  static Decimal Min(const Decimal& a, const Decimal& b);  // a when equal
  static int Sign(const Decimal& value);                   // -1, 0 or 1

  // -1, 0, 1 by value (scale ignored, -0 == 0).
  static int Compare(const Decimal& a, const Decimal& b);
  // Equal values give equal hashes whatever their scale.
  std::size_t GetHashCode() const;

  // decimal.ToInt32 and friends, and the explicit casts: truncate toward zero; a value
  // outside the target range throws rt::OverflowException ("Value was either too large
  // or too small for an Int32." and so on). For rounding, use rt::Convert below.
  static int32_t ToInt32(const Decimal& value);
  static int64_t ToInt64(const Decimal& value);
  static uint32_t ToUInt32(const Decimal& value);
  static uint64_t ToUInt64(const Decimal& value);
  static int16_t ToInt16(const Decimal& value);
  static uint16_t ToUInt16(const Decimal& value);
  static uint8_t ToByte(const Decimal& value);
  static int8_t ToSByte(const Decimal& value);
  // Nearest double (may lose digits); float is that double narrowed.
  static double ToDouble(const Decimal& value);
  static float ToSingle(const Decimal& value);

  explicit operator int32_t() const { return ToInt32(*this); }
  explicit operator int64_t() const { return ToInt64(*this); }
  explicit operator uint32_t() const { return ToUInt32(*this); }
  explicit operator uint64_t() const { return ToUInt64(*this); }
  explicit operator int16_t() const { return ToInt16(*this); }
  explicit operator uint16_t() const { return ToUInt16(*this); }
  explicit operator uint8_t() const { return ToByte(*this); }
  explicit operator int8_t() const { return ToSByte(*this); }
  explicit operator double() const { return ToDouble(*this); }
  explicit operator float() const { return ToSingle(*this); }

  friend Decimal operator+(const Decimal& a, const Decimal& b) { return Add(a, b); }
  friend Decimal operator-(const Decimal& a, const Decimal& b) { return Subtract(a, b); }
  friend Decimal operator*(const Decimal& a, const Decimal& b) { return Multiply(a, b); }
  friend Decimal operator/(const Decimal& a, const Decimal& b) { return Divide(a, b); }
  friend Decimal operator%(const Decimal& a, const Decimal& b) { return Remainder(a, b); }
  Decimal operator-() const { return Negate(*this); }
  Decimal operator+() const { return *this; }
  Decimal& operator+=(const Decimal& other) { return *this = Add(*this, other); }
  Decimal& operator-=(const Decimal& other) { return *this = Subtract(*this, other); }
  Decimal& operator*=(const Decimal& other) { return *this = Multiply(*this, other); }
  Decimal& operator/=(const Decimal& other) { return *this = Divide(*this, other); }
  Decimal& operator%=(const Decimal& other) { return *this = Remainder(*this, other); }
  Decimal& operator++() { return *this = Add(*this, One); }
  Decimal& operator--() { return *this = Subtract(*this, One); }
  Decimal operator++(int) {
    Decimal before = *this;
    ++*this;
    return before;
  }
  Decimal operator--(int) {
    Decimal before = *this;
    --*this;
    return before;
  }

  friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
  friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) {
    return Compare(a, b) <=> 0;
  }

  // Same value, same scale and same sign bit: the test for "written the same way".
  bool IsIdenticalTo(const Decimal& other) const {
    return low64_ == other.low64_ && high_ == other.high_ && scale_ == other.scale_ &&
           negative_ == other.negative_;
  }

 private:
  friend struct DecimalAccess;

  constexpr Decimal(uint64_t low64, uint32_t high, int scale, bool negative)
      : low64_(low64), high_(high), scale_(static_cast<uint8_t>(scale)), negative_(negative) {}

  uint64_t low64_ = 0;
  uint32_t high_ = 0;
  uint8_t scale_ = 0;
  bool negative_ = false;
};

inline constexpr Decimal Decimal::Zero{};
inline constexpr Decimal Decimal::One{1};
inline constexpr Decimal Decimal::MinusOne{-1};
inline constexpr Decimal Decimal::MaxValue{~uint64_t{0}, ~uint32_t{0}, 0, false};
inline constexpr Decimal Decimal::MinValue{~uint64_t{0}, ~uint32_t{0}, 0, true};

// System.Convert for decimals: round half to even to a whole number, then convert;
// a result outside the range throws rt::OverflowException. Convert::ToInt32(2.5m) is 2.
namespace Convert {
int32_t ToInt32(const Decimal& value);
int64_t ToInt64(const Decimal& value);
uint32_t ToUInt32(const Decimal& value);
uint64_t ToUInt64(const Decimal& value);
double ToDouble(const Decimal& value);
float ToSingle(const Decimal& value);
}  // namespace Convert

}  // namespace rt

template <>
struct std::hash<rt::Decimal> {
  std::size_t operator()(const rt::Decimal& value) const { return value.GetHashCode(); }
};
