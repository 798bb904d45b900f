// The network layer's settings asset: where the game server is (from the current
// environment), the log endpoints, the failure handlers' pauses, the client-side call time
// limit and the reported client version. Start-up fills the recorded server from the
// gateway's answer with Assign.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "foundation/core/util.h"

namespace Corvel::Client::Network {

struct Data_Gateway;

// The environment data of application start-up, as the settings read it.
class INetworkEnvironment {
 public:
  virtual ~INetworkEnvironment() = default;
  virtual std::string GameServerAddr() = 0;
  virtual int32_t GameServerPort() = 0;
  virtual bool UseSSL() = 0;
  virtual std::string GatewayDataUrl() = 0;
};

// The debug options panel's forced server; never consulted in builds for the live environment.
class IForcedConnection {
 public:
  virtual ~IForcedConnection() = default;
  virtual bool ForcedConnection() = 0;
  virtual std::string ServerIP() = 0;
  virtual int32_t ServerPort() = 0;
  virtual void SwitchOff() = 0;
};

struct Settings_Network {
  std::string appVersion;
  std::string _initLogDataUrl;
  std::string _eventLogDataUrl;
  std::string _gameServerAddr;
  int32_t _gameServerPort = 0;
  double _networkCheckWaitingTime = 10;
  double _internetCheckWaitingTime = 5;
  // Seconds a call may take before it ends with DeadlineExceeded; 0 waits for ever.
  double _callTimeoutSeconds = 30;
  // Seconds the start-up gateway may take to answer; a silent gateway counts as no answer.
  double _gatewayTimeoutSeconds = 15;
  std::string _patchURL;

  // The current environment's values (empty / 0 / false without an environment port).
  std::string GameServerAddr() const;
  int32_t GameServerPort() const;
  bool UseSSL() const;
  std::string GetConnectURL() const;
  const std::string& GetInitLogURL() const { return _initLogDataUrl; }
  const std::string& GetEventLogURL() const { return _eventLogDataUrl; }
  const std::string& PatchURL() const { return _patchURL; }
  static bool ConnectToLocalServer() { return false; }

  // Records the environment's server, then the gateway's (when it names a host), then the
  // forced one of the debug panel (outside live builds only, switching the option off).
  void Assign(const Data_Gateway* gatewayData,
              ::Util::Runtime::Util::eBuildType build = ::Util::Runtime::Util::GetEnumBuildType());

  // The settings asset's path: "<content>/Settings/Settings_Network.json" overrides defaults.
  static constexpr const char* kAssetPath = "Settings/Settings_Network";
  // The shared instance (the loaded settings asset until another is installed) and its ports.
  static std::shared_ptr<Settings_Network> Instance();
  static void SetInstance(std::shared_ptr<Settings_Network> settings);
  static void SetEnvironment(std::shared_ptr<INetworkEnvironment> environment);
  static void SetForcedConnection(std::shared_ptr<IForcedConnection> forced);

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Client.Network.Settings_Network"));
    v.Member(rt::Field("appVersion", &Settings_Network::appVersion));
    v.Member(rt::Field("_initLogDataUrl", &Settings_Network::_initLogDataUrl));
    v.Member(rt::Field("_eventLogDataUrl", &Settings_Network::_eventLogDataUrl));
    v.Member(rt::Field("_gameServerAddr", &Settings_Network::_gameServerAddr));
    v.Member(rt::Field("_gameServerPort", &Settings_Network::_gameServerPort));
    v.Member(rt::Field("_networkCheckWaitingTime", &Settings_Network::_networkCheckWaitingTime));
    v.Member(rt::Field("_internetCheckWaitingTime", &Settings_Network::_internetCheckWaitingTime));
    v.Member(rt::Field("_callTimeoutSeconds", &Settings_Network::_callTimeoutSeconds));
    v.Member(rt::Field("_gatewayTimeoutSeconds", &Settings_Network::_gatewayTimeoutSeconds));
    v.Member(rt::Field("_patchURL", &Settings_Network::_patchURL));
  }
};
RT_JSON_DECLARE(Settings_Network)

// Whether an address is this machine's (plain text to it never leaves the device).
bool IsLoopbackHost(std::string_view host);
// Plain text is refused to any host but loopback in live builds, allowed elsewhere.
bool PlainTextAllowed(std::string_view host, ::Util::Runtime::Util::eBuildType build);

}  // namespace Corvel::Client::Network

namespace Corvel::Client {
class Constant {
 public:
  static constexpr int WithdrawCommission = 1;
};
}  // namespace Corvel::Client
