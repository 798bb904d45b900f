// The haptic ticks of buttons, toggles, pops, card moves and wins. A request comes as a key
// of the haptic data table (HapticPorts), one of nine presets, or a constant strength, and
// becomes one short vibration: on Android through the vibrator service reached over the
// engine's native bridge, falling back to the device's default vibration when the service
// has no vibrator or a bridge call fails; on iOS nothing plays; elsewhere the default
// vibration plays after an error line. Nothing is thrown to the caller.
//
// Enabled starts as the device's vibration support together with the vibration option of the
// game options (read once, at creation); the settings screens switch it with SetOn/SetOff.
// Main thread only.
#pragma once

#include <array>
#include <string_view>

#include "appcore/services/haptic_patterns.h"
#include "foundation/core/singleton.h"

namespace Game {

class Manager_Haptic : public ::Util::Runtime::Singleton<Manager_Haptic> {
 public:
  static constexpr int32_t kPresetCount = 9;

  bool Enabled = false;
  // Whether the device reports a vibrator.
  bool Supported = false;

  // Enabled = Supported: a device without vibration stays off.
  void SetOn() { Enabled = Supported; }
  void SetOff() { Enabled = false; }

  // The table row of key: a constant or clip row plays 10 ms, a preset row its preset; a key
  // without a row, or a row of another type, plays nothing.
  void PlayHapticData(std::string_view key);
  // Presets outside the tables log a line and play the default 10 ms.
  void PlayPreset(HapticPatterns::PresetType preset);
  // Plays the amplitude held to 0..1, taken as milliseconds; frequency and duration unused.
  void PlayConstant(float amplitude, float frequency, float duration);
  // The one playback primitive: a vibration of value milliseconds, rounded to the nearest
  // whole number (halves to even); a value below zero or not a number is 0 ms.
  void PlayVibration(float value, float unused = 0.0f);

 private:
  friend class ::Util::Runtime::Singleton<Manager_Haptic>;
  Manager_Haptic();

  void PlayOnAndroid(int64_t milliseconds);

  // Milliseconds played per preset.
  std::array<float, kPresetCount> _vibrationIntensity{};
  // A second per-preset table; only its length bounds the presets.
  std::array<float, kPresetCount> _vibrationDuration{};
};

}  // namespace Game

namespace Corvel::App {
using ::Game::Manager_Haptic;
}  // namespace Corvel::App
