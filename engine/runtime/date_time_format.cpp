// DateTime texts: the managed runtime's standard and custom date/time patterns, exact
// parsing against them, and free parsing of the common forms.
#include "engine/runtime/culture.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/detail/pattern_text.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/time_zone_provider.h"
#include "engine/runtime/utf16.h"

#include <cmath>

namespace rt {
namespace date_time_format_detail {

constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kBadDateTime = "String was not recognized as a valid DateTime.";
constexpr const char* kRoundTripPattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss.fffffffK";
constexpr int kMaxFractionDigits = 7;
constexpr int kTwoDigitYearMax = 2029;
constexpr std::int64_t kMaxOffsetTicks = 14 * TimeSpan::TicksPerHour;

std::string Digits(std::int64_t value, std::size_t min_digits) {
  std::string text = std::to_string(value);
  if (text.size() < min_digits) text.insert(0, min_digits - text.size(), '0');
  return text;
}

using pattern_text::QuotedLiteral;
using pattern_text::RepeatCount;

// The first code point of a text, as UTF-8 ("t" shows the designator's first letter).
std::string FirstCharacter(std::string_view text) {
  if (text.empty()) return {};
  std::size_t pos = 0;
  u16::NextCodePoint(text, pos);
  return std::string(text.substr(0, pos));
}

// Whether a day number stands next to the month name, so the genitive form applies.
bool UseGenitiveForm(std::string_view format, std::size_t index, std::size_t token_length) {
  std::ptrdiff_t i = static_cast<std::ptrdiff_t>(index) - 1;
  while (i >= 0 && format[static_cast<std::size_t>(i)] != 'd') --i;
  if (i >= 0) {
    int repeat = 0;
    while (--i >= 0 && format[static_cast<std::size_t>(i)] == 'd') ++repeat;
    if (repeat <= 1) return true;
  }
  std::size_t j = index + token_length;
  while (j < format.size() && format[j] != 'd') ++j;
  if (j < format.size()) {
    int repeat = 0;
    while (++j < format.size() && format[j] == 'd') ++repeat;
    if (repeat <= 1) return true;
  }
  return false;
}

void AppendOffset(std::string& out, std::int64_t offset_ticks, std::size_t token_length) {
  TimeSpan offset(offset_ticks);
  if (offset_ticks >= 0) {
    out.push_back('+');
  } else {
    out.push_back('-');
    offset = offset.Negate();
  }
  if (token_length <= 1) {
    out += std::to_string(offset.Hours());
  } else {
    out += Digits(offset.Hours(), 2);
    if (token_length >= 3) out += ":" + Digits(offset.Minutes(), 2);
  }
}

std::int64_t LocalOffsetOf(DateTime value) {
  return TimeZoneInfo::Local().GetUtcOffset(value).Ticks();
}

std::string FormatCustom(DateTime value, std::string_view format, const DateTimeFormatInfo& dtf) {
  std::string out;
  std::int64_t ticks = value.Ticks();
  bool time_only = true;
  std::size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    std::size_t len = 1;
    switch (c) {
      case 'g':
        len = RepeatCount(format, i);
        out += "A.D.";
        break;
      case 'h': {
        len = RepeatCount(format, i);
        int hour = value.Hour() % 12;
        out += Digits(hour == 0 ? 12 : hour, std::min<std::size_t>(len, 2));
        break;
      }
      case 'H':
        len = RepeatCount(format, i);
        out += Digits(value.Hour(), std::min<std::size_t>(len, 2));
        break;
      case 'm':
        len = RepeatCount(format, i);
        out += Digits(value.Minute(), std::min<std::size_t>(len, 2));
        break;
      case 's':
        len = RepeatCount(format, i);
        out += Digits(value.Second(), std::min<std::size_t>(len, 2));
        break;
      case 'f':
      case 'F': {
        len = RepeatCount(format, i);
        if (len > static_cast<std::size_t>(kMaxFractionDigits)) throw FormatException(kBadFormat);
        std::int64_t fraction = ticks % TimeSpan::TicksPerSecond;
        for (std::size_t k = len; k < static_cast<std::size_t>(kMaxFractionDigits); ++k) {
          fraction /= 10;
        }
        std::size_t digits = len;
        if (c == 'F') {
          while (digits > 0 && fraction % 10 == 0) {
            fraction /= 10;
            --digits;
          }
          if (digits == 0) {
            // Nothing to show: a '.' written just before goes too.
            if (!out.empty() && out.back() == '.') out.pop_back();
            break;
          }
        }
        out += Digits(fraction, digits);
        break;
      }
      case 't': {
        len = RepeatCount(format, i);
        const std::string& designator = value.Hour() < 12 ? dtf.AMDesignator : dtf.PMDesignator;
        out += len == 1 ? FirstCharacter(designator) : designator;
        break;
      }
      case 'd': {
        len = RepeatCount(format, i);
        if (len <= 2) {
          out += Digits(value.Day(), len);
        } else {
          int weekday = static_cast<int>(value.DayOfWeek());
          out += len == 3 ? dtf.AbbreviatedDayNames[weekday] : dtf.DayNames[weekday];
        }
        time_only = false;
        break;
      }
      case 'M': {
        len = RepeatCount(format, i);
        int month = value.Month();
        if (len <= 2) {
          out += Digits(month, len);
        } else if (len == 3) {
          out += dtf.AbbreviatedMonthNames[month - 1];
        } else {
          bool genitive =
              dtf.MonthGenitiveNames != dtf.MonthNames && UseGenitiveForm(format, i, len);
          out += genitive ? dtf.MonthGenitiveNames[month - 1] : dtf.MonthNames[month - 1];
        }
        time_only = false;
        break;
      }
      case 'y': {
        len = RepeatCount(format, i);
        int year = value.Year();
        out += len <= 2 ? Digits(year % 100, len) : Digits(year, len);
        time_only = false;
        break;
      }
      case 'z': {
        len = RepeatCount(format, i);
        // A DateTime carries no offset: "z" always shows the local zone's, even for a UTC
        // value, as the managed runtime does; a bare time of day uses today's offset.
        std::int64_t offset;
        if (time_only && ticks < TimeSpan::TicksPerDay) {
          offset = LocalOffsetOf(DateTime::Now());
        } else if (value.Kind() == DateTimeKind::Utc) {
          offset = LocalOffsetOf(DateTime::SpecifyKind(value, DateTimeKind::Local));
        } else {
          offset = LocalOffsetOf(value);
        }
        AppendOffset(out, offset, len);
        break;
      }
      case 'K':
        if (value.Kind() == DateTimeKind::Utc) {
          out.push_back('Z');
        } else if (value.Kind() == DateTimeKind::Local) {
          AppendOffset(out, LocalOffsetOf(value), 3);
        }
        break;
      case ':':
        out += dtf.TimeSeparator;
        break;
      case '/':
        out += dtf.DateSeparator;
        break;
      case '\'':
      case '"':
        len = QuotedLiteral(format, i, out);
        break;
      case '%':
        if (i + 1 >= format.size() || format[i + 1] == '%') throw FormatException(kBadFormat);
        out += FormatCustom(value, format.substr(i + 1, 1), dtf);
        len = 2;
        break;
      case '\\':
        if (i + 1 >= format.size()) throw FormatException(kBadFormat);
        out.push_back(format[i + 1]);
        len = 2;
        break;
      default:
        out.push_back(c);
        break;
    }
    i += len;
  }
  return out;
}

// A one-letter standard pattern as the custom pattern it stands for; some of them always
// use the invariant culture's data.
std::string ExpandStandard(char c, const DateTimeFormatInfo*& dtf) {
  const DateTimeFormatInfo& invariant = Culture::Invariant().DateTimeFormat();
  switch (c) {
    case 'd':
      return dtf->ShortDatePattern;
    case 'D':
      return dtf->LongDatePattern;
    case 'f':
      return dtf->LongDatePattern + " " + dtf->ShortTimePattern;
    case 'F':
    case 'U':
      return dtf->FullDateTimePattern;
    case 'g':
      return dtf->ShortDatePattern + " " + dtf->ShortTimePattern;
    case 'G':
      return dtf->ShortDatePattern + " " + dtf->LongTimePattern;
    case 'm':
    case 'M':
      return dtf->MonthDayPattern;
    case 'o':
    case 'O':
      dtf = &invariant;
      return kRoundTripPattern;
    case 'r':
    case 'R':
      dtf = &invariant;
      return invariant.RFC1123Pattern;
    case 's':
      dtf = &invariant;
      return invariant.SortableDateTimePattern;
    case 't':
      return dtf->ShortTimePattern;
    case 'T':
      return dtf->LongTimePattern;
    case 'u':
      dtf = &invariant;
      return invariant.UniversalSortableDateTimePattern;
    case 'y':
    case 'Y':
      return dtf->YearMonthPattern;
    default:
      throw FormatException(kBadFormat);
  }
}

// ---- parsing ----

struct Parsed {
  int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1;
  std::int64_t fraction_ticks = 0;
  double fraction_extra = 0;  // digits beyond the seventh, from free parsing
  int day_of_week = -1;
  int time_mark = 0;  // 1 AM, 2 PM
  bool use_hour12 = false;
  bool two_digit_year = false;
  bool zone_used = false;
  bool zone_utc = false;
  std::int64_t offset_ticks = 0;
};

struct Options {
  bool leading_white = false;
  bool trailing_white = false;
  bool inner_white = false;
  // Free parsing: digit counts, separators and fraction lengths are not enforced.
  bool lenient = false;
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The bytes of `text` that spell `word` at its start, ignoring case, or npos.
std::size_t MatchIgnoringCase(std::string_view text, std::string_view word) {
  std::size_t t = 0, w = 0;
  while (w < word.size()) {
    if (t >= text.size()) return std::string_view::npos;
    if (u16::ToLowerInvariant(u16::NextCodePoint(text, t)) !=
        u16::ToLowerInvariant(u16::NextCodePoint(word, w))) {
      return std::string_view::npos;
    }
  }
  return t;
}

class Input {
 public:
  explicit Input(std::string_view text) : text_(text) {}
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  std::size_t Pos() const { return pos_; }
  void SetPos(std::size_t pos) { pos_ = pos; }
  std::string_view Rest() const { return text_.substr(pos_); }

