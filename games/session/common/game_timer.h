// The clock a game instance steps its rules by: it reads Elpased, takes a slice off and hands
// the rest back through SetAdditionalTimeMs. The application makes the two kinds: the play
// clock on real time (still while paused) and the replay clock on the engine's scaled time,
// whose pause and scale set the engine's time scale.
#pragma once

#include <cstdint>

namespace Corvel::Game {

class ITimer {
 public:
  virtual ~ITimer() = default;
  virtual bool IsPause() const = 0;
  virtual void SetPause(bool pause) = 0;
  virtual void SetScale(float scale) = 0;
  // Milliseconds since the clock's reference point.
  virtual int64_t Elpased() = 0;
  // Moves the reference point so that Elpased now returns ms.
  virtual void SetAdditionalTimeMs(int64_t ms) = 0;
};

}  // namespace Corvel::Game
