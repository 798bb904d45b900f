#include "engine/runtime/culture.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"

namespace {

TEST(Culture, InvariantHasTheManagedValues) {
  const rt::Culture& c = rt::Culture::Invariant();
  EXPECT_EQ(c.Name(), "");
  EXPECT_EQ(c.LCID(), 127);
  EXPECT_TRUE(c.IsInvariant());
  EXPECT_EQ(c.EnglishName(), "Invariant Language (Invariant Country)");
  const rt::NumberFormatInfo& n = c.NumberFormat();
  EXPECT_EQ(n.NumberDecimalSeparator, ".");
  EXPECT_EQ(n.NumberGroupSeparator, ",");
  EXPECT_EQ(n.NumberGroupSizes, std::vector<int>{3});
  EXPECT_EQ(n.NumberDecimalDigits, 2);
  EXPECT_EQ(n.NumberNegativePattern, 1);
  EXPECT_EQ(n.CurrencySymbol, "\u00A4");
  EXPECT_EQ(n.CurrencyPositivePattern, 0);
  EXPECT_EQ(n.CurrencyNegativePattern, 0);
  EXPECT_EQ(n.PercentPositivePattern, 0);
  EXPECT_EQ(n.PercentNegativePattern, 0);
  EXPECT_EQ(n.NaNSymbol, "NaN");
  EXPECT_EQ(n.PositiveInfinitySymbol, "Infinity");
  EXPECT_EQ(n.NegativeInfinitySymbol, "-Infinity");
  EXPECT_EQ(n.NegativeSign, "-");
  EXPECT_EQ(n.PerMilleSymbol, "\u2030");
  const rt::DateTimeFormatInfo& d = c.DateTimeFormat();
  EXPECT_EQ(d.ShortDatePattern, "MM/dd/yyyy");
  EXPECT_EQ(d.LongDatePattern, "dddd, dd MMMM yyyy");
  EXPECT_EQ(d.ShortTimePattern, "HH:mm");
  EXPECT_EQ(d.LongTimePattern, "HH:mm:ss");
  EXPECT_EQ(d.FullDateTimePattern, "dddd, dd MMMM yyyy HH:mm:ss");
  EXPECT_EQ(d.MonthDayPattern, "MMMM dd");
  EXPECT_EQ(d.YearMonthPattern, "yyyy MMMM");
  EXPECT_EQ(d.AMDesignator, "AM");
  EXPECT_EQ(d.DayNames[0], "Sunday");
  EXPECT_EQ(d.AbbreviatedMonthNames[8], "Sep");
  EXPECT_EQ(d.MonthNames[12], "");
  EXPECT_EQ(d.FirstDayOfWeek, 0);
  EXPECT_EQ(d.CalendarWeekRule, rt::CalendarWeekRule::FirstDay);
}

// The managed runtime's values for the cultures the client ships; ICU alone gives other
// values for several of them (en-US short date "M/d/yy", ja-JP "￥", de-DE "So.").
struct Pinned {
  const char* name;
  int lcid;
  const char* decimal_separator;
  const char* group_separator;
  const char* currency_symbol;
  int currency_positive;
  int currency_negative;
  int currency_digits;
  int percent_positive;
  const char* short_date;
  const char* long_date;
  const char* short_time;
  const char* long_time;
  const char* month_day;
  const char* am;
  int first_day;
};

const Pinned kPinned[] = {
    {"en-US", 1033, ".", ",", "$", 0, 0, 2, 1, "M/d/yyyy", "dddd, MMMM d, yyyy", "h:mm tt",
     "h:mm:ss tt", "MMMM d", "AM", 0},
    {"de-DE", 1031, ",", ".", "€", 3, 8, 2, 0, "dd.MM.yyyy", "dddd, d. MMMM yyyy", "HH:mm",
     "HH:mm:ss", "d. MMMM", "", 1},
    {"fr-FR", 1036, ",", "\u00A0", "€", 3, 8, 2, 0, "dd/MM/yyyy", "dddd d MMMM yyyy", "HH:mm",
     "HH:mm:ss", "d MMMM", "", 1},
    {"es-ES", 3082, ",", ".", "€", 3, 8, 2, 0, "dd/MM/yyyy", "dddd, d' de 'MMMM' de 'yyyy", "H:mm",
     "H:mm:ss", "d' de 'MMMM", "a. m.", 1},
    {"pt-BR", 1046, ",", ".", "R$", 2, 9, 2, 1, "dd/MM/yyyy", "dddd, d' de 'MMMM' de 'yyyy",
     "HH:mm", "HH:mm:ss", "d' de 'MMMM", "AM", 0},
    {"ja-JP", 1041, ".", ",", "\u00A5", 0, 1, 0, 1, "yyyy/MM/dd", "yyyy'年'M'月'd'日'", "H:mm",
     "H:mm:ss", "M'月'd'日'", "午前", 0},
    {"ko-KR", 1042, ".", ",", "₩", 0, 1, 0, 1, "yyyy-MM-dd", "yyyy'년' M'월' d'일' dddd", "tt h:mm",
     "tt h:mm:ss", "M'월' d'일'", "오전", 0},
    {"zh-CN", 2052, ".", ",", "\u00A5", 0, 2, 2, 1, "yyyy/M/d", "yyyy'年'M'月'd'日'", "H:mm",
     "H:mm:ss", "M'月'd'日'", "上午", 1},
    {"zh-HK", 3076, ".", ",", "HK$", 0, 1, 2, 1, "d/M/yyyy", "yyyy'年'M'月'd'日'", "H:mm",
     "H:mm:ss", "M'月'd'日'", "上午", 0},
};

TEST(Culture, ShippedCulturesHaveTheManagedValues) {
  for (const Pinned& p : kPinned) {
    SCOPED_TRACE(p.name);
    auto culture = rt::Culture::Get(p.name);
    EXPECT_EQ(culture->Name(), p.name);
    EXPECT_EQ(culture->LCID(), p.lcid);
    EXPECT_FALSE(culture->IsInvariant());
    const rt::NumberFormatInfo& n = culture->NumberFormat();
    EXPECT_EQ(n.NumberDecimalSeparator, p.decimal_separator);
    EXPECT_EQ(n.NumberGroupSeparator, p.group_separator);
    EXPECT_EQ(n.CurrencySymbol, p.currency_symbol);
    EXPECT_EQ(n.CurrencyPositivePattern, p.currency_positive);
    EXPECT_EQ(n.CurrencyNegativePattern, p.currency_negative);
    EXPECT_EQ(n.CurrencyDecimalDigits, p.currency_digits);
    EXPECT_EQ(n.PercentPositivePattern, p.percent_positive);
    EXPECT_EQ(n.NegativeSign, "-");
    const rt::DateTimeFormatInfo& d = culture->DateTimeFormat();
    EXPECT_EQ(d.ShortDatePattern, p.short_date);
    EXPECT_EQ(d.LongDatePattern, p.long_date);
    EXPECT_EQ(d.ShortTimePattern, p.short_time);
    EXPECT_EQ(d.LongTimePattern, p.long_time);
    EXPECT_EQ(d.FullDateTimePattern, std::string(p.long_date) + " " + p.long_time);
    EXPECT_EQ(d.MonthDayPattern, p.month_day);
    EXPECT_EQ(d.AMDesignator, p.am);
    EXPECT_EQ(d.FirstDayOfWeek, p.first_day);
    EXPECT_EQ(d.TimeSeparator, ":");
    EXPECT_EQ(d.MonthNames[12], "");
    // The same culture comes back by identifier.
    EXPECT_EQ(rt::Culture::Get(p.lcid).get(), culture.get());
  }
}

TEST(Culture, NamesOfDaysAndMonths) {
  auto en_us = rt::Culture::Get("en-US");
  EXPECT_EQ(en_us->DateTimeFormat().DayNames[1], "Monday");
  EXPECT_EQ(en_us->DateTimeFormat().AbbreviatedDayNames[6], "Sat");
  EXPECT_EQ(en_us->DateTimeFormat().MonthNames[0], "January");
  EXPECT_EQ(en_us->DateTimeFormat().AbbreviatedMonthNames[11], "Dec");
  EXPECT_EQ(en_us->DateTimeFormat().YearMonthPattern, "MMMM yyyy");
  EXPECT_EQ(en_us->DateTimeFormat().DateSeparator, "/");
  auto de_de = rt::Culture::Get("de-DE");
  const rt::DateTimeFormatInfo& d = de_de->DateTimeFormat();
  EXPECT_EQ(d.DayNames[0], "Sonntag");
  EXPECT_EQ(d.AbbreviatedDayNames[0], "So");
  EXPECT_EQ(d.MonthNames[2], "März");
  EXPECT_EQ(d.AbbreviatedMonthNames[2], "Mär");
  EXPECT_EQ(d.DateSeparator, ".");
  EXPECT_EQ(d.CalendarWeekRule, rt::CalendarWeekRule::FirstFourDayWeek);
  // Russian month names change after a day number.
  auto ru_ru = rt::Culture::Get("ru-RU");
  EXPECT_EQ(ru_ru->DateTimeFormat().MonthNames[2], "март");
  EXPECT_EQ(ru_ru->DateTimeFormat().MonthGenitiveNames[2], "марта");
}

TEST(Culture, NamesAreMatchedWithoutCase) {
  EXPECT_EQ(rt::Culture::Get("EN-us")->Name(), "en-US");
  EXPECT_EQ(rt::Culture::Get("de_de")->Name(), "de-DE");
  EXPECT_EQ(rt::Culture::Get("zh-hant-tw")->Name(), "zh-Hant-TW");
  EXPECT_TRUE(rt::Culture::Get("")->IsInvariant());
  EXPECT_TRUE(rt::Culture::Get(127)->IsInvariant());
  EXPECT_EQ(rt::Culture::Get("en")->Name(), "en");
  EXPECT_EQ(rt::Culture::Get("en")->TwoLetterISOLanguageName(), "en");
  EXPECT_EQ(rt::Culture::Get("en-GB")->DateTimeFormat().ShortDatePattern, "dd/MM/yyyy");
  EXPECT_EQ(rt::Culture::Get(1049)->Name(), "ru-RU");
}

TEST(Culture, UnknownCulturesThrowArgumentException) {
  for (const char* name : {"xx-YY", "en-ZZ", "not a culture", "de--DE"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(rt::Culture::Exists(name));
    EXPECT_THROW(rt::Culture::Get(name), rt::ArgumentException);
  }
  EXPECT_TRUE(rt::Culture::Exists("de-DE"));
  EXPECT_THROW(rt::Culture::Get(0), rt::ArgumentException);
  EXPECT_THROW(rt::Culture::Get(0x7FFFF), rt::ArgumentException);
  try {
    rt::Culture::Get("xx-YY");
  } catch (const rt::ArgumentException& e) {
    EXPECT_NE(e.Message().find("xx-YY is an invalid culture identifier."), std::string::npos);
  }
}

TEST(Culture, CurrentStartsInvariantAndResets) {
  EXPECT_TRUE(rt::Culture::Current().IsInvariant());
  auto ko = rt::Culture::Get(1042);
  rt::Culture::SetCurrent(ko);
  EXPECT_EQ(rt::Culture::Current().Name(), "ko-KR");
  EXPECT_EQ(rt::Culture::CurrentShared(), ko);
  rt::StaticReset::ResetAll();
  EXPECT_TRUE(rt::Culture::Current().IsInvariant());
  rt::Culture::SetCurrent(nullptr);
  EXPECT_TRUE(rt::Culture::Current().IsInvariant());
}

}  // namespace

namespace {

TEST(CultureSpecificTest, NeutralNamesGetTheirLikeliestRegion) {
  struct Case {
    const char* name;
    const char* specific;
  };
  const Case cases[] = {{"DE", "de-DE"},    {"en", "en-US"},    {"fr", "fr-FR"}, {"ja", "ja-JP"},
                        {"PT-BR", "pt-BR"}, {"en-GB", "en-GB"}, {"", ""}};
  for (const Case& c : cases)
    EXPECT_EQ(rt::Culture::CreateSpecific(c.name)->Name(), c.specific) << c.name;
  EXPECT_THROW(rt::Culture::CreateSpecific("xx-notaculture"), rt::ArgumentException);
}

}  // namespace
