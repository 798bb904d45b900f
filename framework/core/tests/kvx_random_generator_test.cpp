/*
 * Pins a seeded linear congruential generator to exact outputs, and checks that its range and
 * 0-to-1 draws stay in bounds and that wrong bounds throw. The later tests pick a float from
 * several separate ranges. They first pass in a draw function, fixed or random, and then use the
 * engine's shared source, seeded twice alike so that expected values can be worked out beside the
 * calls.
 */
#include "framework/core/base/kvx_random_generator.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/core/random.h"
#include "engine/runtime/exception.h"

namespace {

TEST(KVXRandomGeneratorTest, SeedZeroGivesTheFrameworksSequence) {
  KVX::KVXRandomGenerator generator(0);
  std::vector<int> drawn;
  for (int i = 0; i < 5; ++i) drawn.push_back(generator.GetNext());
  // The first value follows from seed 0 by one step: 0 * 214013 + 2531011 = 2531011, and 2531011
  // >> 16 = 38.
  EXPECT_EQ(drawn, (std::vector<int>{38, 7719, 21238, 2437, 8855}));
}

TEST(KVXRandomGeneratorTest, StateWrapsAndNegativeSeedsWork) {
  // One step from -1: 0xFFFFFFFF * 214013 + 2531011 wraps to 2316998, and 2316998 >> 16 = 35.
  KVX::KVXRandomGenerator generator(-1);
  EXPECT_EQ(generator.GetNext(), 35);
  // The generator keeps the whole new state, not the shifted 35 it returned, because the next step
  // starts from it.
  EXPECT_EQ(generator.randomSeed, 2316998);
}

TEST(KVXRandomGeneratorTest, RangeBoundsAndArgumentChecks) {
  KVX::KVXRandomGenerator same(7);
  EXPECT_EQ(same.GetNextRange(5, 5), 5);
  // Equal bounds leave only one answer, so no number is drawn and the sequence does not move on.
  EXPECT_EQ(same.randomSeed, 7);

  KVX::KVXRandomGenerator generator(123);
  for (int i = 0; i < 2000; ++i) {
    const int v = generator.GetNextRange(0, 10);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 10);
  }
  EXPECT_NO_THROW(generator.GetNextRange(0, 32767));
  EXPECT_THROW(generator.GetNextRange(0, 32768), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(generator.GetNextRange(-1, 3), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(generator.GetNextRange(4, 3), rt::ArgumentException);
  // A negative min is reported first even when max is also wrong.
  try {
    generator.GetNextRange(-1, 40000);
    FAIL();
  } catch (const rt::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.Message(), "argMin cannot be negative");
  }
}

TEST(KVXRandomGeneratorTest, Float01CoversBothEnds) {
  KVX::KVXRandomGenerator generator(0);
  // 38 is the first draw for seed 0, as in the sequence test. Dividing by 32767 lets the largest
  // draw give exactly 1, hence the inclusive upper check below.
  EXPECT_FLOAT_EQ(generator.GetNextFloat01(), 38.0f / 32767.0f);
  for (int i = 0; i < 1000; ++i) {
    const float f = generator.GetNextFloat01();
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
  }
}

TEST(KVXRandomUtilTest, FloatRangesAreDrawnInProportionToTheirWidths) {
  using Range = KVX::KVXRandomUtil::FloatRange;
  const std::vector<Range> ranges = {Range(0, 1), Range(10, 12)};
  // The draw's position over the union maps to each range in order.
  auto fixed = [](float value) { return [value](float, float) { return value; }; };
  EXPECT_FLOAT_EQ(KVX::KVXRandomUtil::RandomFromFloatRanges(ranges, fixed(0.5f)), 0.5f);
  EXPECT_FLOAT_EQ(KVX::KVXRandomUtil::RandomFromFloatRanges(ranges, fixed(1.0f)), 1.0f);
  // The widths are 1 and 2, so positions run from 0 to 3. Position 1.5 lies 0.5 past the first
  // range and lands at 10 + 0.5; position 1.0 above still belongs to the first range.
  EXPECT_FLOAT_EQ(KVX::KVXRandomUtil::RandomFromFloatRanges(ranges, fixed(1.5f)), 10.5f);
  EXPECT_FLOAT_EQ(KVX::KVXRandomUtil::RandomFromFloatRanges(ranges, fixed(3.0f)), 12.0f);
  EXPECT_FLOAT_EQ(KVX::KVXRandomUtil::RandomFromFloatRanges({}, fixed(3.0f)), 0.0f);

  std::mt19937 engine(42);
  auto uniform = [&](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(engine);
  };
  int first = 0;
  int second = 0;
  for (int i = 0; i < 30000; ++i) {
    const float v = KVX::KVXRandomUtil::RandomFromFloatRanges(ranges, uniform);
    if (v >= 0.0f && v <= 1.0f) {
      ++first;
    } else {
      ASSERT_GT(v, 10.0f);
      ASSERT_LE(v, 12.0f);
      ++second;
    }
  }
  // Widths of 2 and 1 should split the 30000 draws into about 20000 and 10000. The tolerance is
  // roughly six standard deviations of that ratio.
  EXPECT_NEAR(static_cast<double>(second) / first, 2.0, 0.15);
}

TEST(KVXRandomUtilTest, FloatRangesDrawFromTheEnginesSharedSource) {
  using Range = KVX::KVXRandomUtil::FloatRange;
  const std::vector<Range> ranges = {Range(0, 1), Range(10, 12)};
  // Seeding the shared source replays the draws: each is the shared source's own uniform draw
  // over the union's width, mapped onto the ranges.
  eng::Random::InitState(20240611);
  std::vector<float> expected;
  for (int i = 0; i < 50; ++i) {
    const float r = eng::Random::Range(0.0f, 3.0f);
    expected.push_back(r <= 1.0f ? r : 10.0f + (r - 1.0f));
  }
  // The reference draws moved the shared source on, so it is seeded again. The comparison holds
  // only while each call takes exactly one draw, since an extra one would shift all later values.
  eng::Random::InitState(20240611);
  for (int i = 0; i < 50; ++i) {
    ASSERT_FLOAT_EQ(KVX::KVXRandomUtil::RandomFromFloatRanges(ranges), expected[i]) << i;
  }
  EXPECT_FLOAT_EQ(KVX::KVXRandomUtil::RandomFromFloatRanges({}), 0.0f);

  int first = 0;
  int second = 0;
  for (int i = 0; i < 30000; ++i) {
    const float v = KVX::KVXRandomUtil::RandomFromFloatRanges(ranges);
    if (v >= 0.0f && v <= 1.0f) {
      ++first;
    } else {
      ASSERT_GT(v, 10.0f);
      ASSERT_LE(v, 12.0f);
      ++second;
    }
  }
  EXPECT_NEAR(static_cast<double>(second) / first, 2.0, 0.15);
}

}  // namespace
