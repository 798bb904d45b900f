#include "engine/platform/device_info.h"

#include "engine/platform/detail/platform_state.h"

namespace eng {
namespace device_info_detail {

DeviceProfile& Profile() {
  return platform_state_detail::State().profile;
}

}  // namespace device_info_detail

const std::string& DeviceInfo::deviceModel() {
  return device_info_detail::Profile().device_model;
}
void DeviceInfo::SetDeviceModel(std::string value) {
  device_info_detail::Profile().device_model = std::move(value);
}

const std::string& DeviceInfo::deviceUniqueIdentifier() {
  return device_info_detail::Profile().device_unique_identifier;
}
void DeviceInfo::SetDeviceUniqueIdentifier(std::string value) {
  device_info_detail::Profile().device_unique_identifier = std::move(value);
}

const std::string& DeviceInfo::deviceName() {
  return device_info_detail::Profile().device_name;
}
void DeviceInfo::SetDeviceName(std::string value) {
  device_info_detail::Profile().device_name = std::move(value);
}

int32_t DeviceInfo::systemMemorySize() {
  return device_info_detail::Profile().system_memory_size;
}
void DeviceInfo::SetSystemMemorySize(int32_t value) {
  device_info_detail::Profile().system_memory_size = value;
}

const std::string& DeviceInfo::processorType() {
  return device_info_detail::Profile().processor_type;
}
void DeviceInfo::SetProcessorType(std::string value) {
  device_info_detail::Profile().processor_type = std::move(value);
}

int32_t DeviceInfo::processorCount() {
  return device_info_detail::Profile().processor_count;
}
void DeviceInfo::SetProcessorCount(int32_t value) {
  device_info_detail::Profile().processor_count = value;
}

const std::string& DeviceInfo::graphicsDeviceName() {
  return device_info_detail::Profile().graphics_device_name;
}
void DeviceInfo::SetGraphicsDeviceName(std::string value) {
  device_info_detail::Profile().graphics_device_name = std::move(value);
}

const std::string& DeviceInfo::graphicsDeviceType() {
  return device_info_detail::Profile().graphics_device_type;
}
void DeviceInfo::SetGraphicsDeviceType(std::string value) {
  device_info_detail::Profile().graphics_device_type = std::move(value);
}

const std::string& DeviceInfo::operatingSystem() {
  return device_info_detail::Profile().operating_system;
}
void DeviceInfo::SetOperatingSystem(std::string value) {
  device_info_detail::Profile().operating_system = std::move(value);
}

}  // namespace eng
