#include "engine/runtime/decimal.h"

#include "engine/runtime/exception.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

namespace rt {

namespace decimal_detail {

using U128 = unsigned __int128;

constexpr U128 kMax96 = (U128{1} << 96) - 1;
constexpr const char* kOverflowText = "Value was either too large or too small for a Decimal.";

constexpr uint32_t kPow10Small[10] = {1,      10,      100,      1000,      10000,
                                      100000, 1000000, 10000000, 100000000, 1000000000};

constexpr uint64_t Pow10U64(int n) {
  uint64_t value = 1;
  for (int i = 0; i < n; ++i) value *= 10;
  return value;
}

// kMax96Over10[n]: the largest magnitude that can gain n digits and still fit.
constexpr auto kMax96Over10 = [] {
  std::array<U128, 10> table{};
  for (int n = 0; n < 10; ++n) table[n] = kMax96 / kPow10Small[n];
  return table;
}();

// The doubles the managed conversions scale by; literals, so each is the nearest double.
constexpr double kDoublePow10[29] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                     1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
                                     1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};

[[noreturn]] void ThrowOverflow() {
  throw OverflowException(kOverflowText);
}

// An unsigned integer wide enough for every exact intermediate: a 96-bit magnitude times
// 10^28 (alignment for add and compare) or times another 96-bit magnitude (multiply).
struct Wide {
  static constexpr int kLimbs = 7;
  uint32_t limb[kLimbs] = {};

  static Wide From(U128 value) {
    Wide wide;
    for (int i = 0; i < 4; ++i) wide.limb[i] = static_cast<uint32_t>(value >> (32 * i));
    return wide;
  }
  bool IsZero() const {
    for (uint32_t part : limb) {
      if (part != 0) return false;
    }
    return true;
  }
  bool FitsIn96() const {
    for (int i = 3; i < kLimbs; ++i) {
      if (limb[i] != 0) return false;
    }
    return true;
  }
  U128 Low128() const {
    return U128{limb[0]} | (U128{limb[1]} << 32) | (U128{limb[2]} << 64) | (U128{limb[3]} << 96);
  }
  int BitLength() const {
    for (int i = kLimbs - 1; i >= 0; --i) {
      if (limb[i] != 0) return 32 * i + 32 - __builtin_clz(limb[i]);
    }
    return 0;
  }
  void MultiplySmall(uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& part : limb) {
      uint64_t product = uint64_t{part} * factor + carry;
      part = static_cast<uint32_t>(product);
      carry = product >> 32;
    }
  }
  void MultiplyPow10(int n) {
    for (; n > 0; n -= 9) MultiplySmall(kPow10Small[n < 9 ? n : 9]);
  }
  // Divides in place; returns the remainder.
  uint32_t DivideSmall(uint32_t divisor) {
    uint64_t remainder = 0;
    for (int i = kLimbs - 1; i >= 0; --i) {
      uint64_t current = (remainder << 32) | limb[i];
      limb[i] = static_cast<uint32_t>(current / divisor);
      remainder = current % divisor;
    }
    return static_cast<uint32_t>(remainder);
  }
  void Add(const Wide& other) {
    uint64_t carry = 0;
    for (int i = 0; i < kLimbs; ++i) {
      uint64_t sum = uint64_t{limb[i]} + other.limb[i] + carry;
      limb[i] = static_cast<uint32_t>(sum);
      carry = sum >> 32;
    }
  }
  // Requires *this >= other.
  void Subtract(const Wide& other) {
    int64_t borrow = 0;
    for (int i = 0; i < kLimbs; ++i) {
      int64_t difference = int64_t{limb[i]} - other.limb[i] - borrow;
      borrow = difference < 0 ? 1 : 0;
      limb[i] = static_cast<uint32_t>(difference + (borrow << 32));
    }
  }
  static int Compare(const Wide& a, const Wide& b) {
    for (int i = kLimbs - 1; i >= 0; --i) {
      if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
    }
    return 0;
  }
  static Wide Multiply(U128 a, U128 b) {
    Wide left = From(a);
    Wide right = From(b);
    Wide product;
    for (int i = 0; i < 3; ++i) {
      uint64_t carry = 0;
      for (int j = 0; j < 4 && i + j < kLimbs; ++j) {
        uint64_t term = uint64_t{left.limb[i]} * right.limb[j] + product.limb[i + j] + carry;
        product.limb[i + j] = static_cast<uint32_t>(term);
        carry = term >> 32;
      }
      if (i + 4 < kLimbs) product.limb[i + 4] = static_cast<uint32_t>(carry);
    }
    return product;
  }
};