  void SkipWhite() {
    while (!AtEnd()) {
      std::size_t next = pos_;
      if (!u16::IsWhiteSpace(u16::NextCodePoint(text_, next))) break;
      pos_ = next;
    }
  }
  bool Match(char c) {
    if (Peek() != c || AtEnd()) return false;
    ++pos_;
    return true;
  }
  bool Match(std::string_view literal) {
    if (literal.empty() || Rest().substr(0, literal.size()) != literal) return false;
    pos_ += literal.size();
    return true;
  }
  // Between min and max digits.
  bool Digits(std::size_t min, std::size_t max, int& value) {
    std::size_t start = pos_;
    std::int64_t number = 0;
    while (!AtEnd() && pos_ - start < max && IsDigit(text_[pos_])) {
      number = number * 10 + (text_[pos_] - '0');
      ++pos_;
    }
    if (pos_ - start < min) {
      pos_ = start;
      return false;
    }
    value = static_cast<int>(number);
    return true;
  }
  // The longest of the names that the text starts with, ignoring case; its index or -1.
  template <std::size_t N>
  int MatchName(const std::array<std::string, N>& names, std::size_t count) {
    int best = -1;
    std::size_t best_length = 0;
    for (std::size_t k = 0; k < count; ++k) {
      if (names[k].empty()) continue;
      std::size_t length = MatchIgnoringCase(Rest(), names[k]);
      if (length != std::string_view::npos && length > best_length) {
        best = static_cast<int>(k);
        best_length = length;
      }
    }
    if (best >= 0) pos_ += best_length;
    return best;
  }
  bool MatchWord(std::string_view word) {
    if (word.empty()) return false;
    std::size_t length = MatchIgnoringCase(Rest(), word);
    if (length == std::string_view::npos) return false;
    pos_ += length;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

bool SetOnce(int& field, int value) {
  if (field != -1 && field != value) return false;
  field = value;
  return true;
}

bool ParseOffset(Input& in, std::size_t len, std::int64_t& offset_ticks, bool lenient) {
  bool negative;
  if (in.Match('+')) {
    negative = false;
  } else if (in.Match('-')) {
    negative = true;
  } else {
    return false;
  }
  int hours = 0, minutes = 0;
  if (len <= 2 && !lenient) {
    if (!in.Digits(len, 2, hours)) return false;
  } else {
    if (!in.Digits(1, 2, hours)) return false;
    if (in.Match(':')) {
      if (!in.Digits(2, 2, minutes)) return false;
    } else if (!in.Digits(2, 2, minutes) && !lenient) {
      return false;
    }
  }
  if (minutes >= 60) return false;
  std::int64_t ticks = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
  offset_ticks = negative ? -ticks : ticks;
  return true;
}

bool SetZone(Parsed& r, std::int64_t offset_ticks, bool utc) {
  if (r.zone_used && r.offset_ticks != offset_ticks) return false;
  r.zone_used = true;
  r.offset_ticks = offset_ticks;
  if (utc) r.zone_utc = true;
  return true;
}

bool ParseTokens(Input& in, std::string_view format, const DateTimeFormatInfo& dtf,
                 const Options& options, Parsed& r) {
  std::size_t i = 0;
  bool single = false;
  while (i < format.size()) {
    if (options.inner_white) in.SkipWhite();
    char c = format[i];
    std::size_t len = single ? 1 : RepeatCount(format, i);
    single = false;
    int value = 0;
    switch (c) {
      case 'y': {
        // "y" reads one or two digits, "yy" two, "yyyy" four; two digits take the century
        // of the two-digit-year window.
        std::size_t start = in.Pos();
        // A free parse keeps four-digit years four digits long, so "3/5/24" is no year 3.
        bool ok = options.lenient ? in.Digits(len >= 3 ? 4 : 1, 4, value)
                                  : in.Digits(len, len == 1 ? 2 : len, value);
        if (!ok) return false;
        if (options.lenient ? in.Pos() - start <= 2 : len <= 2) r.two_digit_year = true;
        if (!SetOnce(r.year, value)) return false;
        break;
      }
      case 'M':
        if (len <= 2) {
          if (!in.Digits(options.lenient ? 1 : len, 2, value)) return false;
        } else {
          int index = len == 3 ? in.MatchName(dtf.AbbreviatedMonthNames, 12)
                               : in.MatchName(dtf.MonthNames, 12);
          if (index < 0 && len > 3) index = in.MatchName(dtf.MonthGenitiveNames, 12);
          if (index < 0 && options.lenient) index = in.MatchName(dtf.AbbreviatedMonthNames, 12);
          if (index < 0) return false;
          value = index + 1;
        }
        if (!SetOnce(r.month, value)) return false;
        break;
      case 'd':
        if (len <= 2) {
          if (!in.Digits(options.lenient ? 1 : len, 2, value)) return false;
          if (!SetOnce(r.day, value)) return false;
        } else {
          int index =
              len == 3 ? in.MatchName(dtf.AbbreviatedDayNames, 7) : in.MatchName(dtf.DayNames, 7);
          if (index < 0 && options.lenient) index = in.MatchName(dtf.AbbreviatedDayNames, 7);
          if (index < 0 || !SetOnce(r.day_of_week, index)) return false;
        }
        break;
      case 'g':
        if (!in.MatchWord("A.D.") && !in.MatchWord("AD")) return false;
        break;
      case 'h':
      case 'H':
        if (!in.Digits(options.lenient || len < 2 ? 1 : 2, 2, value) || !SetOnce(r.hour, value)) {
          return false;
        }
        if (c == 'h') r.use_hour12 = true;
        break;
      case 'm':
        if (!in.Digits(options.lenient || len < 2 ? 1 : 2, 2, value) || !SetOnce(r.minute, value)) {
          return false;
        }
        break;
      case 's':
        if (!in.Digits(options.lenient || len < 2 ? 1 : 2, 2, value) || !SetOnce(r.second, value)) {
          return false;
        }
        break;
      case 'f':
      case 'F': {
        if (len > static_cast<std::size_t>(kMaxFractionDigits)) return false;
        std::size_t start = in.Pos();
        std::size_t max = options.lenient ? 64 : len;
        std::size_t min = (c == 'f' && !options.lenient) ? len : 0;
        std::string_view rest = in.Rest();
        std::size_t count = 0;
        while (count < rest.size() && count < max && IsDigit(rest[count])) ++count;
        if (count < min) return false;
        std::int64_t ticks = 0;
        for (std::size_t k = 0; k < static_cast<std::size_t>(kMaxFractionDigits); ++k) {
          ticks = ticks * 10 + (k < count ? rest[k] - '0' : 0);
        }
        double extra = 0;
        if (count > static_cast<std::size_t>(kMaxFractionDigits)) {
          extra = std::stod(
              "0." + std::string(rest.substr(kMaxFractionDigits, count - kMaxFractionDigits)));
        }
        in.SetPos(start + count);
        r.fraction_ticks = ticks;
        r.fraction_extra = extra;
        break;
      }
      case 't': {
        auto try_mark = [&](const std::string& designator, int mark) {
          if (!in.MatchWord(len == 1 ? FirstCharacter(designator) : designator)) return false;
          r.time_mark = mark;
          return true;
        };
        if (!try_mark(dtf.AMDesignator, 1) && !try_mark(dtf.PMDesignator, 2)) return false;
        break;
      }
      case 'z': {
        std::int64_t offset = 0;
        if (!ParseOffset(in, len, offset, options.lenient) || !SetZone(r, offset, false)) {
          return false;
        }
        break;
      }
      case 'Z':
        if (!(in.Match('Z') || in.Match("GMT")) || !SetZone(r, 0, true)) return false;
        break;
      case 'K': {
        // Z, an offset, or (consuming nothing) no zone at all.
        len = 1;
        if (options.lenient) in.SkipWhite();
        if (in.Match('Z') || (options.lenient && in.Match("GMT"))) {
          if (!SetZone(r, 0, true)) return false;
        } else if (in.Peek() == '+' || in.Peek() == '-') {
          std::int64_t offset = 0;
          if (!ParseOffset(in, 3, offset, options.lenient) || !SetZone(r, offset, false)) {
            return false;
          }
        }
        break;
      }
      case ':':
        len = 1;
        if (!in.Match(':') && !in.Match(dtf.TimeSeparator)) return false;
        break;
      case '/':
        len = 1;
        if (!in.Match(dtf.DateSeparator) &&
            !(options.lenient && (in.Match('/') || in.Match('-') || in.Match('.')))) {
          return false;
        }
        break;
      case '\'':
      case '"': {
        std::string literal;
        len = QuotedLiteral(format, i, literal);
        for (char l : literal) {
          if (l == ' ' && (options.inner_white || options.lenient)) {
            in.SkipWhite();
          } else if (!in.Match(l)) {
            return false;
          }
        }
        if (literal == "GMT" && options.lenient) SetZone(r, 0, true);
        break;
      }
      case '%':
        if (i + 1 >= format.size() || format[i + 1] == '%') throw FormatException(kBadFormat);
        single = true;
        ++i;
        continue;
      case '\\':
        if (i + 1 >= format.size()) throw FormatException(kBadFormat);
        if (!in.Match(format[i + 1])) return false;
        len = 2;
        break;
      case '.':
        len = 1;
        if (!in.Match('.')) {
          // A missing '.' is fine when only optional fraction digits follow.
          if (i + 1 < format.size() && format[i + 1] == 'F') {
            len = 1 + RepeatCount(format, i + 1);
            break;
          }
          return false;
        }
        break;
      case ' ':
        len = 1;
        if (options.inner_white || options.lenient) {
          in.SkipWhite();
        } else if (!in.Match(' ')) {
          return false;
        }
        break;
      default:
        len = 1;
        if (c == 'T' && options.lenient) {
          // ISO 8601 allows a space for the "T".
          if (!in.Match('T') && !in.Match(' ')) return false;
          in.SkipWhite();
          break;
        }
        if (!in.Match(c)) return false;
        break;
    }
    i += len;
  }
  return !single;
}

void ValidateStyles(DateTimeStyles styles) {
  if (HasFlag(styles, DateTimeStyles::RoundtripKind) &&
      HasFlag(styles, DateTimeStyles::AssumeLocal | DateTimeStyles::AssumeUniversal |
                          DateTimeStyles::AdjustToUniversal)) {
    throw ArgumentException(
        "The DateTimeStyles value RoundtripKind cannot be used with the values AssumeLocal, "
        "AssumeUniversal or AdjustToUniversal. (Parameter 'style')");
  }
  if (HasFlag(styles, DateTimeStyles::AssumeLocal) &&
      HasFlag(styles, DateTimeStyles::AssumeUniversal)) {
    throw ArgumentException(
        "The DateTimeStyles values AssumeLocal and AssumeUniversal cannot be used together. "
        "(Parameter 'style')");
  }
}

std::int64_t LocalOffsetTicks(DateTime at) {
  return TimeZoneInfo::Local().GetUtcOffset(at).Ticks();
}

// The managed runtime's zone handling after a parse.
bool AdjustZone(Parsed& r, DateTimeStyles styles, bool time_only, DateTime& date) {
  if (r.offset_ticks < -kMaxOffsetTicks || r.offset_ticks > kMaxOffsetTicks) return false;
  if (!r.zone_used) {
    if (HasFlag(styles, DateTimeStyles::AssumeLocal)) {
      if (!HasFlag(styles, DateTimeStyles::AdjustToUniversal)) {
        date = DateTime::SpecifyKind(date, DateTimeKind::Local);
        return true;
      }
      r.zone_used = true;
      r.offset_ticks = LocalOffsetTicks(date);
    } else if (HasFlag(styles, DateTimeStyles::AssumeUniversal)) {
      if (HasFlag(styles, DateTimeStyles::AdjustToUniversal)) {
        date = DateTime::SpecifyKind(date, DateTimeKind::Utc);
        return true;
      }
      r.zone_used = true;
      r.offset_ticks = 0;
    } else {
      return true;
    }
  }
  if (HasFlag(styles, DateTimeStyles::RoundtripKind) && r.zone_utc) {
    date = DateTime::SpecifyKind(date, DateTimeKind::Utc);
    return true;
  }
  std::int64_t ticks = date.Ticks() - r.offset_ticks;
  if (HasFlag(styles, DateTimeStyles::AdjustToUniversal)) {
    if (ticks < 0) ticks += TimeSpan::TicksPerDay;
    if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) return false;
    date = DateTime(ticks, DateTimeKind::Utc);
    return true;
  }
  const TimeZoneInfo local = TimeZoneInfo::Local();
  bool ambiguous_daylight = false;
  if (date.Ticks() < TimeSpan::TicksPerDay) {
    // A time of day alone takes today's offset.
    ticks += local.GetUtcOffset(time_only ? DateTime::Now() : date).Ticks();
    if (ticks < 0) ticks += TimeSpan::TicksPerDay;
  } else if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) {
    ticks += local.GetUtcOffset(date).Ticks();
  } else {
    TimeZoneRules::Offset at = local.OffsetAtUtc(ticks);
    ticks += at.utc_offset_ticks;
    ambiguous_daylight = at.is_daylight && ticks >= DateTime::MinTicks &&
                         ticks <= DateTime::MaxTicks && local.ResolveLocal(ticks).is_ambiguous;
  }
  if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) return false;
  date = DateTime::LocalFromTicks(ticks, ambiguous_daylight);
  return true;
}

bool Finish(Parsed& r, DateTimeStyles styles, DateTime& result) {
  bool time_only = r.year == -1 && r.month == -1 && r.day == -1;
  if (r.year == -1 || r.month == -1 || r.day == -1) {
    DateTime now = r.zone_used ? DateTime::UtcNow().AddTicks(r.offset_ticks) : DateTime::Now();
    if (r.month == -1 && r.day == -1) {
      if (r.year == -1) {
        if (HasFlag(styles, DateTimeStyles::NoCurrentDateDefault)) {
          r.year = r.month = r.day = 1;
        } else {
          r.year = now.Year();
          r.month = now.Month();
          r.day = now.Day();
        }
      } else {
        r.month = r.day = 1;
      }
    } else {
      if (r.year == -1) r.year = now.Year();
      if (r.month == -1) r.month = 1;
      if (r.day == -1) r.day = 1;
    }
  }
  if (r.two_digit_year && r.year < 100) {
    r.year += (kTwoDigitYearMax / 100 - (r.year > kTwoDigitYearMax % 100 ? 1 : 0)) * 100;
  }
  if (r.hour == -1) r.hour = 0;
  if (r.minute == -1) r.minute = 0;
  if (r.second == -1) r.second = 0;
  if (r.use_hour12) {
    if (r.hour > 12) return false;
    if (r.time_mark == 2) {
      if (r.hour != 12) r.hour += 12;
    } else if (r.hour == 12) {
      r.hour = 0;  // no designator counts as AM
    }
  } else if ((r.time_mark == 1 && r.hour >= 12) || (r.time_mark == 2 && r.hour < 12)) {
    return false;
  }
  if (r.year < 1 || r.year > 9999 || r.month < 1 || r.month > 12 || r.day < 1 ||
      r.day > DateTime::DaysInMonth(r.year, r.month) || r.hour > 23 || r.minute > 59 ||
      r.second > 59) {
    return false;
  }
  DateTime date(r.year, r.month, r.day, r.hour, r.minute, r.second);
  std::int64_t fraction = r.fraction_ticks;
  if (r.fraction_extra > 0) fraction += static_cast<std::int64_t>(std::nearbyint(r.fraction_extra));
  date = date.AddTicks(fraction);
  if (r.day_of_week != -1 && r.day_of_week != static_cast<int>(date.DayOfWeek())) return false;
  if (!AdjustZone(r, styles, time_only, date)) return false;
  result = date;
  return true;
}

bool ParseWithPattern(std::string_view text, std::string_view pattern,
                      const DateTimeFormatInfo& dtf, DateTimeStyles styles, bool lenient,
                      DateTime& result) {
  Options options;
  options.leading_white = lenient || HasFlag(styles, DateTimeStyles::AllowLeadingWhite);
  options.trailing_white = lenient || HasFlag(styles, DateTimeStyles::AllowTrailingWhite);
  options.inner_white = HasFlag(styles, DateTimeStyles::AllowInnerWhite);
  options.lenient = lenient;
  Input in(text);
  if (options.leading_white) in.SkipWhite();
  Parsed parsed;
  if (!ParseTokens(in, pattern, dtf, options, parsed)) return false;
  if (options.trailing_white) in.SkipWhite();
  if (!in.AtEnd()) return false;
  return Finish(parsed, styles, result);
}

bool ParseExactOne(std::string_view text, std::string_view format, const Culture& culture,
                   DateTimeStyles styles, DateTime& result) {
  if (format.empty()) return false;
  const DateTimeFormatInfo* dtf = &culture.DateTimeFormat();
  std::string pattern(format);
  try {
    if (format.size() == 1) {
      if (format[0] == 'U') {
        pattern = dtf->FullDateTimePattern;
        DateTime parsed;
        if (!ParseWithPattern(text, pattern, *dtf, DateTimeStyles::None, false, parsed))
          return false;
        // "U" texts are UTC; the managed runtime then treats them as a zone-marked time.
        Parsed zone;
        zone.zone_used = true;
        zone.zone_utc = true;
        if (!AdjustZone(zone, styles, false, parsed)) return false;
        result = parsed;
        return true;
      }
      pattern = ExpandStandard(format[0], dtf);
    }
    return ParseWithPattern(text, pattern, *dtf, styles, false, result);
  } catch (const FormatException&) {
    return false;
  }
}

// Candidate patterns for free parsing, most specific first.
std::vector<std::string> FreePatterns(const DateTimeFormatInfo& dtf) {
  std::vector<std::string> patterns;
  const char* iso_times[] = {"THH:mm:ss.FFFFFFFK", "THH:mm:ssK", "THH:mmK", "K"};
  for (const char* time : iso_times) patterns.push_back(std::string("yyyy-MM-dd") + time);

  // The culture's numeric short date in its field order, with any separator.
  std::string order;
  for (char c : dtf.ShortDatePattern) {
    if ((c == 'y' || c == 'M' || c == 'd') && order.find(c) == std::string::npos) order += c;
  }
  if (order.size() != 3) order = "Mdy";
  std::string numeric_date;
  for (char c : order) {
    if (!numeric_date.empty()) numeric_date += "/";
    numeric_date += c == 'y' ? "y" : std::string(1, c);
  }
  std::vector<std::string> times = {"H:m:s.FFFFFFF", "H:m:s", "H:m"};
  if (!dtf.AMDesignator.empty()) {
    times.insert(times.begin(), {"h:m:s.FFFFFFF tt", "h:m:s tt", "h:m tt", "h tt"});
  }
  std::vector<std::string> dates = {"yyyy/M/d", numeric_date};
  dates.push_back(dtf.LongDatePattern);
  dates.push_back("d MMMM y");
  dates.push_back("MMMM d, y");
  dates.push_back("MMMM d y");
  dates.push_back("dddd, MMMM d, y");
  for (const std::string& date : dates) {
    for (const std::string& time : times) {
      patterns.push_back(date + " " + time + "K");
    }
    patterns.push_back(date + "K");
  }
  patterns.push_back(dtf.FullDateTimePattern);
  patterns.push_back(dtf.MonthDayPattern);
  patterns.push_back(dtf.YearMonthPattern);
  for (const std::string& time : times) patterns.push_back(time + "K");
  return patterns;
}

bool ParseFree(std::string_view text, const Culture& culture, DateTimeStyles styles,
               DateTime& result) {
  const DateTimeFormatInfo& dtf = culture.DateTimeFormat();
  for (const std::string& pattern : FreePatterns(dtf)) {
    try {
      if (ParseWithPattern(text, pattern, dtf, styles, true, result)) return true;
    } catch (const FormatException&) {
      // A culture pattern this parser cannot read; try the next.
    }
  }
  // RFC 1123 names are English in every culture.
  return ParseWithPattern(text, "ddd, d MMM yyyy H:m:s 'GMT'",
                          Culture::Invariant().DateTimeFormat(), styles, true, result);
}

}  // namespace date_time_format_detail

