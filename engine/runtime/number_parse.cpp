#include "engine/runtime/number_parse.h"

#include "engine/runtime/exception.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace rt {
namespace number_parse_detail {

enum class Outcome { Ok, Format, Overflow };

bool IsWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Whether text at pos starts with symbol; a no-break space in the symbol also accepts a
// plain space, as the managed parser does (French group separators typed by hand).
bool Match(std::string_view text, std::size_t pos, std::string_view symbol, std::size_t& end) {
  if (symbol.empty()) return false;
  constexpr std::string_view kNoBreakSpace = "\u00A0";
  std::size_t t = pos;
  std::size_t s = 0;
  while (s < symbol.size()) {
    if (symbol.substr(s, kNoBreakSpace.size()) == kNoBreakSpace && t < text.size() &&
        text[t] == ' ') {
      s += kNoBreakSpace.size();
      ++t;
      continue;
    }
    if (t >= text.size() || text[t] != symbol[s]) return false;
    ++s;
    ++t;
  }
  end = t;
  return true;
}

// The digits of a parsed number: value = 0.digits x 10^scale.
struct ParsedNumber {
  bool negative = false;
  std::string digits;  // without leading zeros
  int scale = 0;
};

// The managed ParseNumber: reads the whole text under the styles, or fails.
bool ParseNumber(std::string_view text, NumberStyles styles, const NumberFormatInfo& info,
                 ParsedNumber& number) {
  const bool currency = HasStyle(styles, NumberStyles::AllowCurrencySymbol);
  std::string_view decimal_separator =
      currency ? std::string_view(info.CurrencyDecimalSeparator) : info.NumberDecimalSeparator;
  std::string_view group_separator =
      currency ? std::string_view(info.CurrencyGroupSeparator) : info.NumberGroupSeparator;

  std::size_t pos = 0;
  std::size_t end = 0;
  bool sign = false;
  bool parens = false;
  bool currency_seen = false;
  const std::size_t len = text.size();

  // Leading white space, sign, parenthesis and currency symbol.
  while (pos < len) {
    char ch = text[pos];
    if (IsWhite(ch) && HasStyle(styles, NumberStyles::AllowLeadingWhite) &&
        (!sign || currency_seen || info.NumberNegativePattern == 2)) {
      ++pos;
    } else if (HasStyle(styles, NumberStyles::AllowLeadingSign) && !sign &&
               Match(text, pos, info.PositiveSign, end)) {
      sign = true;
      pos = end;
    } else if (HasStyle(styles, NumberStyles::AllowLeadingSign) && !sign &&
               Match(text, pos, info.NegativeSign, end)) {
      sign = true;
      number.negative = true;
      pos = end;
    } else if (ch == '(' && HasStyle(styles, NumberStyles::AllowParentheses) && !sign) {
      sign = true;
      parens = true;
      number.negative = true;
      ++pos;
    } else if (currency && !currency_seen && Match(text, pos, info.CurrencySymbol, end)) {
      currency_seen = true;
      pos = end;
    } else {
      break;
    }
  }

  // Digits with group and decimal separators.
  bool has_digits = false;
  bool has_decimal = false;
  std::string kept;  // significant digits, trailing zeros of the integer part included
  int scale = 0;
  while (pos < len) {
    char ch = text[pos];
    if (ch >= '0' && ch <= '9') {
      has_digits = true;
      if (ch != '0' || !kept.empty()) {
        kept += ch;
        if (!has_decimal) ++scale;
      } else if (has_decimal) {
        if (kept.empty()) --scale;  // zeros right after the point
      }
      ++pos;
    } else if (HasStyle(styles, NumberStyles::AllowDecimalPoint) && !has_decimal &&
               Match(text, pos, decimal_separator, end)) {
      has_decimal = true;
      pos = end;
    } else if (HasStyle(styles, NumberStyles::AllowThousands) && has_digits && !has_decimal &&
               Match(text, pos, group_separator, end)) {
      pos = end;
    } else {
      break;
    }
  }
  if (!has_digits) return false;

  // Exponent: only when digits follow, else the letter is left for the trailing check.
  if (pos < len && (text[pos] == 'e' || text[pos] == 'E') &&
      HasStyle(styles, NumberStyles::AllowExponent)) {
    std::size_t at = pos + 1;
    bool exponent_negative = false;
    if (Match(text, at, info.PositiveSign, end)) {
      at = end;
    } else if (Match(text, at, info.NegativeSign, end)) {
      at = end;
      exponent_negative = true;
    }
    if (at < len && text[at] >= '0' && text[at] <= '9') {
      long exponent = 0;
      while (at < len && text[at] >= '0' && text[at] <= '9') {
        if (exponent < 100000) exponent = exponent * 10 + (text[at] - '0');
        ++at;
      }
      scale += static_cast<int>(exponent_negative ? -exponent : exponent);
      pos = at;
    }
  }

  // Trailing white space, sign, parenthesis and currency symbol.
  while (pos < len) {
    char ch = text[pos];
    if (IsWhite(ch) && HasStyle(styles, NumberStyles::AllowTrailingWhite)) {
      ++pos;
    } else if (HasStyle(styles, NumberStyles::AllowTrailingSign) && !sign &&
               Match(text, pos, info.PositiveSign, end)) {
      sign = true;
      pos = end;
    } else if (HasStyle(styles, NumberStyles::AllowTrailingSign) && !sign &&
               Match(text, pos, info.NegativeSign, end)) {
      sign = true;
      number.negative = true;
      pos = end;
    } else if (ch == ')' && parens) {
      parens = false;
      ++pos;
    } else if (currency && !currency_seen && Match(text, pos, info.CurrencySymbol, end)) {
      currency_seen = true;
      pos = end;
    } else {
      break;
    }
  }
  if (pos != len || parens) return false;

  std::size_t last = kept.find_last_not_of('0');
  kept.resize(last == std::string::npos ? 0 : last + 1);
  number.digits = std::move(kept);
  number.scale = number.digits.empty() ? 0 : scale;
  if (number.digits.empty()) number.negative = false;
  return true;
}

// The magnitude of an integral number, or overflow when it exceeds limit or has a fraction.
Outcome ToMagnitude(const ParsedNumber& number, uint64_t limit, uint64_t& magnitude) {
  magnitude = 0;
  if (number.digits.empty()) return Outcome::Ok;
  if (number.scale < static_cast<int>(number.digits.size()) || number.scale > 20) {
    return Outcome::Overflow;
  }
  for (int i = 0; i < number.scale; ++i) {
    uint64_t digit = i < static_cast<int>(number.digits.size())
                         ? static_cast<uint64_t>(number.digits[i] - '0')
                         : 0;
    if (digit > limit || magnitude > (limit - digit) / 10) return Outcome::Overflow;
    magnitude = magnitude * 10 + digit;
  }
  return Outcome::Ok;
}

bool ValidIntegerStyles(NumberStyles styles) {
  auto bits = static_cast<int32_t>(styles);
  if ((bits & ~static_cast<int32_t>(NumberStyles::Any | NumberStyles::AllowHexSpecifier)) != 0) {
    return false;
  }
  if (HasStyle(styles, NumberStyles::AllowHexSpecifier) &&
      (bits & ~static_cast<int32_t>(NumberStyles::HexNumber)) != 0) {
    return false;
  }
  return true;
}

void CheckStyles(NumberStyles styles, bool floating) {
  if (!ValidIntegerStyles(styles)) {
    throw ArgumentException(
        "An undefined NumberStyles value is being used.\nParameter name: style");
  }
  if (floating && HasStyle(styles, NumberStyles::AllowHexSpecifier)) {
    throw ArgumentException(
        "The number style AllowHexSpecifier is not supported on floating point data "
        "types.");
  }
}

// Hexadecimal digits only (with white space where allowed); the bits of the type, so
// "FFFFFFFF" is -1 for a 32-bit signed integer.
Outcome ParseHex(std::string_view text, NumberStyles styles, int bits, uint64_t& value) {
  std::size_t pos = 0;
  std::size_t end = text.size();
  if (HasStyle(styles, NumberStyles::AllowLeadingWhite)) {
    while (pos < end && IsWhite(text[pos])) ++pos;
  }
  if (HasStyle(styles, NumberStyles::AllowTrailingWhite)) {
    while (end > pos && IsWhite(text[end - 1])) --end;
  }
  if (pos == end) return Outcome::Format;
  value = 0;
  bool overflow = false;
  for (; pos < end; ++pos) {
    char c = text[pos];
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return Outcome::Format;
    }
    if (value == 0 && digit == 0) continue;
    if (bits == 64 ? (value >> 60) != 0 : (value >> (bits - 4)) != 0) overflow = true;
    value = (value << 4) | static_cast<uint64_t>(digit);
  }
  return overflow ? Outcome::Overflow : Outcome::Ok;
}

