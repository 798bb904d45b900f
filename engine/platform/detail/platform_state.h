// The one process-wide record behind Application, DeviceInfo and Screen, so that a device
// profile sets all three at once and one reset returns all three to the defaults.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/device_profile.h"
#include "engine/platform/platform_types.h"
#include "engine/runtime/event.h"

namespace eng::platform_state_detail {

struct PlatformState {
  DeviceProfile profile;
  std::string persistent_data_path;
  std::string streaming_assets_path;
  std::string temporary_cache_path;
  rt::Event<std::string> deep_link_activated;
  rt::Event<> low_memory;
  std::vector<std::string> opened_urls;
  bool quit_requested = false;
  int quit_exit_code = 0;
  // What the client last asked the screen to do, which a real screen might not do at once.
  ScreenOrientation requested_orientation = ScreenOrientation::Unknown;
  int32_t sleep_timeout = -2;
};

// Created on first use; rt::StaticReset puts a fresh record in its place.
PlatformState& State();

// Hands the screen size to the engine core (cameras), after every change of it.
void PublishScreenSize();

}  // namespace eng::platform_state_detail
