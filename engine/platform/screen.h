// The device's screen: size in pixels, density, safe area, orientation and the rotations the
// client allows, full-screen mode, refresh rate and the sleep setting. Values come from the
// device profile; the setters stand for what the user or the window does (tests, the SDL
// view's resize). This is the one source of the screen size for the whole engine.
// rt::StaticReset returns the defaults of DeviceProfile. Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/platform/platform_types.h"

namespace eng {

class Screen {
 public:
  // sleepTimeout values besides a number of seconds.
  static constexpr int32_t kNeverSleep = -1;
  static constexpr int32_t kSystemSetting = -2;

  static int32_t width();
  static int32_t height();
  // The window or display changes size; a safe area that was the whole screen follows it.
  static void SetSize(int32_t width, int32_t height);

  // Dots per inch; 0 when the device does not report it.
  static float dpi();
  static void SetDpi(float value);

  // The part of the screen not covered by notches, rounded corners or system bars, in
  // pixels with the origin at the bottom-left corner.
  static Rect safeArea();
  // nullopt: the whole screen.
  static void SetSafeArea(std::optional<Rect> value);

  // The orientation the screen shows now (never AutoRotation).
  static ScreenOrientation orientation();
  // The client's request, as the platform handles it: a concrete orientation turns the screen
  // at once (width and height swap between portrait and landscape, and so does the safe area);
  // AutoRotation lets the screen follow the device within the allowed rotations.
  static void SetOrientation(ScreenOrientation value);
  // The last request; Unknown before the first one.
  static ScreenOrientation requestedOrientation();
  // The user turns the device. The screen follows when rotation is left to the device
  // (AutoRotation or no request yet) and the rotation to value is allowed; returns whether
  // it did.
  static bool RotateDevice(ScreenOrientation value);

  static bool autorotateToPortrait();
  static void SetAutorotateToPortrait(bool value);
  static bool autorotateToPortraitUpsideDown();
  static void SetAutorotateToPortraitUpsideDown(bool value);
  static bool autorotateToLandscapeLeft();
  static void SetAutorotateToLandscapeLeft(bool value);
  static bool autorotateToLandscapeRight();
  static void SetAutorotateToLandscapeRight(bool value);

  static bool fullScreen();
  static void SetFullScreen(bool value);
  static FullScreenMode fullScreenMode();
  static void SetFullScreenMode(FullScreenMode value);

  // The display's current mode: the screen size and its refresh rate.
  static Resolution currentResolution();
  static void SetRefreshRate(RefreshRate value);

  static int32_t sleepTimeout();
  static void SetSleepTimeout(int32_t value);
};

}  // namespace eng
