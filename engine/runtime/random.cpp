#include "engine/runtime/random.h"

#include <cstdlib>
#include <limits>

#include "engine/runtime/exception.h"
#include "engine/runtime/guid.h"
#include "engine/runtime/static_reset.h"

namespace rt {

namespace random_detail {

constexpr int32_t kBig = std::numeric_limits<int32_t>::max();
constexpr int32_t kSeed = 161803398;

std::optional<int32_t>& RunMatchSeed() {
  static std::optional<int32_t> seed;
  static const bool registered = StaticReset::Register([] { seed.reset(); });
  (void)registered;
  return seed;
}

}  // namespace random_detail

int32_t Random::MatchSeed() {
  const std::optional<int32_t>& seed = random_detail::RunMatchSeed();
  return seed ? *seed : FreshSeed();
}

void Random::SetMatchSeed(std::optional<int32_t> seed) {
  random_detail::RunMatchSeed() = seed;
}

int32_t Random::FreshSeed() {
  std::uint32_t hash = 2166136261u;
  for (char c : Guid::NewGuid().ToString()) {
    hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
  }
  return static_cast<int32_t>(hash);
}

Random::Random(int32_t seed) {
  using random_detail::kBig;
  const int32_t subtraction = seed == std::numeric_limits<int32_t>::min() ? kBig : std::abs(seed);
  int32_t mj = random_detail::kSeed - subtraction;
  seedArray_[55] = mj;
  int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    const int ii = (21 * i) % 55;
    seedArray_[ii] = mk;
    mk = mj - mk;
    if (mk < 0) mk += kBig;
    mj = seedArray_[ii];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      seedArray_[i] -= seedArray_[1 + (i + 30) % 55];
      if (seedArray_[i] < 0) seedArray_[i] += kBig;
    }
  }
}

int32_t Random::InternalSample() {
  int next = inext_;
  int nextp = inextp_;
  if (++next >= 56) next = 1;
  if (++nextp >= 56) nextp = 1;
  int32_t result = seedArray_[next] - seedArray_[nextp];
  if (result == random_detail::kBig) --result;
  if (result < 0) result += random_detail::kBig;
  seedArray_[next] = result;
  inext_ = next;
  inextp_ = nextp;
  return result;
}

double Random::Sample() {
  return InternalSample() * (1.0 / random_detail::kBig);
}

// Two samples, so that ranges wider than int32 still reach every value.
double Random::SampleForLargeRange() {
  int32_t result = InternalSample();
  if (InternalSample() % 2 == 0) result = -result;
  double d = result;
  d += random_detail::kBig - 1;
  d /= 2.0 * static_cast<uint32_t>(random_detail::kBig) - 1;
  return d;
}

int32_t Random::Next() {
  return InternalSample();
}

int32_t Random::Next(int32_t maxValue) {
  if (maxValue < 0) {
    throw ArgumentOutOfRangeException(
        "'maxValue' must be greater than zero. (Parameter 'maxValue')");
  }
  return static_cast<int32_t>(Sample() * maxValue);
}

int32_t Random::Next(int32_t minValue, int32_t maxValue) {
  if (minValue > maxValue) {
    throw ArgumentOutOfRangeException(
        "'minValue' cannot be greater than maxValue. (Parameter 'minValue')");
  }
  const int64_t range = static_cast<int64_t>(maxValue) - minValue;
  if (range <= random_detail::kBig) return static_cast<int32_t>(Sample() * range) + minValue;
  return static_cast<int32_t>(static_cast<int64_t>(SampleForLargeRange() * range) + minValue);
}

double Random::NextDouble() {
  return Sample();
}

}  // namespace rt
