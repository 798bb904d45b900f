// What the platform reports about the device's hardware and system, from the device profile;
// the setters are for tests. rt::StaticReset returns the defaults of DeviceProfile.
#pragma once

#include <cstdint>
#include <string>

namespace eng {

class DeviceInfo {
 public:
  static const std::string& deviceModel();
  static void SetDeviceModel(std::string value);
  static const std::string& deviceUniqueIdentifier();
  static void SetDeviceUniqueIdentifier(std::string value);
  static const std::string& deviceName();
  static void SetDeviceName(std::string value);
  // Megabytes.
  static int32_t systemMemorySize();
  static void SetSystemMemorySize(int32_t value);
  static const std::string& processorType();
  static void SetProcessorType(std::string value);
  static int32_t processorCount();
  static void SetProcessorCount(int32_t value);
  static const std::string& graphicsDeviceName();
  static void SetGraphicsDeviceName(std::string value);
  // The name of the graphics interface rendered with, e.g. "Vulkan", "OpenGLES3".
  static const std::string& graphicsDeviceType();
  static void SetGraphicsDeviceType(std::string value);
  static const std::string& operatingSystem();
  static void SetOperatingSystem(std::string value);
};

}  // namespace eng
