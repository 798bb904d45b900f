#include "engine/core/random.h"

#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <random>
#include <string>

namespace eng {
namespace random_detail {

struct State {
  std::array<uint32_t, 4> s{};
};

void Seed(State& state, uint32_t seed) {
  state.s[0] = seed;
  for (int i = 1; i < 4; ++i) state.s[i] = 1812433253u * state.s[i - 1] + 1u;
  // An all-zero state would only ever give zeros.
  if ((state.s[0] | state.s[1] | state.s[2] | state.s[3]) == 0) state.s[0] = 1;
}

// The seed a fresh stream starts from: the low 32 bits of the tests' seed variable when it holds
// a number (a run replayed), else, like the engine, an unpredictable one from the device. Logged
// either way, so that any run can be replayed with that variable.
uint32_t StartSeed() {
  const char* text = std::getenv(kRandomSeedVariable);
  if (text != nullptr && *text != '\0') {
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (errno == 0 && *end == '\0') {
      const auto seed = static_cast<uint32_t>(value);
      Log::Info("random: seed " + std::to_string(seed) + " (from " + kRandomSeedVariable + ")");
      return seed;
    }
    Log::Warning(std::string("random: ") + kRandomSeedVariable + " is no seed: '" + text +
                 "'; a fresh one is drawn");
  }
  const uint32_t seed = std::random_device{}();
  Log::Info("random: seed " + std::to_string(seed) + " (" + kRandomSeedVariable + "=" +
            std::to_string(seed) + " replays it)");
  return seed;
}

struct Stream {
  State state;
  bool seeded = false;
};

Stream& TheStream() {
  static Stream stream;
  static const bool registered = rt::StaticReset::Register([] { stream.seeded = false; });
  (void)registered;
  return stream;
}

// The stream, seeded at its first draw.
State& Get() {
  Stream& stream = TheStream();
  if (!stream.seeded) {
    Seed(stream.state, StartSeed());
    stream.seeded = true;
  }
  return stream.state;
}

uint32_t Next(State& state) {
  uint32_t t = state.s[0] ^ (state.s[0] << 11);
  state.s[0] = state.s[1];
  state.s[1] = state.s[2];
  state.s[2] = state.s[3];
  state.s[3] = state.s[3] ^ (state.s[3] >> 19) ^ t ^ (t >> 8);
  return state.s[3];
}

// Uniform in [0, bound) without modulo bias.
uint32_t Below(State& state, uint32_t bound) {
  const uint32_t limit = UINT32_MAX - (UINT32_MAX % bound);
  uint32_t draw = 0;
  do {
    draw = Next(state);
  } while (draw >= limit);
  return draw % bound;
}

}  // namespace random_detail

void Random::InitState(int32_t seed) {
  random_detail::Stream& stream = random_detail::TheStream();
  random_detail::Seed(stream.state, static_cast<uint32_t>(seed));
  stream.seeded = true;
}

uint32_t Random::NextUInt() {
  return random_detail::Next(random_detail::Get());
}

float Random::Value() {
  return static_cast<float>(static_cast<double>(NextUInt()) / static_cast<double>(UINT32_MAX));
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
  if (minInclusive == maxExclusive) return minInclusive;
  random_detail::State& state = random_detail::Get();
  if (minInclusive < maxExclusive) {
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int32_t>(minInclusive +
                                static_cast<int64_t>(random_detail::Below(state, span)));
  }
  // Reversed bounds: (max, min].
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(minInclusive) - maxExclusive);
  return static_cast<int32_t>(minInclusive -
                              static_cast<int64_t>(random_detail::Below(state, span)));
}

float Random::Range(float minInclusive, float maxInclusive) {
  const double t = static_cast<double>(NextUInt()) / static_cast<double>(UINT32_MAX);
  return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t);
}

}  // namespace eng
