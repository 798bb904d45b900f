#include "engine/platform/detail/platform_state.h"

#include "engine/core/screen_size.h"
#include "engine/runtime/static_reset.h"

namespace eng::platform_state_detail {

PlatformState& State() {
  static PlatformState state;
  static const bool registered = rt::StaticReset::Register([] { state = PlatformState{}; });
  (void)registered;
  return state;
}

void PublishScreenSize() {
  const auto& profile = State().profile;
  ScreenSize::Set(profile.screen_width, profile.screen_height);
}

}  // namespace eng::platform_state_detail
