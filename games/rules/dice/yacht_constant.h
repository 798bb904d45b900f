// The five-dice session's fixed numbers.
#pragma once

#include <cstdint>

namespace Corvel::GameLogic::Yacht {

struct Constant {
  // One game tick.
  static constexpr int32_t UpdateTickMs = 50;
  // Six minutes of game time.
  static constexpr int32_t GameTimeLimitMs = 360000;
  // The unit of a time bonus; no rule gives one, so the bonus is always 0.
  static constexpr int32_t TimeBonusMs = 10000;
  // How often a player may play a match again.
  static constexpr int32_t MaxReGameTimes = 1;
};

}  // namespace Corvel::GameLogic::Yacht
