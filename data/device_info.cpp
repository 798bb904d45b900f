#include "data/device_info.h"

#include <cstdlib>

#include "data/client/client_ports.h"
#include "engine/platform/application.h"
#include "engine/platform/device_info.h"
#include "engine/platform/network_interfaces.h"
#include "engine/platform/platform_types.h"
#include "engine/runtime/format.h"
#include "engine/runtime/time_span.h"
#include "engine/runtime/time_zone_provider.h"

namespace Corvel::Data {

std::string DeviceInfo::GetDeviceId() {
  std::string id = eng::DeviceInfo::deviceUniqueIdentifier();
  const std::string& package = eng::Application::identifier();
  for (std::size_t i = 1; i < kPackageIds.size(); ++i) {
    if (package == kPackageIds[i]) return id + "_" + std::to_string(i);
  }
  return id;
}

rt::Ref<Shared::DeviceInfo> DeviceInfo::GetDeviceInfo() {
  auto info = rt::New<Shared::DeviceInfo>();
  const auto services = ClientPorts::PlatformServices();
  info->PlatformType = Shared::PLATFORM_TYPE::OTHER;
  info->Attribution = GetDeviceInfo_Attribution();
  info->MediaSource = services ? services->GetMediaSource() : std::string();
  info->Campaign = services ? services->GetCampaign() : std::string();
  info->AppsFlyerDeviceId = services ? services->GetDeviceID() : std::string();
  info->AdvertisingId = services ? services->GetAdgroupID() : std::string();
  info->ClientVersion = eng::Application::version();
  info->OperatingSystem = eng::DeviceInfo::operatingSystem();
  info->DeviceModel = eng::DeviceInfo::deviceModel();
  info->DeviceLanguage = eng::ToString(eng::Application::systemLanguage());
  info->Country = "";
  info->pushToken = services ? services->GetPushToken() : std::string();
  info->pushOption = services ? services->GetPushAgreement() : false;
  info->timeZone = GetDeviceInfo_TimeZone();
  return info;
}

int32_t DeviceInfo::GetDeviceInfo_Attribution() {
  const auto services = ClientPorts::PlatformServices();
  return services && !services->IsOrganic() ? 1 : 0;
}

std::string DeviceInfo::GetDeviceInfo_TimeZone() {
  return FormatTimeZone(rt::TimeZoneInfo::Local().GetUtcOffset(rt::DateTime::UtcNow()));
}

std::string DeviceInfo::FormatTimeZone(const rt::TimeSpan& offset) {
  const int hours = offset.Hours();
  const int minutes = offset.Minutes();
  return rt::Format("{0}_{1:00}_{2:00}", hours < 0 ? "m" : "p", std::abs(hours), minutes);
}

std::string DeviceInfo::GetMacAddress() {
  for (const eng::NetworkInterface& entry : eng::NetworkInterfaces::All()) {
    if (entry.description == "en0" || !entry.physicalAddress.empty()) return entry.physicalAddress;
  }
  return std::string();
}

}  // namespace Corvel::Data
