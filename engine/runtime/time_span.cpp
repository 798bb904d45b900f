#include "engine/runtime/time_span.h"

#include "engine/runtime/culture.h"
#include "engine/runtime/detail/pattern_text.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/utf16.h"

#include <cmath>

namespace rt {
namespace time_span_detail {

constexpr std::int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr std::int64_t kMinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;
constexpr std::int64_t kMaxSeconds = INT64_MAX / TimeSpan::TicksPerSecond;
constexpr std::int64_t kMinSeconds = INT64_MIN / TimeSpan::TicksPerSecond;
constexpr int kMaxFractionDigits = 7;
constexpr const char* kTooLong = "TimeSpan overflowed because the duration is too long.";
constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kBadTimeSpan = "String was not recognized as a valid TimeSpan.";
constexpr const char* kElementTooLarge =
    "The TimeSpan could not be parsed because at least one of the numeric components is out "
    "of range or contains too many digits.";

// The older runtime's Interval(): scale to milliseconds, round half away from zero.
TimeSpan Interval(double value, double scale) {
  if (std::isnan(value)) {
    throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
  }
  double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
  if (millis > static_cast<double>(kMaxMilliseconds) ||
      millis < static_cast<double>(kMinMilliseconds)) {
    throw OverflowException(kTooLong);
  }
  return TimeSpan(static_cast<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

std::string Digits(std::int64_t value, int min_digits) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < min_digits) {
    text.insert(0, static_cast<std::size_t>(min_digits) - text.size(), '0');
  }
  return text;
}

struct Parts {
  bool negative;
  std::int64_t days;
  int hours, minutes, seconds;
  std::int64_t fraction;  // ticks below one second
};

Parts Split(TimeSpan span) {
  std::int64_t ticks = span.Ticks();
  std::int64_t days = ticks / TimeSpan::TicksPerDay;
  std::int64_t time = ticks % TimeSpan::TicksPerDay;
  if (ticks < 0) {
    days = -days;
    time = -time;
  }
  return {ticks < 0,
          days,
          static_cast<int>(time / TimeSpan::TicksPerHour % 24),
          static_cast<int>(time / TimeSpan::TicksPerMinute % 60),
          static_cast<int>(time / TimeSpan::TicksPerSecond % 60),
          time % TimeSpan::TicksPerSecond};
}

using pattern_text::QuotedLiteral;
using pattern_text::RepeatCount;

std::string FormatCustom(TimeSpan span, std::string_view format) {
  Parts p = Split(span);
  std::string out;
  std::size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    std::size_t len = 1;
    switch (c) {
      case 'h':
      case 'm':
      case 's': {
        len = RepeatCount(format, i);
        if (len > 2) throw FormatException(kBadFormat);
        int value = c == 'h' ? p.hours : (c == 'm' ? p.minutes : p.seconds);
        out += Digits(value, static_cast<int>(len));
        break;
      }
      case 'd':
        len = RepeatCount(format, i);
        if (len > 8) throw FormatException(kBadFormat);
        out += Digits(p.days, static_cast<int>(len));
        break;
      case 'f':
      case 'F': {
        len = RepeatCount(format, i);
        if (len > static_cast<std::size_t>(kMaxFractionDigits)) throw FormatException(kBadFormat);
        std::int64_t value = p.fraction;
        for (std::size_t k = len; k < static_cast<std::size_t>(kMaxFractionDigits); ++k)
          value /= 10;
        int digits = static_cast<int>(len);
        if (c == 'F') {
          while (digits > 0 && value % 10 == 0) {
            value /= 10;
            --digits;
          }
          if (digits == 0) break;
        }
        out += Digits(value, digits);
        break;
      }
      case '\'':
      case '"':
        len = QuotedLiteral(format, i, out);
        break;
      case '%':
        // "%x" formats x as a one-letter custom pattern.
        if (i + 1 >= format.size() || format[i + 1] == '%') throw FormatException(kBadFormat);
        out += FormatCustom(span, format.substr(i + 1, 1));
        len = 2;
        break;
      case '\\':
        if (i + 1 >= format.size()) throw FormatException(kBadFormat);
        out.push_back(format[i + 1]);
        len = 2;
        break;
      default:
        // Unlike date patterns, span patterns take no bare literals.
        throw FormatException(kBadFormat);
    }
    i += len;
  }
  return out;
}

std::string FormatStandard(TimeSpan span, char kind, const Culture& culture) {
  Parts p = Split(span);
  std::string out = p.negative ? "-" : "";
  if (kind == 'c') {
    if (p.days != 0) out += std::to_string(p.days) + ".";
    out += Digits(p.hours, 2) + ":" + Digits(p.minutes, 2) + ":" + Digits(p.seconds, 2);
    if (p.fraction != 0) out += "." + Digits(p.fraction, kMaxFractionDigits);
    return out;
  }
  const std::string& decimal = culture.NumberFormat().NumberDecimalSeparator;
  if (kind == 'G') {
    out += std::to_string(p.days) + ":" + Digits(p.hours, 2) + ":" + Digits(p.minutes, 2) + ":" +
           Digits(p.seconds, 2) + decimal + Digits(p.fraction, kMaxFractionDigits);
    return out;
  }
  if (p.days != 0) out += std::to_string(p.days) + ":";
  out += std::to_string(p.hours) + ":" + Digits(p.minutes, 2) + ":" + Digits(p.seconds, 2);
  if (p.fraction != 0) {
    std::int64_t value = p.fraction;
    int digits = kMaxFractionDigits;
    while (value % 10 == 0) {
      value /= 10;
      --digits;
    }
    out += decimal + Digits(value, digits);
  }
  return out;
}

enum class Failure { None, Format, Overflow };

// Builds the ticks from components already range-checked by the caller's grammar.
Failure ToTicks(bool negative, std::int64_t days, std::int64_t hours, std::int64_t minutes,
                std::int64_t seconds, std::int64_t fraction, TimeSpan& result) {
  if (days > 10'675'199 || hours > 23 || minutes > 59 || seconds > 59) return Failure::Overflow;
  // Magnitudes are checked against the positive range; a negative span may reach one tick
  // further, which only TimeSpan.MinValue's text would need.
  __int128 ticks = static_cast<__int128>(days) * TimeSpan::TicksPerDay +
                   hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute +
                   seconds * TimeSpan::TicksPerSecond + fraction;
  if (ticks > INT64_MAX) return Failure::Overflow;
  result =
      TimeSpan(negative ? -static_cast<std::int64_t>(ticks) : static_cast<std::int64_t>(ticks));
  return Failure::None;
}

bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view TrimWhite(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end) {
    std::size_t pos = begin;
    if (!u16::IsWhiteSpace(u16::NextCodePoint(text, pos))) break;
    begin = pos;
  }
  while (end > begin) {
    std::size_t start = end - 1;
    while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    std::size_t pos = start;
    if (!u16::IsWhiteSpace(u16::NextCodePoint(text, pos))) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

// The general grammar shared by Parse and the standard patterns:
//   [-]d | [-][d.]h:m[:s[<sep>f]] | [-]d:h:m:s[<sep>f]   (<sep> '.' or the culture's)
Failure ParseGeneral(std::string_view text, const Culture& culture, TimeSpan& result) {
  text = TrimWhite(text);
  bool negative = false;
  if (!text.empty() && text[0] == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  const std::string& decimal = culture.NumberFormat().NumberDecimalSeparator;
  std::vector<std::string> numbers;
  std::string separators;  // '.', ':' or 'f' for the fraction separator
  std::size_t i = 0;
  while (true) {
    std::size_t start = i;
    while (i < text.size() && IsAsciiDigit(text[i])) ++i;
    if (i == start) return Failure::Format;
    numbers.emplace_back(text.substr(start, i - start));
    if (i == text.size()) break;
    if (text[i] == ':') {
      separators.push_back(':');
      ++i;
    } else if (text[i] == '.') {
      separators.push_back('.');
      ++i;
    } else if (!decimal.empty() && text.substr(i, decimal.size()) == decimal) {
      separators.push_back('f');
      i += decimal.size();
    } else {
      return Failure::Format;
    }
  }
  // The culture's separator stands for '.' only before the fraction.
  auto number = [&](std::size_t k, std::int64_t& value) {
    if (numbers[k].size() > 10) return false;
    value = std::stoll(numbers[k]);
    return true;
  };
  auto fraction = [&](std::size_t k, std::int64_t& value) {
    if (numbers[k].size() > static_cast<std::size_t>(kMaxFractionDigits)) return false;
    std::string digits = numbers[k];
    digits.append(static_cast<std::size_t>(kMaxFractionDigits) - digits.size(), '0');
    value = std::stoll(digits);
    return true;
  };
  std::int64_t d = 0, h = 0, m = 0, s = 0, f = 0;
  std::string shape = separators;
  for (char& c : shape) {
    if (c == 'f') c = '.';
  }
  bool fraction_last = !shape.empty() && shape.back() == '.' && shape.size() >= 3;
  bool ok = true;
  if (shape.empty()) {
    ok = number(0, d);
  } else if (shape == ":") {
    ok = number(0, h) && number(1, m);
  } else if (shape == "::") {
    ok = number(0, h) && number(1, m) && number(2, s);
  } else if (shape == ".:") {
    ok = number(0, d) && number(1, h) && number(2, m);
  } else if (shape == ".::") {
    ok = number(0, d) && number(1, h) && number(2, m) && number(3, s);
  } else if (shape == "::." && fraction_last) {
    ok = number(0, h) && number(1, m) && number(2, s) && fraction(3, f);
  } else if (shape == ".::." && fraction_last) {
    ok = number(0, d) && number(1, h) && number(2, m) && number(3, s) && fraction(4, f);
  } else if (shape == ":::") {
    ok = number(0, d) && number(1, h) && number(2, m) && number(3, s);
  } else if (shape == ":::.") {
    ok = number(0, d) && number(1, h) && number(2, m) && number(3, s) && fraction(4, f);
  } else {
    return Failure::Format;
  }
  // A culture separator anywhere but before the fraction is not part of the grammar.
  for (std::size_t k = 0; k + 1 < separators.size(); ++k) {
    if (separators[k] == 'f' && decimal != ".") return Failure::Format;
  }
  if (!ok) return Failure::Overflow;
  return ToTicks(negative, d, h, m, s, f, result);
}

// Reads between min and max ASCII digits.
bool ReadDigits(std::string_view text, std::size_t& pos, std::size_t min, std::size_t max,
                std::int64_t& value) {
  std::size_t start = pos;
  value = 0;
  while (pos < text.size() && pos - start < max && IsAsciiDigit(text[pos])) {
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  return pos - start >= min;
}

Failure ParseCustom(std::string_view text, std::string_view format, TimeSpan& result) {
  std::int64_t d = 0, h = 0, m = 0, s = 0, f = 0;
  bool seen_d = false, seen_h = false, seen_m = false, seen_s = false, seen_f = false;
  std::size_t pos = 0;
  std::size_t i = 0;
  bool single = false;
  while (i < format.size()) {
    char c = format[i];
    std::size_t len = 1;
    bool token = c == 'h' || c == 'm' || c == 's' || c == 'd' || c == 'f' || c == 'F';
    if (single && !token) return Failure::Format;
    std::size_t repeat = single ? 1 : RepeatCount(format, i);
    single = false;
    switch (c) {
      case 'h':
      case 'm':
      case 's': {
        len = repeat;
        bool& seen = c == 'h' ? seen_h : (c == 'm' ? seen_m : seen_s);
        std::int64_t& value = c == 'h' ? h : (c == 'm' ? m : s);
        if (len > 2 || seen || !ReadDigits(text, pos, len, 2, value)) return Failure::Format;
        seen = true;
        break;
      }
      case 'd':
        len = repeat;
        if (len > 8 || seen_d || !ReadDigits(text, pos, len, len < 2 ? 8 : len, d)) {
          return Failure::Format;
        }
        seen_d = true;
        break;
      case 'f':
      case 'F': {
        len = repeat;
        std::size_t start = pos;
        if (len > static_cast<std::size_t>(kMaxFractionDigits) || seen_f ||
            !ReadDigits(text, pos, c == 'f' ? len : 0, len, f)) {
          return Failure::Format;
        }
        for (std::size_t k = pos - start; k < static_cast<std::size_t>(kMaxFractionDigits); ++k) {
          f *= 10;
        }
        seen_f = true;
        break;
      }
      case '\'':
      case '"': {
        std::string literal;
        len = QuotedLiteral(format, i, literal);
        if (text.substr(pos, literal.size()) != literal) return Failure::Format;
        pos += literal.size();
        break;
      }
      case '%':
        // "%x" reads x as a one-letter token.
        if (single || i + 1 >= format.size() || format[i + 1] == '%') return Failure::Format;
        single = true;
        ++i;
        continue;
      case '\\':
        if (i + 1 >= format.size()) return Failure::Format;
        if (pos >= text.size() || text[pos] != format[i + 1]) return Failure::Format;
        ++pos;
        len = 2;
        break;
      default:
        return Failure::Format;
    }
    i += len;
  }
  if (single || pos != text.size()) return Failure::Format;
  return ToTicks(false, d, h, m, s, f, result);
}

Failure ParseExactFormat(std::string_view text, std::string_view format, const Culture& culture,
                         TimeSpan& result) {
  if (format.empty()) return Failure::Format;
  if (format.size() == 1) {
    switch (format[0]) {
      case 'c':
      case 't':
      case 'T':
        return ParseGeneral(text, Culture::Invariant(), result);
      case 'g':
      case 'G':
        return ParseGeneral(text, culture, result);
      default:
        return Failure::Format;
    }
  }
  return ParseCustom(text, format, result);
}

[[noreturn]] void Throw(Failure failure) {
  if (failure == Failure::Overflow) throw OverflowException(kElementTooLarge);
  throw FormatException(kBadTimeSpan);
}

}  // namespace time_span_detail

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
  std::int64_t total =
      static_cast<std::int64_t>(hours) * 3600 + static_cast<std::int64_t>(minutes) * 60 + seconds;
  if (total > time_span_detail::kMaxSeconds || total < time_span_detail::kMinSeconds) {
    throw ArgumentOutOfRangeException(time_span_detail::kTooLong);
  }
  ticks_ = total * TicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
  std::int64_t total =
      (static_cast<std::int64_t>(days) * 86400 + static_cast<std::int64_t>(hours) * 3600 +
       static_cast<std::int64_t>(minutes) * 60 + seconds) *
          1000 +
      milliseconds;
  if (total > time_span_detail::kMaxMilliseconds || total < time_span_detail::kMinMilliseconds) {
    throw ArgumentOutOfRangeException(time_span_detail::kTooLong);
  }
  ticks_ = total * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) {
  return time_span_detail::Interval(value, 86'400'000);
}
TimeSpan TimeSpan::FromHours(double value) {
  return time_span_detail::Interval(value, 3'600'000);
}
TimeSpan TimeSpan::FromMinutes(double value) {
  return time_span_detail::Interval(value, 60'000);
}
TimeSpan TimeSpan::FromSeconds(double value) {
  return time_span_detail::Interval(value, 1'000);
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
  return time_span_detail::Interval(value, 1);
}

// The older runtime multiplies by these reciprocals rather than dividing.
double TimeSpan::TotalDays() const {
  return static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerDay));
}
double TimeSpan::TotalHours() const {
  return static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerHour));
}
double TimeSpan::TotalMinutes() const {
  return static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerMinute));
}
double TimeSpan::TotalSeconds() const {
  return static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerSecond));
}
double TimeSpan::TotalMilliseconds() const {
  double value = static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerMillisecond));
  if (value > static_cast<double>(time_span_detail::kMaxMilliseconds)) {
    return static_cast<double>(time_span_detail::kMaxMilliseconds);
  }
  if (value < static_cast<double>(time_span_detail::kMinMilliseconds)) {
    return static_cast<double>(time_span_detail::kMinMilliseconds);
  }
  return value;
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
  std::int64_t result;
  if (__builtin_add_overflow(ticks_, other.ticks_, &result)) {
    throw OverflowException(time_span_detail::kTooLong);
  }
  return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
  std::int64_t result;
  if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) {
    throw OverflowException(time_span_detail::kTooLong);
  }
  return TimeSpan(result);
}

