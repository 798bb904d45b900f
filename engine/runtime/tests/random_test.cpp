#include "engine/runtime/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/runtime/exception.h"
#include "engine/runtime/guid.h"

// Values of the managed generator constructed with these seeds.
TEST(RandomTest, SeededSequencesMatchTheManagedGenerator) {
  rt::Random zero(0);
  EXPECT_EQ(zero.Next(), 1559595546);
  EXPECT_EQ(zero.Next(), 1755192844);
  EXPECT_EQ(zero.Next(), 1649316166);
  EXPECT_DOUBLE_EQ(rt::Random(0).NextDouble(), 0.7262432699679598);
}

TEST(RandomTest, SameSeedSameSequence) {
  const int32_t seeds[] = {1, -1, 42, std::numeric_limits<int32_t>::min(),
                           std::numeric_limits<int32_t>::max()};
  for (int32_t seed : seeds) {
    SCOPED_TRACE(seed);
    rt::Random a(seed), b(seed);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Next(1000), b.Next(1000));
  }
  // A seed and its negation start the same state.
  EXPECT_EQ(rt::Random(7).Next(), rt::Random(-7).Next());
}

TEST(RandomTest, BoundsAreKept) {
  rt::Random rng(3);
  for (int i = 0; i < 1000; ++i) {
    const int32_t below = rng.Next(5);
    ASSERT_GE(below, 0);
    ASSERT_LT(below, 5);
    const int32_t ranged = rng.Next(-3, 3);
    ASSERT_GE(ranged, -3);
    ASSERT_LT(ranged, 3);
    const int32_t wide =
        rng.Next(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    ASSERT_LT(wide, std::numeric_limits<int32_t>::max());
  }
  EXPECT_EQ(rng.Next(0), 0);
  EXPECT_EQ(rng.Next(4, 4), 4);
  EXPECT_THROW(rng.Next(-1), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(rng.Next(2, 1), rt::ArgumentOutOfRangeException);
}

// Fresh seeds follow the identifiers' source: a run seeded with SeedNewGuids draws them again.
TEST(RandomTest, FreshSeedsReplayWithTheIdentifiersSeed) {
  const auto draws = [](std::uint64_t seed) {
    rt::Guid::SeedNewGuids(seed);
    std::vector<int32_t> seeds;
    for (int i = 0; i < 4; ++i) seeds.push_back(rt::Random::FreshSeed());
    return seeds;
  };
  const std::vector<int32_t> first = draws(41);
  EXPECT_EQ(draws(41), first);
  EXPECT_NE(draws(42), first);
  EXPECT_NE(first[0], first[1]) << "each draw is fresh";
  rt::Guid::UnseedNewGuids();
  EXPECT_NE(rt::Random::FreshSeed(), rt::Random::FreshSeed()) << "unseeded: the system's source";
}

// A run's match seed starts every match from it; without one each match draws a fresh seed.
TEST(RandomTest, TheRunsMatchSeedStartsEveryMatchElseEachDrawsAFreshOne) {
  rt::Random::SetMatchSeed(1234);
  EXPECT_EQ(rt::Random::MatchSeed(), 1234);
  EXPECT_EQ(rt::Random::MatchSeed(), 1234);
  rt::Random::SetMatchSeed(std::nullopt);
  EXPECT_NE(rt::Random::MatchSeed(), rt::Random::MatchSeed());
}
