#include "engine/sdk/vibration_sdk.h"

#include <algorithm>

#include "engine/runtime/static_reset.h"

namespace eng::sdk {
namespace vibration_sdk_detail {

struct State {
  bool initialized = false;
  bool amplitude_control = true;
  std::vector<VibrationSdk::Played> played;
};

State& SdkState() {
  static State state;
  static const bool registered = rt::StaticReset::Register([] { state = State{}; });
  (void)registered;
  return state;
}

void Record(VibrationSdk::Played played) {
  State& state = SdkState();
  if (!state.initialized) return;
  state.played.push_back(std::move(played));
}

}  // namespace vibration_sdk_detail

using vibration_sdk_detail::Record;
using vibration_sdk_detail::SdkState;

void VibrationSdk::Init() {
  SdkState().initialized = true;
}
bool VibrationSdk::IsInitialized() {
  return SdkState().initialized;
}

void VibrationSdk::Vibrate() {
  Record(Played::Default());
}

void VibrationSdk::Vibrate(int64_t milliseconds) {
  if (milliseconds < 1) return;
  Record(Played::Length(milliseconds));
}

void VibrationSdk::Vibrate(const std::vector<int64_t>& pattern, int32_t repeat) {
  bool on_time = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] < 0) return;  // a negative time is refused as a whole
    if (i % 2 == 1 && pattern[i] > 0) on_time = true;
  }
  if (!on_time) return;
  if (repeat < -1 || repeat >= static_cast<int32_t>(pattern.size())) repeat = -1;
  Record(Played::PatternOf(pattern, repeat));
}

void VibrationSdk::VibrateOneShot(int64_t milliseconds, int32_t amplitude) {
  if (milliseconds < 1) return;
  if (!SdkState().amplitude_control) {
    Record(Played::Length(milliseconds));
    return;
  }
  Record(Played::OneShot(milliseconds, std::clamp(amplitude, 1, 255)));
}

bool VibrationSdk::HasAmplitudeControl() {
  return SdkState().amplitude_control;
}
void VibrationSdk::SetHasAmplitudeControl(bool value) {
  SdkState().amplitude_control = value;
}

const std::vector<VibrationSdk::Played>& VibrationSdk::PlayedVibrations() {
  return SdkState().played;
}

}  // namespace eng::sdk
