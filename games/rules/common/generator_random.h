// A seeded generator. No game draws from it and no stored data depends on its sequence.
#pragma once

#include <cstdint>
#include <random>

namespace Corvel::GameLogic {

class Generator_Random {
 public:
  explicit Generator_Random(int32_t seed) : _r(static_cast<uint32_t>(seed)) {}

  // A value from includeMin up to excludeMax (exclusive); includeMin when the two are equal.
  // Throws rt::ArgumentOutOfRangeException when includeMin is greater than excludeMax.
  int32_t GetRandom(int32_t includeMin, int32_t excludeMax);

 private:
  std::mt19937 _r;
};

}  // namespace Corvel::GameLogic
