#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/exception.h"
#include "framework/core/base/kvx_attributes.h"
#include "framework/core/base/kvx_color_field.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_enumeration.h"
#include "framework/core/base/kvx_event_period.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/base/kvx_typed_values.h"
#include "framework/core/kvx_watched_value.h"

namespace {

TEST(KVXValueTypesTest, TimeValsMultiplyComponentwise) {
  const KVX::KVXTimeVals product = KVX::KVXTimeVals(0.5f, 2.0f) * KVX::KVXTimeVals(4.0f, 3.0f);
  EXPECT_FLOAT_EQ(product.deltaGameTime(), 2.0f);
  EXPECT_FLOAT_EQ(product.deltaRealTime(), 6.0f);
  EXPECT_FLOAT_EQ(KVX::KVXTimeVals::ZERO().deltaRealTime(), 0.0f);
}

TEST(KVXValueTypesTest, TimeSpanCountsTimeAndCalendarDays) {
  const KVX::KVXTimeSpan span(rt::DateTime(2025, 3, 1, 23, 30, 0),
                              rt::DateTime(2025, 3, 2, 0, 10, 0));
  EXPECT_DOUBLE_EQ(span.spanBetweenTimes.TotalMinutes(), 40.0);
  EXPECT_EQ(span.spanBetweenDates.Days(), 1);
  EXPECT_DOUBLE_EQ(span.spanBetweenDates.TotalDays(), 1.0);
}

TEST(KVXValueTypesTest, EnumerationsAreEqualByIdAndNameButOrderedById) {
  const KVX::KVXEnumeration a(1, "A");
  const KVX::KVXEnumeration b(1, "B");
  EXPECT_FALSE(a == b);
  EXPECT_EQ(a.CompareTo(b), 0);
  EXPECT_TRUE(a == KVX::KVXEnumeration(1, "A"));
  EXPECT_EQ(a.GetHashCode(), KVX::KVXEnumeration(1, "A").GetHashCode());
  EXPECT_LT(a.CompareTo(KVX::KVXEnumeration(2, "A")), 0);
  EXPECT_FALSE(a.Equals(nullptr));
  EXPECT_FALSE(KVX::AreEqual(&a, nullptr));
  EXPECT_TRUE(KVX::AreEqual(nullptr, nullptr));
  EXPECT_EQ(a.ToString(), "A");
}

TEST(KVXValueTypesTest, IntGridsCompareByLengthThenFirstDifference) {
  KVX::KVX2DIntArray a(2, 2);
  a.SetData({1, 2, 3, 4});
  KVX::KVX2DIntArray b(2, 2);
  b.SetData({1, 2, 5, 0});
  KVX::KVX2DIntArray c(3, 1);
  c.SetData({9, 9, 9});
  EXPECT_LT(a.CompareTo(b), 0);
  EXPECT_GT(b.CompareTo(a), 0);
  EXPECT_GT(a.CompareTo(c), 0);
  EXPECT_EQ(a.CompareTo(KVX::KVX2DIntArray(a)), 0);
}

TEST(KVXValueTypesTest, ColourArraysOfAttributesTakeThreeOrFourElements) {
  const KVX::HorizontalLineAttribute line({1.0f, 0.0f, 0.0f}, 2.0f);
  EXPECT_EQ(line.lineColor, eng::Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(line.lineWidth, 2.0f);
  EXPECT_EQ(KVX::HorizontalLineAttribute(1.0f).lineColor,
            KVX::HorizontalLineAttribute::DEFAULT_LINE_COLOR);
  try {
    KVX::HorizontalLineAttribute bad({1.0f, 0.0f}, 2.0f);
    FAIL();
  } catch (const rt::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "'argLineColorRGBA' should be a float[3] or float[4].");
  }
  const KVX::SectionHeaderAttribute header("Title", {0.1f, 0.2f, 0.3f, 0.4f}, 12, 3.0f);
  EXPECT_EQ(header.textColor, eng::Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_THROW(KVX::SectionHeaderAttribute("T", {1, 2, 3, 4, 5}, 1, 1), rt::ArgumentException);
}

TEST(KVXValueTypesTest, ColorFieldPrefersTheColourAsset) {
  KVX::KVXColorField field;
  EXPECT_EQ(field.GetColor(), eng::Color::White());
  field.colorObject = std::make_shared<KVX::KVXColorSO>(KVX::KVXColorSO{eng::Color::Red()});
  EXPECT_EQ(field.GetColor(), eng::Color::Red());
}

TEST(KVXValueTypesTest, GridCellsAreStoredRowByRow) {
  KVX::KVX2DArray<int> grid(3, 2);
  grid.Set(2, 1, 7);
  EXPECT_EQ(grid.GetData()[5], 7);
  EXPECT_THROW(grid.Set(3, 0, 1), rt::IndexOutOfRangeException);
  EXPECT_THROW(grid.Get(0, -1), rt::IndexOutOfRangeException);
  EXPECT_EQ(grid.SafeGetOrDefault(3, 0, -9), -9);
  EXPECT_EQ(grid.GetValueCount(0), 5);

  grid.SetData({1, 2, 3, 4, 5});
  EXPECT_EQ(grid.GetData()[0], 0);
  grid.FillArrayWithValue(4);
  EXPECT_EQ(grid.GetValueCount(4), 6);
}

TEST(KVXValueTypesTest, CopyingGridDataReplacesTheTargetsCellsAndSizes) {
  KVX::KVX2DArray<int> large(4, 4);
  large.FillArrayWithValue(3);
  KVX::KVX2DArray<int> small(2, 2);
  KVX::KVX2DArray<int>::CopyArrayData(small, large);
  EXPECT_EQ(small.width(), 4);
  EXPECT_EQ(small.height(), 4);
  EXPECT_EQ(small.GetValueCount(3), 16);
}

TEST(KVXValueTypesTest, FloatGridsCountNaNCells) {
  KVX::KVX2DFloatArray grid(2, 1);
  grid.Set(1, 0, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(grid.GetValueCount(std::numeric_limits<float>::quiet_NaN()), 1);
}

TEST(KVXValueTypesTest, TuplesCompareItemByItem) {
  const KVX::KVXIntTuple a(1, 2);
  const KVX::KVXIntTuple b(1, 2);
  const KVX::KVXIntTuple swapped(2, 1);
  EXPECT_TRUE(a == b);
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  EXPECT_FALSE(a == swapped);
  EXPECT_EQ(a.GetHashCode(), swapped.GetHashCode());
  EXPECT_EQ(a.ToString(), "[<1, 2>");
  EXPECT_TRUE((KVX::NotEqual<int32_t, int32_t>)(nullptr, nullptr));
  EXPECT_TRUE((KVX::NotEqual<int32_t, int32_t>)(&a, nullptr));
  EXPECT_FALSE((KVX::NotEqual<int32_t, int32_t>)(&a, &b));
  EXPECT_FALSE(a.Equals(static_cast<const KVX::KVXTuple<int32_t, int32_t>*>(nullptr)));
}

TEST(KVXValueTypesTest, LogicOperatorsEvaluateAgainstTheStoredSide) {
  using Op = KVX::KVXLogicOperatorInt::LogicalOperators;
  struct Case {
    Op op;
    int lhs;
    bool expected;
  };
  const Case cases[] = {
      {Op::LessThan, 4, true},
      {Op::LessThan, 5, false},
      {Op::LessThanOrEqual, 4, true},
      {Op::LessThanOrEqual, 5, true},
      {Op::LessThanOrEqual, 6, false},
      {Op::Equal, 5, true},
      {Op::NotEqual, 5, false},
      {Op::GreaterThanOrEqual, 5, true},
      {Op::GreaterThanOrEqual, 4, false},
      {Op::GreaterThan, 6, true},
      {static_cast<Op>(6), 5, false},
      {static_cast<Op>(6), 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.op) << " " << c.lhs);
    KVX::KVXLogicOperatorInt op;
    op.logicOp = c.op;
    op.storedRhs = 5;
    EXPECT_EQ(op.Evaluate(c.lhs), c.expected);
  }
  KVX::KVXLogicOperatorFloat nan;
  nan.storedRhs = std::numeric_limits<float>::quiet_NaN();
  nan.logicOp = KVX::KVXLogicOperatorFloat::LogicalOperators::Equal;
  EXPECT_TRUE(nan.Evaluate(std::numeric_limits<float>::quiet_NaN()));
  nan.logicOp = KVX::KVXLogicOperatorFloat::LogicalOperators::GreaterThan;
  EXPECT_TRUE(nan.Evaluate(-1.0e30f));
}

TEST(KVXValueTypesTest, WatchedValuesTriggerOnEveryAssignment) {
  KVX::KVXWatchedValue<int> watched(3);
  std::vector<int> seen;
  watched.onValueChanged() += rt::Delegate<void(int)>([&](int v) { seen.push_back(v); });
  watched.SetValue(3);
  watched.SetValue(4);
  EXPECT_EQ(seen, (std::vector<int>{3, 4}));
  // A copy shares the event but keeps its own value.
  KVX::KVXWatchedValue<int> copy = watched;
  copy.SetValue(9);
  EXPECT_EQ(watched.value(), 4);
  EXPECT_EQ(seen.back(), 9);

  KVX::KVXWatchedValue<int> zero;
  zero.SetValue(1);
  EXPECT_EQ(static_cast<int>(zero), 1);
  int zeroCalls = 0;
  zero.onValueChanged() += rt::Delegate<void(int)>([&](int) { ++zeroCalls; });
  zero.SetValue(2);
  EXPECT_EQ(zeroCalls, 1);
}

TEST(KVXEventPeriodTest, APeriodOverTheNewYearIncludesBothEnds) {
  const KVX::KVXEventPeriod period(KVX::KVXMonth::December, 15, KVX::KVXMonth::January, 15);
  struct Case {
    int day;
    int month;
    bool inside;
  };
  const Case cases[] = {{31, 12, true}, {1, 1, true},   {15, 1, true},
                        {16, 1, false}, {15, 12, true}, {14, 12, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.day << "/" << c.month);
    EXPECT_EQ(period.ContainsDayMonth(KVX::KVXDayMonth(c.day, c.month), false), c.inside);
  }
  EXPECT_EQ(period.GetStartYearForDate(rt::DateTime(2025, 1, 10)), 2024);
  EXPECT_EQ(period.GetStartYearForDate(rt::DateTime(2024, 12, 20)), 2024);
  EXPECT_EQ(period.GetStartYearForDate(rt::DateTime(2024, 6, 1)), 1);
}

TEST(KVXEventPeriodTest, EmbeddedPeriodsAreCutOutUnlessIgnored) {
  KVX::KVXEventPeriod simple(KVX::KVXMonth::March, 1, KVX::KVXMonth::March, 31);
  simple.AddEmbeddedPeriod(KVX::KVXEventPeriod(KVX::KVXMonth::March, 10, KVX::KVXMonth::March, 12));
  EXPECT_FALSE(simple.ContainsDayMonth(KVX::KVXDayMonth(11, KVX::KVXMonth::March), false));
  EXPECT_TRUE(simple.ContainsDayMonth(KVX::KVXDayMonth(11, KVX::KVXMonth::March), true));

  KVX::KVXEventPeriod march(KVX::KVXMonth::March, 1, KVX::KVXMonth::March, 31);
  KVX::KVXEventPeriod inner(KVX::KVXMonth::March, 10, KVX::KVXMonth::March, 12);
  inner.AddEmbeddedPeriod(KVX::KVXEventPeriod(KVX::KVXMonth::March, 11, KVX::KVXMonth::March, 11));
  march.AddEmbeddedPeriod(inner);
  EXPECT_TRUE(march.ContainsDayMonth(KVX::KVXDayMonth(11, KVX::KVXMonth::March), true));
  EXPECT_FALSE(march.ContainsDayMonth(KVX::KVXDayMonth(10, KVX::KVXMonth::March), false));
  // The embedded period's own embedded period counts too: 11 March is outside "inner".
  EXPECT_TRUE(march.ContainsDayMonth(KVX::KVXDayMonth(11, KVX::KVXMonth::March), false));
  EXPECT_TRUE(march.ContainsDate(rt::DateTime(2025, 3, 13), false));
  EXPECT_FALSE(march.ContainsEventPeriod(
      KVX::KVXEventPeriod(KVX::KVXMonth::March, 5, KVX::KVXMonth::March, 12)));
  EXPECT_TRUE(march.ContainsEventPeriod(
      KVX::KVXEventPeriod(KVX::KVXMonth::March, 5, KVX::KVXMonth::March, 20)));
  EXPECT_EQ(march.embeddedPeriods().size(), 1u);
}

}  // namespace
