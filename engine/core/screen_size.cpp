#include "engine/core/screen_size.h"

#include <algorithm>

#include "engine/core/detail/world.h"

namespace eng {

int ScreenSize::Width() {
  return world_detail::GetWorld().screen_width;
}
int ScreenSize::Height() {
  return world_detail::GetWorld().screen_height;
}

void ScreenSize::Set(int width, int height) {
  auto& world = world_detail::GetWorld();
  world.screen_width = std::max(1, width);
  world.screen_height = std::max(1, height);
}

}  // namespace eng
