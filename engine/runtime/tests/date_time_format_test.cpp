#include <gtest/gtest.h>

#include "engine/runtime/culture.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/format.h"
#include "engine/runtime/time_zone_provider.h"

namespace {

using rt::DateTime;
using rt::DateTimeKind;
using rt::DateTimeStyles;

const rt::Culture& CultureNamed(const char* name) {
  static std::map<std::string, std::shared_ptr<const rt::Culture>> cultures;
  auto& culture = cultures[name];
  if (!culture) culture = rt::Culture::Get(name);
  return *culture;
}

void SetLocalOffset(int hours) {
  rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::CreateCustomTimeZone(
      "Test", rt::TimeSpan(hours, 0, 0), "Test zone", "Test Standard Time"));
}

// 2024-03-05 14:07:09.1234567, a Tuesday afternoon.
const DateTime kSample = DateTime(2024, 3, 5, 14, 7, 9).AddTicks(1'234'567);

struct FormatCase {
  const char* culture;
  const char* format;
  const char* text;
};

TEST(DateTimeFormatTest, StandardPatternsFollowTheCulture) {
  const FormatCase cases[] = {
      {"", "d", "03/05/2024"},
      {"", "D", "Tuesday, 05 March 2024"},
      {"", "f", "Tuesday, 05 March 2024 14:07"},
      {"", "F", "Tuesday, 05 March 2024 14:07:09"},
      {"", "g", "03/05/2024 14:07"},
      {"", "G", "03/05/2024 14:07:09"},
      {"", "", "03/05/2024 14:07:09"},
      {"", "M", "March 05"},
      {"", "Y", "2024 March"},
      {"", "t", "14:07"},
      {"", "T", "14:07:09"},
      {"en-US", "d", "3/5/2024"},
      {"en-US", "D", "Tuesday, March 5, 2024"},
      {"en-US", "f", "Tuesday, March 5, 2024 2:07 PM"},
      {"en-US", "F", "Tuesday, March 5, 2024 2:07:09 PM"},
      {"en-US", "g", "3/5/2024 2:07 PM"},
      {"en-US", "G", "3/5/2024 2:07:09 PM"},
      {"en-US", "m", "March 5"},
      {"en-US", "y", "March 2024"},
      {"en-US", "t", "2:07 PM"},
      {"en-US", "T", "2:07:09 PM"},
      {"de-DE", "d", "05.03.2024"},
      {"de-DE", "D", "Dienstag, 5. März 2024"},
      {"de-DE", "G", "05.03.2024 14:07:09"},
      {"de-DE", "M", "5. März"},
      {"de-DE", "Y", "März 2024"},
      {"de-DE", "t", "14:07"},
      // Culture-independent patterns.
      {"de-DE", "o", "2024-03-05T14:07:09.1234567"},
      {"de-DE", "s", "2024-03-05T14:07:09"},
      {"de-DE", "u", "2024-03-05 14:07:09Z"},
      {"de-DE", "r", "Tue, 05 Mar 2024 14:07:09 GMT"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(std::string(c.culture) + " / " + c.format);
    EXPECT_EQ(rt::ToString(kSample, c.format, CultureNamed(c.culture)), c.text);
  }
}

TEST(DateTimeFormatTest, RoundTripPatternShowsTheKind) {
  const rt::Culture& invariant = rt::Culture::Invariant();
  EXPECT_EQ(rt::ToString(DateTime(2024, 1, 1, DateTimeKind::Utc), "o", invariant),
            "2024-01-01T00:00:00.0000000Z");
  EXPECT_EQ(rt::ToString(DateTime(2024, 1, 1), "o", invariant), "2024-01-01T00:00:00.0000000");
  SetLocalOffset(9);
  EXPECT_EQ(rt::ToString(DateTime(2024, 1, 1, DateTimeKind::Local), "o", invariant),
            "2024-01-01T00:00:00.0000000+09:00");
  SetLocalOffset(-8);
  EXPECT_EQ(rt::ToString(DateTime(2024, 1, 1, 0, 0, 0, 5, DateTimeKind::Local), "O", invariant),
            "2024-01-01T00:00:00.0050000-08:00");
  // "U" shows the universal time of a local value.
  EXPECT_EQ(
      rt::ToString(DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Local), "U", CultureNamed("en-US")),
      "Tuesday, March 5, 2024 10:07:09 PM");
}

