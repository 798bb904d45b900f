/*
 * Gates each vibration request on Enabled and hands it to VibrationSdk, turning named strengths
 * into amplitudes on the way. The constructor copies the stored option and initialises the
 * plug-in, so both are ready before the first request. A later change of the option reaches this
 * object only through SetOn, SetOff or a write to Enabled.
 */
#include "appcore/services/manager_vibration.h"

#include "appcore/services/manager_game_option.h"
#include "engine/sdk/vibration_sdk.h"

namespace Corvel {

using eng::sdk::VibrationSdk;

Manager_Vibration::Manager_Vibration() {
  Enabled = Manager_Game_Option::Instance()->GameOption()->VIBRATE;
  VibrationSdk::Init();
}

void Manager_Vibration::Vibrate() {
  if (!Enabled) return;
  VibrationSdk::Vibrate();
}

void Manager_Vibration::Vibrate(int64_t milliseconds) {
  if (!Enabled) return;
  VibrationSdk::Vibrate(milliseconds);
}

void Manager_Vibration::Vibrate(const std::vector<int64_t>& pattern) {
  if (!Enabled) return;
  // The -1 is the repeat index for no repeat, so the pattern plays once.
  VibrationSdk::Vibrate(pattern, -1);
}

void Manager_Vibration::VibrateWeek() {
  if (!Enabled) return;
  VibrationSdk::VibrateOneShot(DefaultLength, InternalStrength::Light);
}

void Manager_Vibration::VibrateStrong() {
  if (!Enabled) return;
  VibrationSdk::VibrateOneShot(DefaultLength, InternalStrength::Heavy);
}

void Manager_Vibration::VibrateLight(int64_t milliseconds) {
  if (!Enabled) return;
  VibrationSdk::VibrateOneShot(milliseconds, InternalStrength::Light);
}

void Manager_Vibration::VibrateMedium(int64_t milliseconds) {
  if (!Enabled) return;
  VibrationSdk::VibrateOneShot(milliseconds, InternalStrength::Medium);
}

void Manager_Vibration::VibrateHeavy(int64_t milliseconds) {
  if (!Enabled) return;
  VibrationSdk::VibrateOneShot(milliseconds, InternalStrength::Heavy);
}

void Manager_Vibration::Vibrate(VibrationStrength strength, int64_t milliseconds) {
  if (!Enabled) return;
  VibrationSdk::VibrateOneShot(milliseconds, ToInternalStrength(strength));
}

void Manager_Vibration::Vibrate(int32_t amplitude, int64_t milliseconds) {
  if (!Enabled) return;
  // The plug-in takes the length first, the reverse of this method's order; both are integers, so
  // a swap would compile.
  VibrationSdk::VibrateOneShot(milliseconds, amplitude);
}

int32_t Manager_Vibration::ToInternalStrength(VibrationStrength strength) {
  switch (strength) {
    case VibrationStrength::Light:
      return InternalStrength::Light;
    case VibrationStrength::Medium:
      return InternalStrength::Medium;
    case VibrationStrength::Heavy:
      return InternalStrength::Heavy;
  }
  // Reached by a value cast from outside the enum, such as 7, which plays at 100.
  return InternalStrength::Light;
}

}  // namespace Corvel
