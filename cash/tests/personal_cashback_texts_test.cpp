// The personal cashback texts: the run time under the days, day or hours key with its whole
// number, and the highest rate with at most one decimal in the culture's own separator.
#include "cash/events/personal_cashback_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/culture.h"

namespace personal_cashback_texts_test {

using Corvel::Cash::CashbackRateText;
using Corvel::Cash::CashbackRunTime;

TEST(PersonalCashbackTextsTest, TheRunTimeReadsWholeDaysFromTwoDaysOnOneDayElseWholeHours) {
  struct Case {
    int minutes;
    const char* key;
    long value;
  };
  for (const Case c : {Case{4320, "lobby_banner_timer_days_text_cashback", 3},
                       Case{2880, "lobby_banner_timer_days_text_cashback", 2},
                       Case{2879, "lobby_banner_timer_day_text_cashback", 1},
                       Case{1440, "lobby_banner_timer_day_text_cashback", 1},
                       Case{1439, "personal_Cashback_popup_desc_hours", 23},
                       Case{300, "personal_Cashback_popup_desc_hours", 5},
                       Case{59, "personal_Cashback_popup_desc_hours", 0}}) {
    SCOPED_TRACE(c.minutes);
    const auto text = CashbackRunTime(c.minutes);
    EXPECT_EQ(text.key, c.key);
    EXPECT_EQ(text.value, c.value);
  }
}

TEST(PersonalCashbackTextsTest, TheRateShowsAtMostOneDecimal) {
  const auto english = rt::Culture::Get("en-US");
  const auto german = rt::Culture::Get("de-DE");
  struct Case {
    double rate;
    const char* en;
    const char* de;
  };
  for (const Case c : {Case{12.5, "12.5%", "12,5%"}, Case{12.0, "12%", "12%"},
                       Case{7.25, "7.3%", "7,3%"}, Case{0, "0%", "0%"}}) {
    SCOPED_TRACE(c.rate);
    EXPECT_EQ(CashbackRateText(rt::Decimal(c.rate), *english), c.en);
    EXPECT_EQ(CashbackRateText(rt::Decimal(c.rate), *german), c.de);
  }
}

}  // namespace personal_cashback_texts_test