// Divides by 10^n rounding as the mode says; `negative` matters for the directed modes.
Wide DivideRounded(Wide value, int n, MidpointRounding mode, bool negative) {
  if (n <= 0) return value;
  bool sticky = false;
  int rest = n - 1;
  for (; rest > 0; rest -= 9) sticky |= value.DivideSmall(kPow10Small[rest < 9 ? rest : 9]) != 0;
  uint32_t lastDigit = value.DivideSmall(10);
  bool roundUp = false;
  switch (mode) {
    case MidpointRounding::ToEven:
      roundUp = lastDigit > 5 || (lastDigit == 5 && (sticky || (value.limb[0] & 1) != 0));
      break;
    case MidpointRounding::AwayFromZero:
      roundUp = lastDigit >= 5;
      break;
    case MidpointRounding::ToZero:
      break;
    case MidpointRounding::ToNegativeInfinity:
      roundUp = negative && (lastDigit != 0 || sticky);
      break;
    case MidpointRounding::ToPositiveInfinity:
      roundUp = !negative && (lastDigit != 0 || sticky);
      break;
  }
  if (roundUp) value.Add(Wide::From(1));
  return value;
}

}  // namespace decimal_detail

// Reaches the private representation for the file-local helpers.
struct DecimalAccess {
  using U128 = decimal_detail::U128;
  static U128 Magnitude(const Decimal& value) { return (U128{value.high_} << 64) | value.low64_; }
  static Decimal Make(U128 magnitude, int scale, bool negative) {
    return Decimal(static_cast<uint64_t>(magnitude), static_cast<uint32_t>(magnitude >> 64), scale,
                   negative);
  }
  // The exact value magnitude / 10^scale brought into range: rounded half to even to the
  // largest scale (at most 28) whose magnitude fits in 96 bits; overflow when even scale
  // 0 does not fit.
  static Decimal FromExact(const decimal_detail::Wide& magnitude, int scale, bool negative) {
    using decimal_detail::Wide;
    if (scale <= Decimal::kMaxScale && magnitude.FitsIn96()) {
      return Make(magnitude.Low128(), scale, negative);
    }
    int digits = scale > Decimal::kMaxScale ? scale - Decimal::kMaxScale : 0;
    int bits = magnitude.BitLength();
    // 77/256 is just under log10(2), so this never overshoots the digits to drop.
    if (bits > 97) digits = std::max(digits, ((bits - 97) * 77) >> 8);
    for (;; ++digits) {
      if (digits > scale) decimal_detail::ThrowOverflow();
      Wide rounded =
          decimal_detail::DivideRounded(magnitude, digits, MidpointRounding::ToEven, negative);
      if (rounded.FitsIn96()) return Make(rounded.Low128(), scale - digits, negative);
    }
  }
  static Decimal AddSigned(const Decimal& a, const Decimal& b, bool negateB);
  static Decimal Multiply(const Decimal& a, const Decimal& b);
  static Decimal Divide(const Decimal& a, const Decimal& b);
  static Decimal Remainder(const Decimal& a, const Decimal& b);
  static Decimal RoundOff(const Decimal& value, int digits, MidpointRounding mode);
  static int CompareMagnitudes(const Decimal& a, const Decimal& b);
  static Decimal FromDouble(double value, bool isSingle);
};

namespace decimal_detail {

Wide Aligned(const Decimal& value, int toScale) {
  Wide wide = Wide::From(DecimalAccess::Magnitude(value));
  wide.MultiplyPow10(toScale - value.Scale());
  return wide;
}

}  // namespace decimal_detail

// The sign rules follow the managed implementation, which only shows in the sign bit of
// a zero result: the operand with the smaller scale is the "left" one; a zero left
// operand gives the right one unchanged, and a difference of zero keeps the left sign.
Decimal DecimalAccess::AddSigned(const Decimal& a, const Decimal& b, bool negateB) {
  using decimal_detail::Wide;
  bool bNegative = b.negative_ != negateB;
  if (a.scale_ == b.scale_) {
    U128 left = Magnitude(a);
    U128 right = Magnitude(b);
    if (a.negative_ == bNegative) {
      U128 sum = left + right;
      if (sum <= decimal_detail::kMax96) return Make(sum, a.scale_, a.negative_);
      return FromExact(Wide::From(sum), a.scale_, a.negative_);
    }
    if (left >= right) return Make(left - right, a.scale_, a.negative_);
    return Make(right - left, a.scale_, !a.negative_);
  }
  bool aIsLeft = a.scale_ < b.scale_;
  const Decimal& left = aIsLeft ? a : b;
  bool leftNegative = aIsLeft ? a.negative_ : bNegative;
  const Decimal& right = aIsLeft ? b : a;
  bool rightNegative = aIsLeft ? bNegative : a.negative_;
  int scale = right.scale_;
  if (left.IsZero()) return Make(Magnitude(right), scale, rightNegative);
  int shift = scale - left.scale_;
  if (shift <= 9) {
    // Below 2^96 * 10^9 + 2^96: the common case fits in 128 bits.
    U128 leftAligned = Magnitude(left) * decimal_detail::kPow10Small[shift];
    U128 rightMagnitude = Magnitude(right);
    U128 result;
    bool negative;
    if (leftNegative == rightNegative) {
      result = leftAligned + rightMagnitude;
      negative = leftNegative;
    } else if (leftAligned >= rightMagnitude) {
      result = leftAligned - rightMagnitude;
      negative = leftNegative;
    } else {
      result = rightMagnitude - leftAligned;
      negative = rightNegative;
    }
    if (result <= decimal_detail::kMax96) return Make(result, scale, negative);
    return FromExact(Wide::From(result), scale, negative);
  }
  Wide leftWide = decimal_detail::Aligned(left, scale);
  Wide rightWide = Wide::From(Magnitude(right));
  if (leftNegative == rightNegative) {
    leftWide.Add(rightWide);
    return FromExact(leftWide, scale, leftNegative);
  }
  if (Wide::Compare(leftWide, rightWide) >= 0) {
    leftWide.Subtract(rightWide);
    return FromExact(leftWide, scale, leftNegative);
  }
  rightWide.Subtract(leftWide);
  return FromExact(rightWide, scale, rightNegative);
}

