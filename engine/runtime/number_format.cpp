#include "engine/runtime/number_format.h"

#include "engine/runtime/detail/number_buffer.h"
#include "engine/runtime/exception.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace rt {
namespace number_detail {

constexpr std::string_view kPerMille = "\u2030";

[[noreturn]] void BadSpecifier() {
  throw FormatException("Format specifier was invalid.");
}

char ParseStandardFormat(std::string_view format, int& precision) {
  precision = -1;
  if (format.empty()) return 'G';
  char letter = format[0];
  bool is_letter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
  if (!is_letter) return '\0';
  if (format.size() == 1) return letter;
  // One or two precision digits, as the older runtime reads them; anything else makes the
  // text a custom pattern.
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (format.size() == 2 && digit(format[1])) {
    precision = format[1] - '0';
    return letter;
  }
  if (format.size() == 3 && digit(format[1]) && digit(format[2])) {
    precision = (format[1] - '0') * 10 + (format[2] - '0');
    return letter;
  }
  return '\0';
}

// Rounds the digit text half away from zero so that pos digits remain; drops trailing
// zeros; a value that rounds to zero loses its sign.
void RoundNumber(NumberBuffer& number, int pos) {
  std::string& dig = number.digits;
  int count = static_cast<int>(dig.size());
  int i = 0;
  while (i < pos && i < count) ++i;
  if (i == pos && i < count && dig[i] >= '5') {
    while (i > 0 && dig[i - 1] == '9') --i;
    if (i > 0) {
      ++dig[i - 1];
    } else {
      ++number.scale;
      dig[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && dig[i - 1] == '0') --i;
  }
  if (i == 0) {
    number.scale = 0;
    number.negative = false;
  }
  dig.resize(i);
}

// Whether a group separator follows the integer digit that has `remaining` digits after
// it, for the managed group sizes (the last size repeats; a zero size ends grouping).
bool IsGroupBoundary(const std::vector<int>& sizes, int remaining) {
  if (remaining <= 0 || sizes.empty()) return false;
  int total = 0;
  std::size_t index = 0;
  while (true) {
    int size = sizes[index];
    if (size <= 0) return false;
    total += size;
    if (total == remaining) return true;
    if (total > remaining) return false;
    if (index + 1 < sizes.size()) ++index;
  }
}

class Writer {
 public:
  explicit Writer(const NumberBuffer& number) : number_(number) {}
  char NextDigit() { return pos_ < number_.digits.size() ? number_.digits[pos_++] : '0'; }
  bool HasDigits() const { return pos_ < number_.digits.size(); }

 private:
  const NumberBuffer& number_;
  std::size_t pos_ = 0;
};

void FormatFixed(std::string& out, const NumberBuffer& number, int decimals,
                 const std::vector<int>* group_sizes, std::string_view decimal_separator,
                 std::string_view group_separator) {
  Writer dig(number);
  int dig_pos = number.scale;
  if (dig_pos > 0) {
    for (int remaining = dig_pos - 1; remaining >= 0; --remaining) {
      out += dig.NextDigit();
      if (group_sizes != nullptr && IsGroupBoundary(*group_sizes, remaining)) {
        out += group_separator;
      }
    }
  } else {
    out += '0';
  }
  if (decimals > 0) {
    out += decimal_separator;
    if (dig_pos < 0) {
      int zeros = std::min(-dig_pos, decimals);
      out.append(static_cast<std::size_t>(zeros), '0');
      decimals -= zeros;
    }
    for (; decimals > 0; --decimals) out += dig.NextDigit();
  }
}

void FormatExponent(std::string& out, const NumberFormatInfo& info, int value, char exp_char,
                    int min_digits, bool positive_sign) {
  out += exp_char;
  if (value < 0) {
    out += info.NegativeSign;
    value = -value;
  } else if (positive_sign) {
    out += info.PositiveSign;
  }
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < min_digits) {
    out.append(static_cast<std::size_t>(min_digits) - digits.size(), '0');
  }
  out += digits;
}

void FormatScientific(std::string& out, const NumberBuffer& number, int digits,
                      const NumberFormatInfo& info, char exp_char) {
  Writer dig(number);
  out += dig.HasDigits() ? dig.NextDigit() : '0';
  if (digits != 1) out += info.NumberDecimalSeparator;
  while (--digits > 0) out += dig.NextDigit();
  int exponent = number.digits.empty() ? 0 : number.scale - 1;
  FormatExponent(out, info, exponent, exp_char, 3, true);
}

void FormatGeneral(std::string& out, const NumberBuffer& number, int max_digits,
                   const NumberFormatInfo& info, char exp_char, bool suppress_scientific) {
  int dig_pos = number.scale;
  bool scientific = false;
  if (!suppress_scientific && (dig_pos > max_digits || dig_pos < -3)) {
    dig_pos = 1;
    scientific = true;
  }
  Writer dig(number);
  if (dig_pos > 0) {
    do {
      out += dig.NextDigit();
    } while (--dig_pos > 0);
  } else {
    out += '0';
  }
  if (dig.HasDigits() || dig_pos < 0) {
    out += info.NumberDecimalSeparator;
    for (; dig_pos < 0; ++dig_pos) out += '0';
    while (dig.HasDigits()) out += dig.NextDigit();
  }
  if (scientific) FormatExponent(out, info, number.scale - 1, exp_char, 2, true);
}

// Expands a sign/symbol pattern: '#' is the number, '-' the negative sign, '$' the
// currency symbol, '%' the percent symbol.
template <class Body>
void ExpandPattern(std::string& out, std::string_view pattern, const NumberFormatInfo& info,
                   Body&& body) {
  for (char c : pattern) {
    switch (c) {
      case '#':
        body();
        break;
      case '-':
        out += info.NegativeSign;
        break;
      case '$':
        out += info.CurrencySymbol;
        break;
      case '%':
        out += info.PercentSymbol;
        break;
      default:
        out += c;
        break;
    }
  }
}

template <std::size_t N>
std::string_view PatternAt(const std::string_view (&table)[N], int index) {
  if (index < 0 || index >= static_cast<int>(N)) return table[0];
  return table[index];
}

constexpr std::string_view kNumberNegative[] = {"(#)", "-#", "- #", "#-", "# -"};
constexpr std::string_view kCurrencyPositive[] = {"$#", "#$", "$ #", "# $"};
constexpr std::string_view kCurrencyNegative[] = {"($#)", "-$#",  "$-#",   "$#-",   "(#$)", "-#$",
                                                  "#-$",  "#$-",  "-# $",  "-$ #",  "# $-", "$ #-",
                                                  "$ -#", "#- $", "($ #)", "(# $)", "$- #"};
constexpr std::string_view kPercentPositive[] = {"# %", "#%", "%#", "% #"};
constexpr std::string_view kPercentNegative[] = {"-# %", "-#%",  "-%#",  "%-#",  "%#-",  "#-%",
                                                 "#%-",  "-% #", "# %-", "% #-", "% -#", "#- %"};

// Position of the next section (after the index-th ';'), or 0 when that section is
// absent or empty, as the managed runtime picks it.
std::size_t FindSection(std::string_view format, int section) {
  if (section == 0) return 0;
  std::size_t src = 0;
  while (src < format.size()) {
    char ch = format[src++];
    if (ch == '\'' || ch == '"') {
      while (src < format.size() && format[src++] != ch) {
      }
    } else if (ch == '\\') {
      if (src < format.size()) ++src;
    } else if (ch == ';') {
      if (--section != 0) continue;
      if (src < format.size() && format[src] != ';') return src;
      return 0;
    }
  }
  return 0;
}

bool StartsWith(std::string_view text, std::size_t at, std::string_view prefix) {
  return text.substr(at, prefix.size()) == prefix;
}

std::string FormatCustom(NumberBuffer& number, std::string_view format,
                         const NumberFormatInfo& info) {
  auto at = [&format](std::size_t i) { return i < format.size() ? format[i] : '\0'; };
  std::size_t section = FindSection(format, number.digits.empty() ? 2 : number.negative ? 1 : 0);
  int digit_count = 0;
  int decimal_pos = -1;
  int first_digit = std::numeric_limits<int>::max();
  int last_digit = 0;
  bool scientific = false;
  bool thousand_seps = false;
  int thousand_pos = -1;
  int thousand_count = 0;
  int scale_adjust = 0;

  while (true) {
    digit_count = 0;
    decimal_pos = -1;
    first_digit = std::numeric_limits<int>::max();
    last_digit = 0;
    scientific = false;
    thousand_seps = false;
    thousand_pos = -1;
    thousand_count = 0;
    scale_adjust = 0;
    std::size_t src = section;
    while (src < format.size() && format[src] != ';') {
      char ch = format[src++];
      switch (ch) {
        case '#':
          ++digit_count;
          break;
        case '0':
          if (first_digit == std::numeric_limits<int>::max()) first_digit = digit_count;
          ++digit_count;
          last_digit = digit_count;
          break;
        case '.':
          if (decimal_pos < 0) decimal_pos = digit_count;
          break;
        case ',':
          if (digit_count > 0 && decimal_pos < 0) {
            if (thousand_pos >= 0) {
              if (thousand_pos == digit_count) {
                ++thousand_count;
                break;
              }
              thousand_seps = true;
            }
            thousand_pos = digit_count;
            thousand_count = 1;
          }
          break;
        case '%':
          scale_adjust += 2;
          break;
        case '\'':
        case '"':
          while (src < format.size() && format[src++] != ch) {
          }
          break;
        case '\\':
          if (src < format.size()) ++src;
          break;
        case 'E':
        case 'e':
          if (at(src) == '0' || ((at(src) == '+' || at(src) == '-') && at(src + 1) == '0')) {
            while (at(++src) == '0') {
            }
            scientific = true;
          }
          break;
        default:
          if (StartsWith(format, src - 1, kPerMille)) {
            scale_adjust += 3;
            src += kPerMille.size() - 1;
          }
          break;
      }
    }
    if (decimal_pos < 0) decimal_pos = digit_count;
    if (thousand_pos >= 0) {
      if (thousand_pos == decimal_pos) {
        scale_adjust -= thousand_count * 3;
      } else {
        thousand_seps = true;
      }
    }
    if (!number.digits.empty()) {
      number.scale += scale_adjust;
      int pos = scientific ? digit_count : number.scale + digit_count - decimal_pos;
      RoundNumber(number, pos);
      if (number.digits.empty()) {
        std::size_t zero_section = FindSection(format, 2);
        if (zero_section != section) {
          section = zero_section;
          continue;
        }
      }
    } else {
      number.negative = false;
      number.scale = 0;
    }
    break;
  }

  first_digit = first_digit < decimal_pos ? decimal_pos - first_digit : 0;
  last_digit = last_digit > decimal_pos ? decimal_pos - last_digit : 0;
  int dig_pos;
  int adjust;
  if (scientific) {
    dig_pos = decimal_pos;
    adjust = 0;
  } else {
    dig_pos = std::max(number.scale, decimal_pos);
    adjust = number.scale - decimal_pos;
  }

  std::string out;
  if (number.negative && section == 0) out += info.NegativeSign;
  Writer dig(number);
  bool decimal_written = false;
  auto group_after = [&](int remaining_after) {
    if (thousand_seps && remaining_after > 0 &&
        IsGroupBoundary(info.NumberGroupSizes, remaining_after)) {
      out += info.NumberGroupSeparator;
    }
  };
  std::size_t src = section;
  while (src < format.size() && format[src] != ';') {
    char ch = format[src++];
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      // Integer digits beyond those the pattern names come out before the first one.
      while (adjust > 0) {
        out += dig.NextDigit();
        group_after(dig_pos - 1);
        --dig_pos;
        --adjust;
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        char digit;
        if (adjust < 0) {
          ++adjust;
          digit = dig_pos <= first_digit ? '0' : '\0';
        } else {
          digit = dig.HasDigits() ? dig.NextDigit() : dig_pos > last_digit ? '0' : '\0';
        }
        if (digit != '\0') {
          out += digit;
          group_after(dig_pos - 1);
        }
        --dig_pos;
        break;
      }
      case '.':
        if (dig_pos != 0 || decimal_written) break;
        if (last_digit < 0 || (decimal_pos < digit_count && dig.HasDigits())) {
          out += info.NumberDecimalSeparator;
          decimal_written = true;
        }
        break;
      case '%':
        out += info.PercentSymbol;
        break;
      case ',':
        break;
      case '\'':
      case '"':
        while (src < format.size() && format[src] != ch) out += format[src++];
        if (src < format.size()) ++src;
        break;
      case '\\':
        if (src < format.size()) out += format[src++];
        break;
      case 'E':
      case 'e': {
        bool positive_sign = false;
        int exp_digits = 0;
        if (scientific) {
          if (at(src) == '0') {
            ++exp_digits;
          } else if (at(src) == '+' && at(src + 1) == '0') {
            positive_sign = true;
          } else if (at(src) == '-' && at(src + 1) == '0') {
          } else {
            out += ch;
            break;
          }
          while (at(++src) == '0') ++exp_digits;
          exp_digits = std::min(exp_digits, 10);
          int exponent = number.digits.empty() ? 0 : number.scale - decimal_pos;
          FormatExponent(out, info, exponent, ch, exp_digits, positive_sign);
          scientific = false;
        } else {
          out += ch;
          if (at(src) == '+' || at(src) == '-') out += format[src++];
          while (at(src) == '0') out += format[src++];
        }
        break;
      }
      default:
        if (StartsWith(format, src - 1, kPerMille)) {
          out += info.PerMilleSymbol;
          src += kPerMille.size() - 1;
        } else {
          out += ch;
        }
        break;
    }
  }
  return out;
}

