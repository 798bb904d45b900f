// The vibration plug-in's stand-in: the calls a vibration plug-in offers the application
// (initialisation, the default vibration, a vibration of n milliseconds, a pattern of
// alternating off/on milliseconds, a one-shot of n milliseconds at an amplitude), each
// recorded in order instead of shaking a device, for the headless client and tests to read.
//
// Like the plug-in it stands for, it checks what it is handed: a length below 1 ms and a
// pattern without an on-time play nothing, an amplitude is held to 1..255, and a one-shot on
// a device without amplitude control plays as a plain vibration of its length. Calls before
// Init are ignored, as the plug-in has not reached the vibrator yet.
// rt::StaticReset forgets everything. Main thread only.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace eng::sdk {

class VibrationSdk {
 public:
  enum class Kind { Default, Length, Pattern, OneShot };
  struct Played {
    Kind kind = Kind::Default;
    // Length (Length, OneShot); 0 for the default and for patterns.
    int64_t milliseconds = 0;
    // Off/on times of a pattern, off first.
    std::vector<int64_t> pattern;
    // The pattern's repeat index; -1 plays it once.
    int32_t repeat = -1;
    // 1..255 for a one-shot; 0 for the other kinds.
    int32_t amplitude = 0;

    static Played Default() { return {}; }
    static Played Length(int64_t milliseconds) {
      Played played;
      played.kind = Kind::Length;
      played.milliseconds = milliseconds;
      return played;
    }
    static Played PatternOf(std::vector<int64_t> pattern, int32_t repeat) {
      Played played;
      played.kind = Kind::Pattern;
      played.pattern = std::move(pattern);
      played.repeat = repeat;
      return played;
    }
    static Played OneShot(int64_t milliseconds, int32_t amplitude) {
      Played played;
      played.kind = Kind::OneShot;
      played.milliseconds = milliseconds;
      played.amplitude = amplitude;
      return played;
    }
    friend bool operator==(const Played&, const Played&) = default;
  };

  static void Init();
  static bool IsInitialized();

  static void Vibrate();
  static void Vibrate(int64_t milliseconds);
  // pattern: off, on, off, on, ... milliseconds; repeat -1 plays it once, an index repeats
  // from there (an index outside the pattern plays it once).
  static void Vibrate(const std::vector<int64_t>& pattern, int32_t repeat);
  static void VibrateOneShot(int64_t milliseconds, int32_t amplitude);

  // Whether the device's vibrator can set its strength (true unless told otherwise).
  static bool HasAmplitudeControl();
  static void SetHasAmplitudeControl(bool value);

  // What was played, oldest first.
  static const std::vector<Played>& PlayedVibrations();
};

}  // namespace eng::sdk