Decimal DecimalAccess::Multiply(const Decimal& a, const Decimal& b) {
  using decimal_detail::Wide;
  int scale = a.scale_ + b.scale_;
  bool negative = a.negative_ != b.negative_;
  U128 left = Magnitude(a);
  U128 right = Magnitude(b);
  constexpr U128 kMax32 = 0xFFFFFFFFu;
  if (left <= kMax32 && right <= kMax32) {
    // A 64-bit product is below 10^20, so dropping more than 19 digits leaves nothing;
    // the managed type then returns a plain zero (scale 0, no sign).
    if (scale > Decimal::kMaxScale + 19) return Decimal();
    U128 product = left * right;
    if (scale <= Decimal::kMaxScale) return Make(product, scale, negative);
    return FromExact(Wide::From(product), scale, negative);
  }
  // With a wide operand the managed type also returns a plain zero for a zero product.
  if (left == 0 || right == 0) return Decimal();
  if (left <= ~uint64_t{0} && right <= ~uint64_t{0}) {
    U128 product = left * right;
    if (product <= decimal_detail::kMax96 && scale <= Decimal::kMaxScale) {
      return Make(product, scale, negative);
    }
    return FromExact(Wide::From(product), scale, negative);
  }
  return FromExact(Wide::Multiply(left, right), scale, negative);
}

// Long division in the managed type's steps: the quotient at the natural scale
// (dividend scale - divisor scale), then up to nine more digits at a time while the
// remainder is not zero and the quotient still fits, then one rounding half to even and
// trailing zeros dropped. An exact quotient keeps the natural scale.
Decimal DecimalAccess::Divide(const Decimal& a, const Decimal& b) {
  using decimal_detail::kMax96;
  U128 divisor = Magnitude(b);
  if (divisor == 0) throw DivideByZeroException("Attempted to divide by zero.");
  bool negative = a.negative_ != b.negative_;
  int scale = a.scale_ - b.scale_;
  U128 dividend = Magnitude(a);
  U128 quotient = dividend / divisor;
  U128 remainder = dividend % divisor;
  bool unscale = false;
  for (;;) {
    int step = 0;
    if (remainder == 0) {
      if (scale >= 0) break;
      step = std::min(9, -scale);
    } else {
      unscale = true;
      if (scale < Decimal::kMaxScale) {
        int limit = std::min(9, Decimal::kMaxScale - scale);
        while (step < limit && quotient <= decimal_detail::kMax96Over10[step + 1]) {
          ++step;
        }
      }
      if (step == 0) {
        if (scale < 0) decimal_detail::ThrowOverflow();
        U128 twice = remainder * 2;
        if (twice > divisor || (twice == divisor && (quotient & 1) != 0)) {
          ++quotient;
          if (quotient > kMax96) {
            // Carried past 96 bits: one digit less, the remainder counting as sticky.
            if (--scale < 0) decimal_detail::ThrowOverflow();
            // 2^96 / 10 ends in .6, so it rounds up.
            quotient = (kMax96 + 1) / 10 + 1;
          }
        }
        break;
      }
      if (step < 9 && step + scale < 0) decimal_detail::ThrowOverflow();
    }
    uint32_t power = decimal_detail::kPow10Small[step];
    quotient *= power;
    if (quotient > kMax96) decimal_detail::ThrowOverflow();
    scale += step;
    U128 extended = remainder * power;
    quotient += extended / divisor;
    remainder = extended % divisor;
    if (quotient > kMax96) {
      // The new digits overflowed: drop the last one, rounding with what remains.
      if (--scale < 0) decimal_detail::ThrowOverflow();
      uint32_t lastDigit = static_cast<uint32_t>(quotient % 10);
      quotient /= 10;
      if (lastDigit > 5 || (lastDigit == 5 && (remainder != 0 || (quotient & 1) != 0))) {
        ++quotient;
      }
      break;
    }
  }
  if (unscale) {
    while (scale > 0 && quotient % 10 == 0) {
      quotient /= 10;
      --scale;
    }
  }
  return Make(quotient, scale, negative);
}

int DecimalAccess::CompareMagnitudes(const Decimal& a, const Decimal& b) {
  using decimal_detail::Wide;
  if (a.scale_ == b.scale_) {
    U128 left = Magnitude(a);
    U128 right = Magnitude(b);
    return left == right ? 0 : (left < right ? -1 : 1);
  }
  int scale = std::max(a.scale_, b.scale_);
  return Wide::Compare(decimal_detail::Aligned(a, scale), decimal_detail::Aligned(b, scale));
}

