#include "data/client/client_ports.h"

#include "engine/runtime/static_reset.h"

namespace Corvel::Data {
namespace {

std::shared_ptr<ILeagueFoldSettings>& FoldSettings() {
  static std::shared_ptr<ILeagueFoldSettings> port;
  static const bool registered = rt::StaticReset::Register([] { FoldSettings().reset(); });
  (void)registered;
  return port;
}

struct Slots {
  std::shared_ptr<ILeagueSettings> leagueSettings;
  std::shared_ptr<ILocationAllowance> locationAllowance;
  std::shared_ptr<ILoginPlatformSupport> loginPlatforms;
  std::shared_ptr<IPlatformServices> platformServices;
  std::shared_ptr<IWaitingInterstitialPopup> waitingInterstitial;
};

Slots& Get() {
  static Slots slots;
  static const bool registered = rt::StaticReset::Register([] { slots = Slots{}; });
  (void)registered;
  return slots;
}

}  // namespace

void ClientPorts::SetLeagueFoldSettings(std::shared_ptr<ILeagueFoldSettings> port) {
  FoldSettings() = std::move(port);
}

bool ClientPorts::LeagueDefaultFoldValue() {
  const auto port = FoldSettings();
  return port ? port->DefaultFoldValue() : false;
}

void ClientPorts::SetLeagueSettings(std::shared_ptr<ILeagueSettings> port) {
  Get().leagueSettings = std::move(port);
}
void ClientPorts::SetLocationAllowance(std::shared_ptr<ILocationAllowance> port) {
  Get().locationAllowance = std::move(port);
}

std::optional<std::vector<LeagueGroup>> ClientPorts::LeagueGroupOrder() {
  // A copy of the slot: the port may be replaced while it answers.
  const std::shared_ptr<ILeagueSettings> port = Get().leagueSettings;
  if (!port) return std::nullopt;
  return port->GroupOrder();
}

bool ClientPorts::CanUseLocationCheckContentsUI(AllowLocationContentsType contentsType,
                                                bool allowUnknown) {
  const std::shared_ptr<ILocationAllowance> port = Get().locationAllowance;
  if (!port) return allowUnknown;
  return port->CanUseLocationCheckContentsUI(contentsType, allowUnknown);
}

void ClientPorts::SetLoginPlatformSupport(std::shared_ptr<ILoginPlatformSupport> port) {
  Get().loginPlatforms = std::move(port);
}

bool ClientPorts::IsSupportedLogin_PlatformType(Shared::LOGIN_PLATFORM_TYPE platform) {
  const std::shared_ptr<ILoginPlatformSupport> port = Get().loginPlatforms;
  return port ? port->IsSupportedLogin_PlatformType(platform) : false;
}

void ClientPorts::SetPlatformServices(std::shared_ptr<IPlatformServices> port) {
  Get().platformServices = std::move(port);
}
std::shared_ptr<IPlatformServices> ClientPorts::PlatformServices() {
  return Get().platformServices;
}

void ClientPorts::SetWaitingInterstitialPopup(std::shared_ptr<IWaitingInterstitialPopup> port) {
  Get().waitingInterstitial = std::move(port);
}
std::shared_ptr<IWaitingInterstitialPopup> ClientPorts::WaitingInterstitialPopup() {
  return Get().waitingInterstitial;
}

}  // namespace Corvel::Data
