// The pack of random values a game draws from: the values the server sent with the game (or
// the game data carries for a replay), consumed through a cursor that wraps to the start, so a
// replay draws exactly what the game drew.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Corvel::GameLogic {

class Pack_Random_Generator_Message {
 public:
  // One value, 0: every draw yields 0.
  Pack_Random_Generator_Message();
  // Copies the values. An empty array is refused with rt::ArgumentException: there would be
  // nothing to draw (callers treat an empty server array as absent).
  explicit Pack_Random_Generator_Message(std::span<const int32_t> values);

  // The value at the cursor; the cursor then moves on, wrapping after the last value.
  int32_t Next();
  int32_t CurrentRandom() const { return randomValues[static_cast<std::size_t>(index)]; }
  // One draw, bounded to min..max (max exclusive) by MinMaxSampling.
  int32_t NextRange(int32_t min, int32_t max) { return MinMaxSampling(Next(), min, max); }

  // max when max equals min, else min + ((value - min) rem (max - min)) in 32-bit arithmetic,
  // the remainder taking the sign of value - min.
  static int32_t MinMaxSampling(int32_t value, int32_t min, int32_t max);

  int32_t Index() const { return index; }
  const std::vector<int32_t>& RandomValues() const { return randomValues; }

 private:
  int32_t index = 0;
  std::vector<int32_t> randomValues;
};

}  // namespace Corvel::GameLogic