TEST(DateTimeFormatTest, CustomPatterns) {
  const DateTime midnight(2024, 3, 5);
  const DateTime year_five(5, 1, 2, 3, 4, 5);
  struct Case {
    DateTime value;
    const char* culture;
    const char* format;
    const char* text;
  } cases[] = {
      {kSample, "", "yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09"},
      {kSample, "en-US", "M/d/yy", "3/5/24"},
      {kSample, "de-DE", "M/d/yy", "3.5.24"},  // "/" is the culture's date separator
      {kSample, "", "HH:mm", "14:07"},
      {kSample, "", "MM-dd-yyyy", "03-05-2024"},
      {kSample, "", "MM-dd-yyyy HH:mm:ss", "03-05-2024 14:07:09"},
      {kSample, "en-US", "dddd, MMMM d", "Tuesday, March 5"},
      {kSample, "de-DE", "dddd, MMMM d", "Dienstag, März 5"},
      {kSample, "", "ddd MMM MMMMM", "Tue Mar March"},
      {kSample, "en-US", "tt", "PM"},
      {kSample, "en-US", "%t", "P"},
      {kSample, "de-DE", "HH:mm tt", "14:07 "},
      {midnight, "en-US", "h:mm tt", "12:00 AM"},
      {kSample, "", "hh h H HH", "02 2 14 14"},
      {kSample, "", "fff", "123"},
      {kSample, "", "fffffff", "1234567"},
      {kSample, "", "FFFFFFF", "1234567"},
      {kSample, "", "%f", "1"},
      {midnight, "", "HH:mm:ss.FFF", "00:00:00"},  // no digits: the '.' goes too
      {DateTime(2024, 3, 5, 0, 0, 0, 500), "", "ss.FFF", "00.5"},
      {kSample, "", "yyyyMMdd", "20240305"},
      {kSample, "", "yyMMddHHmmssffffff", "240305140709123456"},
      {kSample, "", "%y", "24"},
      {year_five, "", "%y yy yyy yyyy yyyyy", "5 05 005 0005 00005"},
      {kSample, "", "'Day' d", "Day 5"},
      {kSample, "", "\"at\" HH", "at 14"},
      {kSample, "", "\\d d \\\\", "d 5 \\"},
      {kSample, "", "'it''s'", "its"},
      {kSample, "", "'a\\'b'", "a'b"},
      {kSample, "", "%d", "5"},
      {kSample, "", "%M", "3"},
      {kSample, "", "gg yyyy", "A.D. 2024"},
      {kSample, "", "HH\\h", "14h"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.culture) + " / " + c.format);
    EXPECT_EQ(rt::ToString(c.value, c.format, CultureNamed(c.culture)), c.text);
  }
}

