#include "engine/runtime/culture.h"

#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/ucurr.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>

namespace rt {
namespace culture_detail {

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// "EN_us" -> "en-US", "zh-hant-tw" -> "zh-Hant-TW": the managed runtime's spelling.
std::string CanonicalName(std::string_view name) {
  std::string out;
  std::size_t part = 0;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("-_", start);
    if (end == std::string_view::npos) end = name.size();
    std::string piece = Lower(name.substr(start, end - start));
    if (part > 0) {
      bool region = piece.size() == 2 ||
                    (piece.size() == 3 && std::isdigit(static_cast<unsigned char>(piece[0])));
      if (region) {
        for (char& c : piece) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      } else if (piece.size() == 4) {
        piece[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(piece[0])));
      }
      out += '-';
    }
    out += piece;
    ++part;
    start = end + 1;
  }
  return out;
}

std::string IcuId(std::string_view canonical) {
  std::string id(canonical);
  for (char& c : id) {
    if (c == '-') c = '_';
  }
  return id;
}

// language_Script_REGION with the likely subtags filled in, so "zh_CN" and ICU's
// "zh_Hans_CN" compare equal.
std::string Maximized(const std::string& icu_id) {
  UErrorCode status = U_ZERO_ERROR;
  char buffer[ULOC_FULLNAME_CAPACITY] = {};
  uloc_addLikelySubtags(icu_id.c_str(), buffer, sizeof buffer, &status);
  if (U_FAILURE(status)) return icu_id;
  return buffer;
}

const std::set<std::string>& KnownLocales() {
  static const std::set<std::string> known = [] {
    std::set<std::string> set;
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) {
      set.insert(Maximized(locales[i].getName()));
    }
    return set;
  }();
  return known;
}

bool IsKnown(const std::string& canonical) {
  if (canonical.empty()) return true;
  for (char c : canonical) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
  }
  std::string icu_id = IcuId(canonical);
  std::string maximized = Maximized(icu_id);
  if (KnownLocales().count(maximized) == 0) return false;
  // Likely subtags replace an unknown region ("en_ZZ" becomes "en_Latn_US"): the region
  // asked for must survive.
  char asked[ULOC_COUNTRY_CAPACITY] = {};
  char found[ULOC_COUNTRY_CAPACITY] = {};
  UErrorCode status = U_ZERO_ERROR;
  uloc_getCountry(icu_id.c_str(), asked, sizeof asked, &status);
  uloc_getCountry(maximized.c_str(), found, sizeof found, &status);
  return U_SUCCESS(status) && (asked[0] == 0 || std::string_view(asked) == found);
}

// ICU's separators where the managed runtime uses another character for the same role.
std::string ManagedSeparator(std::string text) {
  if (text == "\u202F") return "\u00A0";
  return text;
}

std::string Symbol(const icu::DecimalFormatSymbols& symbols,
                   icu::DecimalFormatSymbols::ENumberFormatSymbol which) {
  return ManagedSeparator(ToUtf8(symbols.getSymbol(which)));
}

std::string Pattern(icu::NumberFormat* format) {
  std::string pattern;
  if (auto* decimal = dynamic_cast<icu::DecimalFormat*>(format)) {
    icu::UnicodeString text;
    decimal->toPattern(text);
    pattern = ToUtf8(text);
  }
  return pattern;
}

std::vector<int> GroupSizes(icu::NumberFormat* format) {
  auto* decimal = dynamic_cast<icu::DecimalFormat*>(format);
  if (decimal == nullptr) return {3};
  int primary = decimal->getGroupingSize();
  int secondary = decimal->getSecondaryGroupingSize();
  if (primary <= 0) return {0};
  if (secondary > 0 && secondary != primary) return {primary, secondary};
  return {primary};
}

bool IsSpace(std::string_view text) {
  return text == " " || text == "\u00A0" || text == "\u202F";
}

