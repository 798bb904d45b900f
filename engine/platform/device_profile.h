// What the platform reports about the application, the device and its screen, as one value:
// the defaults describe a plain headless run (not Android), a JSON profile file overrides
// any of them (see content/devices/ for examples and FORMAT.md for the members).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/device_location.h"
#include "engine/platform/platform_types.h"

namespace eng {

struct DeviceProfile {
  // Application.
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  std::string version = "1.0.0";
  // The name the application is shown under.
  std::string product_name = "Corvel";
  std::string identifier = "com.corvel.client";
  SystemLanguage system_language = SystemLanguage::English;
  // The link the application was started with; empty for a plain start.
  std::string absolute_url;
  NetworkReachability internet_reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  bool is_playing = true;
  bool splash_finished = true;

  // Device.
  std::string device_model = "Headless Device";
  std::string device_unique_identifier = "0123456789abcdef0123456789abcdef";
  std::string device_name = "headless";
  int32_t system_memory_size = 4096;  // megabytes
  std::string processor_type = "x86_64";
  int32_t processor_count = 8;
  std::string graphics_device_name = "Null Device";
  std::string graphics_device_type = "Null";
  std::string operating_system = "Linux";
  // Whether the device can vibrate (a headless run cannot).
  bool supports_vibration = false;
  // Whether the device's settings allow the application's notifications; a scripted answer of
  // the notification service (LocalNotificationSdk::SetNotificationsEnabled) goes before it.
  bool notifications_enabled = true;

  // The device's location service, scripted: a profile with a "location" section answers
  // every location request with it; without one the device has no location service.
  std::optional<DeviceLocationReading> location;
  // Screen.
  int32_t screen_width = 1080;
  int32_t screen_height = 1920;
  float dpi = 420.0f;
  // Without a value the safe area is the whole screen, and follows it when the size changes.
  std::optional<Rect> safe_area;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  bool autorotate_to_portrait = true;
  bool autorotate_to_portrait_upside_down = true;
  bool autorotate_to_landscape_left = true;
  bool autorotate_to_landscape_right = true;
  bool full_screen = true;
  FullScreenMode full_screen_mode = FullScreenMode::FullScreenWindow;
  RefreshRate refresh_rate;
};

// Reads a profile from JSON text: members left out keep the defaults above. A wrong member
// type, an unknown enumeration name or malformed JSON throws rt::FormatException naming the
// member; unknown members are ignored, so profiles may carry notes.
DeviceProfile ParseDeviceProfile(std::string_view json_text);
// As ParseDeviceProfile on the file's text; rt::FileNotFoundException when it cannot be read.
DeviceProfile LoadDeviceProfile(const std::string& path);

}  // namespace eng
