// The framework's seeded generator (the linear congruential generator of the classic C
// run-time rand: the same seed gives the same sequence on every device), and a draw from a
// union of float ranges.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace KVX {

class KVXRandomGenerator {
 public:
  static constexpr int32_t RAND_MAX_VALUE = 32767;

  explicit KVXRandomGenerator(int32_t argRandomSeed) : randomSeed(argRandomSeed) {}

  // 0 to 32767.
  int32_t GetNext() {
    const uint32_t next = static_cast<uint32_t>(randomSeed) * 214013u + 2531011u;
    randomSeed = static_cast<int32_t>(next);
    return static_cast<int32_t>((next >> 16) & 0x7FFFu);
  }
  // min + draw mod (max - min): the upper bound is exclusive; max == min gives min without a
  // step. rt::ArgumentOutOfRangeException for min < 0 or max >= 32768, rt::ArgumentException
  // for max < min (tested in that order).
  int32_t GetNextRange(int argMin, int argMax);
  // 0 and 1 both possible.
  float GetNextFloat01() { return static_cast<float>(GetNext() / 32767.0); }

  int32_t randomSeed;
};

class KVXRandomUtil {
 public:
  KVXRandomUtil() = delete;

  struct FloatRange {
    FloatRange() = default;
    FloatRange(float argMin, float argMax) : min(argMin), max(argMax) {}
    float range() const { return max - min; }
    float min = 0.0f;
    float max = 0.0f;
  };

  // A uniform float in [min, max], both included: the engine's shared random source.
  using UniformSource = std::function<float(float min, float max)>;

  // A value drawn uniformly over the union of the ranges; 0 for none (and when rounding
  // lets the draw pass every range).
  static float RandomFromFloatRanges(const std::vector<FloatRange>& ranges,
                                     const UniformSource& uniform);
  // The same draw from the engine's shared random source (eng::Random), the one game code
  // uses: replayed by seeding that source.
  static float RandomFromFloatRanges(const std::vector<FloatRange>& ranges);
};

}  // namespace KVX
