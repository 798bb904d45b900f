/*
 * Wraps a float into 0..length for a positive length; floor makes negatives wrap upwards.
 */
#include "games/rules/common/extension_math.h"

#include <cmath>

namespace Corvel::GameLogic::Common {

float Extension_Math::Repeat(float value, float length) {
  return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

}  // namespace Corvel::GameLogic::Common
