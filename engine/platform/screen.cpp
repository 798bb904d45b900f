#include "engine/platform/screen.h"

#include <utility>

#include "engine/platform/detail/platform_state.h"

namespace eng {
namespace screen_detail {

DeviceProfile& Profile() {
  return platform_state_detail::State().profile;
}

bool IsConcrete(ScreenOrientation value) {
  return value == ScreenOrientation::Portrait || value == ScreenOrientation::PortraitUpsideDown ||
         value == ScreenOrientation::LandscapeLeft || value == ScreenOrientation::LandscapeRight;
}

bool IsPortrait(ScreenOrientation value) {
  return value == ScreenOrientation::Portrait || value == ScreenOrientation::PortraitUpsideDown;
}

bool Allowed(const DeviceProfile& profile, ScreenOrientation value) {
  switch (value) {
    case ScreenOrientation::Portrait:
      return profile.autorotate_to_portrait;
    case ScreenOrientation::PortraitUpsideDown:
      return profile.autorotate_to_portrait_upside_down;
    case ScreenOrientation::LandscapeLeft:
      return profile.autorotate_to_landscape_left;
    case ScreenOrientation::LandscapeRight:
      return profile.autorotate_to_landscape_right;
    default:
      return false;
  }
}

// A quarter turn swaps the axes. The safe area's insets are carried along by swapping its
// axes too, which keeps its size right; which edge a notch lands on is not modelled.
void Turn(ScreenOrientation to) {
  auto& profile = Profile();
  if (IsPortrait(to) != IsPortrait(profile.orientation)) {
    std::swap(profile.screen_width, profile.screen_height);
    if (profile.safe_area) {
      auto& area = *profile.safe_area;
      std::swap(area.x, area.y);
      std::swap(area.width, area.height);
    }
  }
  profile.orientation = to;
  platform_state_detail::PublishScreenSize();
}

}  // namespace screen_detail

int32_t Screen::width() {
  return screen_detail::Profile().screen_width;
}
int32_t Screen::height() {
  return screen_detail::Profile().screen_height;
}

void Screen::SetSize(int32_t width, int32_t height) {
  auto& profile = screen_detail::Profile();
  profile.screen_width = width;
  profile.screen_height = height;
  platform_state_detail::PublishScreenSize();
}

float Screen::dpi() {
  return screen_detail::Profile().dpi;
}
void Screen::SetDpi(float value) {
  screen_detail::Profile().dpi = value;
}

Rect Screen::safeArea() {
  const auto& profile = screen_detail::Profile();
  if (profile.safe_area) return *profile.safe_area;
  return Rect{0, 0, float(profile.screen_width), float(profile.screen_height)};
}

void Screen::SetSafeArea(std::optional<Rect> value) {
  screen_detail::Profile().safe_area = value;
}

ScreenOrientation Screen::orientation() {
  return screen_detail::Profile().orientation;
}

void Screen::SetOrientation(ScreenOrientation value) {
  platform_state_detail::State().requested_orientation = value;
  if (screen_detail::IsConcrete(value)) screen_detail::Turn(value);
}

ScreenOrientation Screen::requestedOrientation() {
  return platform_state_detail::State().requested_orientation;
}

bool Screen::RotateDevice(ScreenOrientation value) {
  auto requested = requestedOrientation();
  bool left_to_device =
      requested == ScreenOrientation::AutoRotation || requested == ScreenOrientation::Unknown;
  if (!left_to_device || !screen_detail::Allowed(screen_detail::Profile(), value)) return false;
  screen_detail::Turn(value);
  return true;
}

bool Screen::autorotateToPortrait() {
  return screen_detail::Profile().autorotate_to_portrait;
}
void Screen::SetAutorotateToPortrait(bool value) {
  screen_detail::Profile().autorotate_to_portrait = value;
}
bool Screen::autorotateToPortraitUpsideDown() {
  return screen_detail::Profile().autorotate_to_portrait_upside_down;
}
void Screen::SetAutorotateToPortraitUpsideDown(bool value) {
  screen_detail::Profile().autorotate_to_portrait_upside_down = value;
}
bool Screen::autorotateToLandscapeLeft() {
  return screen_detail::Profile().autorotate_to_landscape_left;
}
void Screen::SetAutorotateToLandscapeLeft(bool value) {
  screen_detail::Profile().autorotate_to_landscape_left = value;
}
bool Screen::autorotateToLandscapeRight() {
  return screen_detail::Profile().autorotate_to_landscape_right;
}
void Screen::SetAutorotateToLandscapeRight(bool value) {
  screen_detail::Profile().autorotate_to_landscape_right = value;
}

bool Screen::fullScreen() {
  return screen_detail::Profile().full_screen;
}
void Screen::SetFullScreen(bool value) {
  screen_detail::Profile().full_screen = value;
}
FullScreenMode Screen::fullScreenMode() {
  return screen_detail::Profile().full_screen_mode;
}
void Screen::SetFullScreenMode(FullScreenMode value) {
  screen_detail::Profile().full_screen_mode = value;
}

Resolution Screen::currentResolution() {
  const auto& profile = screen_detail::Profile();
  return Resolution{profile.screen_width, profile.screen_height, profile.refresh_rate};
}

void Screen::SetRefreshRate(RefreshRate value) {
  screen_detail::Profile().refresh_rate = value;
}

int32_t Screen::sleepTimeout() {
  return platform_state_detail::State().sleep_timeout;
}
void Screen::SetSleepTimeout(int32_t value) {
  platform_state_detail::State().sleep_timeout = value;
}

}  // namespace eng