std::string FormatNumber(NumberBuffer& number, std::string_view format, const Culture& culture) {
  const NumberFormatInfo& info = culture.NumberFormat();
  int digits = -1;
  char letter = ParseStandardFormat(format, digits);
  if (letter == '\0') return FormatCustom(number, format, info);

  std::string out;
  switch (letter) {
    case 'C':
    case 'c': {
      if (digits < 0) digits = info.CurrencyDecimalDigits;
      RoundNumber(number, number.scale + digits);
      std::string_view pattern = number.negative
                                     ? PatternAt(kCurrencyNegative, info.CurrencyNegativePattern)
                                     : PatternAt(kCurrencyPositive, info.CurrencyPositivePattern);
      ExpandPattern(out, pattern, info, [&] {
        FormatFixed(out, number, digits, &info.CurrencyGroupSizes, info.CurrencyDecimalSeparator,
                    info.CurrencyGroupSeparator);
      });
      return out;
    }
    case 'F':
    case 'f':
      if (digits < 0) digits = info.NumberDecimalDigits;
      RoundNumber(number, number.scale + digits);
      if (number.negative) out += info.NegativeSign;
      FormatFixed(out, number, digits, nullptr, info.NumberDecimalSeparator, {});
      return out;
    case 'N':
    case 'n': {
      if (digits < 0) digits = info.NumberDecimalDigits;
      RoundNumber(number, number.scale + digits);
      std::string_view pattern =
          number.negative ? PatternAt(kNumberNegative, info.NumberNegativePattern) : "#";
      ExpandPattern(out, pattern, info, [&] {
        FormatFixed(out, number, digits, &info.NumberGroupSizes, info.NumberDecimalSeparator,
                    info.NumberGroupSeparator);
      });
      return out;
    }
    case 'E':
    case 'e':
      if (digits < 0) digits = 6;
      ++digits;
      RoundNumber(number, digits);
      if (number.negative) out += info.NegativeSign;
      FormatScientific(out, number, digits, info, letter);
      return out;
    case 'G':
    case 'g': {
      bool keep_digits = false;
      if (digits < 1) {
        if (number.kind == NumberBuffer::Kind::Decimal && digits == -1) {
          keep_digits = true;  // a decimal keeps its scale: 12.50 stays "12.50"
        } else {
          digits = number.precision;
        }
      }
      if (keep_digits) {
        if (number.digits.empty()) number.negative = false;
      } else {
        RoundNumber(number, digits);
      }
      if (number.negative) out += info.NegativeSign;
      FormatGeneral(out, number, digits, info, letter == 'G' ? 'E' : 'e', keep_digits);
      return out;
    }
    case 'P':
    case 'p': {
      if (digits < 0) digits = info.PercentDecimalDigits;
      number.scale += 2;
      RoundNumber(number, number.scale + digits);
      std::string_view pattern = number.negative
                                     ? PatternAt(kPercentNegative, info.PercentNegativePattern)
                                     : PatternAt(kPercentPositive, info.PercentPositivePattern);
      ExpandPattern(out, pattern, info, [&] {
        FormatFixed(out, number, digits, &info.PercentGroupSizes, info.PercentDecimalSeparator,
                    info.PercentGroupSeparator);
      });
      return out;
    }
    default:
      BadSpecifier();
  }
}