TEST(DateTimeFormatTest, OffsetPatternsUseTheLocalZone) {
  SetLocalOffset(9);
  const rt::Culture& invariant = rt::Culture::Invariant();
  DateTime local(2024, 1, 1, 9, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(rt::ToString(local, "zzz", invariant), "+09:00");
  EXPECT_EQ(rt::ToString(local, "zz", invariant), "+09");
  EXPECT_EQ(rt::ToString(local, "%z", invariant), "+9");
  EXPECT_EQ(rt::ToString(local, "%K", invariant), "+09:00");
  EXPECT_EQ(rt::ToString(DateTime(2024, 1, 1, DateTimeKind::Utc), "%K", invariant), "Z");
  EXPECT_EQ(rt::ToString(DateTime(2024, 1, 1), "'['K']'", invariant), "[]");
  // "z" shows the local offset even for a UTC value, as the managed runtime does.
  SetLocalOffset(-8);
  EXPECT_EQ(rt::ToString(DateTime(2024, 1, 1, DateTimeKind::Utc), "zzz", invariant), "-08:00");
}

TEST(DateTimeFormatTest, PacificOffsetFollowsDaylightTime) {
  rt::TimeZoneProvider::SetLocal("America/Los_Angeles");
  const rt::Culture& invariant = rt::Culture::Invariant();
  EXPECT_EQ(rt::ToString(DateTime(2024, 1, 15, 0, 0, 0, DateTimeKind::Local), "zzz", invariant),
            "-08:00");
  EXPECT_EQ(rt::ToString(DateTime(2024, 7, 15, 0, 0, 0, DateTimeKind::Local), "o", invariant),
            "2024-07-15T00:00:00.0000000-07:00");
  // The skipped hour shows standard time.
  EXPECT_EQ(rt::ToString(DateTime(2024, 3, 10, 2, 30, 0, DateTimeKind::Local), "zzz", invariant),
            "-08:00");
  // The two 01:30s of the repeated hour show their own offsets and read back as the same
  // instants.
  const DateTime first_utc(2024, 11, 3, 8, 30, 0, DateTimeKind::Utc);
  const DateTime second_utc(2024, 11, 3, 9, 30, 0, DateTimeKind::Utc);
  std::string first = rt::ToString(first_utc.ToLocalTime(), "o", invariant);
  std::string second = rt::ToString(second_utc.ToLocalTime(), "o", invariant);
  EXPECT_EQ(first, "2024-11-03T01:30:00.0000000-07:00");
  EXPECT_EQ(second, "2024-11-03T01:30:00.0000000-08:00");
  EXPECT_EQ(
      DateTime::ParseExact(first, "o", invariant, DateTimeStyles::RoundtripKind).ToUniversalTime(),
      first_utc);
  EXPECT_EQ(
      DateTime::ParseExact(second, "o", invariant, DateTimeStyles::RoundtripKind).ToUniversalTime(),
      second_utc);
}

TEST(DateTimeFormatTest, BadPatternsRaiseFormatErrors) {
  const char* patterns[] = {"Q", "e", "'abc", "yyyy\\", "ffffffff", "%", "%%", "\"x"};
  for (const char* pattern : patterns) {
    SCOPED_TRACE(pattern);
    EXPECT_THROW(rt::ToString(kSample, pattern, rt::Culture::Invariant()), rt::FormatException);
  }
}

TEST(DateTimeFormatTest, MemberToStringUsesTheCurrentCulture) {
  rt::Culture::SetCurrent(rt::Culture::Get("en-US"));
  EXPECT_EQ(kSample.ToString(), "3/5/2024 2:07:09 PM");
  EXPECT_EQ(kSample.ToString("d"), "3/5/2024");
  EXPECT_EQ(kSample.ToString("d", CultureNamed("de-DE")), "05.03.2024");
}

TEST(DateTimeFormatTest, CompositeFormattingFindsTheDateAndSpanTexts) {
  const rt::Culture& en = CultureNamed("en-US");
  EXPECT_EQ(rt::Format(en, "{0:yyyy-MM-dd} {0:t} {0}", kSample),
            "2024-03-05 2:07 PM 3/5/2024 2:07:09 PM");
  EXPECT_EQ(
      rt::Format(en, "{0:mm\\:ss}|{0}|{1:g}", rt::TimeSpan(0, 5, 7), rt::TimeSpan(15'000'000)),
      "05:07|00:05:07|0:00:01.5");
  EXPECT_EQ(rt::Format(CultureNamed("de-DE"), "{0:d}", kSample), "05.03.2024");
}

// ---- parsing ----

class DateTimeParseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DateTime::SetFixedNow(DateTime(2024, 6, 15, 12, 0, 0, DateTimeKind::Utc));
  }
  const rt::Culture& invariant = rt::Culture::Invariant();
};

struct ExactCase {
  const char* text;
  const char* format;
  const char* culture;
  DateTime expected;
};

