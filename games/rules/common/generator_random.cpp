/*
 * Draws bounded integers from a seeded Mersenne Twister.
 */
#include "games/rules/common/generator_random.h"

#include "engine/runtime/exception.h"

namespace Corvel::GameLogic {

int32_t Generator_Random::GetRandom(int32_t includeMin, int32_t excludeMax) {
  if (includeMin > excludeMax) {
    throw rt::ArgumentOutOfRangeException(
        "'minValue' cannot be greater than maxValue. (Parameter 'minValue')");
  }
  if (includeMin == excludeMax) return includeMin;
  // The distribution includes both ends, hence the - 1; equal bounds returned earlier because its
  // lower end may not exceed its upper.
  std::uniform_int_distribution<int64_t> range(includeMin, static_cast<int64_t>(excludeMax) - 1);
  return static_cast<int32_t>(range(_r));
}

}  // namespace Corvel::GameLogic
