#include "engine/graphics/graphics_limits.h"

#include "engine/runtime/static_reset.h"

namespace eng {
namespace graphics_limits_detail {

int& MaxTextureSizeSlot() {
  static int value = GraphicsLimits::kDefaultMaxTextureSize;
  static const bool registered =
      rt::StaticReset::Register([] { value = GraphicsLimits::kDefaultMaxTextureSize; });
  (void)registered;
  return value;
}

}  // namespace graphics_limits_detail

int GraphicsLimits::MaxTextureSize() {
  return graphics_limits_detail::MaxTextureSizeSlot();
}

void GraphicsLimits::SetMaxTextureSize(int pixels) {
  graphics_limits_detail::MaxTextureSizeSlot() = pixels;
}

}  // namespace eng
