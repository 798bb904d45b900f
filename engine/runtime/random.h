// The managed runtime's general-purpose seeded generator (System.Random constructed with a
// seed): Knuth's subtractive generator, so that the same seed gives the same sequence as the
// code the client's logic was written for. Not thread-safe; one generator per user.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace rt {

class Random {
 public:
  explicit Random(int32_t seed);

  // A seed that differs on every run: the FNV-1a hash of a new GUID's text, so it comes from
  // the operating system's source unless Guid::SeedNewGuids made the run reproducible.
  static int32_t FreshSeed();

  // The seed a game's match starts from: the run's own once SetMatchSeed named one (every match
  // of the run then starts from it, so a match is replayed with the seed its start logged),
  // else a fresh seed.
  static int32_t MatchSeed();
  // The seed every match of the run starts from; none: a fresh one each match.
  static void SetMatchSeed(std::optional<int32_t> seed);

  // A non-negative integer below 2147483647.
  int32_t Next();
  // 0 <= result < maxValue; 0 for maxValue 0. rt::ArgumentOutOfRangeException for a negative
  // maxValue.
  int32_t Next(int32_t maxValue);
  // minValue <= result < maxValue; minValue when they are equal. rt::ArgumentOutOfRangeException
  // when minValue > maxValue.
  int32_t Next(int32_t minValue, int32_t maxValue);
  // 0 <= result < 1.
  double NextDouble();

 private:
  int32_t InternalSample();
  double Sample();
  double SampleForLargeRange();

  std::array<int32_t, 56> seedArray_{};
  int inext_ = 0;
  int inextp_ = 21;
};

}  // namespace rt