// ---- integers ---------------------------------------------------------------------------

template <class T>
std::string FormatInteger(T value, std::string_view format, const Culture& culture) {
  using Unsigned = std::make_unsigned_t<T>;
  int digits = -1;
  char letter = ParseStandardFormat(format, digits);
  bool negative = value < 0;
  Unsigned magnitude = negative ? static_cast<Unsigned>(Unsigned(0) - static_cast<Unsigned>(value))
                                : static_cast<Unsigned>(value);
  if (letter == 'X' || letter == 'x') {
    // Hexadecimal shows the two's complement bits of the type.
    Unsigned bits = static_cast<Unsigned>(value);
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
    std::string hex(buffer, result.ptr);
    if (letter == 'X') {
      for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (static_cast<int>(hex.size()) < digits) {
      hex.insert(0, static_cast<std::size_t>(digits) - hex.size(), '0');
    }
    return hex;
  }
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
  std::string text(buffer, result.ptr);
  if ((letter == 'G' || letter == 'g') && digits < 1) letter = 'D';
  if (letter == 'D' || letter == 'd') {
    std::string out;
    if (negative) out += culture.NumberFormat().NegativeSign;
    if (static_cast<int>(text.size()) < digits) {
      out.append(static_cast<std::size_t>(digits) - text.size(), '0');
    }
    out += text;
    return out;
  }
  if (letter == 'R' || letter == 'r') BadSpecifier();
  NumberBuffer number;
  number.kind = NumberBuffer::Kind::Integer;
  number.negative = negative;
  number.scale = static_cast<int>(text.size());
  std::size_t end = text.find_last_not_of('0');
  number.digits = end == std::string::npos ? std::string() : text.substr(0, end + 1);
  if (number.digits.empty()) number.scale = 0;
  number.precision = sizeof(T) >= 8   ? (std::is_signed_v<T> ? 19 : 20)
                     : sizeof(T) == 4 ? 10
                     : sizeof(T) == 2 ? 5
                                      : 3;
  return FormatNumber(number, format, culture);
}

// ---- floating point ---------------------------------------------------------------------

// The value's first `precision` significant digits, correctly rounded.
NumberBuffer FloatingDigits(double value, int precision) {
  NumberBuffer number;
  number.kind = NumberBuffer::Kind::Floating;
  number.negative = std::signbit(value);
  if (value == 0) return number;
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                              std::chars_format::scientific, precision - 1);
  std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') number.digits += text[i];
  }
  int exponent = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                  exponent);
  number.scale = exponent + 1;
  std::size_t end = number.digits.find_last_not_of('0');
  number.digits.resize(end == std::string::npos ? 0 : end + 1);
  return number;
}