// Position of the symbol ("¤" or "%") around the number in an ICU positive pattern, and
// whether a space stands between them.
struct SymbolPlacement {
  bool before = true;
  bool spaced = false;
};

SymbolPlacement Placement(const std::string& pattern, std::string_view symbol) {
  SymbolPlacement placement;
  std::string positive = pattern.substr(0, pattern.find(';'));
  std::size_t at = positive.find(symbol);
  std::size_t digits = positive.find_first_of("#0");
  if (at == std::string::npos || digits == std::string::npos) return placement;
  placement.before = at < digits;
  if (placement.before) {
    std::string between = positive.substr(at + symbol.size(), digits - at - symbol.size());
    placement.spaced = IsSpace(between);
  } else {
    std::size_t last = positive.find_last_of("#0");
    std::string between = positive.substr(last + 1, at - last - 1);
    placement.spaced = IsSpace(between);
  }
  return placement;
}

void FillNumberFormat(const icu::Locale& locale, NumberFormatInfo& info) {
  UErrorCode status = U_ZERO_ERROR;
  icu::DecimalFormatSymbols symbols(locale, status);
  if (U_FAILURE(status)) return;
  info.NumberDecimalSeparator = Symbol(symbols, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
  info.NumberGroupSeparator = Symbol(symbols, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
  info.CurrencyDecimalSeparator =
      Symbol(symbols, icu::DecimalFormatSymbols::kMonetarySeparatorSymbol);
  info.CurrencyGroupSeparator =
      Symbol(symbols, icu::DecimalFormatSymbols::kMonetaryGroupingSeparatorSymbol);
  info.PercentDecimalSeparator = info.NumberDecimalSeparator;
  info.PercentGroupSeparator = info.NumberGroupSeparator;
  info.PercentSymbol = Symbol(symbols, icu::DecimalFormatSymbols::kPercentSymbol);
  info.PerMilleSymbol = Symbol(symbols, icu::DecimalFormatSymbols::kPerMillSymbol);
  info.CurrencySymbol = Symbol(symbols, icu::DecimalFormatSymbols::kCurrencySymbol);
  // The managed runtime writes ASCII signs and spelled-out infinities in every culture.

  status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> decimal(icu::NumberFormat::createInstance(locale, status));
  if (U_SUCCESS(status)) info.NumberGroupSizes = GroupSizes(decimal.get());

  status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> currency(
      icu::NumberFormat::createCurrencyInstance(locale, status));
  if (U_SUCCESS(status)) {
    info.CurrencyGroupSizes = GroupSizes(currency.get());
    SymbolPlacement place = Placement(Pattern(currency.get()), "\u00A4");
    if (place.before) {
      info.CurrencyPositivePattern = place.spaced ? 2 : 0;
      info.CurrencyNegativePattern = place.spaced ? 9 : 1;
    } else {
      info.CurrencyPositivePattern = place.spaced ? 3 : 1;
      info.CurrencyNegativePattern = place.spaced ? 8 : 5;
    }
    const UChar* iso = currency->getCurrency();
    if (iso != nullptr && iso[0] != 0) {
      status = U_ZERO_ERROR;
      int32_t digits = ucurr_getDefaultFractionDigits(iso, &status);
      if (U_SUCCESS(status)) info.CurrencyDecimalDigits = digits;
    }
  }

  status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> percent(
      icu::NumberFormat::createPercentInstance(locale, status));
  if (U_SUCCESS(status)) {
    info.PercentGroupSizes = GroupSizes(percent.get());
    SymbolPlacement place = Placement(Pattern(percent.get()), "%");
    if (place.before) {
      info.PercentPositivePattern = place.spaced ? 3 : 2;
      info.PercentNegativePattern = place.spaced ? 7 : 2;
    } else {
      info.PercentPositivePattern = place.spaced ? 0 : 1;
      info.PercentNegativePattern = place.spaced ? 0 : 1;
    }
  }
}

// Rewrites an ICU date pattern in the managed pattern language: years always in four
// digits (the managed short dates do so), "a" as "tt", "E" as "d", "L" as "M", "c" as
// "d"; quoted text and separators are kept; eras are dropped.
std::string ManagedDatePattern(const icu::UnicodeString& icu_pattern) {
  std::string pattern = ToUtf8(icu_pattern);
  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    if (c == '\'') {
      std::size_t end = pattern.find('\'', i + 1);
      if (end == std::string::npos) end = pattern.size() - 1;
      out.append(pattern, i, end - i + 1);
      i = end + 1;
      continue;
    }
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    switch (c) {
      case 'y':
      case 'u':
        out += (run == 2) ? "yy" : "yyyy";
        break;
      case 'a':
      case 'b':
      case 'B':
        out += "tt";
        break;
      case 'E':
      case 'c':
      case 'e':
        out += run >= 4 ? "dddd" : "ddd";
        break;
      case 'L':
        out += std::string(run, 'M');
        break;
      case 'G':
        break;
      default:
        if (std::isalpha(static_cast<unsigned char>(c)) &&
            std::string_view("dMhHmsf").find(c) == std::string_view::npos) {
          break;  // fields the managed language lacks (zones, weeks): dropped.
        }
        out.append(run, c);
        break;
    }
    i += run;
  }
  // Dropping a field can leave a trailing space behind.
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string DatePattern(const icu::Locale& locale, icu::DateFormat::EStyle date,
                        icu::DateFormat::EStyle time) {
  std::unique_ptr<icu::DateFormat> format(
      icu::DateFormat::createDateTimeInstance(date, time, locale));
  auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get());
  if (simple == nullptr) return {};
  icu::UnicodeString pattern;
  simple->toPattern(pattern);
  return ManagedDatePattern(pattern);
}

std::string SkeletonPattern(icu::DateTimePatternGenerator& generator, const char* skeleton) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString pattern = generator.getBestPattern(icu::UnicodeString(skeleton), status);
  if (U_FAILURE(status)) return {};
  return ManagedDatePattern(pattern);
}

