// Fills the client data model's platform-services port from the plug-in provider, the
// advertisement manager and the analytics service's stored count.
#pragma once

#include "data/client/client_ports.h"

namespace Corvel::Plugins {

// Answers from the shared provider each time it is asked; without a provider (at shutdown)
// the identifiers read "", the install organic and push consent off.
class PlatformServicesPort final : public Data::IPlatformServices {
 public:
  std::string GetDeviceID() override;
  std::string GetMediaSource() override;
  std::string GetCampaign() override;
  std::string GetAdgroupID() override;
  bool IsOrganic() override;
  std::string GetPushToken() override;
  bool GetPushAgreement() override;
  int32_t GetGamePlayTimes() override;
  eng::task::Task<bool> ShowRewardedVideoAsync(RewardedPlacement placement) override;
};

void RegisterClientDataPorts();

}  // namespace Corvel::Plugins
