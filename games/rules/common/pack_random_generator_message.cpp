#include "games/rules/common/pack_random_generator_message.h"

#include "engine/runtime/exception.h"

namespace Corvel::GameLogic {

Pack_Random_Generator_Message::Pack_Random_Generator_Message() : randomValues{0} {}

Pack_Random_Generator_Message::Pack_Random_Generator_Message(std::span<const int32_t> values)
    : randomValues(values.begin(), values.end()) {
  if (randomValues.empty()) {
    throw rt::ArgumentException("A random pack needs at least one value.");
  }
}

int32_t Pack_Random_Generator_Message::Next() {
  const int32_t value = randomValues[static_cast<std::size_t>(index)];
  index = static_cast<int32_t>((static_cast<std::size_t>(index) + 1) % randomValues.size());
  return value;
}

int32_t Pack_Random_Generator_Message::MinMaxSampling(int32_t value, int32_t min, int32_t max) {
  // 32-bit wrapping differences, as the game's managed arithmetic gives them.
  const auto wrap = [](int64_t x) { return static_cast<int32_t>(static_cast<uint32_t>(x)); };
  const int32_t range = wrap(static_cast<int64_t>(max) - min);
  if (range == 0) return max;
  const int32_t offset = wrap(static_cast<int64_t>(value) - min);
  // A range of -1 leaves no remainder; computing it would trap on the lowest offset.
  const int32_t remainder = range == -1 ? 0 : offset % range;
  return wrap(static_cast<int64_t>(min) + remainder);
}

}  // namespace Corvel::GameLogic
