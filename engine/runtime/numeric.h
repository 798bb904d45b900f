// Number helpers with the managed runtime's rules: rounding half to even (Math.Round and
// the engine's round-to-int), float-to-integer conversions without undefined behaviour,
// and the Convert.ToInt32 family for floating-point values.
#pragma once

#include <cstdint>

namespace rt {

// How a value exactly halfway between two candidates is rounded (System.MidpointRounding;
// the directed modes round every value, not only midpoints).
enum class MidpointRounding : int32_t {
  ToEven = 0,
  AwayFromZero = 1,
  ToZero = 2,
  ToNegativeInfinity = 3,
  ToPositiveInfinity = 4,
};

// Which parts of a number text a parser accepts (System.Globalization.NumberStyles, same
// values). Only the parsers of this runtime read it; see Decimal::Parse.
enum class NumberStyles : int32_t {
  None = 0,
  AllowLeadingWhite = 1,
  AllowTrailingWhite = 2,
  AllowLeadingSign = 4,
  AllowTrailingSign = 8,
  AllowParentheses = 16,
  AllowDecimalPoint = 32,
  AllowThousands = 64,
  AllowExponent = 128,
  AllowCurrencySymbol = 256,
  AllowHexSpecifier = 512,
  Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
  HexNumber = AllowLeadingWhite | AllowTrailingWhite | AllowHexSpecifier,
  Number = Integer | AllowTrailingSign | AllowDecimalPoint | AllowThousands,
  Float = Integer | AllowDecimalPoint | AllowExponent,
  Currency = Number | AllowParentheses | AllowCurrencySymbol,
  Any = Currency | AllowExponent,
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
  return static_cast<NumberStyles>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr NumberStyles operator&(NumberStyles a, NumberStyles b) {
  return static_cast<NumberStyles>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr NumberStyles operator~(NumberStyles a) {
  return static_cast<NumberStyles>(~static_cast<int32_t>(a));
}
constexpr bool HasStyle(NumberStyles styles, NumberStyles flag) {
  return (styles & flag) == flag;
}

// Math.Round(x): nearest integer, halves to the even neighbour (2.5 → 2, 3.5 → 4,
// -2.5 → -2). NaN and infinities come back unchanged.
double RoundHalfEven(double value);
float RoundHalfEven(float value);

// Math.Round(value, digits[, mode]) for doubles, as the older runtime computes it: the
// value is scaled by 10^digits, rounded, and scaled back (so it inherits the binary
// error of the scaling: Math.Round(2.675, 2) is 2.67). Values of 1e16 and more are
// returned unchanged. digits outside 0..15 throw rt::ArgumentOutOfRangeException.
double Round(double value, int digits);
double Round(double value, int digits, MidpointRounding mode);
double Round(double value, MidpointRounding mode);

// C# unchecked casts from floating point, without the undefined behaviour of a C++ cast:
// truncation toward zero; NaN and values outside the target range give the x86 "integer
// indefinite" value (INT32_MIN / INT64_MIN), which is what the managed runtime yields on
// the desktop and what client code that overflows saw.
int32_t TruncateToInt32(double value);
int64_t TruncateToInt64(double value);

// C# checked casts: truncation toward zero; NaN and values outside the range throw
// rt::OverflowException ("Arithmetic operation resulted in an overflow.").
int32_t CheckedToInt32(double value);
int64_t CheckedToInt64(double value);

// Truncation toward zero clamped to the range; NaN gives 0.
int32_t SaturatingToInt32(double value);
int64_t SaturatingToInt64(double value);
uint32_t SaturatingToUInt32(double value);
uint8_t SaturatingToByte(double value);

// The engine's Mathf.RoundToInt / FloorToInt / CeilToInt: (int)Math.Round(x) with halves
// to even, (int)Math.Floor(x), (int)Math.Ceiling(x); out-of-range results as
// TruncateToInt32.
int32_t RoundToInt(double value);
int32_t FloorToInt(double value);
int32_t CeilToInt(double value);

// System.Convert for floating-point arguments: rounds half to even, throws
// rt::OverflowException ("Value was either too large or too small for an Int32.") when the
// rounded value does not fit, NaN included. A namespace reopened by other runtime files
// for the other Convert members.
namespace Convert {
int32_t ToInt32(double value);
int32_t ToInt32(float value);
int64_t ToInt64(double value);
int64_t ToInt64(float value);
// Integer arguments, so that Convert::ToInt32(3) is not ambiguous; a 64-bit value outside
// the 32-bit range throws rt::OverflowException.
constexpr int32_t ToInt32(int32_t value) {
  return value;
}
int32_t ToInt32(int64_t value);
constexpr int64_t ToInt64(int64_t value) {
  return value;
}
constexpr int64_t ToInt64(int32_t value) {
  return value;
}
}  // namespace Convert

}  // namespace rt
