// The random pack, the bounded draw, the shuffle and the math helpers, with the values that
// replays depend on.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/runtime/exception.h"
#include "games/rules/common/extension_math.h"
#include "games/rules/common/generator_random.h"
#include "games/rules/common/pack_random_generator_message.h"
#include "games/rules/common/util.h"

namespace {

using Corvel::GameLogic::Generator_Random;
using Corvel::GameLogic::Pack_Random_Generator_Message;
using Corvel::GameLogic::Util;
using Corvel::GameLogic::Common::Extension_Math;

// The cursor goes 0, 1, 2 and back to 0. CurrentRandom reads without moving it, so the 3 seen
// there is the value the following Next returns.
TEST(RandomPackTest, DrawsInOrderAndWrapsToTheStart) {
  std::vector<int32_t> values{7, 3, 9};
  Pack_Random_Generator_Message pack(values);
  values[0] = 100;  // the pack keeps its own copy
  EXPECT_EQ(pack.Next(), 7);
  EXPECT_EQ(pack.CurrentRandom(), 3);
  EXPECT_EQ(pack.Next(), 3);
  EXPECT_EQ(pack.Next(), 9);
  EXPECT_EQ(pack.Next(), 7);
  EXPECT_EQ(pack.CurrentRandom(), 3);
}

// The default pack holds a single 0, so the cursor step (0 + 1) % 1 stays at 0. An empty vector
// would leave Next nothing to read and a modulo by zero, hence the refusal.
TEST(RandomPackTest, APackWithoutValuesYieldsZeroAndAnEmptyArrayIsRefused) {
  Pack_Random_Generator_Message pack;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(pack.CurrentRandom(), 0);
    EXPECT_EQ(pack.Next(), 0);
  }
  const std::vector<int32_t> none;
  EXPECT_THROW(Pack_Random_Generator_Message{none}, rt::ArgumentException);
}

TEST(RandomPackTest, NextRangeBoundsEachDrawAndAlwaysConsumesOne) {
  struct Case {
    int32_t drawn, min, max, expected;
  };
  // For 17 in 10..15 the offset is 7 and the range 5, so the remainder 2 gives 12. The -1 row
  // shows that a drawn value below min can give a result below min.
  const std::vector<Case> cases = {
      {10, 0, 4, 2},    {-1, 0, 4, -1},  // the remainder keeps the sign of value - min
      {123, 5, 5, 5},                    // an empty range gives max
      {3, 0, 4, 3},     {4, 0, 4, 0},    // max itself never comes out
      {17, 10, 15, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.drawn) + " in " + std::to_string(c.min) + ".." +
                 std::to_string(c.max));
    // The 99 behind the drawn value is a marker: finding it under the cursor afterwards proves
    // that one value was consumed, even for the empty range 5..5, where the draw does not affect
    // the result.
    const std::vector<int32_t> values{c.drawn, 99};
    Pack_Random_Generator_Message pack(values);
    EXPECT_EQ(pack.NextRange(c.min, c.max), c.expected);
    EXPECT_EQ(pack.CurrentRandom(), 99);
  }
}

TEST(RandomPackTest, MinMaxSamplingUsesWrappingArithmeticWithoutTrapping) {
  struct Case {
    int32_t value, min, max, expected;
  };
  // In the INT_MAX, -1, INT_MAX row the range and the offset are both 2^31, which wraps to
  // INT_MIN; INT_MIN rem INT_MIN is 0, so the result is min, -1.
  const std::vector<Case> cases = {
      {1234567, 0, 1000000, 234567},  {INT_MIN, 0, INT_MAX, -1},  // INT_MIN rem INT_MAX
      {5, INT_MIN, INT_MAX, INT_MIN},  // the range wraps to -1: no remainder is left
      {INT_MAX, -1, INT_MAX, -1},      // range and offset both wrap to INT_MIN
      {0, INT_MAX, INT_MIN, INT_MAX},  // range wraps to 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " " + std::to_string(c.min) + " " +
                 std::to_string(c.max));
    EXPECT_EQ(Pack_Random_Generator_Message::MinMaxSampling(c.value, c.min, c.max), c.expected);
  }
}