template <class T>
Outcome ParseInteger(std::string_view text, NumberStyles styles, const Culture& culture,
                     T& result) {
  CheckStyles(styles, false);
  using Unsigned = std::make_unsigned_t<T>;
  if (HasStyle(styles, NumberStyles::AllowHexSpecifier)) {
    uint64_t value = 0;
    Outcome outcome = ParseHex(text, styles, static_cast<int>(sizeof(T) * 8), value);
    if (outcome == Outcome::Ok) result = static_cast<T>(static_cast<Unsigned>(value));
    return outcome;
  }
  ParsedNumber number;
  if (!ParseNumber(text, styles, culture.NumberFormat(), number)) return Outcome::Format;
  uint64_t limit = static_cast<uint64_t>(std::numeric_limits<T>::max());
  if (std::is_signed_v<T> && number.negative) limit += 1;
  if (!std::is_signed_v<T> && number.negative) limit = 0;
  uint64_t magnitude = 0;
  if (ToMagnitude(number, limit, magnitude) != Outcome::Ok) return Outcome::Overflow;
  Unsigned bits = static_cast<Unsigned>(magnitude);
  if (number.negative) bits = static_cast<Unsigned>(Unsigned(0) - bits);
  result = static_cast<T>(bits);
  return Outcome::Ok;
}

