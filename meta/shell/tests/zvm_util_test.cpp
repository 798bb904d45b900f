/*
 * Checks the countdown text and the curved path helper. The countdown is tested twice: first as a
 * format key with two numbers, whatever the language, then as finished English text. The path is
 * tested through the curve's midpoint, from which the position of its control point follows.
 */
#include "meta/shell/ui/zvm_util.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/tests/localization_fixture.h"

namespace zvm_util_test {

using ZVM::Shell::ZVMUtil;

class ZVMUtilTest : public localization_test_support::LocalizationRun {};

// Goes through the same localisation formatter as the code under test, so a failure points at the
// key or the numbers chosen, not at a translation.
std::string Expected(const char* key, int a, int b) {
  return KVX::Localization::LocStringExtentions::Format(KVX::Localization::LocKeyFromName(key), a,
                                                        b);
}

TEST_F(ZVMUtilTest, TheEventTimerNamesTheTwoLargestUnits) {
  struct Case {
    rt::TimeSpan span;
    const char* key;
    int a, b;
  };
  // Smaller units are cut off, not rounded: 1 day 2:30 gives 1 and 2. A zero second unit is kept,
  // so one hour gives 1 and 0, and a negative span counts as zero.
  for (const Case& c :
       {Case{rt::TimeSpan(1, 2, 30, 0), "ZVM_EVENT_TIMER_FORMAT_DAYS_HOURS", 1, 2},
        Case{rt::TimeSpan(0, 59, 59), "ZVM_EVENT_TIMER_FORMAT_MINUTES_SECONDS", 59, 59},
        Case{rt::TimeSpan(1, 0, 0), "ZVM_EVENT_TIMER_FORMAT_HOURS_MINUTES", 1, 0},
        Case{rt::TimeSpan(0, 0, -1), "ZVM_EVENT_TIMER_FORMAT_MINUTES_SECONDS", 0, 0}}) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(ZVMUtil::ToEventTimerParts(c.span), (ZVMUtil::EventTimerParts{c.key, c.a, c.b}));
    EXPECT_EQ(ZVMUtil::ToEventTimerString(c.span), Expected(c.key, c.a, c.b));
  }
}

// The shipped English tables carry the countdown formats.
TEST_F(ZVMUtilTest, TheEnglishCountdownReadsInUnits) {
  EXPECT_EQ(ZVMUtil::ToEventTimerString(rt::TimeSpan(1, 2, 30, 0)), "1d 2h");
  EXPECT_EQ(ZVMUtil::ToEventTimerString(rt::TimeSpan(3, 4, 0)), "3h 4m");
  EXPECT_EQ(ZVMUtil::ToEventTimerString(rt::TimeSpan(0, 59, 59)), "59m 59s");
  EXPECT_EQ(ZVMUtil::ToEventTimerString(rt::TimeSpan(0, 0, -5)), "0m 0s");
}

// The midpoint of a quadratic curve is a quarter of each end plus half the control point.
TEST_F(ZVMUtilTest, ThePathBendsTowardsTheCornerBelowTheHigherPoint) {
  struct Case {
    eng::Vector3 end;
    float curvature;
    float down;
    eng::Vector3 control;
  };
  const eng::Vector3 start(0, 0, 0);
  // Curvature slides the control point from the middle of the line to the corner: for an end of
  // (4, 2), 0 would be (2, 1), 1 is (4, 0) and 0.5 is (3, 0.5). A down of 0.5 lowers it by half
  // the height difference of 2, to -1. The vertical path has no sideways room and keeps its
  // middle.
  for (const Case& c :
       {Case{{0, 5, 0}, 1.0f, 0.0f, {0, 2.5f, 0}}, Case{{4, 2, 0}, 1.0f, 0.0f, {4, 0, 0}},
        Case{{4, 2, 0}, 0.5f, 0.0f, {3, 0.5f, 0}}, Case{{4, 2, 0}, 1.0f, 0.5f, {4, -1, 0}}}) {
    const KVX::KVXBezierCurve curve =
        ZVMUtil::CalculatePathCurve(start, c.end, c.curvature, c.down);
    const eng::Vector3 mid = curve.GetPointAlongCurve(0.5f);
    // For the second case this gives x = 2 + 1 = 3 and y = 0 + 0.5 = 0.5, below the straight
    // line's middle of (2, 1).
    const eng::Vector3 expected = start * 0.25f + c.control * 0.5f + c.end * 0.25f;
    EXPECT_NEAR(mid.x, expected.x, 1e-5f);
    EXPECT_NEAR(mid.y, expected.y, 1e-5f);
    EXPECT_NEAR(mid.z, expected.z, 1e-5f);
  }
}

}  // namespace zvm_util_test
