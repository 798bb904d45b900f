// The audio clock: double-precision seconds on which scheduled starts are given. Headless it
// runs with the engine's real time (Time::RealtimeSinceStartup), so a test's fake clock
// moves it, as a device's audio clock runs on without regard to frames or time scale.
#pragma once

namespace eng {

class AudioClock {
 public:
  AudioClock() = delete;
  static double Now();
};

}  // namespace eng
