// The device's own vibration, as the platform offers it without any vibrator service: whether
// the device can vibrate at all (from the device profile) and one default-length vibration.
// Nothing shakes here; each default vibration is counted, for the headless client and tests
// to observe. rt::StaticReset sets the count back to zero. Main thread only.
#pragma once

#include <cstdint>

namespace eng {

class Handheld {
 public:
  // The device profile's supportsVibration, or the last SetSupportsVibration.
  static bool supportsVibration();
  static void SetSupportsVibration(bool value);

  // Vibrates the device for its default length; a device that cannot vibrate ignores it.
  static void Vibrate();
  // The default vibrations played so far.
  static int32_t vibrationCount();
};

}  // namespace eng
