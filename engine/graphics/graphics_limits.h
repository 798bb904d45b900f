// What the graphics device allows. Headless there is no device, so the limits are values a
// run (or a test) may set; they start at those of a common phone GPU and return to them
// on rt::StaticReset.
#pragma once

namespace eng {

class GraphicsLimits {
 public:
  static constexpr int kDefaultMaxTextureSize = 16384;

  GraphicsLimits() = delete;

  // The largest width or height of a texture, in pixels.
  static int MaxTextureSize();
  static void SetMaxTextureSize(int pixels);
};

}  // namespace eng
