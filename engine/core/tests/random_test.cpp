/*
 * Checks that equal seeds give equal draws, that integer and float ranges keep to their bounds,
 * and that a stream not seeded by code logs the seed it chose. The stream and the environment
 * variable that can seed it are shared by the whole process. The range tests therefore seed before
 * drawing, and the last test restores the variable and resets the static state when it is done.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"

namespace eng {

TEST(RandomTest, SameSeedSameNumbers) {
  Random::InitState(42);
  std::vector<uint32_t> first;
  for (int i = 0; i < 5; ++i) first.push_back(Random::NextUInt());
  Random::InitState(42);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::NextUInt(), first[static_cast<std::size_t>(i)]);
  Random::InitState(43);
  EXPECT_NE(Random::NextUInt(), first[0]);
}

TEST(RandomTest, IntegerRangesExcludeTheirMaximum) {
  Random::InitState(1);
  std::map<int, int> counts;
  // 6000 draws over six values should give about 1000 each; the fixed seed makes the counts the
  // same on every run.
  for (int i = 0; i < 6000; ++i) ++counts[Random::Range(0, 6)];
  ASSERT_EQ(counts.size(), 6u);
  EXPECT_EQ(counts.begin()->first, 0);
  EXPECT_EQ(counts.rbegin()->first, 5);
  // Each face within 20% of its share: a bias toward some faces would show.
  for (const auto& [face, count] : counts) EXPECT_NEAR(count, 1000, 200) << face;
  // An empty range returns its bound, although the maximum is otherwise excluded.
  EXPECT_EQ(Random::Range(7, 7), 7);
  for (int i = 0; i < 100; ++i) {
    // With reversed bounds the first is still included and the second excluded, so Range(5, 2)
    // gives 3, 4 or 5.
    const int reversed = Random::Range(5, 2);
    EXPECT_GT(reversed, 2);
    EXPECT_LE(reversed, 5);
  }
  for (int i = 0; i < 100; ++i) {
    // The span from INT32_MIN to INT32_MAX is 4294967295, which does not fit in a signed 32-bit
    // int, so this covers the width arithmetic.
    const int wide = Random::Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
  }
}

TEST(RandomTest, FloatRangesIncludeBothEnds) {
  Random::InitState(3);
  for (int i = 0; i < 1000; ++i) {
    const float v = Random::Range(-1.0f, 1.0f);
    EXPECT_GE(v, -1.0f);
    EXPECT_LE(v, 1.0f);
    const float unit = Random::Value();
    EXPECT_GE(unit, 0.0f);
    EXPECT_LE(unit, 1.0f);
  }
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

// A fresh stream names its seed in the log once, at its first draw; CORVEL_TEST_SEED replays it,
// and a value that is no seed is said so and replaced by a fresh one.
TEST(RandomTest, AFreshStreamLogsItsSeedOnceAndTheSeedVariableReplaysIt) {
  // The reset makes the next draw start a new stream, and the capture is opened before that draw
  // so that it sees the seed message. Several draws show that only the first one logs. Messages
  // are appended to logged, so callers clear it between runs.
  const auto freshDraws = [](std::vector<std::string>& logged) {
    rt::StaticReset::ResetAll();
    LogCapture capture;
    std::vector<uint32_t> draws;
    for (int i = 0; i < 4; ++i) draws.push_back(Random::NextUInt());
    for (const LogEntry& entry : capture.Entries()) logged.push_back(entry.message);
    return draws;
  };
  const char* given = std::getenv(kRandomSeedVariable);
  // Copied into a string because later setenv calls may invalidate the pointer from getenv. An
  // unset and an empty variable both end up as an empty string and are both restored as unset.
  const std::string restored = given ? given : "";
  unsetenv(kRandomSeedVariable);
  std::vector<std::string> logged;
  const std::vector<uint32_t> unseeded = freshDraws(logged);
  ASSERT_EQ(logged.size(), 1u) << "the seed is logged once";
  unsigned long seed = 0;
  // Reads the chosen seed out of the message so that the next run can be given the same one.
  ASSERT_EQ(std::sscanf(logged[0].c_str(), "random: seed %lu (CORVEL_TEST_SEED=", &seed), 1)
      << logged[0];

  setenv(kRandomSeedVariable, std::to_string(seed).c_str(), 1);
  logged.clear();
  EXPECT_EQ(freshDraws(logged), unseeded) << "the logged seed replays the run";
  EXPECT_EQ(logged, std::vector<std::string>{"random: seed " + std::to_string(seed) +
                                             " (from CORVEL_TEST_SEED)"});

  // Text that is not a number produces two messages in order: the rejection, then the seed chosen
  // in its place.
  setenv(kRandomSeedVariable, "twelve", 1);
  logged.clear();
  (void)freshDraws(logged);
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_NE(logged[0].find("CORVEL_TEST_SEED is no seed: 'twelve'"), std::string::npos)
      << logged[0];
  EXPECT_EQ(logged[1].rfind("random: seed ", 0), 0u) << logged[1];
  // A stream seeded before its first draw names no seed: its seeder knows it.
  rt::StaticReset::ResetAll();
  logged.clear();
  {
    LogCapture capture;
    Random::InitState(7);
    const uint32_t first = Random::NextUInt();
    Random::InitState(7);
    EXPECT_EQ(Random::NextUInt(), first);
    EXPECT_EQ(capture.Entries().size(), 0u);
  }
  if (restored.empty())
    unsetenv(kRandomSeedVariable);
  else
    setenv(kRandomSeedVariable, restored.c_str(), 1);
  // Drops the stream seeded with 7, so that whatever draws next starts anew under the restored
  // variable.
  rt::StaticReset::ResetAll();
}

}  // namespace eng
