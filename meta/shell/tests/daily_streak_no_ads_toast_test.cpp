// The daily streak's ad-free time toast record: its text, time, duration and callbacks, and a
// real toast system taking it.
#include "meta/shell/popups/config_zvm_daily_streak_no_ads_toast.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/tests/localization_fixture.h"

namespace daily_streak_no_ads_toast_test {

using ZVM::Shell::Config_ZVM_Daily_Streak_No_Ads_Toast;

class DailyStreakNoAdsToastTest : public localization_test_support::LocalizationRun {};

TEST_F(DailyStreakNoAdsToastTest, TheTimeReadsAsMinutesAndSeconds) {
  struct Case {
    rt::TimeSpan span;
    const char* text;
  };
  // Both fields are padded to two digits and hours are dropped, not carried into the minutes: 1 h
  // 2 min 3 s reads 02m:03s, not 62m:03s.
  for (const Case& c :
       {Case{rt::TimeSpan(0, 1, 5), "01m:05s"}, Case{rt::TimeSpan(0, 5, 7), "05m:07s"},
        Case{rt::TimeSpan(0, 0, 0), "00m:00s"}, Case{rt::TimeSpan(1, 2, 3), "02m:03s"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Config_ZVM_Daily_Streak_No_Ads_Toast::FormatTimeRemaining(c.span), c.text);
  }
}

TEST_F(DailyStreakNoAdsToastTest, SixtyFiveSecondsLeftMakesAThreeSecondToastWithoutCallbacks) {
  const auto toast = Config_ZVM_Daily_Streak_No_Ads_Toast::ForTimeRemaining(rt::TimeSpan(0, 1, 5));
  // Looks the label up by the same key the toast is expected to use, so this check covers how the
  // label and the time are joined, with one space between them.
  const std::string label = KVX::Localization::KVXLocalization::GetTranslatedValue(
      KVX::Localization::LocKeyFromName("ZVM_DAILY_STREAK_NO_ADS_TOAST"));
  EXPECT_EQ(toast->text, label + " 01m:05s");
  // The literal text is checked as well, because a lookup that went wrong in the same way on both
  // sides would still satisfy the comparison above.
  EXPECT_EQ(toast->text, "Ad-free time left: 01m:05s") << "the shipped English text";
  EXPECT_FLOAT_EQ(toast->showDuration, 3.0f);
  // The flag alone has no effect: it applies to a tappable toast, and this one carries no tap
  // callback.
  EXPECT_TRUE(toast->shouldUnderlineTextIfTappable);
  EXPECT_FALSE(toast->tappedCB) << "so it is never underlined";
  EXPECT_FALSE(toast->dismissedCB);
  EXPECT_FALSE(toast->showingCB);
  EXPECT_EQ(toast->icon, nullptr);
}

}  // namespace daily_streak_no_ads_toast_test