// The first character between two fields of a pattern: the date or time separator.
std::string SeparatorOf(const std::string& pattern, std::string_view fields) {
  std::size_t first = pattern.find_first_of(fields);
  if (first == std::string::npos) return {};
  std::size_t end_of_field = pattern.find_first_not_of(pattern[first], first);
  if (end_of_field == std::string::npos) return {};
  std::size_t next = pattern.find_first_of(fields, end_of_field);
  if (next == std::string::npos) return {};
  std::string between = pattern.substr(end_of_field, next - end_of_field);
  if (between.size() >= 2 && between.front() == '\'' && between.back() == '\'') {
    between = between.substr(1, between.size() - 2);
  }
  return between;
}

template <std::size_t N>
void CopyNames(const icu::UnicodeString* names, int32_t count, int32_t first,
               std::array<std::string, N>& out) {
  for (std::size_t i = 0; i < N && first + static_cast<int32_t>(i) < count; ++i) {
    out[i] = ToUtf8(names[first + i]);
  }
}

void FillDateTimeFormat(const icu::Locale& locale, DateTimeFormatInfo& info) {
  UErrorCode status = U_ZERO_ERROR;
  icu::DateFormatSymbols symbols(locale, status);
  if (U_SUCCESS(status)) {
    using Symbols = icu::DateFormatSymbols;
    int32_t count = 0;
    // ICU's weekday arrays start at index 1 (Sunday).
    const icu::UnicodeString* days = symbols.getWeekdays(count, Symbols::FORMAT, Symbols::WIDE);
    CopyNames(days, count, 1, info.DayNames);
    days = symbols.getWeekdays(count, Symbols::STANDALONE, Symbols::ABBREVIATED);
    CopyNames(days, count, 1, info.AbbreviatedDayNames);
    days = symbols.getWeekdays(count, Symbols::STANDALONE, Symbols::SHORT);
    CopyNames(days, count, 1, info.ShortestDayNames);

    const icu::UnicodeString* months = symbols.getMonths(count, Symbols::STANDALONE, Symbols::WIDE);
    CopyNames(months, count, 0, info.MonthNames);
    months = symbols.getMonths(count, Symbols::STANDALONE, Symbols::ABBREVIATED);
    CopyNames(months, count, 0, info.AbbreviatedMonthNames);
    months = symbols.getMonths(count, Symbols::FORMAT, Symbols::WIDE);
    CopyNames(months, count, 0, info.MonthGenitiveNames);
    months = symbols.getMonths(count, Symbols::FORMAT, Symbols::ABBREVIATED);
    CopyNames(months, count, 0, info.AbbreviatedMonthGenitiveNames);
    for (auto* names : {&info.MonthNames, &info.AbbreviatedMonthNames, &info.MonthGenitiveNames,
                        &info.AbbreviatedMonthGenitiveNames}) {
      (*names)[12].clear();
    }

    const icu::UnicodeString* am_pm = symbols.getAmPmStrings(count);
    if (count >= 2) {
      info.AMDesignator = ToUtf8(am_pm[0]);
      info.PMDesignator = ToUtf8(am_pm[1]);
    }
  }

  using Style = icu::DateFormat::EStyle;
  info.ShortDatePattern = DatePattern(locale, Style::kShort, Style::kNone);
  info.LongDatePattern = DatePattern(locale, Style::kFull, Style::kNone);
  info.ShortTimePattern = DatePattern(locale, Style::kNone, Style::kShort);
  info.LongTimePattern = DatePattern(locale, Style::kNone, Style::kMedium);
  // Short dates are numeric with four-digit years in the managed runtime.
  std::size_t yy = info.ShortDatePattern.find("yy");
  if (yy != std::string::npos && info.ShortDatePattern.find("yyyy") == std::string::npos) {
    info.ShortDatePattern.replace(yy, 2, "yyyy");
  }
  std::string date_separator = SeparatorOf(info.ShortDatePattern, "dMy");
  if (!date_separator.empty()) info.DateSeparator = date_separator;
  std::string time_separator = SeparatorOf(info.LongTimePattern, "hHms");
  if (!time_separator.empty()) info.TimeSeparator = time_separator;

  status = U_ZERO_ERROR;
  std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  if (U_SUCCESS(status)) {
    info.MonthDayPattern = SkeletonPattern(*generator, "MMMMd");
    info.YearMonthPattern = SkeletonPattern(*generator, "yMMMM");
  }

  status = U_ZERO_ERROR;
  std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(locale, status));
  if (U_SUCCESS(status)) {
    info.FirstDayOfWeek = static_cast<int>(calendar->getFirstDayOfWeek(status)) - 1;
    uint8_t minimal = calendar->getMinimalDaysInFirstWeek();
    info.CalendarWeekRule = minimal >= 7   ? CalendarWeekRule::FirstFullWeek
                            : minimal >= 4 ? CalendarWeekRule::FirstFourDayWeek
                                           : CalendarWeekRule::FirstDay;
  }
}

