// Small math helpers of the rules.
#pragma once

#include <cstdint>

namespace Corvel::GameLogic::Common {

class Extension_Math {
 public:
  Extension_Math() = delete;

  // min below min, max above max, else the value.
  static int32_t Clamp(int32_t value, int32_t min, int32_t max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  static float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  // value - floor(value / length) * length, clamped to 0..length: Repeat(-1, 4) is 3.
  static float Repeat(float value, float length);
};

}  // namespace Corvel::GameLogic::Common
