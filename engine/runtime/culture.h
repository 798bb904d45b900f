// Cultures with the number and date conventions of the managed runtime the client was
// written for. The invariant culture is built in; the others come from ICU's locale data,
// corrected where ICU disagrees with the managed runtime's long-standing values for the
// cultures the client ships (pinned in tests).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Field for field the managed NumberFormatInfo. Patterns are the managed numbering:
//   NumberNegativePattern    0 "(n)"  1 "-n"  2 "- n"  3 "n-"  4 "n -"
//   CurrencyPositivePattern  0 "$n"   1 "n$"  2 "$ n"  3 "n $"
//   CurrencyNegativePattern  0 "($n)" 1 "-$n" 2 "$-n" 3 "$n-" 4 "(n$)" 5 "-n$" 6 "n-$"
//                            7 "n$-"  8 "-n $" 9 "-$ n" 10 "n $-" 11 "$ n-" 12 "$ -n"
//                            13 "n- $" 14 "($ n)" 15 "(n $)" 16 "$- n"
//   PercentPositivePattern   0 "n %"  1 "n%"  2 "%n"  3 "% n"
//   PercentNegativePattern   0 "-n %" 1 "-n%" 2 "-%n" 3 "%-n" 4 "%n-" 5 "n-%" 6 "n%-"
//                            7 "-% n" 8 "n %-" 9 "% n-" 10 "% -n" 11 "n- %"
// Texts are UTF-8. The defaults are the invariant culture's.
struct NumberFormatInfo {
  std::string NumberDecimalSeparator = ".";
  std::string NumberGroupSeparator = ",";
  std::vector<int> NumberGroupSizes = {3};
  int NumberDecimalDigits = 2;
  int NumberNegativePattern = 1;

  std::string CurrencySymbol = "\u00A4";
  std::string CurrencyDecimalSeparator = ".";
  std::string CurrencyGroupSeparator = ",";
  std::vector<int> CurrencyGroupSizes = {3};
  int CurrencyDecimalDigits = 2;
  int CurrencyPositivePattern = 0;
  int CurrencyNegativePattern = 0;

  std::string PercentSymbol = "%";
  std::string PerMilleSymbol = "\u2030";
  std::string PercentDecimalSeparator = ".";
  std::string PercentGroupSeparator = ",";
  std::vector<int> PercentGroupSizes = {3};
  int PercentDecimalDigits = 2;
  int PercentPositivePattern = 0;
  int PercentNegativePattern = 0;

  std::string NegativeSign = "-";
  std::string PositiveSign = "+";
  std::string NaNSymbol = "NaN";
  std::string PositiveInfinitySymbol = "Infinity";
  std::string NegativeInfinitySymbol = "-Infinity";
};

// The managed CalendarWeekRule.
enum class CalendarWeekRule : int { FirstDay = 0, FirstFullWeek = 1, FirstFourDayWeek = 2 };

// Field for field the managed DateTimeFormatInfo (Gregorian calendar). Day arrays start
// with Sunday; month arrays have 13 entries, the last one empty, as in the managed runtime.
// Patterns use the managed custom date/time pattern language ("M/d/yyyy", "h:mm tt").
// The defaults are the invariant culture's.
struct DateTimeFormatInfo {
  std::array<std::string, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};
  std::array<std::string, 7> AbbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed",
                                                    "Thu", "Fri", "Sat"};
  std::array<std::string, 7> ShortestDayNames = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
  std::array<std::string, 13> MonthNames = {
      "January", "February",  "March",   "April",    "May",      "June", "July",
      "August",  "September", "October", "November", "December", ""};
  std::array<std::string, 13> AbbreviatedMonthNames = {
      "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec", ""};
  // Month names as they stand after a day number ("d MMMM"); equal to MonthNames in
  // languages without a genitive form.
  std::array<std::string, 13> MonthGenitiveNames = MonthNames;
  std::array<std::string, 13> AbbreviatedMonthGenitiveNames = AbbreviatedMonthNames;

  std::string AMDesignator = "AM";
  std::string PMDesignator = "PM";
  std::string DateSeparator = "/";
  std::string TimeSeparator = ":";

  std::string ShortDatePattern = "MM/dd/yyyy";
  std::string LongDatePattern = "dddd, dd MMMM yyyy";
  std::string ShortTimePattern = "HH:mm";
  std::string LongTimePattern = "HH:mm:ss";
  std::string FullDateTimePattern = "dddd, dd MMMM yyyy HH:mm:ss";
  std::string MonthDayPattern = "MMMM dd";
  std::string YearMonthPattern = "yyyy MMMM";
  // Culture-independent patterns, the same in every culture.
  std::string RFC1123Pattern = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
  std::string SortableDateTimePattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
  std::string UniversalSortableDateTimePattern = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";

  // 0 = Sunday ... 6 = Saturday, the managed DayOfWeek values.
  int FirstDayOfWeek = 0;
  rt::CalendarWeekRule CalendarWeekRule = rt::CalendarWeekRule::FirstDay;
};

// An immutable culture, shared by every holder. Compare cultures by Name().
class Culture {
 public:
  struct Data;

  // The invariant culture: Name() "", LCID() 127.
  static const Culture& Invariant();
  // A culture by its name ("en-US", case-insensitive, "_" accepted for "-"); "" is the
  // invariant culture. Throws rt::ArgumentException, as the managed runtime's
  // CultureNotFoundException (an ArgumentException) does, when the name is not a culture.
  static std::shared_ptr<const Culture> Get(std::string_view name);
  // A culture by its Windows locale identifier (1033 en-US, 1031 de-DE, 2052 zh-CN ...);
  // 127 is the invariant culture. Unknown identifiers throw rt::ArgumentException.
  static std::shared_ptr<const Culture> Get(int lcid);
  // Whether Get(name) would succeed, without throwing.
  static bool Exists(std::string_view name);
  // The managed CultureInfo.CreateSpecificCulture: a name with a region is Get(name); a
  // neutral one gets the region the language is most likely spoken in ("de" gives de-DE,
  // "en" en-US), or is Get(name) when there is none. Throws as Get does.
  static std::shared_ptr<const Culture> CreateSpecific(std::string_view name);

  // The process's current culture (the managed CultureInfo.CurrentCulture). Starts as the
  // invariant culture, so headless runs and tests do not depend on the machine's locale;
  // returns there on rt::StaticReset::ResetAll; SetCurrent(nullptr) also returns there.
  // The reference stays valid while the culture is current, and for cultures from Get()
  // for the whole run (they are cached); hold CurrentShared() across a SetCurrent.
  static const Culture& Current();
  static std::shared_ptr<const Culture> CurrentShared();
  static void SetCurrent(std::shared_ptr<const Culture> culture);

  const std::string& Name() const;
  int LCID() const;
  // English display name ("English (United States)"); "Invariant Language (Invariant
  // Country)" for the invariant culture.
  const std::string& EnglishName() const;
  // The language part: "en" for "en-US", "" for the invariant culture.
  const std::string& TwoLetterISOLanguageName() const;
  bool IsInvariant() const;
  const NumberFormatInfo& NumberFormat() const;
  const DateTimeFormatInfo& DateTimeFormat() const;

  // A culture of one's own (a test's, or an adjusted copy of another's data).
  explicit Culture(std::shared_ptr<const Data> data);

 private:
  std::shared_ptr<const Data> data_;
};

struct Culture::Data {
  std::string name;
  int lcid = 127;
  std::string english_name;
  std::string language;
  NumberFormatInfo number_format;
  DateTimeFormatInfo date_time_format;
};

}  // namespace rt
