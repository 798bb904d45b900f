/*
 * Keeps the shared network settings and the two ports they draw on in one static set of slots, and
 * answers questions about the game server from the environment port. The Get and Use methods ask
 * the environment at each call, while Assign writes a server into the instance's own fields, so
 * the two can differ once a gateway or a forced server has been applied. The environment should be
 * installed before Assign, which otherwise starts from an empty address and port 0.
 */
#include "netclient/settings/settings_network.h"

#include "engine/assets/settings_asset.h"
#include "engine/platform/link_address.h"
#include "engine/runtime/json_record.h"
#include "engine/runtime/static_reset.h"
#include "netclient/weblog/gateway_records.h"

namespace Corvel::Client::Network {

RT_JSON_DEFINE(Settings_Network)

namespace {

struct SettingsSlots {
  std::shared_ptr<Settings_Network> settings;
  std::shared_ptr<INetworkEnvironment> environment;
  std::shared_ptr<IForcedConnection> forced;
};

// The slots and the reset hook are set up on first use, the hook once only. A static reset puts
// back three empty slots, so the next Instance call loads the settings again.
SettingsSlots& SettingsState() {
  static SettingsSlots slots;
  static const bool registered = [] {
    rt::StaticReset::Register([] { SettingsState() = SettingsSlots{}; });
    return true;
  }();
  (void)registered;
  return slots;
}

}  // namespace

std::string Settings_Network::GameServerAddr() const {
  // The local copy keeps the environment alive for the call, even if another is installed
  // meanwhile.
  auto environment = SettingsState().environment;
  return environment ? environment->GameServerAddr() : std::string();
}
int32_t Settings_Network::GameServerPort() const {
  auto environment = SettingsState().environment;
  return environment ? environment->GameServerPort() : 0;
}
bool Settings_Network::UseSSL() const {
  auto environment = SettingsState().environment;
  return environment && environment->UseSSL();
}
std::string Settings_Network::GetConnectURL() const {
  auto environment = SettingsState().environment;
  return environment ? environment->GatewayDataUrl() : std::string();
}

// Later sources overwrite earlier ones, so the order is the priority. With an environment at port
// 7000 and a gateway answer naming port 7443, 7443 is recorded; if that answer has an empty Addr,
// its port and patch URL are ignored too and 7000 stays.
void Settings_Network::Assign(const Data_Gateway* gatewayData,
                              ::Util::Runtime::Util::eBuildType build) {
  _gameServerAddr = GameServerAddr();
  _gameServerPort = GameServerPort();
  if (gatewayData && !gatewayData->Addr.empty()) {
    _gameServerAddr = gatewayData->Addr;
    _gameServerPort = gatewayData->Port;
    _patchURL = gatewayData->patch_url;
  }
  // The forced server is a developer tool: a live build never lets it steer the client.
  if (build == ::Util::Runtime::Util::eBuildType::Live) return;
  auto forced = SettingsState().forced;
  if (forced && forced->ForcedConnection()) {
    // Address and port are read before the option is switched off.
    _gameServerAddr = forced->ServerIP();
    _gameServerPort = forced->ServerPort();
    forced->SwitchOff();
  }
}

std::shared_ptr<Settings_Network> Settings_Network::Instance() {
  auto& settings = SettingsState().settings;
  if (!settings) {
    // The settings asset: the defaults above, with the content folder's override file.
    eng::RegisterSettingsAsset<Settings_Network>(kAssetPath);
    settings = eng::AssetRegistry::LoadBuiltIn<Settings_Network>(kAssetPath);
    // Without a loadable asset the built-in defaults serve, so callers never get null.
    if (!settings) settings = std::make_shared<Settings_Network>();
  }
  return settings;
}
// Installing null drops the current settings, and the next Instance call loads the asset afresh.
void Settings_Network::SetInstance(std::shared_ptr<Settings_Network> settings) {
  SettingsState().settings = std::move(settings);
}
void Settings_Network::SetEnvironment(std::shared_ptr<INetworkEnvironment> environment) {
  SettingsState().environment = std::move(environment);
}
void Settings_Network::SetForcedConnection(std::shared_ptr<IForcedConnection> forced) {
  SettingsState().forced = std::move(forced);
}

bool IsLoopbackHost(std::string_view host) {
  // A host as configured may carry its IPv6 brackets; the links' own reading has none.
  if (host.size() > 2 && host.front() == '[' && host.back() == ']')
    host = host.substr(1, host.size() - 2);
  // For example, [::1] is passed on as ::1, while a bare [] is too short to be stripped and goes
  // as it is.
  return eng::IsLoopbackLinkHost(host);
}

bool PlainTextAllowed(std::string_view host, ::Util::Runtime::Util::eBuildType build) {
  return build != ::Util::Runtime::Util::eBuildType::Live || IsLoopbackHost(host);
}

}  // namespace Corvel::Client::Network