// The shortest digits that read back to the same value.
template <class T>
NumberBuffer ShortestDigits(T value) {
  NumberBuffer number;
  number.kind = NumberBuffer::Kind::Floating;
  number.negative = std::signbit(value);
  if (value == 0) return number;
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                              std::chars_format::scientific);
  std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') number.digits += text[i];
  }
  int exponent = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                  exponent);
  number.scale = exponent + 1;
  std::size_t end = number.digits.find_last_not_of('0');
  number.digits.resize(end == std::string::npos ? 0 : end + 1);
  return number;
}

// The older runtime formats a float through its double value with 7 digits (9 for "R" and
// the wide "G"/"E"), a double with 15 (17).
template <class T>
std::string FormatFloating(T value, std::string_view format, const Culture& culture) {
  const NumberFormatInfo& info = culture.NumberFormat();
  if (std::isnan(value)) return info.NaNSymbol;
  if (std::isinf(value)) {
    return value > 0 ? info.PositiveInfinitySymbol : info.NegativeInfinitySymbol;
  }
  constexpr bool is_float = std::is_same_v<T, float>;
  constexpr int kPrecision = is_float ? 7 : 15;
  constexpr int kWidePrecision = is_float ? 9 : 17;
  int digits = -1;
  char letter = ParseStandardFormat(format, digits);
  if (letter == 'R' || letter == 'r') {
    NumberBuffer number = ShortestDigits(value);
    int significant = static_cast<int>(number.digits.size());
    number.precision = significant <= kPrecision ? kPrecision : kWidePrecision;
    std::string out;
    if (number.digits.empty()) number.negative = false;
    if (number.negative) out += info.NegativeSign;
    // The older runtime hands "r" on as "G": the exponent letter stays upper case.
    FormatGeneral(out, number, number.precision, info, 'E', false);
    return out;
  }
  if (letter == 'D' || letter == 'd' || letter == 'X' || letter == 'x') BadSpecifier();
  int precision = kPrecision;
  if ((letter == 'E' || letter == 'e') && digits > kPrecision - 1) precision = kWidePrecision;
  if ((letter == 'G' || letter == 'g') && digits > kPrecision) precision = kWidePrecision;
  NumberBuffer number = FloatingDigits(static_cast<double>(value), precision);
  number.precision = kPrecision;
  return FormatNumber(number, format, culture);
}

}  // namespace number_detail

