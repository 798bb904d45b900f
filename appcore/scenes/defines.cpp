/*
 * Loads the deployment settings into one cached set of values and answers the environment and
 * address queries from it. The first query through Values() triggers Load(), which combines the
 * settings asset with fixed strings and the application's package id; later queries return
 * references into the cached set. RegisterDefinesSettings() has to run before that first query,
 * because the result of the first load is kept until a static reset. The device queries bypass the
 * cache and ask the engine on each call.
 */
#include "appcore/scenes/defines.h"

#include <functional>
#include <optional>

#include "engine/assets/asset_registry.h"
#include "engine/assets/settings_asset.h"
#include "engine/platform/application.h"
#include "engine/platform/device_info.h"
#include "engine/platform/network_interfaces.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::App {

RT_JSON_DEFINE(EnvironmentData)
RT_JSON_DEFINE(DefinesSettings)

namespace defines_detail {

struct Fixed {
  EnvironmentData production;
  std::string bundlesUrl = "http://127.0.0.1:7888/";
  std::string platform = "android";
  std::string storeUrl;
  std::string termsOfServiceURL;
  std::string privacyPoliceURL;
};

Fixed Load() {
  auto settings = eng::AssetRegistry::LoadBuiltIn<DefinesSettings>(DefinesSettings::kPath);
  // Without the asset the record's defaults apply: port 443, TLS on and empty host names.
  if (!settings) settings = std::make_shared<DefinesSettings>();
  Fixed fixed;
  fixed.production = settings->ProductionEnv;
  fixed.storeUrl =
      "https://play.google.com/store/apps/details?id=" + eng::Application::identifier();
  fixed.termsOfServiceURL = "https://" + settings->LegalPagesHost + "/Terms_and_Conditions.html";
  fixed.privacyPoliceURL = "https://" + settings->LegalPagesHost + "/Privacy_Policy.html";
  return fixed;
}

const Fixed& Values() {
  static std::optional<Fixed> values;
  // Registered once, on the first call. A reset destroys the cached set and the next call loads a
  // new one, so no reference returned earlier may be kept across a reset.
  static const bool registered = rt::StaticReset::Register([] { values.reset(); });
  (void)registered;
  if (!values) values = Load();
  return *values;
}

}  // namespace defines_detail

using defines_detail::Values;

bool EnvironmentData::Equals(const EnvironmentData& other) const {
  return GatewayDataUrl == other.GatewayDataUrl && GameServerAddr == other.GameServerAddr &&
         GameServerPort == other.GameServerPort && UseSSL == other.UseSSL;
}

// Mixes the same four fields that Equals compares, so equal values hash alike. A field added to
// one must be added to the other.
std::size_t EnvironmentData::GetHashCode() const {
  std::size_t hash = std::hash<std::string>{}(GatewayDataUrl);
  hash = hash * 31 + std::hash<std::string>{}(GameServerAddr);
  hash = hash * 31 + std::hash<int32_t>{}(GameServerPort);
  return hash * 31 + (UseSSL ? 1 : 0);
}

std::string EnvironmentData::ToString() const {
  return GatewayDataUrl;
}

const EnvironmentData& Defines::ProductionEnv() {
  return Values().production;
}
const EnvironmentData& Defines::Environment() {
  return ProductionEnv();
}
const EnvironmentData& Defines::DefaultEnv() {
  return ProductionEnv();
}
// Capitalised, unlike platform(), which returns "android"; the two don't compare equal.
std::string Defines::Platform() {
  return "Android";
}
std::string Defines::GetUniqueIdentifier() {
  return eng::DeviceInfo::deviceUniqueIdentifier();
}

std::string Defines::GetMacAddress() {
  for (const eng::NetworkInterface& nic : eng::NetworkInterfaces::All()) {
    if (nic.description == "en0" || !nic.physicalAddress.empty()) return nic.physicalAddress;
  }
  return {};
}

const std::string& Defines::bundlesUrl() {
  return Values().bundlesUrl;
}
const std::string& Defines::platform() {
  return Values().platform;
}
const std::string& Defines::appUrl() {
  return Values().storeUrl;
}
const std::string& Defines::ratingUrl() {
  return Values().storeUrl;
}
const std::string& Defines::socialShareURL() {
  return Values().storeUrl;
}
const std::string& Defines::termsOfServiceURL() {
  return Values().termsOfServiceURL;
}
const std::string& Defines::privacyPoliceURL() {
  return Values().privacyPoliceURL;
}

void RegisterDefinesSettings() {
  eng::RegisterSettingsAsset<DefinesSettings>(DefinesSettings::kPath);
}

}  // namespace Corvel::App
