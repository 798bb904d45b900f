// Event records raised by the testers' options (cash-back collection and rewards). Their
// handlers belong to the cash flows; until those register them, each completes at once with
// the queue's "class not found" warning.
#pragma once

#include <cstdint>

#include "events/queue/event_base.h"

namespace Corvel::Outgame::Event {

// The VIP cash-back collection; no handler class exists for it.
class Collect_Cash_Back : public EventBase<Collect_Cash_Back, true> {
 public:
  static constexpr const char* kClassName = "Corvel.Outgame.Event.Collect_Cash_Back";
};

// Shows a personal cash-back reward (handled by Handler_Personal_Cash_Back_Reward).
class Reward_Personal_Cash_Back : public EventBase<Reward_Personal_Cash_Back, true> {
 public:
  static constexpr const char* kClassName = "Corvel.Outgame.Event.Reward_Personal_Cash_Back";
  int32_t payBackId = 0;
};

// Collects a personal cash-back (handled by Handler_Personal_Cash_Back_Collect).
class Collect_Personal_Cash_Back : public EventBase<Collect_Personal_Cash_Back, true> {
 public:
  static constexpr const char* kClassName = "Corvel.Outgame.Event.Collect_Personal_Cash_Back";
  int32_t PayBackId = 0;
};

}  // namespace Corvel::Outgame::Event
