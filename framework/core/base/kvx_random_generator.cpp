#include "framework/core/base/kvx_random_generator.h"

#include "engine/core/random.h"
#include "engine/runtime/exception.h"

namespace KVX {

int32_t KVXRandomGenerator::GetNextRange(int argMin, int argMax) {
  if (argMin < 0) throw rt::ArgumentOutOfRangeException("argMin cannot be negative");
  if (argMax >= 32768) throw rt::ArgumentOutOfRangeException("argMax must be below RAND_MAX");
  if (argMax < argMin) throw rt::ArgumentException("argMin must be less than or equal to argMax");
  if (argMax == argMin) return argMin;
  return argMin + GetNext() % (argMax - argMin);
}

float KVXRandomUtil::RandomFromFloatRanges(const std::vector<FloatRange>& ranges,
                                           const UniformSource& uniform) {
  if (ranges.empty()) return 0.0f;
  float total = 0.0f;
  for (const FloatRange& r : ranges) total += r.max - r.min;
  float draw = uniform(0.0f, total);
  for (const FloatRange& r : ranges) {
    const float width = r.max - r.min;
    if (draw <= width) return r.min + draw;
    draw -= width;
  }
  return 0.0f;
}

float KVXRandomUtil::RandomFromFloatRanges(const std::vector<FloatRange>& ranges) {
  return RandomFromFloatRanges(ranges,
                               [](float min, float max) { return eng::Random::Range(min, max); });
}

}  // namespace KVX
