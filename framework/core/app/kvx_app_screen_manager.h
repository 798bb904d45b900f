// Watches the screen: remembers size, orientation and safe area, raises events when they
// change, applies the orientation lock and the full-screen setting, and answers layout
// questions for the UI manager and the game screens. The app manager drives it after the
// timer manager. A change of the safe area alone is noticed only through
// AndroidWindowInsetsChanged.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/platform/platform_types.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_event.h"
#include "framework/core/kvx_singleton_behaviour.h"

namespace KVX {

class KVXAppScreenManager : public KVXSingletonManagerBehaviour<KVXAppScreenManager> {
 public:
  enum class ScreenOrientationLock : int32_t { Portrait = 0, Landscape = 1, Auto = 2 };

  static constexpr int32_t MIN_ANDROID_SDK_LEVEL_FOR_IMMERSIVE_MODE = 19;

  void DoUpdate(KVXTimeVals argTimeVals) override;
  void DoFirstUpdate() override;
  void SaveMyData(KVXIStorageWriter*) override {}
  void LoadMyData(KVXIStorageReader*) override {}

  eng::ScreenOrientation currentOrientation() const { return lastScreenOrientation; }
  bool isPortrait() const { return ScreenWidth() < ScreenHeight(); }
  bool isLandscape() const { return ScreenHeight() < ScreenWidth(); }
  bool isTablet() const { return false; }
  const std::string& androidWindowInsets() const { return androidWindowInsets_; }
  void SetAndroidWindowInsets(std::string value) { androidWindowInsets_ = std::move(value); }

  void TriggerScreenChangeEvents();
  void LockScreenOrientation(ScreenOrientationLock argLockOption);
  void RememberScreenOrientationAndUnlock();
  void SetApplicationFullscreen(bool argNewFullscreen);
  bool ShouldShowAndroidFullscreenSetting() const;
  eng::Rect GetSafeAreaRect() const;
  bool DeviceHasSafeArea() const;
  static float GetTargetScreenSizeFactor();
  static eng::Vector2 GetScreenDimensionsInInches();
  // From the Android side when the window insets change.
  void AndroidWindowInsetsChanged(const std::string& argWindowInsets);

  int32_t lastScreenWidth = -1;
  int32_t lastScreenHeight = -1;
  eng::Rect lastSafeArea;
  eng::ScreenOrientation lastScreenOrientation = eng::ScreenOrientation::Unknown;
  eng::ScreenOrientation rememberedScreenOrientation = eng::ScreenOrientation::Portrait;
  bool debugIsTabletOverride = false;

  KVXEvent<int32_t, int32_t> onScreenSizeChanged;
  KVXEvent<eng::ScreenOrientation> onOrientationChanged;
  KVXEvent<bool> onFullscreenChanged;

 protected:
  void OnCreate() override;

 private:
  // The size event, then (when asked and the manager still exists) the orientation event.
  void RaiseScreenChange(bool orientationToo);
  static int32_t ScreenWidth();
  static int32_t ScreenHeight();
  // The SDK level does not parse or is 18 or lower, and the device has a soft navigation bar.
  static bool NeedsFullscreenWorkaround();
  void RecordSafeArea();

  std::string androidWindowInsets_;
};

}  // namespace KVX
