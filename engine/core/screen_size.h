// The size of the screen in pixels, as the engine core needs it (cameras). The platform
// layer owns the device's screen information and sets this whenever the screen changes;
// tests set it directly. Default 1080 × 1920 (a portrait phone); reset with the world.
#pragma once

namespace eng {

class ScreenSize {
 public:
  static int Width();
  static int Height();
  // Values below 1 are taken as 1.
  static void Set(int width, int height);
};

}  // namespace eng
