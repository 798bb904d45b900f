#include "data/device_info.h"

#include "engine/platform/application.h"
#include "engine/platform/device_info.h"
#include "engine/platform/platform_types.h"
#include "engine/runtime/time_zone_provider.h"
#include "net/wrapper/network_ports.h"

namespace Corvel::Data {

std::string DeviceInfo::GetDeviceId() { return eng::DeviceInfo::deviceUniqueIdentifier(); }

rt::Ref<Shared::DeviceInfo> DeviceInfo::GetDeviceInfo() {
  auto info = rt::New<Shared::DeviceInfo>();
  auto plugins = Corvel::Client::Network::NetworkPorts::Plugins();
  info->PlatformType = Shared::PLATFORM_TYPE::OTHER;
  info->Attribution = 0;
  info->MediaSource = "";
  info->Campaign = "";
  info->AppsFlyerDeviceId = plugins ? plugins->GetDeviceID() : std::string();
  info->AdvertisingId = "";
  info->ClientVersion = eng::Application::version();
  info->OperatingSystem = eng::DeviceInfo::operatingSystem();
  info->DeviceModel = eng::DeviceInfo::deviceModel();
  info->DeviceLanguage = eng::ToString(eng::Application::systemLanguage());
  info->Country = "";
  info->pushToken = plugins ? plugins->GetPushToken() : std::string();
  info->pushOption = false;
  info->timeZone = rt::TimeZoneInfo::Local().Id();
  return info;
}

}  // namespace Corvel::Data
