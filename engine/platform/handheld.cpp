#include "engine/platform/handheld.h"

#include "engine/platform/detail/platform_state.h"
#include "engine/runtime/static_reset.h"

namespace eng {
namespace handheld_detail {

int32_t& Count() {
  static int32_t count = 0;
  static const bool registered = rt::StaticReset::Register([] { count = 0; });
  (void)registered;
  return count;
}

}  // namespace handheld_detail

bool Handheld::supportsVibration() {
  return platform_state_detail::State().profile.supports_vibration;
}

void Handheld::SetSupportsVibration(bool value) {
  platform_state_detail::State().profile.supports_vibration = value;
}

void Handheld::Vibrate() {
  if (!supportsVibration()) return;
  ++handheld_detail::Count();
}

int32_t Handheld::vibrationCount() {
  return handheld_detail::Count();
}

}  // namespace eng