TEST_F(DateTimeParseTest, ParseExactReadsCustomPatterns) {
  const ExactCase cases[] = {
      {"2024-03-05 14:07:09", "yyyy-MM-dd HH:mm:ss", "", DateTime(2024, 3, 5, 14, 7, 9)},
      {"3/5/24", "M/d/yy", "en-US", DateTime(2024, 3, 5)},
      {"12/31/99", "M/d/yy", "en-US", DateTime(1999, 12, 31)},
      {"1/1/29", "M/d/yy", "en-US", DateTime(2029, 1, 1)},
      {"1/1/30", "M/d/yy", "en-US", DateTime(1930, 1, 1)},
      {"03-05-2024 14:07:09", "MM-dd-yyyy HH:mm:ss", "", DateTime(2024, 3, 5, 14, 7, 9)},
      {"05.03.2024", "dd/MM/yyyy", "de-DE", DateTime(2024, 3, 5)},
      {"5. März 2024", "d. MMMM yyyy", "de-DE", DateTime(2024, 3, 5)},
      {"5. MÄRZ 2024", "d. MMMM yyyy", "de-DE", DateTime(2024, 3, 5)},  // names ignore case
      {"Tue 5 mar 2024", "ddd d MMM yyyy", "en-US", DateTime(2024, 3, 5)},
      {"Tuesday, March 5", "dddd, MMMM d", "en-US", DateTime(2024, 3, 5)},  // year of "now"
      {"14:07", "HH:mm", "", DateTime(2024, 6, 15, 14, 7, 0)},              // date of "now"
      {"02:07 PM", "hh:mm tt", "en-US", DateTime(2024, 6, 15, 14, 7, 0)},
      {"12:00 AM", "hh:mm tt", "en-US", DateTime(2024, 6, 15, 0, 0, 0)},
      {"12:30 PM", "h:mm tt", "en-US", DateTime(2024, 6, 15, 12, 30, 0)},
      {"7:05 P", "h:mm t", "en-US", DateTime(2024, 6, 15, 19, 5, 0)},
      {"20240305", "yyyyMMdd", "", DateTime(2024, 3, 5)},
      {"2024-03-05 14:07:09.123", "yyyy-MM-dd HH:mm:ss.fff", "",
       DateTime(2024, 3, 5, 14, 7, 9, 123)},
      {"2024-03-05 14:07:09", "yyyy-MM-dd HH:mm:ss.FFF", "", DateTime(2024, 3, 5, 14, 7, 9)},
      {"2024-03-05 14:07:09.5", "yyyy-MM-dd HH:mm:ss.FFF", "", DateTime(2024, 3, 5, 14, 7, 9, 500)},
      {"Day 5 of 3, 2024", "'Day' d 'of' M, yyyy", "", DateTime(2024, 3, 5)},
      {"2024 Mar", "yyyy MMM", "", DateTime(2024, 3, 1)},
  };
  for (const ExactCase& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.format);
    DateTime parsed = DateTime::ParseExact(c.text, c.format, CultureNamed(c.culture));
    EXPECT_EQ(parsed, c.expected);
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Unspecified);
  }
}

TEST_F(DateTimeParseTest, ParseExactRejectsTextsThatDoNotFit) {
  const struct {
    const char* text;
    const char* format;
  } cases[] = {
      {"2024-1-05", "yyyy-MM-dd"},
      {"2024-01-05 ", "yyyy-MM-dd"},
      {" 2024-01-05", "yyyy-MM-dd"},
      {"2023-02-29", "yyyy-MM-dd"},
      {"24:00", "HH:mm"},
      {"2024-03-05 14:07:09.12", "yyyy-MM-dd HH:mm:ss.fff"},
      {"13:00 PM", "hh:mm tt"},
      {"Monday, March 5", "dddd, MMMM d"},
      {"2024/03/05", "yyyy-MM-dd"},
      {"", "yyyy"},
      {"2024-03-05", "Q"},
      {"05.03.2024", "dd/MM/yyyy"},  // en-US "/"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.format);
    EXPECT_THROW(DateTime::ParseExact(c.text, c.format, CultureNamed("en-US")),
                 rt::FormatException);
    DateTime result(2020, 1, 1);
    EXPECT_FALSE(DateTime::TryParseExact(c.text, c.format, CultureNamed("en-US"),
                                         DateTimeStyles::None, result));
    EXPECT_EQ(result, DateTime::MinValue());
  }
}

TEST_F(DateTimeParseTest, WhiteSpaceStyles) {
  DateTime result;
  EXPECT_TRUE(DateTime::TryParseExact(" 2024-01-05 ", "yyyy-MM-dd", invariant,
                                      DateTimeStyles::AllowWhiteSpaces, result));
  EXPECT_EQ(result, DateTime(2024, 1, 5));
  EXPECT_FALSE(DateTime::TryParseExact(" 2024-01-05 ", "yyyy-MM-dd", invariant,
                                       DateTimeStyles::AllowLeadingWhite, result));
  EXPECT_TRUE(DateTime::TryParseExact("2024-01-05   10:00", "yyyy-MM-dd HH:mm", invariant,
                                      DateTimeStyles::AllowInnerWhite, result));
  EXPECT_EQ(result, DateTime(2024, 1, 5, 10, 0, 0));
  EXPECT_TRUE(DateTime::TryParseExact("10:00", "HH:mm", invariant,
                                      DateTimeStyles::NoCurrentDateDefault, result));
  EXPECT_EQ(result, DateTime(1, 1, 1, 10, 0, 0));
}

