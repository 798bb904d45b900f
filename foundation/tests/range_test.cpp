#include "foundation/util/range.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/core/random.h"

namespace Corvel::Tests {

using Corvel::Util::FloatRange;
using Corvel::Util::IntRange;
using Corvel::Util::Range;

// Columns: Contains, ContainsExclude, ContainsExcludeMin, ContainsExcludeMax, IsOutOfMax,
// IsOutOfMaxInclude, IsOutOfMin, IsOutOfMinInclude.
struct Expect {
  float value;
  bool contains, exclude, exclude_min, exclude_max, out_max, out_max_incl, out_min, out_min_incl;
};

void Check(const Range<float>& range, const Expect& e) {
  SCOPED_TRACE(e.value);
  EXPECT_EQ(range.Contains(e.value), e.contains);
  EXPECT_EQ(range.ContainsExclude(e.value), e.exclude);
  EXPECT_EQ(range.ContainsExcludeMin(e.value), e.exclude_min);
  EXPECT_EQ(range.ContainsExcludeMax(e.value), e.exclude_max);
  EXPECT_EQ(range.IsOutOfMax(e.value), e.out_max);
  EXPECT_EQ(range.IsOutOfMaxInclude(e.value), e.out_max_incl);
  EXPECT_EQ(range.IsOutOfMin(e.value), e.out_min);
  EXPECT_EQ(range.IsOutOfMinInclude(e.value), e.out_min_incl);
}

TEST(RangeTest, Ascending) {
  const FloatRange range(0, 10);
  EXPECT_EQ(range.Sign(), 1);
  const Expect table[] = {
      {0, true, false, false, true, false, false, false, true},
      {5, true, true, true, true, false, false, false, false},
      {10, true, false, true, false, false, true, false, false},
      {11, false, false, false, false, true, true, false, false},
      {-1, false, false, false, false, false, false, true, true},
  };
  for (const Expect& e : table) Check(range, e);
}

TEST(RangeTest, DescendingTreatsTheSecondBoundAsTheUpperEnd) {
  const FloatRange range(10, 0);
  EXPECT_EQ(range.Sign(), -1);
  const Expect table[] = {
      {5, true, true, true, true, false, false, false, false},
      {-1, false, false, false, false, true, true, false, false},
      {11, false, false, false, false, false, false, true, true},
      {0, true, false, true, false, false, true, false, false},
  };
  for (const Expect& e : table) Check(range, e);
}

TEST(RangeTest, EqualBoundsCompareEverythingAsZero) {
  const FloatRange range(5, 5);
  EXPECT_EQ(range.Sign(), 0);
  for (float v : {-100.0f, 5.0f, 7.0f}) {
    Check(range, {v, true, false, false, false, false, true, false, true});
  }
}

TEST(RangeTest, NotANumberSortsBelowEveryNumber) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const FloatRange range(0, 10);
  EXPECT_EQ(range.CompareToMin(nan), -1);
  EXPECT_TRUE(range.IsOutOfMin(nan));
  const FloatRange nan_range(nan, nan);
  EXPECT_EQ(nan_range.Sign(), 0);
  EXPECT_EQ(Corvel::Util::range_detail::Compare(nan, nan), 0);
}

TEST(RangeTest, RandomPicksInsideTheRange) {
  eng::Random::InitState(7);
  std::set<int> ints;
  const IntRange one_to_three(1, 3);
  for (int i = 0; i < 200; ++i) ints.insert(one_to_three.Random());
  EXPECT_EQ(ints, (std::set<int>{1, 2}));
  const FloatRange floats(2.0f, 3.0f);
  for (int i = 0; i < 200; ++i) {
    const float v = floats.Random();
    EXPECT_GE(v, 2.0f);
    EXPECT_LE(v, 3.0f);
  }
  const Range<int> plain(0, 1);
  EXPECT_THROW(plain.Random(), rt::NotSupportedException);
}

}  // namespace Corvel::Tests