// The exact remainder (the managed runtime's current algorithm; the oldest one went
// through a rounded quotient and could be off in the last digit for 28-digit operands).
Decimal DecimalAccess::Remainder(const Decimal& a, const Decimal& b) {
  if (b.IsZero()) throw DivideByZeroException("Attempted to divide by zero.");
  if (a.IsZero()) return a;
  int order = CompareMagnitudes(a, b);
  int scale = std::max(a.scale_, b.scale_);
  if (order == 0) return Make(0, scale, a.negative_);
  if (order < 0) return a;
  // |a| >= |b| at the common scale: b's aligned magnitude is at most a's, so it fits.
  U128 divisor = Magnitude(b);
  for (int n = scale - b.scale_; n > 0; n -= 9) {
    divisor *= decimal_detail::kPow10Small[n < 9 ? n : 9];
  }
  U128 remainder = Magnitude(a) % divisor;
  for (int n = scale - a.scale_; n > 0; n -= 9) {
    remainder = remainder * decimal_detail::kPow10Small[n < 9 ? n : 9] % divisor;
  }
  return Make(remainder, scale, a.negative_);
}

Decimal DecimalAccess::RoundOff(const Decimal& value, int digits, MidpointRounding mode) {
  using decimal_detail::Wide;
  Wide rounded =
      decimal_detail::DivideRounded(Wide::From(Magnitude(value)), digits, mode, value.negative_);
  return Make(rounded.Low128(), value.scale_ - digits, value.negative_);
}

// The managed conversion: scale the value to a 15-digit (double) or 7-digit (float)
// integer with double arithmetic, round that half to even, drop trailing zeros, and
// apply the scale. Keeps binary noise out of the decimal (0.1f gives 0.1).
Decimal DecimalAccess::FromDouble(double value, bool isSingle) {
  using decimal_detail::kDoublePow10;
  int exponent;
  if (isSingle) {
    float single = static_cast<float>(value);
    uint32_t bits;
    std::memcpy(&bits, &single, sizeof bits);
    exponent = static_cast<int>((bits >> 23) & 0xFF) - 126;
  } else {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    exponent = static_cast<int>((bits >> 52) & 0x7FF) - 1022;
  }
  // 10^28 is just over 2^93, so smaller exponents always round to zero.
  if (exponent < -94) return Decimal();
  if (exponent > 96) decimal_detail::ThrowOverflow();
  bool negative = value < 0;
  double magnitude = std::fabs(value);
  int digits = isSingle ? 7 : 15;
  double upper = isSingle ? 1e7 : 1e15;
  // exponent * log10(2) in 16-bit fixed point.
  int power = (digits - 1) - ((exponent * 19728) >> 16);
  if (power >= 0) {
    if (power > Decimal::kMaxScale) power = Decimal::kMaxScale;
    magnitude *= kDoublePow10[power];
  } else if (power != -1 || magnitude >= upper) {
    magnitude /= kDoublePow10[-power];
  } else {
    power = 0;
  }
  if (magnitude < upper / 10 && power < Decimal::kMaxScale) {
    magnitude *= 10;
    ++power;
  }
  uint64_t mantissa = static_cast<uint64_t>(magnitude);
  double fraction = magnitude - static_cast<double>(mantissa);
  if (fraction > 0.5 || (fraction == 0.5 && (mantissa & 1) != 0)) ++mantissa;
  if (mantissa == 0) return Decimal();
  if (power < 0) {
    U128 scaled = mantissa;
    for (int n = -power; n > 0; n -= 9) {
      scaled *= decimal_detail::kPow10Small[n < 9 ? n : 9];
    }
    if (scaled > decimal_detail::kMax96) decimal_detail::ThrowOverflow();
    return Make(scaled, 0, negative);
  }
  int removable = std::min(power, digits - 1);
  while (removable > 0 && mantissa % 10 == 0) {
    mantissa /= 10;
    --power;
    --removable;
  }
  return Make(mantissa, power, negative);
}

Decimal::Decimal(float value) : Decimal(DecimalAccess::FromDouble(value, true)) {}

Decimal::Decimal(double value) : Decimal(DecimalAccess::FromDouble(value, false)) {}

Decimal::Decimal(int32_t lo, int32_t mid, int32_t hi, bool isNegative, uint8_t scale)
    : low64_(static_cast<uint32_t>(lo) | (uint64_t{static_cast<uint32_t>(mid)} << 32)),
      high_(static_cast<uint32_t>(hi)),
      scale_(scale),
      negative_(isNegative) {
  if (scale > kMaxScale) {
    throw ArgumentOutOfRangeException("Decimal's scale value must be between 0 and 28, inclusive.");
  }
}