void SetDatePatterns(DateTimeFormatInfo& info, std::string short_date, std::string long_date,
                     std::string short_time, std::string long_time, std::string month_day,
                     std::string year_month) {
  info.ShortDatePattern = std::move(short_date);
  info.LongDatePattern = std::move(long_date);
  info.ShortTimePattern = std::move(short_time);
  info.LongTimePattern = std::move(long_time);
  info.MonthDayPattern = std::move(month_day);
  info.YearMonthPattern = std::move(year_month);
}

// The managed runtime's long-standing values where ICU's current data says otherwise.
void ApplyManagedValues(const std::string& name, NumberFormatInfo& number,
                        DateTimeFormatInfo& date) {
  if (name == "en-US") {
    number.CurrencyNegativePattern = 0;  // "($1,234.50)"
    SetDatePatterns(date, "M/d/yyyy", "dddd, MMMM d, yyyy", "h:mm tt", "h:mm:ss tt", "MMMM d",
                    "MMMM yyyy");
  } else if (name == "de-DE") {
    number.CurrencyPositivePattern = 3;
    number.CurrencyNegativePattern = 8;
    date.AMDesignator.clear();
    date.PMDesignator.clear();
    date.AbbreviatedDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    date.ShortestDayNames = date.AbbreviatedDayNames;
    date.AbbreviatedMonthNames = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul",
                                  "Aug", "Sep", "Okt", "Nov", "Dez", ""};
    date.AbbreviatedMonthGenitiveNames = date.AbbreviatedMonthNames;
    SetDatePatterns(date, "dd.MM.yyyy", "dddd, d. MMMM yyyy", "HH:mm", "HH:mm:ss", "d. MMMM",
                    "MMMM yyyy");
  } else if (name == "fr-FR") {
    number.NumberGroupSeparator = "\u00A0";
    number.CurrencyGroupSeparator = "\u00A0";
    number.PercentGroupSeparator = "\u00A0";
    number.CurrencyPositivePattern = 3;
    number.CurrencyNegativePattern = 8;
    date.AMDesignator.clear();
    date.PMDesignator.clear();
    SetDatePatterns(date, "dd/MM/yyyy", "dddd d MMMM yyyy", "HH:mm", "HH:mm:ss", "d MMMM",
                    "MMMM yyyy");
  } else if (name == "es-ES") {
    date.AMDesignator = "a. m.";
    date.PMDesignator = "p. m.";
    number.CurrencyPositivePattern = 3;
    number.CurrencyNegativePattern = 8;
    SetDatePatterns(date, "dd/MM/yyyy", "dddd, d' de 'MMMM' de 'yyyy", "H:mm", "H:mm:ss",
                    "d' de 'MMMM", "MMMM' de 'yyyy");
  } else if (name == "pt-BR") {
    number.CurrencyPositivePattern = 2;
    number.CurrencyNegativePattern = 9;
    SetDatePatterns(date, "dd/MM/yyyy", "dddd, d' de 'MMMM' de 'yyyy", "HH:mm", "HH:mm:ss",
                    "d' de 'MMMM", "MMMM' de 'yyyy");
  } else if (name == "ja-JP") {
    number.CurrencySymbol = "\u00A5";
    number.CurrencyPositivePattern = 0;
    number.CurrencyNegativePattern = 1;
    date.AMDesignator = "午前";
    date.PMDesignator = "午後";
    SetDatePatterns(date, "yyyy/MM/dd", "yyyy'年'M'月'd'日'", "H:mm", "H:mm:ss", "M'月'd'日'",
                    "yyyy'年'M'月'");
  } else if (name == "ko-KR") {
    number.CurrencyPositivePattern = 0;
    number.CurrencyNegativePattern = 1;
    date.AMDesignator = "오전";
    date.PMDesignator = "오후";
    SetDatePatterns(date, "yyyy-MM-dd", "yyyy'년' M'월' d'일' dddd", "tt h:mm", "tt h:mm:ss",
                    "M'월' d'일'", "yyyy'년' M'월'");
  } else if (name == "zh-CN") {
    number.CurrencySymbol = "\u00A5";
    number.CurrencyPositivePattern = 0;
    number.CurrencyNegativePattern = 2;
    date.AMDesignator = "上午";
    date.PMDesignator = "下午";
    SetDatePatterns(date, "yyyy/M/d", "yyyy'年'M'月'd'日'", "H:mm", "H:mm:ss", "M'月'd'日'",
                    "yyyy'年'M'月'");
  } else if (name == "zh-HK") {
    number.CurrencySymbol = "HK$";
    number.CurrencyPositivePattern = 0;
    number.CurrencyNegativePattern = 1;
    date.AMDesignator = "上午";
    date.PMDesignator = "下午";
    SetDatePatterns(date, "d/M/yyyy", "yyyy'年'M'月'd'日'", "H:mm", "H:mm:ss", "M'月'd'日'",
                    "yyyy'年'M'月'");
  } else {
    return;
  }
  date.DateSeparator = SeparatorOf(date.ShortDatePattern, "dMy");
  date.TimeSeparator = ":";
}