TEST_F(DateTimeParseTest, RoundTripPatternKeepsTheKindWithRoundtripKind) {
  DateTime utc = DateTime::ParseExact("2024-01-01T00:00:00.0000000Z", "o", invariant,
                                      DateTimeStyles::RoundtripKind);
  EXPECT_EQ(utc.Ticks(), 638'396'640'000'000'000);
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);

  DateTime plain = DateTime::ParseExact("2024-03-05T14:07:09.1234567", "o", invariant,
                                        DateTimeStyles::RoundtripKind);
  EXPECT_EQ(plain, kSample);
  EXPECT_EQ(plain.Kind(), DateTimeKind::Unspecified);

  // An offset gives a local time, converted into the local zone.
  SetLocalOffset(-8);
  DateTime offset = DateTime::ParseExact("2024-03-05T14:07:09.0000000+09:00", "o", invariant,
                                         DateTimeStyles::RoundtripKind);
  EXPECT_EQ(offset.Kind(), DateTimeKind::Local);
  EXPECT_EQ(offset, DateTime(2024, 3, 4, 21, 7, 9));

  // Without RoundtripKind even "Z" comes back as local time.
  DateTime zulu = DateTime::ParseExact("2024-01-01T00:00:00.0000000Z", "o", invariant);
  EXPECT_EQ(zulu.Kind(), DateTimeKind::Local);
  EXPECT_EQ(zulu, DateTime(2023, 12, 31, 16, 0, 0));

  // Every kind survives a round trip through "o".
  for (DateTime value : {DateTime(2024, 7, 1, 1, 2, 3, DateTimeKind::Utc),
                         DateTime(2024, 7, 1, 1, 2, 3, DateTimeKind::Local), kSample}) {
    SCOPED_TRACE(value.Ticks());
    DateTime back = DateTime::ParseExact(rt::ToString(value, "o", invariant), "o", invariant,
                                         DateTimeStyles::RoundtripKind);
    EXPECT_EQ(back.Ticks(), value.Ticks());
    EXPECT_EQ(back.Kind(), value.Kind());
  }
}

// The fallback list of the client's UTC time reader, in its order, with its styles.
TEST_F(DateTimeParseTest, UtcReaderFormatList) {
  const std::vector<std::string> formats = {"yyyy-MM-ddTHH:mm:ss.fffffffZ", "yyyy-MM-dd HH:mm:ssZ",
                                            "yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd HH:mm:ss",
                                            "MM/dd/yyyy HH:mm:ss"};
  const DateTimeStyles styles = DateTimeStyles::AssumeUniversal | DateTimeStyles::AdjustToUniversal;
  SetLocalOffset(9);  // the local zone must not matter
  const DateTime expected(2024, 1, 2, 3, 4, 5, DateTimeKind::Utc);
  const char* texts[] = {"2024-01-02T03:04:05.0000000Z", "2024-01-02 03:04:05Z",
                         "2024-01-02 03:04:05",          "2024/01/02 03:04:05",
                         "01/02/2024 03:04:05",          "2024-01-02T03:04:05.0000000GMT"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    DateTime parsed = DateTime::ParseExact(text, formats, invariant, styles);
    EXPECT_EQ(parsed, expected);
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Utc);
  }
  DateTime result;
  EXPECT_FALSE(DateTime::TryParseExact("2024-01-02", formats, invariant, styles, result));
  EXPECT_THROW(DateTime::ParseExact("2024-01-02", formats, invariant, styles), rt::FormatException);
  EXPECT_THROW(DateTime::ParseExact("2024", std::vector<std::string>{"yyyy", ""}, invariant),
               rt::FormatException);
}