std::string Decimal::DigitString() const {
  decimal_detail::U128 magnitude = DecimalAccess::Magnitude(*this);
  char buffer[40];
  char* end = buffer + sizeof buffer;
  char* p = end;
  do {
    *--p = static_cast<char>('0' + static_cast<int>(magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  return std::string(p, end);
}

std::string Decimal::ToString() const {
  char text[kMaxTextLength];
  return std::string(text, FormatTo(text));
}

std::size_t Decimal::FormatTo(char* out) const {
  // The magnitude's digits, least significant first, from the right end of a buffer:
  // 64-bit divisions, with one 128-bit step when the magnitude needs more than 64 bits.
  char digits[40];
  char* end = digits + sizeof digits;
  char* first = end;
  auto put = [&first](uint64_t value, int at_least) {
    char* stop = first - at_least;
    do {
      *--first = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0 || first > stop);
  };
  if (high_ == 0) {
    put(low64_, 1);
  } else {
    constexpr uint64_t kTen19 = 10'000'000'000'000'000'000u;
    decimal_detail::U128 magnitude = DecimalAccess::Magnitude(*this);
    put(static_cast<uint64_t>(magnitude % kTen19), 19);
    put(static_cast<uint64_t>(magnitude / kTen19), 1);
  }
  int count = static_cast<int>(end - first);
  if (IsZero()) count = 0;  // zero shows only the digits its scale asks for
  char* p = out;
  if (negative_ && !IsZero()) *p++ = '-';
  int integer_digits = count - scale_;
  if (integer_digits > 0) {
    std::memcpy(p, end - count, static_cast<std::size_t>(integer_digits));
    p += integer_digits;
  } else {
    *p++ = '0';
  }
  if (scale_ > 0) {
    *p++ = '.';
    for (int i = integer_digits; i < 0; ++i) *p++ = '0';
    int fraction = std::min(count, static_cast<int>(scale_));
    std::memcpy(p, end - fraction, static_cast<std::size_t>(fraction));
    p += fraction;
  }
  return static_cast<std::size_t>(p - out);
}

Decimal Decimal::Add(const Decimal& a, const Decimal& b) {
  return DecimalAccess::AddSigned(a, b, false);
}

Decimal Decimal::Subtract(const Decimal& a, const Decimal& b) {
  return DecimalAccess::AddSigned(a, b, true);
}

Decimal Decimal::Multiply(const Decimal& a, const Decimal& b) {
  return DecimalAccess::Multiply(a, b);
}

Decimal Decimal::Divide(const Decimal& a, const Decimal& b) {
  return DecimalAccess::Divide(a, b);
}

Decimal Decimal::Remainder(const Decimal& a, const Decimal& b) {
  return DecimalAccess::Remainder(a, b);
}

Decimal Decimal::Negate(const Decimal& value) {
  Decimal result = value;
  result.negative_ = !value.negative_;
  return result;
}

Decimal Decimal::Floor(const Decimal& value) {
  return DecimalAccess::RoundOff(value, value.scale_, MidpointRounding::ToNegativeInfinity);
}

Decimal Decimal::Ceiling(const Decimal& value) {
  return DecimalAccess::RoundOff(value, value.scale_, MidpointRounding::ToPositiveInfinity);
}

Decimal Decimal::Truncate(const Decimal& value) {
  return DecimalAccess::RoundOff(value, value.scale_, MidpointRounding::ToZero);
}

Decimal Decimal::Round(const Decimal& value) {
  return Round(value, 0, MidpointRounding::ToEven);
}

Decimal Decimal::Round(const Decimal& value, int decimals) {
  return Round(value, decimals, MidpointRounding::ToEven);
}

Decimal Decimal::Round(const Decimal& value, MidpointRounding mode) {
  return Round(value, 0, mode);
}

Decimal Decimal::Round(const Decimal& value, int decimals, MidpointRounding mode) {
  if (decimals < 0 || decimals > kMaxScale) {
    throw ArgumentOutOfRangeException(
        "Decimal can only round to between 0 and 28 digits of precision.");
  }
  if (static_cast<int32_t>(mode) < 0 || mode > MidpointRounding::ToPositiveInfinity) {
    throw ArgumentException("The value '" + std::to_string(static_cast<int32_t>(mode)) +
                            "' is not valid for this usage of the type MidpointRounding.");
  }
  if (value.scale_ <= decimals) return value;
  return DecimalAccess::RoundOff(value, value.scale_ - decimals, mode);
}

Decimal Decimal::Abs(const Decimal& value) {
  Decimal result = value;
  result.negative_ = false;
  return result;
}

Decimal Decimal::Max(const Decimal& a, const Decimal& b) {
  return Compare(a, b) >= 0 ? a : b;
}

Decimal Decimal::Min(const Decimal& a, const Decimal& b) {
  return Compare(a, b) <= 0 ? a : b;
}

int Decimal::Sign(const Decimal& value) {
  if (value.IsZero()) return 0;
  return value.negative_ ? -1 : 1;
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
  bool aZero = a.IsZero();
  bool bZero = b.IsZero();
  if (aZero && bZero) return 0;
  bool aNegative = a.negative_ && !aZero;
  bool bNegative = b.negative_ && !bZero;
  if (aNegative != bNegative) return aNegative ? -1 : 1;
  int order = DecimalAccess::CompareMagnitudes(a, b);
  return aNegative ? -order : order;
}

std::size_t Decimal::GetHashCode() const {
  if (IsZero()) return 0;
  decimal_detail::U128 magnitude = DecimalAccess::Magnitude(*this);
  int scale = scale_;
  while (scale > 0 && magnitude % 10 == 0) {
    magnitude /= 10;
    --scale;
  }
  uint64_t low = static_cast<uint64_t>(magnitude);
  uint64_t high = static_cast<uint64_t>(magnitude >> 64);
  uint64_t hash = low * 0x9E3779B97F4A7C15ull;
  hash ^= (high + (static_cast<uint64_t>(scale) << 40) + (negative_ ? 1ull << 63 : 0)) +
          0x632BE59BD9B4E019ull + (hash << 6) + (hash >> 2);
  return static_cast<std::size_t>(hash);
}

namespace decimal_detail {

// Truncates, then checks the signed range [-(limit + 1), limit] or, for unsigned
// targets, [0, limit].
uint64_t IntegerPart(const Decimal& value, uint64_t positiveLimit, uint64_t negativeLimit,
                     const char* overflowText, bool& negative) {
  Decimal whole = Decimal::Truncate(value);
  negative = whole.IsNegative() && !whole.IsZero();
  uint64_t limit = negative ? negativeLimit : positiveLimit;
  if (whole.High() != 0 || whole.Low64() > limit) throw OverflowException(overflowText);
  return whole.Low64();
}

template <class Signed>
Signed ToSigned(const Decimal& value, const char* overflowText) {
  using Unsigned = std::make_unsigned_t<Signed>;
  constexpr uint64_t kMax = static_cast<uint64_t>(std::numeric_limits<Signed>::max());
  bool negative;
  uint64_t magnitude = IntegerPart(value, kMax, kMax + 1, overflowText, negative);
  Unsigned bits = static_cast<Unsigned>(magnitude);
  return static_cast<Signed>(negative ? static_cast<Unsigned>(0 - bits) : bits);
}

template <class Unsigned>
Unsigned ToUnsigned(const Decimal& value, const char* overflowText) {
  constexpr uint64_t kMax = std::numeric_limits<Unsigned>::max();
  bool negative;
  return static_cast<Unsigned>(IntegerPart(value, kMax, 0, overflowText, negative));
}

}  // namespace decimal_detail

int32_t Decimal::ToInt32(const Decimal& value) {
  return decimal_detail::ToSigned<int32_t>(value,
                                           "Value was either too large or too small for an Int32.");
}

int64_t Decimal::ToInt64(const Decimal& value) {
  return decimal_detail::ToSigned<int64_t>(value,
                                           "Value was either too large or too small for an Int64.");
}

int16_t Decimal::ToInt16(const Decimal& value) {
  return decimal_detail::ToSigned<int16_t>(value,
                                           "Value was either too large or too small for an Int16.");
}

int8_t Decimal::ToSByte(const Decimal& value) {
  return decimal_detail::ToSigned<int8_t>(
      value, "Value was either too large or too small for a signed byte.");
}

uint32_t Decimal::ToUInt32(const Decimal& value) {
  return decimal_detail::ToUnsigned<uint32_t>(
      value, "Value was either too large or too small for a UInt32.");
}

uint64_t Decimal::ToUInt64(const Decimal& value) {
  return decimal_detail::ToUnsigned<uint64_t>(
      value, "Value was either too large or too small for a UInt64.");
}

uint16_t Decimal::ToUInt16(const Decimal& value) {
  return decimal_detail::ToUnsigned<uint16_t>(
      value, "Value was either too large or too small for a UInt16.");
}

uint8_t Decimal::ToByte(const Decimal& value) {
  return decimal_detail::ToUnsigned<uint8_t>(
      value, "Value was either too large or too small for an unsigned byte.");
}

double Decimal::ToDouble(const Decimal& value) {
  // The managed formula: both halves as doubles, then one division by the power of ten.
  double result = (static_cast<double>(value.low64_) +
                   static_cast<double>(value.high_) * 1.8446744073709552e+019) /
                  decimal_detail::kDoublePow10[value.scale_];
  return value.negative_ ? -result : result;
}

float Decimal::ToSingle(const Decimal& value) {
  return static_cast<float>(ToDouble(value));
}

// ---------------------------------------------------------------------------------------
// Parsing: the managed number scanner (invariant symbols) followed by its conversion of
// the scanned digits to a decimal, so that odd texts ("1,2,3", "5.", ".5", "(5)", "5-")
// are accepted or refused as the managed runtime does.

namespace decimal_detail {

// Digits kept from the text; later ones only count as "non-zero tail" for rounding.
constexpr int kMaxParsedDigits = 30;

struct ScannedNumber {
  char digits[kMaxParsedDigits + 1] = {};
  int scale = 0;  // position of the decimal point relative to the first digit
  bool negative = false;
  bool hasNonZeroTail = false;
};

bool IsWhite(char ch) {
  return ch == ' ' || (ch >= '\t' && ch <= '\r');
}
bool IsDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

// The position after `symbol` when the text at p starts with it, else nullptr.
const char* Match(const char* p, const char* end, std::string_view symbol) {
  if (static_cast<size_t>(end - p) < symbol.size()) return nullptr;
  if (std::memcmp(p, symbol.data(), symbol.size()) != 0) return nullptr;
  return p + symbol.size();
}

constexpr std::string_view kCurrencySymbol = "\xC2\xA4";  // the invariant culture's "¤"

bool Scan(const char*& position, const char* end, NumberStyles styles, ScannedNumber& number) {
  constexpr int kSign = 1, kParens = 2, kDigits = 4, kNonZero = 8, kDecimal = 16, kCurrency = 32;
  auto allows = [styles](NumberStyles flag) { return HasStyle(styles, flag); };
  const char* p = position;
  auto at = [&p, end]() { return p < end ? *p : '\0'; };
  const char* next;
  int state = 0;
  bool currencyPending = allows(NumberStyles::AllowCurrencySymbol);
  char ch = at();

  for (;;) {
    // White space is eaten unless a sign has been seen without a currency symbol.
    if (!IsWhite(ch) || !allows(NumberStyles::AllowLeadingWhite) ||
        ((state & kSign) != 0 && (state & kCurrency) == 0)) {
      if (allows(NumberStyles::AllowLeadingSign) && (state & kSign) == 0 &&
          ((next = Match(p, end, "+")) != nullptr ||
           ((next = Match(p, end, "-")) != nullptr && (number.negative = true)))) {
        state |= kSign;
        p = next - 1;
      } else if (ch == '(' && allows(NumberStyles::AllowParentheses) && (state & kSign) == 0) {
        state |= kSign | kParens;
        number.negative = true;
      } else if (currencyPending && (next = Match(p, end, kCurrencySymbol)) != nullptr) {
        state |= kCurrency;
        currencyPending = false;
        p = next - 1;
      } else {
        break;
      }
    }
    ++p;
    ch = at();
  }

  int digitCount = 0;
  int digitEnd = 0;
  for (;;) {
    if (IsDigit(ch)) {
      state |= kDigits;
      if (ch != '0' || (state & kNonZero) != 0) {
        if (digitCount < kMaxParsedDigits) {
          number.digits[digitCount] = ch;
          digitEnd = digitCount + 1;
        } else if (ch != '0') {
          number.hasNonZeroTail = true;
        }
        if ((state & kDecimal) == 0) ++number.scale;
        ++digitCount;
        state |= kNonZero;
      } else if ((state & kDecimal) != 0) {
        --number.scale;
      }
    } else if (allows(NumberStyles::AllowDecimalPoint) && (state & kDecimal) == 0 &&
               (next = Match(p, end, ".")) != nullptr) {
      state |= kDecimal;
      p = next - 1;
    } else if (allows(NumberStyles::AllowThousands) && (state & kDigits) != 0 &&
               (state & kDecimal) == 0 && (next = Match(p, end, ",")) != nullptr) {
      p = next - 1;
    } else {
      break;
    }
    ++p;
    ch = at();
  }
  number.digits[digitEnd] = '\0';

  if ((state & kDigits) == 0) return false;
  if ((ch == 'E' || ch == 'e') && allows(NumberStyles::AllowExponent)) {
    const char* beforeExponent = p;
    ++p;
    ch = at();
    bool negativeExponent = false;
    if ((next = Match(p, end, "+")) != nullptr) {
      p = next;
      ch = at();
    } else if ((next = Match(p, end, "-")) != nullptr) {
      p = next;
      ch = at();
      negativeExponent = true;
    }
    if (IsDigit(ch)) {
      int exponent = 0;
      do {
        exponent = exponent * 10 + (ch - '0');
        ++p;
        ch = at();
        if (exponent > 1000) {
          exponent = 9999;
          while (IsDigit(ch)) {
            ++p;
            ch = at();
          }
        }
      } while (IsDigit(ch));
      number.scale += negativeExponent ? -exponent : exponent;
    } else {
      // "1e" or "1e+": the letter is not part of the number.
      p = beforeExponent;
      ch = at();
    }
  }
  for (;;) {
    if (!IsWhite(ch) || !allows(NumberStyles::AllowTrailingWhite)) {
      if (allows(NumberStyles::AllowTrailingSign) && (state & kSign) == 0 &&
          ((next = Match(p, end, "+")) != nullptr ||
           ((next = Match(p, end, "-")) != nullptr && (number.negative = true)))) {
        state |= kSign;
        p = next - 1;
      } else if (ch == ')' && (state & kParens) != 0) {
        state &= ~kParens;
      } else if (currencyPending && (next = Match(p, end, kCurrencySymbol)) != nullptr) {
        currencyPending = false;
        p = next - 1;
      } else {
        break;
      }
    }
    ++p;
    ch = at();
  }
  if ((state & kParens) != 0) return false;
  position = p;
  return true;
}

// The scanned digits as a decimal: up to 29 significant digits, the rest rounded half
// to even; false when the value is beyond MaxValue.
bool ToDecimal(const ScannedNumber& number, Decimal& result) {
  const char* p = number.digits;
  int e = number.scale;
  unsigned c = static_cast<unsigned char>(*p);
  if (c == 0) {
    // A zero keeps the places written after the point ("0.00"), at most 28.
    result = Decimal(0, 0, 0, number.negative, static_cast<uint8_t>(std::clamp(-e, 0, 28)));
    return true;
  }
  if (e > 29) return false;
  U128 magnitude = 0;
  // Take digits while the integer part needs them or places remain, up to 96 bits.
  while ((e > 0 || (c != 0 && e > -28)) && magnitude * 10 + (c != 0 ? c - '0' : 0) <= kMax96) {
    magnitude = magnitude * 10 + (c != 0 ? c - '0' : 0);
    if (c != 0) c = static_cast<unsigned char>(*++p);
    --e;
  }
  if (c >= '5') {
    bool roundUp = true;
    if (c == '5' && (magnitude & 1) == 0) {
      // Exactly half: round up only if anything non-zero follows.
      bool zeroTail = !number.hasNonZeroTail;
      for (c = static_cast<unsigned char>(*++p); c != 0 && zeroTail;
           c = static_cast<unsigned char>(*++p)) {
        zeroTail = c == '0';
      }
      roundUp = !zeroTail;
    }
    if (roundUp && ++magnitude > kMax96) {
      magnitude = (kMax96 + 1) / 10 + 1;  // 2^96 / 10 rounded: one place less
      ++e;
    }
  }
  if (e > 0) return false;
  if (e <= -29) {
    // Only a value that rounds to zero gets here.
    result = Decimal(0, 0, 0, number.negative, 28);
  } else {
    result = DecimalAccess::Make(magnitude, -e, number.negative);
  }
  return true;
}

void CheckStyles(NumberStyles styles) {
  if ((static_cast<int32_t>(styles) &
       ~static_cast<int32_t>(NumberStyles::Any | NumberStyles::AllowHexSpecifier)) != 0) {
    throw ArgumentException("An undefined NumberStyles value is being used.");
  }
  if (HasStyle(styles, NumberStyles::AllowHexSpecifier)) {
    throw ArgumentException(
        "The number style AllowHexSpecifier is not supported on floating point data types.");
  }
}

enum class ParseOutcome { Ok, Format, Overflow };

ParseOutcome ParseText(std::string_view text, NumberStyles styles, Decimal& result) {
  ScannedNumber number;
  const char* p = text.data();
  const char* end = p + text.size();
  if (!Scan(p, end, styles, number)) return ParseOutcome::Format;
  // Trailing NUL characters are tolerated, as in the managed parser.
  for (; p < end; ++p) {
    if (*p != '\0') return ParseOutcome::Format;
  }
  return ToDecimal(number, result) ? ParseOutcome::Ok : ParseOutcome::Overflow;
}

}  // namespace decimal_detail

Decimal Decimal::Parse(std::string_view text, NumberStyles styles) {
  decimal_detail::CheckStyles(styles);
  Decimal result;
  switch (decimal_detail::ParseText(text, styles, result)) {
    case decimal_detail::ParseOutcome::Ok:
      return result;
    case decimal_detail::ParseOutcome::Format:
      throw FormatException("Input string was not in a correct format.");
    case decimal_detail::ParseOutcome::Overflow:
      break;
  }
  decimal_detail::ThrowOverflow();
}

bool Decimal::TryParse(std::string_view text, Decimal& result, NumberStyles styles) {
  decimal_detail::CheckStyles(styles);
  Decimal parsed;
  if (decimal_detail::ParseText(text, styles, parsed) != decimal_detail::ParseOutcome::Ok) {
    result = Decimal();
    return false;
  }
  result = parsed;
  return true;
}

bool Decimal::TryParseCanonical(std::string_view text, Decimal& result) {
  const char* p = text.data();
  const char* end = p + text.size();
  bool negative = p != end && *p == '-';
  if (negative) ++p;
  uint64_t magnitude = 0;
  int digits = 0;
  auto take_digits = [&] {
    const char* start = p;
    for (; p != end && *p >= '0' && *p <= '9'; ++p) {
      magnitude = magnitude * 10 + static_cast<uint64_t>(*p - '0');
    }
    digits += static_cast<int>(p - start);
    return p != start;
  };
  if (!take_digits()) return false;
  int scale = 0;
  if (p != end && *p == '.') {
    ++p;
    int before = digits;
    if (!take_digits()) return false;
    scale = digits - before;
  }
  // 19 digits always fit 64 bits; longer texts, and the sign of a negative zero, are left
  // to TryParse.
  if (p != end || digits > 19 || scale > kMaxScale || (negative && magnitude == 0)) return false;
  result = Decimal(magnitude, 0, scale, negative);
  return true;
}

namespace Convert {

int32_t ToInt32(const Decimal& value) {
  return Decimal::ToInt32(Decimal::Round(value));
}

int64_t ToInt64(const Decimal& value) {
  return Decimal::ToInt64(Decimal::Round(value));
}

uint32_t ToUInt32(const Decimal& value) {
  return Decimal::ToUInt32(Decimal::Round(value));
}

uint64_t ToUInt64(const Decimal& value) {
  return Decimal::ToUInt64(Decimal::Round(value));
}

double ToDouble(const Decimal& value) {
  return Decimal::ToDouble(value);
}

float ToSingle(const Decimal& value) {
  return Decimal::ToSingle(value);
}

}  // namespace Convert

}  // namespace rt