std::shared_ptr<const Culture::Data> InvariantData() {
  auto data = std::make_shared<Culture::Data>();
  data->name = "";
  data->lcid = 127;
  data->english_name = "Invariant Language (Invariant Country)";
  return data;
}

std::shared_ptr<const Culture> Build(const std::string& name) {
  icu::Locale locale(IcuId(name).c_str());
  auto data = std::make_shared<Culture::Data>();
  data->name = name;
  data->lcid = static_cast<int>(uloc_getLCID(locale.getName()));
  if (data->lcid == 0) data->lcid = 4096;  // the managed runtime's "custom culture" id
  icu::UnicodeString display;
  locale.getDisplayName(icu::Locale::getEnglish(), display);
  data->english_name = ToUtf8(display);
  data->language = locale.getLanguage();
  FillNumberFormat(locale, data->number_format);
  FillDateTimeFormat(locale, data->date_time_format);
  data->date_time_format.FullDateTimePattern =
      data->date_time_format.LongDatePattern + " " + data->date_time_format.LongTimePattern;
  ApplyManagedValues(name, data->number_format, data->date_time_format);
  data->date_time_format.FullDateTimePattern =
      data->date_time_format.LongDatePattern + " " + data->date_time_format.LongTimePattern;
  return std::make_shared<Culture>(std::move(data));
}

