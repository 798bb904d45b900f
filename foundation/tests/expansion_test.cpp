#include "foundation/core/expansion.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/runtime/culture.h"
#include "engine/runtime/decimal.h"
#include "foundation/util/foundation_ports.h"

namespace {

using DX::Expansion;
using Corvel::Util::FoundationPorts;

class ServerNow : public Corvel::Util::IServerClock {
 public:
  rt::DateTime GetCurrentTime() override { return rt::DateTime(2030, 3, 4, 5, 6, 7, rt::DateTimeKind::Utc); }
  rt::DateTime GetCurrentTimePST() override { return rt::DateTime(2030, 3, 3, 21, 6, 7); }
};

class Dollars : public Corvel::Util::ICurrencyExchange {
 public:
  std::string MonetarySymbol() override { return "$"; }
  rt::Decimal ExchangeRateConversion(const rt::Decimal& value) override { return value; }
};

TEST(ExpansionTest, ServerDatesAreReadInEveryFormTheyComeIn) {
  FoundationPorts::SetServerClock(std::make_shared<ServerNow>());
  struct Case {
    const char* text;
    rt::DateTime utc;
  };
  const rt::DateTime at(2026, 1, 2, 3, 4, 5, rt::DateTimeKind::Utc);
  const Case cases[] = {
      {"2026-01-02T03:04:05.0000000Z", at},                   // round trip, UTC
      {"2026-01-02T12:04:05.0000000+09:00", at},              // round trip with an offset
      {"2026-01-02 03:04:05Z", at},
      {"2026-01-02 03:04:05", at},                            // no zone: UTC
      {"2026/01/02 03:04:05", at},
      {"01/02/2026 03:04:05", at},                            // month first, as written back
      {"2 January 2026 03:04:05", at},                        // free reading
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    rt::DateTime result;
    EXPECT_TRUE(Expansion::TryParseUtcTime(c.text, result));
    EXPECT_EQ(result, c.utc);
    EXPECT_EQ(result.Kind(), rt::DateTimeKind::Utc);
  }
  rt::DateTime result;
  EXPECT_FALSE(Expansion::TryParseUtcTime("not a date", result));
  EXPECT_EQ(result, rt::DateTime(2030, 3, 4, 5, 6, 7, rt::DateTimeKind::Utc));
  EXPECT_EQ(Expansion::FromEpochSeconds(""), result);
}

TEST(ExpansionTest, WrittenTextsReadBackAndIgnoreTheCurrentCulture) {
  rt::Culture::SetCurrent(rt::Culture::Get("de-DE"));
  const rt::DateTime time(2026, 11, 5, 17, 8, 9, rt::DateTimeKind::Utc);
  const std::string text = Expansion::ToEpochSecondsStr(time);
  EXPECT_EQ(text, "11/05/2026 17:08:09");
  rt::DateTime back;
  EXPECT_TRUE(Expansion::TryParseUtcTime(text, back));
  EXPECT_EQ(back, time);
  rt::Culture::SetCurrent(nullptr);
}

TEST(ExpansionTest, DaysBeforeTodayAndCashOfWholeAmounts) {
  const rt::DateTime today = rt::DateTime::Today();
  const std::string yesterday = Expansion::ToEpochSecondsStr(today.AddDays(-1).AddHours(12));
  const std::string twoDaysAgo = Expansion::ToEpochSecondsStr(today.AddDays(-2).AddHours(12));
  const std::string later = Expansion::ToEpochSecondsStr(today.AddHours(12));
  EXPECT_TRUE(Expansion::IsYesterday(yesterday));
  EXPECT_FALSE(Expansion::MoreThanADay(yesterday));
  EXPECT_TRUE(Expansion::MoreThanADay(twoDaysAgo));
  EXPECT_FALSE(Expansion::IsYesterday(later));

  FoundationPorts::SetCurrencyExchange(std::make_shared<Dollars>());
  EXPECT_EQ(Expansion::FormatDividedValue(1500, "ignored"), "$1500");
  EXPECT_EQ(Expansion::FormatDollarInExchange(12345678), "$12.34M");
}

}  // namespace
