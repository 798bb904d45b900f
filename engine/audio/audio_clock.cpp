/*
 * Answers with the engine's real time since startup.
 */
#include "engine/audio/audio_clock.h"

#include "engine/core/time.h"

namespace eng {

double AudioClock::Now() {
  return Time::RealtimeSinceStartup();
}

}  // namespace eng
