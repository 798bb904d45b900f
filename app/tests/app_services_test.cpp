/*
 * Checks that the chosen language shapes numbers and timer texts, and that the server clock
 * advances from its stamp with the driver's clock.
 */
#include <gtest/gtest.h>

#include "app/services/manager_localize.h"
#include "app/services/manager_time.h"
#include "foundation/core/expansion.h"
#include "foundation/util/extension_format.h"
#include "testing/frame_driver.h"

namespace {

using Corvel::App::Manager_Localize;
using Corvel::App::Manager_Time;
namespace Ext = Corvel::Util::Extension;

TEST(AppServicesTest, TheLanguageDrivesGroupedNumbersAndTimerTexts) {
  Corvel::App::RegisterFoundationPorts();
  Manager_Localize::Instance().SetLanguage(
      "de-DE", {{"lobby_banner_timer_days_text", "{0} Tage"}, {"empty", ""}, {"price", "{0:N2} €"}});
  EXPECT_EQ(Ext::ToCommaString(1234567), "1.234.567");
  EXPECT_EQ(Ext::GetTextTime(3 * 86400), "3 Tage");
  // Exactly one day picks the singular key, which the table above lacks, so the "@" fallback
  // shows; 3 * 86400 seconds took the plural one.
  EXPECT_EQ(Ext::GetTextTime(86400), "@lobby_banner_timer_day_text");
  // An entry with empty text counts as missing, while an empty key gives an empty string without
  // the "@".
  EXPECT_EQ(Manager_Localize::Instance().GetString("empty"), "@empty");
  EXPECT_EQ(Manager_Localize::Instance().GetString(""), "");
  EXPECT_EQ(Corvel::Util::FoundationPorts::GetStringFormat("price", 1234.5), "1.234,50 €");
}

TEST(AppServicesTest, TheServerClockMovesWithRealTimeAndItsOffset) {
  testing_support::FrameDriver driver;
  Corvel::App::RegisterFoundationPorts();
  const rt::DateTime stamp(2026, 7, 1, 20, 0, 0, rt::DateTimeKind::Utc);
  Manager_Time::Instance().SetTimeStamp(stamp);
  driver.Clock().Advance(90.0);
  EXPECT_EQ(Manager_Time::Instance().GetCurrentTime(), stamp.AddSeconds(90));
  // 20:00:00 UTC plus 90 seconds is 20:01:30, and seven hours less gives 13:01:30.
  EXPECT_EQ(Manager_Time::Instance().GetCurrentTimePST(), rt::DateTime(2026, 7, 1, 13, 1, 30));  // PDT
  Manager_Time::Instance().offerTime = 10;
  EXPECT_EQ(Manager_Time::Instance().GetCurrentTime(), stamp.AddSeconds(90).AddMinutes(10));
  // With the ten-minute offset the clock reads 20:11:30, so 20:12:00 is 30 seconds away.
  EXPECT_EQ(Ext::GetTimerRemainSeconds(stamp.AddMinutes(12), false), 30);
  rt::DateTime parsed;
  // A failed parse still writes its output: the current server time, offset included.
  EXPECT_FALSE(DX::Expansion::TryParseUtcTime("??", parsed));
  EXPECT_EQ(parsed, stamp.AddSeconds(90).AddMinutes(10));
}

}  // namespace