std::string ToString(const DateTime& value, std::string_view format, const Culture& culture) {
  const DateTimeFormatInfo* dtf = &culture.DateTimeFormat();
  DateTime shown = value;
  std::string pattern;
  if (format.empty()) {
    pattern = date_time_format_detail::ExpandStandard('G', dtf);
  } else if (format.size() == 1) {
    if (format[0] == 'U') shown = value.ToUniversalTime();
    pattern = date_time_format_detail::ExpandStandard(format[0], dtf);
  } else {
    pattern = std::string(format);
  }
  return date_time_format_detail::FormatCustom(shown, pattern, *dtf);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format,
                              const Culture& culture, DateTimeStyles styles) {
  DateTime result;
  if (format.empty()) throw FormatException("Format specifier was invalid.");
  if (!TryParseExact(text, format, culture, styles, result)) {
    throw FormatException(date_time_format_detail::kBadDateTime);
  }
  return result;
}

DateTime DateTime::ParseExact(std::string_view text, const std::vector<std::string>& formats,
                              const Culture& culture, DateTimeStyles styles) {
  for (const std::string& format : formats) {
    if (format.empty()) throw FormatException("Format specifier was invalid.");
  }
  DateTime result;
  if (!TryParseExact(text, formats, culture, styles, result)) {
    throw FormatException(date_time_format_detail::kBadDateTime);
  }
  return result;
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, const Culture& culture,
                             DateTimeStyles styles, DateTime& result) {
  date_time_format_detail::ValidateStyles(styles);
  DateTime parsed;
  if (!date_time_format_detail::ParseExactOne(text, format, culture, styles, parsed)) {
    result = DateTime();
    return false;
  }
  result = parsed;
  return true;
}

