#include "app/services/app_updater_state.h"

#include "app/services/manager_time.h"
#include "engine/runtime/static_reset.h"
#include "net/settings/settings_network.h"
#include "net/wrapper/network_ports.h"

namespace Corvel::App {

namespace {

struct State {
  std::function<void(AppInput)> listener;
  std::string sceneName;
};

State& Current() {
  static State state;
  static const bool registered = rt::StaticReset::Register([] { Current() = State{}; });
  (void)registered;
  return state;
}

void Pass(AppInput input) {
  // A copy: the listener may replace itself (a state change) while it runs.
  auto listener = Current().listener;
  if (listener) listener(input);
}

class AppStateNetworkPort final : public Client::Network::IAppStatePort {
 public:
  void Relogin() override { AppUpdater_State::Relogin(); }
  void Restart() override { AppUpdater_State::Restart(); }
  void ApplicationQuit() override { AppUpdater_State::ApplicationQuit(); }
  std::string ActiveSceneName() override { return AppUpdater_State::ActiveSceneName(); }
  void SetMidnightRemainSec(int32_t seconds) override { Manager_Time::Instance().SetMidnightRemainSec(seconds); }
  void SetTimeStamp(const rt::DateTime& utc, const rt::DateTime& pst) override {
    Manager_Time::Instance().SetTimeStamp(utc, pst);
  }
  eng::Color SendColor() override {
    const auto misc = Settings_Misc::Instance();
    return misc ? misc->SendColor : Settings_Misc().SendColor;
  }
};

class EnvironmentNetworkPort final : public Client::Network::INetworkEnvironment {
 public:
  std::string GameServerAddr() override { return Defines::Environment().GameServerAddr; }
  int32_t GameServerPort() override { return Defines::Environment().GameServerPort; }
  bool UseSSL() override { return Defines::Environment().UseSSL; }
  std::string GatewayDataUrl() override { return Defines::Environment().GatewayDataUrl; }
};

}  // namespace

void AppUpdater_State::SetInputListener(std::function<void(AppInput)> listener) {
  Current().listener = std::move(listener);
}
void AppUpdater_State::Restart() { Pass(AppInput::Restart); }
void AppUpdater_State::Relogin() { Pass(AppInput::Relogin); }
void AppUpdater_State::ApplicationQuit() { Pass(AppInput::ApplicationQuit); }
void AppUpdater_State::SetActiveSceneName(std::string name) { Current().sceneName = std::move(name); }
std::string AppUpdater_State::ActiveSceneName() { return Current().sceneName; }

void RegisterNetworkPorts() {
  Client::Network::NetworkPorts::SetAppState(std::make_shared<AppStateNetworkPort>());
  Client::Network::Settings_Network::SetEnvironment(std::make_shared<EnvironmentNetworkPort>());
}

}  // namespace Corvel::App
