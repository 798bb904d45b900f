// Game events: what a rules object reports (a deal, a win, a card moved), queued by the rules
// object and handed to its listener at the end of an update step.
#pragma once

#include <cstdint>

namespace Corvel::GameLogic {

// Any record can be an event; the router matches handlers by the event's exact run-time type.
class IGameEvent {
 public:
  virtual ~IGameEvent() = default;
};

// Events that carry the game time at which they happened (the Rozed rules fill it).
class Base_Game_Event : public IGameEvent {
 public:
  int64_t TimeMs = 0;
};

class IGameEventListener {
 public:
  virtual ~IGameEventListener() = default;
  virtual void OnEvent(const IGameEvent& gameEvent) = 0;
};

}  // namespace Corvel::GameLogic