struct Registry {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const Culture>> by_name;
  std::shared_ptr<const Culture> current;
};

const std::shared_ptr<const Culture>& InvariantShared() {
  static const std::shared_ptr<const Culture> invariant =
      std::make_shared<Culture>(InvariantData());
  return invariant;
}

// The name cache is not reset between tests: it holds immutable cultures that would be
// rebuilt identical. Only the current culture is state.
Registry& TheRegistry() {
  static Registry registry;
  static const bool registered = StaticReset::Register([] {
    std::lock_guard lock(registry.mutex);
    registry.current.reset();
  });
  (void)registered;
  return registry;
}

// Windows identifiers of the cultures the client meets, in the managed spelling; other
// identifiers go through ICU's table.
struct KnownLcid {
  int lcid;
  const char* name;
};
constexpr KnownLcid kKnownLcids[] = {
    {1033, "en-US"}, {2057, "en-GB"}, {1031, "de-DE"}, {1036, "fr-FR"}, {3082, "es-ES"},
    {1046, "pt-BR"}, {2070, "pt-PT"}, {1041, "ja-JP"}, {1042, "ko-KR"}, {2052, "zh-CN"},
    {3076, "zh-HK"}, {1028, "zh-TW"}, {4100, "zh-SG"}, {1049, "ru-RU"}, {1040, "it-IT"},
    {1043, "nl-NL"}, {1055, "tr-TR"}, {1054, "th-TH"}, {1066, "vi-VN"}, {1057, "id-ID"},
    {1086, "ms-MY"}, {1045, "pl-PL"}, {1053, "sv-SE"}, {2058, "es-MX"}, {3084, "fr-CA"},
    {4105, "en-CA"}, {3081, "en-AU"}, {1081, "hi-IN"}, {1025, "ar-SA"}, {1124, "fil-PH"},
};

}  // namespace culture_detail