std::string ToString(signed char value, std::string_view format, const Culture& culture) {
  return number_detail::FormatInteger(value, format, culture);
}
std::string ToString(unsigned char value, std::string_view format, const Culture& culture) {
  return number_detail::FormatInteger(value, format, culture);
}
std::string ToString(short value, std::string_view format, const Culture& culture) {
  return number_detail::FormatInteger(value, format, culture);
}
std::string ToString(unsigned short value, std::string_view format, const Culture& culture) {
  return number_detail::FormatInteger(value, format, culture);
}
std::string ToString(int value, std::string_view format, const Culture& culture) {
  return number_detail::FormatInteger(value, format, culture);
}
std::string ToString(unsigned value, std::string_view format, const Culture& culture) {
  return number_detail::FormatInteger(value, format, culture);
}
std::string ToString(long value, std::string_view format, const Culture& culture) {
  return number_detail::FormatInteger(value, format, culture);
}
std::string ToString(unsigned long value, std::string_view format, const Culture& culture) {
  return number_detail::FormatInteger(value, format, culture);
}
std::string ToString(long long value, std::string_view format, const Culture& culture) {
  return number_detail::FormatInteger(value, format, culture);
}
std::string ToString(unsigned long long value, std::string_view format, const Culture& culture) {
  return number_detail::FormatInteger(value, format, culture);
}
std::string ToString(float value, std::string_view format, const Culture& culture) {
  return number_detail::FormatFloating(value, format, culture);
}
std::string ToString(double value, std::string_view format, const Culture& culture) {
  return number_detail::FormatFloating(value, format, culture);
}
std::string ToString(bool value, std::string_view, const Culture&) {
  return value ? "True" : "False";
}
std::string ToString(char value, std::string_view, const Culture&) {
  return std::string(1, value);
}
std::string ToString(std::string_view value, std::string_view, const Culture&) {
  return std::string(value);
}
std::string ToString(const char* value, std::string_view, const Culture&) {
  return value == nullptr ? std::string() : std::string(value);
}
std::string ToString(const std::string& value, std::string_view, const Culture&) {
  return value;
}

}  // namespace rt