TEST_F(DateTimeParseTest, ContradictoryStylesAreArgumentErrors) {
  DateTime result;
  EXPECT_THROW(DateTime::TryParseExact(
                   "2024", "yyyy", invariant,
                   DateTimeStyles::RoundtripKind | DateTimeStyles::AssumeUniversal, result),
               rt::ArgumentException);
  EXPECT_THROW(
      DateTime::TryParse("2024-01-01", invariant,
                         DateTimeStyles::AssumeLocal | DateTimeStyles::AssumeUniversal, result),
      rt::ArgumentException);
}

TEST_F(DateTimeParseTest, AssumeAndAdjustStyles) {
  SetLocalOffset(2);
  const char* text = "2024-01-02 03:04:05";
  const char* format = "yyyy-MM-dd HH:mm:ss";
  struct Case {
    DateTimeStyles styles;
    DateTime expected;
    DateTimeKind kind;
  } cases[] = {
      {DateTimeStyles::None, DateTime(2024, 1, 2, 3, 4, 5), DateTimeKind::Unspecified},
      {DateTimeStyles::AssumeLocal, DateTime(2024, 1, 2, 3, 4, 5), DateTimeKind::Local},
      {DateTimeStyles::AssumeUniversal, DateTime(2024, 1, 2, 5, 4, 5), DateTimeKind::Local},
      {DateTimeStyles::AssumeLocal | DateTimeStyles::AdjustToUniversal,
       DateTime(2024, 1, 2, 1, 4, 5), DateTimeKind::Utc},
      {DateTimeStyles::AssumeUniversal | DateTimeStyles::AdjustToUniversal,
       DateTime(2024, 1, 2, 3, 4, 5), DateTimeKind::Utc},
      {DateTimeStyles::AdjustToUniversal, DateTime(2024, 1, 2, 3, 4, 5), DateTimeKind::Unspecified},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.styles));
    DateTime parsed = DateTime::ParseExact(text, format, invariant, c.styles);
    EXPECT_EQ(parsed, c.expected);
    EXPECT_EQ(parsed.Kind(), c.kind);
  }
}

struct FreeCase {
  const char* text;
  const char* culture;
  DateTime expected;
  DateTimeKind kind;
};

TEST_F(DateTimeParseTest, ParseReadsTheCommonForms) {
  const FreeCase cases[] = {
      {"2024-01-02T03:04:05", "", DateTime(2024, 1, 2, 3, 4, 5), DateTimeKind::Unspecified},
      {"2024-01-02 03:04:05", "", DateTime(2024, 1, 2, 3, 4, 5), DateTimeKind::Unspecified},
      {"2024-01-02", "", DateTime(2024, 1, 2), DateTimeKind::Unspecified},
      {"2024-01-02T03:04", "", DateTime(2024, 1, 2, 3, 4, 0), DateTimeKind::Unspecified},
      {"2024-01-02T03:04:05.25", "", DateTime(2024, 1, 2, 3, 4, 5, 250), DateTimeKind::Unspecified},
      {"2024-01-02T03:04:05Z", "", DateTime(2024, 1, 2, 3, 4, 5), DateTimeKind::Local},
      {"2024-01-02T03:04:05+02:00", "", DateTime(2024, 1, 2, 1, 4, 5), DateTimeKind::Local},
      {"  2024-01-02  ", "", DateTime(2024, 1, 2), DateTimeKind::Unspecified},
      {"03/05/2024 14:07:09", "", DateTime(2024, 3, 5, 14, 7, 9), DateTimeKind::Unspecified},
      {"2024/3/5 14:07", "", DateTime(2024, 3, 5, 14, 7, 0), DateTimeKind::Unspecified},
      {"3/5/2024", "en-US", DateTime(2024, 3, 5), DateTimeKind::Unspecified},
      {"3/5/2024 2:07 PM", "en-US", DateTime(2024, 3, 5, 14, 7, 0), DateTimeKind::Unspecified},
      {"3/5/2024 2:07:09 pm", "en-US", DateTime(2024, 3, 5, 14, 7, 9), DateTimeKind::Unspecified},
      {"3/5/24", "en-US", DateTime(2024, 3, 5), DateTimeKind::Unspecified},
      {"Tuesday, March 5, 2024", "en-US", DateTime(2024, 3, 5), DateTimeKind::Unspecified},
      {"March 5, 2024", "en-US", DateTime(2024, 3, 5), DateTimeKind::Unspecified},
      {"05.03.2024 14:07", "de-DE", DateTime(2024, 3, 5, 14, 7, 0), DateTimeKind::Unspecified},
      {"5.3.2024", "de-DE", DateTime(2024, 3, 5), DateTimeKind::Unspecified},
      {"Dienstag, 5. März 2024", "de-DE", DateTime(2024, 3, 5), DateTimeKind::Unspecified},
      {"Tue, 05 Mar 2024 14:07:09 GMT", "", DateTime(2024, 3, 5, 14, 7, 9), DateTimeKind::Local},
      {"14:07", "", DateTime(2024, 6, 15, 14, 7, 0), DateTimeKind::Unspecified},
      {"2:07 PM", "en-US", DateTime(2024, 6, 15, 14, 7, 0), DateTimeKind::Unspecified},
  };
  for (const FreeCase& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.culture);
    DateTime parsed;
    ASSERT_TRUE(DateTime::TryParse(c.text, CultureNamed(c.culture), DateTimeStyles::None, parsed));
    EXPECT_EQ(parsed, c.expected);
    EXPECT_EQ(parsed.Kind(), c.kind);
  }
}

