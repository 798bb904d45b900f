// The engine's shared random generator (what game code calls for a quick random number):
// one process-wide xorshift128 stream, seedable for reproducible runs. Main thread only. Unless
// InitState seeded it, the stream starts at its first draw from the tests' seed variable,
// CORVEL_TEST_SEED (its low 32 bits), when it holds a number, else from the device's source;
// either way the log's "random: seed N" line names the seed, so that a run (a client run of the
// end-to-end tests too, which inherits the variable) is replayed with CORVEL_TEST_SEED=N.
#pragma once

#include <cstdint>

namespace eng {

// The environment variable a run's seed is read from: the tests' seed variable.
inline constexpr const char* kRandomSeedVariable = "CORVEL_TEST_SEED";

class Random {
 public:
  // Restarts the stream from seed; the same seed gives the same numbers.
  static void InitState(int32_t seed);
  // Uniform in [0, 1], both ends included.
  static float Value();
  // Uniform integer in [min, max) (max excluded); min when the bounds are equal, and the
  // range (max, min] when they are reversed, as the engine's own generator does.
  static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
  // Uniform float in [min, max], both ends included.
  static float Range(float minInclusive, float maxInclusive);
  // The next raw 32-bit draw.
  static uint32_t NextUInt();
};

}  // namespace eng
