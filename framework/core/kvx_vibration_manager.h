// Short haptic pulses in four named styles, handed as one-shot vibrations to Android's
// vibrator service through the engine's Android bridge. Whether vibration is wanted, and what
// Mild feels like, come from getters the app installs at start-up; without the enabled getter
// nothing vibrates, and without the four Mild getters a Mild pulse plays nothing. Bridge
// failures while vibrating are logged and swallowed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/platform/android_bridge.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_singleton_behaviour.h"

namespace KVX {

enum class VibrationStyle : int32_t { Light = 0, Mild = 1, Moderate = 2, Heavy = 3 };
enum class AndroidVibrationDuration : int32_t { _5 = 0, _10 = 1, _15 = 2, _25 = 3, _50 = 4 };
enum class AndroidVibrationAmplitude : int32_t { _16 = 0, _32 = 1, _64 = 2, _128 = 3, _255 = 4 };
enum class iOSVibrationStyle : int32_t { Heavy = 0, Medium = 1, Light = 2, Rigid = 3, Soft = 4 };
enum class iOSVibrationIntensity : int32_t { _20 = 0, _40 = 1, _60 = 2, _80 = 3, _100 = 4 };

class KVXVibrationManager : public KVXSingletonManagerBehaviour<KVXVibrationManager> {
 public:
  static constexpr int32_t MIN_API_LEVEL_FOR_VIBRATION_EFFECT = 26;

  void DoFirstUpdate() override { Init(); }
  void DoUpdate(KVXTimeVals) override {}
  void SaveMyData(KVXIStorageWriter*) override {}
  void LoadMyData(KVXIStorageReader*) override {}

  // Looks the vibrator service up once per manager.
  void Init();
  bool HasVibrationFeature();
  bool CanVibrate();
  bool IsRemotelyDisabled() const { return false; }
  void Vibrate(VibrationStyle vibrationStyle);
  void Vibrate(iOSVibrationStyle argiOSStyle, iOSVibrationIntensity argiOSIntensity,
               AndroidVibrationDuration androidVibrationDuration,
               AndroidVibrationAmplitude androidVibrationAmplitude);

  static int64_t DurationMilliseconds(AndroidVibrationDuration duration);
  static int32_t Amplitude(AndroidVibrationAmplitude amplitude);

  std::function<bool()> getVibrationEnabled;
  std::function<iOSVibrationStyle()> getiOSVibrationStyle;
  std::function<iOSVibrationIntensity()> getiOSVibrationIntensity;
  std::function<AndroidVibrationDuration()> getAndroidVibrationDuration;
  std::function<AndroidVibrationAmplitude()> getAndroidVibrationAmplitude;

  const eng::AndroidJavaObject& vibratorObject() const { return vibratorObject_; }
  bool hasVibrationEffectClass() const { return vibrationEffectClass_.has_value(); }

 private:
  eng::AndroidJavaObject vibratorObject_;
  std::optional<eng::AndroidJavaClass> vibrationEffectClass_;
};

}  // namespace KVX