TEST_F(DateTimeParseTest, ParseAppliesZoneStyles) {
  DateTime utc =
      DateTime::Parse("2024-01-02T03:04:05.5+02:00", invariant, DateTimeStyles::AdjustToUniversal);
  EXPECT_EQ(utc, DateTime(2024, 1, 2, 1, 4, 5, 500));
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  DateTime assumed =
      DateTime::Parse("01/02/2024 03:04:05", invariant,
                      DateTimeStyles::AssumeUniversal | DateTimeStyles::AdjustToUniversal);
  EXPECT_EQ(assumed, DateTime(2024, 1, 2, 3, 4, 5));
  EXPECT_EQ(assumed.Kind(), DateTimeKind::Utc);
  DateTime roundtrip =
      DateTime::Parse("2024-01-02T03:04:05Z", invariant, DateTimeStyles::RoundtripKind);
  EXPECT_EQ(roundtrip.Kind(), DateTimeKind::Utc);
}

TEST_F(DateTimeParseTest, ParseRejectsNonDates) {
  const char* texts[] = {"",
                         "not a date",
                         "2024-13-01",
                         "2024-02-30",
                         "31/12/2024 25:00",
                         "12:61",
                         "2024-01-02T03:04:05+15:00"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    DateTime result(2020, 1, 1);
    EXPECT_FALSE(DateTime::TryParse(text, CultureNamed("en-US"), DateTimeStyles::None, result));
    EXPECT_EQ(result, DateTime::MinValue());
    EXPECT_THROW(DateTime::Parse(text, CultureNamed("en-US")), rt::FormatException);
  }
}

TEST_F(DateTimeParseTest, GeneralTextsReadBackInEveryCulture) {
  const DateTime values[] = {DateTime(2024, 3, 5, 14, 7, 9), DateTime(1999, 12, 31, 0, 0, 0),
                             DateTime(2024, 11, 3, 23, 59, 59)};
  for (const char* culture : {"", "en-US", "de-DE"}) {
    for (const DateTime& value : values) {
      for (const char* format : {"G", "g", "d", "s", "u", "o", "F", "r"}) {
        SCOPED_TRACE(std::string(culture) + " / " + format + " / " +
                     rt::ToString(value, format, CultureNamed(culture)));
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParse(rt::ToString(value, format, CultureNamed(culture)),
                                       CultureNamed(culture), DateTimeStyles::RoundtripKind,
                                       parsed));
        std::string_view f(format);
        DateTime expected = f == "g"   ? value.AddSeconds(-value.Second())
                            : f == "d" ? value.Date()
                                       : value;
        EXPECT_EQ(parsed, expected);
      }
      // The exact parse of each standard pattern reads its own text back.
      for (const char* format : {"G", "D", "f", "M", "Y", "T"}) {
        SCOPED_TRACE(std::string(culture) + " / exact " + format);
        std::string text = rt::ToString(value, format, CultureNamed(culture));
        DateTime parsed;
        EXPECT_TRUE(DateTime::TryParseExact(text, format, CultureNamed(culture),
                                            DateTimeStyles::None, parsed));
        EXPECT_EQ(rt::ToString(parsed, format, CultureNamed(culture)), text);
      }
    }
  }
}

}  // namespace
