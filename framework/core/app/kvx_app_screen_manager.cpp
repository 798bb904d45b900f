/*
 * Compares the engine's live screen state with values stored at the last change and turns a
 * difference into events. DoFirstUpdate fills the stored values and announces them; afterwards
 * DoUpdate polls orientation and size, AndroidWindowInsetsChanged checks the safe area, and both
 * lead to TriggerScreenChangeEvents. The stored values are refreshed before the events go out, so
 * listeners reading them see the new state. LockScreenOrientation weighs the stored orientation
 * against a remembered one to decide what to request from the engine.
 */
#include "framework/core/app/kvx_app_screen_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/screen.h"
#include "framework/core/app/kvx_android_platform.h"
#include "framework/core/app/kvx_frame_rate_limiter.h"
#include "framework/core/util/kvx_util_screen.h"

namespace KVX {

int32_t KVXAppScreenManager::ScreenWidth() {
  return eng::Screen::width();
}
int32_t KVXAppScreenManager::ScreenHeight() {
  return eng::Screen::height();
}

void KVXAppScreenManager::OnCreate() {
  KVXSingletonManagerBehaviour::OnCreate();
  // Gives a Landscape or Portrait lock a real orientation to fall back on before
  // RememberScreenOrientationAndUnlock has run.
  rememberedScreenOrientation = eng::Screen::orientation();
}

bool KVXAppScreenManager::NeedsFullscreenWorkaround() {
  int level = 0;
  const bool parsed = kvx_android_platform::TryGetSdkLevel(level);
  // An unreadable level counts as old, so with a soft navigation bar level 18 or a failed parse
  // gives true and level 19 gives false.
  return (!parsed || level <= 18) && kvx_android_platform::HasSoftNavigationBar();
}

void KVXAppScreenManager::RecordSafeArea() {
  lastSafeArea = eng::Screen::safeArea();
}

void KVXAppScreenManager::DoFirstUpdate() {
  if (NeedsFullscreenWorkaround()) eng::Screen::SetFullScreen(false);
  lastScreenWidth = eng::Screen::width();
  lastScreenHeight = eng::Screen::height();
  lastScreenOrientation = eng::Screen::orientation();
  RecordSafeArea();
  // Passing true announces the orientation as well, since listeners have no earlier value to
  // compare with.
  RaiseScreenChange(true);
}

void KVXAppScreenManager::DoUpdate(KVXTimeVals) {
  if (eng::Screen::orientation() == lastScreenOrientation &&
      eng::Screen::width() == lastScreenWidth && eng::Screen::height() == lastScreenHeight) {
    return;
  }
  TriggerScreenChangeEvents();
}

// Raises the size event even when the size is the same. A turn from LandscapeLeft to
// LandscapeRight, for instance, sends the unchanged width and height first and then the new
// orientation.
void KVXAppScreenManager::TriggerScreenChangeEvents() {
  lastScreenWidth = eng::Screen::width();
  lastScreenHeight = eng::Screen::height();
  // Must be read before the next line overwrites it, or the comparison below would find no
  // orientation change.
  const eng::ScreenOrientation previous = lastScreenOrientation;
  lastScreenOrientation = eng::Screen::orientation();
  RecordSafeArea();
  RaiseScreenChange(lastScreenOrientation != previous);
}

void KVXAppScreenManager::RaiseScreenChange(bool orientationToo) {
  // A size listener may destroy this manager (with the object carrying it): its liveness is
  // held aside and the orientation is not raised once it is gone.
  const eng::ObjPtr<const eng::Object> self(this);
  onScreenSizeChanged.Trigger(lastScreenWidth, lastScreenHeight);
  if (orientationToo && self.IsAlive()) onOrientationChanged.Trigger(lastScreenOrientation);
}

void KVXAppScreenManager::AndroidWindowInsetsChanged(const std::string& argWindowInsets) {
  androidWindowInsets_ = argWindowInsets;
  const eng::Rect area = eng::Screen::safeArea();
  // Exact comparison is enough to spot a new area. TriggerScreenChangeEvents then stores it, so a
  // repeated call with the same area raises nothing.
  if (area.x != lastSafeArea.x || area.y != lastSafeArea.y || area.width != lastSafeArea.width ||
      area.height != lastSafeArea.height) {
    TriggerScreenChangeEvents();
  }
}

// The lock decides which orientations the device may turn to; no further request follows
// the option's own, so Landscape is not undone by a trailing portrait request.
void KVXAppScreenManager::LockScreenOrientation(ScreenOrientationLock argLockOption) {
  using O = eng::ScreenOrientation;
  switch (argLockOption) {
    case ScreenOrientationLock::Landscape:
      eng::Screen::SetAutorotateToLandscapeLeft(true);
      eng::Screen::SetAutorotateToLandscapeRight(true);
      eng::Screen::SetAutorotateToPortrait(false);
      eng::Screen::SetAutorotateToPortraitUpsideDown(false);
      // Tests the stored orientation, not the live one. From Portrait, a remembered LandscapeRight
      // is requested again, while a remembered Portrait leads to LandscapeLeft.
      if (lastScreenOrientation != O::LandscapeLeft) {
        const bool rememberedLandscape = rememberedScreenOrientation == O::LandscapeLeft ||
                                         rememberedScreenOrientation == O::LandscapeRight;
        eng::Screen::SetOrientation(rememberedLandscape ? rememberedScreenOrientation
                                                        : O::LandscapeLeft);
      }
      break;
    case ScreenOrientationLock::Portrait:
      eng::Screen::SetAutorotateToPortrait(true);
      eng::Screen::SetAutorotateToPortraitUpsideDown(true);
      eng::Screen::SetAutorotateToLandscapeLeft(false);
      eng::Screen::SetAutorotateToLandscapeRight(false);
      if (lastScreenOrientation != O::Portrait) {
        eng::Screen::SetOrientation(rememberedScreenOrientation == O::PortraitUpsideDown
                                        ? O::PortraitUpsideDown
                                        : O::Portrait);
      }
      break;
    case ScreenOrientationLock::Auto:
      eng::Screen::SetAutorotateToPortrait(true);
      eng::Screen::SetAutorotateToPortraitUpsideDown(true);
      eng::Screen::SetAutorotateToLandscapeLeft(true);
      eng::Screen::SetAutorotateToLandscapeRight(true);
      break;
  }
}

// The order matters: the Portrait lock reads the value remembered here. A screen held in
// PortraitUpsideDown therefore stays that way, while one in LandscapeRight is asked to turn to
// Portrait and a later Landscape lock can return it to LandscapeRight.
void KVXAppScreenManager::RememberScreenOrientationAndUnlock() {
  rememberedScreenOrientation = lastScreenOrientation;
  LockScreenOrientation(ScreenOrientationLock::Portrait);
}

void KVXAppScreenManager::SetApplicationFullscreen(bool argNewFullscreen) {
  // Where the workaround applies, full screen is first switched off; the requested value comes
  // last so that it is the one left in force.
  if (NeedsFullscreenWorkaround()) eng::Screen::SetFullScreen(false);
  eng::Screen::SetFullScreen(argNewFullscreen);
}

// Among devices with a soft navigation bar this is the opposite of NeedsFullscreenWorkaround:
// level 19 gives true, level 18 or an unreadable level gives false.
bool KVXAppScreenManager::ShouldShowAndroidFullscreenSetting() const {
  int level = 0;
  return kvx_android_platform::TryGetSdkLevel(level) && level > 18 &&
         kvx_android_platform::HasSoftNavigationBar();
}

eng::Rect KVXAppScreenManager::GetSafeAreaRect() const {
  return eng::Screen::safeArea();
}

bool KVXAppScreenManager::DeviceHasSafeArea() const {
  const eng::Rect area = eng::Screen::safeArea();
  const float width = static_cast<float>(eng::Screen::width());
  const float height = static_cast<float>(eng::Screen::height());
  // The area is whole when it starts at the origin and spans the screen. On a 1080 by 2340 screen,
  // an area with y 90 and height 2250 makes the result true.
  const bool whole = std::fabs(area.x) < 0.0001f && std::fabs(area.y) < 0.0001f &&
                     std::fabs(area.width - width) < 0.0001f &&
                     std::fabs(area.height - height) < 0.0001f;
  return !whole;
}

// Longer side over shorter side, so the result is the same in both orientations: 1080 by 1920 and
// 1920 by 1080 both give about 1.78. A zero side yields 1 instead of a division by zero.
float KVXAppScreenManager::GetTargetScreenSizeFactor() {
  const int32_t width = KVXScreen::width();
  const int32_t height = KVXScreen::height();
  const int32_t shorter = std::min(width, height);
  if (shorter == 0 || width == height) return 1.0f;
  return static_cast<float>(std::max(width, height)) / static_cast<float>(shorter);
}

eng::Vector2 KVXAppScreenManager::GetScreenDimensionsInInches() {
  const float dpi = KVXUtil::GetScreenDPI();
  return {static_cast<float>(eng::Screen::width()) / dpi,
          static_cast<float>(eng::Screen::height()) / dpi};
}

}  // namespace KVX