bool DateTime::TryParseExact(std::string_view text, const std::vector<std::string>& formats,
                             const Culture& culture, DateTimeStyles styles, DateTime& result) {
  date_time_format_detail::ValidateStyles(styles);
  for (const std::string& format : formats) {
    DateTime parsed;
    if (date_time_format_detail::ParseExactOne(text, format, culture, styles, parsed)) {
      result = parsed;
      return true;
    }
  }
  result = DateTime();
  return false;
}

DateTime DateTime::Parse(std::string_view text) {
  return Parse(text, Culture::Current());
}

DateTime DateTime::Parse(std::string_view text, const Culture& culture, DateTimeStyles styles) {
  DateTime result;
  if (!TryParse(text, culture, styles, result)) {
    throw FormatException(date_time_format_detail::kBadDateTime);
  }
  return result;
}

bool DateTime::TryParse(std::string_view text, DateTime& result) {
  return TryParse(text, Culture::Current(), DateTimeStyles::None, result);
}

bool DateTime::TryParse(std::string_view text, const Culture& culture, DateTimeStyles styles,
                        DateTime& result) {
  date_time_format_detail::ValidateStyles(styles);
  DateTime parsed;
  if (!date_time_format_detail::ParseFree(text, culture, styles, parsed)) {
    result = DateTime();
    return false;
  }
  result = parsed;
  return true;
}

}  // namespace rt
