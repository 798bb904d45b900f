// The vibration manager over the vibration plug-in: the default vibration, a vibration of a
// length, a pattern played once, and one-shots at three named strengths or a raw amplitude
// (1..255). Every call does nothing while Enabled is false; Enabled starts as the vibration
// option of the game options, read once at creation, and SetOn enables it whatever the
// device supports. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/singleton.h"
#include "netclient/debug/component_cheat.h"

namespace Corvel {

// The strength levels callers name.
enum class VibrationStrength : int32_t { Light = 0, Medium = 1, Heavy = 2 };

class Manager_Vibration : public ::Util::Runtime::Singleton<Manager_Vibration>,
                          public Client::IVibration {
 public:
  // Milliseconds of VibrateWeek and VibrateStrong.
  static constexpr int64_t DefaultLength = 20;
  // The plug-in's amplitudes of the strength levels.
  struct InternalStrength {
    static constexpr int32_t Light = 100;
    static constexpr int32_t Medium = 170;
    static constexpr int32_t Heavy = 250;
  };

  bool Enabled = false;

  void SetOn() { Enabled = true; }
  void SetOff() { Enabled = false; }

  // The plug-in's default vibration.
  void Vibrate();
  void Vibrate(int64_t milliseconds);
  // Off/on milliseconds, played once.
  void Vibrate(const std::vector<int64_t>& pattern);
  void VibrateWeek();
  void VibrateStrong();
  void VibrateLight(int64_t milliseconds);
  void VibrateMedium(int64_t milliseconds);
  void VibrateHeavy(int64_t milliseconds);
  void Vibrate(VibrationStrength strength, int64_t milliseconds);
  // A raw amplitude for a length: what the debug panel asks for.
  void Vibrate(int32_t amplitude, int64_t milliseconds) override;

  // Light 100, Medium 170, Heavy 250; any other value 100.
  static int32_t ToInternalStrength(VibrationStrength strength);

 private:
  friend class ::Util::Runtime::Singleton<Manager_Vibration>;
  Manager_Vibration();
};

namespace App {
using ::Corvel::Manager_Vibration;
using ::Corvel::VibrationStrength;
}  // namespace App

}  // namespace Corvel
