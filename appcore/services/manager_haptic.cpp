/*
 * Turns a table key, a preset or an amplitude into one vibration length in milliseconds. The three
 * paths meet in PlayVibration, which chooses how to play it on the running platform. Each public
 * play call tests Enabled itself, so a caller may enter at any of these levels.
 */
#include "appcore/services/manager_haptic.h"

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "appcore/services/manager_game_option.h"
#include "data/tables/haptic_ports.h"
#include "engine/core/log.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/platform/handheld.h"
#include "framework/core/base/debug_log.h"

namespace Game {
namespace manager_haptic_detail {

constexpr float kDefaultMilliseconds = 10.0f;
// Row types of the haptic table: 1 to 9 are the nine presets shifted up by one, with the constant
// type below them and the clip type above.
constexpr int32_t kTypeConstant = 0;
constexpr int32_t kTypePresetSelection = 1;
constexpr int32_t kTypePresetSoftImpact = 9;
constexpr int32_t kTypeHapticClip = 10;

// Nearest whole number, halves to the even neighbour; below zero, or not a number, is 0.
int64_t RoundedMilliseconds(float value) {
  // Written as a negated test because comparisons with NaN are false, so NaN returns 0 here as
  // well.
  if (!(value > 0.0f)) return 0;
  // A day of vibration is as long as any request can mean; this also keeps the cast defined.
  const double bounded = std::fmin(static_cast<double>(value), 86'400'000.0);
  const double below = std::floor(bounded);
  const double rest = bounded - below;
  double rounded = below;
  // 2.5 leaves a rest of 0.5 over an even 2 and stays 2; 3.5 leaves the same rest over an odd 3
  // and becomes 4.
  if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1.0;
  return static_cast<int64_t>(rounded);
}

}  // namespace manager_haptic_detail

Manager_Haptic::Manager_Haptic() {
  // PlayPreset takes its length from this table, so each of the nine presets plays 10 ms.
  _vibrationIntensity.fill(manager_haptic_detail::kDefaultMilliseconds);
  _vibrationDuration = {1.0f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.1f, 0.05f};
  Supported = eng::Handheld::supportsVibration();
  // An unsupported device never reads the option.
  Enabled = Supported && ::Corvel::Manager_Game_Option::Instance()->GameOption()->VIBRATE;
}

void Manager_Haptic::PlayHapticData(std::string_view key) {
  using namespace manager_haptic_detail;
  if (!Enabled) return;
  std::shared_ptr<IHapticDataTable> table = HapticPorts::HapticDataTable();
  if (!table) return;
  const std::optional<HapticDataRow> row = table->GetData(key);
  if (!row) return;
  if (row->Type == kTypeConstant || row->Type == kTypeHapticClip) {
    PlayVibration(kDefaultMilliseconds);
  } else if (row->Type >= kTypePresetSelection && row->Type <= kTypePresetSoftImpact) {
    // Type 1 becomes preset 0 (Selection) and type 9 becomes preset 8 (SoftImpact).
    PlayPreset(static_cast<HapticPatterns::PresetType>(row->Type - kTypePresetSelection));
  }
}

void Manager_Haptic::PlayPreset(HapticPatterns::PresetType preset) {
  if (!Enabled) return;
  const auto index = static_cast<int32_t>(preset);
  // The enum can carry a number outside its members, so both ends are checked before it is used as
  // an index.
  if (index >= 0 && index < static_cast<int32_t>(_vibrationIntensity.size()) &&
      index < static_cast<int32_t>(_vibrationDuration.size())) {
    PlayVibration(_vibrationIntensity[static_cast<size_t>(index)]);
    return;
  }
  eng::Log::Info("[Manager_Haptic] Haptic PresetType [" + HapticPatterns::PresetName(preset) +
                 "] is invalid. play default preset.");
  PlayVibration(manager_haptic_detail::kDefaultMilliseconds);
}

// The clamped amplitude goes on as milliseconds, so on Android 0.6 rounds to 1 ms and 0.5 rounds
// to the even 0.
void Manager_Haptic::PlayConstant(float amplitude, float /*frequency*/, float /*duration*/) {
  if (!Enabled) return;
  // A NaN amplitude is held at 0 as well.
  PlayVibration(amplitude > 1.0f ? 1.0f : (amplitude > 0.0f ? amplitude : 0.0f));
}

void Manager_Haptic::PlayVibration(float value, float /*unused*/) {
  if (!Enabled) return;
  switch (eng::Application::platform()) {
    case eng::RuntimePlatform::Android:
      PlayOnAndroid(manager_haptic_detail::RoundedMilliseconds(value));
      return;
    case eng::RuntimePlatform::IPhonePlayer:
      return;
    default:
      eng::Log::Error("[Vibration] platform not supported, plan C");
      eng::Handheld::Vibrate();
      return;
  }
}

void Manager_Haptic::PlayOnAndroid(int64_t milliseconds) {
  // Declared outside the try block so that both objects can be disposed below, whether or not a
  // bridge call threw.
  eng::AndroidJavaObject activity;
  eng::AndroidJavaObject vibrator;
  try {
    activity = eng::AndroidJavaClass(eng::kAndroidPlayerClass)
                   .GetStatic<eng::AndroidJavaObject>("currentActivity");
    vibrator = activity.Call<eng::AndroidJavaObject>("getSystemService", "vibrator");
    if (vibrator.Call<bool>("hasVibrator")) {
      // The pattern is a wait of 0 ms followed by the vibration itself; -1 means that it does not
      // repeat.
      vibrator.Call("vibrate", std::vector<int64_t>{0, milliseconds}, -1);
    } else {
      eng::Log::Error("[Vibration] vibratorService do not have Vibrator!, plan B");
      eng::Handheld::Vibrate();
    }
  } catch (const std::exception& failure) {
    ::Corvel::DebugLog::LogError(std::string("[Vibration] failed: ") + failure.what());
    eng::Handheld::Vibrate();
  }
  vibrator.Dispose();
  activity.Dispose();
}

}  // namespace Game
