/*
 * Plays short vibrations on Android through the Java bridge. A style passes the CanVibrate gate,
 * which looks up the system vibrator on first use, and is then turned into a duration and an
 * amplitude for the four-argument Vibrate. That overload picks the Java call by whether Init
 * stored the VibrationEffect class. The app supplies the on/off setting and the Mild values
 * through getter callbacks.
 */
#include "framework/core/kvx_vibration_manager.h"

#include <exception>

#include "framework/core/app/kvx_android_platform.h"
#include "framework/core/base/kvx_logger.h"

namespace KVX {

void KVXVibrationManager::Init() {
  // Once the vibrator is held, later calls return here, so callers may call Init freely.
  if (vibratorObject_ || !kvx_android_platform::IsAndroid()) return;
  eng::AndroidJavaObject activity = eng::AndroidJavaClass(eng::kAndroidPlayerClass)
                                        .GetStatic<eng::AndroidJavaObject>("currentActivity");
  vibratorObject_ = activity.Call<eng::AndroidJavaObject>("getSystemService", "vibrator");
  int level = 0;
  // VibrationEffect exists from API level 26 on. On older devices, or when the level cannot be
  // read, the class stays empty and the plain duration call is used.
  if (kvx_android_platform::TryGetSdkLevel(level) && level > 25) {
    vibrationEffectClass_.emplace("android.os.VibrationEffect");
  }
}

bool KVXVibrationManager::HasVibrationFeature() {
  Init();
  return vibratorObject_ && vibratorObject_.Call<bool>("hasVibrator");
}

bool KVXVibrationManager::CanVibrate() {
  // A getter that was never installed counts as vibration switched off.
  return HasVibrationFeature() && getVibrationEnabled && getVibrationEnabled();
}

// The result is 64 bits wide because the Java methods take a long, and the bridge must find the
// matching signature.
int64_t KVXVibrationManager::DurationMilliseconds(AndroidVibrationDuration duration) {
  switch (duration) {
    case AndroidVibrationDuration::_5:
      return 5;
    case AndroidVibrationDuration::_10:
      return 10;
    case AndroidVibrationDuration::_15:
      return 15;
    case AndroidVibrationDuration::_25:
      return 25;
    // Serves _50 as well as any value outside the enum.
    default:
      return 50;
  }
}

int32_t KVXVibrationManager::Amplitude(AndroidVibrationAmplitude amplitude) {
  switch (amplitude) {
    case AndroidVibrationAmplitude::_16:
      return 16;
    case AndroidVibrationAmplitude::_32:
      return 32;
    case AndroidVibrationAmplitude::_64:
      return 64;
    case AndroidVibrationAmplitude::_128:
      return 128;
    case AndroidVibrationAmplitude::_255:
      return 255;
    default:
      // Android's own marker for the device's default strength; explicit amplitudes run from 1 to
      // 255.
      return -1;
  }
}

void KVXVibrationManager::Vibrate(VibrationStyle vibrationStyle) {
  if (!CanVibrate()) return;
  switch (vibrationStyle) {
    case VibrationStyle::Mild: {
      // Mild is whatever the app installed; until all four getters are there it plays nothing.
      if (!getiOSVibrationStyle || !getiOSVibrationIntensity || !getAndroidVibrationDuration ||
          !getAndroidVibrationAmplitude) {
        return;
      }
      const iOSVibrationStyle style = getiOSVibrationStyle();
      const iOSVibrationIntensity intensity = getiOSVibrationIntensity();
      Vibrate(style, intensity, getAndroidVibrationDuration(), getAndroidVibrationAmplitude());
      break;
    }
    case VibrationStyle::Moderate:
      Vibrate(iOSVibrationStyle::Medium, iOSVibrationIntensity::_60, AndroidVibrationDuration::_50,
              AndroidVibrationAmplitude::_64);
      break;
    case VibrationStyle::Heavy:
      Vibrate(iOSVibrationStyle::Heavy, iOSVibrationIntensity::_100, AndroidVibrationDuration::_50,
              AndroidVibrationAmplitude::_128);
      break;
    // Light and any unknown style end here: 25 ms at amplitude 32.
    default:
      Vibrate(iOSVibrationStyle::Light, iOSVibrationIntensity::_40, AndroidVibrationDuration::_25,
              AndroidVibrationAmplitude::_32);
      break;
  }
}

// The two iOS arguments are unnamed and have no effect here. This overload neither calls Init nor
// checks the app's setting, so a direct caller should ask CanVibrate first.
void KVXVibrationManager::Vibrate(iOSVibrationStyle, iOSVibrationIntensity,
                                  AndroidVibrationDuration androidVibrationDuration,
                                  AndroidVibrationAmplitude androidVibrationAmplitude) {
  try {
    const int64_t milliseconds = DurationMilliseconds(androidVibrationDuration);
    if (vibrationEffectClass_) {
      const int32_t amplitude = Amplitude(androidVibrationAmplitude);
      eng::AndroidJavaObject effect = vibrationEffectClass_->CallStatic<eng::AndroidJavaObject>(
          "createOneShot", milliseconds, amplitude);
      vibratorObject_.Call("vibrate", effect);
    } else {
      // No amplitude can be given this way, so Moderate and Heavy, both 50 ms, play alike on these
      // devices.
      vibratorObject_.Call("vibrate", milliseconds);
    }
  } catch (const std::exception& failure) {
    KVXLogger::LogExceptionWithDetails("KVXVibrationManager", "Failed to vibrate", failure, true);
  }
}

}  // namespace KVX