TEST(ShuffleTest, EveryStepSwapsWithTheFirstElementInDescendingBounds) {
  struct Case {
    const char* name;
    bool upper;  // return upper bound - 1, else the lower bound
    std::vector<std::string> expected;
  };
  // Taking upper - 1 swaps index 0 with 2, then 1, then 0: [c,b,a], [b,c,a], [b,c,a]. Taking the
  // lower bound swaps the first element with itself and leaves the list as it was.
  const std::vector<Case> cases = {
      {"upper bound - 1", true, {"b", "c", "a"}},
      {"lower bound", false, {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> list{"a", "b", "c"};
    std::vector<std::pair<int32_t, int32_t>> calls;
    Util::Shuffle(list, [&](int32_t lower, int32_t upper) {
      calls.emplace_back(lower, upper);
      return c.upper ? upper - 1 : lower;
    });
    EXPECT_EQ(list, c.expected);
    // The bounds depend on the list's length alone, not on what the callback returns, so both
    // cases expect the same calls. The last one, 0..1, has a single possible result but still
    // costs a draw.
    EXPECT_EQ(calls, (std::vector<std::pair<int32_t, int32_t>>{{0, 3}, {0, 2}, {0, 1}}));
  }
  std::vector<int> empty;
  int called = 0;
  Util::Shuffle(empty, [&](int32_t, int32_t) { return ++called; });
  EXPECT_EQ(called, 0);
}

TEST(ShuffleTest, ShuffleFromAPackConsumesOneValuePerStepAndSwapChecksIndices) {
  const std::vector<int32_t> values{5, 8, 1, 42};
  Pack_Random_Generator_Message pack(values);
  std::vector<int> list{10, 20, 30, 40};
  Util::Shuffle(list,
                [&pack](int32_t lower, int32_t upper) { return pack.NextRange(lower, upper); });
  // 5 % 4 = 1: [20,10,30,40]; 8 % 3 = 2: [30,10,20,40]; 1 % 2 = 1: [10,30,20,40]; 0.
  EXPECT_EQ(list, (std::vector<int>{10, 30, 20, 40}));
  // Four elements took four values, the last being 42 % 1 = 0, so the cursor has wrapped to the
  // start.
  EXPECT_EQ(pack.Index(), 0);
  EXPECT_THROW(Util::Swap(list, 0, 4), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(Util::Swap(list, -1, 0), rt::ArgumentOutOfRangeException);
  Util::Swap(list, 1, 1);
  EXPECT_EQ(list, (std::vector<int>{10, 30, 20, 40}));
}

TEST(ExtensionMathTest, ClampAndRepeat) {
  EXPECT_FLOAT_EQ(Extension_Math::Repeat(-1.0f, 4.0f), 3.0f);
  // 8 is two whole lengths, so 8 - 2 * 4 gives 0 rather than the length itself.
  EXPECT_FLOAT_EQ(Extension_Math::Repeat(8.0f, 4.0f), 0.0f);
  EXPECT_FLOAT_EQ(Extension_Math::Repeat(5.5f, 4.0f), 1.5f);
  EXPECT_EQ(Extension_Math::Clamp(-3, 0, 10), 0);
  EXPECT_EQ(Extension_Math::Clamp(11, 0, 10), 10);
  EXPECT_EQ(Extension_Math::Clamp(4, 0, 10), 4);
  EXPECT_FLOAT_EQ(Extension_Math::Clamp(2.5f, 0.0f, 1.0f), 1.0f);
}

// Two generators are compared with one another instead of with fixed numbers, because the standard
// leaves the distribution's exact output to the library.
TEST(GeneratorRandomTest, StaysInItsRangeAndRepeatsForOneSeed) {
  Generator_Random a(77);
  Generator_Random b(77);
  for (int i = 0; i < 200; ++i) {
    const int32_t value = a.GetRandom(-3, 4);
    EXPECT_GE(value, -3);
    EXPECT_LT(value, 4);
    EXPECT_EQ(b.GetRandom(-3, 4), value);
  }
  EXPECT_EQ(a.GetRandom(6, 6), 6);
  EXPECT_THROW(a.GetRandom(7, 6), rt::ArgumentOutOfRangeException);
}

}  // namespace
