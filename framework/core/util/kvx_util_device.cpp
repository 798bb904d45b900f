#include "framework/core/util/kvx_util_device.h"

#include <optional>
#include <utility>

#include "engine/platform/application.h"
#include "engine/platform/device_info.h"
#include "engine/runtime/format.h"
#include "engine/runtime/regex.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/base/kvx_framework_services_port.h"
#include "framework/core/base/kvx_user_device_info.h"
#include "framework/core/util/kvx_util_android.h"

namespace KVX::KVXUtil {

namespace kvx_util_device_detail {

struct Caches {
  std::string _cachedVersionString;
  std::string cachedUnityDeviceModel;
  std::string cachedCPUArchitecture;
  std::optional<int32_t> cachedDeviceRAMSize;
  std::string cachedGraphicsDeviceType;
};

Caches& Get() {
  static Caches caches;
  static const bool registered = rt::StaticReset::Register([] { caches = Caches(); });
  (void)registered;
  return caches;
}

std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

}  // namespace kvx_util_device_detail

const std::string& versionFull() {
  auto& caches = kvx_util_device_detail::Get();
  if (caches._cachedVersionString.empty()) {
    caches._cachedVersionString = eng::Application::version();
    if (caches._cachedVersionString == "0") caches._cachedVersionString = "0.0.0";
  }
  return caches._cachedVersionString;
}

rt::NStr GetUrlParamByName(const std::string& paramName, const std::string& url) {
  const std::string pattern =
      rt::Format(rt::Culture::Invariant(), URL_PARAM_REGEX_FORMAT, paramName);
  const std::optional<rt::Regex> regex =
      rt::Regex::TryCreate(pattern, rt::RegexOptions::IgnoreCase);
  if (!regex) return rt::NStr();
  const rt::RegexMatch match = regex->Match(url);
  const std::optional<std::string> value = match.Group(1);
  return value ? rt::NStr(*value) : rt::NStr();
}

void ReplaceStringBuilderDataParameters(std::string& builder) {
  namespace d = kvx_util_device_detail;
  // A value is only asked for when its placeholder occurs: several come from the Android
  // side, which a text without them should not need.
  auto replace = [&builder](std::string_view placeholder, auto value) {
    if (builder.find(placeholder) == std::string::npos) return;
    d::ReplaceAll(builder, placeholder, KVXFrameworkServicesPort::EncodeUrl(value()));
  };
  replace("[appVersion]", [] { return rt::NStr(versionFull()); });
  replace("[appLanguage]", [] { return KVXFrameworkServicesPort::CurrentLoadedLanguage(); });
  replace("[deviceRegion]", [] { return GetCountryCode(false); });
  replace("[deviceOsVersion]", [] { return rt::NStr(GetDeviceOSVersion()); });
  replace("[treasureDataId]", [] { return rt::NStr(std::string()); });
  replace("[deviceId]", [] { return rt::NStr(GetDeviceId()); });
  replace("[deviceModel]", [] { return rt::NStr(GetDeviceModel()); });
}

std::string GetDeviceId() {
  if (KVXUserDeviceInfo::adInfoReady()) {
    const rt::NStr id = KVXUserDeviceInfo::deviceAdvertisingId();
    return id.Value();
  }
  return std::string(DEFAULT_DEVICE_ID);
}

std::string GetDeviceModel() {
  return GetAndroidDeviceModel();
}

std::string GetDeviceOSVersion() {
  return GetAndroidOSVersionString();
}

const std::string& GetUnityDeviceModel() {
  auto& caches = kvx_util_device_detail::Get();
  if (caches.cachedUnityDeviceModel.empty())
    caches.cachedUnityDeviceModel = eng::DeviceInfo::deviceModel();
  return caches.cachedUnityDeviceModel;
}

const std::string& GetCPUArchitecture() {
  auto& caches = kvx_util_device_detail::Get();
  if (caches.cachedCPUArchitecture.empty())
    caches.cachedCPUArchitecture = eng::DeviceInfo::processorType();
  return caches.cachedCPUArchitecture;
}

int32_t GetDeviceRAMSize() {
  auto& caches = kvx_util_device_detail::Get();
  if (!caches.cachedDeviceRAMSize) caches.cachedDeviceRAMSize = eng::DeviceInfo::systemMemorySize();
  return *caches.cachedDeviceRAMSize;
}

const std::string& GetGraphicsDeviceType() {
  auto& caches = kvx_util_device_detail::Get();
  if (caches.cachedGraphicsDeviceType.empty()) {
    caches.cachedGraphicsDeviceType = eng::DeviceInfo::graphicsDeviceType();
  }
  return caches.cachedGraphicsDeviceType;
}

bool IsInternetAvailable() {
  const eng::NetworkReachability reachability = eng::Application::internetReachability();
  return reachability == eng::NetworkReachability::ReachableViaCarrierDataNetwork ||
         reachability == eng::NetworkReachability::ReachableViaLocalAreaNetwork;
}

rt::NStr GetRegionCode(bool argUseLocaleOnly) {
  const rt::NStr code = GetCountryCode(argUseLocaleOnly);
  if (code.IsNull()) return code;
  const std::size_t dash = code.Value().find('-');
  if (dash == std::string::npos) return code;
  return rt::NStr(code.Value().substr(0, dash));
}

bool IsEUCountryCode(std::string_view code) {
  if (code.empty()) return false;
  std::string_view rest = EU_COUNTRIES;
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    if (rest.substr(0, comma) == code) return true;
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return false;
}

bool IsCountryInEU(bool argUseLocaleOnly, bool argDefaultReturn) {
  const rt::NStr region = GetRegionCode(argUseLocaleOnly);
  if (region.IsNullOrEmpty()) return argDefaultReturn;
  return IsEUCountryCode(kvx_util_device_detail::Upper(region.Value()));
}

bool IsCountryJapan(bool argUseLocaleOnly, bool argDefaultReturn) {
  const rt::NStr region = GetRegionCode(argUseLocaleOnly);
  if (region.IsNullOrEmpty()) return argDefaultReturn;
  return kvx_util_device_detail::Upper(region.Value()) == JAPAN_COUNTRY_CODE;
}

void LaunchAppStorePage(const std::string& argAppStoreID) {
  eng::Application::OpenURL(
      rt::Format(rt::Culture::Invariant(), GetAppStoreLaunchUrlFormatString(), argAppStoreID));
}

std::string GetAppStoreLaunchUrlFormatString() {
  return "https://play.google.com/store/apps/details?id={0}";
}

void DebugKillApplication() {
  eng::Application::Quit();
}

}  // namespace KVX::KVXUtil