std::string_view Trim(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsWhite(text[begin])) ++begin;
  while (end > begin && IsWhite(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

template <class T>
Outcome ParseFloating(std::string_view text, NumberStyles styles, const Culture& culture,
                      T& result) {
  CheckStyles(styles, true);
  const NumberFormatInfo& info = culture.NumberFormat();
  ParsedNumber number;
  if (!ParseNumber(text, styles, info, number)) {
    std::string_view trimmed = Trim(text);
    if (trimmed == info.PositiveInfinitySymbol) {
      result = std::numeric_limits<T>::infinity();
    } else if (trimmed == info.NegativeInfinitySymbol) {
      result = -std::numeric_limits<T>::infinity();
    } else if (trimmed == info.NaNSymbol) {
      result = std::numeric_limits<T>::quiet_NaN();
    } else if (trimmed.substr(0, info.PositiveSign.size()) == info.PositiveSign &&
               !info.PositiveSign.empty()) {
      std::string_view rest = trimmed.substr(info.PositiveSign.size());
      if (rest == info.PositiveInfinitySymbol) {
        result = std::numeric_limits<T>::infinity();
      } else if (rest == info.NaNSymbol) {
        result = std::numeric_limits<T>::quiet_NaN();
      } else {
        return Outcome::Format;
      }
    } else if (trimmed.substr(0, info.NegativeSign.size()) == info.NegativeSign &&
               !info.NegativeSign.empty() &&
               trimmed.substr(info.NegativeSign.size()) == info.NaNSymbol) {
      result = std::numeric_limits<T>::quiet_NaN();
    } else {
      return Outcome::Format;
    }
    return Outcome::Ok;
  }
  if (number.digits.empty()) {
    result = 0;
    return Outcome::Ok;
  }
  // Far outside the double range, from_chars would have to read an absurd exponent.
  if (number.scale > 400) return Outcome::Overflow;
  if (number.scale < -400) {
    result = 0;
    return Outcome::Ok;
  }
  std::string ascii = "0." + number.digits + "e" + std::to_string(number.scale);
  double value = 0;
  auto [ptr, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  (void)ptr;
  if (error == std::errc::result_out_of_range) {
    if (number.scale > 0) return Outcome::Overflow;
    value = 0;
  } else if (error != std::errc()) {
    return Outcome::Format;
  }
  if (std::isinf(value)) return Outcome::Overflow;
  if (number.negative) value = -value;
  // A float is the double value rounded again, as the older runtime reads it.
  T narrowed = static_cast<T>(value);
  if (std::isinf(narrowed)) return Outcome::Overflow;
  result = narrowed;
  return Outcome::Ok;
}

template <class T>
const char* OverflowMessage() {
  if constexpr (std::is_same_v<T, int32_t>) {
    return "Value was either too large or too small for an Int32.";
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return "Value was either too large or too small for an Int64.";
  } else if constexpr (std::is_same_v<T, uint32_t>) {
    return "Value was either too large or too small for a UInt32.";
  } else if constexpr (std::is_same_v<T, uint64_t>) {
    return "Value was either too large or too small for a UInt64.";
  } else if constexpr (std::is_same_v<T, float>) {
    return "Value was either too large or too small for a Single.";
  } else {
    return "Value was either too large or too small for a Double.";
  }
}

template <class T>
Outcome ParseAny(std::string_view text, NumberStyles styles, const Culture& culture, T& result) {
  if constexpr (std::is_floating_point_v<T>) {
    return ParseFloating(text, styles, culture, result);
  } else {
    return ParseInteger(text, styles, culture, result);
  }
}

template <class T>
bool TryParseAny(std::string_view text, NumberStyles styles, const Culture& culture, T& result) {
  T value{};
  if (ParseAny(text, styles, culture, value) != Outcome::Ok) {
    result = T{};
    return false;
  }
  result = value;
  return true;
}

}  // namespace number_parse_detail

bool TryParse(std::string_view text, NumberStyles styles, const Culture& culture, int32_t& result) {
  return number_parse_detail::TryParseAny(text, styles, culture, result);
}
bool TryParse(std::string_view text, NumberStyles styles, const Culture& culture, int64_t& result) {
  return number_parse_detail::TryParseAny(text, styles, culture, result);
}
bool TryParse(std::string_view text, NumberStyles styles, const Culture& culture,
              uint32_t& result) {
  return number_parse_detail::TryParseAny(text, styles, culture, result);
}
bool TryParse(std::string_view text, NumberStyles styles, const Culture& culture,
              uint64_t& result) {
  return number_parse_detail::TryParseAny(text, styles, culture, result);
}
bool TryParse(std::string_view text, NumberStyles styles, const Culture& culture, float& result) {
  return number_parse_detail::TryParseAny(text, styles, culture, result);
}
bool TryParse(std::string_view text, NumberStyles styles, const Culture& culture, double& result) {
  return number_parse_detail::TryParseAny(text, styles, culture, result);
}

template <class T>
T Parse(std::string_view text, NumberStyles styles, const Culture& culture) {
  T value{};
  switch (number_parse_detail::ParseAny(text, styles, culture, value)) {
    case number_parse_detail::Outcome::Ok:
      return value;
    case number_parse_detail::Outcome::Overflow:
      throw OverflowException(number_parse_detail::OverflowMessage<T>());
    case number_parse_detail::Outcome::Format:
      break;
  }
  throw FormatException("Input string was not in a correct format.");
}

template int32_t Parse<int32_t>(std::string_view, NumberStyles, const Culture&);
template int64_t Parse<int64_t>(std::string_view, NumberStyles, const Culture&);
template uint32_t Parse<uint32_t>(std::string_view, NumberStyles, const Culture&);
template uint64_t Parse<uint64_t>(std::string_view, NumberStyles, const Culture&);
template float Parse<float>(std::string_view, NumberStyles, const Culture&);
template double Parse<double>(std::string_view, NumberStyles, const Culture&);

}  // namespace rt
