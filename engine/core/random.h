// The engine's shared random generator (what game code calls for a quick random number):
// one process-wide xorshift128 stream, seedable for reproducible runs. Main thread only.
#pragma once

#include <cstdint>

namespace eng {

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