TimeSpan TimeSpan::Negate() const {
  if (ticks_ == INT64_MIN) {
    throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
  }
  return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const {
  if (ticks_ == INT64_MIN) {
    throw OverflowException(
        "The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
        "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
  }
  return TimeSpan(ticks_ >= 0 ? ticks_ : -ticks_);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
  return a.Add(b);
}
TimeSpan operator-(TimeSpan a, TimeSpan b) {
  return a.Subtract(b);
}
TimeSpan operator-(TimeSpan a) {
  return a.Negate();
}

std::string ToString(const TimeSpan& value, std::string_view format, const Culture& culture) {
  if (format.empty()) return time_span_detail::FormatStandard(value, 'c', culture);
  if (format.size() == 1) {
    switch (format[0]) {
      case 'c':
      case 't':
      case 'T':
        return time_span_detail::FormatStandard(value, 'c', culture);
      case 'g':
      case 'G':
        return time_span_detail::FormatStandard(value, format[0], culture);
      default:
        throw FormatException(time_span_detail::kBadFormat);
    }
  }
  return time_span_detail::FormatCustom(value, format);
}

std::string TimeSpan::ToString() const {
  return rt::ToString(*this, "c", Culture::Current());
}

std::string TimeSpan::ToString(std::string_view format) const {
  return rt::ToString(*this, format, Culture::Current());
}

TimeSpan TimeSpan::Parse(std::string_view text) {
  return Parse(text, Culture::Current());
}

TimeSpan TimeSpan::Parse(std::string_view text, const Culture& culture) {
  TimeSpan result;
  time_span_detail::Failure failure = time_span_detail::ParseGeneral(text, culture, result);
  if (failure != time_span_detail::Failure::None) time_span_detail::Throw(failure);
  return result;
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) {
  return TryParse(text, Culture::Current(), result);
}

bool TimeSpan::TryParse(std::string_view text, const Culture& culture, TimeSpan& result) {
  TimeSpan parsed;
  if (time_span_detail::ParseGeneral(text, culture, parsed) != time_span_detail::Failure::None) {
    result = TimeSpan();
    return false;
  }
  result = parsed;
  return true;
}

TimeSpan TimeSpan::ParseExact(std::string_view text, std::string_view format,
                              const Culture& culture) {
  TimeSpan result;
  time_span_detail::Failure failure =
      time_span_detail::ParseExactFormat(text, format, culture, result);
  if (failure != time_span_detail::Failure::None) time_span_detail::Throw(failure);
  return result;
}

bool TimeSpan::TryParseExact(std::string_view text, std::string_view format, const Culture& culture,
                             TimeSpan& result) {
  TimeSpan parsed;
  if (time_span_detail::ParseExactFormat(text, format, culture, parsed) !=
      time_span_detail::Failure::None) {
    result = TimeSpan();
    return false;
  }
  result = parsed;
  return true;
}

}  // namespace rt