Culture::Culture(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

const Culture& Culture::Invariant() {
  return *culture_detail::InvariantShared();
}

bool Culture::Exists(std::string_view name) {
  return culture_detail::IsKnown(culture_detail::CanonicalName(name));
}

std::shared_ptr<const Culture> Culture::CreateSpecific(std::string_view name) {
  const std::string canonical = culture_detail::CanonicalName(name);
  if (canonical.find('-') != std::string::npos || canonical.empty()) return Get(canonical);
  icu::Locale locale(culture_detail::IcuId(canonical).c_str());
  UErrorCode status = U_ZERO_ERROR;
  locale.addLikelySubtags(status);
  const std::string country = U_SUCCESS(status) ? locale.getCountry() : "";
  if (!country.empty() && Exists(canonical + "-" + country)) return Get(canonical + "-" + country);
  return Get(canonical);
}

std::shared_ptr<const Culture> Culture::Get(std::string_view name) {
  std::string canonical = culture_detail::CanonicalName(name);
  if (canonical.empty()) return culture_detail::InvariantShared();
  auto& registry = culture_detail::TheRegistry();
  {
    std::lock_guard lock(registry.mutex);
    auto found = registry.by_name.find(canonical);
    if (found != registry.by_name.end()) return found->second;
  }
  if (!culture_detail::IsKnown(canonical)) {
    throw ArgumentException("Culture is not supported.\nParameter name: name\n" +
                            std::string(name) + " is an invalid culture identifier.");
  }
  auto culture = culture_detail::Build(canonical);
  std::lock_guard lock(registry.mutex);
  return registry.by_name.emplace(canonical, std::move(culture)).first->second;
}

std::shared_ptr<const Culture> Culture::Get(int lcid) {
  if (lcid == 127) return culture_detail::InvariantShared();
  for (const auto& known : culture_detail::kKnownLcids) {
    if (known.lcid == lcid) return Get(known.name);
  }
  char buffer[ULOC_FULLNAME_CAPACITY] = {};
  UErrorCode status = U_ZERO_ERROR;
  int32_t length =
      uloc_getLocaleForLCID(static_cast<uint32_t>(lcid), buffer, sizeof buffer, &status);
  if (U_FAILURE(status) || length <= 0 || lcid <= 0) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(lcid));
    throw ArgumentException("Culture is not supported.\nParameter name: culture\n" +
                            std::to_string(lcid) + " (0x" + hex +
                            ") is an invalid culture identifier.");
  }
  // ICU names some cultures with their script ("zh_Hans_CN"); the managed name leaves a
  // script out when it is the language's usual one.
  icu::Locale locale(buffer);
  std::string name = locale.getLanguage();
  std::string region = locale.getCountry();
  std::string script = locale.getScript();
  if (!script.empty()) {
    std::string without = name + (region.empty() ? "" : "_" + region);
    if (culture_detail::Maximized(without) != culture_detail::Maximized(buffer)) {
      name += "-" + script;
    }
  }
  if (!region.empty()) name += "-" + region;
  return Get(name);
}

const Culture& Culture::Current() {
  return *CurrentShared();
}

std::shared_ptr<const Culture> Culture::CurrentShared() {
  auto& registry = culture_detail::TheRegistry();
  std::lock_guard lock(registry.mutex);
  if (!registry.current) return culture_detail::InvariantShared();
  return registry.current;
}

void Culture::SetCurrent(std::shared_ptr<const Culture> culture) {
  auto& registry = culture_detail::TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.current = std::move(culture);
}

const std::string& Culture::Name() const {
  return data_->name;
}
int Culture::LCID() const {
  return data_->lcid;
}
const std::string& Culture::EnglishName() const {
  return data_->english_name;
}
const std::string& Culture::TwoLetterISOLanguageName() const {
  return data_->language;
}
bool Culture::IsInvariant() const {
  return data_->name.empty();
}
const NumberFormatInfo& Culture::NumberFormat() const {
  return data_->number_format;
}
const DateTimeFormatInfo& Culture::DateTimeFormat() const {
  return data_->date_time_format;
}

}  // namespace rt
