/*
 * Lets the client data model reach platform services without knowing the plug-ins. Identifier,
 * install and push questions go to the shared provider, the game count is read from stored
 * settings, and rewarded videos go to the advertisement manager. The port holds no state, so each
 * answer reflects the moment of the call.
 */
#include "services/client_data_ports.h"

#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "engine/platform/stored_settings.h"
#include "services/analytics_defines.h"
#include "services/manager_advertisement.h"
#include "services/plugins_provider.h"

namespace Corvel::Plugins {

// The key follows the profile held right now: with none it is "gameplay_times:guest", so a count
// stored under that key is not the one read once an account is held.
std::string AnalyticsDefines::keyGamePlayTimes() {
  const rt::Ref<Shared::Profile_User>& profile =
      Data::Manager_Client_Info::Instance().Info_User_Profile().Get();
  return "gameplay_times:" +
         (profile ? std::string(profile->accountUlid) : std::string(kGuestAccount));
}

std::string PlatformServicesPort::GetDeviceID() {
  auto* provider = PluginsProvider::Instance();
  return provider ? provider->GetDeviceID() : std::string();
}

std::string PlatformServicesPort::GetMediaSource() {
  auto* provider = PluginsProvider::Instance();
  return provider ? provider->GetMediaSource() : std::string();
}

std::string PlatformServicesPort::GetCampaign() {
  auto* provider = PluginsProvider::Instance();
  return provider ? provider->GetCampaign() : std::string();
}

std::string PlatformServicesPort::GetAdgroupID() {
  auto* provider = PluginsProvider::Instance();
  return provider ? provider->GetAdgroupID() : std::string();
}

bool PlatformServicesPort::IsOrganic() {
  auto* provider = PluginsProvider::Instance();
  return provider ? provider->IsOrganic() : true;
}

std::string PlatformServicesPort::GetPushToken() {
  auto* provider = PluginsProvider::Instance();
  return provider ? provider->GetPushToken() : std::string();
}

bool PlatformServicesPort::GetPushAgreement() {
  auto* provider = PluginsProvider::Instance();
  return provider ? provider->GetPushAgreement() : false;
}

int32_t PlatformServicesPort::GetGamePlayTimes() {
  // Reads through the shared key builder, so reader and writer must both use it to meet on the
  // same entry; an account with no entry yet reads 0.
  return eng::StoredSettings::Shared().GetInt(AnalyticsDefines::keyGamePlayTimes(), 0);
}

eng::task::Task<bool> PlatformServicesPort::ShowRewardedVideoAsync(RewardedPlacement placement) {
  return Manager_Advertisement::instance().ShowRewardedVideoAsync(placement);
}

void RegisterClientDataPorts() {
  // The port is handed over as a shared pointer, so the caller has nothing to keep.
  Data::ClientPorts::SetPlatformServices(std::make_shared<PlatformServicesPort>());
}

}  // namespace Corvel::Plugins
